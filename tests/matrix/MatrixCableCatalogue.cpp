// The entries of the old cable catalogue, and the project records of cable definitions.
//
// The catalogue is a binary file (see the demo's KABEL.KLB): an 80-byte header whose little-endian
// 16-bit number at offset 8 is the last index n (negative: no entries), n + 1 index entries of 6 bytes
// from offset 80 (the entry's 32-bit file offset and a 16-bit in-use flag, 0 for a free slot), then
// the entries, each led by its 16-bit length counted from the first byte of that length. A string of
// an entry is one line of text ended by CR LF; texts are in the old code page.
//
// A cable entry holds, in order: the cable type, the description, one flag byte (bits 0 and 1 the wire
// kind: 0 no wires, 1 numbered, 2 coloured, 3 named; bit 2 an outer shield; bit 3 shielded bundles),
// the list of sizes (sizes separated by commas, each a wire count N, where N + 2048 puts a
// protective-earth wire first, optionally followed by "/" and the wires per bundle), the wire strings
// of its wire kind, for named wires a cross-section list and one byte per wire, and a closing byte.
//
// A record row is one entry the matrix adds to the demo's catalogue: its number is the entry's flag
// byte, which stands between its second and third field; every other field is one string, except a
// field "=#N", which is one byte of value N. In a constant, "+" stands for the comma between sizes. A
// named wire's string is its attribute digit directly followed by its name; the rows give it as two
// fields, the digit and the name, which the matrix writes as one string. The rows with a number of
// 997000 and above are records of the project file's head (DEMO.ZEF, before its first page), not of
// the catalogue; they count for the project members.
//
// A member is one way the catalogue is read: by the project import from the project's folder, or by
// the cable import operation with an article import mode (article numbers made of the cable type, "-",
// the wire-count text, "-", the cross-section). In a project a definition shows where a cable of its
// type is placed.
#include "MatrixTables.h"

namespace matrix {

namespace {

// Where the catalogue operation puts an entry's values: the cable type and the description on the
// article it creates (mode 0); an update (modes 1 and 2, whose article an earlier catalogue made)
// writes the type again and keeps the description.
const std::vector<Lands> kCableArticle = {
    Lands{0, "PartsArticle", "22030.0"}.on({10, 11, 12}),
    Lands{1, "PartsArticle", "22004.0"}.on({10}),
};

} // namespace

const Family& cableCatalogueFamily()
{
    static const Family family{
        "cable catalogue",
        {
            {1, 0, "", "KABEL.KLB beside the project, read by the project import"},
            {1326, 0, "1326 MATRIXKB",
             "no KABEL.KLB: the project import reads the catalogue that project parameter 1326 names (setup line in "
             "projekt.v5s; the catalogue is written as MATRIXKB.KLB)"},
            {10, 0, "",
             "the cable import operation with article import mode 0: creates missing articles, leaves existing ones "
             "alone"},
            {11, 0, "", "article import mode 1: updates existing articles and creates none"},
            {12, 0, "", "article import mode 2: creates missing articles and updates existing ones"},
        },
        {
            {0, "t,l,=3,=#0", "", "no wires: the definition keeps its wire count 3", kCableArticle},
            {1, "t,l,=5,=#0", "", "numbered wires 1 to 5", kCableArticle},
            {1, "t,l,=2053,t,=#0", "",
             "numbered wires with a protective-earth wire first (2053 is 5 with the PE bit): the string after the "
             "sizes names the PE wire, then wires 1 to 4",
             kCableArticle},
            {1, "t,l,=2053+2051,t,=#0", "",
             "two sizes with the PE bit: the PE wire's name is read once and serves both", kCableArticle},
            {1, "t,l,=12/3,=#0", "", "12 numbered wires in bundles of 3", kCableArticle},
            {1, "t,l,=5,=#0,=#7", "",
             "a byte left after the closing byte: reported as unexpected data only; the definition stays",
             kCableArticle},
            {5, "t,l,=3,=#0", "",
             "numbered wires with an outer shield: a shield template named by the shield name (SH, or the project's)",
             kCableArticle},
            {2, "t,l,=3,t,t,t,=#0", "", "coloured wires: one colour string per wire", kCableArticle},
            {2, "t,l,=3+5,t,t,t,t,t,=#0", "",
             "coloured wires of two sizes: the second reads only the two colours the first did not", kCableArticle},
            {2, "t,l,=5,t,t", "",
             "coloured wires whose strings end before the entry does: the whole entry is dropped (a trace only)",
             kCableArticle},
            {10, "t,l,=6/3,t,t,=SH1,t,t,=SH2,=#0", "",
             "coloured wires in shielded bundles: a wire whose name holds SH is the shield of its bundle",
             kCableArticle},
            {3, "t,l,=3,=0,t,=1,t,=4,t", "",
             "named wires: attribute digit (1 protective earth, 2 second potential, 4 shield) and name; no "
             "cross-section list and no closing byte (a byte after the wires would be read as the list)",
             kCableArticle},
            {3, "t,l,=3,=0,t,=0,t,=4,t,=150;250:2,=#35,=#3,=#51,=#0", "",
             "named wires with a cross-section list (1.5 and 2.5, code 2) and one byte per wire: cross-section number "
             "in its high half, bundle in its low half",
             kCableArticle},
            {3, "t,l,=2,=0,t,=0,t,n,=#16,=#16,=#0", "",
             "named wires with a cross-section list of one entry: the value times 0.01 is the cross-section of the "
             "definition and, by the wire bytes 16, of both wires",
             kCableArticle},
            {7, "t,l,=3,=0,t,=0,t,=4,t", "", "named wires with an outer shield; no cross-section list", kCableArticle},
            {997008, "t,n,l,n,n,n", "",
             "cable definition of the project: cable type, flags (as the flag byte), description, wire count, wires "
             "per bundle, a sixth value"},
            {997009, "t,n", "997008 MATRIXW,2,Matrix cable,3,0,0",
             "a wire of the last cable definition: name, attributes (1 protective earth, 2 second potential, 4 "
             "shield)"},
            {997025, "r,t,n", "997008 MATRIXW,3,Matrix cable,1,0,0\n997009 BK,0",
             "completes the last wire: cross-section, a field nobody reads, bundle"},
            {997040, "t,n,r,r,r,r,r,n,l", "",
             "cable definition with cross-sections: cable type, flags, five cross-sections (0 for none), cross-section "
             "code, description"},
        },
    };
    return family;
}

} // namespace matrix
