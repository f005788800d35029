#pragma once

#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EMultiLangString.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolLibraryHandle.h>

#include <memory>
#include <vector>

class V5Symbol;
class ZefSymbolStdMappingTable;

// The header of an old symbol file (records 1000 to 1013) and the owner of its symbols once
// each has been read to its end. It writes the library's header into the target library
// before the first symbol.
class V5SymbolList : public ZefBaseObject {
public:
    static std::unique_ptr<V5SymbolList> createObject(const SymbolLibraryHandle& hLibrary,
                                                      const ZefSymbolStdMappingTable* pStdTable,
                                                      bool bSpecialSymbolBib);
    // Copies would share the symbols the list deletes: a list is not copied.
    V5SymbolList(const V5SymbolList&) = delete;
    V5SymbolList& operator=(const V5SymbolList&) = delete;
    ~V5SymbolList() override;

    EString getClassName() const override { return L"V5SymbolList"; }
    // The header records 1000 to 1013, kept by the rows of the table; false for any other.
    bool addEntry(ZefEntry& entry) override;
    // What the header does with each record it takes.
    static const ZefReaderTable s_readerTable;
    // Names the values of the header that nothing wrote (the header of the symbol file of that
    // name), and forgets them.
    void nameValuesNotTaken(const EString& fileName);

    // Writes the header into the target library once: registers the host's standard
    // function-definition library with it, takes that library's index for the symbols, and
    // writes the description (15011) and the version (15012). A host exception is shown and
    // answers false; the header counts as written in every case.
    bool importSymbolBib(unsigned long ulDatabaseId);
    // The index of the standard function-definition library in the library being written.
    static short getFctDefLibraryIndex() { return s_sFctDefLibraryIndex; }

    // Takes a symbol whose last record has been read.
    void appendSymbol(std::unique_ptr<V5Symbol> pSymbol);

    // The number of symbols record 1003 announces (0 without the record), and the number of
    // symbols read to their end.
    int GetAnzahlSymbole() const { return m_iSymbolAnzahl; }
    // The line of the record 1003 that announced the number of symbols (0: none).
    int getAnnouncedLine() const { return m_iAnnouncedLine; }
    int getReadSymbolCount() const { return static_cast<int>(m_Symbols.size()); }
    void setSymbolAnzahl(int i) { m_iSymbolAnzahl = i; }
    void setVnsFlg(int i) { m_iVnsFlg = i; }
    void setVersion(const EString& s) { m_strVersion = s; }
    void setDatum(const EString& s) { m_strDatum = s; }
    void setZeit(const EString& s) { m_strZeit = s; }
    // Index 0 to 7; another index is an internal check and changes nothing.
    void setSymdat(int iIndex, const EString& text);
    const EString& getSymdat(int iIndex) const;
    const EString& getVersion() const { return m_strVersion; }
    const EMultiLangString& getDescription() const { return m_Description; }
    const SymbolLibraryHandle& getHandle() const { return m_hSymbolLibrary; }
    bool isSpecialSymbolBib() const { return m_bSpecialSymbolBib; }

    // The standard function-definition table of the file's base file.
    const DMFctDefTag& getSymbolsStandardFctDefTag(const EString& name, int number) const;
    int getSymbolVariantsNewVariantNumber(const EString& name, int number, int oldVariant) const;
    bool getDoLockSymbol(const EString& name, int number) const;

private:
    V5SymbolList(const SymbolLibraryHandle& hLibrary, const ZefSymbolStdMappingTable* pStdTable,
                 bool bSpecialSymbolBib);

    std::vector<std::unique_ptr<V5Symbol>> m_Symbols;
    EString m_strVersion;
    EString m_strDatum;
    EString m_strZeit;
    int m_iSymbolAnzahl = 0;
    int m_iAnnouncedLine = 0;
    EMultiLangString m_Description{1};
    EString m_Symdat[8];
    int m_iVnsFlg = 0;
    bool m_bSpecialSymbolBib = false;
    SymbolLibraryHandle m_hSymbolLibrary;
    const ZefSymbolStdMappingTable* m_pStdMappingTable = nullptr;
    // The values of the header records until the code that writes them takes them.
    ZefRecordsRead m_recordsRead;

    static short s_sFctDefLibraryIndex;
};
