// Files of the host stand-in: Windows-1252 text lines, byte positions, path splitting, the
// drive table (drive letters and UNC shares), names as their bytes (names that are no UTF-8),
// case-insensitive look-up, directory search and path variables.

#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <corekit/EHostLog.h>
#include <corekit/EResourceFailure.h>
#include <sysio/CFileException.h>
#include <sysio/ECodePage.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <sysio/EPathMap.h>
#include <sysio/EStdioFile.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = std::string(ZEF_FIXTURE_DIR) + "/platform";

class CoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ESettings::reset();
        ELocalPath::clearDrives();
        EPathMap::reset();
        m_tmp = fs::temp_directory_path() / ("core-file-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_tmp);
        fs::create_directories(m_tmp);
    }
    void TearDown() override
    {
        EFile::injectReadFailureAfter(-1);
        EFile::injectCloseFailure(false);
        EFile::clearModificationTimes();
        EPathMap::reset();
        ESettings::reset();
        fs::remove_all(m_tmp);
    }
    void writeBytes(const fs::path& p, const std::string& bytes)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path m_tmp;
};

TEST_F(CoreFile, Windows1252BytesDecodeToWhatTheOldGenerationMeant)
{
    struct Case {
        unsigned char byte;
        wchar_t ch;
    } cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x95, 0x2022}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xB2, 0x00B2}, {0xBA, 0x00BA},
        {0xCF, 0x00CF}, {0x1F, 0x001F}, {0x41, L'A'},   {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(ECodePage::decode1252(c.byte), c.ch);
        EXPECT_EQ(ECodePage::encode1252(c.ch), c.byte);
    }
    for (int b = 0; b < 256; ++b)
        EXPECT_NE(ECodePage::decode1252(static_cast<unsigned char>(b)), static_cast<wchar_t>(0xE001));
}

TEST_F(CoreFile, ReadStringStripsLineEndsAndDecodes)
{
    EStdioFile f;
    ASSERT_TRUE(f.open(EString::fromUtf8(kFixtures + "/cp1252-lines.txt"), 0x40040, 128));
    std::vector<EString> lines;
    EString line;
    while (f.readString(line))
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], L"4001 PE\u00cf"); // CR LF, code 207
    EXPECT_EQ(lines[1].size(), 32u);       // 0x80..0x9F, one character each
    EXPECT_EQ(lines[1][0], L'\u20ac');
    EXPECT_EQ(lines[1][21], L'\u2022');
    EXPECT_EQ(lines[2], L"997186\u00ba12,mm\u00b2"); // LF only, code 186, "²"
    EXPECT_EQ(lines[3], L"");                        // an empty line is a line
    EXPECT_EQ(lines[4], L"\u2022VAR");               // last line without line end
    EXPECT_FALSE(f.readString(line));
    EXPECT_EQ(f.getPosition(), f.getLength());
    f.close();
    EXPECT_FALSE(f.isValid());
}

TEST_F(CoreFile, PositionsCountBytes)
{
    writeBytes(m_tmp / "a.txt", "AB\r\nC\xb2\nlast");
    EStdioFile f;
    f.open(EString::fromUtf8((m_tmp / "a.txt").string()));
    EXPECT_EQ(f.getLength(), 11);
    EString line;
    ASSERT_TRUE(f.readString(line));
    EXPECT_EQ(f.getPosition(), 4) << "after a line the position is behind its line end";
    ASSERT_TRUE(f.readString(line));
    EXPECT_EQ(f.getPosition(), 7);
    f.seek(-(static_cast<long long>(line.size()) + 1), EFile::current); // back over "C²\n"
    ASSERT_TRUE(f.readString(line));
    EXPECT_EQ(line, L"C\u00b2");
    f.seekToBegin();
    char buf[4] = {};
    EXPECT_EQ(f.read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "AB\r\n");
    f.seek(7);
    EXPECT_EQ(f.read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "last");
    EXPECT_EQ(f.read(buf, 4), 0u) << "a short read answers its count";
}

