/*
 * Reads the records of a component, places its symbol in the host document and keeps account of
 * what became of the values read. read() passes a record to addEntry and files it in m_recordsRead
 * under its table row. importComponentWithTXN then runs the import in a transaction, with
 * createPlacement choosing symbol and position. Steps that write a value mark its record as taken,
 * and nameValuesNotTaken names what is left, so it has to run after them. m_hPlacement and
 * m_hLibrarySymbolPlacement carry the placed object to the later reports.
 */
#include "document/ZefBaseComponent.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefPropInstPosition.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefFluidCraft.h"
#include "document/ZefSpecialSymbolTable.h"
#include "frame/BaseParser.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPlace.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ZefActingRecords.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/ZefGroupSymbolData.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMProject.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolLibraryHandle.h>

#include <algorithm>
#include <vector>

namespace {

// Property of a function that names its fluid-power craft.
const EPropDescr s_fluidCraftProperty(ZefPropertyId::FluidCraft, 0);

// Manual placement type of a function by the type of the page it is placed on.
int manualPlacementTypeOfPage(int iPageType)
{
    // Page types 1 to 3 are their own placement type, 8 and 34 count as 1, and the rest become 7:
    // page type 34 gives 1, page type 5 gives 7.
    switch (iPageType) {
    case 1:
    case 2:
    case 3:
        return iPageType;
    case 8:
    case 34:
        return 1;
    default:
        return 7;
    }
}

// A record that addEntry accepts needs a row here. read() looks the row up after the record is
// accepted; without one it traces an assertion and files the record as not converted.
constexpr ZefReaderRow s_aRows[] = {
    written(850).allFields().note("starts the component: its place, symbol file, component type, symbol number "
                                  "and angle make the component; taken when the component is imported"),
    written(16, 25)
        .allFields()
        .naming(ZefNotConverted::What::Article)
        .unreadField(5)
        .unreadField(7)
        .unreadField(8)
        .note("the articles: written onto the function, or handed to the project for it, by the classes that "
              "import articles (importArticles, importArticlesToProject); a connection definition line hands them "
              "to the document, which writes them onto the first connection definition point on the line; the "
              "description and the texts 12 to 17 go onto the project's article only, and are named where there is "
              "none (a macro)"),
    notConverted(90).unreadFields(1, 7).note(
        "the descriptive text that a terminal writes as its old property 90: no other component has a place for "
        "it; nor for fields 1 to 7, which no step reads"),
    written(340).naming(ZefNotConverted::What::Value).note("the group key: the placed symbol joins its group"),
    silent(360018, 360019, "the old program's own records of a component, of which nothing is read"),
    silent(997001, "the old program's own record of a component, of which nothing is read"),
    silent(997003, "the old program's own record of a component, of which nothing is read"),
    silent(997034, 997035,
           "a plant or location the old project describes: the reading of a project takes it wherever it stands "
           "(made with its description, or named there); a component of a form or macro names it as not converted"),
};

// The part of a property text's position record that a text or definition text has nothing to
// place: its offset, angle and justification, named on their own (keepPositionWithoutText).
constexpr ZefReaderRow s_positionWithoutText =
    notConverted(28)
        .naming(ZefNotConverted::What::Value)
        .note("the offset, angle and justification of a property text's position, of a component that shows no "
              "property text");

} // namespace

const ZefReaderTable ZefBaseComponent::s_readerTable("ZefBaseComponent", s_aRows);

ZefBaseComponent::~ZefBaseComponent() { m_articles.clear(); }

const ZefReaderTable& ZefBaseComponent::readerTable() const { return s_readerTable; }

// Returns false for a record that addEntry refuses, but files it all the same, so a refused value
// can still be named later.
bool ZefBaseComponent::read(ZefEntry& entry)
{
    // Cleared before addEntry runs, because the flag speaks of the current record alone; a flag
    // left from an earlier record would mark this one as not converted.
    m_bRecordIgnored = false;
    if (!addEntry(entry)) {
        m_recordsRead.keepRefused(entry, refusedText(entry));
        return false;
    }
    const ZefReaderRow* pRow = readerTable().find(entry.getRecordNumber());
    if (!pRow || pRow->use == ZefRecordUse::NotTaken) {
        // Every record a class takes has its row: a record taken without one is still named.
        zefAssertTrace(L"pRow", L"ZefBaseComponent.cpp", 101);
        m_recordsRead.keep(entry, notConverted(entry.getRecordNumber()).allFields());
        return true;
    }
    // Works on a copy: the table is constant and shared by all components, while the change of use
    // concerns this one record.
    ZefReaderRow row = *pRow;
    if (m_bRecordIgnored && row.use == ZefRecordUse::Written)
        row.use = ZefRecordUse::NotConverted;
    // A value the component does not write of a record the import acted on all the same is named
    // with what the import did.
    m_recordsRead.keep(entry, row, ZefActingRecords::notWrittenText(entry, getZefProject() != nullptr));
    return true;
}

