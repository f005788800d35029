// Reporting of the module: numbered messages with their severity flags, the reader's message
// channel and the assertion and debug traces, checked through the host log.

#include "operations/V5ExtInterface.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefTrace.h"

#include <appshell/AfBaseClass.h>
#include <corekit/EHostLog.h>
#include <corekit/EResources.h>
#include <corekit/ETraceState.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Follows a told text from its number to the host log. tellAs turns a kind known at run time into
// the template argument ZefMessages::tell needs, the wording comes from the fixture's own table,
// and messages() reads back what the host received. Kinds that raise a severity flag do so in
// ZefErrorManager, where flags() reads it. The flags, the silence of both channels, the trace
// switch and the resources are shared state, so each test starts and ends with them reset.
class Reporting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before a text is told: expected wordings such as "E584 file demo.zef" stand in
        // this table.
        EResources::setDirectory(ZEF_FIXTURE_DIR "/frame/resources");
        ZefErrorManager::deinit();
        XZefMsgHandler::getInstance()->setSilent(false);
        ETraceState::setOn(L"ZefImport", false);
        EHostLog::clear();
    }
    void TearDown() override
    {
        EResources::setDirectory(std::string());
        EResources::reset();
        ZefErrorManager::deinit();
        XZefMsgHandler::getInstance()->setSilent(false);
        ETraceState::setOn(L"ZefImport", false);
    }

    // Returns a snapshot, so a test calls it again after telling more. Assert and debug entries
    // are left out and do not disturb the counts.
    static std::vector<EHostLogEntry> messages() { return EHostLog::entriesOf(EHostLogEntry::Kind::Message); }

    // The four flags as the import interface reports them: message, warning, error, fatal.
    static std::string flags()
    {
        // Each flag has a fixed place and a dash stands for one not set: a warning and an error
        // together give "-WE-".
        const ZefErrorManager* e = ZefErrorManager::getInstance();
        return std::string(e->hasMessages() ? "M" : "-") + (e->hasWarnings() ? "W" : "-") +
               (e->hasErrors() ? "E" : "-") + (e->hasFatalErrors() ? "F" : "-");
    }
};

// Tells the text of the number of the test's table as a text of the kind, with the values.
template <ZefTold T> void tellAs(const ZefMessages::At& at, unsigned number, const std::vector<EString>& args)
{
    // The number of values picks the text type. Callers must pass one to three: an empty list
    // would fall to the last branch and be read past its end, and a fourth value would be dropped.
    if (args.size() == 1)
        ZefMessages::tell(at, ZefToldText<1, T>(number), args[0]);
    else if (args.size() == 2)
        ZefMessages::tell(at, ZefToldText<2, T>(number), args[0], args[1]);
    else
        ZefMessages::tell(at, ZefToldText<3, T>(number), args[0], args[1], args[2]);
}

// The kind is a template argument of ZefToldText, so a table row that holds it as data needs this
// switch. A caller that leaves out the place gets a default one.
void tellAs(ZefTold told, unsigned number, const std::vector<EString>& args,
            const ZefMessages::At& at = ZefMessages::At())
{
    switch (told) {
    case ZefTold::Note:
        return tellAs<ZefTold::Note>(at, number, args);
    case ZefTold::FileNote:
        return tellAs<ZefTold::FileNote>(at, number, args);
    case ZefTold::Message:
        return tellAs<ZefTold::Message>(at, number, args);
    case ZefTold::Warning:
        return tellAs<ZefTold::Warning>(at, number, args);
    case ZefTold::Error:
        return tellAs<ZefTold::Error>(at, number, args);
    case ZefTold::FatalError:
        return tellAs<ZefTold::FatalError>(at, number, args);
    case ZefTold::FileError:
        return tellAs<ZefTold::FileError>(at, number, args);
    case ZefTold::ErrorNoFlag:
        return tellAs<ZefTold::ErrorNoFlag>(at, number, args);
    case ZefTold::MessageNoFlag:
        return tellAs<ZefTold::MessageNoFlag>(at, number, args);
    case ZefTold::Part:
        break;
    }
    // FAIL ends only this function; the calling test goes on with the failure recorded.
    FAIL() << "a part of a text is never told";
}

// One row: what is told, and what must then be found in the host's entry and in the flags.
struct MessageCase {
    const char* name;
    unsigned number; // of the test's table of texts
    ZefTold told;    // the kind the text is told as
    std::vector<EString> args;
    EString text; // the text the host receives
    int severity; // the severity the host receives
    int line;     // source line the message names
    // What flags() gives after this text alone, such as "---F" for a fatal error.
    std::string flags;
};

