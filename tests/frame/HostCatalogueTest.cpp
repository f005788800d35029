// The module calls the host's operations only. Every function, type information and table of
// virtual functions that the module's library (libzefimport.so) takes from the stand-in's
// (libq7platform.so) must stand on the list of the host's operations that the module calls
// (platform/host-operations.txt), and every entry of the list must still be taken: a call of an
// operation that the stand-in offers q7host or the tests alone, or of one that the stand-in has
// and the host has not, fails here, and so does an entry the module no longer calls.
//
// What a library takes from another is read from their dynamic symbol tables (nm -D -C), as the
// loader binds them, so that nothing the compiler inlined or the sources spell otherwise escapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#ifndef ZEF_PLATFORM
#error "ZEF_PLATFORM (path of libq7platform.so) must be defined"
#endif

namespace {

// An operation as the list names it: the demangled symbol without its parameters, its
// qualifiers after them and the ABI tags of its name ("EString::get", "DMFunctionQuery::
// getFunctionsByName", "EString::operator==", "typeinfo for EBaseException").
std::string operationOf(std::string symbol)
{
    for (std::size_t tag = symbol.find("[abi:"); tag != std::string::npos; tag = symbol.find("[abi:")) {
        const std::size_t end = symbol.find(']', tag);
        symbol.erase(tag, end == std::string::npos ? std::string::npos : end - tag + 1);
    }
    if (symbol.rfind("typeinfo ", 0) == 0 || symbol.rfind("vtable for ", 0) == 0 || symbol.rfind("VTT for ", 0) == 0)
        return symbol;
    // The parameters open at the first parenthesis outside template arguments; an operator's own
    // characters (operator(), operator<<) are part of the name.
    std::size_t from = 0;
    std::size_t op = symbol.find("::operator");
    if (op != std::string::npos)
        op += 2;
    else if (symbol.rfind("operator", 0) == 0)
        op = 0;
    if (op != std::string::npos) {
        from = op + 8;
        if (symbol.compare(from, 2, "()") == 0)
            from += 2;
        while (from < symbol.size() && symbol[from] != '(' && symbol[from] != ' ')
            ++from;
    }
    int depth = 0;
    for (std::size_t i = from; i < symbol.size(); ++i) {
        if (symbol[i] == '<')
            ++depth;
        else if (symbol[i] == '>')
            --depth;
        else if (symbol[i] == '(' && depth == 0)
            return symbol.substr(0, i);
    }
    return symbol;
}

// The demangled names of a library's dynamic symbols: those it defines, or those it takes from
// others (the lines of "nm -D -C" without address and kind).
std::set<std::string> dynamicSymbols(const std::string& library, bool defined)
{
    std::set<std::string> symbols;
    const std::string command = std::string("nm -D -C ") + (defined ? "--defined-only " : "--undefined-only ") + "'" +
                                library + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return symbols;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (line.empty() || line.back() != '\n')
            continue; // a longer line goes on
        line.pop_back();
        // "0000000000012340 T name" or "                 U name": the address (or its room), the
        // kind, the name.
        if (line.size() > 19)
            symbols.insert(line.substr(19));
        line.clear();
    }
    pclose(pipe);
    return symbols;
}

// The operations the module's library takes from the stand-in's, each once.
std::set<std::string> operationsTaken(const std::string& module, const std::string& platform)
{
    const std::set<std::string> offered = dynamicSymbols(platform, true);
    std::set<std::string> taken;
    for (const std::string& symbol : dynamicSymbols(module, false))
        if (offered.count(symbol))
            taken.insert(operationOf(symbol));
    return taken;
}

// The operations of the list: one a line; "#" begins a comment line, empty lines separate groups.
std::set<std::string> listedOperations(const std::string& file)
{
    std::set<std::string> listed;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            listed.insert(line);
    return listed;
}

struct Difference {
    std::vector<std::string> notListed; // taken, not on the list
    std::vector<std::string> notTaken;  // on the list, not taken
};

