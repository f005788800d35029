#include "forms/ZefFormularImport.h"

#include "document/ZefBitmap.h"
#include "forms/ZefFormTypeTable.h"
#include "forms/ZefFormular.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"


namespace {

// A terminal or plug diagram lays its columns out by the host's special values unless the
// file gives its own; the type is the one the form gets (0: by the file's extension).
bool isTerminalDiagramType(const EFileName& file, unsigned char documentType)
{
    if (documentType == 0) {
        int oldType = -1;
        ZefFormular::getDocumentTypeFromExtension(file, documentType, oldType);
    }
    return documentType == 9 || documentType == 28;
}

} // namespace

ZefFormularImport::ZefFormularImport(const zefimportformdata& request)
    : BaseParser(request.formFile), m_cDocumentType(request.documentType), m_ulDatabaseId(request.databaseId)
{
    setProgress(request.progress);
    if (request.settingsFromRequest) {
        m_uTerminalDiagramProperty13029 = request.formSetting1;
        m_iTerminalDiagramProperty13027 = request.formSetting2;
    } else {
        takeFormSettingsFromParameters();
    }
    m_bSpecialTerminalDiagram = isTerminalDiagramType(request.formFile, m_cDocumentType);
}

ZefFormularImport::ZefFormularImport(const zefimportframedata& request)
    : BaseParser(request.formFile), m_cDocumentType(request.documentType), m_ulDatabaseId(request.databaseId),
      m_uTerminalDiagramProperty13029(4), m_iTerminalDiagramProperty13027(1), m_dScale(request.scale),
      m_iFrameValue(request.frameValue), m_frameData(request.frameData)
{
    setProgress(request.progress);
}

ZefFormularImport::ZefFormularImport(const EFileName& file, int count, wchar_t formatCharacter, EProgress* progress,
                                     unsigned long databaseId, unsigned char documentType)
    : BaseParser(file), m_cDocumentType(documentType), m_ulDatabaseId(databaseId), m_bSkipDefaultMap(true)
{
    setProgress(progress);
    takeFormSettingsFromParameters();
    ZefSettings::getFrameData(m_frameData, m_dScale, m_iFrameValue);
    m_frameData.character = formatCharacter;
    m_frameData.value1271 = count;
    if (m_frameData.value1204 == 1)
        m_frameData.value1204 = 0;
    else if (m_frameData.value1204 == 2)
        m_frameData.value1204 = 1;
    m_bSpecialTerminalDiagram = isTerminalDiagramType(file, m_cDocumentType);
}

ZefFormularImport::~ZefFormularImport() = default;

void ZefFormularImport::takeFormSettingsFromParameters()
{
    int property13029 = 4;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::TerminalDiagramFormSettingA, property13029);
    int oldValue13027 = 2; // the property is 2 minus it
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::TerminalDiagramFormSettingB, oldValue13027);
    m_uTerminalDiagramProperty13029 = static_cast<unsigned>(property13029);
    m_iTerminalDiagramProperty13027 = 2 - oldValue13027;
}

void ZefFormularImport::getDocumentTypesOfFile(const EFileName& file, std::set<unsigned char>& documentTypes)
{
    documentTypes.clear();
    unsigned char type = 0;
    int oldType = -1;
    ZefFormular::getDocumentTypeFromExtension(file, type, oldType);
    if (type == 0)
        return;
    documentTypes.insert(type);
    if (const unsigned char companion = zefCompanionFormType(type))
        documentTypes.insert(companion);
}

bool ZefFormularImport::checkFileHeader()
{
    EString line;
    ZefEntry entry(this, 0);
    while (readLine(line)) {
        if (!parseEntry(line, entry) || entry.getRecordNumber() != 600)
            continue;
        if (entry.getFieldCount() < 1)
            return true;
        if (entry.getFieldInt(0) > 4000)
            return false;
        // The pass reads the header record again.
        seekBack(line.getLength() + 2, true);
        return true;
    }
    return false;
}

bool ZefFormularImport::analyse(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    if (record == 940) {
        if (!entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0)[0]);
    } else if (record >= -1490 && record <= -1483) {
        // A column value of its own: the diagram lays its columns out itself. The field is the
        // special text's text, asked whether it begins with a number (no number of the layout).
        int columns = 0;
        if (entry.getFieldCount() > 4 && entry.getField(4).get(columns) && columns != 0)
            m_bSpecialTerminalDiagram = false;
    }
    return true;
}

