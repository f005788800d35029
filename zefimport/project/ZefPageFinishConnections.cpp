// Page finishing phases that hand a page to the host's connection services, tidy report pages
// and mark symbols connected to automatically placed functions.

#include "frame/ZefPropertyId.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"

#include <corekit/EContext.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderTextQuery.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <cmath>
#include <limits>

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
    const std::vector<DmgInstanceHandle> instances = query.getInstances(m_hPage);
    std::vector<SymbolReferenceHandle> markers;
    for (const DmgInstanceHandle& instance : instances) {
        const SymbolReferenceHandle reference = handle_cast<SymbolReferenceHandle>(instance);
        if (!reference.isValid())
            continue;
        const DMSymbolData data = reference.getSymbolData();
        if (data.getSymbolLibId() == 0 && data.getVariant() == 0 && data.getSymbolId() == 255)
            markers.push_back(reference);
    }
    for (SymbolReferenceHandle& marker : markers) {
        EPoint position = marker.getLocation();
        const EPoint original = position;
        // The terminal of another symbol nearest to the marker; the first one met wins a tie.
        bool found = false;
        EPoint nearest;
        double distance = std::numeric_limits<double>::max();
        char direction = 0;
        for (const DmgInstanceHandle& instance : instances) {
            const SymbolReferenceHandle other = handle_cast<SymbolReferenceHandle>(instance);
            if (!other.isValid() || other.getDbObjectId() == marker.getDbObjectId())
                continue;
            const SymbolVariantHandle variant = other.getSymbolVariant();
            if (!variant.isValid())
                continue;
            for (int i = 0; i < variant.getGraphTermDefCount(); ++i) {
                const DMGraphTermDef terminal = variant.getGraphTermDef(i);
                const EPoint at = terminal.getTerminalPos() + other.getLocation();
                const double dx = std::fabs(at.getX() - position.getX());
                const double dy = std::fabs(at.getY() - position.getY());
                const double e = std::sqrt(dx * dx + dy * dy);
                if (e < distance) {
                    distance = e;
                    nearest = at;
                    found = true;
                    direction = terminal.getDirection();
                }
            }
        }
        if (!found)
            continue;
        // A marker in line with the terminal moves to 1.0 beyond it, in the terminal's direction.
        if (nearest.getX() == position.getX()) {
            if (nearest.getY() - position.getY() >= 0.0 && direction == 1)
                position.setY(nearest.getY() + 1.0);
            else if (nearest.getY() - position.getY() <= 0.0 && direction == 4)
                position.setY(nearest.getY() - 1.0);
        } else if (nearest.getY() == position.getY()) {
            if (nearest.getX() - position.getX() >= 0.0 && direction == 2)
                position.setX(nearest.getX() + 1.0);
            else if (nearest.getX() - position.getX() <= 0.0 && direction == 8)
                position.setX(nearest.getX() - 1.0);
        }
        if (!(position == original))
            marker.setLocation(position);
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
