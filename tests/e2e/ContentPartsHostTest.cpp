// What an old installation's articles and devices become, through q7host as a user runs it.
//
// Articles: the parts database keys its articles by part number and variant only, whatever
// their kind. Each row imports a contactor file, cable catalogue or plug catalogue whose article
// numbers are those of articles of another kind in a parts database made from the demo, in every
// import mode the verbs offer: the run fails naming each such article, and the parts database
// file stays byte for byte as it was.
//
// Devices: the parts of a multi-part device are found by their device tag. Each row places the
// parts of -Q1 (the symbol files of tests/fixtures/symbols/multipart) and gives one part a second
// device tag record, with and without another device on the page; the new project holds the
// devices the final tags say.

#include <gtest/gtest.h>

#include "CatalogueBuilder.h"
#include "DemoVariant.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- articles of another kind

// The import modes of the catalogue verbs.
const char* const kModes[] = {"create", "update", "create-update"};

// One file imported over articles of another kind.
struct KindCase {
    const char* what;
    const char* verb;
    const char* file; // the file written for the row, in the test's folder
    // The articles the run names: "part number (variant 1) as a ... article".
    std::vector<std::string> named;
    const char* fileKind; // "a cable catalogue", "a plug catalogue", "a contactor definition file"
};

class ContentPartsHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = freshWorkDir("content_parts_", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    HostRun runParts(const fs::path& parts, std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--parts", parts.string()});
        return runQ7Host(args, (m_dir / "run").string());
    }

    // The parts database of the demo's catalogues and contactors, and one plug more whose part
    // number a cable can have (BUS-4).
    fs::path demoPartsDatabase()
    {
        const fs::path parts = m_dir / "parts.json";
        writeBytes(m_dir / "BUS.KLS", buildCatalogue({plugRecord("BUS-4", "4", "1", {"1", "2", "3", "4"})}));
        const HostRun made =
            runParts(parts, {"import-cable-definitions", demo("KABEL.KLB"), "import-plug-definitions",
                             demo("STECKER.KLS"), "import-plug-definitions", (m_dir / "BUS.KLS").string(),
                             "import-contactor-definitions", demo("SCHUETZ.DAT")});
        EXPECT_EQ(made.status, 0) << made.out << made.err;
        return parts;
    }

    fs::path m_dir;
};

} // namespace

