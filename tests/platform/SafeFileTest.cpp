// The one way output files are written (ESafeFile): a write that fails or is stopped leaves the
// earlier file and no temporary file; a prepared file is put in place or removed; a new file or
// folder never replaces what appeared at its place meanwhile, and is taken back on demand; links
// are followed to the file they name. And the symbol libraries that use it: removing a library
// file gives it up for a new library but keeps it until that one is saved; saves the host holds
// back are put in place or dropped, never over a file that appeared meanwhile, and none when one
// of them could not be written.

#include "FileBytes.h"
#include "StoreTestSupport.h"

#include <corekit/EBaseException.h>
#include <corekit/EStopRequest.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySaves.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> hiddenEntries(const fs::path& folder)
{
    std::vector<std::string> hidden;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string()[0] == '.')
            hidden.push_back(entry.path().filename().string());
    return hidden;
}

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) /
                ("safefile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        EStopRequest::clear();
    }
    void TearDown() override
    {
        EStopRequest::clear();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

// Writes that cannot be completed: the earlier file stays as it was, no temporary file stays,
// and the reason names the file.
TEST_F(SafeFile, AWriteThatFailsLeavesTheEarlierFile)
{
    struct Case {
        const char* name;
        std::function<void(std::ostream&)> fill;
        const char* reason;
    };
    const std::string big(1 << 20, 'x');
    const Case cases[] = {
        {"the contents cannot be made",
         [&](std::ostream& out) {
             out << big;
             throw std::runtime_error("no more memory");
         },
         "no more memory"},
        {"Ctrl-C while the file is written",
         [&](std::ostream& out) {
             out << big;
             EStopRequest::request(SIGINT);
             out << big;
         },
         "stopped"},
    };
    const fs::path target = m_dir / "data.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(target, "earlier");
        std::string error;
        EXPECT_FALSE(ESafeFile::write(target.string(), c.fill, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        EXPECT_EQ(readWholeFile(target), "earlier");
        EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
        EStopRequest::clear();
    }

    // A folder in the target's place, and a folder that does not exist.
    fs::create_directories(m_dir / "folder");
    std::string error;
    EXPECT_FALSE(ESafeFile::write((m_dir / "folder").string(), [](std::ostream& out) { out << "x"; }, &error));
    EXPECT_TRUE(fs::is_directory(m_dir / "folder"));
    EXPECT_FALSE(ESafeFile::write((m_dir / "none" / "x.json").string(), [](std::ostream& out) { out << "x"; }, &error));
    EXPECT_NE(error.find((m_dir / "none" / "x.json").string()), std::string::npos) << error;
    // An empty file is a complete file.
    EXPECT_TRUE(ESafeFile::write(
        target.string(), [](std::ostream&) {}, &error))
        << error;
    EXPECT_EQ(readWholeFile(target), "");
}

// A prepared file waits under its temporary name: put in place by commit, removed by discard,
// by the end of its Pending, or by a signal handler's clean-up.
TEST_F(SafeFile, APreparedFileIsPutInPlaceOrRemoved)
{
    const fs::path target = m_dir / "data.json";
    const auto fill = [](std::ostream& out) { out << "new"; };
    struct Case {
        const char* name;
        std::function<void(ESafeFile::Pending&)> end;
        const char* after;
    };
    const Case cases[] = {
        {"committed", [](ESafeFile::Pending& p) { EXPECT_TRUE(ESafeFile::commit(p)); }, "new"},
        {"discarded", [](ESafeFile::Pending& p) { ESafeFile::discard(p); }, "earlier"},
        {"dropped", [](ESafeFile::Pending& p) { ESafeFile::Pending gone = std::move(p); }, "earlier"},
        {"removed by the signal clean-up", [](ESafeFile::Pending&) { ESafeFile::removeTemporaries(); }, "earlier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(target, "earlier");
        ESafeFile::Pending pending;
        ASSERT_TRUE(ESafeFile::prepare(target.string(), fill, pending));
        EXPECT_EQ(readWholeFile(target), "earlier");
        ASSERT_EQ(hiddenEntries(m_dir).size(), 1u);
        EXPECT_EQ(readWholeFile(pending.temporary()), "new");
        c.end(pending);
        EXPECT_EQ(readWholeFile(target), c.after);
        EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
    }
}

// A prepared file handed over to a placing of the host's own is the placing's: the Pending no
// longer removes it, and the signal handler's clean-up (an end at once) still does until the
// placing lets it go, once a journal names it or it is in place. Before, the hand-over itself let
// it go, and a run that ended at once before its journal was written left it beside the target.
TEST_F(SafeFile, AFileHandedOverIsRemovedByAnEndAtOnceUntilItIsLetGo)
{
    const fs::path target = m_dir / "data.json";
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go" : "held");
        std::string temporary;
        {
            ESafeFile::Pending pending;
            ASSERT_TRUE(ESafeFile::prepare(
                target.string(), [](std::ostream& out) { out << "new"; }, pending));
            temporary = ESafeFile::handOver(pending);
        }
        EXPECT_EQ(readWholeFile(temporary), "new") << "the Pending removed the file it handed over";
        if (letGo)
            ESafeFile::letGo(temporary);
        ESafeFile::removeTemporaries();
        EXPECT_EQ(fs::exists(temporary), letGo);
        fs::remove(temporary);
        EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
    }
}

// A temporary file beside an old project never reads as one of its files: an import looks for
// the old parameter sets of its folder by their extension ("*.LG*"), and a random part right
// after the dot read as such a set one run in a thousand.
TEST_F(SafeFile, ATemporaryNameHasNoExtensionOfAnOldFile)
{
    const fs::path target = m_dir / "p";
    std::vector<ESafeFile::Pending> pending(64);
    for (ESafeFile::Pending& each : pending)
        ASSERT_TRUE(ESafeFile::prepare(
            target.string(), [](std::ostream& out) { out << "new"; }, each));
    const std::vector<std::string> names = hiddenEntries(m_dir);
    ASSERT_EQ(names.size(), pending.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string extension = name.substr(name.rfind('.') + 1);
        EXPECT_EQ(extension.rfind("q7tmp-", 0), 0u);
    }
}

// The temporaries a run left for the file it writes go when their run no longer runs: a process
// of their id that ended, or that another process now has (it started at another moment), and so
// do the earlier parts its placing stepped aside ("….earlier", "….replaced": a run that had to
// leave one left its journal, and q7host writes no target while its journal is open). Those of a
// run still at work (this one), of another system, without an owner, of another name, or whose
// name goes on after the random part otherwise stay. Before, nothing removed them; later an
// earlier part stepped aside stayed for good.
TEST_F(SafeFile, TheLeftoversOfEndedRunsGoWhenTheirFileIsWritten)
{
    // This run's own prefix: ".p.q7tmp-SYSTEM-PID-START-".
    const std::string own = ESafeFile::temporaryPrefix("p");
    const std::size_t marker = own.find(".q7tmp-") + 7;
    const std::string owner = own.substr(marker, own.size() - marker - 1);
    const std::string system = owner.substr(0, owner.find('-'));
    const std::string start = owner.substr(owner.rfind('-') + 1);
    ASSERT_EQ(std::count(owner.begin(), owner.end(), '-'), 2) << own;
    // A process that ended.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = system + "-" + std::to_string(child) + "-" + start + "-";
    const std::string reused = system + "-" + std::to_string(::getpid()) + "-" + start + "1-";
    struct Case {
        std::string name;
        bool folder;
        bool goes;
    };
    const Case cases[] = {
        {".p.q7tmp-" + ended + "aB3dE5fG7h", false, true},
        {".p.q7tmp-" + ended + "Xy12Zq", true, true},
        {".p.q7tmp-" + reused + "aB3dE5fG7h", false, true},
        {own + "aB3dE5fG7h", false, false},
        {".p.q7tmp-000000000000-" + std::to_string(child) + "-" + start + "-aB3dE5fG7h", false, false},
        {".p.q7tmp-aB3dE5fG7h", false, false},
        {".q.q7tmp-" + ended + "aB3dE5fG7h", false, false},
        {".p.q7tmp-" + ended + "Xy12Zq.replaced", true, true},
        {".p.q7tmp-" + ended + "aB3dE5fG7h.earlier", false, true},
        {own + "Xy12Zq.replaced", true, false},
        {".p.q7tmp-" + ended + "aB3dE5fG7h.x", false, false},
    };
    for (const Case& c : cases) {
        if (c.folder) {
            fs::create_directories(m_dir / c.name / "img");
            writeBytes(m_dir / c.name / "img" / "LOGO.BMP", "a copy");
        } else {
            writeBytes(m_dir / c.name, "half of a database");
        }
    }
    ASSERT_TRUE(ESafeFile::write((m_dir / "p").string(), [](std::ostream& out) { out << "new"; }));
    EXPECT_EQ(readWholeFile(m_dir / "p"), "new");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(m_dir / c.name), !c.goes);
    }
}

