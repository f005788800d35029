#include "symbols/ZefCatalogueFile.h"

#include <corekit/EBaseException.h>
#include <sysio/ECodePage.h>
#include <sysio/EFile.h>

#include <cstring>

bool ZefCatalogueFile::open(const EString& fileName)
{
    m_bytes.clear();
    m_pos = 0;
    try {
        EFile file;
        if (!file.open(fileName, 0x48040, 0x80))
            return false;
        const long long length = file.getLength();
        m_bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        const std::size_t got = m_bytes.empty() ? 0 : file.read(m_bytes.data(), m_bytes.size());
        m_bytes.resize(got);
        file.close();
        return true;
    } catch (const EBaseException&) { // also the file class's read and close failures
        m_bytes.clear();
        return false;
    }
}

void ZefCatalogueFile::openBytes(std::vector<unsigned char> bytes)
{
    m_bytes = std::move(bytes);
    m_pos = 0;
}

bool ZefCatalogueFile::seek(std::size_t position)
{
    if (position > m_bytes.size()) {
        m_pos = m_bytes.size();
        return false;
    }
    m_pos = position;
    return true;
}

bool ZefCatalogueFile::readBytes(unsigned char* out, std::size_t count)
{
    if (count > m_bytes.size() - m_pos) {
        m_pos = m_bytes.size();
        return false;
    }
    std::memcpy(out, m_bytes.data() + m_pos, count);
    m_pos += count;
    return true;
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
    if (atEnd())
        return false;
    std::size_t end = m_pos;
    while (end < m_bytes.size() && m_bytes[end] != '\n')
        ++end;
    std::size_t stop = end;
    if (stop > m_pos && m_bytes[stop - 1] == '\r')
        --stop;
    line = ECodePage::decode1252(std::string(reinterpret_cast<const char*>(m_bytes.data() + m_pos), stop - m_pos));
    m_pos = end < m_bytes.size() ? end + 1 : end;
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

bool ZefCatalogueFile::forEachRecord(const EString& fileName, const RecordVisitor& visit)
{
    ZefCatalogueFile file;
    if (!file.open(fileName))
        return false;
    std::vector<std::pair<uint32_t, int16_t>> index;
    if (!file.readIndex(index))
        return true;
    for (const auto& slot : index) {
        if (slot.second == 0 || !file.seek(slot.first))
            continue;
        int16_t length = 0;
        if (!file.readInt16(length))
            continue;
        visit(file, static_cast<long long>(slot.first) + length);
    }
    return true;
}
