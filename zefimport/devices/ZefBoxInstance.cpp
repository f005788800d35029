/*
 * Turns an old box symbol into a host object: a box function, a location box, a macro box, or just
 * the page and grip point of a group. addEntry first collects the records into members;
 * importComponent then looks up the box kind by symbol number, creates the object and sets its
 * frame, tag, articles and texts. Location boxes and box functions leave their handle in
 * m_hReference, and the text steps at the end run on that handle only. Along the way each step
 * marks the records it has used up, so that the remaining ones can be named as not converted.
 */
#include "devices/ZefBoxInstance.h"

#include "devices/ZefBoxArea.h"
#include "devices/ZefBoxKindTable.h"
#include "devices/ZefBoxPropertyTextTable.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefLocationBoxNameParser.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefFluidCraft.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/V5Symbol.h"
#include "symbols/ZefGroupSymbolData.h"

#include <layertools/EsgLayerTable.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/LocationBoxHandle.h>

namespace {

constexpr long s_lLast = 2147483647L;
constexpr double s_dTakeFromLayer = -16002.0;
// Radians in one degree, since the text angles are handed on in radians: 90 degrees become about
// 1.5708.
constexpr double s_dDegree = 0.017453292519943295;
const wchar_t* const s_pszCaptionForm = L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.FormName";
const wchar_t* const s_pszCaptionChildPages = L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.ChildPages";
const wchar_t* const s_pszCaptionChildPagesChar = L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.ChildPagesChar";

// The layout of a box's own property texts, decoded from its property-instance code.
struct LocalTextLayout {
    // These defaults stay in force for a code that has no row in the layout table. A row whose
    // cell is not set replaces the reference point only.
    int iReferencePoint = 0;
    EPoint location;
    int iAttachment = 12;
    int iDocking = 8;
    bool bReverse = false;
    bool bCentred = false;
    double dAngle = 0.0;
};

// Splits the code of record 101 into flag bits and a row number. Bit 128 means a fixed centred
// layout, bit 64 picks the second half of the row's cells, bits 4 and 8 count quarter turns, and
// what is left selects the row. Code 75 = 64 + 8 + 3 gives row code 3, two quarter turns (180
// degrees) and cell 2 + 4 = 6.
LocalTextLayout decodePropertyInstanceCode(int iCode)
{
    LocalTextLayout layout;
    bool bFixed = false;
    // The fixed layout takes only its angle from the rest of the code: 132 = 128 + 4 gives
    // reference point 9, attachment 5, centred, turned by 90 degrees, without a look at the table.
    if (iCode & 128) {
        iCode &= ~128;
        layout.iReferencePoint = 9;
        layout.iAttachment = 5;
        layout.bCentred = true;
        bFixed = true;
    }
    int iShift = 0;
    if (iCode & 64) {
        iCode &= ~64;
        iShift = 4;
    }
    // The two bits give 0 to 3 quarter turns. They must be cleared before the look-up, because the
    // table is searched by the remaining code alone.
    const int iQuarterTurns = (iCode & 12) / 4;
    iCode &= ~12;
    layout.dAngle = iQuarterTurns * 90 * s_dDegree;
    if (bFixed)
        return layout;
    const ZefBoxTextLayoutRow* pRow = zefBoxTextLayoutOf(iCode);
    if (!pRow)
        return layout;
    layout.iReferencePoint = pRow->iReferencePoint;
    // The index runs from 0 to 7: four quarter turns without bit 64, then four with it.
    const ZefBoxTextLayoutCell& cell = pRow->aCells[iQuarterTurns + iShift];
    if (cell.bSet) {
        layout.location = EPoint(cell.dX, cell.dY);
        layout.iAttachment = cell.iAttachment;
        layout.iDocking = cell.iDocking;
        layout.bReverse = cell.bReverse;
        layout.bCentred = cell.bCentred;
    }
    return layout;
}

using What = ZefNotConverted::What;

// The rows cover the same records as the switch in addEntry and state what becomes of each one. A
// record marked as written still depends on the import step that takes it, so a change to a step,
// its row and its case in addEntry belongs together.
constexpr ZefReaderRow s_aRows[] = {
    written(101)
        .allFields()
        .naming(What::Value)
        .note("the box's size, the line type, pen, pattern length and line width of its frame, and the code of its "
              "property texts; a macro box takes its size only, a group box nothing of it"),
    written(107002)
        .naming(What::Text)
        .note("the text of a plug-definition box (-14): property 20806 of the box, which the first terminal placed "
              "in it writes"),
    written(201000)
        .naming(What::Value)
        .note("the group key and angle of a group box (-105), which gives its group a page and a grip point; field 2 "
              "is the old program's own, and the group's text (field 3) has no place in the new project: it is "
              "named on its own"),
    silent(201001, "the old program's own record of a group box, of which nothing is read"),
    written(360006).toEnd().naming(What::PlcText).note("PLC text 1 of a PLC box (-13, -12, -11): property 20408"),
    written(360008).toEnd().naming(What::PlcText).note("PLC text 2 of a PLC box: property 20410"),
    written(360009).toEnd().naming(What::PlcText).note("PLC text 3 of a PLC box: property 20411"),
    written(360010).toEnd().naming(What::PlcText).note("PLC text 4 of a PLC box: property 20138, index 1"),
    written(360011).toEnd().naming(What::PlcText).note("PLC text 5 of a PLC box: property 20133, index 1"),
    written(360012).toEnd().naming(What::PlcText).note("PLC text 6 of a PLC box: property 20137, index 1"),
    silent(360013, "the old program's own number of the box, which nothing reads"),
    written(360014)
        .toEnd()
        .naming(What::Text)
        .note("the panel-layout caption form of a -21 box: property 20440 and the "
              "project's caption form"),
    notConverted(360015)
        .toEnd()
        .naming(What::Text)
        .note("a further text of the box: the new project has no place for it"),
    written(360016)
        .naming(What::Value)
        .note("the child-page character of a -21 box's caption form, written with the project's caption form"),
    written(360030, 360039)
        .toEnd()
        .naming(What::PlcText)
        .note("PLC texts 7 to 16 of a PLC box: properties 20416, 20417, 20415 and 20901 with indexes 11 to 17"),
};

// The part of a group box's record 201000 that has no place in the new project, named on its own.
constexpr ZefReaderRow s_groupText =
    notConverted(201000).field(3).toEnd().naming(What::Text).note("the group's text (field 3 and on, as written)");

// The records of the values a box writes onto its own host object: its device tags, its
// descriptive texts, the position of its tag text, its box text and its PLC and caption texts;
// and its articles, which the project keeps among its own articles too.
constexpr int s_aWrittenOntoTheBox[][2] = {{10, 15},         {28, 28},         {853, 853},
                                           {109004, 109004}, {107002, 107002}, {360006, 360039}};
constexpr int s_iFirstArticle = 16;
constexpr int s_iLastArticle = 25;

} // namespace