TEST_F(Reporting, NumberedMessagesReachTheHostFilledIn)
{
    // The expected line depends on the kind and the number of values, not on the place in this
    // test: 75 for one value, 93 for two, 113 for three, and 103 for a file's error. An unknown
    // number is still sent, with an empty text, and still sets its flag.
    const std::vector<MessageCase> cases = {
        {"one argument", 584, ZefTold::FatalError, {L"demo.zef"}, L"E584 file demo.zef", 5, 75, "---F"},
        {"two arguments", 589, ZefTold::Error, {L"K1", L"S2"}, L"E589 K1 and S2", 4, 93, "--E-"},
        {"three arguments", 591, ZefTold::Error, {L"a", L"b", L"c"}, L"E591 a, b, c", 4, 113, "--E-"},
        {"every occurrence is filled", 598, ZefTold::Message, {L"x"}, L"M598 x twice x", 1, 75, "M---"},
        {"warning", 501, ZefTold::Warning, {L"w"}, L"P501 w", 2, 75, "-W--"},
        {"text without placeholder", 600, ZefTold::Error, {L"unused"}, L"no placeholder", 4, 75, "--E-"},
        {"unknown number gives an empty text", 9999, ZefTold::Error, {L"x"}, L"", 4, 75, "--E-"},
        {"a file's error is told as the error manager's",
         584,
         ZefTold::FileError,
         {L"f"},
         L"E584 file f",
         4,
         103,
         "--E-"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags add up, so without a new manager the message row, which follows error rows, would
        // not give "M---".
        ZefErrorManager::deinit();
        EHostLog::clear();
        tellAs(c.told, c.number, c.args);

        const auto logged = messages();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].text, c.text);
        EXPECT_EQ(logged[0].severity, c.severity);
        EXPECT_EQ(logged[0].module, EString(L"ZefImport"));
        EXPECT_EQ(logged[0].module2, EString(L"ZefImport"));
        EXPECT_EQ(logged[0].source, EString(L"ZefErrorManager"));
        EXPECT_EQ(logged[0].line, c.line);
        EXPECT_EQ(flags(), c.flags);
    }
}

TEST_F(Reporting, SeverityFlagsAccumulateUntilCleared)
{
    struct Case {
        std::vector<int> severities;
        std::string flags;
    };
    // Only 1, 2, 4 and 5 set a flag; 3 and values outside the range set none. Order and repeats
    // make no difference: 5, 1, 5 gives "M--F".
    const std::vector<Case> cases = {
        {{}, "----"},
        {{1}, "M---"},
        {{2}, "-W--"},
        {{4}, "--E-"},
        {{5}, "---F"},
        {{3}, "----"},
        {{0, 6, 99, -1}, "----"},
        {{2, 4}, "-WE-"},
        {{5, 1, 5}, "M--F"},
        {{1, 2, 4, 5}, "MWEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.severities));
        ZefErrorManager::deinit();
        for (int s : c.severities)
            ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(s));
        EXPECT_EQ(flags(), c.flags);
        // hasNoMessages asks for all four flags, not just the message flag: after a lone 2 it is
        // false although hasMessages is false too.
        EXPECT_EQ(ZefErrorManager::getInstance()->hasNoMessages(), c.flags == "----");
        ZefErrorManager::getInstance()->clear();
        EXPECT_EQ(flags(), "----");
    }
    EXPECT_TRUE(messages().empty()) << "setting a flag reports nothing";
}

TEST_F(Reporting, SilentManagerReportsNothingAndSetsNoFlag)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    // Set before the silence begins, so the test can tell a kept flag from one added while silent.
    errors->setSeverityFlag(ZefSeverity::Warning);
    errors->setSilent(true);
    tellAs(ZefTold::FatalError, 584, {L"a"});
    tellAs(ZefTold::Error, 589, {L"a", L"b"});
    tellAs(ZefTold::Message, 591, {L"a", L"b", L"c"});
    EXPECT_TRUE(messages().empty());
    // The earlier warning stands, and the fatal error, the error and the message told since have
    // added nothing.
    EXPECT_EQ(flags(), "-W--");

    errors->clear();
    EXPECT_TRUE(errors->hasNoMessages()) << "clear works while silent";
    EXPECT_TRUE(errors->isSilent()) << "clear keeps the silent flag";

    errors->setSilent(false);
    tellAs(ZefTold::FatalError, 584, {L"b"});
    // One entry and not four: texts told while silent are dropped, not held back for later.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(flags(), "---F");
}

