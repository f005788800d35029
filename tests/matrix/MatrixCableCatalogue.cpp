// The entries of the old cable catalogue.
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
// A row is one entry the matrix adds to the demo's catalogue (CableEntry): its flag byte, and the
// strings and bytes that follow the description; the cable type and the description are marks of
// their own. A named wire is its attribute digit directly followed by its name, one string.
//
// A member is one way the catalogue is read: by the project import from the project's folder, or by
// the cable import operation with an article import mode (article numbers made of the cable type, "-",
// the wire-count text, "-", the cross-section). In a project a definition shows where a cable of its
// type is placed. The project's own cable definitions are records of the project header.
#include "MatrixTables.h"

#include <algorithm>

namespace matrix {

namespace {

// Where the catalogue operation puts an entry's values: the cable type and the description on the
// article it creates (mode 0); an update (modes 1 and 2, whose article an earlier catalogue made)
// writes the type again and keeps the description.
const std::vector<Lands> kCableArticle = {
    Lands{0, "PartsArticle", "22030.0"}.on({byOperation(0).number, byOperation(1).number, byOperation(2).number}),
    Lands{1, "PartsArticle", "22004.0"}.on({byOperation(0).number}),
};

// A string of the list of sizes: sizes separated by commas, each a wire count N (N + 2048 puts a
// protective-earth wire first), optionally followed by "/" and the wires per bundle.
Field sizes(std::string list)
{
    // The runner writes a comma between sizes for a "+": a fixed value holds no comma.
    std::replace(list.begin(), list.end(), ',', '+');
    return fixed(list);
}

// A byte of value VALUE.
Field byte(int value) { return fixed("#" + std::to_string(value)); }

// The list of sizes of named wires, one wire of each attribute given, then the wires: a named
// wire's string is its attribute digit (0 none, 1 protective earth, 2 second potential, 4 shield)
// directly followed by its name, which the runner writes from the digit's field and a mark.
Fields namedWires(const std::vector<int>& attributes)
{
    std::vector<Field> fields = {sizes(std::to_string(attributes.size()))};
    for (int attribute : attributes) {
        fields.push_back(fixed(std::to_string(attribute)));
        fields.push_back(text());
    }
    return Fields(fields);
}

// An entry of the catalogue: its flag byte (bits 0 and 1 the wire kind, bit 2 an outer shield, bit
// 3 shielded bundles), then the strings and bytes after the type and the description.
struct CableEntry {
    int flags;
    Fields rest;
    const char* note;
    std::vector<Lands> lands = kCableArticle;

    // The record number is the flag byte.
    Record record() const { return Row{flags, Fields{text(), language()}.then(rest), "", note, lands}.record(); }
};

} // namespace

const Family& cableCatalogueFamily()
{
    static const Family family{
        "cable catalogue",
        memberList<CatalogueReading>({
            {besideProject(), "KABEL.KLB beside the project, read by the project import"},
            {namedByParameter(1326, "MATRIXKB"),
             "no KABEL.KLB: the project import reads the catalogue that project parameter 1326 names (setup line in "
             "projekt.v5s; the catalogue is written as MATRIXKB.KLB)"},
            {byOperation(0),
             "the cable import operation with article import mode 0: creates missing articles, leaves existing ones "
             "alone"},
            {byOperation(1), "article import mode 1: updates existing articles and creates none"},
            {byOperation(2), "article import mode 2: creates missing articles and updates existing ones"},
        }),
        recordList<CableEntry>({
            {0, {sizes("3"), byte(0)}, "no wires: the definition keeps its wire count 3"},
            {1, {sizes("5"), byte(0)}, "numbered wires 1 to 5"},
            {1,
             {sizes("2053"), text(), byte(0)},
             "numbered wires with a protective-earth wire first (2053 is 5 with the PE bit): the string after the "
             "sizes names the PE wire, then wires 1 to 4"},
            {1,
             {sizes("2053,2051"), text(), byte(0)},
             "two sizes with the PE bit: the PE wire's name is read once and serves both"},
            {1, {sizes("12/3"), byte(0)}, "12 numbered wires in bundles of 3"},
            {1,
             {sizes("5"), byte(0), byte(7)},
             "a byte left after the closing byte: reported as unexpected data only; the definition stays"},
            {5,
             {sizes("3"), byte(0)},
             "numbered wires with an outer shield: a shield template named by the shield name (SH, or the project's)"},
            {2, {sizes("3"), texts(3), byte(0)}, "coloured wires: one colour string per wire"},
            {2,
             {sizes("3,5"), texts(5), byte(0)},
             "coloured wires of two sizes: the second reads only the two colours the first did not"},
            {2,
             {sizes("5"), texts(2)},
             "coloured wires whose strings end before the entry does: the whole entry is dropped (a trace only)"},
            {10,
             {sizes("6/3"), texts(2), fixed("SH1"), texts(2), fixed("SH2"), byte(0)},
             "coloured wires in shielded bundles: a wire whose name holds SH is the shield of its bundle"},
            {3, namedWires({0, 1, 4}),
             "named wires: attribute digit (1 protective earth, 2 second potential, 4 shield) and name; no "
             "cross-section list and no closing byte (a byte after the wires would be read as the list)"},
            {3, namedWires({0, 0, 4}).then({fixed("150;250:2"), byte(35), byte(3), byte(51), byte(0)}),
             "named wires with a cross-section list (1.5 and 2.5, code 2) and one byte per wire: cross-section number "
             "in its high half, bundle in its low half"},
            {3, namedWires({0, 0}).then({number(), byte(16), byte(16), byte(0)}),
             "named wires with a cross-section list of one entry: the value times 0.01 is the cross-section of the "
             "definition and, by the wire bytes 16, of both wires"},
            {7, namedWires({0, 0, 4}), "named wires with an outer shield; no cross-section list"},
        }),
    };
    return family;
}

} // namespace matrix
