// Old symbol files through q7host as a user runs it: a symbol file into a library, the
// library's symbol test, and a project import that reads its old symbol file into a library it
// embeds.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SymbolFileHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(::testing::TempDir()) /
                ("symhost_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    HostRun run(const std::vector<std::string>& args) const { return runQ7Host(args, (m_dir / "q7host").string()); }

    // An old project folder with the demo's symbol file, whose symbol-file table (record 950)
    // is the given text and whose one page places an old symbol; answers the exchange file.
    fs::path writeOldProject(const std::string& symbolFileTable) const
    {
        const fs::path old = m_dir / "old";
        fs::create_directories(old);
        for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS", "DEMOSYM.ASC"})
            fs::copy_file(demoDir() / file, old / file);
        std::ofstream(old / "P.ZEF", std::ios::binary) << "4001 symbols\r\n950 " << symbolFileTable
                                                       << "\r\n901 1\r\n902 1\r\n"
                                                          "850 400,400,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n";
        return old / "P.ZEF";
    }

    fs::path m_dir;
};

TEST_F(SymbolFileHost, ImportsTheDemoSymbolFileTheSameEveryTime)
{
    const std::string source = (demoDir() / "DEMOSYM.ASC").string();
    const HostRun first = run({"import-symbol-file", source, "--target", (m_dir / "A").string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(contains(first.out, "symbol library: " + (m_dir / "A.q7s").string())) << first.out;
    EXPECT_TRUE(contains(first.out, "summary: 12 symbols, 18 variants, 37 terminal definitions, 2 derived symbols, 0 "
                                    "library errors"))
        << first.out;
    const HostRun second = run({"import-symbol-file", source, "--target", (m_dir / "B.q7s").string()});
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string a = readWholeFile((m_dir / "A.q7s").string());
    const std::string b = readWholeFile((m_dir / "B.q7s").string());
    ASSERT_FALSE(a.empty());
    // Only the file name differs.
    nlohmann::json da = nlohmann::json::parse(a), db = nlohmann::json::parse(b);
    EXPECT_EQ(da["database"]["name"], "A");
    da["database"].erase("name");
    da["database"].erase("file");
    db["database"].erase("name");
    db["database"].erase("file");
    EXPECT_EQ(da, db);

    // The symbol test of the interface on the library written.
    const HostRun k = run({"has-no-graph-term-defs", (m_dir / "A.q7s").string(), "K"});
    EXPECT_EQ(k.status, 0) << k.err;
    EXPECT_TRUE(contains(k.out, "symbol K: has graphical terminal definitions")) << k.out;
    const HostRun missing = run({"has-no-graph-term-defs", (m_dir / "A.q7s").string(), "999"});
    EXPECT_TRUE(contains(missing.out, "symbol 999 (not in the library): no graphical terminal definitions"))
        << missing.out;
}

TEST_F(SymbolFileHost, ExistingLibrariesAndFailedImports)
{
    const std::string source = (demoDir() / "DEMOSYM.ASC").string();
    const std::string target = (m_dir / "LIB.q7s").string();
    std::ofstream(target) << "not a library";
    const HostRun refused = run({"import-symbol-file", source, "--target", target});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, "--replace")) << refused.err;
    EXPECT_EQ(readWholeFile(target), "not a library");
    const HostRun replaced = run({"import-symbol-file", source, "--target", target, "--replace"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_TRUE(nlohmann::json::parse(readWholeFile(target), nullptr, false).is_object());

    // A symbol file that is not there: refused before the import runs, no library is left behind.
    const HostRun failed =
        run({"import-symbol-file", (m_dir / "NONE.ASC").string(), "--target", (m_dir / "NEW").string()});
    EXPECT_EQ(failed.status, 1) << failed.err;
    EXPECT_FALSE(fs::exists(m_dir / "NEW.q7s"));
    EXPECT_TRUE(contains(failed.err, "NONE.ASC")) << failed.err;

    const HostRun badOffset = run({"import-symbol-file", source, "--target", (m_dir / "X").string(), "--offset", "2"});
    EXPECT_EQ(badOffset.status, 1);
}

// A message alone (here a record of too few fields at the end of the demo's symbol file) fails no
// import: a new library is written. An existing library is replaced only by an import that
// reported nothing at all, so the same import leaves it as it was, with exit status 2.
TEST_F(SymbolFileHost, AMessageKeepsAnExistingLibraryButWritesANewOne)
{
    const fs::path source = m_dir / "MSG.ASC";
    writeBytes(source, readWholeFile(demoDir() / "DEMOSYM.ASC") + "102 1\r\n");
    const std::string message = "message: MSG line 134: Record 000102 has too few fields.\n";
    const fs::path target = m_dir / "LIB.q7s";

    const HostRun fresh = run({"import-symbol-file", source.string(), "--target", target.string()});
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_TRUE(contains(fresh.err, message)) << fresh.err;
    EXPECT_TRUE(contains(fresh.out, "summary: 12 symbols")) << fresh.out;
    const std::string written = readWholeFile(target);
    ASSERT_TRUE(nlohmann::json::parse(written, nullptr, false).is_object());

    writeBytes(target, "the user's library");
    const HostRun kept = run({"import-symbol-file", source.string(), "--target", target.string(), "--replace"});
    EXPECT_EQ(kept.status, 2) << kept.err;
    EXPECT_TRUE(contains(kept.err, message)) << kept.err;
    EXPECT_TRUE(contains(kept.err, "q7host: import-symbol-file: the import reported messages, and an existing library "
                                   "is replaced only by an import without one; no library was written, " +
                                       target.string() + " is as it was\n"))
        << kept.err;
    EXPECT_TRUE(contains(kept.err, "q7host: failed: import-symbol-file did not finish (the line before says why)"))
        << kept.err;
    EXPECT_FALSE(contains(kept.out, "summary:")) << kept.out;
    EXPECT_EQ(readWholeFile(target), "the user's library");

    // Without the message the same library replaces it.
    const HostRun replaced =
        run({"import-symbol-file", (demoDir() / "DEMOSYM.ASC").string(), "--target", target.string(), "--replace"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_TRUE(nlohmann::json::parse(readWholeFile(target), nullptr, false).is_object());
}

TEST_F(SymbolFileHost, LibraryErrorsAreListed)
{
    std::ofstream(m_dir / "E.ASC", std::ios::binary)
        << "1000 4000\r\n1100 7\r\n1101 NOTAG\r\n1103 20\r\n1105 0\r\n1110 1,0,0,100,0\r\n1150\r\n1151\r\n";
    const HostRun result =
        run({"import-symbol-file", (m_dir / "E.ASC").string(), "--target", (m_dir / "E").string(), "--offset",
             "2.5,1.25", "--placement-type-two", "--fct-def-dialog", "--log", (m_dir / "log.jsonl").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(contains(result.out, "library error 15200 (NOTAG, variant 0): The symbol has no valid function "
                                     "definition."))
        << result.out;
    EXPECT_TRUE(contains(result.out, "1 library errors")) << result.out;
    EXPECT_TRUE(contains(readWholeFile((m_dir / "log.jsonl").string()), "XV5ZefEditSymbFctDefDlgShow"));
    const nlohmann::json lib = nlohmann::json::parse(readWholeFile((m_dir / "E.q7s").string()));
    for (const auto& o : lib["objects"]) {
        if (o["class"] == "DMSymbol") {
            EXPECT_EQ(o["placementType"], 2);
        }
    }
}

TEST_F(SymbolFileHost, AProjectEmbedsTheLibraryOfItsOldSymbolFile)
{
    // The symbol-file table names DEMOSYM and a file that is not there.
    const fs::path zef = writeOldProject("DEMOSYM,GONE");
    const fs::path target = m_dir / "new.q7p";
    const HostRun result =
        run({"import-project", zef.string(), "--target", target.string(), "--log", (m_dir / "log.jsonl").string()});
    EXPECT_TRUE(contains(result.out, "embedded symbol library DEMOSYM: 12 symbols")) << result.out << result.err;
    const fs::path library = m_dir / "new.q7e" / "DEMOSYM.q7s";
    ASSERT_TRUE(fs::exists(library));
    const nlohmann::json project = nlohmann::json::parse(readWholeFile(target.string()));
    ASSERT_EQ(project["embeddedLibraries"].size(), 1u);
    EXPECT_EQ(project["embeddedLibraries"][0]["name"], "DEMOSYM");
    bool registered = false;
    for (const auto& o : project["objects"])
        if (o.contains("registeredSymbolLibraries"))
            registered = o["registeredSymbolLibraries"] == nlohmann::json::array({"DEMOSYM"});
    EXPECT_TRUE(registered);
    // The missing file is shown to the user and reported as an error; the import goes on, and
    // the new project is written without the missing file's symbols.
    const std::string log = readWholeFile((m_dir / "log.jsonl").string());
    EXPECT_TRUE(contains(log, "Die Symboldatei <GONE.ASC> wurde nicht gefunden")) << log;
    EXPECT_TRUE(contains(result.err, "error: The symbol file GONE.ASC could not be imported.")) << result.err;
    EXPECT_EQ(result.status, 2);

    // Importing again over the project replaces its libraries too, once the file is there.
    fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / "DEMOSYM.ASC", zef.parent_path() / "GONE.ASC");
    const HostRun again = run({"import-project", zef.string(), "--target", target.string(), "--overwrite"});
    EXPECT_TRUE(contains(again.out, "embedded symbol library DEMOSYM: 12 symbols")) << again.out << again.err;
    EXPECT_TRUE(contains(again.out, "embedded symbol library GONE: 12 symbols")) << again.out << again.err;
    EXPECT_FALSE(contains(again.err, "could not be imported")) << again.err;
}

TEST_F(SymbolFileHost, ALibraryThatCannotBeMadeIsReportedAndNotEmbedded)
{
    const fs::path zef = writeOldProject("DEMOSYM");
    // A library of that name is left beside the target (its project file was deleted by
    // hand): the import does not replace it.
    const fs::path library = m_dir / "new.q7e" / "DEMOSYM.q7s";
    fs::create_directories(library.parent_path());
    std::ofstream(library, std::ios::binary) << "left over";
    const fs::path target = m_dir / "new.q7p";
    const HostRun result = run({"import-project", zef.string(), "--target", target.string()});
    EXPECT_TRUE(contains(result.err, "The symbol file DEMOSYM could not be imported.")) << result.out << result.err;
    EXPECT_NE(result.status, 0);
    EXPECT_FALSE(contains(result.out, "embedded symbol library DEMOSYM")) << result.out;
    EXPECT_EQ(readWholeFile(library.string()), "left over");
    // The rest of the project is imported.
    ASSERT_TRUE(fs::exists(target)) << result.err;
    const nlohmann::json project = nlohmann::json::parse(readWholeFile(target.string()));
    EXPECT_TRUE(!project.contains("embeddedLibraries") || project["embeddedLibraries"].empty());
}

} // namespace
