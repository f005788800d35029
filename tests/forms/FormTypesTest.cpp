// Form files name their document type by their extension: extension to host and old type, host
// type back to extension, and the set of types one form file serves (the host's form-type
// operations).

#include "FormTestSupport.h"

#include "forms/ZefFormTypeTable.h"
#include "forms/ZefFormular.h"
#include "forms/ZefFormularImport.h"

#include <corekit/EHostLog.h>

#include <set>

namespace {

// One file name with the two numbers expected for it; where no type applies the expected host type
// is 0 and the old type -1, while a frame has 255 and -1.
struct ExtensionCase {
    const wchar_t* file;
    int documentType;
    int oldType;
};

const ExtensionCase kExtensionCases[] = {
    {L"C:\\F\\KLEMME.ntk", 9, 3},
    {L"KLEMME.NTK", 9, 3},
    {L"klemme.NtK", 9, 3},
    {L"K.ntc", 29, 9}, // the page-type table gives 8; a form stores 29
    {L"K.nt2", 4, 27},
    {L"K.nt3", 25, 28},
    {L"K.ntz", 35, 25},
    {L"K.ntv", 19, 23},
    {L"K.ntr", 15, 16},
    {L"K.nts", 21, 13},
    {L"FRAME.exp", 255, -1},
    {L"FRAME.EXP", 255, -1},
    {L"K.skg", 0, -1},
    {L"K.ntkx", 0, -1}, // "nt" counts only in a three-letter extension
    {L"K.skkx", 9, 3},  // "sk" at any length
    {L"K.sk", 0, -1},
    {L"K.ntq", 0, -1},
    {L"K.asc", 0, -1},
    {L"NOEXTENSION", 0, -1},
};

} // namespace

TEST(FormTypes, ExtensionGivesHostAndOldType)
{
    for (const ExtensionCase& c : kExtensionCases) {
        SCOPED_TRACE(EString(c.file).toUtf8());
        // 123 is in no row of the table, so an output left unwritten fails the comparison, even
        // for names that give 0 and -1.
        unsigned char type = 123;
        int oldType = 123;
        ZefFormular::getDocumentTypeFromExtension(EFileName(c.file), type, oldType);
        EXPECT_EQ(type, c.documentType);
        EXPECT_EQ(oldType, c.oldType);
    }
}

// Several types share one extension (8 and 29 both give ntc, 9 and 28 both ntk), so this direction
// cannot simply invert the one above.
TEST(FormTypes, HostTypeGivesItsExtensionAndUnknownTypesAreReported)
{
    const struct {
        int type;
        const wchar_t* extension;
    } cases[] = {{3, L"ntt"},  {8, L"ntc"},  {29, L"ntc"},  {9, L"ntk"}, {28, L"ntk"}, {27, L"ntm"},
                 {23, L"ntr"}, {35, L"ntz"}, {255, L"exp"}, {5, L""},    {0, L""},     {99, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The empty extensions come last: without clearing, the entry logged for type 5 would also
        // satisfy the check for 0 and 99.
        EHostLog::clear();
        EXPECT_EQ(ZefFormular::getExtensionFromDocumentType(static_cast<unsigned char>(c.type)), EString(c.extension));
        const bool reported = !EHostLog::textsOf(EHostLogEntry::Kind::Assert).empty();
        // An empty expected extension doubles as the expectation of an assert entry; a known type
        // must log none.
        EXPECT_EQ(reported, EString(c.extension).isEmpty());
    }
}

TEST(FormTypes, TablesHoldTheirRows)
{
    // The sizes are asserted, not just expected, because the rows read below go up to the last
    // index, 18 here and 23 in the second table.
    ASSERT_EQ(g_zefFormLetterTableSize, 19u);
    EXPECT_EQ(g_zefFormLetterTable[0].letter, L'2');
    EXPECT_EQ(g_zefFormLetterTable[0].oldType, 27);
    EXPECT_EQ(g_zefFormLetterTable[6].letter, L'k');
    EXPECT_EQ(g_zefFormLetterTable[6].oldType, 3);
    EXPECT_EQ(g_zefFormLetterTable[18].letter, L'z');
    EXPECT_EQ(g_zefFormLetterTable[18].oldType, 25);
    ASSERT_EQ(g_zefFormExtensionTableSize, 24u);
    EXPECT_EQ(g_zefFormExtensionTable[3].documentType, 8);
    EXPECT_EQ(EString(g_zefFormExtensionTable[3].extension), EString(L"ntc"));
    EXPECT_EQ(g_zefFormExtensionTable[23].documentType, 255);
}

// A suite of its own, since googletest does not let TEST and TEST_F share a suite name and these
// cases need the fixture's m_import.
class FormTypesOfFile : public FormTest {};

TEST_F(FormTypesOfFile, AFileServesNoneOneOrTwoTypes)
{
    const struct {
        const wchar_t* file;
        std::set<int> types;
    } cases[] = {{L"A.ntm", {10, 27}}, {L"A.ntr", {15, 23}}, {L"A.NTK", {9, 28}}, {L"A.ntv", {19}},
                 {L"A.exp", {255}},    {L"A.xyz", {}},       {L"A.skg", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EString(c.file).toUtf8());
        std::set<uint8_t> types = {1, 2, 3}; // a stale set is emptied first
        m_import->getFormTypes(c.file, types);
        // Copied into a set of int to match the expected type, which also makes a failure print
        // numbers instead of characters.
        EXPECT_EQ(std::set<int>(types.begin(), types.end()), c.types);
        EXPECT_EQ(m_import->getFormTypeCount(c.file), static_cast<int>(c.types.size()));
    }
}
