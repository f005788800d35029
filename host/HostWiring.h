#pragma once
// What q7host shows of the wiring of an imported project: counts of cables, terminals, terminal
// strips, pins, plugs and shields for the summary, and one line per cable name.
#include <storeids/DbObjectId.h>

// "wiring: N cables, N terminals, N terminal strips, N pins, N plugs, N shields, N connection
// definition points".
void printWiringSummary(DbDatabaseId db);
// One line per cable name, in the order the cables were made: name, cable type, wire count,
// cross-section with its unit and the pages the cable is drawn on.
void printCableList(DbDatabaseId db);
