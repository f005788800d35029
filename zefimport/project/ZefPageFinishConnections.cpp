// Page finishing phases that hand a page to the host's connection services, tidy report pages
// and mark symbols connected to automatically placed functions.

#include "frame/ZefPropertyId.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "project/ZefTerminalIndex.h"

#include <corekit/EContext.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderTextQuery.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <unordered_map>

namespace {

// Where a marker at `position` goes beside its nearest terminal: in line with the terminal, 1.0
// beyond it in the terminal's direction; otherwise where it is.
EPoint besideTerminal(const EPoint& position, const ZefTerminalIndex::Terminal& terminal)
{
    const EPoint& nearest = terminal.at;
    EPoint beside = position;
    if (nearest.getX() == position.getX()) {
        if (nearest.getY() - position.getY() >= 0.0 && terminal.direction == 1)
            beside.setY(nearest.getY() + 1.0);
        else if (nearest.getY() - position.getY() <= 0.0 && terminal.direction == 4)
            beside.setY(nearest.getY() - 1.0);
    } else if (nearest.getY() == position.getY()) {
        if (nearest.getX() - position.getX() >= 0.0 && terminal.direction == 2)
            beside.setX(nearest.getX() + 1.0);
        else if (nearest.getX() - position.getX() <= 0.0 && terminal.direction == 8)
            beside.setX(nearest.getX() - 1.0);
    }
    return beside;
}

} // namespace

void ZefPage::updatePageConnections()
{
    bool autoConnecting = false;
    {
        DMTransactionHelper transaction(true);
        autoConnecting = m_hPage.supportsAutoconnecting();
        transaction.commit();
    }
    if (!autoConnecting || !m_pProject)
        return;
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> manager = m_pProject->getConnectionUpdateManager();
    if (manager.isNull())
        return;
    {
        DMTransactionHelper transaction(false);
        m_hPage.switchBitOn(1);
        transaction.commit();
    }
    EContext context;
    context.set(L"ShowProgress", false);
    manager->updateConnections(m_hPage.getDatabaseId(), &context);
}

void ZefPage::finishReportPageSymbols(unsigned char pageType)
{
    if (pageType == 9 || pageType == 10 || pageType == 11 || pageType == 12 || pageType == 27 || pageType == 28)
        copyFormPlaceHolderTextFormat();
    if (pageType == 10 || pageType == 27)
        alignMarkerSymbolsToTerminals();
    if ((pageType == 10 || pageType == 27 || pageType == 25) && m_pProject) {
        AfInterfaceSmartPtr<IConnectionManager> manager = m_pProject->getConnectionManager();
        if (!manager.isNull())
            manager->updatePageConnections(m_hPage);
    }
}

void ZefPage::copyFormPlaceHolderTextFormat()
{
    const unsigned char pageType = static_cast<unsigned char>(m_hPage.getPageType());
    DMFormQuery forms(m_hPage.getDatabaseId(), 0);
    if (forms.getForm(m_sFormName, pageType) != 0 || forms.isEmpty())
        return;
    const std::set<std::uint16_t> ids = {ZefPropertyId::FunctionDefinition};
    DMPlaceHolderTextQuery formTexts(m_hPage.getDatabaseId(), 0);
    if (formTexts.getPlaceHolderText(forms.first(), ids) != 0 || formTexts.isEmpty())
        return;
    const DmgTextInfo info = formTexts.first().getTextInfo();
    DMPlaceHolderTextQuery pageTexts(m_hPage.getDatabaseId(), 0);
    if (pageTexts.getPlaceHolderText(m_hPage, ids) != 0)
        return;
    for (PlaceHolderTextHandle text : pageTexts)
        if (text.isValid())
            text.setTextInfo(info);
}

void ZefPage::alignMarkerSymbolsToTerminals()
{
    DmgInstanceQuery query(m_hPage.getDatabaseId());
    // The placed symbols by number (an object the page answers twice is one symbol: its
    // terminals met again never come first), and the markers among them in the page's order.
    std::vector<SymbolReferenceHandle> symbols;
    std::unordered_map<DbObjectId, std::size_t> numberOf;
    std::vector<std::size_t> markers;
    for (const DmgInstanceHandle& instance : query.getInstances(m_hPage)) {
        const SymbolReferenceHandle reference = handle_cast<SymbolReferenceHandle>(instance);
        if (!reference.isValid())
            continue;
        const auto known = numberOf.emplace(reference.getDbObjectId(), symbols.size());
        if (known.second)
            symbols.push_back(reference);
        const DMSymbolData data = reference.getSymbolData();
        if (data.getSymbolLibId() == 0 && data.getVariant() == 0 && data.getSymbolId() == 255)
            markers.push_back(known.first->second);
    }
    if (markers.empty())
        return;
    // Every terminal of every symbol, in the page's order and each symbol's order of terminals
    // (the first met wins a tie), asked of the host once for all markers.
    ZefTerminalIndex terminals;
    for (std::size_t number = 0; number < symbols.size(); ++number) {
        const SymbolVariantHandle variant = symbols[number].getSymbolVariant();
        if (!variant.isValid())
            continue;
        const EPoint location = symbols[number].getLocation();
        for (int i = 0; i < variant.getGraphTermDefCount(); ++i)
            terminals.add(number, location, variant.getGraphTermDef(i));
    }
    terminals.build();
    for (std::size_t number : markers) {
        SymbolReferenceHandle& marker = symbols[number];
        const EPoint original = marker.getLocation();
        // The terminal of another symbol nearest to the marker.
        const ZefTerminalIndex::Terminal* terminal = terminals.nearest(original, number);
        if (!terminal)
            continue;
        const EPoint position = besideTerminal(original, *terminal);
        if (position == original)
            continue;
        marker.setLocation(position);
        // A marker of terminals of its own counts at its new place for the markers after it.
        if (terminals.hasTerminals(number))
            terminals.moveSymbol(number, marker.getLocation());
    }
}

void ZefPage::placeSymbolFunctionsManually()
{
    if (m_vecSymbolFunctions.empty())
        return;
    DMTransactionHelper transaction(false);
    for (const DMFunctionHandle& entry : m_vecSymbolFunctions) {
        const SymbolReferenceHandle placement = handle_cast<SymbolReferenceHandle>(entry);
        if (!placement.isValid())
            continue;
        const unsigned short count = placement.getConnectionPointCount();
        // A symbol connected to a function that the host places by itself is placed by hand.
        auto connectedToAutomatic = [&](int point, int side) {
            DMConnectionQuery query(placement.getDatabaseId(), 0);
            query.getConnections(2, placement, point, side);
            for (const ConnectionHandle& connection : query) {
                const DMFunctionHandle other = handle_cast<DMFunctionHandle>(
                    side == 1 ? connection.getEndSymbolReference() : connection.getStartSymbolReference());
                if (other.isValid() && other.getManualPlacementType() != 7)
                    return true;
            }
            return false;
        };
        bool found = false;
        for (int point = 0; point < count && !found; ++point)
            found = connectedToAutomatic(point, 1) || connectedToAutomatic(point, 2);
        if (found) {
            DMFunctionHandle function = handle_cast<DMFunctionHandle>(placement);
            function.setManualPlacementType(-3);
        }
    }
    transaction.commit();
}
