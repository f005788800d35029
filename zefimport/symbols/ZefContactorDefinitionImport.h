#pragma once
// ZefContactorDefinitionImport: the reader of an old contactor definition file. The analyse
// pass takes the field separator (record 940); the process pass builds one definition at a
// time from its header record 997036 and its contacts 997037, and writes each into the host's
// parts management when the next definition begins and at the end of the file.

#include "frame/BaseParser.h"
#include "symbols/ZefContactorDefinitionManager.h"

#include <v5import/V5ImportRecords.h>

class ZefContactorDefinitionImport : public BaseParser {
public:
    explicit ZefContactorDefinitionImport(const zefimportcontactordata& request);
    ~ZefContactorDefinitionImport() override;

    EString getClassName() const override { return L"ZefContactorDefinitionImport"; }

    // The process pass (100 progress steps), then the import of the last definition. False
    // when the pass failed (the last definition is then not written) or a definition could
    // not be written.
    bool readFile();

protected:
    bool analyse(ZefEntry& entry) override;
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
};
