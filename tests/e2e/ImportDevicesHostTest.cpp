// The devices of the demo project through q7host as a user runs it: the summary and the
// device list it prints, the functions in the database file, and two runs giving the same
// bytes.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("devices_", name); }

HostRun importDemo(const fs::path& dir)
{
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / "DEMO.ZEF";
    return runQ7Host(
        {"import-project", demo.string(), "--target", (dir / "demo.q7p").string(), "--list", "devices", "--overwrite"},
        (dir / "host").string());
}

nlohmann::json deviceOf(const nlohmann::json& db, const std::string& identifier)
{
    for (const auto& o : db["objects"])
        if (o["class"] == "DMFunction" && o.contains("visibleName") &&
            o["visibleName"].dump().find("\"" + identifier + "\"") != std::string::npos)
            return o;
    return nlohmann::json();
}

} // namespace

TEST(ImportDevicesHost, DemoDevicesAreListedAndWritten)
{
    const fs::path dir = workDir("demo");
    const HostRun run = importDemo(dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // No placed symbol of the demo is left unconverted.
    EXPECT_EQ(run.err.find("1017"), std::string::npos) << run.err;
    // K1, S1, K2, the three parts of Q1 and V1; K1 and S1 and K2 carry two points each, the
    // parts one or two, V1 two; the wiring page's cable, terminals, strips, plug and pins; on the
    // boxes page K5 with two points, the device end terminal and the two PLC card points with
    // one each; the cables of the cable-layout page (in its form copy) and of the field-cables
    // page; four articles of the devices and the cable's, and the three articles of the boxes on
    // the cable-layout page, which went to the cable they name.
    EXPECT_NE(run.out.find("devices: 22 devices, 19 connection points, 8 articles, 0 groups"), std::string::npos)
        << run.out;
    // K1 is placed with symbol 5 of the demo's old symbol file, imported into the project's
    // first embedded library.
    EXPECT_NE(run.out.find("device =A1+L1-K1  function 100.1.2  symbol 1/5/0  page 4/A1/L1  at 50, "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("device =A1+L1-S1  function 101.1.1"), std::string::npos) << run.out;

    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "demo.q7p").string()));
    const nlohmann::json k1 = deviceOf(db, "K1");
    ASSERT_FALSE(k1.is_null());
    EXPECT_EQ(k1["connPointDesignations"], nlohmann::json::array({"A1", "A2"}));
    EXPECT_EQ(k1["properties"]["20011.0"], nlohmann::json({{"0", "Main contactor"}}));
    EXPECT_EQ(k1["properties"]["20024.0"], nlohmann::json({{"0", "Cabinet door"}}));
    EXPECT_EQ(k1["properties"]["20027.0"], "230 V AC");
    EXPECT_EQ(k1["properties"]["20100.1"], "3RT2015-1AP01");
    const nlohmann::json k2 = deviceOf(db, "K2");
    ASSERT_FALSE(k2.is_null());
    EXPECT_EQ(k2["properties"]["20100.2"], "3RT2016-1AP01");
    EXPECT_EQ(k2["properties"]["20100.3"], "3RH2911-1HA11");
    EXPECT_EQ(k2["properties"]["40220.0"], nlohmann::json({{"0", "F05"}}));
    const nlohmann::json v1 = deviceOf(db, "V1");
    ASSERT_FALSE(v1.is_null());
    EXPECT_EQ(v1["fctDefTag"], "6001.3.1");
    // The hydraulic valve carries its craft (hydraulics); the contactors carry none.
    EXPECT_EQ(v1["properties"]["20466.0"], 2);
    EXPECT_EQ(k1["properties"]["20466.0"], 0);

    // A second run over the same target writes the same bytes.
    const std::string first = readWholeFile((dir / "demo.q7p").string());
    const HostRun second = importDemo(dir);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first, readWholeFile((dir / "demo.q7p").string()));
}
