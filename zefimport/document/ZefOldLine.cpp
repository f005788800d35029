/*
 * Reads one old straight line and adds it to the host document. addEntry keeps the end offset and
 * the graphical attributes; importComponent later asks the document for the start point and the
 * converted offset, and creates the line from start to start plus offset. Reading has to be
 * complete before the import, because the import works only on the values kept in the members.
 */
#include "document/ZefOldLine.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"

#include <drawmodel/DmgLineHandle.h>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    written(102)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note("the line's far end, line type, pen, pattern length and width: a host line (none for a line of length "
              "zero, which shows nothing)"),
};

} // namespace

const ZefReaderTable ZefOldLine::s_readerTable("ZefOldLine", s_aRows, &ZefBaseComponent::s_readerTable);

// The layer is set here, so it is in place before any record is read.
ZefOldLine::ZefOldLine(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) { m_attributes.setLayer(100); }

ZefOldLine::ZefOldLine(const ZefOldLine& other) = default;
ZefOldLine& ZefOldLine::operator=(const ZefOldLine& other) = default;
ZefOldLine::~ZefOldLine() = default;

std::unique_ptr<ZefOldLine> ZefOldLine::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefOldLine>(pDocument);
}

const ZefReaderTable& ZefOldLine::readerTable() const { return s_readerTable; }

bool ZefOldLine::addEntry(ZefEntry& entry)
{
    // The base class gets the record first; only a record it refuses is tested for 102.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 102)
        return false;
    // A short record reads its missing values as 0.
    m_attributes.readLineRecord(entry, m_iEndDx, m_iEndDy);
    return true;
}

bool ZefOldLine::isAllowedInDocument(const DmgDocumentHandle&) { return true; }

bool ZefOldLine::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ZefBaseDocument* pDocument = getActualDocument();
    if (!pDocument)
        return true;
    EPoint start;
    pDocument->computeSzPos(*this, start);
    EPoint offset;
    pDocument->computeRelativePoint(m_iEndDx, m_iEndDy, offset);
    const EPoint end = start + offset;
    // The converted points are compared, not the raw offsets, so an offset that converts to
    // nothing also counts as length zero. Record 102 is then finished with although no line is
    // created.
    if (start == end) {
        takeLast(102);
        return true;
    }
    DmgLineHandle hLine = DmgLine::create(ulDatabaseId, false, Q7_CREATE_LAST);
    if (!hLine.isValid())
        return true;
    hLine.setStartPoint(start);
    hLine.setEndPoint(end);
    m_attributes.applyTo(hLine);
    DmgDocumentHandle(hDocument).addMember(hLine, false, true);
    // Reached only once the line is in the document; the early returns for a missing document or
    // an invalid handle leave before this call.
    takeLast(102);
    return true;
}
