// Devices of small old projects written for one case each, imported through q7host as a user
// runs it and checked in what it prints and in the database file it writes: device tags that
// the project's name format refuses, the fluid craft of devices and boxes, the sensor/actor
// switch of the old parameters, a type-255 symbol as main function, the message of a paired
// function that takes its partner's definition, the offset of the connection-point texts and
// the colours of connection lines in the import's language.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path s_demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";

fs::path workDir(const std::string& name) { return freshWorkDir("devcases_", name); }

// Old records, one a line, each ended by CR LF.
std::string lines(const std::vector<std::string>& records)
{
    std::string out;
    for (const std::string& r : records)
        out += r + "\r\n";
    return out;
}

// A small old project: its header records, pages and components, its old project parameters,
// a user settings file (JSON, none when empty), the files of the demo it borrows (the
// catalogues always) and further options of import-project.
struct OldProject {
    OldProject(std::string records_, std::string parameters_ = std::string(), std::string userSettings_ = std::string(),
               std::vector<std::string> demoFiles_ = {}, std::vector<std::string> options_ = {})
        : records(std::move(records_)), parameters(std::move(parameters_)), userSettings(std::move(userSettings_)),
          demoFiles(std::move(demoFiles_)), options(std::move(options_))
    {}
    std::string records;
    std::string parameters;
    std::string userSettings;
    std::vector<std::string> demoFiles;
    std::vector<std::string> options;
};

// The project header of the cases: pages and devices named by plant A1 and location L1 (device
// structure 957 as given).
std::string header(int iDeviceStructure = 2)
{
    return lines({"956 3", "957 " + std::to_string(iDeviceStructure), "959 1", "960 A1", "961 L1"});
}

// Writes the project into its own folder; answers the arguments of its import.
std::vector<std::string> writeProject(const fs::path& dir, const OldProject& project)
{
    std::ofstream(dir / "projekt.v5s", std::ios::binary) << "1200 5700\r\n" + project.parameters;
    std::ofstream(dir / "P.ZEF", std::ios::binary) << "4001 Devices\r\n" + project.records;
    std::vector<std::string> files = {"KABEL.KLB", "STECKER.KLS"};
    files.insert(files.end(), project.demoFiles.begin(), project.demoFiles.end());
    for (const std::string& file : files)
        fs::copy_file(s_demo / file, dir / file, fs::copy_options::overwrite_existing);
    std::vector<std::string> args;
    if (!project.userSettings.empty()) {
        std::ofstream(dir / "user.json", std::ios::binary) << project.userSettings;
        args = {"--config", (dir / "user.json").string()};
    }
    for (const std::string& a : {std::string("import-project"), (dir / "P.ZEF").string(), std::string("--target"),
                                 (dir / "p.q7p").string(), std::string("--list"), std::string("devices")})
        args.push_back(a);
    args.insert(args.end(), project.options.begin(), project.options.end());
    return args;
}

struct Imported {
    HostRun run;
    nlohmann::json db;
};

Imported importProject(const std::string& name, const OldProject& project)
{
    const fs::path dir = workDir(name);
    Imported imported;
    imported.run = runQ7Host(writeProject(dir, project), (dir / "host").string());
    if (fs::exists(dir / "p.q7p"))
        imported.db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    return imported;
}

std::vector<nlohmann::json> functionsOf(const nlohmann::json& db) { return objectsOfClass(db, "DMFunction"); }

// A name as "property=value" elements joined by blanks ("20012.0=K1").
std::string nameText(const nlohmann::json& name)
{
    std::string out;
    if (name.is_array())
        for (const auto& element : name)
            out += (out.empty() ? "" : " ") + element["prop"].get<std::string>() + "=" +
                   element["value"].get<std::string>();
    return out;
}

