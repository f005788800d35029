#pragma once
#include "frame/ZefTextNumber.h"

#include <cstddef>

// How the parameter set of an old report page becomes the sort and filter schemas of its
// evaluation block, and the other constant data of the report evaluation blocks.

// Sort schema data by the parameter set's value 1005. otherData replaces data for value 2 on
// pages of type 30 and for value 14 when the set is the project's named set of its type.
struct ZefSortSchemaRow {
    int value1005;
    const wchar_t* data;
    const wchar_t* otherData;
};

extern const ZefSortSchemaRow g_zefSortSchemaTable[];
extern const std::size_t g_zefSortSchemaTableSize;

// A value filter of the parameter set: the value (a filter text, "*" for none), the value
// that negates it, and the property it filters (0: plant and location, 1120 and 1220).
struct ZefValueFilterRow {
    int value;
    int operatorValue;
    unsigned short property;
};

extern const ZefValueFilterRow g_zefValueFilterTable[];
extern const std::size_t g_zefValueFilterTableSize;

// Connection lists by their connection-list type: the value of property 20466 they filter and
// the numbered text that names their filter and new-page schemas.
struct ZefConnectionListRow {
    int connectionListType;
    const wchar_t* value20466;
    ZefTextNumber<0> schemaNameText;
};

extern const ZefConnectionListRow g_zefConnectionListTable[];
extern const std::size_t g_zefConnectionListTableSize;
