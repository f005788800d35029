#include "MatrixOpen.h"

#include <algorithm>

namespace matrix {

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
        {"component",
         {{-20}},
         956,
         "=1",
         nullptr,
         "alone",
         "956 on a box of old symbol -20, whose records are named as skipped: it changes the page names of the whole "
         "project all the same"},
        {"component",
         {{-20}},
         957,
         "=1",
         nullptr,
         "alone",
         "957 on a box of old symbol -20, whose records are named as skipped: it changes the device tags of the whole "
         "project all the same"},
        {"component",
         {{-20}},
         958,
         "=1",
         nullptr,
         "alone",
         "958 on a box of old symbol -20, whose records are named as skipped: it changes the terminal and plug tags of "
         "the whole "
         "project all the same"},
        {"component",
         {{-20}},
         107002,
         "f",
         nullptr,
         "alone",
         "107002 on a box of old symbol -20, whose records are named as skipped: the form it names is in the "
         "project"},
        {"component",
         {{-20}},
         202,
         "n,n,n,n,f,l",
         nullptr,
         "alone",
         "202 on a box of old symbol -20, whose records are named as skipped: the bitmap is copied, and its position "
         "and text are neither written nor named"},
        {"component",
         {{-20}},
         203001,
         "f",
         nullptr,
         "alone",
         "203001 on a box of old symbol -20, whose records are named as skipped: the document is copied"},
        {"component",
         {{-20}},
         108002,
         "f",
         nullptr,
         "alone",
         "108002 on a box of old symbol -20, whose records are named as skipped: the form it names is in the "
         "project"},
        {"component",
         {{-20}},
         997034,
         "t,n,l",
         nullptr,
         "alone",
         "997034 on a box of old symbol -20, whose records are named as skipped: the plant is in the project"},
        {"component",
         {{-20}},
         997035,
         "t,n,l",
         nullptr,
         "alone",
         "997035 on a box of old symbol -20, whose records are named as skipped: the location is in the project"},
        {"parameter",
         {{5700, 0}},
         1382,
         "f",
         nullptr,
         "alone",
         "1382: the form it names is imported, and the value is named as not converted (as no number)"},

        // Values read and written nowhere, or written otherwise, for being out of the range of their
        // destination.
        {"component",
         {},
         26,
         "n",
         nullptr,
         "edge -3",
         "a potential arrow's sort number (26) below 0 is written as 65533 without a word"},
        {"component",
         {},
         26,
         "n",
         nullptr,
         "edge 2147483647",
         "a potential arrow's sort number (26) above 65535 is written as 65535 without a word"},
        {"component",
         {},
         280003,
         "n",
         nullptr,
         "edge -3",
         "a drawing string's number (280003) below 0 is written nowhere and not named"},
        {"parameter", {{5700, 0}}, 1685, "n", nullptr, "edge 0", "a plot-frame value 1685 of 0 is written nowhere"},
        {"parameter",
         {{5700, 0}},
         1685,
         "n",
         nullptr,
         "edge 2147483648",
         "a plot-frame value 1685 beyond what the field takes is written nowhere and not named"},
        {"parameter", {{5700, 0}}, 1686, "n", nullptr, "edge 0", "a plot-frame value 1686 of 0 is written otherwise"},
        {"parameter",
         {{5700, 0}},
         1686,
         "n",
         nullptr,
         "edge 2147483648",
         "a plot-frame value 1686 beyond what the field takes is written otherwise and not named"},

        // A value in another place than the format puts it.
        {"macro",
         {{600, 2}},
         608,
         "l",
         nullptr,
         "alone",
         "the description of a fluid macro is on its macro box, but not on its macro page"},
        {"macro",
         {{600, 2}},
         708,
         "l",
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
