// q7host import-project as a user runs it: the demo project, its database file checked
// against expectations written by hand (structure, pages, old lines and texts, the bitmap, the
// cover page's special texts, the drawing string, the dimension chain and the connection
// designations), two runs and two folders giving the same bytes, a master-data-only import, an
// old project whose bitmap name climbs out of its folder, fluid and electrical projects in one
// run, an existing or unwritable target, files that cannot be copied and the log of a run.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ImportRun = HostRun;

std::string slurp(const fs::path& path) { return readWholeFile(path.string()); }

ImportRun runImport(const std::vector<std::string>& args, const fs::path& dir)
{
    return runQ7Host(args, (dir / "host").string());
}

// A fresh working folder per test.
fs::path workDir(const std::string& name) { return freshWorkDir("import_", name); }

// An old project folder with the demo's catalogues, the given parameters and exchange file.
fs::path oldProject(const fs::path& dir, const std::string& parameters, const std::string& exchangeFile)
{
    fs::create_directories(dir);
    for (const char* name : {"KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(demoDir() / name, dir / name);
    std::ofstream(dir / "projekt.v5s", std::ios::binary) << parameters;
    std::ofstream(dir / "P.ZEF", std::ios::binary) << exchangeFile;
    return dir / "P.ZEF";
}

// The one text object of a class whose first-language text is the given one (null when none).
nlohmann::json textObject(const nlohmann::json& db, const std::string& cls, const std::string& text)
{
    for (const auto& o : objectsOfClass(db, cls))
        if (o.contains("text") && o["text"] == nlohmann::json({{"0", text}}))
            return o;
    return nlohmann::json();
}

// A point in millimetres as the database file writes it: [x, y].
void expectPoint(const nlohmann::json& point, double x, double y)
{
    ASSERT_TRUE(point.is_array() && point.size() == 2) << point;
    EXPECT_NEAR(point[0].get<double>(), x, 1e-9) << point;
    EXPECT_NEAR(point[1].get<double>(), y, 1e-9) << point;
}

// Imports the demo project into a fresh folder and answers its database.
nlohmann::json importDemo(const std::string& name, ImportRun& run)
{
    const fs::path dir = workDir(name);
    const fs::path target = dir / "demo.q7p";
    run = runImport({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string()}, dir);
    if (run.status != 0 || !fs::exists(target))
        return nlohmann::json();
    return nlohmann::json::parse(slurp(target));
}

} // namespace

TEST(ImportProjectHost, DemoProjectBecomesTheExpectedDatabase)
{
    const fs::path dir = workDir("demo");
    const fs::path target = dir / "demo.q7p";
    const ImportRun run =
        runImport({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string()}, dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // 3 connection designations and 7 devices are functions; on the wiring page a cable, a
    // shield, two terminals and the strip the first one makes, a terminal strip, a plug with two
    // pins, and a cross-section point; the 10 functions of the boxes page (2 box functions, the
    // location box, the device end terminal, -K5, 2 PLC card points, the potential point and 2
    // interruption points); the cable and the two boxes of the cable-layout page (moved into the
    // page's form copy W1) and the two cables of the field-cables page. 49 texts: 4 old texts,
    // 2 special texts and one property text on the cover page, the drawing string's text, the
    // terminal diagram's 3 texts and its strip's placeholder text, the strip's placeholder text
    // on both forms of the terminal diagram's form file and the plot frame's text; on the wiring
    // page the block texts of the cable and of the cross-section point and three texts each of
    // the terminal strip and the plug; the 11 property texts that contactor K1 takes over from
    // its symbol variant when its device-tag text is moved (record 28); the 7 laid-out texts of
    // the PLC card points; the 2 texts of the cable-layout form, the 3 of its copy W1 (the
    // form's two and the page's placeholder text) and the block texts of the 3 cables of pages
    // 8 and 9. 50 graphics: the bitmap, 4 old lines, the drawing string's group, rectangle and
    // line, the dimension group and its 2 items, the terminal diagram's 2 lines, the plot frame
    // with its 5 lines and the two forms with their 3 lines each, the forms the terminal strip
    // and the plug name (a header each); on the wiring page the
    // connection definition line, the cable's line, the shielding and the routing point; on the
    // boxes page the frames of the 3 boxes and 3 connection breakers; the cable-layout form and
    // its copy W1 with 2 lines each, the frames of the 2 boxes and the lines of the 3 cables of
    // pages 8 and 9.
    EXPECT_NE(run.out.find("summary: 9 pages, 35 functions, 49 texts, 50 graphics"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("0 fatal errors, 0 errors, 0 warnings, 0 messages"), std::string::npos) << run.out;

    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_EQ(db["database"]["kind"], "project");
    EXPECT_EQ(db["database"]["visible"], true);

    // The header of the old project on the project object.
    const auto projects = objectsOfClass(db, "DMProject");
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0]["properties"]["10115.0"], nlohmann::json({{"0", "Demo plant"}}));
    EXPECT_EQ(projects[0]["properties"]["10116.0"], "DEMO-001");
    EXPECT_EQ(projects[0]["properties"]["10161.0"], 1); // state 1: a normal project
    // Record 956 value 3: pages named by plant and location, then page and sub-page.
    EXPECT_EQ(projects[0]["structure"]["descriptions"]["10070"], nlohmann::json({10002, 10004, 11012, 11013}));

    // Pages: the project's plant and location stand in for pages that name none.
    const auto pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 9u);
    const int expectedTypes[] = {17, 1, 1, 1, 9, 1, 1, 4, 1};
    const char* expectedTitles[] = {"Cover page",    "Power supply",        "Control",
                                    "Devices",       "Terminal diagram X1", "Wiring",
                                    "Boxes and PLC", "Cable layout W1",     "Field cables"};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i]["name"],
                  nlohmann::json::parse("[[11012,\"" + std::to_string(i + 1) + "\"],[1100,\"A1\"],[1200,\"L1\"]]"));
        EXPECT_EQ(pages[i]["pageType"], expectedTypes[i]);
        EXPECT_EQ(pages[i]["properties"]["11103.0"], nlohmann::json({{"0", expectedTitles[i]}}));
        EXPECT_EQ(pages[i]["properties"]["11051.0"], 2.5); // grid code 2
    }

    // Described plant and location.
    const auto locations = objectsOfClass(db, "DMLocation");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]["levels"], nlohmann::json::parse("[[1100,\"A1\"]]"));
    EXPECT_EQ(locations[0]["properties"]["1002.0"], nlohmann::json({{"0", "Main plant"}}));

    // Drawings: the old lines of page 2 (one 100 mm along the top at y 260) and page 3.
    // 4 old lines and the drawing string's line on pages 2 and 3, 2 on the terminal diagram,
    // 5 of the plot frame and 3 of each form, 2 on the wiring page; 2 of the cable-layout form
    // and 2 of its copy W1, and the lines of the 3 cables of pages 8 and 9.
    ASSERT_EQ(objectsOfClass(db, "DmgLine").size(), 27u);
    const auto lines = objectsOfClass(db, "DmgLine", pages[1]["id"]);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["start"], nlohmann::json({10.0, 260.0}));
    EXPECT_EQ(lines[0]["end"], nlohmann::json({110.0, 260.0}));
    EXPECT_EQ(objectsOfClass(db, "DmgLine", pages[2]["id"]).size(), 1u);
    // 7 on pages 1 to 3, 3 on page 5, 1 of the frame, 2 of the cable-layout form, 3 of its copy W1
    ASSERT_EQ(objectsOfClass(db, "DmgText").size(), 16u);
    EXPECT_EQ(textObject(db, "DmgText", "Demo project")["owner"], pages[0]["id"]);
    EXPECT_EQ(textObject(db, "DmgText", "Start and stop")["owner"], pages[2]["id"]);

    // The bitmap is placed and copied into the project's image folder.
    ASSERT_EQ(objectsOfClass(db, "DmgImage").size(), 1u);
    EXPECT_EQ(slurp(dir / "demo" / "img" / "LOGO.BMP"), slurp(demoDir() / "LOGO.BMP"));

    // Device-tag separators follow the structure records (957 = 2, 958 = 2, 966 = 2).
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorInNormalDevTags"]["values"], nlohmann::json({true}));
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorAtCableDevTags"]["values"], nlohmann::json({true}));
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorInFluidDevTags"]["values"], nlohmann::json({false}));
}

