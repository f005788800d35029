// The pages of a macro project become macros when they are finished: a macro box framing what
// the page holds (or what its begin and end marker texts enclose), named after the page.
#include "ImportInterface.h"
#include "PageTestSupport.h"

#include <appshell/AfModule.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/Q7Faults.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace zefpage;

namespace {

const EString kMarkerNode = L"USER.V5ZefImport.MacroImport.SchematicsGenerator.";

class MacroPage : public PageTestBase {
protected:
    void SetUp() override
    {
        // The markers are read when a page is made.
        m_begin = std::make_unique<SettingOverride>(kMarkerNode + L"BeginMarker", std::vector<EString>(),
                                                    std::vector<EString>{L"", L"<MACRO BEGIN>"});
        m_end = std::make_unique<SettingOverride>(kMarkerNode + L"EndMarker", std::vector<EString>(),
                                                  std::vector<EString>{L"<MACRO END>"});
        PageTestBase::SetUp();
        // The company maps three page records to the macro's name, variant and group.
        m_mapping = extendPropertyMapping({L"918=P11910", L"920002=P11911", L"920003=P11034"});
    }
    void TearDown() override
    {
        Q7Faults::reset();
        PageTestBase::TearDown();
        m_end.reset();
        m_begin.reset();
    }

    // State 3 of the old project marks a macro project.
    void makeMacroProject() { importProjectHeader({{959, {L"3"}}}); }

    // A page of grid code 3 (4 mm) named "starter" as a macro.
    ZefPage& macroPage(bool withName = true)
    {
        Records records = {
            {901, {L"1"}},         {902, {L"1"}}, {903, {L"Motor starter"}}, {909, {L"3"}}, {920002, {L"variant A"}},
            {920003, {L"group 1"}}};
        if (withName)
            records.push_back({918, {L"starter"}});
        return importPage(records);
    }

    DmgLineHandle addLine(ZefPage& page, EPoint from, EPoint to)
    {
        DmgLineHandle line = DmgLine::create(m_db, false, 2147483647);
        line.setStartPoint(from);
        line.setEndPoint(to);
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(line, false, true);
        return line;
    }

    DmgTextHandle addText(ZefPage& page, EPoint at, const wchar_t* contents, double height = 2.5)
    {
        DmgTextHandle text = DmgText::create(m_db, false, 2147483647);
        text.setContents(EMultiLangString(EString(contents)));
        text.setLocation(at);
        text.setTextHeight(height);
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(text, false, true);
        return text;
    }

    // The macro boxes on a page.
    std::vector<nlohmann::json> boxesOn(const ZefPage& page) const
    {
        std::vector<nlohmann::json> out;
        for (const auto& box : objects("DMMacroBox"))
            if (box["owner"] == page.getPageHandle().getObjectId())
                out.push_back(box);
        return out;
    }

    std::unique_ptr<SettingOverride> m_begin;
    std::unique_ptr<SettingOverride> m_end;
};

} // namespace

TEST_F(MacroPage, BoxFramesWhatThePageHolds)
{
    using Box = std::optional<std::pair<std::vector<double>, std::vector<double>>>; // location, extent
    struct Case {
        const char* what;
        std::vector<std::pair<EPoint, EPoint>> lines;
        std::vector<EPoint> texts;
        bool emptyGroup;
        Box box;
    };
    const Case cases[] = {
        {"a line and a text",
         {{EPoint(20, 30), EPoint(60, 80)}},
         {EPoint(100, 50)},
         false,
         Box({{20, 80}, {20, 30, 100, 80}})},
        // A single object spans nothing: the box is one grid wide and grows one grid downwards.
        {"a single text", {}, {EPoint(50, 60)}, false, Box({{50, 60}, {50, 56, 54, 60}})},
        // Before, the right edge could not lie left of the origin and was clipped to it.
        {"objects left of the origin only",
         {{EPoint(-30, 40), EPoint(-10, 50)}},
         {},
         false,
         Box({{-30, 50}, {-30, 40, -10, 50}})},
        // Before, corners that nothing had moved made a box over the whole number range.
        {"nothing with a position", {}, {}, true, std::nullopt},
        {"an empty page", {}, {}, false, std::nullopt},
    };
    makeMacroProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZefPage& page = macroPage();
        for (const auto& l : c.lines)
            addLine(page, l.first, l.second);
        for (const EPoint& t : c.texts)
            addText(page, t, L"text");
        if (c.emptyGroup) {
            PageHandle hPage = page.getPageHandle();
            hPage.addMember(DmgGroup::create(m_db, false, 2147483647), false, true);
        }
        EXPECT_TRUE(page.finish(nullptr));
        const auto boxes = boxesOn(page);
        if (!c.box) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        const auto& expected = *c.box;
        EXPECT_EQ(boxes[0]["location"], nlohmann::json(expected.first));
        EXPECT_EQ(boxes[0]["insertionPoint"], nlohmann::json(expected.first));
        const std::vector<double>& e = expected.second;
        EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({{e[0], e[1]}, {e[2], e[3]}}));
    }
}