// The function whose full or visible name holds the element "20012.0=<identifier>".
nlohmann::json functionNamed(const nlohmann::json& db, const std::string& identifier)
{
    const std::string element = "20012.0=" + identifier;
    for (const auto& function : functionsOf(db)) {
        const std::string names = nameText(function.value("fullName", nlohmann::json())) + " " +
                                  nameText(function.value("visibleName", nlohmann::json())) + " ";
        if (names.find(element + " ") != std::string::npos)
            return function;
    }
    return nlohmann::json();
}

std::string refusedTagMessage(const nlohmann::json& function, const std::string& tag)
{
    return "project message 18.10 (severity 1, object " + std::to_string(function["id"].get<unsigned>()) +
           "): The device tag " + tag +
           " does not fit the project's name format; the object keeps only its "
           "visible tag.\n";
}

const char* s_fluidSettings = R"({
  "USER.V5ZefImport.FluidImport.CraftStringHydraulics": "HY",
  "USER.V5ZefImport.FluidImport.SeparatorFreeHierachy": "!",
  "USER.V5ZefImport.FluidImport.SeparatorPlantNo": "#"
})";

} // namespace

// A full tag that the project's name format refuses used to leave the object with no name at
// all, and nobody was told. Now the object keeps its visible tag, and the project's message list
// names the object and the tag; a project message sets no severity flag, so the import succeeds.
TEST(ImportDeviceCasesHost, AFullTagTheNameFormatRefusesKeepsTheVisibleTagAndIsReported)
{
    struct Case {
        const char* name;
        OldProject project;
        std::string identifier; // 20012 of the visible name
        std::string tag;        // the full tag the message names
        std::string rest;       // the rest of the visible tag
    };
    const std::string devicePage = lines({"901 1", "902 1", "903 Devices", "909 2"});
    const std::string contactor = lines({"850 2000,2000,0,1,5,0", "853 =A1+L1-K1", "10 -K1", "851 A1,A2"});
    const std::vector<Case> cases = {
        {"device tags name no plant or location (structure 0)",
         {header(0) + devicePage + contactor},
         "K1",
         "=A1+L1-K1",
         ""},
        {"device tags name no location (structure 4)", {header(4) + devicePage + contactor}, "K1", "=A1+L1-K1", ""},
        {"device tags name no plant (structure 5)", {header(5) + devicePage + contactor}, "K1", "=A1+L1-K1", ""},
        {"fluid device of the user-defined fluid structure without parameter 1647",
         {header() + devicePage + lines({"850 2000,2000,0,180,30,0", "853 -V1", "10 -V1", "851 P,A"}),
          "",
          s_fluidSettings,
          {},
          {"--fluid-user-defined"}},
         "V1",
         "!HY#-V1",
         ""},
        {"black box of a project whose box tags name no plant or location (structure 0)",
         {header(0) + devicePage +
          lines({"850 2000,6000,0,0,-10,0", "853 =A1+L1-A1", "10 -A1", "101 2000,1200,7,0,0,0,0"})},
         "A1",
         "=A1+L1-A1",
         ""},
        {"terminal on an old page of type 20",
         {header() + lines({"901 1", "902 20", "903 Terminals", "909 2", "850 2000,2000,0,100,7,0", "853 =A1+L1-X3:1",
                            "10 -X3:1"})},
         "X3",
         "=A1+L1-X3:1",
         ":1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Imported imported = importProject("refused", c.project);
        EXPECT_EQ(imported.run.status, 0) << imported.run.out << imported.run.err;
        const nlohmann::json function = functionNamed(imported.db, c.identifier);
        ASSERT_FALSE(function.is_null()) << imported.db.dump();
        EXPECT_EQ(nameText(function["fullName"]), "");
        EXPECT_EQ(nameText(function["visibleName"]), "20012.0=" + c.identifier);
        EXPECT_EQ(function.value("nameRest", ""), c.rest);
        EXPECT_NE(imported.run.out.find(refusedTagMessage(function, c.tag)), std::string::npos) << imported.run.out;
        EXPECT_NE(imported.run.out.find(", 1 project messages, 0 form errors, 0 library errors\n"), std::string::npos)
            << imported.run.out;
        // The list of devices still shows it, by the visible tag it kept.
        EXPECT_NE(imported.run.out.find(" -" + c.identifier + " (visible tag only)  function "), std::string::npos)
            << imported.run.out;
    }

    // The same contactor in a project whose device tags name plant and location keeps both
    // names, and nothing is reported.
    const Imported fitting = importProject("fitting", {header(2) + devicePage + contactor});
    EXPECT_EQ(fitting.run.status, 0) << fitting.run.err;
    const nlohmann::json k1 = functionNamed(fitting.db, "K1");
    ASSERT_FALSE(k1.is_null());
    EXPECT_EQ(nameText(k1["fullName"]), "1100.0=A1 1200.0=L1 20012.0=K1");
    EXPECT_EQ(fitting.run.out.find("project message 18"), std::string::npos) << fitting.run.out;
}

// The fluid craft (property 20466) used to be written before a function had its function
// definition, so every function carried 0: fluid boxes passed no craft to what lies inside
// them (a branch inside a hydraulic box became the plain graphic symbol 7000.1.1) and report
// filters by craft found nothing. Now the craft follows the final function definition, and a
// fluid box carries the craft of its component type.
TEST(ImportDeviceCasesHost, FluidDevicesAndBoxesCarryTheirCraft)
{
    const Imported imported = importProject(
        "craft",
        {header() + lines({"901 1", "902 1", "903 Fluid", "909 2",
                           // devices of the four crafts and a contactor
                           "850 2000,9000,0,180,30,0", "853 -V1", "850 4000,9000,0,184,30,0", "853 -V2",
                           "850 6000,9000,0,192,30,0", "853 -V3", "850 8000,9000,0,188,30,0", "853 -V4",
                           "850 10000,9000,0,1,5,0", "853 -K1",
                           // a pneumatic and a hydraulic box, a branch inside each and one outside
                           "850 2000,2000,0,184,-10,0", "853 -A5", "101 4000,4000,7,0,0,0,0",
                           "850 4000,3000,0,0,-256,0", "850 12000,2000,0,180,-10,0", "853 -A6",
                           "101 4000,4000,7,0,0,0,0", "850 14000,3000,0,0,-256,0", "850 20000,3000,0,0,-256,0"})});
    ASSERT_EQ(imported.run.status, 0) << imported.run.out << imported.run.err;
    struct Case {
        const char* identifier;
        const char* tag;
        int craft;
    };
    const Case devices[] = {{"V1", "6001.3.1", 2}, {"V2", "6001.4.1", 3}, {"V3", "6001.6.1", 4}, {"V4", "6001.5.1", 5},
                            {"K1", "100.1.2", 0},  {"A5", nullptr, 3},    {"A6", nullptr, 2}};
    for (const Case& c : devices) {
        SCOPED_TRACE(c.identifier);
        const nlohmann::json function = functionNamed(imported.db, c.identifier);
        ASSERT_FALSE(function.is_null());
        EXPECT_EQ(function.value("fctDefTag", "-"), c.tag ? c.tag : "-"); // a fluid box has no definition
        EXPECT_EQ(function["properties"]["20466.0"], c.craft);
    }
    // Each branch inside a box is the graphic fluid symbol of the box's craft; the branch
    // outside stays a plain routing point.
    std::vector<std::pair<std::string, int>> branches;
    for (const auto& function : functionsOf(imported.db))
        if (function.value("fctDefTag", "").rfind("6001.9.", 0) == 0) {
            branches.emplace_back(function["fctDefTag"], function["properties"]["20466.0"].get<int>());
            EXPECT_EQ(function.value("mainFunction", true), false);
        }
    EXPECT_EQ(branches, (std::vector<std::pair<std::string, int>>{{"6001.9.2", 3}, {"6001.9.1", 2}}));
    EXPECT_EQ(imported.run.out.find("7000.1.1"), std::string::npos) << imported.run.out;
}

// Old parameter 1448 switches the sensor/actor check on: the first letter of the second
// identifier part (20013) of a device's full tag found in the sensor codes of 1452 gives all its
// connection points signal 1, found in the actor codes of 1453 signal 2, otherwise 0. Without
// 1448, or with 1448 = 0, the signals stay as they are. Three projects imported one after the
// other in one run: the check of the first does not reach the others.
TEST(ImportDeviceCasesHost, SensorActorSwitchOfTheOldParameters)
{
    const std::string devices =
        header() + lines({"901 1", "902 1", "903 Devices", "909 2", "850 2000,2000,0,1,5,0", "853 -A1-S3", "851 13,14",
                          "850 4000,2000,0,1,5,0", "853 -A1-Y2", "851 13,14", "850 6000,2000,0,1,5,0", "853 -A1-H1",
                          "851 13,14", "850 8000,2000,0,1,5,0", "853 -K1", "851 13,14"});
    struct Case {
        const char* name;
        std::string parameters;
        std::vector<int> signals; // of -A1-S3, -A1-Y2, -A1-H1, -K1; -1: no signal written
    };
    const std::vector<Case> cases = {
        {"check on", "1448 1\r\n1452 S\r\n1453 KY\r\n", {1, 2, -1, -1}},
        {"check off", "1448 0\r\n1452 S\r\n1453 KY\r\n", {-1, -1, -1, -1}},
        {"no parameter 1448", "1452 S\r\n1453 KY\r\n", {-1, -1, -1, -1}},
    };
    const fs::path dir = workDir("sensoractor");
    std::vector<std::string> args;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path project = dir / std::to_string(i);
        fs::create_directories(project);
        const std::vector<std::string> more = writeProject(project, {devices, cases[i].parameters});
        args.insert(args.end(), more.begin(), more.end());
    }
    const HostRun run = runQ7Host(args, (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / std::to_string(i) / "p.q7p").string()));
        const char* identifiers[] = {"A1", "A1", "A1", "K1"};
        const char* parts[] = {"S3", "Y2", "H1", nullptr};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            nlohmann::json device;
            for (const auto& function : functionsOf(db)) {
                const std::string full = nameText(function["fullName"]);
                if (parts[k] ? full.find(std::string("20013.0=") + parts[k]) != std::string::npos
                             : full == "1100.0=A1 1200.0=L1 20012.0=K1" || full == "20012.0=K1")
                    device = function;
            }
            ASSERT_FALSE(device.is_null()) << identifiers[k];
            if (c.signals[k] < 0) {
                EXPECT_FALSE(device.contains("logicalDefinition")) << device.dump();
                continue;
            }
            ASSERT_EQ(device["logicalDefinition"].size(), 2u);
            for (const auto& point : device["logicalDefinition"])
                EXPECT_EQ(point["signal"], c.signals[k]);
        }
    }
}