// The cover page (old page type 17, not a logical page: positions are measured from its full
// height of 271.5 mm) carries special texts: -2101 and -2102 are free texts that keep the layer
// of their own record (450) and get host text attribute 0x4000; -1116 with justification 0 is a
// property text of property 1500 (context type 4, layer 452).
TEST(ImportProjectHost, DemoCoverPageCarriesItsSpecialTexts)
{
    ImportRun run;
    const nlohmann::json db = importDemo("demo_special", run);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 9u);

    struct SpecialText {
        const char* text;
        double y; // 271.5 mm minus the old y times 0.025 mm
    };
    const SpecialText cases[] = {{"Revision A", 271.5 - 240.0}, {"Drawn by J. Smith", 271.5 - 250.0}};
    for (const SpecialText& c : cases) {
        SCOPED_TRACE(c.text);
        const nlohmann::json text = textObject(db, "DmgText", c.text);
        ASSERT_FALSE(text.is_null());
        EXPECT_EQ(text["owner"], pages[0]["id"]);
        expectPoint(text["location"], 10.0, c.y);
        EXPECT_EQ(text["layer"], 450);
        EXPECT_EQ(text["textAttributes"], 0x4000);
        EXPECT_EQ(text["height"], 2.5);    // size 3
        EXPECT_EQ(text["attachment"], 10); // justification 0
    }

    const auto properties = objectsOfClass(db, "DMContextPropertyInstance", pages[0]["id"]);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["propId"], 1500);
    EXPECT_EQ(properties[0]["contextType"], 4);
    EXPECT_EQ(properties[0]["layer"], 452);
    expectPoint(properties[0]["location"], 10.0, 271.5 - 260.0);
    EXPECT_EQ(properties[0]["height"], 2.5);
}

