// The two passes of the reader: header check, the order and number of records handed on,
// how a pass ends (end of file, a handler's false, cancel, missing file, read error, no
// language tool), progress totals, the alternate row of record 24, the message channels and
// the line numbers messages name.

#include "ReaderTestSupport.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <taskmeter/EProgress.h>

using namespace readertest;

namespace {

class ReaderPass : public ReaderTestBase {};

std::vector<int> numbers(const std::vector<Seen>& seen)
{
    std::vector<int> out;
    for (const Seen& s : seen)
        out.push_back(s.record);
    return out;
}

TEST_F(ReaderPass, HeaderCheckAcceptsUpTo5700)
{
    const struct {
        const char* what;
        std::string bytes;
        bool passes;
    } cases[] = {
        {"5700 passes", "5700 x\r\n850 1,2,3,4,5,6\r\n", true},
        {"4001 as the only line passes", "4001 V5\r\n", true},
        {"empty lines before the header are skipped", "\r\n\r\n5700\r\n", true},
        {"5701 fails", "5701 x\r\n850 1,2,3,4,5,6\r\n", false},
        {"a number after blanks passes", "  4001 V5\r\n", true},
        // A first line that holds no number is no exchange file (read as 0 it would pass).
        {"a line of text fails", "# Notes on the plant\r\n4001 V5\r\n", false},
        {"bytes of a binary file fail", std::string("\0\0\1\xff\xfe\r\n850 1,2\r\n", 16), false},
        {"a number beyond the int range fails", "99999999999 x\r\n", false},
        {"an empty file fails", "", false},
        {"a file of empty lines fails", "\r\n\r\n\r\n", false},
        // The number must stand alone: a binary file whose first byte is a digit, or a text
        // whose first word begins with one, is no exchange file.
        {"a number that runs on into letters fails", "7abc\r\n850 1,2,3,4,5,6\r\n", false},
        {"a digit before control bytes fails", std::string("7\x03\x01\x7f\r\n850 1,2\r\n"), false},
        {"a number before a comma fails", "4001,V5\r\n", false},
        {"a number ended by a TAB passes", "4001\tV5\r\n", true},
        {"a number alone on its line passes", "4001\r\n850 1,2,3,4,5,6\r\n", true},
        // A NUL byte in the first 4 KB makes a binary file, whatever its first line.
        {"a NUL byte in a later line fails", std::string("4001 V5\r\n851 a\0b\r\n", 18), false},
        {"a NUL byte at byte 4095 fails", "4001 V5\r\n851 " + std::string(4095 - 13, 'x') + std::string(1, '\0'),
         false},
        {"a NUL byte at byte 4096 passes", "4001 V5\r\n851 " + std::string(4096 - 13, 'x') + std::string(1, '\0'),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EHostLog::clear();
        RecordingParser parser(writeFile("HEAD.ASC", c.bytes));
        EXPECT_EQ(parser.analyseFile(), c.passes);
        EXPECT_EQ(parser.afterAnalyseCalls, 1);
        // The rejection is told to the user although the analyse pass is otherwise silent.
        EXPECT_EQ(messages().size(), c.passes ? 0u : 1u) << showMessages();
        if (c.passes) {
            // The header line is the first record of the pass.
            ASSERT_FALSE(parser.analysed.empty());
            EXPECT_LE(parser.analysed[0].record, 5700);
        } else {
            EXPECT_TRUE(parser.analysed.empty());
        }
    }
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasNoMessages()) << "a reader message sets no severity flag";
}

TEST_F(ReaderPass, BothPassesReadFromTheFirstLineAndNameThePrecedingRecord)
{
    RecordingParser parser(writeFile("P.ASC", "4001 V5\r\n850 1,2,3,4,5,6\r\n\r\n851 a\r\n901 p\r\n"));
    ASSERT_TRUE(parser.analyseFile());
    ASSERT_TRUE(parser.processFile(100));
    const std::vector<int> expected = {4001, 850, 851, 901};
    EXPECT_EQ(numbers(parser.analysed), expected);
    EXPECT_EQ(numbers(parser.processed), expected);
    ASSERT_EQ(parser.processed.size(), 4u);
    EXPECT_EQ(parser.processed[0].preceding, 0);
    EXPECT_EQ(parser.processed[1].preceding, 4001);
    EXPECT_EQ(parser.processed[3].preceding, 851);
    EXPECT_EQ(parser.afterProcessCalls, 1);
    EXPECT_TRUE(parser.sawToolDuringPass);
    // Closing gives the language tool slot back.
    EXPECT_EQ(ZefBaseObject::getLanguageTool(), nullptr);
}

TEST_F(ReaderPass, LastRecordIsDeliveredWithOrWithoutALineEnd)
{
    for (const std::string& bytes :
         {std::string("850 1,2,3,4,5,6\r\n851 end"), std::string("850 1,2,3,4,5,6\n851 end\n"),
          std::string("850 1,2,3,4,5,6\r\n851 end\r\n\r\n\r\n")}) {
        RecordingParser parser(writeFile("LAST.ASC", bytes));
        ASSERT_TRUE(parser.processFile(100));
        ASSERT_EQ(parser.processed.size(), 2u);
        EXPECT_EQ(parser.processed[1].record, 851);
        ASSERT_EQ(parser.processed[1].fields.size(), 1u);
        EXPECT_EQ(parser.processed[1].fields[0], EString(L"end"));
    }
}

TEST_F(ReaderPass, AlternateRowOf24HoldsUntilTheRecordBeforeA901)
{
    // With the flag set a 24 is one field; the record just before a 901 line and everything
    // after it in that pass are read with the flag cleared (24 then has 18 fields).
    RecordingParser parser(writeFile("ALT.ASC", "24 a,b\r\n24 c,d\r\n901 p\r\n24 e,f\r\n"));
    parser.setAlternateRowFlag();
    ASSERT_TRUE(parser.processFile(100));
    ASSERT_EQ(parser.processed.size(), 4u);
    EXPECT_EQ(parser.processed[0].fields, std::vector<EString>({L"a,b"}));
    EXPECT_EQ(parser.processed[1].fields.size(), 18u);
    EXPECT_EQ(parser.processed[1].fields[0], EString(L"c"));
    EXPECT_EQ(parser.processed[3].fields.size(), 18u);
    EXPECT_FALSE(parser.getAlternateRowFlag());

    RecordingParser plain(writeFile("ALT.ASC", "24 a,b\r\n"));
    ASSERT_TRUE(plain.processFile(100));
    ASSERT_EQ(plain.processed.size(), 1u);
    EXPECT_EQ(plain.processed[0].fields.size(), 18u);
}

TEST_F(ReaderPass, SeparatorSetInTheAnalysePassHoldsInTheProcessPass)
{
    RecordingParser parser(writeFile("SEP.ASC", "4001 V5\r\n940 ;\r\n851 a;b,c\r\n"));
    ASSERT_TRUE(parser.analyseFile());
    ASSERT_TRUE(parser.processFile(100));
    ASSERT_EQ(parser.processed.size(), 3u);
    EXPECT_EQ(parser.processed[2].fields, std::vector<EString>({L"a", L"b,c"}));
}

TEST_F(ReaderPass, FieldCountMessagesOnlyInTheProcessPassWithFileAndLine)
{
    // The record of line 4 (after two empty lines) has one field too many.
    RecordingParser parser(writeFile("COUNT.ASC", "4001 V5\r\n\r\n\r\n850 1,2,3,4,5,6,7\r\n851 x\r\n"));
    ASSERT_TRUE(parser.analyseFile());
    EXPECT_TRUE(messages().empty()) << showMessages();
    ASSERT_TRUE(parser.processFile(100));
    EXPECT_TRUE(hasMessage(atLine(L"COUNT", 4, numbered(1008, L"000850")))) << showMessages();
    EXPECT_EQ(messages().size(), 1u) << showMessages();

    // A short record on the last line names that line, not the line after it.
    EHostLog::clear();
    RecordingParser last(writeFile("COUNT.ASC", "4001 V5\r\n103 a"));
    ASSERT_TRUE(last.processFile(100));
    EXPECT_TRUE(hasMessage(atLine(L"COUNT", 2, numbered(1007, L"000103")))) << showMessages();
}

TEST_F(ReaderPass, MessagesAfterAPassReachTheUserAgain)
{
    // Closing puts the silent flags back to what opening found, so a message reported after
    // an analyse pass (a failed analysis, say) is shown and sets its severity flag.
    RecordingParser parser(writeFile("S.ASC", "4001 V5\r\n850 1\r\n"));
    ASSERT_TRUE(parser.analyseFile());
    EXPECT_FALSE(ZefErrorManager::getInstance()->isSilent());
    EXPECT_FALSE(XZefMsgHandler::getInstance()->isSilent());
    ZefMessages::tell(ZefMessageId::ProjectNotAnalysed, L"S.ASC");
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasFatalErrors());
    EXPECT_EQ(messages().size(), 1u) << showMessages();

