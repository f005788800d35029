// The record tables of the old formats, as the matrix of old records reads them: for each family of
// readers (components, pages, the project header, forms, macros, symbol files, catalogues,
// contactor files, project parameters), the members the family has and every record the format
// names for any member of it, with what each field of the record holds. The matrix adds each
// record to each member, with its text fields marked and its numbers unusual, imports the old
// file and holds what became of every mark.
//
// These tables are written from the old formats' record descriptions, not from the converter's
// reader tables: a record the format names and the converter does not know is a row here all the
// same.
#pragma once

#include <string>
#include <vector>

namespace matrix {

// What one field of a record holds, and so what the matrix writes into it. A record's fields are
// given as a comma-separated list of these letters:
//   t  a text: a mark of its own; in the record's last field the mark holds ", " (a comma and a
//      blank), as company names and descriptions do
//   l  an old language text: a mark, as a text of the project's language
//   s  a text of a record that its reader splits at every separator (no field of it takes the rest
//      of the line): a mark without the comma of t, which there would begin a further field
//   g  a device tag, a name or another word the old program reads as one token ("-K1",
//      "=A1+L1-K1", a connection point's name): a mark without blanks or commas, written without
//      the prefix a well-formed tag has, so that a value the name format does not fit shows too
//   n  an integer: an unusual number
//   r  a real number: an unusual number with a fraction
//   d  an old time value (the seconds since 1970, as an integer)
//   f  the name of a file beside the old file: the name of a file the fixture holds, of the kind
//      the note of the record names ("bitmap", "form", "document", "symbol file"); the matrix
//      chooses it
//   =V the value V as it stands (a constant the record needs to mean what it means: "=3" for a
//      record whose first field selects a kind)
//   *  (only last) the field before it repeats: "t*" is any number of text fields (the matrix
//      writes three)
// Where the format puts the value of one field of a record in what the import makes: a property of
// an object of a class (its key as the database file writes it, "20034.0": property 20034, index
// 0), a member of such an object (a key that is no number: "location"), or a setting of the new
// project (the class "setting", the key its name). The matrix judges the field's value there: a
// mark that arrives elsewhere, or a number that arrives otherwise (rounded, cut), is a fault. A
// number field with a destination is also written at its edges (0, a negative number, the largest
// the field takes and one beyond), each of which arrives there or is named.
struct Lands {
    int field;          // the field of the record (0: the first)
    std::string object; // "DMFunction", "DMPage", "DMProject", "DMArticle", "setting", ...; "": any object
    std::string key;
    // A number arrives as the field's value times the scale plus the offset (old units of 0.025 mm
    // as millimetres).
    double scale = 1;
    double offset = 0;
    // The largest value the field takes.
    long long largest = 2147483647;
    // The members (by their number) for which the value lands here; none: every member that no
    // destination of the field names.
    std::vector<int> members = {};
    // Edges that the format reads as "no value", which are not judged as edges ("0" of a cable
    // value: the symbol's error list says it has no cable data; "0" of a plot frame's values 1685
    // and 1686, which the old program writes for a frame without them).
    std::vector<std::string> noValue = {};

    Lands scaled(double by, double plus = 0) const
    {
        Lands lands = *this;
        lands.scale = by;
        lands.offset = plus;
        return lands;
    }
    Lands on(std::vector<int> only) const
    {
        Lands lands = *this;
        lands.members = std::move(only);
        return lands;
    }
    Lands without(std::vector<std::string> edges) const
    {
        Lands lands = *this;
        lands.noValue = std::move(edges);
        return lands;
    }
};

// The key of property PROPERTY, index INDEX, as the database file writes it ("20100.1").
inline std::string keyOf(int property, int index) { return std::to_string(property) + "." + std::to_string(index); }

struct Record {
    int number;
    const char* fields;
    // Lines the record needs before it in its reader ("852 1,7,0,0,0" before a further
    // connection point 206); "" for none.
    const char* before = "";
    // What the record holds, in the old format's words (for the reader of a finding).
    const char* note = "";
    // Where the format puts the values of its fields, for the fields it names.
    std::vector<Lands> lands = {};
};

// A member of a family: a kind of component (its old symbol number and component-type flag), a
// page type, a form's document type, a level of a symbol file.
struct Member {
    int number;
    // The component-type flag of a component's record 850 (field 3); 0 for others.
    int type = 0;
    // Lines a component needs after its record 850 to be this kind (a box's size, a text's own
    // record), a page after its 901 and 902; "" for none.
    const char* setup = "";
    const char* note = "";
};

struct Family {
    const char* name; // "component", "page", "header", "form", "macro", "symbol list", ...
    std::vector<Member> members;
    std::vector<Record> records;
};

// The families, each in its own source file of this folder.
const Family& componentFamily();
const Family& pageFamily();
const Family& headerFamily();
const Family& formFamily();
const Family& macroFamily();
const Family& symbolListFamily();
const Family& symbolFamily();
const Family& variantFamily();
const Family& cableCatalogueFamily();
const Family& plugCatalogueFamily();
const Family& contactorFamily();
const Family& parameterFamily();

} // namespace matrix
