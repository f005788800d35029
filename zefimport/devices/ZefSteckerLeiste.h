#pragma once

#include "devices/ZefDefinitionText.h"
#include "devices/ZefPlugData.h"

#include <memory>

// The definition text of a plug (old symbol number -92) with the plug's data.
class ZefSteckerLeiste : public ZefDefinitionText {
public:
    explicit ZefSteckerLeiste(ZefBaseDocument* pDocument) : ZefDefinitionText(pDocument) {}
    ZefSteckerLeiste(const ZefSteckerLeiste& other) = default;
    ZefSteckerLeiste& operator=(const ZefSteckerLeiste& other) = default;
    ~ZefSteckerLeiste() override = default;
    static std::unique_ptr<ZefSteckerLeiste> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefSteckerLeiste>(pDocument);
    }

    EString getClassName() const override { return L"ZefSteckerLeiste"; }
    // The definition text's records, then the plug data's; a record neither takes is dropped
    // (the answer is always true).
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

protected:
    // False when the host made no function.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    ZefPlugData m_plugData;
};
