// The host's name parsers of the stand-in: the grammar every device tag and page name of an
// import goes through.
#include <gtest/gtest.h>

#include "NameElements.h"

#include <tagsyntax/EsObjectNameParser.h>

#include <string>
#include <utility>
#include <vector>

namespace {

EsObjectNameParser deviceParser()
{
    EsObjectNameParser parser(0xFFFFFFFFu, 10075);
    parser.setHierarchyFormat(10002, {1100, 1101});
    parser.setHierarchyFormat(10004, {1200});
    parser.setNameFormat({10002, 10004, 20012, 20013});
    return parser;
}
} // namespace

TEST(NameParser, ParseNameCases)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        Elements expected;
    };
    const std::vector<Case> cases = {
        {L"=A1+L2-K1", true, {{1100, L"A1"}, {1200, L"L2"}, {20012, L"K1"}}},
        {L"=A1=A2-K1-3", true, {{1100, L"A1"}, {1101, L"A2"}, {20012, L"K1"}, {20013, L"3"}}},
        {L"K1", true, {{20012, L"K1"}}},    // text before any prefix: the first own part
        {L"=A 1-K1", true, {{1100, L"A 1"}, {20012, L"K1"}}}, // values keep blanks
        {L"=-K1", false, {}},               // empty value
        {L"=A=B=C-K1", false, {}},          // more levels than the format holds
        {L"+L1+L2", false, {}},
        {L"&DT-K1", false, {}},             // hierarchy not in the name format
        {L"-K1-2-3", false, {}},            // more own parts than the format holds
        {L"-K1:13", false, {}},             // a ":" rest fails the two-argument form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EsObjectNameParser parser = deviceParser();
        EPropertyList result;
        result.setStringProperty(EPropDescr(1, 0), L"kept");
        EXPECT_EQ(parser.parseName(c.text, result), c.ok);
        Elements expected = {{1, L"kept"}};
        if (c.ok)
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(elements(result), expected); // a failed parse leaves the list as it was
    }
}

TEST(NameParser, RestAfterColonAndHierarchyTexts)
{
    EsObjectNameParser parser = deviceParser();
    EPropertyList result;
    EString rest;
    ASSERT_TRUE(parser.parseName(L"-K1:13", result, rest));
    EXPECT_EQ(rest, L":13");
    EXPECT_EQ(elements(result), (Elements{{20012, L"K1"}}));

    EPropertyList plant;
    EXPECT_FALSE(parser.parseHierarchy(10002, L"A1", plant)); // the prefix must come first
    EXPECT_TRUE(parser.parseHierarchy(10002, L"=A1=B2", plant));
    EXPECT_EQ(elements(plant), (Elements{{1100, L"A1"}, {1101, L"B2"}}));
    EXPECT_TRUE(parser.isValidProjectHierarchy(10002));
    EXPECT_FALSE(parser.isValidProjectHierarchy(10006));

    EString value;
    EsBaseNameParser::extractRealData(L" =A1 ", value);
    EXPECT_EQ(value, L"A1");
}