// The control page (a logical page: 271.5 mm rounded to the 2.5 mm grid gives 270 mm) carries a
// drawing string of three elements, drawn into a group of its own at the component's position,
// and a chain of two dimensions measured rightwards from its start.
TEST(ImportProjectHost, DemoControlPageCarriesDrawingStringAndDimensionChain)
{
    ImportRun run;
    const nlohmann::json db = importDemo("demo_drawn", run);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 9u);
    const nlohmann::json control = pages[2]["id"];

    // Drawing string at old (2400, 2000): 60 mm, 270 - 50 = 220 mm.
    // One group: the drawing string's. A dimension drawn on its own (not in the chain) would
    // bring a group of its own.
    const auto groups = objectsOfClass(db, "DmgGroup", control);
    ASSERT_EQ(groups.size(), 1u);
    const nlohmann::json group = groups[0]["id"];
    const auto rectangles = objectsOfClass(db, "DmgRectangle", group);
    ASSERT_EQ(rectangles.size(), 1u);
    ASSERT_EQ(rectangles[0]["area"].size(), 2u);
    expectPoint(rectangles[0]["area"][0], 60.0, 220.0);
    expectPoint(rectangles[0]["area"][1], 80.0, 210.0); // corner (800, 400): 20 mm right, 10 mm down
    EXPECT_EQ(rectangles[0]["layer"], 100);             // the page's default layer
    EXPECT_EQ(rectangles[0]["style"], 2);               // old line type 1
    EXPECT_EQ(rectangles[0]["width"], 0.13);            // pen 1
    const auto lines = objectsOfClass(db, "DmgLine", group);
    ASSERT_EQ(lines.size(), 1u);
    expectPoint(lines[0]["start"], 60.0, 215.0);
    expectPoint(lines[0]["end"], 80.0, 215.0);
    const auto texts = objectsOfClass(db, "DmgText", group);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", "S1 Start"}}));
    expectPoint(texts[0]["location"], 61.0, 216.0);
    EXPECT_EQ(texts[0]["layer"], 108); // a text of a drawing string on a layer-100 document
    EXPECT_EQ(texts[0]["height"], 2.5);

    // Dimension chain: start at old (400, 2400), members at x 2400 and 3200 on the same y.
    const auto chains = objectsOfClass(db, "DmgDimensionGroup", control);
    ASSERT_EQ(chains.size(), 1u);
    const nlohmann::json& chain = chains[0];
    EXPECT_EQ(chain["chain"], true);    // record 114 value 7 is 0
    EXPECT_EQ(chain["direction"], 768); // direction code 0: horizontal
    EXPECT_EQ(chain["layer"], 107);
    ASSERT_EQ(chain["points"].size(), 3u);
    const double xs[] = {10.0, 60.0, 80.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectPoint(chain["points"][i], xs[i], 210.0);
    }
    expectPoint(chain["basePoint"], 10.0, 205.0); // the start's end offset (0, 200): 5 mm down
    const auto items = objectsOfClass(db, "DmgDimensionItem", chain["id"]);
    ASSERT_EQ(items.size(), 2u);
    struct Item {
        const char* text;
        double x; // member position plus its text offset (-1000 and -400 old units)
    };
    const Item expected[] = {{"50", 60.0 - 25.0}, {"20", 80.0 - 10.0}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(items[i]["text"], expected[i].text);
        expectPoint(items[i]["textPosition"], expected[i].x, 206.0); // text offset y 160: 4 mm up
        EXPECT_EQ(items[i]["textInfo"]["height"], 2.5);
        EXPECT_EQ(items[i]["textInfo"]["justification"], 11); // justification code 1
    }
}

