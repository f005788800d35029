#pragma once

#include "frame/ZefBaseObject.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"
#include "symbols/V5Artikel.h"

#include <attrlib/EPropertyList.h>
#include <corekit/EPoint.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <map>
#include <vector>

class ZefBaseDocument;
class ZefDeviceDesignation;
class ZefGroupSymbolData;
class ZefPlace;
class ZefProject;

// The names a device-tag or name parser reads from a designation.
struct ZefTagNames {
    EPropertyList full;
    EPropertyList visible;
    EString rest;
    bool fullRefused = false; // the project's name format refused the full tag
    // The visible tag does not fit the object's name format: the names do not hold it whole.
    bool visibleNotFitting = false;
    // The full name is made of the visible tag (a cable of a project that names its cables by their
    // visible tag), and the full tag read names the object otherwise: it is not written.
    bool fullNotWritten = false;
};

// The base of everything placed on an imported document. It reads the records
// every component shares (850 with position, symbol file, component type,
// symbol number and angle; the article records 16 to 25; the group key 340),
// runs one component's import inside its own host transaction, and places host
// symbol references for its subclasses.
class ZefBaseComponent : public ZefBaseObject {
public:
    ZefBaseComponent() = default;
    explicit ZefBaseComponent(ZefBaseDocument* pDocument) : m_pDocument(pDocument) {}
    ZefBaseComponent(const ZefBaseComponent& other) = default;
    ZefBaseComponent& operator=(const ZefBaseComponent& other) = default;
    ~ZefBaseComponent() override;

    EString getClassName() const override { return L"ZefBaseComponent"; }

    bool addEntry(ZefEntry& entry) override;
    // Hands the record to the component (addEntry) and keeps its value by the record's row of the
    // component's table (readerTable); a record the component does not take is kept to be named
    // as not taken. The component manager gives every record after 850 this way; false when the
    // component does not take it.
    bool read(ZefEntry& entry);
    // What the component does with each record it takes: the table of its class, which leads to
    // the tables of its base classes.
    virtual const ZefReaderTable& readerTable() const;
    static const ZefReaderTable s_readerTable;
    // True for components whose import waits for the end of the document.
    virtual bool needsDeferredProcessing() const { return false; }
    // True exactly when the document is a page (macro pages included).
    virtual bool isAllowedInDocument(const DmgDocumentHandle& hDocument);

    // Reads the component record 850: x, y, symbol file, component type, symbol
    // number, angle; a value the record does not hold leaves its field as it was.
    void setGenerallyInfo(const ZefEntry& entry);

