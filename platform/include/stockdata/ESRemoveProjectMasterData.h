#pragma once
// Removal of master data from a project: the host's utility classes, which a module may derive
// from. ESMasterDataBaseUtility names the project database, ESMasterDataSimpleResultUtility
// removes embedded symbol libraries, ESRemoveProjectMasterData removes the master data a
// project no longer uses.
#include <corekit/EObject.h>
#include <stockdata/ESMasterDataEntry.h>
#include <storeids/DbObjectId.h>

#include <set>

class EProgress;

class ESMasterDataBaseUtility : public EObject {
public:
    explicit ESMasterDataBaseUtility(const EString& projectFileName) : m_projectFileName(projectFileName) {}
    EString getClassName() const override { return L"ESMasterDataBaseUtility"; }

    // The file of the project database whose master data is worked on.
    const EString& getDatabasePath() const { return m_projectFileName; }
    void setDatabaseId(DbDatabaseId databaseId) { m_databaseId = databaseId; }
    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    // Whether the database set before is open in the mode (3 and 4 are the modes in which its
    // master data may change; the stand-in answers true for both while the database exists).
    bool checkDBOpenMode(int mode) const;

private:
    EString m_projectFileName;
    DbDatabaseId m_databaseId = DB_ID_NONE;
};

class ESMasterDataSimpleResultUtility : public ESMasterDataBaseUtility {
public:
    using ESMasterDataBaseUtility::ESMasterDataBaseUtility;
    EString getClassName() const override { return L"ESMasterDataSimpleResultUtility"; }

    // Takes the symbol libraries of the entries (kind 2) out of the database set before: every
    // embedded library entry of the same name is removed. Forms (kind 82) are taken out the same
    // way: every form of the entry's name whose document type is the entry's value is deleted.
    // Answers the number removed; each removal is recorded in the host log (kind Action, text
    // "ESMasterDataSimpleResultUtility::removeLibrariesFromProject", parameter "library", or
    // "form" and "documentType").
    int removeLibrariesFromProject(const std::set<ESMasterDataEntry>& entries);

private:
    int removeForms(const ESMasterDataEntry& entry);
};

class ESRemoveProjectMasterData : public ESMasterDataSimpleResultUtility {
public:
    using ESMasterDataSimpleResultUtility::ESMasterDataSimpleResultUtility;
    EString getClassName() const override { return L"ESRemoveProjectMasterData"; }

    // Removes the items of the set that the project does not use. The stand-in records the
    // request in the host log (kind Action, text "ESRemoveProjectMasterData::removeUnusedMasterDataItems",
    // parameters "project" and one "item" per entry, "<kind>:<name>") and, with a progress
    // object, one part of the share under the progress object's title with one step per item.
    void removeUnusedMasterDataItems(const std::set<ESMasterDataEntry>& entries, EProgress* progress, double share);
};
