// The records of an old symbol file at the level of one variant of a symbol, and the kinds of
// variants.
//
// An old symbol file (see DEMOSYM.ASC) is a text file of exchange records. Lines before its version
// record "1000 <version>" are skipped by the header check (a version of at most 4000 passes it); the
// library records 1001 to 1013 follow it. Then come the symbols, each "1100 <number>" with its own
// records (1101 name, 1102 description, 1103 component flag, ...), its variants, each opened by "1105
// <variant>", holding drawing records ("1110 <command>,<values>", which the reader numbers 1110 x 1000
// + command), terminals (1111) and property placements (997032) and closed by "1150", and "1151"
// ending the symbol. A symbol is written into the library when its first variant closes, so its own
// records stand before its first 1105; the library header is written at the first 1100, so the library
// records stand before it.
//
// A member is one variant: its number is the variant number, its type a running number that tells
// apart the members of one variant number (the symbol's component flag stands in its setup), its setup
// the symbol's lines from its 1100 up to the open variant (with the variant 0 that a later variant is
// matched against, and a drawing of its own so that it is not dropped as empty). The record under test
// follows the setup, with the lines of its "before" in front of it, and the matrix ends the file with
// a line "1110 1,-50,-50,50,50" (the drawing that a record for the next drawing element acts on),
// "1150" and "1151". Draw commands are written "1110 <command>,<values>": the first field of each row
// is its command.
#include "MatrixTables.h"

namespace matrix {

const Family& variantFamily()
{
    static const Family family{
        "variant",
        {
            {0, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 0: the base variant the others are matched against"},
            {1, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 1\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0\n1111 "
             "100,0,1,0,0,0,0,0,0,0",
             "variant 1 (a quarter turn): its terminals are matched against variant 0 by rotation or mirroring"},
            {2, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 2\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 2 (a half turn): two opposite terminals on one line match both ways (the symmetric case)"},
            {3, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 3\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0\n1111 "
             "100,0,1,0,0,0,0,0,0,0",
             "variant 3 (three quarter turns)"},
            {4, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 4\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 4: no turn of its own, so matching against variant 0 fails (message 2005 in the library)"},
            {5, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 5\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0\n1111 "
             "100,0,1,0,0,0,0,0,0,0",
             "variant 5, as 4"},
            {6, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 6\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 6, as 4"},
            {7, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 7\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0\n1111 "
             "100,0,1,0,0,0,0,0,0,0",
             "variant 7, as 4"},
            {8, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 8\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 8: beyond the orders of renumbering"},
            {16, 0,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 16\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 16 read from the file (the number of the contact image): left out of the grid"},
            {1, 1,
             "1100 500\n1101 MATRIX\n1103 20\n1105 1\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0\n1111 "
             "100,0,1,0,0,0,0,0,0,0",
             "variant 1 without a variant 0: message 2007 in the library"},
            {1, 2,
             "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0\n1150\n1105 1\n1110 1,-100,0,100,0\n1111 -100,0,0,0,1,0,0,0,0,0",
             "variant 1 with another number of terminals than variant 0: message 2003 in the library"},
            {0, 1, "1100 500\n1101 MATRIX\n1103 20\n1105 0",
             "an empty variant 0 of a normally named symbol is written all the same"},
            {0, 2,
             "1100 501\n1101 MATRIXK\n1103 1\n1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1111 "
             "0,100,0,0,0,1,0,0,0,0",
             "variant 0 of a contactor coil (flag 1): a contact-image variant 16 is made from it"},
        },
        {
            {1106, "n,n,n,n", "", "position of the main text: x, y, an unused value, attachment code"},
            {1107, "n,n,n,n", "", "position of the second text: x, y, an unused value, attachment code"},
            {1108, "n,n", "", "an extent of the variant (turned and scaled with it)"},
            {1109, "n,n", "", "an extent of the variant; its second value chooses the offset of terminal texts above"},
            {1110000, "=0", "", "draw command 0: no such command, the variant refuses it"},
            {1110001, "=1,n,n,n,n", "", "line: start x, y, end x, y"},
            {1110002, "=2,n,n,n,n", "", "rectangle: first corner x, y, second corner x, y"},
            {1110003, "=3,n,n,n,n", "", "filled rectangle: first corner x, y, second corner x, y"},
            {1110004, "=4,n,n,n", "", "circle: centre x, y, diameter"},
            {1110005, "=5,n,n,n", "", "filled circle: centre x, y, diameter"},
            {1110006, "=6,n,n,n,n,n", "", "arc: centre x, y, start angle, end angle, diameter"},
            {1110007, "=7,n,n,n,n,n", "", "segment: centre x, y, start angle, end angle, diameter"},
            {1110008, "=8,n,n,n,n,n", "", "filled segment: centre x, y, start angle, end angle, diameter"},
            {1110009, "=9", "",
             "draw command 9: no such command, the variant refuses it (it counts as drawing all the same)"},
            {1110010, "=10,n,n,n,n", "",
             "line attributes for what follows: line type (negative: invisible), pen, pattern length, line width"},
            {1110011,
             "=11,n,n,n,n,n,l",
             "",
             "text: x, y, text size, angle, justification, the text",
             {{6, "DmgText", "text"}}},
            {1110012, "=12", "", "draw command 12: no such command, the variant refuses it"},
            {1110013, "=13", "", "draw command 13: no such command, the variant refuses it"},
            {1110014, "=14", "", "draw command 14: no such command, the variant refuses it"},
            {1110015, "=15", "", "draw command 15: no such command, the variant refuses it"},
            {1110016, "=16,n,n", "", "line attributes for what follows: line type, pen (pattern length 4, width 0)"},
            {1110017, "=17,n,n,n,n", "", "ellipse: centre x, y, x radius, y radius"},
            {1110018, "=18,n,n,n,n", "", "filled ellipse: centre x, y, x radius, y radius"},
            {1110019, "=19,=0,=2,n", "",
             "polyline: 0, declared point count, flags (1 closed, 3 filled); its points follow"},
            {1110019, "=19,=1,n,n", "1110 19,0,2,0\n1110 19,1,0,0", "a point of the polyline before it: 1, x, y"},
            {1110020, "=20,n,n", "", "line width and line end type: a variant does not take this command"},
            {1110254, "=254,n,n,n,n", "", "shielding rectangle: first corner x, y, second corner x, y"},
            {1111, "n,n,n,n,n,n,n,n,n,n,n,n", "",
             "terminal: x, y, right, up, left, down, four values kept with it, x and y of its connection text"},
            {1111, "n,n,n,n,n,n,n,n,n,n", "", "terminal without a connection-text position (ten fields are enough)"},
            {997032, "n,n,n,n,=VEMORA400,n,n,=20010,n,n", "",
             "property placement: configuration, reference point (255: the text before is its master), x, y, layer "
             "name, angle, justification, property, index, docking"},
            {997032, "n,=255,n,n,=VEMORA401,n,n,=P20011,n", "997032 0,0,200,-40,VEMORA400,0,10,P20010,0",
             "property placement by property name, whose master is the placement before it"},
            {997032, "n,n,n,n,=VEMORA400,n,n,s,n", "",
             "property placement by a property name the host does not have (a name begins with a letter)"},
            {997033, "t", "", "a variant record the import ignores"},
            {997039, "n", "", "default property set of the variant"},
            {997041, "=VEMORA310", "", "layer of the next drawing element, by its layer name"},
            {1150, "", "", "closes the variant; the records after it go to the symbol"},
        },
    };
    return family;
}

} // namespace matrix
