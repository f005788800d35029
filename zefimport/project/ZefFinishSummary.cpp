/*
 * Turns the counts of the finishing into name and text pairs and hands them to the host together
 * with one readable sentence.
 */
#include "project/ZefFinishSummary.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <taskmeter/EImportSummary.h>

std::vector<std::pair<EString, EString>> ZefFinishSummary::getValues() const
{
    const auto text = [](int n) { return EString::number(static_cast<long long>(n)); };
    return {{L"namesChanged", text(namesChanged)},
            {L"cablesCompleted", text(cablesCompleted)},
            {L"templatesWritten", text(templatesWritten)},
            {L"reportPagesConverted", text(reportPagesConverted)},
            {L"cableDataCopied", text(cableDataCopied)},
            {L"connectionsPaired", text(connectionsPaired)},
            {L"compositionsWritten", text(compositionsWritten)}};
}

void ZefFinishSummary::report() const
{
    const std::vector<std::pair<EString, EString>> values = getValues();
    // Picks the counts by position: 0 to 3 are namesChanged, cablesCompleted, templatesWritten and
    // reportPagesConverted. Reordering getValues() would put wrong numbers into the sentence
    // without any error.
    const EString text = ZefErrorManager::text(ZefMessageId::FinishSummary, values[0].second, values[1].second,
                                               values[2].second, values[3].second);
    EImportSummary::report(L"ZefImport", text, values);
}
