// The line a trace or a message of the module names is a fixed number written at its site, never
// the line the compiler counts: the user reads it ("VEMASSERT (…) failed (ZefTerminal, line
// 667)"), so moving code must not change it.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <regex>
#include <string>

namespace {

// A line of code (what stands before a "//" comment) that asks the compiler for its line.
bool usesCompilerLine(const std::string& line)
{
    static const std::regex pattern(R"(\b__LINE__\b)");
    return std::regex_search(line.substr(0, line.find("//")), pattern);
}

TEST(TraceLines, ThePatternFindsTheCompilersLineInCodeOnly)
{
    struct Case {
        const char* line;
        bool found;
    };
    const Case cases[] = {
        {"#define ZEF_ASSERT(c, s) ((c) ? true : (zefAssertTrace(L## #c, (s), __LINE__), false))", true},
        {"        zefAssertTrace(L\"0\", L\"ZefBaseComponent.cpp\", __LINE__);", true},
        {"    trace.outputAssertMsgAct(L\"ConnPointCount of Terminal differs from two !\", L\"ZefTerminal\",__LINE__);",
         true},
        {"    ZEF_ASSERT(hFunction.isValid(), L\"ZefTerminal\", 189);", false},
        {"// every site names its own line as a fixed number (never __LINE__)", false},
        {"    int iLine = 12; // not __LINE__", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(usesCompilerLine(c.line), c.found);
    }
}

TEST(TraceLines, NoModuleSourceNamesTheLineTheCompilerCounts)
{
    const ModuleSourceLines found = moduleSourceLinesWhere(usesCompilerLine);
    EXPECT_GT(found.files, 100); // the sources were found
    for (const std::string& hit : found.hits)
        ADD_FAILURE() << "a line that moves with the code: " << hit;
}

} // namespace
