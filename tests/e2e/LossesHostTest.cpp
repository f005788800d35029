// Nothing of a user's input is lost without a word: each row takes a small old project, symbol
// file or catalogue whose input cannot (or can only in part) be converted, runs the q7host verb
// over an existing target made from the complete input, and checks the exit status, the
// message the user is told and what is left at the target: an import that lost something, or
// that reported an error while it answered true, fails and leaves the earlier project (with its
// library folder), library or parts database byte for byte as it was; an input that loses
// nothing but is odd (an unknown page record, catalogue entries that repeat a record or start
// inside one) is told and, where the verb succeeds, gives what the plain input gives.

#include <gtest/gtest.h>

#include "CatalogueBuilder.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fixtureDir() { return fs::path(ZEF_FIXTURE_DIR) / "losses"; }

const char* const kText = "# Notes on the old plant\r\n\r\nThe cabinets were rebuilt in 1998; see the folder.\r\n";

// A form (or macro, or frame) of one bitmap that is not beside it.
const char* const kShowsAMissingBitmap =
    "600 3001\r\n608 Terminal diagram\r\n850 400,400,0,0,-102,0\r\n202 80,80,0,0,PGONE.BMP\r\n";

// The exchange file of the fixture with one line put in after the line `after` (1 = first).
std::string projectWithLine(int after, const std::string& line)
{
    const std::string text = readWholeFile((fixtureDir() / "P.ZEF").string());
    std::size_t at = 0;
    for (int i = 0; i < after; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + line + "\r\n" + text.substr(at);
}

// A cable record of numbered wires (two specifications) and a plug record of four pins, each
// named by one index entry per shift: at the byte that many bytes into the record.
std::string cableCatalogueNamedAt(const std::vector<int>& shifts)
{
    CatalogueRecord record = cableRecord("LIYY", 1, "3,5");
    record.byte(0);
    return buildCatalogueNamingOneRecordAt(record, shifts);
}

std::string plugCatalogueNamedAt(const std::vector<int>& shifts)
{
    return buildCatalogueNamingOneRecordAt(plugRecord("X4", "4", "1", {"1", "2", "3", "PE"}), shifts);
}

// The records named by `entries` index entries at their start.
std::string repeatingCableCatalogue(int entries) { return cableCatalogueNamedAt(std::vector<int>(entries, 0)); }
std::string repeatingPlugCatalogue(int entries) { return plugCatalogueNamedAt(std::vector<int>(entries, 0)); }

// The records named at their start and one and two bytes into them, the entry two bytes in
// standing before the start in the index.
const std::vector<int> kEntriesInsideTheRecord = {2, 0, 1};

std::string goodCableCatalogue()
{
    CatalogueRecord record = cableRecord("NYM", 1, "3");
    record.byte(0);
    return buildCatalogue({record});
}

std::string goodPlugCatalogue() { return buildCatalogue({plugRecord("X2", "2", "1", {"1", "2"})}); }

// What a verb works on: an old project (target out/P.q7p and its folders), a symbol library
// (out/L.q7s) or a parts database (out/parts.json).
enum class Target { Project, Library, Parts };

// What the row's run leaves at the target: the earlier target as it was, or what the same
// verb makes of the reference input (the input without what the row added).
enum class Left { AsItWas, AsFromReference, Written };

struct LossCase {
    const char* name;
    Target target;
    // Changes the copy of the fixture folder `in` into the row's input; `config` names the
    // settings file to pass, when the row writes one.
    std::function<void(const fs::path& in, std::string& config)> prepare;
    // The verb and its arguments; {IN} and {OUT} stand for the input and output folders.
    std::vector<std::string> args;
    int status;
    std::vector<std::string> told; // texts the user must be told (standard error and output)
    Left left;
    // For AsFromReference: changes the fixture copy into the reference input.
    std::function<void(const fs::path& in)> reference = nullptr;
};

// gtest names a row by its name in failure lines.
void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kProjectArgs = {"import-project", "{IN}/P.ZEF", "--target", "{OUT}/P.q7p",
                                               "--overwrite"};

const std::vector<LossCase>& cases()
{
    static const std::vector<LossCase> s_cases = {
        {"SymbolFileMissing",
         Target::Project,
         [](const fs::path& in, std::string&) { fs::remove(in / "LSYM.ASC"); },
         kProjectArgs,
         2,
         {"question: Die Symboldatei <LSYM.ASC> wurde nicht gefunden",
          "error: The symbol file LSYM.ASC could not be imported."},
         Left::AsItWas},
        {"SymbolLibraryCannotBeEmbedded",
         Target::Project,
         [](const fs::path& in, std::string& config) {
             // The company's table names a master library for the symbol file that is no
             // library at all.
             writeBytes(in / "MASTER.q7s", kText);
             config = (in / "settings.json").string();
             writeBytes(config, "{\"USER.V5ZefImport.SymbolConversionAssignment.Entries\": [\"LSYM;" +
                                    (in / "MASTER.q7s").string() + ";0;;0\"]}\n");
         },
         kProjectArgs,
         2,
         {"could not be embedded in the project.", "error: The symbol file MASTER.q7s could not be imported."},
         Left::AsItWas},
        {"FormFileMissing",
         Target::Project,
         [](const fs::path& in, std::string&) { fs::remove(in / "LFORM.NTL"); },
         kProjectArgs,
         2,
         {"LFORM.ntl does not exist.", "error: The form LFORM.ntl could not be imported."},
         Left::AsItWas},
        {"NotAnExchangeFileRandomBytes",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "P.ZEF", randomBytes(20000, 32)); },
         kProjectArgs,
         2,
         {"P.ZEF is not an exchange file of the old generation.",
          "fatal error: The project file P.ZEF could not be analysed."},
         Left::AsItWas},
        {"NotAnExchangeFileText",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "P.ZEF", kText); },
         kProjectArgs,
         2,
         {"P.ZEF is not an exchange file of the old generation.",
          "fatal error: The project file P.ZEF could not be analysed."},
         Left::AsItWas},
        {"NotAnExchangeFileBinaryCatalogue",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "P.ZEF", goodCableCatalogue()); },
         kProjectArgs,
         2,
         {"P.ZEF is not an exchange file of the old generation.",
          "fatal error: The project file P.ZEF could not be analysed."},
         Left::AsItWas},
        {"UnknownRecordInsideAPage",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "P.ZEF", projectWithLine(4, "919 some text")); },
         kProjectArgs,
         0,
         {"message: P line 5: Record 919 holds the value 'some text' of page 1; a page does not take this record, so "
          "it is not converted."},
         Left::AsFromReference,
         [](const fs::path&) {}},
        {"ReaderTextsAreCounted",
         Target::Project,
         [](const fs::path& in, std::string&) {
             // A header record the project does not know and an old line of too few fields.
             std::string text = projectWithLine(1, "4711 x");
             const std::size_t line = text.find("102 4000,0,1,1,0,0");
             text.replace(line, 18, "102 4000,0,1");
             writeBytes(in / "P.ZEF", text);
         },
         kProjectArgs,
         0,
         {"message: P line 2: Record 4711 holds the value 'x' of the project header; the project header does not "
          "take this record, so it is not converted.",
          "message: P line 7: Record 000102 has too few fields.",
          "messages: 0 fatal errors, 0 errors, 0 warnings, 2 messages, 0 questions, 0 internal checks, 0 project "
          "messages"},
         Left::Written},
        // The import answers false for the message: exit 2, and an existing project is replaced
        // only by an import that succeeded.
        {"CatalogueRepeatingARecordBesideAProject",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "KABEL.KLB", repeatingCableCatalogue(50)); },
         kProjectArgs,
         2,
         {"message: KABEL.KLB: 49 index entries name a record that another entry names; the record was "
          "read "
          "once.",
          "q7host: import-project: the import failed; nothing was written"},
         Left::AsItWas},
        // An import that answered true while an error was reported: the macro, the form and the
        // frame lost their picture, yet the earlier project was rewritten with exit 0.
        {"MacroShowingABitmapThatIsNotThere",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "GONE.M1", kShowsAMissingBitmap); },
         {"import-macro", "{IN}/GONE.M1", "--target", "{OUT}/P.q7p", "--macro-file", "m.q7m"},
         2,
         {"error: The file GONE.BMP was not found.",
          "q7host: failed: import-macro: importMacro answered true, but 1 error was reported while it ran"},
         Left::AsItWas},
        {"FormShowingABitmapThatIsNotThere",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "GONE.NTK", kShowsAMissingBitmap); },
         {"import-form", "{IN}/GONE.NTK", "--target", "{OUT}/P.q7p"},
         2,
         {"error: The file GONE.BMP was not found.",
          "q7host: failed: import-form: importForm answered true, but 1 error was reported while it ran"},
         Left::AsItWas},
        {"FrameShowingABitmapThatIsNotThere",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "GONE.EXP", kShowsAMissingBitmap); },
         {"import-form-with-frame", "{IN}/GONE.EXP", "--target", "{OUT}/P.q7p", "--scale", "1", "--frame-value", "0"},
         2,
         {"error: The file GONE.BMP was not found.", "q7host: failed: import-form-with-frame: importFormWithFrame "
                                                     "answered true, but 1 error was reported while it ran"},
         Left::AsItWas},
        // A file of a catalogue's name beside the project that is no catalogue read as one of no
        // entries: the project lost its cable or plug types, and the import answered true.
        {"CableCatalogueBesideAProjectIsAText",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "KABEL.KLB", kText); },
         kProjectArgs,
         2,
         {"error: KABEL.KLB is no catalogue of the old generation (its header, index or records do not fit); "
          "nothing was imported from it."},
         Left::AsItWas},
        {"PlugCatalogueBesideAProjectIsRandomBytes",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "STECKER.KLS", randomBytes(20000, 52)); },
         kProjectArgs,
         2,
         {"error: STECKER.KLS is no catalogue of the old generation"},
         Left::AsItWas},
        // A symbol file of the project that gives no symbol was embedded as an empty library,
        // and the import answered true.
        {"SymbolFileOfAProjectEmpty",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "LSYM.ASC", ""); },
         kProjectArgs,
         2,
         {"error: LSYM.ASC gives no symbol (it is empty or no old symbol file); no symbol library was made "
          "from it.",
          "error: The symbol file LSYM.ASC could not be imported."},
         Left::AsItWas},
        {"SymbolFileOfAProjectText",
         Target::Project,
         [](const fs::path& in, std::string&) { writeBytes(in / "LSYM.ASC", kText); },
         kProjectArgs,
         2,
         {"error: LSYM.ASC gives no symbol", "error: The symbol file LSYM.ASC could not be imported."},
         Left::AsItWas},
        // A symbol file cut short (CUT.ASC: record 1003 announces 3 symbols, the second is cut
        // off) read as a complete library of the symbols before the cut, which replaced the
        // earlier library or was embedded in the project.
        {"SymbolFileOfAProjectCutShort",
         Target::Project,
         [](const fs::path& in, std::string&) {
             fs::copy_file(in / "CUT.ASC", in / "LSYM.ASC", fs::copy_options::overwrite_existing);
         },
         kProjectArgs,
         2,
         {"error: LSYM.ASC line 4: record 1003 announces 3 symbols, but the file gives only 1; it is cut short or "
          "damaged, and no symbol library was made from it.",
          "error: The symbol file LSYM.ASC could not be imported."},
         Left::AsItWas},
        {"SymbolFileCutShort",
         Target::Library,
         [](const fs::path&, std::string&) {},
         {"import-symbol-file", "{IN}/CUT.ASC", "--target", "{OUT}/L.q7s", "--replace"},
         2,
         {"error: CUT.ASC line 4: record 1003 announces 3 symbols, but the file gives only 1; it is cut short or "
          "damaged, and no symbol library was made from it."},
         Left::AsItWas},
        {"SymbolFileEmpty",
         Target::Library,
         [](const fs::path& in, std::string&) { writeBytes(in / "X.ASC", ""); },
         {"import-symbol-file", "{IN}/X.ASC", "--target", "{OUT}/L.q7s", "--replace"},
         2,
         {"error: X.ASC gives no symbol (it is empty or no old symbol file); no symbol library was made from "
          "it."},
         Left::AsItWas},
        {"SymbolFileRandomBytes",
         Target::Library,
         [](const fs::path& in, std::string&) { writeBytes(in / "X.ASC", randomBytes(20000, 46)); },
         {"import-symbol-file", "{IN}/X.ASC", "--target", "{OUT}/L.q7s", "--replace"},
         2,
         {"error: X.ASC gives no symbol"},
         Left::AsItWas},
        {"SymbolFileText",
         Target::Library,
         [](const fs::path& in, std::string&) { writeBytes(in / "X.ASC", kText); },
         {"import-symbol-file", "{IN}/X.ASC", "--target", "{OUT}/L.q7s", "--replace"},
         2,
         {"error: X.ASC gives no symbol"},
         Left::AsItWas},
        {"CableVerbGivenAText",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "T.KLB", kText); },
         {"import-cable-definitions", "{IN}/T.KLB"},
         2,
         {"error: T.KLB is no catalogue of the old generation (its header, index or records do not fit); "
          "nothing "
          "was imported from it."},
         Left::AsItWas},
        {"CableVerbGivenRandomBytes",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "T.KLB", randomBytes(20000, 51)); },
         {"import-cable-definitions", "{IN}/T.KLB"},
         2,
         {"error: T.KLB is no catalogue of the old generation"},
         Left::AsItWas},
        {"PlugVerbGivenAText",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "T.KLS", kText); },
         {"import-plug-definitions", "{IN}/T.KLS"},
         2,
         {"error: T.KLS is no catalogue of the old generation"},
         Left::AsItWas},
        {"PlugVerbGivenRandomBytes",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "T.KLS", randomBytes(20000, 52)); },
         {"import-plug-definitions", "{IN}/T.KLS"},
         2,
         {"error: T.KLS is no catalogue of the old generation"},
         Left::AsItWas},
        {"CableCatalogueRepeatingARecord",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "R.KLB", repeatingCableCatalogue(50)); },
         {"import-cable-definitions", "{IN}/R.KLB"},
         0,
         {"message: R.KLB: 49 index entries name a record that another entry names; the record was read "
          "once."},
         Left::AsFromReference,
         [](const fs::path& in) { writeBytes(in / "R.KLB", repeatingCableCatalogue(1)); }},
        {"PlugCatalogueRepeatingARecord",
         Target::Parts,
         [](const fs::path& in, std::string&) { writeBytes(in / "R.KLS", repeatingPlugCatalogue(50)); },
         {"import-plug-definitions", "{IN}/R.KLS"},
         0,
         {"message: R.KLS: 49 index entries name a record that another entry names; the record was read "
          "once."},
         Left::AsFromReference,
         [](const fs::path& in) { writeBytes(in / "R.KLS", repeatingPlugCatalogue(1)); }},
        // An entry that starts inside a record read before read that record again as a new one,
        // from the wrong byte.
        {"CableCatalogueEntryInsideARecord",
         Target::Parts,
         [](const fs::path& in, std::string&) {
             writeBytes(in / "R.KLB", cableCatalogueNamedAt(kEntriesInsideTheRecord));
         },
         {"import-cable-definitions", "{IN}/R.KLB"},
         0,
         {"message: R.KLB: 2 index entries name a record that another entry names; the record was read "
          "once."},
         Left::AsFromReference,
         [](const fs::path& in) { writeBytes(in / "R.KLB", repeatingCableCatalogue(1)); }},
        {"PlugCatalogueEntryInsideARecord",
         Target::Parts,
         [](const fs::path& in, std::string&) {
             writeBytes(in / "R.KLS", plugCatalogueNamedAt(kEntriesInsideTheRecord));
         },
         {"import-plug-definitions", "{IN}/R.KLS"},
         0,
         {"message: R.KLS: 2 index entries name a record that another entry names; the record was read "
          "once."},
         Left::AsFromReference,
         [](const fs::path& in) { writeBytes(in / "R.KLS", repeatingPlugCatalogue(1)); }},
    };
    return s_cases;
}