ZefNoteText<4> ZefBaseComponent::refusedText(const ZefEntry& entry) const
{
    // The reading of a project imports the form a record names, copies the file of a bitmap or a
    // document and reads a structure record, wherever the record stands; a form or macro copies a
    // bitmap's file.
    return ZefActingRecords::refusedText(entry, getZefProject() != nullptr);
}

// Takes the records handled at this level and returns false for other numbers, which read() then
// files as refused.
bool ZefBaseComponent::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    if (iRecord >= 16 && iRecord <= 25) {
        V5Artikel article;
        article.readEntry(entry);
        // The slot is the record number less 16, so record 16 goes to slot 0 and record 25 to slot
        // 9. A repeated record replaces the article read before it.
        m_articles.insert_or_assign(iRecord - 16, article);
        return true;
    }
    switch (iRecord) {
    case 90:
    case 360018:
    case 360019:
    case 997001:
    case 997003:
        // Read by their rows: nothing of them is converted.
        return true;
    // The table row of these two records is silent, so a form or macro has to file them here to
    // have them named.
    case 997034:
    case 997035:
        // The reading of a project takes them wherever they stand; a form or macro has no place
        // for them.
        if (!getZefProject())
            m_recordsRead.keep(entry, notConverted(iRecord).allFields());
        return true;
    case 340:
        m_iGroupSymbolKey = entry.getFieldInt(0);
        return true;
    case 850:
        setGenerallyInfo(entry);
        return true;
    default:
        return false;
    }
}

void ZefBaseComponent::setGenerallyInfo(const ZefEntry& entry)
{
    // The place is kept for messages written long after reading; without a parser the earlier
    // place stands.
    if (entry.getParser()) {
        const ZefRecordPlace place = ZefRecordPlace::of(entry);
        m_sRecordFile = place.sFile;
        m_iRecordLine = place.iLine;
    }
    // The order of the targets is the order of the fields in record 850 and must not be changed by
    // itself.
    int* const aTargets[] = {&m_iXPos, &m_iYPos, &m_iSymbolFile, &m_iBauteilTyp, &m_iSchaltzeichenNummer, &m_iWinkel};
    const int iCount = entry.getFieldCount();
    // A short record leaves the remaining members as they were: four fields set the position,
    // symbol file and component type, and the symbol number and angle keep their values.
    for (int i = 0; i < 6 && i < iCount; ++i)
        entry.getFieldNumber(i, *aTargets[i]);
}

void ZefBaseComponent::setArtikelList(const std::map<int, V5Artikel>& articles)
{
    if (&articles == &m_articles)
        return;
    m_articles = articles;
}

// Writes the articles straight onto a function that can hold them, and otherwise hands them to the
// project. With neither possible the records stay untaken, so that nameValuesNotTaken can still
// name them.
void ZefBaseComponent::importArticles(DMFunctionHandle& hFunction)
{
    if (m_articles.empty())
        return;
    ZefProject* pProject = getZefProject();
    if (hFunction.canHaveArticleData()) {
        // Host positions count from 1, slots from 0: the article of record 16 goes to position 1.
        for (const auto& slot : m_articles)
            takeWrittenArticle(m_recordsRead, slot,
                               slot.second.storeArticleAt(hFunction, static_cast<short>(slot.first + 1), pProject));
    } else if (pProject) {
        pProject->storeArticles(hFunction, m_articles, ZefNotConverted::componentAt(describePlace(hFunction)));
        // The project writes them onto the function of the same name, or names them.
        for (const auto& slot : m_articles)
            takeWrittenArticle(m_recordsRead, slot);
    }
}

