// The entries of the old plug catalogue.
//
// The catalogue is a binary file (see the demo's STECKER.KLS): an 80-byte header whose little-endian
// 16-bit number at offset 8 is the last index n (negative: no entries), n + 1 index entries of 6 bytes
// from offset 80 (the entry's 32-bit file offset and a 16-bit in-use flag, 0 for a free slot), then
// the entries, each led by its 16-bit length counted from the first byte of that length. A string of
// an entry is one line of text ended by CR LF; texts are in the old code page.
//
// A plug entry holds, in order, one string each: the plug type, the description, the pin count as
// decimal text, the sort flag ("0": sort the pins) and as many pin names as the count says.
//
// A row is one entry the matrix adds to the demo's catalogue (PlugEntry): its pin count, whether
// its pins are sorted, and its pin names; the plug type and the description are marks of their
// own. The project's own plug definitions are records of the project header.
//
// A member is one way the catalogue is read: by the project import from the project's folder, or by
// the plug import operation with an article import mode. In a project a definition shows where a plug
// of its type is placed.
#include "MatrixTables.h"

namespace matrix {

namespace {

// Where the catalogue operation puts an entry's values: the plug type is the part number of the
// article it creates (mode 0), and the description a property of it.
const std::vector<Lands> kPlugArticle = {
    Lands{0, "PartsArticle", "partNumber"}.on({byOperation(0).number}),
    Lands{1, "PartsArticle", "22004.0"}.on({byOperation(0).number}),
};

// An entry of the catalogue: its pin count (the record number), whether its pins are sorted (the
// sort flag "0") or kept in file order ("1"), and its pin names.
struct PlugEntry {
    int pins;
    bool sorted;
    Fields pinNames;
    const char* note;

    Record record() const
    {
        const Fields head = {text(), language(), fixed(std::to_string(pins)), fixed(sorted ? "0" : "1")};
        return Row{pins, head.then(pinNames), "", note, kPlugArticle}.record();
    }
};

} // namespace

const Family& plugCatalogueFamily()
{
    static const Family family{
        "plug catalogue",
        memberList<CatalogueReading>({
            {besideProject(), "STECKER.KLS beside the project, read by the project import"},
            {namedByParameter(1333, "MATRIXST"),
             "no STECKER.KLS: the project import reads the catalogue that project parameter 1333 names (setup line in "
             "projekt.v5s; the catalogue is written as MATRIXST.KLS)"},
            {byOperation(0),
             "the plug import operation with article import mode 0: creates missing articles, leaves existing ones "
             "alone"},
            {byOperation(1), "article import mode 1: adds the templates of existing articles again and creates none"},
            {byOperation(2), "article import mode 2: creates missing articles; adds the templates"},
        }),
        recordList<PlugEntry>({
            {3, false, {texts(3)}, "a plug of three pins kept in file order"},
            {3, true, {texts(3)}, "sort flag 0: the pins are sorted"},
            {2, false, {fixed("PE1"), fixed("Pe")}, "a pin whose name holds PE (case counts) is a protective-earth pin"},
            {1,
             false,
             {fixed("\xCF"
                    "1")},
             "the character 207 in a pin name becomes PE"},
            {0, false, {}, "a plug without pins: an article without templates"},
        }),
    };
    return family;
}

} // namespace matrix
