// Boxes, device end terminals, PLC texts and potential arrows of the demo project through
// q7host as a user runs it: the summary and the list it prints, the project messages, and what
// the database file holds; a box whose kind is not known is reported.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("boxes_", name); }

nlohmann::json objectOf(const nlohmann::json& db, std::uint32_t id)
{
    for (const auto& o : db["objects"])
        if (o["id"] == id)
            return o;
    return nlohmann::json();
}

// A one-page project of boxes written for a test, imported with the device list.
HostRun importBoxesPage(const fs::path& dir, const std::string& components)
{
    std::ofstream(dir / "projekt.v5s", std::ios::binary) << "1200 5700\r\n";
    std::ofstream(dir / "P.ZEF", std::ios::binary)
        << "4001 boxes\r\n901 1\r\n902 1\r\n903 Boxes\r\n909 2\r\n" + components;
    return runQ7Host(
        {"import-project", (dir / "P.ZEF").string(), "--target", (dir / "p.q7p").string(), "--list", "devices"},
        (dir / "host").string());
}

// The rectangles of the database owned by an object.
std::vector<nlohmann::json> rectanglesOwnedBy(const nlohmann::json& db, const nlohmann::json& owner)
{
    std::vector<nlohmann::json> out;
    for (const auto& rectangle : objectsOfClass(db, "DmgRectangle"))
        if (rectangle["owner"] == owner)
            out.push_back(rectangle);
    return out;
}

} // namespace