void ZefBaseComponent::takeWrittenArticle(ZefRecordsRead& recordsRead, const std::pair<const int, V5Artikel>& slot,
                                          bool bOnProjectArticle)
{
    // An article without a part number is not written; the record read last of a slot is the
    // one written.
    if (slot.second.getPartNo().isEmpty())
        return;
    // Reverses the slot numbering of addEntry: slot 3 is record 19.
    recordsRead.takeLast(16 + slot.first);
    // Where the article did not go onto a project article, its texts are kept in the records read,
    // so that they can be named.
    if (!bOnProjectArticle)
        slot.second.keepArticleTexts(recordsRead);
}

void ZefBaseComponent::importArticlesToProject()
{
    // Without a project nothing is marked as taken, and the article records remain to be named.
    ZefProject* pProject = getZefProject();
    if (m_articles.empty() || !pProject)
        return;
    ProjectHandle hProject = pProject->getProjectHandle();
    for (const auto& slot : m_articles)
        takeWrittenArticle(m_recordsRead, slot, slot.second.appendArticle(hProject, pProject));
}

void ZefBaseComponent::storeMainFunctionForLaterProcessing(const DMFunctionHandle& hFunction)
{
    if (!hFunction.isMainFunction())
        return;
    // The cast gives null for a missing document as well as for one that is not a page; in both
    // cases there is nothing to store. The two methods below rely on the same test.
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument))
        pPage->storeMainFunctionForLaterProcessing(hFunction);
}

void ZefBaseComponent::storePairCrossReferenceFunctionForLaterProcessing(const DMFunctionHandle& hFunction,
                                                                         int iComponentType)
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument))
        pPage->storePairCrossReferenceFunctionForLaterProcessing(hFunction, iComponentType);
}

void ZefBaseComponent::storePairCrossReferenceFluidFunctionForLaterProcessing(const DMFunctionHandle& hFunction,
                                                                              int iComponentType)
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument))
        pPage->storePairCrossReferenceFluidFunctionForLaterProcessing(hFunction, iComponentType);
}

// Accepts a document only when it is a page; importComponentWithTXN does not import the component
// into another kind.
bool ZefBaseComponent::isAllowedInDocument(const DmgDocumentHandle& hDocument)
{
    return handle_cast<PageHandle>(hDocument).isValid();
}

bool ZefBaseComponent::importComponentWithTXN(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // After a host exception nothing of this component stays, and the document goes on with the
    // next one.
    return zefImportOnce(*this, ZefMarkImported::Always, [&](DMTransactionHelper& transaction) {
        // Stays true for a component that is not placed, so a true result does not prove that
        // something was created.
        bool bResult = true;
        const bool bAllowed = isAllowedInDocument(hDocument);
        // The size test runs only for an allowed document, and importComponent runs only when both
        // tests pass.
        const bool bImported = bAllowed && isInsidePageSize();
        // The component record itself becomes the component, or is named as not placed.
        take(850);
        if (bImported)
            bResult = importComponent(hDocument, ulDatabaseId);
        // Commits even when nothing was placed, and before the checks below, so these see the
        // finished component.
        transaction.commit();
        // Only reads: the component is kept whatever the check meets.
        if (bImported) {
            reportSymbolNotInLibrary();
            reportPlacedAtOrigin();
        } else if (reportNotPlacedOnForm(hDocument, bAllowed))
            // The component is named as not placed: what it holds goes with it.
            m_recordsRead.forget();
        return bResult;
    });
}

void ZefBaseComponent::reportPlacedAtOrigin() const
{
    // Without a document, or when the document holds the position, there is nothing to report.
    if (!m_pDocument || m_pDocument->holdsPositionOf(*this))
        return;
    // One kind: the elements of the same old symbol number, wherever they stood.
    tellNotConverted(atRecord().alike(symbolNumberText()), ZefMessageId::PlacedAtOrigin,
                     EString::number(static_cast<long long>(m_iXPos)),
                     EString::number(static_cast<long long>(m_iYPos)));
}

