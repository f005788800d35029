// A file the import reads that cannot be read (the user may not read it, it is a folder), is not
// of its kind (a binary file whose first byte is a digit, a first number that runs on into
// letters, a NUL byte near the start) or holds nothing of its kind (an emptied, cut or random
// parameter file) is an error naming the file and the reason. Each row changes one file of a
// copy of the small old project of tests/fixtures/losses, runs the verb over an existing target
// made from the complete input, and checks the exit status, what the user is told and that the
// earlier target (with its library folder) is byte for byte as it was. Rows that take the read
// rights from a file run q7host as an ordinary user when the test runs as root (root reads any
// file), from a copy of q7host every user can reach.

#include <gtest/gtest.h>

#include "ChildRunner.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fixtureDir() { return fs::path(ZEF_FIXTURE_DIR) / "losses"; }

const char* const kText = "# Notes on the old plant\r\n\r\nThe cabinets were rebuilt in 1998; see the folder.\r\n";

// The verb a row runs: the project import (target out/P.q7p and its library folder, replaced
// only by a whole import under --overwrite) or the form import of LFORM.NTL (target out/F.q7p,
// which a form extends).
enum class Verb { Project, Form };

struct ReadFailureCase {
    const char* name;
    Verb verb;
    // The row takes read rights away: q7host runs as an ordinary user.
    bool asUser;
    // Changes the copy of the fixture folder into the row's input.
    std::function<void(const fs::path& in)> prepare;
    // Texts the user must be told (standard error and output); {IN} stands for the input folder.
    std::vector<std::string> told;
};

void PrintTo(const ReadFailureCase& c, std::ostream* out) { *out << c.name; }

void takeReadRights(const fs::path& file) { fs::permissions(file, fs::perms::none); }

void replaceByFolder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directories(file / "inside");
}

// The fixture's file with a NUL byte at the end of its line `line` (1 = first).
std::string withNulAtLine(const fs::path& file, int line)
{
    std::string text = readWholeFile(file.string());
    std::size_t at = 0;
    for (int i = 0; i < line; ++i)
        at = text.find('\r', at) + 1;
    return text.insert(at - 1, 1, '\0');
}

const std::vector<std::string> kNoExchangeFile = {"P.ZEF is not an exchange file of the old generation.",
                                                  "fatal error: The project file P.ZEF could not be analysed."};

