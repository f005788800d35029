// Texts of the host stand-in: number parsing and printing, formatting, case rules, search,
// tokenising and the numbered texts of module "ZefImport".

#include <corekit/DbDTString.h>
#include <corekit/EHostLog.h>
#include <corekit/ERegExpression.h>
#include <corekit/EResources.h>
#include <corekit/EString.h>
#include <corekit/EStringTokenizer.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// ------------------------------------------------------------------ number parsing

struct IntCase {
    // The text is handed to EString::get() as it stands, with its blanks, signs and trailing
    // characters.
    const wchar_t* text;
    bool ok;
    // long long holds the values of each target type tested here, so one table type serves signed
    // and unsigned targets.
    long long value; // expected value when ok
};

// The target type T picks the overload of get() and with it the range that is checked. Each table
// is therefore written for one type, whose name goes into the trace to tell the runs apart.
template <class T> void checkIntCases(const IntCase* cases, size_t n, const char* type)
{
    for (size_t i = 0; i < n; ++i) {
        const IntCase& c = cases[i];
        SCOPED_TRACE(std::string(type) + " \"" + EString(c.text).toUtf8() + "\"");
        // 77 is the expected value of no row, so it shows both failures: a successful parse that
        // wrote nothing and a failed one that wrote something.
        T target = static_cast<T>(77);
        EXPECT_EQ(EString(c.text).get(target), c.ok);
        if (c.ok) {
            // Both sides are compared as long long, so that an unsigned target is not compared
            // with a negative number by conversion.
            EXPECT_EQ(static_cast<long long>(target), c.value);
        } else {
            EXPECT_EQ(target, static_cast<T>(77)) << "a failed parse must leave the target untouched";
        }
    }
}

TEST(CoreString, IntParsingTakesTheLeadingNumber)
{
    // The rules behind the rows: blanks and TABs may come first, a sign must stand directly before
    // the digits, and reading stops at the first other character, so "1.5" gives 1. A number
    // outside the range fails as a whole and is not cut to the nearest limit.
    const IntCase cases[] = {
        {L"42", true, 42},
        {L"  \t-17", true, -17},
        {L"+8", true, 8},
        {L"4001 PROJECT HEADER", true, 4001}, // the header check reads a whole line
        {L"12abc", true, 12},
        {L"1.5", true, 1},
        {L"007", true, 7},
        {L"", false, 0},
        {L"   ", false, 0},
        {L"abc", false, 0},
        {L"-", false, 0},
        {L"+ 5", false, 0},
        {L"\n5", false, 0}, // only blanks and TABs are skipped
        {L"2147483647", true, INT_MAX},
        {L"-2147483648", true, INT_MIN},
        {L"2147483648", false, 0},
        {L"-2147483649", false, 0},
        {L"99999999999999999999999", false, 0},
    };
    checkIntCases<int>(cases, std::size(cases), "int");
}

TEST(CoreString, NarrowAndUnsignedTargetsCheckTheirRange)
{
    // The limits themselves are accepted and the next number on either side fails.
    const IntCase shorts[] = {
        {L"32767", true, 32767}, {L"-32768", true, -32768}, {L"32768", false, 0}, {L"-32769", false, 0}};
    checkIntCases<short>(shorts, std::size(shorts), "short");
    // A negative number fails for an unsigned target and does not wrap round to 65535. "-0" is
    // accepted because its value is 0.
    const IntCase ushorts[] = {{L"65535", true, 65535}, {L"65536", false, 0}, {L"-1", false, 0}, {L"-0", true, 0}};
    checkIntCases<unsigned short>(ushorts, std::size(ushorts), "unsigned short");
    const IntCase uints[] = {{L"4294967295", true, 4294967295LL}, {L"4294967296", false, 0}, {L"-5", false, 0}};
    checkIntCases<unsigned>(uints, std::size(uints), "unsigned");
    // These rows need a long of 64 bits: the smallest value is accepted and the number one above
    // the largest fails.
    const IntCase longs[] = {{L"-9223372036854775808", true, LLONG_MIN}, {L"9223372036854775808", false, 0}};
    checkIntCases<long>(longs, std::size(longs), "long");
}

