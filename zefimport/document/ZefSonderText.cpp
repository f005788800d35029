/*
 * Imports old special texts, whose number decides what becomes of them. addEntry keeps the page
 * name of record 360020 and leaves other records to ZefText. importComponent then tries the cases
 * in a fixed order: a layout value or corner of a form, a placeholder, an attribute text, and last
 * a property text placed where the old text stood. The layout case reads its values with the
 * extract methods, while placeholders and attribute texts go on to ZefText::importComponent.
 */
#include "document/ZefSonderText.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefFormLayoutValues.h"
#include "document/ZefSonderTextLayoutTable.h"
#include "document/ZefPageLink.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"

#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/PageHandle.h>
#include <sysio/EFileName.h>

namespace {
const wchar_t* const kSource = L"ZefSonderText";

EString decimal(long long i) { return EString::number(i); }

constexpr ZefReaderRow s_aRows[] = {
    written(360020)
        .naming(ZefNotConverted::What::PageName)
        .toEnd()
        .oneValue()
        .note("the page a placeholder text of a table of contents stands for: the project makes it the text's source "
              "object, and the form page information takes it as the value of -1301"),
};
} // namespace

const ZefReaderTable ZefSonderText::s_readerTable("ZefSonderText", s_aRows, &ZefText::s_readerTable);

ZefSonderText::ZefSonderText(ZefBaseDocument* pDocument) : ZefText(pDocument) {}
ZefSonderText::ZefSonderText(const ZefSonderText& other) = default;
ZefSonderText& ZefSonderText::operator=(const ZefSonderText& other) = default;
ZefSonderText::~ZefSonderText() = default;

std::unique_ptr<ZefSonderText> ZefSonderText::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefSonderText>(pDocument);
}

// withOwnRecord adds a row for the symbol number of this text, which differs between objects and
// so cannot stand in the static table.
const ZefReaderTable& ZefSonderText::readerTable() const { return withOwnRecord(s_readerTable); }

bool ZefSonderText::isAllowedInDocument(const DmgDocumentHandle&) { return true; }

EString ZefSonderText::describeElement() const
{
    return ZefErrorManager::text(ZefMessageId::SpecialTextElement, decimal(getSchaltzeichenNummer()), shownText());
}

bool ZefSonderText::addEntry(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 360020) {
        // A page name as written, separators and all; a later record replaces it.
        m_sourcePageName = entry.getTextFrom(0);
        return true;
    }
    return ZefText::addEntry(entry);
}

bool ZefSonderText::isPlaceHolder(int number)
{
    // Both ends of each range count: -1300 and -2099 are placeholders, -2100 is not.
    return (number >= -2099 && number <= -1300) || (number >= -2899 && number <= -2300);
}

bool ZefSonderText::extractValue(EString& value) const
{
    EString text = m_text.getString(ISO639Code::None);
    // The cut is made on a local copy, so m_text stays whole. "12=abc" gives "12", while "=12"
    // leaves nothing, returns false and does not touch value.
    const int equals = text.findFirst(L'=');
    if (equals >= 0)
        text = text.left(equals);
    if (text.empty())
        return false;
    value = text;
    return true;
}

bool ZefSonderText::extractSecondValue(EString& value) const
{
    EString first;
    if (!extractValue(first))
        return false;
    // The second value is what follows the first comma: "5,7=x" gives "7". With "5," the result is
    // true and the value empty.
    const int comma = first.findFirst(L',');
    if (comma < 0)
        return false;
    value = first.mid(comma + 1);
    return true;
}

bool ZefSonderText::extractLong(long& value) const
{
    EString text;
    if (!extractValue(text))
        return false;
    text.get(value); // a text that is no number leaves the value as it was
    return true;
}

bool ZefSonderText::extractDouble(double& value) const
{
    EString text;
    if (!extractValue(text))
        return false;
    text.get(value);
    return true;
}

bool ZefSonderText::extractSecondLong(long& value) const
{
    EString text;
    if (!extractSecondValue(text))
        return false;
    text.get(value);
    return true;
}

