#include "symbols/ZefCatalogueFile.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <corekit/EBaseException.h>
#include <services/IV5LanguageTool.h>
#include <sysio/CFileException.h>
#include <sysio/EFileName.h>

#include <algorithm>
#include <vector>

namespace {

// The end of the record that starts at `first` with the length `length` (counted from its
// length field): where its length ends it, within the file, and past its first byte at least.
std::size_t recordEnd(std::size_t first, int16_t length, std::size_t fileLength)
{
    const long long end = std::min(static_cast<long long>(first) + length, static_cast<long long>(fileLength));
    return std::max(first + 1, end > 0 ? static_cast<std::size_t>(end) : std::size_t{0});
}

// What an index entry in use names.
enum class EntryKind {
    Free,      // not in use
    Record,    // a record of its own, read from its first byte
    Repeat,    // a byte of a record another entry starts: that record, read once
    PastTheEnd // no byte of the file
};

// Sorts the entries in use by their offsets, whatever the order of the index: the lowest starts
// a record, and an entry at or inside the bytes of a record that an entry below it starts names
// that record. Entries that all name one record would otherwise make a small file cost time and
// memory without end, and one inside a record would read it again as a new one, from the wrong
// byte.
std::vector<EntryKind> kindsOf(ZefCatalogueFile& file, const std::vector<std::pair<uint32_t, int16_t>>& index)
{
    std::vector<EntryKind> kinds(index.size(), EntryKind::Free);
    std::vector<std::size_t> inUse;
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index[i].second != 0)
            inUse.push_back(i);
    std::stable_sort(inUse.begin(), inUse.end(),
                     [&index](std::size_t a, std::size_t b) { return index[a].first < index[b].first; });
    std::size_t readUpTo = 0; // the end of the records started so far
    for (std::size_t i : inUse) {
        const std::size_t first = index[i].first;
        if (readUpTo > first) {
            kinds[i] = EntryKind::Repeat;
            continue;
        }
        if (!file.seek(first)) {
            kinds[i] = EntryKind::PastTheEnd;
            continue;
        }
        kinds[i] = EntryKind::Record;
        int16_t length = 0;
        readUpTo = file.readInt16(length) ? recordEnd(first, length, file.getLength()) : first + 1;
    }
    return kinds;
}

} // namespace

ZefFileAccess::State ZefCatalogueFile::open(const EString& fileName, EString& reason)
{
    m_length = 0;
    const ZefFileAccess::State state = ZefFileAccess::open(m_file, fileName, 0x48040, 0x80, reason);
    if (state != ZefFileAccess::State::Open)
        return state;
    const long long length = m_file.getLength();
    m_length = length > 0 ? static_cast<std::size_t>(length) : 0;
    return state;
}

std::size_t ZefCatalogueFile::getPosition() const
{
    const long long position = m_file.getPosition();
    return position > 0 ? static_cast<std::size_t>(position) : 0;
}

bool ZefCatalogueFile::seek(std::size_t position)
{
    if (position > m_length) {
        m_file.seek(static_cast<long long>(m_length));
        return false;
    }
    m_file.seek(static_cast<long long>(position));
    return true;
}

bool ZefCatalogueFile::readBytes(unsigned char* out, std::size_t count)
{
    const std::size_t position = getPosition();
    if (position > m_length || count > m_length - position) {
        seek(m_length);
        return false;
    }
    return m_file.read(out, count) == count;
}

bool ZefCatalogueFile::readByte(unsigned char& value) { return readBytes(&value, 1); }

bool ZefCatalogueFile::readInt16(int16_t& value)
{
    unsigned char b[2];
    if (!readBytes(b, 2))
        return false;
    value = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return true;
}

bool ZefCatalogueFile::readUInt32(uint32_t& value)
{
    unsigned char b[4];
    if (!readBytes(b, 4))
        return false;
    value = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
            (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool ZefCatalogueFile::readString(EString& line)
{
    if (atEnd() || !m_file.readLine(line))
        return false;
    // The last text of the file ends as that of an old text file does: "21\r" then Ctrl-Z is "21".
    ZefFileAccess::endText(m_file, line);
    return true;
}

bool ZefCatalogueFile::readIndex(std::vector<std::pair<uint32_t, int16_t>>& index)
{
    index.clear();
    unsigned char header[80];
    if (!seek(0) || !readBytes(header, sizeof(header)))
        return false;
    const int16_t last = static_cast<int16_t>(static_cast<uint16_t>(header[8] | (header[9] << 8)));
    if (last < 0)
        return false;
    for (int i = 0; i <= last; ++i) {
        uint32_t offset = 0;
        int16_t inUse = 0;
        if (!readUInt32(offset) || !readInt16(inUse))
            index.emplace_back(0u, static_cast<int16_t>(0));
        else
            index.emplace_back(offset, inUse);
    }
    return true;
}

bool ZefCatalogueFile::forEachRecord(const EString& fileName, const RecordVisitor& visit, Outcome* outcome)
{
    Outcome found;
    ZefCatalogueFile file;
    if (file.open(fileName, found.unreadable) != ZefFileAccess::State::Open) {
        if (outcome)
            *outcome = found;
        return false;
    }
    try {
        std::vector<std::pair<uint32_t, int16_t>> index;
        if (!file.readIndex(index)) {
            // Short, or a count of entries below 0: no catalogue. A last index of -1 is an empty
            // catalogue.
            int16_t last = -1;
            found.isCatalogue = file.getLength() >= 80 && file.seek(8) && file.readInt16(last) && last == -1;
            if (outcome)
                *outcome = found;
            return true;
        }
        if (80 + 6 * index.size() > file.getLength())
            found.isCatalogue = false;
        // Each record is read once, however many entries name it, at its start or at a byte
        // inside it.
        const std::vector<EntryKind> kinds = kindsOf(file, index);
        int inUse = 0;
        int gave = 0;
        for (std::size_t i = 0; i < index.size(); ++i) {
            if (kinds[i] != EntryKind::Free)
                ++inUse;
            if (kinds[i] == EntryKind::Repeat)
                ++found.repeatedEntries;
            if (kinds[i] != EntryKind::Record || !file.seek(index[i].first))
                continue;
            int16_t length = 0;
            if (file.readInt16(length) && visit(file, static_cast<long long>(index[i].first) + length))
                ++gave;
        }
        if (inUse > 0 && gave == 0)
            found.isCatalogue = false;
    } catch (const EBaseException& e) {
        // A read failure of the file class (or another failure of the host): the file cannot be read.
        found.unreadable = dynamic_cast<const CFileException*>(&e)
                               ? ZefFileAccess::readErrorAtByte(static_cast<long long>(file.getPosition()))
                               : e.getMessage();
        if (outcome)
            *outcome = found;
        return false;
    }
    if (found.isCatalogue && found.repeatedEntries > 0)
        ZefMessages::tell(ZefMessageId::CatalogueIndexTwice, EFileName(fileName).getFileName(true),
                          EString::number(static_cast<long long>(found.repeatedEntries)));
    if (outcome)
        *outcome = found;
    return true;
}

void ZefCatalogueFile::RecordHead::decode(IV5LanguageTool& tool, EString& typeOut, EMultiLangString& descriptionOut)
{
    tool.convertLine(type);
    typeOut = type;
    tool.convertLine(description);
    tool.convertToMultiLang(description, descriptionOut);
}
