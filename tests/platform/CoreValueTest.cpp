// Value types of the host stand-in: points, rectangles, multi-language texts, languages and
// time stamps.

#include <corekit/ELanguage.h>
#include <corekit/EMultiLangString.h>
#include <corekit/EPoint.h>
#include <corekit/ERectangle.h>
#include <corekit/ETime.h>
#include <corekit/ISO639Code.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Quarter turns run counterclockwise about the origin, so (x, y) becomes (-y, x): (2.5, 1) turned
// by M_PI / 2 gives (-1, 2.5). M_PI is a rounded double and its computed cosine and sine at these
// angles are not all exactly zero, so a plain sine and cosine product would miss the exact
// comparison. The cases cover zero, a full turn and a negative angle as well.
TEST(CoreValue, QuarterTurnsAreExact)
{
    struct Case {
        double angle;
        EPoint expected;
    } cases[] = {
        {0.0, EPoint(2.5, 1.0)},           {M_PI / 2, EPoint(-1.0, 2.5)}, {M_PI, EPoint(-2.5, -1.0)},
        {3 * M_PI / 2, EPoint(1.0, -2.5)}, {2 * M_PI, EPoint(2.5, 1.0)},  {-M_PI / 2, EPoint(1.0, -2.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Exact equality is what terminal matching relies on.
        EXPECT_TRUE(EPoint(2.5, 1.0).rotate(c.angle) == c.expected)
            << EPoint(2.5, 1.0).rotate(c.angle).getX() << "," << EPoint(2.5, 1.0).rotate(c.angle).getY();
    }
    // Negating the zero coordinate in a half turn would give -0.0, which compares equal to 0.0, so
    // only the sign bit can tell them apart.
    EPoint p = EPoint(0, 1).rotate(M_PI);
    EXPECT_FALSE(std::signbit(p.getX())) << "no negative zero from an exact turn";
    // An eighth turn has irrational coordinates, so here a tolerance replaces the exact
    // comparison.
    EPoint q = EPoint(1, 0).rotate(M_PI / 4);
    EXPECT_NEAR(q.getX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(q.getY(), std::sqrt(0.5), 1e-12);
}

TEST(CoreValue, PointArithmetic)
{
    EXPECT_EQ(EPoint(1, 2) + EPoint(0.5, -1), EPoint(1.5, 1));
    EXPECT_EQ(EPoint(1, 2) - EPoint(1, 2), EPoint(0, 0));
    EXPECT_TRUE(EPoint(0, 0).isNull());
    // No tolerance around zero: even 1e-300 in one coordinate makes the point non-null.
    EXPECT_FALSE(EPoint(0, 1e-300).isNull());
    // In doubles 0.1 + 0.2 is 0.30000000000000004, which differs from 0.3 in the last bits.
    EXPECT_NE(EPoint(0.1 + 0.2, 0), EPoint(0.3, 0)) << "comparison is exact";
}

TEST(CoreValue, RectangleContainsItsEdges)
{
    ERectangle r(EPoint(10, 20), EPoint(0, 0)); // corners in any order
    // Corners and edge points count as inside; a point 0.001 beyond one edge is already outside.
    struct Case {
        EPoint p;
        bool inside;
    } cases[] = {
        {EPoint(5, 5), true}, {EPoint(0, 0), true},       {EPoint(10, 20), true},     {EPoint(10, 7), true},
        {EPoint(5, 0), true}, {EPoint(-0.001, 5), false}, {EPoint(5, 20.001), false}, {EPoint(11, 21), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.getX()) + "," + std::to_string(c.p.getY()));
        EXPECT_EQ(r.contains(c.p), c.inside);
    }
    EXPECT_EQ(r.getMin(), EPoint(0, 0));
    EXPECT_EQ(r.getMax(), EPoint(10, 20));
    EXPECT_DOUBLE_EQ(r.getWidth(), 10);
    EXPECT_DOUBLE_EQ(r.getHeight(), 20);
}

TEST(CoreValue, LineSpannedRectangleHoldsItsSegment)
{
    // Both corners share y = 5, so the height is 0. The rectangle is still valid, and because
    // edges are inclusive it holds the points of the segment.
    ERectangle line(EPoint(0, 5), EPoint(10, 5));
    EXPECT_TRUE(line.isValid());
    EXPECT_TRUE(line.contains(EPoint(3, 5)));
    EXPECT_FALSE(line.contains(EPoint(3, 5.01)));
    EXPECT_DOUBLE_EQ(line.getHeight(), 0);
}

TEST(CoreValue, RectangleOperations)
{
    // A default rectangle is invalid until a first point is included, which then makes it valid.
    ERectangle empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.contains(EPoint(0, 0))) << "an invalid rectangle contains nothing";
    empty.include(EPoint(3, 4));
    EXPECT_TRUE(empty.isValid());
    EXPECT_TRUE(empty.contains(EPoint(3, 4)));

    ERectangle r(0, 0, 2, 4);
    r.scale(2.5);
    EXPECT_EQ(r, ERectangle(0, 0, 5, 10));
    r.move(EPoint(1, -1));
    EXPECT_EQ(r, ERectangle(1, -1, 6, 9));
    // The first amount lowers the bottom and the second raises the top: y from -1 to 9 becomes -2
    // to 11, while x stays.
    r.growY(1, 2);
    EXPECT_EQ(r, ERectangle(1, -2, 6, 11));
    // Scaling multiplies the coordinates about the origin, not the centre, so -1 moves the corner
    // (2, 2) to (-2, -2), which has to become the new minimum.
    ERectangle neg(0, 0, 2, 2);
    neg.scale(-1);
    EXPECT_EQ(neg.getMin(), EPoint(-2, -2)) << "corners stay normalised";
    // A shared edge at 10 still counts as contained; reaching 11 does not.
    EXPECT_TRUE(ERectangle(0, 0, 10, 10).contains(ERectangle(1, 1, 10, 10)));
    EXPECT_FALSE(ERectangle(0, 0, 10, 10).contains(ERectangle(1, 1, 11, 10)));
}

TEST(CoreValue, MultiLangTextKeepsOneTextPerLanguage)
{
    EMultiLangString empty(1);
    EXPECT_FALSE(empty.containsData());
    EXPECT_EQ(empty.getNumberOfLanguages(), 0);
    EXPECT_EQ(empty.getAsString(), L"");
    EXPECT_EQ(empty.getFirstString(), L"");

    EMultiLangString plain(EString(L"Motor"));
    EXPECT_TRUE(plain.containsData());
    // The text is found under language 0, and getAsString gives it without a code prefix.
    EXPECT_EQ(plain.getString(0), L"Motor") << "a plain text has no language information";
    EXPECT_EQ(plain.getAsString(), L"Motor");

    EMultiLangString m(1);
    const ISO639Code::Language de = ISO639Code::fromLocale(L"de_DE");
    const ISO639Code::Language en = ISO639Code::fromLocale(L"en_US");
    m.setString(en, L"Motor");
    m.setString(de, L"Antrieb");
    m.setString(ISO639Code::fromLocale(L"fr_FR"), L""); // an empty text adds no language
    EXPECT_EQ(m.getNumberOfLanguages(), 2);
    // A language without a text answers empty instead of falling back to another one.
    EXPECT_EQ(m.getString(ISO639Code::fromLocale(L"it_IT")), L"");
    // Languages are ordered by numeric code, not by insertion; min and max spare the test from
    // knowing which code is smaller.
    EXPECT_EQ(m.getFirstLanguage(), std::min(de, en));
    std::vector<ISO639Code::Language> langs;
    m.getLanguageList(langs);
    EXPECT_EQ(langs, (std::vector<ISO639Code::Language>{std::min(de, en), std::max(de, en)}));
    const EString expected =
        EString().set(static_cast<int>(en)) + L":Motor\n" + EString().set(static_cast<int>(de)) + L":Antrieb";
    EXPECT_EQ(m.getAsString(), expected) << "several languages: code:text per line in code order";
    // Setting an empty text on a language that has one removes that language.
    m.setString(de, L"");
    EXPECT_EQ(m.getNumberOfLanguages(), 1);
}

TEST(CoreValue, LanguageTable)
{
    EXPECT_EQ(ISO639Code::toLocale(22), L"de_DE") << "old symbol texts are stored as language 22";
    struct Case {
        const wchar_t* locale;
        bool known;
    } cases[] = {{L"de_DE", true}, {L"en_US", true}, {L"fr_FR", true},  {L"it_IT", true},
                 {L"es_ES", true}, {L"nl_NL", true}, {L"yy_XX", false}, {L"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.locale).toUtf8());
        ISO639Code::Language code = ISO639Code::fromLocale(c.locale);
        // An unknown or empty locale gives code 0, so the way back to the locale is checked for
        // known ones only.
        EXPECT_EQ(code != 0, c.known);
        if (c.known) {
            EXPECT_EQ(ISO639Code::toLocale(code), EString(c.locale));
        }
    }
    EXPECT_EQ(ISO639Code::toLocale(0), L"");
    // The language is static state shared by the process, so the test starts from the default and
    // resets it at the end to keep 22 from reaching later tests.
    ELanguage::reset();
    EXPECT_EQ(ELanguage::getLangISO(), ISO639Code::fromLocale(L"en_US"));
    ELanguage::setLangISO(22);
    EXPECT_EQ(ELanguage::getLangISO(), 22);
    ELanguage::reset();
}

TEST(CoreValue, TimeValidityAndOrder)
{
    // 2024 is a leap year and 2023 is not, so 29 February is valid only in the first. Month 0,
    // hour 99, minute 60 and a default time are invalid.
    struct Case {
        ETime t;
        bool valid;
    } cases[] = {
        {ETime(2024, 2, 29, 23, 59, 59), true}, {ETime(2023, 2, 29, 0, 0, 0), false},
        {ETime(2024, 0, 1, 0, 0, 0), false},    {ETime(2024, 1, 1, 99, 0, 0), false},
        {ETime(2024, 12, 31, 0, 60, 0), false}, {ETime(), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].t.isValid(), cases[i].valid);
    }
    ETime a(2020, 5, 1, 12, 0, 0), b(2020, 5, 1, 12, 0, 1);
    EXPECT_TRUE(b > a);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a > a);
    EXPECT_TRUE(a > ETime()) << "a missing time is older than any valid one";
    EXPECT_FALSE(ETime() > a);
    // Although 2024 lies after 2020, hour 99 makes the time invalid, so it ranks below a.
    EXPECT_TRUE(ETime(2024, 1, 1, 99, 0, 0) < a) << "malformed pieces compare as missing, without a crash";
    // setNow fixes what now() returns, which makes an exact comparison possible.
    ETime::setNow(ETime(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(ETime::now(), ETime(2030, 1, 2, 3, 4, 5));
    ETime::setNow(ETime(2026, 1, 1, 0, 0, 0));
}

} // namespace
