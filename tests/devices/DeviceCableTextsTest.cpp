// How the texts of cables and connection definition lines are taken apart and laid out: the
// cross-section value and unit, the block format that keeps the old blanks and line breaks
// between the properties, whitespace moved from one text to the one before it, and texts of
// several languages joined.
#include <gtest/gtest.h>

#include "BlockFormatTokens.h"

#include "devices/ZefCableChainTextTable.h"
#include "devices/ZefCableInstance.h"
#include "frame/ZefCrossSectionUnitTable.h"

#include <attrlib/EPropDescr.h>

using namespace blockformat;

namespace {

// Both language entries are set even when one argument is empty. The joining test below depends on
// this: it passes an empty English text and then adds French to the same object.
EMultiLangString twoLanguages(const wchar_t* german, const wchar_t* english)
{
    EMultiLangString text(1);
    text.setString(ISO639Code::fromLocale(L"de_DE"), german);
    text.setString(ISO639Code::fromLocale(L"en_US"), english);
    return text;
}

} // namespace

TEST(DeviceCableTables, UnitsInTheOrderTheyAreLookedForAndTheSevenChainTexts)
{
    // The size is asserted, not just expected, because the lines below index up to entry 4. A
    // shorter table ends the test here instead of being read past its end. The chain table's size
    // guards its entry 6 in the same way.
    ASSERT_EQ(g_zefCrossSectionUnitTableSize, 5u);
    EXPECT_EQ(EString(g_zefCrossSectionUnitTable[0].text), EString(L"mm\u00b2"));
    EXPECT_EQ(g_zefCrossSectionUnitTable[0].unit, 1);
    // The position matters as much as the text. "mm" is also the beginning of "mm²" in entry 0, so
    // it has to come later. If it were looked for first, "1,5 mm²" would match it and be given
    // unit 4 instead of 1.
    EXPECT_EQ(EString(g_zefCrossSectionUnitTable[3].text), EString(L"mm"));
    EXPECT_EQ(g_zefCrossSectionUnitTable[4].unit, 5);
    ASSERT_EQ(g_zefCableChainTextTableSize, 7u);
    EXPECT_EQ(g_zefCableChainTextTable[0].propertyId, 20010);
    EXPECT_EQ(g_zefCableChainTextTable[0].layer, 400);
    EXPECT_EQ(g_zefCableChainTextTable[1].layer, 440);
    EXPECT_EQ(g_zefCableChainTextTable[4].propertyId, 20071);
    EXPECT_EQ(g_zefCableChainTextTable[6].propertyId, 20045);
}

TEST(DeviceCableTexts, CrossSectionTextsGiveValueAndUnit)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* value;
        // 0 stands for no unit found. In that case the whole text is expected back as the value,
        // as with "3x1.5".
        long unit;
    };
    const Case cases[] = {
        {L"1,5 mm\u00b2", L"1,5 ", 1}, // the blank before the unit stays in the value
        {L"2,5 mm\u00b2", L"2,5 ", 1},
        {L"2,5qmm", L"2,5", 2},
        {L"2x1,5mm", L"2x1,5", 4}, // "mm" after "mm²" was looked for
        {L"300KCM", L"300", 5},
        {L"16", L"16", 0},
        {L"3x1.5", L"3x1.5", 0},
        // A leading unit names the gauge that follows it; it used to give an empty value, so
        // an AWG cable lost its cross-section.
        {L"AWG 14", L"14", 3},
        {L"AWG14", L"14", 3},
        {L"mm\u00b2", L"", 1},
        {L"2,5 MM\u00b2", L"2,5 MM\u00b2", 0}, // units are found by their exact case
        {L"", L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        // Both results start with values that no case expects. A call that returned early, for
        // instance on the empty text, and left them untouched would fail the checks instead of
        // passing by luck.
        EString value = L"stale";
        long unit = 99;
        ZefCableInstance::getCrossSectionValueAndUnit(value, unit, c.text);
        EXPECT_EQ(value, EString(c.value));
        EXPECT_EQ(unit, c.unit);
    }
}

