// The record type and the object bases: bounds-checked field access, copies, messages about a
// record, old time stamps, component-type flags and the language tool slot.

#include "ReaderTestSupport.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EMultiLangString.h>
#include <services/IV5LanguageTool.h>

using namespace readertest;

namespace {

// Checks the record object, the static helpers of the object base and the language tool slot.
// Records are mostly filled by hand, without a reader; where messages or the opening and closing
// of a pass matter, a small file is written and run through the process pass. The tool slot is
// static, so it outlives a test: a test that registers a tool takes it out again before releasing
// it. Table tests put the row's input in a trace, so a failure names its row.
class ReaderObjects : public ReaderTestBase {};

TEST_F(ReaderObjects, MissingFieldsReadAsEmptyTextAndZero)
{
    // The null reader leaves the entry on its own: its numbers and fields come only from the calls
    // below.
    ZefEntry entry(nullptr, 850);
    entry.setNumbers(850, 850);
    entry.appendField(L"12");
    entry.appendField(L"x");
    entry.appendField(L" 2.5");
    const struct {
        int index;
        const wchar_t* text;
        // What getFieldInt must give: text without a number reads as 0, and " 2.5" reads as 2,
        // past the blank and with the fraction dropped.
        int number;
    } cases[] = {
        {0, L"12", 12}, {1, L"x", 0}, {2, L" 2.5", 2}, {3, L"", 0}, {100, L"", 0}, {-1, L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(entry.getField(c.index), EString(c.text));
        EXPECT_EQ(entry.getFieldInt(c.index), c.number);
    }
    EXPECT_DOUBLE_EQ(entry.getFieldDouble(2), 2.5);
    EXPECT_DOUBLE_EQ(entry.getFieldDouble(7), 0.0);
    EXPECT_EQ(entry.getFieldCount(), 3);
    EXPECT_EQ(entry.getPrecedingRecord(), 850);
}

TEST_F(ReaderObjects, CopiesKeepTheRecordAndReusedEntriesForgetIt)
{
    ZefEntry entry(nullptr, 0);
    // The leading number comes first, then the whole record number: 997 with sub-number 10 is
    // 997010.
    entry.setNumbers(997, 997010);
    entry.appendField(L"a");
    entry.appendField(L"b");
    ZefEntry copy(entry);
    // Resetting after the copy shows that the copy has its own field list. The number passed here
    // does not become the entry's record number, which reads 0 until it is set again.
    entry.reset(997010);
    entry.appendField(L"c");
    EXPECT_EQ(copy.getRecordNumber(), 997010);
    EXPECT_EQ(copy.getLeadingNumber(), 997);
    EXPECT_EQ(copy.getFields(), std::vector<EString>({L"a", L"b"}));
    EXPECT_EQ(entry.getRecordNumber(), 0);
    EXPECT_EQ(entry.getFields(), std::vector<EString>({L"c"}));
    EXPECT_EQ(entry.getField(1), EString()) << "a field of the record before must not show through";
    ZefEntry assigned(nullptr, 0);
    assigned = copy;
    EXPECT_EQ(assigned.getFields(), copy.getFields());
    EXPECT_EQ(assigned.getRecordNumber(), 997010);
}

// A reader that reports every record as not taken, as the managers do.
class UnhandledParser : public BaseParser {
public:
    explicit UnhandledParser(const std::string& path) : BaseParser(EFileName(wide(path))) {}

protected:
    bool process(ZefEntry& entry) override
    {
        entry.outputUnhandledMessage();
        // True keeps the pass going, so the second line is reported too.
        return true;
    }
};

TEST_F(ReaderObjects, UnhandledRecordNamesLeadingAndRecordNumberAndLine)
{
    // The second line gives leading number 997 and record number 997 * 1000 + 10 = 997010; for
    // 4001 both numbers are the same.
    UnhandledParser parser(writeFile("UNH.ASC", "4001 V5\r\n997,10,a\r\n"));
    EHostLog::clear();
    ASSERT_TRUE(parser.processFile(100));
    EXPECT_TRUE(hasMessage(atLine(L"UNH", 2, numbered(1018, L"997", L"997010")))) << showMessages();
    EXPECT_TRUE(hasMessage(atLine(L"UNH", 1, numbered(1018, L"4001", L"4001")))) << showMessages();
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasNoMessages());
}

TEST_F(ReaderObjects, OldTimeStamps)
{
    const struct {
        const wchar_t* text;
        bool valid;
        // Compared only when valid is true; the zeros of the other rows just fill the places.
        int y, mo, d, h, mi, s;
    } cases[] = {
        {L"20011231235959", true, 2001, 12, 31, 23, 59, 59},
        {L"20011200235959", true, 2001, 12, 1, 23, 59, 59}, // day 00 becomes 1
        {L"2001123123595", false, 0, 0, 0, 0, 0, 0},        // 13 characters
        {L"200112312359590", false, 0, 0, 0, 0, 0, 0},      // 15 characters
        {L"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        const ETime t = ZefBaseObject::convV5TimeToETime(c.text);
        EXPECT_EQ(t.isValid(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(t, ETime());
            continue;
        }
        EXPECT_EQ(t, ETime(c.y, c.mo, c.d, c.h, c.mi, c.s, -1));
    }
    // A stamp of 14 characters without digits: every piece 0, the day 1 (an invalid time).
    const ETime junk = ZefBaseObject::convV5TimeToETime(L"abcdefghijklmn");
    EXPECT_EQ(junk.getYear(), 0);
    EXPECT_EQ(junk.getDay(), 1);
}

TEST_F(ReaderObjects, ComponentTypeFlags)
{
    const struct {
        // The rows stand on both sides of the limits: 99 and 150 are outside, 100 and 149 inside.
        // -112 shows that the sign counts.
        int type;
        bool terminalOrPin, pin;
    } cases[] = {
        {99, false, false}, {100, true, false},  {112, true, true},    {121, true, true},
        {132, true, false}, {133, true, true},   {138, true, true},    {139, true, false},
        {149, true, false}, {150, false, false}, {-112, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ZefBaseObject::checkBtFlagForTerminalOrPin(c.type), c.terminalOrPin);
        EXPECT_EQ(ZefBaseObject::checkBtFlagForPin(c.type), c.pin);
    }
}

IV5LanguageTool* newTool()
{
    // The cast gives null if the object lacks this interface. The caller must release the tool.
    return dynamic_cast<IV5LanguageTool*>(
        AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool", L"test", 1));
}

TEST_F(ReaderObjects, LanguageToolSlotKeepsTheFirstTool)
{
    IV5LanguageTool* first = newTool();
    IV5LanguageTool* second = newTool();
    ASSERT_TRUE(first && second);
    // The checks below need an empty slot at the start.
    ASSERT_EQ(ZefBaseObject::getLanguageTool(), nullptr);

    EMultiLangString out;
    EXPECT_EQ(ZefBaseObject::convV5LanguageToQ7Language(L"text", out), 0);
    EXPECT_FALSE(out.containsData()) << "without a tool the output stays untouched";

    ZefBaseObject::registerLanguageTool(first);
    ZefBaseObject::registerLanguageTool(second);
    EXPECT_EQ(ZefBaseObject::getLanguageTool(), first);
    // Only the tool that holds the slot can clear it, so this call changes nothing.
    ZefBaseObject::unregisterLanguageTool(second);
    EXPECT_EQ(ZefBaseObject::getLanguageTool(), first);

    // A conversion problem the tool reports raises the import's severity.
    V5LanguageToolState::injectStatus(4);
    // The injected status 4 comes back as the result, yet the output is filled all the same.
    EXPECT_EQ(ZefBaseObject::convV5LanguageToQ7Language(L"text", out), 4);
    EXPECT_TRUE(out.containsData());
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());

    // Taken out before its release, so that the slot does not point to a released tool.
    ZefBaseObject::unregisterLanguageTool(first);
    EXPECT_EQ(ZefBaseObject::getLanguageTool(), nullptr);
    first->release();
    second->release();
}

TEST_F(ReaderObjects, ReaderKeepsAToolRegisteredBeforeIt)
{
    IV5LanguageTool* own = newTool();
    ZefBaseObject::registerLanguageTool(own);
    RecordingParser parser(writeFile("T.ASC", "4001 V5\r\n851 a\r\n"));
    ASSERT_TRUE(parser.processFile(100));
    EXPECT_EQ(ZefBaseObject::getLanguageTool(), own) << "closing must not drop a tool the reader did not register";
    ZefBaseObject::unregisterLanguageTool(own);
    own->release();
}

} // namespace