// Linked to the table of the base class, as addEntry also offers each record to the base class
// first.
const ZefReaderTable ZefBoxInstance::s_readerTable("ZefBoxInstance", s_aRows, &ZefBaseSymbolInstance::s_readerTable);

ZefBoxInstance::ZefBoxInstance(ZefBaseDocument* pDocument) : ZefBaseSymbolInstance(pDocument) {}

const ZefReaderTable& ZefBoxInstance::readerTable() const { return s_readerTable; }

// Only stores values; nothing is created before importComponent. A record the base class accepts
// never reaches the switch, and false tells the caller that neither of the two knows the record.
bool ZefBoxInstance::addEntry(ZefEntry& entry)
{
    if (ZefBaseSymbolInstance::addEntry(entry))
        return true;
    const int iRecord = entry.getRecordNumber();
    switch (iRecord) {
    case 101:
        m_iWidth = entry.getFieldInt(0);
        m_iHeight = entry.getFieldInt(1);
        m_attributes.setLineType(entry.getFieldInt(2));
        m_attributes.setPenId(entry.getFieldInt(3));
        m_attributes.setPatternLength(entry.getFieldInt(4));
        m_attributes.setLineWidth(entry.getFieldInt(5));
        m_iPropertyInstanceCode = entry.getFieldInt(6);
        return true;
    case 107002:
        m_sBoxText = entry.getField(0);
        return true;
    case 201000: {
        m_iGroupKey = entry.getFieldInt(0);
        // The second field is the group's angle, kept as the angle of this symbol, so it has to be
        // read before importGroupSymbol computes the position.
        setSymbolWinkel(entry.getFieldInt(1));
        // Field 2 is the old program's own; the group's text (field 3) has no place in the new
        // project.
        recordsRead().keep(entry, s_groupText);
        return true;
    }
    case 201001:
        // Read by its row: nothing of it is converted.
        return true;
    case 360006:
        m_aSpsTexts[0] = entry.getTextFrom(0);
        return true;
    case 360008:
        m_aSpsTexts[1] = entry.getTextFrom(0);
        return true;
    case 360009:
        m_aSpsTexts[2] = entry.getTextFrom(0);
        return true;
    case 360010:
        m_aSpsTexts[3] = entry.getTextFrom(0);
        return true;
    case 360011:
        m_aSpsTexts[4] = entry.getTextFrom(0);
        return true;
    case 360012:
        m_aSpsTexts[5] = entry.getTextFrom(0);
        return true;
    case 360013:
        // The old program's number of the box: nothing reads it.
        m_iNumber = entry.getFieldInt(0);
        return true;
    case 360014:
        m_sPanelCaptionFormName = entry.getTextFrom(0);
        return true;
    case 360015:
        // A further text of the box that the new project has no place for: its row names it.
        return true;
    case 360016:
        // Only the first character counts. An empty field leaves the member at its initial value,
        // and the check keeps index 0 from being read in an empty text.
        if (!entry.getField(0).isEmpty())
            m_cChildPage = entry.getField(0)[0];
        return true;
    default:
        // Ten consecutive records fill the array by their distance from the first: 360030 goes to
        // index 0 and 360039 to index 9. importPlcProperties relies on the same offset when it
        // takes the records.
        if (iRecord >= 360030 && iRecord <= 360039) {
            m_aMoreSpsTexts[iRecord - 360030] = entry.getTextFrom(0);
            return true;
        }
        return false;
    }
}

