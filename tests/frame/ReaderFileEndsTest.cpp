// How the reader takes the end of an old text file: the DOS end-of-file mark (Ctrl-Z, byte 0x1A)
// that only line ends follow ends the file and is no data, one that more data follows is told with
// its line and left out; a last line without its line end in a file whose lines before it have one
// is told (the file may be cut short); and a file that changes between the start of its first pass
// and the end of its last (its size, its modification time, or what a later pass reads) is an
// error naming the file, and no pass reads it again.

#include "ReaderTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <functional>

using namespace readertest;

namespace {

class ReaderFileEnds : public ReaderTestBase {};

// Each record handed on, as its number and its fields joined by commas ("851 a,b").
std::vector<std::string> records(const std::vector<Seen>& seen)
{
    std::vector<std::string> out;
    for (const Seen& s : seen) {
        std::string text = std::to_string(s.record);
        for (size_t i = 0; i < s.fields.size(); ++i)
            text += (i == 0 ? " " : ",") + s.fields[i].toUtf8();
        out.push_back(text);
    }
    return out;
}

std::wstring markBeforeData(int line) { return numbered(1105, L"ENDS", EString::number(static_cast<long long>(line))); }
std::wstring cutLine(int line) { return numbered(1104, L"ENDS", EString::number(static_cast<long long>(line))); }

TEST_F(ReaderFileEnds, EndMarksAndCutLines)
{
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> records;
        std::vector<std::wstring> told;
    } cases[] = {
        {"a mark on a line of its own ends the file", "4001 V5\r\n851 last\r\n\x1a", {"4001 V5", "851 last"}, {}},
        {"line ends after the mark", "4001 V5\r\n851 last\r\n\x1a\r\n\r\n", {"4001 V5", "851 last"}, {}},
        {"marks that fill the last block", "4001 V5\r\n851 last\r\n\x1a\x1a\x1a\x1a", {"4001 V5", "851 last"}, {}},
        {"marks between line ends", "4001 V5\r\n851 last\r\n\r\n\x1a\r\n\x1a\n", {"4001 V5", "851 last"}, {}},
        {"a mark glued to the last line", "4001 V5\r\n851 last\x1a", {"4001 V5", "851 last"}, {}},
        {"a mark glued to the last line before its line end", "4001 V5\n851 last\x1a\r\n", {"4001 V5", "851 last"}, {}},
        {"a mark glued to a continued record", "4001 V5\r\n851 a\r\n998 more\x1a", {"4001 V5", "851 a\nmore"}, {}},
        {"a mark before more data on the next line",
         "4001 V5\r\n851 first\x1a\r\n851 second\r\n",
         {"4001 V5", "851 first", "851 second"},
         {markBeforeData(2)}},
        {"a mark on a line of its own before more data",
         "4001 V5\r\n\r\n\x1a\r\n851 second\r\n",
         {"4001 V5", "851 second"},
         {markBeforeData(3)}},
        {"a mark inside a line", "4001 V5\r\n851 fi\x1arst\r\n", {"4001 V5", "851 first"}, {markBeforeData(2)}},
        {"a mark before blanks", "4001 V5\r\n851 first\x1a  \r\n", {"4001 V5", "851 first  "}, {markBeforeData(2)}},
        {"a last line without its line end", "4001 V5\r\n851 la", {"4001 V5", "851 la"}, {cutLine(2)}},
        {"a last line without its line end after LF line ends", "4001 V5\n851 la", {"4001 V5", "851 la"}, {cutLine(2)}},
        {"a last line without its line end after empty lines",
         "4001 V5\r\n\r\n\r\n851 la",
         {"4001 V5", "851 la"},
         {cutLine(4)}},
        {"a continuation line without its line end",
         "4001 V5\r\n851 a\r\n998 mo",
         {"4001 V5", "851 a\nmo"},
         {cutLine(3)}},
        {"a file of one line without its line end", "4001 V5", {"4001 V5"}, {}},
        // Cut between the CR and the LF of its last line, the file is whole.
        {"a last line ended by a CR alone", "4001 V5\r\n851 last\r", {"4001 V5", "851 last"}, {}},
        {"empty lines at the end", "4001 V5\r\n851 last\r\n\r\n\r\n", {"4001 V5", "851 last"}, {}},
        // A CR before the mark is the last line's line end, as before an LF.
        {"a last line ended by a CR and a mark", "4001 V5\r\n851 last\r\x1a", {"4001 V5", "851 last"}, {}},
        {"a last line ended by a CR and marks that fill the block",
         "4001 V5\r\n851 last\r\x1a\x1a\x1a",
         {"4001 V5", "851 last"},
         {}},
        {"a line ended by a CR and a mark before more data",
         "4001 V5\r\n851 first\r\x1a\r\n851 second\r\n",
         {"4001 V5", "851 first", "851 second"},
         {markBeforeData(2)}},
        // A line of only blanks and TABs is an empty line: skipped, and counted.
        {"lines of blanks and TABs between records",
         "4001 V5\r\n851 a\r\n   \r\n\t\r\n \t \r\n851 b\r\n",
         {"4001 V5", "851 a", "851 b"},
         {}},
        {"a line of blanks between a record and its continuation",
         "4001 V5\r\n851 a\r\n  \r\n998 more\r\n",
         {"4001 V5", "851 a\nmore"},
         {}},
        {"lines of blanks before a cut last line", "4001 V5\r\n \r\n\t\r\n851 la", {"4001 V5", "851 la"}, {cutLine(4)}},
        {"a line of blanks before the mark", "4001 V5\r\n851 last\r\n  \x1a", {"4001 V5", "851 last"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetHost();
        RecordingParser parser(writeFile("ENDS.ASC", c.bytes));
        ASSERT_TRUE(parser.analyseFile());
        EXPECT_TRUE(messages().empty()) << "the analyse pass is silent\n" << showMessages();
        ASSERT_TRUE(parser.processFile(100));
        EXPECT_EQ(records(parser.analysed), c.records);
        EXPECT_EQ(records(parser.processed), c.records);
        EXPECT_EQ(messages(), c.told) << showMessages();
        // A told line makes a project import answer false, so that an earlier project stays.
        EXPECT_EQ(ZefErrorManager::getInstance()->hasMessages(), !c.told.empty());
        EXPECT_FALSE(ZefErrorManager::getInstance()->hasErrors());
    }
}

// Writes the bytes over the file in place and gives it the modification time `time`.
void rewrite(const std::string& path, const std::string& bytes, std::filesystem::file_time_type time)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::filesystem::last_write_time(path, time);
}

TEST_F(ReaderFileEnds, AFileThatChangesBetweenItsPassesIsAnError)
{
    const std::string original = "4001 V5\r\n851 first\r\n851 second\r\n";
    using Change = std::function<void(const std::string& path, std::filesystem::file_time_type time)>;
    const struct {
        const char* what;
        Change change;
        std::wstring reason; // empty: the file did not change for the reader
        // The message: 1100, what was read is no whole file; 1106, something wrote to the file (its
        // time alone changed), so what was read may not be whole.
        unsigned told = 1100;
    } cases[] = {
        {"unchanged", [](const std::string&, std::filesystem::file_time_type) {}, L""},
        {"cut short",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             rewrite(path, original.substr(0, 20), time);
         },
         numbered(1101, L"32", L"20")},
        {"appended to",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             rewrite(path, original + "851 third\r\n", time);
         },
         numbered(1101, L"32", L"43")},
        {"touched",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             rewrite(path, original, time + std::chrono::seconds(1));
         },
         numbered(1102), 1106},
        // A microsecond later: the time is compared as precisely as the disk keeps it.
        {"touched within the same second",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             rewrite(path, original, time + std::chrono::microseconds(1));
         },
         numbered(1102), 1106},
        {"rewritten in the same size and time",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             rewrite(path, "4001 V5\r\n851 FIRST\r\n851 second\r\n", time);
         },
         numbered(1103)},
        {"replaced by another file",
         [&](const std::string& path, std::filesystem::file_time_type) {
             const std::string other = path + ".new";
             std::ofstream(other, std::ios::binary) << original << "851 third\r\n";
             std::filesystem::rename(other, path);
         },
         numbered(1101, L"32", L"43")},
        {"replaced by a copy of the same bytes and time",
         [&](const std::string& path, std::filesystem::file_time_type time) {
             const std::string other = path + ".new";
             std::ofstream(other, std::ios::binary) << original;
             std::filesystem::last_write_time(other, time);
             std::filesystem::rename(other, path);
         },
         L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetHost();
        const std::string path = writeFile("CHANGED.ASC", original);
        RecordingParser parser(path);
        ASSERT_TRUE(parser.analyseFile());
        c.change(path, std::filesystem::last_write_time(path));
        EXPECT_EQ(parser.processFile(100), c.reason.empty());
        if (c.reason.empty()) {
            EXPECT_TRUE(messages().empty()) << showMessages();
            EXPECT_EQ(records(parser.processed), records(parser.analysed));
            continue;
        }
        EXPECT_EQ(messages(), std::vector<std::wstring>({numbered(c.told, wide(path), c.reason)})) << showMessages();
        EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
        // A file whose size or time changed is not read again.
        if (c.reason != numbered(1103)) {
            EXPECT_TRUE(parser.processed.empty());
        }
        // Every later pass fails too, and the change is told once.
        EXPECT_FALSE(parser.processFile(100));
        EXPECT_EQ(messages().size(), 1u) << showMessages();
    }
}

