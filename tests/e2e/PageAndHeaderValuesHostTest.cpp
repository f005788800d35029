// Values of a page's records and of the project header that the new project does not take, added
// to a copy of the demo and imported through q7host as a user would: each is named on standard
// error with the old file and line, its page or the project header and what it holds, counted as
// a message, and the import still succeeds; the new project is the one the reference copy gives,
// whose record holds another value or none (naming adds nothing). The values the new project
// does take are written and named nowhere. The same holds for the values of components that a
// later step replaces by another source's, named with both values.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("page_header_values_", name); }

// The count of `what` on q7host's "messages:" line ("3 messages": 3), -1 when it has none.
long countOf(const std::string& out, const std::string& what)
{
    const std::size_t line = out.find("messages: ");
    if (line == std::string::npos)
        return -1;
    std::istringstream counts(out.substr(line + 10, out.find('\n', line) - line - 10));
    std::string part;
    while (std::getline(counts, part, ',')) {
        const std::size_t space = part.find(' ', 1);
        if (space != std::string::npos && part.substr(space + 1) == what)
            return std::stol(part);
    }
    return -1;
}

// The counts of two runs differ only in the messages, by `added`.
void expectCountsAdded(const std::string& expected, const std::string& actual, long added)
{
    for (const char* what : {"fatal errors", "errors", "warnings", "questions", "internal checks"})
        EXPECT_EQ(countOf(actual, what), countOf(expected, what)) << what << "\n" << actual;
    EXPECT_NE(countOf(expected, "messages"), -1) << expected;
    EXPECT_EQ(countOf(actual, "messages"), countOf(expected, "messages") + added) << actual;
}

const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";
const std::string kHeader = "of the project header";
const std::string kNamedByNone =
    "message: No cable, plug or project article of the new project names these definitions "
    "of the project header, so they are not converted: ";

// One change of an old file of the demo: `with` in place of the first `anchor`.
struct Edit {
    std::string file;
    std::string anchor;
    std::string with;
};

