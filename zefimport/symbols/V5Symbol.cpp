/*
 * Collects the records of one old symbol and writes them to the host as a symbol with variants.
 * Each record goes through addEntry to takeRecord, which stores it in a member or hands it to the
 * open variant; 1105 opens a variant and 1150 closes it. The first close that keeps its variant
 * also writes the symbol, once, so the number, name, description, component flag, tag and texts
 * must have been read by then. Next to the values runs m_recordsRead: a record stays in it until
 * the code that writes it takes it, and nameValuesNotTaken reports what is left.
 */
#include "symbols/V5Symbol.h"

#include "document/ZefFluidCraft.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "frame/ZefUnmappedValues.h"
#include "symbols/V5SymbolHostTypeTable.h"
#include "symbols/V5SymbolKindTable.h"
#include "symbols/V5SymbolLayerTable.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5SymbolVariante.h"
#include "symbols/ZefComponentType.h"

#include <attrlib/EPropertyDef.h>
#include <layertools/EsgTools.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMSymbolErrorMessage.h>

#include <utility>

namespace {

// Language 22 of the host's ISO 639 enumeration: the language of the texts of record 997031.
const ISO639Code::Language kTextLanguage = 22;

// The value starts at 0, so the result is defined even when the read leaves it untouched.
std::int16_t fieldShort(const ZefEntry& entry, int index)
{
    short value = 0;
    entry.getFieldNumber(index, value);
    return value;
}

using What = ZefNotConverted::What;

// One row for each record number the symbol handles itself, saying what becomes of its value. A
// new case in takeRecord needs a row here as well: addEntry looks the row up after the record is
// taken, and without one it raises the assertion trace and keeps the record as not converted.
constexpr ZefReaderRow s_aRows[] = {
    written(1100).naming(What::Value).note("the symbol's number: the new symbol's id, taken when the symbol is written"),
    written(1101).note("the symbol's name, taken when the symbol is written"),
    written(1102)
        .naming(What::Description)
        .languageText()
        .note("the description: the symbol property that the company's mapping gives old property 1102 (which names "
              "the description when it maps none), taken when the symbol is written"),
    written(1103)
        .naming(What::Value)
        .note("the component flag: the symbol's type, placement type and function "
              "definition, taken when the symbol is written"),
    silent(1104, "the symbol's group in the old program's own symbol menus, which no step reads"),
    written(1105)
        .naming(What::Value)
        .note("opens a variant: its number becomes the variant's number in the new symbol "
              "(16042), taken when the variant closes"),
    notConverted(1112).toEnd().note("the symbol's text: the new symbol has no place for it"),
    silent(1150, "the end of a variant, which closes it"),
    written(997030).field(1).note("the kind text (field 1): property 16010 of the symbol; the kind (field 0) "
                                  "classifies the symbols of the standard library"),
    written(997031).field(1).note("a text of the symbol: property 16050 under its key (field 0)"),
    silent(997033, "kept by the old program for its own editor: nothing of it is read"),
    written(997038)
        .allFields()
        .naming(What::Value)
        .note("the function-definition tag of the symbol, taken when the "
              "symbol is written"),
    written(997041)
        .naming(What::Value)
        .note("the layer: outside a variant, of the symbol's graphics that bring none "
              "(taken when the symbol is written); inside, the variant's own"),
    written(997042)
        .allFields()
        .naming(What::Value)
        .note("the cable value and flag: properties 16029 and 16030 of a cable or shield symbol; a symbol of another "
              "kind has no place for them"),
};

// Flags 0 to 15, 50 and 51 qualify. The flag member starts at 0, so a symbol without a record 1103
// qualifies too.
bool isContactImageFlag(int iBauteilflag)
{
    return (iBauteilflag >= 0 && iBauteilflag <= 15) || iBauteilflag == 50 || iBauteilflag == 51;
}

} // namespace

const ZefReaderTable V5Symbol::s_readerTable("V5Symbol", s_aRows, &V5SymbolVariante::s_readerTable);

// The caller owns the symbol. The list is held as a bare pointer and used whenever a variant
// closes, so it must outlive that work. It may be null: then variants keep their numbers, no lock
// is set and error-list entries are dropped.
std::unique_ptr<V5Symbol> V5Symbol::createObject(unsigned long ulDatabaseId, const V5SymbolList* pList,
                                                 bool bPlacementTypeTwo, bool bHasFluidSymbols)
{
    // The constructor is private to this factory, out of std::make_unique's reach.
    return std::unique_ptr<V5Symbol>(new V5Symbol(ulDatabaseId, pList, bPlacementTypeTwo, bHasFluidSymbols));
}

