// What the texts and drawn components of a page hold and the new project does not take, added one
// at a time to a copy of the demo and imported through q7host as a user would: the free text of a
// connection designation (record 120), the measure text of a dimension that starts a chain, the
// device tag of a drawing string without the rectangle that would become its device, the articles
// of a drawing string that describes a device, the page name of a special text that is no
// placeholder of a table of contents, the group key of an old line, the values of a mounting-plate
// caption that no step reads, and a record that a text or a drawing string does not take. Each is
// named once on standard error with the old file and line, the component's place and what it
// holds (a message: the run still exits 0, the messages line counts one more); the records of a
// component whose class is not converted stay silent, as the run named the component when it read
// it, and so do the zeros the old program wrote as a caption's unread values. In every row the new
// project is byte for byte the one the import made without the value.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("drawn_values_", name); }

const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";

struct Row {
    const char* name;
    // The row's copy of DEMO.ZEF puts `changed` in place of `anchor`, the reference copy
    // `reference` (the plain demo when it is "").
    std::string anchor;
    std::string changed;
    std::string reference;
    // The line the row's run prints once on standard error; "" for records that stay silent.
    std::string message;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The number of messages on q7host's messages line (-1 when there is none).
int messageCount(const std::string& out)
{
    std::smatch match;
    static const std::regex kCount("messages: .*, ([0-9]+) messages,");
    return std::regex_search(out, match, kCount) ? std::stoi(match[1].str()) : -1;
}

// The number of lines of the text that are the line.
std::size_t linesEqualTo(const std::string& text, const std::string& line)
{
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string l; std::getline(lines, l);)
        count += l == line ? 1 : 0;
    return count;
}

const std::string kDesignation = "117 0,2,0,1,W1\r\n";
const std::string kDrawingString = "116011 11,40,160,3,0,0,S1 Start\r\n";
const std::string kChainStart = "114 0,200,1,1,0,0,0,0\r\n";
const std::string kChainStartLine = "109 0,200,1,1,0,0,0,0,0,3,0,1\r\n";

std::vector<Row> namedRows()
{
    return {
        // A connection designation writes a designation (117) or a colour code (118); its free
        // text has no property.
        {"FreeTextOfAConnectionDesignation", kDesignation,
         kDesignation + "850 1600,400,0,0,-198,0\r\n120 0,2,0,1,Spare wire\r\n",
         kDesignation + "850 1600,400,0,0,-198,0\r\n120 0,2,0,1,\r\n",
         "message: DEMO line 67: Record 120 holds the text 'Spare wire' of the component at DEMO line 66, page "
         "3/A1/L1" +
             kNoPlace},
        // The chain start of the demo's dimensions, given its line by a record 109 and then a
        // measure text, which a chain start never shows.
        {"MeasureTextOfAChainStart", kChainStart, kChainStart + kChainStartLine + "109 Total\r\n",
         kChainStart + kChainStartLine,
         "message: DEMO line 74: Record 109 holds the text 'Total' of the component at DEMO line 71, page 3/A1/L1" +
             kNoPlace},
        // Device data makes a drawing string a device only with a rectangle for its outline.
        {"DeviceTagOfADrawingStringWithoutOutline", kDrawingString,
         kDrawingString + "850 4000,1600,0,0,-128,0\r\n116001 1,0,0,400,0\r\n280001 -Q5\r\n",
         kDrawingString + "850 4000,1600,0,0,-128,0\r\n116001 1,0,0,400,0\r\n280001 \r\n",
         "message: DEMO line 73: Record 280001 holds the device tag '-Q5' of the component at DEMO line 71, page "
         "3/A1/L1" +
             kNoPlace},
        // A drawing string that describes a device gives it its part number, not its articles.
        {"ArticleOfADrawingStringThatDescribesADevice", kDrawingString,
         kDrawingString + "280002 PKZ-1\r\n16 3RT2015-1AP01,1,,,0,,Contactor\r\n", kDrawingString + "280002 PKZ-1\r\n",
         "message: DEMO line 72: Record 16 holds the article '3RT2015-1AP01,1,,,0,Contactor' of the component at DEMO "
         "line 66, page 3/A1/L1" +
             kNoPlace},
        // Only a placeholder text of a table of contents stands for a page.
        {"PageNameOfAFreeSpecialText", "-2101 0,3,0,0,Revision A\r\n", "-2101 0,3,0,0,Revision A\r\n360020 4/A1/L1\r\n",
         "",
         "message: DEMO line 34: Record 360020 holds the page name '4/A1/L1' of the component at DEMO line 32, page "
         "1/A1/L1" +
             kNoPlace},
        // An old line joins no group symbol.
        {"GroupKeyOfAnOldLine", "102 4000,0,1,1,0,0\r\n", "102 4000,0,1,1,0,0\r\n340 7\r\n", "",
         "message: DEMO line 45: Record 340 holds the value '7' of the component at DEMO line 43, page 2/A1/L1" +
             kNoPlace},
        // A mounting-plate caption places its form; values 0 to 4 of its record 204 are read by no
        // step (the five of one caption sum up into one line).
        {"ValueOfAMountingPlateCaption", kDesignation,
         kDesignation + "850 6000,400,0,0,-104,0\r\n204 3,,,,,DEMOKL.NTK\r\n853 =A1+L1-K1\r\n",
         kDesignation + "850 6000,400,0,0,-104,0\r\n204 ,,,,,DEMOKL.NTK\r\n853 =A1+L1-K1\r\n",
         "message: DEMO line 67: Record 204 holds the field 0 '3' of the component at DEMO line 66, page 3/A1/L1" +
             kNoPlace},
        // Records a component does not take, named with the kind of component in words.
        {"RecordATextDoesNotTake", "105 0,60,0,0,L1 feed\r\n", "105 0,60,0,0,L1 feed\r\n204 1,2,DEMOKL.NTK\r\n", "",
         "message: DEMO line 51: Record 204 holds the value '1,2,DEMOKL.NTK' of the component at DEMO line 49, page "
         "2/A1/L1; a text (old symbol -999) does not take this record, so it is not converted."},
        {"RecordADrawingStringDoesNotTake", kDrawingString, kDrawingString + "116009 9\r\n", "",
         "message: DEMO line 71: Record 116009 holds the value '9' of the component at DEMO line 66, page 3/A1/L1; a "
         "drawing string (old symbol -128) does not take this record, so it is not converted."},
    };
}

