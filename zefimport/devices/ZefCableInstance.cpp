// Cables and connection definition lines: their records and their import. How their texts are
// laid out is in ZefCableInstanceTexts.cpp.

#include "devices/ZefCableInstance.h"

#include "devices/ZefCableNameParser.h"
#include "devices/ZefConnDefLineData.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefColourTable.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/ZefCableDefinition.h"

#include <drawmodel/DmgLineHandle.h>
#include <objhandles/BaseHandle.h>
#include <drawmodel/DmgTextInfo.h>
#include <projmodel/PageHandle.h>
#include <tagsyntax/EsFormatBase.h>

#include <algorithm>

namespace {

constexpr long s_lLast = 2147483647L;
// Layers of the definition line and of the texts of record 103 (lines) and 109 (cables).
constexpr short s_sLineLayer = 304;
constexpr short s_sLineTextLayer = 405;
constexpr short s_sCableTextLayer = 400;
// the cable has record 109024: the project writes the composition of its parts (20067)
constexpr std::uint16_t kComposedCable = 20066;

void appendComment(EString& format)
{
    if (!format.isEmpty())
        EsFormatElementComment(L"VEMORA 5").write(format);
}

// Whether two names hold the same elements with the same texts, in any order (the project's plant
// and location follow the elements of a tag that does not name them).
bool sameNameElements(const EPropertyList& a, const EPropertyList& b)
{
    if (a.size() != b.size())
        return false;
    for (const EPropertyList::Entry& entry : a) {
        const auto same = [&](const EPropertyList::Entry& other) {
            return other.first == entry.first && other.second.getAsString() == entry.second.getAsString();
        };
        if (std::none_of(b.begin(), b.end(), same))
            return false;
    }
    return true;
}

// Records 103 and 109: with one field a visible device tag, with twelve the line and the layout of
// the texts; any other count carries nothing.
constexpr int s_iTagFields = 1;
constexpr int s_iLineFields = 12;

using What = ZefNotConverted::What;

// A cable (-93) and a connection definition line (-81, -82) read the same records; each writes
// what its import uses, and what the other kind uses is named.
constexpr ZefReaderRow s_aRows[] = {
    written(95).naming(What::Value).note("a cable's option bits: properties 20085 and 20086 (writeCableProperties)"),
    written(103)
        .allFields()
        .naming(What::Value)
        .note(
            "twelve fields: the line (its end, line attributes) and the place and layout of the texts of a cable or a "
            "line; one field: the visible device tag, which a cable writes (nameFromDesignation); any other count "
            "carries nothing"),
    written(109).allFields().naming(What::Value).note("as record 103"),
    written(103001)
        .oneValue()
        .naming(What::CrossSection)
        .note("the cross-section: a cable's property 20043 with its unit 20068, a line's property 31002 with 31059 or "
              "its "
              "free text"),
    written(109001).oneValue().naming(What::CrossSection).note("as record 103001"),
    written(103002)
        .oneValue()
        .naming(What::SecondValue)
        .note("the second value: a cable's 20041, a line's 31003 or free text"),
    written(109002).oneValue().naming(What::SecondValue).note("as record 103002"),
    written(103003)
        .oneValue()
        .languageText()
        .naming(What::Colour)
        .note(
            "the colour: a line's 31004 (20901 when the project's colour table lacks it) or free text; a cable's only "
            "as the colour name of the project's colour table, when it lists the colour"),
    written(103004)
        .oneValue()
        .toEnd()
        .naming(What::ConnectionText)
        .note("a line's connection text: 31011 or its free text"),
    written(103007)
        .oneValue()
        .languageText()
        .naming(What::Description)
        .note("the description: 20045, or a line's free text"),
    written(109007).oneValue().languageText().naming(What::Description).note("as record 103007"),
    written(107002).oneValue().naming(What::Text).note("a cable's text 107002: property 20083"),
    written(109003).languageText().naming(What::CableText).note("a cable's text: property 20044 (its first language)"),
    written(109005)
        .oneValue()
        .naming(What::CableType)
        .note("a cable's type: property 20040, and its templates of the catalogue"),
    written(109006).oneValue().naming(What::WireCount).note("a cable's wire count: property 20042"),
    silent(109021, 109022, "two numbers of the old program that the cable keeps and nothing reads"),
    written(109023)
        .oneValue()
        .naming(What::Value)
        .note("a cable's option: property 20064 is its being 1; a value "
              "other than 0 and 1 is named"),
    written(109024)
        .oneValue()
        .naming(What::Value)
        .note("a cable made of parts: property 20066 and the project's cable list"),
    written(109026)
        .oneValue()
        .naming(What::Text)
        .note("a cable's page name: property 20092 and the project's map of cables"),
};

} // namespace

