#pragma once
// ZefMacroImport: the reader of an old macro file. The analyse pass finds out whether the file
// holds fluid-power symbols and which field separator it uses; the process pass fills the head
// record, starts each macro (records 600, 901, 750), hands the components (850) to the
// component factory onto the macro's page, copies the bitmaps the macro names (202) into the
// target project, and ends each macro (751, or the end of the file) by finishing it into a
// macro box.

#include "document/ZefCompManager.h"
#include "forms/ZefMacroHeadData.h"
#include "forms/ZefMacroManager.h"
#include "frame/BaseParser.h"

#include <v5import/V5ImportRecords.h>

class ZefBaseManager;

class ZefMacroImport : public BaseParser {
public:
    explicit ZefMacroImport(const zefimportmacrodata& request);
    ~ZefMacroImport() override;

    EString getClassName() const override { return L"ZefMacroImport"; }

    // The process pass, then the end of the macro that is still open. False when the pass
    // failed or was cancelled, when a macro could not be imported or finished, and when the
    // file holds no macro.
    bool readFile();


protected:
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) override;

private:
    // Starts a macro of the given variant; a macro that is still open is ended first.
    bool startMacro(ZefEntry& entry, int variant, int assertLine);
    // Imports the open macro with the head record, imports its pending component and finishes
    // it; true when no macro is open. Failures are reported (messages 1072, 1073) and make the
    // whole file's import fail, also where a new start record ends the macro.
    bool endMacro();
    bool newComponent(ZefEntry& entry);
    // Hands a record to the current receiver; outside a macro it is kept, unless it belongs to a
    // component skipped there or is the file's header line or separator.
    void handOn(ZefEntry& entry);
    // Names the records kept outside a macro, as records of the file's macro, and forgets them.
    void nameRecordsOutside();
    // The macro as the texts name it: "DEMO (12)".
    EString describeMacro() const;

    EFileName m_targetMacroFile;
    ZefMacroType m_eMacroType;
    unsigned long m_ulDatabaseId;
    long m_lMacroNumber;
    bool m_bStoreAsWindowMacro;
    EString m_sOldFileExtension;
    EString m_sMacroDirectory;
    bool m_bFluid = false;
    ZefMacroManager m_macroManager;
    ZefCompManager m_compManager;
    ZefBaseManager* m_pCurrentReceiver = nullptr;
    ZefMacroHeadData m_head;
    int m_iStartedMacros = 0;
    int m_iFinishedMacros = 0;
    // A macro of the file could not be imported or finished.
    bool m_bMacroFailed = false;
    // The records outside a macro (before its start, after its end).
    ZefRecordsRead m_recordsOutside;
};