TEST_F(Reporting, CopiesOfTheManagerCarryTheFlags)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    errors->setSeverityFlag(ZefSeverity::Error);
    errors->setSilent(true);
    // Taken after the error flag and the silence are set, so both must come over, while the
    // warning that was not set must stay unset.
    ZefErrorManager copy(*errors);
    EXPECT_TRUE(copy.hasErrors());
    EXPECT_FALSE(copy.hasWarnings());
    EXPECT_TRUE(copy.isSilent());
}

TEST_F(Reporting, ResultSeverityAnswersTheMostSevereFlag)
{
    // Before, a message flag hid every worse flag: a fatal import answered "message".
    struct Case {
        std::vector<int> severities;
        int answer;
    };
    // 99 is the answer when no flag is set, which is also the case after a lone 3. Otherwise the
    // highest severity wins, whatever else is set: 1 and 5 give 5.
    const std::vector<Case> cases = {
        {{}, 99},    {{1}, 1},    {{2}, 2},    {{4}, 4},          {{5}, 5},
        {{2, 4}, 4}, {{1, 5}, 5}, {{1, 2}, 2}, {{1, 2, 4, 5}, 5}, {{3}, 99},
    };
    AfBaseClass<V5ExtInterface> import;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.severities));
        // One import object serves all rows, and clearing the manager is the only reset between
        // them. Without it the 5 of an earlier row would outrank the later 2 and 4.
        ZefErrorManager::getInstance()->clear();
        for (int s : c.severities)
            import.setResultSeverity(s);
        EXPECT_EQ(import.getResultSeverity(), c.answer);
    }
}

TEST_F(Reporting, ReaderChannelSendsPlainMessagesWithoutFlags)
{
    XZefMsgHandler* channel = XZefMsgHandler::getInstance();
    EXPECT_EQ(channel, XZefMsgHandler::getInstance()) << "one instance";

    // Outside an operation every message is told in full.
    const auto tell = [](const wchar_t* text) { tellAs(ZefTold::Note, 501, {text}); };
    tell(L"line 12 of A.ZEF: record 4711 not converted");
    auto logged = messages();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text, EString(L"P501 line 12 of A.ZEF: record 4711 not converted"));
    // The kind decides the severity, not the number: 501 told as a warning arrives with 2, told as
    // a note with 1.
    EXPECT_EQ(logged[0].severity, 1);
    EXPECT_EQ(logged[0].module, EString(L"ZefImport"));
    EXPECT_EQ(logged[0].module2, EString());
    EXPECT_EQ(logged[0].source, EString(L"XZefMsgHandler"));
    EXPECT_EQ(logged[0].line, 54);
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasNoMessages()) << "reader texts set no flag";

    channel->setSilent(true);
    // Dropped for good: the count stays at 1 here and is 2, not 3, after the next text.
    tell(L"during the analyse pass");
    EXPECT_EQ(messages().size(), 1u);
    channel->setSilent(false);
    tell(L"after it");
    EXPECT_EQ(messages().size(), 2u);
}

