/*
 * Holds three constant tables that decide which property texts a symbol gets and where they stand,
 * with two linear searches over them. A symbol type selects a row of the first table; where that
 * row says NumberTable, a key can select a fixed position from the second, and the third lists the
 * texts that go with MainAndSecond. The searches return pointers into static data, which stay
 * valid and must not be freed.
 */
#include "symbols/V5PropertyTextTable.h"

#include "frame/ZefPropertyId.h"

// clang-format off
const V5PropertyTextRow g_v5PropertyTextTable[] = {
    // type, main,                            layer, place,                            second,                            layer, more,                        layer
    {0,  ZefPropertyId::DeviceTag,          403, V5PropertyTextPlace::NumberTable,   24300,                             442, 0,                             0},
    {2,  ZefPropertyId::DisplayedText20036, 420, V5PropertyTextPlace::NumberTable,   0,                                 0,   0,                             0},
    {5,  ZefPropertyId::DisplayedText20036, 420, V5PropertyTextPlace::NumberTable,   0,                                 0,   0,                             0},
    {3,  ZefPropertyId::DisplayedText20037, 425, V5PropertyTextPlace::NumberTable,   ZefPropertyId::PlcTextA,           441, 0,                             0},
    {4,  ZefPropertyId::DisplayedText20037, 425, V5PropertyTextPlace::NumberTable,   ZefPropertyId::PlcTextA,           441, 0,                             0},
    {9,  ZefPropertyId::DeviceTag,          401, V5PropertyTextPlace::MainLeft,      0,                                 0,   ZefPropertyId::TemplateNumber, 422},
    {10, ZefPropertyId::DeviceTag,          402, V5PropertyTextPlace::MainLeft,      0,                                 0,   ZefPropertyId::TemplateNumber, 423},
    {11, ZefPropertyId::DeviceTag,          402, V5PropertyTextPlace::MainLeft,      20304,                             443, ZefPropertyId::TemplateNumber, 423},
    {12, ZefPropertyId::DeviceTag,          400, V5PropertyTextPlace::MainAndSecond, ZefPropertyId::DisplayedText20300, 440, 0,                             0},
};

// The rows form four groups, each with one position and attachment: (0, 2) with 8, (-2, 0) with 6,
// (0, -1) with 2 and (0, 5) with 8. No key repeats; a second row of the same key would never be
// found.
const V5PropertyTextNumberRow g_v5PropertyTextNumberTable[] = {
    {0,    0.0,  2.0, 8}, {2,    0.0,  2.0, 8}, {10,   0.0,  2.0, 8}, {12,   0.0,  2.0, 8},
    {2840, 0.0,  2.0, 8}, {2850, 0.0,  2.0, 8},
    {1,   -2.0,  0.0, 6}, {3,   -2.0,  0.0, 6}, {11,  -2.0,  0.0, 6}, {13,  -2.0,  0.0, 6},
    {2860, -2.0, 0.0, 6}, {2870, -2.0, 0.0, 6},
    {100,  0.0, -1.0, 2}, {120,  0.0, -1.0, 2}, {130,  0.0, -1.0, 2}, {140,  0.0, -1.0, 2},
    {2900, 0.0, -1.0, 2}, {2990, 0.0, -1.0, 2}, {3030, 0.0, -1.0, 2}, {3220, 0.0, -1.0, 2},
    {102,  0.0,  5.0, 8}, {122,  0.0,  5.0, 8}, {132,  0.0,  5.0, 8}, {142,  0.0,  5.0, 8},
    {2910, 0.0,  5.0, 8}, {3000, 0.0,  5.0, 8}, {3040, 0.0,  5.0, 8}, {3230, 0.0,  5.0, 8},
};

// Row order is the chain order and must not be sorted by layer: the second text has layer 504, the
// third 501.
const V5PropertyTextChainRow g_v5PropertyTextChainTable[] = {
    {ZefPropertyId::PotentialCode,      0, 500},
    {ZefPropertyId::LanguageText20901,  1, 504},
    {ZefPropertyId::FunctionDefinition, 0, 501},
    {ZefPropertyId::EngravingText,      0, 502},
    {ZefPropertyId::MountingLocation,   0, 503},
};
// clang-format on

const std::size_t g_v5PropertyTextTableSize = sizeof(g_v5PropertyTextTable) / sizeof(g_v5PropertyTextTable[0]);
// Counted here because the header declares the array without a bound, so sizeof needs the
// initialiser in view.
const std::size_t g_v5PropertyTextNumberTableSize =
    sizeof(g_v5PropertyTextNumberTable) / sizeof(g_v5PropertyTextNumberTable[0]);
const std::size_t g_v5PropertyTextChainTableSize =
    sizeof(g_v5PropertyTextChainTable) / sizeof(g_v5PropertyTextChainTable[0]);

// The first row of the type wins: type 11 stops at i = 7. A type without a row, such as 1 or 6,
// gives null, which callers must test for.
const V5PropertyTextRow* zefLookupPropertyText(V5SymbolType type)
{
    for (std::size_t i = 0; i < g_v5PropertyTextTableSize; ++i)
        if (g_v5PropertyTextTable[i].symbolType == type)
            return &g_v5PropertyTextTable[i];
    return nullptr;
}

// Key 0 is an ordinary row here, not a sign for "none"; only a null result means that the key has
// no fixed place.
const V5PropertyTextNumberRow* zefLookupPropertyTextNumber(int key)
{
    for (std::size_t i = 0; i < g_v5PropertyTextNumberTableSize; ++i)
        if (g_v5PropertyTextNumberTable[i].key == key)
            return &g_v5PropertyTextNumberTable[i];
    return nullptr;
}