const ZefReaderTable ZefCableInstance::s_readerTable("ZefCableInstance", s_aRows, &ZefSymbolInstance::s_readerTable);

ZefCableInstance::ZefCableInstance(ZefBaseDocument* pDocument) : ZefSymbolInstance(pDocument)
{
    m_lineAttributes.setLayer(s_sLineLayer);
}

const ZefReaderTable& ZefCableInstance::readerTable() const { return s_readerTable; }

bool ZefCableInstance::addEntry(ZefEntry& entry)
{
    if (ZefSymbolInstance::addEntry(entry))
        return true;
    const EString& text = entry.getField(0);
    switch (entry.getRecordNumber()) {
    case 95:
        readOptionBits(text);
        return true;
    case 103:
    case 109:
        readLineOrTag(entry);
        return true;
    case 103001:
    case 109001:
        m_sCrossSection = text;
        return true;
    case 103002:
    case 109002:
        m_sSecondValue = text;
        m_sSecondValue.replaceSubstr(L",", L".");
        return true;
    case 103003:
        convV5LanguageToQ7Language(text, m_colour);
        return true;
    case 103004:
        // Split at every separator: the text runs to the end of the line.
        m_sConnectionText = entry.getTextFrom(0);
        return true;
    case 103007:
    case 109007:
        convV5LanguageToQ7Language(text, m_description);
        return true;
    case 107002:
        m_sTerminalDiagramForm = text;
        return true;
    case 109003:
        // The cable text in one language is its first language with a text; an earlier
        // record's choice stays.
        convV5LanguageToQ7Language(text, m_cableText);
        if (m_sCableText.isEmpty() && m_cableText.containsData())
            m_sCableText = m_cableText.getFirstString();
        return true;
    case 109005:
        m_sCableType = text;
        return true;
    case 109006:
        m_sWireCount = text;
        return true;
    case 109021:
    case 109022:
        // Two values of the cable that the import does not use.
        return true;
    case 109023:
        m_iCableOption = entry.getFieldInt(0);
        // Only 0 and 1 say something of the cable (property 20064 is its being 1).
        if (m_iCableOption != 0 && m_iCableOption != 1)
            ignoreRecord();
        return true;
    case 109024:
        m_bComposedCable = entry.getFieldInt(0) != 0;
        return true;
    case 109026:
        m_sCablePageName = text;
        return true;
    default:
        return false;
    }
}

void ZefCableInstance::readOptionBits(const EString& text)
{
    // Bit 0 and bit 1 of the first character (the value of a digit 0 to 3).
    const unsigned uCode = text.isEmpty() ? 0u : static_cast<unsigned>(text[0]);
    if ((uCode & 1u) != 0)
        m_bOptionBit0Clear = false;
    if ((uCode & 2u) != 0)
        m_bOptionBit1Clear = false;
}

void ZefCableInstance::readLineOrTag(const ZefEntry& entry)
{
    // One field: the visible tag (after a record of its group), which only a cable writes;
    // twelve: the line and the layout of the texts; other counts carry nothing.
    const bool bTag = entry.getFieldCount() == s_iTagFields;
    if (bTag || entry.getFieldCount() == s_iLineFields) {
        LineOrTagRecord& last = bTag ? m_lastTag : m_lastLine;
        const LineOrTagRecord read{entry.getRecordNumber(), ZefRecordPlace::of(entry),
                                   ZefNotConverted::fieldsAsRead(entry)};
        // A visible tag replaced is named as the device tag the later one gives.
        if (last.iRecord != 0 && last.sFields != read.sFields)
            recordsRead().replaceAt(last.iRecord, last.place, read.iRecord,
                                    bTag ? std::optional<ZefNotConverted::What>(ZefNotConverted::What::DeviceTag)
                                         : std::nullopt);
        last = read;
    }
    if (bTag) {
        m_designation.setVisibleBmk(entry.getField(0));
        if (getSchaltzeichenNummer() != -93)
            ignoreRecord();
    } else if (entry.getFieldCount() != s_iLineFields) {
        ignoreRecord();
    } else {
        m_lineAttributes.readLineRecord(entry, m_iLineEndX, m_iLineEndY);
        m_iTextX = entry.getFieldInt(6);
        m_iTextY = entry.getFieldInt(7);
        m_textAttributes.setTextSize(static_cast<signed char>(entry.getFieldInt(9)));
        m_textAttributes.setAngle(entry.getFieldInt(10));
        m_textAttributes.setJustification(entry.getFieldInt(11));
        m_textAttributes.setLayer(entry.getRecordNumber() == 103 ? s_sLineTextLayer : s_sCableTextLayer);
    }
}

