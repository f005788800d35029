// The macro operation of the import interface: old macro files become pages with a macro box in
// a project database. Head records and where they stand, macro starts and variants, two
// macros in one file, fluid and logical macros, scale, compound and group-symbol macros,
// bitmaps beside the file, the window-macro request and failures (components outside a macro:
// ComponentWithoutDocumentTest.cpp).
#include "MacroTestSupport.h"

#include <fillinlogic/XEsPlaceHolderManager.h>
#include <taskmeter/EProgress.h>

#include <set>

using namespace zefmacro;

namespace {

fs::path fixture(const std::string& name) { return fs::path(ZEF_FIXTURE_DIR) / "macros" / name; }

std::vector<double> point(const nlohmann::json& p) { return {p[0].get<double>(), p[1].get<double>()}; }

class MacroImport : public MacroTestBase {
protected:
    // The name a page was given: the texts of its name elements ("7." and "A" for 7.A).
    static std::string pageName(const nlohmann::json& page)
    {
        std::string name;
        for (const auto& element : page["name"])
            name += element[1].get<std::string>();
        return name;
    }
};

} // namespace

TEST_F(MacroImport, HeadRecordsReachTheBoxWhereverTheyStand)
{
    // Head records before the start record, between and after the components; no record 751.
    ASSERT_TRUE(importMacro(fixture("HEADFIRST.M1")));

    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    const nlohmann::json& page = pages[0];
    EXPECT_EQ(pageName(page), "7");
    EXPECT_EQ(page["pageType"], 7); // a graphical macro
    EXPECT_EQ(page["properties"]["11051.0"], 1.0);
    EXPECT_EQ(page["properties"]["11048.0"], 2.0); // scale 912
    EXPECT_EQ(page["properties"]["11103.0"], nlohmann::json({{"0", "Star-delta starter"}}));

    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    const nlohmann::json& box = boxes[0];
    EXPECT_EQ(box["owner"], page["id"]);
    EXPECT_EQ(box["properties"]["23001.0"], "SUB\\MOTOR.M1");
    EXPECT_EQ(box["properties"]["23002.0"], "VEMORA5.9"); // 700 after the first component renames it
    EXPECT_EQ(box["properties"]["23003.0"], "MOTOR.OLD");
    EXPECT_EQ(box["properties"]["23004.0"], nlohmann::json({{"0", "Star-delta starter"}}));
    EXPECT_EQ(box["properties"]["23005.0"], EsDatabaseInterface::getFullDatabaseName(m_db).toUtf8());
    EXPECT_EQ(box["variantId"], 0);
    // Scale 2: the line from (400, 400) is at (20, 543 - 20); the head's box from (400, 800) to
    // (2400, 2000) reaches down to y 443.
    EXPECT_EQ(box["extent"], nlohmann::json::array({{20.0, 443.0}, {220.0, 523.0}}));
    EXPECT_EQ(point(box["insertionPoint"]), (std::vector<double>{20.0, 503.0}));
    EXPECT_EQ(box["insertionPointActive"], true);
    EXPECT_EQ(box["referencesActive"], true);
    std::vector<std::uint32_t> held;
    for (const auto& o : ownedBy(page))
        if (o["class"] != "DMMacroBox")
            held.push_back(o["id"]);
    EXPECT_EQ(box["references"], nlohmann::json(held));
    EXPECT_EQ(held.size(), 2u);
}