// A symbol of component type 255 takes the function definition of its symbol; one of a coil or
// a contact (category 100 or 101) becomes a main function of definition 1301.99.1 whose first
// connection point stays unnamed; one of another definition keeps it and names every point.
// Each gets 20021.
TEST(ImportDeviceCasesHost, AType255SymbolOfACoilOrContactIsAMainFunction)
{
    const Imported imported =
        importProject("type255", {lines({"956 3", "957 2", "959 1", "960 A1", "961 L1", "950 DEMOSYM"}) +
                                      lines({"901 1", "902 1", "903 Devices", "909 2", "850 2000,2000,0,255,5,0",
                                             "853 -K7", "851 A1,A2", "850 4000,2000,0,255,6,0", "853 -S7", "851 13,14",
                                             "850 6000,2000,0,255,15,0", "853 -V7", "851 P,A"}),
                                  "",
                                  "",
                                  {"PRJ_DATA.ASC", "DEMOSYM.ASC"}});
    ASSERT_EQ(imported.run.status, 0) << imported.run.out << imported.run.err;
    struct Case {
        const char* identifier;
        const char* tag;
        nlohmann::json main; // null: the function was not told
        std::vector<std::string> points;
    };
    const Case cases[] = {{"K7", "1301.99.1", true, {"", "A2"}},  // symbol K, 100.1.2
                          {"S7", "1301.99.1", true, {"", "14"}},  // symbol S, 101.1.1
                          {"V7", "5.90.4", nullptr, {"P", "A"}}}; // symbol KONT, 5.90.4
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const nlohmann::json function = functionNamed(imported.db, c.identifier);
        ASSERT_FALSE(function.is_null());
        EXPECT_EQ(function["fctDefTag"], c.tag);
        EXPECT_EQ(function.value("mainFunction", nlohmann::json()), c.main);
        EXPECT_EQ(function["connPointDesignations"], nlohmann::json(c.points));
        EXPECT_EQ(function["properties"]["20021.0"], true);
    }
    EXPECT_NE(imported.run.out.find("device -K7  function 1301.99.1  symbol 1/5/0"), std::string::npos)
        << imported.run.out;
}

