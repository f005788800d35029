// The messages of one kind that an operation tells many times, summed up inside the module: the
// first in full, each later one in the host's trace, and when the operation ends one message per
// kind told more than once, of the kind's severity, that says how many more there were and where,
// with the first in full. Checked through the host log, as the host receives them.

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefMessages.h"
#include "frame/ZefTrace.h"

#include <corekit/EHostLog.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MessageTally : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZefErrorManager::deinit();
        XZefMsgHandler::getInstance()->setSilent(false);
        EHostLog::clear();
    }
    void TearDown() override
    {
        ZefMessageTally::end();
        ZefErrorManager::deinit();
        EHostLog::clear();
    }

    // The texts of the log's entries of a kind.
    static std::vector<std::wstring> texts(EHostLogEntry::Kind kind)
    {
        std::vector<std::wstring> out;
        for (const EString& text : EHostLog::textsOf(kind))
            out.push_back(text);
        return out;
    }
};

// One told message: its text, old file, line, component and page.
struct Told {
    const wchar_t* text;
    const wchar_t* file;
    int line;
    const wchar_t* component;
    const wchar_t* page;
};

ZefMessageTally::Where whereOf(const Told& told)
{
    ZefMessageTally::Where where = ZefMessageTally::Where::atLine(told.file, told.line);
    where.sComponent = told.component;
    where.sPage = told.page;
    return where;
}

// Tells the reader's note of a record of too few fields, of one kind whatever it names, with the
// told text as its value.
void tellNote(const Told& told)
{
    ZefMessages::tell(ZefMessages::At::atLine(whereOf(told)).alike(L"000011"), ZefMessageId::RecordTooFewFields,
                      told.text);
}

// The text with each note of a told text ("T") shortened back to that text, so that what the sum
// says of where the notes stood reads on its own.
std::wstring shortened(std::wstring text)
{
    for (const wchar_t* told : {L"T", L"U", L"V", L"W", L"X"}) {
        const std::wstring note = ZefErrorManager::text(ZefMessageId::RecordTooFewFields, told);
        for (std::size_t at = text.find(note); at != std::wstring::npos; at = text.find(note, at + 1))
            text.replace(at, note.size(), told);
    }
    return text;
}

