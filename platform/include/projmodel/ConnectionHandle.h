#pragma once
// Connections: a wire or link between two connection points of two placements of a page.
// The host derives them from the drawing; the stand-in keeps what was created (by tests, or by
// a fixture) and answers the queries the module makes. Written as "DMConnection" with the
// fields "connectionType", "start", "startIdx", "end", "endIdx", "page", "wireInCable" and
// "connectionDefinitionPoints" in the database file; property 31004 is the wire's text.
#include <modelcore/DMPropertyUserBase.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>

#include <vector>

class PageHandle;

class ConnectionHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    ConnectionHandle() = default;
    static const char* q7ClassName() { return "DMConnection"; }

    // The kind of connection (2 for the connections of wires), kept as given.
    void setConnectionType(int iType);
    int getConnectionType() const;
    // Start (side 1) and end (side 2): a placement and the index of its connection point.
    void setStart(const SymbolReferenceHandle& placement, int iIndex);
    void setEnd(const SymbolReferenceHandle& placement, int iIndex);
    SymbolReferenceHandle getStartSymbolReference() const;
    SymbolReferenceHandle getEndSymbolReference() const;
    int getStartIdx() const;
    int getEndIdx() const;
    // The page the connection is drawn on.
    void setPage(const PageHandle& page);
    PageHandle getPage() const;
    // Whether the connection is a wire of a cable (false unless set).
    bool isWireInCable() const;
    void setWireInCable(bool b);
    // The connection definition points placed on the connection, in the order they were added.
    void addConnectionDefinitionPoint(const ConnectionDefinitionPointHandle& point);
    std::vector<ConnectionDefinitionPointHandle> getConnectionDefinitionPoints() const;
};

class DMConnection {
public:
    static ConnectionHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
