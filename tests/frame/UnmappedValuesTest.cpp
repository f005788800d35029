// The values that the company's property mapping gives no host property for: each is named
// through the reader's channel (a plain message that raises no severity), one kind per old
// property and kind of object: the first in full, every later one in the host's trace with its
// value and place, and one message of how many more there were when the operation ends (the
// module's tally). Before, the later values were counted only, and their texts and places were
// nowhere, not even in the host's log.

#include "ModuleTexts.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefUnmappedValues.h"
#include "operations/ZefProcessState.h"

#include <corekit/EHostLog.h>
#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ZefUnmappedValues::Kind;

class UnmappedValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        useShippedWording();
        EHostLog::clear();
    }
    void TearDown() override { ZefErrorManager::deinit(); }

    static std::vector<EString> texts(EHostLogEntry::Kind kind) { return EHostLog::textsOf(kind); }
    static std::vector<EString> toldTexts() { return texts(EHostLogEntry::Kind::Message); }

    // A value of a component at the line of DEMO on the page.
    static void add(int oldProperty, Kind kind, const wchar_t* value, int line, const wchar_t* page)
    {
        const EString place = EString(L"DEMO line ") + EString::number(static_cast<long long>(line)) +
                              (page ? EString(L", ") + page : EString());
        ZefMessageTally::Where where = ZefMessageTally::Where::atLine(L"DEMO", line);
        where.sPage = page ? EString(page) : EString();
        ZefUnmappedValues::add(oldProperty, kind, value, place, where);
    }
};

const wchar_t* const kFirstTerminal =
    L"The company's property mapping gives no host property for old property 13 of a "
    L"terminal or pin, so its value \"Motor feed K5\" is not converted (DEMO line 118, "
    L"page 6).";
const wchar_t* const kContactor = L"The company's property mapping gives no host property for old property 13 of a "
                                  L"placed symbol, so its value \"Main contactor\" is not converted (DEMO line 84).";

TEST_F(UnmappedValues, EachValueIsNamedTheFirstOfAKindInFullAndTheOthersSummedUp)
{
    {
        const ZefProcessState::Scope operation;
        add(13, Kind::Terminal, L"Motor feed K5", 118, L"page 6");
        add(13, Kind::Terminal, L"Motor feed K6", 125, L"page 6");
        add(13, Kind::PlacedSymbol, L"Main contactor", 84, nullptr);
        add(13, Kind::Terminal, L"Motor feed K7", 131, L"page 7");
        // An empty value is no value.
        add(903, Kind::Page, L"", 40, nullptr);
        // The first of each kind in full at once; every later one in the host's trace.
        EXPECT_EQ(toldTexts(), (std::vector<EString>{kFirstTerminal, kContactor}));
        const std::vector<EString> traced = texts(EHostLogEntry::Kind::Debug);
        ASSERT_EQ(traced.size(), 2u);
        EXPECT_NE(traced[0].find(L"\"Motor feed K6\" is not converted (DEMO line 125, page 6)"), std::wstring::npos)
            << traced[0].toUtf8();
        EXPECT_NE(traced[1].find(L"\"Motor feed K7\" is not converted (DEMO line 131, page 7)"), std::wstring::npos)
            << traced[1].toUtf8();
    }
    // When the operation ends: how many more of the kind there were, and where.
    const std::vector<EString> expected = {kFirstTerminal, kContactor,
                                           EString(L"2 more like this one on 2 pages, in lines 125 to 131 of DEMO: ") +
                                               kFirstTerminal};
    EXPECT_EQ(toldTexts(), expected);
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        EXPECT_EQ(entry.severity, 1) << entry.text.toUtf8();
    // A plain message: the import's answer does not change.
    const ZefErrorManager* errors = ZefErrorManager::getInstance();
    EXPECT_FALSE(errors->hasMessages() || errors->hasWarnings() || errors->hasErrors() || errors->hasFatalErrors());

    // The next operation starts from nothing: its first value is told in full again.
    EHostLog::clear();
    {
        const ZefProcessState::Scope operation;
        add(13, Kind::Terminal, L"Motor feed K5", 118, L"page 6");
    }
    EXPECT_EQ(toldTexts(), std::vector<EString>{kFirstTerminal});
}

TEST_F(UnmappedValues, EveryKindIsNamed)
{
    const struct {
        Kind kind;
        const wchar_t* name;
    } kinds[] = {
        {Kind::ProjectHeader, L"project header"},
        {Kind::Page, L"page"},
        {Kind::PlacedSymbol, L"placed symbol"},
        {Kind::Terminal, L"terminal or pin"},
        {Kind::Box, L"box"},
        {Kind::DeviceEndTerminal, L"device end terminal"},
        {Kind::Symbol, L"symbol"},
        {Kind::Macro, L"macro"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(EString(k.name).toUtf8());
        EXPECT_EQ(ZefUnmappedValues::nameOf(k.kind), EString(k.name));
    }
    EXPECT_EQ(ZefUnmappedValues::placeOfNamed(L"DEMOSYM line 9", Kind::Symbol, L"5 K"),
              EString(L"DEMOSYM line 9, symbol 5 K"));
    EXPECT_EQ(ZefUnmappedValues::placeOfNamed(L"", Kind::Macro, L"12"), EString(L"macro 12"));
}

TEST_F(UnmappedValues, ValuesAreShownOnOneLine)
{
    EMultiLangString twoLanguages;
    twoLanguages.setString(1, L"Motorzuleitung");
    twoLanguages.setString(2, L"Motor feed");
    const struct {
        const char* name;
        EString shown;
        EString expected;
    } cases[] = {
        {"plain text", ZefUnmappedValues::textOf(EString(L"Motor feed K5")), L"Motor feed K5"},
        {"line feeds", ZefUnmappedValues::textOf(EString(L"Motor\nfeed\r\nK5")), L"Motor feed K5"},
        {"one language", ZefUnmappedValues::textOf(EMultiLangString(EString(L"Pump"))), L"Pump"},
        {"two languages", ZefUnmappedValues::textOf(twoLanguages), L"Motorzuleitung / Motor feed"},
        {"empty multi-language text", ZefUnmappedValues::textOf(EMultiLangString()), L""},
        {"time", ZefUnmappedValues::textOf(ETime(2024, 3, 5, 14, 7, 9)), L"2024-03-05 14:07:09"},
        {"invalid time", ZefUnmappedValues::textOf(ETime()), L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shown, c.expected);
    }
}

} // namespace
