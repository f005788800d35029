#pragma once

#include <corekit/EString.h>

#include <cstdint>
#include <map>

// Key of a symbol mapping table: old symbol number and name. The variant is read from the
// entry but takes no part in ordering or look-up.
class ZefSymbolMappingKey {
public:
    ZefSymbolMappingKey() = default;
    ZefSymbolMappingKey(std::int16_t number, const EString& name, std::int16_t variant = -1)
        : m_sName(name), m_sNumber(number), m_sVariant(variant)
    {}
    bool operator<(const ZefSymbolMappingKey& other) const
    {
        if (m_sNumber != other.m_sNumber)
            return m_sNumber < other.m_sNumber;
        return m_sName < other.m_sName;
    }

    EString m_sName;
    std::int16_t m_sNumber = -1;
    std::int16_t m_sVariant = -1;
};

// The new symbol an old one becomes: number (-1: none) and name.
class ZefSymbolMappingValue {
public:
    std::int16_t m_sNumber = -1;
    EString m_sName;
};

// One symbol mapping table of an exchanged library: the defaults of the list "Entries" of
// "COMPANY.ZefImport.SymbolMapping.<base file>.<table name>", each "n,NAME[,m]=N,NAME2": old
// symbol n named NAME (variant m) becomes new symbol N named NAME2. The first entry of an old
// number and name stays.
class ZefSymbolMappingTable {
public:
    ZefSymbolMappingTable() = default;
    ZefSymbolMappingTable(const ZefSymbolMappingTable&) = default;
    ZefSymbolMappingTable& operator=(const ZefSymbolMappingTable&) = default;
    virtual ~ZefSymbolMappingTable() = default;

    // Keeps both names, empties the table and reads it; false for an empty base file or a
    // list without entries.
    bool init(const EString& baseFile, const EString& tableName);
    bool read();
    // The value of the key's number and name, or (-1, "").
    ZefSymbolMappingValue lookup(const ZefSymbolMappingKey& key) const;

    std::size_t size() const { return m_map.size(); }

private:
    EString m_sBaseFile;
    EString m_sTableName;
    std::map<ZefSymbolMappingKey, ZefSymbolMappingValue> m_map;
};
