#pragma once

#include "devices/ZefDeviceDesignation.h"
#include "document/ZefBaseComponent.h"
#include "document/ZefTextAttributes.h"

#include <corekit/EMultiLangString.h>

// The definition text of a terminal strip (old symbol number -91) or a plug (-92): a text on a
// page that names the strip by its device tag, followed by a description ("-X1=Terminals of
// the cabinet"). It becomes the host function of the strip with its names, its description
// (property 20011) and three property texts laid out as the old text was.
class ZefDefinitionText : public ZefBaseComponent {
public:
    ZefDefinitionText(const ZefDefinitionText& other) = default;
    ZefDefinitionText& operator=(const ZefDefinitionText& other) = default;
    ~ZefDefinitionText() override = default;

    EString getClassName() const override { return L"ZefDefinitionText"; }
    // Records 28, 107, 108 and the device-tag records.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    const ZefDeviceDesignation& getDesignation() const { return m_designation; }
    const EMultiLangString& getDefinitionText() const { return m_definitionText; }
    bool hasLineFeedBefore() const { return m_bLineFeedBefore; }
    bool hasLineFeedAfter() const { return m_bLineFeedAfter; }

protected:
    explicit ZefDefinitionText(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}

    // Creates and fills the strip's function; its handle (invalid when the host made none).
    DMFunctionHandle importFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // With nested terminal or plug device tags, the visible name follows the evaluated one when
    // both name the same device.
    void adjustDeviceTagIfNested(DMFunctionHandle& hFunction, const EPropertyList& fullName);
    // The device tag, the second tag text and the description as three docked texts; true.
    bool createPropertyInstances(SymbolReferenceHandle hReference);

private:
    // Records 107 and 108: the text's layout and the text, split into tag and description.
    void readDefinitionRecord(const ZefEntry& entry);
    // Where the text is split: the "=" after the tag (-1 for none).
    int findSplitPosition(const EString& text) const;
    void splitText(const EString& text);

    ZefDeviceDesignation m_designation;
    ZefTextAttributes m_textAttributes;
    EMultiLangString m_definitionText{1};
    bool m_bLineFeedBefore = false;
    bool m_bLineFeedAfter = false;
};
