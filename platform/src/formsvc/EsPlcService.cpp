/*
 * Turns each call into one action entry in the host log, with the method's qualified name as text
 * and the page or database id as its single numeric parameter. An invalid page is logged too, with
 * id 0.
 */
#include <formsvc/EsPlcService.h>

#include <corekit/EHostLog.h>

namespace {
void recordShift(const wchar_t* text, const wchar_t* name, long long value)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = text;
    entry.params.emplace_back(name, EString::number(value));
    EHostLog::append(entry);
}
} // namespace

void EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage(const PageHandle& page)
{
    recordShift(L"EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage", L"page",
                static_cast<long long>(page.isValid() ? page.getObjectId() : 0));
}

void EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject(unsigned long databaseId)
{
    recordShift(L"EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject", L"database",
                static_cast<long long>(databaseId));
}
