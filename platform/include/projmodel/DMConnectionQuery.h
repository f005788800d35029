#pragma once
// Query of the connections of a database. Results are in creation order; the answers are 0
// when at least one connection was found, 1 otherwise. Side 1 is the start of a connection,
// side 2 its end. The query mode is the host's and is only kept.
#include <metaquery/DMQueryBase.h>
#include <projmodel/ConnectionHandle.h>

class DMConnectionQuery : public DMTypedQuery<ConnectionHandle> {
public:
    DMConnectionQuery(unsigned long ulDatabaseId, int iMode)
        : DMTypedQuery<ConnectionHandle>(static_cast<DbDatabaseId>(ulDatabaseId), iMode)
    {}

    // The connections of a type that have the placement on a side (at any connection point).
    int getConnections(int iType, const SymbolReferenceHandle& placement, int iSide);
    // The connections of a type that have the placement on a side at one connection point.
    int getConnections(int iType, const SymbolReferenceHandle& placement, int iConnectionPoint, int iSide);
    // The connections drawn on a page (of the filtered type when a filter is set).
    void setConnectionTypeFilter(int iType);
    int getLocalConnections(const PageHandle& page);

private:
    bool m_bTypeFilter = false;
    int m_iTypeFilter = 0;
};
