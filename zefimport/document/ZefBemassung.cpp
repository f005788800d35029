#include "document/ZefBemassung.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"

#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>

ZefBemassung::ZefBemassung(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefBemassung::ZefBemassung(const ZefBemassung& other) = default;
ZefBemassung& ZefBemassung::operator=(const ZefBemassung& other) = default;
ZefBemassung::~ZefBemassung() = default;

std::unique_ptr<ZefBemassung> ZefBemassung::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefBemassung>(pDocument);
}

void ZefBemassung::readEndPointAndLine(const ZefEntry& entry)
{
    m_graphicalAttributes.readLineRecord(entry, m_iEndX, m_iEndY);
}

bool ZefBemassung::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    // Values missing from a short record read as 0.
    switch (entry.getRecordNumber()) {
    case 114:
        readEndPointAndLine(entry);
        m_iDirectionCode = entry.getFieldInt(6);
        m_bChain = true;
        if (entry.getFieldInt(7) != 0)
            m_bChain = false;
        return true;
    case 109:
        if (entry.getPrecedingRecord() == 109) {
            // The measure text: the whole field text, commas included.
            m_text = entry.getField(0);
            return true;
        }
        readEndPointAndLine(entry);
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
            hText.setLocation(a + offset);
            m_textAttributes.applyTo(hText, pDocument->getScaleFactor(), false);
            hText.setContents(EMultiLangString(m_text));
            hTarget.addMember(hText, false, true);
        }
    }
    return true;
}
