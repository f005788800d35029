#pragma once

#include "devices/ZefPageCableData.h"
#include "devices/ZefSymbolInstance.h"
#include "document/ZefGraphicalAttributes.h"
#include "document/ZefTextAttributes.h"

#include <corekit/EMultiLangString.h>

#include <memory>

class DmgTextInfo;
class ZefConnDefLineData;
class EPropDescr;

// A cable drawn on a page (old symbol number -93) and a connection definition line (-81, -82
// for a shielding line). A cable becomes a host function with an embedded line, cable
// properties, its texts (one block text that keeps the old layout of blanks and line breaks,
// or a chain of seven property texts), articles and, when the project's cable catalogue knows
// its type, the templates of its wires; cables of one name are merged into the first. A
// connection definition line becomes a record that the document hands to the connection
// definition points on it when it is finished; the line itself is drawn as a plain line.
class ZefCableInstance : public ZefSymbolInstance {
public:
    explicit ZefCableInstance(ZefBaseDocument* pDocument);
    ZefCableInstance(const ZefCableInstance& other) = default;
    ZefCableInstance& operator=(const ZefCableInstance& other) = default;
    ~ZefCableInstance() override = default;
    static std::unique_ptr<ZefCableInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefCableInstance>(pDocument);
    }

    EString getClassName() const override { return L"ZefCableInstance"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // Splits a cross-section text into its value and unit number, as the old project
    // parameters do (zefSplitCrossSection of frame/ZefCrossSectionUnitTable.h).
    static void getCrossSectionValueAndUnit(EString& value, long& unit, const EString& text);

    // Block format texts: one property element with the whitespace of the leading text before
    // it and that of the trailing text after it; nothing when both texts are empty.
    static void addPropertyToBlockProperty(const EPropDescr& descr, EString& leading, EString& trailing,
                                           EString& format);
    static void addPropertyToBlockProperty(const EPropDescr& descr, EString& value, EString& format);
    // The multi-language form: the leading whitespace goes before the element only when every
    // language begins with the same run.
    static void addPropertyToBlockProperty(const EPropDescr& descr, EMultiLangString& value, EString& format);
    // Turns the run of line feeds and blanks at the start (start 0) or at the end (start = the
    // length) of the text into separator elements, taking it out of the text.
    static void moveWhitespacesToBlockProperty(EString& text, unsigned start, EString& format);
    // Moves the leading line feeds and blanks of a text to the end of the text before it.
    static void moveLeadingWhitespacesToPreviousProperty(EString& text, EString& previous);
    static void moveLeadingWhitespacesToPreviousProperty(EMultiLangString& text, EString& previous);
    static void moveLeadingWhitespacesToPreviousProperty(EMultiLangString& text, EMultiLangString& previous);
    // Appends b to a, language by language.
    static void appendMultiLangString(EMultiLangString& a, const EMultiLangString& b);

    // Whether the texts of a cable are laid out as one block, and whether its wire count
    // stands on a line of its own; moves whitespace between the texts on the way.
    void analyseCablePropertiesToDisplay(bool& bAsBlock, bool& bWireCountOwnLine);
    // The same for a connection definition line.
    void analyseConnDefPropertiesToDisplay(bool& bAsBlock);
    // The chain of seven property texts of a cable; always true.
    bool createCablePropertyInstances(SymbolReferenceHandle hReference, const EPoint& location,
                                      const DmgTextInfo& textInfo, int iDockingStyle, bool bTagInvisible);

protected:
    // Imports the line or the cable; always true.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    // Record 95: the option bits of the cable.
    void readOptionBits(const EString& text);
    // Records 103 and 109: the visible tag, or the line and the layout of the texts.
    void readLineOrTag(const ZefEntry& entry);
    // The colour in the project's language and whether the project's colour table lists it.
    void lookUpColour(const DmgDocumentHandle& hDocument);
    void importConnDefLine(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    void importCable(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // Parts of the import of a connection definition line: the text a line without a point on
    // it shows, the line itself, and the format of its property block.
    EMultiLangString connDefDisplayText() const;
    void drawConnDefLine(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId,
                         ZefConnDefLineData& line) const;
    EString connDefBlockFormat();
    // Step by step parts of the cable import.
    // The format of the cable's property block (20202).
    void writeCableBlockFormat(DMFunctionHandle& hFunction, bool bWireCountOwnLine);
    // The cable's full and visible name; true when the visible name is empty.
    bool importCableName(DMFunctionHandle& hFunction);
    // The cable's properties; takes the records it writes.
    void writeCableProperties(DMFunctionHandle& hFunction);
    void storePageCableData() const;
    // The cable data of its own values, as a cable page keeps it.
    ZefPageCableData ownCableData() const;
    void createCableTexts(DMFunctionHandle& hFunction, bool bAsBlock, bool bTagInvisible);
    void takeCatalogueData(DMFunctionHandle& hFunction);
    void mergeIntoMainCable(DMFunctionHandle& hFunction);

    // Records 103 and 109 read last of each kind (the line, the visible tag): a later record of
    // the kind that differs replaces it.
    struct LineOrTagRecord {
        int iRecord = 0;
        ZefRecordPlace place;
        EString sFields;
    };
    LineOrTagRecord m_lastLine;
    LineOrTagRecord m_lastTag;
    // The definition line, relative to the component's position (old units).
    int m_iLineEndX = 0;
    int m_iLineEndY = 0;
    ZefGraphicalAttributes m_lineAttributes;
    // The texts' position relative to the component's position (old units).
    int m_iTextX = 0;
    int m_iTextY = 0;
    ZefTextAttributes m_textAttributes;
    EString m_sCrossSection;
    EString m_sSecondValue;
    EMultiLangString m_description{1};
    EString m_sColourText;
    EMultiLangString m_colour{1};
    bool m_bColourUnlisted = false;
    EString m_sConnectionText;
    EMultiLangString m_cableText{1};
    EString m_sCableText;
    EString m_sCableType;
    EString m_sWireCount;
    // Record 109023: the cable's option value; 1 sets property 20064.
    int m_iCableOption = 0;
    // Record 109024: the project writes the composition of the cable's parts (property 20067)
    // and the cable gets property 20066.
    bool m_bComposedCable = false;
    // Record 95: bit 0 and bit 1 of its first character are clear; a set bit sets property 20085
    // (bit 0) or 20086 (bit 1).
    bool m_bOptionBit0Clear = true;
    bool m_bOptionBit1Clear = true;
    // Record 109026: the name of the cable page whose cable data the project copies to this
    // cable (property 20092).
    EString m_sCablePageName;
    // Record 107002: the name of the terminal-diagram form (property 20083).
    EString m_sTerminalDiagramForm;
};
