#pragma once

#include "document/ZefBaseComponent.h"

#include <memory>

// Stands for a component whose class is not converted: it takes the records of
// the component so that they are not reported one by one, and imports nothing.
// The component factory has already told the user which symbol number it is.
class ZefNotConvertedComponent : public ZefBaseComponent {
public:
    explicit ZefNotConvertedComponent(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
    static std::unique_ptr<ZefBaseComponent> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefNotConvertedComponent>(pDocument);
    }

    EString getClassName() const override { return L"ZefNotConvertedComponent"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isReportedAsNotConverted() const override { return true; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override { return true; }
};
