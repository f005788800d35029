#pragma once

// Where the property texts of a connection designation stand relative to the
// connection definition point, by the designation's text angle (quarter turns
// 0..3) and justification code (0..2), with the host attachment they get.

struct ZefDesignationTextOffset {
    int angle;         // quarter turns
    int justification; // old justification code
    double dx;         // millimetres
    double dy;         // millimetres
    int attachment;    // host attachment value
};

// The twelve rows, angle by angle, justification 0 to 2 within each angle.
extern const ZefDesignationTextOffset g_designationTextOffsets[];
extern const int g_designationTextOffsetCount;

// The row of an angle and a justification code. An angle outside 0..3 counts
// in whole turns (4 is 0, -1 is 3); a justification code outside 0..2 takes
// the row of code 0, so a damaged record never reads outside the table.
const ZefDesignationTextOffset& findDesignationTextOffset(int angle, int justification);
