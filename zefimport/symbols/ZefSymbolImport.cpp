/*
 * Turns one old symbol file into a host symbol library in two passes. The analyse pass only learns
 * whether a fluid symbol with content occurs; createSymbolLibrary must then have made the target
 * before finish runs the process pass. That pass hands records to m_pReceiver: the symbol list
 * after a header, the open symbol after a 1100, nothing after a 1151. What finds no taker is
 * collected and named at the end. The library is then completed, closed and opened under the id
 * that gaveItsSymbols and discardLibrary work with.
 */
#include "symbols/ZefSymbolImport.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefPlace.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5SymbolVariante.h"

#include <appshell/AfCommandLineInterpreter.h>
#include <corekit/EBaseException.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMSymbolQuery.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <v5import/V5ImportRecords.h>

#include <utility>

// The request's offset is the starting value. Unless the request claims it as its own, each
// coordinate is replaced separately by its project parameter, so a missing X parameter keeps the
// request's X while Y can still change.
ZefSymbolImport::ZefSymbolImport(const zefimportsymboldata& request, const EString& baseFile, bool bStandardLibrary)
    : BaseParser(request.symbolFile), m_TargetFileName(request.targetLibrary), m_ulDatabaseId(DB_ID_NONE),
      m_bStandardLibrary(bStandardLibrary), m_bReplaceLibrary(request.replaceLibrary),
      m_bPlacementTypeTwo(request.symbolOption)
{
    setProgress(request.progress);
    m_StdMappingTable.init(baseFile);
    EPoint offset = request.connectionTextOffset;
    if (!request.offsetFromRequest) {
        double dValue = 0.0;
        if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ConnectionTextOffsetX, dValue))
            offset.setX(dValue);
        if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ConnectionTextOffsetY, dValue))
            offset.setY(dValue);
    }
    // Set on the class, not on an object, so it has to happen before the process pass builds
    // variants.
    V5SymbolVariante::setAnschlTextPos(offset);
}

// The symbol goes before the list because it was created with a raw pointer to that list.
ZefSymbolImport::~ZefSymbolImport()
{
    // An import that did not finish names nothing.
    m_V5Symbol.reset();
    m_pSymbolList.reset();
}

void ZefSymbolImport::dropOpenSymbol()
{
    // m_pReceiver owns nothing; it is moved to the list first so that it never points to the
    // symbol deleted below.
    if (m_pReceiver == m_V5Symbol.get())
        m_pReceiver = m_pSymbolList.get();
    // What a symbol that never reached its end read and did not write is named with it.
    if (m_V5Symbol) {
        // The id is noted while the symbol still exists: one that was already imported stays in
        // the library although its end never came, and its id is taken.
        noteIdGiven();
        m_V5Symbol->nameValuesNotTaken();
    }
    m_V5Symbol.reset();
}

// The key is the number cut to 16 bits, the same cast that process uses for its lookup. emplace
// leaves an existing entry alone, so the first symbol of an id stays the one that is named.
void ZefSymbolImport::noteIdGiven()
{
    if (m_V5Symbol && m_V5Symbol->isImported())
        m_givenIds.emplace(static_cast<std::uint16_t>(m_V5Symbol->getSymbolNumber()),
                           GivenId{m_V5Symbol->getName(), m_iOpenSymbolLine});
}

// Stores number and place now, because the message is only told when the symbol ends. The name is
// cleared here and filled by the first 1101 that takeSkippedSymbol sees. With no receiver set,
// records after the skipped symbol count as outside.
void ZefSymbolImport::skipSymbol(const ZefEntry& entry)
{
    dropOpenSymbol();
    m_pReceiver = nullptr;
    m_bSkippingSymbol = true;
    m_sSkippedNumber = entry.getTextFrom(0);
    m_sSkippedName = EString();
    m_sSkippedFile = entry.place().file();
    m_iSkippedLine = entry.place().line();
}

