#pragma once

#include <corekit/EString.h>

#include <cstdint>

// The conversions of particular old project parameters into settings of the new
// project. A parameter number listed here is handled only by its rows (all rows of
// the number, in table order); every other number goes to the mapping-driven import.

// Where a row writes.
enum class ZefConvTarget : std::uint8_t {
    None, // the parameter is consumed without a write
    Bool, // plain project setting
    Int,
    Long,
    ULong,
    Double,
    String,
    SchemeBool, // scheme setting on a scheme setting path
    SchemeInt,
    SchemeUInt,
    SchemeString,
    PreSel,          // scheme text, the seven "PreSelCables" keys made present first
    LayerTextSize,   // text size of a layer named by its key
    LayerVisible,    // visibility of a layer id (on screen and printer)
    Generic,         // the mapping-driven import, with the entry as it is
    GenericCopy,     // the mapping-driven import of a copy whose target is the row's key
    GenericFormName, // as GenericCopy with type text and the mapped form name as value
    Special          // a conversion of its own, chosen by the row's special code
};

// How a row computes its value from the parameter's text.
enum class ZefConvValue : std::uint8_t {
    None,
    Text,         // the text itself
    Integer,      // the integer reading (0 when it does not convert)
    Unsigned,     // the unsigned reading
    Bool,         // the bool reading
    Const,        // the row's constant number (or constant text when the row has one)
    IntMap,       // by the integer through the row's map, else the row's fallback
    CharMap,      // by the first character through the row's map, else the fallback
    TextMap,      // by the whole text through the row's map, else the fallback
    TextSize,     // the integer, less 1 when it is greater than 1
    BoolAndParam, // the bool, and the integer of the consulted parameter is not 0
    FluidFlag     // the fluid-content flag of the project import
};

// Conversions that are not expressed by a value rule.
enum class ZefConvSpecial : std::uint8_t {
    None,
    ContactorDisplayBitMask, // 1210
    ContactBits2And19,       // 1368
    ContactBits22And23,      // 1369
    ContactBits20And21,      // 1372
    ContactBits3And24,       // 1373
    ContactTableSize,        // 1270
    TableHeadings,           // 1212
    CrossReferenceBlock,     // 1214 and 1220
    PageCounting,            // 1204
    FuncTextReplace,         // 1305
    ShieldName,              // 1303, 1304
    UnitOfCableLength,       // 1324
    ElectricalWireUnit,      // 1325
    WireCrossSection,        // 1366
    OwnTargetCount,          // 1223
    FirstLanguageList,       // 1461 to 1475
    SecondLanguageList,      // 1476
    FluidWireNumbering       // 1900, 1903, 1906, 1909
};

// Fallback meaning "write nothing".
constexpr int kZefConvSkip = -2147483647 - 1;

struct ZefConvMapEntry {
    int iKey;             // integer or character code (IntMap, CharMap)
    const wchar_t* pText; // whole text (TextMap)
    int iValue;
};

struct ZefProjectParamConversionRow {
    int iNumber;
    ZefConvTarget eTarget;
    ZefConvValue eValue;
    const wchar_t* pScheme;      // scheme setting path of scheme targets
    const wchar_t* pKey;         // setting key, key suffix when pList is set, layer name
    const wchar_t* const* pList; // null-terminated list of middle parts: key = prefix + part + pKey
    const wchar_t* pPrefix;      // prefix of listed keys
    int iIndex;                  // value index, layer id, or the other parameter (Special)
    const ZefConvMapEntry* pMap;
    int iMapCount;
    int iFallback;             // fallback of a map, or the constant of Const
    const wchar_t* pConstText; // constant text of Const rows writing texts
    int iParam;                // consulted parameter (BoolAndParam, CrossReferenceBlock)
    double dConst;             // constant of Const rows writing doubles
    ZefConvSpecial eSpecial;
};

class ZefProjectParamConversionTable {
public:
    static int getRowCount();
    static const ZefProjectParamConversionRow& getRow(int i);
    // The rows of a parameter number, as [first, first + count); count 0 when the
    // number has no conversion of its own.
    static int findRows(int iNumber, int& iFirst);
    // Number of keys a row writes (the listed keys, else 1).
    static int getKeyCount(const ZefProjectParamConversionRow& row);
    // The i-th key of a row: prefix, list part and key joined for listed keys.
    static EString getKey(const ZefProjectParamConversionRow& row, int i);

    // Whether the row reads a number from the parameter's text: a number reading, or a map whose
    // keys are all numbers (texts of digits, or digit characters).
    static bool readsANumber(const ZefProjectParamConversionRow& row);

    // The crafts whose connection settings the rows write.
    static const wchar_t* const* getCrafts();
};