TEST_F(ContentPartsHost, AnImportNeverChangesAnArticleOfAnotherKind)
{
    // The demo's contactor file with the part numbers of the demo's cable LIYY-3 and plug X1.
    copyDemoTo(m_dir / "demo");
    ASSERT_TRUE(replaceInFile(m_dir / "demo" / "SCHUETZ.DAT", "997036 DILM9-10,", "997036 LIYY-3,"));
    ASSERT_TRUE(replaceInFile(m_dir / "demo" / "SCHUETZ.DAT", "997036 DILA-11,", "997036 X1,"));
    fs::copy_file(m_dir / "demo" / "SCHUETZ.DAT", m_dir / "OVER.DAT");
    // Cables numbered like the plug BUS-4 and the contactor DILM9-10 (numbered wires, no
    // cross-section: type and wire count); plugs of the cable LIYY-3 and the contactor DILA-11.
    CatalogueRecord bus = cableRecord("BUS", 1, "4");
    bus.byte(0);
    CatalogueRecord dilm = cableRecord("DILM9", 1, "10");
    dilm.byte(0);
    CatalogueRecord fresh = cableRecord("NEW", 1, "2");
    fresh.byte(0);
    writeBytes(m_dir / "OVERPLUG.KLB", buildCatalogue({fresh, bus}));
    writeBytes(m_dir / "OVERCONT.KLB", buildCatalogue({dilm}));
    writeBytes(m_dir / "OVERCABLE.KLS", buildCatalogue({plugRecord("LIYY-3", "2", "1", {"1", "2"})}));
    writeBytes(m_dir / "OVERCONT.KLS",
               buildCatalogue({plugRecord("NEWPLUG", "1", "1", {"1"}), plugRecord("DILA-11", "2", "1", {"1", "2"})}));

    const KindCase cases[] = {
        {"a contactor file over a cable and a plug article",
         "import-contactor-definitions",
         "OVER.DAT",
         {"LIYY-3 (variant 1) as a cable article", "X1 (variant 1) as a plug article"},
         "a contactor definition file"},
        {"a cable catalogue over a plug article",
         "import-cable-definitions",
         "OVERPLUG.KLB",
         {"BUS-4 (variant 1) as a plug article"},
         "a cable catalogue"},
        {"a cable catalogue over a contactor article",
         "import-cable-definitions",
         "OVERCONT.KLB",
         {"DILM9-10 (variant 1) as a contactor article"},
         "a cable catalogue"},
        {"a plug catalogue over a cable article",
         "import-plug-definitions",
         "OVERCABLE.KLS",
         {"LIYY-3 (variant 1) as a cable article"},
         "a plug catalogue"},
        {"a plug catalogue over a contactor article",
         "import-plug-definitions",
         "OVERCONT.KLS",
         {"DILA-11 (variant 1) as a contactor article"},
         "a plug catalogue"},
    };
    const fs::path parts = demoPartsDatabase();
    const std::string before = readWholeFile(parts);
    ASSERT_TRUE(contains(before, "\"LIYY-3\"") && contains(before, "\"BUS-4\"") && contains(before, "\"DILA-11\""));
    for (const KindCase& c : cases) {
        for (const char* mode : kModes) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + mode);
            writeBytes(parts, before);
            const HostRun run = runParts(parts, {c.verb, (m_dir / c.file).string(), "--mode", mode});
            const std::string told = run.out + run.err;
            EXPECT_EQ(run.status, 2) << told;
            for (const std::string& article : c.named) {
                const std::string message = std::string(c.file) +
                                            " was not imported: the parts database holds the article " + article +
                                            ", and " + c.fileKind + " never changes an article of another kind.";
                EXPECT_TRUE(contains(told, message)) << message << " in\n" << told;
            }
            EXPECT_TRUE(contains(told, "messages: 0 fatal errors, " + std::to_string(c.named.size()) + " errors"))
                << told;
            EXPECT_TRUE(contains(run.err, "the parts database " + parts.string() + " is left as it was")) << told;
            EXPECT_TRUE(readWholeFile(parts) == before) << "the parts database is as it was";
        }
    }

    // The files over a parts database without those articles are imported (all but the plug
    // LIYY-3, which the contactor file makes a contactor article first).
    const HostRun other =
        runParts(m_dir / "other.json",
                 {"import-contactor-definitions", (m_dir / "OVER.DAT").string(), "import-cable-definitions",
                  (m_dir / "OVERPLUG.KLB").string(), "import-cable-definitions", (m_dir / "OVERCONT.KLB").string(),
                  "import-plug-definitions", (m_dir / "OVERCONT.KLS").string()});
    EXPECT_EQ(other.status, 0) << other.out << other.err;
    EXPECT_TRUE(contains(readWholeFile(m_dir / "other.json"), "\"DILM9-10\"")) << other.out;
}

// ---------------------------------------------------------------- multi-part devices

namespace {

// The parts of -Q1 (component types 11, 12 and 13 from symbols 1, 2 and 3 of MPA, 400 units
// apart at one y), whose combined symbol is symbol 100 of MPB. `tags` gives each part's device
// tag records in order; `before` is placed on the page before the parts.
std::string multiPartProject(const std::vector<std::vector<std::string>>& tags, const std::string& before)
{
    std::string text =
        "4001 multi-part device whose part gets a second device tag\r\n950 MPA,MPB\r\n901 1\r\n902 1\r\n";
    text += before;
    for (std::size_t i = 0; i < 3; ++i) {
        text += "850 " + std::to_string(400 * (i + 1)) + ",400,0," + std::to_string(11 + i) + "," +
                std::to_string(i + 1) + ",0\r\n";
        for (const std::string& tag : tags[i])
            text += "853 " + tag + "\r\n";
        text += "851 " + std::to_string(i + 1) + "\r\n";
    }
    return text;
}

// A folder of an old project beside the symbol files of the parts and the demo's catalogues and
// parameters (made when missing); P.ZEF is the test's.
void makeMultiPartFolder(const fs::path& old)
{
    fs::create_directories(old);
    for (const char* file : {"MPA.ASC", "MPB.ASC"})
        fs::copy_file(fs::path(ZEF_FIXTURE_DIR) / "symbols" / "multipart" / file, old / file);
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        fs::copy_file(demoDir() / file, old / file);
}

// A lone part A (type 11) of another device, far right of -Q1.
const char* const kOtherDevice = "850 3000,400,0,11,1,0\r\n853 -B1\r\n851 1\r\n";

struct TagCase {
    const char* what;
    std::vector<std::vector<std::string>> tags;
    bool otherDevice;
    // The devices of the new project: device tag, function definition and symbol, one per
    // function, sorted.
    std::vector<std::string> devices;
};

// "device -Q1  function 203.1.4  symbol 2/100/0" of each device line of --list devices.
std::vector<std::string> listedDevices(const std::string& out)
{
    std::vector<std::string> devices;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, 7, "device ") != 0)
            continue;
        const std::size_t page = line.find("  page ");
        devices.push_back(line.substr(0, page));
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

} // namespace