bool ZefBaseComponent::isInsidePageSize()
{
    if (!m_pDocument)
        return true;
    // Only forms and plot frames are tested.
    if (!handle_cast<FormBaseHandle>(m_pDocument->getDmgDocumentHandle()).isValid())
        return true;
    EPoint position;
    m_pDocument->computeSzPos(*this, position);
    // Outside means beyond the page in both directions: on a form of 400 by 300 the point (500,
    // 400) is outside, while (500, 100) still counts as inside.
    return !(position.getX() > m_pDocument->getPageXSize() && position.getY() > m_pDocument->getPageYSize());
}

// The factor from the offsets of the special symbol table to document units. A table offset of 2
// becomes 10 with raster sizes 1 and 3, and 8 with other sizes or without a document.
double ZefBaseComponent::getRasterScale() const
{
    if (m_pDocument) {
        const ZefBaseDocument::RasterSize eRaster = m_pDocument->getRasterSize();
        if (eRaster == ZefBaseDocument::RASTER_SIZE_1 || eRaster == ZefBaseDocument::RASTER_SIZE_3)
            return 5.0;
    }
    return 4.0;
}

int ZefBaseComponent::getWinkel(int iVariant) const
{
    // The variant moves the lookup in steps of 1000: symbol number -300 with variant 2 looks for
    // row -2300. A row found gives the angle; otherwise the component's own angle holds.
    const ZefSpecialSymbolRow* pRow = ZefSpecialSymbolTable::findLastRow(m_iSchaltzeichenNummer - 1000 * iVariant);
    return pRow ? pRow->iVariant : m_iWinkel;
}

// Adds the scaled table offset to the document's position. Without a document the offset is added
// to a default point, so the result is no page position.
EPoint ZefBaseComponent::calcPosition(int iVariant) const
{
    EPoint position;
    if (m_pDocument)
        m_pDocument->computeSzPos(*this, position);
    const ZefSpecialSymbolRow* pRow = ZefSpecialSymbolTable::findLastRow(m_iSchaltzeichenNummer - 1000 * iVariant);
    if (pRow) {
        const double dScale = getRasterScale();
        position += EPoint(pRow->dDx * dScale, pRow->dDy * dScale);
    }
    return position;
}

// Null without a document and also for a document that has no project; callers take null as the
// sign of a form or macro.
ZefProject* ZefBaseComponent::getZefProject() const { return m_pDocument ? m_pDocument->getZefProject() : nullptr; }

// Finds the symbol for a negative symbol number. The offsets are set only when a table row is
// found, so the caller must pass them in initialised.
DMSymbolData ZefBaseComponent::getSpecialSymbolData(int iVariant, double& dDx, double& dDy) const
{
    const bool bFluid = ZefFluidCraft::isFluidComponentType(m_iBauteilTyp);
    // Numbers from -255 upwards have their own mapping and return early, without a variant lookup
    // or an offset.
    if (m_iSchaltzeichenNummer >= -255) {
        const int iSymbolId = ZefSpecialSymbolTable::getSymbolIdOfSmallNumber(m_iSchaltzeichenNummer, bFluid);
        return DMSymbolData(0, static_cast<std::uint16_t>(iSymbolId), static_cast<std::uint8_t>(m_iWinkel));
    }
    // Without a row the symbol id is the number with its sign removed: -300 gives symbol 300, with
    // the component's own angle as variant.
    int iSymbolId = -m_iSchaltzeichenNummer;
    int iVariantOut = m_iWinkel;
    const ZefSpecialSymbolRow* pRow = ZefSpecialSymbolTable::findLastRow(m_iSchaltzeichenNummer - 1000 * iVariant);
    if (pRow) {
        iSymbolId = pRow->iSymbolId;
        iVariantOut = pRow->iVariant;
        const double dScale = getRasterScale();
        dDx = pRow->dDx * dScale;
        dDy = pRow->dDy * dScale;
    }
    // Comes after the row lookup, so that the fluid mapping also applies to an id taken from a
    // row.
    if (bFluid)
        iSymbolId = ZefSpecialSymbolTable::getFluidSymbolId(iSymbolId);
    return DMSymbolData(0, static_cast<std::uint16_t>(iSymbolId), static_cast<std::uint8_t>(iVariantOut));
}

