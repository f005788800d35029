#include "document/ZefBaseDocument.h"

#include "devices/ZefBoxArea.h"
#include "devices/ZefConnDefLineData.h"
#include "document/ZefBaseComponent.h"
#include "document/ZefPageFormatTable.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "symbols/ZefGroupSymbolData.h"

#include <corekit/ERectangle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <sheetview/XGedFrame.h>

#include <algorithm>
#include <set>
#include <cmath>
#include <memory>
#include <utility>

ZefBaseDocument::ZefBaseDocument() = default;

ZefBaseDocument::~ZefBaseDocument()
{
    m_groupSymbolData.clear();
    // Components still waiting (finish was not reached, or a host exception left
    // it early) are owned here and deleted with the document.
    deleteDeferredComponents();
}

void ZefBaseDocument::deleteDeferredComponents() { m_deferredComponents.clear(); }

std::list<ZefBaseComponent*> ZefBaseDocument::getDeferredImportedObjects() const
{
    std::list<ZefBaseComponent*> components;
    for (const std::unique_ptr<ZefBaseComponent>& pComponent : m_deferredComponents)
        components.push_back(pComponent.get());
    return components;
}

// --- coordinates ---

void ZefBaseDocument::s_computeRelativePoint(int x, int y, EPoint& result)
{
    result.set(ZefOldUnit::toMillimetres(x), -ZefOldUnit::toMillimetres(y));
}

void ZefBaseDocument::computeRelativePoint(int x, int y, EPoint& result) const
{
    s_computeRelativePoint(x, y, result);
    const double dScale = getScaleFactor();
    if (dScale != 0.0)
        result *= dScale;
}

void ZefBaseDocument::setFormatRecord(const EString& value)
{
    if (value.isEmpty())
        return;
    m_cFormat = value[0];
    m_sFormatRecord = value;
}

void ZefBaseDocument::takeFormatRecord(ZefRecordsRead& recordsRead) const
{
    EString value = m_sFormatRecord;
    value.trim();
    const EString first = value.left(1);
    if (!value.isEmpty() && !ZefPageFormatTable::knows(value[0]))
        recordsRead.takeLastNamed({923}, ZefMessageId::NotConvertedBecause,
                                  ZefErrorManager::text(ZefMessageId::ReasonUnknownPageFormat, first));
    else if (value.getLength() > 1)
        recordsRead.takeLastNamed({923}, ZefMessageId::RestNotConverted,
                                  ZefErrorManager::text(ZefMessageId::ReasonOneFormatCharacter, first));
    else
        recordsRead.take(923);
}

double ZefBaseDocument::getPageXSize() const { return ZefPageFormatTable::getWidth(m_cFormat); }

double ZefBaseDocument::getPageYSize() const { return ZefPageFormatTable::getHeight(m_cFormat); }

void ZefBaseDocument::computeFgrafSzPos(const EPoint& oldPoint, EPoint& result) const
{
    const double dX = ZefOldUnit::toMillimetres(oldPoint.getX());
    const double dY = ZefOldUnit::toMillimetres(oldPoint.getY());
    const double dHeight = getPageYSize();
    const double dScale = getScaleFactor();
    if (dScale == 0.0)
        result.set(dX, dHeight - dY);
    else
        result.set(dScale * dX, dScale * dHeight - dScale * dY);
}

void ZefBaseDocument::computeFgrafSzPos(const ZefBaseComponent& component, EPoint& result) const
{
    computeFgrafSzPos(EPoint(component.getSignedXPos(), component.getSignedYPos()), result);
}

void ZefBaseDocument::computeRasteredSzPos(const ZefBaseComponent& component, double raster, EPoint& result) const
{
    double height = getPageYSize();
    double pageHeight = 0.0;
    if (getFormatCharacter() == L'0' &&
        ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PageHeight, pageHeight) && pageHeight > 0.0)
        height = ZefOldUnit::toMillimetres(pageHeight);
    if (raster > 0.0) {
        const double rest = std::fmod(height, raster);
        const double q = height / raster;
        height = rest >= 2.0 ? raster * std::ceil(q) : raster * std::floor(q);
    }
    result = EPoint(ZefOldUnit::toMillimetres(component.getSignedXPos()),
                    height - ZefOldUnit::toMillimetres(component.getSignedYPos()));
}

