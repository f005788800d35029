// The host's name parsers of the stand-in: the grammar every device tag and page name of an
// import goes through.
#include <gtest/gtest.h>

#include "NameElements.h"

#include <svccore/EsDevTag.h>
#include <tagsyntax/EsDeviceTagParser.h>
#include <tagsyntax/EsInterruptionPointNameParser.h>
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
        {L"K1", true, {{20012, L"K1"}}},                      // text before any prefix: the first own part
        {L"=A 1-K1", true, {{1100, L"A 1"}, {20012, L"K1"}}}, // values keep blanks
        {L"=-K1", false, {}},                                 // empty value
        {L"=A=B=C-K1", false, {}},                            // more levels than the format holds
        {L"+L1+L2", false, {}},
        {L"&DT-K1", false, {}},  // hierarchy not in the name format
        {L"-K1-2-3", false, {}}, // more own parts than the format holds
        {L"-K1:13", false, {}},  // a ":" rest fails the two-argument form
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

TEST(NameParser, EveryNameGoesThroughTheNamePartHook)
{
    // A parser that records the name parts it is handed: also the empty part of a name made
    // of hierarchies only, so that a per-name decision is made for every name.
    struct Recording : EsObjectNameParser {
        Recording() : EsObjectNameParser(0xFFFFFFFFu, 10075)
        {
            setHierarchyFormat(10002, {1100});
            setNameFormat({10002, 20012, 20013, 10063});
        }
        bool parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const override
        {
            parts.push_back(part);
            return EsObjectNameParser::parseComplexNamePart(part, result, rest);
        }
        mutable std::vector<EString> parts;
    } parser;
    EPropertyList result;
    ASSERT_TRUE(parser.parseName(L"=A1", result));
    ASSERT_TRUE(parser.parseName(L"=A1-K1-2", result));
    EXPECT_EQ(parser.parts, (std::vector<EString>{L"", L"-K1-2"}));
    // Only the name parts 20012 to 20019 take the own parts; a structure id takes none.
    EXPECT_EQ(elements(result), (Elements{{1100, L"A1"}, {20012, L"K1"}, {20013, L"2"}}));
    EXPECT_FALSE(parser.parseName(L"-K1-2-3", result));
}

TEST(DeviceTagParser, TerminalSplitAndSpecialCableMode)
{
    EsDeviceTagParser parser(0xFFFFFFFFu, 10079);
    EXPECT_EQ(parser.getNameId(), 10079);
    struct Case {
        const wchar_t* name;
        bool split;
        const wchar_t* device;
        const wchar_t* terminal;
    };
    const std::vector<Case> cases = {
        {L"-X1:2", true, L"-X1", L"2"},
        {L"-X1:2:3", true, L"-X1", L"2:3"}, // at the first colon
        {L":7", true, L"", L"7"},
        {L"-X1", false, L"old", L"old"}, // no colon: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EString device = L"old", terminal = L"old";
        EXPECT_EQ(parser.splitBmkFromTerminal(c.name, device, terminal, false), c.split);
        EXPECT_EQ(device, EString(c.device));
        EXPECT_EQ(terminal, EString(c.terminal));
    }
    EXPECT_FALSE(parser.isSpecialCableModeActive());
    parser.enableSpecialCableMode(L"W");
    EXPECT_TRUE(parser.isSpecialCableModeActive());
    EXPECT_EQ(parser.getSpecialCableCode(), EString(L"W"));
    parser.disableSpecialCableMode();
    EXPECT_FALSE(parser.isSpecialCableModeActive());
    EXPECT_TRUE(parser.getSpecialCableCode().isEmpty());

    EXPECT_EQ(EsDeviceTagParser(0xFFFFFFFFu).getNameId(), 10074);
    EXPECT_EQ(EsInterruptionPointNameParser(0xFFFFFFFFu).getNameId(), 10071);
}

TEST(DeviceTag, EqualWhenTheNonEmptyElementsAreEqual)
{
    EPropertyList a, b;
    a.setStringProperty(EPropDescr(1100, 0), L"A1");
    a.setStringProperty(EPropDescr(1200, 0), L"");
    a.setStringProperty(EPropDescr(20012, 0), L"K1");
    b.setStringProperty(EPropDescr(1100, 0), L"A1");
    b.setStringProperty(EPropDescr(20012, 0), L"K1");
    EXPECT_TRUE(EsDevTag(a) == EsDevTag(b));
    b.setStringProperty(EPropDescr(20013, 0), L"2");
    EXPECT_TRUE(EsDevTag(a) != EsDevTag(b));
    EPropertyList c;
    c.setStringProperty(EPropDescr(1100, 0), L"A2");
    c.setStringProperty(EPropDescr(20012, 0), L"K1");
    EXPECT_FALSE(EsDevTag(a) == EsDevTag(c));
}