bool ZefCableInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    lookUpColour(hDocument);
    if (getSchaltzeichenNummer() == -93)
        importCable(hDocument, ulDatabaseId);
    else
        importConnDefLine(hDocument, ulDatabaseId);
    return true;
}

void ZefCableInstance::lookUpColour(const DmgDocumentHandle& hDocument)
{
    m_sColourText.clear();
    if (!m_colour.containsData())
        return;
    if (m_colour.getNumberOfLanguages() < 2) {
        m_sColourText = m_colour.getFirstString();
        return;
    }
    const unsigned long ulDatabaseId = hDocument.getDatabaseId();
    m_sColourText = ZefColourTable::textInProjectLanguage(m_colour, ulDatabaseId, L"ZefCableInstance", 843);
    if (ZefColourTable::nameListedColour(ulDatabaseId, m_sColourText, m_colour))
        take(103003); // the colour table of the project names it
    else
        m_bColourUnlisted = true;
}

// --- connection definition lines ---

void ZefCableInstance::importConnDefLine(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ZefConnDefLineData line;
    if (getSchaltzeichenNummer() == -82) {
        line.m_bShieldingLine = true;
        line.m_bConnectionTextPresent = !m_sConnectionText.isEmpty();
    }

    line.m_displayText = connDefDisplayText();
    drawConnDefLine(hDocument, ulDatabaseId, line);
    line.m_textAttributes = m_textAttributes;
    analyseConnDefPropertiesToDisplay(line.m_bBlock);
    if (line.m_bBlock)
        line.m_sBlockFormat = connDefBlockFormat();

    long lUnit = 0;
    getCrossSectionValueAndUnit(line.m_sCrossSectionValue, lUnit, m_sCrossSection);
    line.m_iCrossSectionUnit = static_cast<int>(lUnit);
    line.m_sConnectionText = m_sConnectionText;
    line.m_sSecondValue = m_sSecondValue;
    line.m_description = m_description;
    line.m_sColourText = m_sColourText;
    line.m_colour = m_colour;
    line.m_bColourUnlisted = m_bColourUnlisted;
    // The engraving text reaches the connection definition points on the line, or the free
    // text of a line without one.
    line.m_engravingText = getGravierText();
    line.m_articles = getArtikelList();
    if (!m_pDocument)
        return;
    // The document writes the texts onto the points on the line, or as the line's free text; the
    // articles only onto the first point, so their records go with them.
    for (int iRecord : {14, 103, 109, 103003, 103004})
        take(iRecord);
    // Each pair gives one value: the record read last.
    takeLast({103001, 109001});
    takeLast({103002, 109002});
    takeLast({103007, 109007});
    recordsRead().handOver(16, 25, line.m_articlesRead, ZefRecordsRead::Handed::NotTakenWithUnreadFields);
    line.m_owner = valueOwner(FunctionBaseHandle());
    m_pDocument->addConnDefLineData(line);
}

EMultiLangString ZefCableInstance::connDefDisplayText() const
{
    // The text a line without a point on it shows.
    EMultiLangString text(1);
    EString plain = m_sConnectionText + m_sCrossSection + m_sSecondValue;
    if (!m_bColourUnlisted)
        plain += m_sColourText;
    text.setString(ISO639Code::None, plain);
    if (m_bColourUnlisted)
        appendMultiLangString(text, m_colour);
    appendMultiLangString(text, m_description);
    appendMultiLangString(text, getGravierText());
    return text;
}

void ZefCableInstance::drawConnDefLine(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId,
                                       ZefConnDefLineData& line) const
{
    // Where the line runs; a line of no length is not drawn.
    EPoint start;
    EPoint end;
    if (m_pDocument) {
        m_pDocument->computeSzPos(*this, start);
        m_pDocument->computeRelativePoint(m_iLineEndX, m_iLineEndY, end);
        m_pDocument->computeRelativePoint(m_iTextX, m_iTextY, line.m_textPosition);
    }
    end += start;
    line.m_start = start;
    line.m_end = end;
    if (m_iLineEndX != 0 || m_iLineEndY != 0) {
        DmgLineHandle hLine = DmgLine::create(ulDatabaseId, false, s_lLast);
        hLine.setStartPoint(start);
        hLine.setEndPoint(end);
        m_lineAttributes.applyTo(hLine);
        DmgDocumentHandle hTarget = hDocument;
        hTarget.addMember(hLine, false, true);
    }
}

