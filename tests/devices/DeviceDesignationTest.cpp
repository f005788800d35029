// The device designation of a component: what records 10, 853 and 109004 make of the old
// tags, and the cable naming settings of a project import.
#include <gtest/gtest.h>

#include "ZefRecord.h"

#include "devices/ZefDeviceDesignation.h"

#include <string>
#include <vector>

namespace {

// The cable code, format, separator and visible-tag flag are reached through static calls, so they
// are shared by all designations and outlast any single object.
typedef ZefDeviceDesignation DD;

// Every test starts from the cable naming of a process that has imported nothing yet.
class DeviceDesignation : public ::testing::Test {
protected:
    // Resets on both sides of a test: before it, so that settings left by earlier tests do not
    // count, and after it, so that none leak into later ones.
    void SetUp() override { DD::resetCableSettings(); }
    void TearDown() override { DD::resetCableSettings(); }

    // Hands one record to the designation and answers whether it was taken; the tests rely on both
    // answers.
    static bool feed(ZefDeviceDesignation& designation, int number, const std::vector<std::wstring>& fields)
    {
        ZefEntry entry = record(number, fields);
        return designation.addEntry(entry);
    }
};

} // namespace

// Record 853 fills the full tag, records 10 and 109004 the visible one. Both are rewritten on the
// way in, and the treatment of the visible tag can depend on the full tag read before it.
TEST_F(DeviceDesignation, TagRecordsNormaliseBothTags)
{
    struct Step {
        int record;
        const wchar_t* field; // nullptr: a record without fields
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const wchar_t* full;
        const wchar_t* visible;
        bool suppressed;
    };
    // A trailing question mark moves to just behind the last digit or colon: "-K1A?" becomes
    // "-K1?A", and "-X1:AB?" becomes "-X1:?AB". Earlier question marks stay put. For cables the
    // code W goes in front of the number but behind leading blanks or a line feed, so "  12"
    // becomes "  W12".
    const std::vector<Case> cases = {
        {"full tag without line feeds", {{853, L"-K1\n-K2"}}, L"-K1-K2", L"", false},
        {"visible tag as given", {{10, L"-K 1"}}, L"", L"-K 1", false},
        {"question mark after the counter", {{853, L"-K1A?"}}, L"-K1?A", L"", false},
        {"question mark after a colon", {{10, L"-X1:AB?"}}, L"", L"-X1:?AB", false},
        {"question mark without digit goes to the front", {{10, L"AB?"}}, L"", L"?AB", false},
        {"question mark first stays", {{10, L"?K1"}}, L"", L"?K1", false},
        {"last question mark moves only", {{10, L"-K?1B?"}}, L"", L"-K?1?B", false},
        {"single minus becomes a full stop", {{853, L"=A1+B2-"}, {10, L"-"}}, L"=A1+B2.", L".", false},
        {"single minus kept beside a colon", {{853, L"=A1:X-"}, {10, L"-"}}, L"=A1:X-", L"-", false},
        {"lone line feed suppresses the visible tag", {{853, L"-K1-"}, {10, L"\n"}}, L"-K1-.", L".", true},
        {"cable number gets the cable code", {{109004, L"  12"}}, L"", L"  W12", false},
        {"cable tag with a letter stays", {{109004, L"X12"}}, L"", L"X12", false},
        {"cable tag after a line feed", {{109004, L"\n7"}}, L"", L"\nW7", false},
        {"records without fields change nothing",
         {{853, L"-K1"}, {10, L"K1"}, {853, nullptr}, {10, nullptr}},
         L"-K1",
         L"K1",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefDeviceDesignation designation;
        // The steps go into the same designation in table order. The minus and line feed cases
        // need 853 ahead of 10, because the full tag has to be there when the visible tag arrives.
        for (const Step& step : c.steps) {
            std::vector<std::wstring> fields;
            // A null field gives a record with an empty field list, which differs from a record
            // with one empty field. Such a record is still taken, but the earlier tags stay.
            if (step.field)
                fields.push_back(step.field);
            EXPECT_TRUE(feed(designation, step.record, fields));
        }
        EXPECT_EQ(designation.getRealBmk(), EString(c.full));
        EXPECT_EQ(designation.getVisibleBmk(), EString(c.visible));
        EXPECT_EQ(designation.isVisibleBmkSuppressed(), c.suppressed);
    }
}

// A refused record must answer false and also leave both tags empty. The numbers include the
// direct neighbours of 10 and 109004, so a range check in place of exact numbers would show up
// here.
TEST_F(DeviceDesignation, OtherRecordsAreNotTaken)
{
    ZefDeviceDesignation designation;
    for (int number : {11, 28, 852, 109005, 9}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(feed(designation, number, {L"-K1"}));
    }
    EXPECT_TRUE(designation.getRealBmk().isEmpty());
    EXPECT_TRUE(designation.getVisibleBmk().isEmpty());
}

// Line feeds go wherever they stand, in the middle as well as at the end. The second half builds
// the suppressed state, because a copy that lost the flag would look like an ordinary tag ".".
TEST_F(DeviceDesignation, SetRealBmkDropsLineFeedsAndCopiesKeepEverything)
{
    ZefDeviceDesignation designation;
    designation.setRealBmk(L"=A1\n-K1\n");
    EXPECT_EQ(designation.getRealBmk(), EString(L"=A1-K1"));
    // Writes the visible tag directly, so that the record after it meets a tag that is already
    // filled.
    designation.getVisibleBmkByReference() = L"K1";
    ASSERT_TRUE(feed(designation, 10, {L"\n"})); // full tag does not end in "-": nothing suppressed
    EXPECT_FALSE(designation.isVisibleBmkSuppressed());

    ZefDeviceDesignation suppressed;
    feed(suppressed, 853, {L"-K1-"});
    feed(suppressed, 10, {L"\n"});
    ZefDeviceDesignation copy(suppressed);
    ZefDeviceDesignation assigned;
    assigned = suppressed;
    // Copy construction and assignment are checked separately, as either could miss a member on
    // its own.
    for (const ZefDeviceDesignation* d : {&copy, &assigned}) {
        EXPECT_EQ(d->getRealBmk(), EString(L"-K1-."));
        EXPECT_EQ(d->getVisibleBmk(), EString(L"."));
        EXPECT_TRUE(d->isVisibleBmkSuppressed());
    }
}

// The opening bracket goes behind the cable code and the closing one to the end of the tag:
// "+L1-W5=A2" becomes "+L1-W(5=A2)". This needs format D, a location before the cable, the code
// right after the minus, and a destination in both tags. If one condition fails, both tags stay as
// they were, so they cannot drift apart.
TEST_F(DeviceDesignation, DinCableTagsPutTheirDestinationsInBrackets)
{
    struct Case {
        const char* name;
        const wchar_t* format;
        const wchar_t* full;
        const wchar_t* visible;
        const wchar_t* expectedFull;
        const wchar_t* expectedVisible;
    };
    const std::vector<Case> cases = {
        {"destinations", L"D", L"+L1-W5=A2", L"W5=A2", L"+L1-W(5=A2)", L"W(5=A2)"},
        {"second location", L"D", L"+L1-W5+L2", L"W5+L2", L"+L1-W(5+L2)", L"W(5+L2)"},
        {"not the DIN format", L"3", L"+L1-W5=A2", L"W5=A2", L"+L1-W5=A2", L"W5=A2"},
        {"no location before the cable", L"D", L"=A1-W5=A2", L"W5=A2", L"=A1-W5=A2", L"W5=A2"},
        {"no destination after the cable", L"D", L"+L1-W5", L"W5", L"+L1-W5", L"W5"},
        {"cable code not after the minus", L"D", L"+L1-K5=A2", L"K5=A2", L"+L1-K5=A2", L"K5=A2"},
        {"destinations not in the visible tag", L"D", L"+L1-W5=A2", L"W5", L"+L1-W5=A2", L"W5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The format is static, so each case starts from the reset state and sets its own format
        // before any tag is fed.
        DD::resetCableSettings();
        DD::setCableFormat(c.format);
        ZefDeviceDesignation designation;
        ASSERT_TRUE(feed(designation, 853, {c.full}));
        ASSERT_TRUE(feed(designation, 10, {c.visible}));
        EXPECT_EQ(designation.getRealBmk(), EString(c.expectedFull));
        EXPECT_EQ(designation.getVisibleBmk(), EString(c.expectedVisible));
    }
}

// Without parameters the code is W, the separator a slash and the format none. The setters change
// this shared state at once, so the order of the checks below matters.
TEST_F(DeviceDesignation, CableSettingsFromTheOldParameters)
{
    EXPECT_EQ(DD::getCableCode(), EString(L"W"));
    EXPECT_EQ(DD::getCableFormat(), DD::eCableFormatNone);
    EXPECT_EQ(DD::getCableDestinationSeparator(), EString(L"/"));
    EXPECT_FALSE(DD::useCableVisualDevTagAsFullDevTag());

    DD::setCableCode(L"=A1-WK");
    EXPECT_EQ(DD::getCableCode(), EString(L"WK")); // the part after the last minus
    DD::setCableCode(L"KAB");
    EXPECT_EQ(DD::getCableCode(), EString(L"KAB"));

    struct FormatCase {
        const wchar_t* text;
        DD::ECableNameFormat expected;
    };
    // The list runs as one sequence without resets between its entries. Each rejected text has to
    // leave format 8 from the third entry in force, and the closing 5 proves that a valid text
    // still gets through afterwards. Reordering the entries changes the expected values.
    const std::vector<FormatCase> formats = {
        {L"D", DD::eCableFormatDin}, {L"0", DD::eCableFormat0}, {L"8", DD::eCableFormat8},
        {L"12", DD::eCableFormat8}, // not a format: the previous one stays
        {L"d", DD::eCableFormat8},   {L"", DD::eCableFormat8},  {L"3x", DD::eCableFormat8},
        {L"-1", DD::eCableFormat8},  {L"5", DD::eCableFormat5},
    };
    for (const FormatCase& f : formats) {
        SCOPED_TRACE(EString(f.text).toUtf8());
        DD::setCableFormat(f.text);
        EXPECT_EQ(DD::getCableFormat(), f.expected);
    }
    DD::setCableDestinationSeparator(L"//");
    EXPECT_EQ(DD::getCableDestinationSeparator(), EString(L"//"));

    // The reset has to undo the code, the format and the separator together, since the fixture
    // relies on it for independent tests.
    DD::resetCableSettings();
    EXPECT_EQ(DD::getCableCode(), EString(L"W"));
    EXPECT_EQ(DD::getCableFormat(), DD::eCableFormatNone);
    EXPECT_EQ(DD::getCableDestinationSeparator(), EString(L"/"));
}

// The ids 10002 and 10004 act as hierarchies here. If the name format holds one and the format is
// not D, they are removed from both lists, the DIN flag is cleared and the visible tag serves as
// the full one. Otherwise lists and flag stay as passed in.
TEST_F(DeviceDesignation, CableStructureLosesItsHierarchiesWhenNamesComeFromTheVisibleTag)
{
    struct Case {
        const char* name;
        std::vector<std::uint16_t> structure;
        std::vector<std::uint16_t> nameFormat;
        const wchar_t* format;
        bool visibleAsFull;
        std::vector<std::uint16_t> expectedStructure;
        std::vector<std::uint16_t> expectedNameFormat;
        bool expectedDin;
    };
    const std::vector<Case> cases = {
        {"hierarchies in the name format",
         {10004, 20012},
         {10002, 10004, 20012, 20013},
         L"3",
         true,
         {20012},
         {20012, 20013},
         false},
        {"DIN format keeps them", {10004}, {10002, 10004, 20012}, L"D", false, {10004}, {10002, 10004, 20012}, true},
        {"no hierarchy in the name format", {10004}, {20012, 20013}, L"3", false, {10004}, {20012, 20013}, true},
        {"no format text", {10002}, {10002, 20012}, L"", true, {}, {20012}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DD::resetCableSettings();
        // The call edits both lists in place, so it works on copies and the table row stays
        // unchanged for the comparison.
        std::vector<std::uint16_t> structure = c.structure;
        std::vector<std::uint16_t> nameFormat = c.nameFormat;
        // Starts as true, so that a false afterwards can only come from the call.
        bool din = true;
        DD::correctAndSetCableStructure(structure, nameFormat, din, c.format);
        EXPECT_EQ(DD::useCableVisualDevTagAsFullDevTag(), c.visibleAsFull);
        EXPECT_EQ(structure, c.expectedStructure);
        EXPECT_EQ(nameFormat, c.expectedNameFormat);
        EXPECT_EQ(din, c.expectedDin);
    }
    // The flag is set anew by every project: a later project without hierarchies clears it.
    std::vector<std::uint16_t> structure{10002}, nameFormat{10002, 20012};
    bool din = false;
    DD::correctAndSetCableStructure(structure, nameFormat, din, L"3");
    ASSERT_TRUE(DD::useCableVisualDevTagAsFullDevTag());
    // This name format has no hierarchy, so the same call that set the flag before must now clear
    // it.
    structure = {20012};
    nameFormat = {20012};
    DD::correctAndSetCableStructure(structure, nameFormat, din, L"3");
    EXPECT_FALSE(DD::useCableVisualDevTagAsFullDevTag());
}
