// What the module hands the host besides data: messages, shown exceptions, traces, decision
// boxes and progress, all read back from the host log and the progress record.

#include <confstore/ESettings.h>
#include <corekit/EAssertAndTrace.h>
#include <corekit/EBaseException.h>
#include <corekit/EHostLog.h>
#include <corekit/ETraceState.h>
#include <msgchoice/EHandleMsg.h>
#include <msgchoice/EOkDecision.h>
#include <taskmeter/EImportSummary.h>
#include <taskmeter/EProgress.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Kind = EHostLogEntry::Kind;

// The log and the settings are static and outlive a test, so the fixture empties the log on both
// sides of each test and resets the settings afterwards. That is what lets the tests assert exact
// sizes and fixed indexes such as entries()[0], and lets one test change settings freely. Log
// observers, kept kinds, trace switches and the import summary are not handled here: a test that
// touches one of them puts it back itself.
class CoreReport : public ::testing::Test {
protected:
    void SetUp() override { EHostLog::clear(); }
    void TearDown() override
    {
        EHostLog::clear();
        ESettings::reset();
    }
};

TEST_F(CoreReport, FixMessageReportsOncePerException)
{
    // The arguments are two module names, the text, the severity, the source and its line. Without
    // a seventh argument the error code reads as -1, as the check further down shows.
    EBaseException e(L"ZefImport", L"ZefImport", L"The project file A.ZEF could not be analysed.", 5,
                     L"ZefErrorManager", 75);
    e.fixMessage();
    e.fixMessage();
    EBaseException copy(e); // a copy is the same exception (caught by value, rethrown)
    copy.fixMessage();
    ASSERT_EQ(EHostLog::size(), 1u);
    const EHostLogEntry m = EHostLog::entries()[0];
    EXPECT_EQ(m.kind, Kind::Message);
    EXPECT_EQ(m.text, L"The project file A.ZEF could not be analysed.");
    EXPECT_EQ(m.severity, 5);
    EXPECT_EQ(m.module, L"ZefImport");
    EXPECT_EQ(m.source, L"ZefErrorManager");
    EXPECT_EQ(m.line, 75);
    EXPECT_EQ(e.getErrCode(), -1);

    // A separately built exception has its own report state, so the log grows from one message to
    // two. The seventh argument, 17, is what getErrCode() answers.
    EBaseException other(L"ZefImport", L"", L"second", 1, L"XZefMsgHandler", 54, 17);
    other.fixMessage();
    EXPECT_EQ(EHostLog::textsOf(Kind::Message), (std::vector<EString>{m.text, L"second"}));
    EXPECT_EQ(other.getErrCode(), 17);
}

// Here the copy reports first and the original second, the reverse of the test above. It passes
// only if the copy and its original share the knowledge of being reported; a flag merely copied
// along would let the original add a second message.
TEST_F(CoreReport, ThrownExceptionsStayReportableOnce)
{
    try {
        try {
            throw EBaseException(L"ZefImport", L"", L"inner", 4, L"BaseParser", 10);
        } catch (EBaseException& e) {
            EBaseException copy(e); // as a handler that took the exception by value
            copy.fixMessage();
            throw;
        }
    } catch (EBaseException& e) {
        // This adds nothing to the log, because the copy has reported already. The two entries
        // counted below are the message of the copy and the shown entry of displayException().
        e.fixMessage();
        EHandleMsg::displayException(e, L"", L"", L"");
    }
    std::vector<EHostLogEntry> all = EHostLog::entries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].kind, Kind::Message);
    EXPECT_EQ(all[1].kind, Kind::Shown);
    // ref is the index of the message entry in the log, here 0. An exception shown without a
    // message has -1 instead, which the next test checks.
    EXPECT_EQ(all[1].ref, 0) << "the shown entry points at its message";
    EXPECT_EQ(all[1].text, L"inner");
}

TEST_F(CoreReport, ShownWithoutFixHasNoMessage)
{
    EBaseException e(L"sysio", L"", L"cannot open", 4, L"EFile", 1);
    EHandleMsg::displayException(e);
    ASSERT_EQ(EHostLog::size(), 1u);
    EXPECT_EQ(EHostLog::entries()[0].kind, Kind::Shown);
    EXPECT_EQ(EHostLog::entries()[0].ref, -1);
    EXPECT_TRUE(EHostLog::entriesOf(Kind::Message).empty());
}

