// The records of old macro files, and the ways a macro starts.
//
// A macro file is a text file of exchange records (see DEMO.M1). Its first line is a record whose
// number is at most 5700 (the demo writes "4001 <title>"); the macro head (602 to 605 the box, 607 the
// old file name, 608 the description, 912 the scale, 923 the page format) may stand before or after
// the record that starts the macro: 600 or 901 (with the macro box number) or 750 (with the variant).
// Components follow, each started by "850 x,y,0,<type flag>,<symbol number>,0"; record 751 ends the
// macro. The macro number and the kind of macro come from the import request, not from the file.
//
// A member is one way the macro starts (MacroStart): the record that starts it, a running number
// that tells apart the members of one start record, and the lines that follow the first line and
// start the macro. The record under test follows the setup (with the lines of its "before" in
// front of it), and the matrix ends the file with a free text and "751" (a record that ends the macro
// leaves the text outside it). The bullet of the macro variables is the byte
// 0x95 of the old code page.
#include "MatrixTables.h"

namespace matrix {

const Family& macroFamily()
{
    static const Family family{
        "macro",
        memberList<MacroStart>({
            {600, 0, "600 12",
             "started by 600: variant -1, so the page is named by the macro number alone and the box gets variant 0"},
            {901, 0, "901 12", "started by 901, as by 600"},
            {750, 0, "750 0", "started by 750 with variant 0: the page name gets the letter A"},
            {750, 1, "750 1", "variant 1: letter B"},
            {750, 2, "750 2", "variant 2: letter C"},
            {750, 3, "750 3", "variant 3: letter D"},
            {750, 4, "750 4", "variant 4 lies outside 0 to 3: no letter, and the box gets variant 0"},
            {750, 5, "750", "750 without a field: variant 0"},
            {600, 1, "923 3\n912 2\n602 400\n603 400\n604 4400\n605 3200\n607 STARTER.M1\n600 12",
             "head records before the start record reach the macro all the same"},
            {600, 2, "600 12\n850 1600,1600,0,180,30,0\n853 -V9\n10 -V9",
             "a fluid macro: a component of a fluid-power type flag (180) anywhere in the file makes it one"},
            {600, 3, "600 12\n700 6",
             "record 700 gives the box another number without starting a macro: the box is VEMORA5.6"},
        }),
        recordList<Row>({
            {4001,
             {text()},
             "",
             "the first line of the file: its number passes the header check; nothing reads its text"},
            {0, {text()}, "", "a line that begins with no record number (a damaged line), read as record 0"},
            {940, {fixed("")}, "", "field separator: its first character separates the fields from here on"},
            {998, {text()}, "608 Motor starter", "continues the record before it on a new line"},
            {202,
             {numbers(4), file(), language()},
             "850 1200,1200,0,0,-102,0",
             "bitmap: width, height, a third value, display flags, the bitmap file beside the macro, description; the "
             "file is copied into the project",
             {{5, "DmgImage", "description"}}},
            {202,
             {numbers(4), file(), language()},
             "",
             "bitmap in the macro's head, before its first component: the file is copied all the same"},
            {600,
             {number()},
             "",
             "starts a further macro with this box number (variant -1); the macro open before it is dropped "
             "unfinished"},
            {601, {time()}, "", "time of the macro, as 14 digits YYYYMMDDhhmmss; nothing reads it"},
            {602, {number()}, "", "x of the macro box, in old units"},
            {603, {number()}, "", "y of the macro box, in old units"},
            // The box spans at least the macro's components: a width or height that it exceeds shows.
            {604, {fixed("8800")}, "", "width of the macro box, in old units"},
            {605, {fixed("6400")}, "", "height of the macro box, in old units"},
            {606, {number()}, "", "a head value that nothing reads"},
            {607, {text()}, "", "old file name of the macro: written on the macro box", {{0, "DMMacroBox", "23003.0"}}},
            {608,
             {language()},
             "",
             "description: written on the macro box and, through the property map, on the macro page",
             {{0, "DMMacroBox", "23004.0"}, {0, "DMPage", "11103.0"}}},
            {609, {text()}, "", "a record the macro does not read: handed to the macro, which ignores it"},
            {700, {number()}, "", "the number of the macro box (VEMORA5.<number>) without starting a macro"},
            {702, {time()}, "", "time of the macro, as 601"},
            {707, {text()}, "", "old file name, as 607", {{0, "DMMacroBox", "23003.0"}}},
            {708, {language()}, "", "description, as 608", {{0, "DMMacroBox", "23004.0"}, {0, "DMPage", "11103.0"}}},
            {750,
             {number()},
             "",
             "starts a further macro with this variant; the macro open before it is dropped unfinished"},
            {750, {}, "", "starts a further macro without a variant field: variant 0"},
            {751, {}, "", "ends the macro: it is written and finished here; records after it find no macro"},
            {850,
             {numbers(2), fixed("0"), fixed("0"), fixed("-999"), fixed("0")},
             "",
             "starts a component (here a free text without text record); the macro page is made before the first one"},
            {901, {number()}, "", "starts a further macro, as 600"},
            {909, {number()}, "", "a head value that nothing reads"},
            {912, {number()}, "", "scale of a graphical macro: a page property and the factor of every position"},
            {923, {fixed("3")}, "", "page format character of the head; the macro page keeps its own format"},
            {917, {text()}, "", "a page record that a macro does not read: handed on and ignored"},
            {105,
             {numbers(4), fixed("\x95"
                                "1=Main motor")},
             "850 2000,2800,0,0,-999,0",
             "defines macro variable 1 (bullet, number, =, name; a blank in the name becomes _): no text is drawn, the "
             "variable goes into the placeholder object"},
            {105,
             {numbers(4), fixed("\x95"
                                "1:M1 \x95"
                                "2:P1")},
             "850 2000,2800,0,0,-999,0\n105 0,60,0,0,\x95"
             "1=Motor\n850 2000,3200,0,0,-999,0\n105 0,60,0,0,\x95"
             "2=Pump\n850 2000,3600,0,0,-999,0",
             "a value text: one record of values (M1 for variable 1, P1 for variable 2) in the placeholder object"},
            {105,
             {numbers(4), fixed("\x95 Main motor")},
             "850 2000,2800,0,0,-999,0",
             "a bullet text without = is a value text of its own: a record named by the whole text"},
            {105,
             {numbers(4), fixed("<Plug:\x95"
                                "1=X1>")},
             "850 2000,2800,0,0,-999,0",
             "a text holding <Plug: (or <Socket:) is always a plain text"},
            {105,
             {numbers(4), fixed("Starter for #Motor")},
             "850 2000,2800,0,0,-999,0",
             "a text in sign notation: a macro keeps it as written"},
        }),
    };
    return family;
}

} // namespace matrix
