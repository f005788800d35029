/*
 * Removes chosen master data entries from a project and tells each removal in the host log.
 * removeLibrariesFromProject sorts the entries by kind: 82 goes to removeForms, 2 to the embedded
 * symbol libraries, and other kinds are passed over. Both ways count and log what was really
 * removed. removeUnusedMasterDataItems writes one log entry that lists its items and then moves
 * the progress on.
 */
#include <stockdata/ESRemoveProjectMasterData.h>

#include <corekit/EHostLog.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <projmodel/DMForm.h>
#include <projstore/EsDatabaseInterface.h>
#include <taskmeter/EProgress.h>

#include <utility>
#include <vector>

// The mode is tested first, so for modes other than 3 and 4 the database is not looked up at all.
bool ESMasterDataBaseUtility::checkDBOpenMode(int mode) const
{
    return (mode == 3 || mode == 4) && EsDatabaseInterface::exists(m_databaseId);
}

namespace {

// Records one removal of the master data of a project in the host log.
void recordRemoval(std::vector<std::pair<EString, EString>> params)
{
    EHostLogEntry log;
    log.kind = EHostLogEntry::Kind::Action;
    log.text = L"ESMasterDataSimpleResultUtility::removeLibrariesFromProject";
    log.params = std::move(params);
    EHostLog::append(log);
}

} // namespace

// Answers the number of forms destroyed, which may differ from one per entry, as the loop takes
// each form the query yields.
int ESMasterDataSimpleResultUtility::removeForms(const ESMasterDataEntry& entry)
{
    DMFormQuery query(getDatabaseId(), 0);
    // The range must be tested before the cast: 256 would wrap to 0 and ask for forms of a
    // different type.
    if (entry.getValue() < 0 || entry.getValue() > 255 ||
        query.getForm(entry.getName(), static_cast<unsigned char>(entry.getValue())) != 0)
        return 0;
    int removed = 0;
    for (FormHandle form : query) {
        // A form that cannot be destroyed is neither counted nor logged, and the others still get
        // their turn.
        if (!form.DMHandleBase::destroy())
            continue;
        ++removed;
        recordRemoval(
            {{L"form", entry.getName()}, {L"documentType", EString::number(static_cast<long long>(entry.getValue()))}});
    }
    return removed;
}

int ESMasterDataSimpleResultUtility::removeLibrariesFromProject(const std::set<ESMasterDataEntry>& entries)
{
    int removed = 0;
    for (const ESMasterDataEntry& entry : entries) {
        if (entry.getKind() == 82) {
            removed += removeForms(entry);
            continue;
        }
        if (entry.getKind() != 2)
            continue;
        if (!DMEmbeddedLibsMgmt::getInstance()->removeSymbolLibEntry(getDatabaseId(), entry.getName()))
            continue;
        ++removed;
        recordRemoval({{L"library", entry.getName()}});
    }
    return removed;
}

void ESRemoveProjectMasterData::removeUnusedMasterDataItems(const std::set<ESMasterDataEntry>& entries,
                                                            EProgress* progress, double share)
{
    EHostLogEntry log;
    log.kind = EHostLogEntry::Kind::Action;
    log.text = L"ESRemoveProjectMasterData::removeUnusedMasterDataItems";
    log.params.emplace_back(L"project", getDatabasePath());
    // An item is written as its kind and name, so kind 82 with the name F1 becomes "82:F1".
    for (const ESMasterDataEntry& entry : entries)
        log.params.emplace_back(L"item",
                                EString::number(static_cast<long long>(entry.getKind())) + L":" + entry.getName());
    EHostLog::append(log);
    // The log entry is already written here, so a call without progress leaves the same record.
    if (!progress)
        return;
    progress->beginPart(share, progress->getTitle(), static_cast<int>(entries.size()));
    progress->step(static_cast<int>(entries.size()));
    progress->endPart();
}