TEST_F(MacroImport, StartRecordsGiveVariantAndPageName)
{
    struct Case {
        const char* start;
        const char* name;
        int variant;
    };
    const Case cases[] = {
        {"600", "7", 0},                        // variant -1: no letter, variant 0
        {"750", "7.A", 0},                      // no field: variant 0
        {"750 2", "7.C", 2}, {"750 4", "7", 0}, // beyond D: no letter
        {"901 3", "7", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // A fresh project for every case.
        EsDatabaseInterface::remove(m_db);
        m_db = EsDatabaseInterface::create(
            ELocalPath::toModulePath((m_dir / ("v" + std::to_string(++n) + ".q7p")).string()));
        ASSERT_NE(m_db, DB_ID_NONE);
        ASSERT_TRUE(importMacro(writeMacro("V.M1", join({{c.start}, oldLine(400, 400, 400, 0)}))));
        const auto pages = objects("DMPage");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pageName(pages[0]), c.name);
        const auto boxes = objects("DMMacroBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]["variantId"], c.variant);
    }
}

TEST_F(MacroImport, TwoMacrosOfOneFileStartFromTheirOwnHead)
{
    ASSERT_TRUE(importMacro(fixture("TWOMACROS.M1")));
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]["properties"]["23002.0"], "VEMORA5.5");
    EXPECT_EQ(boxes[1]["properties"]["23002.0"], "VEMORA5.6");
    EXPECT_EQ(boxes[0]["properties"]["23004.0"], nlohmann::json({{"0", "First macro"}}));
    // Before, the second macro kept the first one's description and box position.
    EXPECT_EQ(boxes[1]["properties"]["23004.0"], nlohmann::json::object());
    EXPECT_EQ(point(boxes[0]["insertionPoint"]), (std::vector<double>{10.0, 261.5}));
    EXPECT_EQ(point(boxes[1]["insertionPoint"]), (std::vector<double>{0.0, 71.5}));
    EXPECT_EQ(objects("DMPage").size(), 2u);
    // Both macros have the same file and variant: the project's message list says so.
    const auto entries = MsgManagementState::entriesOf(m_db);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, 8);
}

TEST_F(MacroImport, NewStartFinishesTheOpenMacroFirst)
{
    // No record 751 between the two macros: the first is finished, its line stays its own.
    const fs::path file =
        writeMacro("N.M1", join({{"600 1"}, oldLine(400, 400, 400, 0), {"600 2"}, oldLine(4000, 4000, 400, 0)}));
    ASSERT_TRUE(importMacro(file));
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]["properties"]["23002.0"], "VEMORA5.1");
    EXPECT_EQ(boxes[1]["properties"]["23002.0"], "VEMORA5.2");
    const auto lines = objects("DmgLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(boxes[0]["references"], nlohmann::json::array({lines[0]["id"]}));
    EXPECT_EQ(boxes[1]["references"], nlohmann::json::array({lines[1]["id"]}));
    EXPECT_NE(lines[0]["owner"], lines[1]["owner"]);
    EXPECT_TRUE(hasTrace("VEMASSERT (0) failed"));
}

TEST_F(MacroImport, FluidComponentAnywhereMakesAFluidMacro)
{
    struct Case {
        const char* what;
        std::vector<std::string> second;
        int pageType;
        double raster;
        double textY; // the text at old y 0 stands at the rastered page height
    };
    const Case cases[] = {
        {"electrical", {"850 800,0,0,0,-999,0", "105 0,60,0,0,K1"}, 1, 4.0, 272.0},
        {"fluid after an electrical one", {"850 800,0,0,180,-999,0", "105 0,60,0,0,V1"}, 34, 2.0, 270.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EsDatabaseInterface::remove(m_db);
        m_db = EsDatabaseInterface::create(ELocalPath::toModulePath((m_dir / (std::string(c.what) + ".q7p")).string()));
        MacroOptions logical;
        logical.type = 1;
        const fs::path file = writeMacro("F.M1", join({{"600 1"}, freeText(400, 0, "Start"), c.second}));
        ASSERT_TRUE(importMacro(file, logical));
        const auto pages = objects("DMPage");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]["pageType"], c.pageType);
        EXPECT_EQ(pages[0]["properties"]["11051.0"], c.raster);
        const auto texts = objects("DmgText");
        ASSERT_FALSE(texts.empty());
        // Free texts on a logical page stand 2 mm below their point.
        EXPECT_EQ(point(texts[0]["location"]), (std::vector<double>{10.0, c.textY - 2.0}));
    }
}

