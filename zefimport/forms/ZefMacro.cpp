/*
 * Turns one old macro into a database page and a macro box that references what was drawn on that
 * page. createObject empties the shared managers, import takes the head and creates the page, and
 * finish needs that page to build, describe and place the box. The macro type, looked up in the
 * type table, decides the raster, the page type and whether the box references the instances
 * directly or through a group. Head values are marked as taken where they are used, and
 * nameValuesNotTaken names or drops the rest. Graphical boxes collected along the way are replaced
 * near the end of finish, once the box has its references.
 */
#include "forms/ZefMacro.h"

#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "document/ZefBaseComponent.h"
#include "forms/ZefMacroPlaceholderManager.h"
#include "forms/ZefMacroTypeTable.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "frame/ZefUnmappedValues.h"
#include "project/ZefActingRecords.h"
#include "project/ZefPageDesignation.h"
#include "project/ZefPageNameParser.h"
#include "symbols/ZefGroupSymbolData.h"

#include <attrlib/EPropertyDef.h>
#include <corekit/EBaseException.h>
#include <corekit/ERectangle.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <formsvc/EsPlcService.h>
#include <objhandles/DMCloneContext.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMMacroBox.h>
#include <projstore/EsDatabaseInterface.h>
#include <services/IEsWindowMacroService.h>
#include <sheetview/XGedPageProxy.h>
#include <svccore/EsFunctionPlacementTools.h>

#include <limits>
#include <new>

namespace {
const wchar_t* const kSource = L"ZefMacro";

constexpr const char* kStart = "the start of the macro: its reader keeps the value in the macro's head";

// addEntry keeps a record whose number has a row here together with that row; a number without a
// row is kept as refused.
constexpr ZefReaderRow s_aRows[] = {
    silent(600, kStart),
    silent(750, kStart),
    silent(901, kStart),
    silent(940, "the field separator, which the reader takes in its analyse pass"),
};

// Whether a macro type is of a kind (graphical macro types are of none).
bool hasKind(int macroType, bool ZefMacroTypeRow::*kind)
{
    // A type without a row answers false for each kind, so such a macro is handled as not logical,
    // not compound and not a group symbol.
    const ZefMacroTypeRow* row = zefFindMacroType(macroType);
    return row && row->*kind;
}
} // namespace

const ZefReaderTable ZefMacro::s_readerTable("ZefMacro", s_aRows);

ZefMacro::ZefMacro(const EFileName& targetMacroFile, ZefMacroType macroType, const EString& oldFileExtension,
                   const EString& macroDirectory, unsigned long databaseId, long macroNumber, int variant,
                   bool storeAsWindowMacro, bool fluid)
    : m_targetMacroFile(targetMacroFile), m_sOldFileExtension(oldFileExtension), m_sMacroDirectory(macroDirectory),
      m_eMacroType(macroType), m_ulDatabaseId(databaseId), m_lMacroNumber(macroNumber), m_iVariant(variant),
      m_bStoreAsWindowMacro(storeAsWindowMacro), m_bFluid(fluid)
{}

ZefMacro::~ZefMacro() = default;

std::unique_ptr<ZefMacro> ZefMacro::createObject(const EFileName& targetMacroFile, ZefMacroType macroType,
                                                 const EString& oldFileExtension, const EString& macroDirectory,
                                                 unsigned long databaseId, long macroNumber, int variant,
                                                 bool storeAsWindowMacro, bool fluid)
{
    // It stays new (std::nothrow): ZefMacroImport::startMacro reports the empty answer as a failed
    // internal check and refuses the macro's record.
    std::unique_ptr<ZefMacro> macro(new (std::nothrow)
                                        ZefMacro(targetMacroFile, macroType, oldFileExtension, macroDirectory,
                                                 databaseId, macroNumber, variant, storeAsWindowMacro, fluid));
    if (!macro)
        return nullptr;
    // These managers are shared by all macros, so entries of an earlier one would otherwise reach
    // this macro. They are emptied only after the allocation succeeded; a failed one leaves them
    // untouched.
    ZefFluidBoxManager::getInstance()->clearEntries();
    ZefPlugDefinitionBoxManager::getInstance()->clearEntries();
    // No macro takes over the variables of the page or macro before it.
    ZefMacroPlaceholderManager::getInstance()->clear();
    return macro;
}