    // A caller that keeps the channels silent finds them silent again after the passes.
    ZefErrorManager::getInstance()->setSilent(true);
    XZefMsgHandler::getInstance()->setSilent(true);
    RecordingParser quiet(writeFile("S.ASC", "4001 V5\r\n850 1,2,3,4,5,6,7\r\n"));
    ASSERT_TRUE(quiet.processFile(100));
    EXPECT_TRUE(ZefErrorManager::getInstance()->isSilent());
    EXPECT_TRUE(XZefMsgHandler::getInstance()->isSilent());
}

TEST_F(ReaderPass, PassesThatCannotReadTheFileFail)
{
    // A missing file is reported in both passes (also the silent one).
    {
        RecordingParser parser("/nonexistent/dir/MISSING.ASC");
        EXPECT_FALSE(parser.analyseFile());
        EXPECT_EQ(parser.afterAnalyseCalls, 1);
        EXPECT_FALSE(parser.processFile(100));
        EXPECT_EQ(parser.afterProcessCalls, 1);
        EXPECT_EQ(messages().size(), 2u) << showMessages();
        EXPECT_TRUE(hasMessageWith({L"MISSING.ASC"})) << showMessages();
    }
    // Without a language tool records would lose their fields: the pass fails and says so.
    {
        EHostLog::clear();
        AfInterfaceManager::getInstance()->setAvailable(L"V5LanguageTool", false);
        RecordingParser parser(writeFile("NOTOOL.ASC", "4001 V5\r\n850 1,2,3,4,5,6\r\n"));
        EXPECT_FALSE(parser.analyseFile());
        EXPECT_FALSE(parser.processFile(100));
        EXPECT_TRUE(parser.analysed.empty());
        EXPECT_TRUE(parser.processed.empty());
        EXPECT_EQ(messages().size(), 2u) << showMessages();
        EXPECT_TRUE(hasMessageWith({L"NOTOOL.ASC"})) << showMessages();
        AfInterfaceManager::getInstance()->makeAllAvailable();
    }
}

