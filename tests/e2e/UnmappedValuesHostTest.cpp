// Values of an old project that reach the new one only through the company's property mapping
// (list V5TOQ7PROPID), imported through q7host as a user would. A value whose old property the
// mapping does not map (or maps to a name the host does not know) is not converted, and the run
// names it with where it stood, as a message: the first of each old property and kind of object
// in full, the later ones summed up in one line at the end and each in the host log (--log), and
// the import still succeeds and the messages line counts them. Before, such values were dropped
// with exit 0 and a messages line of zeros, and then summed up by their count and first value,
// the later ones nowhere. And what the installed
// mapping maps (the function text of terminals and pins, the descriptions of old symbols, the
// scale of a page drawn to scale) arrives in the database.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("unmapped_values_", name); }

const char* const kNamed = "message: The company's property mapping gives no host property for old property ";

std::string messagesLine(int messages)
{
    return "messages: 0 fatal errors, 0 errors, 0 warnings, " + std::to_string(messages) +
           " messages, 0 questions, 0 internal checks";
}

// The verbs that look values up in the mapping.
enum class Verb { ImportProject, ImportSymbolFile, ImportMacro };

// One change of a file of the demo's copy.
struct Change {
    std::string file;
    std::string from;
    std::string to;
};

// A settings file whose list V5TOQ7PROPID is the installed one without the lines of the old
// numbers `leftOut` and with the lines `added` after them, as a company gives its own list.
fs::path writeOwnMapping(const fs::path& dir, const std::vector<std::string>& leftOut,
                         const std::vector<std::string>& added)
{
    const std::string key = "COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID";
    const nlohmann::json installed =
        nlohmann::json::parse(readWholeFile(fs::path(ZEF_SOURCE_DIR) / "platform" / "config" / "PropertyMapping.json"));
    nlohmann::json lines = nlohmann::json::array();
    for (const std::string line : installed[key]["defaults"]) {
        std::string number = line.substr(0, line.find('='));
        bool keep = true;
        for (const std::string& left : leftOut)
            keep = keep && number != left;
        if (keep)
            lines.push_back(line);
    }
    for (const std::string& line : added)
        lines.push_back(line);
    const fs::path file = dir / "own-mapping.json";
    writeBytes(file, nlohmann::json{{key, {{"type", "string"}, {"defaults", lines}}}}.dump(1));
    return file;
}

// The demo's copy in IN (changed), imported by the verb into OUT with the settings file, if any.
HostRun runVerb(Verb verb, const fs::path& in, const fs::path& out, const fs::path& settings,
                const fs::path& log = fs::path())
{
    std::vector<std::string> config;
    if (!settings.empty())
        config = {"--config", settings.string()};
    if (!log.empty())
        config.insert(config.begin(), {"--log", log.string()});
    const std::string base = (out.parent_path() / (out.filename().string() + "-run")).string();
    fs::create_directories(out);
    std::vector<std::string> args = config;
    switch (verb) {
    case Verb::ImportProject:
        args.insert(args.end(),
                    {"import-project", (in / "DEMO.ZEF").string(), "--target", (out / "DEMO.q7p").string()});
        return runQ7Host(args, base);
    case Verb::ImportSymbolFile:
        args.insert(args.end(),
                    {"import-symbol-file", (in / "DEMOSYM.ASC").string(), "--target", (out / "DEMOSYM").string()});
        return runQ7Host(args, base);
    case Verb::ImportMacro: {
        // The macro goes into the demo project imported with the installed settings.
        const HostRun project = runQ7Host({"import-project", (in / "DEMO.ZEF").string(), "--target", "demo.q7p"},
                                          base + "-p", out.string());
        EXPECT_EQ(project.status, 0) << project.err;
        args.insert(args.end(), {"import-macro", (in / "DEMO.M1").string(), "--target", "demo.q7p", "--macro-file",
                                 "macros/STARTER.M1", "--macro-dir", "macros", "--number", "12", "--type", "1"});
        return runQ7Host(args, base, out.string());
    }
    }
    return HostRun();
}

// ---------------------------------------------------------------- values that are named

struct NamedRow {
    const char* name;
    Verb verb;
    // The row's own mapping: the installed list without the lines of these old numbers and with
    // these lines added; none of either gives the installed settings.
    std::vector<std::string> leftOut;
    std::vector<std::string> added;
    std::vector<Change> changes;
    // Files put beside the old project (name, bytes).
    std::vector<std::pair<std::string, std::string>> files;
    // The texts after kNamed, each of which the run must give once, and no other such text: the
    // first value of each old property and kind of object in full.
    std::vector<std::string> named;
    // The lines that sum up the later values of a kind ("message: 1 more like this one …"), each
    // once.
    std::vector<std::string> summed = {};
    // The values the host log (--log) holds with their places, the later ones of a kind too.
    std::vector<std::string> logged = {};
};