bool ZefBaseDocument::extendByInstance(const DmgInstanceHandle& instance, EPoint& upperLeft, EPoint& lowerRight)
{
    EPoint ul;
    EPoint lr;
    const SymbolReferenceHandle reference = handle_cast<SymbolReferenceHandle>(instance);
    const DMSymbolData data = reference.getSymbolData();
    const bool emptySymbol = data.getSymbolLibId() == 0 && data.getSymbolId() == 255 && data.getVariant() == 0;
    const DmgTextHandle text = handle_cast<DmgTextHandle>(instance);
    if (reference.isValid()) {
        // The empty symbol draws nothing.
        if (emptySymbol)
            return false;
        ul = lr = reference.getLocation();
    } else if (text.isValid()) {
        ul = lr = text.getLocation();
    } else {
        const ERectangle box = XGedFrame::getBoundingBox(instance, 98, L"Ged");
        if (!box.isValid())
            return false;
        ul = box.getUpperLeft();
        lr = box.getLowerRight();
    }
    upperLeft = EPoint(std::min(upperLeft.getX(), ul.getX()), std::max(upperLeft.getY(), ul.getY()));
    lowerRight = EPoint(std::max(lowerRight.getX(), lr.getX()), std::min(lowerRight.getY(), lr.getY()));
    return true;
}

// --- lists ---

void ZefBaseDocument::addDeferredImportedObject(ZefBaseComponent* pComponent)
{
    // Owned before the list grows: a component is not lost when the list cannot take it.
    std::unique_ptr<ZefBaseComponent> pOwned(pComponent);
    if (pOwned)
        m_deferredComponents.push_back(std::move(pOwned));
}

void ZefBaseDocument::addCableDefinitionLineOrShielding(const DMFunctionHandle& hFunction)
{
    m_cableDefinitionLines.push_back(hFunction);
}

bool ZefBaseDocument::isPlacedOnCableDefinitionLineOrShielding(const EPoint& point) const
{
    for (const DMFunctionHandle& hFunction : m_cableDefinitionLines) {
        if (hFunction.isPointInsideLogicalArea(point))
            return true;
    }
    return false;
}

void ZefBaseDocument::getShieldingHandlesFromList(std::list<DMFunctionHandle>& result) const
{
    result.clear();
    DMTransactionHelper transaction(true);
    for (const DMFunctionHandle& hFunction : m_cableDefinitionLines) {
        if (hFunction.isValid() && hFunction.getFctDefTag().getCategory() == 401)
            result.push_back(hFunction);
    }
    transaction.commit();
}

void ZefBaseDocument::addConnectionDefinitionWithoutLine(const ConnectionDefinitionPointHandle& hPoint)
{
    m_connectionDefinitionsWithoutLine.push_back(hPoint);
}

void ZefBaseDocument::addCdpForConnDefLine(const ConnectionDefinitionPointHandle& hPoint)
{
    m_cdpsForConnDefLines.push_back(hPoint);
}

void ZefBaseDocument::addBoxForPossibleResizement(const SymbolReferenceHandle& hBox)
{
    m_boxesForResizement.push_back(hBox);
}

bool ZefBaseDocument::isBoxForPossibleResizement(const SymbolReferenceHandle& hBox) const
{
    // From the end: the box asked for is mostly the one kept last.
    return std::find(m_boxesForResizement.rbegin(), m_boxesForResizement.rend(), hBox) != m_boxesForResizement.rend();
}

void ZefBaseDocument::setSpecialPlaceHolderText(int iNumber, const PlaceHolderTextHandle& hText)
{
    m_specialPlaceHolderTexts[iNumber] = hText;
}

void ZefBaseDocument::addInsertedBlackBoxFunction(const DMFunctionHandle& hFunction)
{
    if (m_blackBoxAreas.firstHolding(hFunction.getLocation()) < m_blackBoxAreas.size())
        return;
    const InsertedBlackBox box{hFunction, ZefBoxArea::onPage(hFunction), isBoxForPossibleResizement(hFunction)};
    m_blackBoxes.push_back(box);
    m_blackBoxAreas.add(box.area);
    m_blackBoxReach.add(box.bResizable ? ZefBoxArea::grownForResizing(box.area) : box.area);
}

// --- finishing ---

bool ZefBaseDocument::finish()
{
    processDeferredImportedObject();
    adjustConnectionDefinitionsWithoutLine();
    processConnDefLineData();
    processSpecialPlaceHolderTexts();
    finishZefGroupSymbolData();
    doBoxResizementIfNecessary();
    return true;
}

void ZefBaseDocument::addGroupSymbolData(int iKey, ZefGroupSymbolData* pData)
{
    std::unique_ptr<ZefGroupSymbolData>& pStored = m_groupSymbolData[iKey];
    if (pStored.get() != pData)
        pStored.reset(pData);
}

ZefGroupSymbolData* ZefBaseDocument::getGroupSymbolData(int iKey) const
{
    auto found = m_groupSymbolData.find(iKey);
    return found == m_groupSymbolData.end() ? nullptr : found->second.get();
}

ZefGroupSymbolData* ZefBaseDocument::getFirstGroupSymbolData() const
{
    return m_groupSymbolData.empty() ? nullptr : m_groupSymbolData.begin()->second.get();
}

