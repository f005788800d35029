// Cable pages (host page type 4): a page that documents one cable becomes a cable-layout form of
// that cable. The page's form is copied under the cable's name, the copy lists the cable's
// wires, the page's graphics move into the copy, and the cable's data goes to the project,
// which hands it to the cable functions of that name. A cable page without a cable name takes
// the name its report-page record collected; a graphical form page of type 4 names its form as
// the project's next cable-layout form.

#include "project/ZefPage.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefV5GetParameterSet.h"
#include "project/ZefProject.h"

#include <corekit/EContext.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <drawmodel/DmgTextHandle.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMCloneContext.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMFormInsertionPoint.h>
#include <projmodel/FunctionBaseHandle.h>
#include <sheetview/XGedPageProxy.h>
#include <svccore/EsPagePlacementContainer.h>

#include <algorithm>

namespace {

// Wires in the order of their first connection definition point on the page; wires without one
// come last.
bool compareWiresByPlacement(const ConnectionHandle& a, const ConnectionHandle& b)
{
    const auto firstPoint = [](const ConnectionHandle& c) {
        if (!c.isValid())
            return ConnectionDefinitionPointHandle();
        const std::vector<ConnectionDefinitionPointHandle> points = c.getConnectionDefinitionPoints();
        return points.empty() ? ConnectionDefinitionPointHandle() : points.front();
    };
    const ConnectionDefinitionPointHandle pa = firstPoint(a);
    const ConnectionDefinitionPointHandle pb = firstPoint(b);
    if (pa.isValid() && pb.isValid())
        return DMSymbolReference::placementSortFunc(pa, pb);
    if (pa.isValid() != pb.isValid())
        return pa.isValid();
    return pa < pb;
}

// The text a wire shows for one of its ends: the function's connection-point text (20030), else
// the designation of the connection point the wire ends at.
EString wireEndText(const DMFunctionHandle& function, int connectionPoint)
{
    if (!function.isValid())
        return EString();
    EString text = function.getPropertyText(EPropDescr(ZefPropertyId::TemplateNumber, 0));
    if (text.isEmpty())
        text = function.getConnPointDesignation(connectionPoint);
    return text;
}

} // namespace

void ZefPage::sanitizeCableName()
{
    static const std::wstring kForbidden(L"*?\\./:>< ");
    for (wchar_t& c : m_sCableName)
        if (kForbidden.find(c) != std::wstring::npos)
            c = L'_';
}

void ZefPage::finishCableLayoutPage()
{
    if (m_hPage.getPageType() != 4)
        return;
    if (m_bGraphicalFormPage) {
        // The form of a graphical form page is the one the host's next cable layout is drawn on.
        {
            DMSettingNodeHandle node(m_hPage.getDatabaseId(), EString());
            node.setStringSetting(L"FormGeneratorGui.KqfForm_CABLELAYOUT.NextFormName", m_sFormName, 0);
        }
        if (!m_sParameterSetBase.isEmpty()) {
            m_formPageInfo.setParameterSetString(ZefV5GetParameterSet::setFileNameOf(m_sParameterSetBase, 22));
            if (ZefV5GetParameterSet* set = m_formPageInfo.getParameterSet())
                set->exchangePagePlaceHolderIds(m_hPage);
        }
        return;
    }
    DMFormQuery query(m_hPage.getDatabaseId(), 0);
    if (query.getForm(m_sFormName, 4) != 0 || !query.first().isValid())
        return;
    if (!m_sCableName.isEmpty()) {
        convertCablePage(query.first());
    } else if (m_pProject) {
        // The page names its cable through its report-page record, or through the page before.
        m_pProject->correctCableLayoutFormPageInfo(m_formPageInfo);
        std::vector<EString> values;
        m_formPageInfo.getCollectedValues(values);
        if (!values.empty()) {
            m_sCableName = values.front();
            sanitizeCableName();
            m_hPage.setProperty(EPropDescr(ZefPropertyId::PageFormName, 0), m_sCableName);
        }
    }
}