bool ZefSonderText::processSpecialPlaceholder(ZefFormLayoutValues& layout, double dX, double dY,
                                              int iDocumentType) const
{
    // A number without a row is refused before anything is written, and importIntoFormLayout then
    // tries the corner texts.
    const ZefLayoutNumberRow* row = findLayoutNumberRow(m_iTextRecord);
    if (!row)
        return false;
    // A value text that is there counts as read; one that is no number reads as 0.
    ZefFormLayoutValues::Reading reading;
    long whole = 0;
    // Without a text the member is not assigned, which keeps a missing value apart from a 0:
    // HeightAndFirstRow, for one, takes 1 as the first row when there is no second value.
    if (extractLong(whole))
        reading.whole = whole;
    double decimal = 0.0;
    if (extractDouble(decimal))
        reading.decimal = decimal;
    long secondWhole = 0;
    if (extractSecondLong(secondWhole))
        reading.secondWhole = secondWhole;
    return layout.apply(*row, reading, dX, dY, iDocumentType);
}

bool ZefSonderText::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    const int n = m_iTextRecord;
    EPoint position;
    // Without a document the position keeps its default, which does no harm to a property text
    // because placePropertyText then places nothing.
    if (ZefBaseDocument* pDocument = getActualDocument())
        pDocument->computeSzPos(*this, position);

    // The layout must be asked first: its numbers, such as -1482, also lie in the placeholder
    // ranges and would otherwise be imported as placeholder texts.
    if (importIntoFormLayout(hDocument, position))
        return true;
    if (isPlaceHolder(n))
        return importPlaceholder(hDocument, ulDatabaseId);
    if (n >= -2109 && n <= -2100)
        return importAttributeText(hDocument, ulDatabaseId);
    DMContextPropertyInstanceHandle hInstance;
    if (n == -1295 || n == -1219)
        hInstance = createFrameDirectionText(hDocument, ulDatabaseId);
    else if (n == -1116 || n == -1117)
        hInstance = createLevelText(ulDatabaseId);
    else
        hInstance = createMappedPropertyText(ulDatabaseId);
    // The handle is invalid when a case has already reported and taken the text; nothing is placed
    // then and the import still counts as done.
    placePropertyText(hDocument, hInstance, position);
    return true;
}

bool ZefSonderText::importIntoFormLayout(const DmgDocumentHandle& hDocument, const EPoint& position)
{
    ZefBaseDocument* pDocument = getActualDocument();
    if (!ZefPageLink::isForm(pDocument))
        return false;
    ZefFormLayoutValues* pLayout = ZefPageLink::getFormLayout(pDocument);
    if (!pLayout)
        return false;
    // A plot frame has no table: a value of a table's layout lays nothing out there.
    if (ZefPageLink::isPlotFrame(pDocument) && findLayoutNumberRow(m_iTextRecord)) {
        // The text is reported and taken here, so it does not go on to importPlaceholder.
        tellNotConverted(ZefMessageId::TableLayoutOnPlotFrame);
        takeText();
        return true;
    }
    // A row marked as not handled, such as -1904, can have its layout value set and still give
    // false. The corner test follows, and if that refuses too, the text goes on to the cases that
    // draw it.
    const int documentType = ZefPageLink::getFormDocumentType(hDocument);
    // A value of the form's table layout, or a corner the form keeps: the text is read as that
    // value.
    if (!processSpecialPlaceholder(*pLayout, position.getX(), position.getY(), documentType) &&
        !pLayout->applyCornerText(m_iTextRecord, position.getX(), position.getY()))
        return false;
    takeText();
    return true;
}

bool ZefSonderText::importPlaceholder(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // On a form each placeholder number is imported once.
    ZefBaseDocument* pDocument = getActualDocument();
    // isForm stands first because markPlaceHolderIdUsed also marks the number, which must happen
    // on forms only. Its false means that the number was used before.
    if (ZefPageLink::isForm(pDocument) && !ZefPageLink::markPlaceHolderIdUsed(pDocument, m_iTextRecord)) {
        tellNotConverted(ZefMessageId::PlaceholderOnFormAlready);
        takeText();
        return true;
    }
    return ZefText::importComponent(hDocument, ulDatabaseId);
}

bool ZefSonderText::importAttributeText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // The flag makes ZefText set attribute 0x4000 on the new text, and record 105 leads it into
    // the free-text branch. The special number survives in m_iTextRecordRead, which takeText
    // needs.
    m_bAttributeFlag = true;
    m_iTextRecord = 105;
    return ZefText::importComponent(hDocument, ulDatabaseId);
}

