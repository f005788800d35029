/*
 * Draws the deferred dimensions of a document, as chains through the host's dimension builder
 * where possible and otherwise as a plain line with text. process first lets each chain start
 * gather the dimensions in its directions, hands them to buildChain and notes what was drawn in a
 * set. A second pass gives the dimensions outside that set to drawSingle, so it has to come after
 * the first. Both drawing functions work in a transaction of their own and mark a dimension's line
 * and text as taken once they are written.
 */
#include "document/ZefDimensionChains.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefBemassung.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefTrace.h"

#include <corekit/EUnitConverter.h>
#include <drawmodel/DmgDimensionGroupHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgPen.h>
#include <drawmodel/DmgTextHandle.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/PageHandle.h>
#include <services/XDimDMHandleBuilder.h>

#include <deque>
#include <set>

namespace {
const wchar_t* const kSource = L"ZefBaseDocument.cpp";
const short kDimensionLayer = 107;

void fillSetting(const ZefBemassung& start, DbDatabaseId databaseId, DmgDimensionSetting& setting)
{
    setting.suppressDimensionLine(true);
    DmgPen pen(-16002, -16002, -16002.0, -16002.0, 0);
    start.getGraphicalAttributes().applyTo(pen);
    setting.setPenLeader(pen);
    setting.setPenDimensionLine(pen);
    setting.setPenExtensionLine(pen);
    DMSettingNodeHandle settings(databaseId, L"");
    setting.setExtensionOfExtensionLine(settings.getDoubleSetting(L"DimensionLog.DimensionLine.Extension", 0));
    setting.setDimensionUnit(
        EUnitConverter::getDisplayUnit(settings.getIntSetting(L"DimensionLog.MeasureValue.Unit", 0)));
    // The flags are added to the state the setting already has: 4 when units are not shown, 8 when
    // zeros are suppressed, and 1 in every case. From a state of 0, hidden units and suppressed
    // zeros together give 13.
    unsigned state = setting.getStateDimensionText();
    if (!settings.getBoolSetting(L"DimensionLog.MeasureValue.ShowUnits", 0))
        state |= 4;
    if (settings.getBoolSetting(L"DimensionLog.MeasureValue.SupressZeros", 0))
        state |= 8;
    setting.setStateDimensionText(state | 1);
    setting.setPrecision(settings.getIntSetting(L"DimensionLog.MeasureValue.Precision", 0));
}

EPoint positionOf(ZefBaseDocument& document, const ZefBaseComponent& component)
{
    EPoint p;
    document.computeSzPos(component, p);
    return p;
}

// Converts a distance, not a place, so callers add the result to a point from positionOf.
EPoint offsetOf(ZefBaseDocument& document, int x, int y)
{
    EPoint p;
    document.computeRelativePoint(x, y, p);
    return p;
}

// Builds the chain of one start in one direction; false when the builder is missing.
bool buildChain(ZefBaseDocument& document, ZefBemassung& start, const std::deque<ZefBemassung*>& members)
{
    AfInterfaceSmartPtr<IXDimDMHandleBuilder> builder(L"IXDimDMHandleBuilder", kSource, 306);
    // Tested before the transaction begins, so nothing has been started yet. The false keeps start
    // and members out of the drawn set, and process then draws them one by one.
    if (builder.isNull()) {
        zefDebugTrace(kSource, 309, L"\nError: Can\u00b4t create interface for building dimension handles");
        return false;
    }
    DMTransactionHelper transaction(false);
    DmgGroupHandle hGroup = handle_cast<DmgGroupHandle>(document.getDmgDocumentHandle());
    DmgDimensionSetting setting;
    fillSetting(start, hGroup.getDatabaseId(), setting);

    // The start's position comes first and each member adds one point, so three members give four
    // points. The member order matters: the loop below pairs member i with dimension item i.
    std::vector<EPoint> points;
    points.push_back(positionOf(document, start));
    for (const ZefBemassung* member : members)
        points.push_back(positionOf(document, *member));
    const EPoint basePoint =
        positionOf(document, start) + offsetOf(document, start.getEndOffsetX(), start.getEndOffsetY());
    const int code = start.getDirectionCode();
    const unsigned short direction = (code == 1 || code == 3) ? 1024 : 768;

    DmgDimensionGroupHandle hDimensions;
    // The cache stays on until enableCache(false) below, so code in between must not return early.
    DmgGroup::enableCache(true);
    if (start.getChainFlag())
        builder->buildChainDimension(hGroup, setting, kDimensionLayer, points, basePoint, direction, hDimensions);
    else
        builder->buildDimension(hGroup, setting, kDimensionLayer, points, basePoint, direction, hDimensions);

    int i = 0;
    for (ZefBemassung* member : members) {
        DmgDimensionItemHandle hItem = hDimensions.getDimensionItem(i);
        // Leaves the loop instead of the function, so that the cache is still switched off and the
        // transaction committed. The members from here on do not have their text marked as taken.
        if (!hItem.isValid())
            break;
        hItem.setTextAlignment(0);
        DmgTextInfo info;
        member->getTextAttributes().applyToTextInfo(info, 1.0, false);
        hItem.setTextInfoDimensionText(info);
        // The text offset counts from the member's own position, not from the start of the chain.
        hItem.setDimensionTextPosition(positionOf(document, *member) +
                                       offsetOf(document, member->getTextOffsetX(), member->getTextOffsetY()));
        hItem.setDimensionText(member->getText());
        member->takeMeasureText();
        ++i;
    }
    DmgGroup::enableCache(false);
    if (hDimensions.isValid()) {
        hGroup.addMember(hDimensions, true, true);
        // Every dimension of the chain is a point of it; the start's end gives its base point.
        start.takeLine();
        for (ZefBemassung* member : members)
            member->takeLine();
    }
    transaction.commit();
    return true;
}

void drawSingle(ZefBaseDocument& document, ZefBemassung& dimension)
{
    DMTransactionHelper transaction(false);
    PageHandle hPage = handle_cast<PageHandle>(document.getDmgDocumentHandle());
    const unsigned long databaseId = hPage.getDatabaseId();
    DmgGroupHandle hGroup = DmgGroup::create(databaseId, false, Q7_CREATE_LAST);
    // Without a group there is nothing to hold line or text, so neither is marked as taken.
    if (!hGroup.isValid()) {
        transaction.commit();
        return;
    }
    hPage.addMember(hGroup, false, true);
    const EPoint a = positionOf(document, dimension);
    DmgLineHandle hLine = DmgLine::create(databaseId, false, Q7_CREATE_LAST);
    if (hLine.isValid()) {
        hLine.setStartPoint(a);
        hLine.setEndPoint(a + offsetOf(document, dimension.getEndOffsetX(), dimension.getEndOffsetY()));
        dimension.getGraphicalAttributes().applyTo(hLine);
        hLine.setLayerId(kDimensionLayer);
        hGroup.addMember(hLine, true, true);
        dimension.takeLine();
    }
    // A chain start that ends up here is drawn as a line alone; its text is neither written nor
    // marked as taken.
    if (!dimension.isChainStart()) {
        DmgTextHandle hText = DmgText::create(databaseId, false, Q7_CREATE_LAST);
        if (hText.isValid()) {
            hText.setLocation(a + offsetOf(document, dimension.getTextOffsetX(), dimension.getTextOffsetY()));
            hText.setContents(EMultiLangString(dimension.getText()));
            dimension.getTextAttributes().applyTo(hText, document.getScaleFactor(), false);
            hText.setLayerId(kDimensionLayer);
            hGroup.addMember(hText, true, true);
            dimension.takeMeasureText();
        }
    }
    transaction.commit();
}
}