TEST_F(CoreReport, TracesAreRecordedWithSourceAndLine)
{
    // An assertion is logged from a default-built object, which gets its source and line with the
    // call. The debug trace below takes module, source and line from the constructor instead.
    EAssertAndTrace().outputAssertMsgAct(L"VEMASSERT (m_pInfo) failed", L"ZefText", 120);
    EAssertAndTrace dbg(L"ZefImport", L"ZefLanguageMap", 33);
    dbg.outputDbgFormString(L"mapped %d to %s", 12, EString(L"Name"));
    std::vector<EHostLogEntry> all = EHostLog::entries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].kind, Kind::Assert);
    EXPECT_EQ(all[0].text, L"VEMASSERT (m_pInfo) failed");
    EXPECT_EQ(all[0].source, L"ZefText");
    EXPECT_EQ(all[0].line, 120);
    EXPECT_EQ(all[1].kind, Kind::Debug);
    EXPECT_EQ(all[1].text, L"mapped 12 to Name");
    EXPECT_EQ(all[1].module, L"ZefImport");

    // Both objects name the same switch, so setting it through one must be visible through the
    // other and through the static query by name.
    ETraceState a(L"ZefImport"), b(L"ZefImport");
    EXPECT_FALSE(b.isOn());
    a.setOn(true);
    EXPECT_TRUE(b.isOn()) << "one state per switch name";
    EXPECT_TRUE(ETraceState::isOn(L"ZefImport"));
    // The switch states are static and the fixture leaves them alone, so this also keeps the
    // switch from staying on for later tests. Objects that still exist see the reset too.
    ETraceState::resetAll();
    EXPECT_FALSE(a.isOn());
}

TEST_F(CoreReport, DecisionBoxAnswersFromTheSettingWithoutWaiting)
{
    // With the tree emptied there is no setting for the answer, so the first box shows the answer
    // used without one, which is 1.
    ESettings::clearAll();
    EXPECT_EQ(eOkDecision(L"The library X could not be embedded.", L"warning...", 0, 0, L"", 0, 64, -1), 1);
    // The second box must answer the value written here. Both calls return at once, since the
    // answer is read and nobody is asked.
    ESettings::setIntSetting(L"STATION.Q7Host.DecisionAnswer", 2, 0);
    EXPECT_EQ(eOkDecision(L"second", L"Symboldatei importieren...", 1, 1, L"", 0, 64, -1), 2);
    std::vector<EHostLogEntry> d = EHostLog::entriesOf(Kind::Decision);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].text, L"The library X could not be embedded.");
    // The order of the parameters matters to these checks: the title comes first and the answer
    // last, as text.
    EXPECT_EQ(d[0].params[0], (std::pair<EString, EString>(L"title", L"warning...")));
    EXPECT_EQ(d[1].params.back(), (std::pair<EString, EString>(L"answer", L"2")));
}

TEST_F(CoreReport, LogIsWrittenAsDeterministicJsonLines)
{
    // The text holds a letter outside ASCII and two quotation marks, so both the UTF-8 output
    // (U+00C4 becomes the bytes C3 84) and the escaping of quotes are covered.
    EBaseException e(L"ZefImport", L"ZefImport", L"Datei \u00c4.ZEF \"quoted\"", 4, L"ZefErrorManager", 93);
    e.fixMessage();
    EHandleMsg::displayException(e, L"", L"", L"");
    EAssertAndTrace().outputAssertMsgAct(L"VEMASSERT (0) failed", L"ProjectImport", 2211);
    // The keys of each line are in alphabetical order and fields without a value are left out: the
    // message has no ref, and the assertion has neither module nor severity. A new field in the
    // output has to keep both rules, or this exact comparison fails.
    const std::string expected =
        "{\"kind\":\"message\",\"line\":93,\"module\":\"ZefImport\",\"module2\":\"ZefImport\",\"severity\":4,"
        "\"source\":\"ZefErrorManager\",\"text\":\"Datei \xc3\x84.ZEF \\\"quoted\\\"\"}\n"
        "{\"kind\":\"shown\",\"line\":93,\"module\":\"ZefImport\",\"module2\":\"ZefImport\",\"ref\":0,"
        "\"severity\":4,\"source\":\"ZefErrorManager\",\"text\":\"Datei \xc3\x84.ZEF \\\"quoted\\\"\"}\n"
        "{\"kind\":\"assert\",\"line\":2211,\"source\":\"ProjectImport\",\"text\":\"VEMASSERT (0) "
        "failed\"}\n";
    EXPECT_EQ(EHostLog::toJsonLines(), expected);
    // The process number in the name keeps test runs going on at the same time from writing the
    // same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("core-report-" + std::to_string(::getpid()) + ".jsonl")).string();
    ASSERT_TRUE(EHostLog::writeJsonLines(path));
    std::ifstream in(path);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), expected);
    std::filesystem::remove(path);
    // A file that cannot be created is answered with false; the directory is not made and no
    // exception may escape.
    EXPECT_FALSE(EHostLog::writeJsonLines("/nonexistent-dir/x/log.jsonl"));
}

