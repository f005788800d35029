// Page finishing phases that hand a page to the host's connection services, tidy report pages
// and mark symbols connected to automatically placed functions.

#include "project/ZefPage.h"
#include "project/ZefProject.h"

#include <corekit/EContext.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderTextQuery.h>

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
    const std::set<std::uint16_t> ids = {20011};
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
