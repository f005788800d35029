// Finishing passes of placeholder texts: the pages that table-of-contents placeholder texts
// stand for, and the functions that placeholder texts name, become their source objects.

#include "frame/ZefPropertyId.h"
#include "project/ZefPageDesignation.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <projmodel/DMFunctionQuery.h>
#include <projmodel/DMPageQuery.h>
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