TEST_F(CoreReport, ObserverSeesEveryEntry)
{
    std::vector<EString> seen;
    // The observer holds a reference to the local list, so it has to be taken off before the test
    // ends. Otherwise the static log would call into a list that is gone.
    EHostLog::setObserver([&](const EHostLogEntry& e) { seen.push_back(e.text); });
    EBaseException(L"m", L"", L"one", 1, L"s", 1).fixMessage();
    EAssertAndTrace().outputAssertMsgAct(L"two", L"s", 2);
    EHostLog::setObserver(nullptr);
    // This entry comes after the observer was removed, so it must be missing from the list.
    EAssertAndTrace().outputAssertMsgAct(L"three", L"s", 3);
    EXPECT_EQ(seen, (std::vector<EString>{L"one", L"two"}));
}

// A kind that is not kept is dropped before it gets an index and before the observer is called.
// Entries of other kinds go on as usual.
TEST_F(CoreReport, KindsNotKeptAreLeftOutUntilKeptAgain)
{
    std::vector<EString> seen;
    EHostLog::setObserver([&](const EHostLogEntry& e) { seen.push_back(e.text); });
    EHostLog::setKept(Kind::Action, false);
    EXPECT_FALSE(EHostLog::kept(Kind::Action));
    EXPECT_TRUE(EHostLog::kept(Kind::Message));
    // addTrace() answers the index of the new entry, or -1 when the kind is left out. The dropped
    // entry uses up no index, so the next two get 0 and 1.
    EXPECT_EQ(EHostLog::addTrace(Kind::Action, L"left out"), -1);
    EXPECT_EQ(EHostLog::addTrace(Kind::Debug, L"kept"), 0);
    EHostLog::setKept(Kind::Action, true);
    EXPECT_EQ(EHostLog::addTrace(Kind::Action, L"kept again"), 1);
    EHostLog::setObserver(nullptr);
    EXPECT_EQ(EHostLog::textsOf(Kind::Action), (std::vector<EString>{L"kept again"}));
    EXPECT_EQ(seen, (std::vector<EString>{L"kept", L"kept again"}));
    EXPECT_EQ(EHostLog::toJsonLines(), "{\"kind\":\"debug\",\"text\":\"kept\"}\n"
                                       "{\"kind\":\"action\",\"text\":\"kept again\"}\n");
}

// The summary an operation hands the host: the last one is kept for the host to show until it
// is cleared, and each one is recorded in the host log.
TEST_F(CoreReport, ImportSummaryKeepsTheLastAndLogsEach)
{
    // The fixture does not clear the summary, so the test does it here and again at its end.
    EImportSummary::clear();
    EXPECT_FALSE(EImportSummary::last());
    EXPECT_EQ(EImportSummary::value(L"cablesCompleted"), EString());
    EImportSummary::report(L"ZefImport", L"first", {{L"cablesCompleted", L"1"}});
    // The second report takes the place of the first for last() and value(), so cablesCompleted
    // now reads 2 and no longer 1. A name that was not reported reads as an empty text.
    EImportSummary::report(L"ZefImport", L"second", {{L"namesChanged", L"4"}, {L"cablesCompleted", L"2"}});
    ASSERT_TRUE(EImportSummary::last());
    EXPECT_EQ(EImportSummary::last()->text, EString(L"second"));
    EXPECT_EQ(EImportSummary::value(L"cablesCompleted"), EString(L"2"));
    EXPECT_EQ(EImportSummary::value(L"templatesWritten"), EString());

    const auto logged = EHostLog::entriesOf(EHostLogEntry::Kind::Summary);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[1].module, EString(L"ZefImport"));
    EXPECT_EQ(logged[1].params.size(), 2u);
    EXPECT_NE(EHostLog::toJson(logged[1]).find("\"kind\":\"summary\""), std::string::npos);
    EImportSummary::clear();
    EXPECT_FALSE(EImportSummary::last());
}