// A file that is there but cannot be read is an error (severity 4) naming the file and the
// reason, in both passes (the silent one too): a folder in the file's place (before: "does not
// exist"), and a read error in the middle of the file (before: a message of severity 1, so a
// file cut by a read error was converted in part as a success). A missing file stays a reader
// text that sets no flag.
TEST_F(ReaderPass, AFileThatCannotBeReadIsAnErrorNamingTheReason)
{
    const std::string folder = (folderOfThisTest("zef_reader_folder") / "FOLDER.ASC").string();
    std::filesystem::create_directories(folder);
    const std::string broken = writeFile("BROKEN.ASC", "4001 V5\r\n850 1,2,3,4,5,6\r\n851 a\r\n851 b\r\n851 c\r\n");
    const std::wstring isAFolder = numbered(1033, wide(folder), L"it is a folder");
    const struct {
        const char* what;
        std::string path;
        int readsBeforeFailure; // -1: no read error
        // The error of the analyse pass and of the process pass; empty: none. The analyse pass
        // reads the header line once more before its records: the fourth line read is the
        // third line of the file there.
        std::wstring told[2];
    } cases[] = {
        {"a folder", folder, -1, {isAFolder, isAFolder}},
        {"a read error in the middle",
         broken,
         3,
         {numbered(1033, wide(broken), numbered(1035, L"3")), numbered(1033, wide(broken), numbered(1035, L"4"))}},
        {"a missing file", folder + ".missing", -1, {L"", L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool analysePass : {true, false}) {
            SCOPED_TRACE(analysePass ? "analyse pass" : "process pass");
            const std::wstring& told = c.told[analysePass ? 0 : 1];
            resetHost();
            RecordingParser parser(c.path);
            EFile::injectReadFailureAfter(c.readsBeforeFailure);
            EXPECT_FALSE(analysePass ? parser.analyseFile() : parser.processFile(100));
            EFile::injectReadFailureAfter(-1);
            EXPECT_LT(parser.analysed.size() + parser.processed.size(), 5u);
            EXPECT_EQ(ZefErrorManager::getInstance()->hasErrors(), !told.empty());
            if (!told.empty()) {
                EXPECT_TRUE(hasMessage(told)) << showMessages();
                EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Message).back().severity, 4);
            }
        }
    }
}