V5Symbol::V5Symbol(unsigned long ulDatabaseId, const V5SymbolList* pList, bool bPlacementTypeTwo, bool bHasFluidSymbols)
    : m_cPlacementType(bPlacementTypeTwo ? 2 : 1), m_ulDatabaseId(ulDatabaseId), m_pSymbolList(pList),
      m_bHasFluidSymbols(bHasFluidSymbols)
{}

// Defined here and not in the header, where V5SymbolVariante is only declared: destroying the
// owning pointers of the map needs the complete type.
V5Symbol::~V5Symbol() { dropVariants(); }

// The current-variant pointer refers to an object the map owns, so it has to be cleared along with
// the map. A variant still open at this point is destroyed without being written.
void V5Symbol::dropVariants()
{
    m_Variants.clear();
    m_pCurrentVariante = nullptr;
}

bool V5Symbol::isFluidSymbol(int iBauteilflag) { return ZefFluidCraft::isFluidComponentType(iBauteilflag); }

bool V5Symbol::isGraphicSymbol(int iBauteilflag) { return ZefFluidCraft::isGraphicComponentType(iBauteilflag); }

// Null or empty text leaves both characters 0; "ABC" keeps A and B. With two characters kept there
// is no terminating zero, so the array cannot be read as a C string.
void V5Symbol::setReserved(const wchar_t* text)
{
    m_szReserved[0] = m_szReserved[1] = 0;
    for (int i = 0; text && i < 2 && text[i]; ++i)
        m_szReserved[i] = text[i];
}

bool V5Symbol::isSpecialSymbol() const { return m_pSymbolList && m_pSymbolList->isSpecialSymbolBib(); }

// The key is the number read from the file, which stays the same when closeVariant gives the
// variant a new number; a generated contact image is stored under 16. The search adds no entry for
// a missing number.
V5SymbolVariante* V5Symbol::getSymbolVariante(int iNumber) const
{
    auto it = m_Variants.find(iNumber);
    return it == m_Variants.end() ? nullptr : it->second.get();
}

// The comparison is exact: symbol 7 matches with the name "_7" but not with "_07".
bool V5Symbol::isNameSuggestingADummy() const { return m_strName == EString::formatted(L"_%d", m_iSymbolNumber); }

bool V5Symbol::hasNonEmptyVariants() const
{
    for (const auto& entry : m_Variants)
        if (entry.second && entry.second->isNonEmptyVariant())
            return true;
    return false;
}

// Meaningful only after importSymbol: the member starts true, and the import resets it to false
// and sets it again only when the row of the symbol type asks for it.
bool V5Symbol::doAdjustTerminals() const { return m_bAdjustTerminals && !isSpecialSymbol(); }

// ---------------------------------------------------------------- records

bool V5Symbol::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    // The record is processed before it is kept. When 1150 closes a variant, the take calls made
    // on the way therefore reach only the records kept before it, and a symbol record that arrives
    // after the symbol was written stays in the list and is reported.
    const bool bTaken = takeRecord(entry);
    const ZefReaderRow* pRow = s_readerTable.find(iRecord);
    // A variant end without a variant to close, and a symbol that could not be written, end
    // nothing more: the row of 1150 holds nothing to keep.
    if (pRow && (bTaken || iRecord == 1150)) {
        m_recordsRead.keep(entry, *pRow);
    } else if (!bTaken) {
        // A line without a record number is named as any record the symbol does not take.
        m_recordsRead.keepRefused(entry);
    } else {
        // Every record the symbol or its variant takes has its row: one taken without is still
        // named.
        zefAssertTrace(L"pRow", L"V5Symbol", 133);
        m_recordsRead.keep(entry, notConverted(iRecord).allFields());
    }
    return bTaken;
}

void V5Symbol::nameValuesNotTaken()
{
    // A placeholder such as symbol 7 named "_7" is silent only while unwritten; once a variant
    // with content caused its import, its leftover values are named like those of another symbol.
    if (!isImported() && isNameSuggestingADummy()) {
        m_recordsRead.forget();
        return;
    }
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerSymbol, m_strName,
                                         EString::number(static_cast<long long>(m_iSymbolNumber)));
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindSymbol);
    owner.bSymbolLibrary = true;
    m_recordsRead.nameNotTaken(owner);
}