TEST_F(MacroImport, ScaleAppliesToGraphicalMacrosOnly)
{
    struct Case {
        int type;
        const char* scale;
        nlohmann::json property11048; // null: not written
        std::vector<double> lineStart;
    };
    const Case cases[] = {
        {0, "912 2", 2.0, {20.0, 523.0}},
        {0, "912 0", nullptr, {10.0, 261.5}},
        // A logical macro keeps the scale factor 0 and records it so.
        {1, "912 2", 0.0, {10.0, 262.0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.scale);
        EsDatabaseInterface::remove(m_db);
        m_db = EsDatabaseInterface::create(
            ELocalPath::toModulePath((m_dir / ("s" + std::to_string(++n) + ".q7p")).string()));
        MacroOptions options;
        options.type = c.type;
        ASSERT_TRUE(importMacro(writeMacro("S.M1", join({{c.scale, "600 1"}, oldLine(400, 400, 400, 0)})), options));
        const auto pages = objects("DMPage");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0]["properties"].contains("11048.0") ? pages[0]["properties"]["11048.0"] : nlohmann::json(),
                  c.property11048);
        const auto lines = objects("DmgLine");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(point(lines[0]["start"]), c.lineStart);
    }
}

TEST_F(MacroImport, CompoundMacroMovesItsGroupHalfAPage)
{
    MacroOptions compound;
    compound.type = 7;
    // A drawing string of two elements is drawn into a group of its own; no box record.
    const fs::path file = writeMacro(
        "C.M1", {"600 1", "850 0,0,0,0,-128,0", "116010 10,1,1,0,0", "116001 1,0,0,400,0", "116001 1,0,400,400,400"});
    ASSERT_TRUE(importMacro(file, compound));
    const auto lines = objects("DmgLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(object(lines[0]["owner"])["class"], "DmgGroup");
    // The line from (0, 271.5) to (10, 271.5) moves right by half the width (399.25 / 2) and
    // down by half the height (271.5 / 2); the second one lies 10 mm below.
    EXPECT_EQ(point(lines[0]["start"]), (std::vector<double>{199.625, 135.75}));
    EXPECT_EQ(point(lines[0]["end"]), (std::vector<double>{209.625, 135.75}));
    EXPECT_EQ(point(lines[1]["start"]), (std::vector<double>{199.625, 125.75}));
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({{199.625, 125.75}, {209.625, 135.75}}));
}

TEST_F(MacroImport, GroupSymbolMacroGathersWhatItHoldsInANewGroup)
{
    MacroOptions groupSymbol;
    groupSymbol.type = 10;
    // Everything left of the origin.
    const fs::path file = writeMacro("G.M1", join({{"600 1"}, oldLine(-800, 400, 400, 0), freeText(-400, 800, "K1")}));
    ASSERT_TRUE(importMacro(file, groupSymbol));
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<nlohmann::json> groups;
    for (const auto& o : ownedBy(pages[0]))
        if (o["class"] == "DmgGroup")
            groups.push_back(o);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(boxes[0]["owner"], groups[0]["id"]);
    EXPECT_EQ(boxes[0]["references"], nlohmann::json::array({groups[0]["id"]}));
    EXPECT_EQ(ownedBy(groups[0]).size(), 3u); // the line, the text and the box
    // The box spans exactly the instances: the line (-20 .. -10, 262) and the text (-10, 250).
    EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({{-20.0, 250.0}, {-10.0, 262.0}}));
}

TEST_F(MacroImport, FileWithoutAMacroAnswersFalse)
{
    const fs::path file = writeMacro("E.M1", {"602 400", "608 nothing else"});
    EXPECT_FALSE(importMacro(file));
    EXPECT_TRUE(hasMessageContaining("the file holds no macro"));
    EXPECT_TRUE(objects("DMPage").empty());
}

