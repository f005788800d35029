#include <svccore/EsFunctionPlacementTools.h>

#include <corekit/EHostLog.h>

namespace {
EString objectId(const DMHandleBase& h) { return EString::number(static_cast<long long>(h.isValid() ? h.getObjectId() : 0)); }
} // namespace

EsFunctionPlacementTools::EsFunctionPlacementTools(const PageHandle& page) : m_page(page) {}
EsFunctionPlacementTools::~EsFunctionPlacementTools() = default;

void EsFunctionPlacementTools::evaluateAndSetAllNames()
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = L"EsFunctionPlacementTools::evaluateAndSetAllNames";
    entry.params.emplace_back(L"page", objectId(m_page));
    EHostLog::append(entry);
}

bool EsFunctionPlacementTools::evaluateName(const FunctionBaseHandle& function, EPropertyList&)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = L"EsFunctionPlacementTools::evaluateName";
    entry.params.emplace_back(L"page", objectId(m_page));
    entry.params.emplace_back(L"function", objectId(function));
    EHostLog::append(entry);
    return function.isValid();
}