// Connection designations become connection definition points (symbol 311 of library 0,
// function definition 4.1.1) at their position, carrying their text as the property the text
// record chooses: 118 a colour (31004), 117 a designation (31011, shown as kind 2 by 31045).
TEST(ImportProjectHost, DemoConnectionDesignationsBecomeConnectionDefinitionPoints)
{
    ImportRun run;
    const nlohmann::json db = importDemo("demo_designations", run);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 9u);

    struct Designation {
        int page;
        double x, y;
        const char* property;
        const char* text;
    };
    const Designation cases[] = {
        {1, 50.0, 260.0, "31004.0", "BK"}, // on the upper line of the power-supply page
        {1, 50.0, 250.0, "31004.0", "BU"}, // on the lower line
        {2, 30.0, 260.0, "31011.0", "W1"}, // on the line of the control page
    };
    // The fourth point is the cross-section point of the wiring page.
    const auto points = objectsOfClass(db, "DMConnectionDefinitionPoint");
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Designation& c = cases[i];
        SCOPED_TRACE(c.text);
        const nlohmann::json& point = points[i];
        EXPECT_EQ(point["owner"], pages[c.page]["id"]);
        expectPoint(point["location"], c.x, c.y);
        EXPECT_EQ(point["library"], 0);
        EXPECT_EQ(point["symbol"], 311);
        EXPECT_EQ(point["variant"], 0);
        EXPECT_EQ(point["fctDefTag"], "4.1.1"); // no cable line under it
        EXPECT_EQ(point["properties"][c.property], c.text);
    }
    EXPECT_EQ(points[2]["properties"]["31045.0"], 2);
    EXPECT_FALSE(points[0]["properties"].contains("31045.0"));
}

TEST(ImportProjectHost, TwoRunsGiveTheSameBytes)
{
    const fs::path dir = workDir("twice");
    const fs::path target = dir / "demo.q7p";
    const std::vector<std::string> args = {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target",
                                           target.string()};
    const fs::path library = dir / "demo.q7e" / "DEMOSYM.q7s";
    ASSERT_EQ(runImport(args, dir).status, 0);
    const std::string first = slurp(target);
    const std::string firstLibrary = slurp(library);
    fs::remove_all(dir / "demo");
    fs::remove_all(dir / "demo.q7e");
    fs::remove(target);
    ASSERT_EQ(runImport(args, dir).status, 0);
    EXPECT_EQ(slurp(target), first);
    EXPECT_FALSE(first.empty());
    // The library imported from the demo's old symbol file is written the same way too.
    EXPECT_EQ(slurp(library), firstLibrary);
    EXPECT_FALSE(firstLibrary.empty());
}