void PrintTo(const NamedRow& row, std::ostream* out) { *out << row.name; }

const char* const kTerminal1 = "10 -X1:1\r\n"; // the first terminal of page 6, record 850 in line 170
const char* const kTerminal2 = "10 -X1:2\r\n";
const char* const kPin1 = "10 -X9:1\r\n";                 // a pin of the plug -X9, page 6
const char* const kContactor = "13 Main contactor\r\n";   // -K1 of page 4, record 850 in line 84
const char* const kBlackBox = "13 Power supply unit\r\n"; // -A1 of page 7, record 850 in line 203
const char* const kPlcPoint = "92 Start button\r\n";      // the PLC card point of -A2, record 850 in line 226

const std::vector<NamedRow>& namedRows()
{
    static const std::vector<NamedRow> s_rows = {
        // The installed mapping leaves out text 90 of terminals (a record of eight fields).
        {"TerminalText90",
         Verb::ImportProject,
         {},
         {},
         {{"DEMO.ZEF", kTerminal1, std::string(kTerminal1) + "90 Feed from -F1,,,,,,,\r\n"},
          {"DEMO.ZEF", kTerminal2, std::string(kTerminal2) + "90 Feed from -F2,,,,,,,\r\n"}},
         {},
         {"90 of a terminal or pin, so its value \"Feed from -F1\" is not converted (DEMO line 170, page "
          "6/A1/L1, device =A1+L1-X1)."},
         {"message: 1 more like this one on 1 component of 1 page, in line 179 of DEMO: The company's property "
          "mapping gives no host property for old property 90 of a terminal or pin, so its value \"Feed from -F1\" "
          "is not converted (DEMO line 170, page 6/A1/L1, device =A1+L1-X1)."},
         {"Feed from -F2\\\" is not converted (DEMO line 179, page 6/A1/L1"}},
        {"TerminalFunctionTextWithoutMapping",
         Verb::ImportProject,
         {"13"},
         {},
         {{"DEMO.ZEF", kTerminal1, std::string(kTerminal1) + "13 Motor feed K5\r\n"},
          {"DEMO.ZEF", kPin1, std::string(kPin1) + "13 Service socket pin\r\n"}},
         {},
         {"13 of a terminal or pin, so its value \"Motor feed K5\" is not converted (DEMO line 170, page "
          "6/A1/L1, device =A1+L1-X1)."},
         {"message: 1 more like this one on 1 component of 1 page, in line 193 of DEMO: The company's property "
          "mapping gives no host property for old property 13 of a terminal or pin, so its value \"Motor feed K5\" "
          "is not converted (DEMO line 170, page 6/A1/L1, device =A1+L1-X1)."},
         {"Service socket pin\\\" is not converted (DEMO line 193, page 6/A1/L1"}},
        {"PlacedSymbolAdditionalTextWithoutMapping",
         Verb::ImportProject,
         {"12"},
         {},
         {{"DEMO.ZEF", kContactor, std::string(kContactor) + "12 Spare contact block\r\n"}},
         {},
         {"12 of a placed symbol, so its value \"Spare contact block\" is not converted (DEMO line 84, page "
          "4/A1/L1, device =A1+L1-K1)."}},
        // A line that names a property the host does not know maps nothing either.
        {"PlacedSymbolTextOfAnUnknownProperty",
         Verb::ImportProject,
         {"12"},
         {"12=NOSUCHPROPERTY"},
         {{"DEMO.ZEF", kContactor, std::string(kContactor) + "12 Spare contact block\r\n"}},
         {},
         {"12 of a placed symbol, so its value \"Spare contact block\" is not converted (DEMO line 84, page "
          "4/A1/L1, device =A1+L1-K1)."}},
        {"BoxEngravingTextWithoutMapping",
         Verb::ImportProject,
         {"14"},
         {},
         {{"DEMO.ZEF", kBlackBox, std::string(kBlackBox) + "14 PSU 24 V\r\n"}},
         {},
         {"14 of a box, so its value \"PSU 24 V\" is not converted (DEMO line 203, page 7/A1/L1, device "
          "=A1+L1-A1)."}},
        {"PlcPointAdditionalTextWithoutMapping",
         Verb::ImportProject,
         {"12"},
         {},
         {{"DEMO.ZEF", kPlcPoint, std::string(kPlcPoint) + "12 Wired to -S1\r\n"}},
         {},
         {"12 of a device end terminal, so its value \"Wired to -S1\" is not converted (DEMO line 226, page "
          "7/A1/L1, device =A1+L1-A2)."}},
        // Every page of the demo has a description.
        {"PageDescriptionsWithoutMapping",
         Verb::ImportProject,
         {"903"},
         {},
         {},
         {},
         {"903 of a page, so its value \"Cover page\" is not converted (DEMO line 24, page 1/A1/L1)."},
         {"message: 8 more like this one on 8 pages, in lines 40 to 277 of DEMO: The company's property mapping "
          "gives no host property for old property 903 of a page, so its value \"Cover page\" is not converted (DEMO "
          "line 24, page "
          "1/A1/L1)."},
         {"Field cables\\\" is not converted (DEMO line 277, page 9/A1/L1)"}},
        // The installed mapping leaves out the linked document of a page: one where it stands, which the
        // import does not copy (a document it copies beside the project says so itself).
        {"PageDocument",
         Verb::ImportProject,
         {},
         {},
         {{"DEMO.ZEF", "903 Cover page\r\n", "903 Cover page\r\n922 C:\\DOCS\\MANUAL.PDF\r\n"}},
         {},
         {"922 of a page, so its value \"C:\\DOCS\\MANUAL.PDF\" is not converted (DEMO line 25, page 1/A1/L1)."}},
        {"ProjectHeaderWithoutMapping",
         Verb::ImportProject,
         {"15", "16"},
         {},
         {},
         {},
         {"15 of a project header, so its value \"Demo plant\" is not converted (DEMO line 10).",
          "16 of a project header, so its value \"DEMO-001\" is not converted (DEMO line 11)."}},
        // The demo's symbol file describes ten symbols.
        {"SymbolDescriptionsOfAProject",
         Verb::ImportProject,
         {"1102"},
         {},
         {},
         {},
         {"1102 of a symbol, so its value \"Contactor coil\" is not converted (DEMOSYM line 9, symbol 5 K)."},
         {"message: 9 more like this one in lines 28 to 126 of DEMOSYM: The company's property mapping gives no host "
          "property for old property 1102 of a symbol, so its value \"Contactor coil\" is not converted (DEMOSYM line "
          "9, symbol 5 K)."},
         {"Push button\\\" is not converted (DEMOSYM line 28, symbol 6 S)"}},
        {"SymbolDescriptionsOfASymbolFile",
         Verb::ImportSymbolFile,
         {"1102"},
         {},
         {},
         {},
         {"1102 of a symbol, so its value \"Contactor coil\" is not converted (DEMOSYM line 9, symbol 5 K)."},
         {"message: 9 more like this one in lines 28 to 126 of DEMOSYM: The company's property mapping gives no host "
          "property for old property 1102 of a symbol, so its value \"Contactor coil\" is not converted (DEMOSYM line "
          "9, symbol 5 K)."},
         {"Push button\\\" is not converted (DEMOSYM line 28, symbol 6 S)"}},
        {"MacroDescription",
         Verb::ImportMacro,
         {"903"},
         {},
         {},
         {},
         {"903 of a macro, so its value \"Motor starter\" is not converted (DEMO line 7, macro 12)."}},
    };
    return s_rows;
}

