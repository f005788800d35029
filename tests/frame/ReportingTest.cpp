// Reporting of the module: numbered messages with their severity flags, the reader's message
// channel and the assertion and debug traces, checked through the host log.

#include "operations/V5ExtInterface.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefTrace.h"

#include <appshell/AfBaseClass.h>
#include <corekit/EHostLog.h>
#include <corekit/EResources.h>
#include <corekit/ETraceState.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Reporting : public ::testing::Test {
protected:
    void SetUp() override
    {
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

    static std::vector<EHostLogEntry> messages() { return EHostLog::entriesOf(EHostLogEntry::Kind::Message); }

    // The four flags as the import interface reports them: message, warning, error, fatal.
    static std::string flags()
    {
        const ZefErrorManager* e = ZefErrorManager::getInstance();
        return std::string(e->hasMessages() ? "M" : "-") + (e->hasWarnings() ? "W" : "-") +
               (e->hasErrors() ? "E" : "-") + (e->hasFatalErrors() ? "F" : "-");
    }
};

struct MessageCase {
    const char* name;
    unsigned number; // of the test's table of texts
    ZefSeverity severity;
    std::vector<EString> args;
    EString text; // the text the host receives
    int line;     // source line the message names
    std::string flags;
};

TEST_F(Reporting, NumberedMessagesReachTheHostFilledIn)
{
    const std::vector<MessageCase> cases = {
        {"one argument", 584, ZefSeverity::FatalError, {L"demo.zef"}, L"E584 file demo.zef", 75, "---F"},
        {"two arguments", 589, ZefSeverity::Error, {L"K1", L"S2"}, L"E589 K1 and S2", 93, "--E-"},
        {"three arguments", 591, ZefSeverity::Error, {L"a", L"b", L"c"}, L"E591 a, b, c", 113, "--E-"},
        {"every occurrence is filled", 598, ZefSeverity::Message, {L"x"}, L"M598 x twice x", 75, "M---"},
        {"warning", 501, ZefSeverity::Warning, {L"w"}, L"P501 w", 75, "-W--"},
        {"text without placeholder", 600, ZefSeverity::Error, {L"unused"}, L"no placeholder", 75, "--E-"},
        {"unknown number gives an empty text", 9999, ZefSeverity::Error, {L"x"}, L"", 75, "--E-"},
        {"no severity sets no flag", 584, ZefSeverity::None, {L"f"}, L"E584 file f", 75, "----"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZefErrorManager::deinit();
        EHostLog::clear();
        ZefErrorManager* errors = ZefErrorManager::getInstance();
        if (c.args.size() == 1)
            errors->outputMessage(ZefTextNumber<1>(c.number), c.severity, c.args[0]);
        else if (c.args.size() == 2)
            errors->outputMessage(ZefTextNumber<2>(c.number), c.severity, c.args[0], c.args[1]);
        else
            errors->outputMessage(ZefTextNumber<3>(c.number), c.severity, c.args[0], c.args[1], c.args[2]);

        const auto logged = messages();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].text, c.text);
        EXPECT_EQ(logged[0].severity, hostSeverity(c.severity));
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
        EXPECT_EQ(ZefErrorManager::getInstance()->hasNoMessages(), c.flags == "----");
        ZefErrorManager::getInstance()->clear();
        EXPECT_EQ(flags(), "----");
    }
    EXPECT_TRUE(messages().empty()) << "setting a flag reports nothing";
}

TEST_F(Reporting, SilentManagerReportsNothingAndSetsNoFlag)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    errors->setSeverityFlag(ZefSeverity::Warning);
    errors->setSilent(true);
    errors->outputMessage(ZefTextNumber<1>(584), ZefSeverity::FatalError, L"a");
    errors->outputMessage(ZefTextNumber<2>(589), ZefSeverity::Error, L"a", L"b");
    errors->outputMessage(ZefTextNumber<3>(591), ZefSeverity::Message, L"a", L"b", L"c");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(flags(), "-W--");

    errors->clear();
    EXPECT_TRUE(errors->hasNoMessages()) << "clear works while silent";
    EXPECT_TRUE(errors->isSilent()) << "clear keeps the silent flag";

    errors->setSilent(false);
    errors->outputMessage(ZefTextNumber<1>(584), ZefSeverity::FatalError, L"b");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(flags(), "---F");
}

TEST_F(Reporting, CopiesOfTheManagerCarryTheFlags)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    errors->setSeverityFlag(ZefSeverity::Error);
    errors->setSilent(true);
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
    const std::vector<Case> cases = {
        {{}, 99},    {{1}, 1},    {{2}, 2},    {{4}, 4},          {{5}, 5},
        {{2, 4}, 4}, {{1, 5}, 5}, {{1, 2}, 2}, {{1, 2, 4, 5}, 5}, {{3}, 99},
    };
    AfBaseClass<V5ExtInterface> import;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.severities));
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
    const auto tell = [channel](const wchar_t* text) {
        channel->outputMessage(ZefMessageTally::noteOf(ZefMessageId::RecordNotConverted, ZefSeverity::Message, text),
                               text, ZefMessageTally::Where());
    };
    tell(L"line 12 of A.ZEF: record 4711 not converted");
    auto logged = messages();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text, EString(L"line 12 of A.ZEF: record 4711 not converted"));
    EXPECT_EQ(logged[0].severity, 1);
    EXPECT_EQ(logged[0].module, EString(L"ZefImport"));
    EXPECT_EQ(logged[0].module2, EString());
    EXPECT_EQ(logged[0].source, EString(L"XZefMsgHandler"));
    EXPECT_EQ(logged[0].line, 54);
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasNoMessages()) << "reader texts set no flag";

    channel->setSilent(true);
    tell(L"during the analyse pass");
    EXPECT_EQ(messages().size(), 1u);
    channel->setSilent(false);
    tell(L"after it");
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(Reporting, AssertionTracesAreAlwaysWrittenDebugTracesOnlyWhenSwitchedOn)
{
    int value = 0;
    EXPECT_FALSE(ZEF_ASSERT(value == 1, L"ZefPage", 1174));
    EXPECT_TRUE(ZEF_ASSERT(value == 0, L"ZefPage", 1175));
    zefAssertTrace(L"m_pInfo", L"AfInterfaceSmartPtr", 129);
    const auto asserts = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(asserts.size(), 2u) << "a check that holds writes nothing";
    EXPECT_EQ(asserts[0].text, EString(L"VEMASSERT (value == 1) failed"));
    EXPECT_EQ(asserts[0].source, EString(L"ZefPage"));
    EXPECT_EQ(asserts[0].line, 1174) << "the check's own number, not the line it is written on";
    EXPECT_EQ(asserts[1].text, EString(L"VEMASSERT (m_pInfo) failed"));
    EXPECT_EQ(asserts[1].line, 129);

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