TEST(DeviceCableTexts, WhitespaceRunsBecomeSeparators)
{
    struct Case {
        const wchar_t* text;
        // Selects the end of the text that is stripped: false for the whitespace in front, true
        // for the whitespace behind.
        bool trailing;
        const wchar_t* rest;
        // The separators are expected in reading order, also when they are taken from the end:
        // "NYM \n" gives one blank and then one line break, not the reverse.
        std::wstring format;
    };
    const Case cases[] = {
        {L"\n\n  NYM", false, L"NYM", lineBreaks(2) + blanks(2)},
        {L"NYM  ", true, L"NYM", blanks(2)},
        {L"NYM \n", true, L"NYM", blanks(1) + lineBreaks(1)},
        {L"N Y M", true, L"N Y M", L""}, // a blank before the last character stays
        {L"N Y M", false, L"N Y M", L""},
        {L" \n ", true, L"", blanks(1) + lineBreaks(1) + blanks(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EString text = c.text;
        EString format;
        // The position tells the function where to work: 0 takes the run at the start, the text's
        // length the run at its end. For "NYM  " that is 5, one past the last character.
        // Whitespace between other characters is out of reach from either position, so "N Y M"
        // comes back unchanged.
        ZefCableInstance::moveWhitespacesToBlockProperty(text, c.trailing ? static_cast<unsigned>(text.size()) : 0u,
                                                         format);
        EXPECT_EQ(text, EString(c.rest));
        EXPECT_EQ(format, EString(c.format));
    }
}

TEST(DeviceCableTexts, PropertyElementsTakeTheWhitespaceAroundThem)
{
    struct Case {
        const char* name;
        int id;
        const wchar_t* leading;
        const wchar_t* trailing; // null: the same text as the leading one
        std::wstring format;
        // What is left of the leading text once whitespace and a separating x have gone into the
        // format. For property 31003 "4x0,5" becomes "40,5": the x is cut out of the middle and
        // the characters on both sides close up.
        const wchar_t* leadingAfter;
    };
    const Case cases[] = {
        {"leading and trailing of one text", 20040, L" NYM-J  ", nullptr, blanks(1) + property(20040) + blanks(2),
         L"NYM-J"},
        {"nothing for two empty texts", 20041, L"", L"", L"", L""},
        {"whitespace alone gives no element", 20041, L"\n", nullptr, lineBreaks(1), L""},
        {"the wire count's blanks before, the cross-section's line feed after", 20071, L" 3", L"1,5\n",
         blanks(1) + property(20071) + lineBreaks(1), L"3"},
        {"the x of a second value becomes a text before it", 31003, L"4x0,5", nullptr, s_x + property(31003), L"40,5"},
        {"a wire count's last x becomes a text after it", 20042, L"3x", nullptr, property(20042) + s_x, L"3"},
        {"an x that is not last stays", 20042, L"3x2", nullptr, property(20042), L"3x2"},
        {"a designation is left out while empty", 31011, L"W1", nullptr, property(31011, 0, true), L"W1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EString leading = c.leading;
        EString format;
        // A null trailing text chooses the overload with a single text, which gives up the
        // whitespace at both of its ends. With two texts, the first supplies what stands before
        // the element and the second what stands after it.
        if (c.trailing) {
            EString trailing = c.trailing;
            // The cases hold their ids as int, while the descriptor is given 16 bits. The largest
            // id here, 31011, fits without loss.
            ZefCableInstance::addPropertyToBlockProperty(EPropDescr(static_cast<std::uint16_t>(c.id), 0), leading,
                                                         trailing, format);
        } else {
            ZefCableInstance::addPropertyToBlockProperty(EPropDescr(static_cast<std::uint16_t>(c.id), 0), leading,
                                                         format);
        }
        EXPECT_EQ(format, EString(c.format));
        EXPECT_EQ(leading, EString(c.leadingAfter));
    }
}

TEST(DeviceCableTexts, MultiLanguageElementsTakeOnlyTheWhitespaceAllLanguagesShare)
{
    {
        SCOPED_TRACE("the same leading run");
        // Both texts begin with a line feed and a blank, so the whole run can be expressed once,
        // in front of the element that serves both languages.
        EMultiLangString text = twoLanguages(L"\n Kabel", L"\n cable");
        EString format;
        ZefCableInstance::addPropertyToBlockProperty(EPropDescr(20045, 0), text, format);
        EXPECT_EQ(format, EString(lineBreaks(1) + blanks(1) + property(20045)));
        EXPECT_EQ(text, twoLanguages(L"Kabel", L"cable"));
    }
    {
        SCOPED_TRACE("runs that differ stay in the texts");
        // The very first characters differ, a line feed against a blank, so the shared run has
        // length zero. A separator in the format would apply to both languages and change the
        // layout of one of them.
        EMultiLangString text = twoLanguages(L"\nKabel", L" cable");
        // The call may change the text it is given, so a copy is kept to compare with.
        const EMultiLangString before = text;
        EString format;
        ZefCableInstance::addPropertyToBlockProperty(EPropDescr(20045, 0), text, format);
        EXPECT_EQ(format, EString(property(20045)));
        EXPECT_EQ(text, before);
    }
    {
        SCOPED_TRACE("an empty text still gives its element");
        // This differs from the plain texts above, where an empty text gives no element at all.
        EMultiLangString text(1);
        EString format;
        ZefCableInstance::addPropertyToBlockProperty(EPropDescr(20045, 0), text, format);
        EXPECT_EQ(format, EString(property(20045)));
    }
}

TEST(DeviceCableTexts, LeadingWhitespaceMovesToTheTextBefore)
{
    // Here the whitespace stays whitespace: it is appended to the previous text as it is, not
    // turned into separators. It can still become separators later, when that text is itself added
    // to a block.
    EString text = L"\n  NYM";
    EString previous = L"-W1";
    ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(text, previous);
    EXPECT_EQ(text, EString(L"NYM"));
    EXPECT_EQ(previous, EString(L"-W1\n  "));

    // Of several languages only what all of them begin with moves.
    EMultiLangString description = twoLanguages(L"\n Kabel", L"\n\ncable");
    // The runs are "\n " and "\n\n". They agree on the first character only, so one line feed
    // moves, and it is added once to the plain text. The blank and the second line feed remain in
    // their own languages.
    EString cableText = L"x";
    ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(description, cableText);
    EXPECT_EQ(cableText, EString(L"x\n"));
    EXPECT_EQ(description, twoLanguages(L" Kabel", L"\ncable"));

    EMultiLangString colour = twoLanguages(L" rot", L" red");
    // With several languages on both sides, the shared blank is appended to each language of the
    // previous text.
    EMultiLangString previousColour = twoLanguages(L"A", L"B");
    ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(colour, previousColour);
    EXPECT_EQ(colour, twoLanguages(L"rot", L"red"));
    EXPECT_EQ(previousColour, twoLanguages(L"A ", L"B "));
}

TEST(DeviceCableTexts, TextsOfLanguagesAreJoinedLanguageByLanguage)
{
    struct Case {
        const char* name;
        EMultiLangString a;
        EMultiLangString b;
        EMultiLangString expected;
    };
    EMultiLangString frenchOnly(1);
    frenchOnly.setString(ISO639Code::fromLocale(L"fr_FR"), L"F");
    EMultiLangString germanAndFrench = twoLanguages(L"D", L"");
    germanAndFrench.setString(ISO639Code::fromLocale(L"fr_FR"), L"F");
    // French is missing from the first text, so it starts with the second text's "F" alone. German
    // and English are missing from the second text and keep what they had.
    EMultiLangString twoPlusFrench = twoLanguages(L"Ad", L"Ae");
    twoPlusFrench.setString(ISO639Code::fromLocale(L"fr_FR"), L"F");
    const Case cases[] = {
        {"plain to plain", EMultiLangString(L"W1 "), EMultiLangString(L"1,5"), EMultiLangString(L"W1 1,5")},
        {"plain to languages", EMultiLangString(L"W1 "), twoLanguages(L"rot", L"red"),
         twoLanguages(L"W1 rot", L"W1 red")},
        {"languages to plain", twoLanguages(L"rot", L"red"), EMultiLangString(L"!"), twoLanguages(L"rot!", L"red!")},
        {"languages to languages", twoLanguages(L"Ad", L"Ae"), frenchOnly, twoPlusFrench},
        {"nothing to add", twoLanguages(L"rot", L"red"), EMultiLangString(1), twoLanguages(L"rot", L"red")},
        {"an empty text takes the other", EMultiLangString(1), EMultiLangString(L"desc"), EMultiLangString(L"desc")},
        {"an empty text takes languages", EMultiLangString(1), germanAndFrench, germanAndFrench},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function joins into its first argument, so it works on a copy; the cases are const.
        EMultiLangString a = c.a;
        ZefCableInstance::appendMultiLangString(a, c.b);
        EXPECT_EQ(a, c.expected);
    }
}