void ZefSymbolImport::keepOutside(const ZefEntry& entry)
{
    // The separator, which the analyse pass took, holds nothing of the library, and the lines
    // before the version record are no records of the library (the header check skips them); a
    // line without a record number after it is named as any other record.
    const int record = entry.getRecordNumber();
    if (record != 940 && (record != 0 || m_pSymbolList))
        m_recordsOutside.keepRefused(entry);
}

// Only variant 0 decides; terminals of other variants do not change the answer. Each handle is
// tested before it is asked for anything.
bool ZefSymbolImport::isSymbolWithoutConnectionPoints(SymbolHandle hSymbol)
{
    if (!hSymbol.isValid())
        return true;
    const SymbolVariantHandle hVariant = hSymbol.getVariant(0);
    return !hVariant.isValid() || hVariant.getGraphTermDefCount() == 0;
}

// ---------------------------------------------------------------- passes

bool ZefSymbolImport::checkFileHeader()
{
    EString line;
    while (readLine(line)) {
        ZefEntry entry(this, 0);
        // Lines that do not parse and records before the 1000 are passed over, so leading text
        // does not make the file fail.
        if (!parseEntry(line, entry) || entry.getRecordNumber() != 1000)
            continue;
        int iVersion = 0;
        entry.getField(0).get(iVersion);
        if (iVersion > 4000)
            return false;
        // Goes back by the line's length plus two characters, so that the next reader meets record
        // 1000 again.
        seekBack(static_cast<int>(line.length()) + 2, true);
        return true;
    }
    return false;
}

// Follows each symbol from 1100 to 1151 and writes nothing. A variant with graphics or properties
// gives its symbol content at 1150, and m_bHasFluidSymbols is set at 1151 when a symbol has
// content and is fluid. The process pass needs that answer from its first symbol on, which is why
// the whole file is read beforehand.
bool ZefSymbolImport::analyse(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    switch (iRecord) {
    case 940:
        // The separator takes effect from the next line on; an empty field leaves the current one.
        if (!entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0)[0]);
        return true;
    case 1100:
        m_iSymbolNumber = -1;
        entry.getFieldNumber(0, m_iSymbolNumber);
        m_bSymbolIsFluid = false;
        return true;
    case 1101:
        m_strSymbolName = entry.getField(0);
        m_strSymbolName.trimRight();
        return true;
    case 1103:
        entry.getFieldNumber(0, m_iBauteilflag);
        m_bSymbolIsFluid = V5Symbol::isFluidSymbol(m_iBauteilflag);
        return true;
    case 1105:
        // Once a variant has given the symbol content, the flags of later variants no longer
        // matter and are left alone.
        if (!m_bSymbolHasContent)
            m_bVariantHasGraphics = m_bVariantHasProperties = false;
        return true;
    case 997032:
    case 997039:
    case 997041:
        if (!m_bSymbolHasContent)
            m_bVariantHasProperties = true;
        return true;
    case 1150:
        if (!m_bSymbolHasContent)
            m_bSymbolHasContent = m_bVariantHasGraphics || m_bVariantHasProperties;
        return true;
    case 1151:
        // Judged before the reset below, which clears the content flag for the next symbol. The
        // flag for the file is never cleared again in this pass.
        if (m_bSymbolHasContent && m_bSymbolIsFluid)
            m_bHasFluidSymbols = true;
        m_strSymbolName.clear();
        m_iSymbolNumber = -1;
        m_iBauteilflag = -1;
        m_bSymbolHasContent = false;
        return true;
    default:
        // Drawing records (1110010 sets attributes only and draws nothing).
        if (iRecord == 1110 || (iRecord >= 1110001 && iRecord <= 1110019 && iRecord != 1110010) || iRecord == 1110254) {
            if (!m_bSymbolHasContent)
                m_bVariantHasGraphics = true;
        }
        // Every other record: nothing to learn before the library exists.
        return true;
    }
}