TEST(ImportProjectHost, MasterDataOnlyMakesNoPages)
{
    const fs::path dir = workDir("master");
    const fs::path target = dir / "master.q7p";
    const ImportRun run = runImport(
        {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string(), "--master-data-only"}, dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_TRUE(objectsOfClass(db, "DMPage").empty());
    const auto projects = objectsOfClass(db, "DMProject");
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0]["properties"]["10902.0"], 2);
    EXPECT_EQ(db["settings"]["PageBrowserGui.TypeOfSubCounterChars"]["values"], nlohmann::json({2}));
    EXPECT_EQ(projects[0]["functionDefinitionLibraries"], nlohmann::json({"STDFCT"}));
}

TEST(ImportProjectHost, BitmapNameClimbingOutOfItsFolderIsRefused)
{
    const fs::path dir = workDir("climb");
    const fs::path project = dir / "old";
    fs::create_directories(project);
    for (const char* name : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s", "LOGO.BMP"})
        fs::copy_file(demoDir() / name, project / name);
    std::ofstream(project / "P.ZEF", std::ios::binary) << "4001 climbing\r\n"
                                                          "901 1\r\n902 1\r\n"
                                                          "850 400,400,0,0,-102,0\r\n"
                                                          "202 800,400,0,0,P..\\..\\LOGO.BMP\r\n"
                                                          "850 400,800,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n";
    const fs::path target = dir / "out" / "p.q7p";
    fs::create_directories(target.parent_path());
    const ImportRun run = runImport({"import-project", (project / "P.ZEF").string(), "--target", target.string()}, dir);
    EXPECT_NE(run.status, 0);                                                  // an error was reported
    EXPECT_NE(run.err.find("..\\..\\LOGO.BMP"), std::string::npos) << run.err; // message 588 names the file
    EXPECT_FALSE(fs::exists(dir / "LOGO.BMP"));                                // nothing written outside
    EXPECT_FALSE(fs::exists(dir / "out" / "LOGO.BMP"));
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_EQ(objectsOfClass(db, "DMPage").size(), 1u); // the rest of the import went on
    EXPECT_EQ(objectsOfClass(db, "DmgLine").size(), 1u);
}

// A special text the host's placeholder table does not know becomes a plain text and an entry
// of the project's message list; q7host shows that entry, so the user sees what to check.
TEST(ImportProjectHost, ProjectMessageListEntriesAreShown)
{
    const fs::path dir = workDir("projectmessages");
    const fs::path project = dir / "old";
    fs::create_directories(project);
    std::ofstream(project / "P.ZEF", std::ios::binary) << "4001 messages\r\n"
                                                          "901 1\r\n902 1\r\n"
                                                          "850 400,400,0,0,-1401,0\r\n"
                                                          "-1401 0,3,0,0,Customer\r\n";
    const fs::path target = dir / "out" / "p.q7p";
    fs::create_directories(target.parent_path());
    const ImportRun run = runImport({"import-project", (project / "P.ZEF").string(), "--target", target.string()}, dir);
    EXPECT_NE(run.out.find("project message 18.9 (severity 2, object "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("special text 401;"), std::string::npos) << run.out; // the text names the special text
    EXPECT_NE(run.out.find("1 project messages"), std::string::npos) << run.out;
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    ASSERT_EQ(objectsOfClass(db, "DmgText").size(), 1u); // the special text stays on the page as a plain text
}

// A user in the old project's folder names the exchange file alone: its catalogues, parameters
// and bitmap are still found beside it, and the target lands in that folder.
TEST(ImportProjectHost, BareFileNamesAreFoundInTheCurrentFolder)
{
    const fs::path dir = fs::absolute(workDir("bare"));
    const fs::path project = dir / "old";
    fs::create_directories(project);
    for (const auto& entry : fs::directory_iterator(demoDir()))
        fs::copy_file(entry.path(), project / entry.path().filename());
    const HostRun run =
        runQ7Host({"import-project", "DEMO.ZEF", "--target", "demo.q7p"}, (dir / "host").string(), project.string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(project / "demo.q7p"));
}

// The fluid parameters of the old project (1662 the fluid device-tag check, 1900 the hydraulic
// wire numbering) apply to a project with fluid content only. Before, the conversion read a flag
// of its own that no import set, so a fluid project got neither; a later electrical project in
// the same run must not inherit the fluid state of the one before.
TEST(ImportProjectHost, FluidRowsFollowTheContentOfEachProjectInOneRun)
{
    const fs::path dir = workDir("fluid");
    const std::string parameters = "1200 5700\r\n1662 3\r\n1900 H\r\n";
    const fs::path fluid = oldProject(dir / "fluid", parameters, "4001 fluid\r\n901 1\r\n902 22\r\n");
    const fs::path electrical = oldProject(dir / "electrical", parameters,
                                           "4001 electrical\r\n901 1\r\n902 1\r\n850 400,400,0,0,-76,0\r\n"
                                           "102 400,0,1,1,0,0\r\n");
    const ImportRun run = runImport({"import-project", fluid.string(), "--target", (dir / "f.q7p").string(),
                                     "import-project", electrical.string(), "--target", (dir / "e.q7p").string()},
                                    dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    struct Expected {
        const char* file;
        bool fluid;
    };
    for (const Expected& e : {Expected{"f.q7p", true}, Expected{"e.q7p", false}}) {
        SCOPED_TRACE(e.file);
        const nlohmann::json db = nlohmann::json::parse(slurp(dir / e.file));
        EXPECT_EQ(db["settings"]["XDtcDeviceTagCheck.Fluid.ActivateDeviceTagCheck"]["values"],
                  nlohmann::json({e.fluid}));
        const nlohmann::json& wire = db["schemes"]["WireNumberingLog.Schema"];
        EXPECT_EQ(wire["schemes"].contains("VEMORA5_Hydraulics"), e.fluid) << wire;
        // The finishing numbers the wires of the fluid project in its four schemes; the last one,
        // cooling, stays its scheme (it stayed hydraulics while the host refused the three
        // schemes the parameters had not made).
        EXPECT_EQ(wire["lastUsed"], e.fluid ? "VEMORA5_Cooling" : "Standard") << wire;
    }
}

// The database file names its database by the file name only, so the same project written in two
// folders gives the same bytes (before, the folder stood in the file and on macro boxes).
TEST(ImportProjectHost, TheSameProjectInTwoFoldersGivesTheSameBytes)
{
    const fs::path dir = workDir("folders");
    std::vector<std::string> files;
    for (const char* folder : {"first", "second/deeper"}) {
        const fs::path target = dir / folder / "demo.q7p";
        fs::create_directories(target.parent_path());
        const ImportRun run =
            runImport({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string()}, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        files.push_back(slurp(target));
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_EQ(nlohmann::json::parse(files[0])["database"]["file"], "demo.q7p");
}

// An existing target is replaced only with --overwrite; without it nothing is imported.
TEST(ImportProjectHost, AnExistingTargetIsReplacedOnlyWhenAskedTo)
{
    struct Case {
        bool overwrite;
        int status;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.overwrite);
        const fs::path dir = workDir(c.overwrite ? "overwrite" : "keep");
        const fs::path target = dir / "demo.q7p";
        std::ofstream(target) << "the user's own file\n";
        std::vector<std::string> args = {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target",
                                         target.string()};
        if (c.overwrite)
            args.push_back("--overwrite");
        const ImportRun run = runImport(args, dir);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.overwrite) {
            EXPECT_EQ(nlohmann::json::parse(slurp(target))["database"]["kind"], "project");
        } else {
            EXPECT_NE(run.err.find(target.string()), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("--overwrite"), std::string::npos) << run.err;
            EXPECT_EQ(slurp(target), "the user's own file\n");
            EXPECT_FALSE(fs::exists(dir / "demo")); // nothing was imported
            EXPECT_EQ(run.out, "");
        }
    }
}

// A database file that cannot be written is a failure (before, q7host said so and exited 0), and
// no half-written file is left. A folder where the file should go is found before anything is
// imported (a write that fails only at the end is tested in VerbChecksHostTest).
TEST(ImportProjectHost, ADatabaseFileThatCannotBeWrittenExitsWithOne)
{
    const fs::path dir = workDir("unwritable");
    const fs::path target = dir / "demo.q7p";
    fs::create_directories(target / "in the way"); // a folder where the file should go
    const ImportRun run = runImport(
        {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string(), "--overwrite"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(target.string() + " cannot be written: Is a directory"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, ""); // nothing was imported
    EXPECT_TRUE(fs::is_directory(target / "in the way"));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A bitmap or linked document that cannot be copied into the project's folders is named with
// its source and its target, and the import goes on (before, the project silently referred to a
// file that was not there).
TEST(ImportProjectHost, AFileThatCannotBeCopiedIsReported)
{
    const fs::path dir = workDir("nocopy");
    const fs::path project = dir / "old";
    const fs::path source = oldProject(project, "1200 5700\r\n",
                                       "4001 copies\r\n901 1\r\n902 1\r\n922 PMANUAL.PDF\r\n"
                                       "850 400,400,0,0,-102,0\r\n202 800,400,0,0,PLOGO.BMP\r\n");
    fs::copy_file(demoDir() / "LOGO.BMP", project / "LOGO.BMP");
    std::ofstream(project / "MANUAL.PDF") << "a manual\n";
    // Folders stand where the copies should go; the old one is older than its source.
    const fs::path target = dir / "out" / "p.q7p";
    for (const char* place : {"img/LOGO.BMP", "doc/MANUAL.PDF"}) {
        fs::create_directories(dir / "out" / "p" / place / "x");
        fs::last_write_time(dir / "out" / "p" / place,
                            fs::last_write_time(project / "LOGO.BMP") - std::chrono::hours(1));
    }
    const ImportRun run = runImport({"import-project", source.string(), "--target", target.string()}, dir);
    EXPECT_EQ(run.status, 2) << run.err; // a warning makes the import answer false
    for (const char* name : {"LOGO.BMP", "MANUAL.PDF"}) {
        SCOPED_TRACE(name);
        int named = 0;
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("warning: ", 0) == 0 && line.find(std::string("old/") + name) != std::string::npos &&
                line.find(std::string("/") + name, line.find(" to ")) != std::string::npos)
                ++named;
        EXPECT_EQ(named, 1) << run.err;
    }
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_EQ(objectsOfClass(db, "DmgImage").size(), 1u); // the import went on
}

// The log of a run holds what the module handed to the host; the project update action is
// handed the project file that was written (before, its name got the extension twice).
TEST(ImportProjectHost, LogShowsTheProjectUpdateOfTheFileWritten)
{
    const fs::path dir = workDir("log");
    const fs::path target = dir / "demo.q7p";
    const fs::path log = dir / "host.jsonl";
    const ImportRun run = runImport(
        {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string(), "--log", log.string()}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string handed;
    std::istringstream lines(slurp(log));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["kind"] == "action" && entry["text"] == "XPrjActionProjectUpdate")
            handed = entry["params"][0][0].get<std::string>();
    }
    std::string expected = target.string(); // as the module writes paths
    std::replace(expected.begin(), expected.end(), '/', '\\');
    EXPECT_EQ(handed, expected);
    EXPECT_TRUE(fs::exists(target));
}

// The log of a run shows the finishing handed to the host: the names of every placement page
// (old page types 1, 2, 9, 14, 18, 20, 22) evaluated by its placement sets once, and the PLC
// communication data of the project moved once, for the database written.
TEST(ImportProjectHost, LogShowsThePlacementNamesOfEachPageAndThePlcDataOfTheProject)
{
    const fs::path dir = workDir("finishlog");
    const fs::path target = dir / "demo.q7p";
    const fs::path log = dir / "host.jsonl";
    const ImportRun run = runImport(
        {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string(), "--log", log.string()}, dir);
    ASSERT_EQ(run.status, 0) << run.err;

    int placementPages = 0;
    std::istringstream demo(slurp(demoDir() / "DEMO.ZEF"));
    for (std::string line; std::getline(demo, line);) {
        if (line.rfind("902 ", 0) != 0)
            continue;
        const int type = std::atoi(line.c_str() + 4);
        placementPages += type == 1 || type == 2 || type == 9 || type == 14 || type == 18 || type == 20 || type == 22;
    }
    ASSERT_GT(placementPages, 0);

    int evaluations = 0;
    int plcShifts = 0;
    std::istringstream lines(slurp(log));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["kind"] != "action")
            continue;
        evaluations += entry["text"] == "EsFunctionPlacementTools::doInitPlacements";
        plcShifts += entry["text"] == "EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject";
    }
    EXPECT_EQ(evaluations, placementPages);
    EXPECT_EQ(plcShifts, 1);
}

// The structure of the new project follows the old project's structure records (956 pages,
// 957 devices, 958 terminals, 963 interruption points, 966 cables), its fluid content and old
// parameters (1647 the fluid structure, 1279 nested device tags): what a user finds in the
// project object's structure and in the separator settings.
TEST(ImportProjectHost, ProjectStructureFollowsTheOldStructureRecords)
{
    const nlohmann::json tail = {20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019};
    auto withTail = [&tail](std::vector<int> ids) {
        nlohmann::json list = ids;
        for (const auto& id : tail)
            list.push_back(id);
        return list;
    };
    struct Case {
        const char* name;
        std::string records;    // structure records after the header
        std::string parameters; // projekt.v5s lines after its header
        bool fluid;             // a fluid page
        std::map<std::string, nlohmann::json> descriptions;
        std::map<std::string, bool> flags;
        std::map<std::string, bool> separators; // separator settings "ESBase.BmkSet.<key>"
    };
    const std::vector<Case> cases = {
        {"none",
         "",
         "",
         false,
         {{"10002", nlohmann::json::array()},
          {"10004", nlohmann::json::array()},
          {"10050", {11012, 11013}},
          {"10070", {11012, 11013}},
          {"10055", withTail({})},
          {"10075", withTail({})}},
         {{"TakeOverPageNumberToDeviceTag", false}},
         {{"SetSeparatorInNormalDevTags", false},
          {"SetSeparatorInTerminalDevTags", true},
          {"SetSeparatorAtCableDevTags", true},
          {"SetSeparatorInFluidDevTags", false}}},
        {"pages by plant",
         "956 2\r\n",
         "",
         false,
         {{"10002", {1100, 1101, 1102, 1103}},
          {"10050", {10002, 11012, 11013}},
          {"10070", {10002, 10004, 11012, 11013}}},
         {},
         {}},
        {"devices by page number",
         "957 1\r\n",
         "",
         false,
         {{"10055", withTail({})}, {"10075", withTail({})}},
         {{"TakeOverPageNumberToDeviceTag", true}},
         {{"SetSeparatorInNormalDevTags", false}}},
        // cable names in the DIN format (1307 D); without it cables take the visible tag only
        {"cables by location",
         "957 5\r\n966 2\r\n",
         "1307 D\r\n",
         false,
         {{"10061", withTail({10004})}, {"10081", withTail({10002, 10004})}},
         {{"SpecialDINModeForCables", true}},
         {{"SetSeparatorInNormalDevTags", true}, {"SetSeparatorAtCableDevTags", true}}},
        {"fluid structure of a fluid project",
         "957 2\r\n",
         "1647 30\r\n",
         true,
         {{"10063", withTail({10005})}, {"10083", withTail({10005})}, {"10055", withTail({10002, 10004})}},
         {},
         {}},
        {"fluid structure of an electrical project",
         "957 2\r\n",
         "1647 30\r\n",
         false,
         {{"10063", withTail({10002, 10004})}, {"10083", withTail({10002, 10004})}},
         {},
         {}},
        {"nested device tags", "957 2\r\n", "1279 1\r\n", false, {}, {{"NormalDeviceTagsNested", true}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = workDir(std::string("structure_") + std::to_string(&c - cases.data()));
        const fs::path source =
            oldProject(dir / "old", "1200 5700\r\n" + c.parameters,
                       "4001 structure\r\n" + c.records + "901 1\r\n902 " + (c.fluid ? "22" : "1") + "\r\n");
        const ImportRun run = runImport({"import-project", source.string(), "--target", (dir / "s.q7p").string()}, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json db = nlohmann::json::parse(slurp(dir / "s.q7p"));
        const nlohmann::json structure = objectsOfClass(db, "DMProject").at(0)["structure"];
        for (const auto& [id, list] : c.descriptions)
            EXPECT_EQ(structure["descriptions"][id], list) << id;
        for (const auto& [flag, value] : c.flags)
            EXPECT_EQ(structure["flags"][flag], value) << flag;
        for (const auto& [key, value] : c.separators)
            EXPECT_EQ(db["settings"]["ESBase.BmkSet." + key]["values"], nlohmann::json({value})) << key;
    }
}
