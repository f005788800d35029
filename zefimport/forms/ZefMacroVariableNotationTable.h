#pragma once
// The marks of the two old notations of schematics-generator variables.
//
// Bullet notation: the bullet followed by a variable number. A definition text names a
// variable (bullet, number, definition mark, name); a value text gives one record of values
// (pieces of bullet, number, value mark, value, separated by blanks).
// Sign notation: the variable sign ('#' unless the user sets another) followed by a name that
// ends at a name terminator, or by a name between the name brackets.
// Texts that hold a foreign-data prefix (plugs, sockets) are never variable texts.
#include <cstddef>
#include <vector>

#include <corekit/EString.h>

enum class ZefVariableMark {
    Bullet,         // starts a variable number (bullet notation)
    DefinitionMark, // between number and name of a definition text
    ValueMark,      // between number and value, and after the value, in a value text
    DefaultSign,    // the variable sign while the user sets none
    NameTerminator, // ends a name after the sign (the sign itself ends one too)
    NameOpen,       // opens a bracketed name, and a converted name
    NameClose,      // closes it
    Pipe,           // a pipe in a name is escaped by the escape mark in front of it
    PipeEscape,
    ForeignPrefix, // a text holding one of these is plug or socket data
};

struct ZefVariableNotationRow {
    ZefVariableMark mark;
    const wchar_t* text;
};

extern const ZefVariableNotationRow g_zefVariableNotationTable[];
extern const std::size_t g_zefVariableNotationTableSize;

// The first character of the first row of a mark ('\0' when there is none).
wchar_t zefVariableMarkChar(ZefVariableMark mark);
// The texts of every row of a mark, in table order.
std::vector<EString> zefVariableMarkTexts(ZefVariableMark mark);