TEST_F(ContentPartsHost, APartWhoseDeviceTagChangesJoinsTheDeviceOfItsNewTag)
{
    const std::string combined = "device -Q1  function 203.1.4  symbol 2/100/0";
    const std::string otherDevice = "device -B1  function 203.1.1  symbol 1/1/0";
    const std::vector<std::string> apart = {"device -Q1  function 203.1.1  symbol 1/1/0",
                                            "device -Q1  function 203.1.1  symbol 1/3/0",
                                            "device -Q2  function 203.1.1  symbol 1/2/0"};
    std::vector<std::string> apartAndOther = apart;
    apartAndOther.push_back(otherDevice);
    std::sort(apartAndOther.begin(), apartAndOther.end());
    const TagCase cases[] = {
        {"the first part's tag is given twice", {{"-Q1", "-Q1"}, {"-Q1"}, {"-Q1"}}, false, {combined}},
        {"the first part's tag changes to -Q1, alone on the page",
         {{"-A0", "-Q1"}, {"-Q1"}, {"-Q1"}},
         false,
         {combined}},
        {"the first part's tag changes to -Q1, with another device on the page",
         {{"-A0", "-Q1"}, {"-Q1"}, {"-Q1"}},
         true,
         {otherDevice, combined}},
        {"the second part's tag changes to -Q2, alone on the page", {{"-Q1"}, {"-Q1", "-Q2"}, {"-Q1"}}, false, apart},
        {"the second part's tag changes to -Q2, with another device on the page",
         {{"-Q1"}, {"-Q1", "-Q2"}, {"-Q1"}},
         true,
         apartAndOther},
    };
    int row = 0;
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path old = m_dir / ("old" + std::to_string(row));
        const fs::path target = m_dir / ("new" + std::to_string(row) + ".q7p");
        ++row;
        makeMultiPartFolder(old);
        writeBytes(old / "P.ZEF", multiPartProject(c.tags, c.otherDevice ? kOtherDevice : ""));
        const HostRun run =
            runQ7Host({"import-project", (old / "P.ZEF").string(), "--target", target.string(), "--list", "devices"},
                      (m_dir / "run").string());
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        std::vector<std::string> expected = c.devices;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listedDevices(run.out), expected) << run.out;
        // One function per device line: no part is imported twice.
        const nlohmann::json db = nlohmann::json::parse(readWholeFile(target));
        std::size_t functions = 0;
        for (const auto& object : db["objects"])
            if (object["class"] == "DMFunction")
                ++functions;
        EXPECT_EQ(functions, expected.size());
    }
}

// The device made of the parts of a multi-part device shows the device tag of its first part: a
// later part's own visible tag that differs is named with the first part's in its place (before,
// it vanished without a word); one that the device shows all the same is not.
TEST_F(ContentPartsHost, ALaterPartsVisibleTagThatTheDeviceDoesNotShowIsNamed)
{
    const std::string combined = "device -Q1  function 203.1.4  symbol 2/100/0";
    const struct {
        const char* what;
        const char* tagOfPart2;
        std::string message; // "" when nothing is named
    } cases[] = {
        {"another visible tag", "10 -QPART2\r\n",
         "message: P line 10: Record 10 holds the device tag '-QPART2' of the component at P line 8, page 1, device "
         "-Q1; the first part of its device (P line 5) gives the device tag '-Q1' in its place, so it is not "
         "converted.\n"},
        {"the visible tag the device shows", "10 -Q1\r\n", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path old = m_dir / ("later" + std::to_string(row));
        const fs::path target = m_dir / ("later" + std::to_string(row) + ".q7p");
        ++row;
        makeMultiPartFolder(old);
        std::string project = multiPartProject({{"-Q1"}, {"-Q1"}, {"-Q1"}}, "");
        const std::string secondPart = "853 -Q1\r\n851 2\r\n";
        ASSERT_NE(project.find(secondPart), std::string::npos);
        project.replace(project.find(secondPart), secondPart.size(),
                        std::string("853 -Q1\r\n") + c.tagOfPart2 + "851 2\r\n");
        writeBytes(old / "P.ZEF", project);
        const HostRun run =
            runQ7Host({"import-project", (old / "P.ZEF").string(), "--target", target.string(), "--list", "devices"},
                      (m_dir / "run").string());
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(listedDevices(run.out), std::vector<std::string>{combined}) << run.out;
        if (c.message.empty()) {
            EXPECT_TRUE(contains(run.out, " 0 messages,")) << run.out << run.err;
        } else {
            EXPECT_TRUE(contains(run.err, c.message)) << run.err;
            EXPECT_TRUE(contains(run.out, " 1 messages,")) << run.out << run.err;
        }
    }
}