// The cross axis must match exactly and the other comparison is strict. From a start at (10, 20),
// direction 0 takes (30, 20) but not (30, 21), direction 1 takes (10, 5), direction 2 takes (5,
// 20) and direction 3 takes (10, 40). A start never matches itself.
bool ZefDimensionChains::liesInDirection(const ZefBemassung& start, const ZefBemassung& member, int d)
{
    // Positions are compared as the components hand them out.
    const auto sx = start.xPos(), sy = start.yPos(), mx = member.xPos(), my = member.yPos();
    switch (d) {
    case 0:
        return my == sy && mx > sx;
    case 1:
        return mx == sx && my < sy;
    case 2:
        return my == sy && mx < sx;
    case 3:
        return mx == sx && my > sy;
    default:
        return false;
    }
}

void ZefDimensionChains::process(ZefBaseDocument& document, const std::list<ZefBaseComponent*>& deferred)
{
    // Only the second pass reads this set. The first pass does not consult it, so a dimension may
    // belong to more than one chain, and a start may build a chain in several directions.
    std::set<const ZefBemassung*> drawn;

    // Chains: every chain start gathers, per direction of its code, the dimensions that
    // lie in that direction, walking the list from its beginning until it meets another
    // chain start in that direction.
    for (ZefBaseComponent* pComponent : deferred) {
        ZefBemassung* pStart = dynamic_cast<ZefBemassung*>(pComponent);
        if (!pStart || !pStart->isChainStart())
            continue;
        for (int d = 0; d < 4; ++d) {
            if (!pStart->searchesDirection(d))
                continue;
            std::deque<ZefBemassung*> members;
            for (ZefBaseComponent* pOther : deferred) {
                ZefBemassung* pMember = dynamic_cast<ZefBemassung*>(pOther);
                if (!pMember || !liesInDirection(*pStart, *pMember, d))
                    continue;
                // The start being worked on cannot end its own walk, because liesInDirection has
                // already rejected it.
                if (pMember->isChainStart())
                    break;
                // Directions 1 and 2 look toward smaller coordinates, so their members are put in
                // reverse list order. If the list holds x = 10, 20, 30 and the start is at 40,
                // direction 2 gives 30, 20, 10, the nearest first.
                if (d == 0 || d == 3)
                    members.push_back(pMember);
                else
                    members.push_front(pMember);
            }
            // A start that finds no member in any direction stays out of the set and gets its line
            // in the second pass.
            if (members.empty())
                continue;
            if (!buildChain(document, *pStart, members))
                continue;
            drawn.insert(pStart);
            drawn.insert(members.begin(), members.end());
        }
    }

    // Every dimension that no chain took is drawn on its own.
    for (ZefBaseComponent* pComponent : deferred) {
        ZefBemassung* pDimension = dynamic_cast<ZefBemassung*>(pComponent);
        // The list may hold other kinds of components, for which the cast gives null; they are
        // passed over.
        if (!pDimension || drawn.count(pDimension))
            continue;
        drawSingle(document, *pDimension);
        drawn.insert(pDimension);
    }
}
