// The internal checks q7host prints name a fixed line of their own: the line their description
// gives (a terminal's connection points 667, a multi-part library 200), or the one the check has
// always named (a text's justification 95). Before, most followed the line the check stood on,
// so an edit above a check changed what the user read.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(TraceLinesHost, EachInternalCheckNamesItsFixedLine)
{
    const fs::path dir = freshWorkDir("trace_lines_", "fixture");
    fs::create_directories(dir / "old");
    fs::copy_file(fs::path(ZEF_FIXTURE_DIR) / "project" / "internal-checks" / "P.ZEF", dir / "old" / "P.ZEF");

    const HostRun run =
        runQ7Host({"import-project", (dir / "old" / "P.ZEF").string(), "--target", (dir / "new.q7p").string()},
                  (dir / "q7host").string());
    // The missing symbol file and catalogues are errors of their own.
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.out.find(", 3 internal checks,"), std::string::npos) << run.out;
    const std::string check = "internal check (the converter's own consistency trace, not a fault of the input): ";
    for (const std::string trace : {
             "ConnPointCount of Terminal differs from two ! (ZefTerminal, line 667)\n",
             "VEMASSERT (symbolLibraryHandle.isValid()) failed (MultiPartComponentList, line 200)\n",
             "VEMASSERT ((m_iJustification >= 0) && (m_iJustification <= 2)) failed (ZefTextAttributes.cpp, line 95)\n",
         }) {
        SCOPED_TRACE(trace);
        EXPECT_NE(run.err.find(check + trace), std::string::npos) << run.err;
    }
}