// A file that changes while a pass reads it (here the one pass of a parameter file, or the
// analyse pass) is found at the end of that pass, also in the otherwise silent analyse pass.
TEST_F(ReaderFileEnds, AFileThatChangesWhileAPassReadsItIsAnError)
{
    const std::string original = "4001 V5\r\n851 first\r\n851 second\r\n";
    for (const bool analyseFirst : {false, true}) {
        SCOPED_TRACE(analyseFirst ? "in the analyse pass" : "in the only pass");
        resetHost();
        const std::string path = writeFile("CHANGED.ASC", original);
        const std::filesystem::path meanwhile = folderOfThisTest("zef_meanwhile");
        std::ofstream(meanwhile / "CHANGED.ASC", std::ios::binary) << original.substr(0, 20);
        ::setenv("Q7_TEST_CHANGED_MEANWHILE", meanwhile.c_str(), 1);
        RecordingParser parser(path);
        const bool read = analyseFirst ? parser.analyseFile() : parser.processFile(100);
        ::unsetenv("Q7_TEST_CHANGED_MEANWHILE");
        EXPECT_FALSE(read);
        EXPECT_FALSE(std::filesystem::exists(meanwhile / "CHANGED.ASC")) << "the file was not read to its end";
        EXPECT_EQ(messages(), std::vector<std::wstring>({numbered(1100, wide(path), numbered(1101, L"32", L"20"))}))
            << showMessages();
        EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
        if (analyseFirst) {
            EXPECT_FALSE(parser.processFile(100));
            EXPECT_TRUE(parser.processed.empty());
        }
    }
}