TEST_F(ReaderPass, HandlerFalseOrCancelEndsThePass)
{
    const std::string bytes = "4001 V5\r\n850 1,2,3,4,5,6\r\n851 a\r\n851 b\r\n";
    {
        RecordingParser parser(writeFile("STOP.ASC", bytes));
        parser.stopAt = 850;
        EXPECT_FALSE(parser.processFile(100));
        EXPECT_EQ(numbers(parser.processed), std::vector<int>({4001, 850}));
        EXPECT_EQ(parser.afterProcessCalls, 1);
    }
    {
        EProgress progress;
        progress.beginPart(100, L"read");
        progress.setCancelAtPoll(2);
        RecordingParser parser(writeFile("STOP.ASC", bytes));
        parser.setProgress(&progress);
        EXPECT_FALSE(parser.analyseFile());
        EXPECT_EQ(numbers(parser.analysed), std::vector<int>({4001, 850}));
    }
}

// Sum of the steps made in the one part the test opened.
int stepsMade(const EProgress& progress)
{
    int steps = 0;
    for (const EProgress::Part& part : progress.getParts())
        steps += part.steps;
    return steps;
}

TEST_F(ReaderPass, ProcessPassMakesExactlyItsStepsHoweverItEnds)
{
    std::string bytes = "4001 V5\r\n";
    for (int i = 0; i < 200; ++i)
        bytes += "850 1,2,3,4,5,6\r\n";
    const std::string path = writeFile("STEPS.ASC", bytes);
    const struct {
        const char* what;
        std::string path;
        int stopAt;
        int cancelAt;
    } cases[] = {
        {"end of file", path, 0, 0},
        {"a handler answers false", path, 850, 0},
        {"cancelled after 50 records", path, 0, 50},
        {"file cannot be opened", path + ".missing", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EProgress progress;
        progress.beginPart(100, L"read");
        progress.setCancelAtPoll(c.cancelAt);
        RecordingParser parser(c.path);
        parser.stopAt = c.stopAt;
        parser.setProgress(&progress);
        parser.processFile(100);
        EXPECT_EQ(stepsMade(progress), 100);
    }
}

TEST_F(ReaderPass, AnalysePassStepsByFileSize)
{
    std::string bytes = "4001 V5\r\n";
    while (bytes.size() < 20000)
        bytes += "851 some text of a record\r\n";
    EProgress progress;
    progress.beginPart(100, L"analyse");
    RecordingParser parser(writeFile("BIG.ASC", bytes));
    parser.setProgress(&progress);
    ASSERT_TRUE(parser.analyseFile());
    // length / 8192 + 1 steps are needed, and all are made by the end of the file.
    const int needed = static_cast<int>(bytes.size() / 8192 + 1);
    ASSERT_EQ(progress.getParts().size(), 1u);
    EXPECT_EQ(progress.getParts()[0].neededSteps, needed);
    EXPECT_EQ(stepsMade(progress), needed);
}

TEST_F(ReaderPass, RewindSeekBackAndLineNumbers)
{
    RecordingParser parser(writeFile("LOOK.ASC", "4001 V5\r\n\r\n850 1,2,3,4,5,6\r\n851 a\r\n"));
    ZefEntry entry(&parser, 0);
    EXPECT_FALSE(parser.readFirstEntry(entry)) << "the file is not open yet";
    ASSERT_TRUE(parser.openFile(true));
    EString line;
    ASSERT_TRUE(parser.readLine(line));
    EXPECT_EQ(line, EString(L"4001 V5"));
    EXPECT_EQ(parser.getLineNumber(), 1);
    ASSERT_TRUE(parser.readLine(line)); // the empty line is skipped but counted
    EXPECT_EQ(line, EString(L"850 1,2,3,4,5,6"));
    EXPECT_EQ(parser.getLineNumber(), 3);
    // Back over the line just read ("850 1,2,3,4,5,6" and CR LF).
    ASSERT_TRUE(parser.seekBack(17, true));
    EXPECT_EQ(parser.getLineNumber(), 2);
    ASSERT_TRUE(parser.readLine(line));
    EXPECT_EQ(line, EString(L"850 1,2,3,4,5,6"));
    // A record read with its look-ahead line held: the counter is one ahead.
    ASSERT_TRUE(parser.readFirstEntry(entry));
    EXPECT_EQ(entry.getRecordNumber(), 4001);
    EXPECT_EQ(parser.getLineNumber(), 2);
    ZefEntry second(&parser, 4001);
    ASSERT_TRUE(parser.readEntry(second));
    EXPECT_EQ(second.getRecordNumber(), 850);
    ASSERT_TRUE(parser.rewind());
    EXPECT_EQ(parser.getLineNumber(), 0);
    ZefEntry again(&parser, 0);
    ASSERT_TRUE(parser.readEntry(again));
    EXPECT_EQ(again.getRecordNumber(), 4001);
    EXPECT_TRUE(parser.closeFile());
    EXPECT_FALSE(parser.rewind());
    EXPECT_FALSE(parser.readEntry(again));
}

} // namespace

