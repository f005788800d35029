// The line an assertion trace names is a fixed number written at its site, never the line the
// compiler counts: the user reads it ("VEMASSERT (…) failed (ZefTerminal, line 667)"), so moving
// code must not change it. What the module traces or tells of its own names the compiler's line,
// and asks for it in one place only (ZEF_OWN_LINE in frame/ZefTrace.h).

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <regex>
#include <string>
#include <vector>

namespace {

// The code of a line: what stands before a "//" comment.
std::string codeOf(const std::string& line) { return line.substr(0, line.find("//")); }

// A line of code that asks the compiler for its line.
bool usesCompilerLine(const std::string& line)
{
    static const std::regex pattern(R"(\b__LINE__\b)");
    return std::regex_search(codeOf(line), pattern);
}

// The assertion traces in the code of the lines (a call may run over lines) that name the
// compiler's line, directly or through ZEF_OWN_LINE: each call as written, up to its closing
// parenthesis.
std::vector<std::string> assertionTracesOnCompilerLine(const std::vector<std::string>& lines)
{
    std::string code;
    for (const std::string& line : lines)
        code += codeOf(line) + "\n";
    static const std::regex call(R"(\b(ZEF_ASSERT|zefAssertTrace|zefCheckTrace|outputAssertMsgAct)\s*\()");
    static const std::regex compilerLine(R"(\b(__LINE__|ZEF_OWN_LINE)\b)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        std::size_t end = static_cast<std::size_t>(it->position() + it->length());
        for (int depth = 1; end < code.size() && depth > 0; ++end)
            depth += code[end] == '(' ? 1 : code[end] == ')' ? -1 : 0;
        const std::string text =
            code.substr(static_cast<std::size_t>(it->position()), end - static_cast<std::size_t>(it->position()));
        if (std::regex_search(text, compilerLine))
            found.push_back(text);
    }
    return found;
}

TEST(TraceLines, ThePatternFindsTheCompilersLineInCodeOnly)
{
    struct Case {
        const char* code;
        bool compilerLine;   // the code asks the compiler for its line
        bool assertionTrace; // an assertion trace in it names the compiler's line
    };
    const Case cases[] = {
        {"#define ZEF_ASSERT(c, s) ((c) ? true : (zefAssertTrace(L## #c, (s), __LINE__), false))", true, true},
        {"        zefAssertTrace(L\"0\", L\"ZefBaseComponent.cpp\", __LINE__);", true, true},
        {"    trace.outputAssertMsgAct(L\"ConnPointCount of Terminal differs from two !\", L\"ZefTerminal\",__LINE__);",
         true, true},
        {"    ZEF_ASSERT(hFunction.isValid(), L\"ZefTerminal\", ZEF_OWN_LINE);", false, true},
        {"    zefCheckTrace(text,\n                  L\"ZefTerminal\", ZEF_OWN_LINE);", false, true},
        {"    ZEF_ASSERT(hFunction.isValid(), L\"ZefTerminal\", 189);", false, false},
        {"    ZEF_ASSERT(isValid(h), L\"ZefTerminal\", 189); EAssertAndTrace(L\"ZefImport\", s, ZEF_OWN_LINE);", false,
         false},
        {"    EAssertAndTrace(L\"ZefImport\", L\"ZefPartsTables\", ZEF_OWN_LINE).outputDbgFormString(text);", false,
         false},
        {"#define ZEF_OWN_LINE __LINE__", true, false},
        {"// every site names its own line as a fixed number (never __LINE__)", false, false},
        {"    int iLine = 12; // not __LINE__", false, false},
        {"    zefAssertTrace(L\"0\", L\"ZefPage\", 12); // not ZEF_OWN_LINE", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<std::string> lines;
        std::string line;
        for (const char* p = c.code;; ++p) {
            if (*p == '\n' || *p == '\0') {
                lines.push_back(line);
                line.clear();
                if (*p == '\0')
                    break;
                continue;
            }
            line += *p;
        }
        bool compilerLine = false;
        for (const std::string& each : lines)
            compilerLine = compilerLine || usesCompilerLine(each);
        EXPECT_EQ(compilerLine, c.compilerLine);
        EXPECT_EQ(!assertionTracesOnCompilerLine(lines).empty(), c.assertionTrace);
    }
}

TEST(TraceLines, OnlyTheModulesOwnLineEntryAsksTheCompilerForTheLine)
{
    const ModuleSourceLines found = moduleSourceLinesWhere(usesCompilerLine);
    EXPECT_GT(found.files, 100); // the sources were found
    ASSERT_EQ(found.hits.size(), 1u) << "a line that moves with the code outside ZEF_OWN_LINE";
    EXPECT_EQ(found.hits.front().rfind("frame/ZefTrace.h:", 0), 0u) << found.hits.front();
    EXPECT_NE(found.hits.front().find("#define ZEF_OWN_LINE __LINE__"), std::string::npos) << found.hits.front();
}

TEST(TraceLines, NoAssertionTraceNamesTheLineTheCompilerCounts)
{
    std::vector<std::string> hits;
    const int files = forEachModuleSource([&](const std::string& file, const std::vector<std::string>& lines) {
        for (const std::string& call : assertionTracesOnCompilerLine(lines))
            hits.push_back(file + ": " + call);
    });
    EXPECT_GT(files, 100); // the sources were found
    for (const std::string& hit : hits)
        ADD_FAILURE() << "an assertion trace whose line moves with the code: " << hit;
}

} // namespace
