// The project header family of the record matrix: the one project header, and every record that
// stands before the first page: the header values the project object takes or passes over, the
// cable, plug and contactor definitions of the project with their detail records, the texts for
// device tags, the old exporter's messages, and the records that the analyse pass reads before
// the pages (the file's first line, the field separator, the symbol files, the structure of the
// project, its plants and locations).
//
// A header record stands before the first "901".
#include "MatrixTables.h"

namespace matrix {

namespace {

// Record 16 to 25 is cut into eighteen fields by the reader (the last keeps its separators);
// record 24 before the first page into one.

// The detail records of a definition follow their definition.
const char* const kCable = "997008 MXCABLE,1,Matrix cable,3,0,0";
// First field is the wire name (1), second the attribute number (0). This line needs a cable in
// front of it, since a wire belongs to the last cable definition. That is why it is not used alone
// as a setup: the row for 997025 joins kCable, a line break and this text, giving two setup lines,
// and the record under test then completes wire 1 of MXCABLE. Without kCable in front it would be
// the case that a later row covers separately, a wire with no cable definition before it. The
// cable states a wire count of 3, but this setup supplies one wire.
const char* const kWire = "997009 1,0";
// The fields are plug type MXPLUG, its description and a pin count of 2. It is the setup for the
// 997016 row, whose pin name goes to the last plug definition read, so this line must come
// directly before that record's case and not after it. The commas are field separators, so a comma
// added to the description would shift the pin count out of the third field.
const char* const kPlug = "997015 MXPLUG,Matrix plug,2";
// Six fields, in the order of the 997036 row: article number MX-CONTACTOR, description, kind 1
// (within the range 1 to 5), letter code B, an empty additional text, and <> in the place of the
// variant. The two commas after B must both stay: the empty fifth field between them keeps <> in
// sixth place, and with one comma fewer it would be read as the additional text. The 997037 row
// uses this line as its setup, so that its contact has a contactor definition to attach to.
const char* const kContactor = "997036 MX-CONTACTOR,Matrix contactor,1,B,,<>";

} // namespace

// Hands out one table with a single member, the project header, and one row for each record case.
// A row gives the record number, the kinds of its fields in file order, the lines that must
// precede it (empty when it needs none), a description and, where listed, the object and property
// in which a field is expected. Field positions there count from 0: in the 997034 row, {2,
// "DMLocation", "1002.0"} points at the third field, the description, after name and number. The
// number alone does not identify a row, because 997009, 997016 and 997037 appear twice, once with
// their definition as setup and once without it.
const Family& headerFamily()
{
    // Being a local static, the table is built when the function is first called, and the field
    // helpers and the list builders run only then; later calls skip the initialiser. The language
    // also makes this first construction safe when several threads call at once. When editing
    // rows, keep the number and the property in step: 954001 to 954007 go to 10154.1 to 10154.7,
    // changing the index after the point, whereas 28001 to 28014 go to 10201.0 to 10214.0 and
    // 29001 to 29014 to 10301.0 to 10314.0, changing the number before it. So 28005 belongs to
    // 10205.0 and 29005 to 10305.0. For the detail records, an empty setup is itself the case
    // under test, so filling it in would turn the row into its twin.
    static const Family family{
        "header",
        memberList<ProjectHeader>({
            {"the project header: the records before the first page"},
        }),
        recordList<Row>({
            // The file's first line and the reader's field separator.
            {4001,
             {text()},
             "",
             "first line of the file: its number is the version of the format (at most 5700), then a title"},
            {940, {fixed("@KOMMA@")}, "", "field separator of the lines that follow (its first character; a comma here)"},
            // Header texts, times and values of the project.
            {15, {language()}, "", "project header text (language text)", {{0, "DMProject", "10115.0"}}},
            {16, {texts(18)}, "", "project header text"},
            {17, {language(), texts(17)}, "", "project header text (language text)"},
            {18, {texts(18)}, "", "project header text"},
            {19, {language(), texts(17)}, "", "project header text (language text)"},
            {20, {language(), texts(17)}, "", "project header text (language text)"},
            {21, {texts(18)}, "", "project header text"},
            {22, {language(), texts(17)}, "", "project header text (language text)"},
            {23, {language(), texts(17)}, "", "project header text (language text)"},
            {24, {text()}, "", "project header text (before the first page one field)", {{0, "DMProject", "10124.0"}}},
            {25, {texts(18)}, "", "project header text"},
            {26, {text()}, "", "project header text", {{0, "DMProject", "10126.0"}}},
            {27, {text()}, "", "project header text", {{0, "DMProject", "10127.0"}}},
            {30, {text()}, "", "project header text", {{0, "DMProject", "10130.0"}}},
            {968, {text()}, "", "project header text", {{0, "DMProject", "10168.0"}}},
            {31, {time()}, "", "project header time"},
            {33, {time()}, "", "project header time"},
            {34001, {time()}, "", "project header time"},
            {962, {time()}, "", "project header time"},
            {997020, {time()}, "", "project header time (written only when valid)"},
            {951, {language()}, "", "project header text (language text)", {{0, "DMProject", "10151.0"}}},
            {952, {text()}, "", "project header text", {{0, "DMProject", "10152.0"}}},
            {953, {language()}, "", "project header text (language text)", {{0, "DMProject", "10153.0"}}},
            {954001,
             {language()},
             "",
             "first of seven project texts written under one property (index 1)",
             {{0, "DMProject", "10154.1"}}},
            {954002,
             {language()},
             "",
             "second of seven project texts written under one property (index 2)",
             {{0, "DMProject", "10154.2"}}},
            {954003,
             {language()},
             "",
             "third of seven project texts written under one property (index 3)",
             {{0, "DMProject", "10154.3"}}},
            {954004,
             {language()},
             "",
             "fourth of seven project texts written under one property (index 4)",
             {{0, "DMProject", "10154.4"}}},
            {954005,
             {language()},
             "",
             "fifth of seven project texts written under one property (index 5)",
             {{0, "DMProject", "10154.5"}}},
            {954006,
             {language()},
             "",
             "sixth of seven project texts written under one property (index 6)",
             {{0, "DMProject", "10154.6"}}},
            {954007,
             {language()},
             "",
             "seventh of seven project texts written under one property (index 7)",
             {{0, "DMProject", "10154.7"}}},
            {955001, {text()}, "", "header text among the project's texts that the project header does not take"},
            {955002, {text()}, "", "header text among the project's texts that the project header does not take"},
            {955003, {text()}, "", "header text among the project's texts that the project header does not take"},
            {955008, {text()}, "", "project header text", {{0, "DMProject", "10158.0"}}},
            {955009, {text()}, "", "project header text", {{0, "DMProject", "10159.0"}}},
            {955010, {text()}, "", "project header text", {{0, "DMProject", "10160.0"}}},
            {28001, {text()}, "", "text 1 of the first header text block", {{0, "DMProject", "10201.0"}}},
            {28002, {text()}, "", "text 2 of the first header text block", {{0, "DMProject", "10202.0"}}},
            {28003, {text()}, "", "text 3 of the first header text block", {{0, "DMProject", "10203.0"}}},
            {28004, {text()}, "", "text 4 of the first header text block", {{0, "DMProject", "10204.0"}}},
            {28005, {text()}, "", "text 5 of the first header text block", {{0, "DMProject", "10205.0"}}},
            {28006, {text()}, "", "text 6 of the first header text block", {{0, "DMProject", "10206.0"}}},
            {28007, {text()}, "", "text 7 of the first header text block", {{0, "DMProject", "10207.0"}}},
            {28008, {text()}, "", "text 8 of the first header text block", {{0, "DMProject", "10208.0"}}},
            {28009, {text()}, "", "text 9 of the first header text block", {{0, "DMProject", "10209.0"}}},
            {28010, {text()}, "", "text 10 of the first header text block", {{0, "DMProject", "10210.0"}}},
            {28011, {text()}, "", "text 11 of the first header text block", {{0, "DMProject", "10211.0"}}},
            {28012, {text()}, "", "text 12 of the first header text block", {{0, "DMProject", "10212.0"}}},
            {28013, {text()}, "", "text 13 of the first header text block", {{0, "DMProject", "10213.0"}}},
            {28014, {text()}, "", "text 14 of the first header text block", {{0, "DMProject", "10214.0"}}},
            {29001, {text()}, "", "text 1 of the second header text block", {{0, "DMProject", "10301.0"}}},
            {29002, {text()}, "", "text 2 of the second header text block", {{0, "DMProject", "10302.0"}}},
            {29003, {text()}, "", "text 3 of the second header text block", {{0, "DMProject", "10303.0"}}},
            {29004, {text()}, "", "text 4 of the second header text block", {{0, "DMProject", "10304.0"}}},
            {29005, {text()}, "", "text 5 of the second header text block", {{0, "DMProject", "10305.0"}}},
            {29006, {text()}, "", "text 6 of the second header text block", {{0, "DMProject", "10306.0"}}},
            {29007, {text()}, "", "text 7 of the second header text block", {{0, "DMProject", "10307.0"}}},
            {29008, {text()}, "", "text 8 of the second header text block", {{0, "DMProject", "10308.0"}}},
            {29009, {text()}, "", "text 9 of the second header text block", {{0, "DMProject", "10309.0"}}},
            {29010, {text()}, "", "text 10 of the second header text block", {{0, "DMProject", "10310.0"}}},
            {29011, {text()}, "", "text 11 of the second header text block", {{0, "DMProject", "10311.0"}}},
            {29012, {text()}, "", "text 12 of the second header text block", {{0, "DMProject", "10312.0"}}},
            {29013, {text()}, "", "text 13 of the second header text block", {{0, "DMProject", "10313.0"}}},
            {29014, {text()}, "", "text 14 of the second header text block", {{0, "DMProject", "10314.0"}}},
            {959,
             {number()},
             "",
             "project state (3 and 2: a macro project, whose connections are not updated; 0 to 3 are written as 1 "
             "or 2)"},
            {960, {text()}, "", "plant of the project (given to the page names and device tags that hold a plant)"},
            {961, {text()}, "", "location of the project (given to the page names and device tags that hold a location)"},
            // The project's cable definitions.
            {997008,
             {text(), number(), language(), numbers(2), text()},
             "",
             "cable definition: cable type, flags (wire kind, outer shield, inner shielding), description, wire "
             "count, wires per bundle, a sixth field"},
            {997040,
             {text(), number(), real(), real(), real(), real(), real(), number(), language()},
             "",
             "cable definition: cable type, flags, five cross-sections, cross-section code, description"},
            {997009,
             {text(), number()},
             kCable,
             "wire of the last cable definition: wire name, attributes (PE, potential, shield)"},
            {997025,
             {real(), text(), number()},
             kept(std::string(kCable) + "\n" + kWire),
             "completes the last wire of the last cable definition: cross-section, a second field, bundle index"},
            // The project's plug definitions.
            {997015, {text(), language(), number()}, "", "plug definition: plug type, description, pin count"},
            {997016, {text()}, kPlug, "pin name of the last plug definition"},
            // The project's contactor definitions.
            {997036,
             {texts(2), number(), texts(2), number()},
             "",
             "contactor definition: article number, description, kind (1 to 5), letter code (B or E), additional "
             "text, variant"},
            {997037,
             {numbers(3), texts(2)},
             kContactor,
             "contact of the last contactor definition: first number, symbol number, component flag, two "
             "connection point designations"},
            // Detail records with no definition of their kind before them.
            {997009, {text(), number()}, "", "wire with no cable definition before it"},
            {997016, {text()}, "", "pin name with no plug definition before it"},
            {997037, {numbers(3), texts(2)}, "", "contact with no contactor definition before it"},
            // Texts for the main functions of device tags.
            {997043, {text()}, "", "text for the main functions of the device tags of the records 997044 that follow"},
            {997044, {word()}, "997043 Matrix text for a device", "device tag whose main function takes the text before"},
            {997045, {text()}, "", "text for the main functions of the device tags of the records 997046 that follow"},
            {997046,
             {word()},
             "997045 Matrix text for a device",
             "device tag (a trailing colon dropped) whose main function takes the text before"},
            // Messages of the old exporter.
            {997999,
             {number(), text()},
             "",
             "message of the old exporter: its number, and the file it concerns (a file name with its directory)"},
            // The symbol files and the structure of the project.
            {950,
             {file(), file(), file(), file(), file(), file(), file(), file(), file(), file(), file(), file(), file(),
              file(), file(), file()},
             "",
             "the project's symbol files (symbol file names without extension): eight of the first set, then "
             "eight of the second"},
            {970,
             {file(), file(), file(), file(), file(), file(), file(), file()},
             "",
             "the project's symbol files of the second set (symbol file names without extension)"},
            {956, {number()}, "", "structure of the page names (plant, location, document type)"},
            {957, {number()}, "", "structure of the device tags (plant, location, page number taken over)"},
            {958, {number()}, "", "structure of the terminal and plug tags"},
            {963, {number()}, "", "structure of the interruption-point tags"},
            // No structure (1): the cable tags' structure decides whether their names keep a
            // separator of their own. Every structure of 2 to 7 gives what the header's own 966 2
            // gives with the demo's cable format (whose names keep their visible tag), so an
            // unusual number would leave the record nothing to change.
            {966, {fixed("1")}, "", "structure of the cable tags"},
            {997034,
             {text(), number(), language()},
             "",
             "plant of the project: name, number, description",
             {{2, "DMLocation", "1002.0"}}},
            {997035,
             {text(), number(), language()},
             "",
             "location of the project: name, number, description",
             {{2, "DMLocation", "1002.0"}}},
            // Header records the project passes over.
            {964, {text()}, "", "header record the project passes over"},
            {967001, {text()}, "", "header record the project passes over"},
            {967002, {text()}, "", "header record the project passes over"},
            {967003, {text()}, "", "header record the project passes over"},
            {967004, {text()}, "", "header record the project passes over"},
            {32001, {text()}, "", "header record the project passes over"},
            {32002, {text()}, "", "header record the project passes over"},
            {997006, {texts(20)}, "", "header record of twenty fields the project passes over"},
            {997007, {texts(20)}, "", "header record of twenty fields the project passes over"},
            {997011, {texts(7)}, "", "header record of seven fields the project passes over"},
            {997012, {texts(17)}, "", "header record of seventeen fields the project passes over"},
            {997013, {texts(21)}, "", "header record of twenty-one fields the project passes over"},
            {997014, {text()}, "", "header record the project passes over"},
            {997022, {text()}, "", "header record the project passes over"},
            {997026, {texts(8)}, "", "header record of eight fields the project passes over"},
            {997027, {texts(2)}, "", "header record of two fields the project passes over"},
            {997028, {text()}, "", "header record the project passes over"},
            {997029, {text()}, "", "header record the project passes over"},
            // Header records the reader knows and the project header does not take.
            {997023, {texts(16)}, "", "header record of sixteen fields that the project header does not take"},
            {997017, {text()}, "", "record of one field that the project header does not take"},
            {999, {text()}, "", "record of one field that the project header does not take"},
        }),
    };
    // The caller gets a reference to the static object, not a copy, so each call yields the same
    // table and the reference stays valid after the function returns. This holds only while family
    // is static: as an ordinary local it would be destroyed on return and the reference would
    // dangle. The const in the return type keeps callers from changing rows that others share.
    return family;
}


} // namespace matrix
