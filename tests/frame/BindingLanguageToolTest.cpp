// The host's language tool as the module meets it: the language of a request reaches every
// tool object, old multi-language texts are split by language, and a test can make the next
// conversion report a status.

#include <appshell/AfInterfaceManager.h>
#include <corekit/EMultiLangString.h>
#include <corekit/ISO639Code.h>
#include <services/HostServices.h>
#include <services/IV5LanguageTool.h>

#include "frame/AfInterfaceSmartPtr.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ToolPtr = AfInterfaceSmartPtr<IV5LanguageTool>;

// The tools keep their language, status and counters in static state that outlives a single test.
// Resetting it on both sides gives each test zero counters, which the exact counts below rely on,
// and leaves no injected status waiting for whoever converts next.
class LanguageTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager is a singleton, so a tool switched off elsewhere in the same process would
        // stay off and tool() would come back empty.
        AfInterfaceManager::getInstance()->makeAllAvailable();
        V5LanguageToolState::reset();
    }
    void TearDown() override { V5LanguageToolState::reset(); }

    static ToolPtr tool() { return ToolPtr(L"V5LanguageTool", L"test", 1); }
};

TEST_F(LanguageTool, LanguageSetThroughOneToolIsSeenByAll)
{
    ToolPtr first = tool();
    ToolPtr second = tool();
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    first->setLanguage(L"de_DE");
    EXPECT_EQ(V5LanguageToolState::getLanguage(), EString(L"de_DE"));
    second->setLanguage(L"en_US");
    EXPECT_EQ(V5LanguageToolState::getLanguage(), EString(L"en_US"));
}

TEST_F(LanguageTool, OldMultiLanguageTextsAreSplitByLanguage)
{
    const wchar_t M = 31; // the old language mark
    const ISO639Code::Language de = ISO639Code::fromLocale(L"de_DE");
    const ISO639Code::Language en = ISO639Code::fromLocale(L"en_US");
    const ISO639Code::Language fr = ISO639Code::fromLocale(L"fr_FR");
    // Code 0 is the map key for text without a language, so a real language that resolved to 0
    // would be mixed up with it.
    ASSERT_NE(de, 0);
    ASSERT_NE(en, 0);
    struct Case {
        const char* name;
        EString old;
        std::map<ISO639Code::Language, EString> texts;
    };
    // A segment is the mark, one letter, a line feed and the text. The line feed right before the
    // next mark counts as separator, so "D\na\n" followed by a mark gives "a", while the one in
    // "zwei\nZeilen" has no mark after it and is kept.
    const std::vector<Case> cases = {
        {"plain text has no language", L"Motor M1", {{0, L"Motor M1"}}},
        {"empty text", L"", {}},
        {"one language", EString(1, M) + L"D\nMotor", {{de, L"Motor"}}},
        {"two languages",
         EString(1, M) + L"D\nMotor\n" + EString(1, M) + L"E\nengine",
         {{de, L"Motor"}, {en, L"engine"}}},
        {"three languages",
         EString(1, M) + L"D\na\n" + EString(1, M) + L"F\nb\n" + EString(1, M) + L"E\nc",
         {{de, L"a"}, {fr, L"b"}, {en, L"c"}}},
        {"unknown letter has no language", EString(1, M) + L"Q\nxyz", {{0, L"xyz"}}},
        {"empty segment is dropped", EString(1, M) + L"D\n\n" + EString(1, M) + L"E\nx", {{en, L"x"}}},
        {"a line feed inside a text stays", EString(1, M) + L"D\nzwei\nZeilen", {{de, L"zwei\nZeilen"}}},
    };
    ToolPtr t = tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with a text shows that the conversion replaces the content: the empty input
        // must leave no entry at all, not "stale".
        EMultiLangString out(L"stale");
        t->convertToMultiLang(c.old, out);
        EXPECT_EQ(out.getTexts(), c.texts);
    }
    EXPECT_EQ(V5LanguageToolState::getConvertToMultiLangCount(), static_cast<long>(cases.size()));
}

TEST_F(LanguageTool, LanguageLettersGiveLocales)
{
    // Letters are case-sensitive: 'D' is German, but 'd' falls back to yy_XX just as 'X' does, and
    // the call still returns true.
    const std::map<wchar_t, EString> letters = {{L'D', L"de_DE"}, {L'E', L"en_US"}, {L'F', L"fr_FR"}, {L'I', L"it_IT"},
                                                {L'S', L"es_ES"}, {L'N', L"nl_NL"}, {L'X', L"yy_XX"}, {L'd', L"yy_XX"}};
    ToolPtr t = tool();
    for (const auto& [letter, locale] : letters) {
        SCOPED_TRACE(static_cast<char>(letter));
        EString out;
        EXPECT_TRUE(t->convertLanguageLetter(letter, out));
        EXPECT_EQ(out, locale);
    }
    EString untouched(L"before");
    // The null character is refused instead of getting the fallback, and the output keeps its old
    // value.
    EXPECT_FALSE(t->convertLanguageLetter(L'\0', untouched));
    EXPECT_EQ(untouched, EString(L"before"));
}

TEST_F(LanguageTool, InjectedStatusIsReportedByTheNextConversionOnly)
{
    ToolPtr t = tool();
    EString line(L"16 a,b");
    t->convertLine(line);
    EXPECT_EQ(line, EString(L"16 a,b")) << "lines stay as they are";
    EXPECT_EQ(t->getLastStatus(), 0);

    V5LanguageToolState::injectStatus(2);
    t->convertLine(line);
    EXPECT_EQ(t->getLastStatus(), 2);
    EXPECT_EQ(tool()->getLastStatus(), 2) << "every tool answers the shared state";
    t->convertLine(line);
    EXPECT_EQ(t->getLastStatus(), 0);

    // An injected status is not tied to one method: here the multi-language conversion picks it
    // up.
    V5LanguageToolState::injectStatus(5);
    EMultiLangString out;
    t->convertToMultiLang(L"x", out);
    EXPECT_EQ(t->getLastStatus(), 5);
    // Only the three convertLine calls count here; convertToMultiLang has its own counter.
    EXPECT_EQ(V5LanguageToolState::getConvertLineCount(), 3);
}

} // namespace
