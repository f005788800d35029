/*
 * Collects the records of a drawing string and turns them into host graphics. addEntry puts draw
 * commands into the element list and device data into members, and each device record it accepts
 * sets m_bFunction. importComponent then chooses what holds the graphics (the target itself, a
 * group or a block reference), builds the device function if there is device data, and draws the
 * elements that remain. m_bBlockReference links the two halves: importComponent has to settle it
 * before drawing, because computePoint reads it for each point. Records that were used are taken
 * afterwards, and some that had no effect are named.
 */
#include "document/ZefDrawString.h"

#include "frame/ZefOldUnit.h"
#include "frame/ZefPropertyId.h"
#include "symbols/ZefGroupSymbolData.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefRectangle.h"
#include "document/ZefPageLink.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgGroupHandle.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/PageHandle.h>

#include <algorithm>
#include <memory>

namespace {

// the whole number that record 280003 gives the device of a drawing string; a text with
// selector bit 8 shows it
constexpr std::uint16_t kDeviceNumber = 20450;

using What = ZefNotConverted::What;

constexpr const char* kDrawCommand =
    "a draw command (value 0): an element of the drawing, the line attributes of the elements after it, or a further "
    "point of a polyline; a text command's text (value 6) is its element's text. The first rectangle of a drawing "
    "string that describes a device is the outline of its function";

// The record numbers match the ones addEntry handles itself, so a change to one belongs in the
// other. The rows with toEnd are those addEntry reads with getTextFrom(0); 280001 and 280003 use
// value 0 alone.
constexpr ZefReaderRow s_aRows[] = {
    written(116).allFields().naming(What::Value).note(kDrawCommand),
    written(116001, 116020).allFields().naming(What::Value).note(kDrawCommand),
    written(116021)
        .allFields()
        .naming(What::Value)
        .note("a positioned property text of the device the drawing string describes: a property text of its function"),
    written(280001)
        .naming(What::DeviceTag)
        .note("the device tag: the names of the function (a tag the parser refuses is not written); the project also "
              "finds the function's article function definition by it"),
    written(280002)
        .toEnd()
        .naming(What::Article)
        .note("the part number: properties 20100 and 20102 (index 1) of the function"),
    written(280003)
        .naming(What::Value)
        .note(
            "a whole number of the device: property 20450 of the function, when 0 or more (a negative number is none, "
            "and named)"),
    written(280004)
        .toEnd()
        .naming(What::Description)
        .note("the article text: property 22002 of the project's article of the part number"),
};

} // namespace

const ZefReaderTable ZefDrawString::s_readerTable("ZefDrawString", s_aRows, &ZefBaseComponent::s_readerTable);

ZefDrawString::ZefDrawString(ZefBaseDocument* pDocument) : ZefBaseDrawElementContainer(pDocument)
{
    initForZefDrawString();
}

ZefDrawString::ZefDrawString(const ZefDrawString& other) = default;
ZefDrawString& ZefDrawString::operator=(const ZefDrawString& other) = default;
ZefDrawString::~ZefDrawString() = default;

std::unique_ptr<ZefDrawString> ZefDrawString::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefDrawString>(pDocument);
}

const ZefReaderTable& ZefDrawString::readerTable() const { return s_readerTable; }

bool ZefDrawString::isAllowedInDocument(const DmgDocumentHandle&) { return true; }

// Returns true when the record was used. The device texts of 116021 add up, whereas a repeated
// 280001 to 280004 replaces the value before it, so the last one counts at import.
bool ZefDrawString::addEntry(ZefEntry& entry)
{
    // The base class goes first, so a record it accepts never reaches the cases below.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    const int record = entry.getRecordNumber();
    if (record == 116 || (record >= 116001 && record <= 116020)) {
        const int iElements = getElementCount();
        const bool bTaken = processDrawCommand(entry);
        const int iCommand = entry.getFieldInt(0);
        // The element count before and after the command shows whether it made an element. If it
        // did, the waiting attribute records have found their use and are dropped; otherwise
        // commands 10, 16 and 20 are remembered with their place. An attribute command, a line and
        // another attribute command leave just the last one waiting.
        if (getElementCount() > iElements)
            m_pendingAttributes.clear();
        else if (iCommand == 10 || iCommand == 16 || iCommand == 20)
            m_pendingAttributes.emplace_back(record, ZefRecordPlace::of(entry));
        return bTaken;
    }
    switch (record) {
    case 116021:
        m_functionTexts.emplace_back(entry);
        m_bFunction = true;
        return true;
    case 280001:
        m_deviceTag = entry.getField(0);
        m_bFunction = true;
        return true;
    case 280002:
        m_partNumber = entry.getTextFrom(0);
        m_bFunction = true;
        return true;
    case 280003:
        m_iIntegerProperty = entry.getFieldInt(0);
        m_bFunction = true;
        return true;
    case 280004:
        m_articleText = entry.getTextFrom(0);
        m_bFunction = true;
        return true;
    default:
        return false;
    }
}