const std::vector<ReadFailureCase>& cases()
{
    static const std::vector<ReadFailureCase> s_cases = {
        // About one random file in 25 begins with a digit, and so do tar archives.
        {"ExchangeFileDigitThenBinaryBytes", Verb::Project, false,
         [](const fs::path& in) {
             writeBytes(in / "P.ZEF", std::string("7\x03\x01\0\0\x02\x7f\r\n", 9) + randomBytes(20000, 7));
         },
         kNoExchangeFile},
        {"ExchangeFileNumberRunsOnIntoLetters", Verb::Project, false,
         [](const fs::path& in) { writeBytes(in / "P.ZEF", std::string("7abc\r\n") + kText); }, kNoExchangeFile},
        {"ExchangeFileNulByteInItsFirst4KB", Verb::Project, false,
         [](const fs::path& in) { writeBytes(in / "P.ZEF", withNulAtLine(fixtureDir() / "P.ZEF", 3)); },
         kNoExchangeFile},
        {"CableCatalogueUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) { takeReadRights(in / "KABEL.KLB"); },
         {"error: The cable catalogue KABEL.KLB cannot be read: Permission denied."}},
        {"PlugCatalogueUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) { takeReadRights(in / "STECKER.KLS"); },
         {"error: The plug catalogue STECKER.KLS cannot be read: Permission denied."}},
        {"ProjectParametersUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) { takeReadRights(in / "projekt.v5s"); },
         {"error: The file {IN}/projekt.v5s cannot be read: Permission denied."}},
        {"ProjectDataUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) {
             writeBytes(in / "PRJ_DATA.ASC", "PROJEKT:P\r\n");
             takeReadRights(in / "PRJ_DATA.ASC");
         },
         {"error: The file {IN}/PRJ_DATA.ASC cannot be read: Permission denied."}},
        {"SymbolFileUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) { takeReadRights(in / "LSYM.ASC"); },
         {"error: The file {IN}/LSYM.ASC cannot be read: Permission denied.",
          "error: The symbol file LSYM could not be imported."}},
        {"FormUnreadable",
         Verb::Project,
         true,
         [](const fs::path& in) { takeReadRights(in / "LFORM.NTL"); },
         {"error: The file {IN}/LFORM.NTL cannot be read: Permission denied.",
          // The form is named as the project's pages name it, with the extension of its kind,
          // whatever the case of the file found.
          "error: The form LFORM.ntl could not be imported."}},
        {"CableCatalogueIsAFolder",
         Verb::Project,
         false,
         [](const fs::path& in) { replaceByFolder(in / "KABEL.KLB"); },
         {"error: The cable catalogue KABEL.KLB cannot be read: it is a folder."}},
        {"SymbolFileIsAFolder",
         Verb::Project,
         false,
         [](const fs::path& in) { replaceByFolder(in / "LSYM.ASC"); },
         {"error: The file {IN}/LSYM.ASC cannot be read: it is a folder.",
          "error: The symbol file LSYM could not be imported."}},
        {"ProjectParametersEmptied",
         Verb::Project,
         false,
         [](const fs::path& in) { writeBytes(in / "projekt.v5s", ""); },
         {"error: The file {IN}/projekt.v5s holds nothing of its kind"}},
        // "1200 5700" cut in half: the version record without its version.
        {"ProjectParametersCutInHalf",
         Verb::Project,
         false,
         [](const fs::path& in) {
             const std::string whole = readWholeFile((fixtureDir() / "projekt.v5s").string());
             writeBytes(in / "projekt.v5s", whole.substr(0, whole.size() / 2));
         },
         {"error: The file {IN}/projekt.v5s holds nothing of its kind"}},
        {"ProjectParametersRandomBytes",
         Verb::Project,
         false,
         [](const fs::path& in) { writeBytes(in / "projekt.v5s", randomBytes(20000, 61)); },
         {"error: The file {IN}/projekt.v5s holds nothing of its kind"}},
        {"ProjectDataEmptied",
         Verb::Project,
         false,
         [](const fs::path& in) { writeBytes(in / "PRJ_DATA.ASC", ""); },
         {"error: The file {IN}/PRJ_DATA.ASC holds nothing of its kind"}},
        {"ParameterSetRandomBytes",
         Verb::Project,
         false,
         [](const fs::path& in) { writeBytes(in / "P.LGO_", randomBytes(20000, 62)); },
         {"error: The file {IN}/P.LGO_ holds nothing of its kind"}},
        // The project import reads every "*.LG*" of its folder as a parameter set, the form's
        // placeholder map among them.
        {"PlaceholderMapBesideAProjectRandomBytes",
         Verb::Project,
         false,
         [](const fs::path& in) { writeBytes(in / "defaultMap.lga", randomBytes(20000, 63)); },
         {"error: The file {IN}/defaultMap.lga holds nothing of its kind"}},
        // The form import reads the placeholder map beside the form.
        {"PlaceholderMapBesideAFormRandomBytes",
         Verb::Form,
         false,
         [](const fs::path& in) { writeBytes(in / "defaultMap.lga", randomBytes(20000, 64)); },
         {"error: The file {IN}/defaultMap.lga holds nothing of its kind"}},
    };
    return s_cases;
}

