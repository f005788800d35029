/*
 * Looks an old size code up in one small table and answers its height or character width, falling
 * back to a fixed pair.
 */
#include "frame/ZefTextSizeTable.h"

namespace {

struct SizeRow {
    int iSize;
    double dHeight;
    double dCharWidth;
};

constexpr SizeRow s_aSizes[] = {
    {2, 1.8, 1.2008}, {3, 2.5, 1.672}, {4, 3.5, 2.3294}, {5, 5.0, 3.3288},
    {6, 7.0, 4.674},  {7, 10.0, 6.65}, {8, 1.55, 1.033},
};
constexpr double s_dOtherHeight = 1.3;
constexpr double s_dOtherCharWidth = 0.8702;

const SizeRow* findSize(int iSize)
{
    for (const SizeRow& row : s_aSizes) {
        if (row.iSize == iSize)
            return &row;
    }
    // Null means the code has no row: size 9 then gives 1.3 and 0.8702.
    return nullptr;
}

} // namespace

double zefTextHeightOfSize(int size)
{
    const SizeRow* pRow = findSize(size);
    return pRow ? pRow->dHeight : s_dOtherHeight;
}

double zefCharWidthOfSize(int size)
{
    const SizeRow* pRow = findSize(size);
    return pRow ? pRow->dCharWidth : s_dOtherCharWidth;
}