namespace {

TEST_F(ReaderPass, SampleFileThroughBothPasses)
{
    RecordingParser parser(std::string(ZEF_FIXTURE_DIR) + "/frame/READER1.ASC");
    // The project reader keeps the alternate row of 24 set for both passes.
    parser.setAlternateRowFlag();
    ASSERT_TRUE(parser.analyseFile());
    EXPECT_TRUE(messages().empty()) << showMessages();
    parser.setAlternateRowFlag();
    ASSERT_TRUE(parser.processFile(100));

    const std::vector<int> records = {4001, 940, 24, 24, 901, 24, 16, 997010, 116005, 954003, 103007, 850, 851};
    EXPECT_EQ(numbers(parser.analysed), records);
    ASSERT_EQ(numbers(parser.processed), records);
    const std::vector<Seen>& p = parser.processed;
    EXPECT_EQ(p[2].fields, std::vector<EString>({L"Article,with,commas"}));
    EXPECT_EQ(p[3].fields.size(), 18u);
    EXPECT_EQ(p[3].fields[1], EString(L"article"));
    EXPECT_EQ(p[5].fields.size(), 18u);
    EXPECT_EQ(p[6].fields[2], EString(L"Type\ncontinued"));
    EXPECT_EQ(p[7].fields, std::vector<EString>({L"x"}));
    EXPECT_EQ(p[7].leading, 997);
    EXPECT_EQ(p[8].fields, std::vector<EString>({L"5", L"1", L"2", L"3"}));
    EXPECT_EQ(p[9].fields, std::vector<EString>({L"Text PEN 3"}));
    EXPECT_EQ(p[10].fields, std::vector<EString>({L"first\nsecond"}));
    EXPECT_EQ(p[11].fields.size(), 7u);
    EXPECT_EQ(p[12].fields, std::vector<EString>({L"last"}));
    EXPECT_EQ(p[12].preceding, 850);
    // Two messages, shown in the process pass only: the last line (17) has no line end, which is
    // told as the reader meets it, before the record on line 15 is handed on with too many fields.
    EXPECT_EQ(messages(), std::vector<std::wstring>(
                              {numbered(1104, L"READER1", L"17"), atLine(L"READER1", 15, numbered(1008, L"000850"))}));
}

} // namespace
