#include "MatrixOpen.h"

#include <algorithm>

namespace matrix {

namespace {

// Every member of a family but the one without a refusal: a plug definition text takes the
// structure records without naming them.
const std::vector<MemberId> kButPlugText = {{-92}};

// The members on which a strip's form (107002) is named as not converted while the project takes it.
const std::vector<MemberId> kStripFormMembers = {{-10},  {-10, 250}, {-10, 254}, {-105}, {-11}, {-12}, {-13}, {-19},
                                                 {-20}, {-21},      {-22},      {-81},  {-82}, {-92}, {-94}};

} // namespace

const std::vector<OpenRow>& openRows()
{
    static const std::vector<OpenRow> rows = {
        // Acts only on what the host gives and the stand-in cannot be given here (the move itself is
        // held where a test gives the format).
        {"parameter", {{5700, 0}}, 1244, "", nullptr, "alone",
         "the text size of device tags (1244) moves the device tag of a box by the line feeds that begin the "
         "visible-name format the host gives the box; the stand-in gives no function such a format"},

        // Records that act where they stand, yet are named as not converted.
        {"component", {}, 956, "=1", nullptr, "alone",
         "956 inside a component changes the page names, and is named as a record the component does not take",
         kButPlugText},
        {"component", {}, 957, "=1", nullptr, "alone",
         "957 inside a component changes the device tags, and is named as a record the component does not take",
         kButPlugText},
        {"component", {}, 958, "=1", nullptr, "alone",
         "958 inside a component changes the terminal and plug tags, and is named as a record the component does "
         "not take",
         kButPlugText},
        {"component", kStripFormMembers, 107002, "f", nullptr, "alone",
         "107002 on a box, a cable or a connection definition line: the form it names is in the project, and the "
         "value is named as not converted"},
        {"component", {{-92}, {-20}}, 202, "n,n,n,n,f,l", nullptr, "alone",
         "202 on a plug definition text, or on a box of old symbol -20, whose records are named as skipped: the "
         "bitmap is copied, and the value is named as not converted, or its position and text are neither written "
         "nor named"},
        {"component", {{-92}, {-20}}, 203001, "f", nullptr, "alone",
         "203001 on a plug definition text, or on a box of old symbol -20, whose records are named as skipped: the "
         "document is copied, and the value is named as not converted"},
        {"component", {{-20}}, 108002, "f", nullptr, "alone",
         "108002 on a box of old symbol -20, whose records are named as skipped: the form it names is in the "
         "project"},
        {"component", {{-20}}, 997034, "t,n,l", nullptr, "alone",
         "997034 on a box of old symbol -20, whose records are named as skipped: the plant is in the project"},
        {"component", {{-20}}, 997035, "t,n,l", nullptr, "alone",
         "997035 on a box of old symbol -20, whose records are named as skipped: the location is in the project"},
        {"page", {}, 922, "f", nullptr, "alone",
         "922 on a page: the document is copied into the project folder, and the value is named as not converted"},
        {"parameter", {{5700, 0}}, 1382, "f", nullptr, "alone",
         "1382: the form it names is imported, and the value is named as not converted (as no number)"},

        // Values read and written nowhere, or written otherwise, for being out of the range of their
        // destination.
        {"component", {}, 232, "n", nullptr, "edge 0", "a terminal's level 232 of 0 is written nowhere and not named"},
        {"component", {}, 232, "n", nullptr, "edge -3",
         "a terminal's level 232 below 0 is written nowhere and not named"},
        {"component", {}, 26, "n", nullptr, "edge -3",
         "a potential arrow's sort number (26) below 0 is written as 65533 without a word"},
        {"component", {}, 26, "n", nullptr, "edge 2147483647",
         "a potential arrow's sort number (26) above 65535 is written as 65535 without a word"},
        {"component", {}, 280003, "n", nullptr, "edge -3",
         "a drawing string's number (280003) below 0 is written nowhere and not named"},
        {"page", {}, 923, "=Q", nullptr, "alone",
         "a page format character (923) that the format table does not know gives the default format without a "
         "word"},
        {"parameter", {{5700, 0}}, 1212, "g", nullptr, "alone",
         "a contact-image table heading (1212) of one word writes nothing, without a word"},
        {"parameter", {{5700, 0}}, 1461, "=Q", nullptr, "alone",
         "a language letter (1461) the language tool does not convert is dropped without a word"},
        {"parameter", {{5700, 0}}, 1685, "n", nullptr, "edge 0", "a plot-frame value 1685 of 0 is written nowhere"},
        {"parameter", {{5700, 0}}, 1685, "n", nullptr, "edge 2147483648",
         "a plot-frame value 1685 beyond what the field takes is written nowhere and not named"},
        {"parameter", {{5700, 0}}, 1686, "n", nullptr, "edge 0", "a plot-frame value 1686 of 0 is written otherwise"},
        {"parameter", {{5700, 0}}, 1686, "n", nullptr, "edge 2147483648",
         "a plot-frame value 1686 beyond what the field takes is written otherwise and not named"},

        // Detail records with no definition of their kind before them (alone, and written three times).
        {"header", {{0}}, 997009, "t,n", "", "", "a wire (997009) before any cable definition is dropped"},
        {"header", {{0}}, 997016, "t", "", "", "a pin (997016) before any plug definition is dropped"},
        {"header", {{0}}, 997037, "n,n,n,t,t", "", "", "a contact (997037) before any contactor definition is dropped"},

        // A value in another place than the format puts it.
        {"macro", {{600, 2}}, 608, "l", nullptr, "alone",
         "the description of a fluid macro is on its macro box, but not on its macro page"},
        {"macro", {{600, 2}}, 708, "l", nullptr, "alone",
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
            (*row.fields && fields != row.fields) ||
            (row.before && before != row.before))
            continue;
        if (row.members.empty() ? std::none_of(row.but.begin(), row.but.end(), same)
                                : std::any_of(row.members.begin(), row.members.end(), same))
            return &row;
    }
    return nullptr;
}

} // namespace matrix
