#include <stockdata/ESRemoveProjectMasterData.h>

#include <corekit/EHostLog.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <projmodel/DMForm.h>
#include <projstore/EsDatabaseInterface.h>
#include <taskmeter/EProgress.h>

bool ESMasterDataBaseUtility::checkDBOpenMode(int mode) const
{
    return (mode == 3 || mode == 4) && EsDatabaseInterface::exists(m_databaseId);
}

int ESMasterDataSimpleResultUtility::removeForms(const ESMasterDataEntry& entry)
{
    DMFormQuery query(getDatabaseId(), 0);
    if (entry.getValue() < 0 || entry.getValue() > 255 ||
        query.getForm(entry.getName(), static_cast<unsigned char>(entry.getValue())) != 0)
        return 0;
    int removed = 0;
    for (FormHandle form : query) {
        if (!form.DMHandleBase::destroy())
            continue;
        ++removed;
        EHostLogEntry log;
        log.kind = EHostLogEntry::Kind::Action;
        log.text = L"ESMasterDataSimpleResultUtility::removeLibrariesFromProject";
        log.params.emplace_back(L"form", entry.getName());
        log.params.emplace_back(L"documentType", EString::number(static_cast<long long>(entry.getValue())));
        EHostLog::append(log);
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
        EHostLogEntry log;
        log.kind = EHostLogEntry::Kind::Action;
        log.text = L"ESMasterDataSimpleResultUtility::removeLibrariesFromProject";
        log.params.emplace_back(L"library", entry.getName());
        EHostLog::append(log);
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
    for (const ESMasterDataEntry& entry : entries)
        log.params.emplace_back(L"item", EString::number(static_cast<long long>(entry.getKind())) + L":" + entry.getName());
    EHostLog::append(log);
    if (!progress)
        return;
    progress->beginPart(share, progress->getTitle(), static_cast<int>(entries.size()));
    progress->step(static_cast<int>(entries.size()));
    progress->endPart();
}