// Inside a block reference the point stays relative, because importComponent has already given the
// component's position to the reference; adding it here as well would shift the drawing twice.
// Without a document the result is a default point.
void ZefDrawString::computePoint(int x, int y, EPoint& result) const
{
    ZefBaseDocument* pDocument = getActualDocument();
    result = EPoint();
    if (!pDocument)
        return;
    pDocument->computeRelativePoint(x, y, result);
    if (!m_bBlockReference) {
        EPoint position;
        pDocument->computeSzPos(*this, position);
        result += position;
    }
}

void ZefDrawString::computeSize(int iLength, double& dResult) const
{
    dResult = ZefOldUnit::toMillimetres(iLength);
    ZefBaseDocument* pDocument = getActualDocument();
    // A scale factor of 0.0 counts as no scaling, so lengths do not collapse to nothing.
    if (pDocument && pDocument->getScaleFactor() != 0.0)
        dResult *= pDocument->getScaleFactor();
}

short ZefDrawString::getStandardLayer() const
{
    ZefBaseDocument* pDocument = getActualDocument();
    return pDocument ? pDocument->getDefaultLayer() : 0;
}

// Off a form, the holder depends on the element count n, the key and the device data. Two to nine
// elements, device data with more than one element, or a key give a group; a single element
// without a key goes straight into the target; ten or more with neither key nor device data go
// into a block reference. So 9 plain lines make a group and 10 make a block.
bool ZefDrawString::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // Counted before createFunctionFromRectangle takes the outline out of the list, so the outline
    // counts too: an outline and one line give n = 2 and a group that holds the line.
    const int n = getElementCount();
    const int key = getGroupSymbolKey();
    DmgDocumentHandle hTarget(hDocument);
    DmgGroupHandle hGroup;
    DmgInstanceHandle hBase;

    const bool bForm = handle_cast<FormBaseHandle>(hDocument).isValid();
    // Whether the drawn elements make a group of their own without a group key.
    const bool bGroupWithoutKey = bForm ? n > 1 : (n > 1 && n < 10) || (n > 1 && m_bFunction);
    if (!bForm) {
        // Starts as true and is cleared by each branch that finds another holder; what is left is
        // the block case.
        m_bBlockReference = true;
        if ((n > 1 && n < 10) || (n > 1 && m_bFunction) || key != -1) {
            hGroup = DmgGroup::create(ulDatabaseId, false, Q7_CREATE_LAST);
            hTarget.addMember(hGroup, false, true);
            DmgGroup::enableCache(false);
            m_bBlockReference = false;
        } else if (n <= 1) {
            hGroup = hTarget;
            m_bBlockReference = false;
        }
        if (m_bFunction) {
            createFunctionFromRectangle(hDocument, ulDatabaseId);
        } else {
            importArticlesToProject();
        }
        if (!m_bFunction && m_bBlockReference) {
            {
                // The position is stored once, in the reference, and the elements inside it keep
                // relative points.
                EPoint position;
                if (ZefBaseDocument* pDocument = getActualDocument())
                    pDocument->computeSzPos(*this, position);
                DmgBlockReferenceHandle hReference = DmgBlockReference::create(ulDatabaseId, false, Q7_CREATE_LAST);
                hReference.setLocation(position);
                // The block has to exist before the elements are drawn, since createHostGraphic
                // embeds them in the block of a valid base. hGroup stays empty in this case.
                DMBase::createBlock(hReference);
                hTarget.addMember(hReference, false, true);
                hBase = hReference;
            }
        }
        importDrawElements(ulDatabaseId, hGroup, hBase, 0);
    } else {
        // A form never gets a block reference, so points include the component's position and more
        // than one element makes a group, however many there are.
        m_bBlockReference = false;
        hGroup = hTarget;
        if (n > 1 || key != -1) {
            hGroup = DmgGroup::create(ulDatabaseId, false, Q7_CREATE_LAST);
            hTarget.addMember(hGroup, false, true);
            DmgGroup::enableCache(false);
        }
        if (m_bFunction)
            createFunctionFromRectangle(hDocument, ulDatabaseId);
        else
            importArticlesToProject();
        // An empty base sends the graphics into the database and on into hGroup.
        DmgInstanceHandle hNoBase;
        importDrawElements(ulDatabaseId, hGroup, hNoBase, 0);
    }
    // Every element is drawn (one of no size shows nothing, as it showed nothing before), and the
    // attribute records are in the elements after them; those after the last element are named.
    for (const auto& attributes : m_pendingAttributes)
        recordsRead().nameAt(attributes.first, attributes.second, ZefMessageId::LineAttributesApplyToNothing);
    take(116);
    take(116001, 116020);
    ZefBaseDocument* pDocument = getActualDocument();
    // The key groups the drawn elements, whether or not a group box has it; elements that make a
    // group without it join the group of its group box, or name the key when none has it.
    if (pDocument && key != -1) {
        // A single line with a key has its group only because of that key, so record 340 is taken
        // here. Three lines would have made a group anyway and go through joinGroupOfKey.
        if (bGroupWithoutKey)
            joinGroupOfKey();
        else
            take(340);
        // hGroup is a group created above in this case, as both branches make one whenever there
        // is a key.
        pDocument->groupSymbolDataOf(key).addDrawStringMember(hGroup);
    }
    return true;
}

