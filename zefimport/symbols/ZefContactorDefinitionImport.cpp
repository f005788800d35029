#include "symbols/ZefContactorDefinitionImport.h"

#include "symbols/ZefContactorDefinition.h"

ZefContactorDefinitionImport::ZefContactorDefinitionImport(const zefimportcontactordata& request)
    : BaseParser(EFileName(request.contactorFile)), m_sText(request.text), m_ulDatabaseId(request.databaseId),
      m_cCharacter(request.character), m_sSymbolLibraryId(request.symbolLibraryId), m_importMode(request.importMode)
{
    setProgress(request.progress);
}

ZefContactorDefinitionImport::~ZefContactorDefinitionImport() = default;

bool ZefContactorDefinitionImport::analyse(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 940 && !entry.getField(0).isEmpty())
        setFieldSeparator(entry.getField(0)[0]);
    return true;
}

bool ZefContactorDefinitionImport::importHeldDefinition()
{
    if (!m_manager.getContactorDefinition())
        return true;
    const bool imported = m_manager.importContactor();
    if (!imported)
        m_bAllImported = false;
    m_manager.finishContactor();
    return imported;
}

bool ZefContactorDefinitionImport::process(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 997036) {
        importHeldDefinition();
        if (!m_manager.createZefContactorDefinition(m_ulDatabaseId, m_cCharacter, m_sSymbolLibraryId, m_importMode))
            return false;
    }
    // Records before the first header, and records no definition reads, are not contactor data.
    m_manager.addEntry(entry);
    return true;
}

bool ZefContactorDefinitionImport::readFile()
{
    if (!processFile(100))
        return false;
    importHeldDefinition();
    return m_bAllImported;
}