// Runs in a fixed order: create the object, add what only box functions have, then create and move
// the property texts, and last register a graphical box. A symbol number without a kind row
// creates nothing and still returns true, as every other path here does.
bool ZefBoxInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    const ZefBoxKindRow* pKind = zefBoxKindOf(getSchaltzeichenNummer());
    if (!pKind)
        return true;
    // Layer 0 in the kind row means that the frame keeps the layer it already has. This has to be
    // settled before the object is created, because the import methods apply the attributes to the
    // frame.
    if (pKind->sLayer != 0)
        m_attributes.setLayer(pKind->sLayer);

    switch (pKind->eObject) {
    case ZefBoxObject::GroupSymbol:
        importGroupSymbol();
        break;
    case ZefBoxObject::LocationBox:
        importLocationBox(hDocument, ulDatabaseId);
        break;
    case ZefBoxObject::BoxFunction:
        importBoxFunction(hDocument, ulDatabaseId);
        break;
    case ZefBoxObject::MacroBox:
        importMacroBox(hDocument, ulDatabaseId);
        break;
    case ZefBoxObject::None:
        break;
    }

    // The handle stays invalid for every other kind, which keeps a location box out of the
    // caption, PLC and placement-type steps even though it has a valid m_hReference.
    DMFunctionHandle hBoxFunction =
        pKind->eObject == ZefBoxObject::BoxFunction ? handle_cast<DMFunctionHandle>(m_hReference) : DMFunctionHandle();
    if (hBoxFunction.isValid()) {
        if (pKind->uHandling & eBoxPanelCaption)
            importPanelCaption(hBoxFunction);
        if (pKind->uHandling & eBoxPlc)
            importPlcProperties(hBoxFunction);
        if (pKind->iManualPlacementType != 0)
            hBoxFunction.setManualPlacementType(pKind->iManualPlacementType);
        // Only PLC boxes that are not graphical are registered, with the project if there is one
        // and otherwise with the document. Graphical boxes are registered at the end of this
        // method instead.
        if (pKind->uHandling & eBoxPlc && !V5Symbol::isGraphicSymbol(getBauteilTyp())) {
            if (ZefProject* pProject = getZefProject())
                pProject->addBoxFunction(hBoxFunction);
            else if (m_pDocument)
                m_pDocument->addSpsBoxes(hBoxFunction);
        }
    }

    // Group symbols and macro boxes do not set m_hReference and end here; they have already taken
    // the records they use. A failed creation ends here too, before record 101 is taken.
    if (!m_hReference.isValid())
        return true;
    // The size, frame and property-text code of record 101 made the box and its texts.
    takeLast(101);
    const bool bGraphic = V5Symbol::isGraphicSymbol(getBauteilTyp());
    // Comes after the placement type of the kind row on purpose: for a graphical box, type 7
    // replaces whatever the row has set.
    if (bGraphic && hBoxFunction.isValid())
        hBoxFunction.setManualPlacementType(7);
    // The texts must exist, or their set be selected, before the next call can move one. The
    // property returned is the one that leads the chosen layout, and it is passed on as the
    // alternative to the device tag.
    const EPropDescr chosen = importPropertyTexts();
    take(28);
    importPropertyInstanceMovements(m_hReference, true, EPropDescr(ZefPropertyId::DeviceTag, 0), chosen,
                                    getDeviceTagPropertyInst(), true, eBox);
    adjustLineFeedsinVisibleName(m_hReference);
    // Has to stay last. The entry hands over the records that the steps above have taken, so a
    // record taken later would be missing from it.
    if (bGraphic) {
        PageHandle hPage = handle_cast<PageHandle>(hDocument);
        if (hPage.isValid()) {
            if (ZefProject* pProject = getZefProject())
                pProject->addBoxReference(graphicalBoxEntry(hPage));
            else if (m_pDocument)
                m_pDocument->addGraphicalBoxes(graphicalBoxEntry(hPage));
        }
    }
    return true;
}