bool ZefMacro::addEntry(ZefEntry& entry)
{
    // The macro takes its values from the head records its reader keeps; any other record before
    // its first component has no place in the macro (a bitmap's, whose file the import copied, is
    // named as such).
    if (const ZefReaderRow* pRow = s_readerTable.find(entry.getRecordNumber()))
        m_recordsRead.keep(entry, *pRow);
    else
        m_recordsRead.keepRefused(entry, ZefActingRecords::refusedText(entry, false));
    // A refused record does not stop the reading; it is only kept for naming later.
    return true;
}

void ZefMacro::nameValuesNotTaken(const ZefValueOwner& owner, bool bName)
{
    // Two lists are settled here, the records given to addEntry and those of the head. Without
    // bName both are dropped silently, so nothing of this macro is named.
    if (!bName) {
        m_recordsRead.forget();
        m_head.recordsRead().forget();
        return;
    }
    m_head.recordsRead().nameNotTaken(owner);
    m_recordsRead.nameNotTaken(owner);
}

bool ZefMacro::isLogicalMacro() const { return hasKind(m_eMacroType, &ZefMacroTypeRow::logical); }
bool ZefMacro::isPageMacro() const { return hasKind(m_eMacroType, &ZefMacroTypeRow::pageMacro); }
bool ZefMacro::isCompoundMacro() const { return hasKind(m_eMacroType, &ZefMacroTypeRow::compound); }
bool ZefMacro::isGroupSymbolMacro() const { return hasKind(m_eMacroType, &ZefMacroTypeRow::groupSymbol); }

double ZefMacro::getRasterSizeIn_mm() const
{
    // createPage writes the same figures as the page's grid size (2 for fluid, 4 for other logical
    // macros, 1 for the rest), so a change here has to be made there too.
    if (isLogicalMacro())
        return m_bFluid ? 2.0 : 4.0;
    return 1.0;
}

bool ZefMacro::getZefPropertyDef(int oldPropertyNumber, EPropertyDef& def, EPropDescr& descr) const
{
    EPropDescr mapped;
    if (!ZefLanguageMap::getMappedPropertyId(oldPropertyNumber, mapped))
        return false;
    // A mapped number is not enough: a property of type 0 counts as not found. def and descr are
    // set only on success, so the caller's values stay unchanged when the answer is false.
    const EPropertyDef found(mapped.getId());
    if (found.getPropType() == 0)
        return false;
    def = found;
    descr = mapped;
    return true;
}

DmgDocumentHandle ZefMacro::getDmgDocumentHandle() const { return handle_cast<DmgDocumentHandle>(m_hPage); }

void ZefMacro::computeSzPos(const ZefBaseComponent& component, EPoint& result) const
{
    // Only logical macros place components by the raster size. The others use the conversion that
    // also places the head's box, so components and box share one coordinate system.
    if (!isLogicalMacro())
        computeFgrafSzPos(component, result);
    else
        computeRasteredSzPos(component, getRasterSizeIn_mm(), result);
}

void ZefMacro::addGraphicalBoxes(ZefGraphicalBoxEntry&& box) { m_graphicalBoxes.push_back(std::move(box)); }

// ---------------------------------------------------------------- import

bool ZefMacro::import(const ZefMacroHeadData& head)
{
    // The head is taken over even when the page already exists, so a repeated call changes what
    // finish reads but creates no second page.
    m_head = head;
    if (isImported())
        return true;
    try {
        createPage();
    } catch (EBaseException& e) {
        // The macro is not marked as imported on this path, and finish then refuses it. The
        // transaction of createPage is left without its commit.
        ZefErrorManager::reportHostException(e);
        return false;
    }
    markAsImported();
    return true;
}

