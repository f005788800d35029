/*
 * Turns a record of a table into the line an old file holds, with text fields that can be
 * recognised after an import. markRecord expands the field kinds through fieldKinds, writes each
 * field by its kind and joins them behind the record number; withValue swaps one field of such a
 * result and joins the line anew. Nothing is kept between calls, so equal arguments give equal
 * records.
 */
#include "MatrixCase.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace matrix {

std::vector<std::string> fieldKinds(const char* fields)
{
    std::vector<std::string> kinds;
    std::stringstream in(fields);
    std::string kind;
    while (std::getline(in, kind, ',')) {
        // The star needs a kind before it: "n,t*" gives n, t, t, t. An empty piece between two
        // commas is skipped and takes up no field index.
        if (kind.size() > 1 && kind.back() == '*') {
            kind.pop_back();
            kinds.insert(kinds.end(), 3, kind);
        } else if (!kind.empty()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

namespace {

// An unusual number for the field: none of the values an old file holds most often (0 to 5,
// multiples of ten).
std::string unusualNumber(std::size_t field)
{
    static const char* const numbers[] = {"7", "13", "17", "11", "19", "23", "29", "31", "37", "41", "43", "47"};
    // The list wraps around after twelve fields, so field 12 is written as 7 again, like field 0.
    return numbers[field % (sizeof numbers / sizeof numbers[0])];
}

std::string markOf(int number, std::size_t field, char end)
{
    // END closes the token, so that field 1 (Mk16f1q) is not found inside field 10 (Mk16f10q). The
    // "n" keeps record -16 (Mk16nf0q) apart from record 16.
    return "Mk" + std::to_string(std::abs(number)) + (number < 0 ? "n" : "") + "f" + std::to_string(field) + end;
}

} // namespace

MarkedRecord markRecord(const Record& record, const std::string& fileName, char end)
{
    MarkedRecord marked;
    const std::vector<std::string> kinds = fieldKinds(record.fields);
    std::string fields;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string& kind = kinds[i];
        std::string value;
        if (kind[0] == '=') {
            value = kind.substr(1);
        } else if (kind == "n") {
            value = unusualNumber(i);
        } else if (kind == "r") {
            value = unusualNumber(i) + ".25";
        } else if (kind == "d") {
            value = "19990907060504";
        } else if (kind == "f") {
            value = fileName;
            marked.namesFile = true;
            marked.file = fileName;
        } else if (kind != "t" && kind != "l" && kind != "s" && kind != "g") {
            throw std::invalid_argument("record " + std::to_string(record.number) +
                                        " has a field of no kind the matrix "
                                        "writes: '" +
                                        kind + "' (MatrixFields.h)");
        } else {
            // Field 3 of record 16 gets the token Mk16f3q; as the last text field its value is
            // "Mk16f3q, Mk16f3z". The z in place of END lets the token show only the part before
            // the comma.
            Mark mark;
            mark.field = static_cast<int>(i);
            mark.kind = kind[0];
            mark.token = markOf(record.number, i, end);
            mark.value = mark.token;
            // The last text field takes the rest of a record's line: a comma and a blank in it are
            // part of the text, as in a company's name and address.
            if (i + 1 == kinds.size() && (kind == "t" || kind == "l"))
                mark.value += ", " + mark.token.substr(0, mark.token.size() - 1) + "z";
            value = mark.value;
            marked.marks.push_back(mark);
        }
        fields += (i ? "," : "") + value;
        marked.fields.push_back(value);
    }
    marked.line = std::to_string(record.number) + (fields.empty() ? "" : " " + fields);
    return marked;
}

MarkedRecord withValue(const MarkedRecord& marked, int record, int field, const std::string& value)
{
    // The marks are copied unchanged, so the mark of a replaced text field would no longer match
    // the line.
    MarkedRecord changed = marked;
    changed.fields.at(static_cast<std::size_t>(field)) = value;
    std::string fields;
    for (std::size_t i = 0; i < changed.fields.size(); ++i)
        fields += (i ? "," : "") + changed.fields[i];
    changed.line = std::to_string(record) + (fields.empty() ? "" : " " + fields);
    return changed;
}

std::vector<std::string> edgesOf(const std::string& kind, long long largest)
{
    if (kind == "r")
        return {"0", "-7.25", std::to_string(largest) + ".25", std::to_string(largest + 1) + ".25"};
    // For a largest value of 32767 this gives 0, -3, 32767 and 32768. LARGEST must lie below the
    // maximum of long long, or the addition overflows.
    return {"0", "-3", std::to_string(largest), std::to_string(largest + 1)};
}

std::string linesOf(const char* lines)
{
    std::string text;
    std::stringstream in(lines ? lines : "");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            text += line + "\r\n";
    return text;
}

int countLines(const std::string& text)
{
    int count = 0;
    // Line ends are counted, so a last line without one does not count.
    for (char c : text)
        count += c == '\n';
    return count;
}

} // namespace matrix
