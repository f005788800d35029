// The catalogue verbs of q7host as a user runs them: the demo's catalogues into a parts
// database and listed, the same import twice, an update that changes only what the catalogue
// changed, a failed import, and where the parts database is kept.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "CatalogueBuilder.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    bool m_had = false;
    std::string m_old;
};

class PartsHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    HostRun run(const std::vector<std::string>& args) { return runQ7Host(args, (m_dir / "run").string()); }

    // Runs with --parts FILE in front of the arguments.
    HostRun runParts(const fs::path& parts, std::vector<std::string> args)
    {
        args.insert(args.begin(), {"--parts", parts.string()});
        return run(args);
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        const fs::path file = m_dir / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    // The article objects of a parts database file by part number.
    static std::map<std::string, nlohmann::json> articlesOf(const fs::path& file)
    {
        std::map<std::string, nlohmann::json> out;
        const nlohmann::json doc = nlohmann::json::parse(readWholeFile(file.string()));
        for (const auto& object : doc["objects"])
            out[object["partNumber"].get<std::string>()] = object;
        return out;
    }

    fs::path m_dir = fs::path(::testing::TempDir()) / ("parts_host_" + std::to_string(::getpid()));
};

} // namespace

TEST_F(PartsHost, DemoCataloguesIntoAPartsDatabaseAndListed)
{
    const fs::path parts = m_dir / "parts.json";
    HostRun cables = runParts(parts, {"import-cable-definitions", demo("KABEL.KLB")});
    ASSERT_EQ(cables.status, 0) << cables.err;
    EXPECT_TRUE(contains(cables.out, "summary: 3 articles created, 0 updated, 0 skipped; 14 templates added"))
        << cables.out;
    EXPECT_TRUE(contains(cables.out, "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages")) << cables.out;
    EXPECT_TRUE(contains(cables.out, "parts database: " + parts.string())) << cables.out;

    HostRun plugs = runParts(parts, {"import-plug-definitions", demo("STECKER.KLS")});
    ASSERT_EQ(plugs.status, 0) << plugs.err;
    EXPECT_TRUE(contains(plugs.out, "summary: 1 articles created, 0 updated, 0 skipped; 5 templates added"))
        << plugs.out;

    HostRun list = runParts(parts, {"parts", "list"});
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* line : {"LIYY-3 (variant 1)", "NYM-J-3P (variant 1)", "NYM-J-5P (variant 1)", "X1 (variant 1)",
                             "22004.0=Installation cable", "    400.1.1\n", "    4.1.4 21000.1=GNYE 20027.0=3\n",
                             "    101.2.1 20030.0=1\n", "4 articles\n"})
        EXPECT_TRUE(contains(list.out, line)) << "missing " << line << " in\n" << list.out;
    // The plug's pins were written to be sorted.
    EXPECT_LT(list.out.find("20030.0=1\n"), list.out.find("20030.0=2\n"));

    HostRun some = runParts(parts, {"parts", "list", "NYM*"});
    ASSERT_EQ(some.status, 0) << some.err;
    EXPECT_TRUE(contains(some.out, "2 articles\n")) << some.out;
    EXPECT_FALSE(contains(some.out, "LIYY")) << some.out;
}