// Finds the symbol for a number of 0 or more through the symbol mapping. A negative number gives
// default symbol data and leaves both offsets untouched.
DMSymbolData ZefBaseComponent::getNewSymbolData(double& dDx, double& dDy)
{
    if (m_iSchaltzeichenNummer < 0)
        return DMSymbolData();
    // Outside a page the cast is null, and the slot is chosen as for a page that is not of V5 type
    // 20.
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(m_pDocument);
    const ZefSymbolMappingResult result = ZefSymbolMappingManager::getInstance()->getMappedSymbolData(
        ZefSymbolMappingManager::slotOfSymbolFile(m_iSymbolFile, pPage && pPage->isV5PageType20()),
        m_iSchaltzeichenNummer, m_iWinkel, false);
    dDx = result.m_dOffsetX;
    dDy = result.m_dOffsetY;
    return result.m_symbolData;
}

// Gives the reference its symbol and position, adds it to the document, then joins it to its group
// and caches it. The result is true even for an invalid reference, which is only traced.
bool ZefBaseComponent::createPlacement(const DmgDocumentHandle& hDocument, SymbolReferenceHandle& hReference,
                                       int iVariant)
{
    if (!hReference.isValid()) {
        zefAssertTrace(L"0", L"ZefBaseComponent.cpp", 593);
        return true;
    }

    // The zeros matter: both lookups can return without setting the offsets, and the symbol then
    // sits exactly on the component's position.
    double dDx = 0.0;
    double dDy = 0.0;
    DMSymbolData symbolData;
    if (m_iSchaltzeichenNummer >= 0)
        symbolData = getNewSymbolData(dDx, dDy);
    else
        symbolData = getSpecialSymbolData(iVariant, dDx, dDy);
    // When the lookup gives no valid data the reference keeps the symbol it has, and it is still
    // placed.
    if (symbolData.isValid())
        hReference.setSymbolData(symbolData);
    // Remembered for reportSymbolNotInLibrary, which therefore checks only symbols that came
    // through the mapping.
    if (m_iSchaltzeichenNummer >= 0)
        m_hLibrarySymbolPlacement = hReference;
    // The first placement remains the component's object when the method runs again for a further
    // one; later messages refer to it.
    if (!m_hPlacement.isValid())
        m_hPlacement = hReference;

    EPoint position;
    if (m_pDocument)
        m_pDocument->computeSzPos(*this, position);
    // With a document position of (100, 60) and offsets of 4 and -2 the symbol stands at (104,
    // 58).
    hReference.setX(position.getX() + dDx);
    hReference.setY(position.getY() + dDy);

    DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    if (hFunction.isValid()) {
        if (m_pDocument) {
            // The cast also serves as the test for a page: on a form or other document the
            // placement type is left alone.
            PageHandle hPage = handle_cast<PageHandle>(m_pDocument->getDmgDocumentHandle());
            if (hPage.isValid())
                hFunction.setManualPlacementType(manualPlacementTypeOfPage(hPage.getPageType()));
        }
        writeFluidCraft(hFunction);
    }

    DmgDocumentHandle hTarget(hDocument);
    hTarget.addMember(hReference, false, true);

    // A selected property set above 1 is brought back to 1, after the reference has become a
    // member of the document.
    if (hReference.getRealSelectedPropertyInstanceSet() > 1)
        hReference.setSelectedPropertyInstanceSet(1);

    // Group symbol: the placed instance joins the group of its key.
    if (ZefGroupSymbolData* pGroup = joinGroupOfKey()) {
        // The group collects both the placed instance and the component type, so one group can
        // hold components of several types.
        pGroup->addMember(hReference);
        pGroup->addBauteilFlag(m_iBauteilTyp);
    }

    if (m_pDocument)
        m_pDocument->cacheBaseReference(hReference);
    return true;
}

void ZefBaseComponent::keepPositionWithoutText(ZefEntry& entry)
{
    ZefPropInstPosition position;
    position.addEntry(entry);
    // A position with no offset, angle or justification holds nothing that could be lost, so it is
    // not filed.
    if (!position.isOffsetFound() && position.getAngle() == 0 && position.getJustification() == 0)
        return;
    EString values;
    // Joins the first four fields with commas, such as "10,5,0,2". An empty field keeps its comma,
    // so the values stay in their places.
    for (int i = 0; i < 4; ++i)
        values += (i == 0 ? EString() : EString(L",")) + entry.getField(i);
    m_recordsRead.keep(s_positionWithoutText, entry.getRecordNumber(), ZefRecordPlace::of(entry), values);
}