// A file touched while a later pass reads it (here at the end of that pass, once it has read every
// line): the lines of both passes are compared, and the run says what it knows: something wrote to
// the file, its size and the lines of each reading are the same, so what was read may not be whole.
TEST_F(ReaderFileEnds, AFileTouchedWhileItsLaterPassReadsIt)
{
    const std::string original = "4001 V5\r\n851 first\r\n851 second\r\n";
    const std::string path = writeFile("CHANGED.ASC", original);
    RecordingParser parser(path);
    ASSERT_TRUE(parser.analyseFile());
    const std::filesystem::path meanwhile = folderOfThisTest("zef_meanwhile_later");
    std::ofstream(meanwhile / "CHANGED.ASC", std::ios::binary) << original;
    std::filesystem::last_write_time(meanwhile / "CHANGED.ASC",
                                     std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    ::setenv("Q7_TEST_CHANGED_MEANWHILE", meanwhile.c_str(), 1);
    const bool read = parser.processFile(100);
    ::unsetenv("Q7_TEST_CHANGED_MEANWHILE");
    EXPECT_FALSE(read);
    EXPECT_FALSE(std::filesystem::exists(meanwhile / "CHANGED.ASC")) << "the file was not read to its end";
    EXPECT_EQ(messages(), std::vector<std::wstring>({numbered(1106, wide(path), numbered(1107))})) << showMessages();
    EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
}

} // namespace
