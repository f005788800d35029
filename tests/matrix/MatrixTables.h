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

#include "MatrixFields.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace matrix {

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

// A record of a family's table as the matrix's runner reads it: its number, its fields as their
// letters (MatrixFields.h: "t,n,=3"), the lines it needs before it, what it holds and where its
// values land. The tables write their rows typed (Row, and the rows of their own of the families
// whose numbers mean something else); the records are made from them.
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

// A row of a table: the record NUMBER with its fields, the lines of the old file it needs before
// it ("852 1,7,0,0,0" before a further connection point 206; "" for none), what it holds and where
// the format puts its values.
struct Row {
    int number;
    Fields fields;
    const char* before = "";
    const char* note = "";
    std::vector<Lands> lands = {};

    Record record() const { return Record{number, fields.letters(), before, note, lands}; }
};

// A member of a family as the matrix's runner reads it: a number and a type whose meaning the
// family's typed member gives (below: an old symbol number and a component-type flag, a document
// type and a running number, ...), the lines the member's file holds before the record under test,
// and what the member is.
struct Member {
    int number;
    int type = 0;
    const char* setup = "";
    const char* note = "";
};

struct Family {
    const char* name; // "component", "page", "header", "form", "macro", "symbol list", ...
    std::vector<Member> members;
    std::vector<Record> records;
};

// A drawing command COMMAND, which the reader numbers FIRST + COMMAND (a drawing string's record 116
// with the command as its sub-number, 116002; a symbol variant's "1110 <command>,<values>",
// 1110002): its first field is the command, then VALUES.
inline Row drawCommand(int first, int command, const Fields& values, const char* before, const char* note,
                       std::vector<Lands> lands = {})
{
    return {first + command, Fields{fixed(std::to_string(command))}.then(values), before, note, std::move(lands)};
}

// The records of typed rows, and the members of typed members (each has record() or member()).
template <typename TypedRow> std::vector<Record> recordList(std::initializer_list<TypedRow> rows)
{
    std::vector<Record> records;
    for (const TypedRow& row : rows)
        records.push_back(row.record());
    return records;
}
template <typename TypedMember> std::vector<Member> memberList(std::initializer_list<TypedMember> members)
{
    std::vector<Member> all;
    for (const TypedMember& member : members)
        all.push_back(member.member());
    return all;
}

// The members of the families, each by what makes it the member.

// A kind of component: its old symbol number and the component-type flag of its record 850 (field
// 3), and the lines it needs after its 850 to be this kind (a box's size, a text's own record).
struct ComponentKind {
    int oldSymbol;
    int componentType;
    const char* lines;
    const char* note;
    Member member() const { return {oldSymbol, componentType, lines, note}; }
};

// A page type: the old type of the page's record 902, and the lines the page needs after its 901
// and 902 (a report page names its form).
struct PageType {
    int oldType;
    const char* lines;
    const char* note;
    Member member() const { return {oldType, 0, lines, note}; }
};

// The project header, the one member of its family.
struct ProjectHeader {
    const char* note;
    Member member() const { return {0, 0, "", note}; }
};

// A document type of a form file: the host document type (255 a plot frame, 0 none), a running
// number that tells apart the members of one document type, the extension the matrix gives the
// form file, the head the file begins with, and what it is.
struct FormKind {
    int documentType;
    int running;
    const char* extension;
    const char* head;
    const char* note;
    // The runner reads the extension from the note: the note begins with it and a colon.
    Member member() const { return {documentType, running, head, kept(std::string(extension) + ": " + note)}; }
};

// A way a macro starts: the record that starts it, a running number that tells apart the members of
// one start record, and the lines that follow the file's first line and start the macro.
struct MacroStart {
    int startRecord;
    int running;
    const char* lines;
    const char* note;
    Member member() const { return {startRecord, running, lines, note}; }
};

// A start of a symbol file: the version its lines give (1000 VERSION), and those lines.
struct SymbolFileStart {
    int version;
    const char* lines;
    const char* note;
    Member member() const { return {version, 0, lines, note}; }
};

// A kind of symbol: its old symbol number, its component flag (record 1103) and the symbol's lines
// from its 1100 on.
struct SymbolKind {
    int oldSymbol;
    int componentFlag;
    const char* lines;
    const char* note;
    Member member() const { return {oldSymbol, componentFlag, lines, note}; }
};

// A variant of a symbol: its variant number, a running number that tells apart the members of one
// variant number, and the symbol's lines from its 1100 up to the open variant.
struct SymbolVariant {
    int variant;
    int running;
    const char* lines;
    const char* note;
    Member member() const { return {variant, running, lines, note}; }
};

// A kind of contactor: its kind (1 to 5; 0 for another value), a running number that tells apart
// the members of one kind, and the definition's header and contacts.
struct ContactorKind {
    int kind;
    int running;
    const char* definition;
    const char* note;
    Member member() const { return {kind, running, definition, note}; }
};

// A parameter file beside the demo project: its version, and whether every number field of the
// parameter under test holds a mark (a value that is no number), which a row without a number field
// does not run.
struct ParameterFileKind {
    int version;
    bool marksInNumberFields;
    const char* note;
    Member member() const { return {version, marksInNumberFields ? 1 : 0, "", note}; }
};

// A way a catalogue is read: by the project import from the project's folder (as the file of the
// demo's name, or as the file a project parameter names), or by the catalogue's import operation in
// an article import mode.
struct CatalogueReading {
    Member reading;
    const char* note;
    Member member() const
    {
        Member with = reading;
        with.note = note;
        return with;
    }
};
// The catalogue beside the project under the demo's name, read by the project import.
inline Member besideProject() { return {1}; }
// The catalogue under the name NAME that the project parameter PARAMETER names, read by the project
// import (the member's setup is the parameter's line).
inline Member namedByParameter(int parameter, const char* name)
{
    return {parameter, 0, kept(std::to_string(parameter) + " " + name)};
}
// The catalogue read by the import operation in article import mode MODE (0 creates, 1 updates, 2
// creates and updates): the member's number is the mode plus 10.
inline Member byOperation(int mode) { return {10 + mode}; }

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