void ZefMacro::createPage()
{
    DMTransactionHelper transaction(false);
    // The page of a macro starts without placeholder variables and reads the variable sign.
    ZefMacroPlaceholderManager::getInstance()->reset();

    EString name;
    // Macro 12 with variant 1 is named "12.B". With variant 7 it is named "12" and the variant
    // becomes 0, which describeBox later writes as the box's variant id.
    if (m_iVariant >= 0 && m_iVariant <= 3) {
        name.format(L"%d.%c", static_cast<int>(m_lMacroNumber), static_cast<wchar_t>(L'A' + m_iVariant));
    } else {
        m_iVariant = 0;
        name.format(L"%d", static_cast<int>(m_lMacroNumber));
    }
    ZefPageDesignation designation;
    designation.setPageName(name);
    EPropertyList pageName;
    s_pageNameParser.parse(designation, pageName);

    m_hPage = DMPage::create(m_ulDatabaseId, false, 2147483647);
    m_hPage.setName(pageName);

    double raster = 1.0;
    if (isLogicalMacro()) {
        m_cPageType = m_bFluid ? 34 : 1;
        raster = m_bFluid ? 2.0 : 4.0;
    } else {
        m_cPageType = 7;
        // Set only for macros that are not logical; handToWindowMacroService later tests it to
        // tell whether the macro is scaled.
        m_dScaleFactor = static_cast<double>(m_head.m_iScale);
    }
    m_hPage.setPageType(m_cPageType);
    m_hPage.setProperty(EPropDescr(ZefPropertyId::PageGridSize, 0), raster);
    // A head scale of 0 leaves the property unset; a graphical macro with scale 5 writes 5.0.
    if (m_head.m_iScale != 0)
        m_hPage.setProperty(EPropDescr(11048, 0), m_dScaleFactor); // the page's scale
    // The variant named the page; the scale of a graphical macro decided whether the page has one
    // (a logical macro's page records the scale factor 0: its scale is named).
    m_head.recordsRead().take(750);
    if (!isLogicalMacro())
        m_head.recordsRead().take(912);
    writeDescription(name);
    transaction.commit();
}

void ZefMacro::writeDescription(const EString& pageName)
{
    if (!m_head.m_description.containsData())
        return;
    EPropertyDef def;
    EPropDescr descr;
    // The description goes to the page only when the language map knows old property 903.
    // Otherwise the text is recorded as an unmapped value with the file and line it came from, so
    // it can still be traced.
    if (getZefPropertyDef(903, def, descr)) {
        m_hPage.setProperty(descr, m_head.m_description);
        return;
    }
    const ZefPlace& place = m_head.m_descriptionPlace;
    ZefUnmappedValues::add(903, ZefUnmappedValues::Kind::Macro, ZefUnmappedValues::textOf(m_head.m_description),
                           ZefUnmappedValues::placeOfNamed(place.text(), ZefUnmappedValues::Kind::Macro, pageName),
                           ZefMessageTally::Where::atLine(place.file(), place.line()));
}

// ---------------------------------------------------------------- finish

void ZefMacro::extendByInstances(const std::vector<DmgInstanceHandle>& instances, EPoint& upperLeft,
                                 EPoint& lowerRight) const
{
    // The corners are widened in place, so the caller has to give them starting values. Invalid
    // handles are passed over.
    for (const DmgInstanceHandle& instance : instances)
        if (instance.isValid())
            extendByInstance(instance, upperLeft, lowerRight);
}

EPoint ZefMacro::computeInsertionPoint(const ERectangle& rectangle) const
{
    // A macro of group symbols is inserted at the grip point of its first group.
    if (const ZefGroupSymbolData* group = getFirstGroupSymbolData())
        return group->getGripPoint();
    // One coordinate other than 0 is enough: (0, 50) is used as the insertion point, while (0, 0)
    // counts as no position and falls back to the rectangle's lower left corner.
    if (m_head.m_iBoxX != 0 || m_head.m_iBoxY != 0) {
        EPoint point;
        computeFgrafSzPos(EPoint(m_head.m_iBoxX, m_head.m_iBoxY), point);
        return point;
    }
    return rectangle.getLowerLeft();
}

EString ZefMacro::macroFileText(const EFileName& target, const EString& macroDirectory)
{
    // One trailing separator of the configured directory is not part of its name.
    EString directoryText = macroDirectory;
    if (!directoryText.isEmpty() && (directoryText.endsWith(L"\\") || directoryText.endsWith(L"/")))
        directoryText.erase(directoryText.size() - 1);
    const EString directory = target.getDir();
    EString text = target.getFileName(false);
    // Without a macro directory the macro has no place below it: its name stands alone.
    if (!directoryText.isEmpty() && target.getFullName().containsNoCase(directoryText) &&
        directory.getLength() > directoryText.getLength() + 1)
        text = directory.right(directory.getLength() - directoryText.getLength() - 1) + L"\\" + text;
    text += target.getExtension(true);
    text.makeUpper();
    return text;
}

