/*
 * Stores connections as objects whose ends, page and definition points are link fields, and finds
 * them again by those fields. ConnectionHandle writes and reads the fields, and DMConnectionQuery
 * tests the same field names in the predicates it passes to queryWhere. The names are plain
 * strings repeated in both places, so renaming one means changing setter, getter and query
 * together.
 */
#include <projmodel/ConnectionHandle.h>
#include <projmodel/DMConnectionQuery.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>
#include <projmodel/PageHandle.h>

namespace {
// The registration runs during static initialisation, as a side effect of constructing this
// object.
Q7ClassRegistration s_connectionClass("DMConnection", "", 60);
} // namespace

// An end consists of two fields, the linked placement and the index of the connection point on it.
// Both are written together because the query can match on the pair.
void ConnectionHandle::setStart(const SymbolReferenceHandle& placement, int iIndex)
{
    setFieldLink("start", placement);
    setFieldInt("startIdx", iIndex);
}

void ConnectionHandle::setEnd(const SymbolReferenceHandle& placement, int iIndex)
{
    setFieldLink("end", placement);
    setFieldInt("endIdx", iIndex);
}

SymbolReferenceHandle ConnectionHandle::getStartSymbolReference() const
{
    return handle_cast<SymbolReferenceHandle>(DMHandleBase(getFieldLink("start"), 0));
}

SymbolReferenceHandle ConnectionHandle::getEndSymbolReference() const
{
    return handle_cast<SymbolReferenceHandle>(DMHandleBase(getFieldLink("end"), 0));
}

void ConnectionHandle::setPage(const PageHandle& page) { setFieldLink("page", page); }

PageHandle ConnectionHandle::getPage() const { return handle_cast<PageHandle>(DMHandleBase(getFieldLink("page"), 0)); }

std::vector<ConnectionDefinitionPointHandle> ConnectionHandle::getConnectionDefinitionPoints() const
{
    std::vector<ConnectionDefinitionPointHandle> points;
    for (const DbObjectId& id : getFieldLinks("connectionDefinitionPoints"))
        points.emplace_back(id, 0);
    return points;
}

ConnectionHandle DMConnection::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), ConnectionHandle::q7ClassName());
    return ConnectionHandle(h.getDbObjectId(), 0);
}

// Passing -1 as the connection point means that any point of the placement matches.
int DMConnectionQuery::getConnections(int iType, const SymbolReferenceHandle& placement, int iSide)
{
    return getConnections(iType, placement, -1, iSide);
}

// An iSide of 1 tests the start of the connection and every other value tests the end. With iSide
// 1 and point 2, a connection matches when its start links the placement and its startIdx is 2; a
// negative point skips the index test. The type filter of setConnectionTypeFilter is not applied
// here, as the type comes as an argument.
int DMConnectionQuery::getConnections(int iType, const SymbolReferenceHandle& placement, int iConnectionPoint,
                                      int iSide)
{
    // An invalid placement gives an empty result without testing a single connection.
    if (!placement.isValid())
        return fill({});
    return queryWhere([&](const DMHandleBase& h) {
        const ConnectionHandle c(h.getDbObjectId(), 0);
        if (c.getConnectionType() != iType)
            return false;
        const bool start = iSide == 1;
        if (Q7HandleFields(c).getFieldLink(start ? "start" : "end") != placement.getDbObjectId())
            return false;
        return iConnectionPoint < 0 || (start ? c.getStartIdx() : c.getEndIdx()) == iConnectionPoint;
    });
}

// The filter affects getLocalConnections and stays set for later calls on this query. The separate
// flag lets every type value, including 0, be filtered for.
void DMConnectionQuery::setConnectionTypeFilter(int iType)
{
    m_bTypeFilter = true;
    m_iTypeFilter = iType;
}

// Matches by the page link alone, so a connection is found only if setPage was called for it,
// whatever pages its two placements are on.
int DMConnectionQuery::getLocalConnections(const PageHandle& page)
{
    if (!page.isValid())
        return fill({});
    return queryWhere([&](const DMHandleBase& h) {
        const ConnectionHandle c(h.getDbObjectId(), 0);
        return Q7HandleFields(c).getFieldLink("page") == page.getDbObjectId() &&
               (!m_bTypeFilter || c.getConnectionType() == m_iTypeFilter);
    });
}

// ---------------------------------------------------------------- ConnectionHandle.h

void ConnectionHandle::setConnectionType(int iType) { setFieldInt("connectionType", iType); }

int ConnectionHandle::getConnectionType() const { return static_cast<int>(getFieldInt("connectionType")); }

int ConnectionHandle::getStartIdx() const { return static_cast<int>(getFieldInt("startIdx")); }

int ConnectionHandle::getEndIdx() const { return static_cast<int>(getFieldInt("endIdx")); }

bool ConnectionHandle::isWireInCable() const { return getFieldBool("wireInCable"); }

void ConnectionHandle::setWireInCable(bool b) { setFieldBool("wireInCable", b); }

// Adds to the links already in the field; getConnectionDefinitionPoints reads the same field back
// as a list.
void ConnectionHandle::addConnectionDefinitionPoint(const ConnectionDefinitionPointHandle& point)
{
    addFieldLink("connectionDefinitionPoints", point);
}
