#include "symbols/ZefContactorDefinitionImport.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "symbols/ZefContactorDefinition.h"

ZefContactorDefinitionImport::ZefContactorDefinitionImport(const zefimportcontactordata& request,
                                                           IPartsManagement& parts)
    : BaseParser(EFileName(request.contactorFile)), m_sText(request.text), m_ulDatabaseId(request.databaseId),
      m_cCharacter(request.character), m_sSymbolLibraryId(request.symbolLibraryId), m_importMode(request.importMode),
      m_kindCheck(parts, ZefArticleKindCheck::Contactor, EFileName(request.displayName).getFileName(true))
{
    setProgress(request.progress);
}

ZefContactorDefinitionImport::~ZefContactorDefinitionImport() = default;

bool ZefContactorDefinitionImport::analyse(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 940 && !entry.getField(0).isEmpty())
        setFieldSeparator(entry.getField(0)[0]);
    if (entry.getRecordNumber() == 997036) {
        // The header alone gives the article, as the process pass will read it.
        ZefContactorDefinition header;
        header.addEntry(entry);
        m_vecArticles.emplace_back(header.getArticleNumber(), header.getVariant());
    }
    return true;
}

bool ZefContactorDefinitionImport::beforeProcess()
{
    for (const auto& article : m_vecArticles)
        m_kindCheck.check(article.first, article.second);
    return !m_kindCheck.hasRefused();
}

bool ZefContactorDefinitionImport::importHeldDefinition()
{
    const ZefContactorDefinition* pDefinition = m_manager.getContactorDefinition();
    if (!pDefinition)
        return true;
    // The analyse pass found every article; one it read otherwise is still never changed.
    if (!pDefinition->checkArticleKind(m_kindCheck)) {
        m_bAllImported = false;
        m_manager.discardContactor();
        return false;
    }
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
    // Records before the first header, and records no definition reads, are not contactor data:
    // each is named, but the file's header line (its format's version, the file's first line) and
    // the separator, which the analyse pass took.
    if (!m_manager.addEntry(entry) && !isHeaderLine(entry) && entry.getRecordNumber() != 940)
        m_recordsOutside.keepRefused(entry);
    return true;
}

bool ZefContactorDefinitionImport::readFile()
{
    const bool read = processFile(100);
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerContactorDefinitions, getBareFileName());
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindContactorFileOutsideDefinitions);
    m_recordsOutside.nameNotTaken(owner);
    if (!read)
        return false;
    importHeldDefinition();
    return m_bAllImported;
}