bool ZefFormularImport::completeCurrentForm()
{
    bool ok = m_formManager.importForm(m_ulDatabaseId);
    ok = m_compManager.import(m_formManager.getCurrentForm(), m_ulDatabaseId) && ok;
    return m_formManager.finishForm() && ok;
}

bool ZefFormularImport::process(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 202:
        // A bitmap before the head has no form to show it: its file is not copied, and the record
        // is named.
        if (!m_pCurrentReceiver) {
            keepBeforeHead(entry);
            return true;
        }
        ZefBitmap::copyReferencedFile(entry.getField(4), getFileName().getDir(), m_ulDatabaseId, true);
        m_pCurrentReceiver->addEntry(entry);
        return true;
    case 600: {
        nameRecordsBeforeHead();
        if (m_formManager.getCurrentForm()) {
            zefAssertTrace(L"0", L"ZefFormularImport", 187);
            // The form read so far is completed before the next one starts; when it cannot be,
            // the file's import fails, although the next form is still read.
            if (!completeCurrentForm()) {
                ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
                m_bFormFailed = true;
            }
        }
        const bool created = m_formManager.createZefFormular(
                                 getBareFileName(), getFileName(), m_cDocumentType, m_uTerminalDiagramProperty13029,
                                 m_iTerminalDiagramProperty13027, m_dScale, m_iFrameValue, m_bSpecialTerminalDiagram,
                                 m_bSkipDefaultMap, m_frameData) != nullptr;
        if (created)
            ++m_iCreatedForms;
        m_pCurrentReceiver = &m_formManager;
        m_formManager.addEntry(entry);
        return created;
    }
    case 940:
        // The separator, which the analyse pass took wherever it stands.
        return true;
    case 607:
        if (m_pCurrentReceiver)
            m_pCurrentReceiver->addEntry(entry);
        else
            keepBeforeHead(entry);
        return true;
    case 850:
        // The form itself is written before its first component; a component before the header
        // record has no form to be placed on.
        return m_compManager.startComponentOnDocument(
            m_formManager.getCurrentForm(), m_ulDatabaseId, entry,
            [this]() { return m_formManager.importForm(m_ulDatabaseId); }, ZefMessageId::ComponentBeforeFormHeader,
            m_pCurrentReceiver);
    default:
        if (m_pCurrentReceiver)
            m_pCurrentReceiver->addEntry(entry);
        else
            keepBeforeHead(entry);
        return true;
    }
}

void ZefFormularImport::keepBeforeHead(const ZefEntry& entry)
{
    // The header line of an exchange file (its format's version, the file's first line) holds
    // nothing of the form; a line without a record number, and a record of a component skipped
    // before the head (whose skipping is said once for the file), is named as any record before
    // the head.
    if (isHeaderLine(entry))
        return;
    m_recordsBeforeHead.keepRefused(entry);
}

void ZefFormularImport::nameRecordsBeforeHead()
{
    if (m_recordsBeforeHead.allTaken())
        return;
    unsigned char type = m_cDocumentType;
    if (type == 0) {
        int oldType = -1;
        ZefFormular::getDocumentTypeFromExtension(getFileName(), type, oldType);
    }
    ZefValueOwner owner;
    owner.sOwner =
        ZefErrorManager::text(type == 255 ? ZefMessageId::OwnerPlotFrame : ZefMessageId::OwnerForm, getBareFileName());
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindFormFileBeforeHead);
    m_recordsBeforeHead.nameNotTaken(owner);
}

bool ZefFormularImport::readFile()
{
    const bool result = processFile(100);
    nameRecordsBeforeHead();
    if (!result)
        return false;
    const bool completed = completeCurrentForm();
    m_pCurrentReceiver = nullptr;
    if (m_iCreatedForms == 0) {
        // Nothing of the file became a form or frame (an empty file, or one without a header
        // record 600): that is no import.
        ZefMessages::tell(ZefMessageId::FileWithoutForm, getFileName().getFileName(true));
        return false;
    }
    if (!completed) {
        // The records were read, but the form could not be written or finished.
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
        return false;
    }
    return !m_bFormFailed;
}
