#pragma once
// A file opened for reading raw bytes: read n bytes, seek, position, length, and a line
// reader that decodes Windows-1252 (positions count bytes). Open failures throw
// EBaseException; read failures throw CFileException.
//
// The file is read in blocks; positions are always the byte offset of the next byte the
// caller gets, whatever the block holds ahead.
//
// Test facility: when the environment variable Q7_TEST_CHANGED_MEANWHILE names a folder that
// holds an entry of the name of a file being read, the file takes that entry's bytes (written
// over it in place) and its modification time at the moment readLine first meets the file's end,
// and the entry is removed, as if another program had cut the file, appended to it or rewritten
// it while it was read. Only the tests set it.

#include <corekit/EString.h>
#include <corekit/ETime.h>

#include <cstdio>
#include <memory>
#include <string>

class EFileName;

struct EFileStatus {
    ETime m_ctime; // creation
    ETime m_atime; // last access
    ETime m_mtime; // last modification (the third time stamp)
    // The last modification in nanoseconds since 1970, as precisely as the file system keeps it
    // (m_mtime holds whole seconds).
    long long m_mtimeNanoseconds = 0;
    unsigned long long m_size = 0;
    EString m_szFullName;
};

class EFile {
public:
    enum SeekFrom { begin = 0, current = 1, end = 2 };

    EFile() = default;
    virtual ~EFile();
    EFile(const EFile&) = delete;
    EFile& operator=(const EFile&) = delete;

    // Opens for reading; the flags and mode are recorded only. Throws EBaseException (with
    // the file name and whyNotReadable in its text) when the file cannot be opened. The file is
    // noted as read (ESafeFile::noteRead), so that no result of the work is written over it.
    virtual bool open(const EString& name, unsigned flags = 0, unsigned mode = 0);
    // Why open would fail for the file, as a reason to follow "cannot be read: ": "its drive
    // does not exist", "it is a folder", "it is not a file" (a named pipe, a device), or the
    // system's text ("No such file or directory", "Permission denied"). Empty when it can be
    // opened for reading.
    static EString whyNotReadable(const EString& name);
    // Closes; throws CFileException when a close failure is injected (tests).
    virtual void close();
    bool isValid() const { return m_file != nullptr; }
    bool isOpen() const { return m_file != nullptr; }
    const EString& getFileName() const { return m_name; }
    unsigned getOpenFlags() const { return m_flags; }

    // Reads up to count bytes; answers how many were read (short at the end of the file).
    size_t read(void* buffer, size_t count);
    // One line, decoded into line (its storage is reused): "\n" or "\r\n" is stripped;
    // false at the end of the file.
    bool readLine(EString& line);
    // Whether the line readLine gave last ended in a line end ("\n" or "\r\n"); false for a last
    // line that stops at the end of the file without one (and a CR alone at its end stays in it).
    bool hadLineEnd() const { return m_lineEnded; }
    long long seek(long long offset, int from = begin);
    void seekToBegin() { seek(0, begin); }
    long long getPosition() const;
    long long getLength() const;

    // Status of the open file / of a file by name; false when the file does not exist.
    bool getStatus(EFileStatus& status) const;
    static bool getStatus(const EString& name, EFileStatus& status);
    // Status of the file this handle has open, asked of the open file itself (its size and
    // modification time now, also when another file has taken its name meanwhile); false when
    // no file is open. A modification time fixed by setModificationTime does not count here.
    bool getOpenFileStatus(EFileStatus& status) const;
    // Fixes the modification time that getStatus reports for a file (tests).
    static void setModificationTime(const EString& name, const ETime& time);
    static void clearModificationTimes();
    // After a copy: the copy reports the time fixed for its source; when none is fixed for the
    // source, a time fixed for the copy's name goes (the copy has the source's time on the disk).
    static void copyFixedModificationTime(const EString& source, const EString& copy);

    // Fault injection for tests: reads throw CFileException after n more successful line
    // reads (-1 = never); close throws once when set.
    static void injectReadFailureAfter(int lines);
    static void injectCloseFailure(bool fail);

    // Size of the blocks the line reader reads.
    static constexpr size_t kBlockSize = 64 * 1024;

protected:
    void checkReadFault();
    // Reads the next block into the (empty) buffer; answers how many bytes it holds, 0 at the
    // end of the file. Throws CFileException on a read error.
    size_t fillBuffer();
    void dropBuffer();
    [[noreturn]] void throwReadError() const;

    std::FILE* m_file = nullptr;
    // Bytes read ahead: m_buffer[m_bufferPos, m_bufferEnd) are the next bytes of the file;
    // m_filePos is where the underlying stream stands (just behind m_bufferEnd).
    std::unique_ptr<char[]> m_buffer;
    size_t m_bufferPos = 0;
    size_t m_bufferEnd = 0;
    long long m_filePos = 0;
    EString m_name;
    std::string m_localPath;
    unsigned m_flags = 0;
    bool m_lineEnded = false;
};
