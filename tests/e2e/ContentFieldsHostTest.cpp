// What the fields of an old project's records hold arrives, or the run names what did not. Each
// row changes one record of a copy of the demo, imports it through q7host and checks either that
// the new project holds what the plain import holds (a TAB in a text stays in the text; a record
// written with TABs reads as one written with commas), or that the run names the file, the line
// and the record whose fields did not arrive whole (a record cut short, a number field that holds
// other characters or a number beyond its range).

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "TestFolder.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FieldCase {
    const char* name;
    const char* file; // the demo file that the row changes
    std::string from, to;
    // The lines the run must print, each counted as one message more than the plain import has;
    // empty: the run prints what the plain import prints, and the project is the reference's.
    std::vector<std::string> told;
    // The reference: the demo changed so (nothing: the plain demo), its database then changed
    // from dbFrom to dbTo.
    std::string referenceTo = std::string();
    std::string dbFrom = std::string(), dbTo = std::string();
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

const char* const kText = "105 0,60,0,0,Example Ltd";
const char* const kPlacement = "850 400,2000,0,0,-999,0";

const std::vector<FieldCase>& cases()
{
    static const std::vector<FieldCase> s_cases = {
        {"TabInsideAText",
         "DEMO.ZEF",
         kText,
         "105 0,60,0,0,Example\tLtd",
         {},
         "105 0,60,0,0,Example-Ltd",
         "\"Example-Ltd\"",
         "\"Example\\tLtd\""},
        {"TabInsideAConnectionPointRecord", "DEMO.ZEF", "852 1,7,0,0,0", "852 1,7\t,0,0,0", {}, ""},
        // A record written with TABs throughout, as some old exporters wrote them.
        {"RecordWrittenWithTabs",
         "DEMO.ZEF",
         std::string(kPlacement) + "\r\n" + kText,
         "850 400\t2000\t0\t0\t-999\t0\r\n105 0\t60\t0\t0\tExample Ltd",
         {}},
        {"TextCutShort", "DEMO.ZEF", kText, "105 0,60,0", {"message: DEMO line 29: Record 000105 has too few fields."}},
        {"TextWithoutItsText",
         "DEMO.ZEF",
         kText,
         "105 0,60,0,0",
         {"message: DEMO line 29: Record 000105 has too few fields."}},
        {"PlacementCutShort",
         "DEMO.ZEF",
         kPlacement,
         "850 400,2000,0,0,-999",
         {"message: DEMO line 28: Record 000850 has too few fields."}},
        {"PositionOneBeyondTheRange",
         "DEMO.ZEF",
         kPlacement,
         "850 2147483648,2000,0,0,-999,0",
         {"message: DEMO line 28: Record 000850: field 1 holds 2147483648, a number beyond what the field can "
          "take; it is read as 0."}},
        {"PositionFarBeyondTheRange",
         "DEMO.ZEF",
         kPlacement,
         "850 400,3000000000,0,0,-999,0",
         {"message: DEMO line 28: Record 000850: field 2 holds 3000000000, a number beyond what the field can "
          "take; it is read as 0."}},
        {"PositionBelowTheRange",
         "DEMO.ZEF",
         kPlacement,
         "850 -2147483649,2000,0,0,-999,0",
         {"message: DEMO line 28: Record 000850: field 1 holds -2147483649, a number beyond what the field can "
          "take; it is read as 0."}},
        {"PositionWithLetters",
         "DEMO.ZEF",
         kPlacement,
         "850 12abc,2000,0,0,-999,0",
         {"message: DEMO line 28: Record 000850: field 1 holds '12abc', which is not a number; it is read as 12."}},
        // A number that only the analyse pass takes (a structure value) is told by the process
        // pass, which shows the reader's messages.
        {"StructureValueWithLetters",
         "DEMO.ZEF",
         "\r\n957 2\r\n",
         "\r\n957 2x\r\n",
         {"message: DEMO line 3: Record 000957: field 1 holds '2x', which is not a number; it is read as 2."}},
        {"TextSizeWithLetters",
         "DEMO.ZEF",
         kText,
         "105 0,6O,0,0,Example Ltd",
         {"message: DEMO line 29: Record 000105: field 2 holds '6O', which is not a number; it is read as 6."}},
        {"NumberInTheSymbolFile",
         "DEMOSYM.ASC",
         "1103 1\r\n",
         "1103 1x\r\n",
         {"message: DEMOSYM line 10: Record 001103: field 1 holds '1x', which is not a number; it is read as 1."}},
        {"NumberInAForm",
         "DEMOKAB.NT2",
         "850 800,1200,0,0,-76,0",
         "850 800,1200,0,0,-76x,0",
         {"message: DEMOKAB line 5: Record 000850: field 5 holds '-76x', which is not a number; it is read as "
          "-76."}},
    };
    return s_cases;
}

// The count of messages on q7host's messages line ("messages: ..., N messages, ..."), -1 without one.
int messageCount(const std::string& out)
{
    const std::size_t line = out.find("messages: ");
    if (line == std::string::npos)
        return -1;
    const std::size_t at = out.find(" messages,", line);
    const std::size_t start = out.rfind(' ', at - 1) + 1;
    return std::stoi(out.substr(start, at - start));
}

// The demo imported as it is, once for all rows.
const ImportedDemo& plainImport()
{
    static const ImportedDemo s_plain = [] {
        TestFolder work("content_fields_plain");
        copyDemoTo(work / "in");
        return importDemoCopy(work / "in", work / "out");
    }();
    return s_plain;
}

class ContentFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ContentFields, ArriveOrAreNamed)
{
    const FieldCase& c = GetParam();
    const ImportedDemo& plain = plainImport();
    ASSERT_EQ(plain.run.status, 0) << plain.run.out << plain.run.err;
    const fs::path work = freshWorkDir("content_fields_", c.name);
    copyDemoTo(work / "in");
    ASSERT_TRUE(replaceInFile(work / "in" / c.file, c.from, c.to));
    const ImportedDemo changed = importDemoCopy(work / "in", work / "out");
    const std::string shown = changed.run.out + changed.run.err;
    EXPECT_EQ(changed.run.status, 0) << shown;
    for (const std::string& line : c.told)
        EXPECT_TRUE(contains(shown, line)) << "missing: " << line << "\n" << shown;
    EXPECT_EQ(messageCount(changed.run.out), messageCount(plain.run.out) + static_cast<int>(c.told.size())) << shown;
    if (!c.told.empty())
        return;
    ImportedDemo expected = plain;
    if (!c.referenceTo.empty()) {
        copyDemoTo(work / "ref");
        ASSERT_TRUE(replaceInFile(work / "ref" / c.file, c.from, c.referenceTo));
        expected = importDemoCopy(work / "ref", work / "refout");
        ASSERT_EQ(expected.run.status, 0) << expected.run.out << expected.run.err;
        std::string& database = expected.files.at("DEMO.q7p");
        ASSERT_NE(database.find(c.dbFrom), std::string::npos) << "the reference project does not hold " << c.dbFrom;
        database.replace(database.find(c.dbFrom), c.dbFrom.size(), c.dbTo);
    }
    EXPECT_EQ(firstDifference(expected, changed), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ContentFields, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

} // namespace
