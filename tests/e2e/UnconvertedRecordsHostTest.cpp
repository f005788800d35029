// Records of an old project that the import reads and converts nowhere, added one at a time to a
// copy of the demo and imported through q7host as a user would. A record that holds what a user
// wrote (the real function text of a device, the descriptive text of record 90, the names of
// record 350001, a page's text 930, a box's further text, a group box's text, a symbol's text,
// a record that a plug strip, a form or a macro takes without reading it) is named on standard
// error with the old file and line, the component's place and what it holds, counted as a
// message, and the import still succeeds; the old program's own records stay silent. Connection-
// point names of record 851 that a device does not get (the counts differ, the first name of a
// type-255 device) are named with the device, the line of record 851 and both counts. In every
// row the new project is the one the import made before: the record adds nothing.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("unconverted_records_", name); }

// The counts of q7host's "messages:" line, up to the internal checks.
std::string countsLine(int messages, int internalChecks = 0)
{
    return "messages: 0 fatal errors, 0 errors, 0 warnings, " + std::to_string(messages) + " messages, 0 questions, " +
           std::to_string(internalChecks) + " internal checks";
}

const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";

struct Row {
    const char* name;
    const char* file; // the old file of the demo the row changes
    // The row's copy puts `changed` in place of `anchor`; the reference copy, whose project the
    // row's must equal byte for byte, puts `reference` there (the plain demo when it is "").
    std::string anchor;
    std::string changed;
    std::string reference;
    // The line the row's run prints once on standard error ("" for a record that stays silent),
    // and the counts of its messages line.
    std::string message;
    std::string counts;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kK1 = "850 2000,2000,0,1,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2\r\n";
const std::string kK1Place = "the component at DEMO line 84, page 4/A1/L1, device =A1+L1-K1";
const std::string kS1 = "850 4000,2000,0,2,6,0\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 13,14\r\n852 1,7,0,0,0\r\n"
                        "852 4,7,0,0,0\r\n";
const std::string kK2 = "850 6000,2000,0,1,5,0\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 A1,A2\r\n852 1,7,0,0,0\r\n"
                        "852 4,7,0,0,0\r\n";

// Records that hold what a user wrote: named, one message each.
std::vector<Row> namedRows()
{
    return {
        {"RealFunctionText", "DEMO.ZEF", "13 Main contactor\r\n", "13 Main contactor\r\n997002 Hoist motor\r\n", "",
         "message: DEMO line 91: Record 997002 holds the real function text 'Hoist motor' of " + kK1Place + kNoPlace,
         countsLine(1)},
        // Record 90 is the descriptive text a terminal writes as old property 90; elsewhere it has
        // no place, on a device and on a free text alike.
        {"DescriptiveTextOfADevice", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n90 Spare coil,,,,,,,\r\n", "",
         "message: DEMO line 91: Record 90 holds the text 'Spare coil' of " + kK1Place + kNoPlace, countsLine(1)},
        {"DescriptiveTextOfAFreeText", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n",
         "105 0,60,0,0,L1 feed\r\n90 Feed note,,,,,,,\r\n", "",
         "message: DEMO line 51: Record 90 holds the text 'Feed note' of the component at DEMO line 49, page "
         "2/A1/L1" +
             kNoPlace,
         countsLine(1)},
        {"ConnectionLineNames", "DEMO.ZEF", "13 Main contactor\r\n", "13 Main contactor\r\n350001 Feed,Return\r\n", "",
         "message: DEMO line 91: Record 350001 holds the names 'Feed,Return' of " + kK1Place + kNoPlace, countsLine(1)},
        // Named once the page has its name, with the line of the record.
        {"PageText", "DEMO.ZEF", "903 Devices\r\n", "903 Devices\r\n930 Checked by R. Roe\r\n", "",
         "message: DEMO line 82: Record 930 holds the text 'Checked by R. Roe' of page 4/A1/L1" + kNoPlace,
         countsLine(1)},
        {"FurtherTextOfABox", "DEMO.ZEF", "360009 6ES7 214-1AG40-0XB0\r\n",
         "360009 6ES7 214-1AG40-0XB0\r\n360015 Rack 2\r\n", "",
         "message: DEMO line 226: Record 360015 holds the text 'Rack 2' of the component at DEMO line 219, page "
         "7/A1/L1, device =A1+L1-A2" +
             kNoPlace,
         countsLine(1)},
        // A group-symbol box: its group's text; the reference box has the same record without it.
        {"TextOfAGroupBox", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n",
         "105 0,60,0,0,L1 feed\r\n850 800,1600,0,0,-105,0\r\n201000 1,0,0,Motor group\r\n",
         "105 0,60,0,0,L1 feed\r\n850 800,1600,0,0,-105,0\r\n201000 1,0,0,\r\n",
         "message: DEMO line 52: Record 201000 holds the text 'Motor group' of the component at DEMO line 51, page "
         "2/A1/L1" +
             kNoPlace,
         countsLine(1)},
        {"TextOfASymbol", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n1112 Coil of the main contactors\r\n", "",
         "message: DEMOSYM line 11: Record 1112 holds the text 'Coil of the main contactors' of the symbol K (number "
         "5); the new symbol library has no place for it, so it is not converted.",
         countsLine(1)},
        // Records that a plug strip or a form takes without reading them.
        {"RecordOfAPlugStrip", "DEMO.ZEF", "108002 Service socket\r\n", "108002 Service socket\r\n919 Spare\r\n", "",
         "message: DEMO line 192: Record 919 (leading number 919) is not converted.", countsLine(1)},
        // The form is read for the terminal diagram and for its companion, the plug diagram: the
        // second copy is folded into "… and 1 more like it".
        {"RecordOfAForm", "DEMOKL.NTK", "903 Terminal strip %1\r\n", "903 Terminal strip %1\r\n919 Spare\r\n", "",
         "message: DEMOKL line 5: Record 919 holds the value 'Spare' of the form DEMOKL; a form before its first "
         "component does not take this record, so it is not converted.",
         countsLine(2)},
    };
}

// The old program's own records, of which nothing is read: no message, no count.
std::vector<Row> silentRows()
{
    return {
        {"RecordsOfAComponent", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n360018 1\r\n360019 2\r\n997001 1,2,3,4,5,6,7\r\n997003 1,2,3,4,5,6,7\r\n", "", "",
         countsLine(0)},
        {"RecordsOfAPlacedSymbol", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n997018 1\r\n997024 1\r\n350002 1,2\r\n350003 3\r\n350004 4\r\n", "", "", countsLine(0)},
        {"RecordOfAText", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n", "105 0,60,0,0,L1 feed\r\n205 1\r\n", "", "",
         countsLine(0)},
        {"RecordsOfAPage", "DEMO.ZEF", "903 Devices\r\n", "903 Devices\r\n911 1\r\n916 7\r\n", "", "", countsLine(0)},
        {"RecordsOfASymbolFile", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n1104 3\r\n997033 1\r\n", "", "",
         countsLine(0)},
    };
}

// Connection-point names of record 851 that the device does not get; the reference gives other
// names in their place, so the two projects are the same only when no name is written. The
// internal check of the counts stays.
std::vector<Row> nameRows()
{
    const std::string counts = "connection points differ (the old file: ";
    return {
        {"TooManyNames", "DEMO.ZEF", kK1, "850 2000,2000,0,1,5,1\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2,A3\r\n",
         "850 2000,2000,0,1,5,1\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 B1,B2,B3\r\n",
         "message: DEMO line 87: The connection-point names A1, A2, A3 of record 851 are not given to " + kK1Place +
             ", as the counts of its " + counts + "3, its symbol variant: 2).",
         countsLine(1, 1)},
        {"TooFewNames", "DEMO.ZEF", kS1,
         "850 4000,2000,0,2,6,1\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 13\r\n852 1,7,0,0,0\r\n",
         "850 4000,2000,0,2,6,1\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 23\r\n852 1,7,0,0,0\r\n",
         "message: DEMO line 98: The connection-point names 13 of record 851 are not given to the component at DEMO "
         "line 95, page 4/A1/L1, device =A1+L1-S1, as the counts of its " +
             counts + "1, its symbol variant: 2).",
         countsLine(1, 1)},
        {"CoilWithASingleName", "DEMO.ZEF", kK2, "850 6000,2000,0,1,5,1\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 A1\r\n",
         "850 6000,2000,0,1,5,1\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 B1\r\n",
         "message: DEMO line 106: The connection-point names A1 of record 851 are not given to the component at DEMO "
         "line 103, page 4/A1/L1, device =A1+L1-K2, as the counts of its " +
             counts + "1, its symbol variant: 2).",
         countsLine(1, 1)},
        // A contactor placed with component type 255 becomes a device whose first point stays
        // unnamed; its second name is given in both projects.
        {"FirstNameOfAType255Device", "DEMO.ZEF", kK1,
         "850 2000,2000,0,255,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2\r\n",
         "850 2000,2000,0,255,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 B1,A2\r\n",
         "message: DEMO line 87: The connection-point name A1 of record 851 is not given to " + kK1Place +
             ": a component of type 255 that becomes a device keeps its first connection point unnamed.",
         countsLine(1)},
    };
}

class UnconvertedRecordsHost : public ::testing::TestWithParam<Row> {};

TEST_P(UnconvertedRecordsHost, AreNamedOrStaySilentAndAddNothing)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    if (!row.reference.empty()) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / row.file, row.anchor, row.reference));
    }
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / row.file, row.anchor, row.changed));

    const ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed");
    // A record that is not converted is a message: the import succeeds all the same.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_TRUE(contains(actual.run.out, row.counts)) << actual.run.out;
    if (row.message.empty()) {
        EXPECT_FALSE(contains(actual.run.err, "not converted")) << actual.run.err;
        EXPECT_FALSE(contains(actual.run.err, "not given")) << actual.run.err;
    } else {
        EXPECT_EQ(occurrences(actual.run.err, row.message + "\n"), 1u) << actual.run.err;
    }
    // Nothing more is written: the new project is the reference's.
    EXPECT_EQ(firstDifference(expected, actual), "");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// The demo project imported and the demo macro added to it, in OUT, from the old files of IN.
