#include "frame/BaseParser.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefProtectiveEarth.h"
#include "frame/ZefRecordDefinition.h"
#include "frame/ZefTrace.h"

#include <corekit/EBaseException.h>
#include <corekit/EMultiLangString.h>
#include <sysio/CFileException.h>
#include <taskmeter/EProgress.h>

#include <climits>
#include <cwchar>

namespace {

const wchar_t* const s_source = L"BaseParser";
const wchar_t s_recordMark = 186;        // digits before it extend the record number
const wchar_t* const s_zeroField = L"0"; // the field a row that pads with "0" appends

// C-library integer conversion: leading blanks skipped, optional sign, then digits; 0 when
// there are none. Values beyond the int range are held at its ends. *end (when given) is
// the first character after the number, or text when there was no number.
int leadingInt(const wchar_t* text, const wchar_t** end = nullptr)
{
    const wchar_t* p = text;
    while (*p == L' ' || *p == L'\t' || *p == L'\n' || *p == L'\r' || *p == L'\v' || *p == L'\f')
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-')
        negative = *p++ == L'-';
    if (*p < L'0' || *p > L'9') {
        if (end)
            *end = text;
        return 0;
    }
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
        if (value <= INT_MAX)
            value = value * 10 + (*p - L'0');
    if (end)
        *end = p;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Whether a line holds more than blanks and TABs: a line of only those is an empty line, which the
// reader skips (read as a record it would be a record 0 that no handler takes).
bool holdsText(const EString& line)
{
    for (const wchar_t c : line)
        if (c != L' ' && c != L'\t')
            return true;
    return false;
}

// number * 1000 + sub, held inside the int range.
int compound(int number, int sub)
{
    long long value = static_cast<long long>(number) * 1000 + sub;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

BaseParser::BaseParser(const EFileName& fileName)
    : m_fileName(fileName), m_sBareFileName(fileName.getFileName(false)), m_entry(this, 0)
{}

BaseParser::~BaseParser() { closeFile(); }

bool BaseParser::analyse(ZefEntry&) { return true; }
bool BaseParser::hadReadError() const { return m_bReadError; }
bool BaseParser::startsBinary() { return ZefFileAccess::startsBinary(m_file); }
void BaseParser::afterAnalyse() {}
void BaseParser::afterProcess() {}

bool BaseParser::isOpen() const { return m_file.isOpen(); }

void BaseParser::reportFileProblem(ZefToldText<1, ZefTold::FileNote> text, const EString& arg1)
{
    // A note about the whole file, so the user sees it even while the message channels are
    // silent; the same problem of the same file again is summed up.
    ZefMessages::tell(ZefMessages::At::from(s_source, 104).alike(arg1), text, arg1);
}

bool BaseParser::obtainLanguageTool()
{
    if (m_languageTool.isNull()) {
        m_languageTool = AfInterfaceSmartPtr<IV5LanguageTool>(L"V5LanguageTool", s_source, 967);
        if (m_languageTool.isNull())
            return false;
    }
    m_pLanguageTool = m_languageTool.get();
    ZefBaseObject::registerLanguageTool(m_pLanguageTool);
    return true;
}

bool BaseParser::openFile(bool withMessages)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    XZefMsgHandler* channel = XZefMsgHandler::getInstance();
    if (!m_bSilentSaved) {
        m_bErrorManagerWasSilent = errors->isSilent();
        m_bMsgHandlerWasSilent = channel->isSilent();
        m_bSilentSaved = true;
    }
    channel->setSilent(!withMessages);
    errors->setSilent(!withMessages);

    m_bReadError = false;
    m_iRecordLine = 0;
    if (m_file.isOpen()) {
        zefAssertTrace(L"false", s_source, 135);
        return true;
    }
    EString reason;
    switch (ZefFileAccess::open(m_file, m_fileName.getFullName(), 0x40040, 128, reason)) {
    case ZefFileAccess::State::Missing:
        reportFileProblem(ZefMessageId::FileMissing, m_fileName.getFullName());
        return false;
    case ZefFileAccess::State::Unreadable:
        ZefFileAccess::reportUnreadable(m_fileName.getFullName(), reason);
        return false;
    case ZefFileAccess::State::Open:
        break;
    }
    m_nFileLength = static_cast<std::uint32_t>(m_file.getLength());
    m_iLineCounter = 0;
    m_bLookAhead = false;
    m_bPositionKnown = false;
    startReading();
    m_stamp.stamp(m_file);
    if (!obtainLanguageTool()) {
        // Without the tool no record would get its fields; rather than importing empty
        // records the pass fails and says why.
        reportFileProblem(ZefMessageId::NoLanguageTool, m_fileName.getFullName());
        return false;
    }
    return true;
}

bool BaseParser::closeFile()
{
    bool result = true;
    if (!m_languageTool.isNull()) {
        ZefBaseObject::unregisterLanguageTool(m_languageTool.get());
        m_languageTool = AfInterfaceSmartPtr<IV5LanguageTool>();
        m_pLanguageTool = nullptr;
    }
    if (m_file.isOpen()) {
        try {
            m_file.close();
        } catch (CFileException&) {
            result = false;
        }
    }
    m_bLookAhead = false;
    m_iRecordLine = 0;
    if (m_bSilentSaved) {
        // Messages reported after this pass (a failed analyse pass, the settings conversion)
        // must reach the user and set their flags.
        ZefErrorManager::getInstance()->setSilent(m_bErrorManagerWasSilent);
        XZefMsgHandler::getInstance()->setSilent(m_bMsgHandlerWasSilent);
        m_bSilentSaved = false;
    }
    return result;
}

bool BaseParser::readLineCounted(EString& line)
{
    // After a read error the rest of the file is not read at all; after an end-of-file mark there
    // is nothing more to read.
    if (!m_file.isOpen() || m_bReadError)
        return false;
    if (m_bEndMarkMet) {
        ++m_iLineCounter;
        return false;
    }
    for (;;) {
        bool got = false;
        try {
            got = m_file.readString(line);
        } catch (CFileException&) {
            ++m_iLineCounter;
            m_bReadError = true;
            return false;
        }
        ++m_iLineCounter;
        if (!got) {
            m_stamp.noteEnd();
            return false;
        }
        const long long length = static_cast<long long>(line.size());
        m_nPositionLow += length;
        m_nPositionHigh += length + 2;
        m_stamp.noteLine(line, m_file.hadLineEnd());
        switch (ZefFileAccess::endLine(m_file, line, m_sBareFileName, m_iLineCounter)) {
        case ZefFileAccess::EndMark::None:
            break;
        case ZefFileAccess::EndMark::EndsFile:
            // The mark ends the file, also a line it is glued to.
            m_bEndMarkMet = true;
            m_stamp.noteEnd();
            if (!holdsText(line))
                return false;
            break;
        case ZefFileAccess::EndMark::BeforeData:
            m_bPositionKnown = false;
            break;
        }
        if (holdsText(line))
            break;
    }
    ZefProtectiveEarth::spellOutFileMarks(line);
    return true;
}

void BaseParser::startReading()
{
    m_bEndMarkMet = false;
    m_stamp.startPass();
}

bool BaseParser::checkUnchanged() { return m_stamp.checkUnchanged(m_file, m_fileName.getFullName()); }

bool BaseParser::readLine(EString& line)
{
    m_iRecordLine = 0;
    return readLineCounted(line);
}

int BaseParser::getLineNumber() const { return m_bLookAhead ? m_iLineCounter - 1 : m_iLineCounter; }

void BaseParser::splitRecordNumber(const wchar_t* line, int& number, const wchar_t*& rest) const
{
    // An empty field text is the end of the line itself, so that rest always points into it.
    const wchar_t* end = nullptr;
    number = leadingInt(line, &end);
    if (end == line) {
        // A line that begins with no record number (a damaged line) is record 0, its whole text
        // the value it holds.
        rest = line;
        return;
    }
    if (number == 997) {
        if (!line[0] || !line[1] || !line[2] || !line[3] || !line[4]) {
            number = compound(997, 0);
            rest = line + std::wcslen(line);
            return;
        }
        number = compound(997, leadingInt(line + 4));
        const wchar_t* separator = m_cSeparator != L'\0' ? std::wcschr(line + 4, m_cSeparator) : nullptr;
        rest = separator ? separator + 1 : line + std::wcslen(line);
        return;
    }
    // The first blank or TAB ends the number (a plain scan: the library's search for a set of
    // characters looks up each character of the line on its own).
    const wchar_t* blank = line;
    while (*blank && *blank != L' ' && *blank != L'\t')
        ++blank;
    rest = *blank ? blank + 1 : blank;
    if (number == 116 || number == 1110)
        number = compound(number, leadingInt(rest));
    const wchar_t* p = rest;
    while (*p >= L'0' && *p <= L'9')
        ++p;
    if (p != rest && *p == s_recordMark) {
        number = compound(number, leadingInt(rest));
        rest = p + 1;
    }
}

bool BaseParser::readEntry(ZefEntry& entry)
{
    if (!m_file.isOpen())
        return false;
    if (m_bLookAhead) {
        m_sCurrentLine.swap(m_sLookAheadLine);
        m_bLookAhead = false;
        m_iRecordLine = m_iLookAheadLine;
    } else {
        if (!readLineCounted(m_sCurrentLine))
            return false;
        m_iRecordLine = m_iLineCounter;
    }
    int currentNumber = 0;
    const wchar_t* currentRest = nullptr;
    splitRecordNumber(m_sCurrentLine.c_str(), currentNumber, currentRest);
    // While the record is its first line unchanged, the split above is the record's own.
    bool changed = false;
    for (;;) {
        if (!readLineCounted(m_sLookAheadLine)) {
            m_sLookAheadLine.clear();
            m_bLookAhead = false;
            break;
        }
        int nextNumber = 0;
        const wchar_t* nextRest = nullptr;
        splitRecordNumber(m_sLookAheadLine.c_str(), nextNumber, nextRest);
        if (nextNumber == 998 || nextNumber == 1198) {
            m_sCurrentLine += L'\n';
            m_sCurrentLine += nextRest;
            changed = true;
            continue;
        }
        if (nextNumber == 901)
            m_bAlternateRow = false;
        if (currentNumber / 1000 == 103 && m_sCurrentLine.size() >= 2 &&
            m_sCurrentLine.compare(m_sCurrentLine.size() - 2, 2, L"\\1") == 0) {
            m_sCurrentLine.replace(m_sCurrentLine.size() - 2, 2, L"\n");
            changed = true;
            if (nextNumber == 103) {
                m_sCurrentLine += nextRest;
                continue;
            }
        }
        m_bLookAhead = true;
        m_iLookAheadLine = m_iLineCounter;
        break;
    }
    if (changed)
        return parseEntry(m_sCurrentLine, entry);
    entry.setNumbers(leadingInt(m_sCurrentLine.c_str()), currentNumber);
    splitFields(entry, currentRest, static_cast<size_t>(m_sCurrentLine.c_str() + m_sCurrentLine.size() - currentRest));
    return true;
}

bool BaseParser::parseEntry(const EString& text, ZefEntry& entry)
{
    if (text.empty())
        return false;
    int number = 0;
    const wchar_t* rest = nullptr;
    splitRecordNumber(text.c_str(), number, rest);
    entry.setNumbers(leadingInt(text.c_str()), number);
    splitFields(entry, rest, static_cast<size_t>(text.c_str() + text.size() - rest));
    return true;
}

void BaseParser::replaceCommaPlaceholders(EString& text)
{
    static const wchar_t s_placeholder[] = L"@KOMMA@";
    size_t pos = text.find(s_placeholder);
    while (pos != EString::npos) {
        text.replace(pos, 7, L",");
        pos = text.find(s_placeholder, pos + 1);
    }
}

void BaseParser::splitFields(ZefEntry& entry, const wchar_t* fieldText)
{
    splitFields(entry, fieldText, std::wcslen(fieldText));
}

void BaseParser::splitFields(ZefEntry& entry, const wchar_t* fieldText, size_t length)
{
    IV5LanguageTool* tool = m_pLanguageTool;
    if (!tool)
        return;
    const ZefRecordDefinition* row =
        ZefRecordDefinition::findRecordDefinition(entry.getRecordNumber(), entry.getPrecedingRecord(), m_bAlternateRow);
    // Most records hold no "@KOMMA@"; look for it field by field only when the text has an '@'.
    const bool mayHavePlaceholder = std::wmemchr(fieldText, L'@', length) != nullptr;
    auto addField = [&](const wchar_t* from, size_t count) {
        EString& field = entry.appendEmptyField();
        field.assign(from, count);
        if (mayHavePlaceholder)
            replaceCommaPlaceholders(field);
        tool->convertLine(field);
    };
    if (row && row->m_eSplit == ZefFieldSplit::WholeText) {
        addField(fieldText, length);
        entry.setWrittenFields(m_cSeparator, 1);
    } else {
        // Old files come with either separator. A record written with TABs has a TAB before its
        // first comma (or no comma at all); one written with commas may hold a TAB in a text,
        // after the comma that ends its first field, and keeps it there.
        wchar_t separator = m_cSeparator;
        if (separator != L'\t') {
            const wchar_t* tab = std::wmemchr(fieldText, L'\t', length);
            if (tab && !std::wmemchr(fieldText, separator, static_cast<size_t>(tab - fieldText)))
                separator = L'\t';
        }
        int limit = row ? row->splitLimit() : -1;
        const bool keepRest = row && row->m_eSplit == ZefFieldSplit::LastTakesRest;
        const wchar_t* start = fieldText;
        const wchar_t* end = fieldText + length;
        for (const wchar_t* p = fieldText; p != end; ++p) {
            if (*p != separator)
                continue;
            if (limit == 0 && keepRest)
                continue;
            addField(start, static_cast<size_t>(p - start));
            start = p + 1;
            if (limit > 0)
                --limit;
        }
        addField(start, static_cast<size_t>(end - start));
        entry.setWrittenFields(separator, entry.getFieldCount());
    }
    checkFieldCount(entry, row);
}

void BaseParser::checkFieldCount(ZefEntry& entry, const ZefRecordDefinition* row)
{
    if (!row || row->m_iFieldCount <= 0)
        return;
    const int count = row->m_iFieldCount;
    const int fields = entry.getFieldCount();
    if (fields == count)
        return;
    const EString record = EString::formatted(L"%6.6d", entry.getRecordNumber());
    if (fields > count) {
        ZefMessages::tell(atRecordLine().alike(record), ZefMessageId::RecordTooManyFields, record);
        return;
    }
    // A record with fewer fields than its row asks is told unless its row takes it as whole with
    // that many; it is padded as its row says either way.
    if (fields < row->m_iWholeFrom)
        ZefMessages::tell(atRecordLine().alike(record), ZefMessageId::RecordTooFewFields, record);
    switch (row->m_ePadding) {
    case ZefFieldPadding::None:
        break;
    case ZefFieldPadding::OneZero:
        entry.appendField(s_zeroField);
        break;
    case ZefFieldPadding::OneEmpty:
        entry.appendField(EString());
        break;
    case ZefFieldPadding::EmptyToCount:
        while (entry.getFieldCount() < count)
            entry.appendField(EString());
        break;
    }
}

bool BaseParser::seekBack(int bytes, bool countLine)
{
    try {
        if (m_file.seek(-static_cast<long long>(bytes), 1) < 0)
            return false;
    } catch (...) {
        return false;
    }
    if (countLine)
        --m_iLineCounter;
    m_bPositionKnown = false;
    // Back before the end: what was read from there is read again.
    m_stamp.noteBackBeforeEnd();
    m_bEndMarkMet = false;
    return true;
}

bool BaseParser::rewind()
{
    if (!m_file.isOpen())
        return false;
    m_bLookAhead = false;
    m_iLineCounter = 0;
    m_iRecordLine = 0;
    m_bPositionKnown = false;
    startReading();
    try {
        if (m_file.seek(0, 0) < 0)
            return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool BaseParser::readFirstEntry(ZefEntry& entry)
{
    if (!m_file.isOpen())
        return false;
    rewind();
    return readEntry(entry);
}

ZefMessages::At BaseParser::atRecordLine() const
{
    return ZefMessages::At::atLine(ZefMessageTally::Where::atLine(m_sBareFileName, getRecordLine()));
}

int BaseParser::convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out)
{
    if (m_languageTool.isNull()) {
        m_languageTool = AfInterfaceSmartPtr<IV5LanguageTool>(L"V5LanguageTool", s_source, 1237);
        if (m_languageTool.isNull())
            return 0;
        m_pLanguageTool = m_languageTool.get();
        ZefBaseObject::registerLanguageTool(m_pLanguageTool);
    }
    m_languageTool->convertToMultiLang(oldText, out);
    const int status = m_languageTool->getLastStatus();
    ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(status));
    return status;
}

bool BaseParser::checkFileHeader()
{
    // A binary file (an archive, random bytes) is no exchange file, whatever its first line.
    if (startsBinary())
        return false;
    EString line;
    if (!readLine(line))
        return false;
    // A line that does not begin with a number (a text, a binary file, random bytes) is no
    // exchange file: read as 0 it would pass, and any file would import as an empty one. Nor is
    // one whose number runs on into other characters ("7abc", a digit before control bytes).
    const wchar_t* end = nullptr;
    leadingInt(line.c_str(), &end);
    const bool numberStandsAlone = end != line.c_str() && (*end == L'\0' || *end == L' ' || *end == L'\t');
    int number = 0;
    return numberStandsAlone && line.get(number) && number <= 5700;
}

void BaseParser::stepProgress(int steps, int& made)
{
    if (!m_pProgress || m_nFileLength == 0 || steps <= 0)
        return;
    const double length = static_cast<double>(m_nFileLength);
    auto targetAt = [&](long long position) {
        if (position < 0)
            position = 0;
        if (position > static_cast<long long>(m_nFileLength))
            position = m_nFileLength;
        return static_cast<int>(static_cast<double>(position) * steps / length);
    };
    if (!m_bPositionKnown || targetAt(m_nPositionLow) != targetAt(m_nPositionHigh)) {
        long long position = m_file.getPosition();
        if (position < 0)
            return;
        m_nPositionLow = m_nPositionHigh = position;
        m_bPositionKnown = true;
    }
    const int target = targetAt(m_nPositionLow);
    if (target != made) {
        m_pProgress->step(target - made);
        made = target;
    }
}

bool BaseParser::runPass(bool analysePass, int& steps, int& made)
{
    // A file that changed since the first pass opened it is not read again.
    if (!checkUnchanged())
        return false;
    bool result = true;
    int preceding = 0;
    bool first = true;
    while (result) {
        m_entry.reset(preceding);
        m_entry.setParser(this);
        if (!readEntry(m_entry))
            break;
        m_bFirstRecord = first;
        result = analysePass ? analyse(m_entry) : process(m_entry);
        if (m_pProgress) {
            if (first && analysePass) {
                steps = static_cast<int>(m_nFileLength / 8192 + 1);
                m_pProgress->setNeededSteps(steps);
            }
            stepProgress(steps, made);
            if (result && m_pProgress->canceled())
                result = false;
        }
        first = false;
        preceding = m_entry.getRecordNumber();
    }
    m_iRecordLine = 0;
    if (m_bReadError) {
        // A file that cannot be read to its end is not a complete file: the pass fails and
        // says where, also in the otherwise silent analyse pass.
        ZefFileAccess::reportUnreadable(m_fileName.getFullName(), ZefFileAccess::readErrorAtLine(m_iLineCounter));
        result = false;
    } else if (!checkUnchanged()) {
        result = false;
    }
    return result;
}

bool BaseParser::isHeaderLine(const ZefEntry& entry) const { return m_bFirstRecord && entry.getRecordNumber() == 4001; }

bool BaseParser::analyseFile()
{
    bool result = openFile(false);
    if (result) {
        if (!checkFileHeader()) {
            reportFileProblem(ZefMessageId::NotAnExchangeFile, m_fileName.getFullName());
            result = false;
        } else {
            rewind();
            int steps = 0, made = 0;
            result = runPass(true, steps, made);
        }
    }
    afterAnalyse();
    closeFile();
    return result;
}

bool BaseParser::beforeProcess() { return true; }

bool BaseParser::processFile(int steps)
{
    bool result = openFile(true) && beforeProcess();
    int made = 0;
    if (result) {
        if (steps < 0 && m_pProgress) {
            steps = static_cast<int>(m_nFileLength / 2048 + 1);
            m_pProgress->setNeededSteps(steps);
        }
        result = runPass(false, steps, made);
    }
    if (m_pProgress) {
        if (steps < 0)
            steps = static_cast<int>(m_nFileLength / 2048 + 1);
        if (made < steps)
            m_pProgress->step(steps - made);
    }
    afterProcess();
    closeFile();
    return result;
}
