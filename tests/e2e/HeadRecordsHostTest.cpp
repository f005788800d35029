// What the heads of forms, plot frames, macros and symbol files and the old project's parameters
// read and do not convert, added one value at a time to a copy of the demo and imported through
// q7host as a user would: each such value is named once on standard error with its old file and
// line, what it belongs to (the form DEMOKL, the macro DEMO (12), the symbol K (number 5), the
// old project's parameters) and the value as read, it is counted as a message, the import still
// succeeds, and the new project (and its symbol library) is byte for byte the one the reference
// copy gives: naming adds nothing. The old program's own records stay silent.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("head_records_", name); }

// What a run printed, with what differs between two copies of the demo by itself made equal:
// the folders of the copies, and the lines of the old files (a record added to a file moves the
// lines after it).
std::string normalized(std::string text, const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders)
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.replace(at, folder.size(), "<folder>");
    static const std::regex lines("lines? [0-9,]+( to [0-9,]+)?");
    static const std::regex count("[0-9]+ messages");
    return std::regex_replace(std::regex_replace(text, lines, "line #"), count, "# messages");
}

// The lines of a run's output, but the sums of the messages of one kind ("message: 3 more like this
// one …"), which follow the messages of every reader of the run and their lines.
std::multiset<std::string> linesOf(const std::string& text)
{
    static const std::regex sum("^[^:]*: [0-9]+ more like this one");
    std::multiset<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!std::regex_search(line, sum))
            lines.insert(line);
    return lines;
}

// The lines of `of` that `than` does not hold (as many times as they are more).
std::vector<std::string> linesMore(const std::multiset<std::string>& of, const std::multiset<std::string>& than)
{
    std::vector<std::string> more;
    for (auto it = of.begin(); it != of.end(); it = of.upper_bound(*it))
        for (std::size_t n = than.count(*it); n < of.count(*it); ++n)
            more.push_back(*it);
    return more;
}

