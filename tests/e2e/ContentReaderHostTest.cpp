// What the readers of the old text files make of a file's end and of its empty lines: each row
// changes one file of a copy of the demo as old machines and broken copies leave it (a DOS
// end-of-file mark, Ctrl-Z, at its end, after the CR of the last line, or before more data; a last
// line cut in the middle; a line of only blanks and TABs; a file that another program cuts, appends
// to, rewrites or touches while the import reads it), imports it through q7host as a user would, and
// checks that the new project holds what the plain import of the demo holds, or that the run names
// the file and line of what may not have arrived. Every kind of old text file the project import
// reads is changed in some row: the exchange file, the symbol file, forms, the plot frame, the old
// project parameters, and a macro imported after the project.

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

void appendTo(const fs::path& file, const std::string& bytes) { writeBytes(file, readWholeFile(file) + bytes); }

// The file's bytes up to the end of the first occurrence of `text` (the rest is cut off).
std::string cutAfter(const fs::path& file, const std::string& text)
{
    const std::string bytes = readWholeFile(file);
    const std::size_t at = bytes.find(text);
    return at == std::string::npos ? bytes : bytes.substr(0, at + text.size());
}

// The file's bytes with its last line end ("\r\n") replaced by `end`.
std::string withLastLineEnd(const fs::path& file, const std::string& end)
{
    std::string bytes = readWholeFile(file);
    if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
        bytes.replace(bytes.size() - 2, 2, end);
    return bytes;
}

// What the import runs: the project alone, or the project and then the demo's macro into it.
enum class Verbs { Project, ProjectAndMacro };

// What the new project must hold: what the plain import gives (a row that changes how a file ends,
// or where the target stays as the plain import left it), or nothing is compared (the row's file is
// cut, and the run names it).
enum class Left { AsPlain, NotCompared };