// The symbol's own record numbers come first and the rest go to the open variant, or are refused
// when none is open. For the single-value members a repeated record overwrites the earlier value.
bool V5Symbol::takeRecord(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 1100:
        entry.getFieldNumber(0, m_iSymbolNumber);
        return true;
    case 1101:
        m_strName = entry.getField(0);
        return true;
    case 1102:
        convV5LanguageToQ7Language(entry.getField(0), m_Description);
        m_descriptionPlace = entry.place();
        return true;
    case 1103:
        // Has to be read before the first 1105, because openVariant uses the flag to decide
        // whether the variant is created as a fluid one.
        entry.getFieldNumber(0, m_iBauteilflag);
        return true;
    case 1104:
        entry.getFieldNumber(0, m_iGruppe);
        return true;
    case 1105: {
        int iNumber = 0;
        // A number that cannot be read opens variant 0, which would replace a variant 0 already
        // present.
        if (!entry.getFieldNumber(0, iNumber))
            iNumber = 0;
        openVariant(iNumber);
        return true;
    }
    case 1112:
        // Kept with the symbol; the new library has no place for the symbol's text (its row).
        m_strText = entry.getTextFrom(0); // a text the record splits at its separators
        return true;
    case 1150:
        // False when no variant is open, and also when this close tried to write the symbol and
        // failed.
        return closeVariant();
    case 997030:
        entry.getFieldNumber(0, m_iKind);
        // A record with the kind alone leaves the text as it was.
        if (entry.getFieldCount() >= 2)
            m_strKindText = entry.getField(1);
        return true;
    case 997031: {
        int iKey = 0;
        entry.getFieldNumber(0, iKey);
        EMultiLangString text(1);
        text.setString(kTextLanguage, entry.getField(1));
        // A second text under the same key replaces the first. The key is narrowed here and again
        // to 16 bits in writeTextsAndLock, so only 0 to 32767 pass through both unchanged.
        m_Texts[static_cast<wchar_t>(iKey)] = text;
        return true;
    }
    case 997033:
        return true; // kept by the old generation for its own editor; nothing of it is read
    case 997038:
        m_FctDefTag = DMFctDefTag(fieldShort(entry, 0), fieldShort(entry, 1), fieldShort(entry, 2));
        return true;
    case 997041:
        // One record number with two meanings: inside an open variant the layer is the variant's,
        // outside it becomes the symbol's default that getCurrentLayer prefers.
        if (m_pCurrentVariante)
            return m_pCurrentVariante->addEntry(entry);
        m_sLayer = EsgTools::getDefaultLayerId(entry.getField(0));
        return true;
    case 997042:
        entry.getFieldNumber(0, m_iCableValue);
        entry.getFieldNumber(1, m_bCableFlag);
        return true;
    default:
        return m_pCurrentVariante ? m_pCurrentVariante->addEntry(entry) : false;
    }
}

void V5Symbol::openVariant(int iNumber)
{
    // Remembered apart from the variant, because error-list entries for the symbol quote it and
    // keep the file's number after a renumbering.
    m_iCurrentVariantNumber = iNumber;
    std::unique_ptr<V5SymbolVariante> pVariant =
        V5SymbolVariante::createObject(this, iNumber, isFluidSymbol(m_iBauteilflag));
    // Taken before the move below. Moving the owning pointer does not move the object, so this
    // address stays valid while the map holds the variant.
    m_pCurrentVariante = pVariant.get();
    // A second variant of a number replaces the first.
    m_Variants[iNumber] = std::move(pVariant);
}