TEST_F(MacroImport, MissingFileAnswersFalse)
{
    EXPECT_FALSE(importMacro(m_dir / "MISSING.M1"));
    EXPECT_TRUE(objects("DMPage").empty());
    // Said once, although a refused header no longer stops the import.
    int said = 0;
    for (const std::string& m : messages())
        said += m.find("MISSING.M1 does not exist") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(MacroImport, HostExceptionWhileThePageIsMadeStopsTheMacro)
{
    Q7Faults::arm("create:DMPage", Q7FaultAction::Throw);
    EXPECT_FALSE(importMacro(writeMacro("X.M1", join({{"600 1"}, oldLine(400, 400, 400, 0), {"751"}}))));
    EXPECT_FALSE(EHostLog::entriesOf(EHostLogEntry::Kind::Shown).empty());
    EXPECT_TRUE(objects("DMMacroBox").empty());
}

TEST_F(MacroImport, BoxTheHostCannotMakeFailsTheMacroWithoutWindowMacroStep)
{
    Q7Faults::arm("create:DMMacroBox", Q7FaultAction::Invalid);
    MacroOptions window;
    window.windowMacro = true;
    EXPECT_FALSE(importMacro(writeMacro("B.M1", join({{"600 1"}, oldLine(400, 400, 400, 0)})), window));
    EXPECT_TRUE(hasTrace("VEMASSERT (hMacroBox.isValid()) failed"));
    EXPECT_TRUE(hasMessageContaining("could not be finished"));
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
    // Before, the host's window-macro service was handed the invalid box.
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
        EXPECT_NE(entry.text, EString(L"IEsWindowMacroService::storeWindowMacro"));
}

TEST_F(MacroImport, WindowMacroRequestHandsTheBoxToTheHost)
{
    struct Case {
        bool window;
        const char* scale;
        const char* scaled;
    };
    const Case cases[] = {{true, "912 0", "0"}, {true, "912 3", "1"}, {false, "912 0", nullptr}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window) + c.scale);
        EHostLog::clear();
        MacroOptions options;
        options.windowMacro = c.window;
        ASSERT_TRUE(importMacro(
            writeMacro("W" + std::to_string(++n) + ".M1", join({{c.scale, "600 1"}, oldLine(400, 400, 400, 0)})),
            options));
        std::vector<EHostLogEntry> calls;
        for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (entry.text == L"IEsWindowMacroService::storeWindowMacro")
                calls.push_back(entry);
        if (!c.scaled) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        const auto boxes = objects("DMMacroBox");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(calls[0].params[0].second, EString::number(static_cast<long long>(boxes.back()["id"].get<int>())));
        // The macro directory, upper case.
        EXPECT_EQ(calls[0].params[1].second, ELocalPath::toModulePath((m_dir / "macros").string()).upper());
        EXPECT_EQ(calls[0].params[2].second, EString::fromUtf8(c.scaled));
        EXPECT_EQ(calls[0].params[3].second, EString::fromUtf8(c.scaled));
    }
}

TEST_F(MacroImport, BitmapsBesideTheMacroFileAreCopiedIntoTheProject)
{
    fs::copy_file(fixture("MLOGO.BMP"), m_dir / "MLOGO.BMP");
    fs::copy_file(fixture("MLOGO.BMP"), m_dir / "CLIMB.BMP");
    // Where the climbing name would land: three folders up from the project's image folder.
    const fs::path climbed = m_dir.parent_path() / "CLIMB.BMP";
    fs::remove(climbed);
    const fs::path file = writeMacro("P.M1", {"600 1", "850 400,400,0,0,-102,0", "202 80,80,0,0,PMLOGO.BMP",
                                              "850 400,800,0,0,-102,0", "202 80,80,0,0,PGONE.BMP",
                                              "850 400,1200,0,0,-102,0", "202 80,80,0,0,C:\\ELSEWHERE\\ABS.BMP",
                                              "850 400,1600,0,0,-102,0", "202 80,80,0,0,P..\\..\\..\\CLIMB.BMP"});
    ASSERT_TRUE(importMacro(file));
    // The project keeps its images in project/img beside its database file.
    EXPECT_TRUE(fs::exists(m_dir / "project" / "img" / "MLOGO.BMP"));
    EXPECT_TRUE(hasMessageContaining("GONE.BMP"));
    // A name that climbs out of its folder is refused, with its name.
    EXPECT_TRUE(hasMessageContaining("CLIMB.BMP"));
    EXPECT_FALSE(fs::exists(climbed));
    // The absolute name is not copied; the image links to it, and as no drive C holds it, it is
    // reported as a missing bitmap is.
    EXPECT_FALSE(fs::exists(m_dir / "project" / "img" / "ABS.BMP"));
    EXPECT_TRUE(hasMessageContaining("C:\\ELSEWHERE\\ABS.BMP was not found"));
}