struct ReaderCase {
    const char* name;
    Verbs verbs;
    // Changes the copy of the demo in `in`. A row that writes a file to `meanwhile` imports over the
    // plain import with --overwrite, and the file of `in` of that name takes its bytes and time as
    // the import first reads the file to its end (q7host runs with Q7_TEST_CHANGED_MEANWHILE).
    std::function<void(const fs::path& in, const fs::path& meanwhile)> change;
    bool changesMeanwhile;
    int status;
    std::vector<std::string> told; // texts the run must print (standard error and output)
    Left left;
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

// An entry of the folder of Q7_TEST_CHANGED_MEANWHILE: what the file `name` of `in` becomes while
// it is read, with the modification time of that file (a rewrite that keeps size and time) or a
// time of its own (a day later).
void changeMeanwhile(const fs::path& in, const fs::path& meanwhile, const std::string& name, const std::string& bytes,
                     bool keepTime)
{
    fs::create_directories(meanwhile);
    writeBytes(meanwhile / name, bytes);
    const fs::file_time_type time = fs::last_write_time(in / name);
    fs::last_write_time(meanwhile / name, keepTime ? time : time + std::chrono::hours(24));
}

// The file's bytes with one letter changed (the size stays).
std::string oneLetterChanged(const fs::path& file, const std::string& from, const std::string& to)
{
    std::string bytes = readWholeFile(file);
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

const char* const kCutLine = ": the last line has no line end, so the file may be cut short";
const char* const kMarkBeforeData = ": an end-of-file mark (Ctrl-Z) stands before more data";

const std::vector<ReaderCase>& cases()
{
    static const std::vector<ReaderCase> s_cases = {
        // An end-of-file mark that only line ends follow ends the file and is no data.
        {"ExchangeFileMarkOnALineOfItsOwn",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) { appendTo(in / "DEMO.ZEF", kMark); },
         false,
         0,
         {},
         Left::AsPlain},
        {"ExchangeFileMarkThenLineEnds",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) { appendTo(in / "DEMO.ZEF", kMark + "\r\n\r\n"); },
         false,
         0,
         {},
         Left::AsPlain},
        // Old files written in blocks of 128 bytes fill the last block with marks.
        {"ExchangeFilePaddedWithMarks",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) { appendTo(in / "DEMO.ZEF", std::string(37, '\x1a')); },
         false,
         0,
         {},
         Left::AsPlain},
        // Glued to the last text of a form, the mark would end the text.
        {"FormMarkGluedToItsLastText",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOKAB.NT2", withLastLineEnd(in / "DEMOKAB.NT2", kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"FrameMarkGluedToItsLastText",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOFRM.EXP", withLastLineEnd(in / "DEMOFRM.EXP", kMark + "\r\n"));
         },
         false,
         0,
         {},
         Left::AsPlain},
        // Glued to the last parameter, the mark would spoil it (the layout of the PLC texts).
        {"ParametersMarkGluedToTheLastValue",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "projekt.v5s", withLastLineEnd(in / "projekt.v5s", kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},

        // A CR before the mark is the last line's line end, as before an LF: the last line is whole,
        // and its text or value keeps no CR.
        {"ExchangeFileLastLineEndedByCRAndMark",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMO.ZEF", withLastLineEnd(in / "DEMO.ZEF", "\r" + kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"FormLastTextEndedByCRAndMark",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOKAB.NT2", withLastLineEnd(in / "DEMOKAB.NT2", "\r" + kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"FrameLastTextEndedByCRAndMarksThatFillTheBlock",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOFRM.EXP", withLastLineEnd(in / "DEMOFRM.EXP", "\r" + kMark + kMark + kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"ParametersLastValueEndedByCRAndMark",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "projekt.v5s", withLastLineEnd(in / "projekt.v5s", "\r" + kMark));
         },
         false,
         0,
         {},
         Left::AsPlain},

        // A line of only blanks and TABs between records is an empty line, skipped as one.
        {"ExchangeFileLinesOfBlanksBetweenRecords",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMO.ZEF", "850 2000,400,0,0,-199,0\r\n", "   \r\n\t\r\n850 2000,400,0,0,-199,0\r\n");
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"FrameLineOfATab",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOFRM.EXP", withLastLineEnd(in / "DEMOFRM.EXP", "\r\n\t\r\n"));
         },
         false,
         0,
         {},
         Left::AsPlain},
        {"MacroLineOfBlanks",
         Verbs::ProjectAndMacro,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMO.M1", "Starter for #Motor\r\n", "Starter for #Motor\r\n \r\n");
         },
         false,
         0,
         {},
         Left::AsPlain},

        // A mark that more data follows is named; the data after it is read.
        {"ExchangeFileMarkBeforeMoreData",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMO.ZEF", "850 2000,400,0,0,-199,0\r\n", "850 2000,400,0,0,-199,0" + kMark + "\r\n");
         },
         false,
         2,
         {"message: DEMO line 51" + std::string(kMarkBeforeData)},
         Left::AsPlain},
        {"FormMarkOnALineBeforeMoreData",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMOKL.NTK", "903 Terminal strip %1\r\n",
                           "903 Terminal strip %1\r\n" + kMark + "\r\n");
         },
         false,
         2,
         {"message: DEMOKL line 5" + std::string(kMarkBeforeData)},
         Left::AsPlain},
        // Glued to a symbol's description, or to the last text of a macro, the mark would end it.
        {"SymbolFileMarkBeforeMoreData",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMOSYM.ASC", "1102 Contactor coil\r\n", "1102 Contactor coil" + kMark + "\r\n");
         },
         false,
         2,
         {"message: DEMOSYM line 9" + std::string(kMarkBeforeData)},
         Left::AsPlain},
        {"MacroMarkBeforeItsLastRecord",
         Verbs::ProjectAndMacro,
         [](const fs::path& in, const fs::path&) {
             replaceInFile(in / "DEMO.M1", "Starter for #Motor\r\n", "Starter for #Motor" + kMark + "\r\n");
         },
         false,
         0,
         {"message: DEMO line ", kMarkBeforeData},
         Left::AsPlain},

        // A last line without its line end, in a file whose other lines have one, may be cut short.
        {"ExchangeFileCutInAText",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMO.ZEF", cutAfter(in / "DEMO.ZEF", "109003 Fan su"));
         },
         false,
         2,
         {"message: DEMO line 292" + std::string(kCutLine)},
         Left::NotCompared},
        {"ExchangeFileCutInAPlacement",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             const std::string bytes = readWholeFile(in / "DEMO.ZEF");
             const std::size_t at = bytes.find("850 2000,4000,0,0,-93,0", bytes.find("850 2000,4000,0,0,-22,0"));
             writeBytes(in / "DEMO.ZEF", bytes.substr(0, at + std::string("850 2000,40").size()));
         },
         false,
         2,
         {"message: DEMO line 285" + std::string(kCutLine)},
         Left::NotCompared},
        {"FormCutInItsLastText",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOKAB.NT2", cutAfter(in / "DEMOKAB.NT2", "105 0,3,0,0,Wires of"));
         },
         false,
         2,
         {"message: DEMOKAB line 12" + std::string(kCutLine)},
         Left::NotCompared},
        {"SymbolFileWithoutItsLastLineEnd",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "DEMOSYM.ASC", withLastLineEnd(in / "DEMOSYM.ASC", ""));
         },
         false,
         2,
         {"message: DEMOSYM line ", kCutLine},
         Left::AsPlain},
        {"ParametersCutInTheLastValue",
         Verbs::Project,
         [](const fs::path& in, const fs::path&) {
             writeBytes(in / "projekt.v5s", cutAfter(in / "projekt.v5s", "1437 5A 3"));
         },
         false,
         2,
         {"message: projekt line ", kCutLine},
         Left::NotCompared},
        {"MacroWithoutItsLastLineEnd",
         Verbs::ProjectAndMacro,
         [](const fs::path& in, const fs::path&) { writeBytes(in / "DEMO.M1", withLastLineEnd(in / "DEMO.M1", "")); },
         false,
         0,
         {"message: DEMO line ", kCutLine},
         Left::AsPlain},

        // A file that changes while it is read is an error naming it: the import fails (exit 2) and
        // the earlier project stays byte for byte.
        {"ExchangeFileCutToHalfMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             const std::string bytes = readWholeFile(in / "DEMO.ZEF");
             changeMeanwhile(in, meanwhile, "DEMO.ZEF", bytes.substr(0, bytes.size() / 2), false);
         },
         true,
         2,
         {"DEMO.ZEF changed while it was read (its size changed from ", "); what was read of it is no whole file."},
         Left::AsPlain},
        {"ExchangeFileAppendedToMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             const std::string bytes = readWholeFile(in / "DEMO.ZEF");
             changeMeanwhile(in, meanwhile, "DEMO.ZEF", bytes + bytes.substr(bytes.find("\r\n901 ") + 2), false);
         },
         true,
         2,
         {"DEMO.ZEF changed while it was read (its size changed from "},
         Left::AsPlain},
        {"ExchangeFileTouchedMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             changeMeanwhile(in, meanwhile, "DEMO.ZEF", readWholeFile(in / "DEMO.ZEF"), false);
         },
         true,
         2,
         {"Something wrote to the file ",
          "DEMO.ZEF while it was read (its modification time changed; its size is the same), so what was read of it "
          "may not be whole."},
         Left::AsPlain},
        {"ExchangeFileRewrittenInSizeAndTimeMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             changeMeanwhile(in, meanwhile, "DEMO.ZEF", oneLetterChanged(in / "DEMO.ZEF", "Fan supply", "Fan sUpply"),
                             true);
         },
         true,
         2,
         {"DEMO.ZEF changed while it was read (a later pass read other contents than the first)"},
         Left::AsPlain},
        {"SymbolFileCutToHalfMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             const std::string bytes = readWholeFile(in / "DEMOSYM.ASC");
             changeMeanwhile(in, meanwhile, "DEMOSYM.ASC", bytes.substr(0, bytes.size() / 2), false);
         },
         true,
         2,
         {"DEMOSYM.ASC changed while it was read (its size changed from ",
          "error: The symbol file DEMOSYM could not be imported."},
         Left::AsPlain},
        {"FormRewrittenInSizeAndTimeMeanwhile",
         Verbs::Project,
         [](const fs::path& in, const fs::path& meanwhile) {
             changeMeanwhile(in, meanwhile, "DEMOKL.NTK", oneLetterChanged(in / "DEMOKL.NTK", "X1", "X2"), true);
         },
         true,
         2,
         {"DEMOKL.NTK changed while it was read (a later pass read other contents than the first)"},
         Left::AsPlain},
    };
    return s_cases;
}

