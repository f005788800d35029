// The entries of the old plug catalogue, and the project records of plug definitions.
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
// A record row is one entry the matrix adds to the demo's catalogue: its number is the entry's pin
// count, and its fields are the entry's strings in order. The rows with a number of 997000 and above
// are records of the project file's head (DEMO.ZEF, before its first page), not of the catalogue; they
// count for the project members.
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
    Lands{0, "PartsArticle", "partNumber"}.on({10}),
    Lands{1, "PartsArticle", "22004.0"}.on({10}),
};

} // namespace

const Family& plugCatalogueFamily()
{
    static const Family family{
        "plug catalogue",
        {
            {1, 0, "", "STECKER.KLS beside the project, read by the project import"},
            {1333, 0, "1333 MATRIXST",
             "no STECKER.KLS: the project import reads the catalogue that project parameter 1333 names (setup line in "
             "projekt.v5s; the catalogue is written as MATRIXST.KLS)"},
            {10, 0, "",
             "the plug import operation with article import mode 0: creates missing articles, leaves existing ones "
             "alone"},
            {11, 0, "", "article import mode 1: adds the templates of existing articles again and creates none"},
            {12, 0, "", "article import mode 2: creates missing articles; adds the templates"},
        },
        {
            {3, "t,l,=3,=1,t,t,t", "", "a plug of three pins kept in file order", kPlugArticle},
            {3, "t,l,=3,=0,t,t,t", "", "sort flag 0: the pins are sorted", kPlugArticle},
            {2, "t,l,=2,=1,=PE1,=Pe", "", "a pin whose name holds PE (case counts) is a protective-earth pin",
             kPlugArticle},
            {1,
             "t,l,=1,=1,=\xCF"
             "1",
             "", "the character 207 in a pin name becomes PE", kPlugArticle},
            {0, "t,l,=0,=1", "", "a plug without pins: an article without templates", kPlugArticle},
            {997015, "t,l,n", "", "plug definition of the project: plug type, description, pin count"},
            {997016, "t", "997015 X8,Matrix plug,1", "a pin name of the last plug definition"},
        },
    };
    return family;
}

} // namespace matrix