TEST_F(MacroPage, BoxIsNamedAfterThePageAndFramesAllItsObjects)
{
    makeMacroProject();
    ZefPage& page = macroPage();
    const DmgLineHandle line = addLine(page, EPoint(20, 30), EPoint(60, 80));
    const DmgTextHandle text = addText(page, EPoint(100, 50), L"M1");
    EXPECT_TRUE(page.finish(nullptr));

    const auto boxes = boxesOn(page);
    ASSERT_EQ(boxes.size(), 1u);
    const nlohmann::json& box = boxes[0];
    EXPECT_EQ(box["properties"]["23001.0"], "STARTER.Q7M"); // the macro file, upper case
    EXPECT_EQ(box["properties"]["23002.0"], "variant A");
    EXPECT_EQ(box["properties"]["23003.0"], "group 1");
    EXPECT_EQ(box["properties"]["23004.0"], nlohmann::json({{"0", "Motor starter"}}));
    // The project the macro comes from, by the name the host shows: its file name, no folder.
    EXPECT_EQ(box["properties"]["23005.0"], EFileName(m_file).getFileName(true).toUtf8());
    EXPECT_EQ(box["references"], nlohmann::json::array({line.getObjectId(), text.getObjectId()}));
    EXPECT_EQ(box["referencesActive"], true);
    EXPECT_EQ(box["insertionPointActive"], true);
    EXPECT_EQ(box["memberFlags"], nlohmann::json::array({false, true}));
    // The page keeps no macro name of its own.
    EXPECT_EQ(object(page.getPageHandle().getObjectId())["properties"]["11910.0"], "");
}

TEST_F(MacroPage, MarkerTextsGiveTheBoxAndAreRemoved)
{
    makeMacroProject();
    ZefPage& page = macroPage();
    const DmgLineHandle line = addLine(page, EPoint(200, 200), EPoint(210, 210));
    const DmgTextHandle begin = addText(page, EPoint(10, 100), L"<MACRO BEGIN> motor", 3.0);
    const DmgTextHandle end = addText(page, EPoint(110, 20), L"<MACRO END>");
    addText(page, EPoint(300, 300), L"far away");
    EXPECT_TRUE(page.finish(nullptr));

    const auto boxes = boxesOn(page);
    ASSERT_EQ(boxes.size(), 1u);
    // From the begin text's top (10, 100 + 3) to the end text's location.
    EXPECT_EQ(boxes[0]["location"], nlohmann::json::array({10.0, 103.0}));
    EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({{10.0, 20.0}, {110.0, 103.0}}));
    EXPECT_FALSE(begin.isValid());
    EXPECT_FALSE(end.isValid());
    EXPECT_TRUE(line.isValid());
    EXPECT_EQ(boxes[0]["references"].size(), 2u); // the line and the remaining text
}

TEST_F(MacroPage, PageWithoutMacroNameStaysAsItIs)
{
    makeMacroProject();
    ZefPage& page = macroPage(false);
    const DmgTextHandle begin = addText(page, EPoint(10, 100), L"<MACRO BEGIN>");
    const DmgTextHandle end = addText(page, EPoint(110, 20), L"<MACRO END>");
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_TRUE(boxesOn(page).empty());
    EXPECT_TRUE(objects("DMPlaceHolder").empty());
    EXPECT_TRUE(begin.isValid());
    EXPECT_TRUE(end.isValid());
}

TEST_F(MacroPage, PagesOfOtherProjectsGetNoBox)
{
    importProjectHeader({{959, {L"1"}}});
    ZefPage& page = macroPage();
    addLine(page, EPoint(20, 30), EPoint(60, 80));
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_TRUE(objects("DMMacroBox").empty());
    EXPECT_EQ(object(page.getPageHandle().getObjectId())["properties"]["11910.0"], "starter");
}