ZefGroupSymbolData* ZefBaseComponent::joinGroupOfKey()
{
    // A key of -1 means that the component belongs to no group.
    if (!m_pDocument || m_iGroupSymbolKey == -1)
        return nullptr;
    // The key read last is the component's; the group takes it, or names it when no group box
    // has the key.
    takeLast(340);
    // The group is given an owner built from the placed object, so m_hPlacement has to be set
    // before this runs; createPlacement sees to that.
    ZefGroupSymbolData& group = m_pDocument->groupSymbolDataOf(m_iGroupSymbolKey);
    group.addKeyRecord(m_recordsRead, valueOwner(getPlacedObject()));
    return &group;
}

// Warns when the placed symbol, or its variant, does not exist in the library it refers to. It
// changes nothing and must run after the placement.
void ZefBaseComponent::reportSymbolNotInLibrary() const
{
    const SymbolReferenceHandle& hReference = m_hLibrarySymbolPlacement;
    // The handle is valid only after createPlacement has placed a symbol with a number of 0 or
    // more; other components end here.
    if (!hReference.isValid())
        return;
    // The symbol data as the import left it (a multi-part device shows its joined symbol).
    const DMSymbolData data = hReference.getSymbolData();
    // Invalid symbol data, or data with library id 0, is passed over.
    if (!data.isValid() || data.getSymbolLibId() == 0)
        return;
    const ProjectHandle hProject = DMProject::getProject(hReference.getDatabaseId());
    const DbDatabaseId library = DMProject::getSymbolLibraryDatabase(hProject, data.getSymbolLibId());
    // A symbol file that gave no library is reported where it is read.
    if (library == DB_ID_NONE)
        return;
    const SymbolHandle hSymbol = data.getSymbol(hProject);
    const bool bSymbol = hSymbol.isValid();
    // Nothing is reported when both the symbol and its variant exist; past this point bSymbol
    // tells which of the two is missing.
    if (bSymbol && hSymbol.getVariant(data.getVariant()).isValid())
        return;

    EString libraryName;
    DMSymbolLibrary::getSymbolLibrary(library).getProperty(EPropDescr(ZefPropertyId::OldSymbolFileName, 0),
                                                           libraryName);
    // A library without an old file name is named by its id, so the message can still be told
    // apart from others.
    if (libraryName.isEmpty())
        libraryName = EString::number(static_cast<long long>(data.getSymbolLibId()));
    EString page = ZefPlace::pageName(hReference.getPage());
    if (page.isEmpty() && m_pDocument)
        page = m_pDocument->getZefDocumentName();
    EString tag = ZefPlace::deviceTag(handle_cast<FunctionBaseHandle>(hReference));
    if (tag.isEmpty())
        tag = ZefErrorManager::text(ZefMessageId::PlacementWithoutTag);
    // The position tells apart the devices of one tag (the terminals of a strip).
    const EPoint at = hReference.getLocation();
    const EString position = EString::number(at.getX()) + L", " + EString::number(at.getY());
    const EString symbol = EString::number(static_cast<long long>(data.getSymbolId()));
    if (bSymbol)
        ZefMessages::tell(ZefMessageId::VariantNotInLibrary, page, tag, position, symbol, libraryName,
                          EString::number(static_cast<long long>(data.getVariant())));
    else
        ZefMessages::tell(ZefMessageId::SymbolNotInLibrary, page, tag, position, symbol, libraryName);
}

// Combines the file and line of record 850 with the page and the device. On a form the page handle
// is not valid, and the document's name is what identifies the place.
ZefPlace ZefBaseComponent::place(const FunctionBaseHandle& hObject) const
{
    ZefPlace place(m_sRecordFile, m_iRecordLine);
    if (m_pDocument)
        place.onPage(handle_cast<PageHandle>(m_pDocument->getDmgDocumentHandle()), m_pDocument->getZefDocumentName());
    return place.ofDevice(hObject);
}

EString ZefBaseComponent::describePlace(const FunctionBaseHandle& hObject) const { return place(hObject).text(); }

// Lets a component report the record place of another one, so that its messages point to the
// record the other was read from.
void ZefBaseComponent::takeRecordPlaceOf(const ZefBaseComponent& other)
{
    m_sRecordFile = other.m_sRecordFile;
    m_iRecordLine = other.m_iRecordLine;
}

