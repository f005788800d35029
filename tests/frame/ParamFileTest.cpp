// Old parameter files ("projekt.v5s"): reading them (version record, mapping list, fallback to
// the station's settings directory, one project's parameters only) and the plot-frame record
// taken from them.

#include "ParamTestSupport.h"

#include "frame/ZefFrameDataTable.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <sysio/EFile.h>

using namespace paramtest;

namespace {

const wchar_t* const kStationKey = L"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY";

// A parameter file of (number, value) records after the version record.
std::string parameterFile(const std::string& version, const std::vector<std::pair<int, std::string>>& params)
{
    std::string text = "1200 " + version + "\r\n";
    for (const auto& p : params)
        text += std::to_string(p.first) + " " + p.second + "\r\n";
    return text;
}

std::string valueOf(int number)
{
    EString value;
    if (!ZefSettings::s_ZefProjectParam.getValue(number, value))
        return "<missing>";
    return value.toUtf8();
}

class ParamFileTest : public ParamTestBase {
protected:
    void SetUp() override
    {
        ParamTestBase::SetUp();
        ZefSettings::clearProjectSettings();
    }
    void TearDown() override
    {
        ZefSettings::clearProjectSettings();
        ParamTestBase::TearDown();
    }

    // A project directory holding one "projekt.v5s".
    std::string projectDir(const std::string& contents)
    {
        const std::string dir = makeDir();
        writeFile(dir, "projekt.v5s", contents);
        return dir;
    }
};

TEST_F(ParamFileTest, VersionRecordDecidesWhetherTheFileIsReadToTheEnd)
{
    defineGlobal(L"COMPANY.ZefImport.PropertyMapping.PROJECT_SETTINGS", 7, {L"1300=7,PROJECT.Some.Key"});
    struct Row {
        const char* version;
        const char* value1203;
        const char* value1300;
    } rows[] = {
        {"5700", "5", ""}, // accepted: read to the end
        {"4001", "5", ""},
        {"5701", "<missing>", ""}, // rejected after record 1200; the mapping list was applied
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        ZefSettings::readProjectSettings(wide(projectDir(parameterFile(r.version, {{1203, "5"}}))));
        EXPECT_EQ(valueOf(1203), r.value1203);
        EXPECT_EQ(valueOf(1300), r.value1300);
        EXPECT_EQ(std::wstring(ZefSettings::getProjectSettings().at(1300).target), L"Some.Key");
    }
}

TEST_F(ParamFileTest, SeparatorRecordDoesNotApplyToParameterFiles)
{
    ZefSettings::readProjectSettings(wide(projectDir("1200 5700\r\n940 ;\r\n1366 2;5mm\r\n1312 2,5\r\n1313 7\r\n")));
    EXPECT_EQ(valueOf(1366), "2;5mm");
    EXPECT_EQ(valueOf(1312), "2,5");
    EXPECT_EQ(valueOf(1313), "7");
}

TEST_F(ParamFileTest, ProjectDirectoryFirstThenTheStationDirectory)
{
    const std::string station = projectDir(parameterFile("5700", {{1203, "7"}}));
    defineGlobal(kStationKey, 7, {}, {wide(station)});

    ZefSettings::readProjectSettings(wide(projectDir(parameterFile("5700", {{1203, "5"}}))));
    EXPECT_EQ(valueOf(1203), "5");

    ZefSettings::readProjectSettings(wide(makeDir()));
    EXPECT_EQ(valueOf(1203), "7");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ParamFileTest, AProjectNeverInheritsTheParametersOfTheOneBefore)
{
    // Before: the second project was converted with the first one's 1204 and 1270.
    ZefSettings::readProjectSettings(
        wide(projectDir(parameterFile("5700", {{1203, "5"}, {1204, "1"}, {1270, "800"}}))));
    ASSERT_EQ(valueOf(1204), "1");
    ZefSettings::readProjectSettings(wide(projectDir(parameterFile("5700", {{1203, "7"}}))));
    EXPECT_EQ(valueOf(1203), "7");
    EXPECT_EQ(valueOf(1204), "<missing>");
    EXPECT_EQ(valueOf(1270), "<missing>");

    // Neither the project directory nor the station has a file: the reader says so and
    // nothing of the earlier project is left.
    defineGlobal(kStationKey, 7, {}, {wide(makeDir())});
    ZefSettings::readProjectSettings(wide(makeDir()));
    EXPECT_TRUE(ZefSettings::getProjectSettings().empty());
    EXPECT_FALSE(messages().empty());
}

// A "projekt.v5s" that is there but holds no parameter record (emptied, cut before its first
// value, a text, binary bytes) is an error naming the file: before, it read as an empty set
// without a word, and the project lost its plot-frame columns and PLC text formats. A file of
// records stays a file of parameters, and a missing one is only mentioned.
TEST_F(ParamFileTest, AParameterFileThatHoldsNoParameterIsAnErrorNamingIt)
{
    const struct {
        const char* what;
        std::string bytes;
        bool error;
        const char* value1203; // what the set holds afterwards (null: not looked at)
    } cases[] = {
        {"emptied", "", true, "<missing>"},
        {"cut in half", "1200 ", true, "<missing>"},
        {"empty lines only", "\r\n\r\n", true, "<missing>"},
        {"a text", "# Notes on the old plant\r\nThe cabinets were rebuilt in 1998.\r\n", true, "<missing>"},
        // Binary bytes give no parameters, whatever their first line.
        {"binary bytes after a fitting first line", std::string("1200 5700\r\n1203 5\0\x01\x02\r\n", 22), true,
         "<missing>"},
        {"the version alone", "1200 5700\r\n", false, nullptr},
        {"parameters without a version", "1203 5\r\n", false, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetHost();
        const EString directory = wide(projectDir(c.bytes));
        ZefSettings::readProjectSettings(directory);
        EXPECT_EQ(ZefErrorManager::getInstance()->hasErrors(), c.error);
        EXPECT_EQ(hasMessage(numbered(1034, directory + L"\\projekt.v5s")), c.error);
        if (c.value1203) {
            EXPECT_EQ(valueOf(1203), c.value1203);
        }
    }

    resetHost();
    ZefSettings::readProjectSettings(wide(makeDir()));
    EXPECT_FALSE(messages().empty()) << "the missing file is mentioned";
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasNoMessages()) << "a missing file sets no flag";
}

// A read error in the middle of the file is an error naming the file and the line (before: the
// parameters before it were taken as the whole file, without a word).
TEST_F(ParamFileTest, AReadErrorInTheMiddleIsAnErrorNamingTheLine)
{
    const std::string dir = projectDir(parameterFile("5700", {{1203, "5"}, {1204, "1"}}));
    EFile::injectReadFailureAfter(1);
    ZefSettings::readProjectSettings(wide(dir));
    EFile::injectReadFailureAfter(-1);
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
    EXPECT_TRUE(hasMessage(numbered(1033, wide(dir) + L"\\projekt.v5s", numbered(1035, L"2"))));
    EXPECT_EQ(valueOf(1203), "<missing>");
}

TEST_F(ParamFileTest, ClearingTheProjectSettings)
{
    ZefSettings::readProjectSettings(wide(projectDir(parameterFile("5700", {{1203, "5"}}))));
    int frame = -1;
    EXPECT_TRUE(ZefSettings::getIntProjectParam(1203, frame));
    EXPECT_EQ(frame, 5);
    ZefSettings::clearProjectSettings();
    frame = -1;
    EXPECT_FALSE(ZefSettings::getIntProjectParam(1203, frame));
    EXPECT_EQ(frame, -1);
}

// ---- the plot-frame record

std::vector<std::pair<int, std::string>> fullFrame(const std::string& frame, const std::string& p1930)
{
    return {{1203, frame}, {1229, "2000"}, {1266, "1000"}, {1267, "3"},  {1204, "1"}, {1683, "30"}, {1684, "35.5"},
            {1685, "2"},   {1686, "4"},    {1930, p1930},  {1687, "12"}, {1688, "6"}, {1271, "9"},  {1595, "400"}};
}

std::vector<std::pair<int, std::string>> without(std::vector<std::pair<int, std::string>> params, int number)
{
    std::vector<std::pair<int, std::string>> out;
    for (const auto& p : params)
        if (p.first != number)
            out.push_back(p);
    return out;
}

struct FrameCase {
    const char* name;
    std::vector<std::pair<int, std::string>> params;
    int callerFrame;
    bool answer;
    int frameNumber;
    double firstColumnWidth, columnWidth;
    int columnCount, value1686;
    double value1229, rowHeight;
    bool fixedColumnCount;
    double scale;
    int value;
};

class FrameDataTest : public ParamFileTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameDataTest, FillsTheRecordOrFallsBackToTheBuiltInRow)
{
    const FrameCase& c = GetParam();
    ZefSettings::readProjectSettings(wide(projectDir(parameterFile("5700", c.params))));
    zefprojectframedata frame;
    frame.frameNumber = c.callerFrame;
    frame.firstColumnWidth = -1;
    frame.columnWidth = -1;
    frame.columnCount = -1;
    frame.value1686 = -1;
    frame.value1229 = -1;
    frame.rowHeight = -1;
    frame.fixedColumnCount = false;
    double scale = -1;
    int value = -1;
    EXPECT_EQ(ZefSettings::getFrameData(frame, scale, value), c.answer);
    EXPECT_EQ(frame.frameNumber, c.frameNumber);
    EXPECT_DOUBLE_EQ(frame.firstColumnWidth, c.firstColumnWidth);
    EXPECT_DOUBLE_EQ(frame.columnWidth, c.columnWidth);
    EXPECT_EQ(frame.columnCount, c.columnCount);
    EXPECT_EQ(frame.value1686, c.value1686);
    EXPECT_DOUBLE_EQ(frame.value1229, c.value1229);
    EXPECT_DOUBLE_EQ(frame.rowHeight, c.rowHeight);
    EXPECT_EQ(frame.fixedColumnCount, c.fixedColumnCount);
    EXPECT_EQ(frame.character, L'0');
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDataTest,
    ::testing::Values(
        // Everything present: scaled values, the flag from 1930 and frame 99.
        FrameCase{"complete", fullFrame("99", "0"), 0, true, 99, 30, 35.5, 12, 4, 50.0, 10.0, false, 25.0, 3},
        FrameCase{"complete1930", fullFrame("99", "1"), 0, true, 99, 30, 35.5, 12, 4, 50.0, 10.0, true, 25.0, 3},
        FrameCase{"completeOther", fullFrame("12", "0"), 0, true, 12, 30, 35.5, 12, 4, 50.0, 10.0, true, 25.0, 3},
        // 1684 missing: the whole row of frame 5; scale and value as read.
        FrameCase{"rowOfFrame5", without(fullFrame("5", "1"), 1684), 0, false, 5, 54, 36, 10, 1, 50.0, 0.0, true, 25.0,
                  3},
        // Frame 29 has no row: what was read stays (1229 already scaled), the rest untouched.
        FrameCase{"noRow", without(fullFrame("29", "1"), 1684), 0, false, 29, 30, -1, -1, -1, 50.0, -1, false, 25.0, 3},
        // Reading stops before the scaling step: 1229 stays unscaled.
        FrameCase{"stopsBeforeScaling", without(fullFrame("29", "1"), 1267), 0, false, 29, -1, -1, -1, -1, 2000, -1,
                  false, 1000, -1},
        // 1203 missing: the caller's frame number chooses the row.
        FrameCase{"callersFrame", without(fullFrame("5", "1"), 1203), 31, false, 31, 8, 8, 0, 2, 50.0, 0.0, true, -1,
                  -1},
        FrameCase{"callersFrameZero", without(fullFrame("5", "1"), 1203), 0, false, 0, -1, -1, -1, -1, -1, -1, false,
                  -1, -1}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(FrameDataTable, RowsAsTheOldGenerationKnewThem)
{
    ASSERT_EQ(ZefFrameDataTable::getRowCount(), 43);
    // Search order: 1 to 28, 30, 31, 32, 35 to 45, 99.
    std::vector<int> order;
    for (int i = 0; i < ZefFrameDataTable::getRowCount(); ++i)
        order.push_back(ZefFrameDataTable::getRow(i).iFrameNumber);
    std::vector<int> expected;
    for (int n = 1; n <= 28; ++n)
        expected.push_back(n);
    for (int n : {30, 31, 32})
        expected.push_back(n);
    for (int n = 35; n <= 45; ++n)
        expected.push_back(n);
    expected.push_back(99);
    EXPECT_EQ(order, expected);

    struct Sample {
        int frame;
        double first, width;
        int v1685, count, v1688, v1686;
    } samples[] = {{1, 37, 40, 0, 10, 0, 1},   {7, 64, 66.5, 0, 6, 0, 1}, {12, 10, 10, 1, 39, 0, 2},
                   {23, 37, 40, 10, 10, 0, 1}, {26, 8, 8, 1, 50, 0, 2},   {30, 12, 12, 1, 0, 20, 2},
                   {31, 8, 8, 1, 0, 30, 2},    {32, 48, 50, 1, 17, 0, 1}, {40, 37, 40, 0, 22, 0, 1},
                   {99, 37, 40, 0, 22, 0, 1}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frame);
        const ZefFrameDataRow* row = ZefFrameDataTable::findRow(s.frame);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->dFirstColumnWidth, s.first);
        EXPECT_EQ(row->dColumnWidth, s.width);
        EXPECT_EQ(row->iDivisionValue, s.v1685);
        EXPECT_EQ(row->iColumnCount, s.count);
        EXPECT_EQ(row->iRowCount, s.v1688);
        EXPECT_EQ(row->iFramePropertyValue, s.v1686);
        EXPECT_EQ(row->dRowHeight, 0.0);
        EXPECT_EQ(row->dLengthValue, 50.0);
        EXPECT_EQ(row->cCharacter, L'0');
        EXPECT_TRUE(row->bColumnCountApplies);
    }
    for (int missing : {0, 29, 33, 34, 46, 98, 100})
        EXPECT_EQ(ZefFrameDataTable::findRow(missing), nullptr) << missing;
}

} // namespace
