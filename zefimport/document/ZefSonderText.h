#pragma once

#include "document/ZefText.h"

#include <corekit/EPoint.h>
#include <projmodel/DMContextPropertyInstance.h>

#include <memory>

class ZefFormLayoutValues;

// A special text (symbol number -1000 or lower). Its number says what it is: a
// placeholder the host fills in, a table-layout value of a form, a marker that is
// read but not drawn, or a property text.
class ZefSonderText : public ZefText {
public:
    explicit ZefSonderText(ZefBaseDocument* pDocument);
    ZefSonderText(const ZefSonderText& other);
    ZefSonderText& operator=(const ZefSonderText& other);
    ~ZefSonderText() override;

    static std::unique_ptr<ZefSonderText> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefSonderText"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isAllowedInDocument(const DmgDocumentHandle& hDocument) override;
    // "Special text -1105 "Drawing no. 12"": its number and its text as the old file gives it.
    EString describeElement() const override;

    // -2099 to -1300 and -2899 to -2300 are placeholders; -2299 to -2100 are not.
    static bool isPlaceHolder(int number);

    // The text in language code 0 up to its first "="; false when that is empty.
    bool extractValue(EString& value) const;

    // Writes the table-layout value of this text into a form's layout; true when the
    // text is fully handled and nothing is to be drawn. The position is the text's
    // position in millimetres; the document type is the form's.
    bool processSpecialPlaceholder(ZefFormLayoutValues& layout, double dX, double dY, int iDocumentType) const;

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    // The cases of the import, in the order it asks them.
    // On a form, a value of its table layout or a corner the form keeps: the text is read as
    // that value and nothing is drawn (true); false for any other text.
    bool importIntoFormLayout(const DmgDocumentHandle& hDocument, const EPoint& position);
    // A placeholder the host fills in, imported as a text (on a form each number once).
    bool importPlaceholder(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // -2109 to -2100: an attribute text, imported as a text of record 105.
    bool importAttributeText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // Every other number makes a property text by the case it falls in (an invalid handle when
    // the text is told as not converted), which placePropertyText places.
    // -1295 and -1219: a property text that depends on the direction of the frame.
    DMContextPropertyInstanceHandle createFrameDirectionText(const DmgDocumentHandle& hDocument,
                                                             unsigned long ulDatabaseId);
    // -1116 and -1117: the level of the document type, when its justification is the one shown.
    DMContextPropertyInstanceHandle createLevelText(unsigned long ulDatabaseId);
    // Any other number: the property the language map gives it.
    DMContextPropertyInstanceHandle createMappedPropertyText(unsigned long ulDatabaseId);
    // Places a property text made at the text's position on the document; nothing for an invalid
    // handle.
    void placePropertyText(const DmgDocumentHandle& hDocument, DMContextPropertyInstanceHandle& hInstance,
                           const EPoint& position);

    bool extractSecondValue(EString& value) const;
    bool extractLong(long& value) const;
    bool extractDouble(double& value) const;
    bool extractSecondLong(long& value) const;
};
