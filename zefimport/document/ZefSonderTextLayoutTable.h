#pragma once

#include <cstddef>

// The special-text numbers that set the table layout of a form instead of
// drawing a text: what each one writes into the form's layout values, which
// flags it raises, and whether the text is then fully handled (not drawn).

enum class ZefLayoutTarget {
    None,                      // nothing is written
    HeightValue,               // decimal into the height value
    HeightColumnStepDirection, // decimal into height value and column step; table direction 1
    NumberValue,               // whole into the number value
    TableDirection,            // whole into the table direction
    TableDirectionFromZero,    // table direction 1 when the whole value is 0, else 0
    FirstSize,                 // decimal into the first size
    FirstCount,                // whole into the first count
    SecondSize,                // decimal into the second size
    SecondCount,               // whole (times the factor) into the second count
    ColumnSize,                // decimal into column size [index]
    ColumnCount,               // whole into column count [index]
    NumberFromColumnStep,      // number value = (p.x - table start x) / column step
    TableStart,                // the table start point becomes p
    NoTableHeader,             // the no-table-header flag is set
    // The positions targets measure the table from where their texts stand (p): the row height
    // (first size) and the table height (y position) from the y origin, the column width (second
    // size) from its start to its end, and the first and second x positions from the x origin.
    // The form (ZefFormular::writeTableGeometry) writes the row height, the table height over it
    // (the row count), the column width, the second x position, and the first over the second.
    FirstXPosition,         // the first x position from the x origin: first x position += p.x
    SecondXPosition,        // the second x position from the x origin: second x position += p.x
    RowEnd,                 // the row height ends here: first size -= p.y
    ColumnStartAndTableEnd, // the column width starts and the table height ends here:
                            // second size -= p.x; y position -= p.y
    ColumnEnd,              // the column width ends here: second size += p.x
    XOrigin,                // both x positions are measured from here:
                            // second x position -= p.x; first x position -= p.x
    YOrigin,                // the row height and the table height are measured from here:
                            // first size += p.y; y position += p.y
    HeightAndFirstRow,      // decimal into the height value; second whole (1 when none) into the first row
    DropOnDocumentType,     // handled only on forms of document type 15 or 23
    TextSizeValue,          // decimal into the text size value
};

// The number of targets (TextSizeValue is the last). The form's layout values do what a target
// says in a table of one row per target, which the build checks against this number.
constexpr std::size_t kZefLayoutTargetCount = static_cast<std::size_t>(ZefLayoutTarget::TextSizeValue) + 1;

enum ZefLayoutFlag : unsigned {
    ZefLayoutDirectValues = 1,
    ZefLayoutColumnValues = 2,
    ZefLayoutPositions = 4,
    ZefLayoutSecondValues = 8,
    ZefLayoutFirstCountFixed = 16,
};

struct ZefLayoutNumberRow {
    int number; // special-text number (old symbol number)
    ZefLayoutTarget target;
    double factor;  // applied to the value read (0.1 for values given in tenths)
    int index;      // column index 0..3 for the column targets
    unsigned flags; // ZefLayoutFlag bits raised
    bool handled;   // true: nothing is drawn for the text
};

extern const ZefLayoutNumberRow g_layoutNumberRows[];
extern const int g_layoutNumberRowCount;

// The row of a special-text number, null for a number that is no layout value.
const ZefLayoutNumberRow* findLayoutNumberRow(int number);