TEST_F(MacroImport, ProgressShowsReadingAndImportingTheFile)
{
    EProgress progress(L"host");
    MacroOptions options;
    options.progress = &progress;
    ASSERT_TRUE(importMacro(writeMacro("PROG.M1", join({{"600 1"}, oldLine(400, 400, 400, 0)})), options));
    const auto& parts = progress.getParts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].title, EString(L"Reading PROG.M1"));
    EXPECT_EQ(parts[1].title, EString(L"Importing PROG.M1"));
    EXPECT_TRUE(parts[0].ended);
    EXPECT_TRUE(parts[1].ended);
    EXPECT_EQ(progress.getDepth(), 0);
}

TEST_F(MacroImport, ComponentsOfEachKindLandOnTheMacroPage)
{
    const fs::path file =
        writeMacro("K.M1", join({{"600 1"},
                                 oldLine(400, 400, 4000, 0),
                                 freeText(400, 800, "Motor"),
                                 {"850 400,1200,0,0,-999,0", "106 0,60,0,0,Path text"},
                                 {"850 2400,2000,0,0,-128,0", "116010 10,1,1,0,0", "116002 2,0,0,800,400",
                                  "116011 11,40,160,3,0,0,S1 Start"},
                                 {"850 400,2400,0,0,-2101,0", "-2101 0,3,0,0,Revision A"},
                                 {"850 2000,400,0,0,-199,0", "118 0,2,0,1,BK"},
                                 {"850 1200,1600,0,11,10,0", "853 -K1", "10 -K1"},
                                 {"850 400,3200,0,0,-110,0", "114 0,200,1,1,0,0,0,0"},
                                 {"850 2400,3200,0,0,-111,0", "109 0,200,1,1,0,0,-1000,160,0,3,0,1", "109 50"}}));
    ASSERT_TRUE(importMacro(file));
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    std::multiset<std::string> classes;
    std::vector<std::uint32_t> held;
    for (const auto& o : ownedBy(pages[0])) {
        if (o["class"] == "DMMacroBox")
            continue;
        classes.insert(o["class"].get<std::string>());
        held.push_back(o["id"]);
    }
    // The free text and the special text are texts; the drawing string is a group of its own;
    // the placed symbol is a device.
    const std::multiset<std::string> expected = {"DmgLine",    "DmgText",          "DMPathText",
                                                 "DmgGroup",   "DmgText",          "DMConnectionDefinitionPoint",
                                                 "DMFunction", "DmgDimensionGroup"};
    EXPECT_EQ(classes, expected);
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["references"], nlohmann::json(held));
}

TEST_F(MacroImport, EveryMacroStartsWithoutTheVariablesOfTheOneBefore)
{
    const std::string bullet = "\x95"; // the bullet in the old code page
    // Two files, and two macros in one file, each defining its own variable.
    ASSERT_TRUE(importMacro(writeMacro("A.M1", join({{"600 1"}, freeText(400, 400, bullet + "1=Motor")}))));
    ASSERT_TRUE(importMacro(writeMacro("B.M1", join({{"600 2"},
                                                     freeText(400, 400, bullet + "1=Pump"),
                                                     {"751"},
                                                     {"600 3"},
                                                     freeText(400, 400, bullet + "1=Fan")}))));
    const auto placeholders = objects("DMPlaceHolder");
    ASSERT_EQ(placeholders.size(), 3u);
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 3u);
    const char* const names[] = {"Motor", "Pump", "Fan"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        // Before, the second macro's variables went onto the first macro's placeholder object.
        EXPECT_EQ(placeholders[i]["variables"], nlohmann::json::array({names[i]}));
        EXPECT_EQ(placeholders[i]["owner"], pages[i]["id"]);
    }
    // The definition texts make no text of their own, and sign texts stay as written.
    EXPECT_TRUE(objects("DmgText").empty());
}

TEST_F(MacroImport, SignVariablesStayAsWrittenInAMacroFile)
{
    // The sign notation is converted when a macro project's page is finished, not here.
    ASSERT_TRUE(importMacro(writeMacro("S.M1", join({{"600 1"}, freeText(400, 400, "#Motor")}))));
    const auto texts = objects("DmgText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", "#Motor"}}));
    EXPECT_TRUE(objects("DMPlaceHolder").empty());
}

