#pragma once

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefEntry.h"
#include "frame/ZefFileStamp.h"
#include "frame/ZefMessages.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EObject.h>
#include <corekit/EString.h>
#include <services/IV5LanguageTool.h>
#include <sysio/EFileName.h>
#include <sysio/EStdioFile.h>

#include <cstddef>
#include <cstdint>

class EMultiLangString;
class EProgress;
struct ZefRecordDefinition;

// The reader of the exchange record format. It opens the file, checks its header, joins
// physical lines into records (continuation lines 998 and 1198, lines of a 103 record that
// end in "\1"), forms compound record numbers, splits the field text against the record
// definition table and hands each record as a ZefEntry to the concrete reader: first in an
// analyse pass (silent, collects what the second pass needs), then in a process pass.
class BaseParser : public EObject {
public:
    explicit BaseParser(const EFileName& fileName);
    BaseParser(const BaseParser&) = delete;
    BaseParser& operator=(const BaseParser&) = delete;
    ~BaseParser() override;

    EString getClassName() const override { return L"BaseParser"; }

    // The analyse pass: header check, then every record to analyse(). False when the file
    // is missing or cannot be read, the header is rejected, a handler answers false or the
    // progress is cancelled.
    bool analyseFile();
    // The process pass: every record to process(). With an attached progress object the
    // pass makes exactly `steps` steps however it ends (a negative value: file length / 2048 + 1).
    bool processFile(int steps);

    bool openFile(bool withMessages);
    bool closeFile();
    bool isOpen() const;

    // Assembles and parses the next record; false at the end of the file (the entry is then
    // left as it was).
    bool readEntry(ZefEntry& entry);
    // The next non-empty physical line (a line of only blanks and TABs is empty); character 207
    // becomes "PE". False at the end of the file and on a read error.
    bool readLine(EString& line);
    // Record number and fields of one assembled record text; false for an empty text.
    bool parseEntry(const EString& text, ZefEntry& entry);
    // The record number at the start of a line (compound numbers formed) and where its field
    // text begins.
    void splitRecordNumber(const wchar_t* line, int& number, const wchar_t*& rest) const;
    // Cuts the field text into the entry's fields by the record definition table, then
    // checks the field count (padding, messages 1007 and 1008).
    void splitFields(ZefEntry& entry, const wchar_t* fieldText);
    void splitFields(ZefEntry& entry, const wchar_t* fieldText, size_t length);
    // Every "@KOMMA@" becomes ",".
    static void replaceCommaPlaceholders(EString& text);

    // Moves the file position back by the given number of bytes; with countLine the line
    // counter goes back by one. False when the file refuses.
    bool seekBack(int bytes, bool countLine);
    // Back to the first line of the open file; false when the file is not open.
    bool rewind();
    bool readFirstEntry(ZefEntry& entry);

    // Lines read so far (every attempt counts, empty lines and the end of the file included),
    // less one while a look-ahead line is held.
    int getLineNumber() const;
    // The line the record being read begins in (its first line for a record continued on others).
    int getRecordLine() const { return m_iRecordLine > 0 ? m_iRecordLine : getLineNumber(); }
    void setAlternateRowFlag() { m_bAlternateRow = true; }
    bool getAlternateRowFlag() const { return m_bAlternateRow; }
    const EFileName& getFileName() const { return m_fileName; }
    const EString& getBareFileName() const { return m_sBareFileName; }
    void setProgress(EProgress* progress) { m_pProgress = progress; }
    EProgress* getProgress() const { return m_pProgress; }
    void setFieldSeparator(wchar_t separator) { m_cSeparator = separator; }

    // Whether the record is the header line of an exchange file: record 4001 (its format's version
    // and a title) as the first record of the file.
    bool isHeaderLine(const ZefEntry& entry) const;

    // Where a note about the record being read stands: after the file name and the line of the
    // record (message 1009); a note goes through the reader's message channel (silent in the
    // analyse pass), and the notes of one kind are summed up (ZefMessageTally).
    ZefMessages::At atRecordLine() const;

    // Converts an old text into a multi-language text through the language tool and raises
    // the import's severity by the tool's status (answered; 0 when there is no tool).
    int convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out);

    // Default header check: the first 4 KB hold no NUL byte, and the first non-empty line
    // begins with a number of at most 5700 that a blank, a TAB or the end of the line ends.
    virtual bool checkFileHeader();

protected:
    virtual bool process(ZefEntry& entry) = 0;
    virtual bool analyse(ZefEntry& entry);
    // Called by the process pass once the file is open, before its first record; false ends the
    // pass (the reader has told why). The default accepts every file.
    virtual bool beforeProcess();
    // Whether the pass last run met a read error (it has told it).
    bool hadReadError() const;
    // Whether the first 4 KB of the open file hold a NUL byte (a binary file); the file stands
    // at its start afterwards.
    bool startsBinary();
    virtual void afterAnalyse();
    virtual void afterProcess();

private:
    bool runPass(bool analysePass, int& steps, int& made);
    // Whether the open file is still the file the first pass opened, read alike by every pass that
    // read it to its end (the file stamp); false after telling the user (once) how it changed.
    bool checkUnchanged();
    // What a pass keeps from its start: nothing read yet, the end not met.
    void startReading();
    void stepProgress(int steps, int& made);
    void checkFieldCount(ZefEntry& entry, const ZefRecordDefinition* row);
    bool readLineCounted(EString& line);
    bool obtainLanguageTool();
    void reportFileProblem(ZefToldText<1, ZefTold::FileNote> text, const EString& arg1);

    EProgress* m_pProgress = nullptr;
    EFileName m_fileName;
    EString m_sBareFileName; // without its extension, as every text of a line names the file
    EStdioFile m_file;
    std::uint32_t m_nFileLength = 0;
    int m_iLineCounter = 0;
    bool m_bFirstRecord = false; // the record being read is the first of the file
    AfInterfaceSmartPtr<IV5LanguageTool> m_languageTool;
    IV5LanguageTool* m_pLanguageTool = nullptr; // what m_languageTool holds, for the per-field calls
    wchar_t m_cSeparator = L',';
    EString m_sCurrentLine;
    bool m_bLookAhead = false;
    EString m_sLookAheadLine;
    bool m_bAlternateRow = false;

    // Line of the first physical line of the record being read (for messages), 0 outside.
    int m_iRecordLine = 0;
    int m_iLookAheadLine = 0;
    bool m_bReadError = false;
    // The silent flags of both message channels as openFile found them; closeFile puts them back.
    bool m_bSilentSaved = false;
    bool m_bErrorManagerWasSilent = false;
    bool m_bMsgHandlerWasSilent = false;
    // One entry reused for every record of a pass.
    ZefEntry m_entry;
    // Where the file position can be, from the lines read since it was last asked: a line of
    // n characters took n bytes and at most two more for its line end. Progress asks the file
    // only when the two bounds fall on different steps (asking costs a system call).
    long long m_nPositionLow = 0;
    long long m_nPositionHigh = 0;
    bool m_bPositionKnown = false;

    // Whether an end-of-file mark (Ctrl-Z) ended the file: nothing more is read then.
    bool m_bEndMarkMet = false;
    // The check that the file did not change while its passes read it.
    ZefFileStamp m_stamp;
};
