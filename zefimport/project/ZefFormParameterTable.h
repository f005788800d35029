#pragma once
#include <cstddef>

// Old project parameters that name the default form of a kind of report page:
// a non-empty parameter adds the form {name, host document type, old type} to the
// forms of the project, in the order of this table.
struct ZefFormParameterRow {
    int parameter;
    signed char hostDocumentType;
    int oldType;
};

extern const ZefFormParameterRow g_zefFormParameterTable[];
extern const std::size_t g_zefFormParameterTableSize;
