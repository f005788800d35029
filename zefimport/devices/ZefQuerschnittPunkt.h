#pragma once

#include "devices/ZefBaseSymbolInstance.h"

#include <memory>

// A cross-section point (old symbol number -308): a connection definition point that the
// document hands the connection definition line running through it when it is finished.
class ZefQuerschnittPunkt : public ZefBaseSymbolInstance {
public:
    explicit ZefQuerschnittPunkt(ZefBaseDocument* pDocument) : ZefBaseSymbolInstance(pDocument) {}
    ZefQuerschnittPunkt(const ZefQuerschnittPunkt& other) = default;
    ZefQuerschnittPunkt& operator=(const ZefQuerschnittPunkt& other) = default;
    ~ZefQuerschnittPunkt() override = default;
    static std::unique_ptr<ZefQuerschnittPunkt> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefQuerschnittPunkt>(pDocument);
    }

    EString getClassName() const override { return L"ZefQuerschnittPunkt"; }

protected:
    // Always true.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
};
