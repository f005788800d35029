#pragma once

#include "frame/ZefTextNumber.h"

#include <memory>

class ZefBaseComponent;
class ZefBaseDocument;

// The factory of one component class: a new, empty component of the document.
typedef std::unique_ptr<ZefBaseComponent> (*ZefCompFactory)(ZefBaseDocument* pDocument);
// An extra test of a row on the old symbol number n and the component-type flag t.
typedef bool (*ZefCompTest)(int n, int t);

// One row of the component factory's dispatch table. Rows are tried in table
// order; the first row whose range holds n and whose test (when it has one)
// answers true decides the class.
struct ZefCompDispatchRow {
    int iFrom;                 // smallest old symbol number of the row
    int iTo;                   // largest old symbol number of the row
    const char* pszClassName;  // the component class the row stands for
    ZefCompFactory pfnCreate;  // null while the class is not converted yet
    ZefCompTest pfnTest;       // null: every n of the range
    bool bReportNumber;        // message 1017 names the number after creation
    ZefTextNumber<0> kindText; // the text that names the kind of component ("a terminal strip")
};

class ZefCompDispatchTable {
public:
    static int getRowCount();
    static const ZefCompDispatchRow& getRow(int i);
    // The row that decides the class of (n, t); the table's last rows cover every number.
    static const ZefCompDispatchRow& findRow(int n, int t);
};
