/*
 * Reads the definition text of a terminal strip or plug and turns it into a host function. While
 * records arrive, addEntry collects the layout and the tags, and splitText cuts the text into
 * visible tag and description. importFunction then creates the function, names it from the
 * collected designation, stores the description and has createPropertyInstances lay out three
 * texts. The split compares the text with the full tag, so the full tag has to be read before
 * record 107 or 108 for that comparison to take effect.
 */
#include "devices/ZefDefinitionText.h"

#include "devices/ZefBaseSymbolInstance.h"
#include "devices/ZefTerminalNameParser.h"
#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"

#include <drawmodel/DmgTextInfo.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMProjectStructure.h>
#include <svccore/EsDevTag.h>
#include <svccore/EsFunctionPlacementTools.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr long s_lLast = 2147483647L;
// Layers of the definition texts of terminal strips (record 107) and plugs (record 108).
constexpr short s_sStripTextLayer = 202;
constexpr short s_sPlugTextLayer = 203;
// A character that starts a language part of an old multi-language text.
constexpr wchar_t s_cLanguageMark = L'\x1f';

using What = ZefNotConverted::What;

// addEntry handles records 28, 107 and 108 itself. The tag records are not named there, so they go
// to ZefBaseComponent or m_designation.
constexpr ZefReaderRow s_aRows[] = {
    written(28)
        .allFields()
        .naming(What::Value)
        .note("its size decides whether the three texts take their height from their layer and whether they are "
              "hidden; the definition text stands where record 850 puts it, laid out by record 107 or 108, so a "
              "property text's offset, angle and justification have nothing to move: other than 0 they are named"),
    written(107)
        .field(4)
        .naming(What::Text)
        .note("a terminal strip's text: the visible device tag and the description (20011), laid out by its size, "
              "angle and justification (field 0 is the old program's own)"),
    written(108)
        .field(4)
        .naming(What::Text)
        .note("a plug's text: the visible device tag and the description (20011), laid out by its size, angle and "
              "justification (field 0 is the old program's own)"),
    written(10).oneValue().naming(What::DeviceTag).note("the visible device tag (nameFromDesignation)"),
    written(853).oneValue().naming(What::DeviceTag).note("the full device tag (nameFromDesignation)"),
    written(109004).oneValue().naming(What::DeviceTag).note("a cable's tag, read as the visible device tag"),
};

} // namespace

const ZefReaderTable ZefDefinitionText::s_readerTable("ZefDefinitionText", s_aRows, &ZefBaseComponent::s_readerTable);

const ZefReaderTable& ZefDefinitionText::readerTable() const { return s_readerTable; }

bool ZefDefinitionText::addEntry(ZefEntry& entry)
{
    // The base component has first claim on a record; what it takes never reaches the switch.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    switch (entry.getRecordNumber()) {
    case 28:
        m_textAttributes.takeSizeOfPositionRecord(entry);
        keepPositionWithoutText(entry);
        return true;
    case 107:
    case 108:
        readDefinitionRecord(entry);
        return true;
    default:
        return m_designation.addEntry(entry);
    }
}

void ZefDefinitionText::readDefinitionRecord(const ZefEntry& entry)
{
    // The low byte is read as a signed number, so 246 becomes -10.
    m_textAttributes.setTextSize(static_cast<signed char>(entry.getFieldInt(1)));
    m_textAttributes.setAngle(entry.getFieldInt(2));
    m_textAttributes.setJustification(entry.getFieldInt(3));
    m_textAttributes.setLayer(entry.getRecordNumber() == 107 ? s_sStripTextLayer : s_sPlugTextLayer);
    // A record without field 4 still sets the layout but leaves tag and description as they were.
    if (entry.getFieldCount() > 4)
        splitText(entry.getField(4));
}

// A tag may itself contain "=", so the first one is not always the separator. With full tag
// "=A1+B2-X1" and text "=A1-X1=Terminals", the plant "A1" follows the first "=", so the split is
// at the second, 6. For "-X1=Main=Spare" the comparison fails at "M" and the split stays at 3.
int ZefDefinitionText::findSplitPosition(const EString& text) const
{
    const int iFirst = text.findFirst(L'=');
    const EString& full = m_designation.getRealBmk();
    const int iFullEquals = full.findFirst(L'=');
    // Without "=" in the full tag known so far there is no plant to compare, and the first "=" of
    // the text decides, or -1 if it has none.
    if (iFullEquals < 0 || iFirst < 0)
        return iFirst;
    const int iSecond = text.findFirst(L'=', iFirst + 1);
    if (iSecond < 0)
        return iFirst;
    // The tag part of the text may begin with the plant of the full tag: then the tag ends at
    // the second "=".
    int iEnd = iFullEquals + 1;
    // The plant runs from behind the "=" to the next "+" or "-", or to the end of the tag.
    while (iEnd < full.getLength() && full[iEnd] != L'+' && full[iEnd] != L'-')
        ++iEnd;
    for (int k = iFullEquals + 1; k < iEnd; ++k)
        if (text.charAt(iFirst + 1 + (k - iFullEquals - 1)) != full[k])
            return iFirst;
    return iSecond;
}