// A file placed as new takes its place only while nothing has the name: what appeared there
// meanwhile (a file, an empty folder, a dangling link) stays as it is, the temporary file goes,
// and the reason names the place. A new file is taken back while it is still the file placed.
// Before, a plain rename replaced whatever had the name.
TEST_F(SafeFile, ANewFileNeverReplacesWhatAppearedMeanwhile)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& place)> meanwhile; // null: the place stays free
        const char* after;                                    // what the place holds afterwards
    };
    const Case cases[] = {
        {"a free place", nullptr, "new"},
        {"a file appeared", [](const fs::path& place) { writeBytes(place, "another run's"); }, "another run's"},
        {"an empty folder appeared", [](const fs::path& place) { fs::create_directory(place); }, "(folder)"},
        {"a dangling link appeared", [](const fs::path& place) { fs::create_symlink("nowhere", place); }, "(link)"},
    };
    const fs::path place = m_dir / "data.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(place);
        ESafeFile::Pending pending;
        ASSERT_TRUE(ESafeFile::prepare(
            place.string(), [](std::ostream& out) { out << "new"; }, pending));
        if (c.meanwhile)
            c.meanwhile(place);
        std::string error;
        const bool placed = ESafeFile::commit(pending, &error, ESafeFile::Placing::NewOnly);
        EXPECT_EQ(placed, !c.meanwhile);
        EXPECT_EQ(pending.isPlacedNew(), !c.meanwhile);
        const std::string now = fs::is_symlink(place)     ? "(link)"
                                : fs::is_directory(place) ? "(folder)"
                                                          : readWholeFile(place);
        EXPECT_EQ(now, c.after);
        if (c.meanwhile) {
            EXPECT_NE(error.find(place.string() + " in place: it appeared while the work ran"), std::string::npos)
                << error;
        }
        EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
        EXPECT_EQ(ESafeFile::withdraw(pending), !c.meanwhile);
        EXPECT_EQ(fs::exists(fs::symlink_status(place)), static_cast<bool>(c.meanwhile));
    }

    // A file placed as new that another run replaced since is not taken back.
    fs::remove_all(place);
    ESafeFile::Pending pending;
    ASSERT_TRUE(ESafeFile::prepare(
        place.string(), [](std::ostream& out) { out << "new"; }, pending));
    ASSERT_TRUE(ESafeFile::commit(pending, nullptr, ESafeFile::Placing::NewOnly));
    writeBytes(m_dir / "other", "another run's");
    fs::rename(m_dir / "other", place);
    EXPECT_FALSE(ESafeFile::withdraw(pending));
    EXPECT_EQ(readWholeFile(place), "another run's");
}