// Works in a fixed order: discard an empty variant, write the symbol if that has not happened,
// compare with variant 0, renumber, write the variant, then derive a contact image. The result
// reflects only a missing variant or a failed symbol import; a variant that cannot be written goes
// to the error list and does not change it.
bool V5Symbol::closeVariant()
{
    V5SymbolVariante* pVariant = m_pCurrentVariante;
    // A variant end without an open variant closes nothing.
    if (!pVariant)
        return false;
    // Cleared first, so that each way out leaves the variant closed and a following 997041 counts
    // for the symbol again.
    m_pCurrentVariante = nullptr;

    // Saved because setVariantNumber may overwrite it, while the comparison with variant 0 and the
    // mapping property need the file's number.
    const int iOldNumber = pVariant->getVariantNumber();
    // The variant's records: written with it, or (an empty variant: no terminal, drawing or
    // property placement) holding nothing to draw.
    m_recordsRead.take(1105);
    m_recordsRead.take(1106, 1111);
    m_recordsRead.take(1110001, 1110254);
    m_recordsRead.take(997032);
    m_recordsRead.take(997039);
    m_recordsRead.take(997041);
    // An empty variant survives only as variant 0 of a symbol with a real name. Empty variant 2 is
    // always dropped; empty variant 0 of symbol 7 is dropped when the name is "_7", but kept, and
    // causes the symbol to be written, when it is "Pump".
    if (!pVariant->isNonEmptyVariant() && (iOldNumber != 0 || isNameSuggestingADummy())) {
        for (auto it = m_Variants.begin(); it != m_Variants.end(); ++it)
            if (it->second.get() == pVariant) {
                // The erase destroys the variant and invalidates the iterator, so the loop must
                // stop and pVariant must not be used again.
                m_Variants.erase(it);
                break;
            }
        return true;
    }

    bool bResult = true;
    // Must precede everything below, which needs m_hSymbol and the terminal setting that the
    // import decides. A failed import is not repeated for later variants, since the symbol counts
    // as written either way.
    if (!isImported())
        bResult = importSymbol(m_ulDatabaseId, m_pSymbolList ? m_pSymbolList->getHandle() : SymbolLibraryHandle());

    const V5SymbolVariante* pBase = nullptr;
    // Variant 0 has to stand before the others in the file to be found here. A differing terminal
    // count is only logged; variant 0 still serves as the base below.
    if (iOldNumber != 0) {
        pBase = getSymbolVariante(0);
        if (!pBase)
            writeErrorMessage(15200, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorNoVariant0);
        else if (pBase->getAnschlussSize() != pVariant->getAnschlussSize())
            writeErrorMessage(15201, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorVariantTerminalCount);
    }

    const int iNewNumber =
        m_pSymbolList ? m_pSymbolList->getSymbolVariantsNewVariantNumber(m_strName, m_iSymbolNumber, iOldNumber) : -1;
    // -1 means that the list has no new number, or that there is no list; the variant then keeps
    // the file's number and is imported with bMatch true.
    if (iNewNumber != -1)
        pVariant->setVariantNumber(iNewNumber);
    const bool bMatch = iNewNumber == -1;
    // Tested after the renumbering, so a variant mapped to 16 counts as well as one numbered 16 in
    // the file. It must run before the import below, or two host variants 16 would exist for a
    // while.
    if (pVariant->getVariantNumber() == 16)
        takeOwnContactImage();

    if (pVariant->importSymbolVariant(m_hSymbol, bMatch, false, doAdjustTerminals() ? pBase : nullptr)) {
        DMTransactionHelper transaction(false);
        // Both sides are shifted by one: old variant 3 whose number is now 1 is stored at index 4
        // with value 2.
        m_hSymbol.setProperty(
            EPropDescr(ZefPropertyId::SymbolVariantMapping, static_cast<std::int16_t>(iOldNumber + 1)),
            pVariant->getVariantNumber() + 1);
        transaction.commit();
    } else {
        writeErrorMessage(15201, pVariant->getVariantNumber(), pVariant->getErrMsg());
    }

    // Without a base the variant is number 0, or the symbol has no variant 0. The others are left
    // out because variant 0 has already had its turn.
    if (!pBase && !isSpecialSymbol() && isContactImageFlag(m_iBauteilflag))
        makeContactImage(*pVariant);
    return bResult;
}

void V5Symbol::takeOwnContactImage()
{
    // The file's own variant 16 holds: a contact image made before it from variant 0 goes, so
    // that the symbol has one variant 16, and none is made after it.
    m_bOwnContactImage = true;
    // Nothing was generated yet; the flag set above is enough to stop makeContactImage later.
    if (!m_hContactImage.isValid())
        return;
    DMTransactionHelper transaction(false);
    m_hContactImage.DMHandleBase::destroy();
    transaction.commit();
    // An empty handle makes a second call stop at the validity test and not destroy the same
    // variant twice. The handle is a member of its own because opening a variant 16 replaces the
    // map entry that produced it.
    m_hContactImage = SymbolVariantHandle();
}

