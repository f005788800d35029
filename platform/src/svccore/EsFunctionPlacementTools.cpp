#include <svccore/EsFunctionPlacementTools.h>

#include <corekit/EHostLog.h>

namespace {
EString objectId(const DMHandleBase& h) { return EString::number(static_cast<long long>(h.isValid() ? h.getObjectId() : 0)); }

// Records a call of the placement tools on the page (and a function) in the host log.
void recordCall(const wchar_t* text, const PageHandle& page, const FunctionBaseHandle* function)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = text;
    entry.params.emplace_back(L"page", objectId(page));
    if (function)
        entry.params.emplace_back(L"function", objectId(*function));
    EHostLog::append(entry);
}
} // namespace

EsFunctionPlacementTools::EsFunctionPlacementTools(const PageHandle& page) : m_page(page) {}
EsFunctionPlacementTools::~EsFunctionPlacementTools() = default;

void EsFunctionPlacementTools::evaluateAndSetAllNames()
{
    recordCall(L"EsFunctionPlacementTools::evaluateAndSetAllNames", m_page, nullptr);
}

bool EsFunctionPlacementTools::evaluateName(const FunctionBaseHandle& function, EPropertyList&)
{
    recordCall(L"EsFunctionPlacementTools::evaluateName", m_page, &function);
    return function.isValid();
}

void EsFunctionPlacementTools::adjustVisibleName(const FunctionBaseHandle& function)
{
    recordCall(L"EsFunctionPlacementTools::adjustVisibleName", m_page, &function);
}
