#include "frame/ZefFileStamp.h"

#include "frame/ZefFileAccess.h"

#include <sysio/EFile.h>

#include <functional>
#include <string_view>

void ZefFileStamp::stamp(const EFile& file)
{
    EFileStatus status;
    if (m_bStamped || !file.getOpenFileStatus(status))
        return;
    m_bStamped = true;
    m_nStampSize = status.m_size;
    m_nStampTime = status.m_mtimeNanoseconds;
}

void ZefFileStamp::startPass()
{
    m_bEndMet = false;
    m_nPassContents = 0;
}

void ZefFileStamp::noteLine(const EString& line, bool ended)
{
    const std::size_t lineHash = std::hash<std::wstring_view>()(std::wstring_view(line.data(), line.size()));
    m_nPassContents = (m_nPassContents ^ lineHash) * 1099511628211ULL + (ended ? 1 : 2);
}

void ZefFileStamp::compareLinesRead()
{
    if (!m_bEndMet)
        return;
    if (!m_bContentsKnown) {
        m_bContentsKnown = true;
        m_nContents = m_nPassContents;
        return;
    }
    m_bLinesCompared = true;
    m_bLinesDiffer = m_bLinesDiffer || m_nContents != m_nPassContents;
}

bool ZefFileStamp::checkUnchanged(const EFile& file, const EString& fileName)
{
    EFileStatus now;
    if (!m_bStamped || !file.getOpenFileStatus(now))
        return true;
    compareLinesRead();
    // A size or lines of their own show that what was read is no whole file; a time of its own
    // alone shows only that something wrote to the file, so what was read may not be whole.
    EString reason;
    bool noWholeFile = true;
    if (now.m_size != m_nStampSize) {
        reason = ZefFileAccess::sizeChanged(m_nStampSize, now.m_size);
    } else if (m_bLinesDiffer) {
        reason = ZefFileAccess::contentsChanged();
    } else if (now.m_mtimeNanoseconds != m_nStampTime) {
        reason = ZefFileAccess::timeChanged(m_bLinesCompared);
        noWholeFile = false;
    }
    if (reason.isEmpty())
        return true;
    if (!m_bChangeTold) {
        m_bChangeTold = true;
        if (noWholeFile)
            ZefFileAccess::reportChanged(fileName, reason);
        else
            ZefFileAccess::reportWrittenMeanwhile(fileName, reason);
    }
    return false;
}