// Places the function at the outline, writes the device data to it and embeds the property texts.
// Without a rectangle or a document it returns before any device record is taken, and the caller
// still draws the other elements.
DMFunctionHandle ZefDrawString::createFunctionFromRectangle(const DmgDocumentHandle& hDocument,
                                                            unsigned long ulDatabaseId)
{
    // The rectangle is owned here from now on, so importDrawElements does not draw the outline a
    // second time.
    std::unique_ptr<ZefRectangle> pRectangle(getFirstRectangleAndRemoveItFromDrawElementList());
    ZefBaseDocument* pDocument = getActualDocument();
    if (!pRectangle || !pDocument)
        return DMFunctionHandle();

    DMFunctionHandle hFunction = DMFunction::create(ulDatabaseId, false, Q7_CREATE_LAST);
    if (!hFunction.isValid())
        return hFunction;
    hFunction.setSymbolData(DMSymbolData(0, 12, 0));
    ZefPageLink::storeFunctionDeviceTag(pDocument, hFunction, m_deviceTag);
    hFunction.setManualPlacementType(8);

    // The corners can come in either order, so they are sorted: (80, 10) and (20, 50) give (20,
    // 10) and (80, 50). The smaller corner, top left as old y grows downwards, becomes the
    // function's origin.
    const int minX = std::min(pRectangle->getX1(), pRectangle->getX2());
    const int maxX = std::max(pRectangle->getX1(), pRectangle->getX2());
    const int minY = std::min(pRectangle->getY1(), pRectangle->getY2());
    const int maxY = std::max(pRectangle->getY1(), pRectangle->getY2());
    EPoint p1, p2;
    pDocument->computeRelativePoint(minX, minY, p1);
    pDocument->computeRelativePoint(maxX, maxY, p2);

    EPoint position;
    pDocument->computeSzPos(*this, position);
    hFunction.setX(position.getX() + p1.getX());
    hFunction.setY(position.getY() + p1.getY());
    // The extent is measured from the function's own origin, hence the zero point and the
    // difference of the corners.
    hFunction.setExtent(EPoint(0.0, 0.0), p2 - p1);

    // The layer is changed on a copy; the outline keeps the rectangle's other attributes.
    ZefGraphicalAttributes outline = pRectangle->getAttributes();
    outline.setLayer(309);
    SymbolReferenceHandle hReference(hFunction);
    outline.applyTo(hReference);

    if (!m_deviceTag.empty() && ZefPageLink::setDeviceTagNames(hFunction, m_deviceTag))
        takeLast(280001);
    if (!m_partNumber.empty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::PartNumber, 1), m_partNumber);
        // The count uses the same index 1 as the part number, so the two belong together.
        hFunction.setProperty(EPropDescr(ZefPropertyId::PartCount, 1), 1);
        takeLast(280002);
    }
    // The member starts at -1, so below zero means either no number read or a negative one; 0 is a
    // real value and is written.
    if (m_iIntegerProperty >= 0) {
        hFunction.setProperty(EPropDescr(kDeviceNumber, 0), m_iIntegerProperty);
        takeLast(280003);
    } else {
        recordsRead().takeLastNamed({280003}, ZefMessageId::NotConvertedBecause,
                                    ZefErrorManager::text(ZefMessageId::ReasonDeviceNumberBelowZero));
    }

    DmgDocumentHandle(hDocument).addMember(hFunction, false, true);
    pDocument->cacheBaseReference(hFunction);
    hFunction.setUseLocalPropertyInstances(true);

    for (const ZefDrawStringFunctionText& text : m_functionTexts) {
        DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hFunction);
        if (!hText.isValid())
            continue;
        hText.setContextType(15);
        // The first matching bit wins, in the order 2, 4, 16, 8: a selector of 24 takes the branch
        // for 16. With none of them set the text gets no property or layer here, but is still
        // formatted and placed.
        const int flags = text.getSelectorFlags();
        if (flags & 2) {
            hText.setPropId(ZefPropertyId::DeviceTag);
            hText.setLayerId(490);
        } else if (flags & 4) {
            hText.setPropDescr(EPropDescr(ZefPropertyId::PartNumber, 1));
            hText.setLayerId(491);
        } else if (flags & 16) {
            hText.setPropDescr(EPropDescr(20200, 1)); // in place of the article text (record 280004)
            hText.setLayerId(492);
        } else if (flags & 8) {
            hText.setPropId(kDeviceNumber);
            hText.setLayerId(493);
        }
        DmgTextInfo info;
        text.getTextAttributes().applyToTextInfo(info, 1.0, false);
        hText.setTextInfo(info);
        EPoint location;
        pDocument->computeRelativePoint(text.getX(), text.getY(), location);
        // Both points are relative to the component, so their difference is the offset from the
        // function's origin and the component's position must not be added.
        hText.setLocation(location - p1);
    }
    take(116021);
    if (ZefPageLink::setArticleText(pDocument, m_partNumber, m_articleText))
        takeLast(280004);
    return hFunction;
}
