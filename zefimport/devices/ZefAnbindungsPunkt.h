#pragma once

#include "devices/ZefConnectionPoint.h"
#include "document/ZefBaseComponent.h"

#include <memory>

// An old connection point component (old symbol number -255): a connection point of type 0
// becomes a connection breaker on its own, the symbol of library 0 that breaks a connection
// off.
class ZefAnbindungsPunkt : public ZefBaseComponent {
public:
    explicit ZefAnbindungsPunkt(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
    ZefAnbindungsPunkt(const ZefAnbindungsPunkt& other) = default;
    ZefAnbindungsPunkt& operator=(const ZefAnbindungsPunkt& other) = default;
    ~ZefAnbindungsPunkt() override = default;
    static std::unique_ptr<ZefAnbindungsPunkt> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefAnbindungsPunkt>(pDocument);
    }

    EString getClassName() const override { return L"ZefAnbindungsPunkt"; }
    // Record 119 fills the connection point.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // The connection breaker the point became; invalid when it became none.
    const SymbolReferenceHandle& getConnectionBreaker() const { return m_hConnectionBreaker; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    ZefConnectionPoint m_connectionPoint;
    SymbolReferenceHandle m_hConnectionBreaker;
};
