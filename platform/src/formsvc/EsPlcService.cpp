#include <formsvc/EsPlcService.h>

#include <corekit/EHostLog.h>

void EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage(const PageHandle& page)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = L"EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage";
    entry.params.emplace_back(L"page", EString::number(static_cast<long long>(page.isValid() ? page.getObjectId() : 0)));
    EHostLog::append(entry);
}
