// The layers of the module, as docs/architecture.md draws them: frame/ at the bottom (the reader,
// the bases of objects and managers, messages, the old parameters), the subsystems above it
// (document/, project/, symbols/, devices/, forms/, which may include each other) and
// operations/ at the top (the module object, the import interface and its queries, the state an
// operation puts back). A source includes headers of its own layer and of those below it only;
// a folder of the module that has no layer here fails, so that a new one gets its place first.
//
// Below the module lies the host. Of the stand-in for it the module includes the headers of
// platform/include/ only, which hold the host's operations; what the stand-in offers q7host and
// the tests alone (its model store, its records of what the module did, its test facilities)
// lies in platform/standin/, which the module's include path does not hold. A module source that
// names a header of platform/standin/, or a header of platform/include/ that includes one, fails.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layer of each folder of the module, lowest first.
const std::map<std::string, int>& layers()
{
    static const std::map<std::string, int> s_layers = {
        {"frame", 0}, {"document", 1}, {"project", 1}, {"symbols", 1}, {"devices", 1}, {"forms", 1}, {"operations", 2},
    };
    return s_layers;
}

// Why the include line of a source breaks the layers ("" when it does not): the source is named
// by its path below zefimport/ ("frame/ZefTrace.cpp"); includes of the module are written from
// zefimport/ ("frame/ZefEntry.h"), anything else (<...>, a header of the host) is not the
// module's.
std::string layerBreak(const std::string& source, const std::string& line)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/[^"]*")");
    std::smatch match;
    if (!std::regex_search(line, match, include))
        return std::string();
    const std::string own = source.substr(0, source.find('/'));
    const std::string included = match[1].str();
    const auto ownLayer = layers().find(own);
    if (ownLayer == layers().end())
        return "the folder " + own + "/ has no layer";
    const auto includedLayer = layers().find(included);
    if (includedLayer == layers().end())
        return "the folder " + included + "/ has no layer";
    if (includedLayer->second > ownLayer->second)
        return own + "/ lies below " + included + "/";
    return std::string();
}

TEST(IncludeLayers, TheRuleTellsAnIncludeFromAboveFromOneFromBelow)
{
    struct Case {
        const char* source;
        const char* line;
        bool breaks;
    };
    const Case cases[] = {
        {"frame/ZefProcessState.cpp", "#include \"project/ProjectImport.h\"", true},
        {"frame/Module.cpp", "#include \"devices/ZefDeviceTagParser.h\"", true},
        {"frame/ZefTrace.cpp", "#include \"operations/Module.h\"", true},
        {"devices/ZefTerminal.cpp", "#include \"operations/ZefProcessState.h\"", true},
        {"forms/ZefMacro.cpp", "  #  include \"operations/V5ExtInterface.h\"", true},
        {"frame/ZefTrace.cpp", "#include \"frame/EModuleFlags.h\"", false},
        {"devices/ZefTerminal.cpp", "#include \"frame/ZefLanguageMap.h\"", false},
        {"forms/ZefMacro.cpp", "#include \"project/ZefPageNameParser.h\"", false},
        {"project/ZefPage.cpp", "#include \"forms/ZefMacroPlaceholderManager.h\"", false},
        {"operations/Module.cpp", "#include \"symbols/ZefSymbolMappingManager.h\"", false},
        {"operations/Module.cpp", "#include \"operations/V5ExtInterface.h\"", false},
        {"frame/ZefTrace.cpp", "#include <corekit/EAssertAndTrace.h>", false},
        {"frame/ZefTrace.cpp", "// #include \"project/ProjectImport.h\" is not written", false},
        {"frame/ZefTrace.cpp", "#include \"ZefTrace.h\"", false},
        {"newfolder/A.cpp", "#include \"frame/ZefEntry.h\"", true},
        {"frame/A.cpp", "#include \"newfolder/A.h\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + ": " + c.line);
        EXPECT_EQ(!layerBreak(c.source, c.line).empty(), c.breaks) << layerBreak(c.source, c.line);
    }
}

TEST(IncludeLayers, NoSourceIncludesAHigherLayer)
{
    const fs::path root = fs::path(ZEF_SOURCE_DIR) / "zefimport";
    int files = 0;
    std::vector<std::string> breaks;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string source = fs::relative(entry.path(), root).generic_string();
        if (source.find('/') == std::string::npos)
            continue; // no source lies in zefimport/ itself
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string why = layerBreak(source, line);
            if (!why.empty())
                breaks.push_back("zefimport/" + source + ":" + std::to_string(number) + ": " + line + " (" + why + ")");
        }
    }
    EXPECT_GT(files, 100); // the sources were found
    std::sort(breaks.begin(), breaks.end());
    for (const std::string& found : breaks)
        ADD_FAILURE() << "an include from a higher layer: " << found;
}

