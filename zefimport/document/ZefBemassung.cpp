/*
 * Gathers the records of one dimension, then accounts for them or draws from them. addEntry
 * receives one record at a time and fills the end point, line attributes, text placement and
 * measure text; what a record 109 means depends on the record before it, so file order matters.
 * takeLine and takeMeasureText mark the records as used separately, because line and text can come
 * from two records of the same number. importComponent draws from the same fields but marks
 * nothing.
 */
#include "document/ZefBemassung.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"

#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    written(114)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note("the far end of the dimension line, its line type, pen, pattern length and width, the directions in "
              "which a chain start gathers its chain and which of the builder's two operations builds it: the "
              "dimension's line or chain"),
    written(109)
        .allFields()
        .naming(ZefNotConverted::What::Text)
        .note("after any other record: the far end of the dimension line, its line attributes and the offset, size, "
              "angle and justification of its text (value 8 is read by no step); directly after a record 109: the "
              "measure text. The line is drawn on its own or is a point of a chain; the text is the dimension's text, "
              "which a chain start (-110) never shows (named as a text: a line is always drawn)"),
};

} // namespace

const ZefReaderTable ZefBemassung::s_readerTable("ZefBemassung", s_aRows, &ZefBaseComponent::s_readerTable);

ZefBemassung::ZefBemassung(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefBemassung::ZefBemassung(const ZefBemassung& other) = default;
ZefBemassung& ZefBemassung::operator=(const ZefBemassung& other) = default;
ZefBemassung::~ZefBemassung() = default;

std::unique_ptr<ZefBemassung> ZefBemassung::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefBemassung>(pDocument);
}

const ZefReaderTable& ZefBemassung::readerTable() const { return s_readerTable; }

void ZefBemassung::takeLine()
{
    take(850);
    take(114);
    // Record 109 is taken by its remembered place, not as the last one read: when a line record
    // 109 is followed by a text record 109, the last one is the text.
    recordsRead().take(109, m_linePlace);
}

void ZefBemassung::takeMeasureText() { takeLast(109); }

void ZefBemassung::readEndPointAndLine(const ZefEntry& entry)
{
    m_graphicalAttributes.readLineRecord(entry, m_iEndX, m_iEndY);
}

bool ZefBemassung::addEntry(ZefEntry& entry)
{
    // The base class sees each record first; one that it accepts never reaches the switch below.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    // Values missing from a short record read as 0.
    switch (entry.getRecordNumber()) {
    case 114:
        readEndPointAndLine(entry);
        m_iDirectionCode = entry.getFieldInt(6);
        m_bChain = true;
        // A value 7 of 0, or a missing one, leaves the chain flag set; any other number clears it.
        if (entry.getFieldInt(7) != 0)
            m_bChain = false;
        return true;
    case 109:
        // In the sequence 109, 109 the first gives the line and the second the text; a third in a
        // row replaces that text. In 109, 114, 109 the last is a line record again and overwrites
        // the end point.
        if (entry.getPrecedingRecord() == 109) {
            // The measure text: the whole field text, commas included.
            m_text = entry.getField(0);
            return true;
        }
        readEndPointAndLine(entry);
        m_linePlace = ZefRecordPlace::of(entry);
        m_iTextX = entry.getFieldInt(6);
        m_iTextY = entry.getFieldInt(7);
        // value 8 is not used
        m_textAttributes.setTextSize(static_cast<signed char>(entry.getFieldInt(9)));
        m_textAttributes.setAngle(entry.getFieldInt(10));
        m_textAttributes.setJustification(entry.getFieldInt(11));
        return true;
    default:
        return false;
    }
}

// Codes 0 to 3 accept just the direction of the same number, 4 both horizontal ones and 5 both
// vertical ones: code 4 accepts d 0 and 2, but not 1 or 3. Other codes accept none.
bool ZefBemassung::directionCodeSearches(int code, int d)
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        return d == code;
    case 4:
        return d == 0 || d == 2;
    case 5:
        return d == 1 || d == 3;
    default:
        return false;
    }
}

bool ZefBemassung::searchesDirection(int d) const { return directionCodeSearches(m_iDirectionCode, d); }

bool ZefBemassung::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ZefBaseDocument* pDocument = getActualDocument();
    if (!pDocument)
        return true;
    EPoint a;
    pDocument->computeSzPos(*this, a);
    EPoint end;
    pDocument->computeRelativePoint(m_iEndX, m_iEndY, end);
    DmgDocumentHandle hTarget(hDocument);
    DmgLineHandle hLine = DmgLine::create(ulDatabaseId, false, Q7_CREATE_LAST);
    if (hLine.isValid()) {
        hLine.setStartPoint(a);
        hLine.setEndPoint(a + end);
        m_graphicalAttributes.applyTo(hLine);
        hTarget.addMember(hLine, false, true);
    }
    if (!isChainStart()) {
        DmgTextHandle hText = DmgText::create(ulDatabaseId, false, Q7_CREATE_LAST);
        if (hText.isValid()) {
            EPoint offset;
            pDocument->computeRelativePoint(m_iTextX, m_iTextY, offset);
            // The text offset counts from the start point of the line, as the end point does, not
            // from the line's end.
            hText.setLocation(a + offset);
            m_textAttributes.applyTo(hText, pDocument->getScaleFactor(), false);
            hText.setContents(EMultiLangString(m_text));
            hTarget.addMember(hText, false, true);
        }
    }
    return true;
}