// How each kind of text is told: the severity and the second module name the host receives, the
// source and line it names, the flag it sets and which channel's silence holds it back.
TEST_F(Reporting, EachKindOfTextIsToldAsItsKindSays)
{
    // For a text held back (bShown false) the columns from severity to line are not compared and
    // are only fillers; the flags are still checked.
    struct Case {
        ZefTold told;
        bool bErrorsSilent;
        bool bReaderSilent;
        bool bShown;
        int severity;
        const wchar_t* module2;
        const wchar_t* source;
        int line;
        std::string flags;
    };
    // The reader's silence holds back a note, and the error manager's silence holds back an error,
    // but neither stops the other's texts. The file kinds and those without a flag are shown even
    // with both silent. Only FileNote, ErrorNoFlag and MessageNoFlag name the caller's place, Site
    // 7; the others name a fixed source and line although they are given the same place.
    const std::vector<Case> cases = {
        {ZefTold::Note, false, false, true, 1, L"", L"XZefMsgHandler", 54, "----"},
        {ZefTold::Note, true, false, true, 1, L"", L"XZefMsgHandler", 54, "----"},
        {ZefTold::Note, false, true, false, 0, L"", L"", 0, "----"},
        {ZefTold::FileNote, true, true, true, 1, L"", L"Site", 7, "----"},
        {ZefTold::Message, false, false, true, 1, L"ZefImport", L"ZefErrorManager", 75, "M---"},
        {ZefTold::Warning, false, true, true, 2, L"ZefImport", L"ZefErrorManager", 75, "-W--"},
        {ZefTold::Error, false, false, true, 4, L"ZefImport", L"ZefErrorManager", 75, "--E-"},
        {ZefTold::Error, true, false, false, 0, L"", L"", 0, "----"},
        {ZefTold::FatalError, false, false, true, 5, L"ZefImport", L"ZefErrorManager", 75, "---F"},
        {ZefTold::FileError, true, true, true, 4, L"ZefImport", L"ZefErrorManager", 103, "--E-"},
        {ZefTold::ErrorNoFlag, true, true, true, 4, L"ZefImport", L"Site", 7, "----"},
        {ZefTold::MessageNoFlag, true, true, true, 1, L"ZefImport", L"Site", 7, "----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.told) << ", errors silent "
                                          << c.bErrorsSilent << ", reader silent " << c.bReaderSilent);
        ZefErrorManager::deinit();
        EHostLog::clear();
        // Set after deinit, as the silence belongs to the manager instance that the tell below
        // uses.
        ZefErrorManager::getInstance()->setSilent(c.bErrorsSilent);
        XZefMsgHandler::getInstance()->setSilent(c.bReaderSilent);
        tellAs(c.told, 501, {L"x"}, ZefMessages::At::from(L"Site", 7));
        XZefMsgHandler::getInstance()->setSilent(false);
        const auto logged = messages();
        // Checked before held texts leave the loop, so a silenced error is also shown to set no
        // flag.
        EXPECT_EQ(flags(), c.flags);
        ASSERT_EQ(logged.size(), c.bShown ? 1u : 0u);
        if (!c.bShown)
            continue;
        EXPECT_EQ(logged[0].text, EString(L"P501 x"));
        EXPECT_EQ(logged[0].severity, c.severity);
        EXPECT_EQ(logged[0].module2, EString(c.module2));
        EXPECT_EQ(logged[0].source, EString(c.source));
        EXPECT_EQ(logged[0].line, c.line);
    }
}

TEST_F(Reporting, AssertionTracesAreAlwaysWrittenDebugTracesOnlyWhenSwitchedOn)
{
    int value = 0;
    // The macro yields the result of its check. With value 0 this one fails and writes a trace,
    // and the next one holds and writes none.
    EXPECT_FALSE(ZEF_ASSERT(value == 1, L"ZefPage", 1174));
    EXPECT_TRUE(ZEF_ASSERT(value == 0, L"ZefPage", 1175));
    // Takes no condition and writes at once, so it supplies the second of the two entries expected
    // below.
    zefAssertTrace(L"m_pInfo", L"AfInterfaceSmartPtr", 129);
    const auto asserts = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(asserts.size(), 2u) << "a check that holds writes nothing";
    // The trace quotes the condition as it is written in the source, so rewording the check above
    // changes this text. Both assert entries were written while the trace switch was off.
    EXPECT_EQ(asserts[0].text, EString(L"VEMASSERT (value == 1) failed"));
    EXPECT_EQ(asserts[0].source, EString(L"ZefPage"));
    EXPECT_EQ(asserts[0].line, 1174) << "the check's own number, not the line it is written on";
    EXPECT_EQ(asserts[1].text, EString(L"VEMASSERT (m_pInfo) failed"));
    EXPECT_EQ(asserts[1].line, 129);

    // The switch is still off from SetUp, so this trace is lost. The single entry found later
    // comes from the second call, with 1307 filled in for %d.
    zefDebugTrace(L"ZefBaseParam", 88, L"V5-Parameter %d not found!", 1307);
    EXPECT_TRUE(EHostLog::entriesOf(EHostLogEntry::Kind::Debug).empty());
    ETraceState::setOn(L"ZefImport", true);
    EXPECT_TRUE(zefIsTraceOn());
    zefDebugTrace(L"ZefBaseParam", 88, L"V5-Parameter %d not found!", 1307);
    const auto debug = EHostLog::entriesOf(EHostLogEntry::Kind::Debug);
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0].text, EString(L"V5-Parameter 1307 not found!"));
    EXPECT_EQ(debug[0].module, EString(L"ZefImport"));
    EXPECT_EQ(debug[0].source, EString(L"ZefBaseParam"));
    EXPECT_EQ(debug[0].line, 88);
}

} // namespace
