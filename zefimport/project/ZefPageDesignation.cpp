/*
 * The page name is kept as read, because ZefPageNameParser splits it later, while plant and
 * location pass through extractRealData at once. The answer says only whether the record number
 * belongs here.
 */
#include "project/ZefPageDesignation.h"

#include "frame/ZefEntry.h"

#include <tagsyntax/EsBaseNameParser.h>

bool ZefPageDesignation::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 901:
        if (entry.getFieldCount() >= 1)
            m_sPageName = entry.getField(0);
        return true;
    case 906:
        if (entry.getFieldCount() >= 1)
            EsBaseNameParser::extractRealData(entry.getField(0), m_sPlant);
        return true;
    case 907:
        if (entry.getFieldCount() >= 1)
            EsBaseNameParser::extractRealData(entry.getField(0), m_sLocation);
        return true;
    default:
        return false;
    }
}