// The second function of a pair cross-reference (component types 151 and 152 of one name and
// the same connection points; fluid types 150 and 153 of one name) takes the function
// definition of the first, and the project's message list says so (project message 5 read
// "Note on the cable overview", which named something else).
TEST(ImportDeviceCasesHost, APairedFunctionThatTakesItsPartnersDefinitionIsReported)
{
    const Imported imported = importProject(
        "pairs",
        {header() + lines({"901 1", "902 1", "903 Devices", "909 2", "850 2000,2000,0,151,5,0", "853 -K9", "851 13,14",
                           "850 6000,2000,0,152,5,0", "853 -K9", "851 13,14", "850 2000,6000,0,150,5,0", "853 -V9",
                           "851 P,A", "850 6000,6000,0,153,5,0", "853 -V9", "851 P,A"})});
    ASSERT_EQ(imported.run.status, 0) << imported.run.out << imported.run.err;
    for (const char* line : {"device -K9  function 100.5.1  symbol -  page 1/A1/L1  at 150, 220",
                             "device -V9  function 6001.1.1  symbol -  page 1/A1/L1  at 150, 120"})
        EXPECT_NE(imported.run.out.find(line), std::string::npos) << line << "\n" << imported.run.out;
    for (const char* text : {": A function took the function definition of the function it is paired with: -K9:13;14\n",
                             ": A function took the function definition of the function it is paired with: -V9\n"})
        EXPECT_NE(imported.run.out.find(text), std::string::npos) << text << imported.run.out;
    EXPECT_EQ(imported.run.out.find("cable overview"), std::string::npos) << imported.run.out;
}

