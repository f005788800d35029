// Finishing passes that resolve what refers to other objects by name, tidy the master data
// and number wires: the source pages of table-of-contents placeholder texts, the source
// functions of placeholder texts, the texts of main functions by device tag, the removal of
// the forms of generated report pages, and the wire numbering of fluid-power projects.

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefDeviceTagParser.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"
#include "project/XZefRemoveMasterData.h"
#include "project/ZefPageDesignation.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <drawmodel/DmgInstanceQuery.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>
#include <projmodel/DMFunctionQuery.h>
#include <projmodel/DMPageQuery.h>
#include <projstore/EsDatabaseInterface.h>
#include <services/IXWnServices.h>
#include <taskmeter/EProgress.h>
#include <tagsyntax/EsDeviceTagParser.h>


bool ZefProject::resolvePlaceHolderSourcePages(EProgress* progress)
{
    // The driver holds the transaction of this pass when there is work.
    if (m_mapPlaceHolderSourcePages.empty())
        return true;
    if (progress)
        progress->setNeededSteps(static_cast<int>(m_mapPlaceHolderSourcePages.size()));
    for (const auto& entry : m_mapPlaceHolderSourcePages) {
        if (finishStopped())
            break;
        if (progress)
            progress->step(1);
        DMPageQuery query(m_lDatabaseId, 0);
        EPropertyList name;
        ZefPageDesignation designation;
        designation.setPageName(entry.second);
        s_pageNameParser.parse(designation, name);
        // A name that finds no page leaves its placeholder text as it is.
        if (query.getPage(name) == 0 && !query.isEmpty()) {
            PlaceHolderTextHandle text = entry.first;
            text.setSourceObject(query.first());
        }
    }
    m_mapPlaceHolderSourcePages.clear();
    return true;
}

bool ZefProject::resolvePlaceHolderSources()
{
    if (m_setPlaceHolderTexts.empty())
        return true;
    ZefPassProgress progress(EString(), static_cast<int>(m_setPlaceHolderTexts.size()));
    const EsDeviceTagParser parser(m_lDatabaseId, ZefPropertyId::DeviceTagParser);
    DMFunctionQuery query(m_lDatabaseId, 0);
    for (const PlaceHolderTextHandle& entry : m_setPlaceHolderTexts) {
        if (finishStopped())
            break;
        progress.step();
        if (!entry.isValid())
            continue;
        const EString text = entry.getText().getString(0);
        if (text.isEmpty())
            continue;
        EPropertyList name;
        parser.parseFullnameAndAdditionalNamePart(text, name);
        if (query.getMainFunction(name) == 0 && !query.isEmpty()) {
            PlaceHolderTextHandle placeHolder = entry;
            placeHolder.setSourceObject(query.first());
        }
    }
    m_setPlaceHolderTexts.clear();
    return true;
}

bool ZefProject::setMainFunctionTexts()
{
    ZefPassProgress progress(m_sPartTitle, static_cast<int>(m_mapTagTexts1.size() + m_mapTagTexts2.size()));
    for (const auto& entry : m_mapTagTexts1) {
        if (finishStopped())
            break;
        progress.step();
        setMainFunctionText(entry.first, entry.second);
    }
    for (const auto& entry : m_mapTagTexts2) {
        if (finishStopped())
            break;
        progress.step();
        EString tag = entry.first;
        if (!tag.isEmpty() && tag[tag.size() - 1] == L':')
            tag.erase(tag.size() - 1);
        setMainFunctionText(tag, entry.second);
    }
    m_mapTagTexts1.clear();
    m_mapTagTexts2.clear();
    return true;
}

void ZefProject::setMainFunctionText(const EString& deviceTag, const EString& text)
{
    ZefDeviceDesignation designation;
    designation.setRealBmk(deviceTag);
    EPropertyList fullName;
    EPropertyList visibleName;
    EString rest;
    s_deviceTagParser.parseDeviceTag(designation, fullName, visibleName, rest);
    DMFunctionQuery query(m_lDatabaseId, 0);
    if (query.getMainFunction(fullName) == 0 && !query.isEmpty()) {
        DMFunctionHandle function = query.first();
        function.setProperty(EPropDescr(ZefPropertyId::OutputGroup, 0), text);
    }
}

bool ZefProject::removeGeneratedForms(EProgress* progress)
{
    // A form is named with the page type it serves: a name used by reports of two types stands
    // for two forms.
    std::set<ESMasterDataEntry> entries;
    const std::pair<const std::vector<EString>*, int> lists[] = {
        {&m_vecRemovedForms10, 10}, {&m_vecRemovedForms27, 27}, {&m_vecRemovedForms25, 25}};
    for (const auto& list : lists) {
        for (const EString& name : *list.first)
            entries.insert(ESMasterDataEntry(name, 82, list.second));
        if (progress)
            progress->step(1);
    }
    XZefRemoveMasterData remover(EsDatabaseInterface::getPath(m_lDatabaseId));
    remover.removeLibraries(entries);
    if (progress)
        progress->step(1);
    return true;
}

bool ZefProject::numberFluidWireTexts(EProgress* progress)
{
    // Property texts of wire numbers on fluid-power pages whose number was never given ("?")
    // are emptied, so that the numbering fills them.
    DmgInstanceQuery query(m_lDatabaseId);
    query.getInstances();
    const std::vector<DmgInstanceHandle> texts = query.filterObjectsByType(59, true, true);
    if (progress)
        progress->setNeededSteps(static_cast<int>(texts.size()));
    for (const DmgInstanceHandle& text : texts) {
        if (finishStopped())
            break;
        if (progress)
            progress->step(1);
        if (!text.isValid())
            continue;
        const PageHandle page = text.getPage();
        if (!page.isValid() || static_cast<unsigned char>(page.getPageType()) != 34)
            continue;
        if (text.getPropertyText(EPropDescr(ZefPropertyId::ConnectionDesignation, 0)) == L"?") {
            DmgInstanceHandle wireText = text;
            wireText.setProperty(EPropDescr(ZefPropertyId::ConnectionDesignation, 0), EString());
            wireText.setProperty(EPropDescr(ZefPropertyId::ShieldingNameFlag, 0), 0);
        }
    }
    return true;
}

bool ZefProject::numberFluidWires()
{
    AfInterfaceSmartPtr<IXWnServices> services(L"IXWnServices", L"ZefProject", 2046);
    if (services.isNull())
        return true;
    XSSchemeSettingsProjectAgent agent(L"WireNumberingLog.Schema", EString());
    agent.setDatabaseId(m_lDatabaseId);
    for (unsigned k = 134; k <= 137; ++k) {
        EString scheme = EString(L"VEMORA5") + L"_" + EString::loadResString(k, L"ZefImport");
        agent.storeAsLastUsedScheme(scheme);
        ProjectHandle project = m_hProject;
        int mode = 1;
        bool flag1 = false;
        bool flag2 = false;
        bool flag3 = (k == 134);
        services->numberWires(project, scheme, mode, flag1, flag2, flag3);
    }
    return true;
}