EString ZefCableInstance::connDefBlockFormat()
{
    EString format;
    EMultiLangString engraving = getGravierText();
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::ConnectionDesignation, 0), m_sConnectionText, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::WireCount, 0), m_sWireCount, m_sCrossSection, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::SecondValue, 0), m_sSecondValue, format);
    if (m_bColourUnlisted)
        addPropertyToBlockProperty(EPropDescr(ZefPropertyId::LanguageText20901, 1), m_colour, format);
    else
        addPropertyToBlockProperty(EPropDescr(ZefPropertyId::WireDesignation, 0), m_sColourText, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableDescription, 0), m_description, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::EngravingText, 0), engraving, format);
    setGravierText(engraving);
    appendComment(format);
    return format;
}

// --- cables ---

void ZefCableInstance::importCable(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hCableFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hCableFunction.isValid(), L"ZefCableInstance", 1025);
    m_hFunction = hCableFunction;
    createPlacement(hDocument, hCableFunction, 0);

    // The embedded line spans the logical area from the position to the line's end.
    EPoint lineEnd;
    if (m_pDocument)
        m_pDocument->computeRelativePoint(m_iLineEndX, m_iLineEndY, lineEnd);
    hCableFunction.setLogicalArea(EPoint(0.0, 0.0), lineEnd);
    DmgLineHandle hLine = hCableFunction.getEmbeddedLine();
    m_lineAttributes.applyTo(hLine);

    bool bAsBlock = false;
    bool bWireCountOwnLine = false;
    analyseCablePropertiesToDisplay(bAsBlock, bWireCountOwnLine);
    if (bAsBlock)
        writeCableBlockFormat(hCableFunction, bWireCountOwnLine);

    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(getSchaltzeichenNummer());
    if (pTag && pTag->isValidTag())
        hCableFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);
    const bool bTagInvisible = importCableName(hCableFunction);
    // The line, the layout of the texts (createCableTexts) and a visible tag of records 103 and
    // 109 are written.
    take(103);
    take(109);

    writeCableProperties(hCableFunction);
    if (PageHandle hPage = handle_cast<PageHandle>(hDocument); hPage.isValid() && hPage.getPageType() == 4)
        storePageCableData();
    ZefProject* pProject = getZefProject();
    if (pProject && m_bComposedCable)
        pProject->addCableFunction(hCableFunction);

    createCableTexts(hCableFunction, bAsBlock, bTagInvisible);
    hCableFunction.setUseLocalPropertyInstances(true);
    importArticles(hCableFunction);
    takeCatalogueData(hCableFunction);
    if (m_pDocument)
        m_pDocument->addCableDefinitionLineOrShielding(hCableFunction);
    mergeIntoMainCable(hCableFunction);
    // The data of the cable's page replaces its own values when the project is finished, which
    // names each that differs.
    if (pProject && !m_sCablePageName.isEmpty())
        pProject->keepCablePageValues(hCableFunction, recordsRead(), valueOwner(hCableFunction), ownCableData());
}

void ZefCableInstance::writeCableBlockFormat(DMFunctionHandle& hFunction, bool bWireCountOwnLine)
{
    EString format;
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::DeviceTag, 0), m_designation.getVisibleBmkByReference(),
                               format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableType, 0), m_sCableType, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableSecondValue, 0), m_sSecondValue, format);
    if (bWireCountOwnLine) {
        addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), m_sWireCount, format);
        addPropertyToBlockProperty(EPropDescr(20070, 0), m_sCrossSection, format); // block element: the cross section
    } else {
        addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableWireCountAndCrossSection, 0), m_sWireCount,
                                   m_sCrossSection, format);
    }
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableText, 0), m_sCableText, format);
    addPropertyToBlockProperty(EPropDescr(ZefPropertyId::CableDescription, 0), m_description, format);
    if (!format.isEmpty()) {
        appendComment(format);
        hFunction.setProperty(EPropDescr(ZefPropertyId::BlockFormat, 1), format);
    }
}

