// The tally of the values that the company's property mapping gives no host property for: one
// text per old property and kind of object, with the count, the first value and its place, told
// through the reader's channel (a plain message that raises no severity) when the operation ends,
// and nothing when nothing was counted.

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
        ZefUnmappedValues::forget();
        EHostLog::clear();
    }
    void TearDown() override
    {
        ZefUnmappedValues::forget();
        ZefErrorManager::deinit();
    }

    static std::vector<EString> toldTexts() { return EHostLog::textsOf(EHostLogEntry::Kind::Message); }

    // A place that counts how often it is asked for.
    static std::function<EString()> place(const wchar_t* text, int& asked)
    {
        return [text, &asked]() {
            ++asked;
            return EString(text);
        };
    }
};

TEST_F(UnmappedValues, OneTextPerOldPropertyAndKindWithTheCountAndTheFirstValue)
{
    int asked = 0;
    ZefUnmappedValues::add(13, Kind::Terminal, L"Motor feed K5", place(L"DEMO line 118, page 6", asked));
    ZefUnmappedValues::add(13, Kind::Terminal, L"Motor feed K6", place(L"DEMO line 125, page 6", asked));
    ZefUnmappedValues::add(13, Kind::PlacedSymbol, L"Main contactor", place(L"DEMO line 84", asked));
    ZefUnmappedValues::add(903, Kind::Page, L"Cover page", place(L"DEMO line 24, page 1", asked));
    ZefUnmappedValues::add(13, Kind::Terminal, L"Motor feed K7", place(L"DEMO line 131", asked));
    // An empty value is no value.
    ZefUnmappedValues::add(903, Kind::Page, L"", place(L"DEMO line 40", asked));
    ZefUnmappedValues::add(14, Kind::Box, L"", place(L"DEMO line 203", asked));
    // Only the first value of each property and kind asks for its place.
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(toldTexts().empty()) << "nothing is told before the operation ends";

    ZefUnmappedValues::tell();
    const std::vector<EString> expected = {
        L"The company's property mapping gives no host property for old property 13 of a terminal or pin; values "
        L"not converted: 3, the first \"Motor feed K5\" (DEMO line 118, page 6).",
        L"The company's property mapping gives no host property for old property 13 of a placed symbol; values not "
        L"converted: 1, the first \"Main contactor\" (DEMO line 84).",
        L"The company's property mapping gives no host property for old property 903 of a page; values not "
        L"converted: 1, the first \"Cover page\" (DEMO line 24, page 1).",
    };
    EXPECT_EQ(toldTexts(), expected);
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        EXPECT_EQ(entry.severity, 1) << entry.text.toUtf8();
    // A plain message: the import's answer does not change.
    const ZefErrorManager* errors = ZefErrorManager::getInstance();
    EXPECT_FALSE(errors->hasMessages() || errors->hasWarnings() || errors->hasErrors() || errors->hasFatalErrors());

    // Told once: the next operation starts from nothing and tells nothing of its own.
    EHostLog::clear();
    ZefUnmappedValues::tell();
    EXPECT_TRUE(toldTexts().empty());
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

// Every import operation holds a process-state scope: it starts with an empty tally and tells
// the tally before it returns.
TEST_F(UnmappedValues, AnOperationStartsEmptyAndTellsBeforeItEnds)
{
    ZefUnmappedValues::add(12, Kind::Box, L"left over", nullptr);
    {
        const ZefProcessState::Scope operation;
        ZefUnmappedValues::add(1102, Kind::Symbol, L"Contactor coil", []() { return EString(L"DEMOSYM line 9"); });
        EXPECT_TRUE(toldTexts().empty());
    }
    const std::vector<EString> expected = {
        L"The company's property mapping gives no host property for old property 1102 of a symbol; values not "
        L"converted: 1, the first \"Contactor coil\" (DEMOSYM line 9).",
    };
    EXPECT_EQ(toldTexts(), expected);

    // An operation that counted nothing tells nothing.
    EHostLog::clear();
    {
        const ZefProcessState::Scope operation;
    }
    EXPECT_TRUE(toldTexts().empty());
}

} // namespace