struct Row {
    const char* name;
    std::vector<Edit> changed;   // the row's copy
    std::vector<Edit> reference; // the reference copy, whose project the row's must equal
    // The lines the row's run prints once each on standard error.
    std::vector<std::string> messages;
    // How many more messages the row's run counts than the reference run (whose own value of the
    // record may be named as well); nothing else is counted differently.
    long added = 0;
    // Whether the new project is the reference's; else the texts it must not hold.
    bool sameProject = true;
    std::vector<std::string> notWritten = {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The demo's header from the structure records to the plant and location descriptions.
const std::string kStructure = "956 3\r\n957 2\r\n958 2\r\n966 2\r\n";
const std::string kDevicesPage = "903 Devices\r\n";
// The demo's own definition of NYM-J: the catalogue's, as the old program copies it into a project.
const std::string kDefinitions = "997008 NYM-J,1,,3,0,0\r\n";

Edit demo(const std::string& anchor, const std::string& with) { return Edit{"DEMO.ZEF", anchor, with}; }

std::vector<Row> namedRows()
{
    return {
        // A page's own plant never enters its name; it keeps the project's plant out of it, in
        // the reference as well.
        {"PlantOfAPage",
         {demo(kDevicesPage, kDevicesPage + "906 PUMPE\r\n")},
         {demo(kDevicesPage, kDevicesPage + "906 OTHER\r\n")},
         {"message: DEMO line 82: Record 906 holds the plant 'PUMPE' of page 4/L1" + kNoPlace},
         0},
        // The demo's pages do not describe locations (structure record 956 is 3).
        {"LocationOfAPageThatLocationsDoNotDescribe",
         {demo(kDevicesPage, kDevicesPage + "907 HALLE\r\n")},
         {demo(kDevicesPage, kDevicesPage + "907 OTHER\r\n")},
         {"message: DEMO line 82: Record 907 holds the location 'HALLE' of page 4/A1" + kNoPlace},
         0},
        // A scale is kept on a page of host type 7 or 8 only.
        {"ScaleOfASchematicPage",
         {demo(kDevicesPage, kDevicesPage + "912 5\r\n")},
         {},
         {"message: DEMO line 82: Record 912 holds the value '5' of page 4/A1/L1" + kNoPlace},
         1},
        // Report data is read by the report pages that use it, a schematic page by none.
        {"ReportDataOfASchematicPage",
         {demo(kDevicesPage, kDevicesPage + "924 X1:terminals\r\n")},
         {},
         {"message: DEMO line 82: Record 924 holds the text 'X1:terminals' of page 4/A1/L1" + kNoPlace},
         1},
        // Texts for device tags: one whose tag no device has, one that a second list replaces on
        // the same main function, and one that no device tag takes.
        {"TextForADeviceTagNoDeviceHas",
         {demo(kDefinitions, "997043 Hoist motor\r\n997044 -K9\r\n" + kDefinitions)},
         {},
         {"message: DEMO line 16: Record 997044 gives the text for device tags 'Hoist motor' to the device tag '-K9' " +
          kHeader + "; no main function of the new project has this device tag, so it is not converted."},
         1},
        {"TextForADeviceTagThatASecondListReplaces",
         {demo(kDefinitions,
               "997043 Main drive\r\n997044 =A1+L1-A1\r\n997045 Spare drive\r\n997046 =A1+L1-A1:\r\n" + kDefinitions)},
         {demo(kDefinitions, "997045 Spare drive\r\n997046 =A1+L1-A1:\r\n" + kDefinitions)},
         {"message: DEMO line 16: Record 997044 gives the text for device tags 'Main drive' to the device tag "
          "'=A1+L1-A1' " +
          kHeader +
          "; the record 997046 of line 18 gives the same main function the text 'Spare drive', which it keeps, so "
          "this one is not converted."},
         1},
        {"TextForDeviceTagsThatNoDeviceTagTakes",
         {demo(kDefinitions, "997043 Spare text\r\n" + kDefinitions)},
         {},
         {"message: DEMO line 15: Record 997043 holds the text for device tags 'Spare text' " + kHeader + kNoPlace},
         1},
        // Without structure records the new project has no plant or location level: the project's
        // plant and location and their descriptions find no place.
        {"PlantAndLocationOfAProjectWithoutLevels",
         {demo(kStructure, "")},
         {demo(kStructure, ""), demo("960 A1\r\n961 L1\r\n", ""),
          demo("997034 A1,1,Main plant\r\n997035 L1,1,Control cabinet\r\n", "")},
         {"message: DEMO line 3: Record 960 holds the plant 'A1' " + kHeader + kNoPlace,
          "message: DEMO line 4: Record 961 holds the location 'L1' " + kHeader + kNoPlace,
          "message: DEMO line 9: Record 997034 holds the value 'A1,1,Main plant' " + kHeader + kNoPlace,
          "message: DEMO line 10: Record 997035 holds the value 'L1,1,Control cabinet' " + kHeader + kNoPlace},
         4},
        // Records that the page or the project header does not take: named as a component names
        // one, with the value as read (its separators too).
        {"RecordThePageDoesNotTake",
         {demo(kDevicesPage, kDevicesPage + "919 Spare, value\r\n")},
         {},
         {"message: DEMO line 82: Record 919 holds the value 'Spare, value' of page 4/A1/L1; a page does not take "
          "this record, so it is not converted."},
         1},
        {"RecordTheHeaderDoesNotTake",
         {demo(kDefinitions, "999 Spare, value\r\n" + kDefinitions)},
         {},
         {"message: DEMO line 15: Record 999 holds the value 'Spare, value' of the project header; the project "
          "header does not take this record, so it is not converted."},
         1},
        // A later header value replaces an earlier one of the same record, which is named.
        {"HeaderTextThatALaterRecordReplaces",
         {demo("18 Example Ltd\r\n", "18 First Ltd, Bonn\r\n18 Example Ltd\r\n")},
         {},
         {"message: DEMO line 12: Record 18 holds the text 'First Ltd, Bonn' of the project header; a later record "
          "18 replaced it, so it is not converted."},
         1},
        // The project's own definitions that no cable, plug or project article names: one message
        // names them all, each record with its line and fields.
        {"DefinitionsNothingAsksFor",
         {demo(kDefinitions, "997036 K7,Relay,1,B,,<>\r\n997037 2,10,1,A1,A2\r\n997015 X7,Spare plug,1\r\n997016 "
                             "1\r\n997008 LIYY3,2,Control cable,3,0,0\r\n997009 BK,0\r\n" +
                                 kDefinitions)},
         {},
         {kNamedByNone + "DEMO line 15: 997036 K7,Relay,1,B,,<>; DEMO line 16: 997037 2,10,1,A1,A2; DEMO line 17: "
                         "997015 X7,Spare plug,1; DEMO line 18: 997016 1; DEMO line 19: 997008 LIYY3,2,Control "
                         "cable,3,0,0; DEMO line 20: 997009 BK,0."},
         1},
        // A definition that the catalogue's of its type and wire count, read first, passes over:
        // each value that differs is named with the catalogue's (the demo's own definition before
        // it was made the catalogue's copy).
        {"CableDefinitionTheCataloguePassesOver",
         {demo(kDefinitions + "997009 GNYE,1\r\n997009 1,0\r\n997009 2,0\r\n",
               "997008 NYM-J,2,Control cable,3,0,0\r\n997009 BK,0\r\n997009 BN,0\r\n997009 BU,0\r\n")},
         {},
         {"message: DEMO line 15: the cable definition NYM-J of the project header is passed over for the "
          "definition of its type in the catalogue KABEL.KLB, which the new project takes in its place, so it is not "
          "converted: the kind '2' where it gives '1'; the description 'Control cable' where it gives 'Installation "
          "cable'; the wires 'BK,0; BN,0; BU,0' where it gives 'GNYE,1; 1,0; 2,0'."},
         1},
        // A second definition of a type whose first the cable takes: named the same way.
        {"CableDefinitionACableNamesAfterAnother",
         {demo(kDefinitions, "997008 NYM-J,2,Second cable,3,0,0\r\n997009 BK,0\r\n" + kDefinitions)},
         {},
         {"message: DEMO line 15: the cable definition NYM-J of the project header is passed over for the "
          "definition of its type in the catalogue KABEL.KLB, which the new project takes in its place, so it is not "
          "converted: the kind '2' where it gives '1'; the description 'Second cable' where it gives 'Installation "
          "cable'; the wires 'BK,0' where it gives 'GNYE,1; 1,0; 2,0'."},
         1},
        {"SecondPlugDefinitionOfAType",
         {demo("997016 2\r\n", "997016 2\r\n997015 X9,,2\r\n997016 A\r\n997016 B\r\n")},
         {},
         {"message: DEMO line 22: the plug definition X9 of the project header is passed over for the earlier "
          "definition of its type in line 19, which the new project takes in its place, so it is not converted: the "
          "pins 'A, B' where it gives '1, 2'."},
         1},
        // Of two contactor definitions of one part number the later replaces the earlier.
        {"ContactorDefinitionsOfOnePartNumber",
         {demo(kDefinitions, "997036 3RT2015-1AP01,Relay,1,B,Spare,<>\r\n997037 3,10,1,A1,A2\r\n997036 "
                             "3RT2015-1AP01,,1,B,,<>\r\n997037 2,10,1,A1,A2\r\n" +
                                 kDefinitions)},
         {demo(kDefinitions, "997036 3RT2015-1AP01,,1,B,,<>\r\n997037 2,10,1,A1,A2\r\n" + kDefinitions)},
         {"message: DEMO line 15: the contactor definition 3RT2015-1AP01 of the project header is passed over for "
          "the later definition of its part number in line 17, which the new project takes in its place, so it is "
          "not converted: the value '3RT2015-1AP01,Relay,1,B,Spare,<>' where it gives '3RT2015-1AP01,,1,B,,<>'; the "
          "contacts '3,10,1,A1,A2' where it gives '2,10,1,A1,A2'."},
         1},
        // The description of a definition an object takes has no place in the new project, nor a
        // contactor's additional text.
        {"DescriptionsOfDefinitionsThatObjectsTake",
         {demo(kDefinitions, "997036 3RT2015-1AP01,Relay,1,B,Spare,<>\r\n997037 2,10,1,A1,A2\r\n" + kDefinitions),
          demo("997015 X9,,2\r\n", "997015 X9,Service plug,2\r\n")},
         {demo(kDefinitions, "997036 3RT2015-1AP01,,1,B,,<>\r\n997037 2,10,1,A1,A2\r\n" + kDefinitions)},
         {"message: DEMO line 15: Record 997036 holds the description 'Relay' " + kHeader + kNoPlace,
          "message: DEMO line 15: Record 997036 holds the additional text 'Spare' " + kHeader + kNoPlace,
          "message: DEMO line 21: Record 997015 holds the description 'Service plug' " + kHeader + kNoPlace},
         3},
        // A detail record without a definition of its kind before it belongs to no definition (not
        // to the last of the catalogue's).
        {"DetailsWithoutADefinition",
         {demo(kDefinitions, "997016 7\r\n997009 RD,0\r\n997037 2,10,1,A1,A2\r\n" + kDefinitions)},
         {},
         {"message: DEMO line 15: Record 997016 holds the value '7' of the project header; no definition of its kind "
          "(record 997015) stands before it, so it is not converted.",
          "message: DEMO line 16: Record 997009 holds the value 'RD,0' of the project header; no definition of its "
          "kind (record 997008) stands before it, so it is not converted.",
          "message: DEMO line 17: Record 997037 holds the value '2,10,1,A1,A2' of the project header; no definition of "
          "its kind (record 997036) stands before it, so it is not converted."},
         3},
        // The project keeps one article per part number: a second description stays out.
        {"SecondDescriptionOfAnArticle",
         {demo("16 3SU1100-0AB20,1,,,0,,Push button green\r\n", "16 3RT2015-1AP01,1,,,0,,Push button green\r\n")},
         {demo("16 3SU1100-0AB20,1,,,0,,Push button green\r\n", "16 3RT2015-1AP01,1,,,0,,Contactor 3 kW 230 V AC\r\n")},
         {"message: DEMO line 102: Record 16 holds the description 'Push button green' for the article "
          "'3RT2015-1AP01' (variant 1); the project's article already holds 'Contactor 3 kW 230 V AC' there, so it is "
          "not converted."},
         1},
    };
}

// Values the new project takes: nothing is named, and the project holds what the row's copy
// gives (the reference is the plain demo).
std::vector<Row> silentRows()
{
    return {
        // The demo's own definition is the catalogue's: passed over for it, it differs in nothing,
        // and its repeat differs in nothing either.
        {"CableDefinitionAsTheCataloguesOwn",
         {demo(kDefinitions, kDefinitions + "997009 GNYE,1\r\n997009 1,0\r\n997009 2,0\r\n" + kDefinitions)},
         {},
         {}},
        // The same record twice is one value: nothing is replaced.
        {"HeaderTextRepeated", {demo("18 Example Ltd\r\n", "18 Example Ltd\r\n18 Example Ltd\r\n")}, {}, {}},
    };
}

// Values of components that a step takes and then replaces by another source's, or reads and
// writes nowhere for being beyond what their destination takes: each is named with the other value
// (or what stands in its place). Before, each vanished with exit 0 and a messages line of zeros.
const std::string kCableOfItsPage = "109026 W1\r\n";
const std::string kTerminal = "10 -X1:1\r\n";
// The end of page 5, the terminal diagram of X1 on DEMOKL, whose placeholder text -1404 names X1.
const std::string kEndOfTerminalDiagram = "901 6\r\n";

// A mounting-plate caption that places the form DEMOKL (a terminal diagram, which collects the
// placeholder texts -1404) under the device tag TAG, then three placeholder texts -1404 "-A1".
std::string captionAndTexts(const std::string& tagRecord)
{
    std::string text = "850 2000,2000,0,0,-104,0\r\n204 0,0,0,0,0,DEMOKL.NTK\r\n" + tagRecord;
    for (int i = 0; i < 3; ++i)
        text += "850 " + std::to_string(1000 + 400 * i) + ",1200,0,0,-1404,0\r\n-1404 0,3,0,0,-A1\r\n";
    return text;
}

std::vector<Row> replacedRows()
{
    return {
        // A cable that names its cable page takes the page's cable data when the project is
        // finished: its own type, wire count, cross-section and text are named with the page's, and
        // none of them is in the new project. (The project differs from the plain demo's: a cable
        // that shows its values lays them out as a block.)
        {"CableValuesItsPageReplaces",
         {demo(kCableOfItsPage,
               kCableOfItsPage + "109005 MYTYPE\r\n109006 7\r\n109001 9 mm2\r\n109003 My field cable\r\n")},
         {},
         {"message: DEMO line 285: Record 109005 holds the cable type 'MYTYPE' of the component at DEMO line 280, "
          "page 9/A1/L1, device -W1; the cable-layout page of the cable W1 gives the cable type 'NYM-J' in its "
          "place, so it is not converted.",
          "message: DEMO line 286: Record 109006 holds the wire count '7' of the component at DEMO line 280, page "
          "9/A1/L1, device -W1; the cable-layout page of the cable W1 gives the wire count '3x1,5' in its place, so "
          "it is not converted.",
          "message: DEMO line 287: Record 109001 holds the cross-section '9 mm2' of the component at DEMO line 280, "
          "page 9/A1/L1, device -W1; the cable-layout page of the cable W1 gives the cross-section '1,5' in its "
          "place, so it is not converted.",
          "message: DEMO line 288: Record 109003 holds the cable text 'My field cable' of the component at DEMO line "
          "280, page 9/A1/L1, device -W1; the cable-layout page of the cable W1 gives the cable text 'Pump supply' in "
          "its place, so it is not converted."},
         4,
         false,
         {"MYTYPE", "My field cable"}},
        // A value the page repeats is written: nothing is named.
        {"CableValueItsPageRepeats",
         {demo(kCableOfItsPage, kCableOfItsPage + "109005 NYM-J\r\n")},
         {demo(kCableOfItsPage, kCableOfItsPage + "109005 NYM-J\r\n")},
         {},
         0},
        // A terminal's level is a number above 0; one of 0 or below is none.
        {"TerminalLevelBelowOne",
         {demo(kTerminal, kTerminal + "232 -3\r\n")},
         {},
         {"message: DEMO line 173: Record 232 holds the value '-3' of the component at DEMO line 170, page 6/A1/L1, "
          "device =A1+L1-X1; a terminal's level is a number above 0, and the terminal has no level in its place, "
          "so it is not converted."},
         1},
        {"TerminalLevelOfZero",
         {demo(kTerminal, kTerminal + "232 0\r\n")},
         {},
         {"message: DEMO line 173: Record 232 holds the value '0' of the component at DEMO line 170, page 6/A1/L1, "
          "device =A1+L1-X1; a terminal's level is a number above 0, and the terminal has no level in its place, "
          "so it is not converted."},
         1},
        // A page format the table of formats does not know gives the default format; of a value of
        // more than one character the first is taken.
        {"PageFormatTheTableDoesNotKnow",
         {demo(kDevicesPage, kDevicesPage + "923 Q\r\n")},
         {},
         {"message: DEMO line 82: Record 923 holds the value 'Q' of page 4/A1/L1; the table of page formats has no "
          "format 'Q', and the default format (399.25 x 271.5 mm) stands in its place, so it is not converted."},
         1},
        {"PageFormatOfTwoCharacters",
         {demo(kDevicesPage, kDevicesPage + "923 3X\r\n")},
         {demo(kDevicesPage, kDevicesPage + "923 3\r\n")},
         {"message: DEMO line 82: Record 923 holds the value '3X' of page 4/A1/L1; a page format is one character, "
          "and the format '3' of its first character is taken, so the rest of it is not converted."},
         1},
        {"PageFormatOfTheTable",
         {demo(kDevicesPage, kDevicesPage + "923 3\r\n")},
         {demo(kDevicesPage, kDevicesPage + "923 3\r\n")},
         {},
         0},
        // A mounting-plate caption whose form collects the page's placeholder texts as well: its
        // evaluation block shows texts of one kind only, so it gets no device tag.
        {"CaptionTagItsFormDoesNotShow",
         {demo(kEndOfTerminalDiagram, captionAndTexts("853 -MYTAG7\r\n") + kEndOfTerminalDiagram)},
         {demo(kEndOfTerminalDiagram, captionAndTexts("") + kEndOfTerminalDiagram)},
         {"message: DEMO line 147: Record 853 holds the device tag '-MYTAG7' of the component at DEMO line 145, "
          "page 5/A1/L1; the form DEMOKL that it places also collects the placeholder texts -1404 of its page, and "
          "an evaluation block of texts of two kinds gets no device tag, so it is not converted."},
         1},
        // A box of old symbol -20 is not converted, but the reading copies the file of its bitmap
        // record all the same: the record is named with it.
        {"BitmapOfABoxThatIsNotConverted",
         {demo(kDevicesPage, kDevicesPage + "850 2000,6000,0,0,-20,0\r\n202 800,400,0,0,PLOGO.BMP\r\n")},
         {demo(kDevicesPage, kDevicesPage + "850 2000,6000,0,0,-20,0\r\n")},
         {"message: DEMO line 83: Record 202 holds the value '800,400,0,0,PLOGO.BMP,' of the component at DEMO line "
          "82, page 4/A1/L1; the import copies the file it names for the new project, but a component that is not "
          "converted (old symbol -20) has no place for a link to it, so the link is not converted."},
         1},
    };
}

class PageAndHeaderValuesHost : public ::testing::TestWithParam<Row> {};

TEST_P(PageAndHeaderValuesHost, AreNamedOrStaySilentAndAddNothing)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    for (const Edit& edit : row.reference) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / edit.file, edit.anchor, edit.with)) << edit.anchor;
    }
    copyDemoTo(dir / "changed");
    for (const Edit& edit : row.changed) {
        ASSERT_TRUE(replaceInFile(dir / "changed" / edit.file, edit.anchor, edit.with)) << edit.anchor;
    }

    const ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed");
    // A value that is not converted is a message: the import succeeds all the same.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    expectCountsAdded(expected.run.out, actual.run.out, row.added);
    if (row.messages.empty()) {
        EXPECT_EQ(occurrences(actual.run.err, "not converted"), occurrences(expected.run.err, "not converted"))
            << actual.run.err;
    }
    for (const std::string& message : row.messages) {
        EXPECT_EQ(occurrences(actual.run.err, message + "\n"), 1u) << message << "\n" << actual.run.err;
    }
    // Nothing more is written: the new project is the reference's; what was replaced is not in it.
    if (row.sameProject) {
        EXPECT_EQ(firstDifference(expected, actual), "");
    }
    for (const std::string& text : row.notWritten)
        for (const auto& [name, bytes] : actual.files)
            EXPECT_FALSE(contains(bytes, text)) << text << " in " << name;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Named, PageAndHeaderValuesHost, ::testing::ValuesIn(namedRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Silent, PageAndHeaderValuesHost, ::testing::ValuesIn(silentRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Replaced, PageAndHeaderValuesHost, ::testing::ValuesIn(replacedRows()), rowName);

// A header text keeps its whole text as written: a company's name and town, separated by a comma.
TEST(PageAndHeaderValuesWrittenHost, HeaderTextWithACommaIsWrittenWhole)
{
    const fs::path dir = workDir("HeaderTextWithAComma");
    copyDemoTo(dir / "in");
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", "18 Example Ltd\r\n", "18 Example Ltd, Berlin\r\n"));
    const ImportedDemo imported = importDemoCopy(dir / "in", dir / "out");
    ASSERT_EQ(imported.run.status, 0) << imported.run.err;
    EXPECT_FALSE(contains(imported.run.err, "Record 18 ")) << imported.run.err;
    bool written = false;
    for (const auto& [name, bytes] : imported.files)
        written = written || contains(bytes, "\"Example Ltd, Berlin\"");
    EXPECT_TRUE(written) << "the project's text 18 is the whole text";
}

// A problem the old exporter reports with a name that has no folder names the name alone; a form
// that cannot be imported names the record and line that name it.
TEST(PageAndHeaderValuesWrittenHost, ErrorsNameWhatTheOldFileGives)
{
    const fs::path dir = workDir("ErrorsNameTheOldFile");
    copyDemoTo(dir / "in");
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", kDefinitions, "997999 7,SPARE\r\n" + kDefinitions));
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", "910 DEMOKL\r\n", "910 NOFORM\r\n"));
    const ImportedDemo imported = importDemoCopy(dir / "in", dir / "out");
    EXPECT_EQ(imported.run.status, 2) << imported.run.err;
    EXPECT_TRUE(contains(imported.run.err, "error: The old exporter reported a problem with SPARE.\n"))
        << imported.run.err;
    EXPECT_TRUE(contains(imported.run.err, "error: The form NOFORM.ntk could not be imported. It is named by record "
                                           "910 (DEMO line 131, page 5).\n"))
        << imported.run.err;
}

// Where the project's pages describe locations (structure record 956 value 2), a page's location
// is part of its name: written, and named nowhere.
TEST(PageAndHeaderValuesWrittenHost, LocationOfAPageThatLocationsDescribe)
{
    const fs::path dir = workDir("LocationDescribed");
    copyDemoTo(dir / "reference");
    ASSERT_TRUE(replaceInFile(dir / "reference" / "DEMO.ZEF", "956 3\r\n", "956 2\r\n"));
    copyDemoTo(dir / "in");
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", "956 3\r\n", "956 2\r\n"));
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", kDevicesPage, kDevicesPage + "907 HALLE\r\n"));
    const ImportedDemo reference = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(reference.run.status, 0) << reference.run.err;
    const ImportedDemo imported = importDemoCopy(dir / "in", dir / "out");
    ASSERT_EQ(imported.run.status, 0) << imported.run.err;
    EXPECT_FALSE(contains(imported.run.err, "Record 907 ")) << imported.run.err;
    expectCountsAdded(reference.run.out, imported.run.out, 0);
    bool written = false;
    for (const auto& [name, bytes] : imported.files)
        written = written || contains(bytes, "HALLE");
    EXPECT_TRUE(written) << "the page's name holds its location";
}

} // namespace