TEST_F(PartsHost, TwoRunsGiveTheSameFile)
{
    // The second run opens a project first: what else a run opens does not show in the file.
    std::vector<std::string> files;
    for (const char* folder : {"first", "second"}) {
        const fs::path parts = m_dir / folder / "parts.json";
        std::vector<std::string> args = {"import-cable-definitions", demo("KABEL.KLB"),  "--article-format", "1/3/2",
                                         "import-plug-definitions",  demo("STECKER.KLS")};
        if (std::string(folder) == "second") {
            fs::create_directories(m_dir / folder);
            args.insert(args.begin(),
                        {"import-project", demo("DEMO.ZEF"), "--target", (m_dir / folder / "demo.q7p").string()});
        }
        const HostRun r = runParts(parts, args);
        ASSERT_EQ(r.status, 0) << r.err;
        files.push_back(readWholeFile(parts.string()));
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_TRUE(contains(files[0], "\"partNumber\": \"NYM-J/5P\"")) << "the format applies";
}

TEST_F(PartsHost, AnUpdateChangesOnlyWhatTheCatalogueChanged)
{
    CatalogueRecord numbered = cableRecord("AAA", 1, "3");
    numbered.byte(0);
    CatalogueRecord coloured = cableRecord("BBB", 2, "2");
    coloured.line("BK").line("BN").byte(0);
    CatalogueRecord changed = cableRecord("BBB", 2, "2");
    changed.line("BK").line("RD").byte(0);
    const std::string before = write("before.klb", buildCatalogue({numbered, coloured}));
    const std::string after = write("after.klb", buildCatalogue({numbered, changed}));
    const fs::path parts = m_dir / "parts.json";

    ASSERT_EQ(runParts(parts, {"import-cable-definitions", before, "--mode", "create"}).status, 0);
    const std::string created = readWholeFile(parts.string());

    // The same catalogue again in update mode: nothing changes, no template is doubled, and the
    // summary counts what changed: nothing; the two articles kept their description.
    HostRun again = runParts(parts, {"import-cable-definitions", before, "--mode", "update"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(contains(again.out, "summary: 0 articles created, 0 updated, 2 skipped; 0 templates added; 2 existing "
                                    "articles kept their description\n"))
        << again.out;
    EXPECT_EQ(readWholeFile(parts.string()), created);

    // The changed catalogue: only the templates of BBB-2 change (one wire of another colour).
    HostRun changedRun = runParts(parts, {"import-cable-definitions", after, "--mode", "update"});
    ASSERT_EQ(changedRun.status, 0) << changedRun.err;
    EXPECT_TRUE(contains(changedRun.out, "summary: 0 articles created, 1 updated, 1 skipped; 1 templates added; 2 "
                                         "existing articles kept their description\n"))
        << changedRun.out;
    std::ofstream(m_dir / "created.json", std::ios::binary) << created;
    const auto was = articlesOf(m_dir / "created.json");
    const auto now = articlesOf(parts);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now.at("AAA-3"), was.at("AAA-3"));
    nlohmann::json bbbWas = was.at("BBB-2");
    nlohmann::json bbbNow = now.at("BBB-2");
    EXPECT_NE(bbbNow["templates"], bbbWas["templates"]);
    bbbWas.erase("templates");
    bbbNow.erase("templates");
    EXPECT_EQ(bbbNow, bbbWas);
    EXPECT_TRUE(contains(readWholeFile(parts.string()), "\"RD\""));

    // Create mode leaves existing articles alone: none of them kept anything the import gave.
    HostRun create = runParts(parts, {"import-cable-definitions", before, "--mode", "create"});
    EXPECT_TRUE(contains(create.out, "summary: 0 articles created, 0 updated, 2 skipped; 0 templates added\n"))
        << create.out;
}

// A catalogue imported again counts what changed: nothing, and the parts file stays byte for byte.
// Its articles are there, so the import updates them, and an update does not write a description:
// each article keeps its own, which may well be the catalogue's. The run stays clean (no message,
// no severity); its summary says how many existing articles kept their description, and the
// host's log tells, for each article, that the catalogue's is not written.
TEST_F(PartsHost, ADemoCatalogueImportedAgainChangesNothingAndSaysSo)
{
    const fs::path parts = m_dir / "parts.json";
    ASSERT_EQ(runParts(parts, {"import-cable-definitions", demo("KABEL.KLB")}).status, 0);
    const std::string first = readWholeFile(parts.string());
    const std::string log = (m_dir / "log.jsonl").string();
    const HostRun again =
        runParts(parts, {"--log", log, "import-cable-definitions", demo("KABEL.KLB"), "get-severity"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(contains(again.out, "summary: 0 articles created, 0 updated, 3 skipped; 0 templates added; 3 existing "
                                    "articles kept their description\n"))
        << again.out;
    EXPECT_TRUE(contains(again.out, "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages")) << again.out;
    EXPECT_TRUE(contains(again.out, "99")) << again.out;
    EXPECT_FALSE(contains(again.err, "not converted")) << again.err;
    const std::string logged = readWholeFile(log);
    for (const char* article : {"NYM-J-5P", "NYM-J-3P", "LIYY-3"})
        EXPECT_TRUE(contains(logged, std::string("KABEL.KLB: the article ") + article +
                                         " was in the parts database before this import; an update does not write "
                                         "its description, and the catalogue's"))
            << logged;
    EXPECT_EQ(readWholeFile(parts.string()), first);
}

// An update writes what the kind of article takes on an update: a plug article its templates, a
// cable article its type, counts, cross-section and code. What the catalogue gives beside that is
// not written, and the article keeps its own: for an article that was there before the import,
// the host's log tells it, with the catalogue, the article and the catalogue's value.
TEST_F(PartsHost, AnUpdateNamesWhatTheArticleKeeps)
{
    const fs::path parts = m_dir / "parts.json";
    const std::string log = (m_dir / "log.jsonl").string();
    ASSERT_EQ(runParts(parts, {"import-plug-definitions", demo("STECKER.KLS")}).status, 0);
    const std::string plugs =
        write("SIX.KLS", buildCatalogue({plugRecord("X1", "6", "1", {"1", "2", "3", "4", "5", "6"})}));
    const HostRun plug = runParts(parts, {"--log", log, "import-plug-definitions", plugs, "--mode", "update"});
    ASSERT_EQ(plug.status, 0) << plug.err;
    EXPECT_TRUE(contains(plug.out, "summary: 0 articles created, 1 updated, 0 skipped; 2 templates added; 1 existing "
                                   "articles kept their description\n"))
        << plug.out;
    EXPECT_TRUE(contains(plug.out, "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages")) << plug.out;
    for (const char* line :
         {"SIX.KLS: the article X1 was in the parts database before this import; an update does not write its "
          "description, and the catalogue's 'Plug X1' is not written.",
          "SIX.KLS: the article X1 was in the parts database before this import; an update does not write its pin "
          "count, and the catalogue's '6' is not written."})
        EXPECT_TRUE(contains(readWholeFile(log), line)) << "missing " << line;
    const HostRun list = runParts(parts, {"parts", "list", "X1"});
    EXPECT_TRUE(contains(list.out, "22004.0=Plug four pins")) << list.out;
    EXPECT_TRUE(contains(list.out, "22035.0=4")) << list.out;

    CatalogueRecord cable;
    cable.line("AAA").line("Description of AAA").byte(1).line("3").byte(0);
    CatalogueRecord described;
    described.line("AAA").line("Control cable").byte(1).line("3").byte(0);
    ASSERT_EQ(runParts(parts, {"import-cable-definitions", write("A.KLB", buildCatalogue({cable}))}).status, 0);
    const HostRun update = runParts(parts, {"--log", log, "import-cable-definitions",
                                            write("B.KLB", buildCatalogue({described})), "--mode", "update"});
    ASSERT_EQ(update.status, 0) << update.err;
    EXPECT_TRUE(contains(readWholeFile(log), "B.KLB: the article AAA-3 was in the parts database before this import; "
                                             "an update does not write its description, and the catalogue's 'Control "
                                             "cable' is not written."));
    EXPECT_TRUE(contains(update.out, "summary: 0 articles created, 0 updated, 1 skipped; 0 templates added; 1 existing "
                                     "articles kept their description\n"))
        << update.out;
}

// Within one import, an article that an earlier definition of the catalogue created holds what
// the import wrote: a later definition of the same article is named only where its value differs
// from that one.
TEST_F(PartsHost, ACatalogueThatGivesOneArticleTwiceNamesOnlyADifferentValue)
{
    struct Row {
        const char* name;
        const char* secondDescription;
        const char* messages;
        bool named;
    };
    const Row rows[] = {
        {"the same description", "Control cable", "0 messages", false},
        {"another description", "Spare cable", "1 messages", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path parts = m_dir / (std::string(row.named ? "named" : "same") + ".json");
        CatalogueRecord first;
        first.line("AAA").line("Control cable").byte(1).line("3").byte(0);
        CatalogueRecord second;
        second.line("AAA").line(row.secondDescription).byte(1).line("3").byte(0);
        const HostRun run = runParts(
            parts, {"import-cable-definitions", write("TWICE.KLB", buildCatalogue({first, second})), "get-severity"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(contains(run.out, std::string("0 warnings, ") + row.messages)) << run.out;
        EXPECT_EQ(contains(run.err, "message: TWICE.KLB: an update does not write the description of the article "
                                    "AAA-3, which keeps its own; the catalogue's 'Spare cable' is not converted."),
                  row.named)
            << run.err;
        EXPECT_EQ(contains(run.out, "\n99\n") || run.out.rfind("99\n") == run.out.size() - 3, !row.named) << run.out;
    }
}

TEST_F(PartsHost, AFailedImportLeavesTheFileAsItWas)
{
    const fs::path parts = m_dir / "parts.json";
    ASSERT_EQ(runParts(parts, {"import-plug-definitions", demo("STECKER.KLS")}).status, 0);
    const std::string before = readWholeFile(parts.string());
    // A catalogue that is not there is refused before the import runs.
    const HostRun missing = runParts(parts, {"import-cable-definitions", (m_dir / "NONE.KLB").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "the cable catalogue " + (m_dir / "NONE.KLB").string() + " does not exist"))
        << missing.err;
    EXPECT_EQ(readWholeFile(parts.string()), before);

    // A file that is no parts database is not touched either.
    const std::string notParts = write("other.json", "{\"database\": {\"kind\": \"project\"}, \"objects\": []}");
    const std::string content = readWholeFile(notParts);
    const HostRun wrong = runParts(notParts, {"import-plug-definitions", demo("STECKER.KLS")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(contains(wrong.err, "no parts database")) << wrong.err;
    EXPECT_EQ(readWholeFile(notParts), content);
}

TEST_F(PartsHost, WhereThePartsDatabaseIsKept)
{
    {
        // In the user's settings folder when --parts is not given.
        ScopedEnv config("XDG_CONFIG_HOME", (m_dir / "config").c_str());
        const HostRun r = run({"import-plug-definitions", demo("STECKER.KLS")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::exists(m_dir / "config" / "q7host" / "parts.json"));
    }
    {
        // Without a settings folder the import works on an empty parts database, not saved.
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        const HostRun r = run({"import-plug-definitions", demo("STECKER.KLS"), "parts", "list"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.err, "not saved")) << r.err;
        EXPECT_TRUE(contains(r.out, "parts database: not saved")) << r.out;
        EXPECT_TRUE(contains(r.out, "1 articles\n")) << "the verbs of one run share it: " << r.out;
    }
}

TEST_F(PartsHost, ArticleFormatAndModeAreChecked)
{
    const fs::path parts = m_dir / "parts.json";
    for (const char* format : {"type-count", "type-size-section", "type-count-section-type", "type--count-section"}) {
        SCOPED_TRACE(format);
        const HostRun r = runParts(parts, {"import-cable-definitions", demo("KABEL.KLB"), "--article-format", format});
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(fs::exists(parts));
    }
    const HostRun mode = runParts(parts, {"import-plug-definitions", demo("STECKER.KLS"), "--mode", "replace"});
    EXPECT_NE(mode.status, 0);
    EXPECT_FALSE(fs::exists(parts));
}

TEST_F(PartsHost, DemoContactorDefinitionsIntoThePartsDatabase)
{
    const fs::path parts = m_dir / "parts.json";
    HostRun r = runParts(parts, {"import-contactor-definitions", demo("SCHUETZ.DAT")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "summary: 3 articles created, 0 updated, 0 skipped;")) << r.out;
    EXPECT_TRUE(contains(r.out, "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages")) << r.out;

    HostRun list = runParts(parts, {"parts", "list", "DIL*"});
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* line :
         {"DILM9-10 (variant 1)", "22002.0=Contactor 4 kW 24 V DC", "22023.0=4", "    100.1.2 21000.1=A1 21000.2=A2\n",
          "    101.1.1 21000.1=13 21000.2=14\n", "DILA-11 (variant 1)", "2 articles\n"})
        EXPECT_TRUE(contains(list.out, line)) << "missing " << line << " in\n" << list.out;
    // Old variant 0 is variant 2; kind 5 and letter E.
    HostRun pkz = runParts(parts, {"parts", "list", "PKZ*"});
    for (const char* line : {"PKZM0-4 (variant 2)", "22028.0=3", "22023.0=1", "    101.1.2 21000.1=21 21000.2=22\n"})
        EXPECT_TRUE(contains(pkz.out, line)) << "missing " << line << " in\n" << pkz.out;

    // The same file again in update mode changes nothing; an update of a contactor writes its
    // description, so none kept its own.
    const std::string first = readWholeFile(parts.string());
    HostRun again = runParts(parts, {"import-contactor-definitions", demo("SCHUETZ.DAT"), "--mode", "update"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(contains(again.out, "summary: 0 articles created, 0 updated, 3 skipped; 0 templates added\n"))
        << again.out;
    EXPECT_EQ(readWholeFile(parts.string()), first);
}

// Contacts that form one multi-part device give one template. With the project whose symbol
// library holds the contact symbols (--target, --library) the device's symbol decides its
// number and a coil with its contact finds its group; without it the device keeps number 1 and
// the coil and contact stay two contacts.
TEST_F(PartsHost, ContactsOfOneDeviceWithAndWithoutTheirProject)
{
    const fs::path fixtures = fs::path(ZEF_FIXTURE_DIR) / "symbols" / "contactors";
    fs::copy_file(fixtures / "TARGET.q7p", m_dir / "TARGET.q7p");
    fs::create_directories(m_dir / "TARGET.q7e");
    fs::copy_file(fixtures / "CONTACTS.q7s", m_dir / "TARGET.q7e" / "CONTACTS.q7s");
    const std::string project = (m_dir / "TARGET.q7p").string();
    const std::string before = readWholeFile(project);

    const fs::path with = m_dir / "with.json";
    HostRun r = runParts(with, {"import-contactor-definitions", (fixtures / "GROUPS.DAT").string(), "--target", project,
                                "--library", "1"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "summary: 2 articles created, 0 updated, 0 skipped; 3 templates added")) << r.out;
    HostRun list = runParts(with, {"parts", "list"});
    for (const char* line : {"    100.1.2 21000.1=A1 21000.2=A2\n", "    203.1.7 21000.1=11 21000.2=12 21000.3=14\n",
                             "    200.3.3 21000.1=A1 21000.2=A2 21000.3=15\n"})
        EXPECT_TRUE(contains(list.out, line)) << "missing " << line << " in\n" << list.out;
    EXPECT_EQ(readWholeFile(project), before) << "the project is only read";

    const fs::path without = m_dir / "without.json";
    HostRun alone = runParts(without, {"import-contactor-definitions", (fixtures / "GROUPS.DAT").string()});
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    HostRun listAlone = runParts(without, {"parts", "list"});
    EXPECT_TRUE(contains(listAlone.out, "    203.1.1 21000.1=11 21000.2=12 21000.3=14\n")) << listAlone.out;
    EXPECT_FALSE(contains(listAlone.out, "21000.3=15")) << listAlone.out;
}

TEST_F(PartsHost, ContactorDefinitionsThatCannotBeImported)
{
    const fs::path parts = m_dir / "parts.json";
    // A missing file is refused before the import runs, and the parts database is not written.
    HostRun missing = runParts(parts, {"import-contactor-definitions", (m_dir / "NONE.DAT").string()});
    EXPECT_EQ(missing.status, 1) << missing.out << missing.err;
    EXPECT_FALSE(fs::exists(parts));

    // A contact that is not converted is an error: the import answers true, but the verb fails
    // and the parts database is not written (it was, with exit 0).
    const std::string file =
        write("BAD.DAT", "4001 Contactors\r\n997036 K1,Relay,1,,,<>\r\n997037 1,12,20,1,2\r\n997037 2,10,1,A1,A2\r\n");
    HostRun bad = runParts(parts, {"import-contactor-definitions", file});
    EXPECT_EQ(bad.status, 2) << bad.err;
    EXPECT_TRUE(contains(bad.err, "Contact 1 of article K1 (variant 1) is incomplete")) << bad.err;
    EXPECT_TRUE(contains(bad.out, "messages: 0 fatal errors, 1 errors")) << bad.out;
    EXPECT_TRUE(contains(bad.err, "importContactorDefinitions answered true, but 1 error was reported")) << bad.err;
    EXPECT_FALSE(fs::exists(parts));

    // A project that is not there.
    HostRun noProject = runParts(
        parts, {"import-contactor-definitions", file, "--target", (m_dir / "none.q7p").string(), "--library", "1"});
    EXPECT_EQ(noProject.status, 1);
    EXPECT_TRUE(contains(noProject.err, "does not exist")) << noProject.err;
}