// Builds what the finishing step needs to replace the box: its reference and page, the records
// already written onto it, and the owner under which lost values are named. It changes the state
// of recordsRead(), so it is called once for a box.
ZefGraphicalBoxEntry ZefBoxInstance::graphicalBoxEntry(const PageHandle& hPage)
{
    // The project's finishing (a macro when it is finished) replaces a graphical box by the
    // graphics it draws: what the box wrote onto itself goes with it, and is named then.
    ZefGraphicalBoxEntry box(m_hReference, hPage);
    for (const auto& range : s_aWrittenOntoTheBox)
        recordsRead().handOver(range[0], range[1], box.m_written, ZefRecordsRead::Handed::Taken);
    // A project keeps the box's articles among its own; a macro has no articles of its own.
    std::optional<ZefNoteText<3>> article;
    // The extra note about kept articles is set only when a project is being imported. For a macro
    // the optional stays empty, and the articles are handed over without it.
    if (getZefProject())
        article = ZefMessageId::GraphicalBoxArticleKept;
    recordsRead().handOver(s_iFirstArticle, s_iLastArticle, box.m_written, ZefRecordsRead::Handed::Taken, article);
    box.m_owner = valueOwner(handle_cast<FunctionBaseHandle>(m_hReference));
    box.m_owner.notWrittenText = ZefMessageId::NotConvertedGraphicalBoxReplaced;
    return box;
}

// Creates no host object. It writes the page and the grip point into the document's data for this
// group key, where other code can find them; a document that is not a page leaves that data
// unchanged. Without a document there is neither a position nor group data, so nothing happens.
void ZefBoxInstance::importGroupSymbol()
{
    EPoint position;
    if (!m_pDocument)
        return;
    m_pDocument->computeSzPos(*this, position);
    // The group key and the angle of record 201000 give the group its page and grip point.
    takeLast(201000);
    ZefGroupSymbolData& group = m_pDocument->groupSymbolDataOf(m_iGroupKey);
    const PageHandle hPage = handle_cast<PageHandle>(m_pDocument->getDmgDocumentHandle());
    if (hPage.isValid()) {
        group.setPageHandle(hPage);
        group.setGripPoint(position);
    }
}

