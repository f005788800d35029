// Old files that differ from a twin in one way that must not change what the readers take: each row
// makes two copies of the demo, the twin and the changed one, runs the same verb on both through
// q7host as a user would, and checks that both leave the same files, and that the changed run says
// what the row names (and, where it names nothing, says no more than the twin's). The rows: a line
// of only blanks and TABs inside a record continued on the next line, and the line numbers after
// such lines; the texts one file gives about its lines, which name it one way; and the last text of
// a plug catalogue that ends in a CR and the DOS end-of-file mark (Ctrl-Z), or in a CR alone.

#include <gtest/gtest.h>

#include "DemoVariant.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kMark = "\x1a"; // Ctrl-Z, the DOS end-of-file mark

// The file's bytes with its last line end ("\r\n") replaced by `end`.
void replaceLastLineEnd(const fs::path& file, const std::string& end)
{
    std::string bytes = readWholeFile(file);
    ASSERT_GE(bytes.size(), 2u);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    writeBytes(file, bytes.replace(bytes.size() - 2, 2, end));
}

// The file cut after the first occurrence of `text`.
void cutAfter(const fs::path& file, const std::string& text)
{
    const std::string bytes = readWholeFile(file);
    const std::size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    writeBytes(file, bytes.substr(0, at + text.size()));
}

void replaceIn(const fs::path& file, const std::string& from, const std::string& to)
{
    ASSERT_TRUE(replaceInFile(file, from, to)) << file << " holds no " << from;
}

// What a row runs on both copies: the project import, or the import of the plug catalogue into a
// parts database of its own.
enum class Verb { Project, PlugCatalogue };

struct EdgeCase {
    const char* name;
    Verb verb;
    std::function<void(const fs::path& in)> twin;   // makes the twin from the copy of the demo
    std::function<void(const fs::path& in)> change; // makes the changed copy from the twin
    int status;                                     // of the changed run
    std::vector<std::string> told;                  // texts the changed run must print
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

const char* const kMarkBeforeData = ": an end-of-file mark (Ctrl-Z) stands before more data";

const std::vector<EdgeCase>& cases()
{
    static const std::vector<EdgeCase> s_cases = {
        // A line of blanks between a text record and its continuation line does not end the record:
        // the continuation joins the text as without it.
        {"ALineOfBlanksInsideAContinuedRecord",
         Verb::Project,
         [](const fs::path& in) {
             replaceIn(in / "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n", "105 0,60,0,0,L1\r\n998 feed\r\n");
         },
         [](const fs::path& in) { replaceIn(in / "DEMO.ZEF", "0,L1\r\n998 feed\r\n", "0,L1\r\n \t \r\n998 feed\r\n"); },
         0,
         {}},
        // Lines of blanks count as lines: what is told of a later line names that line.
        {"LinesOfBlanksKeepTheLineNumbersAfterThem",
         Verb::Project,
         [](const fs::path& in) {
             replaceIn(in / "DEMO.ZEF", "850 2000,400,0,0,-199,0\r\n", "850 2000,400,0,0,-199,0" + kMark + "\r\n");
         },
         [](const fs::path& in) {
             replaceIn(in / "DEMO.ZEF", "850 400,800,0,0,-76,0\r\n", "   \r\n\t\r\n850 400,800,0,0,-76,0\r\n");
         },
         2,
         {"message: DEMO line 53" + std::string(kMarkBeforeData)}},
        // The texts about one line of a file name the file one way: without its extension.
        {"TheTextsOfOneLineNameTheFileOneWay",
         Verb::Project,
         [](const fs::path& in) {
             replaceIn(in / "DEMOSYM.ASC", "1111 0,-100,0,1,0,0,0,0,0,0\r\n", "1111 0,-100,0,1,0,0,0\r\n");
             cutAfter(in / "DEMOSYM.ASC", "1111 0,-100,0,1,0,0,0\r\n");
         },
         [](const fs::path& in) { replaceLastLineEnd(in / "DEMOSYM.ASC", ""); },
         2,
         {"message: DEMOSYM line 15: the last line has no line end",
          "message: DEMOSYM line 15: Record 001111 has too few fields."}},
        // The last pin of a plug catalogue ends as the last line of an old text file: a CR before the
        // end-of-file mark, or a CR alone at the very end, is its line end and no part of its name;
        // marks that fill the last block are no part of it either.
        {"PlugCatalogueLastPinEndedByCRAndMark",
         Verb::PlugCatalogue,
         [](const fs::path&) {},
         [](const fs::path& in) { replaceLastLineEnd(in / "STECKER.KLS", "\r" + kMark); },
         0,
         {}},
        {"PlugCatalogueLastPinEndedByCRAlone",
         Verb::PlugCatalogue,
         [](const fs::path&) {},
         [](const fs::path& in) { replaceLastLineEnd(in / "STECKER.KLS", "\r"); },
         0,
         {}},
        {"PlugCatalogueLastPinEndedByMarks",
         Verb::PlugCatalogue,
         [](const fs::path&) {},
         [](const fs::path& in) { replaceLastLineEnd(in / "STECKER.KLS", kMark + kMark + kMark); },
         0,
         {}},
    };
    return s_cases;
}

// The last line that begins with `start` in what q7host printed.
std::string lineStarting(const std::string& text, const std::string& start)
{
    const std::size_t at = text.rfind("\n" + start);
    if (at == std::string::npos)
        return std::string();
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

class ReaderEdgesHost : public ::testing::TestWithParam<EdgeCase> {
protected:
    void SetUp() override { m_dir = freshWorkDir("reader_edges_", GetParam().name); }

    // Runs the row's verb on the copy `in`, with its results in the fresh folder `out`.
    ImportedDemo run(const fs::path& in, const fs::path& out) const
    {
        if (GetParam().verb == Verb::Project)
            return importDemoCopy(in, out);
        fs::create_directories(out);
        ImportedDemo result;
        result.run = runQ7Host(
            {"--parts", (out / "parts.json").string(), "import-plug-definitions", (in / "STECKER.KLS").string()},
            (out.parent_path() / (out.filename().string() + "-run")).string());
        result.files = folderSnapshot(out);
        return result;
    }

    fs::path m_dir;
};

TEST_P(ReaderEdgesHost, TakenAsTheTwin)
{
    const EdgeCase& c = GetParam();
    const fs::path twinIn = m_dir / "twin";
    const fs::path changedIn = m_dir / "changed";
    copyDemoTo(twinIn);
    c.twin(twinIn);
    ASSERT_FALSE(HasFatalFailure());
    copyDemoTo(changedIn);
    c.twin(changedIn);
    c.change(changedIn);
    ASSERT_FALSE(HasFatalFailure());

    const ImportedDemo twin = run(twinIn, m_dir / "twin-out");
    const ImportedDemo changed = run(changedIn, m_dir / "changed-out");
    const std::string said = changed.run.out + changed.run.err;
    EXPECT_EQ(changed.run.status, c.status) << said;
    for (const std::string& text : c.told)
        EXPECT_TRUE(contains(said, text)) << "not told: " << text << "\n" << said;
    if (c.told.empty()) {
        // Nothing more is told than the twin's run tells.
        EXPECT_EQ(lineStarting(said, "messages:"), lineStarting(twin.run.out + twin.run.err, "messages:")) << said;
    }
    EXPECT_EQ(firstDifference(twin, changed), "");
}

INSTANTIATE_TEST_SUITE_P(Files, ReaderEdgesHost, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

} // namespace
