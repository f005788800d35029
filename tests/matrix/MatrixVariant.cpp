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
// A member is one variant (SymbolVariant): the variant number, a running number that tells apart the
// members of one variant number (the symbol's component flag stands in its lines), and
// the symbol's lines from its 1100 up to the open variant (with the variant 0 that a later variant is
// matched against, and a drawing of its own so that it is not dropped as empty). The record under test
// follows the setup, with the lines of its "before" in front of it, and the matrix ends the file with
// a line "1110 1,-50,-50,50,50" (the drawing that a record for the next drawing element acts on),
// "1150" and "1151".
#include "MatrixTables.h"

namespace matrix {

namespace {

// The draw command COMMAND of a variant: "1110 <command>,<values>", which the reader numbers 1110
// x 1000 + command.
Row drawn(int command, const Fields& values, const char* before, const char* note, std::vector<Lands> lands = {})
{
    return drawCommand(1110000, command, values, before, note, std::move(lands));
}

} // namespace

const Family& variantFamily()
{
    static const Family family{
        "variant",
        memberList<SymbolVariant>({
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
        }),
        recordList<Row>({
            {1106, {numbers(4)}, "", "position of the main text: x, y, an unused value, attachment code"},
            {1107, {numbers(4)}, "", "position of the second text: x, y, an unused value, attachment code"},
            {1108, {numbers(2)}, "", "an extent of the variant (turned and scaled with it)"},
            {1109,
             {numbers(2)},
             "",
             "an extent of the variant; its second value chooses the offset of terminal texts above"},
            drawn(0, {}, "", "draw command 0: no such command, the variant refuses it"),
            drawn(1, {numbers(4)}, "", "line: start x, y, end x, y"),
            drawn(2, {numbers(4)}, "", "rectangle: first corner x, y, second corner x, y"),
            drawn(3, {numbers(4)}, "", "filled rectangle: first corner x, y, second corner x, y"),
            drawn(4, {numbers(3)}, "", "circle: centre x, y, diameter"),
            drawn(5, {numbers(3)}, "", "filled circle: centre x, y, diameter"),
            drawn(6, {numbers(5)}, "", "arc: centre x, y, start angle, end angle, diameter"),
            drawn(7, {numbers(5)}, "", "segment: centre x, y, start angle, end angle, diameter"),
            drawn(8, {numbers(5)}, "", "filled segment: centre x, y, start angle, end angle, diameter"),
            drawn(9, {}, "",
                  "draw command 9: no such command, the variant refuses it (it counts as drawing all the same)"),
            drawn(10, {numbers(4)}, "",
                  "line attributes for what follows: line type (negative: invisible), pen, pattern length, line width"),
            drawn(11, {numbers(5), language()}, "", "text: x, y, text size, angle, justification, the text",
                  {{6, "DmgText", "text"}}),
            drawn(12, {}, "", "draw command 12: no such command, the variant refuses it"),
            drawn(13, {}, "", "draw command 13: no such command, the variant refuses it"),
            drawn(14, {}, "", "draw command 14: no such command, the variant refuses it"),
            drawn(15, {}, "", "draw command 15: no such command, the variant refuses it"),
            drawn(16, {numbers(2)}, "", "line attributes for what follows: line type, pen (pattern length 4, width 0)"),
            drawn(17, {numbers(4)}, "", "ellipse: centre x, y, x radius, y radius"),
            drawn(18, {numbers(4)}, "", "filled ellipse: centre x, y, x radius, y radius"),
            drawn(19, {fixed("0"), fixed("2"), number()}, "",
                  "polyline: 0, declared point count, flags (1 closed, 3 filled); its points follow"),
            drawn(19, {fixed("1"), numbers(2)}, "1110 19,0,2,0\n1110 19,1,0,0",
                  "a point of the polyline before it: 1, x, y"),
            drawn(20, {numbers(2)}, "", "line width and line end type: a variant does not take this command"),
            drawn(254, {numbers(4)}, "", "shielding rectangle: first corner x, y, second corner x, y"),
            {1111,
             {numbers(12)},
             "",
             "terminal: x, y, right, up, left, down, four values kept with it, x and y of its connection text"},
            {1111, {numbers(10)}, "", "terminal without a connection-text position (ten fields are enough)"},
            {997032,
             {numbers(4), fixed("VEMORA400"), numbers(2), fixed("20010"), numbers(2)},
             "",
             "property placement: configuration, reference point (255: the text before is its master), x, y, layer "
             "name, angle, justification, property, index, docking"},
            {997032,
             {number(), fixed("255"), numbers(2), fixed("VEMORA401"), numbers(2), fixed("P20011"), number()},
             "997032 0,0,200,-40,VEMORA400,0,10,P20010,0",
             "property placement by property name, whose master is the placement before it"},
            {997032,
             {numbers(4), fixed("VEMORA400"), numbers(2), splitText(), number()},
             "",
             "property placement by a property name the host does not have (a name begins with a letter)"},
            {997033, {text()}, "", "a variant record the import ignores"},
            {997039, {number()}, "", "default property set of the variant"},
            {997041, {fixed("VEMORA310")}, "", "layer of the next drawing element, by its layer name"},
            {1150, {}, "", "closes the variant; the records after it go to the symbol"},
        }),
    };
    return family;
}

} // namespace matrix
