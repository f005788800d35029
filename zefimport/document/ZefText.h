#pragma once

#include "document/ZefBaseComponent.h"
#include "document/ZefTextAttributes.h"

#include <corekit/EMultiLangString.h>

#include <memory>

class DmgBaseTextHandle;
class DmgTextHandle;
class PlaceHolderTextHandle;

// A free text (symbol numbers -999, -90, -84) and the base of every text-like
// component. One text record gives it text, layer and text attributes; at import
// it becomes, by that record, a free text (105, -999), a path text (106) or a
// placeholder text whose value the host fills from a property of a related object
// (any other record, the special texts).
class ZefText : public ZefBaseComponent {
public:
    explicit ZefText(ZefBaseDocument* pDocument);
    ZefText(const ZefText& other);
    ZefText& operator=(const ZefText& other);
    ~ZefText() override;

    static std::unique_ptr<ZefText> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefText"; }
    bool addEntry(ZefEntry& entry) override;
    // The table of the class with the row of the text's own record (its symbol number as record
    // number).
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isAllowedInDocument(const DmgDocumentHandle& hDocument) override;

    const ZefTextAttributes& getTextAttributes() const { return m_textAttributes; }
    const EMultiLangString& getText() const { return m_text; }
    bool getLanguageMode() const { return m_bLanguageMode; }
    // "The text "Pump on"": the text as the old file gives it (its first language).
    EString describeElement() const override;

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

    // Angle (value 2), size (value 1) and justification (value 3) of a text record.
    void storeTextAttributes(ZefEntry& entry);
    // Places a created text at the component's position and applies the attributes.
    void createTextPlacement(const DmgDocumentHandle& hDocument, DmgBaseTextHandle& hText, bool bEECText);
    // The text of its first language on one line, as a message shows it.
    EString shownText() const;
    // The table of a text class with the row of the component's own record, which reads the text
    // as the text records do: one table for each class and symbol number, kept for the life of
    // the process. With a note, the class writes no text of its own record: the row says it is not
    // converted, and why.
    const ZefReaderTable& withOwnRecord(const ZefReaderTable& classTable, const char* pszNotConverted = nullptr) const;
    // The text and its format are written, or named by a message of their own: takes the text
    // record read last (an earlier one it replaced is named) and the position record that gave
    // the text's size.
    void takeText();

    ZefTextAttributes m_textAttributes;
    int m_iTextRecord = 0;
    // The record the text was read from (a special text of -2109 to -2100 is imported as a free
    // text, record 105, and was read from its own record).
    int m_iTextRecordRead = 0;
    EMultiLangString m_text;
    bool m_bFlag49 = false;
    bool m_bLanguageMode = false;
    bool m_bFlag48 = false;
    bool m_bAttributeFlag = false; // special texts -2109..-2100: host text attribute 0x4000
    EString m_sourcePageName;      // record 360020 of a special text

private:
    // A bullet text that defines a variable or gives values: the placeholder object of the
    // document is made at the text's position when it has none yet, then takes the name
    // (number 0 or more) or the record of values (number -1, the whole text as value text).
    void importMacroVariableText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId, int iNumber,
                                 const EString& sName);
    // The placeholder-text part of the import (records other than 105, -999, 106);
    // answers the text object made (invalid when none).
    DmgTextHandle importPlaceHolderText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId, bool& bBoxText,
                                        int& iBoxChars, int& iBoxLines);
    // The size of a text box written in the text: characters per line and, with ",2", two lines.
    void readTextBoxSize(int& iBoxChars, int& iBoxLines) const;
    // A special text n that no placeholder stands for on a document of page type t: a plain
    // text with project message 9 on a page; on a form the error text 600, else nothing; off a
    // page the user is told that the text is not converted.
    DmgTextHandle reportUnmappedText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId, int n, int t);
    // The placeholder texts that the page or form keeps by number: the strip designation
    // (404 on page type 15), 508 and 509 on forms of type 21 (with flags 48 and 49), and those of
    // forms of type 12.
    void registerTypedPlaceHolderText(PlaceHolderTextHandle& hPlaceHolder, int n, int t);
};
