#pragma once

#include "document/ZefBaseDrawElementContainer.h"
#include "document/ZefDrawStringFunctionText.h"

#include <projmodel/FunctionBaseHandle.h>

#include <memory>
#include <vector>

// A drawing string (symbol number -128): a free drawing of primitives placed at the
// component's position on a page, macro or form. With device data (records 116021,
// 280001 to 280004) its first rectangle becomes the outline of a new host function.
class ZefDrawString : public ZefBaseDrawElementContainer {
public:
    explicit ZefDrawString(ZefBaseDocument* pDocument);
    ZefDrawString(const ZefDrawString& other);
    ZefDrawString& operator=(const ZefDrawString& other);
    ~ZefDrawString() override;

    static std::unique_ptr<ZefDrawString> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefDrawString"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isAllowedInDocument(const DmgDocumentHandle& hDocument) override;

    void computePoint(int x, int y, EPoint& result) const override;
    void computeSize(int iLength, double& dResult) const override;


    // Builds the device function from the first rectangle; empty without one.
    DMFunctionHandle createFunctionFromRectangle(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
    short getStandardLayer() const override;

private:
    bool m_bFunction = false;
    EString m_deviceTag;
    EString m_partNumber;
    EString m_articleText;
    int m_iIntegerProperty = -1;
    std::vector<ZefDrawStringFunctionText> m_functionTexts;
    bool m_bBlockReference = false;
    // The line attributes read since the last drawing command that made an element (the record
    // and where it was read): they apply to the elements after them, and to nothing at the end.
    std::vector<std::pair<int, ZefRecordPlace>> m_pendingAttributes;
};
