// Two imports in one q7host process: each row imports a first old file A and then a second file
// B on one command line, and B must give the same database as when q7host imports B alone.
// Each row's A leaves one kind of the state the module keeps in the process while it imports
// (the symbol mapping, the multi-part list of a project, the cable naming, the sensor/actor
// codes, the device-tag and name parsers, the offset of connection-point texts, the
// interruption-point names to shorten, the box lists, the macro placeholders) set in a way that
// changes B when it is taken over. The PLC text layouts have no row: what an import left of them
// only ever reached that import's own functions. The database files are compared as written,
// without the database's id (the second database of a process gets the next id).

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kDemo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
const fs::path kFixtures = fs::path(ZEF_FIXTURE_DIR);

// The files of an old project folder: written text, or a file copied from the demo ("demo:NAME")
// or from the fixtures ("fixture:PATH"). Every folder also gets the demo's catalogues and, when
// it names none of its own, old parameters of the version record only.
using Folder = std::map<std::string, std::string>;

struct Row {
    const char* id;                    // the row's name in the test's name
    const char* state;                 // the kind of state A leaves behind
    Folder a;                          // the folder of A
    Folder b;                          // the folder of B
    std::vector<std::string> global;   // options of the whole line (and of the setup)
    std::vector<std::string> setup;    // run before, alone, in both runs (a target B adds to)
    std::vector<std::string> first;    // the verb of A
    std::vector<std::string> second;   // the verb of B
    std::vector<std::string> compared; // files below the output folder that B writes
    std::string settings;              // a user settings file for both runs (JSON), or none
};

// In the verbs: {A} and {B} the two folders, {OUT} the output folder of the run ({OUT}/first
// for the verb of A), {FIX} the fixtures.
std::vector<std::string> expand(const std::vector<std::string>& words, const fs::path& dir, const fs::path& out)
{
    std::vector<std::string> result;
    for (std::string word : words) {
        for (const auto& [name, value] : {std::pair<std::string, std::string>{"{A}", (dir / "a").string()},
                                          {"{B}", (dir / "b").string()},
                                          {"{OUT}", out.string()},
                                          {"{FIX}", kFixtures.string()}})
            for (std::size_t at = word.find(name); at != std::string::npos; at = word.find(name))
                word.replace(at, name.size(), value);
        result.push_back(word);
    }
    return result;
}

