// q7host verb has-no-graph-term-defs: asks the import interface whether a symbol of a symbol
// library has no connection points (no variant 0, or no graphical terminal definition in it).

#include "HostContext.h"
#include "HostPaths.h"
#include "HostVerb.h"

#include <corekit/EString.h>
#include <projmodel/DMSymbolQuery.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdio>
#include <string>

namespace {

struct Options {
    std::string library;
    std::string symbol;
} s_options;

// The library file the argument names (the extension of symbol libraries added when missing;
// "" for an empty name, which names no file).
std::string libraryFile()
{
    if (s_options.library.empty())
        return std::string();
    return EsSymbolLibrary::libraryFileName(EString::fromUtf8(s_options.library)).toLocalBytes();
}

int run(HostContext& host)
{
    const EString file = EsSymbolLibrary::libraryFileName(HostContext::modulePathOf(s_options.library));
    const bool wasOpen = EsSymbolLibrary::isOpen(file);
    // A library made earlier on the line is taken as it is; one read from its file must be there.
    if (!wasOpen && !HostPaths::checkSource("has-no-graph-term-defs", "symbol library", libraryFile(),
                                            HostPaths::Kind::File, HostPaths::Missing::Refused))
        return 1;
    // A name of another extension names the library file with the extension of symbol libraries
    // added, as import-symbol-file writes it: said, so that the file read is no surprise.
    if (libraryFile() != s_options.library)
        std::printf("symbol library: %s (.q7s added to %s)\n", ELocalPath::resolve(file).c_str(),
                    s_options.library.c_str());
    const DbDatabaseId db = wasOpen ? EsSymbolLibrary::getId(file) : EsSymbolLibrary::open(file, 1);
    if (db == DB_ID_NONE) {
        std::fprintf(stderr, "q7host: has-no-graph-term-defs: %s is no symbol library\n",
                     ELocalPath::resolve(file).c_str());
        return 1;
    }
    // The symbol by its number, else by its name.
    DMSymbolQuery query(db, 0);
    const EString symbol = EString::fromUtf8(s_options.symbol);
    short number = 0;
    if (symbol.get(number) && EString::number(static_cast<long long>(number)) == symbol)
        query.getSymbol(static_cast<std::int16_t>(number));
    else
        query.getSymbol(symbol);
    const SymbolHandle handle = query.first();
    const bool none = host.import()->hasNoGraphTermDefs(handle);
    std::printf("symbol %s%s: %s\n", s_options.symbol.c_str(), handle.isValid() ? "" : " (not in the library)",
                none ? "no graphical terminal definitions" : "has graphical terminal definitions");
    if (!wasOpen)
        EsSymbolLibrary::close(db);
    return 0;
}

HostVerbRegistration
    s_verb({"has-no-graph-term-defs", "Tells whether a symbol of a library has no graphical terminal definitions",
            [](CLI::App& verb) {
                s_options = Options{};
                verb.add_option("LIB", s_options.library, "the symbol library file")->required();
                verb.add_option("SYMBOL", s_options.symbol, "the symbol's number or name")->required();
            },
            run,
            [] {
                return HostPaths::checkSource("has-no-graph-term-defs", "symbol library", libraryFile(),
                                              HostPaths::Kind::File, HostPaths::Missing::Allowed);
            }});

} // namespace
