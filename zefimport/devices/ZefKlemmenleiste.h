#pragma once

#include "devices/ZefDefinitionText.h"
#include "devices/ZefTerminalStripData.h"

#include <memory>

// The definition text of a terminal strip (old symbol number -91) with the strip's data.
class ZefKlemmenleiste : public ZefDefinitionText {
public:
    explicit ZefKlemmenleiste(ZefBaseDocument* pDocument) : ZefDefinitionText(pDocument) {}
    ZefKlemmenleiste(const ZefKlemmenleiste& other) = default;
    ZefKlemmenleiste& operator=(const ZefKlemmenleiste& other) = default;
    ~ZefKlemmenleiste() override = default;
    static std::unique_ptr<ZefKlemmenleiste> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefKlemmenleiste>(pDocument);
    }

    EString getClassName() const override { return L"ZefKlemmenleiste"; }
    // The definition text's records, then the strip data's; false for any other.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

protected:
    // False when the host made no function.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    ZefTerminalStripData m_stripData;
};
