/*
 * Looks up built-in plot-frame values by frame number. The rows are compile-time constants: a
 * helper fills in the fields that are equal in all of them, and the table lists the others.
 * Callers get references or pointers into this static table, which they must not free.
 */
#include "frame/ZefFrameDataTable.h"

namespace {

// Every row has row height 0.0, orientation and count value (1204, 1271) at 0, the
// character '0', the length value (1229) at 50.0 and the column count in force. Rows are
// searched in this order.
constexpr ZefFrameDataRow row(int n, double first, double width, int division, int columns, int rows, int frameProperty)
{
    // The values fill the struct by position, so their order must follow its fields; columns and
    // rows come before the frame property.
    return ZefFrameDataRow{n, first, width, division, columns, rows, frameProperty, 0.0, 0, 0, L'0', 50.0, true};
}

// Frames 30 and 31 give a row count and no column count; the other rows do the reverse. Numbers
// 29, 33 and 34 have no row.
constexpr ZefFrameDataRow s_rows[] = {
    //   frame  1683  1684  1685 1687 1688 1686
    row(1, 37, 40, 0, 10, 0, 1),  row(2, 27, 20, 1, 19, 0, 2),   row(3, 23, 16, 1, 24, 0, 2),
    row(4, 47, 50, 1, 8, 0, 1),   row(5, 54, 36, 0, 10, 0, 1),   row(6, 41, 44, 1, 9, 0, 1),
    row(7, 64, 66.5, 0, 6, 0, 1), row(8, 86, 80, 1, 5, 0, 1),    row(9, 61, 16, 1, 20, 0, 2),
    row(10, 27, 28, 1, 14, 0, 2), row(11, 47, 50, 0, 8, 0, 1),   row(12, 10, 10, 1, 39, 0, 2),
    row(13, 27, 20, 1, 19, 0, 1), row(14, 23, 16, 1, 24, 0, 1),  row(15, 61, 16, 1, 20, 0, 1),
    row(16, 27, 28, 1, 14, 0, 1), row(17, 10, 10, 1, 39, 0, 1),  row(18, 37, 40, 1, 10, 0, 1),
    row(19, 60, 46, 0, 8, 0, 1),  row(20, 20, 20, 0, 20, 0, 1),  row(21, 37, 40, 0, 10, 0, 1),
    row(22, 34, 38, 1, 12, 0, 1), row(23, 37, 40, 10, 10, 0, 1), row(24, 20, 20, 1, 20, 0, 1),
    row(25, 54, 52, 1, 8, 0, 1),  row(26, 8, 8, 1, 50, 0, 2),    row(27, 23, 16, 0, 25, 0, 1),
    row(28, 25, 25, 1, 17, 0, 1), row(30, 12, 12, 1, 0, 20, 2),  row(31, 8, 8, 1, 0, 30, 2),
    row(32, 48, 50, 1, 17, 0, 1), row(35, 37, 40, 0, 22, 0, 1),  row(36, 37, 40, 0, 22, 0, 1),
    row(37, 37, 40, 0, 22, 0, 1), row(38, 37, 40, 0, 22, 0, 1),  row(39, 37, 40, 0, 22, 0, 1),
    row(40, 37, 40, 0, 22, 0, 1), row(41, 37, 40, 0, 22, 0, 1),  row(42, 37, 40, 0, 22, 0, 1),
    row(43, 37, 40, 0, 22, 0, 1), row(44, 37, 40, 0, 22, 0, 1),  row(45, 37, 40, 0, 22, 0, 1),
    row(99, 37, 40, 0, 22, 0, 1),
};

} // namespace

int ZefFrameDataTable::getRowCount() { return static_cast<int>(sizeof(s_rows) / sizeof(s_rows[0])); }

// i is a position from 0 to getRowCount() - 1, not checked here, and no frame number: getRow(28)
// is frame 30.
const ZefFrameDataRow& ZefFrameDataTable::getRow(int i) { return s_rows[i]; }

const ZefFrameDataRow* ZefFrameDataTable::findRow(int iFrameNumber)
{
    for (const ZefFrameDataRow& r : s_rows) {
        if (r.iFrameNumber == iFrameNumber)
            return &r;
    }
    return nullptr;
}
