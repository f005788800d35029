// An old plot frame through the host's frame operation, checked in the database file: its
// division into columns or rows by the frame data, its origin, and its identifying properties.

#include "FormTestSupport.h"

#include <frame/ZefSettings.h>

namespace {

std::vector<std::string> frameFile()
{
    return {"600 3001", "601 20240315120000", "608 Demo frame", "923 4", "850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0"};
}

std::vector<double> numbers(const nlohmann::json& array)
{
    std::vector<double> out;
    for (const auto& v : array)
        out.push_back(v.get<double>());
    return out;
}

} // namespace

class FrameImport : public FormTest {
protected:
    // Old project parameters that only give the layout code (1215) of the frames (0: none).
    void setLayoutCode(int code)
    {
        std::vector<std::string> lines = {"1200 5700"};
        if (code != 0)
            lines.push_back("1215 " + std::to_string(code));
        writeFile("projekt.v5s", lines);
        ZefSettings::readProjectSettings(ELocalPath::toModulePath(m_dir.string()));
    }
    void TearDown() override
    {
        ZefSettings::clearProjectSettings();
        FormTest::TearDown();
    }
};

TEST_F(FrameImport, ColumnsAlongTheWidth)
{
    setLayoutCode(0);
    zefprojectframedata frame;
    frame.frameNumber = 7;
    frame.firstColumnWidth = 50.0;
    frame.columnWidth = 60.0;
    frame.value1204 = 1;
    frame.value1685 = 3;
    frame.value1229 = 2.0;
    ASSERT_TRUE(importFrame(writeFile("DEMOFRM.EXP", frameFile()), frame, 2.5));
    const nlohmann::json f = only("DMFrame");
    // 297 mm: 50, then 60 until the width is used up (50 + 4 x 60 = 290, one more column).
    EXPECT_EQ(numbers(f["columnWidths"]), (std::vector<double>{50, 60, 60, 60, 60, 60}));
    EXPECT_EQ(numbers(f["rowHeights"]), (std::vector<double>{210}));
    EXPECT_EQ(f["origin"], nlohmann::json::array({0.0, 0.0}));
    EXPECT_EQ(f["ladderDirection"], true);
    EXPECT_EQ(property(f, "18000.0"), "DEMOFRM");
    EXPECT_EQ(property(f, "18061.0"), 1.0);
    EXPECT_EQ(property(f, "12060.0"), 5.0); // 1229 + 3
    EXPECT_EQ(property(f, "12061.0"), 2.5); // the scale
    EXPECT_EQ(property(f, "12011.0"), 1);   // 1204 is 1
    EXPECT_EQ(property(f, "12009.0"), 0);   // no row height
    EXPECT_EQ(property(f, "12032.0"), "ABCDEFGHJKLMNPQRSTUVWXYZ");
    EXPECT_EQ(property(f, "12025.0"), 3);
    EXPECT_EQ(property(f, "12014.0"), true);
    EXPECT_EQ(f["frameArea"], nlohmann::json::parse("[[0.0,0.0],[297.0,210.0]]"));
    ASSERT_EQ(objectsOf("DmgLine").size(), 1u); // the frame's graphics
    EXPECT_EQ(objectsOf("DmgLine")[0]["owner"], f["id"]);
}

TEST_F(FrameImport, ColumnCountsOfEdgeCases)
{
    setLayoutCode(0);
    const struct {
        const char* name;
        int frameNumber;
        double first, width;
        bool fixed;
        int columnCount;
        std::vector<double> columns;
    } cases[] = {
        // A division width of 0 or less divides nothing further (and never hangs).
        {"zero width", 7, 50.0, 0.0, false, 0, {50}},
        {"negative width", 7, 50.0, -5.0, false, 0, {50}},
        {"first fills the page", 7, 400.0, 60.0, false, 0, {400}},
        {"fixed count", 7, 20.0, 30.0, true, 3, {20, 30, 30}},
        // Frame 19 closes with a column as wide as its first.
        {"frame 19", 19, 20.0, 100.0, false, 0, {20, 100, 100, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zefprojectframedata frame;
        frame.frameNumber = c.frameNumber;
        frame.firstColumnWidth = c.first;
        frame.columnWidth = c.width;
        frame.fixedColumnCount = c.fixed;
        frame.columnCount = c.columnCount;
        ASSERT_TRUE(importFrame(writeFile(std::string(c.name) + ".exp", frameFile()), frame));
        EXPECT_EQ(numbers(objectsOf("DMFrame").back()["columnWidths"]), c.columns);
    }
}

TEST_F(FrameImport, RowsAlongTheHeight)
{
    setLayoutCode(2);
    zefprojectframedata frame;
    frame.firstColumnWidth = 50.0;
    frame.columnWidth = 50.0;
    frame.rowCount = 3;
    frame.value1271 = 4;
    frame.value1204 = 1;
    ASSERT_TRUE(importFrame(writeFile("ROWS.exp", frameFile()), frame, 2.5, 2));
    const nlohmann::json f = only("DMFrame");
    EXPECT_EQ(numbers(f["rowHeights"]), (std::vector<double>{50, 50, 50}));
    EXPECT_EQ(f["origin"], nlohmann::json::array({0.0, 60.0})); // 210 - 150
    EXPECT_EQ(numbers(f["columnWidths"]), (std::vector<double>{297.0 / 4}));
    EXPECT_EQ(numbers(f["extra"]), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(f["ladderDirection"], false);
    EXPECT_EQ(property(f, "12060.0"), 2.5);  // the scale
    EXPECT_EQ(property(f, "12061.0"), -5.0); // frame value 2
    EXPECT_EQ(property(f, "12009.0"), 1);    // 1204 is 1
    EXPECT_EQ(property(f, "12006.0"), 3);    // the row count, no fixed count
}

TEST_F(FrameImport, RowHeightDividesThePageAndClearsTheCrossReferenceSeparator)
{
    setLayoutCode(0);
    zefprojectframedata frame;
    frame.firstColumnWidth = 297.0;
    frame.rowHeight = 40.0;
    ASSERT_TRUE(importFrame(writeFile("ROWH.exp", frameFile()), frame));
    const nlohmann::json f = only("DMFrame");
    EXPECT_EQ(numbers(f["rowHeights"]), (std::vector<double>{40, 40, 40, 40, 40})); // whole rows of 210
    EXPECT_EQ(property(f, "12009.0"), 1);
    EXPECT_EQ(property(f, "12032.0"), "ABCDEFGHJKLMNPQRSTUVWXYZ");
    const nlohmann::json settings = databaseFile()["settings"];
    EXPECT_EQ(settings["EsCrossReference.Format.SeparatorBetweenPathAndPos"]["values"], nlohmann::json::array({""}));
}