ZefGroupSymbolData& ZefBaseDocument::groupSymbolDataOf(int iKey)
{
    std::unique_ptr<ZefGroupSymbolData>& pStored = m_groupSymbolData[iKey];
    if (!pStored)
        pStored = std::make_unique<ZefGroupSymbolData>();
    return *pStored;
}

void ZefBaseDocument::finishZefGroupSymbolData()
{
    for (auto& entry : m_groupSymbolData) {
        DMTransactionHelper transaction(false);
        entry.second->createGroup(isGroupSymbolMacro());
        transaction.commit();
    }
}

void ZefBaseDocument::processSpecialPlaceHolderTexts()
{
    PlaceHolderTextHandle hText400;
    bool bHas450 = false;
    for (const auto& entry : m_specialPlaceHolderTexts) {
        if (entry.first == 400)
            hText400 = entry.second;
        else if (entry.first == 450)
            bHas450 = true;
    }
    if (!bHas450 || !hText400.isValid())
        return;
    DMTransactionHelper transaction(false);
    hText400.setPlaceHolderType(4);
    // Beside a placeholder text 450 the text 400 shows 13051; what 13051 holds for the host is not
    // known here.
    hText400.setPropId(13051);
    transaction.commit();
}

// A box kept for possible resizing, as the resizing tests it: its function, its area and that area
// grown by the margin, the handle it was kept under and whether it grew.
struct ZefBaseDocument::ResizableBoxes {
    struct Box {
        DMFunctionHandle hBox;
        ERectangle area;
        ERectangle grown;
        SymbolReferenceHandle hKept;
        bool bGrew = false;
    };
    std::vector<Box> boxes;
    ZefBoxAreaIndex grownAreas; // the grown area of each box, by its number in boxes
    // A box kept twice is tested again under its other entry with the area it grew to; as that
    // changes the areas, the boxes are then tested one by one.
    bool bKeptTwice = false;

    // The number of the next box, from `from` on, that may lie beside the point.
    std::size_t next(const EPoint& point, std::size_t from) const
    {
        return bKeptTwice ? from : grownAreas.firstHolding(point, from);
    }
};

void ZefBaseDocument::doBoxResizementIfNecessary()
{
    if (m_boxesForResizement.empty())
        return;
    DMTransactionHelper transaction(false);
    DmgDocumentHandle hDocument = getDmgDocumentHandle();
    if (hDocument.isValid()) {
        DMFunctionBaseQuery query(hDocument.getDatabaseId(), 0);
        std::vector<FunctionBaseHandle> functions;
        if (query.getFunctions(hDocument, functions) == 0) {
            // Each box's area once, in the order the boxes were kept: only growing changes an
            // area, and a box that grew is tested no more.
            ResizableBoxes resizable;
            resizable.boxes.reserve(m_boxesForResizement.size());
            std::set<DbObjectId> kept;
            for (const SymbolReferenceHandle& hKept : m_boxesForResizement) {
                if (!hKept.isValid())
                    continue;
                // Location boxes and macro boxes are functions too: one extent operation serves all three.
                ResizableBoxes::Box box{handle_cast<DMFunctionHandle>(hKept), ERectangle(), ERectangle(), hKept};
                box.area = ZefBoxArea::onPage(box.hBox);
                if (!box.area.isValid())
                    continue;
                box.grown = ZefBoxArea::grownForResizing(box.area);
                resizable.bKeptTwice = !kept.insert(box.hBox.getDbObjectId()).second || resizable.bKeptTwice;
                resizable.boxes.push_back(box);
                resizable.grownAreas.add(box.grown);
            }
            for (const FunctionBaseHandle& hFunction : functions)
                doBoxResizementIfNecessary(hFunction, resizable);
        }
    }
    transaction.commit();
    m_boxesForResizement.clear();
}

void ZefBaseDocument::doBoxResizementIfNecessary(const FunctionBaseHandle& hFunction, ResizableBoxes& resizable)
{
    const EPoint location = hFunction.getLocation();
    std::vector<ResizableBoxes::Box>& boxes = resizable.boxes;
    for (std::size_t i = resizable.next(location, 0); i < boxes.size(); i = resizable.next(location, i + 1)) {
        ResizableBoxes::Box& box = boxes[i];
        if (box.bGrew || !box.grown.contains(location) || box.area.contains(location) || box.hKept == hFunction)
            continue;
        DMFunctionHandle hGrown = box.hBox;
        ERectangle grown = box.grown;
        grown.move(-hGrown.getLocation());
        hGrown.setExtent(grown.getLowerLeft(), grown.getUpperRight());
        box.bGrew = true; // a box grows at most once
        if (resizable.bKeptTwice)
            for (ResizableBoxes::Box& other : boxes)
                if (!other.bGrew && other.hBox == hGrown) {
                    other.area = ZefBoxArea::onPage(hGrown);
                    other.grown = ZefBoxArea::grownForResizing(other.area);
                }
        return;
    }
}
