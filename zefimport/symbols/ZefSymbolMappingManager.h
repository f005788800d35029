#pragma once

#include "symbols/ZefSymbolMappingFilter.h"
#include "symbols/ZefSymbolMappingFilterResult.h"
#include "symbols/ZefSymbolMappingResult.h"
#include "symbols/ZefSymbolMappingTable.h"

#include <corekit/EString.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/ProjectHandle.h>
#include <sysio/EFileName.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// What the user's symbol conversion assignment and the Summary filter say about one old
// symbol file: whether a master library is named, the base file, the master library, the name
// of the library its symbols are exchanged for, and whether they are exchanged.
class ZefSymbolConversionAssignment {
public:
    bool m_bFound = false;
    EString m_sBaseFile;
    EString m_sMasterLibrary;
    EString m_sTargetName;
    bool m_bExchange = false;
};

// Maps an old symbol file and symbol number to a host symbol library and symbol.
//
// An old project names up to sixteen symbol files: set 0 and set 1 of eight slots each. A
// pair is always (slot 0..7, set 0..1). The project import fills the manager: the used file
// names, a redirect for every slot whose file repeats the file of another slot, the library
// id of every used slot and, for every exchanged library, the mapping table of its symbols.
// While components are placed the manager answers the host symbol of each old one. It also
// answers the questions about old symbol files (master library, base file, exchange library)
// from the user's symbol conversion assignment and the company's Summary list.
class ZefSymbolMappingManager {
public:
    typedef std::pair<int, int> SlotPair; // (slot, set)

    // The one instance, created on first use.
    static ZefSymbolMappingManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefSymbolMappingManager(const ZefSymbolMappingManager&) = default;
    ZefSymbolMappingManager& operator=(const ZefSymbolMappingManager&) = default;
    virtual ~ZefSymbolMappingManager();

    // ---- filled by the project import
    void setUsedSymbolFiles(unsigned set, unsigned slot, const EString& name);
    void setProjectHandle(const ProjectHandle& project);
    // Stores or replaces the redirect of a slot whose file is kept by another slot.
    void addOldFileNoAndSetToNewFileNoAndSetMapping(const SlotPair& from, const SlotPair& to);
    // Stores or replaces the library id of a slot.
    void addOldFileIdToNewFileIdMapping(const SlotPair& slot, std::int16_t libraryId);
    // Reads the symbol mapping table of an exchanged origin file and keeps it, with the
    // exchange library's id, under the library id of the origin's slot; false when the origin
    // is not exchanged or has no table name.
    bool initSymbolFileMapping(const EString& originFile, std::int16_t oldLibraryId, std::int16_t newLibraryId);

    // ---- mapping
    // The slot of an old symbol file as a component names it: files 0 to 7 are the slots of
    // set 0, files 8 to 15 those of set 1; on a page of old type 20 every file is taken from
    // set 1. Placing a component and matching the parts of a multi-part device both ask this.
    static SlotPair slotOfSymbolFile(int symbolFile, bool oldPageType20);
    // The library id of a slot: a redirected slot takes the id of the slot that keeps its
    // file; an empty slot without redirect the id of the next used slot above it in its set.
    // -1 when there is none, or when the slot has no id (with an assertion trace).
    std::int16_t getMappedSymbolFileId(const SlotPair& slot) const;
    // The host symbol of an old symbol number and variant placed from a slot.
    ZefSymbolMappingResult getMappedSymbolData(const SlotPair& slot, int symbolNumber, int variant,
                                               bool skipStandardMapping) const;
    // The symbol that the mapping table of a library exchanges a symbol for; the symbol itself
    // when the library has no table, the table no entry, or the new symbol is not there by
    // the name the table gives.
    DMSymbolData getMappedStandardSymbolData(std::int16_t libraryId, int symbolId, int variant) const;

    // ---- questions about old symbol files
    void getSymbolDBsByOriginSymbolFile(const EString& originFile, ZefSymbolConversionAssignment& assignment);
    bool getSymbolDBsByOriginSymbolFile(const EString& originFile, ZefSymbolMappingFilterResult& result);
    bool getSymbolDBsByBaseSymbolFile(const EString& baseFile, ZefSymbolMappingFilterResult& result);
    void getAllBaseSymbolFiles(std::vector<EString>& baseFiles);
    // The master library configured for the origin file when that file exists; else empty.
    EFileName getNameOfMasterSymbolBibToEmbed(const EString& originFile);
    EString getNameOfBaseFile(const EString& originFile);
    bool getNameOfSymbolFileMappingTable(const EString& originFile, EString& baseFile, EString& tableName);
    // The exchange library of the origin in the symbols directory, when it exists there.
    bool doExchangeSymbols(const EString& originFile, EString& libraryFile);
    // For an old symbol file below "\VEMORA4\N\" (any case): the library of the same name and
    // sub-path in the symbols directory; else empty.
    void createCustomerSymbolLibName(const EString& sourceFile, const EString& notRead, EString& out);

protected:
    ZefSymbolMappingManager();

private:
    struct ExchangeTable {
        std::int16_t newLibraryId = -1;
        ZefSymbolMappingTable table;
    };

    bool hasStandardMapping(std::int16_t libraryId) const;
    static bool isValidPair(const SlotPair& slot);
    const EString& usedFile(const SlotPair& slot) const;
    SlotPair followRedirects(SlotPair slot) const;
    EString getSymbolName(const DMSymbolData& data) const;

    std::map<SlotPair, SlotPair> m_mapRedirects;
    std::map<SlotPair, std::int16_t> m_mapLibraryIds;
    std::map<std::int16_t, ExchangeTable> m_mapTables;
    ZefSymbolMappingFilter m_filter;
    EString m_asUsedSymbolFiles[2][8];
    ProjectHandle m_project;

    static ZefSymbolMappingManager* sm_pInstance;
};