// The box gets its placement first, then its extent relative to that placement, then its frame
// attributes. The name comes from a parser of its own for location boxes, not from boxTagParser,
// and no function definition, main-function flag or articles are set.
void ZefBoxInstance::importLocationBox(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    LocationBoxHandle hLocationBox = DMLocationBox::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hLocationBox.isValid(), L"ZefBoxInstance", 668);
    // Assigned before the check, so that importComponent sees the invalid handle and stops as
    // well.
    m_hReference = hLocationBox;
    if (!hLocationBox.isValid())
        return;
    createPlacement(hDocument, hLocationBox, 0);
    EPoint lowerLeft, upperRight;
    computeLogicalArea(lowerLeft, upperRight, hLocationBox);
    hLocationBox.setExtent(lowerLeft, upperRight);
    DmgRectangleHandle hFrame = hLocationBox.getEmbeddedRectangle();
    m_attributes.applyTo(hFrame);
    ZefTagNames names;
    s_locationBoxNameParser.parseLocationBoxName(m_designation, names.full, names.visible, names.rest,
                                                 &names.fullRefused);
    nameFromDesignation(hLocationBox, names, m_designation);
    importProperties(hLocationBox);
}

// Creates the function, then places it, sizes it, registers it for later components, and sets its
// definition, main-function flag, tag, articles and texts. Placement and extent must come before
// the registration, because the registered area is computed from both.
void ZefBoxInstance::importBoxFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hBoxFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hBoxFunction.isValid(), L"ZefBoxInstance", 473);
    m_hReference = hBoxFunction;
    if (!hBoxFunction.isValid())
        return;
    const int n = getSchaltzeichenNummer();
    const int iType = getBauteilTyp();
    const bool bFluid = V5Symbol::isFluidSymbol(iType);

    createPlacement(hDocument, hBoxFunction, 0);
    EPoint lowerLeft, upperRight;
    computeLogicalArea(lowerLeft, upperRight, hBoxFunction);
    hBoxFunction.setExtent(lowerLeft, upperRight);
    if (m_pDocument)
        m_pDocument->addInsertedBlackBoxFunction(hBoxFunction);

    // A plug-definition box is put on the list together with its text, so that terminals placed
    // inside it later can find it by their position. Record 107002 counts as taken from here on.
    if (n == -14) {
        ZefBoxEntry entry;
        entry.m_hBoxFunction = hBoxFunction;
        entry.m_area = ZefBoxArea::onPage(hBoxFunction);
        entry.m_sText = m_sBoxText;
        ZefPlugDefinitionBoxManager::getInstance()->addEntry(entry);
        takeLast(107002);
    }
    DmgRectangleHandle hFrame = hBoxFunction.getEmbeddedRectangle();
    m_attributes.applyTo(hFrame);
    if (bFluid) {
        // A fluid box has no function definition of its own; it carries the craft of its
        // component type, which symbols and points placed inside it take over.
        hBoxFunction.setProperty(EPropDescr(ZefPropertyId::FluidCraft, 0), ZefFluidCraft::ofComponentType(iType));
        // This entry carries no text: what is placed inside looks up the fluid box by its area and
        // reads the craft from the function, which is why the property is set first.
        ZefBoxEntry entry;
        entry.m_hBoxFunction = hBoxFunction;
        entry.m_area = ZefBoxArea::onPage(hBoxFunction);
        ZefFluidBoxManager::getInstance()->addEntry(entry);
    } else if (const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(n)) {
        // Reached only when the box is not fluid and its symbol number has a mapped definition.
        // Any other box goes on without a definition being set here.
        hBoxFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);
    }

    // Component types outside these branches keep the main-function setting that the new function
    // has from its creation. Type 255 sets a property and does not touch the main-function flag.
    if (iType == 150)
        hBoxFunction.setMainFunction(true);
    else if (iType == 153 || V5Symbol::isGraphicSymbol(iType))
        hBoxFunction.setMainFunction(false);
    else if (iType == 255)
        hBoxFunction.setProperty(EPropDescr(ZefPropertyId::FunctionFlag20021, 0), 1);

    // Device tag: the visible tag loses a line feed at its end; an empty full tag is taken from it.
    EString& visibleTag = m_designation.getVisibleBmkByReference();
    // Removes a single line feed, directly in the designation since visibleTag is a reference:
    // "-A1" with one line feed becomes "-A1", with two it keeps one. A tag made of one line feed
    // becomes empty and then does not fill the full tag either.
    if (!visibleTag.isEmpty() && visibleTag[visibleTag.length() - 1] == L'\n')
        visibleTag = visibleTag.left(static_cast<int>(visibleTag.length()) - 1);
    if (m_designation.getRealBmk().isEmpty() && !visibleTag.isEmpty())
        m_designation.setRealBmk(visibleTag);
    ZefTagNames names;
    // The full tag must be filled before this call, because for a fluid box boxTagParser puts the
    // craft text in front of it. The parser then splits the designation into the full, visible and
    // remaining parts that nameFromDesignation uses.
    boxTagParser(bFluid).parseDeviceTag(m_designation, names.full, names.visible, names.rest, &names.fullRefused);
    nameFromDesignation(hBoxFunction, names, m_designation);
    storeMainFunctionForLaterProcessing(hBoxFunction);

    // The row is not null: importComponent has found it for the same symbol number before calling
    // this method. Articles of such a box go to the page, together with their records and a
    // description of the place, and are not put onto the function.
    if (zefBoxKindOf(n)->uHandling & eBoxArticlesToPage) {
        // The page gives them to its cable, or names them.
        if (ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument)) {
            ZefRecordsRead articles;
            recordsRead().handOver(16, 25, articles);
            pPage->addBoxArticles(getArtikelList(), describePlace(hBoxFunction), std::move(articles),
                                  valueOwner(hBoxFunction));
        }
    } else {
        importArticles(hBoxFunction);
    }
    importProperties(hBoxFunction);
}