std::vector<Row> silentRows()
{
    return {
        // A box of -20 is not converted: the run says so with its line when it reads it, and its
        // records go with it.
        {"RecordsOfABoxThatIsNotConverted", "105 0,60,0,0,L1 feed\r\n",
         "105 0,60,0,0,L1 feed\r\n850 3000,400,0,0,-20,0\r\n101 800,400,0,0,0,0,0\r\n16 3RT2015-1AP01\r\n"
         "853 =A1+L1-A9\r\n340 7\r\n",
         "105 0,60,0,0,L1 feed\r\n850 3000,400,0,0,-20,0\r\n", ""},
        // The old program's own record of a text.
        {"RecordOfAText", "105 0,60,0,0,L1 feed\r\n", "105 0,60,0,0,L1 feed\r\n205 1\r\n", "", ""},
        // The zeros the old program wrote as values 0 to 4 of a mounting-plate caption's record 204.
        {"PaddingOfAMountingPlateCaption", kDesignation,
         kDesignation + "850 6000,400,0,0,-104,0\r\n204 0,0,0,0,0,DEMOKL.NTK\r\n853 =A1+L1-K1\r\n",
         kDesignation + "850 6000,400,0,0,-104,0\r\n204 ,,,,,DEMOKL.NTK\r\n853 =A1+L1-K1\r\n", ""},
    };
}

class DrawnValuesHost : public ::testing::TestWithParam<Row> {};

TEST_P(DrawnValuesHost, AreNamedOnceOrStaySilentAndAddNothing)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    if (!row.reference.empty()) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / "DEMO.ZEF", row.anchor, row.reference));
    }
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / "DEMO.ZEF", row.anchor, row.changed));

    const ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed");
    // A value that is not converted is a message: the import succeeds all the same.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    if (row.message.empty()) {
        EXPECT_EQ(occurrences(actual.run.err, "Record "), occurrences(expected.run.err, "Record ")) << actual.run.err;
        EXPECT_EQ(messageCount(actual.run.out), messageCount(expected.run.out)) << actual.run.out;
    } else {
        // Once in full (a line of its own; a sum-up of values of the same kind may repeat it).
        EXPECT_EQ(linesEqualTo(actual.run.err, row.message), 1u) << actual.run.err;
        EXPECT_EQ(messageCount(actual.run.out), messageCount(expected.run.out) + 1) << actual.run.out;
    }
    // Nothing more is written: the new project is the reference's.
    EXPECT_EQ(firstDifference(expected, actual), "");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Named, DrawnValuesHost, ::testing::ValuesIn(namedRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Silent, DrawnValuesHost, ::testing::ValuesIn(silentRows()), rowName);

} // namespace