// True means the record is used up and process must not look at it. A 1151 ends the skipping and
// is used up too; a 1100 or 1000 ends it but is handed back, because it belongs to what follows.
bool ZefSymbolImport::takeSkippedSymbol(const ZefEntry& entry)
{
    if (!m_bSkippingSymbol)
        return false;
    const int record = entry.getRecordNumber();
    if (record == 1101 && m_sSkippedName.isEmpty())
        m_sSkippedName = entry.getTextFrom(0);
    // Its end, or (a symbol that never reached its end) the next symbol or header, which is read as
    // usual.
    if (record == 1151 || record == 1100 || record == 1000)
        nameSkippedSymbol();
    return record != 1100 && record != 1000;
}

void ZefSymbolImport::nameSkippedSymbol()
{
    if (!m_bSkippingSymbol)
        return;
    // Cleared before the message, so the symbol is named once even though finish calls this again
    // for a file that ends inside a skipped symbol.
    m_bSkippingSymbol = false;
    if (m_bSkippedForId) {
        m_bSkippedForId = false;
        int iNumber = 0;
        m_sSkippedNumber.get(iNumber);
        // The id told is the number cut to 16 bits: number 65541 is reported with id 5, beside the
        // name and line of the symbol that gave the library id 5.
        ZefNotConverted::tellAtLine(m_sSkippedFile, m_iSkippedLine, ZefMessageId::SymbolIdTwice, m_sSkippedNumber,
                                    m_sSkippedName,
                                    EString::number(static_cast<long long>(static_cast<std::uint16_t>(iNumber))),
                                    m_skippedFor.sName, EString::number(static_cast<long long>(m_skippedFor.iLine)));
        return;
    }
    ZefNotConverted::tellAtLine(m_sSkippedFile, m_iSkippedLine, ZefMessageId::SymbolNumberBelowZero, m_sSkippedNumber,
                                m_sSkippedName);
}

// Skipped records are filtered out first, so the switch sees only records of the header, of an
// open symbol or from outside the symbols.
bool ZefSymbolImport::process(ZefEntry& entry)
{
    if (takeSkippedSymbol(entry))
        return true;
    switch (entry.getRecordNumber()) {
    case 1000:
        // A second header record goes to the list of the first.
        if (!m_pSymbolList)
            m_pSymbolList = V5SymbolList::createObject(m_hSymbolLibrary, &m_StdMappingTable, m_bStandardLibrary);
        m_pReceiver = m_pSymbolList.get();
        m_pReceiver->addEntry(entry);
        return true;
    case 1100: {
        if (!m_pSymbolList) {
            keepOutside(entry); // a symbol before the header has no library to go to
            return true;
        }
        // The library's own data are written at the first 1100, when the list has received the
        // header records before it. Later symbols find the list imported and pass by.
        if (!m_pSymbolList->isImported())
            m_pSymbolList->importSymbolBib(m_ulDatabaseId);
        // A symbol still open here is only traced; dropping it is left to the steps below.
        if (m_V5Symbol)
            zefAssertTrace(L"m_V5Symbol==NULL", L"ZefSymbolImport", 273);
        int iNumber = 0;
        entry.getFieldNumber(0, iNumber);
        if (entry.getFieldCount() == 0) {
            keepOutside(entry);
            return true;
        }
        // Tested before the lookup, because the cast to 16 bits would turn -1 into 65535, a number
        // that a real symbol may have.
        if (iNumber < 0) {
            skipSymbol(entry);
            return true;
        }
        // A symbol that never reached its end is not the list's: it is dropped (what it
        // wrote stays in the library).
        dropOpenSymbol();
        // The library holds one symbol of an id: the first the file gives.
        const auto given = m_givenIds.find(static_cast<std::uint16_t>(iNumber));
        // dropOpenSymbol has to run before this lookup, since it may add the id of the symbol it
        // drops. Numbers 5 and 65541 both give id 5, so the second of them is skipped.
        if (given != m_givenIds.end()) {
            skipSymbol(entry);
            // Set after skipSymbol, which knows nothing of the reason; nameSkippedSymbol picks its
            // message by this flag and clears it.
            m_bSkippedForId = true;
            m_skippedFor = given->second;
            return true;
        }
        m_iOpenSymbolLine = entry.place().line();
        m_V5Symbol =
            V5Symbol::createObject(m_ulDatabaseId, m_pSymbolList.get(), m_bPlacementTypeTwo, m_bHasFluidSymbols);
        m_pReceiver = m_V5Symbol.get();
        m_pReceiver->addEntry(entry);
        return true;
    }
    case 1151:
        if (!m_pReceiver || !m_V5Symbol) {
            keepOutside(entry); // the end of no symbol
            return true;
        }
        // A symbol not yet imported is written only when its name does not suggest a dummy and a
        // variant has content. The list receives the symbol below in either case.
        if (!m_V5Symbol->isImported() && !m_V5Symbol->isNameSuggestingADummy() && m_V5Symbol->hasNonEmptyVariants())
            m_V5Symbol->importSymbol(m_ulDatabaseId, m_pSymbolList->getHandle());
        // These calls need m_V5Symbol and so come before the move, which leaves the pointer empty.
        noteIdGiven();
        m_V5Symbol->nameValuesNotTaken();
        m_V5Symbol->dropVariants();
        m_pSymbolList->appendSymbol(std::move(m_V5Symbol));
        // It pointed to the symbol just handed over; records up to the next 1100 or 1000 now count
        // as outside.
        m_pReceiver = nullptr;
        return true;
    default:
        // The symbol keeps what it does not take itself; the header and the place outside the
        // symbols leave it to the file.
        if (!m_pReceiver)
            keepOutside(entry);
        else if (!m_pReceiver->addEntry(entry) && m_pReceiver != m_V5Symbol.get())
            keepOutside(entry);
        return true;
    }
}