// The line of the output that starts with `start`, or "".
std::string lineStarting(const std::string& text, const std::string& start)
{
    const std::size_t at = text.find("\n" + start);
    if (at == std::string::npos)
        return text.rfind(start, 0) == 0 ? text.substr(0, text.find('\n')) : std::string();
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

class LossesHost : public ::testing::TestWithParam<LossCase> {
protected:
    void SetUp() override { m_dir = freshWorkDir("losses_", GetParam().name); }
    void TearDown() override { fs::remove_all(m_dir); }

    // A copy of the fixture folder.
    fs::path freshInput(const std::string& name) const
    {
        const fs::path in = m_dir / name;
        fs::copy(fixtureDir(), in, fs::copy_options::recursive);
        // The small project's catalogues beside it, and the good catalogues of the parts rows.
        writeBytes(in / "GOOD.KLB", goodCableCatalogue());
        writeBytes(in / "GOOD.KLS", goodPlugCatalogue());
        return in;
    }

    HostRun run(const fs::path& in, const fs::path& out, const std::string& config,
                const std::vector<std::string>& verb) const
    {
        std::vector<std::string> args;
        if (GetParam().target == Target::Parts)
            args = {"--parts", (out / "parts.json").string()};
        if (!config.empty())
            args.insert(args.begin(), {"--config", config});
        for (std::string arg : verb) {
            for (const auto& [mark, folder] : {std::pair<std::string, fs::path>{"{IN}", in}, {"{OUT}", out}})
                if (arg.rfind(mark, 0) == 0)
                    arg = folder.string() + arg.substr(mark.size());
            args.push_back(arg);
        }
        return runQ7Host(args, (m_dir / "q7host").string());
    }

    // The earlier target, made from the complete input.
    void makeTarget(const fs::path& out) const
    {
        const fs::path in = freshInput("complete");
        std::vector<std::string> verb;
        switch (GetParam().target) {
        case Target::Project:
            verb = {"import-project", "{IN}/P.ZEF", "--target", "{OUT}/P.q7p"};
            break;
        case Target::Library:
            verb = {"import-symbol-file", "{IN}/LSYM.ASC", "--target", "{OUT}/L.q7s"};
            break;
        case Target::Parts:
            verb = {"import-cable-definitions", "{IN}/GOOD.KLB", "import-plug-definitions", "{IN}/GOOD.KLS"};
            break;
        }
        const HostRun made = run(in, out, std::string(), verb);
        ASSERT_EQ(made.status, 0) << made.out << made.err;
        ASSERT_EQ(made.err.find("message"), std::string::npos) << "the complete input imports without a word\n"
                                                               << made.err;
        fs::remove_all(in);
    }

    fs::path m_dir;
};

} // namespace

