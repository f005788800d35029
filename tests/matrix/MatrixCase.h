// One case of the matrix: a record of a family's table written with its text fields marked and
// its numbers unusual, and where its marks are to be found afterwards.
#pragma once

#include "MatrixTables.h"

#include <string>
#include <vector>

namespace matrix {

// A marked field: the value written into it and the part of it that shows the value arrived at
// all (the value up to its comma), to tell a value cut on its way from one that is lost.
struct Mark {
    int field = 0;
    char kind = 't';
    std::string value;
    std::string token;
};

// A record as the matrix writes it.
struct MarkedRecord {
    std::string line; // "16 Mk16f0q,7,..." without its line end
    // Each field as it is written (a binary file writes them one by one).
    std::vector<std::string> fields;
    std::vector<Mark> marks;
    // A field names a file the fixture holds: what the record does with it shows in what the import
    // made, not in a mark.
    bool namesFile = false;
    std::string file; // the name a file field holds
};

// The record with its fields written by their kinds; FILE_NAME is the file of the fixture a file
// field names. The marks end in END, so that a record written twice can hold other marks the
// second time.
MarkedRecord markRecord(const Record& record, const std::string& fileName, char end = 'q');

// The record as marked, with VALUE in FIELD in place of what markRecord wrote there (a number at
// one of its edges).
MarkedRecord withValue(const MarkedRecord& marked, int record, int field, const std::string& value);

// The values a number field of the kind ("n" an integer, "r" a number with a fraction) is written
// with at its edges: 0, a negative number, the largest the field takes and one beyond.
std::vector<std::string> edgesOf(const std::string& kind, long long largest);

// The kinds of the record's fields as markRecord writes them ("t*" three times "t").
std::vector<std::string> fieldKinds(const char* fields);

// Lines of a table ("850 ...\n10 -K1"), each ended by CR LF; "" for none.
std::string linesOf(const char* lines);

// The number of lines of a text (the line of the record that follows it is one more).
int countLines(const std::string& text);

} // namespace matrix
