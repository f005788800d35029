/*
 * Holds the offsets and attachments of designation texts and finds a row by computing its index,
 * so the rows must stay sorted by angle and then justification.
 */
#include "document/ZefConnectionDesignationOffsets.h"

const ZefDesignationTextOffset g_designationTextOffsets[] = {
    // angle, justification, dx, dy, attachment
    {0, 0, 1.0, 0.5, 10},  {0, 1, 0.0, 0.5, 11},  {0, 2, -0.5, 0.5, 12},  {1, 0, 0.0, 0.0, 1},
    {1, 1, -0.5, 0.0, 11}, {1, 2, -0.5, 0.0, 12}, {2, 0, -1.0, -0.5, 10}, {2, 1, 0.0, -0.5, 11},
    {2, 2, 1.0, -0.5, 12}, {3, 0, 0.5, -0.5, 10}, {3, 1, 0.5, 0.0, 11},   {3, 2, 0.0, 0.0, 3},
};

const int g_designationTextOffsetCount =
    static_cast<int>(sizeof(g_designationTextOffsets) / sizeof(g_designationTextOffsets[0]));

const ZefDesignationTextOffset& findDesignationTextOffset(int angle, int justification)
{
    int a = angle % 4;
    if (a < 0)
        a += 4;
    const int j = (justification >= 0 && justification <= 2) ? justification : 0;
    // Angle -1 with code 2 gives a = 3 and index 3 * 3 + 2 = 11, the last row.
    return g_designationTextOffsets[a * 3 + j];
}
