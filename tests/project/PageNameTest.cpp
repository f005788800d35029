// Page names: the designation records and the parser that turns a designation into the
// name elements of a host page.
#include <gtest/gtest.h>

#include "ZefRecord.h"
#include "NameElements.h"

#include "frame/ZefEntry.h"
#include "project/ZefChangeEqualNameFunctor.h"
#include "project/ZefPageDesignation.h"
#include "project/ZefPageNameParser.h"

#include <string>
#include <utility>
#include <vector>

namespace {

ZefPageDesignation designation(const wchar_t* page, const wchar_t* plant = nullptr, const wchar_t* location = nullptr)
{
    ZefPageDesignation d;
    ZefEntry r901 = record(901, {page});
    d.addEntry(r901);
    if (plant) {
        ZefEntry r = record(906, {plant});
        d.addEntry(r);
    }
    if (location) {
        ZefEntry r = record(907, {location});
        d.addEntry(r);
    }
    return d;
}

} // namespace

TEST(PageDesignation, TakesItsThreeRecordsOnly)
{
    ZefPageDesignation d;
    struct Case {
        int record;
        std::vector<const wchar_t*> fields;
        bool answer;
    };
    const std::vector<Case> cases = {
        {901, {L"12a"}, true}, {906, {L" =A1 "}, true},
        {907, {L"+L2"}, true}, {901, {}, true}, // no field: the name stays
        {902, {L"1"}, false},  {850, {L"x"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ZefEntry e = record(c.record, std::vector<std::wstring>(c.fields.begin(), c.fields.end()));
        EXPECT_EQ(d.addEntry(e), c.answer);
    }
    EXPECT_EQ(d.getPageName(), L"12a");
    EXPECT_EQ(d.getPlant(), L"A1");
    EXPECT_EQ(d.getLocation(), L"L2");
}

TEST(PageNameParser, PageAndSubPageWithoutSeparator)
{
    ZefPageNameParser parser;
    struct Case {
        const wchar_t* name;
        Elements expected;
    };
    const std::vector<Case> cases = {
        {L"12", {{11012, L"12"}}},                 // ends in a digit: page only
        {L"12a", {{11012, L"12"}, {11013, L"a"}}}, // a letter at the end is the sub-page
        {L"a", {{11013, L"a"}}},                   // one letter: a sub-page and no page
        {L"", {}},
        {L"=A1+L2/3b", {{1100, L"A1"}, {1200, L"L2"}, {11012, L"3"}, {11013, L"b"}}},
        {L"=A1=A2/7", {{1100, L"A1"}, {1101, L"A2"}, {11012, L"7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EPropertyList result;
        parser.parse(designation(c.name), result);
        EXPECT_EQ(elements(result), c.expected);
    }
}

TEST(PageNameParser, SplitsAtTheLastSeparatorCharacter)
{
    ZefPageNameParser parser;
    parser.setSeparator(11013, L".");
    EPropertyList result;
    EString rest;
    ASSERT_TRUE(parser.parseName(L"1.2.3", result, rest));
    EXPECT_EQ(elements(result), (Elements{{11012, L"1.2"}, {11013, L"3"}}));
    EXPECT_EQ(rest, L"."); // the separator text is handed back in the rest
}

TEST(PageNameParser, ProjectPlantAndLocationStandInForMissingOnes)
{
    struct Case {
        const char* what;
        const wchar_t* page;
        const wchar_t* plant;
        const wchar_t* location;
        bool describing;
        Elements expected;
    };
    const std::vector<Case> cases = {
        {"empty plant takes the project plant",
         L"5",
         nullptr,
         nullptr,
         false,
         {{11012, L"5"}, {1100, L"P"}, {1200, L"O"}}},
        {"a plant in the page name keeps the project plant out",
         L"=X/5",
         nullptr,
         nullptr,
         false,
         {{1100, L"X"}, {11012, L"5"}, {1200, L"O"}}},
        {"a plant of its own never takes the project plant", L"5", L"Q", nullptr, false, {{11012, L"5"}, {1200, L"O"}}},
        {"location not described: neither it nor the project location",
         L"5",
         nullptr,
         L"L9",
         false,
         {{11012, L"5"}, {1100, L"P"}}},
        {"location described: it enters the name",
         L"5",
         nullptr,
         L"L9",
         true,
         {{11012, L"5"}, {1100, L"P"}, {1200, L"L9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZefPageNameParser parser;
        EString plant = L"P", location = L"O";
        parser.setProjectPlantAndLocation(plant, location);
        parser.enableDescribingLocations(c.describing);
        EPropertyList result;
        parser.parse(designation(c.page, c.plant, c.location), result);
        EXPECT_EQ(elements(result), c.expected);
    }
}

TEST(PageNameParser, ProjectPlantAndLocationAreTakenOnlyWhenPagesHoldThem)
{
    ZefPageNameParser parser;
    EString plant = L"P1", location = L"O1";
    parser.setProjectPlantAndLocation(plant, location);
    EXPECT_EQ(plant, L""); // taken: the caller's text is emptied
    EXPECT_EQ(location, L"");
    EXPECT_EQ(elements(parser.getProjectPlant()), (Elements{{1100, L"P1"}}));
    // a second call with the (now empty) texts empties both lists
    parser.setProjectPlantAndLocation(plant, location);
    EXPECT_TRUE(parser.getProjectPlant().isEmpty());
    EXPECT_TRUE(parser.getProjectLocation().isEmpty());

    // page names without plant and location: the texts stay for the other parsers
    ZefPageNameParser pagesOnly(std::vector<std::uint16_t>{11012, 11013});
    EString plant2 = L"P1", location2 = L"O1";
    pagesOnly.setProjectPlantAndLocation(plant2, location2);
    EXPECT_EQ(plant2, L"P1");
    EXPECT_EQ(location2, L"O1");
    EXPECT_TRUE(pagesOnly.getProjectPlant().isEmpty());
}

TEST(PageNameParser, OneLevelParserOfTheAnalysePass)
{
    ZefPageNameParser parser(true, true, true, true);
    EPropertyList result;
    parser.parse(designation(L"=A1+L2/4"), result);
    EXPECT_EQ(elements(result), (Elements{{1100, L"A1"}, {1200, L"L2"}, {11012, L"4"}}));
    // a second plant level does not fit one level: nothing is taken
    EPropertyList result2;
    parser.parse(designation(L"=A1=A2/4"), result2);
    EXPECT_TRUE(result2.isEmpty());
}

TEST(FluidPageCraft, MostFrequentCraftWinsSmallerOnTies)
{
    struct Case {
        std::vector<int> values;
        int craft;
    };
    const std::vector<Case> cases = {
        {{3, 3, 2, 2}, 2}, // a tie: the smaller value
        {{6, 6, 6, 2}, 6}, // a value of its own (no setting names it)
        {{0, 1}, 0},       // nothing counts
        {{}, 0},           {{5, 4, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.craft);
        EXPECT_EQ(ZefChangeEqualNameFunctor::chooseCraft(c.values), c.craft);
    }
}