TEST_F(MacroPage, BoxTheHostCannotMakeIsReportedAndTheRestGoesOn)
{
    makeMacroProject();
    ZefPage& page = macroPage();
    addLine(page, EPoint(20, 30), EPoint(60, 80));
    Q7Faults::arm("create:DMMacroBox", Q7FaultAction::Invalid);
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_TRUE(objects("DMMacroBox").empty());
    const auto traces = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].text, L"VEMASSERT (hMacroBox.isValid()) failed");
    EXPECT_EQ(traces[0].source, L"ZefPage");
}

namespace {

// Imports an old macro project of one page (a line and a text, macro name "starter") through
// the "ZefImport" interface; answers the import's answer and the target database made.
struct MacroProjectImport {
    bool answer = false;
    DbDatabaseId db = DB_ID_NONE;
};

MacroProjectImport importOldMacroProject(const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "old");
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        fs::copy_file(demo / file, dir / "old" / file);
    std::ofstream(dir / "old" / "M.ZEF", std::ios::binary) << "4001 macro project\r\n"
                                                              "959 3\r\n"
                                                              "901 1\r\n902 1\r\n903 Motor starter\r\n909 3\r\n"
                                                              "918 starter\r\n"
                                                              "850 400,400,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n"
                                                              "850 800,1200,0,0,-999,0\r\n105 0,60,0,0,M1\r\n";

    // The fault a test armed for the import stays armed.
    IV5ZefImport* import = importInterfaceByName();
    MacroProjectImport result;
    if (!import) {
        ADD_FAILURE() << "no ZefImport interface";
        return result;
    }
    zefimportprojectdata request;
    request.sourceFile = ELocalPath::toModulePath((dir / "old" / "M.ZEF").string());
    request.displayName = request.sourceFile;
    request.targetFile = ELocalPath::toModulePath((dir / "macro.q7p").string());
    result.answer = import->importProject(request);
    import->release();
    result.db = EsDatabaseInterface::getId(request.targetFile);
    fs::remove_all(dir);
    return result;
}

} // namespace

// The whole project import of an old macro project: the page of the project becomes a macro
// whose box frames the page's line and text.
TEST_F(MacroPage, MacroProjectImportGivesEachPageItsMacroBox)
{
    const MacroProjectImport run = importOldMacroProject("macro_project");
    EXPECT_TRUE(run.answer);
    const DbDatabaseId db = run.db;
    ASSERT_NE(db, DB_ID_NONE);
    const nlohmann::json doc = Q7DatabaseFile::toJson(db);
    std::vector<nlohmann::json> boxes, lines, texts;
    for (const auto& o : doc["objects"]) {
        if (o["class"] == "DMMacroBox")
            boxes.push_back(o);
        else if (o["class"] == "DmgLine")
            lines.push_back(o);
        else if (o["class"] == "DmgText")
            texts.push_back(o);
    }
    EsDatabaseInterface::remove(db);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(boxes[0]["properties"]["23001.0"], "STARTER.Q7M");
    EXPECT_EQ(boxes[0]["references"], nlohmann::json::array({lines[0]["id"], texts[0]["id"]}));
    // Upper left: the line's left end and the higher of the line and the text.
    const double left = std::min(
        {lines[0]["start"][0].get<double>(), lines[0]["end"][0].get<double>(), texts[0]["location"][0].get<double>()});
    const double top = std::max(
        {lines[0]["start"][1].get<double>(), lines[0]["end"][1].get<double>(), texts[0]["location"][1].get<double>()});
    EXPECT_EQ(boxes[0]["location"], nlohmann::json::array({left, top}));
}

// A host exception while a page is finished ends the import: it answers false, names the
// failed import and leaves no half-made project behind.
TEST_F(MacroPage, HostExceptionWhileAPageIsFinishedRemovesTheProject)
{
    Q7Faults::arm("create:DMMacroBox", Q7FaultAction::Throw);
    const MacroProjectImport run = importOldMacroProject("macro_project_fails");
    EXPECT_FALSE(run.answer);
    EXPECT_EQ(run.db, DB_ID_NONE);
    const EString failed = EString::loadResString(584, L"ZefImport");
    int reported = 0;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        if (e.severity == 4 && e.text.find(failed.substr(0, 10)) != std::wstring::npos)
            ++reported;
    EXPECT_GE(reported, 1);
}