DMContextPropertyInstanceHandle ZefSonderText::createFrameDirectionText(const DmgDocumentHandle& hDocument,
                                                                        unsigned long ulDatabaseId)
{
    const int n = m_iTextRecord;
    DMContextPropertyInstanceHandle hInstance = DMContextPropertyInstance::create(ulDatabaseId, false, Q7_CREATE_LAST);
    const FrameHandle hFrame = handle_cast<FrameHandle>(hDocument);
    // Validity is tested first, so the direction is not asked of an invalid handle.
    const bool bLadder = !hFrame.isValid() || hFrame.getLadderDirection();
    // -1295 shows 19006 and -1219 19005 on a frame laid out as a ladder (or without frame), the
    // other way round on any other frame; what they hold for the host is not known here.
    const unsigned short own = n == -1295 ? 19006 : 19005;
    const unsigned short other = n == -1295 ? 19005 : 19006;
    hInstance.setPropId(bLadder ? own : other);
    hInstance.setContextType(53);
    // The layer goes into the attributes and not onto the instance; applyTo in placePropertyText
    // carries it over later.
    m_textAttributes.setLayer(453);
    return hInstance;
}

DMContextPropertyInstanceHandle ZefSonderText::createLevelText(unsigned long ulDatabaseId)
{
    // -1116 shows the level left-justified (code 0), -1117 right-justified (code 2).
    const int j = m_textAttributes.getJustification();
    const int shown = m_iTextRecord == -1116 ? 0 : 2;
    // The justification is compared and not converted: -1116 with code 1 is reported with the
    // values 0 and 1, taken, and makes no property text.
    if (j != shown) {
        tellNotConverted(ZefMessageId::OtherJustification, decimal(shown), decimal(j));
        takeText();
        return DMContextPropertyInstanceHandle();
    }
    DMContextPropertyInstanceHandle hInstance = DMContextPropertyInstance::create(ulDatabaseId, false, Q7_CREATE_LAST);
    hInstance.setContextType(4);
    hInstance.setPropId(ZefPropertyId::DocumentTypeLevel1);
    m_textAttributes.setLayer(452);
    return hInstance;
}

DMContextPropertyInstanceHandle ZefSonderText::createMappedPropertyText(unsigned long ulDatabaseId)
{
    const int n = m_iTextRecord;
    EPropDescr descr;
    if (!ZefLanguageMap::getMappedPropertyId(n, descr)) {
        zefDebugTrace(kSource, 170, L"Sondertext %d ist nicht in der %s definiert", n,
                      EFileName(ZefLanguageMap::getConvIniFilename()).getFileName(true));
        tellNotConverted(ZefMessageId::SpecialTextNotMapped);
        takeText();
        return DMContextPropertyInstanceHandle();
    }
    DMContextPropertyInstanceHandle hInstance = DMContextPropertyInstance::create(ulDatabaseId, false, Q7_CREATE_LAST);
    hInstance.setPropDescr(descr);
    const unsigned id = descr.getId();
    // The id picks context type and layer: 1100 and 11005 get context 4 and layer 452, 10050 gets
    // 14 and 451. An id outside these ranges, such as 20000, keeps the context of the new instance
    // and the layer addEntry set.
    if ((id >= 11000 && id <= 11999) || (id >= 1000 && id <= 1999)) {
        hInstance.setContextType(4);
        m_textAttributes.setLayer(452);
    } else if (id >= 10000 && id <= 10999) {
        hInstance.setContextType(14);
        m_textAttributes.setLayer(451);
    }
    return hInstance;
}

void ZefSonderText::placePropertyText(const DmgDocumentHandle& hDocument, DMContextPropertyInstanceHandle& hInstance,
                                      const EPoint& position)
{
    ZefBaseDocument* pDocument = getActualDocument();
    if (!hInstance.isValid() || !pDocument)
        return;
    hInstance.setLocation(position);
    m_textAttributes.applyTo(hInstance, pDocument->getScaleFactor(), false);
    // hDocument is const here, so the call is made on a copy of the handle.
    DmgDocumentHandle(hDocument).addMember(hInstance, false, true);
    // The property text stands for the text: it shows the value of the property that the old
    // program showed as the text.
    takeText();
}