void writeFolder(const fs::path& dir, const Folder& files)
{
    fs::create_directories(dir);
    for (const char* catalogue : {"KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(kDemo / catalogue, dir / catalogue);
    if (!files.count("projekt.v5s"))
        std::ofstream(dir / "projekt.v5s", std::ios::binary) << "1200 5700\n";
    for (const auto& [name, content] : files) {
        fs::create_directories((dir / name).parent_path());
        if (content.rfind("demo:", 0) == 0)
            fs::copy_file(kDemo / content.substr(5), dir / name, fs::copy_options::overwrite_existing);
        else if (content.rfind("fixture:", 0) == 0)
            fs::copy_file(kFixtures / content.substr(8), dir / name, fs::copy_options::overwrite_existing);
        else
            std::ofstream(dir / name, std::ios::binary) << content;
    }
}

// A database file as a user reads it, without what names the database in this process.
nlohmann::json readDatabase(const fs::path& file)
{
    std::ifstream in(file);
    nlohmann::json db = nlohmann::json::parse(in, nullptr, false);
    if (db.is_object() && db.contains("database")) {
        db["database"].erase("id");
        for (nlohmann::json& library : db["embeddedLibraries"])
            library.erase("database");
    }
    return db;
}

// Runs the setup alone, then q7host with the words; the host's answer.
HostRun runLine(const Row& row, const fs::path& dir, const fs::path& out, bool withFirst)
{
    fs::create_directories(out / "first");
    std::vector<std::string> global = expand(row.global, dir, out);
    if (!row.settings.empty()) {
        global.push_back("--config");
        global.push_back((dir / "settings.json").string());
    }
    const std::string log = (dir / (withFirst ? "together" : "alone")).string();
    if (!row.setup.empty()) {
        std::vector<std::string> setup = global;
        for (const std::string& word : expand(row.setup, dir, out))
            setup.push_back(word);
        const HostRun prepared = runQ7Host(setup, log + "_setup");
        EXPECT_EQ(prepared.status, 0) << prepared.out << prepared.err;
    }
    std::vector<std::string> line = global;
    if (withFirst)
        for (const std::string& word : expand(row.first, dir, out / "first"))
            line.push_back(word);
    for (const std::string& word : expand(row.second, dir, out))
        line.push_back(word);
    return runQ7Host(line, log);
}

// The old projects and files of the rows.
const char* const kSymbolProject = "4001 a device of the demo's symbol file\n950 DEMOSYM\n901 1\n902 1\n"
                                   "850 2000,2000,0,1,5,0\n853 -K1\n10 -K1\n851 A1,A2\n";
const char* const kCableProject = "4001 a cable\n956 0\n957 2\n966 2\n901 1\n902 1\n"
                                  "850 2000,4000,0,0,-93,0\n109004 7\n";
// Tags of two name parts: the second (S1, K1) begins with the letter the sensor/actor codes test.
const char* const kSensorProject = "4001 a sensor and an actor\n950 DEMOSYM\n901 1\n902 1\n"
                                   "850 2000,2000,0,1,5,0\n853 -1-S1\n10 -1-S1\n851 A1,A2\n"
                                   "850 4000,2000,0,1,5,0\n853 -2-K1\n10 -2-K1\n851 A1,A2\n";
const char* const kEmptyProject = "4001 a target for a macro\n901 1\n902 1\n850 400,400,0,0,-76,0\n"
                                  "102 4000,0,1,1,0,0\n";
const char* const kFormHead = "600 3001\n601 20240301100000\n608 A form\n903 Form %1\n";

const std::vector<Row>& rows()
{
    static const std::vector<Row> s_rows = {
        {"symbolMapping",
         "symbol mapping: a project without symbol files maps none of the project's before",
         {{"P.ZEF", kSymbolProject}, {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"}, {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"}},
         {{"P.ZEF", "4001 no symbol files\n901 1\n902 1\n850 2000,2000,0,1,5,0\n853 -K2\n10 -K2\n851 A1,A2\n"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"P.q7p"},
         ""},
        {"projectMultiPartList",
         "multi-part list of a project: a single part where the project before assembled a device",
         {{"P.ZEF", "fixture:devices/multipart/P.ZEF"}},
         {{"P.ZEF", "4001 one part\n950 MPSYM\n901 1\n902 1\n850 400,400,0,11,1,0\n853 -Q1\n851 1\n"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"P.q7p"},
         "{\"USER.TrDMProject.Masterdata.Pathnames.Symbols\": \"{FIX}/devices/libraries\",\n"
         " \"USER.V5ZefImport.SymbolConversionAssignment.Entries\": "
         "[\"MPSYM;{FIX}/devices/libraries/MPLIB.q7s;0;;0\"]}\n"},
        {"cableNaming",
         "cable naming: format D and code K of the project before",
         {{"P.ZEF", kCableProject}, {"projekt.v5s", "1200 5700\n1307 D\n1308 =A-K\n1309 #\n"}},
         {{"P.ZEF", kCableProject}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"P.q7p"},
         ""},
        {"sensorActorCodes",
         "sensor/actor codes of the project before",
         {{"P.ZEF", kSensorProject},
          {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"},
          {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"},
          {"projekt.v5s", "1200 5700\n1448 1\n1452 S\n1453 K\n"}},
         {{"P.ZEF", kSensorProject}, {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"}, {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"P.q7p"},
         ""},
        {"fluidDeviceTagParser",
         "fluid device-tag parser: the free hierarchy of fluid devices of the project before",
         {{"P.ZEF", "4001 fluid, free hierarchy by parameter\n950 DEMOSYM\n901 1\n902 1\n"
                    "850 6000,5000,0,180,30,0\n853 -V1\n10 -V1\n"},
          {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"},
          {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"},
          {"projekt.v5s", "1200 5700\n1647 0\n"}},
         {{"P.ZEF", "4001 fluid, without parameter 1647\n950 DEMOSYM\n901 1\n902 1\n"
                    "850 6000,5000,0,180,30,0\n853 -V2\n10 -V2\n"},
          {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"},
          {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p", "--fluid-user-defined"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p", "--fluid-user-defined"},
         {"P.q7p"},
         "{\"USER.V5ZefImport.FluidImport.CraftStringHydraulics\": \"HY\",\n"
         " \"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy\": \"!\"}\n"},
        {"parsersBeforeAMacro",
         "device-tag and interruption-point parsers: a macro after a project without plants",
         {{"P.ZEF", "4001 locations only\n956 4\n957 5\n958 6\n963 6\n966 6\n961 L1\n901 1\n902 1\n"
                    "850 400,400,0,0,-76,0\n102 4000,0,1,1,0,0\n"}},
         {{"E.ZEF", kEmptyProject},
          {"M.M1", "4001 macro\n602 400\n603 400\n604 4400\n605 3200\n607 M.M1\n608 Macro\n600 12\n"
                   "850 1200,800,0,11,10,0\n853 =A1-K1\n10 =A1-K1\n"
                   "850 2000,800,0,0,-286,0\n853 =A1-POT\n10 =A1-POT\n284 3,0\n751\n"}},
         {},
         {"import-project", "{B}/E.ZEF", "--target", "{OUT}/T.q7p"},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-macro", "{B}/M.M1", "--target", "{OUT}/T.q7p", "--macro-file", "{OUT}/M.M1"},
         {"T.q7p"},
         ""},
        {"connectionTextOffset",
         "offset of connection-point texts (old parameters 1225 and 1226) of the project before",
         {{"P.ZEF", kSymbolProject},
          {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"},
          {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"},
          {"projekt.v5s", "1200 5700\n1225 4.5\n1226 3.5\n"}},
         {{"P.ZEF", kSymbolProject}, {"DEMOSYM.ASC", "demo:DEMOSYM.ASC"}, {"PRJ_DATA.ASC", "demo:PRJ_DATA.ASC"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-project", "{B}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"P.q7p", "P.q7e/DEMOSYM.q7s"},
         ""},
        {"interruptionPointNames",
         "interruption-point names to shorten: a project read for its master data only",
         {{"P.ZEF", "4001 two long potentials\n901 1\n902 1\n"
                    "850 8000,6400,0,0,-286,0\n853 -POTENTIAL_SUPPLY_24V_MAIN\n10 "
                    "-POTENTIAL_SUPPLY_24V_MAIN\n284 3,0\n"
                    "850 9600,6400,0,0,-286,0\n853 -POTENTIAL_SUPPLY_24V_AUX\n10 "
                    "-POTENTIAL_SUPPLY_24V_AUX\n284 3,0\n"}},
         {{"E.ZEF", kEmptyProject},
          {"M.M1", "4001 macro\n602 400\n603 400\n604 4400\n605 3200\n607 M.M1\n608 Macro\n600 12\n"
                   "850 2000,800,0,0,-286,0\n853 -POTENTIAL_SUPPLY_24V_MAIN\n10 -POTENTIAL_SUPPLY_24V_MAIN\n"
                   "284 3,0\n751\n"}},
         {},
         {"import-project", "{B}/E.ZEF", "--target", "{OUT}/T.q7p"},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p", "--master-data-only"},
         {"import-macro", "{B}/M.M1", "--target", "{OUT}/T.q7p", "--macro-file", "{OUT}/M.M1"},
         {"T.q7p"},
         ""},
        {"boxLists",
         "box lists: a fluid box on the last page of the project before, under a form's designation",
         {{"P.ZEF", "4001 a fluid box\n901 1\n902 1\n850 400,2000,0,180,-10,0\n853 -A1\n10 -A1\n"
                    "101 9000,7000,7,0,0,0,0\n"}},
         {{"F.NTK", std::string(kFormHead) + "850 2000,4000,0,0,-199,0\n118 0,2,0,1,BK\n"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-form", "{B}/F.NTK", "--target", "{OUT}/F.q7p"},
         {"F.q7p"},
         ""},
        {"macroPlaceholders",
         "macro placeholders: the placeholder object of the last page of a macro project",
         {{"P.ZEF", "demo:GENERATOR.ZEF"}},
         {{"F.NTK", std::string(kFormHead) + "850 800,1200,0,0,-999,0\n105 0,60,0,0,\x95"
                                             "1=Motor\n850 800,2000,0,0,-999,0\n105 0,60,0,0,\x95"
                                             "1:M1\n"}},
         {},
         {},
         {"import-project", "{A}/P.ZEF", "--target", "{OUT}/P.q7p"},
         {"import-form", "{B}/F.NTK", "--target", "{OUT}/F.q7p"},
         {"F.q7p"},
         ""},
    };
    return s_rows;
}

} // namespace

class ProcessStateHost : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ProcessStateHost, SecondImportGivesWhatItGivesAlone)
{
    const Row& row = rows()[GetParam()];
    SCOPED_TRACE(row.state);
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("process_state_" + std::string(row.id) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    writeFolder(dir / "a", row.a);
    writeFolder(dir / "b", row.b);
    if (!row.settings.empty()) {
        std::string settings = row.settings;
        for (std::size_t at = settings.find("{FIX}"); at != std::string::npos; at = settings.find("{FIX}"))
            settings.replace(at, 5, kFixtures.string());
        std::ofstream(dir / "settings.json", std::ios::binary) << settings;
    }

    const HostRun together = runLine(row, dir, dir / "together", true);
    const HostRun alone = runLine(row, dir, dir / "alone", false);
    ASSERT_EQ(together.status, 0) << together.out << together.err;
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    for (const std::string& file : row.compared) {
        SCOPED_TRACE(file);
        const nlohmann::json second = readDatabase(dir / "together" / file);
        const nlohmann::json single = readDatabase(dir / "alone" / file);
        ASSERT_TRUE(single.is_object() && !single["objects"].empty()) << "B wrote nothing into " << file;
        EXPECT_EQ(second, single) << "after A:\n" << second.dump(1) << "\nalone:\n" << single.dump(1);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfState, ProcessStateHost, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return rows()[info.param].id; });
