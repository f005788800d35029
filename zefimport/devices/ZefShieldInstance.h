#pragma once

#include "devices/ZefSymbolInstance.h"
#include "document/ZefGraphicalAttributes.h"

#include <memory>

// A shield (old symbol number -83): a line drawn across cables. It becomes a host function
// with the project's shield name and an embedded shielding whose extent follows the drawn
// line, lengthened across the cables; its property texts are hidden.
class ZefShieldInstance : public ZefSymbolInstance {
public:
    explicit ZefShieldInstance(ZefBaseDocument* pDocument);
    ZefShieldInstance(const ZefShieldInstance& other) = default;
    ZefShieldInstance& operator=(const ZefShieldInstance& other) = default;
    ~ZefShieldInstance() override = default;
    static std::unique_ptr<ZefShieldInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefShieldInstance>(pDocument);
    }

    EString getClassName() const override { return L"ZefShieldInstance"; }
    // Record 104: the line's end (relative, old units) and its line attributes.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // The direction of a line end in quarter turns: 0 right, 1 down, 2 left, 3 up (the larger
    // of the two offsets decides; no offset at all counts as left).
    static int directionOf(int iDx, int iDy);

protected:
    // Always true.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    int m_iLineEndX = 0;
    int m_iLineEndY = 0;
    ZefGraphicalAttributes m_lineAttributes;
};
