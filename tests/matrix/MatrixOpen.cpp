#include "MatrixOpen.h"

#include "MatrixFields.h"

#include <algorithm>

namespace matrix {

namespace {

// The fields of a row as the tables write them.
const char* fieldsOf(const Fields& fields) { return fields.letters(); }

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

        // A false alarm: a value named as no number, whose form is imported all the same.
        {"parameter",
         {{5700, 0}},
         1382,
         fieldsOf({file()}),
         nullptr,
         "alone",
         "1382: the form it names is imported, and the value is named as not converted (as no number)"},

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
