/*
 * Turns the designation text of records 117, 118 and 120 into a host connection definition point.
 * addEntry keeps the text and the number of its record, and getPropertyKind later derives from
 * that number the property the import writes. importComponent creates the point, gives it
 * location, symbol and function definition, writes the text and last arranges the property texts
 * on a page. A DesignationText carries from the writing step to the placing step which property
 * really holds the text, so the two must run in that order.
 */
#include "document/ZefConnectionDesignation.h"

#include "devices/ZefFluidBoxManager.h"
#include "frame/ZefPropertyId.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefColourTable.h"
#include "document/ZefConnectionDesignationOffsets.h"
#include "document/ZefPageLink.h"
#include "frame/ZefEntry.h"

#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMSymbolData.h>

namespace {
const wchar_t* const kSource = L"ZefConnectionDesignation";

// 2 on a designation point whose text is a designation (31011); no other value is written.
constexpr std::uint16_t kDesignationPointKind = 31045;
// the name that the project's colour table (ConnectionSettingsGui) gives a colour code; a wire
// designation text shows it in place of the code (31004) when the code is listed there
constexpr std::uint16_t kListedColourName = 31061;

// The function definitions of a designation point and of a cable-line designation.
const DMFctDefTag& designationTag()
{
    // A local static is built on the first call, so it does not depend on the construction order
    // of other static objects.
    static const DMFctDefTag s_tag(4, 1, 1);
    return s_tag;
}

const DMFctDefTag& cableLineTag()
{
    static const DMFctDefTag s_tag(4, 1, 4);
    return s_tag;
}

// Works on its own copy, so the caller's text keeps its line feeds. No blank takes their place:
// "A\nB" becomes "AB".
EString withoutLineFeeds(EString text)
{
    text.replaceSubstr(L"\n", L"");
    return text;
}

using What = ZefNotConverted::What;

// The field number of each row has to agree with addEntry, which reads the text of all three
// records from field 4 to the end of the line.
constexpr ZefReaderRow s_aRows[] = {
    written(117)
        .field(4)
        .languageText()
        .naming(What::Text)
        .note("a designation: property 31011 of the point (with several languages property 20901, index 1)"),
    written(118)
        .field(4)
        .languageText()
        .naming(What::Text)
        .note("a colour code: property 31004 of the point (with several languages the colour name of the project's "
              "colour table, or property 20901, index 1)"),
    notConverted(120)
        .field(4)
        .toEnd()
        .languageText()
        .naming(What::Text)
        .note("a free text of a designation: the point writes no property for it"),
};
} // namespace

// The last argument links in the table of ZefText, matching addEntry, which offers a record to
// ZefText first.
const ZefReaderTable ZefConnectionDesignation::s_readerTable("ZefConnectionDesignation", s_aRows,
                                                             &ZefText::s_readerTable);

ZefConnectionDesignation::ZefConnectionDesignation(ZefBaseDocument* pDocument) : ZefText(pDocument) {}
ZefConnectionDesignation::ZefConnectionDesignation(const ZefConnectionDesignation& other) = default;
ZefConnectionDesignation& ZefConnectionDesignation::operator=(const ZefConnectionDesignation& other) = default;
ZefConnectionDesignation::~ZefConnectionDesignation() = default;

std::unique_ptr<ZefConnectionDesignation> ZefConnectionDesignation::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefConnectionDesignation>(pDocument);
}

const ZefReaderTable& ZefConnectionDesignation::readerTable() const
{
    return withOwnRecord(s_readerTable,
                         "the text of the designation's own record (its symbol number as record number): "
                         "the point writes a property only for the text of records 117 and 118");
}

// Goes by the record number stored last, so a 118 read after a 117 switches the property from
// 31011 to 31004. The 0 makes importComponent write no text property and leave the text unmarked
// as taken.
int ZefConnectionDesignation::getPropertyKind() const
{
    if (m_iTextRecord == 117)
        return ZefPropertyId::ConnectionDesignation;
    if (m_iTextRecord == 118)
        return ZefPropertyId::WireDesignation;
    return 0;
}

bool ZefConnectionDesignation::addEntry(ZefEntry& entry)
{
    if (ZefText::addEntry(entry))
        return true;
    const int record = entry.getRecordNumber();
    if (record != 117 && record != 118 && record != 120)
        return false;
    // 405 is only the starting value: adjustFunctionDefinitionTag changes the layer to 406 once
    // the point proves to lie on a cable line.
    m_textAttributes.setLayer(405);
    m_iTextRecord = record;
    m_iTextRecordRead = record;
    // The text runs to the end of the line (record 120 is split at every separator).
    if (entry.getFieldCount() > 4 && !entry.getField(4).empty()) {
        // Cleared first so that no language of an earlier record's text can remain. A missing or
        // empty field 4 skips this block and keeps the text read before.
        m_text.clear();
        convV5LanguageToQ7Language(entry.getTextFrom(4), m_text);
    }
    storeTextAttributes(entry);
    return true;
}

