#pragma once

#include "frame/BaseParser.h"
#include "frame/ZefRecordsRead.h"
#include "symbols/ZefSymbolStdMappingTable.h"

#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <sysio/EFileName.h>

#include <cstdint>
#include <map>
#include <memory>

class AfActionCallingContext;
class V5Symbol;
class V5SymbolList;
class ZefBaseObject;
struct zefimportsymboldata;

// Reads one old symbol file (exchange record format, ".ASC") and writes its symbols into a
// new host symbol library: an analyse pass that only looks, the target library created
// between the passes, and a finishing sequence that runs the process pass, chooses the
// library's grid, derives further symbols from the ones read, and closes and opens the
// library again for the caller to register or embed.
class ZefSymbolImport : public BaseParser {
public:
    // Reads the request's symbol file into the request's target library. The base file names
    // the standard function-definition table; bStandardLibrary says that the target is the
    // host's standard symbol library. Sets the connection-text offset of every variant.
    ZefSymbolImport(const zefimportsymboldata& request, const EString& baseFile, bool bStandardLibrary);
    ~ZefSymbolImport() override;

    EString getClassName() const override { return L"ZefSymbolImport"; }

    // The file is accepted when a record 1000 of version 4000 or below comes before its end.
    bool checkFileHeader() override;

    // Creates the target library (with replace: first closes an open library of that name
    // and removes its file) and stores the old file's name (15098) and create information in
    // it. False when it was not created; a host exception is shown.
    bool createSymbolLibrary(const EFileName& symbolFile);
    // The process pass and the finishing sequence; every step runs, and the answer is the
    // process pass's (false, with severity 4, for a file that cannot be read to its end or a
    // cancelled pass) and false when the library could not be saved and opened again.
    bool finish(bool bShowFctDefDialog, AfActionCallingContext* pContext);
    // The target library's database id: -2 before it is created, after finish the id of the
    // library opened again.
    unsigned long getDatabaseId() const { return m_ulDatabaseId; }
    // After finish: whether the file gave its symbols: the library holds a symbol, and no fewer
    // symbols were read than the file's record 1003 announces (a file without it announces
    // none). A file that gives no symbol (an empty file, a text, random bytes) leaves an empty
    // library, a file cut short a library without its last symbols; neither is an import, and
    // each is reported as an error naming the file (a file cut short with both counts).
    bool gaveItsSymbols() const;
    // After finish: closes the library and gives its file up, so that nothing of a library its
    // caller does not keep is saved.
    void discardLibrary();

    // True when the symbol is not valid, has no variant 0, or its variant 0 has no graphical
    // terminal definition.
    static bool isSymbolWithoutConnectionPoints(SymbolHandle hSymbol);

    // The library-wide passes of finish: the library's grid (5, 4, 2.5 or 2 mm, written as
    // property 15013) from the distances of the terminals, and the symbols derived by joining
    // contact, connection and wire symbols of the library.
    double computeGrid();
    void deriveSymbols();

protected:
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) override;

private:
    // Deletes the symbol being read when it never reached its end (it is not the list's), once
    // it has named what it read and did not write.
    void dropOpenSymbol();
    // Keeps a record that comes outside the symbols (before the header, between two symbols) or
    // that the header does not take: named as not converted when the file is read.
    void keepOutside(const ZefEntry& entry);
    // A symbol of a number below 0 is none of the library, and one whose id (its number as 16
    // bits) an earlier symbol of the file gave the library is none either: its records up to its
    // end are taken together, and the symbol is named once (number, name, line) when it ends.
    bool takeSkippedSymbol(const ZefEntry& entry);
    void nameSkippedSymbol();
    // Starts skipping the symbol that the record 1100 begins.
    void skipSymbol(const ZefEntry& entry);
    // Notes the id of the symbol being read when it gave the library a symbol.
    void noteIdGiven();

    EFileName m_TargetFileName;
    unsigned long m_ulDatabaseId;
    SymbolLibraryHandle m_hSymbolLibrary;
    bool m_bStandardLibrary;
    bool m_bReplaceLibrary;
    bool m_bPlacementTypeTwo;
    std::unique_ptr<V5SymbolList> m_pSymbolList;
    // Of the process pass: the symbols record 1003 announces, and the symbols read to their end.
    int m_iAnnouncedSymbols = 0;
    int m_iAnnouncedLine = 0; // the line of record 1003
    int m_iReadSymbols = 0;
    std::unique_ptr<V5Symbol> m_V5Symbol;
    // The list or the symbol that takes the next record.
    ZefBaseObject* m_pReceiver = nullptr;
    // Analyse pass.
    EString m_strSymbolName;
    int m_iSymbolNumber = -1;
    int m_iBauteilflag = -1;
    bool m_bSymbolHasContent = false;
    bool m_bVariantHasGraphics = false;
    bool m_bVariantHasProperties = false;
    bool m_bSymbolIsFluid = false;
    bool m_bHasFluidSymbols = false;
    ZefSymbolStdMappingTable m_StdMappingTable;
    // The records outside the symbols until they are named.
    ZefRecordsRead m_recordsOutside;
    // The symbol of a number below 0 being skipped: its number, name and the place of its 1100.
    bool m_bSkippingSymbol = false;
    EString m_sSkippedNumber;
    EString m_sSkippedName;
    EString m_sSkippedFile;
    int m_iSkippedLine = 0;
    // The symbol of the file that gave the library its id, for a later symbol of that id: its
    // name and the line of its record 1100.
    struct GivenId {
        EString sName;
        int iLine = 0;
    };
    std::map<std::uint16_t, GivenId> m_givenIds;
    bool m_bSkippedForId = false;
    GivenId m_skippedFor;
    int m_iOpenSymbolLine = 0; // the line of the record 1100 of the symbol being read
};
