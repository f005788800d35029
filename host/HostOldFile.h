#pragma once
// What kind of old file a file of the command line is, told by its first record (and, for an
// exchange file that begins with the header record 4001, by its extension and the records that
// follow): the exchange file of a project, a macro file, a symbol file, a form or plot frame, or
// a contactor definition file. A verb given an old file of another kind says what it is and which
// verb takes it, before anything runs, instead of reading it as its own (a macro file holds the
// record 600 that begins a form, and a project's exchange file is "no exchange file" to a symbol
// import).

#include <initializer_list>
#include <string>

class HostOldFile {
public:
    enum class Kind { Unknown, Project, Macro, SymbolFile, Form, ContactorDefinitions };

    // The kind of the file at the local path; Unknown for a file that is none of them (a text, a
    // binary file, a damaged one: the import reports what it finds) or cannot be read.
    static Kind kindOf(const std::string& localPath);

    // Whether the verb may read the file (given as on the line) as one of the kinds it takes (the
    // first is what the verb reads; a macro import also takes a file that begins like a form,
    // as a macro file may lack the header): a file of another known kind is refused with a
    // message naming what it is and which verb takes it.
    static bool check(const std::string& verb, const std::string& role, const std::string& given,
                      std::initializer_list<Kind> takes);
};