bool ZefCableInstance::importCableName(DMFunctionHandle& hFunction)
{
    // With the cable naming of the project the visible tag may be the full one.
    const ZefDeviceDesignation read = m_designation;
    if (m_designation.getRealBmk().isEmpty() && !m_designation.getVisibleBmk().isEmpty())
        m_designation.setRealBmk(m_designation.getVisibleBmk());
    if (ZefDeviceDesignation::useCableVisualDevTagAsFullDevTag())
        m_designation.setRealBmk(m_designation.getVisibleBmk());
    ZefTagNames names;
    s_cableNameParser.parseDeviceTag(m_designation, names.full, names.visible, names.rest, &names.fullRefused);
    // A full tag read that names the cable otherwise than its visible tag is not written; one that
    // is the visible tag behind a plant and location (=A1+L1-W1 beside -W1) names it as the
    // project's naming does.
    const EString& visible = m_designation.getVisibleBmk();
    const bool bVisibleBehindPlace = !visible.isEmpty() && read.getRealBmk().endsWith(visible);
    if (!read.getRealBmk().isEmpty() && read.getRealBmk() != m_designation.getRealBmk() && !bVisibleBehindPlace) {
        ZefTagNames readNames;
        s_cableNameParser.parseDeviceTag(read, readNames.full, readNames.visible, readNames.rest);
        names.fullNotWritten = !sameNameElements(readNames.full, names.full);
    }
    if (s_cableNameParser.isSpecialCableModeActive())
        hFunction.setProperty(EPropDescr(20069, 0), true); // the name was read in the special cable mode
    nameFromDesignation(hFunction, names, m_designation);
    return names.visible.empty();
}

void ZefCableInstance::writeCableProperties(DMFunctionHandle& hFunction)
{
    for (int iRecord : {95, 107002, 109005, 109006, 109023, 109024, 109026})
        take(iRecord);
    // Each pair gives one value: the record read last; the cable text is that of the first 109003.
    takeLast({103002, 109002});
    takeLast({103007, 109007});
    recordsRead().takeFirst(109003);
    hFunction.setProperty(EPropDescr(ZefPropertyId::CableType, 0), m_sCableType);
    hFunction.setProperty(EPropDescr(ZefPropertyId::CableSecondValue, 0), m_sSecondValue);
    hFunction.setProperty(EPropDescr(kComposedCable, 0), m_bComposedCable);
    hFunction.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), m_sWireCount);
    EString value;
    long lUnit = 0;
    getCrossSectionValueAndUnit(value, lUnit, m_sCrossSection);
    if (!value.isEmpty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::CableCrossSection, 0), value);
        hFunction.setProperty(EPropDescr(ZefPropertyId::CableCrossSectionUnit, 0), static_cast<int>(lUnit));
        takeLast({103001, 109001});
    }
    hFunction.setProperty(EPropDescr(ZefPropertyId::CableText, 0), m_sCableText);
    hFunction.setProperty(EPropDescr(ZefPropertyId::CableDescription, 0), m_description);
    hFunction.setProperty(EPropDescr(ZefPropertyId::CablePageName, 0), m_sCablePageName);
    hFunction.setProperty(EPropDescr(20083, 0), m_sTerminalDiagramForm); // its name (record 107002)
    hFunction.setProperty(EPropDescr(20064, 0), m_iCableOption == 1);    // the option value of record 109023 is 1
    hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionFlag20021, 0), true);
    // 20085 and 20086: bit 0 and bit 1 of record 95 are set.
    hFunction.setProperty(EPropDescr(20085, 0), !m_bOptionBit0Clear);
    hFunction.setProperty(EPropDescr(20086, 0), !m_bOptionBit1Clear);
    ZefProject* pProject = getZefProject();
    if (pProject && !m_sCablePageName.isEmpty()) {
        pProject->setCableFunctionName(hFunction, m_sCablePageName);
        hFunction.setProperty(EPropDescr(ZefPropertyId::CableWriteBack, 0), true);
    }
}

ZefPageCableData ZefCableInstance::ownCableData() const
{
    ZefPageCableData data;
    data.m_sCableType = m_sCableType;
    data.m_sWireCount = m_sWireCount;
    data.m_sCableText = m_sCableText;
    long lUnit = 0;
    getCrossSectionValueAndUnit(data.m_sCrossSectionValue, lUnit, m_sCrossSection);
    data.m_iCrossSectionUnit = static_cast<int>(lUnit);
    data.m_sSecondValue = m_sSecondValue;
    return data;
}

void ZefCableInstance::storePageCableData() const
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument))
        pPage->setPageCableData(ownCableData());
}

