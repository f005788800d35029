#pragma once
// ZefContactorDefinitionImport: the reader of an old contactor definition file. The analyse
// pass takes the field separator (record 940) and the article (number and variant) of every
// header record 997036; the process pass builds one definition at a time from its header record
// and its contacts 997037, and writes each into the host's parts management when the next
// definition begins and at the end of the file. An article the parts database holds as one of
// another kind (a cable or plug numbered like a contactor) is never changed: when the analyse
// pass found one, nothing of the file is written.

#include "frame/BaseParser.h"
#include "frame/ZefRecordsRead.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefContactorDefinitionManager.h"

#include <v5import/V5ImportRecords.h>

#include <utility>
#include <vector>

class IPartsManagement;

class ZefContactorDefinitionImport : public BaseParser {
public:
    // The reader of the request's file, writing through that parts management.
    ZefContactorDefinitionImport(const zefimportcontactordata& request, IPartsManagement& parts);
    ~ZefContactorDefinitionImport() override;

    EString getClassName() const override { return L"ZefContactorDefinitionImport"; }

    // The process pass (100 progress steps), then the import of the last definition. False
    // when the pass failed (the last definition is then not written), when the parts database
    // holds an article of the file as one of another kind (nothing is written then), or when
    // a definition could not be written.
    bool readFile();

protected:
    bool analyse(ZefEntry& entry) override;
    // Checks the articles the analyse pass found; false (nothing is read then) when the parts
    // database holds one of them as an article of another kind.
    bool beforeProcess() override;
    bool process(ZefEntry& entry) override;

private:
    // Writes and finishes the definition held; true when none is held.
    bool importHeldDefinition();

    EString m_sText;
    unsigned long m_ulDatabaseId;
    char m_cCharacter;
    short m_sSymbolLibraryId;
    ZefArticleImportMode m_importMode;
    ZefContactorDefinitionManager m_manager;
    bool m_bAllImported = true;
    // The articles (number, variant) of the header records, in file order.
    std::vector<std::pair<EString, EString>> m_vecArticles;
    ZefArticleKindCheck m_kindCheck;
    // The records that no definition takes, until they are named.
    ZefRecordsRead m_recordsOutside;
};
