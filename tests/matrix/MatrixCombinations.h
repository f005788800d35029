// Records in combination: a value and the other source that replaces it (a cable and the cable page
// it names, a definition a device uses and the catalogue, the parts of one device), a record and
// the record that replaces it, the same key twice. One record at a time cannot show what becomes of
// a value another source replaces: each combination is one old file of the demo's with its marked
// records added, and every mark of them arrives (where its row puts it) or a message names it.
#pragma once

#include "MatrixTables.h"

#include <vector>

namespace matrix {

// Lines added to the old file at one place.
struct Insert {
    // The line after which they stand; the line itself is left out when REPLACES is set.
    const char* after;
    bool replaces = false;
    // Lines that stand first, without marks; a line that begins with "! " (left out of the file)
    // must be named by a message of the import.
    const char* lines = "";
    // Then the marked records, in order (MatrixTables.h; "before" is not used here).
    std::vector<Record> records = {};
    // Lines that stand after them.
    const char* then = "";
};

// The old file a combination adds its lines to, and the operation that imports it.
enum class CombinedFile {
    Project,    // the demo project DEMO.ZEF beside the demo's files, imported with its cables made
    SymbolFile, // the demo's symbol file DEMOSYM.ASC, imported into a new symbol library
};

struct Combination {
    const char* name; // names the test
    CombinedFile file;
    std::vector<Insert> inserts;
    const char* shows; // what it shows
};

const std::vector<Combination>& combinations();

} // namespace matrix