// The line reader reads the file in blocks. Lines and their ends that straddle a block edge,
// lines longer than a block, and seeking back into or before the block read ahead must give
// the same lines and byte positions as a file read byte by byte.
TEST_F(CoreFile, LinesAndPositionsStayExactAcrossBlockEdges)
{
    const size_t B = EFile::kBlockSize;
    struct Line {
        std::string bytes;  // as written, without the line end
        std::string ending; // "\r\n", "\n" or "" (last line only)
        EString text;       // as read
    };
    auto plain = [](size_t n, char c) { return std::string(n, c); };
    std::string high; // a long line with every byte the code page maps elsewhere
    EString highText;
    for (size_t i = 0; i < 2 * B + 17; ++i) {
        const unsigned char b = static_cast<unsigned char>(i % 3 == 0 ? 0x80 + i % 32 : 'a' + i % 26);
        high += static_cast<char>(b);
        highText += ECodePage::decode1252(b);
    }
    struct Case {
        const char* name;
        std::vector<Line> lines;
    } cases[] = {
        {"CR LF split by the block edge",
         {{plain(B - 1, 'a'), "\r\n", EString(B - 1, L'a')}, {"next", "\r\n", L"next"}, {"end", "", L"end"}}},
        {"LF is the last byte of a block", {{plain(B - 1, 'b'), "\n", EString(B - 1, L'b')}, {"x", "\n", L"x"}}},
        {"LF is the first byte of a block", {{plain(B, 'c'), "\n", EString(B, L'c')}, {"y", "\r\n", L"y"}}},
        {"CR LF wholly in the next block", {{plain(B, 'd'), "\r\n", EString(B, L'd')}, {"z", "", L"z"}}},
        {"a lone CR at the block edge stays in the line",
         {{plain(B - 1, 'e') + "\rf", "\n", EString(B - 1, L'e') + L"\rf"}, {"last\r", "", L"last\r"}}},
        {"a line longer than two blocks, decoded",
         {{"first", "\r\n", L"first"}, {high, "\r\n", highText}, {"after", "\r\n", L"after"}}},
        {"empty lines about the block edge",
         {{plain(B - 2, 'g'), "\r\n", EString(B - 2, L'g')}, {"", "\r\n", L""}, {"", "\n", L""}, {"h", "\r\n", L"h"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        std::vector<long long> starts, ends;
        for (const Line& l : c.lines) {
            starts.push_back(static_cast<long long>(bytes.size()));
            bytes += l.bytes + l.ending;
            ends.push_back(static_cast<long long>(bytes.size()));
        }
        writeBytes(m_tmp / "edge.txt", bytes);
        EStdioFile f;
        f.open(EString::fromUtf8((m_tmp / "edge.txt").string()));
        ASSERT_EQ(f.getLength(), static_cast<long long>(bytes.size()));
        EString line = L"left over from before";
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            ASSERT_TRUE(f.readString(line));
            EXPECT_TRUE(line == c.lines[i].text) << "length " << line.size() << " expected " << c.lines[i].text.size();
            EXPECT_EQ(f.getPosition(), ends[i]);
        }
        EXPECT_FALSE(f.readString(line));
        EXPECT_EQ(f.getPosition(), f.getLength());
        // Back to every line, last first: alternately from the start and from where the file
        // stands, into the block read ahead and before it.
        for (size_t i = c.lines.size(); i-- > 0;) {
            SCOPED_TRACE("again line " + std::to_string(i));
            const long long at = f.getPosition();
            const long long got = i % 2 ? f.seek(starts[i]) : f.seek(starts[i] - at, EFile::current);
            EXPECT_EQ(got, starts[i]);
            EXPECT_EQ(f.getPosition(), starts[i]);
            ASSERT_TRUE(f.readString(line));
            EXPECT_TRUE(line == c.lines[i].text);
            EXPECT_EQ(f.getPosition(), ends[i]);
            f.seek(starts[i]);
        }
        // Raw reads go on exactly where the lines stopped, also past the block read ahead.
        f.seekToBegin();
        ASSERT_TRUE(f.readString(line));
        const std::string expected = bytes.substr(static_cast<size_t>(ends[0]));
        std::string rest(expected.size() + 10, '\0');
        ASSERT_EQ(f.read(&rest[0], rest.size()), expected.size()) << "short at the end of the file";
        rest.resize(expected.size());
        EXPECT_TRUE(rest == expected);
        EXPECT_EQ(f.getPosition(), f.getLength());
        EXPECT_EQ(f.seek(-1, EFile::end), f.getLength() - 1);
        EXPECT_EQ(f.seek(-f.getLength() - 1, EFile::current), -1) << "before the start is refused";
        EXPECT_EQ(f.getPosition(), f.getLength() - 1) << "a refused seek leaves the position";
    }
}

TEST_F(CoreFile, OpenFailureThrowsWithTheFileName)
{
    EStdioFile f;
    try {
        f.open(L"C:\\NOWHERE\\X.ZEF", 0x40040, 128);
        FAIL() << "no exception";
    } catch (const EBaseException& e) {
        EXPECT_TRUE(e.getMessage().contains(L"C:\\NOWHERE\\X.ZEF")) << e.getMessage();
    }
    EXPECT_FALSE(f.isValid());
    EXPECT_THROW(f.open(EString::fromUtf8(m_tmp.string())), EBaseException) << "a directory is no file";
}

// Why a file cannot be opened for reading, in the words a reader puts after "cannot be read: ";
// open throws with the same reason.
TEST_F(CoreFile, WhyAFileCannotBeReadIsNamed)
{
    writeBytes(m_tmp / "plain.txt", "text\r\n");
    fs::create_directories(m_tmp / "folder");
    ASSERT_EQ(::mkfifo((m_tmp / "pipe").c_str(), 0600), 0);
    const auto name = [this](const char* file) { return EString::fromUtf8((m_tmp / file).string()); };
    const struct {
        const char* what;
        EString path;
        const wchar_t* reason;
    } cases[] = {
        {"a plain file", name("plain.txt"), L""},
        {"a folder", name("folder"), L"it is a folder"},
        {"a named pipe", name("pipe"), L"it is not a file"},
        {"nothing", name("missing.txt"), L"No such file or directory"},
        {"a drive without an entry", L"Q:\\OLD\\X.ZEF", L"its drive does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::wstring(EFile::whyNotReadable(c.path)), c.reason);
        EStdioFile f;
        if (*c.reason == L'\0') {
            EXPECT_TRUE(f.open(c.path));
            continue;
        }
        try {
            f.open(c.path);
            ADD_FAILURE() << "no exception";
        } catch (const EBaseException& e) {
            EXPECT_TRUE(e.getMessage().contains(c.path)) << e.getMessage();
            EXPECT_TRUE(e.getMessage().contains(c.reason)) << e.getMessage();
        }
    }
}

TEST_F(CoreFile, InjectedReadAndCloseFailuresThrowFileExceptions)
{
    EStdioFile f;
    f.open(EString::fromUtf8(kFixtures + "/cp1252-lines.txt"));
    EFile::injectReadFailureAfter(1);
    EString line;
    EXPECT_TRUE(f.readString(line));
    EXPECT_THROW(f.readString(line), CFileException);
    EXPECT_TRUE(f.readString(line)) << "the fault fires once";
    EFile::injectCloseFailure(true);
    EXPECT_THROW(f.close(), CFileException);
    EXPECT_FALSE(f.isValid());
}

// Whether the line read last had its line end: a reader tells a last line that stops without one
// (a file cut in the middle of a line).
TEST_F(CoreFile, ReadStringTellsWhetherTheLineHadItsLineEnd)
{
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::pair<std::wstring, bool>> lines; // each line and whether it had its line end
    } cases[] = {
        {"CR LF, LF, none", "a\r\nb\nc", {{L"a", true}, {L"b", true}, {L"c", false}}},
        {"every line ended", "a\r\nb\r\n", {{L"a", true}, {L"b", true}}},
        {"an empty last line ended", "a\r\n\r\n", {{L"a", true}, {L"", true}}},
        {"a CR alone at the end stays in the line", "a\r\nb\r", {{L"a", true}, {L"b\r", false}}},
        {"a line longer than a block without its line end",
         "a\n" + std::string(EFile::kBlockSize + 10, 'x'),
         {{L"a", true}, {std::wstring(EFile::kBlockSize + 10, L'x'), false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(m_tmp / "ends.txt", c.bytes);
        EStdioFile f;
        f.open(EString::fromUtf8((m_tmp / "ends.txt").string()));
        EXPECT_FALSE(f.hadLineEnd()) << "nothing read yet";
        EString line;
        for (const auto& [text, ended] : c.lines) {
            ASSERT_TRUE(f.readString(line));
            EXPECT_EQ(std::wstring(line), text);
            EXPECT_EQ(f.hadLineEnd(), ended);
        }
        EXPECT_FALSE(f.readString(line));
        EXPECT_FALSE(f.hadLineEnd()) << "the end of the file is no line";
    }
}

// The status of the open file is asked of the file itself: its size and precise modification time
// now, also after another file took its name.
TEST_F(CoreFile, OpenFileStatusIsTheOpenFiles)
{
    const fs::path path = m_tmp / "open.txt";
    writeBytes(path, "4001 V5\r\n");
    const fs::file_time_type time = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, time);
    EStdioFile f;
    EFileStatus status;
    EXPECT_FALSE(f.getOpenFileStatus(status)) << "no file open";
    const EString name = EString::fromUtf8(path.string());
    f.open(name);
    ASSERT_TRUE(f.getOpenFileStatus(status));
    EXPECT_EQ(status.m_size, 9u);
    EFileStatus byName;
    ASSERT_TRUE(EFile::getStatus(name, byName));
    EXPECT_EQ(status.m_mtimeNanoseconds, byName.m_mtimeNanoseconds);
    fs::last_write_time(path, time + std::chrono::nanoseconds(1500));
    EFileStatus later;
    ASSERT_TRUE(f.getOpenFileStatus(later));
    EXPECT_EQ(later.m_mtimeNanoseconds - status.m_mtimeNanoseconds, 1500) << "nanoseconds are kept";

    std::ofstream(path, std::ios::binary | std::ios::app) << "850 1\r\n";
    ASSERT_TRUE(f.getOpenFileStatus(status));
    EXPECT_EQ(status.m_size, 16u) << "appended in place";
    EXPECT_NE(status.m_mtimeNanoseconds, byName.m_mtimeNanoseconds);

    writeBytes(m_tmp / "other.txt", "1\r\n");
    fs::rename(m_tmp / "other.txt", path);
    ASSERT_TRUE(f.getOpenFileStatus(status));
    EXPECT_EQ(status.m_size, 16u) << "the open file, not the one that took its name";
    ASSERT_TRUE(EFile::getStatus(name, byName));
    EXPECT_EQ(byName.m_size, 3u);
    f.close();
    EXPECT_FALSE(f.getOpenFileStatus(status));
}

// The test facility: the file takes the bytes and time of the entry of its name in the folder of
// Q7_TEST_CHANGED_MEANWHILE as readString first meets its end, once.
TEST_F(CoreFile, ChangedMeanwhileFacility)
{
    const fs::path path = m_tmp / "read.txt";
    const fs::path folder = m_tmp / "meanwhile";
    writeBytes(path, "a\r\nb\r\n");
    writeBytes(folder / "read.txt", "a\r\nb\r\nc\r\n");
    const fs::file_time_type entryTime = fs::last_write_time(path) - std::chrono::hours(48);
    fs::last_write_time(folder / "read.txt", entryTime);
    writeBytes(folder / "other.txt", "x");

    EStdioFile f;
    f.open(EString::fromUtf8(path.string()));
    EString line;
    ::setenv("Q7_TEST_CHANGED_MEANWHILE", folder.c_str(), 1);
    ASSERT_TRUE(f.readString(line));
    ASSERT_TRUE(f.readString(line));
    EXPECT_TRUE(fs::exists(folder / "read.txt")) << "not before the end";
    const bool more = f.readString(line);
    ::unsetenv("Q7_TEST_CHANGED_MEANWHILE");
    EXPECT_FALSE(fs::exists(folder / "read.txt"));
    EXPECT_TRUE(fs::exists(folder / "other.txt")) << "only the entry of the file's name";
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(fs::last_write_time(path), entryTime);
    EXPECT_FALSE(more) << "the end as it was met";
    // Appended in place: what came after the end is read on, as from a file that grows.
    ASSERT_TRUE(f.readString(line));
    EXPECT_EQ(std::wstring(line), L"c");
    EXPECT_FALSE(f.readString(line));
}

TEST_F(CoreFile, FileNamePartsWithBothSeparators)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* dir;
        const wchar_t* file;
        const wchar_t* base;
        const wchar_t* ext;
        bool relative;
    } cases[] = {
        {L"C:\\VEMORA4\\N\\PRJ_DATA.ASC", L"C:\\VEMORA4\\N", L"PRJ_DATA.ASC", L"PRJ_DATA", L"ASC", false},
        {L"/home/u/proj/a.b.zef", L"/home/u/proj", L"a.b.zef", L"a.b", L"zef", false},
        {L"dir\\sub/name.LGO", L"dir\\sub", L"name.LGO", L"name", L"LGO", true},
        {L"NAME", L"", L"NAME", L"NAME", L"", true},
        {L"C:\\NAME", L"C:", L"NAME", L"NAME", L"", false},
        {L"\\ROOT.TXT", L"\\", L"ROOT.TXT", L"ROOT", L"TXT", false},
        {L"$img\\B.BMP", L"$img", L"B.BMP", L"B", L"BMP", false},
        {L"dir\\", L"dir", L"", L"", L"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EFileName f(c.name);
        EXPECT_EQ(f.getDir(), EString(c.dir));
        EXPECT_EQ(f.getFileName(true), EString(c.file));
        EXPECT_EQ(f.getFileName(false), EString(c.base));
        EXPECT_EQ(f.getExtension(false), EString(c.ext));
        EXPECT_EQ(f.getExtension(true), EString(c.ext).empty() ? EString() : L"." + EString(c.ext));
        EXPECT_EQ(f.isRelative(), c.relative);
    }
    EFileName t(L"C:\\P\\NEW.q7p");
    t.setFileName(L"NEW_IEC");
    EXPECT_EQ(t.getFullName(), L"C:\\P\\NEW_IEC.q7p");
    t.setExtension(L"q7e");
    EXPECT_EQ(t.getFullName(), L"C:\\P\\NEW_IEC.q7e");
    EFileName m(L"1IMAGE.BMP");
    m.removeFirstChar();
    EXPECT_EQ(m.getFullName(), L"IMAGE.BMP");
}

TEST_F(CoreFile, DrivePathsMapThroughTheDriveTable)
{
    EFileName prj(L"C:\\VEMORA4\\N\\PROJEKT.V5S");
    EXPECT_FALSE(prj.existFile()) << "a drive without an entry does not exist";
    EXPECT_EQ(prj.getLocalPath(), "");
    EXPECT_EQ(EDir::getLogicalDrives(), 0ul);

    ELocalPath::setDrive(L'c', kFixtures + "/drive-c");
    EXPECT_TRUE(prj.existFile());
    EXPECT_EQ(prj.getLocalPath(), kFixtures + "/drive-c/VEMORA4/N/PROJEKT.V5S");
    EXPECT_TRUE(EDir::existDir(L"c:\\VEMORA4\\M"));
    EXPECT_TRUE(EDir::existPath(L"C:/VEMORA4/N/OTHER.ASC"));
    EXPECT_FALSE(EDir::existDir(L"D:\\VEMORA4\\N"));
    ELocalPath::setDrive(L'D', (m_tmp / "missing").string()); // an entry whose directory is absent
    EXPECT_EQ(EDir::getLogicalDrives(), 1ul << 2) << "bit 2 is drive C";
    ELocalPath::setDrive(L'D', m_tmp.string());
    EXPECT_EQ(EDir::getLogicalDrives(), (1ul << 2) | (1ul << 3));
    ELocalPath::removeDrive(L'D');
    EXPECT_EQ(ELocalPath::getDrive(L'D'), "");
    EXPECT_EQ(ESettings::getStringSetting(ELocalPath::drivesKey(), 0),
              L"C=" + EString::fromUtf8(kFixtures + "/drive-c"));
}

TEST_F(CoreFile, DotDotStaysOnTheDrive)
{
    ELocalPath::setDrive(L'C', kFixtures + "/drive-c");
    EXPECT_EQ(ELocalPath::resolve(L"C:\\..\\..\\VEMORA4\\N\\OTHER.ASC"), kFixtures + "/drive-c/VEMORA4/N/OTHER.ASC");
    EXPECT_EQ(ELocalPath::resolve(L"C:\\VEMORA4\\..\\VEMORA4\\.\\M"), kFixtures + "/drive-c/VEMORA4/M");
    EXPECT_EQ(ELocalPath::resolve(L"C:"), kFixtures + "/drive-c");
}

TEST_F(CoreFile, NamesAreFoundIgnoringCase)
{
    ELocalPath::setDrive(L'C', kFixtures + "/drive-c");
    struct Case {
        const wchar_t* name;
        const char* local; // relative to the drive, "" = not found
    } cases[] = {
        {L"C:\\vemora4\\n\\projekt.v5s", "VEMORA4/N/PROJEKT.V5S"},
        {L"C:\\VEMORA4\\N\\FORM02.LGU", "VEMORA4/N/form02.lgu"},
        {L"C:\\Vemora4\\N\\Other.Asc", "VEMORA4/N/OTHER.ASC"},
        {L"C:\\VEMORA4\\N\\MISSING.ASC", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EFileName f(c.name);
        EXPECT_EQ(f.existFile(), *c.local != 0);
        if (*c.local) {
            EXPECT_EQ(f.getLocalPath(), kFixtures + "/drive-c/" + c.local);
        }
    }
    // A file found in another case keeps the name the caller asked for: what is made from it
    // takes the old project's name, not the disk's.
    EFileName found(L"C:\\VEMORA4\\N\\form01.lgo");
    EXPECT_TRUE(found.findFile());
    EXPECT_EQ(found.getFullName(), L"C:\\VEMORA4\\N\\form01.lgo");
    EXPECT_EQ(found.getLocalPath(), kFixtures + "/drive-c/VEMORA4/N/FORM01.LGO");
    EFileName missing(L"C:\\VEMORA4\\N\\form03.lgo");
    EXPECT_FALSE(missing.findFile());
    EXPECT_EQ(missing.getFullName(), L"C:\\VEMORA4\\N\\form03.lgo");
}

// Names that differ only in case (which the old system could not hold side by side): the exact
// spelling is taken, for folders as for files, whatever order the folder lists them in; a name
// spelled as none of them finds none, and the host log names them all, once.
TEST_F(CoreFile, OfNamesThatDifferOnlyInCaseTheExactSpellingIsTakenElseNone)
{
    for (const char* name : {"FORMS/DEMOKAB.NT2", "FORMS/demokab.nt2", "FORMS/Demokab.nt2", "forms/DEMOKAB.NT2",
                             "forms/demokab.nt2", "pair/Demokab.nt2", "pair/demokab.nt2", "one/Only.nt2"})
        writeBytes(m_tmp / name, name);
    ELocalPath::setDrive(L'C', m_tmp.string());
    struct Case {
        const wchar_t* name;
        const char* read;    // the file whose bytes are its own name, "" for none
        const char* several; // the names the host log names, "" for none
    } cases[] = {
        {L"C:\\FORMS\\DEMOKAB.NT2", "FORMS/DEMOKAB.NT2", ""},
        {L"C:\\FORMS\\demokab.nt2", "FORMS/demokab.nt2", ""},
        {L"C:\\FORMS\\Demokab.nt2", "FORMS/Demokab.nt2", ""},
        {L"C:\\forms\\demokab.nt2", "forms/demokab.nt2", ""},
        {L"C:\\PAIR\\demokab.nt2", "pair/demokab.nt2", ""},
        {L"C:\\ONE\\ONLY.NT2", "one/Only.nt2", ""},
        {L"C:\\FORMS\\DemoKab.Nt2", "", "DEMOKAB.NT2, Demokab.nt2 and demokab.nt2"},
        {L"C:\\Forms\\demokab.nt2", "", "FORMS and forms"},
        {L"C:\\pair\\DEMOKAB.NT2", "", "Demokab.nt2 and demokab.nt2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EHostLog::clear();
        EFileName file(c.name);
        EXPECT_EQ(file.findFile(), *c.read != 0);
        EXPECT_EQ(file.getFullName(), c.name);
        if (*c.read) {
            std::ifstream in(file.getLocalPath(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes, c.read);
        }
        EXPECT_EQ(file.existFile(), *c.read != 0) << "asked again";
        const std::vector<EString> told = EHostLog::textsOf(EHostLogEntry::Kind::Message);
        if (!*c.several) {
            EXPECT_TRUE(told.empty()) << (told.empty() ? std::string() : told.front().toUtf8());
            EXPECT_EQ(ELocalPath::severalCandidatesIn(c.name), "");
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << "told once, however often the name is looked up";
        EXPECT_TRUE(told.front().contains(EString::fromUtf8(std::string(" stands for ") + c.several + ",")))
            << told.front().toUtf8();
        EXPECT_EQ(EHostLog::entries().back().severity, 2);
        EXPECT_EQ(ELocalPath::severalCandidatesIn(c.name), told.front().toUtf8());
    }
    EHostLog::clear();
}

// A name read from bytes that are no UTF-8 (copied raw from Windows, in Windows-1252) is found
// and written under exactly its bytes, beside a name that differs only in that byte, and is
// listed as itself.
TEST_F(CoreFile, NamesThatAreNoUtf8AreFoundAndWrittenUnderTheirOwnBytes)
{
    writeBytes(m_tmp / "S\xe4" / "DEMO.ZEF", "the project of S\xe4");
    writeBytes(m_tmp / "S\xfc" / "DEMO.ZEF", "the project of S\xfc");
    writeBytes(m_tmp / "S\xc3\xa4" / "DEMO.ZEF", "the project of S\xc3\xa4");
    ELocalPath::setDrive(L'E', m_tmp.string());
    EHostLog::clear();
    for (const char* folder : {"S\xe4", "S\xfc", "S\xc3\xa4", "s\xfc"}) {
        SCOPED_TRACE(EString::fromUtf8(folder).toUtf8());
        const EFileName file(L"E:\\" + EString::fromUtf8(folder) + L"\\demo.zef");
        ASSERT_TRUE(file.existFile());
        std::ifstream in(file.getLocalPath(), std::ios::binary);
        const std::string wanted = std::string(folder) == "s\xfc" ? "S\xfc" : folder;
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the project of " + wanted);
        EXPECT_EQ(file.getLocalPath(), (m_tmp / wanted / "DEMO.ZEF").string());
    }
    EXPECT_FALSE(EFileName(L"E:\\" + EString::fromUtf8("S\xf6") + L"\\DEMO.ZEF").existFile());
    // A copy to such a name is written there, and beside it nothing else.
    const EFileName target(L"E:\\out\\" + EString::fromUtf8("\xfc") + L".ZEF");
    ASSERT_TRUE(EFileName(L"E:\\" + EString::fromUtf8("S\xfc") + L"\\DEMO.ZEF").copyToFile(target));
    EXPECT_TRUE(fs::is_regular_file(m_tmp / "out" / "\xfc.ZEF"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_tmp / "out"), fs::directory_iterator()), 1);
    // A folder search names each as itself, and the name it gives finds that file again.
    EDir dir;
    EString name;
    std::vector<std::string> found;
    for (bool ok = dir.findFirstFile(L"E:\\S*", name); ok; ok = dir.findNextFile(name)) {
        found.push_back(name.toLocalBytes());
        EXPECT_TRUE(EFileName(dir.getFoundFullName() + L"\\DEMO.ZEF").existFile());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"S\xc3\xa4", "S\xe4", "S\xfc"}));
    EXPECT_TRUE(EHostLog::textsOf(EHostLogEntry::Kind::Message).empty());
}

// An old project names its files in Windows-1252 inside the old file (read to "S\u00c4.BMP"): the file
// is found whether its name on the disk is UTF-8 or the raw Windows-1252 bytes, in any case;
// a name that is no UTF-8 answers to that reading of its bytes only, never to another letter.
TEST_F(CoreFile, AnOldProjectsReferenceFindsItsFileInEitherEncoding)
{
    writeBytes(m_tmp / "utf8" / "S\xc3\x84.BMP", "utf8");
    writeBytes(m_tmp / "raw" / "S\xc4.BMP", "raw");
    writeBytes(m_tmp / "lower" / "s\xe4.bmp", "lower");
    writeBytes(m_tmp / "euro" / "\x80.BMP", "euro");
    writeBytes(m_tmp / "both" / "S\xc4.BMP", "raw");
    writeBytes(m_tmp / "both" / "s\xc3\xa4.bmp", "utf8 lower");
    writeBytes(m_tmp / "bothcases" / "S\xc4.BMP", "raw upper");
    writeBytes(m_tmp / "bothcases" / "s\xe4.bmp", "raw lower");
    ELocalPath::setDrive(L'C', m_tmp.string());
    struct Case {
        const wchar_t* name;
        const char* read; // "" = not found
    } cases[] = {
        {L"C:\\UTF8\\S\u00c4.BMP", "utf8"},
        {L"C:\\RAW\\S\u00c4.BMP", "raw"},
        {L"C:\\RAW\\s\u00e4.bmp", "raw"},
        {L"C:\\LOWER\\S\u00c4.BMP", "lower"},
        {L"C:\\EURO\\\u20ac.BMP", "euro"},
        {L"C:\\RAW\\S\u00dc.BMP", ""},
        {L"C:\\UTF8\\S\u00dc.BMP", ""},
        {L"C:\\BOTH\\S\u00c4.BMP", "raw"}, // spelled exactly as the raw bytes read
        {L"C:\\BOTH\\s\u00e4.bmp", "utf8 lower"},
        {L"C:\\BOTHCASES\\S\u00c4.BMP", "raw upper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EFileName file(c.name);
        ASSERT_EQ(file.findFile(), *c.read != 0);
        EXPECT_EQ(file.getFullName(), c.name);
        if (*c.read) {
            std::ifstream in(file.getLocalPath(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.read);
        }
    }
    // Of two names that decode alike in another case, neither spelled exactly, none is taken.
    EHostLog::clear();
    EXPECT_FALSE(EFileName(L"C:\\BOTHCASES\\s\u00c4.BMP").existFile());
    EXPECT_EQ(EHostLog::textsOf(EHostLogEntry::Kind::Message).size(), 1u);
    EHostLog::clear();
}

// A folder is listed once for the look-ups in another case, and listed again when it changed: a
// file made, removed or renamed in it, by this process or another, is found or missed at once,
// also when the folder had not changed for long before (its listing was kept).
TEST_F(CoreFile, ALookUpInAnotherCaseSeesTheFolderAsItIsNow)
{
    ELocalPath::setDrive(L'C', m_tmp.string());
    const fs::path folder = m_tmp / "F";
    fs::create_directories(folder);
    // The folder as one that was last changed an hour ago.
    auto settle = [&]() {
        struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    };
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "FILE" + std::to_string(i) + ".BMP";
        const EString asked = L"C:\\f\\file" + EString::number(static_cast<long long>(i)) + L".bmp";
        settle();
        EXPECT_FALSE(EFileName(asked).existFile());
        writeBytes(folder / name, "x");
        EXPECT_TRUE(EFileName(asked).existFile()) << "made after the folder was listed";
        settle();
        EXPECT_TRUE(EFileName(asked).existFile());
        if (i % 3 == 0) {
            fs::rename(folder / name, folder / ("OTHER" + name));
            EXPECT_FALSE(EFileName(asked).existFile()) << "renamed";
        } else if (i % 3 == 1) {
            // Another process makes a second spelling: the name stands for two now.
            const std::string second = (folder / ("file" + std::to_string(i) + ".BMP")).string();
            ASSERT_EQ(std::system(("touch '" + second + "'").c_str()), 0);
            EHostLog::clear();
            EXPECT_FALSE(EFileName(asked).existFile());
            EXPECT_EQ(EHostLog::textsOf(EHostLogEntry::Kind::Message).size(), 1u);
        } else {
            fs::remove(folder / name);
            EXPECT_FALSE(EFileName(asked).existFile()) << "removed";
        }
    }
    EHostLog::clear();
}

// UNC names of an old project ("\\SERVER\share\U.BMP") map through the drive table as drive letters
// do: server and share in any case, "\" or "/", ".." never above the share; a share without an
// entry does not exist (it is no folder of the local disk).
TEST_F(CoreFile, UncSharesMapThroughTheDriveTable)
{
    writeBytes(m_tmp / "share" / "PICS" / "U.BMP", "unc");
    writeBytes(m_tmp / "SERVER" / "share" / "U.BMP", "local");
    EXPECT_FALSE(EFileName(L"\\\\SERVER\\share\\PICS\\U.BMP").existFile()) << "no entry: no file";
    EXPECT_EQ(ELocalPath::resolve(L"\\\\SERVER\\share\\PICS\\U.BMP"), "");
    ELocalPath::setShare(L"\\\\Server\\Share", (m_tmp / "share").string());
    ELocalPath::setDrive(L'C', m_tmp.string());
    struct Case {
        const wchar_t* name;
        const char* local; // below m_tmp, "" = none
    } cases[] = {
        {L"\\\\SERVER\\share\\PICS\\U.BMP", "share/PICS/U.BMP"},
        {L"\\\\server\\SHARE\\pics\\u.bmp", "share/PICS/U.BMP"},
        {L"//SERVER/share/PICS/U.BMP", "share/PICS/U.BMP"},
        {L"\\\\SERVER\\share\\..\\..\\PICS\\U.BMP", "share/PICS/U.BMP"},
        {L"\\\\SERVER\\share", "share"},
        {L"\\\\SERVER\\other\\PICS\\U.BMP", ""},
        {L"\\\\OTHER\\share\\PICS\\U.BMP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EXPECT_EQ(ELocalPath::resolve(c.name), *c.local ? (m_tmp / c.local).string() : std::string());
    }
    EXPECT_EQ(ELocalPath::getShare(L"\\\\SERVER\\SHARE"), (m_tmp / "share").string());
    EXPECT_EQ(ELocalPath::driveOf(L"\\\\SERVER\\share\\PICS\\U.BMP"), L"\\\\SERVER\\share");
    EXPECT_EQ(ELocalPath::driveOf(L"c:\\X"), L"c:");
    EXPECT_EQ(ELocalPath::driveOf(L"\\\\SERVER"), L"") << "a server without a share is no UNC path";
    EXPECT_EQ(EDir::getLogicalDrives(), 1ul << 2) << "a share is no drive letter";
    ELocalPath::setShare(L"//server/share", (m_tmp / "SERVER" / "share").string());
    EXPECT_EQ(ELocalPath::resolve(L"\\\\SERVER\\share\\U.BMP"), (m_tmp / "SERVER" / "share" / "U.BMP").string())
        << "an entry given again replaces the first";
}

TEST_F(CoreFile, DirectorySearchMatchesWildcardsIgnoringCase)
{
    ELocalPath::setDrive(L'C', kFixtures + "/drive-c");
    EDir dir;
    std::vector<EString> names;
    EString name;
    for (bool ok = dir.findFirstFile(L"C:\\VEMORA4\\N\\*.LG*", name); ok; ok = dir.findNextFile(name))
        names.push_back(name);
    dir.findClose();
    EXPECT_EQ(names, (std::vector<EString>{L"FORM01.LGO", L"form02.lgu"}));
    EXPECT_TRUE(dir.findFirstFile(L"C:\\VEMORA4\\N\\PROJEKT.V5?", name));
    EXPECT_EQ(dir.getFoundFullName(), L"C:\\VEMORA4\\N\\PROJEKT.V5S");
    EXPECT_FALSE(dir.findNextFile(name));
    EXPECT_FALSE(dir.findFirstFile(L"C:\\VEMORA4\\N\\*.XYZ", name));
    EXPECT_FALSE(dir.findFirstFile(L"Q:\\*.*", name)) << "no drive, no matches";

    struct Case {
        const wchar_t* pattern;
        const wchar_t* name;
        bool match;
    } cases[] = {
        {L"*.LG*", L"a.lgo", true}, {L"*.LG*", L"a.lg", true}, {L"*.LG*", L"a.asc", false},
        {L"A?C", L"abc", true},     {L"A?C", L"ac", false},    {L"*", L"", true},
        {L"*B*B", L"abxb", true},   {L"*B*B", L"abx", false},  {L"\u00c4*", L"\u00e4x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.pattern).toUtf8() + " " + EString(c.name).toUtf8());
        EXPECT_EQ(EDir::matchWildcard(c.pattern, c.name), c.match);
    }
}

TEST_F(CoreFile, CopyAndStatus)
{
    ELocalPath::setDrive(L'C', kFixtures + "/drive-c");
    ELocalPath::setDrive(L'E', m_tmp.string());
    EFileName src(L"C:\\VEMORA4\\N\\OTHER.ASC");
    EFileName dest(L"E:\\PROJ\\doc\\OTHER.ASC");
    EFileStatus missing;
    EXPECT_FALSE(EFile::getStatus(dest.getFullName(), missing));
    EXPECT_FALSE(missing.m_mtime.isValid());
    EXPECT_TRUE(src.copyToFile(dest)) << "the destination directory is made when missing";
    EXPECT_TRUE(dest.existFile());
    EXPECT_FALSE(EFileName(L"C:\\VEMORA4\\N\\NONE.ASC").copyToFile(dest));
    EXPECT_FALSE(src.copyToFile(EFileName(L"Q:\\X.ASC")));

    EFile::setModificationTime(src.getFullName(), ETime(2001, 2, 3, 4, 5, 6));
    EFile::setModificationTime(dest.getFullName(), ETime(2000, 1, 1, 0, 0, 0));
    EFileStatus a, b;
    ASSERT_TRUE(EFile::getStatus(src.getFullName(), a));
    ASSERT_TRUE(EFile::getStatus(dest.getFullName(), b));
    EXPECT_TRUE(a.m_mtime > b.m_mtime);
    EXPECT_EQ(a.m_size, 3u);
}

// A copy that cannot be written is noted for the host with the system's own error number, for
// whatever reason the system gave (EResourceFailure: the host fails its verb then), here a folder
// that cannot be made (a file has the name of one of its folders); the e2e test
// BitmapCopyThatFails fails the copy's write. Before, only a shortage of a resource was noted, and
// the error of making the folder was dropped.
TEST_F(CoreFile, ACopyThatCannotBeWrittenIsNotedWithItsError)
{
    ELocalPath::setDrive(L'C', kFixtures + "/drive-c");
    ELocalPath::setDrive(L'E', m_tmp.string());
    std::ofstream(m_tmp / "FILE") << "a file where a folder would be";
    EResourceFailure::clear();
    EXPECT_FALSE(EFileName(L"C:\\VEMORA4\\N\\OTHER.ASC").copyToFile(EFileName(L"E:\\FILE\\img\\OTHER.ASC")));
    EXPECT_EQ(EResourceFailure::error(), ENOTDIR);
    EXPECT_NE(EResourceFailure::text().find("img cannot be made: Not a directory"), std::string::npos)
        << EResourceFailure::text();
    EResourceFailure::clear();
    // A source that is not there is no failure of the result's copy.
    EXPECT_FALSE(EFileName(L"C:\\VEMORA4\\N\\NONE.ASC").copyToFile(EFileName(L"E:\\PROJ\\NONE.ASC")));
    EXPECT_FALSE(EResourceFailure::happened());
}

// A copy keeps its source's modification time, as the host's file copy does: on the disk (to the
// nanosecond) and as the file status tells it (a time fixed for the source is the copy's too;
// one fixed for the file the copy replaced is gone with it). A link stays a link.
TEST_F(CoreFile, ACopyKeepsTheModificationTimeOfItsSource)
{
    ELocalPath::setDrive(L'E', m_tmp.string());
    struct Case {
        const char* what;
        const char* destination; // below E:\ (m_tmp)
        bool existsNewer;        // a newer file of other bytes is there
        bool throughALink;       // the destination is a link to a file of that name in "linked"
        bool sourceTimeFixed;    // the source's time is fixed (setModificationTime)
        bool destinationTimeFixed;
    };
    const Case cases[] = {
        {"a new file in a new folder", "new/img/A.BMP", false, false, false, false},
        {"over a newer file", "over/A.BMP", true, false, false, false},
        {"over a file whose time is fixed", "fixed/A.BMP", true, false, false, true},
        {"from a source whose time is fixed", "source/A.BMP", false, false, true, false},
        {"through a link", "link/A.BMP", true, true, false, false},
    };
    const ETime kFixedSource(2001, 2, 3, 4, 5, 6);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path source = m_tmp / "old" / ("S" + std::to_string(++n) + ".BMP");
        writeBytes(source, "BM source bytes");
        struct timespec times[2] = {{0, UTIME_OMIT}, {915148800, 123456789}}; // 1999-01-01, and nanoseconds
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
        const EString sourceName = ELocalPath::toModulePath(source.string());
        if (c.sourceTimeFixed)
            EFile::setModificationTime(sourceName, kFixedSource);
        const fs::path destination = m_tmp / c.destination;
        fs::path written = destination;
        if (c.throughALink) {
            written = m_tmp / "linked" / "A.BMP";
            writeBytes(written, "BM the user's newer bytes");
            fs::create_directories(destination.parent_path());
            fs::create_symlink(written, destination);
        } else if (c.existsNewer) {
            writeBytes(destination, "BM the user's newer bytes");
        }
        const EString destinationName = EString(L"E:\\") + EString::fromUtf8(c.destination);
        if (c.destinationTimeFixed)
            EFile::setModificationTime(destinationName, ETime(2030, 1, 1, 0, 0, 0));

        ASSERT_TRUE(EFileName(sourceName).copyToFile(EFileName(destinationName)));
        struct stat copy {};
        ASSERT_EQ(::stat(written.c_str(), &copy), 0);
        EXPECT_EQ(copy.st_mtim.tv_sec, 915148800);
        EXPECT_EQ(copy.st_mtim.tv_nsec, 123456789);
        EXPECT_EQ(fs::is_symlink(destination), c.throughALink);
        std::ifstream in(written, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "BM source bytes");
        EFileStatus sourceStatus, copyStatus;
        ASSERT_TRUE(EFile::getStatus(sourceName, sourceStatus));
        ASSERT_TRUE(EFile::getStatus(destinationName, copyStatus));
        EXPECT_FALSE(sourceStatus.m_mtime > copyStatus.m_mtime);
        EXPECT_FALSE(copyStatus.m_mtime > sourceStatus.m_mtime);
        EXPECT_EQ(copyStatus.m_mtime.isValid(), true);
    }
}

// Whether two files hold the same bytes; a file that is missing, or no file, holds no bytes of
// anything.
TEST_F(CoreFile, FilesOfTheSameBytes)
{
    ELocalPath::setDrive(L'E', m_tmp.string());
    writeBytes(m_tmp / "A.BMP", "BM one");
    writeBytes(m_tmp / "SAME.BMP", "BM one");
    writeBytes(m_tmp / "OTHER.BMP", "BM two");
    writeBytes(m_tmp / "LONGER.BMP", "BM one and more");
    writeBytes(m_tmp / "EMPTY.BMP", "");
    writeBytes(m_tmp / "EMPTY2.BMP", "");
    fs::create_directories(m_tmp / "FOLDER.BMP");
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    };
    const Case cases[] = {
        {L"E:\\A.BMP", L"E:\\SAME.BMP", true},     {L"E:\\A.BMP", L"E:\\a.bmp", true},
        {L"E:\\A.BMP", L"E:\\OTHER.BMP", false},   {L"E:\\A.BMP", L"E:\\LONGER.BMP", false},
        {L"E:\\LONGER.BMP", L"E:\\A.BMP", false},  {L"E:\\EMPTY.BMP", L"E:\\EMPTY2.BMP", true},
        {L"E:\\A.BMP", L"E:\\MISSING.BMP", false}, {L"E:\\MISSING.BMP", L"E:\\MISSING.BMP", false},
        {L"E:\\A.BMP", L"E:\\FOLDER.BMP", false},  {L"E:\\A.BMP", L"Q:\\A.BMP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.a).toUtf8() + " " + EString(c.b).toUtf8());
        EXPECT_EQ(EFileName(c.a).hasSameBytesAs(EFileName(c.b)), c.same);
    }
}

TEST_F(CoreFile, PathVariablesAreReplaced)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* result;
    } cases[] = {
        {L"$(VEMORA)\\V5Zef", L"C:\\Q7\\V5Zef"},
        {L"$(md_img)\\A.BMP", L"C:\\Q7\\masterdata\\img\\A.BMP"},
        {L"$MD_IMG\\A.BMP", L"C:\\Q7\\masterdata\\img\\A.BMP"},
        {L"$img\\A.BMP", L"$img\\A.BMP"}, // no current project: left as written
        {L"$imgX\\A", L"$imgX\\A"},
        {L"D:\\plain", L"D:\\plain"},
        {L"$(UNKNOWN)\\x", L"$(UNKNOWN)\\x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EXPECT_EQ(EPathMap::substitutePath(c.text), EString(c.result));
    }
    EPathMap::setProjectDirectory(L"E:\\PROJ");
    EXPECT_EQ(EPathMap::substitutePath(L"$img\\A.BMP"), L"E:\\PROJ\\img\\A.BMP");
    EXPECT_EQ(EPathMap::substitutePath(L"$doc"), L"E:\\PROJ\\doc");
    EXPECT_EQ(EPathMap::substitutePath(L"$md_img\\A"), L"C:\\Q7\\masterdata\\img\\A");
    EPathMap::setProjectDirectory(L"");
    EXPECT_EQ(EPathMap::substitutePath(L"$doc\\x"), L"$doc\\x");
}

} // namespace