    // Imports the component once, in its own transaction. A host exception is
    // shown to the user, rolls the component's changes back and answers false.
    bool importComponentWithTXN(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // On forms: false only when the position lies beyond both the page width and height.
    bool isInsidePageSize();

    int getSchaltzeichenNummer() const { return m_iSchaltzeichenNummer; }
    void setSchaltzeichenNummer(int i) { m_iSchaltzeichenNummer = i; }
    int getSymbolFile() const { return m_iSymbolFile; }
    void setSymbolFile(int i) { m_iSymbolFile = i; }
    int getSymbolWinkel() const { return m_iWinkel; }
    void setSymbolWinkel(int i) { m_iWinkel = i; }
    int getBauteilTyp() const { return m_iBauteilTyp; }
    void setBauteilTyp(int i) { m_iBauteilTyp = i; }
    // The position in old units as unsigned 32-bit numbers (the stored bits).
    unsigned int xPos() const { return static_cast<unsigned int>(m_iXPos); }
    unsigned int yPos() const { return static_cast<unsigned int>(m_iYPos); }
    // The same position as the signed numbers it was read from.
    int getSignedXPos() const { return m_iXPos; }
    int getSignedYPos() const { return m_iYPos; }
    void setXPos(int x) { m_iXPos = x; }
    void setYPos(int y) { m_iYPos = y; }
    int getGroupSymbolKey() const { return m_iGroupSymbolKey; }
    void setActualDocument(ZefBaseDocument* pDocument) { m_pDocument = pDocument; }
    ZefBaseDocument* getActualDocument() const { return m_pDocument; }

    // The articles of records 16 to 25 by slot (record number - 16), the later
    // record of a slot replacing the earlier one.
    const std::map<int, V5Artikel>& getArtikelList() const { return m_articles; }
    void setArtikelList(const std::map<int, V5Artikel>& articles);

    // The variant of the special-symbol row of key (symbol number - 1000 * v), else the angle.
    int getWinkel(int iVariant) const;
    // The component's position plus the table offset of the same key.
    EPoint calcPosition(int iVariant) const;
    ZefProject* getZefProject() const;

    // Where the component was read: the old file as its reader names it in messages ("DEMO") and
    // the line of its record 850; empty and 0 for a component no reader made.
    const EString& getRecordFile() const { return m_sRecordFile; }
    int getRecordLine() const { return m_iRecordLine; }
    // The component in a message about what of it was not converted, e.g. "DEMO line 118, page
    // 4/A1/L1, device =A1+L1-K1": the old file and line of its record 850, the page (its name,
    // else the document's name) and the device tag of the object made of it, each part only when
    // it is known.
    EString describePlace(const FunctionBaseHandle& hObject) const;
    // What the component is in a message about what of it was not converted, starting with a
    // capital: "The component of old symbol number -76"; texts name their text.
    virtual EString describeElement() const;
    // The kind of component in words with its old symbol number: "a terminal strip (old symbol
    // -91)".
    EString describeKind() const;
    // The number of the text that names the kind of component ("a terminal strip"): the kind the
    // component's class has for its old symbol number.
    virtual ZefTextNumber<0> kindText() const;
    // True for a component whose class the component manager reported as not converted when it
    // was read: nothing more is said about it.
    virtual bool isReportedAsNotConverted() const { return false; }
    // Takes the old file and line of another component's record 850 as its own (a device made
    // of the parts of a multi-part device names the place of its first part).
    void takeRecordPlaceOf(const ZefBaseComponent& other);

    // The object the component placed first (createPlacement) as a function or other named
    // object; invalid when it placed none, or when its import was rolled back.
    FunctionBaseHandle getPlacedObject() const;
    // Names every value read and not taken (take) as not converted, each with the old file and
    // line of its record and the component's place (with the device tag of the given object, the
    // one made of the component), and forgets them, so that each is named once. The component
    // manager calls it once the component has been imported or handed on.
    void nameValuesNotTaken(const FunctionBaseHandle& hObject);
    // Called first by nameValuesNotTaken: a class that finds only at the end of its import that a
    // value it took applied to nothing names it here (ZefRecordsRead::nameAt).
    virtual void nameBeforeValues() {}
    // The component as the texts that name its values show it, with the device tag of the given
    // object: for values that the component hands on to a later step, which names them.
    ZefValueOwner valueOwner(const FunctionBaseHandle& hObject) const;
    // Takes the article record of the slot from the values when its article is written (it has
    // a part number); the record read last of a slot is the one written. Without the project's
    // article (bOnProjectArticle false, as V5Artikel::storeArticleAt answers) its description and
    // texts 12 to 17 are kept as not converted.
    static void takeWrittenArticle(ZefRecordsRead& recordsRead, const std::pair<const int, V5Artikel>& slot,
                                   bool bOnProjectArticle = true);
    // Takes every record whose value the other component took: the device made of the parts of a
    // multi-part device writes the values it was handed of its first part.
    void takeValuesTakenBy(const ZefBaseComponent& other);
    // Takes what a later part of a multi-part device gives the device: its start, its device tag
    // (the device's own) and its connection points, which the device's points are made of. A
    // placed symbol names a visible tag of its own that the device, made of its first part, does
    // not show.
    virtual void takePartOfDevice(const ZefBaseComponent& device);

protected:
    virtual bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) = 0;
    // The text that names a record the component does not take (addEntry): that it does not take
    // it, or, for the form or file of a record that the reading of the file took all the same,
    // what was taken and that the component has no place for a link to it.
    ZefNoteText<4> refusedText(const ZefEntry& entry) const;

    // Tells the user what of the component was not converted and why: the numbered text, its
    // first argument the component (describeElement) and the others those given, on the reader's
    // channel after the old file and line of its record 850 ("DEMO line 118: ..."; the text alone
    // for a component no reader made). A message: it sets no severity flag, so an import that
    // tells it may still answer true. The notes of one text, old symbol number and values are one
    // kind (ZefMessageTally).
    template <int N, class... Values, std::enable_if_t<ZefErrorManager::takesValues<N - 1, Values...>, int> = 0>
    void tellNotConverted(ZefNoteText<N> text, const Values&... values) const
    {
        tellNotConverted(atRecord().alike(symbolNumberText(), values...), text, values...);
    }
    // The same, where the values the place holds make two notes of the text one kind.
    template <int N, class... Values, std::enable_if_t<ZefErrorManager::takesValues<N - 1, Values...>, int> = 0>
    void tellNotConverted(const ZefMessages::At& at, ZefNoteText<N> text, const Values&... values) const
    {
        ZefMessages::tell(at, text, describeElement(), values...);
    }
    // Where a note about the component stands: after the old file and line of its record.
    ZefMessages::At atRecord() const;
    // The old symbol number as a text.
    EString symbolNumberText() const;
    // Where a message about the component stands for the sum of its kind: the old file and line
    // of its record 850, the component by them and its page.
    ZefMessageTally::Where messageWhere(const FunctionBaseHandle& hObject) const;