// A graphical box (component type 254) of a macro is replaced by its frame when the macro is
// finished: the frame is a rectangle of the macro page that the macro box references in the
// box's place. A black box stays a box.
TEST_F(MacroImport, GraphicalBoxBecomesItsFrameOnTheMacroPage)
{
    const fs::path file = writeMacro("B.M1", join({{"600 1"},
                                                   {"850 400,400,0,254,-10,0", "853 -A1", "101 800,400,7,0,0,0,0"},
                                                   {"850 2000,400,0,0,-10,0", "853 -A2", "101 800,400,7,0,0,0,0"}}));
    ASSERT_TRUE(importMacro(file));
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::uint32_t> rectangles;
    std::vector<std::uint32_t> functions;
    for (const auto& o : ownedBy(pages[0])) {
        if (o["class"] == "DmgRectangle")
            rectangles.push_back(o["id"]);
        else if (o["class"] == "DMFunction")
            functions.push_back(o["id"]);
    }
    ASSERT_EQ(rectangles.size(), 1u);
    ASSERT_EQ(functions.size(), 1u);
    // The box that stays is the black box, 40 mm right of the graphical one: the frame lies
    // where the black box's frame lies, 40 mm to the left.
    const nlohmann::json box = object(functions[0]);
    const nlohmann::json frame = object(rectangles[0]);
    for (int corner = 0; corner < 2; ++corner) {
        SCOPED_TRACE(corner);
        EXPECT_DOUBLE_EQ(frame["area"][corner][0].get<double>(),
                         box["location"][0].get<double>() + box["extent"][corner][0].get<double>() - 40.0);
        EXPECT_DOUBLE_EQ(frame["area"][corner][1].get<double>(),
                         box["location"][1].get<double>() + box["extent"][corner][1].get<double>());
    }
    // The macro box references what the page holds, the frame in place of the graphical box.
    const auto macroBoxes = objects("DMMacroBox");
    ASSERT_EQ(macroBoxes.size(), 1u);
    std::set<std::uint32_t> referenced;
    for (const auto& id : macroBoxes[0]["references"]) {
        EXPECT_FALSE(object(id.get<std::uint32_t>()).is_null()) << id;
        referenced.insert(id.get<std::uint32_t>());
    }
    EXPECT_EQ(referenced, (std::set<std::uint32_t>{rectangles[0], functions[0]}));
}

// Every graphical box of a macro gives way to its frame among the macro box's references, at the
// box's place: the macro box references what the page holds in the order it was made, with each
// box's frame where the box stood, also where lines stand between the boxes.
TEST_F(MacroImport, EveryGraphicalBoxsFrameTakesTheBoxsPlaceAmongTheReferences)
{
    ASSERT_TRUE(importMacro(fixture("GRAPHBOXES.M1")));
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    // The frames are made when the macro is finished, after the lines, in the order of their boxes.
    std::vector<std::uint32_t> lines;
    std::vector<std::uint32_t> frames;
    for (const auto& o : ownedBy(pages[0])) {
        if (o["class"] == "DmgLine")
            lines.push_back(o["id"]);
        else if (o["class"] == "DmgRectangle")
            frames.push_back(o["id"]);
    }
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(frames.size(), 4u);
    const auto macroBoxes = objects("DMMacroBox");
    ASSERT_EQ(macroBoxes.size(), 1u);
    EXPECT_EQ(macroBoxes[0]["references"],
              nlohmann::json::array({frames[0], frames[1], lines[0], frames[2], lines[1], lines[2], frames[3]}));
}

// Only the analyse pass checks the file's first line: a newer file (first line above 5700) is
// reported and read all the same. Before, such a file imported nothing.
TEST_F(MacroImport, AFileOfANewerHeaderIsReportedAndReadAllTheSame)
{
    const struct {
        const char* header;
        bool reported;
    } cases[] = {{"5700 last accepted", false}, {"5701 newer", true}};
    int pages = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EHostLog::clear();
        const fs::path file = m_dir / (std::string(c.header).substr(0, 4) + ".M1");
        std::string text = std::string(c.header) + "\r\n";
        for (const std::string& line : join({{"600 1"}, oldLine(400, 400, 400, 0), {"751"}}))
            text += line + "\r\n";
        std::ofstream(file, std::ios::binary) << text;
        EXPECT_TRUE(importMacro(file));
        EXPECT_EQ(hasMessageContaining("is not an exchange file"), c.reported);
        EXPECT_EQ(objects("DMPage").size(), static_cast<size_t>(++pages));
        EXPECT_EQ(objects("DMMacroBox").size(), static_cast<size_t>(pages));
        EXPECT_EQ(objects("DmgLine").size(), static_cast<size_t>(pages));
    }
}