ImportedDemo importDemoAndMacro(const fs::path& in, const fs::path& out)
{
    fs::create_directories(out);
    ImportedDemo result;
    result.run =
        runQ7Host({"import-project", (in / "DEMO.ZEF").string(), "--target", (out / "DEMO.q7p").string(),
                   "import-macro", (in / "DEMO.M1").string(), "--target", (out / "DEMO.q7p").string(), "--macro-file",
                   "macros/Motors/STARTER.M1", "--macro-dir", "macros", "--number", "12", "--type", "1"},
                  (out.parent_path() / (out.filename().string() + "-run")).string(), out.string());
    result.files = folderSnapshot(out);
    return result;
}

// A record between a macro's start and its first component is not converted: the macro takes
// only its head records. The macro page is the one the plain macro gives.
TEST(UnconvertedRecordsOfAMacroHost, AreNamedAndAddNothing)
{
    const fs::path dir = workDir("Macro");
    copyDemoTo(dir / "reference");
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / "DEMO.M1", "600 12\r\n", "600 12\r\n919 Spare\r\n"));

    const ImportedDemo expected = importDemoAndMacro(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoAndMacro(dir / "changed", dir / "out-changed");
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_EQ(occurrences(actual.run.err, "message: DEMO line 9: Record 919 holds the value 'Spare' of the macro DEMO "
                                          "(12); a macro before its first component does not take this record, so "
                                          "it is not converted.\n"),
              1u)
        << actual.run.err;
    // The macro's own warnings stay; the record adds one message.
    EXPECT_TRUE(contains(actual.run.out, "messages: 0 fatal errors, 0 errors, 3 warnings, 1 messages,"))
        << actual.run.out;
    EXPECT_EQ(firstDifference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(Named, UnconvertedRecordsHost, ::testing::ValuesIn(namedRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Silent, UnconvertedRecordsHost, ::testing::ValuesIn(silentRows()), rowName);
INSTANTIATE_TEST_SUITE_P(ConnectionPointNames, UnconvertedRecordsHost, ::testing::ValuesIn(nameRows()), rowName);

} // namespace