// Old parameters 1225 and 1226 give the offset of the connection-point texts in the symbol
// libraries the project import makes of its old symbol files; a parameter the project lacks
// keeps that coordinate of the installation's offset (2.3, 1.3), so 1225 alone moves the texts
// only across.
TEST(ImportDeviceCasesHost, ConnectionPointTextsTakeTheOffsetOfTheOldParameters)
{
    const std::string records =
        lines({"956 3", "957 2", "959 1", "960 A1", "961 L1", "950 DEMOSYM", "901 1", "902 1", "903 Devices", "909 2"});
    // The locations of the connection-point texts (20028) of the library, in id order.
    auto textsOf = [&](const std::string& name, const std::string& parameters) {
        const fs::path dir = workDir(name);
        const HostRun run = runQ7Host(writeProject(dir, {records, parameters, "", {"PRJ_DATA.ASC", "DEMOSYM.ASC"}}),
                                      (dir / "host").string());
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const nlohmann::json library = nlohmann::json::parse(readWholeFile((dir / "p.q7e" / "DEMOSYM.q7s").string()));
        std::vector<std::pair<double, double>> out;
        for (const auto& o : library["objects"])
            if (o["class"] == "DMContextPropertyInstance" && o.value("propId", 0) == 20028)
                out.emplace_back(o["location"][0].get<double>(), o["location"][1].get<double>());
        return out;
    };
    const auto installation = textsOf("offset_none", "");
    const auto both = textsOf("offset_both", "1225 4\r\n1226 2\r\n");
    const auto acrossOnly = textsOf("offset_across", "1225 4\r\n");
    ASSERT_FALSE(installation.empty());
    ASSERT_EQ(both.size(), installation.size());
    ASSERT_EQ(acrossOnly.size(), installation.size());
    bool bMovedAcross = false, bMovedUp = false;
    for (std::size_t i = 0; i < installation.size(); ++i) {
        SCOPED_TRACE(i);
        bMovedAcross = bMovedAcross || both[i].first != installation[i].first;
        bMovedUp = bMovedUp || both[i].second != installation[i].second;
        EXPECT_EQ(acrossOnly[i].first, both[i].first);
        EXPECT_EQ(acrossOnly[i].second, installation[i].second);
    }
    EXPECT_TRUE(bMovedAcross);
    EXPECT_TRUE(bMovedUp);
}

