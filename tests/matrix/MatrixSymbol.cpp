// The records of an old symbol file at the level of one symbol, and the kinds of symbols.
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
// A member is one kind of symbol: its number is the old symbol number, its type the component flag
// (record 1103), its setup the symbol's lines from its 1100 on. The matrix writes the demo's symbol
// file up to its last symbol (numbers 600 and above are free there; a member that needs a number the
// demo uses, such as W with 15, takes the place of the demo's symbol), then the member's setup, the
// record under test (with the lines of its "before" in front of it) and this end of the symbol:
//     1105 0
//     1110 1,0,-100,0,100
//     1111 0,-100,0,1,0,0,0,0,0,0
//     1111 0,100,0,0,0,1,0,0,0,0
//     1150
//     1151
// Symbol kinds by record 997030 and the symbol numbers they single out count only when the file is
// read into the host's standard symbol library (its name stands in the file's path).
#include "MatrixTables.h"

namespace matrix {

// Hands out the table of symbol members and symbol-level records. In the shown rows, a member's
// number and type repeat its setup's 1100 and 1103 lines, so each change has to be made in both
// places: {711, 20, ...} goes with "1100 711" and "1103 20". The number alone is no unique key,
// since 15 stands for W with flag 20 and again for S15 with flag 0; the number and type together
// tell the two apart. No setup opens a variant with 1105, which is why the rows for 1106, 1150 and
// the refused records meet a symbol that has none open.
const Family& symbolFamily()
{
    // Built once, on the first call, so its use does not depend on the order in which static
    // objects of other source files are set up. The braces fill the name, the members and the
    // records by position. Landing fields count from 0: in 997030 with "n,t", field 1 is the kind
    // text, which lands in 16010, while field 0 is the kind itself. The landing of 997042 is tied
    // to members 711, 712 and 724, the setups with kinds 11, 12 and 24, and leaves out the value
    // "0"; renumbering one of those members means changing that list too.
    static const Family family{
        "symbol",
        {
            {5, 1, "1100 5\n1101 K\n1103 1",
             "a contactor coil (flag 1): flags 0 to 15, 50 and 51 get a contact-image variant 16 made from variant 0"},
            {600, 0, "1100 600\n1101 F0\n1103 0", "flag 0, the first of the contact-image flags"},
            {601, 15, "1100 601\n1101 F15\n1103 15", "flag 15, the last contact-image flag below 50"},
            {602, 16, "1100 602\n1101 F16\n1103 16", "flag 16: no contact image"},
            {603, 50, "1100 603\n1101 F50\n1103 50", "flag 50: a contact image"},
            {604, 51, "1100 604\n1101 F51\n1103 51",
             "flag 51: with two terminals it takes function definition 6.2.1; no embedded contact image"},
            {605, 20, "1100 605\n1101 F20\n1103 20", "an ordinary symbol (flag 20)"},
            {610, 100, "1100 610\n1101 T100\n1103 100",
             "terminal flag 100, the first of the terminal and pin flags (100 to 149)"},
            {611, 149, "1100 611\n1101 T149\n1103 149", "terminal flag 149, the last of the terminal and pin flags"},
            {612, 112, "1100 612\n1101 P112\n1103 112",
             "pin flag 112: looking up its standard function definition writes message 2000 into the library"},
            {613, 121, "1100 613\n1101 P121\n1103 121", "pin flag 121"},
            {614, 133, "1100 614\n1101 P133\n1103 133", "pin flag 133: a pin of the second kind (as 134, 137 and 138)"},
            {615, 134, "1100 615\n1101 P134\n1103 134", "pin flag 134: a pin of the second kind"},
            {616, 135, "1100 616\n1101 P135\n1103 135", "pin flag 135: an ordinary pin (as 136)"},
            {617, 136, "1100 617\n1101 P136\n1103 136", "pin flag 136: an ordinary pin"},
            {618, 137, "1100 618\n1101 P137\n1103 137", "pin flag 137: a pin of the second kind"},
            {619, 138, "1100 619\n1101 P138\n1103 138", "pin flag 138: a pin of the second kind"},
            {620, 180, "1100 620\n1101 FL180\n1103 180",
             "fluid-power flag 180: with drawing or property content it makes the file a fluid file"},
            {621, 181, "1100 621\n1101 FL181\n1103 181",
             "fluid-power flag 181: with drawing or property content it makes the file a fluid file"},
            {622, 184, "1100 622\n1101 FL184\n1103 184",
             "fluid-power flag 184: with drawing or property content it makes the file a fluid file"},
            {623, 185, "1100 623\n1101 FL185\n1103 185",
             "fluid-power flag 185: with drawing or property content it makes the file a fluid file"},
            {624, 188, "1100 624\n1101 FL188\n1103 188",
             "fluid-power flag 188: with drawing or property content it makes the file a fluid file"},
            {625, 189, "1100 625\n1101 FL189\n1103 189",
             "fluid-power flag 189: with drawing or property content it makes the file a fluid file"},
            {626, 192, "1100 626\n1101 FL192\n1103 192",
             "fluid-power flag 192: with drawing or property content it makes the file a fluid file"},
            {627, 193, "1100 627\n1101 FL193\n1103 193",
             "fluid-power flag 193: with drawing or property content it makes the file a fluid file"},
            {628, 182, "1100 628\n1101 FL182\n1103 182", "flag 182 is no fluid-power flag"},
            {630, 250, "1100 630\n1101 G250\n1103 250", "flag 250, the first of the graphic flags (also fluid-power)"},
            {631, 251, "1100 631\n1101 G251\n1103 251", "graphic and fluid-power flag 251"},
            {632, 252, "1100 632\n1101 G252\n1103 252", "graphic and fluid-power flag 252"},
            {633, 253, "1100 633\n1101 G253\n1103 253", "graphic and fluid-power flag 253"},
            {634, 254, "1100 634\n1101 G254\n1103 254", "flag 254: graphic, not fluid-power"},
            {640, 20, "1100 640\n1101 D101\n1103 20\n997038 101,2,1",
             "function definition of category 101: placed as a pin"},
            {641, 20, "1100 641\n1101 D1014\n1103 20\n997038 101,2,4",
             "function definition 101.2.4 (as 101.2.5 to 101.2.7): a pin of the second kind"},
            {642, 20, "1100 642\n1101 D1017\n1103 20\n997038 101,2,7", "function definition 101.2.7"},
            {643, 20, "1100 643\n1101 D100\n1103 20\n997038 100,1,1",
             "function definition of category 100: placed as a terminal"},
            {644, 20, "1100 644\n1101 D200\n1103 20\n997038 200,1,1",
             "function definition of category 200: its variants get an embedded contact image"},
            {645, 20, "1100 645\n1101 D1301\n1103 20\n997038 1301,1,1",
             "function definition of category 1301: message 2002 in the library"},
            {646, 20, "1100 646\n1101 D6001\n1103 20\n997038 6001,1,1",
             "function definition of category 6001: message 2002 in the library"},
            {650, 20, "1100 650\n1101 KONT9\n1103 20\n997038 5,90,4",
             "an auxiliary contact block (5.90.4): combined with two-terminal symbols into derived symbols"},
            {651, 20, "1100 651\n1101 Z\n1103 20\n997038 5,90,2",
             "a wire connection (5.90.2): combined with W, WL, WWR, WWL and CONCOL into derived symbols"},
            {652, 20, "1100 652\n1101 C611\n1103 20\n997038 6,1,1",
             "a connection symbol (6.1.1): derived symbols of the second kind"},
            {653, 20, "1100 653\n1101 C621\n1103 20\n997038 6,2,1",
             "a connection symbol (6.2.1): derived symbols of the third kind"},
            {15, 20, "1100 15\n1101 W\n1103 20",
             "W with number 15 takes part in the wire-connection symbols (the demo holds KONT under 15)"},
            {252, 20, "1100 252\n1101 WL\n1103 20", "WL with number 252 takes part in the wire-connection symbols"},
            {17, 20, "1100 17\n1101 WWR\n1103 20", "WWR with number 17 takes part in the wire-connection symbols"},
            {19, 20, "1100 19\n1101 WWL\n1103 20", "WWL with number 19 takes part in the wire-connection symbols"},
            {654, 20, "1100 654\n1101 CONCOL\n1103 20",
             "CONCOL, of any number, takes part in the wire-connection symbols"},
            {16, 20, "1100 16\n1101 OWU\n1103 20", "OWU: left out of the derived contact symbols"},
            {655, 20, "1100 655\n1101 SWU\n1103 20", "SWU: left out of the derived contact symbols"},
            {513, 20, "1100 513\n1101 N513\n1103 20", "a number above 512 takes no part in the derived symbols"},
            {670, 20, "1100 670\n1101 _670\n1103 20",
             "a name of _ and its own number marks a dummy: its empty variants are dropped and it is not written at "
             "its end"},
            {-5, 20, "1100 -5\n1101 NEG\n1103 20",
             "a negative number makes no symbol: it is named once, with its number and name, and its records go "
             "with it"},
            {701, 20, "1100 701\n1101 KIND1\n1103 20\n997030 1",
             "kind 1 in the standard library: symbol type 7, an ordinary symbol"},
            {702, 20, "1100 702\n1101 KIND2\n1103 20\n997030 2",
             "kind 2 in the standard library: symbol type 1, host type by symbol number"},
            {703, 20, "1100 703\n1101 KIND3\n1103 20\n997030 3",
             "kind 3 in the standard library: symbol type 0, host type 3, main text 20010 on layer 403 placed by the "
             "symbol number"},
            {704, 20, "1100 704\n1101 KIND4\n1103 20\n997030 4",
             "kind 4 in the standard library: symbol type 2, placement type 0, host type unchanged"},
            {705, 20, "1100 705\n1101 KIND5\n1103 20\n997030 5",
             "kind 5 in the standard library: symbol type 3, host type 1, adjusted terminals"},
            {706, 20, "1100 706\n1101 KIND6\n1103 20\n997030 6",
             "kind 6 in the standard library: symbol type 5, host type 13"},
            {707, 20, "1100 707\n1101 KIND7\n1103 20\n997030 7",
             "kind 7 in the standard library: symbol type 6, host type 12"},
            {708, 20, "1100 708\n1101 KIND8\n1103 20\n997030 8",
             "kind 8 in the standard library: symbol type 8, host type 6"},
            {709, 20, "1100 709\n1101 KIND9\n1103 20\n997030 9",
             "kind 9 in the standard library: symbol type 13, host type 7"},
            {710, 20, "1100 710\n1101 KIND10\n1103 20\n997030 10",
             "kind 10 in the standard library: symbol type 15, host type 5"},
            {711, 20, "1100 711\n1101 KIND11\n1103 20\n997030 11",
             "kind 11 in the standard library: symbol type 17, a cable or shield symbol (host type 9): needs cable "
             "data 997042, else message 507"},
            {712, 20, "1100 712\n1101 KIND12\n1103 20\n997030 12",
             "kind 12 in the standard library: symbol type 19, a cable or shield symbol (host type 10): needs cable "
             "data 997042, else message 507"},
            {713, 20, "1100 713\n1101 KIND13\n1103 20\n997030 13",
             "kind 13 in the standard library: symbol type 16, host type 8"},
            {714, 20, "1100 714\n1101 KIND14\n1103 20\n997030 14",
             "kind 14 in the standard library: symbol type 14, host type 7"},
            {715, 20, "1100 715\n1101 KIND15\n1103 20\n997030 15",
             "kind 15 in the standard library: symbol type 20, host type 11"},
            {716, 20, "1100 716\n1101 KIND16\n1103 20\n997030 16",
             "kind 16 in the standard library: symbol type 21, host type 7, function definition 7.1.1"},
            {717, 20, "1100 717\n1101 KIND17\n1103 20\n997030 17",
             "kind 17 in the standard library: symbol type 22, host type 7, function definition 8.1.1"},
            {718, 20, "1100 718\n1101 KIND18\n1103 20\n997030 18",
             "kind 18 in the standard library: symbol type 23, host type 1"},
            {719, 20, "1100 719\n1101 KIND19\n1103 20\n997030 19",
             "kind 19 in the standard library: symbol type 24, placement type 0, host type unchanged"},
            {720, 20, "1100 720\n1101 KIND20\n1103 20\n997030 20",
             "kind 20 in the standard library: symbol type 25, host type 22"},
            {721, 20, "1100 721\n1101 KIND21\n1103 20\n997030 21",
             "kind 21 in the standard library: symbol type 26, host type 23"},
            {722, 20, "1100 722\n1101 KIND22\n1103 20\n997030 22",
             "kind 22 in the standard library: symbol type 27, host type 24"},
            {723, 20, "1100 723\n1101 KIND23\n1103 20\n997030 23",
             "kind 23 in the standard library: symbol type 29, host type 25"},
            {724, 20, "1100 724\n1101 KIND24\n1103 20\n997030 24",
             "kind 24 in the standard library: symbol type 18, a cable or shield symbol (host type 1): needs cable "
             "data 997042, else message 507"},
            {725, 20, "1100 725\n1101 KIND25\n1103 20\n997030 25",
             "kind 25 in the standard library: symbol type 4, host type 1, placement type 2, function definition "
             "300.4.1"},
            {726, 20, "1100 726\n1101 KIND26\n1103 20\n997030 26",
             "kind 26 in the standard library: symbol type 30, placement type 0, host type unchanged"},
            {727, 20, "1100 727\n1101 KIND27\n1103 20\n997030 27",
             "kind 27 in the standard library: symbol type 28, host type 26"},
            {15, 0, "1100 15\n1101 S15\n1103 0\n997030 2", "kind 2 with number 15: host type 14"},
            {64, 20, "1100 64\n1101 S64\n1103 20\n997030 2", "kind 2 with number 64: host type 17"},
            {65, 20, "1100 65\n1101 S65\n1103 20\n997030 2", "kind 2 with number 65: host type 16"},
            {66, 20, "1100 66\n1101 S66\n1103 20\n997030 2", "kind 2 with number 66: host type 19"},
            {67, 20, "1100 67\n1101 S67\n1103 20\n997030 2", "kind 2 with number 67: host type 18"},
            {68, 20, "1100 68\n1101 S68\n1103 20\n997030 2", "kind 2 with number 68: host type 21"},
            {69, 20, "1100 69\n1101 S69\n1103 20\n997030 2", "kind 2 with number 69: host type 20"},
            {71, 20, "1100 71\n1101 S71\n1103 20\n997030 2", "kind 2 with number 71: host type 4"},
            {40, 20, "1100 40\n1101 S40\n1103 20\n997030 5", "kind 5 with number 40: placement type 3"},
            {0, 20, "1100 0\n1101 S0\n1103 20\n997030 3", "kind 3 with number 0: main text above the symbol"},
            {1, 20, "1100 1\n1101 S1\n1103 20\n997030 3", "kind 3 with number 1: main text left of the symbol"},
            {10, 20, "1100 10\n1101 S10\n1103 20\n997030 3", "kind 3 with number 10: main text below the symbol"},
            {300, 20, "1100 300\n1101 S300\n1103 20\n997030 3",
             "kind 3 with number 300: main text at (0, 5) whatever record 1106 says"},
            {3, 20, "1100 3\n1101 S3\n1103 20\n997030 3",
             "kind 3 with number 3: a placed property text 20010 (record 997032) gets text attribute 2048"},
            {329, 20, "1100 329\n1101 S329\n1103 20",
             "number 329 (as 330): terminal text positions beyond 20000 give way to the default offset"},
            {330, 20, "1100 330\n1101 S330\n1103 20", "number 330, as 329"},
        },
        {
            {1100, "n", "",
             "a further symbol while this one is open: the open symbol is not kept in the list (what it wrote stays)"},
            {1101, "t", "", "name of the symbol", {{0, "DMSymbol", "name"}}},
            {1102, "l", "", "description of the symbol, written through the property map", {{0, "DMSymbol", "20011.0"}}},
            {1198, "t", "1102 Matrix description", "continues the record before it on a new line"},
            {1103, "n", "", "component flag: chooses the kind of symbol"},
            {1104, "n", "", "group of the symbol (kept with the symbol)"},
            {1105, "n", "", "opens a variant of this number (a number that is no number gives 0)"},
            {1112, "t", "", "a text of the symbol (kept with the symbol)"},
            {1150, "", "", "closes a variant; here no variant is open"},
            {1151, "", "", "ends the symbol; the records after it find no symbol"},
            {997030,
             "n,t",
             "",
             "kind of the symbol and its kind text (symbol property 16010)",
             {{1, "DMSymbol", "16010.0"}}},
            {997031, "n,t", "", "a text of the symbol under a key (symbol property 16050, index the key)"},
            {997033, "t", "", "a symbol record the import ignores"},
            {997038, "n,n,n", "", "function-definition tag of the symbol: category, group, id"},
            // 310 is the layer of symbol type 21 (kind 16) already: a layer no type has shows.
            {997041, "=VEMORA313", "", "layer of the symbol, by its layer name"},
            {997042,
             "n,n",
             "",
             "cable data of a cable or shield symbol: value (symbol property 16029) and flag (16030)",
             {Lands{0, "DMSymbol", "16029.0"}.on({711, 712, 724}).without({"0"})}},
            {1106, "n,n,n,n", "", "a variant record before the first variant: no variant takes it"},
            {997034, "t,n,l", "", "a project record in a symbol file: handed to the open variant, which refuses it"},
            {997035, "t,n,l", "", "a project record in a symbol file: handed to the open variant, which refuses it"},
            {997036, "t,t,n,t,t,n", "",
             "a contactor record in a symbol file: handed to the open variant, which refuses it"},
            {997037, "n,n,n,t,t", "",
             "a contactor record in a symbol file: handed to the open variant, which refuses it"},
            {997040, "t,n,r,r,r,r,r,n,l", "",
             "a project record in a symbol file: handed to the open variant, which refuses it"},
        },
    };
    // The reference stays valid after the return because the table is static; with an ordinary
    // local it would dangle. Every caller gets the same const object, so references or pointers to
    // its rows can be kept until static objects are destroyed at program end, and later calls
    // neither rebuild nor copy the table.
    return family;
}

} // namespace matrix