// The sum of the messages of the messages lines of a run.
int messagesCounted(const std::string& out)
{
    static const std::regex line("messages: .*?([0-9]+) messages");
    int sum = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

const std::string kLeftOut = "(left out)";

// A second symbol K2 of the number given, with one variant, as the symbol file gives its symbols.
std::string secondSymbolK(const std::string& number)
{
    return "1100 " + number +
           "\r\n1101 K2\r\n1103 1\r\n1105 0\r\n1110 2,-100,-100,100,100\r\n1111 "
           "0,-100,0,1,0,0,0,0,0,0\r\n1111 0,100,0,0,0,1,0,0,0,0\r\n1150\r\n1151\r\n";
}
const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";
const std::string kNoLibraryPlace = "; the new symbol library has no place for it, so it is not converted.";

// How a row imports its copy of the demo.
enum class Run {
    Project,         // import-project DEMO.ZEF
    ProjectAndMacro, // import-project, then import-macro DEMO.M1 into it
};

struct Row {
    const char* name;
    const char* file; // the old file of the demo the row changes
    // The row's copy puts `changed` in place of `anchor`; the reference copy puts `reference`
    // there (the plain demo when it is "", the anchor left out when it is kLeftOut).
    std::string anchor;
    std::string changed;
    std::string reference;
    // The line the row's run prints once on standard error ("" for a value that stays silent),
    // and the messages it adds to the reference's messages line.
    std::string message;
    int added = 0;
    Run run = Run::Project;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::vector<Row> rows()
{
    const std::string form = "the form DEMOKL";
    const std::string beforeHead =
        "; a form or plot-frame file before its head record 600 does not take this record, so it is not converted.";
    return {
        // A terminal diagram shows its default header when its header text maps no marker: the
        // text has no place on it. The form serves the terminal and the plug diagram, and is read
        // for each: the value is named once.
        {"HeaderTextWithoutMarkerOfATerminalDiagram", "DEMOKL.NTK", "903 Terminal strip %1\r\n",
         "903 Terminal strip\r\n", kLeftOut,
         "message: DEMOKL line 4: Record 903 holds the header text 'Terminal strip' of " + form + kNoPlace, 1},
        // A marker the type does not map stays part of the text, which then maps none.
        {"HeaderTextWithAnUnmappedMarker", "DEMOKL.NTK", "903 Terminal strip %1\r\n", "903 Strip %4\r\n", kLeftOut,
         "message: DEMOKL line 4: Record 903 holds the header text 'Strip %4' of " + form + kNoPlace, 1},
        // A plot frame has no header.
        {"HeaderTextOfAPlotFrame", "DEMOFRM.EXP", "608 Demo plot frame\r\n", "608 Demo plot frame\r\n903 Sheet %1\r\n",
         "",
         "message: DEMOFRM line 4: Record 903 holds the header text 'Sheet %1' of the plot frame DEMOFRM" + kNoPlace,
         1},
        // A record before the head record 600 comes before the form exists.
        {"RecordBeforeTheHeadOfAForm", "DEMOKAB.NT2", "600 3001\r\n", "903 Early header\r\n600 3001\r\n", "",
         "message: DEMOKAB line 1: Record 903 holds the value 'Early header' of the form DEMOKAB" + beforeHead, 1},
        // The old program's own values of a form's head.
        {"OwnRecordsOfAFormHead", "DEMOKAB.NT2", "608 Cable layout\r\n",
         "608 Cable layout\r\n602 10\r\n603 20\r\n604 30\r\n605 40\r\n606 50\r\n607 OLD.NT2\r\n", "", "", 0},

        // A plot frame's page format the table of formats does not know gives the default format;
        // of a value of more than one character the first is taken. (A plot frame is imported once;
        // a form may be imported for two document types.)
        {"FormatCharacterOfAPlotFrameTheTableDoesNotKnow", "DEMOFRM.EXP", "608 Demo plot frame\r\n",
         "608 Demo plot frame\r\n923 Q\r\n", "",
         "message: DEMOFRM line 4: Record 923 holds the value 'Q' of the plot frame DEMOFRM; the table of page formats "
         "has no format 'Q', and the default format (399.25 x 271.5 mm) stands in its place, so it is not converted.",
         1},
        {"FormatCharacterOfAPlotFrameOfTwoCharacters", "DEMOFRM.EXP", "608 Demo plot frame\r\n",
         "608 Demo plot frame\r\n923 3X\r\n", "608 Demo plot frame\r\n923 3\r\n",
         "message: DEMOFRM line 4: Record 923 holds the value '3X' of the plot frame DEMOFRM; a page format is one "
         "character, and the format '3' of its first character is taken, so the rest of it is not converted.",
         1},
        // A plot frame places a component beyond what it holds (both coordinates above 32767, as a
        // negative one reads) at its origin: named with the position it had.
        {"ComponentOfAPlotFrameBeyondWhatItHolds", "DEMOFRM.EXP", "608 Demo plot frame\r\n",
         "608 Demo plot frame\r\n850 40000,40000,0,0,-999,0\r\n105 0,3,0,0,Far away\r\n",
         "608 Demo plot frame\r\n850 0,0,0,0,-999,0\r\n105 0,3,0,0,Far away\r\n",
         "message: DEMOFRM line 4: The text \"Far away\" is placed at the origin of its form or plot frame: its "
         "position (40000, 40000 in old units) lies beyond what a form holds.",
         1},

        // Macros: a record before the macro's start is no record of a macro.
        {"RecordBeforeTheStartOfAMacro", "DEMO.M1", "602 400\r\n", "903 Motor starter, old style\r\n602 400\r\n", "",
         "message: DEMO line 2: Record 903 holds the value 'Motor starter, old style' of the macro DEMO (12); a macro "
         "file outside its macros does not take this record, so it is not converted.",
         1, Run::ProjectAndMacro},
        // A macro page's grid is that of its kind of macro, and it keeps the page format '0'.
        {"GridCodeOfAMacro", "DEMO.M1", "600 12\r\n", "909 2\r\n600 12\r\n", "",
         "message: DEMO line 8: Record 909 holds the value '2' of the macro DEMO (12)" + kNoPlace, 1,
         Run::ProjectAndMacro},
        {"FormatCharacterOfAMacro", "DEMO.M1", "600 12\r\n", "923 3\r\n600 12\r\n", "",
         "message: DEMO line 8: Record 923 holds the value '3' of the macro DEMO (12)" + kNoPlace, 1,
         Run::ProjectAndMacro},
        // A second record of a value replaces the first.
        {"DescriptionOfAMacroReplaced", "DEMO.M1", "608 Motor starter\r\n", "608 Starter\r\n608 Motor starter\r\n", "",
         "message: DEMO line 7: Record 608 holds the description 'Starter' of the macro DEMO (12); a later record 608 "
         "replaced it, so it is not converted.",
         1, Run::ProjectAndMacro},
        // The old program's own values of a macro's head.
        {"OwnRecordsOfAMacroHead", "DEMO.M1", "600 12\r\n", "601 20240301100000\r\n606 7\r\n600 12\r\n", "", "", 0,
         Run::ProjectAndMacro},

        // Symbol files.
        // Cable data has a place on a cable or shield symbol only.
        {"CableDataOfAContactor", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n997042 5,1\r\n", "",
         "message: DEMOSYM line 11: Record 997042 holds the value '5,1' of the symbol K (number 5)" + kNoLibraryPlace,
         1},
        {"RecordASymbolDoesNotTake", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n903 Spare coil\r\n", "",
         "message: DEMOSYM line 11: Record 903 holds the value 'Spare coil' of the symbol K (number 5); a symbol of a "
         "symbol file does not take this record, so it is not converted.",
         1},
        {"RecordOutsideTheSymbols", "DEMOSYM.ASC", "1004 Demo symbols\r\n", "1004 Demo symbols\r\n903 Spare\r\n", "",
         "message: DEMOSYM line 7: Record 903 holds the value 'Spare' of the symbol file DEMOSYM; a symbol file "
         "outside its symbols does not take this record, so it is not converted.",
         1},
        // A symbol of a number below 0 is none of the library: named once, with its number and name,
        // and none of its records on its own.
        {"SymbolOfANumberBelowZero", "DEMOSYM.ASC", "1004 Demo symbols\r\n",
         "1004 Demo symbols\r\n1100 -5\r\n1101 NEG\r\n1103 20\r\n1150 \r\n1105 0\r\n1151\r\n", "",
         "message: DEMOSYM line 7: The symbol -5 ('NEG') has a number below 0, which no symbol of a library has, so it "
         "and its records are not converted.",
         1},
        // A symbol whose id (its number as 16 bits) an earlier symbol of the file gave the library
        // is none of it: the library keeps the first, and the later is named once.
        {"SymbolOfAnIdAnEarlierSymbolGave", "DEMOSYM.ASC", "1100 6\r\n", secondSymbolK("5") + "1100 6\r\n", "",
         "message: DEMOSYM line 26: The symbol 5 ('K2') has the id 5 of the symbol 'K' of line 7, which the new "
         "library holds under that id, so it and its records are not converted.",
         1},
        {"SymbolOfANumberWhoseIdAnEarlierSymbolGave", "DEMOSYM.ASC", "1100 6\r\n",
         secondSymbolK("65541") + "1100 6\r\n", "",
         "message: DEMOSYM line 26: The symbol 65541 ('K2') has the id 5 of the symbol 'K' of line 7, which the new "
         "library holds under that id, so it and its records are not converted.",
         1},
        // The old program's own records of a symbol file.
        {"OwnRecordsOfASymbolFile", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n1104 3\r\n997033 1\r\n", "", "", 0},

        // The headings of the make and break columns are two: one writes neither, a third is left
        // out.
        {"OneHeadingOfTheMakeAndBreakColumns", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1212 NO\r\n",
         "1273 4\r\n1212 \r\n",
         "message: projekt line 17: Record 1212 holds the parameter value 'NO' of the old project's parameters; the "
         "make and break columns take two headings (lines, or else words), and the columns keep the headings they "
         "have in its place, so it is not converted.",
         1},
        {"ThreeHeadingsOfTheMakeAndBreakColumns", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1212 NO NC SPARE\r\n",
         "1273 4\r\n1212 NO NC\r\n",
         "message: projekt line 17: Record 1212 holds the parameter value 'NO NC SPARE' of the old project's "
         "parameters; the make and break columns take its first two headings (lines, or else words), so the rest of "
         "it is not converted.",
         1},
        // A language is the first letter of its value, which the language tool converts.
        {"LanguageLetterTheToolDoesNotConvert", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1461 Q\r\n1475 E\r\n",
         "1273 4\r\n1475 E\r\n",
         "message: projekt line 17: Record 1461 holds the parameter value 'Q' of the old project's parameters; the "
         "language tool converts no language letter 'Q', and no language stands in its place, so it is not "
         "converted.",
         1},
        {"LanguageOfTwoLetters", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1461 DE\r\n", "1273 4\r\n1461 D\r\n",
         "message: projekt line 17: Record 1461 holds the parameter value 'DE' of the old project's parameters; a "
         "language is read from its first letter, which gives 'de_DE', so the rest of it is not converted.",
         1},
        // A parameter that nothing converts and the import does not read.
        {"ParameterNothingConverts", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1999 Spare value\r\n", "",
         "message: projekt line 17: Record 1999 holds the parameter value 'Spare value' of the old project's "
         "parameters" +
             kNoPlace,
         1},
        // A parameter the import reads where it applies (the PLC cards' formats) is known.
        {"ParameterReadByNumber", "projekt.v5s", "1273 4\r\n", "1273 4\r\n1436 A\r\n", "", "", 0},
    };
}

class HeadRecordsHost : public ::testing::TestWithParam<Row> {};

TEST_P(HeadRecordsHost, AreNamedOrStaySilentAndAddNothing)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    std::optional<std::string> reference;
    if (!row.reference.empty())
        reference = row.reference == kLeftOut ? std::string() : row.reference;
    const DemoPair pair = importReferenceAndChanged(dir, row.file, row.anchor, row.changed, reference,
                                                    row.run == Run::Project ? importDemoProject : importDemoAndMacro);
    ASSERT_EQ(pair.problem, "");
    const ImportedDemo& expected = pair.reference;
    const ImportedDemo& actual = pair.changed;
    // A value that is not converted is a message: the import succeeds all the same, and its
    // messages line counts it beside what the reference counts.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    const std::vector<std::string> folders = {(dir / "out-reference").string(), (dir / "out-changed").string(),
                                              (dir / "reference").string(), (dir / "changed").string()};
    EXPECT_EQ(messagesCounted(actual.run.out), messagesCounted(expected.run.out) + row.added) << actual.run.out;
    EXPECT_EQ(linesMore(linesOf(normalized(actual.run.out, folders)), linesOf(normalized(expected.run.out, folders))),
              std::vector<std::string>())
        << actual.run.out;
    // Standard error gains the row's line and loses nothing.
    const std::multiset<std::string> actualErr = linesOf(normalized(actual.run.err, folders));
    const std::multiset<std::string> expectedErr = linesOf(normalized(expected.run.err, folders));
    EXPECT_EQ(linesMore(expectedErr, actualErr), std::vector<std::string>()) << actual.run.err;
    const std::vector<std::string> gained = linesMore(actualErr, expectedErr);
    if (row.message.empty()) {
        EXPECT_EQ(gained, std::vector<std::string>()) << actual.run.err;
    } else {
        const std::string wanted = normalized(row.message, folders);
        EXPECT_EQ(gained, std::vector<std::string>({wanted})) << actual.run.err;
    }
    // Nothing more is written: the new project is the reference's.
    EXPECT_EQ(firstDifference(expected, actual), "");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Heads, HeadRecordsHost, ::testing::ValuesIn(rows()), rowName);

// A terminal line-up diagram (.NTL) shows its default header as a terminal diagram does: a
// header text that maps no marker is named, by the form operation as by a project.
TEST(HeadRecordsOfAFormHost, HeaderTextOfALineUpDiagramWithoutMarker)
{
    const fs::path dir = workDir("LineUpDiagram");
    fs::create_directories(dir);
    std::string form = readWholeFile(demoDir() / "DEMOKL.NTK");
    ASSERT_TRUE(contains(form, "903 Terminal strip %1\r\n"));
    std::string reference = form;
    reference.replace(reference.find("903 Terminal strip %1\r\n"), 23, "");
    std::string changed = form;
    changed.replace(changed.find("903 Terminal strip %1\r\n"), 23, "903 Line-up of %5\r\n");
    writeBytes(dir / "REF.NTL", reference);
    writeBytes(dir / "LINEUP.NTL", changed);

    const HostRun expected =
        runQ7Host({"import-form", (dir / "REF.NTL").string(), "--target", (dir / "ref" / "forms.q7p").string()},
                  (dir / "ref-run").string());
    ASSERT_EQ(expected.status, 0) << expected.err;
    const HostRun actual =
        runQ7Host({"import-form", (dir / "LINEUP.NTL").string(), "--target", (dir / "changed" / "forms.q7p").string()},
                  (dir / "changed-run").string());
    EXPECT_EQ(actual.status, 0) << actual.err;
    EXPECT_EQ(occurrences(actual.err, "message: LINEUP line 4: Record 903 holds the header text 'Line-up of %5' of the "
                                      "form LINEUP" +
                                          kNoPlace + "\n"),
              1u)
        << actual.err;
    // The form is the reference's but for its name.
    std::string written = readWholeFile(dir / "changed" / "forms.q7p");
    std::string wanted = readWholeFile(dir / "ref" / "forms.q7p");
    for (std::size_t at = wanted.find("REF"); at != std::string::npos; at = wanted.find("REF", at + 6))
        wanted.replace(at, 3, "LINEUP");
    EXPECT_EQ(written, wanted);
}

// A page whose type has no kind of form file names its form all the same: the internal check of
// the missing extension stays, and the run names the record, its line and page, and the form.
TEST(HeadRecordsOfAFormHost, FormOfAPageTypeWithoutFormFileIsNamedWithItsPlace)
{
    const fs::path dir = workDir("FormWithoutExtension");
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(
        replaceInFile(dir / "changed" / "DEMO.ZEF", "903 Power supply\r\n", "903 Power supply\r\n910 QQ38A\r\n"));
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out");
    EXPECT_EQ(actual.run.status, 2) << actual.run.err;
    EXPECT_TRUE(contains(actual.run.err, "Fehlender Dokumententyp (ZefFormular, line 1293)")) << actual.run.err;
    EXPECT_EQ(occurrences(actual.run.err, "message: Record 910 (DEMO line 41, page 2) names the form QQ38A for "
                                          "documents of type 1, a type that has no kind of form file, so no form file "
                                          "of that name can be found.\n"),
              1u)
        << actual.run.err;
    EXPECT_TRUE(contains(actual.run.err, "error: The form QQ38A. could not be imported.")) << actual.run.err;
}

// The form of a terminal-diagram page is taken for terminal diagrams and for their companion type,
// from one file: a file that is not there is named once, as one error and one message.
TEST(HeadRecordsOfAFormHost, MissingFormOfATerminalDiagramIsNamedOnce)
{
    const fs::path dir = workDir("MissingTerminalDiagramForm");
    copyDemoTo(dir / "changed");
    fs::remove(dir / "changed" / "DEMOKL.NTK");
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out");
    EXPECT_EQ(actual.run.status, 2) << actual.run.err;
    EXPECT_EQ(occurrences(actual.run.err,
                          "message: The file " + (dir / "changed" / "DEMOKL.ntk").string() + " does not exist.\n"),
              1u)
        << actual.run.err;
    EXPECT_EQ(occurrences(actual.run.err,
                          "error: The form DEMOKL.ntk could not be imported. It is named by record 910 (DEMO line "
                          "130, page 5).\n"),
              1u)
        << actual.run.err;
    EXPECT_FALSE(contains(actual.run.err, "more like this one")) << actual.run.err;
    EXPECT_TRUE(contains(actual.run.out, "messages: 0 fatal errors, 1 errors, 0 warnings, 1 messages,"))
        << actual.run.out;
}

} // namespace
