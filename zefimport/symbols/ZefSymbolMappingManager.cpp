/*
 * Translates an old symbol, given by slot, number and variant, into a symbol of a host library.
 * The tables must be filled first: used files, redirects between slots, the library id of each
 * slot and the exchange tables per library. getMappedSymbolData then follows the redirects to the
 * slot that holds the library id and may pass the result through that library's exchange table.
 * The questions about symbol files work apart from the slot tables, on the user's conversion table
 * and the summary filter. Both sides meet in initSymbolFileMapping, which asks for an origin's
 * base file and target name to load its exchange table.
 */
#include "symbols/ZefSymbolMappingManager.h"

#include "frame/ZefImportHelper.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefTrace.h"

#include <confstore/ESettings.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/SymbolHandle.h>
#include <projstore/EsFileNameUtility.h>
#include <sysio/EPathMap.h>

namespace {

const wchar_t* const kSource = L"ZefSymbolMappingManager";
const wchar_t* const kMissingLibraryId = L"Mapping auf die neue Symboldateinummer fehlt!";
const int kSymbolLibraryFileType = 2;
// Symbol numbers from here on are placed from their slot's library as they are.
const int kFirstPlainSymbolNumber = 512;
// Property of a symbol: at index (old variant + 1) the new variant + 1.
const std::uint16_t kVariantMappingProperty = ZefPropertyId::SymbolVariantMapping;

EString symbolsDirectory()
{
    return EPathMap::substitutePath(ESettings::getStringSetting(ZefSettingKeys::kSymbolLibraryFolder, 0));
}

// The casts narrow without a check: a library id of -1 would become 65535. This is why
// getMappedSymbolData tests the id from getMappedSymbolFileId before building a symbol from it.
DMSymbolData makeSymbolData(int libraryId, int symbolId, int variant)
{
    return DMSymbolData(static_cast<std::uint16_t>(libraryId), static_cast<std::uint16_t>(symbolId),
                        static_cast<std::uint8_t>(variant));
}

} // namespace

ZefSymbolMappingManager* ZefSymbolMappingManager::sm_pInstance = nullptr;

// Creates the instance on first use. After deinit the next call makes a new one with empty tables,
// so a pointer kept from before must not be used again.
ZefSymbolMappingManager* ZefSymbolMappingManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefSymbolMappingManager();
    return sm_pInstance;
}

void ZefSymbolMappingManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefSymbolMappingManager::ZefSymbolMappingManager() = default;

ZefSymbolMappingManager::~ZefSymbolMappingManager() = default;

// ---------------------------------------------------------------- filling

ZefSymbolMappingManager::SlotPair ZefSymbolMappingManager::slotOfSymbolFile(int symbolFile, bool oldPageType20)
{
    // A slot pair is (slot, set). File numbers from 8 on name the second set directly: 10 gives
    // (2, 1). Below 8 the page type chooses the set: 3 gives (3, 1) with oldPageType20 and (3, 0)
    // without. There is no upper limit here: 16 gives (8, 1), which isValidPair refuses later.
    if (symbolFile >= 8)
        return SlotPair(symbolFile - 8, 1);
    return SlotPair(symbolFile, oldPageType20 ? 1 : 0);
}

void ZefSymbolMappingManager::setUsedSymbolFiles(unsigned set, unsigned slot, const EString& name)
{
    // The array is indexed by set and then slot, the reverse of the order in SlotPair. Values out
    // of range are dropped without a message.
    if (set < 2 && slot < 8)
        m_asUsedSymbolFiles[set][slot] = name;
}

// getMappedSymbolData and getSymbolName resolve symbols against this project, so it has to be set
// before symbols are mapped.
void ZefSymbolMappingManager::setProjectHandle(const ProjectHandle& project) { m_project = project; }

void ZefSymbolMappingManager::addOldFileNoAndSetToNewFileNoAndSetMapping(const SlotPair& from, const SlotPair& to)
{
    m_mapRedirects[from] = to;
}

// The id is looked up after the redirects have been followed, so it must be stored for the slot at
// the end of a chain. An id stored for a redirected slot is not reached.
void ZefSymbolMappingManager::addOldFileIdToNewFileIdMapping(const SlotPair& slot, std::int16_t libraryId)
{
    m_mapLibraryIds[slot] = libraryId;
}