// A macro that the next start record ends and that cannot be finished fails the file, although
// the next macro is still read. Before, the operation answered true.
TEST_F(MacroImport, AMacroEndedByTheNextStartThatFailsFailsTheFile)
{
    Q7Faults::arm("create:DMMacroBox", Q7FaultAction::Invalid); // only the first macro's box
    const std::vector<std::string> records =
        join({{"600 1"}, oldLine(400, 400, 400, 0), {"600 2"}, oldLine(800, 800, 400, 0), {"751"}});
    const fs::path file = writeMacro("T.M1", records);
    EXPECT_FALSE(importMacro(file));
    EXPECT_TRUE(hasMessageContaining("could not be finished"));
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
    EXPECT_EQ(objects("DMPage").size(), 2u);
    EXPECT_EQ(objects("DMMacroBox").size(), 1u);
}

// A text that names a plug or socket is never a variable text, even when it holds the bullet:
// it stays a text of the macro page. A bullet definition makes no text but a variable.
TEST_F(MacroImport, PlugAndSocketTextsStayTextsWithTheBullet)
{
    const std::string bullet = "\x95"; // the bullet in the old code page
    const struct {
        std::string text;
        const char* shown; // the text made (nullptr: none)
        nlohmann::json variables;
    } cases[] = {
        {bullet + "1=Motor", nullptr, nlohmann::json::array({"Motor"})},
        {bullet + "1=<Plug:X1>",
         "\u2022"
         "1=<Plug:X1>",
         nullptr},
        {bullet + "1=<Socket:X2>",
         "\u2022"
         "1=<Socket:X2>",
         nullptr},
        {bullet + "1:M1 <Socket:X2>",
         "\u2022"
         "1:M1 <Socket:X2>",
         nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ++n;
        const std::string number = std::to_string(n);
        const std::vector<std::string> records = join({{"600 " + number}, freeText(400, 400, c.text)});
        const fs::path file = writeMacro("V" + number + ".M1", records);
        ASSERT_TRUE(importMacro(file));
        const nlohmann::json page = objects("DMPage").back();
        std::vector<nlohmann::json> texts, placeholders;
        for (const nlohmann::json& o : ownedBy(page)) {
            if (o["class"] == "DmgText")
                texts.push_back(o);
            else if (o["class"] == "DMPlaceHolder")
                placeholders.push_back(o);
        }
        if (c.shown) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", c.shown}}));
            EXPECT_TRUE(placeholders.empty());
        } else {
            EXPECT_TRUE(texts.empty());
            ASSERT_EQ(placeholders.size(), 1u);
            EXPECT_EQ(placeholders[0]["variables"], c.variables);
        }
    }
}

// A text -1601 on a macro page also gets a copy that shows the designation (31011) of the
// object it belongs to, at the same place. Before, the copy was never made.
TEST_F(MacroImport, TheRowTextGetsADesignationCopyOnTheMacroPage)
{
    // The host's mapping gives 601 on a graphical macro's page (type 7) the device tag.
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    mapping->clear();
    mapping->addRow(7, 601, {DMRelationDescr(0, 0), EPropDescr(20010, 0), 1, 0});
    const bool imported =
        importMacro(writeMacro("R.M1", {"600 1", "850 400,400,0,0,-1601,0", "-1601 0,3,0,0,-K1", "751"}));
    mapping->reset();
    ASSERT_TRUE(imported);
    const nlohmann::json page = objects("DMPage").back();
    const std::vector<nlohmann::json> texts = objects("DMPlaceHolderText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]["propDescr"], nlohmann::json::array({20010, 0}));
    EXPECT_EQ(texts[1]["propDescr"], nlohmann::json::array({31011, 0}));
    for (const nlohmann::json& text : texts) {
        EXPECT_EQ(text["owner"], page["id"]);
        EXPECT_EQ(text["location"], texts[0]["location"]);
        EXPECT_EQ(text["text"], nlohmann::json({{"0", "-K1"}}));
    }
}