Difference differenceOf(const std::set<std::string>& taken, const std::set<std::string>& listed)
{
    Difference d;
    std::set_difference(taken.begin(), taken.end(), listed.begin(), listed.end(), std::back_inserter(d.notListed));
    std::set_difference(listed.begin(), listed.end(), taken.begin(), taken.end(), std::back_inserter(d.notTaken));
    return d;
}

TEST(HostCatalogue, AnOperationIsItsSymbolWithoutParameters)
{
    struct Case {
        const char* symbol;
        const char* operation;
    };
    const Case cases[] = {
        {"EString::get(int&) const", "EString::get"},
        {"DMFunctionQuery::getFunctionsByName(EPropertyList const&)", "DMFunctionQuery::getFunctionsByName"},
        {"DMFunctionDefinitionLibrary::defaultFile[abi:cxx11]()", "DMFunctionDefinitionLibrary::defaultFile"},
        {"EString::operator==(EString const&) const", "EString::operator=="},
        {"operator<<(std::ostream&, EString const&)", "operator<<"},
        {"EPoint::operator()(double) const", "EPoint::operator()"},
        {"EStringTokenizer::EStringTokenizer(EString const&, EString const&)", "EStringTokenizer::EStringTokenizer"},
        {"EsBaseNameParser::~EsBaseNameParser()", "EsBaseNameParser::~EsBaseNameParser"},
        {"std::vector<EString, std::allocator<EString> > DMPlaceHolder::names(int)",
         "std::vector<EString, std::allocator<EString> > DMPlaceHolder::names"},
        {"typeinfo for EBaseException", "typeinfo for EBaseException"},
        {"vtable for EFile", "vtable for EFile"},
        {"getVemPath(bool)", "getVemPath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(operationOf(c.symbol), c.operation);
    }
}

// The comparison names what is taken and not listed, and what is listed and not taken.
TEST(HostCatalogue, TheListIsComparedBothWays)
{
    const std::set<std::string> listed = {"DMFunctionQuery::getFunctionsByName", "EString::get",
                                          "EsTextLookUp::setText"};
    struct Case {
        const char* what;
        std::set<std::string> taken;
        std::vector<std::string> notListed;
        std::vector<std::string> notTaken;
    };
    const Case cases[] = {
        {"the list taken as it is", listed, {}, {}},
        {"an operation the stand-in has and the host has not",
         {"DMFunctionQuery::getFunctionsByName", "DMFunctionQuery::getFunctionsByNames", "EString::get",
          "EsTextLookUp::setText"},
         {"DMFunctionQuery::getFunctionsByNames"},
         {}},
        {"a raw field of the store and a reading function of the host log",
         {"DMFunctionQuery::getFunctionsByName", "DMHandleBase::setField", "EHostLog::entries", "EString::get",
          "EsTextLookUp::setText"},
         {"DMHandleBase::setField", "EHostLog::entries"},
         {}},
        {"an operation no longer called",
         {"EString::get", "EsTextLookUp::setText"},
         {},
         {"DMFunctionQuery::getFunctionsByName"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Difference d = differenceOf(c.taken, listed);
        EXPECT_EQ(d.notListed, c.notListed);
        EXPECT_EQ(d.notTaken, c.notTaken);
    }
}

TEST(HostCatalogue, TheModuleCallsTheListedHostOperationsOnly)
{
    const std::set<std::string> taken = operationsTaken(ZEF_MODULE, ZEF_PLATFORM);
    ASSERT_GT(taken.size(), 100u) << "nm -D -C found no symbols of " << ZEF_MODULE << " and " << ZEF_PLATFORM;
    const std::string list = std::string(ZEF_SOURCE_DIR) + "/platform/host-operations.txt";
    const std::set<std::string> listed = listedOperations(list);
    ASSERT_FALSE(listed.empty()) << "no operations listed in " << list;
    const Difference d = differenceOf(taken, listed);
    for (const std::string& operation : d.notListed)
        ADD_FAILURE() << "the module calls " << operation << ", which is no host operation of " << list;
    for (const std::string& operation : d.notTaken)
        ADD_FAILURE() << operation << " stands in " << list << ", and the module no longer calls it";
}

} // namespace