TEST_P(LossesHost, IsToldAndLeavesTheTargetAsItMust)
{
    const LossCase& c = GetParam();
    const fs::path out = m_dir / "out";
    fs::create_directories(out);
    ASSERT_NO_FATAL_FAILURE(makeTarget(out));
    const std::map<std::string, std::string> before = folderSnapshot(out);

    const fs::path in = freshInput("in");
    std::string config;
    c.prepare(in, config);
    const HostRun result = run(in, out, config, c.args);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    for (const std::string& text : c.told)
        EXPECT_NE((result.err + result.out).find(text), std::string::npos) << "not told: " << text << "\n"
                                                                           << result.out << result.err;
    // An operation that ran and did not succeed (exit 2) counts what went wrong on the messages:
    // line all the same, whatever its target was: the errors, fatal errors and warnings it told,
    // and the entries of the lists of what it made; a project import that made its project shows
    // the project's summary too, as for a new target. Before, a failed --overwrite or --replace
    // printed neither.
    if (c.status == 2) {
        const std::string counts = lineStarting(result.out, "messages:");
        EXPECT_NE(counts, "") << result.out << result.err;
        for (const auto& [told, none] : {std::pair<const char*, const char*>{"error: ", " 0 errors,"},
                                         std::pair<const char*, const char*>{"fatal error: ", " 0 fatal errors,"},
                                         std::pair<const char*, const char*>{"warning: ", " 0 warnings,"}})
            if (result.err.rfind(told, 0) == 0 || contains(result.err, std::string("\n") + told)) {
                EXPECT_FALSE(contains(counts, none)) << told << "\n" << counts << "\n" << result.err;
            }
        const std::string& verb = c.args[0];
        const char* const lastCounted = verb == "import-project" || verb == "import-macro" ? " project messages"
                                        : verb.rfind("import-form", 0) == 0                ? " form errors"
                                        : verb == "import-symbol-file"                     ? " library errors"
                                                                                           : " internal checks";
        EXPECT_TRUE(contains(counts, lastCounted)) << counts;
        if (contains(result.err, "the import failed; nothing was written")) {
            EXPECT_NE(lineStarting(result.out, "summary:"), "") << result.out;
        }
    }
    const std::map<std::string, std::string> after = folderSnapshot(out);

    switch (c.left) {
    case Left::AsItWas:
        EXPECT_TRUE(after == before) << "the earlier target and its folders are as they were";
        break;
    case Left::Written:
        EXPECT_TRUE(after != before) << "the import's result replaced the earlier target";
        break;
    case Left::AsFromReference: {
        // The same verb over the same earlier target, from the input without the row's addition.
        const fs::path referenceOut = m_dir / "reference";
        fs::create_directories(referenceOut);
        ASSERT_NO_FATAL_FAILURE(makeTarget(referenceOut));
        const fs::path referenceIn = freshInput("referenceIn");
        c.reference(referenceIn);
        const HostRun reference = run(referenceIn, referenceOut, config, c.args);
        ASSERT_EQ(reference.status, 0) << reference.out << reference.err;
        EXPECT_TRUE(folderSnapshot(out) == folderSnapshot(referenceOut))
            << "the target is what the reference input gives";
        // The catalogue verbs count what they wrote; the project import what its finishing wrote.
        for (const char* start : {"summary:", "finishing:"})
            EXPECT_EQ(lineStarting(result.out, start), lineStarting(reference.out, start)) << reference.out;
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, LossesHost, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// A symbol file of a new project that gives no symbol, or fewer than it announces, leaves no
// library: the library made from it was left, not embedded, in the project's library folder.
class LossesHostNewTarget : public ::testing::Test {
protected:
    void SetUp() override { m_dir = freshWorkDir("losses_", "new_target"); }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

// A form or plot-frame import that fails over an existing database (a file that holds no form)
// counts what went wrong on the messages: line, as every import does (exit 2), and leaves the
// database as it was. Before, it printed no messages: line.
TEST_F(LossesHostNewTarget, AFailedFormImportCountsWhatWentWrong)
{
    const std::string forms = (m_dir / "forms.q7p").string();
    const HostRun made =
        runQ7Host({"import-form", (fs::path(ZEF_SOURCE_DIR) / "examples/demo/DEMOKL.NTK").string(), "--target", forms},
                  (m_dir / "made").string());
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string before = readWholeFile(forms);
    fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples/demo/PRJ_DATA.ASC", m_dir / "NOFORM.EXP");
    const std::vector<std::vector<std::string>> lines = {
        {"import-form", (fs::path(ZEF_SOURCE_DIR) / "examples/demo/PRJ_DATA.ASC").string(), "--target", forms},
        {"import-form-with-frame", (m_dir / "NOFORM.EXP").string(), "--target", forms, "--scale", "1", "--frame-value",
         "0"},
    };
    for (const std::vector<std::string>& line : lines) {
        SCOPED_TRACE(line[0]);
        const HostRun run = runQ7Host(line, (m_dir / "run").string());
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_TRUE(contains(run.err, "\nerror: ")) << run.err;
        const std::string counts = lineStarting(run.out, "messages:");
        EXPECT_TRUE(contains(counts, " errors, ")) << run.out;
        EXPECT_FALSE(contains(counts, " 0 errors, ")) << counts;
        EXPECT_TRUE(contains(counts, " form errors")) << counts;
        EXPECT_EQ(readWholeFile(forms), before);
    }
}

TEST_F(LossesHostNewTarget, ASymbolFileThatGivesNoSymbolLeavesNoLibrary)
{
    struct Case {
        const char* what;
        const char* folder;
        std::function<void(const fs::path& in)> prepare;
    };
    const Case cases[] = {
        {"a text", "text", [](const fs::path& in) { writeBytes(in / "LSYM.ASC", kText); }},
        {"a file cut short", "cut",
         [](const fs::path& in) {
             fs::copy_file(in / "CUT.ASC", in / "LSYM.ASC", fs::copy_options::overwrite_existing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = m_dir / c.folder;
        fs::create_directories(dir);
        fs::copy(fixtureDir(), dir / "in", fs::copy_options::recursive);
        c.prepare(dir / "in");

        const HostRun run =
            runQ7Host({"import-project", (dir / "in" / "P.ZEF").string(), "--target", (dir / "out" / "P.q7p").string()},
                      (dir / "q7host").string());
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find("error: The symbol file LSYM.ASC could not be imported."), std::string::npos) << run.err;
        // A new project is written with what could be imported, and without the library.
        ASSERT_TRUE(fs::exists(dir / "out" / "P.q7p")) << run.out << run.err;
        const nlohmann::json project = nlohmann::json::parse(readWholeFile((dir / "out" / "P.q7p").string()));
        EXPECT_TRUE(project["embeddedLibraries"].empty()) << project["embeddedLibraries"];
        EXPECT_FALSE(fs::exists(dir / "out" / "P.q7e")) << "no library folder beside the project";
    }
}
