#pragma once
// ZefFormularImport: the reader of one old form or plot-frame file. The analyse pass takes the
// field separator and tells whether a terminal or plug diagram lays its columns out itself;
// the process pass creates the form at its header record, writes it into the host database
// before its first component, builds its components, and readFile finishes it.

#include "document/ZefCompManager.h"
#include "forms/ZefFormManager.h"
#include "frame/BaseParser.h"
#include "frame/ZefRecordsRead.h"

#include <v5import/V5ImportRecords.h>

#include <set>

class EProgress;

class ZefFormularImport : public BaseParser {
public:
    // A form file of the host's form operation (no frame data).
    explicit ZefFormularImport(const zefimportformdata& request);
    // A form or plot-frame file of the host's frame operation (frame data, scale and frame
    // value from the request).
    explicit ZefFormularImport(const zefimportframedata& request);
    // A form or plot frame of an old project: the frame data of the project's parameters with
    // the caller's page-format character and count; placeholder ids stay as they are.
    ZefFormularImport(const EFileName& file, int count, wchar_t formatCharacter, EProgress* progress,
                      unsigned long databaseId, unsigned char documentType);
    ~ZefFormularImport() override;

    EString getClassName() const override { return L"ZefFormularImport"; }

    // The process pass, then the form's import, its last component and its finishing. False
    // when the pass failed, when the file gave no form, or when a form of the file could not
    // be written or finished (severity 4 then).
    bool readFile();

    // The header check: the first header record 600 must carry a value of at most 4000.
    bool checkFileHeader() override;
    bool isSpecialTerminalDiagram() const { return m_bSpecialTerminalDiagram; }

    // The host document types a form file serves (none, one, or a terminal, terminal
    // connection or strip-overview type with its plug companion).
    static void getDocumentTypesOfFile(const EFileName& file, std::set<unsigned char>& documentTypes);

protected:
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) override;

private:
    // The form settings of terminal and plug diagrams from the old project parameters 1318 and
    // 1319 (ZefOldParameter::TerminalDiagramFormSettingA, TerminalDiagramFormSettingB).
    void takeFormSettingsFromParameters();
    // Imports the pending component into the current form and finishes the form (a second
    // header record ends the form before it).
    bool completeCurrentForm();
    // A record that comes while there is no form yet: kept, unless it belongs to a component the
    // reader skipped (which is named as skipped) or is the file's header line or separator.
    void keepBeforeHead(const ZefEntry& entry);
    // Names the records kept before the head record, as records of the form or plot frame of the
    // file, and forgets them.
    void nameRecordsBeforeHead();

    unsigned char m_cDocumentType = 0;
    unsigned long m_ulDatabaseId = 0;
    ZefFormManager m_formManager;
    ZefCompManager m_compManager;
    ZefBaseManager* m_pCurrentReceiver = nullptr;
    unsigned m_uTerminalDiagramProperty13029 = 4;
    int m_iTerminalDiagramProperty13027 = 0;
    double m_dScale = 0.0;
    int m_iFrameValue = 0;
    bool m_bSpecialTerminalDiagram = false;
    bool m_bSkipDefaultMap = false;
    zefprojectframedata m_frameData;
    // Forms the file's header records created, and whether one of them could not be completed.
    int m_iCreatedForms = 0;
    bool m_bFormFailed = false;
    // The records before the first head record 600 (those of a component skipped there too).
    ZefRecordsRead m_recordsBeforeHead;
};