bool ZefSymbolMappingManager::initSymbolFileMapping(const EString& originFile, std::int16_t oldLibraryId,
                                                    std::int16_t newLibraryId)
{
    EString baseFile, tableName;
    if (!getNameOfSymbolFileMappingTable(originFile, baseFile, tableName))
        return false;
    ExchangeTable entry;
    entry.newLibraryId = newLibraryId;
    // A table without entries is kept all the same: it exchanges nothing.
    entry.table.init(baseFile, tableName);
    // The key is the library id the slot mapping yields, before any exchange. A second call for
    // the same id replaces the earlier table.
    m_mapTables[oldLibraryId] = entry;
    return true;
}

// ---------------------------------------------------------------- mapping

bool ZefSymbolMappingManager::isValidPair(const SlotPair& slot)
{
    return slot.first >= 0 && slot.first < 8 && slot.second >= 0 && slot.second < 2;
}

// Returns a reference to a static empty text for a pair out of range, so callers can test
// isEmpty() without checking the pair first.
const EString& ZefSymbolMappingManager::usedFile(const SlotPair& slot) const
{
    static const EString s_none;
    return isValidPair(slot) ? m_asUsedSymbolFiles[slot.second][slot.first] : s_none;
}

ZefSymbolMappingManager::SlotPair ZefSymbolMappingManager::followRedirects(SlotPair slot) const
{
    // The analyse pass only redirects to a lower slot or from set 0 to set 1, so the chain
    // ends; the bound guards against a table filled otherwise.
    for (std::size_t steps = 0; steps <= m_mapRedirects.size(); ++steps) {
        // With n redirects a chain without a cycle has at most n steps; the one extra round finds
        // that its end has no entry.
        auto it = m_mapRedirects.find(slot);
        if (it == m_mapRedirects.end())
            break;
        slot = it->second;
    }
    return slot;
}

std::int16_t ZefSymbolMappingManager::getMappedSymbolFileId(const SlotPair& slot) const
{
    if (!isValidPair(slot))
        return -1;
    SlotPair current = slot;
    // A slot emptied as a duplicate takes the library of the slot that keeps its file; only
    // an empty slot without redirect takes the next used slot above it.
    if (m_mapRedirects.find(current) == m_mapRedirects.end()) {
        // The search stays within the set: if (2, 0) and (3, 0) are empty and (4, 0) is used, it
        // ends at (4, 0). Reaching slot 8 means that no file is left above.
        while (current.first < 8 && usedFile(current).isEmpty())
            ++current.first;
        if (current.first >= 8)
            return -1;
    }
    // The slot found by the search may itself be redirected, so the redirects are followed in both
    // cases.
    current = followRedirects(current);
    auto it = m_mapLibraryIds.find(current);
    if (it == m_mapLibraryIds.end()) {
        zefCheckTrace(kMissingLibraryId, kSource, 293);
        return -1;
    }
    return it->second;
}

// Numbers from 512 on keep number and variant and use getMappedSymbolFileId, which may move up to
// the next used slot. Lower numbers follow the redirects alone, without that search, and may get a
// new variant from the symbol itself. The standard exchange comes last and applies to both kinds.
ZefSymbolMappingResult ZefSymbolMappingManager::getMappedSymbolData(const SlotPair& slot, int symbolNumber, int variant,
                                                                    bool skipStandardMapping) const
{
    ZefSymbolMappingResult result;
    DMSymbolData data;
    if (symbolNumber >= kFirstPlainSymbolNumber) {
        // Without a library there is no symbol to show (rather than one of library -1).
        const std::int16_t libraryId = getMappedSymbolFileId(slot);
        if (libraryId >= 0)
            data = makeSymbolData(libraryId, symbolNumber, variant);
    } else {
        const SlotPair current = followRedirects(slot);
        // An empty slot without a file to redirect to has no symbol (no message).
        if (!usedFile(current).isEmpty()) {
            auto it = m_mapLibraryIds.find(current);
            if (it == m_mapLibraryIds.end()) {
                zefCheckTrace(kMissingLibraryId, kSource, 389);
            } else {
                const std::int16_t libraryId = it->second;
                int newVariant = variant;
                DMTransactionHelper transaction(true);
                SymbolHandle symbol = makeSymbolData(libraryId, symbolNumber, variant).getSymbol(m_project);
                int mapped = 0;
                // Both index and value are stored one higher than the variant: old variant 3 is
                // read at index 4, and a value of 6 there means new variant 5. A missing property
                // or a value below 1 keeps the old variant.
                if (symbol.isValid() &&
                    symbol.getProperty(EPropDescr(kVariantMappingProperty, static_cast<short>(variant + 1)), mapped) &&
                    mapped >= 1)
                    newVariant = mapped - 1;
                transaction.commit();
                data = makeSymbolData(libraryId, symbolNumber, newVariant);
            }
        }
    }
    // With the flag set, the caller gets the symbol as it is before the exchange. Otherwise the
    // exchange runs for valid data only, so the default data of a failed look-up is returned
    // unchanged.
    if (skipStandardMapping)
        result.m_bSkipStandardMapping = true;
    else if (data.isValid())
        data = getMappedStandardSymbolData(static_cast<std::int16_t>(data.getSymbolLibId()), data.getSymbolId(),
                                           data.getVariant());
    result.m_symbolData = data;
    return result;
}

