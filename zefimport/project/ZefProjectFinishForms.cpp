// Finishing passes of report forms: the last group of report pages becomes evaluation blocks,
// and the forms of the generated report pages leave the project's master data.

#include "project/XZefRemoveMasterData.h"
#include "project/ZefProject.h"

#include <projstore/EsDatabaseInterface.h>
#include <taskmeter/EProgress.h>

bool ZefProject::createLastFormEvaluationBlocks()
{
    m_formPagesInfo.createFormEvaluationBlocks();
    return true;
}

bool ZefProject::removeGeneratedForms(EProgress* progress)
{
    // A form is named with the page type it serves: a name used by reports of two types stands
    // for two forms.
    std::set<ESMasterDataEntry> entries;
    const std::pair<const std::vector<EString>*, int> lists[] = {
        {&m_vecRemovedForms10, 10}, {&m_vecRemovedForms27, 27}, {&m_vecRemovedForms25, 25}};
    for (const auto& list : lists) {
        for (const EString& name : *list.first)
            entries.insert(ESMasterDataEntry(name, 82, list.second));
        if (progress)
            progress->step(1);
    }
    XZefRemoveMasterData remover(EsDatabaseInterface::getPath(m_lDatabaseId));
    remover.removeLibraries(entries);
    if (progress)
        progress->step(1);
    return true;
}
