#pragma once

#include "document/ZefBaseComponent.h"
#include "document/ZefGraphicalAttributes.h"

#include <memory>

// An old line (symbol number -76): one straight line written by record 102,
// from the component's position to an end offset. It becomes a host line.
class ZefOldLine : public ZefBaseComponent {
public:
    explicit ZefOldLine(ZefBaseDocument* pDocument);
    ZefOldLine(const ZefOldLine& other);
    ZefOldLine& operator=(const ZefOldLine& other);
    ~ZefOldLine() override;

    static std::unique_ptr<ZefOldLine> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefOldLine"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isAllowedInDocument(const DmgDocumentHandle& hDocument) override;

    const ZefGraphicalAttributes& getAttributes() const { return m_attributes; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    int m_iEndDx = 0;
    int m_iEndDy = 0;
    ZefGraphicalAttributes m_attributes;
};