// The comma is no decimal sign, so "1,5" stops after the 1. An exponent without digits is left
// unread, which makes "2e" the number 2, and a number too large for a double fails instead of
// giving infinity. At least one digit is needed, so "." alone fails.
TEST(CoreString, DoubleParsingUsesThePointOnly)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        double value;
    } cases[] = {
        {L"1.5", true, 1.5}, {L" -0.25", true, -0.25}, {L".5", true, 0.5}, {L"5.", true, 5.0},
        {L"1,5", true, 1.0}, {L"2e3", true, 2000.0},   {L"2e", true, 2.0}, {L"1.5E-2x", true, 0.015},
        {L"+3", true, 3.0},  {L"", false, 0},          {L".", false, 0},   {L"-.x", false, 0},
        {L"abc", false, 0},  {L"1e999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        double target = 77.0;
        EXPECT_EQ(EString(c.text).get(target), c.ok);
        EXPECT_DOUBLE_EQ(target, c.ok ? c.value : 77.0);
    }
}

// A number is true unless it is 0. The words are taken in either case and with blanks around them,
// but as the whole text: "truex" fails, whereas a number may be followed by other characters.
TEST(CoreString, BoolParsingAcceptsNumbersAndWords)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        bool value;
    } cases[] = {
        {L"1", true, true},        {L"0", true, false},    {L"-3", true, true}, {L"TRUE", true, true},
        {L" false ", true, false}, {L"yes", false, false}, {L"", false, false}, {L"truex", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        // The target starts as true because the failing rows hold false; a failed parse that wrote
        // false would be noticed.
        bool untouched = true;
        bool target = untouched;
        EXPECT_EQ(EString(c.text).get(target), c.ok);
        EXPECT_EQ(target, c.ok ? c.value : untouched);
    }
}

// ------------------------------------------------------------------ number to text

