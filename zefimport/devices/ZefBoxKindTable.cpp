/*
 * Gives each old box symbol number the settings its import follows, held in one constant table
 * that is searched row by row.
 */
#include "devices/ZefBoxKindTable.h"

namespace {
using O = ZefBoxObject;
} // namespace

// -20 repeats the layer, handling and placement type of -21 but makes no host object; -12 differs
// from -11 and -13 only in placement type 3.
const ZefBoxKindRow g_zefBoxKindTable[] = {
    {-105, O::GroupSymbol, 0, 0, 0},
    {-94, O::LocationBox, 307, 0, 0},
    {-22, O::BoxFunction, 305, eBoxArticlesToPage, 0},
    {-21, O::BoxFunction, 310, eBoxPanelCaption, 8},
    {-20, O::None, 310, eBoxPanelCaption, 8},
    {-19, O::MacroBox, 308, 0, 0},
    {-14, O::BoxFunction, 305, eBoxPlugDefinition, 0},
    {-13, O::BoxFunction, 306, eBoxPlc, 0},
    {-12, O::BoxFunction, 306, eBoxPlc, 3},
    {-11, O::BoxFunction, 306, eBoxPlc, 0},
    {-10, O::BoxFunction, 305, 0, 0},
};
const std::size_t g_zefBoxKindTableSize = sizeof(g_zefBoxKindTable) / sizeof(g_zefBoxKindTable[0]);

const ZefBoxKindRow* zefBoxKindOf(int iSymbolNumber)
{
    for (const ZefBoxKindRow& row : g_zefBoxKindTable)
        if (row.iSymbolNumber == iSymbolNumber)
            return &row;
    return nullptr;
}
