// The fields of a row of the matrix: what each field of a record holds, and so what the matrix
// writes into it. A row gives its fields as a list of these ({text(), number(), fixed("3")}); the
// matrix writes a text field with a mark of its own and a number field with an unusual number.
// A kind that does not exist does not compile, and a list that cannot mean what it says (a fixed
// value holding the comma that ends a field, a repeated field that is not the last) stops the
// program when the tables are made, naming the row.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace matrix {

class Field {
public:
    // The letter of the kind, as the matrix's runner reads a record's fields ("t", "n", "=3").
    enum class Kind {
        Text,     // t: a mark; in the record's last field the mark holds ", " as company names do
        Language, // l: a mark, as a text of the project's language
        Split,    // s: a mark without the comma of t, for a record split at every separator
        Word,     // g: a mark without blanks or commas (a device tag, a name, a connection point)
        Number,   // n: an unusual integer
        Real,     // r: an unusual number with a fraction
        Time,     // d: an old date and time, 14 digits YYYYMMDDhhmmss
        File,     // f: the name of a file beside the old file, which the matrix chooses
        Fixed,    // =V: the value V as it stands
    };

    Field(Kind kind, std::string value = std::string(), int count = 1, bool repeats = false);

    // The field as the runner reads it: its letters, one for each time it stands ("t,t,t"), "t*"
    // for a field that repeats.
    std::string letters() const;

    Kind kind() const { return m_kind; }
    const std::string& value() const { return m_value; }
    bool repeats() const { return m_repeats; }

private:
    Kind m_kind;
    std::string m_value;
    int m_count;
    bool m_repeats;
};

// A text: a mark of its own.
Field text();
// COUNT texts, one after the other.
Field texts(int count);
// An old language text: a mark, as a text of the project's language.
Field language();
// A text of a record that its reader splits at every separator: a mark without a comma.
Field splitText();
// A device tag, a name or another word the old program reads as one token: a mark without blanks
// or commas, written without the prefix a well-formed tag has.
Field word();
// An integer: an unusual number.
Field number();
// COUNT integers, one after the other.
Field numbers(int count);
// A number with a fraction.
Field real();
// An old date and time: 14 digits, YYYYMMDDhhmmss.
Field time();
// The name of a file beside the old file, of the kind the row's note names ("bitmap", "form"); the
// matrix chooses it.
Field file();
// VALUE as it stands: a constant the record needs to mean what it means ("3" for a record whose
// first field selects a kind). It holds no comma, which would end the field.
Field fixed(const std::string& value);
// FIELD any number of times (the matrix writes three); only the last field of a record repeats.
Field repeated(const Field& field);

// The fields of a record, in order.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<Field> fields);
    Fields(std::vector<Field> fields);

    // The fields as the runner reads them ("t,n,=3"), which the tables keep for the run.
    const char* letters() const;
    const std::vector<Field>& all() const { return m_fields; }
    // These fields followed by MORE.
    Fields then(const Fields& more) const;

private:
    std::vector<Field> m_fields;
};

// A text kept for the whole run (the rows' texts made from parts).
const char* kept(const std::string& text);

} // namespace matrix