TEST(CoreString, NumbersPrintInTheirShortestExactForm)
{
    // The texts have as many digits as are needed to read the same double back, without trailing
    // zeros. Small and large numbers change to an exponent: 0.0001 is still written out, 2.5e-05
    // is not. Negative zero loses its sign.
    struct Case {
        double value;
        const wchar_t* text;
    } cases[] = {
        {1.5, L"1.5"},        {16.0, L"16"},     {0.75, L"0.75"},
        {-18.0, L"-18"},      {0.1, L"0.1"},     {0.0, L"0"},
        {-0.0, L"0"},         {1e-4, L"0.0001"}, {123456789012345.0, L"123456789012345"},
        {2.5e-5, L"2.5e-05"}, {1e20, L"1e+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EXPECT_EQ(EString().set(c.value), EString(c.text));
        double back = 0;
        EXPECT_TRUE(EString().set(c.value).get(back));
        // The comparison is exact on purpose, since the text must not lose a bit of the value. The
        // row with -0.0 passes because 0.0 and -0.0 compare equal.
        EXPECT_EQ(back, c.value);
    }
    EXPECT_EQ(EString().set(true), L"1");
    EXPECT_EQ(EString().set(false), L"0");
    // The smallest int is written as a difference because the literal 2147483648 does not fit an
    // int.
    EXPECT_EQ(EString().set(-2147483647 - 1), L"-2147483648");
    EXPECT_EQ(EString().set(L'A'), L"A") << "a character is set as itself, not as its code";
    EXPECT_EQ(EString().set('7'), L"7");
    // A char holding a control value (a code number such as a potential code) is written as
    // its digits, not as the control character.
    EXPECT_EQ(EString().set(static_cast<char>(3)), L"3");
    EXPECT_EQ(EString().set(static_cast<char>(0)), L"0");
    // 31 is the last control code and is written as two digits; the blank, code 32, is the first
    // character written as itself.
    EXPECT_EQ(EString().set(static_cast<char>(31)), L"31");
    EXPECT_EQ(EString().set(' '), L" ");
}

// ------------------------------------------------------------------ format

TEST(CoreString, FormatTakesWideTextsForPercentS)
{
    EString lib(L"SYM\u00c4");
    EXPECT_EQ(EString::formatted(L"%6.6d", 42), L"000042");
    EXPECT_EQ(EString::formatted(L"%sx%s", EString(L"10"), L"20"), L"10x20");
    EXPECT_EQ(EString::formatted(L"COMPANY.ZefImport.SymbolMapping.%s.%s", lib, std::wstring(L"T")),
              L"COMPANY.ZefImport.SymbolMapping.SYM\u00c4.T");
    EXPECT_EQ(EString::formatted(L"%d.%c", 5, L'b'), L"5.b");
    EXPECT_EQ(EString::formatted(L"%c%d", 'K', 3), L"K3");
    EXPECT_EQ(EString::formatted(L"_%d%%", -1), L"_-1%");
    EXPECT_EQ(EString::formatted(L"%s", "utf-8 \xc3\xa4"), L"utf-8 \u00e4");
    EXPECT_EQ(EString::formatted(L"%.2f", 2.5), L"2.50");
    EXPECT_EQ(EString::formatted(L"%ls", L"already wide"), L"already wide");
    // The result is 5000 letters and two brackets. It shows that long texts are not cut off at the
    // size of some fixed buffer.
    EString longText(5000, L'x');
    EXPECT_EQ(EString::formatted(L"[%s]", longText).size(), 5002u);
}

// ------------------------------------------------------------------ editing

TEST(CoreString, ReplaceSubstrReplacesEveryOccurrence)
{
    // The answer is the number of replacements, here 2; the other placeholder must stay for a
    // later call to fill.
    EString s(L"%1!s! and %1!s! and %2!s!");
    EXPECT_EQ(s.replaceSubstr(L"%1!s!", L"A.ZEF", true, false), 2);
    EXPECT_EQ(s, L"A.ZEF and A.ZEF and %2!s!");
    EString t(L"aaa");
    // Each of the three letters becomes two, which gives six. If the inserted text were searched
    // as well, this call would not come to an end.
    EXPECT_EQ(t.replaceSubstr(L"a", L"aa"), 3) << "replacement text is not searched again";
    EXPECT_EQ(t, L"aaaaaa");
    // An empty search text matches nothing. It must be caught, since it could otherwise be found
    // at each position.
    EXPECT_EQ(t.replaceSubstr(L"", L"x"), 0);

    EString u(L"a||b||c");
    EXPECT_TRUE(u.replaceFirst(L"||", L";"));
    EXPECT_EQ(u, L"a;b||c");
    // Erasing removes the first occurrence that is left: "a;b||c" becomes "a;bc". When the text is
    // not found, the answer is false.
    EXPECT_TRUE(u.eraseFirst(L"||"));
    EXPECT_EQ(u, L"a;bc");
    EXPECT_FALSE(u.eraseFirst(L"%3"));
}

TEST(CoreString, TrimAndSubstringsStayInsideTheText)
{
    EXPECT_EQ(EString(L" \t a b \r\n").trim(), L"a b");
    EXPECT_EQ(EString(L"  a ").trimLeft(), L"a ");
    // Unlike trim(), this also removes the blanks, TABs and line feeds between other characters.
    EXPECT_EQ(EString(L"a b\nc\td").removeLineFeedsAndWhitespaces(), L"abcd");
    EString s(L"abcdef");
    EXPECT_EQ(s.left(3), L"abc");
    // Lengths and positions outside the text are brought back into it and cause no error. left(99)
    // gives the whole text, left(-1) and mid(10, 2) give an empty one.
    EXPECT_EQ(s.left(99), L"abcdef");
    EXPECT_EQ(s.left(-1), L"");
    EXPECT_EQ(s.right(2), L"ef");
    EXPECT_EQ(s.mid(4), L"ef");
    EXPECT_EQ(s.mid(10, 2), L"");
    // A negative start counts as 0 and the length stays as asked, so two characters come back.
    EXPECT_EQ(s.mid(-3, 2), L"ab");
    EXPECT_EQ(s.findFirst(L"cd"), 2);
    EXPECT_EQ(s.findFirst(L"x"), -1);
    EXPECT_EQ(EString(L"a.b.c").findLast(L'.'), 3);
    // Index 6 is one past the last character and reads as the null character. An empty text
    // likewise has the first character code 0.
    EXPECT_EQ(s.charAt(6), L'\0');
    EXPECT_EQ(EString().firstCharCode(), 0);
    EXPECT_EQ(EString(L"\u00ba12").firstCharCode(), 186);
    // A run of blanks or TABs separates once, and those at the ends give no empty parts.
    // EStringTokenizer differs here and keeps empty tokens.
    std::vector<EString> parts = EString(L"  a  bb\tc ").splitAtBlanks();
    EXPECT_EQ(parts, (std::vector<EString>{L"a", L"bb", L"c"}));
}

TEST(CoreString, CaseRulesFoldAsciiAndLatin1Only)
{
    // In Latin-1 most lower-case letters lie 0x20 above their capitals, but the division and
    // multiplication signs have the same distance and are no pair. The capital of the y-diaeresis
    // lies outside Latin-1, so that letter stays as it is. The makeLower() check below covers the
    // multiplication sign.
    struct Case {
        const wchar_t* text;
        const wchar_t* upper;
    } cases[] = {
        {L"abc xyz", L"ABC XYZ"},
        {L"\u00e4\u00f6\u00fc\u00e0\u00fe", L"\u00c4\u00d6\u00dc\u00c0\u00de"},
        {L"\u00f7\u00df\u00ff", L"\u00f7\u00df\u00ff"}, // division sign, sharp s and y-diaeresis stay
        {L"\u0161\u2022", L"\u0161\u2022"},             // beyond Latin-1: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EXPECT_EQ(EString(c.text).makeUpper(), EString(c.upper));
    }
    EXPECT_EQ(EString(L"\u00c4BC\u00d7").makeLower(), L"\u00e4bc\u00d7");
    EXPECT_TRUE(EString(L"Stecker.kls").equalsNoCase(L"STECKER.KLS"));
    EXPECT_TRUE(EString(L"\u00e4").equalsNoCase(L"\u00c4"));
    EXPECT_FALSE(EString(L"ab").equalsNoCase(L"abc"));
    // After folding, "ab" is the beginning of "abc" and so comes first. By plain character codes
    // it would be the other way round, as 'a' is above 'A'.
    EXPECT_LT(EString(L"ab").compareNoCase(L"ABC"), 0);
    EXPECT_TRUE(EString(L"Cable SH 3x1.5").containsNoCase(L"sh"));
    EXPECT_FALSE(EString(L"Cable").containsNoCase(L"x"));
}

// The answer is the position of the match, counted from 0, and -1 for none. A match at the very
// beginning is therefore 0, which callers must not take for "not found".
TEST(CoreString, RegularExpressionsAnswerThePositionOfTheFirstMatch)
{
    EXPECT_EQ(EString(L"DIC_ESS").findRegularExpression(L"^DIC", true), 0);
    EXPECT_EQ(EString(L"XDIC").findRegularExpression(L"^DIC", true), -1);
    EXPECT_EQ(EString(L"dic").findRegularExpression(L"^DIC", true), -1) << "true means case-sensitive";
    EXPECT_EQ(EString(L"dic").findRegularExpression(L"^DIC", false), 0);
    EXPECT_EQ(EString(L"12x  ").index(ERegExpression(L"x *$", true)), 2);
    EXPECT_EQ(EString(L"abc").findRegularExpression(L"(", true), -1) << "a malformed expression matches nothing";
    // A malformed expression and a missing match both give -1; isValid() is the way to tell them
    // apart.
    EXPECT_FALSE(ERegExpression(L"[").isValid());
}

// Nested repetitions answer at once, whatever the length of the text: before, a search took
// exponential time in the letters of the text ("(A*)*B" on a name of 16 letters took seconds,
// on one of 40 it never ended). A back-reference still refers to its group.
TEST(CoreString, RegularExpressionsWithNestedRepetitionsAnswerForLongTexts)
{
    // 40 letters are enough to make a search with exponential time hang, so a return to such a
    // search would show as a test that does not finish.
    const std::wstring letters(40, L'A');
    struct Case {
        const wchar_t* expression;
        std::wstring text;
        int position;
    } cases[] = {
        {L"(A*)*B", letters, -1},
        {L"(A*)*B", L"X" + letters + L"B", 1},
        {L"(A|AA)*(A*)*C", letters + L"B", -1},
        {L"x(A+)+y", L"x" + letters, -1},
        {L"(a)\\1", L"xaab", 1},
        {L"(a)\\1", L"xab", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.expression).toUtf8());
        EXPECT_EQ(EString(c.text).findRegularExpression(c.expression, true), c.position);
        // Each expression is searched both through the text and through an ERegExpression object,
        // and the two ways must agree on the position.
        EXPECT_EQ(EString(c.text).index(ERegExpression(c.expression, false)), c.position);
    }
}

