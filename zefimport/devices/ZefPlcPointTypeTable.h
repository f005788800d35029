#pragma once
// The function definitions of PLC connection points by their old point type (record 93): the
// category is 300, the table gives group and id.

#include <cstddef>

struct ZefPlcPointTypeRow {
    int iPointType;
    short sGroup;
    short sId;
};

extern const ZefPlcPointTypeRow g_zefPlcPointTypeTable[];
extern const std::size_t g_zefPlcPointTypeTableSize;

// The row of a point type; null for a type the table does not know.
const ZefPlcPointTypeRow* zefPlcPointTypeOf(int iPointType);
