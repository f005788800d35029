#include "forms/ZefMacroImport.h"

#include "document/ZefBaseComponent.h"
#include "document/ZefBitmap.h"
#include "forms/ZefMacro.h"
#include "forms/ZefMacroHeadRecordTable.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefTrace.h"
#include "project/ZefActingRecords.h"
#include "symbols/V5Symbol.h"

namespace {
const wchar_t* const kSource = L"ZefMacroImport";
} // namespace

ZefMacroImport::ZefMacroImport(const zefimportmacrodata& request)
    : BaseParser(request.macroFile), m_targetMacroFile(request.targetFile), m_eMacroType(request.macroType),
      m_ulDatabaseId(request.databaseId), m_lMacroNumber(request.macroValue),
      m_bStoreAsWindowMacro(request.macroOption),
      m_sOldFileExtension(EFileName(request.displayName).getExtension(false)),
      m_sMacroDirectory(request.macroName.getFullName())
{
    setProgress(request.progress);
}

ZefMacroImport::~ZefMacroImport() = default;

bool ZefMacroImport::analyse(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 850:
        // A macro with one fluid-power symbol anywhere is a fluid macro.
        if (entry.getFieldCount() > 4 && V5Symbol::isFluidSymbol(entry.getFieldInt(3)))
            m_bFluid = true;
        break;
    case 940:
        if (!entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0).charAt(0));
        break;
    default:
        break;
    }
    return true;
}

bool ZefMacroImport::process(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    // The separator, which the analyse pass took wherever it stands.
    if (record == 940)
        return true;
    if (const ZefReaderRow* row = g_zefMacroHeadTable.find(record)) {
        switch (zefMacroStartOf(record)) {
        case ZefMacroStart::WithoutVariant:
            // The open macro ends before the new one's head values are taken.
            if (m_macroManager.getCurrentMacro()) {
                zefAssertTrace(L"0", kSource, 160);
                endMacro();
            }
            m_head.takeRecord(*row, entry, *this);
            return startMacro(entry, -1, 160);
        case ZefMacroStart::VariantFromField: {
            int variant = 0;
            entry.getFieldNumber(0, variant);
            if (m_macroManager.getCurrentMacro()) {
                zefAssertTrace(L"0", kSource, 257);
                endMacro();
            }
            m_head.takeRecord(*row, entry, *this);
            return startMacro(entry, variant, 257);
        }
        case ZefMacroStart::None:
            m_head.takeRecord(*row, entry, *this);
            return true;
        }
    }
    switch (record) {
    case 202:
        ZefBitmap::copyReferencedFile(entry.getField(4), getFileName().getDir(), m_ulDatabaseId, true);
        handOn(entry);
        return true;
    case 751: {
        const bool ended = endMacro();
        m_pCurrentReceiver = nullptr;
        // The next macro of the file starts from a fresh head.
        m_head = ZefMacroHeadData();
        return ended;
    }
    case 850:
        return newComponent(entry);
    default:
        handOn(entry);
        return true;
    }
}

void ZefMacroImport::handOn(ZefEntry& entry)
{
    if (m_pCurrentReceiver) {
        m_pCurrentReceiver->addEntry(entry);
        return;
    }
    // Outside a macro, the records of a component skipped there (whose skipping is said once for
    // the file) are named as any record outside the macros; the header line of an exchange file
    // (its format's version, the file's first line) holds nothing of a macro.
    if (isHeaderLine(entry))
        return;
    m_recordsOutside.keepRefused(entry, ZefActingRecords::refusedText(entry, false));
}

EString ZefMacroImport::describeMacro() const
{
    return EString::formatted(L"%s (%d)", getBareFileName(), static_cast<int>(m_lMacroNumber));
}

void ZefMacroImport::nameRecordsOutside()
{
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerMacro, describeMacro());
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindMacroFileOutsideMacros);
    m_recordsOutside.nameNotTaken(owner);
}

bool ZefMacroImport::startMacro(ZefEntry& entry, int variant, int assertLine)
{
    ZefMacro* macro =
        m_macroManager.createZefMacro(m_targetMacroFile, m_eMacroType, m_sOldFileExtension, m_sMacroDirectory,
                                      m_ulDatabaseId, m_lMacroNumber, variant, m_bStoreAsWindowMacro, m_bFluid);
    if (!macro) {
        zefAssertTrace(L"m_pZefMacro", kSource, assertLine);
        return false;
    }
    ++m_iStartedMacros;
    // What came outside a macro before this one is named before the macro's own records.
    nameRecordsOutside();
    m_pCurrentReceiver = &m_macroManager;
    m_macroManager.addEntry(entry);
    return true;
}

bool ZefMacroImport::newComponent(ZefEntry& entry)
{
    // A component needs the page of a macro; before the first macro starts and after one ends
    // there is none.
    return m_compManager.startComponentOnDocument(
        m_macroManager.getCurrentMacro(), m_ulDatabaseId, entry,
        [this]() { return m_macroManager.importMacro(m_head); }, ZefMessageId::ComponentOutsideMacro,
        m_pCurrentReceiver);
}

bool ZefMacroImport::endMacro()
{
    ZefMacro* macro = m_macroManager.getCurrentMacro();
    if (!macro)
        return true;
    const EString name = describeMacro();
    const bool imported = m_macroManager.importMacro(m_head);
    const bool componentsImported = m_compManager.import(macro, m_ulDatabaseId);
    // What the macro and its head read and did not write is named once the macro is written;
    // a macro that could not be written is named as such.
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerMacro, name);
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindMacroHead);
    const bool finished = m_macroManager.finishMacro(owner, imported && componentsImported);
    if (!imported || !componentsImported)
        ZefMessages::tell(ZefMessageId::MacroNotImported, name);
    else if (!finished)
        ZefMessages::tell(ZefMessageId::MacroNotFinished, name);
    else
        ++m_iFinishedMacros;
    const bool ok = imported && componentsImported && finished;
    if (!ok)
        m_bMacroFailed = true;
    return ok;
}

bool ZefMacroImport::readFile()
{
    bool result = processFile(100);
    nameRecordsOutside();
    if (result) {
        result = endMacro();
        if (m_iStartedMacros == 0) {
            ZefMessages::tell(ZefMessageId::FileWithoutMacro, getBareFileName());
            result = false;
        }
    }
    m_pCurrentReceiver = nullptr;
    // Head records after the last macro belong to none.
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerMacro, describeMacro());
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindMacroFileOutsideMacros);
    m_head.recordsRead().nameNotTaken(owner);
    // A macro that a later start record ended may have failed while the pass went on.
    return result && !m_bMacroFailed;
}
