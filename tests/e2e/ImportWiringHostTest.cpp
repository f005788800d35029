// The wiring of the demo project through q7host as a user runs it: the summary's wiring line,
// the cable list, and the cable, connection definition line, shield, routing point, terminals,
// terminal strips and plug in the database file.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Demo {
    HostRun run;
    nlohmann::json db;
};

Demo importDemo(const std::string& list)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("wiring_" + list + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / "DEMO.ZEF";
    Demo result;
    result.run = runQ7Host({"import-project", demo.string(), "--target", (dir / "demo.q7p").string(), "--list", list},
                           (dir / "host").string());
    if (result.run.status == 0)
        result.db = nlohmann::json::parse(readWholeFile((dir / "demo.q7p").string()));
    fs::remove_all(dir);
    return result;
}

// The functions of a function definition, in creation order.
std::vector<nlohmann::json> functionsOf(const nlohmann::json& db, const std::string& tag)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : db["objects"])
        if (o.value("fctDefTag", std::string()) == tag)
            out.push_back(o);
    return out;
}

nlohmann::json ownedBy(const nlohmann::json& db, const nlohmann::json& owner, const std::string& className)
{
    for (const auto& o : db["objects"])
        if (o["class"] == className && o["owner"] == owner["id"])
            return o;
    return nlohmann::json();
}

} // namespace

TEST(ImportWiringHost, TheSummaryCountsTheWiringAndTheCableListNamesEachCable)
{
    const Demo demo = importDemo("cables");
    ASSERT_EQ(demo.run.status, 0) << demo.run.out << demo.run.err;
    EXPECT_EQ(demo.run.err.find("1043"), std::string::npos) << "every wiring component is converted: " << demo.run.err;
    // Terminals -X1:1 and -X1:2; the strip -X1 makes of its own data and the strip -X2; the
    // pins -X9:1 and -X9:2 of the plug -X9; the cross-section point and the three connection
    // designations of the other pages. The cables -W1 and -W2 (cables of one name count once).
    EXPECT_NE(demo.run.out.find("wiring: 2 cables, 2 terminals, 2 terminal strips, 2 pins, 1 plugs, 1 shields, "
                                "4 connection definition points"),
              std::string::npos)
        << demo.run.out;
    // -W1 is drawn on the wiring page, on the cable-layout page (whose graphics the page's form
    // copy W1 took over: no page) and on the field-cables page.
    EXPECT_NE(demo.run.out.find("cable -W1  type NYM-J  wires 3x1,5  cross-section 1,5 mm\u00b2  pages 6/A1/L1, -, "
                                "9/A1/L1\n"),
              std::string::npos)
        << demo.run.out;
    EXPECT_NE(demo.run.out.find("cable -W2  type H07RN-F  wires 4  cross-section 2,5mm\u00b2  pages 9/A1/L1\n"),
              std::string::npos)
        << demo.run.out;
    EXPECT_EQ(demo.run.out.find("device "), std::string::npos) << "--list cables lists no devices";
}

TEST(ImportWiringHost, TheDemoWiringIsInTheDatabase)
{
    const Demo demo = importDemo("devices");
    ASSERT_EQ(demo.run.status, 0) << demo.run.out << demo.run.err;
    EXPECT_NE(demo.run.out.find("device -W1  function 300.1.1"), std::string::npos) << demo.run.out;
    EXPECT_NE(demo.run.out.find("device =A1+L1-X2  function 102.2.1"), std::string::npos) << demo.run.out;
    const nlohmann::json& db = demo.db;

    // The cable of the wiring page with its catalogue type, its texts as one block, its article
    // (the others are those of the cable-layout and field-cables pages).
    const auto cables = functionsOf(db, "300.1.1");
    ASSERT_EQ(cables.size(), 4u);
    const nlohmann::json& cable = cables[0]["properties"];
    EXPECT_EQ(cable["20040.0"], "NYM-J");
    EXPECT_EQ(cable["20042.0"], "3x1,5");
    EXPECT_EQ(cable["20043.0"], "1,5 ");
    EXPECT_EQ(cable["20068.0"], 1);
    EXPECT_EQ(cable["20044.0"], "Pump supply");
    EXPECT_EQ(cable["20085.0"], true);
    EXPECT_EQ(cable["20100.1"], "NYM-J-3G1.5");
    EXPECT_EQ(cable["20202.1"], "{p:20201.0:20010.0:0}{p:20201.0:20040.0:0}{p:20201.0:20071.0:0}"
                                "{p:20201.0:20044.0:0}{p:20201.0:20045.0:0}{c:VEMORA 5}");
    EXPECT_EQ(ownedBy(db, cables[0], "DmgLine")["end"], nlohmann::json::array({100.0, -0.0}));

    // The connection definition line's data on the cross-section point lying on it.
    const auto points = functionsOf(db, "4.1.1");
    ASSERT_FALSE(points.empty());
    const nlohmann::json& point = points.back()["properties"];
    EXPECT_EQ(point["31011.0"], "W10");
    EXPECT_EQ(point["31002.0"], "1,5 ");
    EXPECT_EQ(point["31004.0"], "BK");

    // The shield across the cable, drawn upwards from its position.
    const auto shields = functionsOf(db, "401.1.1");
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(ownedBy(db, shields[0], "DmgShielding")["area"], nlohmann::json::parse("[[0.0,0.0],[0.0,-10.0]]"));

    // The routing point: a symbol reference of the routing kind.
    bool routing = false;
    for (const auto& o : db["objects"])
        routing = routing || (o["class"] == "DMSymbolReference" && o.value("wiringType", 0) == 3);
    EXPECT_TRUE(routing);

    // The terminals, the strip the first one makes, the terminal strip and the plug.
    const auto terminals = functionsOf(db, "102.1.1");
    ASSERT_EQ(terminals.size(), 2u);
    EXPECT_EQ(terminals[0]["properties"]["20030.0"], "1");
    EXPECT_EQ(terminals[0]["properties"]["20808.0"], 2);
    EXPECT_EQ(terminals[0]["properties"]["20802.1"], "1|1|A");
    const auto strips = functionsOf(db, "102.2.1");
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0]["fullName"], terminals[0]["fullName"]);
    EXPECT_EQ(strips[0]["properties"]["20806.0"], "Supply terminals");
    EXPECT_EQ(strips[0]["properties"]["20851.0"], true);
    EXPECT_EQ(strips[1]["properties"]["20011.0"], nlohmann::json({{"0", "Terminals of the cabinet"}}));
    const auto plugs = functionsOf(db, "103.2.1");
    ASSERT_EQ(plugs.size(), 1u);
    EXPECT_EQ(plugs[0]["properties"]["20806.0"], "Service socket");
    EXPECT_EQ(functionsOf(db, "103.1.1").size(), 2u);
}