// What the sum says of where the later ones stood: each part only when it is known, one and many
// in their words, the lines of each old file.
TEST_F(MessageTally, TheSumSaysHowManyMoreAndWhere)
{
    struct Case {
        const char* name;
        std::vector<Told> told; // of one kind, the first first
        std::wstring sum;
    };
    const std::vector<Case> cases = {
        {"one more, nothing known of where",
         {{L"T", L"", 0, L"", L""}, {L"T", L"", 0, L"", L""}},
         L"1 more like this one: T"},
        {"one more on one component of one page",
         {{L"T", L"A", 5, L"A line 4", L"page 1"}, {L"U", L"A", 9, L"A line 8", L"page 1"}},
         L"1 more like this one on 1 component of 1 page, in line 9 of A: A line 5: T"},
        {"more on components of pages, at lines of two files",
         {{L"T", L"A", 5, L"A line 4", L"page 1"},
          {L"U", L"A", 30, L"A line 29", L"page 2"},
          {L"V", L"B", 3, L"B line 2", L""},
          {L"W", L"A", 12, L"A line 11", L"page 2"},
          {L"X", L"A", 12, L"A line 11", L"page 2"}},
         L"4 more like this one on 3 components of 1 page, in lines 12 to 30 of A and line 3 of B: A line 5: T"},
        {"more on pages alone",
         {{L"T", L"", 0, L"", L"page 1"}, {L"U", L"", 0, L"", L"page 2"}, {L"V", L"", 0, L"", L"page 3"}},
         L"2 more like this one on 2 pages: T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        ZefMessageTally::begin();
        for (const Told& told : c.told)
            tellNote(told);
        std::vector<std::wstring> traced;
        for (std::size_t i = 1; i < c.told.size(); ++i)
            traced.push_back(whereOf(c.told[i]).sFile.isEmpty()
                                 ? std::wstring(c.told[i].text)
                                 : std::wstring(c.told[i].file) + L" line " + std::to_wstring(c.told[i].line) + L": " +
                                       c.told[i].text);
        std::vector<std::wstring> debug;
        for (const std::wstring& text : texts(EHostLogEntry::Kind::Debug))
            debug.push_back(shortened(text));
        EXPECT_EQ(debug, traced);
        ZefMessageTally::end();
        const std::vector<std::wstring> messages = texts(EHostLogEntry::Kind::Message);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(shortened(messages[1]), c.sum);
    }
}

// A message told again word for word at the same line of the same old file (a file an operation
// reads twice) names the same value again: it is neither traced nor counted again. The same text
// at another line, and another text at the same line, are counted as before.
TEST_F(MessageTally, TheSameMessageAtTheSameLineIsToldOnce)
{
    const std::vector<Told> told = {{L"T", L"A", 5, L"", L""},
                                    {L"T", L"A", 5, L"", L""},
                                    {L"T", L"A", 6, L"", L""},
                                    {L"U", L"A", 5, L"", L""},
                                    {L"T", L"B", 5, L"", L""}};
    ZefMessageTally::begin();
    for (int pass = 0; pass < 2; ++pass)
        for (const Told& one : told)
            tellNote(one);
    std::vector<std::wstring> debug;
    for (const std::wstring& text : texts(EHostLogEntry::Kind::Debug))
        debug.push_back(shortened(text));
    EXPECT_EQ(debug, (std::vector<std::wstring>{L"A line 6: T", L"A line 5: U", L"B line 5: T"}));
    ZefMessageTally::end();
    std::vector<std::wstring> messages;
    for (const std::wstring& text : texts(EHostLogEntry::Kind::Message))
        messages.push_back(shortened(text));
    EXPECT_EQ(messages,
              (std::vector<std::wstring>{L"A line 5: T",
                                         L"3 more like this one in lines 5 to 6 of A and line 5 of B: A line 5: T"}));
}

// Kinds are told apart by what makes them one (the text, the record, what the value is, the
// values of a note, the severity of the text's kind), and each is summed up on its own, in the
// order first told, with its own severity; a message outside an operation, and one of a kind told
// once, is told in full and not summed up; a failed check is summed up as a failed check.
TEST_F(MessageTally, EachKindIsSummedUpOnItsOwnWithinAnOperation)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    ZefMessages::tell(ZefMessageId::FileNotFound, L"A.BMP");
    ZefMessages::tell(ZefMessageId::FileNotFound, L"A.BMP");
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Message).size(), 2u) << "outside an operation";

    EHostLog::clear();
    ZefMessageTally::begin();
    for (int i = 0; i < 3; ++i) {
        ZefMessages::tell(ZefMessageId::FileNotFound, L"A.BMP");
        ZefMessages::tell(ZefMessageId::ImportFailed, L"A.BMP");       // the same words, fatal
        ZefMessages::tell(ZefMessageId::ImportOfPartFailed, L"A.BMP"); // ... an error
        ZefMessages::tell(ZefMessageId::FileNotFound, L"B.BMP");
        zefAssertTrace(L"false", L"ZefPage", 1174);
    }
    ZefMessages::At value;
    value.iRecord = 13;
    ZefMessages::tell(value, ZefMessageId::NotConvertedInProject, L"13", L"a value", L"P");
    value.iRecord = 14;
    ZefMessages::tell(value, ZefMessageId::NotConvertedInProject, L"14", L"a value", L"P");
    ZefMessageTally::end();
    const std::wstring failed = ZefErrorManager::text(ZefMessageId::ImportFailed, L"A.BMP");
    const std::wstring value13 = ZefErrorManager::text(ZefMessageId::NotConvertedInProject, L"13", L"a value", L"P");
    const std::wstring value14 = ZefErrorManager::text(ZefMessageId::NotConvertedInProject, L"14", L"a value", L"P");

    std::vector<std::pair<int, std::wstring>> messages;
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        messages.emplace_back(entry.severity, entry.text);
    const std::vector<std::pair<int, std::wstring>> expected = {
        {4, L"The file A.BMP was not found."},
        {5, failed},
        {4, failed},
        {4, L"The file B.BMP was not found."},
        {1, value13},
        {1, value14},
        {4, L"2 more like this one: The file A.BMP was not found."},
        {5, L"2 more like this one: " + failed},
        {4, L"2 more like this one: " + failed},
        {4, L"2 more like this one: The file B.BMP was not found."},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(
        texts(EHostLogEntry::Kind::Assert),
        (std::vector<std::wstring>{L"VEMASSERT (false) failed", L"2 more like this one: VEMASSERT (false) failed"}));
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Assert)) {
        EXPECT_EQ(entry.source, EString(L"ZefPage"));
        EXPECT_EQ(entry.line, 1174);
    }
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Debug).size(), 10u) << "two of each of the five kinds";
    EXPECT_TRUE(errors->hasErrors() && errors->hasFatalErrors()) << "every one sets its severity's flag";
}

} // namespace
