/*
 * Keeps one contactor definition alive while its records arrive and passes each call on to it. A
 * definition is created first, then takes records, is imported and is finished, and finishing or
 * discarding it frees the slot for the next. With nothing held, taking a record and importing
 * answer false, whereas finishing answers true.
 */
#include "symbols/ZefContactorDefinitionManager.h"

#include "frame/ZefTrace.h"
#include "symbols/ZefContactorDefinition.h"


MultiPartComponentList ZefContactorDefinitionManager::m_ComponentPartList;

ZefContactorDefinitionManager::ZefContactorDefinitionManager() = default;

ZefContactorDefinitionManager::~ZefContactorDefinitionManager()
{
    m_pZefContactorDefinition.reset();
    // The list is static, so the end of one manager empties it for any other manager still alive.
    m_ComponentPartList.clearList();
}

ZefContactorDefinition* ZefContactorDefinitionManager::createZefContactorDefinition(unsigned long databaseId,
                                                                                    char character,
                                                                                    short symbolLibraryId,
                                                                                    ZefArticleImportMode mode)
{
    if (m_pZefContactorDefinition) {
        zefAssertTrace(L"m_pZefContactorDefinition==NULL", L"ZefContactorDefinitionManager", 51);
        m_pZefContactorDefinition.reset();
    }
    // The manager keeps ownership: the pointer returned is valid only until the next create,
    // finish or discard.
    m_pZefContactorDefinition = ZefContactorDefinition::createObject(databaseId, character, symbolLibraryId, mode);
    return m_pZefContactorDefinition.get();
}

bool ZefContactorDefinitionManager::addEntry(ZefEntry& entry)
{
    return m_pZefContactorDefinition && m_pZefContactorDefinition->addEntry(entry);
}

bool ZefContactorDefinitionManager::importContactor()
{
    return m_pZefContactorDefinition && m_pZefContactorDefinition->import();
}

bool ZefContactorDefinitionManager::finishContactor()
{
    if (!m_pZefContactorDefinition)
        return true;
    // A definition not imported is only traced; it is still finished and deleted below.
    if (!m_pZefContactorDefinition->isImported())
        zefAssertTrace(L"m_pZefContactorDefinition->isImported()", L"ZefContactorDefinitionManager", 81);
    const bool result = m_pZefContactorDefinition->finish();
    m_pZefContactorDefinition.reset();
    return result;
}

void ZefContactorDefinitionManager::discardContactor() { m_pZefContactorDefinition.reset(); }