bool ZefSymbolMappingManager::hasStandardMapping(std::int16_t libraryId) const
{
    return m_mapTables.find(libraryId) != m_mapTables.end();
}

EString ZefSymbolMappingManager::getSymbolName(const DMSymbolData& data) const
{
    DMTransactionHelper transaction(true);
    const SymbolHandle symbol = data.getSymbol(m_project);
    const EString name = symbol.isValid() ? symbol.getName() : EString();
    transaction.commit();
    return name;
}

// Looks the symbol up by its number and its current name together, and keeps the variant through
// the exchange. Each case without a replacement returns the symbol as it came in, so the caller
// need not tell "not exchanged" from "exchanged".
DMSymbolData ZefSymbolMappingManager::getMappedStandardSymbolData(std::int16_t libraryId, int symbolId,
                                                                  int variant) const
{
    const DMSymbolData answer = makeSymbolData(libraryId, symbolId, variant);
    if (!hasStandardMapping(libraryId))
        return answer;
    // at() throws for a missing key; the hasStandardMapping check above rules that out.
    const ExchangeTable& entry = m_mapTables.at(libraryId);
    const ZefSymbolMappingValue value =
        entry.table.lookup(ZefSymbolMappingKey(static_cast<std::int16_t>(symbolId), getSymbolName(answer)));
    // A number of -1 is how the table answers that it has no entry for the key.
    if (value.m_sNumber == -1)
        return answer;
    const DMSymbolData exchanged = makeSymbolData(entry.newLibraryId, value.m_sNumber, answer.getVariant());
    // Only a new symbol that is there under the table's name replaces the old one.
    return getSymbolName(exchanged) == value.m_sName ? exchanged : answer;
}

// ---------------------------------------------------------------- questions about symbol files

void ZefSymbolMappingManager::getSymbolDBsByOriginSymbolFile(const EString& originFile,
                                                             ZefSymbolConversionAssignment& assignment)
{
    // The user's table: the symbol database of an origin is its master library, the second
    // database its base file, the second flag whether its symbols are exchanged.
    std::map<EString, EString> masterLibraries, baseFiles;
    std::map<EString, bool> firstFlags, exchangeFlags;
    ZefImportHelper::getSymbolConversionTable(masterLibraries, baseFiles, firstFlags, exchangeFlags);

    auto master = masterLibraries.find(originFile);
    if (master != masterLibraries.end()) {
        assignment.m_sMasterLibrary = master->second;
        // Found means that the table names a master library, not that the file exists on disk;
        // getNameOfMasterSymbolBibToEmbed tests that separately.
        assignment.m_bFound = !master->second.isEmpty();
    }
    auto base = baseFiles.find(originFile);
    if (base != baseFiles.end()) {
        assignment.m_sBaseFile = base->second;
        if (!base->second.isEmpty()) {
            ZefSymbolMappingFilterResult filter;
            // The return value is not needed: for a base the filter does not know, filter keeps
            // its empty target name, and the exchange questions below then answer false.
            getSymbolDBsByBaseSymbolFile(base->second, filter);
            assignment.m_sTargetName = filter.m_sTargetName;
            auto exchange = exchangeFlags.find(originFile);
            if (exchange != exchangeFlags.end())
                assignment.m_bExchange = exchange->second;
        }
    }
    // The fallback by file name supplies a base file but neither a target name nor the exchange
    // flag, so a base found this way does not start an exchange by itself. The name is put in
    // upper case first: "din_1" is compared as "DIN_1" and gives "DIC_ESS".
    if (assignment.m_sBaseFile.isEmpty()) {
        const EString name = EFileName(originFile).getFileName(false).upper();
        if (name.findRegularExpression(L"^DIC", true) >= 0 || name.findRegularExpression(L"^DIN", true) >= 0)
            assignment.m_sBaseFile = L"DIC_ESS";
        else if (name == L"SINGLE_D")
            assignment.m_sBaseFile = L"SINGLE_DIC_ESS";
    }
}