// The point's location must be set before the call, since the test for a cable line reads it from
// the point. The result also steers importComponent, which registers the point as a definition
// without a line when it is false. pDesignation may be null for a point that comes from no
// designation.
bool ZefConnectionDesignation::adjustFunctionDefinitionTag(ConnectionDefinitionPointHandle& hPoint,
                                                           ZefBaseDocument* pDocument,
                                                           ZefConnectionDesignation* pDesignation)
{
    if (!pDocument || !pDocument->isPlacedOnCableDefinitionLineOrShielding(hPoint.getLocation()))
        return false;
    if (ZefPageLink::isPage(pDocument) && ZefPageLink::getOldPageType(pDocument) == 20)
        hPoint.setManualPlacementType(2);
    // Replaces the definition 4, 1, 1 that importComponent gave the point.
    hPoint.setFctDef(ZefPageLink::getFctDefLibraryIndex(), cableLineTag(), true);
    // A point whose symbol offers property instance set 2 shows that set.
    const SymbolHandle hSymbol = hPoint.getSymbol();
    if (hSymbol.isValid() && hSymbol.isPropertyConfigurationInstanceSet(2))
        hPoint.setSelectedPropertyInstanceSet(2);
    // With a designation, the layer goes into its text attributes and reaches the property texts
    // when placeDesignationTexts applies them. Without one nothing applies attributes later, so
    // the point's local texts are changed directly.
    if (pDesignation) {
        pDesignation->m_textAttributes.setLayer(406);
    } else if (hPoint.getUseLocalPropertyInstances()) {
        for (DMContextPropertyInstanceHandle& hInstance : DMContextPropertyInstance::getEmbedded(hPoint))
            hInstance.setLayerId(406);
    }
    hPoint.setProperty(EPropDescr(ZefPropertyId::PointOnCableLine, 0), true);
    return true;
}

bool ZefConnectionDesignation::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ZefBaseDocument* pDocument = getActualDocument();
    ConnectionDefinitionPointHandle hPoint = DMConnectionDefinitionPoint::create(ulDatabaseId, false, Q7_CREATE_LAST);
    // Leaving here skips takeText, so the text does not count as taken although the result is
    // true.
    if (!hPoint.isValid() || !pDocument)
        return true;
    EPoint position;
    pDocument->computeSzPos(*this, position);
    // Set this early because adjustFunctionDefinitionTag reads the location back from the point.
    hPoint.setLocation(position);
    hPoint.setSymbolData(DMSymbolData(0, 311, 0));
    hPoint.setFctDef(ZefPageLink::getFctDefLibraryIndex(), designationTag(), true);
    // A point inside a fluid box takes the box's craft.
    ZefFluidBoxManager* pFluidBoxes = ZefFluidBoxManager::getInstance();
    if (pFluidBoxes->isMember(position))
        hPoint.setProperty(EPropDescr(ZefPropertyId::FluidCraft, 0),
                           static_cast<int>(pFluidBoxes->getCraftType(position)));

    const int k = getPropertyKind();
    // Stays empty with both flags false when no text was read. For records 117 and 118 the empty
    // value is still written, and placeDesignationTexts then hides the property text.
    DesignationText text;
    if (m_text.containsData())
        text = writeDesignationText(hPoint, k);
    // The text of a designation or colour code is written; any other text has no property.
    if (k != 0) {
        hPoint.setProperty(EPropDescr(static_cast<std::uint16_t>(k), 0), text.value);
        takeText();
    }

    // Has to run before the texts are placed, because it may change the layer in the text
    // attributes that placeDesignationTexts applies.
    if (!adjustFunctionDefinitionTag(hPoint, pDocument, this))
        pDocument->addConnectionDefinitionWithoutLine(hPoint);
    if (ZefPageLink::isPage(pDocument) && ZefPageLink::getOldPageType(pDocument) != 27)
        placeDesignationTexts(hPoint, k, text);
    DmgDocumentHandle(hDocument).addMember(hPoint, false, true);
    return true;
}

