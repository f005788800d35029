#include "MatrixOpen.h"

#include "MatrixFields.h"

#include <algorithm>

namespace matrix {

namespace {

// The fields of a row as the tables write them.
const char* fieldsOf(const Fields& fields) { return fields.letters(); }

// A record on a box of old symbol -20, whose records are named as skipped, that acts all the same:
// WHAT it does.
OpenRow actsOnSkippedBox(int record, const Fields& fields, const std::string& what)
{
    return {"component",
            {{-20}},
            record,
            fieldsOf(fields),
            nullptr,
            "alone",
            kept(std::to_string(record) + " on a box of old symbol -20, whose records are named as skipped: " + what)};
}

// A number of a record at the edge EDGE: what becomes of it.
OpenRow atEdge(const char* family, std::vector<MemberId> members, int record, const std::string& edge,
               const char* shows)
{
    return {family, std::move(members), record, fieldsOf({number()}), nullptr, kept("edge " + edge), shows};
}

} // namespace

const std::vector<OpenRow>& openRows()
{
    static const std::vector<OpenRow> rows = {
        // Acts only on what the host gives and the stand-in cannot be given here (the move itself is
        // held where a test gives the format).
        {"parameter",
         {{5700, 0}},
         1244,
         "",
         nullptr,
         "alone",
         "the text size of device tags (1244) moves the device tag of a box by the line feeds that begin the "
         "visible-name format the host gives the box; the stand-in gives no function such a format"},

        // Records of a box of old symbol -20, whose records are named as skipped, that act all the same.
        actsOnSkippedBox(956, {fixed("1")}, "it changes the page names of the whole project all the same"),
        actsOnSkippedBox(957, {fixed("1")}, "it changes the device tags of the whole project all the same"),
        actsOnSkippedBox(958, {fixed("1")}, "it changes the terminal and plug tags of the whole project all the same"),
        actsOnSkippedBox(107002, {file()}, "the form it names is in the project"),
        actsOnSkippedBox(202, {numbers(4), file(), language()},
                         "the bitmap is copied, and its position and text are neither written nor named"),
        actsOnSkippedBox(203001, {file()}, "the document is copied"),
        actsOnSkippedBox(108002, {file()}, "the form it names is in the project"),
        actsOnSkippedBox(997034, {text(), number(), language()}, "the plant is in the project"),
        actsOnSkippedBox(997035, {text(), number(), language()}, "the location is in the project"),
        {"parameter",
         {{5700, 0}},
         1382,
         fieldsOf({file()}),
         nullptr,
         "alone",
         "1382: the form it names is imported, and the value is named as not converted (as no number)"},

        // Values read and written nowhere, or written otherwise, for being out of the range of their
        // destination.
        atEdge("component", {}, 26, "-3",
               "a potential arrow's sort number (26) below 0 is written as 65533 without a word"),
        atEdge("component", {}, 26, "2147483647",
               "a potential arrow's sort number (26) above 65535 is written as 65535 without a word"),
        atEdge("component", {}, 280003, "-3",
               "a drawing string's number (280003) below 0 is written nowhere and not named"),
        atEdge("parameter", {{5700, 0}}, 1685, "0", "a plot-frame value 1685 of 0 is written nowhere"),
        atEdge("parameter", {{5700, 0}}, 1685, "2147483648",
               "a plot-frame value 1685 beyond what the field takes is written nowhere and not named"),
        atEdge("parameter", {{5700, 0}}, 1686, "0", "a plot-frame value 1686 of 0 is written otherwise"),
        atEdge("parameter", {{5700, 0}}, 1686, "2147483648",
               "a plot-frame value 1686 beyond what the field takes is written otherwise and not named"),

        // A value in another place than the format puts it.
        {"macro",
         {{600, 2}},
         608,
         fieldsOf({language()}),
         nullptr,
         "alone",
         "the description of a fluid macro is on its macro box, but not on its macro page"},
        {"macro",
         {{600, 2}},
         708,
         fieldsOf({language()}),
         nullptr,
         "alone",
         "the description of a fluid macro is on its macro box, but not on its macro page"},
    };
    return rows;
}

const OpenRow* openRow(const std::string& family, const MemberId& member, int record, const std::string& fields,
                       const std::string& before, const std::string& kase)
{
    const auto same = [&member](const MemberId& id) { return id.number == member.number && id.type == member.type; };
    for (const OpenRow& row : openRows()) {
        if (family != row.family || record != row.record || (*row.kase && kase != row.kase) ||
            (*row.fields && fields != row.fields) || (row.before && before != row.before))
            continue;
        if (row.members.empty() ? std::none_of(row.but.begin(), row.but.end(), same)
                                : std::any_of(row.members.begin(), row.members.end(), same))
            return &row;
    }
    return nullptr;
}

} // namespace matrix
