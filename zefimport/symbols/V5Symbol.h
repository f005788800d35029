#pragma once

#include "frame/ZefBaseObject.h"
#include "frame/ZefPlace.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"
#include "symbols/V5SymbolType.h"

#include <corekit/EMultiLangString.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projmodel/SymbolVariantHandle.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class EPoint;
class V5SymbolList;
class V5SymbolVariante;
struct V5SymbolHostTypeRow;

// One symbol of an old symbol file (records 1100 to 1151) with its variants. It writes itself
// into the target library when its first variant that is not empty closes, and each variant
// when it closes; problems go into the library's own error list.
class V5Symbol : public ZefBaseObject {
public:
    static std::unique_ptr<V5Symbol> createObject(unsigned long ulDatabaseId, const V5SymbolList* pList,
                                                  bool bPlacementTypeTwo, bool bHasFluidSymbols);
    // Copies would share the variants the symbol deletes: a symbol is not copied.
    V5Symbol(const V5Symbol&) = delete;
    V5Symbol& operator=(const V5Symbol&) = delete;
    ~V5Symbol() override;

    EString getClassName() const override { return L"V5Symbol"; }
    // Takes a record of the symbol or of its current variant, and keeps its value by the row of
    // its table; a record that neither takes is kept too, as one the symbol does not take (false).
    bool addEntry(ZefEntry& entry) override;
    // What the symbol does with each record it takes; it leads to the table of its variants.
    static const ZefReaderTable s_readerTable;
    // Names the values of the symbol's records that nothing wrote, and forgets them; a symbol that
    // was not written because it is the old program's placeholder of an unused number (a dummy
    // without content) forgets them without a word.
    void nameValuesNotTaken();

    // Writes the host symbol once (a second call answers true at once): type, placement type,
    // name, number, description, function-definition tag and extra properties. A host
    // exception is shown and answers false; the symbol counts as written in every case.
    bool importSymbol(unsigned long ulDatabaseId, const SymbolLibraryHandle& hLibrary);

    // Deletes the variants once the symbol has been read to its end and written: nothing
    // reads them afterwards, and a library of many symbols need not keep them all.
    void dropVariants();

    int getSymbolNumber() const { return m_iSymbolNumber; }
    const EString& getName() const { return m_strName; }
    int getBauteilflag() const { return m_iBauteilflag; }
    void setBauteilflag(int i) { m_iBauteilflag = i; }
    void setGruppe(int i) { m_iGruppe = i; }
    // Keeps at most two characters.
    void setReserved(const wchar_t* text);
    int getKind() const { return m_iKind; }
    const SymbolHandle& getHandle() const { return m_hSymbol; }
    unsigned long getDatabaseId() const { return m_ulDatabaseId; }
    // The symbol belongs to the host's standard symbol library.
    bool isSpecialSymbol() const;
    // The variant of that number; null when the symbol has none.
    V5SymbolVariante* getSymbolVariante(int iNumber) const;
    const std::map<int, std::unique_ptr<V5SymbolVariante>>& getVariants() const { return m_Variants; }

    V5SymbolType getSymbolType() const;
    // The layer of graphics that bring none: record 997041 outside a variant, else by type.
    short getCurrentLayer() const;
    // The name is "_" and the number: the old generation's name of a symbol without one.
    bool isNameSuggestingADummy() const;
    bool hasNonEmptyVariants() const;
    // Variants are matched against variant 0 (set by the symbol import for some types; never
    // in the standard symbol library).
    bool doAdjustTerminals() const;

    // Writes an entry of the library's error list for this symbol (descriptor 15200 for the
    // symbol, 15201 for a variant), in a transaction of its own inside any running one.
    void writeErrorMessage(std::uint16_t uPropId, int iVariant, const EString& text) const;
    // The same with a numbered text of module "ZefImport".
    void writeErrorMessage(std::uint16_t uPropId, int iVariant, ZefTextNumber<0> text) const;

    // Component types of the fluid-power crafts (those that ZefFluidCraft gives a craft).
    static bool isFluidSymbol(int iBauteilflag);
    // Purely graphical component types: 250 to 254 (those that ZefFluidCraft calls graphic).
    static bool isGraphicSymbol(int iBauteilflag);