void ZefDefinitionText::splitText(const EString& text)
{
    const int iSplit = findSplitPosition(text);
    // Covers both no "=" (-1) and a text whose only candidate is its first character (0), where no
    // tag would remain in front. The whole text becomes the visible tag and the description stays
    // unset.
    if (iSplit <= 0) {
        m_designation.setVisibleBmk(text);
        return;
    }
    // The line feed before the "=" is layout, not part of the tag: "-X1\n=Main" splits at 4 and
    // gives the tag "-X1". createPropertyInstances uses the flag later.
    m_bLineFeedBefore = text[iSplit - 1] == L'\n';
    m_designation.setVisibleBmk(text.left(m_bLineFeedBefore ? iSplit - 1 : iSplit));
    const int iOff = iSplit + 1;
    EString rest = text.mid(iOff);
    if (text.charAt(iOff) == L'\n') {
        m_bLineFeedAfter = true;
        // The leading line feed is dropped only when there is one on both sides of the "=";
        // otherwise it stays in the description.
        if (m_bLineFeedBefore)
            rest = text.mid(iOff + 1);
    } else if (text.charAt(iOff) == s_cLanguageMark && text.charAt(iOff + 2) == L'\n') {
        // The description starts with a language part whose text begins on a new line.
        m_bLineFeedAfter = true;
        // Index 2 of rest is the line feed just tested at iOff + 2; the language mark and the
        // character after it must stay for the conversion below.
        if (m_bLineFeedBefore)
            rest.erase(2, 1);
    }
    convV5LanguageToQ7Language(rest, m_definitionText);
}

DMFunctionHandle ZefDefinitionText::importFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hFunction.isValid(), L"ZefDefinitionText", 270);
    createPlacement(hDocument, hFunction, 0);
    // The definition must be set before adjustDeviceTagIfNested runs, as that reads the category
    // from it. Without a valid mapped tag the function keeps the definition it was created with.
    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(getSchaltzeichenNummer());
    if (pTag && pTag->isValidTag())
        hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);

    ZefTagNames names;
    s_terminalNameParser.parseStripDeviceTag(m_designation, names.full, names.visible, names.rest, &names.fullRefused);
    nameFromDesignation(hFunction, names, m_designation);
    adjustDeviceTagIfNested(hFunction, names.full);

    // Despite the identifier's name this property holds the description; the function definition
    // itself was set by setFctDef.
    hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionDefinition, 0), m_definitionText);
    // The text record gave the visible tag and the description, and lays out the three texts.
    takeLast(107);
    takeLast(108);
    createPropertyInstances(hFunction);
    storeMainFunctionForLaterProcessing(hFunction);
    importArticles(hFunction);
    return hFunction;
}

void ZefDefinitionText::adjustDeviceTagIfNested(DMFunctionHandle& hFunction, const EPropertyList& fullName)
{
    const int iCategory = hFunction.getFctDefTag().getCategory();
    const DMProjectStructureInfo info(hFunction.getDatabaseId());
    const DMProjectStructure& structure = info.getProjectStructure();
    // Category 102 depends on the terminal flag and 103 on the plug flag; other categories return
    // here unchanged.
    if (!(iCategory == 102 && structure.getTerminalDeviceTagsNestedFlag()) &&
        !(iCategory == 103 && structure.getPlugDeviceTagsNestedFlag()))
        return;
    EsFunctionPlacementTools tools(hFunction.getPage());
    EPropertyList evaluated;
    tools.evaluateName(hFunction, evaluated);
    // Equal lists need no change, and a name that evaluates to another device is left alone. Only
    // a different spelling of the same device tag adjusts the visible name.
    if (evaluated != fullName && EsDevTag(evaluated) == EsDevTag(fullName))
        tools.adjustVisibleName(hFunction);
}

// The two line feed flags and the justification choose the order and docking of the texts. With
// justification 2 and no line feeds the order is description, 20099, tag, docked with 64. With a
// line feed only after the "=", it is 20099, tag, description, and the description docks by
// itself.
bool ZefDefinitionText::createPropertyInstances(SymbolReferenceHandle hReference)
{
    const bool b = m_bLineFeedBefore;
    const bool a = m_bLineFeedAfter;
    const int j = m_textAttributes.getJustification();
    // The tag, its second text (20099) and the description, in the order the old text showed them.
    EPropDescr aOrder[] = {EPropDescr(ZefPropertyId::DeviceTag, 0), EPropDescr(20099, 0),
                           EPropDescr(ZefPropertyId::FunctionDefinition, 0)};
    bool bThirdDocksAlone = false;
    if (!b && a) {
        if (j != 0)
            std::swap(aOrder[0], aOrder[1]);
        bThirdDocksAlone = true;
    } else if (!b && !a && j != 0) {
        std::reverse(std::begin(aOrder), std::end(aOrder));
    }
    // Line feeds on both sides give docking 8 whatever the justification; they also rule out
    // centring.
    const int iDocking = (b && a) ? 8 : (j == 0 ? 32 : 64);
    const bool bCentred = j == 1 && !(b && a);

    // The size of the position record decides the height and whether the texts are hidden.
    take(28);
    DmgTextInfo info;
    // Without a document the size is applied at scale 1.0.
    m_textAttributes.applyToTextInfo(info, m_pDocument ? m_pDocument->getScaleFactor() : 1.0, false);
    DMContextPropertyInstanceHandle hPrevious;
    for (int k = 0; k < 3; ++k) {
        DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hReference);
        hText.setReferencePoint(0);
        hText.setContextType(15);
        hText.setPropDescr(aOrder[k]);
        hText.setLayerId(m_textAttributes.getLayer());
        hText.setTextInfo(info);
        hText.setLocation(EPoint(0.0, -2.0));
        if (m_textAttributes.isHidden())
            hText.setInvisible(true);
        // Only a text that starts a block gets a docking style of its own. Normally that is the
        // first, with the second hanging on it and the third on the second; when the third docks
        // alone, only the second has a master.
        if (k == 0 || (k == 2 && bThirdDocksAlone)) {
            hText.setDockingStyle(iDocking);
            if (bCentred)
                hText.setDockingBlockCentered(true);
        } else {
            hText.setMaster(hPrevious);
        }
        // Must come last in the loop, since the next text takes this one as its master.
        hPrevious = hText;
    }
    hReference.setUseLocalPropertyInstances(true);
    return true;
}