void V5Symbol::makeContactImage(V5SymbolVariante& variant)
{
    // One contact image per symbol, from the first variant that makes one; none when the file
    // brings its own variant 16, and never from that variant, which would replace itself.
    if (m_bContactImageMade || m_bOwnContactImage || getSymbolVariante(16) == &variant)
        return;
    std::unique_ptr<V5SymbolVariante> pOwnedImage = variant.makeContactImageContactor();
    if (!pOwnedImage)
        return;
    // Set only once an image exists, so a variant that yields none leaves the chance to a later
    // one.
    m_bContactImageMade = true;
    V5SymbolVariante* pImage = pOwnedImage.get();
    m_Variants[16] = std::move(pOwnedImage);
    pImage->importSymbolVariant(m_hSymbol, true, true, nullptr);
    m_hContactImage = pImage->getHandle();
}

// ---------------------------------------------------------------- classification

V5SymbolType V5Symbol::getSymbolType() const
{
    // Symbols of the standard library are classified by their kind alone, which is 1 when no
    // record 997030 was read; tag and component flag play no part.
    if (isSpecialSymbol())
        return zefLookupStandardSymbolType(m_iKind);
    int iType = 12;
    // A function-definition tag on the host symbol takes precedence over the component flag.
    // importSymbol asks for the type before it writes the tag, so the answer can differ between
    // that call and later ones.
    if (m_hSymbol.isValid()) {
        DMTransactionHelper transaction(true);
        const DMFctDefTag tag = m_hSymbol.getFctDefTag();
        transaction.commit();
        // Category 101 gives type 10, or 11 for group 2 with IDs 4 to 7: 101/2/5 is type 11,
        // 101/2/8 is type 10. Category 100 gives 9.
        if (tag.getCategory() == 101) {
            const bool bContact = tag.getGroup() == 2 && tag.getID() >= 4 && tag.getID() <= 7;
            iType = bContact ? 11 : 10;
        } else if (tag.getCategory() == 100) {
            iType = 9;
        }
    }
    // The flag decides only while the type is still the fallback 12.
    if (iType == 12 && checkBtFlagForTerminalOrPin(m_iBauteilflag)) {
        if (checkBtFlagForPin(m_iBauteilflag)) {
            const bool bContact =
                m_iBauteilflag == 133 || m_iBauteilflag == 134 || m_iBauteilflag == 137 || m_iBauteilflag == 138;
            iType = bContact ? 11 : 10;
        } else {
            iType = 9;
        }
    }
    return static_cast<V5SymbolType>(iType);
}

// -1 stands for no layer from the file. The fallback follows the symbol type and can therefore
// change once the tag is written.
short V5Symbol::getCurrentLayer() const { return m_sLayer != -1 ? m_sLayer : zefLookupSymbolLayer(getSymbolType()); }

// ---------------------------------------------------------------- error list

void V5Symbol::writeErrorMessage(std::uint16_t uPropId, int iVariant, const EString& text) const
{
    // Without a list there is no library to write to; the entry is dropped, so callers need no
    // test of their own.
    if (!m_pSymbolList)
        return;
    SymbolLibraryHandle library = m_pSymbolList->getHandle();
    DMTransactionHelper transaction(false);
    library.writeErrorMessage(DMSymbolErrorMessage(EPropDescr(uPropId, 0), m_strName, iVariant, text));
    transaction.commit();
}

void V5Symbol::writeErrorMessage(std::uint16_t uPropId, int iVariant, ZefTextNumber<0> text) const
{
    writeErrorMessage(uPropId, iVariant, ZefErrorManager::text(text));
}

// ---------------------------------------------------------------- symbol import

void V5Symbol::getStandardFctDefTag(int iCode, DMFctDefTag& tag) const
{
    // The special types and the plain graphic symbol take the function definition of type 255.
    const int iLookup = ZefComponentType::isSpecial(iCode) || iCode == 254 ? 255 : iCode;
    // The fixed tag applies only when fluid symbols are expected; otherwise the same code goes
    // through the language map. A code the map does not know leaves the caller's tag unchanged.
    if (m_bHasFluidSymbols && isFluidSymbol(iLookup)) {
        tag = DMFctDefTag(6001, 99, 1);
    } else if (const DMFctDefTag* pMapped = ZefLanguageMap::getMappedFunctionDef(iLookup)) {
        tag = *pMapped;
    }
    // Tests the symbol's own flag, not the code passed in, so the entry appears whichever code was
    // looked up.
    if (m_iBauteilflag == 112)
        writeErrorMessage(15200, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorComponentFlag112);
}