// Several languages and a single one take different ways. A record 117 with two languages stores
// all of them in 20901 index 1 and returns the project language's text as value, with
// bTextPropertyWritten set. With one language the value alone carries the text and both flags stay
// false. The caller writes the value to property k.
ZefConnectionDesignation::DesignationText
ZefConnectionDesignation::writeDesignationText(ConnectionDefinitionPointHandle& hPoint, int k) const
{
    DesignationText text;
    if (m_text.getNumberOfLanguages() >= 2) {
        text.value = ZefColourTable::textInProjectLanguage(m_text, hPoint.getDatabaseId(), kSource, 213);
        if (k == ZefPropertyId::WireDesignation) {
            // Line feeds go before the lookup, so a line break inside the text does not keep a
            // listed colour from being found.
            text.value = withoutLineFeeds(text.value);
            text.bColourFound = ZefColourTable::nameListedColour(hPoint.getDatabaseId(), text.value, m_text);
            // Only an unlisted colour needs the text in all languages; a listed one is shown
            // through property 31061 instead. The two flags are therefore never both true.
            if (!text.bColourFound) {
                hPoint.setProperty(EPropDescr(ZefPropertyId::LanguageText20901, 1), m_text);
                text.bTextPropertyWritten = true;
            }
        } else if (k == ZefPropertyId::ConnectionDesignation) {
            hPoint.setProperty(EPropDescr(ZefPropertyId::LanguageText20901, 1), m_text);
            text.bTextPropertyWritten = true;
            hPoint.setProperty(EPropDescr(kDesignationPointKind, 0), 2);
        }
        return text;
    }
    text.value = m_text.getFirstString();
    // Colour codes and free texts lose their line feeds here, while a designation keeps them.
    if (k != ZefPropertyId::ConnectionDesignation) {
        text.value = withoutLineFeeds(text.value);
        return text;
    }
    // A first character that stands for a variable is cut off and its name stored separately in
    // 20901 index 2. If "x" had a variable name, "xAB" would leave "AB" as the value for 31011.
    const EString name = ZefPageLink::getVariableName(text.value.charAt(0));
    if (!name.empty()) {
        text.value.erase(0, 1);
        hPoint.setProperty(EPropDescr(ZefPropertyId::LanguageText20901, 2), EMultiLangString(name));
        hPoint.setProperty(EPropDescr(20059, 0), false); // false where the designation begins with a variable
        hPoint.setProperty(EPropDescr(ZefPropertyId::ShieldingNameFlag, 0), true);
    }
    hPoint.setProperty(EPropDescr(kDesignationPointKind, 0), 2);
    return text;
}

void ZefConnectionDesignation::placeDesignationTexts(ConnectionDefinitionPointHandle& hPoint, int k,
                                                     const DesignationText& text) const
{
    const ZefDesignationTextOffset& offset =
        findDesignationTextOffset(m_textAttributes.getAngle(), m_textAttributes.getJustification());
    // Switched on before the loop, which redirects and destroys the embedded texts of this one
    // point.
    hPoint.setUseLocalPropertyInstances(true);
    for (DMContextPropertyInstanceHandle& hInstance : DMContextPropertyInstance::getEmbedded(hPoint)) {
        const unsigned short id = hInstance.getPropId();
        // For record 118 the texts of both 31004 and 31061 stay, since either may stand for the
        // colour; the branch below then points them at the property that was filled.
        if (id != k && id != kListedColourName) {
            hInstance.destroy();
            continue;
        }
        // A colour text has three outcomes: 20901 index 1 when all languages were written, 31061
        // when the colour table lists it, and otherwise the plain code in 31004.
        if (id == ZefPropertyId::WireDesignation || id == kListedColourName) {
            if (text.bTextPropertyWritten)
                hInstance.setPropDescr(EPropDescr(ZefPropertyId::LanguageText20901, 1));
            else if (text.bColourFound)
                hInstance.setPropDescr(EPropDescr(kListedColourName, 0));
            else
                hInstance.setPropDescr(EPropDescr(ZefPropertyId::WireDesignation, 0));
        } else if (k == ZefPropertyId::ConnectionDesignation && text.bTextPropertyWritten) {
            hInstance.setPropDescr(EPropDescr(ZefPropertyId::LanguageText20901, 1));
        }
        m_textAttributes.applyTo(hInstance, 1.0, false);
        hInstance.setLocation(EPoint(offset.dx, offset.dy));
        // Follows applyTo so that the attachment from the offset table is the one that remains.
        hInstance.setJustification(offset.attachment);
        if ((k == ZefPropertyId::WireDesignation || k == ZefPropertyId::ConnectionDesignation) && text.value.empty())
            hInstance.setInvisible(true);
    }
}
