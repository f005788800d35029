// Master data a finished project no longer uses: the symbol libraries made from its symbol
// files are handed to the host's removal, and the import's own removal takes libraries out of
// a project that is open for changes.

#include "FormTestSupport.h"

#include "project/XZefRemoveMasterData.h"

#include <confstore/ESettings.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>

class MasterDataRemoval : public FormTest {
protected:
    void TearDown() override
    {
        ESettings::reset();
        FormTest::TearDown();
    }

    // The items the host's removal was handed, as "kind:name", in order; empty when it was not
    // asked.
    static std::vector<std::string> removalItems()
    {
        std::vector<std::string> items;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text == L"ESRemoveProjectMasterData::removeUnusedMasterDataItems")
                for (const auto& param : e.params)
                    if (param.first == L"item")
                        items.push_back(param.second.toUtf8());
        return items;
    }
};

TEST_F(MasterDataRemoval, LibrariesOfTheProjectsSymbolFilesAreHandedToTheHost)
{
    fs::create_directories(m_dir / "old");
    writeFile("old/P.ZEF", {"4001 symbols", "950 SYM1,SYM2", "901 1", "902 1"});
    writeFile("old/projekt.v5s", {"1200 5700"});
    writeFile("old/PRJ_DATA.ASC", {"SYMBOL:2", "C:\\OLD\\SYM1.ASC", "C:\\OLD\\SYM2.ASC"});
    for (const char* file : {"KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / file, m_dir / "old" / file);
    // SYM1 was converted to the master library ELEKTRO_M; SYM2 has no master library.
    ESettings::defineSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries", ESettings::TypeString, {},
                             {L"C:\\OLD\\SYM1.ASC;C:\\LIB\\ELEKTRO_M.q7s;1;;0", L"C:\\OLD\\SYM2.ASC;;0;;0"});
    zefimportprojectdata request;
    request.sourceFile = modulePath("old/P.ZEF");
    request.displayName = request.sourceFile;
    request.targetFile = modulePath("new.q7p");
    m_import->importProject(request);
    m_database = EsDatabaseInterface::getId(request.targetFile);
    EXPECT_EQ(removalItems(), std::vector<std::string>{"2:ELEKTRO_M"});
}

TEST_F(MasterDataRemoval, NothingToRemoveOnlyStepsTheProgress)
{
    fs::create_directories(m_dir / "old");
    writeFile("old/P.ZEF", {"4001 none", "901 1", "902 1"});
    writeFile("old/projekt.v5s", {"1200 5700"});
    for (const char* file : {"KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / file, m_dir / "old" / file);
    zefimportprojectdata request;
    request.sourceFile = modulePath("old/P.ZEF");
    request.displayName = request.sourceFile;
    request.targetFile = modulePath("new.q7p");
    ASSERT_TRUE(m_import->importProject(request));
    m_database = EsDatabaseInterface::getId(request.targetFile);
    EXPECT_TRUE(removalItems().empty());
}

TEST_F(MasterDataRemoval, TheImportsRemovalTakesLibrariesOutOfAnOpenProject)
{
    const DbDatabaseId db = database();
    DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(db, L"LIBA", db);
    DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(db, L"LIBB", db);
    std::set<ESMasterDataEntry> entries;
    for (const wchar_t* name : {L"LIBA", L"OTHER"}) {
        ESMasterDataEntry entry(EString(), 2, 0);
        entry.setName(name);
        entries.insert(entry);
    }
    EXPECT_EQ(XZefRemoveMasterData(modulePath("nowhere.q7p")).removeLibraries(entries), 0); // no such project
    XZefRemoveMasterData removal(modulePath("target.q7p"));
    EXPECT_EQ(removal.removeLibraries({}), 0);
    EXPECT_EQ(removal.removeLibraries(entries), 1);
    const auto left = DMEmbeddedLibsMgmt::getInstance()->getEntries(db);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].first, EString(L"LIBB"));
}