TEST_F(CoreReport, ProgressRecordsNestedPartsAndSteps)
{
    EProgress p;
    // The arguments are the share of the enclosing part in percent, the title and the number of
    // steps needed. 25 of 100 steps in a part of 50 percent give 0.25 * 0.5 = 0.125.
    p.beginPart(50.0, L"Analysing the project A.ZEF", 100);
    p.step(25);
    EXPECT_DOUBLE_EQ(p.getFraction(), 0.125);
    // Ending a part counts its whole share, even with 25 of 100 steps done. The next part
    // therefore starts at 0.5.
    p.endPart();
    p.beginPart(50.0, L"Finishing the project");
    p.beginPart(10.0, L"Finishing the project [1]", 4);
    EXPECT_EQ(p.getDepth(), 2);
    EXPECT_EQ(p.getCurrentTitle(), L"Finishing the project [1]");
    p.step();
    p.step();
    // The first part gives 0.5. The inner part is 10 percent of the second 50 percent and has done
    // 2 of 4 steps, which adds 0.025, so the result is 0.525.
    EXPECT_DOUBLE_EQ(p.getFraction(), 0.5 + 0.5 * 0.1 * 0.5);
    // A new title renames the running part and adds a progress entry to the log. That is why three
    // parts give four logged titles below.
    p.setTitle(L"Finishing the project [21a]");
    p.endPart();
    p.endPart();
    p.endPart(); // one end too many changes nothing
    EXPECT_EQ(p.getDepth(), 0);

    const std::vector<EProgress::Part>& parts = p.getParts();
    // Parts stay in the list after their end, in the order in which they began. Their depth counts
    // the parts around them, so the inner one has 1 although getDepth() answered 2 inside it.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].steps, 25);
    EXPECT_EQ(parts[0].neededSteps, 100);
    EXPECT_EQ(parts[2].title, L"Finishing the project [21a]");
    EXPECT_EQ(parts[2].depth, 1);
    EXPECT_EQ(parts[2].steps, 2);
    EXPECT_TRUE(parts[2].ended);
    EXPECT_EQ(EHostLog::textsOf(Kind::Progress),
              (std::vector<EString>{L"Analysing the project A.ZEF", L"Finishing the project",
                                    L"Finishing the project [1]", L"Finishing the project [21a]"}));
}

TEST_F(CoreReport, ProgressCancelsFromTheChosenPoll)
{
    // Each row gives the poll from which canceled() answers true, and the answers of four polls. 0
    // means that it does not cancel; with 3, the first two polls answer false and the third and
    // fourth true.
    struct Case {
        int cancelAt;
        std::vector<bool> answers;
    } cases[] = {
        {0, {false, false, false, false}},
        {1, {true, true, true, true}},
        {3, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        EProgress p(L"EnhancedProgress");
        p.setCancelAtPoll(c.cancelAt);
        std::vector<bool> got;
        for (size_t i = 0; i < c.answers.size(); ++i)
            got.push_back(p.canceled());
        EXPECT_EQ(got, c.answers);
        // Polls go on being counted after the cancel, so the count is 4 in each row.
        EXPECT_EQ(p.getPollCount(), 4);
    }
}

TEST_F(CoreReport, ProgressObserverFollowsTheParts)
{
    EProgress p;
    std::vector<EProgress::Event> events;
    // This observer belongs to the progress object and goes with it, so unlike the log observer it
    // needs no removal.
    p.setObserver([&](const EProgress&, EProgress::Event e) { events.push_back(e); });
    p.setCancelAtPoll(1);
    p.beginPart(100, L"x", 2);
    p.step();
    p.canceled();
    // The second poll answers true again but sends no further event: the expected list has one
    // Cancel for two polls.
    p.canceled();
    p.endPart();
    using E = EProgress::Event;
    EXPECT_EQ(events, (std::vector<E>{E::Begin, E::Step, E::Cancel, E::End}));
}

} // namespace