class ContentReaderHost : public ::testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override { m_dir = freshWorkDir("content_reader_", GetParam().name); }

    // The verbs after import-project: the demo's macro into the new project.
    std::vector<std::string> verbsAfter(const fs::path& in, const fs::path& out) const
    {
        if (GetParam().verbs == Verbs::Project)
            return {};
        return {"import-macro", (in / "DEMO.M1").string(),
                "--target",     (out / "DEMO.q7p").string(),
                "--macro-file", (out / "STARTER.M1").string(),
                "--macro-dir",  out.string(),
                "--number",     "12",
                "--type",       "1"};
    }

    fs::path m_dir;
};

// The last line q7host prints on standard error that begins with `start`.
std::string lineStarting(const std::string& text, const std::string& start)
{
    const std::size_t at = text.rfind("\n" + start);
    if (at == std::string::npos)
        return std::string();
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST_P(ContentReaderHost, ArrivesOrIsNamed)
{
    const ReaderCase& c = GetParam();
    const fs::path in = m_dir / "in";
    const fs::path out = m_dir / "out";
    const fs::path meanwhile = m_dir / "meanwhile";
    copyDemoTo(in);
    const ImportedDemo plain = importDemoCopy(in, out, verbsAfter(in, out));
    ASSERT_EQ(plain.run.status, 0) << plain.run.err;

    c.change(in, meanwhile);
    ImportedDemo changed;
    if (c.changesMeanwhile) {
        std::vector<std::string> extra = {"--overwrite"};
        const std::vector<std::string> after = verbsAfter(in, out);
        extra.insert(extra.end(), after.begin(), after.end());
        changed = importDemoCopyOver(in, out, extra, {"Q7_TEST_CHANGED_MEANWHILE=" + meanwhile.string()});
        EXPECT_FALSE(fs::exists(meanwhile / "DEMO.ZEF") || fs::exists(meanwhile / "DEMOSYM.ASC") ||
                     fs::exists(meanwhile / "DEMOKL.NTK"))
            << "the file was not read to its end";
    } else {
        changed = importDemoCopy(in, out, verbsAfter(in, out));
    }
    const std::string said = changed.run.out + changed.run.err;
    EXPECT_EQ(changed.run.status, c.status) << said;
    for (const std::string& text : c.told) {
        EXPECT_TRUE(contains(said, text)) << "not told: " << text << "\n" << said;
    }
    if (c.told.empty()) {
        // Nothing more is told than the plain import tells.
        EXPECT_EQ(lineStarting(said, "messages:"), lineStarting(plain.run.out + plain.run.err, "messages:")) << said;
    }
    if (c.left == Left::AsPlain) {
        EXPECT_EQ(firstDifference(plain, changed), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ContentReaderHost, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

} // namespace
