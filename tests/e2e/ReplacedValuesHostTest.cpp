// Values of an old project that a step takes and then replaces by another source's, or reads and
// writes nowhere for being beyond what their destination takes, added to a copy of the demo and
// imported through q7host as a user would: each is named on standard error with the old file and
// line, its owner and both values (or what stands in its place), counted as a message, and the
// import still succeeds; the new project is the one the reference copy gives (naming adds
// nothing). Before, each vanished with exit 0 and a messages line of zeros.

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

fs::path workDir(const std::string& name) { return freshWorkDir("replaced_values_", name); }

// The count of "messages" on q7host's "messages:" line, -1 when it has none.
long messagesOf(const std::string& out)
{
    const std::size_t line = out.find("messages: ");
    if (line == std::string::npos)
        return -1;
    std::istringstream counts(out.substr(line + 10, out.find('\n', line) - line - 10));
    std::string part;
    while (std::getline(counts, part, ','))
        if (part.find(" messages") != std::string::npos && part.find("project") == std::string::npos)
            return std::stol(part);
    return -1;
}

struct Edit {
    std::string anchor;
    std::string with;
};

struct Row {
    const char* name;
    std::vector<Edit> changed;   // of the row's copy of DEMO.ZEF
    std::vector<Edit> reference; // of the reference copy, whose project the row's must equal
    // The lines the row's run prints once each on standard error (the first in full of its kind).
    std::vector<std::string> messages;
    // How many more messages the row's run counts than the reference run.
    long added = 0;
    // Whether the new project is the reference's; else the texts it must not hold.
    bool sameProject = true;
    std::vector<std::string> notWritten = {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kCableOfItsPage = "109026 W1\r\n";
const std::string kTerminal = "10 -X1:1\r\n";
const std::string kDevicesPage = "903 Devices\r\n";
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

std::vector<Row> rows()
{
    return {
        // A cable that names its cable page takes the page's cable data when the project is
        // finished: its own type, wire count, cross-section and text are named with the page's, and
        // none of them is in the new project. (The project differs from the plain demo's: a cable
        // that shows its values lays them out as a block.)
        {"CableValuesItsPageReplaces",
         {{kCableOfItsPage, kCableOfItsPage + "109005 MYTYPE\r\n109006 7\r\n109001 9 mm2\r\n109003 My field cable\r\n"}},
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
         {{kCableOfItsPage, kCableOfItsPage + "109005 NYM-J\r\n"}},
         {{kCableOfItsPage, kCableOfItsPage + "109005 NYM-J\r\n"}},
         {},
         0},
        // A terminal's level is a number above 0; one of 0 or below is none.
        {"TerminalLevelBelowOne",
         {{kTerminal, kTerminal + "232 -3\r\n"}},
         {},
         {"message: DEMO line 173: Record 232 holds the value '-3' of the component at DEMO line 170, page 6/A1/L1, "
          "device =A1+L1-X1; a terminal's level is a number above 0, and the terminal has no level in its place, "
          "so it is not converted."},
         1},
        {"TerminalLevelOfZero",
         {{kTerminal, kTerminal + "232 0\r\n"}},
         {},
         {"message: DEMO line 173: Record 232 holds the value '0' of the component at DEMO line 170, page 6/A1/L1, "
          "device =A1+L1-X1; a terminal's level is a number above 0, and the terminal has no level in its place, "
          "so it is not converted."},
         1},
        // A page format the table of formats does not know gives the default format; of a value of
        // more than one character the first is taken.
        {"PageFormatTheTableDoesNotKnow",
         {{kDevicesPage, kDevicesPage + "923 Q\r\n"}},
         {},
         {"message: DEMO line 82: Record 923 holds the value 'Q' of page 4/A1/L1; the table of page formats has no "
          "format 'Q', and the default format (399.25 x 271.5 mm) stands in its place, so it is not converted."},
         1},
        {"PageFormatOfTwoCharacters",
         {{kDevicesPage, kDevicesPage + "923 3X\r\n"}},
         {{kDevicesPage, kDevicesPage + "923 3\r\n"}},
         {"message: DEMO line 82: Record 923 holds the value '3X' of page 4/A1/L1; a page format is one character, "
          "and the format '3' of its first character is taken, so the rest of it is not converted."},
         1},
        {"PageFormatOfTheTable", {{kDevicesPage, kDevicesPage + "923 3\r\n"}}, {{kDevicesPage, kDevicesPage + "923 3\r\n"}},
         {}, 0},
        // A mounting-plate caption whose form collects the page's placeholder texts as well: its
        // evaluation block shows texts of one kind only, so it gets no device tag.
        {"CaptionTagItsFormDoesNotShow",
         {{kEndOfTerminalDiagram, captionAndTexts("853 -MYTAG7\r\n") + kEndOfTerminalDiagram}},
         {{kEndOfTerminalDiagram, captionAndTexts("") + kEndOfTerminalDiagram}},
         {"message: DEMO line 147: Record 853 holds the device tag '-MYTAG7' of the component at DEMO line 145, "
          "page 5/A1/L1; the form DEMOKL that it places also collects the placeholder texts -1404 of its page, and "
          "an evaluation block of texts of two kinds gets no device tag, so it is not converted."},
         1},
        // A box of old symbol -20 is not converted, but the reading copies the file of its bitmap
        // record all the same: the record is named with it.
        {"BitmapOfABoxThatIsNotConverted",
         {{kDevicesPage, kDevicesPage + "850 2000,6000,0,0,-20,0\r\n202 800,400,0,0,PLOGO.BMP\r\n"}},
         {{kDevicesPage, kDevicesPage + "850 2000,6000,0,0,-20,0\r\n"}},
         {"message: DEMO line 83: Record 202 holds the value '800,400,0,0,PLOGO.BMP,' of the component at DEMO line "
          "82, page 4/A1/L1; the import copies the file it names for the new project, but a component that is not "
          "converted (old symbol -20) has no place for a link to it, so the link is not converted."},
         1},
    };
}

class ReplacedValuesHost : public ::testing::TestWithParam<Row> {};

TEST_P(ReplacedValuesHost, AreNamedWithTheOtherValueAndAddNothing)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    for (const Edit& edit : row.reference) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / "DEMO.ZEF", edit.anchor, edit.with)) << edit.anchor;
    }
    copyDemoTo(dir / "changed");
    for (const Edit& edit : row.changed) {
        ASSERT_TRUE(replaceInFile(dir / "changed" / "DEMO.ZEF", edit.anchor, edit.with)) << edit.anchor;
    }
    const ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed");
    // A value that is not converted is a message: the import succeeds all the same.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_EQ(messagesOf(actual.run.out), messagesOf(expected.run.out) + row.added) << actual.run.out;
    for (const std::string& message : row.messages) {
        EXPECT_EQ(occurrences(actual.run.err, message + "\n"), 1u) << message << "\n" << actual.run.err;
    }
    // Nothing more is written: the new project is the reference's; what was replaced is not in it.
    if (row.sameProject)
        EXPECT_EQ(firstDifference(expected, actual), "");
    for (const std::string& text : row.notWritten)
        for (const auto& [name, bytes] : actual.files)
            EXPECT_FALSE(contains(bytes, text)) << text << " in " << name;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Values, ReplacedValuesHost, ::testing::ValuesIn(rows()), rowName);

} // namespace