// Why the include line reaches the stand-in's own headers ("" when it does not): a header
// <library/Name.h> that lies below standin.
std::string standInBreak(const std::string& line, const fs::path& standin)
{
    static const std::regex include(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::smatch match;
    if (!std::regex_search(line, match, include) || !fs::exists(standin / match[1].str()))
        return std::string();
    return match[1].str() + " is the stand-in's own, not the host's";
}

const fs::path& standInRoot()
{
    static const fs::path s_root = fs::path(ZEF_SOURCE_DIR) / "platform" / "standin";
    return s_root;
}

TEST(IncludeLayers, TheRuleTellsTheStandInsOwnHeadersFromTheHosts)
{
    struct Case {
        const char* line;
        bool breaks;
    };
    const Case cases[] = {
        {"#include <objhandles/Q7Store.h>", true},
        {"#  include <corekit/EHostLog.h>", true},
        {"#include <projstore/Q7DatabaseFile.h>", true},
        {"#include <projstore/EsSymbolLibrarySaves.h>", true},
        {"#include <services/HostServices.h>", true},
        {"#include <sysio/ESafeFile.h>", true},
        {"#include <objhandles/Q7HandleFields.h>", true},
        {"#include <formsvc/Q7TextLookUp.h>", true},
        {"#include <formsvc/EsPlcService.h>", false},
        {"#include <objhandles/DMHandleBase.h>", false},
        {"#include <projstore/EsSymbolLibrary.h>", false},
        {"#include <formsvc/EsTextLookUp.h>", false},
        {"#include <vector>", false},
        {"#include \"frame/ZefEntry.h\"", false},
        {"// #include <objhandles/Q7Store.h> is not written", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(!standInBreak(c.line, standInRoot()).empty(), c.breaks) << standInBreak(c.line, standInRoot());
    }
}

TEST(IncludeLayers, NoModuleSourceIncludesTheStandInsOwnHeaders)
{
    std::vector<std::string> breaks;
    const int files = forEachModuleSource([&](const std::string& file, const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string why = standInBreak(lines[i], standInRoot());
            if (!why.empty())
                breaks.push_back("zefimport/" + file + ":" + std::to_string(i + 1) + ": " + why);
        }
    });
    EXPECT_GT(files, 100); // the sources were found
    // The host's headers, which the module includes, include none either.
    const fs::path host = fs::path(ZEF_SOURCE_DIR) / "platform" / "include";
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(host)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h")
            continue;
        ++headers;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string why = standInBreak(line, standInRoot());
            if (!why.empty())
                breaks.push_back("platform/include/" + fs::relative(entry.path(), host).generic_string() + ":" +
                                 std::to_string(number) + ": " + why);
        }
    }
    EXPECT_GT(headers, 100);
    std::sort(breaks.begin(), breaks.end());
    for (const std::string& found : breaks)
        ADD_FAILURE() << "an include of the stand-in's own headers: " << found;
}

} // namespace