void ZefCableInstance::createCableTexts(DMFunctionHandle& hFunction, bool bAsBlock, bool bTagInvisible)
{
    EPoint location;
    if (m_pDocument)
        m_pDocument->computeRelativePoint(m_iTextX, m_iTextY, location);
    if (bAsBlock) {
        DMContextPropertyInstanceHandle hBlock = DMContextPropertyInstance::createEmbedded(hFunction);
        hBlock.setContextType(15);
        hBlock.setPropDescr(EPropDescr(ZefPropertyId::CableBlockText, 1));
        m_textAttributes.applyTo(hBlock, 1.0, false);
        hBlock.setLocation(location);
        return;
    }
    // The chain is justified in the row of 10 to 12.
    ZefTextAttributes attributes = m_textAttributes;
    const int j = attributes.getJustification();
    if (j >= 0 && j <= 2)
        attributes.setJustification(j + 10);
    DmgTextInfo info;
    attributes.applyToTextInfo(info, 1.0, false);
    createCablePropertyInstances(hFunction, location, info, 8, bTagInvisible);
}

void ZefCableInstance::takeCatalogueData(DMFunctionHandle& hFunction)
{
    ZefProject* pProject = getZefProject();
    if (m_sCableType.isEmpty() || !pProject)
        return;
    bool bNotExact = false;
    const ZefCableDefinition* pDefinition = pProject->findCableDefinition(m_sCableType, m_sWireCount, bNotExact);
    if (!pDefinition)
        return;
    BaseHandle cable(hFunction);
    pDefinition->addTemplatesToFunction(cable);
    const ZefCableDefinition::CABLEKIND eKind = pDefinition->getCableKind();
    const bool bInner = pDefinition->hasInnerShielding();
    if (bNotExact) {
        if (eKind == ZefCableDefinition::NAMED && !bInner)
            pProject->addInexactCableFunction(hFunction);
    } else if ((eKind == ZefCableDefinition::COLOURED && bInner) || (eKind == ZefCableDefinition::NAMED && !bInner)) {
        const bool bLeadingBlank = !m_sWireCount.isEmpty() && m_sWireCount[0] == L' ';
        hFunction.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0),
                              pDefinition->getShieldCorrectedWireCountAsString(bLeadingBlank, false));
    }
    pProject->storeFunctionArticle(hFunction);
}

void ZefCableInstance::mergeIntoMainCable(DMFunctionHandle& hFunction)
{
    ZefProject* pProject = getZefProject();
    if (!pProject)
        return;
    DMFunctionHandle hMain = pProject->getFunctionByIdentName(hFunction);
    if (!hMain.isValid())
        return;
    // The first cable of a name is the main function; this one fills only what it lacks. The
    // unit goes with the cross-section value it belongs to and with nothing else.
    hFunction.setMainFunction(false);
    for (std::uint16_t id : {ZefPropertyId::CableType, ZefPropertyId::CableWireCount, ZefPropertyId::CableCrossSection,
                             ZefPropertyId::CableSecondValue, ZefPropertyId::CableText}) {
        const EPropDescr descr(id, 0);
        const EString own = hFunction.getPropertyText(descr);
        if (!hMain.getPropertyText(descr).isEmpty() || own.isEmpty())
            continue;
        hMain.setProperty(descr, own);
        int iUnit = 0;
        if (id == ZefPropertyId::CableCrossSection &&
            hFunction.getProperty(EPropDescr(ZefPropertyId::CableCrossSectionUnit, 0), iUnit))
            hMain.setProperty(EPropDescr(ZefPropertyId::CableCrossSectionUnit, 0), iUnit);
    }
    EMultiLangString mainDescription;
    EMultiLangString ownDescription;
    hMain.getProperty(EPropDescr(ZefPropertyId::CableDescription, 0), mainDescription);
    hFunction.getProperty(EPropDescr(ZefPropertyId::CableDescription, 0), ownDescription);
    if (!mainDescription.containsData() && ownDescription.containsData())
        hMain.setProperty(EPropDescr(ZefPropertyId::CableDescription, 0), ownDescription);
    bool bMain109024 = false;
    bool bOwn109024 = false;
    hMain.getProperty(EPropDescr(kComposedCable, 0), bMain109024);
    hFunction.getProperty(EPropDescr(kComposedCable, 0), bOwn109024);
    if (!bMain109024 && bOwn109024)
        hMain.setProperty(EPropDescr(kComposedCable, 0), true);
}