bool ZefSymbolMappingManager::getSymbolDBsByOriginSymbolFile(const EString& originFile,
                                                             ZefSymbolMappingFilterResult& result)
{
    return m_filter.getByOriginFile(originFile, result);
}

bool ZefSymbolMappingManager::getSymbolDBsByBaseSymbolFile(const EString& baseFile,
                                                           ZefSymbolMappingFilterResult& result)
{
    return m_filter.getByBaseFile(baseFile, result);
}

void ZefSymbolMappingManager::getAllBaseSymbolFiles(std::vector<EString>& baseFiles)
{
    m_filter.getAllBaseFiles(baseFiles);
}

EFileName ZefSymbolMappingManager::getNameOfMasterSymbolBibToEmbed(const EString& originFile)
{
    ZefSymbolConversionAssignment assignment;
    getSymbolDBsByOriginSymbolFile(originFile, assignment);
    if (assignment.m_bFound && !assignment.m_sMasterLibrary.isEmpty() &&
        EFileName(assignment.m_sMasterLibrary).existFile())
        return EFileName(assignment.m_sMasterLibrary);
    return EFileName();
}

// The answer may come from the user's table or from the fallback by file name, and is empty when
// neither gives one.
EString ZefSymbolMappingManager::getNameOfBaseFile(const EString& originFile)
{
    ZefSymbolConversionAssignment assignment;
    getSymbolDBsByOriginSymbolFile(originFile, assignment);
    return assignment.m_sBaseFile;
}

// Both outputs are cleared first and filled together, so after false they are empty. The exchange
// flag, the base file and the target name must all be there.
bool ZefSymbolMappingManager::getNameOfSymbolFileMappingTable(const EString& originFile, EString& baseFile,
                                                              EString& tableName)
{
    baseFile.clear();
    tableName.clear();
    ZefSymbolConversionAssignment assignment;
    getSymbolDBsByOriginSymbolFile(originFile, assignment);
    if (!assignment.m_bExchange || assignment.m_sBaseFile.isEmpty() || assignment.m_sTargetName.isEmpty())
        return false;
    baseFile = assignment.m_sBaseFile;
    tableName = assignment.m_sTargetName;
    return true;
}

// Unlike getNameOfSymbolFileMappingTable this does not ask for a base file itself, but the target
// library must exist in the symbols directory. libraryFile stays empty unless the answer is true.
bool ZefSymbolMappingManager::doExchangeSymbols(const EString& originFile, EString& libraryFile)
{
    libraryFile.clear();
    ZefSymbolConversionAssignment assignment;
    getSymbolDBsByOriginSymbolFile(originFile, assignment);
    if (!assignment.m_bExchange || assignment.m_sTargetName.isEmpty())
        return false;
    const EString file = symbolsDirectory() + L"\\" + assignment.m_sTargetName +
                         EsFileNameUtility::getDotExtension(kSymbolLibraryFileType);
    if (!EFileName(file).existFile())
        return false;
    libraryFile = file;
    return true;
}

void ZefSymbolMappingManager::createCustomerSymbolLibName(const EString& sourceFile, const EString&, EString& out)
{
    static const EString s_marker = L"\\VEMORA4\\N\\";
    const EFileName source(sourceFile);
    // The directory with its closing separator, so that a file right below the marker has
    // the empty sub-path.
    const EString directory = source.getDir() + L"\\";
    // The search runs on an upper-case copy so that the case of the path does not matter, while
    // the sub-path below is cut from the directory as it was written.
    const int position = directory.upper().findFirst(s_marker);
    if (position < 0) {
        out.clear();
        return;
    }
    // If the marker of 11 characters begins at position 2, the sub-path begins at 13. It keeps its
    // closing separator, so the file name can be appended directly.
    const EString subPath = directory.mid(position + s_marker.getLength());
    out = symbolsDirectory() + L"\\" + subPath + source.getFileName(false) +
          EsFileNameUtility::getDotExtension(kSymbolLibraryFileType);
}
