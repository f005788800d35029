// The layers of the module, as docs/architecture.md draws them: frame/ at the bottom (the reader,
// the bases of objects and managers, messages, the old parameters), the subsystems above it
// (document/, project/, symbols/, devices/, forms/, which may include each other) and
// operations/ at the top (the module object, the import interface and its queries, the state an
// operation puts back). A source includes headers of its own layer and of those below it only;
// a folder of the module that has no layer here fails, so that a new one gets its place first.

#include <gtest/gtest.h>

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

} // namespace