// ---------------------------------------------------------------- target library

bool ZefSymbolImport::createSymbolLibrary(const EFileName& symbolFile)
{
    // Must succeed before the process pass, which gives the id and the handle set here to the list
    // and the symbols.
    try {
        const EString target = m_TargetFileName.getFullName();
        if (m_bReplaceLibrary) {
            // An open library is closed before its file is removed. The file is tested separately,
            // since it can exist without being open.
            if (EsSymbolLibrary::isOpen(target))
                EsSymbolLibrary::close(EsSymbolLibrary::getId(target));
            if (EFileName(EsSymbolLibrary::libraryFileName(target)).existFile())
                EsSymbolLibrary::remove(target, true, false);
        }
        m_ulDatabaseId = EsSymbolLibrary::create(target, EsSymbolLibrarySettings());
        m_hSymbolLibrary = DMSymbolLibrary::getSymbolLibrary(static_cast<DbDatabaseId>(m_ulDatabaseId));
        if (!m_hSymbolLibrary.isValid())
            return false;
        DMTransactionHelper transaction(false);
        m_hSymbolLibrary.setProperty(EPropDescr(ZefPropertyId::OldSymbolFileName, 0), symbolFile.getFileName(false));
        m_hSymbolLibrary.setCreateInfo();
        transaction.commit();
        return true;
    } catch (EBaseException& exception) {
        ZefErrorManager::reportHostException(exception);
        return false;
    }
}