// Unlike the other boxes it gets no placement through createPlacement and no tag. Its corners are
// set directly in page coordinates, and it becomes a member of the page. m_hReference stays
// untouched, so importComponent skips the text steps.
void ZefBoxInstance::importMacroBox(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMMacroBox hMacroBox = DMMacroBox::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hMacroBox.isValid(), L"ZefBoxInstance", 613);
    if (!hMacroBox.isValid())
        return;
    EPoint position;
    if (m_pDocument)
        m_pDocument->computeSzPos(*this, position);
    EPoint lowerLeft, upperRight;
    computeLogicalArea(lowerLeft, upperRight, hMacroBox);
    // computeLogicalArea gives corners relative to the box, so the position is added to both: (0,
    // 0) and (40, 20) at (100, 50) become (100, 50) and (140, 70).
    const ERectangle area(lowerLeft + position, upperRight + position);
    hMacroBox.set(area.getLowerLeft(), area.getUpperRight());
    // A macro box has its size of record 101, and no frame or property texts of its own.
    takeLast(101);
    PageHandle hPage = handle_cast<PageHandle>(hDocument);
    ZEF_ASSERT(hPage.isValid(), L"ZefBoxInstance", 627);
    if (hPage.isValid())
        hPage.addMember(hMacroBox, false, true);
}