std::string replaced(std::string text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

class ReadFailuresHost : public ::testing::TestWithParam<ReadFailureCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().asUser) {
            m_dir = freshWorkDir("read_failures_", GetParam().name);
            return;
        }
        // The user runs a copy of q7host with the files in a folder beside it (see ReachableHost).
        m_host = std::make_unique<ReachableHost>();
        ASSERT_EQ(m_host->problem(), "");
        m_dir = m_host->work();
        const HostRun reached = run({"get-severity"});
        if (reached.status != 0)
            GTEST_SKIP() << "q7host copied to " << m_dir.parent_path() << " cannot be run as the user nobody (exit "
                         << reached.status << "): " << reached.err;
    }

    // A copy of the fixture folder that the user of the run may read.
    fs::path freshInput(const std::string& name) const
    {
        const fs::path in = m_dir / name;
        fs::copy(fixtureDir(), in, fs::copy_options::recursive);
        fs::permissions(in, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
        for (const fs::directory_entry& file : fs::directory_iterator(in))
            fs::permissions(file.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::others_read);
        return in;
    }

    std::vector<std::string> verb(const fs::path& in, const fs::path& out, bool overwrite) const
    {
        std::vector<std::string> args;
        if (GetParam().verb == Verb::Project)
            args = {"import-project", (in / "P.ZEF").string(), "--target", (out / "P.q7p").string()};
        else
            args = {"import-form", (in / "LFORM.NTL").string(), "--target", (out / "F.q7p").string()};
        if (overwrite && GetParam().verb == Verb::Project)
            args.push_back("--overwrite");
        return args;
    }

    HostRun run(const std::vector<std::string>& args) const
    {
        if (!m_host)
            return runQ7Host(args, (m_dir / "q7host").string());
        ChildOptions options = m_host->options();
        options.asUser = true;
        std::vector<std::string> all = m_host->moduleArgs();
        all.insert(all.end(), args.begin(), args.end());
        return runChild(all, options);
    }

    // The earlier target, made from the complete input in a folder the user of the run may write.
    fs::path makeTarget() const
    {
        const fs::path out = m_dir / "out";
        fs::create_directories(out);
        fs::permissions(out, fs::perms::all);
        const fs::path in = freshInput("complete");
        const HostRun made = run(verb(in, out, false));
        EXPECT_EQ(made.status, 0) << made.out << made.err;
        EXPECT_FALSE(contains(made.err, "error")) << "the complete input imports without an error\n" << made.err;
        fs::remove_all(in);
        return out;
    }

    std::unique_ptr<ReachableHost> m_host;
    fs::path m_dir;
};

} // namespace

TEST_P(ReadFailuresHost, IsAnErrorNamingTheFileAndLeavesTheTargetAsItWas)
{
    const ReadFailureCase& c = GetParam();
    const fs::path out = makeTarget();
    ASSERT_FALSE(HasFailure());
    const std::map<std::string, std::string> before = folderSnapshot(out);

    const fs::path in = freshInput("in");
    c.prepare(in);
    const HostRun result = run(verb(in, out, true));
    EXPECT_EQ(result.status, 2) << result.out << result.err;
    for (const std::string& text : c.told) {
        const std::string expected = replaced(text, "{IN}", in.string());
        EXPECT_TRUE(contains(result.err + result.out, expected)) << "not told: " << expected << "\n"
                                                                 << result.out << result.err;
    }
    EXPECT_TRUE(folderSnapshot(out) == before) << "the earlier target and its folders are as they were";
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadFailuresHost, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ReadFailureCase>& info) {
                             return std::string(info.param.name);
                         });

// A symbol file of a new project that cannot be read leaves no library: the library made for it
// was left, half made and not embedded, in the project's library folder.
TEST(ReadFailuresHostNewTarget, ASymbolFileThatCannotBeReadLeavesNoLibrary)
{
    const fs::path dir = freshWorkDir("read_failures_", "new_target");
    fs::copy(fixtureDir(), dir / "in", fs::copy_options::recursive);
    replaceByFolder(dir / "in" / "LSYM.ASC");

    const HostRun run =
        runQ7Host({"import-project", (dir / "in" / "P.ZEF").string(), "--target", (dir / "out" / "P.q7p").string()},
                  (dir / "q7host").string());
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_TRUE(contains(run.err, "LSYM.ASC cannot be read: it is a folder.")) << run.err;
    EXPECT_TRUE(contains(run.err, "error: The symbol file LSYM could not be imported.")) << run.err;
    // A new project is written with what could be imported, and without the library.
    EXPECT_TRUE(fs::exists(dir / "out" / "P.q7p")) << run.out << run.err;
    EXPECT_FALSE(fs::exists(dir / "out" / "P.q7e")) << "no library folder beside the project";
}