// A colour given in two or more languages is looked up in the project's colour table in the
// project's language. A new project now speaks the language of the import request; before, it
// had none, so every such colour counted as not in the table and the table lost its name. A
// colour of one language is taken as it is, without the table.
TEST(ImportDeviceCasesHost, ColoursOfSeveralLanguagesAreLookedUpInTheLanguageOfTheImport)
{
    const std::vector<std::string> twoLanguages = {"103003 \x1f"
                                                   "D",
                                                   "998 BN",
                                                   "998 \x1f"
                                                   "E",
                                                   "998 BR"};
    struct Case {
        const char* name;
        std::vector<std::string> colour; // the colour record and its continuation lines
        std::vector<std::string> options;
        const char* code; // property 31004 of the cross-section point: the colour's text
        bool unlisted;    // the colour goes on as multi-language text (20901.1)
        bool named;       // the table names code BN by the colour
    };
    const std::vector<Case> cases = {
        {"German: BN is in the table", twoLanguages, {"--language", "de_DE"}, "BN", false, true},
        {"English: BR is not", twoLanguages, {"--language", "en_US"}, "BR", true, false},
        {"no language: no text to look up", twoLanguages, {}, "", true, false},
        {"one language: taken as it is", {"103003 BR"}, {"--language", "de_DE"}, "BR", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> records = {"901 1",
                                            "902 1",
                                            "903 Wiring",
                                            "909 2",
                                            "850 6000,2000,0,0,-308,0",
                                            "850 2000,2000,0,0,-81,0",
                                            "103 8000,0,7,0,0,0,0,-80,0,3,0,0",
                                            "103004 W5"};
        records.insert(records.end(), c.colour.begin(), c.colour.end());
        const Imported imported = importProject("colours", {header() + lines(records), "", "", {}, c.options});
        ASSERT_EQ(imported.run.status, 0) << imported.run.out << imported.run.err;
        nlohmann::json point;
        for (const auto& o : imported.db["objects"])
            if (o["class"] == "DMConnectionDefinitionPoint")
                point = o;
        ASSERT_FALSE(point.is_null());
        EXPECT_EQ(point["properties"]["31004.0"], c.code);
        const nlohmann::json both = {{"de_DE", "BN"}, {"en_US", "BR"}};
        if (c.unlisted)
            EXPECT_EQ(point["properties"]["20901.1"], both);
        else
            EXPECT_FALSE(point["properties"].contains("20901.1"));
        const nlohmann::json& names = imported.db["settings"]["ConnectionSettingsGui.ColorName"]["values"];
        if (c.named) {
            ASSERT_GT(names.size(), 1u);
            EXPECT_EQ(names[1], both);
        } else {
            EXPECT_TRUE(names.empty()) << names.dump();
        }
    }
}