// Corners are relative to the box's position. Outside a logical page the box runs from (0, 0) to
// its converted size. On a logical page it is moved up and made 4 wider: a converted size of (40,
// 20) gives (-2, 4) to (42, 24) with the wide margin, and (-2, 3.2) to (42, 24.8) without it.
void ZefBoxInstance::computeLogicalArea(EPoint& lowerLeft, EPoint& upperRight, const SymbolReferenceHandle& hBox) const
{
    lowerLeft = EPoint(0.0, 0.0);
    upperRight = EPoint(0.0, 0.0);
    if (m_pDocument)
        m_pDocument->computeRelativePoint(m_iWidth, m_iHeight, upperRight);
    else
        ZefBaseDocument::s_computeRelativePoint(m_iWidth, m_iHeight, upperRight);
    if (!m_pDocument || !m_pDocument->isLogicalPage())
        return;
    upperRight += EPoint(0.0, 8.0);
    bool bWideMargin = false;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::WideBoxMargin, bWideMargin);
    double dMargin = 4.0;
    if (!bWideMargin) {
        dMargin = 3.2;
        // Only a box with the narrow margin is registered for resizing. This call is therefore
        // more than a calculation: calling it twice for one box would register the box twice.
        m_pDocument->addBoxForPossibleResizement(hBox);
    }
    // The margin is taken off at both the bottom and the top. Together with the 8 added above, the
    // wide margin keeps the height (20 + 8 - 8 = 20) and the narrow one adds 1.6 to it.
    lowerLeft += EPoint(-2.0, dMargin);
    upperRight += EPoint(2.0, -dMargin);
}

// Writes the form name onto the box and, if the project has no caption form yet, into the
// project's settings. The first box with a name therefore decides for the project, and later boxes
// change only their own property. Without a form name nothing is written and neither record is
// taken.
void ZefBoxInstance::importPanelCaption(DMFunctionHandle& hFunction)
{
    if (!m_sPanelCaptionFormName.isEmpty()) {
        hFunction.setProperty(EPropDescr(20440, 0), m_sPanelCaptionFormName); // the caption form (record 360014)
        // The child-page character goes with the project's caption form.
        takeLast(360014);
        takeLast(360016);
        DMSettingNodeHandle settings(hFunction.getDatabaseId(), L"");
        if (settings.getStringSetting(s_pszCaptionForm).isEmpty()) {
            settings.setStringSetting(s_pszCaptionForm, m_sPanelCaptionFormName);
            if (m_cChildPage == L'0') {
                settings.setBoolSetting(s_pszCaptionChildPages, false);
            } else {
                settings.setBoolSetting(s_pszCaptionChildPages, true);
                // Character 1 is stored as 0, character 2 as 1 and anything else as 2. Character 0
                // has switched child pages off in the branch above and stores no number.
                settings.setIntSetting(s_pszCaptionChildPagesChar, m_cChildPage == L'1'   ? 0
                                                                   : m_cChildPage == L'2' ? 1
                                                                                          : 2);
            }
        }
    }
}

// The texts of three groups of records go to different properties. Each record is taken right
// where its text is written, so in the last two groups an empty text is neither written nor taken.
void ZefBoxInstance::importPlcProperties(DMFunctionHandle& hFunction)
{
    // 20408, 20410, 20411, 20138.1, 20133.1 and 20137.1: the texts of records 360006 and 360008 to
    // 360012, in that order; they are written even when empty.
    static const EPropDescr s_aFirst[6] = {EPropDescr(20408, 0), EPropDescr(20410, 0), EPropDescr(20411, 0),
                                           EPropDescr(20138, 1), EPropDescr(20133, 1), EPropDescr(20137, 1)};
    static const int s_aFirstRecords[6] = {360006, 360008, 360009, 360010, 360011, 360012};
    for (int i = 0; i < 6; ++i) {
        hFunction.setProperty(s_aFirst[i], m_aSpsTexts[i]);
        takeLast(s_aFirstRecords[i]);
    }
    // 20416, 20417 and 20415: the texts of records 360030 to 360032, in that order.
    static const EPropDescr s_aNext[3] = {EPropDescr(20416, 0), EPropDescr(20417, 0), EPropDescr(20415, 0)};
    for (int i = 0; i < 3; ++i)
        if (!m_aMoreSpsTexts[i].isEmpty()) {
            hFunction.setProperty(s_aNext[i], m_aMoreSpsTexts[i]);
            takeLast(360030 + i);
        }
    // The index follows from the position in the array: i = 3 (record 360033) gives index 11, and
    // i = 9 (record 360039) gives index 17. The text is stored under no particular language, as
    // the old record names none.
    for (int i = 3; i < 10; ++i) {
        if (m_aMoreSpsTexts[i].isEmpty())
            continue;
        EMultiLangString text(1);
        text.setString(ISO639Code::None, m_aMoreSpsTexts[i]);
        hFunction.setProperty(EPropDescr(ZefPropertyId::LanguageText20901, static_cast<short>(8 + i)), text);
        takeLast(360030 + i);
    }
}