// A folder moved to a place as new: only where nothing has the name (an empty folder there is
// not replaced, as a plain rename would), with everything in it.
TEST_F(SafeFile, ANewFolderNeverReplacesAFolderThatAppearedMeanwhile)
{
    fs::create_directories(m_dir / "built" / "img");
    writeBytes(m_dir / "built" / "img" / "LOGO.BMP", "a bitmap");
    fs::create_directory(m_dir / "taken");
    EXPECT_EQ(ESafeFile::renameNew((m_dir / "built").string(), (m_dir / "taken").string()), EEXIST);
    EXPECT_TRUE(fs::is_empty(m_dir / "taken"));
    EXPECT_EQ(readWholeFile(m_dir / "built" / "img" / "LOGO.BMP"), "a bitmap");
    EXPECT_EQ(ESafeFile::renameNew((m_dir / "built").string(), (m_dir / "free").string()), 0);
    EXPECT_EQ(readWholeFile(m_dir / "free" / "img" / "LOGO.BMP"), "a bitmap");
    EXPECT_FALSE(fs::exists(m_dir / "built"));
}

// Links are followed to the file they name, also through a chain, a relative link and a link to
// a file that does not exist yet; a path that is no link is itself.
TEST_F(SafeFile, LinksLeadToTheFileTheyName)
{
    fs::create_directories(m_dir / "real");
    writeBytes(m_dir / "real" / "a.json", "a");
    fs::create_symlink(m_dir / "real" / "a.json", m_dir / "one");
    fs::create_symlink("one", m_dir / "two");
    fs::create_symlink("real/new.json", m_dir / "dangling");
    struct Case {
        const char* path;
        fs::path real;
    };
    const Case cases[] = {
        {"one", m_dir / "real" / "a.json"},
        {"two", m_dir / "real" / "a.json"},
        {"dangling", m_dir / "real" / "new.json"},
        {"plain.json", m_dir / "plain.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fs::path(ESafeFile::realPath((m_dir / c.path).string())).lexically_normal(), c.real);
        ASSERT_TRUE(ESafeFile::write((m_dir / c.path).string(), [&](std::ostream& out) { out << c.path; }));
        EXPECT_EQ(readWholeFile(c.real), c.path);
    }
    EXPECT_TRUE(fs::is_symlink(m_dir / "one"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling"));
}

class SymbolLibraryFiles : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_dir = fs::path(::testing::TempDir()) /
                ("libfiles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = ELocalPath::toModulePath((m_dir / "LIB.q7s").string());
    }
    void TearDown() override
    {
        EsSymbolLibrarySaves::discardHeldSaves();
        EsSymbolLibrarySaves::setSavesHeld(false);
        fs::remove_all(m_dir);
        StoreTest::TearDown();
    }
    // A new library of the file, given the name of a library property, saved by closing it.
    void makeLibrary(const wchar_t* description)
    {
        const DbDatabaseId id = EsSymbolLibrary::create(m_file, EsSymbolLibrarySettings());
        ASSERT_NE(id, DB_ID_NONE);
        DMSymbolLibrary::getSymbolLibrary(id).setProperty(EPropDescr(15098, 0), EString(description));
        EsSymbolLibrary::close(id);
    }
    std::string fileText() const { return readWholeFile(m_dir / "LIB.q7s"); }

    fs::path m_dir;
    EString m_file;
};

// Removing a library file gives it up for a new library of its name but keeps it until that
// library is saved: a replacing import that fails before leaves the earlier library. Before, the
// file was deleted at once.
TEST_F(SymbolLibraryFiles, ARemovedLibraryStaysUntilTheNewOneIsSaved)
{
    makeLibrary(L"FIRST");
    const std::string first = fileText();
    ASSERT_NE(first.find("FIRST"), std::string::npos);
    EXPECT_THROW(EsSymbolLibrary::create(m_file, EsSymbolLibrarySettings()), EBaseException);

    EXPECT_TRUE(EsSymbolLibrary::remove(m_file, true, false));
    EXPECT_EQ(fileText(), first);
    const DbDatabaseId second = EsSymbolLibrary::create(m_file, EsSymbolLibrarySettings());
    ASSERT_NE(second, DB_ID_NONE);
    EXPECT_EQ(fileText(), first); // the new library is not saved yet
    DMSymbolLibrary::getSymbolLibrary(second).setProperty(EPropDescr(15098, 0), EString(L"SECOND"));
    EXPECT_TRUE(EsSymbolLibrary::close(second));
    EXPECT_NE(fileText().find("SECOND"), std::string::npos);
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
}

// Saves held back wait, complete, beside the file: committed they take its place, dropped the
// file stays as it was.
TEST_F(SymbolLibraryFiles, HeldSavesArePutInPlaceOrDropped)
{
    makeLibrary(L"FIRST");
    const std::string first = fileText();
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        EsSymbolLibrarySaves::setSavesHeld(true);
        EsSymbolLibrary::remove(m_file, true, false);
        makeLibrary(commit ? L"SECOND" : L"NEVER");
        EsSymbolLibrarySaves::setSavesHeld(false);
        EXPECT_EQ(fileText(), first);
        EXPECT_EQ(hiddenEntries(m_dir).size(), 1u);
        std::vector<std::string> written;
        if (commit)
            EXPECT_TRUE(EsSymbolLibrarySaves::commitHeldSaves(&written));
        else
            EsSymbolLibrarySaves::discardHeldSaves();
        EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
        EXPECT_EQ(fileText().find("NEVER"), std::string::npos);
        EXPECT_EQ(fileText().find("SECOND") != std::string::npos, commit);
        EXPECT_EQ(written.size(), commit ? 1u : 0u);
        EsSymbolLibrary::remove(m_file, true, false); // for the next round
    }
}

// Held saves of new libraries never replace a file that appeared meanwhile, and the new files a
// failed commit placed are taken back; a held save that could not be written (here: its file was
// read by the work) is told, and then no held save is put in place. Before, a library that appeared
// meanwhile was replaced, and the libraries that could be written were put in place without the
// one that could not.
TEST_F(SymbolLibraryFiles, HeldSavesOfNewLibrariesArePlacedWholeOrNotAtAll)
{
    const EString second = ELocalPath::toModulePath((m_dir / "SECOND.q7s").string());
    // LIB.q7s and SECOND.q7s, both saved while saves are held (the libraries of the round before
    // forgotten first).
    auto holdTwoLibraries = [&]() {
        EsSymbolLibrary::remove(m_file, true, false);
        EsSymbolLibrary::remove(second, true, false);
        EsSymbolLibrarySaves::setSavesHeld(true);
        makeLibrary(L"FIRST");
        const DbDatabaseId id = EsSymbolLibrary::create(second, EsSymbolLibrarySettings());
        ASSERT_NE(id, DB_ID_NONE);
        EsSymbolLibrary::close(id);
        EsSymbolLibrarySaves::setSavesHeld(false);
    };

    // SECOND appears meanwhile: LIB.q7s, placed before it, is taken back.
    holdTwoLibraries();
    writeBytes(m_dir / "SECOND.q7s", "another run's");
    std::string error;
    EXPECT_FALSE(EsSymbolLibrarySaves::commitHeldSaves(nullptr, &error, ESafeFile::Placing::NewOnly));
    EXPECT_NE(error.find("SECOND.q7s in place: it appeared while the work ran"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_dir / "LIB.q7s"));
    EXPECT_EQ(readWholeFile(m_dir / "SECOND.q7s"), "another run's");
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
    fs::remove(m_dir / "SECOND.q7s");

    // Placed, and taken back when a later part of the result cannot be placed.
    holdTwoLibraries();
    EXPECT_FALSE(EsSymbolLibrarySaves::heldSaveFailed());
    EXPECT_TRUE(EsSymbolLibrarySaves::commitHeldSaves(nullptr, nullptr, ESafeFile::Placing::NewOnly));
    EXPECT_TRUE(fs::exists(m_dir / "LIB.q7s"));
    EsSymbolLibrarySaves::withdrawCommittedSaves();
    EXPECT_FALSE(fs::exists(m_dir / "LIB.q7s"));
    EXPECT_FALSE(fs::exists(m_dir / "SECOND.q7s"));

    // SECOND cannot be written: neither is put in place.
    writeBytes(m_dir / "SECOND.q7s", "a file the work read");
    ESafeFile::setNotingReads(true);
    ESafeFile::noteRead((m_dir / "SECOND.q7s").string());
    holdTwoLibraries();
    ESafeFile::setNotingReads(false);
    EString file;
    std::string reason;
    ASSERT_TRUE(EsSymbolLibrarySaves::heldSaveFailed(&file, &reason));
    EXPECT_EQ(file, EsSymbolLibrary::libraryFileName(second));
    EXPECT_NE(reason.find("is a file this work read"), std::string::npos) << reason;
    EXPECT_FALSE(EsSymbolLibrarySaves::commitHeldSaves(nullptr, &error));
    EXPECT_NE(error.find("could not be written"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_dir / "LIB.q7s"));
    EXPECT_EQ(readWholeFile(m_dir / "SECOND.q7s"), "a file the work read");
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
}

} // namespace
