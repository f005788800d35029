/*
 * Reads the header records of an old symbol file, writes description and version into the target
 * library and holds the finished symbols. addEntry stores each value in a member and also keeps
 * the record in m_recordsRead; importSymbolBib writes the values and takes their records out
 * again, and nameValuesNotTaken reports what is left. The calls therefore belong in that order.
 * The index of the function-definition library is static, so it is shared by all lists and belongs
 * to the library written last.
 */
#include "symbols/V5SymbolList.h"

#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefTrace.h"
#include "symbols/V5Symbol.h"
#include "symbols/ZefSymbolStdMappingTable.h"

#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFunctionDefinitionLibrary.h>
#include <projstore/EsSymbolLibrary.h>

#include <utility>

namespace {

using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    written(1000)
        .naming(What::Value)
        .note("the version: property 15012 of the library, taken when the header is "
              "written before the first symbol"),
    silent(1001, 1002,
           "the date and time the old program wrote the file: its own bookkeeping, the new library keeps "
           "the time it is made"),
    silent(1003, "the number of symbols the old program wrote into the file: the import checks that it read as many "
                 "(a file cut short is an error), and nothing of it is converted"),
    written(1004)
        .naming(What::Description)
        .languageText()
        .toEnd()
        .note("the description: property 15011 of the library, "
              "taken when the header is written"),
    silent(1005, 1012, "the header's eight entries of the old installation: the old program's own, which no step uses"),
    silent(1013, "a flag of the old program's own, which no step uses"),
};

} // namespace

const ZefReaderTable V5SymbolList::s_readerTable("V5SymbolList", s_aRows);

short V5SymbolList::s_sFctDefLibraryIndex = 0;

std::unique_ptr<V5SymbolList> V5SymbolList::createObject(const SymbolLibraryHandle& hLibrary,
                                                         const ZefSymbolStdMappingTable* pStdTable,
                                                         bool bSpecialSymbolBib)
{
    // The constructor is private to this factory, out of std::make_unique's reach.
    return std::unique_ptr<V5SymbolList>(new V5SymbolList(hLibrary, pStdTable, bSpecialSymbolBib));
}

// Only the pointer to the mapping table is kept, so the table must outlive the list. It may be
// null: the three lookups at the end then answer with an empty tag, -1 and false.
V5SymbolList::V5SymbolList(const SymbolLibraryHandle& hLibrary, const ZefSymbolStdMappingTable* pStdTable,
                           bool bSpecialSymbolBib)
    : m_bSpecialSymbolBib(bSpecialSymbolBib), m_hSymbolLibrary(hLibrary), m_pStdMappingTable(pStdTable)
{}

// Defined here because deleting the symbols needs the complete V5Symbol, which the header only
// declares.
V5SymbolList::~V5SymbolList() = default;

void V5SymbolList::appendSymbol(std::unique_ptr<V5Symbol> pSymbol)
{
    // A null pointer is dropped, so that getReadSymbolCount counts real symbols only and can be
    // compared with the number from record 1003.
    if (pSymbol)
        m_Symbols.push_back(std::move(pSymbol));
}

bool V5SymbolList::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    const ZefReaderRow* pRow = s_readerTable.find(iRecord);
    if (!pRow)
        return false;
    // Kept before the value is stored, so that a value nobody writes later can still be named with
    // its record.
    m_recordsRead.keep(entry, *pRow);
    switch (iRecord) {
    case 1000:
        m_strVersion = entry.getField(0);
        return true;
    case 1001:
        m_strDatum = entry.getField(0);
        return true;
    case 1002:
        m_strZeit = entry.getField(0);
        return true;
    case 1003:
        entry.getFieldNumber(0, m_iSymbolAnzahl);
        m_iAnnouncedLine = ZefRecordPlace::of(entry).iLine;
        return true;
    case 1004:
        convV5LanguageToQ7Language(entry.getTextFrom(0), m_Description); // a text the record splits
        return true;
    case 1013:
        entry.getFieldNumber(0, m_iVnsFlg);
        return true;
    // The index runs backwards: record 1012 fills entry 0 and record 1005 fills entry 7. The other
    // records of the table have their own cases, so the index stays within 0 to 7.
    default:
        // The header's eight entries of the old installation (1005 to 1012).
        setSymdat(1012 - iRecord, entry.getField(0));
        return true;
    }
}

// Call it after importSymbolBib; before that, the description and the version would still count as
// not written.
void V5SymbolList::nameValuesNotTaken(const EString& fileName)
{
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerSymbolFileHeader, fileName);
    owner.bSymbolLibrary = true;
    m_recordsRead.nameNotTaken(owner);
}

void V5SymbolList::setSymdat(int iIndex, const EString& text)
{
    if (iIndex < 0 || iIndex > 7) {
        zefAssertTrace(L"0", L"V5Symbol", 3753);
        return;
    }
    m_Symdat[iIndex] = text;
}

const EString& V5SymbolList::getSymdat(int iIndex) const
{
    // A static empty text, so that the returned reference stays valid for an index out of range.
    static const EString none;
    return iIndex >= 0 && iIndex <= 7 ? m_Symdat[iIndex] : none;
}

bool V5SymbolList::importSymbolBib(unsigned long /*ulDatabaseId*/)
{
    return zefImportOnce(*this, ZefMarkImported::Always, [&](DMTransactionHelper& transaction) {
        // The index of the library written before must not reach this library's symbols.
        s_sFctDefLibraryIndex = 0;
        const DbDatabaseId library = m_hSymbolLibrary.getDatabaseId();
        const EString fctDefLibrary = DMFunctionDefinitionLibrary::getStandardFctDefLibName();
        // The library is registered before its index is asked for. If the index is not found, the
        // static index stays at the 0 set above.
        EsSymbolLibrary::registerFctDefLibrary(library, fctDefLibrary);
        short sIndex = 0;
        if (DMSymbolLibrary::getFctDefLibraryIndex(library, fctDefLibrary, sIndex))
            s_sFctDefLibraryIndex = sIndex;
        m_hSymbolLibrary.setProperty(EPropDescr(15011, 0), m_Description); // the description (record 1004)
        m_hSymbolLibrary.setProperty(EPropDescr(15012, 0), m_strVersion);  // the version (record 1000)
        // Taken only after both properties are set: if setting one throws, both records stay
        // behind for nameValuesNotTaken.
        m_recordsRead.take(1004);
        m_recordsRead.take(1000);
        transaction.commit();
        return true;
    });
}

const DMFctDefTag& V5SymbolList::getSymbolsStandardFctDefTag(const EString& name, int number) const
{
    static const DMFctDefTag none;
    return m_pStdMappingTable ? m_pStdMappingTable->getStandardFctDefTag(name, number) : none;
}

int V5SymbolList::getSymbolVariantsNewVariantNumber(const EString& name, int number, int oldVariant) const
{
    return m_pStdMappingTable ? m_pStdMappingTable->getNewVariantNumber(name, number, oldVariant) : -1;
}

bool V5SymbolList::getDoLockSymbol(const EString& name, int number) const
{
    return m_pStdMappingTable && m_pStdMappingTable->getDoLockSymbol(name, number);
}