bool ZefMacro::finish()
{
    // A failure here does not stop the box from being built; it only comes back as the answer at
    // the end.
    const bool result = ZefBaseDocument::finish();
    // Without its page a macro has nothing to become a macro of.
    if (!isImported())
        return false;
    DMTransactionHelper transaction(false);
    const EString boxName = EString::formatted(L"VEMORA5.%d", m_head.m_iMacroBoxNumber);
    const EString databaseName = EsDatabaseInterface::getFullDatabaseName(static_cast<DbDatabaseId>(m_ulDatabaseId));
    DMMacroBox box(DMMacroBox::create(m_ulDatabaseId, false, 2147483647));
    // Kept in the member because explodeGraphicalBoxes and handToWindowMacroService work on the
    // box after this point.
    m_hMacroBox = box;
    if (!box.isValid()) {
        zefAssertTrace(L"hMacroBox.isValid()", kSource, 218);
        transaction.commit();
        return false;
    }
    // Both the file text written by describeBox and the directory given to the window macro
    // service use the upper-case form.
    m_sMacroDirectory.makeUpper();

    DmgInstanceQuery query(m_hPage.getDatabaseId());
    // Read before the box is placed on the page, so the box does not end up among its own
    // references.
    std::vector<DmgInstanceHandle> instances = query.getInstances(m_hPage);
    EPoint upperLeft;
    EPoint lowerRight;
    // The order of these three steps matters. The head's box gives the first corners,
    // referenceInstances may replace both the instances and the corners, and only then are the
    // corners widened by the final instances.
    spanHeadBox(instances, upperLeft, lowerRight);
    referenceInstances(box, query, instances, upperLeft, lowerRight);
    extendByInstances(instances, upperLeft, lowerRight);
    ERectangle rectangle;
    rectangle.span(upperLeft, lowerRight);
    describeBox(box, rectangle, boxName, databaseName);
    placeBoxOnPage(box);
    transaction.commit();

    // Runs after the commit, so the service is given a box whose changes are already committed.
    if (m_bStoreAsWindowMacro)
        handToWindowMacroService();
    return result;
}

void ZefMacro::spanHeadBox(const std::vector<DmgInstanceHandle>& instances, EPoint& upperLeft, EPoint& lowerRight) const
{
    computeFgrafSzPos(EPoint(m_head.m_iBoxX, m_head.m_iBoxY), upperLeft);
    // A box at (10, 20) with width 100 and height 50 has its second corner at (110, 70) before the
    // conversion.
    computeFgrafSzPos(EPoint(m_head.m_iBoxX + m_head.m_iBoxWidth, m_head.m_iBoxY + m_head.m_iBoxHeight), lowerRight);
    // A compound macro without a box of its own: its group moves to the middle of the page.
    if (isCompoundMacro() && m_head.m_iBoxX == 0 && m_head.m_iBoxY == 0 && m_head.m_iBoxWidth == 0 &&
        m_head.m_iBoxHeight == 0 && !instances.empty()) {
        DmgGroupHandle group = handle_cast<DmgGroupHandle>(instances.front());
        if (group.isValid()) {
            // On a page of 400 by 300 the offset is (200, -150). The corners move by the same
            // offset as the group, so the box still fits around it.
            const EPoint offset(getPageXSize() * 0.5, getPageYSize() * -0.5);
            group.move(offset);
            upperLeft += offset;
            lowerRight += offset;
        }
    }
}

void ZefMacro::referenceInstances(DMMacroBox& box, DmgInstanceQuery& query, std::vector<DmgInstanceHandle>& instances,
                                  EPoint& upperLeft, EPoint& lowerRight)
{
    if (!isGroupSymbolMacro() || !m_hPage.isValid()) {
        box.setReferencesActive(true);
        box.setReferences(instances);
        return;
    }
    // A group symbol's macro: the page's instances and the box form one group, which the box
    // references; the box spans the instances only.
    const double farthest = std::numeric_limits<double>::max();
    // The corners start inverted, so that any real extent replaces them; those taken from the head
    // are dropped here.
    upperLeft = EPoint(farthest, -farthest);
    lowerRight = EPoint(-farthest, farthest);
    DmgGroupHandle group = DmgGroup::create(m_hPage.getDatabaseId(), false, 2147483647);
    if (group.isValid()) {
        // Read before the new group joins the page, so the group is not added to itself. The
        // caller's list is replaced, and finish widens the corners by these instances.
        instances = query.getGroupInstances(m_hPage);
        m_hPage.addMember(group, false, true);
        for (const DmgInstanceHandle& instance : instances)
            group.addMember(instance, true, true);
        // The box belongs to the group here, which is why placeBoxOnPage does not add it to the
        // page for this kind of macro.
        group.addMember(box, true, true);
        box.setReferencesActive(true);
        box.addReference(group);
    }
}