    // A new symbol numbered iNewNumber that joins the variants of base with those of the
    // first symbol named otherName (of number otherNumber unless that is 0), moved by the
    // offsets; named base name + suffix + other name, with the given tag. Empty when the base
    // is not valid, the other symbol is missing or has another number, or (not transient) a
    // symbol of the new number exists.
    static SymbolHandle createMergedSymbol(unsigned long ulDatabaseId, bool bTransient, const SymbolHandle& hBase,
                                           const EString& otherName, std::int16_t otherNumber, const EString& suffix,
                                           std::int16_t newNumber, const DMFctDefTag& tag,
                                           const std::vector<EPoint>& offsets);
    // Adds to target, for each position n, a copy of base variant n joined with other variant
    // n and moved by offset n; always true.
    static bool addVariants2Symbol(SymbolHandle& hTarget, const std::vector<SymbolVariantHandle>& baseVariants,
                                   const std::vector<SymbolVariantHandle>& otherVariants,
                                   const std::vector<EPoint>& offsets);

private:
    V5Symbol(unsigned long ulDatabaseId, const V5SymbolList* pList, bool bPlacementTypeTwo, bool bHasFluidSymbols);

    // The records the symbol and its current variant take: true when one of them took it.
    bool takeRecord(ZefEntry& entry);
    // Record 1105 and record 1150.
    void openVariant(int iNumber);
    bool closeVariant();
    void makeContactImage(V5SymbolVariante& variant);
    // A variant of the file becomes variant 16, the contact image, of the symbol.
    void takeOwnContactImage();
    // The standard tag of a component-flag code (the tag stays as it was when none is known).
    void getStandardFctDefTag(int iCode, DMFctDefTag& tag) const;
    void setVDPDataForCableOrShielding();
    // The steps of importSymbol. The description (record 1102), name, number and create
    // information.
    void writeIdentity();
    // The description as the host property that the company's property mapping gives old
    // property 1102; one the mapping gives no host property for is named as not converted, with
    // the symbol's number and name (ZefUnmappedValues).
    void writeDescription();
    // The host type and the placement type the symbol type's row gives.
    void writeHostTypes(const V5SymbolHostTypeRow& row);
    int placementTypeOf(const V5SymbolHostTypeRow& row) const;
    // The function-definition tag: the symbol's own (record 997038 or the row's); else for a
    // host symbol of type 1 the standard table's, or the standard tag of the component flag
    // (6.2.1 for flag 51 whose lowest variant has two terminals); else the standard tag of
    // the row's code. bFromTable: the standard table gave it.
    DMFctDefTag chooseFctDefTag(int iStdTagCode, bool& bFromTable) const;
    // Writes the tag chosen, or an error-list entry when there is none.
    void writeFctDefTag(int iStdTagCode);
    // The texts of records 997031 (16050) and the lock the standard table asks for (16012).
    void writeTextsAndLock();

    std::map<int, std::unique_ptr<V5SymbolVariante>> m_Variants;
    EString m_strName;
    EString m_strText;
    EMultiLangString m_Description{1};
    // Where the description (record 1102) was read ("DEMOSYM line 9"), for a description that
    // is not converted.
    ZefPlace m_descriptionPlace;
    wchar_t m_szReserved[2] = {0, 0};
    int m_iSymbolNumber = 0;
    int m_iBauteilflag = 0;
    int m_iGruppe = 0;
    int m_iKind = 1;
    EString m_strKindText;
    DMFctDefTag m_FctDefTag;
    std::uint8_t m_cPlacementType = 1;
    bool m_bAdjustTerminals = true;
    short m_sLayer = -1;
    std::map<wchar_t, EMultiLangString> m_Texts;
    unsigned long m_ulDatabaseId = 0;
    const V5SymbolList* m_pSymbolList = nullptr;
    V5SymbolVariante* m_pCurrentVariante = nullptr;
    SymbolHandle m_hSymbol;
    bool m_bHasFluidSymbols = false;
    int m_iCurrentVariantNumber = -1;
    int m_iCableValue = 0;
    bool m_bCableFlag = false;
    // The contact-image variant 16 is made once per symbol, and not when the file brings its
    // own variant 16; the host variant made, until the file's own variant 16 replaces it.
    bool m_bContactImageMade = false;
    bool m_bOwnContactImage = false; // the file brings its own variant 16

    SymbolVariantHandle m_hContactImage;
    // The values of the symbol's records and its variants' until the code that writes them takes
    // them.
    ZefRecordsRead m_recordsRead;
};
