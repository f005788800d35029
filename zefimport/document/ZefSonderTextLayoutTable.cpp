/*
 * Maps special-text numbers to their effect on the table layout of a form, as one constant table
 * with a linear search. ZefSonderText looks up its number, reads the values from its text and
 * hands them to the layout together with the row. A further number with an existing target
 * therefore needs just a row here. The rows are grouped by meaning and not sorted by number.
 */
#include "document/ZefSonderTextLayoutTable.h"

namespace {
using T = ZefLayoutTarget;
// The flags are separate bits, so a row can raise several: D | F of -2680 is 1 + 16 = 17.
constexpr unsigned D = ZefLayoutDirectValues;
constexpr unsigned C = ZefLayoutColumnValues;
constexpr unsigned P = ZefLayoutPositions;
constexpr unsigned S = ZefLayoutSecondValues;
constexpr unsigned F = ZefLayoutFirstCountFixed;
}

// The columns are number, target, factor, column index, flags and handled. With the text "35",
// -1482 gives 35 * 0.1 = 3.5 as height value and -2380 gives 35.
const ZefLayoutNumberRow g_layoutNumberRows[] = {
    // height value, in tenths of a millimetre except -2380
    {-2882, T::HeightValue, 0.1, 0, 0, true},
    {-2482, T::HeightValue, 0.1, 0, 0, true},
    {-2380, T::HeightValue, 1.0, 0, 0, true},
    {-1982, T::HeightColumnStepDirection, 0.1, 0, 0, true},
    {-1682, T::HeightValue, 0.1, 0, 0, true},
    {-1582, T::HeightValue, 0.1, 0, 0, true},
    {-1482, T::HeightValue, 0.1, 0, 0, true},
    // number value
    {-2881, T::NumberValue, 1.0, 0, 0, true},
    {-2481, T::NumberValue, 1.0, 0, 0, true},
    {-2381, T::NumberValue, 1.0, 0, 0, true},
    {-1781, T::NumberValue, 1.0, 0, 0, true},
    {-1681, T::NumberValue, 1.0, 0, 0, true},
    {-1581, T::NumberValue, 1.0, 0, 0, true},
    {-1481, T::NumberValue, 1.0, 0, 0, true},
    // table direction
    {-2880, T::TableDirection, 1.0, 0, 0, true},
    {-2684, T::TableDirection, 1.0, 0, 0, true},
    {-2480, T::TableDirection, 1.0, 0, 0, true},
    {-2382, T::TableDirectionFromZero, 1.0, 0, 0, true},
    {-1780, T::TableDirection, 1.0, 0, 0, true},
    {-1680, T::TableDirection, 1.0, 0, 0, true},
    {-1580, T::TableDirection, 1.0, 0, 0, true},
    {-1480, T::TableDirection, 1.0, 0, 0, true},
    // read and not drawn, nothing written
    {-1882, T::None, 1.0, 0, 0, true},
    {-1833, T::None, 1.0, 0, 0, true},
    {-1832, T::None, 1.0, 0, 0, true},
    {-1715, T::None, 1.0, 0, 0, true},
    {-1714, T::None, 1.0, 0, 0, true},
    {-1713, T::None, 1.0, 0, 0, true},
    {-1646, T::None, 1.0, 0, 0, true},
    {-1633, T::None, 1.0, 0, 0, true},
    {-1632, T::None, 1.0, 0, 0, true},
    {-1615, T::None, 1.0, 0, 0, true},
    {-1591, T::None, 1.0, 0, 0, true},
    {-1583, T::None, 1.0, 0, 0, true},
    {-1579, T::None, 1.0, 0, 0, true},
    {-1492, T::None, 1.0, 0, 0, true},
    {-1491, T::None, 1.0, 0, 0, true},
    {-1479, T::None, 1.0, 0, 0, true},
    // values given directly
    {-2782, T::FirstSize, 0.1, 0, D, true},
    {-2781, T::FirstCount, 1.0, 0, D, true},
    {-1381, T::FirstCount, 1.0, 0, D, true},
    {-2683, T::SecondSize, 1.0, 0, D, true},
    {-1384, T::SecondSize, 1.0, 0, D, true},
    {-2682, T::SecondCount, 1.0, 0, D, true},
    {-1383, T::SecondCount, 1.0, 0, D, true},
    {-2681, T::FirstSize, 1.0, 0, D, true},
    {-1382, T::FirstSize, 1.0, 0, D, true},
    {-2680, T::FirstCount, 1.0, 0, D | F, true},
    {-2608, T::NoTableHeader, 1.0, 0, 0, false},
    // second values
    {-2584, T::TableDirectionFromZero, 1.0, 0, S, true},
    {-2583, T::SecondSize, 1.0, 0, S, true},
    {-2582, T::SecondCount, 2.0, 0, S, true},
    {-2581, T::FirstSize, 1.0, 0, S, true},
    {-2580, T::FirstCount, 1.0, 0, S, true},
    {-1385, T::TableDirectionFromZero, 1.0, 0, D, true},
    // positions taken from where the text stands
    {-1981, T::NumberFromColumnStep, 1.0, 0, 0, true},
    {-1904, T::TableStart, 1.0, 0, 0, false},
    {-1885, T::FirstXPosition, 1.0, 0, P, true},
    {-1884, T::SecondXPosition, 1.0, 0, P, true},
    {-1883, T::RowEnd, 1.0, 0, P, true},
    {-1881, T::ColumnStartAndTableEnd, 1.0, 0, P, true},
    {-1880, T::ColumnEnd, 1.0, 0, P, true},
    {-1838, T::XOrigin, 1.0, 0, P, false},
    {-1831, T::YOrigin, 1.0, 0, P, false},
    {-1782, T::HeightAndFirstRow, 0.1, 0, 0, true},
    // columns 4, 3, 2, 1
    {-1490, T::ColumnSize, 0.1, 3, C, true},
    {-1488, T::ColumnSize, 0.1, 2, C, true},
    {-1486, T::ColumnSize, 0.1, 1, C, true},
    {-1484, T::ColumnSize, 0.1, 0, C, true},
    {-1489, T::ColumnCount, 1.0, 3, C, true},
    {-1487, T::ColumnCount, 1.0, 2, C, true},
    {-1485, T::ColumnCount, 1.0, 1, C, true},
    {-1483, T::ColumnCount, 1.0, 0, C, true},
    // the answer of these two depends on the form
    {-1406, T::DropOnDocumentType, 1.0, 0, 0, false},
    {-1400, T::TextSizeValue, 0.1, 0, 0, false},
};

// Counted from the array itself, so an added row is searched without another change. The header
// declares the array without a size, so code elsewhere has to use this count.
const int g_layoutNumberRowCount = static_cast<int>(sizeof(g_layoutNumberRows) / sizeof(g_layoutNumberRows[0]));

// The result points into the constant table: it stays valid while the program runs and must not be
// freed.
const ZefLayoutNumberRow* findLayoutNumberRow(int number)
{
    // The first match wins. No number occurs twice, so the order of the rows has no effect; a
    // second row for the same number would not be reached.
    for (int i = 0; i < g_layoutNumberRowCount; ++i)
        if (g_layoutNumberRows[i].number == number)
            return &g_layoutNumberRows[i];
    return nullptr;
}
