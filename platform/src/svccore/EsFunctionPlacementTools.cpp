/*
 * Works out the names and the order of the functions on one page. evaluateName and
 * adjustVisibleName share one rule in evaluatedName: a placement name goes before the full name.
 * getSortedListOfLogicals gathers the functions of the page and the definition points of its
 * connections, then sorts them by location. Calls that go through recordCall are told in the host
 * log with the object ids of the page and, where there is one, the function.
 */
#include <svccore/EsFunctionPlacementTools.h>

#include <corekit/EHostLog.h>
#include <metaquery/DMQueryBase.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/ConnectionHandle.h>

#include <algorithm>
#include <utility>

namespace {
// An invalid handle is written as 0 and is not asked for its id, so callers may log before they
// check the handle.
EString objectId(const DMHandleBase& h)
{
    return EString::number(static_cast<long long>(h.isValid() ? h.getObjectId() : 0));
}

// Records a call of the placement tools on the page (and a function) in the host log.
void recordCall(const wchar_t* text, const PageHandle& page, const DMHandleBase* function)
{
    // Asked first, so that no entry is put together when the log does not keep this kind.
    if (!EHostLog::kept(EHostLogEntry::Kind::Action))
        return;
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = text;
    entry.params.emplace_back(L"page", objectId(page));
    if (function)
        entry.params.emplace_back(L"function", objectId(*function));
    EHostLog::append(std::move(entry));
}

EPropertyList evaluatedName(const FunctionBaseHandle& function)
{
    return function.hasPlacementName() ? function.getPlacementName() : function.getFullName();
}
} // namespace

EsFunctionPlacementTools::EsFunctionPlacementTools(const PageHandle& page) : m_page(page) {}
EsFunctionPlacementTools::~EsFunctionPlacementTools() = default;

void EsFunctionPlacementTools::evaluateAndSetAllNames()
{
    recordCall(L"EsFunctionPlacementTools::evaluateAndSetAllNames", m_page, nullptr);
}

void EsFunctionPlacementTools::doInitPlacements()
{
    recordCall(L"EsFunctionPlacementTools::doInitPlacements", m_page, nullptr);
}

void EsFunctionPlacementTools::getSortedListOfLogicals(std::vector<FunctionBaseHandle>& functions) const
{
    // Emptied before the page is checked: an invalid page gives an empty list, not what the caller
    // had in it.
    functions.clear();
    if (!m_page.isValid())
        return;
    const DMQueryBase query(m_page.getDatabaseId());
    for (const DbObjectId& id : query.findObjects(FunctionBaseHandle::q7ClassName(), m_page))
        functions.emplace_back(id, 0);
    // This query is not limited to the page, unlike the one above, so connections of other pages
    // turn up and are dropped by the comparison of the page ids.
    for (const DbObjectId& id : query.findObjects(ConnectionHandle::q7ClassName())) {
        const ConnectionHandle connection(id, 0);
        if (connection.getPage().getDbObjectId() != m_page.getDbObjectId())
            continue;
        // A point may already be in the list, from the query above or from another connection. The
        // comparison of ids lets it in once.
        for (const ConnectionDefinitionPointHandle& point : connection.getConnectionDefinitionPoints())
            if (point.isValid() && std::none_of(functions.begin(), functions.end(), [&](const FunctionBaseHandle& f) {
                    return f.getDbObjectId() == point.getDbObjectId();
                }))
                functions.push_back(point);
    }
    // Sorts by rising x, then by rising y where x is exactly equal: (10,5), (10,8), (20,1).
    // Functions at the same location stay in the order they were found.
    std::stable_sort(functions.begin(), functions.end(), [](const FunctionBaseHandle& a, const FunctionBaseHandle& b) {
        const EPoint pa = a.getLocation();
        const EPoint pb = b.getLocation();
        return pa.getX() < pb.getX() || (pa.getX() == pb.getX() && pa.getY() < pb.getY());
    });
}

bool EsFunctionPlacementTools::evaluateName(const FunctionBaseHandle& function, EPropertyList& name)
{
    // Stands before the check of the handle, so a call with an invalid function is logged too,
    // with 0 as its id.
    recordCall(L"EsFunctionPlacementTools::evaluateName", m_page, &function);
    Q7Faults::hit("EsFunctionPlacementTools::evaluateName");
    if (!function.isValid()) {
        name.clear();
        return false;
    }
    // A name the caller brings along is kept when the function has no placement name; the answer
    // is true then as well. A placement name replaces it in any case, and an empty name is filled
    // from the full name.
    if (function.hasPlacementName() || name.isEmpty())
        name = evaluatedName(function);
    return true;
}

void EsFunctionPlacementTools::adjustVisibleName(const FunctionBaseHandle& function)
{
    recordCall(L"EsFunctionPlacementTools::adjustVisibleName", m_page, &function);
    if (!function.isValid())
        return;
    // The setter is called on a copy of the handle, as the parameter is const.
    FunctionBaseHandle(function).setVisibleName(evaluatedName(function));
}

void EsFunctionPlacementTools::updateConnectionDefinitionPointsParent(const ConnectionDefinitionPointHandle& point)
{
    recordCall(L"EsFunctionPlacementTools::updateConnectionDefinitionPointsParent", m_page, &point);
}

void EsFunctionPlacementTools::updateGeometricPlcPlugDesignation(const DMFunctionHandle& function)
{
    recordCall(L"EsFunctionPlacementTools::updateGeometricPlcPlugDesignation", m_page, &function);
}
