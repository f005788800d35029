#pragma once

#include <corekit/EObject.h>
#include <corekit/EString.h>
#include <projmodel/DMFctDefTag.h>

#include <map>

// Key of a standard function-definition table: symbol number and name. The third number of
// an entry is kept but takes no part in ordering or look-up.
class ZefSymbolStdMappingKey {
public:
    ZefSymbolStdMappingKey() = default;
    ZefSymbolStdMappingKey(int number, const EString& name, int third = 0)
        : m_sName(name), m_iNumber(number), m_iThird(third)
    {}
    bool operator<(const ZefSymbolStdMappingKey& other) const
    {
        if (m_iNumber != other.m_iNumber)
            return m_iNumber < other.m_iNumber;
        return m_sName < other.m_sName;
    }

    EString m_sName;
    int m_iNumber = 0;
    int m_iThird = 0;
};

// What an imported symbol receives: its function-definition tag, the new variant of each old
// variant 0 to 3 (-1: none) and whether the symbol is locked.
class ZefSymbolStdMapping {
public:
    ZefSymbolStdMapping() = default;
    ZefSymbolStdMapping(const ZefSymbolStdMapping&) = default;
    ZefSymbolStdMapping& operator=(const ZefSymbolStdMapping&) = default;
    ~ZefSymbolStdMapping() = default;

    DMFctDefTag m_fctDefTag;
    int m_aiNewVariant[4] = {-1, -1, -1, -1};
    bool m_bLockSymbol = false;
};

// The standard function-definition table of one base file: the defaults of the list
// "Entries" of "COMPANY.ZefImport.SymbolMapping.<base file>.StdFctDef", each
// "n,NAME,m=TAG,V0,V1,V2,V3,LOCK" (a variant letter A is variant 0, B variant 1, empty none).
// The first entry of a number and name stays.
class ZefSymbolStdMappingTable : public EObject {
public:
    ZefSymbolStdMappingTable() = default;
    ZefSymbolStdMappingTable(const ZefSymbolStdMappingTable&) = default;
    ZefSymbolStdMappingTable& operator=(const ZefSymbolStdMappingTable&) = default;
    ~ZefSymbolStdMappingTable() override = default;

    EString getClassName() const override { return L"ZefSymbolStdMappingTable"; }

    // Empties the table and reads it.
    bool init(const EString& baseFile);
    // False for an empty base file or a list without entries.
    bool read(const EString& baseFile);

    // The tag of a symbol, or an empty tag shared by every miss.
    const DMFctDefTag& getStandardFctDefTag(const EString& name, int number) const;
    // The new variant of old variant 0 to 3; -1 for another old variant, a missing symbol or
    // an entry that gives none.
    int getNewVariantNumber(const EString& name, int number, int oldVariant) const;
    bool getDoLockSymbol(const EString& name, int number) const;

    std::size_t size() const { return m_map.size(); }

private:
    const ZefSymbolStdMapping* find(const EString& name, int number) const;

    std::map<ZefSymbolStdMappingKey, ZefSymbolStdMapping> m_map;
};