void V5Symbol::setVDPDataForCableOrShielding()
{
    // Record 997042: 16029 its cable value (field 0), 16030 its cable flag (field 1) when set.
    m_recordsRead.take(997042);
    // A value of 0 counts as no data: the flag is then not written either, and the error list gets
    // an entry.
    if (m_iCableValue != 0) {
        m_hSymbol.setProperty(EPropDescr(16029, 0), m_iCableValue);
        if (m_bCableFlag)
            m_hSymbol.setProperty(EPropDescr(16030, 0), true);
    } else {
        writeErrorMessage(15201, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorCableWithoutData);
    }
}

void V5Symbol::writeDescription()
{
    if (!m_Description.containsData())
        return;
    // The host symbol has no description of its own: the company's property mapping names the
    // property that takes it. Without one the description is not converted, and is named.
    EPropertyDef definition;
    EPropDescr descriptor;
    // The definition is filled by the call but not used; only the descriptor is needed to set the
    // property.
    if (ZefLanguageMap::getZefPropertyDef(0, 1102, definition, descriptor)) {
        m_hSymbol.setProperty(descriptor, m_Description);
        return;
    }
    const EString symbol = EString::number(static_cast<long long>(m_iSymbolNumber)) + L" " + m_strName;
    ZefUnmappedValues::add(
        1102, ZefUnmappedValues::Kind::Symbol, ZefUnmappedValues::textOf(m_Description),
        ZefUnmappedValues::placeOfNamed(m_descriptionPlace.text(), ZefUnmappedValues::Kind::Symbol, symbol),
        ZefMessageTally::Where::atLine(m_descriptionPlace.file(), m_descriptionPlace.line()));
}

void V5Symbol::writeIdentity()
{
    // The description is written, or named by the mapping that gives it no property.
    writeDescription();
    m_hSymbol.setName(m_strName);
    m_hSymbol.setId(static_cast<short>(m_iSymbolNumber));
    m_hSymbol.setCreateInfo();
    // The component flag in 1103 is released here too, although the later steps of the same import
    // are what turn it into types and a tag.
    m_recordsRead.take(1100, 1103);
}

int V5Symbol::placementTypeOf(const V5SymbolHostTypeRow& row) const
{
    // A marker, not a placement type: symbol number 40 gets 3, all others 0.
    if (row.placementType == kPlacementThreeFor40)
        return m_iSymbolNumber == 40 ? 3 : 0;
    if (row.placementType != kPlacementOrdinary)
        return row.placementType;
    // Graphic flags are tested first, since one that is not also a fluid flag would otherwise end
    // at -2. Fluid flags fall through to the type chosen in the constructor.
    if (m_bHasFluidSymbols) {
        if (isGraphicSymbol(m_iBauteilflag))
            return 7;
        if (!isFluidSymbol(m_iBauteilflag))
            return -2;
    }
    return m_cPlacementType;
}

void V5Symbol::writeHostTypes(const V5SymbolHostTypeRow& row)
{
    if (row.hostType == kHostTypeByNumber)
        m_hSymbol.setType(zefLookupHostTypeByNumber(m_iSymbolNumber));
    else if (row.hostType != kHostTypeNotSet)
        m_hSymbol.setType(row.hostType);
    // The cast wraps negative values: -2 from placementTypeOf is passed on as 254.
    m_hSymbol.setPlacementType(static_cast<unsigned char>(placementTypeOf(row)));
}

DMFctDefTag V5Symbol::chooseFctDefTag(int iStdTagCode, bool& bFromTable) const
{
    DMFctDefTag tag = m_FctDefTag;
    bFromTable = false;
    if (tag.isValidTag())
        return tag;
    // Reads back the type that writeHostTypes has just set, so that step must come first.
    if (m_hSymbol.getType() == 1) {
        if (m_pSymbolList)
            tag = m_pSymbolList->getSymbolsStandardFctDefTag(m_strName, m_iSymbolNumber);
        bFromTable = tag.isValidTag();
        if (!bFromTable) {
            getStandardFctDefTag(m_iBauteilflag, tag);
            // The map is sorted by number, so this is the lowest variant read so far; variants
            // later in the file are not seen. The map can be empty, because importSymbol is public
            // and may run before a variant is opened.
            const V5SymbolVariante* pLowest = m_Variants.empty() ? nullptr : m_Variants.begin()->second.get();
            if (m_iBauteilflag == 51 && pLowest && pLowest->getAnschlussSize() == 2)
                tag = DMFctDefTag(6, 2, 1);
        }
    } else if (iStdTagCode != 0) {
        // Code 0 looks up nothing: the tag stays invalid and writeFctDefTag logs that there is
        // none.
        getStandardFctDefTag(iStdTagCode, tag);
    }
    return tag;
}