TEST(ImportBoxesHost, DemoBoxesPlcTextsAndPotentialArrows)
{
    const fs::path dir = workDir("demo");
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / "DEMO.ZEF";
    const HostRun run =
        runQ7Host({"import-project", demo.string(), "--target", (dir / "demo.q7p").string(), "--list", "devices"},
                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // Every component of the demo has its class.
    EXPECT_EQ(run.err.find("is not converted"), std::string::npos) << run.err;

    // The black box and the PLC box of page 7, the two boxes of the cable-layout page.
    EXPECT_NE(run.out.find("boxes: 4 boxes, 1 location boxes, 0 macro boxes, 1 potential points, 2 interruption "
                           "points"),
              std::string::npos)
        << run.out;
    // The boxes of the cable-layout page moved with its graphics into the page's form copy.
    EXPECT_NE(run.out.find("box   function 1000.5.1  symbol 0/0/0  page -  at 50, 171.5  extent 30 x 20\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("box =A1+L1-A1  function 1000.1.1  symbol 0/0/0  page 7/A1/L1  at 50, 220  extent 64 x 38.4\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("location box +L2  page 7/A1/L1  at 150, 220"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("potential PE  type 3  symbol 0/24/0  page 7/A1/L1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("interruption point -POTENTIAL_SUPPLY_24  sort id 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("interruption point -POTENTIAL_SUPPLY_24  sort id 2"), std::string::npos) << run.out;
    // Both long names were cut to their common 19 characters, and the user is told.
    EXPECT_NE(run.out.find("-POTENTIAL_SUPPLY_24V_MAIN|-POTENTIAL_SUPPLY_24"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("-POTENTIAL_SUPPLY_24V_AUX|-POTENTIAL_SUPPLY_24"), std::string::npos) << run.out;
    // PLC card points are devices with their PLC function definitions.
    EXPECT_NE(run.out.find("device =A1+L1-A2  function 300.1.2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("device =A1+L1-A2  function 300.2.1"), std::string::npos) << run.out;

    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "demo.q7p").string()));
    // The separator of the format "a:b" (parameter 1433) is laid out at the end of the import:
    // at the card point's origin (8, -h) after the empty variable text of A, right of it.
    bool bSeparator = false;
    for (const auto& text : objectsOfClass(db, "DMContextPropertyInstance")) {
        if (text["propId"] != 20901 || text.value("propIndex", 0) != 100)
            continue;
        bSeparator = true;
        EXPECT_EQ(text["layer"], 441);
        EXPECT_EQ(text["attachment"], 10);
        EXPECT_EQ(text["location"][0], 8);
        const nlohmann::json card = objectOf(db, text["owner"].get<std::uint32_t>());
        EXPECT_EQ(card["properties"]["20901.100"], nlohmann::json({{"0", ":"}}));
        // A PLC card point is a placed connection function (placement type 3): finishing the
        // project leaves it the designation its card text "DI:0" gave it (it took its own text
        // 20400, "I0.0", while the host answered every function as placement type 1).
        EXPECT_EQ(card["connPointDesignations"], nlohmann::json::array({"0"}));
        EXPECT_EQ(card["properties"]["20406.0"], "DI");
        EXPECT_EQ(card["properties"]["20400.0"], "I0.0");
    }
    EXPECT_TRUE(bSeparator);
    // The old connection point is a connection breaker; so is the mark beside each arrow.
    int iBreakers = 0;
    for (const auto& reference : objectsOfClass(db, "DMSymbolReference"))
        if (reference["library"] == 0 && reference["symbol"] == 255)
            ++iBreakers;
    EXPECT_EQ(iBreakers, 3);
}

TEST(ImportBoxesHost, BoxOfUnknownKindIsReportedAndTheOthersAreConverted)
{
    const fs::path dir = workDir("minus20");
    std::ofstream(dir / "projekt.v5s", std::ios::binary) << "1200 5700\r\n";
    std::ofstream(dir / "P.ZEF", std::ios::binary) << "4001 boxes\r\n"
                                                      "901 1\r\n902 1\r\n903 Boxes\r\n909 2\r\n"
                                                      "850 2000,2000,0,0,-20,0\r\n853 -A1\r\n101 400,400,7,0,0,0,0\r\n"
                                                      "850 4000,2000,0,0,-10,0\r\n853 -A2\r\n101 400,400,7,0,0,0,0\r\n";
    const HostRun run = runQ7Host({"import-project", (dir / "P.ZEF").string(), "--target", (dir / "p.q7p").string()},
                                  (dir / "host").string());
    EXPECT_NE(run.err.find("The component of old symbol number -20 is not converted"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("-10"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("boxes: 1 boxes,"), std::string::npos) << run.out;
}

// A graphical box (component type 254) is replaced by its frame when the project is finished:
// the frame becomes a rectangle of the page where the box was, and the box function goes. A
// black box beside it stays a box.
TEST(ImportBoxesHost, GraphicalBoxBecomesItsFrameWhenTheProjectIsFinished)
{
    const fs::path dir = workDir("graphical");
    const HostRun run = importBoxesPage(dir, "850 2000,2000,0,254,-10,0\r\n853 -A1\r\n101 2400,1600,7,0,0,0,0\r\n"
                                             "850 2000,6000,0,0,-10,0\r\n853 -A2\r\n101 2400,1600,7,0,0,0,0\r\n");
    EXPECT_NE(run.out.find("boxes: 1 boxes,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("box -A2 "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("-A1"), std::string::npos) << run.out;

    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    const std::vector<nlohmann::json> pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<nlohmann::json> onPage = rectanglesOwnedBy(db, pages[0]["id"]);
    ASSERT_EQ(onPage.size(), 1u);
    // The black box of the same size 100 mm further down shows where the frame lies.
    nlohmann::json box;
    for (const auto& function : objectsOfClass(db, "DMFunction"))
        box = function;
    ASSERT_FALSE(box.is_null());
    const std::vector<nlohmann::json> frames = rectanglesOwnedBy(db, box["id"]);
    ASSERT_EQ(frames.size(), 1u);
    for (int corner = 0; corner < 2; ++corner) {
        SCOPED_TRACE(corner);
        EXPECT_DOUBLE_EQ(onPage[0]["area"][corner][0].get<double>(),
                         box["location"][0].get<double>() + box["extent"][corner][0].get<double>());
        EXPECT_DOUBLE_EQ(onPage[0]["area"][corner][1].get<double>(),
                         box["location"][1].get<double>() + box["extent"][corner][1].get<double>() + 100.0);
    }
    for (const char* look : {"style", "color", "width"})
        EXPECT_EQ(onPage[0].value(look, nlohmann::json()), frames[0].value(look, nlohmann::json())) << look;
}

// A function without a symbol that shares the name of a PLC box becomes a PLC box (function
// definition 301.1.1, symbol 1 of the box's library) whose frame keeps its look on the layer of
// box frames; a box of another name stays as it is.
TEST(ImportBoxesHost, BoxSharingThePlcBoxNameBecomesAPlcBox)
{
    const fs::path dir = workDir("plcname");
    const HostRun run = importBoxesPage(dir, "850 2000,2000,0,0,-13,0\r\n853 -A2\r\n101 2400,1600,7,0,0,0,0\r\n"
                                             "850 2000,6000,0,0,-10,0\r\n853 -A2\r\n101 2400,1600,3,2,0,0,0\r\n"
                                             "850 6000,6000,0,0,-10,0\r\n853 -A3\r\n101 2400,1600,3,2,0,0,0\r\n");
    EXPECT_NE(run.out.find("box -A2  function 1000.2.3  symbol 0/1/0  page 1  at 50, 220"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("box -A2  function 301.1.1  symbol 0/1/0  page 1  at 50, 120"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("box -A3  function 1000.1.1  symbol 0/0/0  page 1  at 150, 120"), std::string::npos)
        << run.out;

    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    std::vector<nlohmann::json> frames;
    for (const auto& function : objectsOfClass(db, "DMFunction"))
        for (const auto& frame : rectanglesOwnedBy(db, function["id"]))
            frames.push_back(frame);
    ASSERT_EQ(frames.size(), 3u);
    const nlohmann::json& adopted = frames[1];
    const nlohmann::json& other = frames[2];
    EXPECT_EQ(adopted["layer"], 306);
    EXPECT_NE(other["layer"], 306);
    for (const char* look : {"style", "color", "width", "styleFactor", "endType"})
        EXPECT_EQ(adopted.value(look, nlohmann::json()), other.value(look, nlohmann::json())) << look;
    EXPECT_EQ(adopted.value("visible", true), true);
}

// Fifty PLC boxes tagged -A1 to -A50 (no plant, no location) and a black box of each of their
// names: every black box becomes a PLC box with the look of its frame on the layer of box frames,
// the PLC boxes stay as they are, and a black box whose name no PLC box has stays a black box.
TEST(ImportBoxesHost, EveryPlcBoxOfManyGivesItsNameSharerItsLook)
{
    const int kBoxes = 50;
    std::string components;
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string x = std::to_string(400 + (i % 10) * 3200);
        components += "850 " + x + "," + std::to_string(2000 + (i / 10) * 2000) + ",0,0,-13,0\r\n853 -A" +
                      std::to_string(i) + "\r\n101 2400,1600,7,0,0,0,0\r\n";
        components += "850 " + x + "," + std::to_string(14000 + (i / 10) * 2000) + ",0,0,-10,0\r\n853 -A" +
                      std::to_string(i) + "\r\n101 2400,1600,3,2,0,0,0\r\n";
    }
    components += "850 400,26000,0,0,-10,0\r\n853 -A51\r\n101 2400,1600,3,2,0,0,0\r\n";
    const fs::path dir = workDir("plcmany");
    // (The page has no catalogues beside it, which the run reports as errors.)
    const HostRun run = importBoxesPage(dir, components);
    ASSERT_TRUE(fs::exists(dir / "p.q7p")) << run.out << run.err;
    for (int i = 1; i <= kBoxes; ++i) {
        SCOPED_TRACE(i);
        const std::string box = "box -A" + std::to_string(i) + "  function ";
        EXPECT_NE(run.out.find(box + "1000.2.3  symbol 0/1/0"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(box + "301.1.1  symbol 0/1/0"), std::string::npos) << run.out;
    }
    EXPECT_NE(run.out.find("box -A51  function 1000.1.1  symbol 0/0/0"), std::string::npos) << run.out;

    // Each adopted box's frame lies on the layer of box frames with the look of the black box's
    // frame, which the black box of the other name keeps on its own layer.
    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    std::set<std::string> adopted;
    std::vector<nlohmann::json> adoptedFrames, blackFrames;
    for (const auto& function : objectsOfClass(db, "DMFunction")) {
        const std::string definition = function.value("fctDefTag", std::string());
        for (const auto& frame : rectanglesOwnedBy(db, function["id"])) {
            if (definition == "301.1.1") {
                adopted.insert(function["fullName"].dump());
                adoptedFrames.push_back(frame);
            } else if (definition == "1000.1.1") {
                blackFrames.push_back(frame);
            }
        }
    }
    EXPECT_EQ(adopted.size(), static_cast<std::size_t>(kBoxes));
    ASSERT_EQ(adoptedFrames.size(), static_cast<std::size_t>(kBoxes));
    ASSERT_EQ(blackFrames.size(), 1u);
    EXPECT_NE(blackFrames[0]["layer"], 306);
    for (const auto& frame : adoptedFrames) {
        EXPECT_EQ(frame["layer"], 306) << frame.dump();
        for (const char* look : {"style", "color", "width", "styleFactor", "endType"})
            EXPECT_EQ(frame.value(look, nlohmann::json()), blackFrames[0].value(look, nlohmann::json())) << look;
    }
}