void ZefPage::convertCablePage(const FormHandle& form)
{
    // The project keeps the cable's data under the name the cable has in the project.
    if (m_pProject) {
        m_pProject->setPageCableData(m_sCableName, m_pageCableData);
        ++m_pProject->getFinishSummary().reportPagesConverted;
        // The project gives them to the cables of that name.
        takeBoxArticles();
    }
    sanitizeCableName();

    const DbDatabaseId db = form.getDatabaseId();
    FormHandle copy = handle_cast<FormHandle>(form.deepCopyObject2Db(db, false, false));
    copy.setProperty(EPropDescr(ZefPropertyId::FormName, 0), m_sCableName);
    m_hPage.setProperty(EPropDescr(ZefPropertyId::PageFormName, 0), m_sCableName);

    // The generated cable layout continues on the pages that follow.
    FormInsertionPointHandle insertion = DMFormInsertionPoint::create(db, false, 2147483647);
    insertion.setUseFollowingPage(true);
    insertion.setEvaluationType(30);
    insertion.setLocation(EPoint(4.0, 32.0));
    copy.addMember(insertion, false, true);

    updateConnectionsAsSchematicPage();
    copy.setProperty(EPropDescr(13011, 0), collectCableWires()); // the cable's wires, "start;end;wire|..."
    if (m_pProject) {
        AfInterfaceSmartPtr<IConnectionManager> connections = m_pProject->getConnectionManager();
        if (connections.isValid())
            connections->updatePageConnections(m_hPage);
    }
    moveGraphicsIntoForm(copy);
    EsPagePlacementContainer(m_hPage).forceReloadPlacements();
    updateConnectionsAsSchematicPage();
}

void ZefPage::updateConnectionsAsSchematicPage()
{
    if (!m_pProject)
        return;
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> update = m_pProject->getConnectionUpdateManager();
    if (!update.isValid())
        return;
    // The host updates the connections of schematic pages only: the page is one while the update
    // runs, outside the open transaction.
    m_hPage.setPageType(1);
    m_hPage.switchBitOn(1);
    EContext context;
    context.set(L"ShowProgress", false);
    DMTransactionManager::commitTransaction();
    update->updateConnections(m_pProject->getDatabaseId(), &context);
    DMTransactionManager::startTransaction(false);
    m_hPage.setPageType(4);
}

EString ZefPage::collectCableWires() const
{
    DMConnectionQuery query(m_hPage.getDatabaseId(), 3);
    query.setConnectionTypeFilter(2);
    query.getLocalConnections(m_hPage);
    std::vector<ConnectionHandle> wires(query.begin(), query.end());
    std::sort(wires.begin(), wires.end(), compareWiresByPlacement);
    EString list;
    for (const ConnectionHandle& wire : wires) {
        if (!wire.isWireInCable())
            continue;
        const DMFunctionHandle start = handle_cast<DMFunctionHandle>(wire.getStartSymbolReference());
        const DMFunctionHandle end = handle_cast<DMFunctionHandle>(wire.getEndSymbolReference());
        EString startText = wireEndText(start, wire.getStartIdx());
        EString endText = wireEndText(end, wire.getEndIdx());
        if (start.isValid() && end.isValid() && DMSymbolReference::placementSortFunc(end, start))
            std::swap(startText, endText);
        if (!list.isEmpty())
            list += L"|";
        list += startText + L";" + endText + L";" + wire.getPropertyText(EPropDescr(ZefPropertyId::WireDesignation, 0));
    }
    return list;
}

void ZefPage::moveGraphicsIntoForm(FormHandle& form)
{
    // Without the editor's page proxy nothing is moved, so nothing of the page is lost.
    AfInterfaceSmartPtr<XGedPageProxy> proxy(L"GedPageProxy", L"ZefPage", 1611);
    if (!proxy.isValid())
        return;
    proxy->setOnlyPage(m_hPage);
    XGedDrawingContext* drawing = proxy->getDrawingContext();
    DMCloneContext clones(form.getDatabaseId(), false, false);
    DmgInstanceQuery query(m_hPage.getDatabaseId());
    for (DmgInstanceHandle& instance : query.getInstances(m_hPage)) {
        if (!instance.isValid() || instance.getTypeId() == 52)
            continue;
        std::vector<DmgInstanceHandle> copies;
        instance.copy(drawing, copies, clones, false, true);
        clones.updateClonedAndCollectedObjects();
        clones.clearClonedObjects();
        bool copied = false;
        for (DmgInstanceHandle& copy : copies) {
            if (!copy.isValid())
                continue;
            copied = true;
            const DmgTextHandle text = handle_cast<DmgTextHandle>(copy);
            if (text.isValid() && !text.getText().containsData()) {
                copy.destroy();
                continue;
            }
            if (text.isValid())
                handle_cast<DmgVisibleInstanceHandle>(copy).setLayerId(108);
            form.addMember(copy, false, true);
        }
        // The original goes only when the copy made something of it.
        if (!copied || !instance.isValid() || instance.isDeleted())
            continue;
        DmgGroupHandle group = handle_cast<DmgGroupHandle>(instance);
        if (group.isValid()) {
            for (DmgInstanceHandle& member : group.getMembers()) {
                group.remove(member);
                if (member.isValid() && !member.isDeleted()) {
                    member.destroy();
                    member.invalidate();
                }
            }
        }
        instance.destroy();
        instance.invalidate();
    }
}