void ZefMacro::describeBox(DMMacroBox& box, const ERectangle& rectangle, const EString& boxName,
                           const EString& databaseName) const
{
    // The box's number (its name), position and size, description and file name.
    ZefRecordsRead& read = m_head.recordsRead();
    // Marks the records whose values go into the box, so that nameValuesNotTaken does not name
    // them as lost.
    for (int record : {600, 700, 901})
        read.take(record);
    read.take(602, 605);
    for (int record : {607, 608, 707, 708})
        read.takeLast(record);
    box.set(rectangle.getLowerLeft(), rectangle.getUpperRight());
    // createPage has already brought the variant into the range 0 to 3.
    box.setVariantId(m_iVariant);
    box.setProperty(EPropDescr(ZefPropertyId::MacroBoxName, 0), macroFileText(m_targetMacroFile, m_sMacroDirectory));
    box.setProperty(EPropDescr(ZefPropertyId::MacroFileBoxName, 0), boxName);
    box.setProperty(EPropDescr(ZefPropertyId::MacroDescription, 0), m_head.m_description);
    box.setProperty(EPropDescr(ZefPropertyId::MacroBoxPageText11034, 0), m_head.m_fileName.getFullName());
    box.setProperty(EPropDescr(ZefPropertyId::MacroDatabaseName, 0), databaseName);
    box.setInsertionPointActive(true);
    box.setInsertionPoint(computeInsertionPoint(rectangle));
}

void ZefMacro::placeBoxOnPage(DMMacroBox& box)
{
    if (!isGroupSymbolMacro() && m_hPage.isValid())
        m_hPage.addMember(box, false, true);
    ZefProjectMessageManager::getInstance()->checkMacroBox(box);
    if (m_hPage.isValid())
        EsFunctionPlacementTools(m_hPage).evaluateAndSetAllNames();
    EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage(m_hPage);
    // Comes last because each replacement exchanges a reference of the macro box, so the
    // references have to be set before.
    explodeGraphicalBoxes();
}

void ZefMacro::handToWindowMacroService()
{
    AfInterfaceHolder<IEsWindowMacroService> service(L"IEsWindowMacroService", kSource, 430);
    // Without the service the macro is not stored as a window macro, and the answer of finish does
    // not change.
    if (IEsWindowMacroService* pService = service.get()) {
        const bool scaled = m_dScaleFactor != 0.0;
        pService->storeWindowMacro(m_hMacroBox, EFileName(m_sMacroDirectory), scaled, scaled);
    }
}

void ZefMacro::explodeGraphicalBoxes()
{
    // Returns before the editor's page proxy is requested, which is needed only when there are
    // boxes to replace.
    if (m_graphicalBoxes.empty())
        return;
    AfInterfaceSmartPtr<XGedPageProxy> proxy(L"GedPageProxy", kSource, 570);
    // Without the editor's page proxy the boxes stay as they are: nothing of them is lost.
    if (proxy.isValid()) {
        DMMacroBox box(m_hMacroBox);
        for (ZefGraphicalBoxEntry& entry : m_graphicalBoxes) {
            // Taken before the replacement, which deletes the box; the macro box still needs this
            // handle to find the old reference.
            const DmgInstanceHandle replaced(entry.m_hReference.getDbObjectId(), 0);
            std::vector<DmgInstanceHandle> onPage;
            // The macro box frames the graphics in place of the box they replace (those of a box it
            // does not frame stay unframed); its other references stay as they are.
            if (entry.replaceByGraphics(*proxy.get(), &onPage) && box.isValid())
                box.replaceReference(replaced, onPage);
        }
    }
    // Emptied without the proxy too, so no entry is worked on twice.
    m_graphicalBoxes.clear();
}
