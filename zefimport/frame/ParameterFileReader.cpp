#include "frame/ParameterFileReader.h"

#include "frame/ZefFileAccess.h"

namespace {

const int s_versionRecord = 1200;

// A parameter record: a positive record number, and for the version record a version that is a
// number ("1200 " alone is what is left of a file cut before its first value).
bool isParameterRecord(const ZefEntry& entry)
{
    const int number = entry.getRecordNumber();
    if (number <= 0)
        return false;
    int version = 0;
    return number != s_versionRecord || entry.getField(0).get(version);
}

} // namespace

ParameterFileReader::ParameterFileReader(const EFileName& fileName) : BaseParser(fileName) {}

ParameterFileReader::~ParameterFileReader() = default;

bool ParameterFileReader::readFile()
{
    m_bOpened = false;
    m_bBinary = false;
    m_iParameterRecords = 0;
    const bool read = processFile(100);
    // A file that could not be opened or read to its end has been told already.
    if (!m_bOpened || hadReadError())
        return read;
    if (m_bBinary || m_iParameterRecords == 0) {
        ZefFileAccess::reportNothingOfItsKind(getFileName().getFullName());
        return false;
    }
    return read;
}

bool ParameterFileReader::analyse(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 940 && entry.getFieldCount() > 0)
        setFieldSeparator(entry.getField(0).charAt(0));
    return true;
}

bool ParameterFileReader::beforeProcess()
{
    m_bOpened = true;
    // Binary bytes give no record of their own: nothing of them is taken.
    m_bBinary = startsBinary();
    return !m_bBinary;
}

bool ParameterFileReader::process(ZefEntry& entry)
{
    if (isParameterRecord(entry))
        ++m_iParameterRecords;
    return take(entry);
}
