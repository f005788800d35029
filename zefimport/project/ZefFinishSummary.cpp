#include "project/ZefFinishSummary.h"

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
    EString text = EString::loadResString(ZefMessageId::FinishSummary, L"ZefImport");
    for (std::size_t i = 0; i < 4; ++i)
        text.replaceSubstr(EString::formatted(L"%%%d!s!", static_cast<int>(i + 1)), values[i].second, true, false);
    EImportSummary::report(L"ZefImport", text, values);
}