    // Gives the reference its symbol, position, manual placement type and fluid
    // craft, and adds it to the host document.
    bool createPlacement(const DmgDocumentHandle& hDocument, SymbolReferenceHandle& hReference, int iVariant);
    // The fluid craft (property 20466) of the function by its function definition: for a
    // fluid definition (main craft 2) the craft of the component type, else 0. Placing
    // writes it from the definition the function has then; an import that gives the
    // function its definition afterwards writes it again once the definition is final.
    void writeFluidCraft(DMFunctionHandle& hFunction) const;
    // The mapped host symbol of a component with a symbol number of 0 or more.
    DMSymbolData getNewSymbolData(double& dDx, double& dDy);
    void setLogicalName(FunctionBaseHandle& hFunction, const EPropertyList& full, const EPropertyList& visible,
                        const EString& rest);
    // Names an object after its designation, with the names the object's parser read from it:
    // both go onto the object (setLogicalName), and a full tag that the name format refused is
    // told to the project's message list with the object and the designation's full tag (the
    // object keeps only its visible name). The tag records read last are taken (an earlier one
    // that differs is named as replaced); a visible tag that does not fit is named with the
    // visible name the object shows.
    void nameFromDesignation(FunctionBaseHandle& hObject, const ZefTagNames& names,
                             const ZefDeviceDesignation& designation);
    // Writes the articles onto the function (position = slot + 1) when it can carry article
    // data, else hands them to the project for that function.
    void importArticles(DMFunctionHandle& hFunction);
    // Appends every article to the project object itself.
    void importArticlesToProject();
    // The group of the component's group key (record 340) on its document, which the key joins:
    // the group takes it when it is made, or names it when no group box has the key; null for a
    // component without a key or a document.
    ZefGroupSymbolData* joinGroupOfKey();
    // Lists of the page that its finishing hands to the project; nothing outside pages.
    void storeMainFunctionForLaterProcessing(const DMFunctionHandle& hFunction);
    void storePairCrossReferenceFunctionForLaterProcessing(const DMFunctionHandle& hFunction, int iComponentType);
    void storePairCrossReferenceFluidFunctionForLaterProcessing(const DMFunctionHandle& hFunction, int iComponentType);

    // The code that writes the value of a record takes it (ZefRecordsRead::take): a value of the
    // component that no step takes is named as not converted once the component is imported.
    void take(int iRecord) { m_recordsRead.take(iRecord); }
    void take(int iFirst, int iLast) { m_recordsRead.take(iFirst, iLast); }
    // The last value read of the record is written; one read before it is named as replaced.
    void takeLast(int iRecord) { m_recordsRead.takeLast(iRecord); }
    // Of records that give one value (a cable's cross-section of 103001 or 109001), the one read last.
    void takeLast(std::initializer_list<int> records) { m_recordsRead.takeLast(records); }
    // The values read, for a component that keeps a value in a form of its own.
    ZefRecordsRead& recordsRead() { return m_recordsRead; }
    // A position record (28) of a component that shows no property text, of which only the size
    // is read: an offset, angle or justification other than 0 has nothing to place, and is kept
    // to be named (its values 0 to 3).
    void keepPositionWithoutText(ZefEntry& entry);
    // Said by addEntry of a record it takes and reads nothing of this time (a further connection
    // point before any point, a device tag of a cable record on a connection definition line):
    // whatever the record's row says, its value is named as not converted.
    void ignoreRecord() { m_bRecordIgnored = true; }

    // Symbol data and offset (mm) of a negative symbol number.
    DMSymbolData getSpecialSymbolData(int iVariant, double& dDx, double& dDy) const;
    // The offset scale of the document's raster: 5.0 for rasters 1 and 3, else 4.0.
    double getRasterScale() const;

    ZefBaseDocument* m_pDocument = nullptr;

private:
    // After the import: a placement of a symbol-library symbol whose library (one the project
    // holds) has no symbol of that number, or not its variant, shows nothing of the symbol; the
    // user is told with a warning that names the page, the device tag, the library and the
    // symbol. The placement stays as it was made.
    void reportSymbolNotInLibrary() const;
    // A form or plot frame refuses the component (one of a class it does not take, or one that
    // lies beyond both its width and its height): the user is told which and why; true when told.
    bool reportNotPlacedOnForm(const DmgDocumentHandle& hDocument, bool bAllowed) const;
    // Names a component that its document places at its origin, with the position it had.
    void reportPlacedAtOrigin() const;
    // Where the component stands: the old file and line of its record 850, the page of its
    // document and the device tag of the given object (none for an invalid one).
    ZefPlace place(const FunctionBaseHandle& hObject) const;

    // The reference createPlacement placed with the symbol of a symbol library (old symbol
    // number 0 or more); invalid for every other component.
    SymbolReferenceHandle m_hLibrarySymbolPlacement;
    // The first reference createPlacement placed, whatever its symbol.
    SymbolReferenceHandle m_hPlacement;
    ZefRecordsRead m_recordsRead;
    bool m_bRecordIgnored = false; // addEntry read nothing of the record it took (ignoreRecord)

    EString m_sRecordFile;
    int m_iRecordLine = 0;
    int m_iXPos = 0;
    int m_iYPos = 0;
    int m_iSymbolFile = 0;
    int m_iBauteilTyp = 0;
    int m_iSchaltzeichenNummer = 0;
    int m_iWinkel = 0;
    std::map<int, V5Artikel> m_articles;
    int m_iGroupSymbolKey = -1;
};