// Chooses between two ways of showing the texts: a code that maps to a predefined set only selects
// that set, while any other code is decoded and gets texts of its own. The result is the leading
// property, the mounting location or the device tag, which the caller needs to find the text to
// move.
EPropDescr ZefBoxInstance::importPropertyTexts()
{
    const int iSet = zefBoxPropertySetOf(m_iPropertyInstanceCode);
    if (iSet != 0) {
        m_hReference.setSelectedPropertyInstanceSet(iSet);
        return iSet == 2 || iSet == 5 || iSet == 8 || iSet == 11 ? EPropDescr(ZefPropertyId::MountingLocation, 0)
                                                                 : EPropDescr(ZefPropertyId::DeviceTag, 0);
    }
    const LocalTextLayout layout = decodePropertyInstanceCode(m_iPropertyInstanceCode);
    createPropertyInstances(m_hReference, static_cast<char>(layout.iReferencePoint), layout.location,
                            layout.iAttachment, layout.dAngle, layout.iDocking, layout.bReverse, layout.bCentred);
    return layout.bReverse ? EPropDescr(ZefPropertyId::MountingLocation, 0) : EPropDescr(ZefPropertyId::DeviceTag, 0);
}

// Creates one text for each table row and chains them: the first one created carries the location
// and the docking, and each later one is attached to the text before it with offset (0, 0). Moving
// the leading text thus moves the whole block.
bool ZefBoxInstance::createPropertyInstances(SymbolReferenceHandle hReference, char cReferencePoint,
                                             const EPoint& location, int iAttachment, double dAngle, int iDocking,
                                             bool bReverseOrder, bool bDockingBlockCentered)
{
    // The take-from-layer height is a marker: on a scaled document the layer's height is
    // scaled instead of the marker.
    const double dScale = m_pDocument ? m_pDocument->getScaleFactor() : 0.0;
    const unsigned uAttributes = V5Symbol::isFluidSymbol(getBauteilTyp()) ? 2048u : 0u;
    const int iCount = static_cast<int>(g_zefBoxTextTableSize);
    DMContextPropertyInstanceHandle hPrevious;
    bool bLead = true;
    for (int k = 0; k < iCount; ++k) {
        // Reverse order reads the table from its end: with four rows, k = 0 takes row 3. The skip
        // below comes before bLead is cleared, so if the first row is left out, the next one
        // leads.
        const ZefBoxTextRow& row = g_zefBoxTextTable[bReverseOrder ? iCount - 1 - k : k];
        if (row.uPropertyId == ZefPropertyId::DisplayedText20300 && getSchaltzeichenNummer() == -94)
            continue;
        double dHeight = s_dTakeFromLayer;
        // Scale 0 stands for no document and 1 for no scaling; both keep the marker. Otherwise a
        // real height is computed: a layer height of 2.5 at scale 0.5 gives 1.25.
        if (dScale != 0.0 && dScale != 1.0)
            dHeight = EsgLayerTable::ofProject(hReference.getDatabaseId()).getTextHeight(row.sLayer) * dScale;
        DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hReference);
        hText.setReferencePoint(cReferencePoint);
        hText.setContextType(15);
        hText.setPropId(row.uPropertyId);
        hText.setPropIndex(row.sIndex);
        hText.setLayerId(row.sLayer);
        hText.setTextInfo(DmgTextInfo(dHeight, dAngle, 0, -16002, uAttributes, iAttachment));
        hText.setLocation(bLead ? location : EPoint(0.0, 0.0));
        if (bLead) {
            hText.setDockingStyle(iDocking);
            hText.setDockingBlockCentered(bDockingBlockCentered);
        } else {
            hText.setMaster(hPrevious);
        }
        hPrevious = hText;
        bLead = false;
    }
    // Set once all the texts are there, so that the box shows these texts of its own and not a
    // predefined set.
    hReference.setUseLocalPropertyInstances(true);
    return true;
}