void V5Symbol::writeFctDefTag(int iStdTagCode)
{
    bool bFromTable = false;
    const DMFctDefTag tag = chooseFctDefTag(iStdTagCode, bFromTable);
    if (tag.isValidTag()) {
        m_hSymbol.setFctDefLibraryId(V5SymbolList::getFctDefLibraryIndex());
        m_hSymbol.setFctDefTag(tag);
        // The tag is written all the same; the entry only points it out. The 6001/99/1 that
        // getStandardFctDefTag gives to fluid flags always ends here.
        if (!bFromTable && (tag.getCategory() == 1301 || tag.getCategory() == 6001))
            writeErrorMessage(15200, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorFunctionDefinitionNotInTable);
    } else {
        writeErrorMessage(15200, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorNoFunctionDefinition);
    }
}

void V5Symbol::writeTextsAndLock()
{
    // 16050: the texts of records 997031, index = the text's key (field 0).
    for (const auto& text : m_Texts)
        m_hSymbol.setProperty(EPropDescr(16050, static_cast<std::int16_t>(text.first)), text.second);
    // 16012: the symbol is locked.
    if (m_pSymbolList && m_pSymbolList->getDoLockSymbol(m_strName, m_iSymbolNumber))
        m_hSymbol.setProperty(EPropDescr(16012, 0), true);
}

// Name and number come first because error entries and table lookups go by them, then the host
// type, which the choice of the tag depends on. The library handle is not used; the database id
// says where the symbol is created.
bool V5Symbol::importSymbol(unsigned long ulDatabaseId, const SymbolLibraryHandle& /*hLibrary*/)
{
    return zefImportOnce(*this, ZefMarkImported::Always, [&](DMTransactionHelper& transaction) {
        m_bAdjustTerminals = false;
        m_hSymbol = DMSymbol::create(ulDatabaseId, false, 2147483647L);
        // Returns before the commit and before any record is taken, so the symbol's values remain
        // to be named.
        if (!ZEF_ASSERT(m_hSymbol.isValid(), L"V5Symbol", 408))
            return false;
        writeIdentity();
        const V5SymbolHostTypeRow& row = zefLookupSymbolHostType(getSymbolType());
        writeHostTypes(row);
        // A kind of the standard library that gives its own function definition replaces the
        // file's (record 997038), which is named when it differs.
        bool bFileTagUsed = true;
        // Three zeros mean that the row has no tag of its own.
        if (row.tag[0] != 0 || row.tag[1] != 0 || row.tag[2] != 0) {
            const DMFctDefTag kindTag(row.tag[0], row.tag[1], row.tag[2]);
            // Must be worked out before the next line overwrites the file's tag. With file tag
            // 101/2/5 and the same row tag the record counts as written; with another row tag
            // 997038 stays in the list and is reported.
            bFileTagUsed = !m_FctDefTag.isValidTag() || m_FctDefTag == kindTag;
            m_FctDefTag = kindTag;
        }
        if (row.adjustTerminals)
            m_bAdjustTerminals = true;
        if (row.cableData)
            setVDPDataForCableOrShielding();
        if (!m_strKindText.isEmpty())
            m_hSymbol.setProperty(EPropDescr(16010, 0), m_strKindText); // the kind text (record 997030, field 1)
        // The row holds either a code of its own or the marker that stands for the symbol's
        // component flag.
        writeFctDefTag(row.stdTagCode == kStdTagComponentFlag ? m_iBauteilflag : row.stdTagCode);
        writeTextsAndLock();
        // The kind text, the tag, the texts and the layer of graphics that bring none.
        m_recordsRead.take(997030);
        m_recordsRead.take(997031);
        if (bFileTagUsed)
            m_recordsRead.take(997038);
        m_recordsRead.take(997041);
        transaction.commit();
        return true;
    });
}