// Before the first placement the handle is empty, so callers must not count on a valid object.
FunctionBaseHandle ZefBaseComponent::getPlacedObject() const { return handle_cast<FunctionBaseHandle>(m_hPlacement); }

void ZefBaseComponent::takeValuesTakenBy(const ZefBaseComponent& other)
{
    m_recordsRead.takeTakenBy(other.m_recordsRead);
}

// Marks a fixed list of records as taken, so that nameValuesNotTaken does not name them for a part
// of a device. The device itself is not consulted here.
void ZefBaseComponent::takePartOfDevice(const ZefBaseComponent& /*device*/)
{
    for (int iRecord : {850, 10, 853, 109004, 851, 852, 206})
        m_recordsRead.take(iRecord);
}

void ZefBaseComponent::nameValuesNotTaken(const FunctionBaseHandle& hObject)
{
    // Has to come before the test below, which may end the method and drop the records.
    nameBeforeValues();
    // With everything taken the records are dropped at once, and the owner with its place texts
    // need not be built.
    if (m_recordsRead.allTaken()) {
        m_recordsRead.forget();
        return;
    }
    m_recordsRead.nameNotTaken(valueOwner(hObject));
}

// Builds the texts that name a value's owner, in a long form and in the parts used by a summary.
// The place is determined once, so both forms agree.
ZefValueOwner ZefBaseComponent::valueOwner(const FunctionBaseHandle& hObject) const
{
    ZefValueOwner owner;
    const ZefPlace where = place(hObject);
    owner.sOwner = ZefNotConverted::componentAt(where.text());
    owner.sKind = describeKind();
    owner.sSummaryOwner = where.fileAndLineText();
    owner.sSummaryPage = where.pageText();
    return owner;
}

void ZefBaseComponent::writeFluidCraft(DMFunctionHandle& hFunction) const
{
    // The property is written in either case: a function whose main craft is not 2 gets 0, which
    // replaces any earlier value.
    const int iCraft = hFunction.getFctDefTag().getMainCraft() == 2 ? ZefFluidCraft::ofComponentType(m_iBauteilTyp) : 0;
    hFunction.setProperty(s_fluidCraftProperty, iCraft);
}

void ZefBaseComponent::setLogicalName(FunctionBaseHandle& hFunction, const EPropertyList& full,
                                      const EPropertyList& visible, const EString& rest)
{
    hFunction.setBothNames(full, visible, rest);
}

// Writes both tags and then settles their records. The three flags are tested independently, so
// one component can give up to three messages.
void ZefBaseComponent::nameFromDesignation(FunctionBaseHandle& hObject, const ZefTagNames& names,
                                           const ZefDeviceDesignation& designation)
{
    // Has to come first: the messages below quote the visible name as it reads on the object after
    // writing.
    setLogicalName(hObject, names.full, names.visible, names.rest);
    // The tags are written; a full tag the name format refused is named in the message list.
    // Records 10 and 109004 both give the visible tag: the one read last is written.
    if (names.fullNotWritten) {
        const EString shown = hObject.getVisibleNameText();
        m_recordsRead.takeLastNamed({853}, ZefMessageId::FullTagNotNamingCable,
                                    shown.isEmpty() ? ZefErrorManager::text(ZefMessageId::NoVisibleName)
                                                    : ZefErrorManager::text(ZefMessageId::VisibleNameShown, shown));
    } else {
        takeLast(853);
    }
    // Independent of the full tag: the visible tag may have been written and still be named as not
    // fitting.
    if (names.visibleNotFitting) {
        const EString shown = hObject.getVisibleNameText();
        m_recordsRead.takeLastNamed({10, 109004}, ZefMessageId::VisibleTagNotFitting,
                                    shown.isEmpty() ? ZefErrorManager::text(ZefMessageId::NoVisibleName)
                                                    : ZefErrorManager::text(ZefMessageId::VisibleNameShown, shown));
    } else {
        m_recordsRead.takeLast({10, 109004});
    }
    // Adds an entry to the project message list that quotes the designation as read, as the object
    // does not carry the refused tag.
    if (names.fullRefused)
        ZefProjectMessageManager::getInstance()->addMessage(
            ZefMessageId::ProjectList::DeviceTagRefused, designation.getRealBmk(), BaseHandle(hObject), BaseHandle());
}