class UnmappedValuesHost : public ::testing::TestWithParam<NamedRow> {};

TEST_P(UnmappedValuesHost, AreNamedOnceAndTheImportSucceeds)
{
    const NamedRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "in");
    for (const Change& change : row.changes) {
        ASSERT_TRUE(replaceInFile(dir / "in" / change.file, change.from, change.to)) << change.from;
    }
    for (const auto& file : row.files)
        writeBytes(dir / "in" / file.first, file.second);
    const fs::path settings =
        row.leftOut.empty() && row.added.empty() ? fs::path() : writeOwnMapping(dir, row.leftOut, row.added);

    const fs::path log = dir / "host-log.jsonl";
    const HostRun run = runVerb(row.verb, dir / "in", dir / "out", settings, log);
    // A message, no warning: the import answers true.
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& named : row.named) {
        EXPECT_EQ(occurrences(run.err, std::string(kNamed) + named + "\n"), 1u) << run.err;
    }
    EXPECT_EQ(occurrences(run.err, kNamed), row.named.size()) << run.err;
    for (const std::string& sum : row.summed) {
        EXPECT_EQ(occurrences(run.err, sum + "\n"), 1u) << sum << "\n" << run.err;
    }
    EXPECT_TRUE(contains(run.out, messagesLine(static_cast<int>(row.named.size() + row.summed.size()))))
        << run.out << run.err;
    // Every value is in the host log with its place, the later ones of a kind too.
    const std::string logged = readWholeFile(log);
    for (const std::string& value : row.logged) {
        EXPECT_TRUE(contains(logged, value)) << value << " in\n" << logged;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, UnmappedValuesHost, ::testing::ValuesIn(namedRows()),
                         [](const ::testing::TestParamInfo<NamedRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- what the installed mapping converts

struct ArrivingRow {
    const char* name;
    Verb verb;
    std::vector<Change> changes;
    // The database file (below the output folder), the class of the object and the values of
    // its fields that pick it, and the property it must hold with its value.
    std::string database;
    std::string objectClass;
    nlohmann::json fields;
    std::string property;
    nlohmann::json value;
};

void PrintTo(const ArrivingRow& row, std::ostream* out) { *out << row.name; }

const std::vector<ArrivingRow>& arrivingRows()
{
    static const std::vector<ArrivingRow> s_rows = {
        // A host symbol has no description of its own: it takes the definition text.
        {"SymbolDescriptionOfTheProjectsLibrary",
         Verb::ImportProject,
         {},
         "DEMO.q7e/DEMOSYM.q7s",
         "DMSymbol",
         {{"name", "K"}},
         "20011.0",
         {{"0", "Contactor coil"}}},
        {"LastSymbolDescriptionOfTheProjectsLibrary",
         Verb::ImportProject,
         {},
         "DEMO.q7e/DEMOSYM.q7s",
         "DMSymbol",
         {{"name", "QA"}},
         "20011.0",
         {{"0", "Auxiliary contact of a circuit breaker"}}},
        {"SymbolDescriptionOfASymbolFile",
         Verb::ImportSymbolFile,
         {},
         "DEMOSYM.q7s",
         "DMSymbol",
         {{"name", "S"}},
         "20011.0",
         {{"0", "Push button"}}},
        // The function text of a terminal and of a pin, as that of any placed symbol.
        {"TerminalFunctionText",
         Verb::ImportProject,
         {{"DEMO.ZEF", kTerminal1, std::string(kTerminal1) + "13 Motor feed K5\r\n"}},
         "DEMO.q7p",
         "DMFunction",
         {{"fctDefTag", "102.1.1"}, {"location", {50.0, 120.0}}},
         "20011.0",
         {{"0", "Motor feed K5"}}},
        {"PinFunctionText",
         Verb::ImportProject,
         {{"DEMO.ZEF", kPin1, std::string(kPin1) + "13 Service socket pin\r\n"}},
         "DEMO.q7p",
         "DMFunction",
         {{"fctDefTag", "103.1.1"}, {"location", {100.0, 85.0}}},
         "20011.0",
         {{"0", "Service socket pin"}}},
        // A tenth page drawn to scale 2 (old page type 2), with an old line on it.
        {"ScaleOfAPageDrawnToScale",
         Verb::ImportProject,
         {{"DEMO.ZEF", "109024 1\r\n",
           "109024 1\r\n901 10\r\n902 2\r\n903 Panel layout\r\n912 2\r\n850 400,400,0,0,-76,0\r\n102 "
           "3200,0,1,1,0,0\r\n"}},
         "DEMO.q7p",
         "DMPage",
         {{"pageType", 7}},
         "11048.0",
         2.0},
    };
    return s_rows;
}

class MappedValuesHost : public ::testing::TestWithParam<ArrivingRow> {};

TEST_P(MappedValuesHost, ArriveWithoutAMessage)
{
    const ArrivingRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "in");
    for (const Change& change : row.changes) {
        ASSERT_TRUE(replaceInFile(dir / "in" / change.file, change.from, change.to)) << change.from;
    }

    const HostRun run = runVerb(row.verb, dir / "in", dir / "out", fs::path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, messagesLine(0))) << run.out;
    EXPECT_EQ(occurrences(run.err, kNamed), 0u) << run.err;

    const nlohmann::json database = nlohmann::json::parse(readWholeFile(dir / "out" / row.database));
    std::vector<nlohmann::json> picked;
    for (const nlohmann::json& object : objectsOfClass(database, row.objectClass)) {
        bool fits = true;
        for (const auto& field : row.fields.items())
            fits = fits && object.contains(field.key()) && object[field.key()] == field.value();
        if (fits)
            picked.push_back(object);
    }
    ASSERT_EQ(picked.size(), 1u) << row.fields.dump();
    EXPECT_EQ(picked[0]["properties"].value(row.property, nlohmann::json()), row.value) << picked[0].dump();
}

INSTANTIATE_TEST_SUITE_P(Values, MappedValuesHost, ::testing::ValuesIn(arrivingRows()),
                         [](const ::testing::TestParamInfo<ArrivingRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