// The errors of undecided searches in the host log.
std::vector<EString> undecidedSearches()
{
    // The search messages are recognised by a part of their wording, so a change of that wording
    // in the search code has to be made here too.
    std::vector<EString> texts;
    for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message))
        if (text.find(L"could not be decided") != EString::npos)
            texts.push_back(text);
    return texts;
}

// A back-reference takes the search that backtracks, which takes exponential time on nested
// repetitions ("(A*)*\1B" on 16 letters took 6 s, on 18 letters 51 s) and one call of the stack
// more for every character it takes (a text of 30,000 letters overflowed the stack). The search
// is bounded: what it cannot decide within the bound counts as no match, and an error in the
// host log names the expression and the text. A backslash escapes the character after it, so
// "\\1" is an escaped backslash and the digit 1: no back-reference, searched in polynomial time.
TEST(CoreString, RegularExpressionSearchesAreBounded)
{
    const std::wstring letters(40, L'A');
    struct Case {
        const char* what;
        const wchar_t* expression;
        std::wstring text;
        int position;
        // True when the search is expected to give up at its bound. The position is then -1 as for
        // a real mismatch, so the error in the log is the one thing that tells the two apart.
        bool undecided;
    } cases[] = {
        {"a nested repetition before a back-reference", L"(A*)*\\1B", std::wstring(18, L'A'), -1, true},
        {"the same on a long name", L"(A*)*\\1B", letters, -1, true},
        {"alternatives repeated before a back-reference", L"(A|AA)*\\1C", letters, -1, true},
        {"a back-reference and a long text", L"(A)\\1.*C", std::wstring(100000, L'A') + L"B", -1, true},
        {"an escaped backslash and a digit: no back-reference", L"(A*)*\\\\1B", letters, -1, false},
        {"an escaped backslash and a digit match themselves", L"(A*)*\\\\1B", L"x" + letters + L"\\1B", 1, false},
        {"an escaped backslash before a back-reference", L"(A)\\\\\\1", L"xA\\A", 1, false},
        {"a back-reference still refers to its group", L"(ab)\\1", L"xabab", 1, false},
        {"a back-reference of a short name is decided", L"(A*)*\\1B", L"AAAB", 0, false},
        {"a back-reference that does not match", L"(a)\\1", L"xab", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These tests have no fixture to empty the log, and the counts below are meant for the
        // current row alone.
        EHostLog::clear();
        EXPECT_EQ(EString(c.text).findRegularExpression(c.expression, true), c.position);
        const std::vector<EString> warnings = undecidedSearches();
        if (!c.undecided) {
            // The text after << is built only when the check fails, and then the list is not
            // empty, so front() has an element to answer.
            EXPECT_TRUE(warnings.empty()) << warnings.front().toUtf8();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(L"\"" + EString(c.expression) + L"\""), EString::npos) << warnings[0].toUtf8();
        EXPECT_NE(warnings[0].find(L"it counts as not matching"), EString::npos) << warnings[0].toUtf8();
        const std::vector<EHostLogEntry> messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
        // The count over all messages must be 1 as well: besides the notice about the undecided
        // search, nothing else may be reported.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].severity, 4) << "an error: the answer may be wrong";
    }
    EHostLog::clear();
    // Without regard to case a back-reference matches the group's text in either case.
    EXPECT_EQ(EString(L"xaAb").findRegularExpression(L"(a)\\1", false), 1);
    EXPECT_EQ(EString(L"xaAb").findRegularExpression(L"(a)\\1", true), -1);
    EXPECT_TRUE(undecidedSearches().empty());
}

TEST(CoreString, Utf8RoundTripAndBadBytes)
{
    // The four characters take one, two, three and four bytes in UTF-8, so each sequence length is
    // covered in both directions.
    EString s(L"A\u00e4\u20ac\U0001F600");
    EXPECT_EQ(s.toUtf8(), "A\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(EString::fromUtf8(s.toUtf8()), s);
    EXPECT_EQ(s.toLocalBytes(), s.toUtf8()) << "a text of valid UTF-8 has the same bytes either way";
    EXPECT_FALSE(s.holdsEscapedBytes());
    // A byte that is not part of valid UTF-8 is kept as the character U+DC00 plus its value, so FF
    // becomes U+DCFF. The literal is split because a hex escape would otherwise take the following
    // b as another digit.
    EXPECT_EQ(EString::fromUtf8("a\xff"
                                "b\xc3"),
              L"a\xdcff"
              L"b\xdcc3");
    // These two bytes would be an over-long form of the slash. They are kept as two separate raw
    // bytes and not read as that character.
    EXPECT_EQ(EString::fromUtf8("\xc0\xaf"), L"\xdcc0\xdcaf") << "over-long forms are no UTF-8";
}

// A name copied raw from Windows (Windows-1252 bytes, no UTF-8) is read without loss: each byte
// that is no part of a valid UTF-8 sequence comes back as itself when the name goes to the file
// system, and shows escaped in a message, never as U+FFFD.
TEST(CoreString, BytesThatAreNoUtf8ComeBackUnchangedAndShowEscaped)
{
    struct Case {
        std::string bytes;
        const wchar_t* text; // as read
        const char* shown;   // toUtf8
    } cases[] = {
        {"S\xe4", L"S\xdce4", "S\\xE4"},
        {"S\xfc", L"S\xdcfc", "S\\xFC"},
        {"Anlage-\xe4.q7p", L"Anlage-\xdce4.q7p", "Anlage-\\xE4.q7p"},
        {"\xc3\xa4\xe4", L"\u00e4\xdce4", "\xc3\xa4\\xE4"},                        // valid UTF-8 beside a raw byte
        {"\xed\xb3\xa4", L"\xdced\xdcb3\xdca4", "\\xED\\xB3\\xA4"},                // UTF-8 of a surrogate is no UTF-8
        {"\xe2\x82", L"\xdce2\xdc82", "\\xE2\\x82"},                               // a sequence cut short
        {"\xf4\x90\x80\x80", L"\xdcf4\xdc90\xdc80\xdc80", "\\xF4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {std::string("a\x80\0b", 4), L"a\xdc80", "a\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const EString text = EString::fromUtf8(c.bytes);
        // A comparison with a literal stops at the null character, so that row is checked by its
        // bytes alone.
        if (c.bytes.find('\0') == std::string::npos) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(text.toUtf8(), c.shown);
        }
        // toLocalBytes() gives back the bytes as they were, for use as a file name, while toUtf8()
        // above writes the raw ones as \xE4 for people to read. The two must not be exchanged: a
        // file would not be found under the escaped name.
        EXPECT_EQ(text.toLocalBytes(), c.bytes);
        EXPECT_TRUE(text.holdsEscapedBytes());
        EXPECT_EQ(text.toUtf8().find("\xef\xbf\xbd"), std::string::npos) << "no U+FFFD";
    }
    // Every byte string comes back as it was.
    std::string all;
    // Each of the 256 byte values is followed by a letter, by two continuation bytes and by lead
    // bytes of two, three and four byte sequences. This gives 3072 bytes with whole, broken and
    // interrupted sequences side by side.
    for (int b = 0; b < 256; ++b)
        for (int c : {0x41, 0x80, 0xa4, 0xc3, 0xe2, 0xf0})
            all += static_cast<char>(b), all += static_cast<char>(c);
    EXPECT_EQ(EString::fromUtf8(all).toLocalBytes(), all);
    // Names that differ in a raw byte differ as texts, in any case.
    EXPECT_FALSE(EString::fromUtf8("S\xe4").equalsNoCase(EString::fromUtf8("S\xfc")));
    // The raw byte E4 is not taken for the letter it has in Windows-1252, so it differs from the
    // same letter in valid UTF-8.
    EXPECT_FALSE(EString::fromUtf8("S\xe4").equalsNoCase(EString::fromUtf8("S\xc3\xa4")));
    // A message naming such a name says its bytes.
    EXPECT_EQ(EString::formatted(L"The file %s does not exist.", std::string("out/\xfc.q7p")).toUtf8(),
              "The file out/\\xFC.q7p does not exist.");
}

TEST(CoreString, ConcatenationStaysAnEString)
{
    EString dir(L"C:\\DIR");
    // Texts, wide literals and single characters can be chained, and each + has to give an EString
    // again for the next one.
    EString full = dir + L"\\" + EString(L"NAME") + L'.' + EString(L"ASC");
    EXPECT_EQ(full, L"C:\\DIR\\NAME.ASC");
    bool flag = true;
    EString chosen = flag ? dir + L"\\" : EString(L"x"); // compiles only when + answers an EString
    EXPECT_EQ(chosen, L"C:\\DIR\\");
}

// ------------------------------------------------------------------ tokenizer

TEST(CoreString, TokenizerKeepsEmptyTokens)
{
    struct Case {
        const wchar_t* text;
        // Each character in here separates by itself; "=,;" is not searched as one text of three
        // characters.
        const wchar_t* separators;
        std::vector<EString> tokens;
    } cases[] = {
        {L"a;b;c", L";", {L"a", L"b", L"c"}},
        {L"a;;b", L";", {L"a", L"", L"b"}},
        {L"a;", L";", {L"a", L""}},
        {L";", L";", {L"", L""}},
        {L"", L";", {}},
        {L"x=1,2;y", L"=,;", {L"x", L"1", L"2", L"y"}},
        {L"no separator", L";", {L"no separator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EStringTokenizer tok(c.text, c.separators);
        std::vector<EString> got;
        while (tok.hasMoreTokens())
            got.push_back(tok.nextToken());
        EXPECT_EQ(got, c.tokens);
        // first() still answers the first token after the loop has read them all, so it does not
        // depend on the reading position.
        EXPECT_EQ(tok.first(), c.tokens.empty() ? EString() : c.tokens.front());
        EXPECT_EQ(tok.nextToken(), L"") << "reading past the end gives an empty token";
        EXPECT_EQ(tok.getToken(99), L"");
    }
}

TEST(CoreString, SortEStringsByCharacterCode)
{
    // Digits come before capitals, capitals before small letters, and U+00C4 after all of them.
    // "A10" stands before "A2" because '1' is less than '2'; numbers inside a text are not
    // compared by value.
    std::vector<EString> v{L"b", L"B", L"a", L"\u00c4", L"A10", L"A2"};
    DbDTString::sortEStrings(v);
    EXPECT_EQ(v, (std::vector<EString>{L"A10", L"A2", L"B", L"a", L"b", L"\u00c4"}));
}

// ------------------------------------------------------------------ numbered texts

TEST(CoreString, NumberedTextsOfTheModuleExist)
{
    EResources::reset();
    // The ranges list the numbers that must have a text in the module, 76 in all.
    std::vector<unsigned> numbers;
    for (unsigned n = 123; n <= 138; ++n)
        numbers.push_back(n);
    for (unsigned n = 501; n <= 514; ++n)
        numbers.push_back(n);
    for (unsigned n = 584; n <= 598; ++n)
        numbers.push_back(n);
    for (unsigned n = 1000; n <= 1020; ++n)
        numbers.push_back(n);
    for (unsigned n = 2000; n <= 2007; ++n)
        numbers.push_back(n);
    numbers.push_back(600);
    numbers.push_back(1500);
    for (unsigned n : numbers) {
        SCOPED_TRACE(n);
        // A missing number gives an empty text and no error, so the test for a text that is not
        // empty is at the same time the test that the number exists.
        EXPECT_FALSE(EString::loadResString(n, L"ZefImport").empty());
    }
    EXPECT_EQ(EString::loadResString(99999, L"ZefImport"), L"");
    EXPECT_EQ(EString::loadResString(594, L"NoSuchModule"), L"");
    // The module name must not lead to a file by way of a relative path, even though the same
    // number exists in the module of that name.
    EXPECT_EQ(EString::loadResString(594, L"../resources/ZefImport"), L"") << "a module name is no path";
}

TEST(CoreString, NumberedTextsCarryThePlaceholdersTheirCallersFill)
{
    struct Case {
        unsigned number;
        // The placeholders come in different forms because the texts are filled in different ways:
        // %s by formatted(), the numbered ones by replacing them as text. A placeholder missing
        // from a resource text would cause no error there; the value would just not appear in the
        // message.
        std::vector<const wchar_t*> mustHold;
    } cases[] = {
        {594, {L"%1!s!"}},
        {1002, {L"%1!s!"}},
        {1009, {L"%1!s!", L"%2!s!", L"%3!s!"}},
        {1016, {L"%1!s!", L"%2!s!", L"%3!s!", L"%4!s!"}},
        {1018, {L"%1!s!", L"%2!s!"}},
        {1500, {L"%1!s!", L"%2!s!"}},
        {591, {L"%1!s!", L"%2!s!", L"%3!s!"}},
        {127, {L"%s"}}, // formatted with the library name
        {133, {L"%s"}},
        {510, {L"%1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EString text = EString::loadResString(c.number, L"ZefImport");
        // Each placeholder is checked by itself, and a failure prints the whole text with the one
        // it lacks.
        for (const wchar_t* p : c.mustHold)
            EXPECT_TRUE(text.contains(p)) << text << " lacks " << EString(p);
    }
    // The craft names become scheme names "VEMORA5_<text>".
    EXPECT_EQ(EString::loadResString(134, L"ZefImport"), L"Hydraulics");
    // These texts are compared exactly, since they become part of a key: a reworded text would
    // lead to another scheme name and so to other settings.
    EXPECT_EQ(EString::loadResString(135, L"ZefImport"), L"Pneumatics");
    EXPECT_EQ(EString::loadResString(136, L"ZefImport"), L"Lubrication");
    EXPECT_EQ(EString::loadResString(137, L"ZefImport"), L"Cooling");
    EXPECT_EQ(EString::loadResString(138, L"ZefImport"), L"Electrical");
}

} // namespace