// The result of the pass is only remembered: the later steps run after a failed pass too, and a
// failure of closing or opening can still turn the answer to false.
bool ZefSymbolImport::finish(bool bShowFctDefDialog, AfActionCallingContext* pContext)
{
    bool bResult = processFile(100);
    // The file may end inside a skipped or an open symbol, and no further record would then close
    // it. Both are settled while the list still exists.
    nameSkippedSymbol();
    dropOpenSymbol();
    const EString fileName = getBareFileName();
    if (m_pSymbolList) {
        // The counts are copied out because the list is deleted below and gaveItsSymbols needs
        // them after finish.
        m_iAnnouncedSymbols = m_pSymbolList->GetAnzahlSymbole();
        m_iAnnouncedLine = m_pSymbolList->getAnnouncedLine();
        m_iReadSymbols = m_pSymbolList->getReadSymbolCount();
        m_pSymbolList->nameValuesNotTaken(fileName);
    }
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerSymbolFile, fileName);
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindSymbolFileOutsideSymbols);
    owner.bSymbolLibrary = true;
    m_recordsOutside.nameNotTaken(owner);
    m_pSymbolList.reset();
    m_pReceiver = nullptr;
    if (!bResult)
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);

    computeGrid();
    SymbolLibraryHandle hLibrary = DMSymbolLibrary::getSymbolLibrary(static_cast<DbDatabaseId>(m_ulDatabaseId));
    if (hLibrary.isValid()) {
        DMTransactionHelper transaction(false);
        hLibrary.setProperty(EPropDescr(ZefPropertyId::BaseSymbolLibraryName, 0), EString(L"BaseSymbolLibrary"));
        transaction.commit();
    }
    // The dialog comes before the deriving, so the further symbols are derived from the library as
    // the user left it.
    if (bShowFctDefDialog)
        AfCommandLineInterpreter::execute(L"XV5ZefEditSymbFctDefDlgShow", pContext);
    deriveSymbols();
    {
        DMTransactionHelper transaction(false);
        hLibrary.setChangeInfo();
        transaction.commit();
    }
    // Saved and opened again: the caller registers or embeds the library under the new id.
    if (!EsSymbolLibrary::close(static_cast<DbDatabaseId>(m_ulDatabaseId)))
        bResult = false;
    // Opening gives a new id, so the id and the handle are both fetched again; those from before
    // the close must not be used any more.
    m_ulDatabaseId = EsSymbolLibrary::open(m_TargetFileName.getFullName(), 2, true);
    m_hSymbolLibrary = DMSymbolLibrary::getSymbolLibrary(static_cast<DbDatabaseId>(m_ulDatabaseId));
    if (m_ulDatabaseId == DB_ID_NONE)
        bResult = false;
    return bResult;
}

// Both checks run, so one file can be reported for each. Only too few symbols count as cut short:
// 12 announced and 9 read gives false, 12 announced and 13 read passes, and without an
// announcement the count stays 0 and cannot fail.
bool ZefSymbolImport::gaveItsSymbols() const
{
    const EString fileName = getFileName().getFileName(true);
    bool bGave = true;
    if (m_iReadSymbols < m_iAnnouncedSymbols) {
        // The file named with the line of the record that announced the symbols.
        const EString where = m_iAnnouncedLine > 0
                                  ? ZefErrorManager::text(ZefMessageId::PlaceFileLine, fileName,
                                                          EString::number(static_cast<long long>(m_iAnnouncedLine)))
                                  : fileName;
        ZefMessages::tell(ZefMessageId::SymbolFileCutShort, where,
                          EString::number(static_cast<long long>(m_iAnnouncedSymbols)),
                          EString::number(static_cast<long long>(m_iReadSymbols)));
        bGave = false;
    }
    if (DMSymbolQuery(static_cast<DbDatabaseId>(m_ulDatabaseId), 0).getSymbols() != 0) {
        ZefMessages::tell(ZefMessageId::SymbolFileWithoutSymbols, fileName);
        bGave = false;
    }
    return bGave;
}

// Closes before removing the file, and skips the closing when no library is open. Id and handle
// are then reset so that getDatabaseId no longer names the removed library.
void ZefSymbolImport::discardLibrary()
{
    if (static_cast<DbDatabaseId>(m_ulDatabaseId) != DB_ID_NONE)
        EsSymbolLibrary::close(static_cast<DbDatabaseId>(m_ulDatabaseId));
    EsSymbolLibrary::remove(m_TargetFileName.getFullName(), true, false);
    m_ulDatabaseId = static_cast<unsigned long>(DB_ID_NONE);
    m_hSymbolLibrary = SymbolLibraryHandle();
}
