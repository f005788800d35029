/*
 * Turns the records of one placed terminal symbol into a host function, or into a potential
 * definition for symbol numbers -300 to -297. addEntry only gathers values in members.
 * importComponent then settles the symbol number, creates and places the object, gives it its
 * definition and names, and goes on to the PLC path or the path of the other terminals. The calls
 * of take and takeLast stand at the steps that use a record, so moving a step means moving its
 * call too.
 */
#include "devices/ZefGeraeteEndKlm.h"

#include "devices/ZefBoxArea.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefGeraeteEndKlmTable.h"
#include "devices/ZefPlcPointTypeTable.h"
#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefProtectiveEarth.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "symbols/V5Symbol.h"

#include <corekit/ERectangle.h>
#include <corekit/EStringTokenizer.h>

namespace {

constexpr long s_lLast = 2147483647L;
const EPropDescr s_noDescr;
// the name of a potential definition (the visible tag of its potential point)
constexpr std::uint16_t kPotentialName = 33000;
// Kind of potential by the visible tag: 3 protective earth, 1 phase, 2 neutral; 0 when the
// tag names none of them or more than one.
int potentialTypeOf(const EString& tag)
{
    const bool bEarth = ZefProtectiveEarth::isNamedIn(tag);
    const bool bPhase = tag.contains(L"L");
    const bool bNeutral = tag.contains(L"N");
    // The three flags are added as 0 or 1, so the sum is 1 only when exactly one kind is named. A
    // tag "LN" counts as phase and neutral and gives 0.
    if (bEarth + bPhase + bNeutral != 1)
        return 0;
    return bEarth ? 3 : bPhase ? 1 : 2;
}

bool hasKind(int iSymbolNumber, unsigned uKind)
{
    // A symbol number without a row has no kind at all. uKind is a bit mask, so a call with
    // several bits asks whether at least one of them is set.
    const ZefGeraeteEndKlmRow* pRow = zefGeraeteEndKlmOf(iSymbolNumber);
    return pRow && (pRow->uKind & uKind) != 0;
}

using What = ZefNotConverted::What;

// These rows go with addEntry: record 90 is refused there, and the other records listed have a
// case in its switch. A change to one of the two needs the matching change in the other.
constexpr ZefReaderRow s_aRows[] = {
    notTaken(90, "a device end terminal refuses the descriptive text of record 90: it is named as not taken"),
    written(27)
        .naming(What::CardText)
        .note("a PLC card point's card text: the designation of its connection point, or its card (20406) and "
              "that designation"),
    written(29)
        .allFields()
        .naming(What::Value)
        .note("the turn of the point's texts (kind 3, a TAB and the angle): its predefined property-text set (not of "
              "a box connection point, which takes set 0); a record of another kind is named"),
    written(92).naming(What::PlcText).note("the PLC text of a PLC point, property 20402"),
    written(93).allFields().naming(What::Value).note("the PLC point type: the function definition of a PLC point"),
    written(94)
        .naming(What::PlcAddress)
        .note("the manual master address of a PLC point: written as 20407 when it is the master address the device "
              "tag gives"),
    written(251).allFields().naming(What::Value).note("the position of a PLC card point's card text (20406)"),
    written(252).allFields().naming(What::Value).note("the position of a PLC card point's function text (20038)"),
    written(360007)
        .toEnd()
        .naming(What::Description)
        .note("the description of a PLC card point's connection point (groups 1, 2 and 4)"),
    written(997019)
        .naming(What::PlcText)
        .note("the PLC text of a PLC point that has no record 92, property 20402 (the later of 997019 and 997021)"),
    written(997021)
        .naming(What::PlcText)
        .note("the PLC text of a PLC point that has no record 92, property 20402 (the later of 997019 and 997021)"),
    written(-290)
        .allFields()
        .naming(What::Value)
        .note("the placement variant and the predefined property-text set of the point"),
};

// The device tags that give the point its connection text, each named on its own when the point
// writes another connection text than the one its tag gives.
constexpr ZefReaderRow s_aTagsNotWritten[] = {
    notConverted(10).naming(What::DeviceTag).note("the visible device tag"),
    notConverted(109004).naming(What::DeviceTag).note("the visible device tag"),
    notConverted(853).naming(What::DeviceTag).note("the full device tag"),
};

} // namespace

const ZefReaderTable ZefGeraeteEndKlm::s_readerTable("ZefGeraeteEndKlm", s_aRows, &ZefSymbolInstance::s_readerTable);

ZefGeraeteEndKlm::ZefGeraeteEndKlm(ZefBaseDocument* pDocument) : ZefSymbolInstance(pDocument) {}

const ZefReaderTable& ZefGeraeteEndKlm::readerTable() const { return s_readerTable; }

bool ZefGeraeteEndKlm::isGeraeteEndKlm(int iSymbolNumber) { return zefGeraeteEndKlmOf(iSymbolNumber) != nullptr; }

bool ZefGeraeteEndKlm::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    // This refusal has to stand before the call of the base class, which would otherwise get to
    // see the record.
    if (iRecord == 90)
        return false;
    // Where the tags were read, for a connection text the point does not write.
    if ((iRecord == 10 || iRecord == 109004 || iRecord == 853) && entry.getFieldCount() > 0)
        (iRecord == 853 ? m_fullTag : m_visibleTag) = {iRecord, ZefRecordPlace::of(entry), entry.getField(0)};
    if (ZefSymbolInstance::addEntry(entry))
        return true;
    switch (iRecord) {
    case 27:
        m_sCardText = entry.getField(0);
        return true;
    case 29: {
        EStringTokenizer tokens(entry.getField(0), L"\t");
        const EString first = tokens.nextToken();
        int iKind = 0;
        // The text "3", a TAB and "90" gives offset 1, and an angle of 270 gives 3. The division
        // drops what is left over, so 100 also gives 1.
        if (first.get(iKind) && iKind == 3) {
            int iAngle = 0;
            tokens.nextToken().get(iAngle);
            m_iSetOffset = iAngle / 90;
        } else {
            // Only a text set of kind 3 turns the point's texts: any other is read by no step.
            ignoreRecord();
        }
        return true;
    }
    case 92:
        m_sSpsText = entry.getField(0);
        return true;
    case 93:
        m_iSpsPointType = entry.getFieldInt(0);
        return true;
    case 94:
        m_esSpsManualMasterAddress = entry.getField(0);
        return true;
    case 251:
        m_firstTextPosition.addEntry(entry);
        return true;
    case 252:
        m_secondTextPosition.addEntry(entry);
        return true;
    case 360007:
        m_sConnectionDescription = entry.getTextFrom(0);
        return true;
    case 997019:
    case 997021:
        // Both records write the same member, and the later one wins. Its number is kept so that
        // importPlcPoint can mark the record the text really came from.
        m_sAlternativeSpsText = entry.getField(0);
        m_iAlternativeSpsRecord = iRecord;
        return true;
    case -290: {
        // Bit 0 is the placement variant, bits 1 and 2 are the set offset, and bit 3 keeps the
        // lower set base although the variant is on. The value 5 gives the variant, offset 2 and
        // base 5, hence set 7; 13 gives the same variant and offset with base 1, hence set 3.
        // Record 29 writes the same offset, so the later of the two records decides it.
        const int iValue = entry.getFieldInt(0);
        m_bPlacementVariant = (iValue & 1) != 0;
        m_bAlternativeSetBase = (iValue & 1) != 0 && (iValue & 8) == 0;
        m_iSetOffset = (iValue >> 1) & 3;
        return true;
    }
    default:
        return false;
    }
}

int ZefGeraeteEndKlm::takeSetNumber()
{
    // Asking for the number also marks record 29 as used, so call this only where the set is
    // really applied. A box connection point takes set 0 and does not come here.
    take(29);
    return (m_bAlternativeSetBase ? 5 : 1) + m_iSetOffset;
}

bool ZefGeraeteEndKlm::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // Renumbering: a potential point whose full tag names a terminal is a connection point.
    int n = getSchaltzeichenNummer();
    // The text is saved under the number the symbol came with, because the renumbering below may
    // take the point out of this kind. importOtherTerminal later uses it to recognise a protective
    // earth.
    if (hasKind(n, eEndTerminalPotentialCandidate))
        m_sPotentialText = m_designation.getVisibleBmk();
    n = zefGeraeteEndKlmImportNumber(n, m_designation.getRealBmk().contains(L":"));
    setSchaltzeichenNummer(n);
    // The placement variant of record -290 places every kind of point.
    take(-290);
    if (n >= -300 && n <= -297)
        return importPotentialPoint(hDocument, ulDatabaseId);

    DMFunctionHandle hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hFunction.isValid(), L"ZefGeraeteEndKlm", 696);
    m_hFunction = hFunction;
    if (!hFunction.isValid())
        return true;
    createPlacement(hDocument, hFunction, m_bPlacementVariant ? 1 : 0);
    const bool bBoxConnection = hasKind(n, eEndTerminalBoxConnection);
    // This has to follow createPlacement, because the alignment reads the location and symbol
    // variant of the placed function. It also uses m_pDocument without a check of its own.
    if (bBoxConnection && m_pDocument)
        alignToBoxEdges(hFunction);

    // Function definition by the number of its kind.
    const ZefGeraeteEndKlmRow* pRow = zefGeraeteEndKlmOf(n);
    const bool bPlcCard = hasKind(n, eEndTerminalPlcCard);
    const bool bFluid = V5Symbol::isFluidSymbol(getBauteilTyp());
    // A fluid symbol gets no definition from this map. For the others the row's key goes first,
    // and the symbol number stands in when there is no row or its key is 0. Without a valid mapped
    // tag the function keeps the definition it was created with.
    if (!bFluid) {
        const int iKey = pRow && pRow->iFctDefKey != 0 ? pRow->iFctDefKey : n;
        const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(iKey);
        if (pTag && pTag->isValidTag())
            hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);
    }
    hFunction.setMainFunction(false);

    // Device tag and connection texts.
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(m_pDocument);
    const bool bPageType20 = pPage && pPage->isV5PageType20();
    const bool bPlc = hasKind(n, eEndTerminalPlc);
    const EString& fullTag = m_designation.getRealBmk();
    // The condition covers all four alternatives before the "?". For a PLC point, without a page,
    // with a colon in the full tag or with two equal tags, the page type decides. In the remaining
    // case, such as full tag "+A-X1" with visible tag "-X1" on a page, the device comes first
    // whatever the page type.
    const bool bDeviceFirst =
        bPlc || !pPage || fullTag.contains(L":") || fullTag == m_designation.getVisibleBmk() ? bPageType20 : true;
    EString fullConnection, visibleConnection;
    bool bOnlyTerminal = false;
    ZefTagNames names;
    boxTagParser(bFluid).parseDeviceTag(m_designation, bDeviceFirst, names.full, fullConnection, bOnlyTerminal,
                                        names.visible, visibleConnection, names.rest, &names.fullRefused);
    nameFromDesignation(hFunction, names, m_designation);
    if (bOnlyTerminal)
        hFunction.setProperty(EPropDescr(ZefPropertyId::OnlyTerminal, 0), 1);

    // The set is selected before the two paths below, since they move and change the property
    // texts of the selected set.
    if (bBoxConnection)
        hFunction.setSelectedPropertyInstanceSet(0);
    else
        hFunction.setSelectedPropertyInstanceSet(takeSetNumber());
    if (bPlc)
        importPlcPoint(hFunction, fullConnection, bPlcCard);
    else
        importOtherTerminal(hFunction, visibleConnection, bPageType20);
    // A PLC point writes the connection text of its full tag, any other point that of its
    // visible tag: the other tag's is written when it is the same.
    if (bPlc)
        keepConnectionTextNotWritten(m_visibleTag, visibleConnection, fullConnection);
    else
        keepConnectionTextNotWritten(m_fullTag, fullConnection, visibleConnection);
    setCDPsForACLAttributes(hFunction, false);
    return true;
}

bool ZefGeraeteEndKlm::importPotentialPoint(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    PotentialDefinitionHandle hPotentialDef = DMPotentialDefinition::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hPotentialDef.isValid(), L"ZefGeraeteEndKlm", 636);
    m_hPotentialDefinition = hPotentialDef;
    if (!hPotentialDef.isValid())
        return true;
    const EString& tag = m_designation.getVisibleBmk();
    hPotentialDef.setProperty(EPropDescr(kPotentialName, 0), tag);
    // Records 10 and 109004 both give the visible tag: the one read last names the potential.
    takeLast({10, 109004});
    createPlacement(hDocument, hPotentialDef, m_bPlacementVariant ? 1 : 0);
    // Type 0 means that the tag did not settle the kind, and then the property is not written.
    if (const int iType = potentialTypeOf(tag))
        hPotentialDef.setProperty(EPropDescr(31006, 0), iType); // the kind of potential
    hPotentialDef.setSelectedPropertyInstanceSet(takeSetNumber());
    take(28);
    importPropertyInstanceMovements(hPotentialDef, true, EPropDescr(kPotentialName, 0), s_noDescr,
                                    getDeviceTagPropertyInst(), false, eSymbolInstance);
    return true;
}

void ZefGeraeteEndKlm::alignToBoxEdges(DMFunctionHandle& hFunction)
{
    // The stored black boxes in their order whose reach holds where the function stands (read
    // again when it was moved).
    const std::vector<ZefBaseDocument::InsertedBlackBox>& boxes = m_pDocument->getInsertedBlackBoxes();
    EPoint location = hFunction.getLocation();
    // The search goes on from the next index with the current location, so a move made for one box
    // counts for the boxes after it, and earlier boxes are not looked at again. When several boxes
    // reach the point, the last one handled sets the final variant.
    for (std::size_t i = m_pDocument->nextBlackBoxReaching(location, 0); i < boxes.size();
         i = m_pDocument->nextBlackBoxReaching(location, i + 1)) {
        const ZefBaseDocument::InsertedBlackBox& box = boxes[i];
        const bool bResizable = box.bResizable;
        const ERectangle area = bResizable ? ZefBoxArea::grownForResizing(box.area) : box.area;
        // The distances for this box are measured from the place before any move, while location
        // may change further down.
        const EPoint position = location;
        DMSymbolData symbol = hFunction.getSymbolData();
        int iVariant = symbol.getVariant();
        if (iVariant > 3) {
            ZEF_ASSERT(false, L"ZefGeraeteEndKlm", 1282);
            continue;
        }
        // Variants 1 and 3 belong to the left and right edges, and the nearer one wins. In an area
        // from x 0 to 100, a point at 30 is nearer to the left (30 < 70) and gets 1. At 50 neither
        // is nearer, and the right edge with 3 is taken.
        if (iVariant == 1 || iVariant == 3) {
            const bool bLeft = position.getX() - area.getMin().getX() < area.getMax().getX() - position.getX();
            iVariant = bLeft ? 1 : 3;
            if (!bLeft)
                swapConnectionPoints();
        } else {
            // The other two variants work the same way with the height: 0 at the top, 2 at the
            // bottom, and a tie goes to the bottom.
            const bool bTop = area.getMax().getY() - position.getY() < position.getY() - area.getMin().getY();
            iVariant = bTop ? 0 : 2;
            if (!bTop) {
                if (bResizable && position.getY() == area.getMin().getY()) {
                    // On the lower margin: up onto the box's bottom edge, while the device tag
                    // stays where it was.
                    hFunction.setY(position.getY() + ZefBoxArea::s_dResizeMargin);
                    location = hFunction.getLocation();
                    if (getDeviceTagPropertyInst().hasBeenFound()) {
                        // The function moves up by one margin constant and the tag's offset
                        // changes by the other. The two must stand for the same length, each in
                        // its own unit, or the tag would shift on the page.
                        ZefPropInstPosition moved = getDeviceTagPropertyInst();
                        moved.addToOffset(0, ZefBoxArea::s_iResizeMarginOldUnits);
                        setDeviceTagPropertyInst(moved);
                    }
                }
                swapConnectionPoints();
            }
        }
        // Library and symbol stay the same; only the variant is replaced.
        hFunction.setSymbolData(
            DMSymbolData(symbol.getSymbolLibId(), symbol.getSymbolId(), static_cast<std::uint8_t>(iVariant)));
    }
}

void ZefGeraeteEndKlm::importPlcPoint(DMFunctionHandle& hFunction, const EString& fullConnectionText, bool bPlcCard)
{
    // Function definition of the PLC point type; an unknown type keeps the function's own.
    takeLast(93);
    if (const ZefPlcPointTypeRow* pType = zefPlcPointTypeOf(m_iSpsPointType))
        hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(300, pType->sGroup, pType->sId), true);
    else
        ZEF_ASSERT(false, L"ZefGeraeteEndKlm", 286);
    // The tag is read back from the function and not taken from the type row, so category and
    // group are also right when the type was unknown and the function kept its definition.
    const DMFctDefTag tag = hFunction.getFctDefTag();
    const int iCategory = tag.getCategory();
    const int iGroup = tag.getGroup();

    // Addresses: "master\address" for the points of group 3.
    EString esMasterAddress = fullConnectionText;
    EString address = fullConnectionText;
    const int iBackslash = fullConnectionText.findFirst(L'\\');
    if (iCategory == 300 && iGroup == 3 && iBackslash >= 0) {
        esMasterAddress = fullConnectionText.left(iBackslash);
        address = fullConnectionText.mid(iBackslash + 1);
        if (!m_esSpsManualMasterAddress.isEmpty())
            ZEF_ASSERT(m_esSpsManualMasterAddress == esMasterAddress, L"ZefGeraeteEndKlm", 868);
    }
    // The manual master address is written when it is the one the tag gives (20407 below).
    if (!esMasterAddress.isEmpty() && m_esSpsManualMasterAddress == esMasterAddress)
        takeLast(94);
    // The text of record 92 takes precedence. The alternative text is used, and its record marked,
    // only when that one is empty.
    if (!m_sSpsText.isEmpty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::PlcText, 0), m_sSpsText);
        takeLast(92);
    } else if (!m_sAlternativeSpsText.isEmpty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::PlcText, 0), m_sAlternativeSpsText);
        takeLast(m_iAlternativeSpsRecord);
    }

    // The result is kept for createSpsInfoData at the end, which needs to know whether the
    // designation is hidden.
    const bool bHide = setPlcConnectionPoint(hFunction, iCategory, iGroup, address, bPlcCard);
    hFunction.setProperty(EPropDescr(ZefPropertyId::PlcAddress, 0), address);
    if (!esMasterAddress.isEmpty())
        hFunction.setProperty(EPropDescr(ZefPropertyId::PlcMasterAddress, 0), esMasterAddress);

    importProperties(hFunction);
    take(28);
    for (unsigned short uId :
         {ZefPropertyId::DisplayedText20037, ZefPropertyId::PlcTextA, ZefPropertyId::PlcTextB, ZefPropertyId::PlcTextC})
        importPropertyInstanceMovements(hFunction, false, EPropDescr(uId, 0), s_noDescr, getDeviceTagPropertyInst(),
                                        false, eSymbolInstance);
    bool bAddressAsText = false;
    // This comes after the movements above, because they find the texts by the property they show,
    // and this step changes that property.
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlcAddressAsText, bAddressAsText) && bAddressAsText)
        changePropertyInstances(hFunction, EPropDescr(ZefPropertyId::PlcText, 0),
                                EPropDescr(ZefPropertyId::PlcTextB, 0));

    if (!bPlcCard)
        return;
    placePlcCardTexts(hFunction);
    createSpsInfoData(hFunction, bHide);
}

// The connection point of a PLC point: on a PLC card its designation from the card text (the
// address when there is none, and then the designation is hidden) and its description by the
// point's group; elsewhere the address describes the points of groups 2 to 4. True when the
// designation is hidden.
bool ZefGeraeteEndKlm::setPlcConnectionPoint(DMFunctionHandle& hFunction, int iCategory, int iGroup,
                                             const EString& address, bool bPlcCard)
{
    bool bHide = false;
    if (bPlcCard) {
        const int iColon = m_sCardText.findFirst(L':');
        if (m_sCardText.isEmpty()) {
            hFunction.setConnPointDesignation(0, address);
            bHide = true;
        } else if (iColon < 0) {
            hFunction.setConnPointDesignation(0, m_sCardText);
            takeLast(27);
        } else {
            // "A5:12" gives card "A5" and designation "12". The first colon divides the text, and
            // line feeds are removed from the card part only.
            EString card = m_sCardText.left(iColon);
            card.replaceSubstr(L"\n", EString());
            hFunction.setProperty(EPropDescr(ZefPropertyId::PlcCard, 0), card);
            hFunction.setConnPointDesignation(0, m_sCardText.mid(iColon + 1));
            takeLast(27);
        }
        if (iCategory == 300) {
            // Groups 2 and 4 fall back to the address when record 360007 gave no description.
            // Group 1 takes the description even when it is empty, and group 3 always takes the
            // address.
            if (iGroup == 2 || iGroup == 4 || iGroup == 1) {
                hFunction.setConnPointDescription(
                    0, iGroup != 1 && m_sConnectionDescription.isEmpty() ? address : m_sConnectionDescription);
                takeLast(360007);
            } else if (iGroup == 3) {
                hFunction.setConnPointDescription(0, address);
            }
        }
    } else if (iCategory == 300 && (iGroup == 2 || iGroup == 3 || iGroup == 4)) {
        hFunction.setConnPointDescription(0, address);
    }
    return bHide;
}

// The texts of a PLC card: moved where the old card put them; without their positions the
// function text shows as property 20435 and the card text's own instance is removed.
void ZefGeraeteEndKlm::placePlcCardTexts(DMFunctionHandle& hFunction)
{
    hFunction.setManualPlacementType(3);
    // The positions decide where the texts go, or that they keep their own.
    take(251);
    take(252);
    // One position is enough to choose this branch, and both texts are then handled, each with its
    // own position.
    if (m_firstTextPosition.hasBeenFound() || m_secondTextPosition.hasBeenFound()) {
        importPropertyInstanceMovements(hFunction, false, EPropDescr(ZefPropertyId::PlcCard, 0), s_noDescr,
                                        m_firstTextPosition, false, eSymbolInstance);
        importPropertyInstanceMovements(hFunction, false, EPropDescr(ZefPropertyId::FunctionText20038, 0), s_noDescr,
                                        m_secondTextPosition, false, eSymbolInstance);
    } else {
        // The texts that showed 20038 show 20435; what 20435 holds for the host is not known here.
        changePropertyInstances(hFunction, EPropDescr(ZefPropertyId::FunctionText20038, 0), EPropDescr(20435, 0));
        // The change just above has already switched the set to local instances, so the instance
        // destroyed here is looked up after that switch.
        DMContextPropertyInstanceHandle hCard = getPropertyInstance(hFunction, EPropDescr(ZefPropertyId::PlcCard, 0));
        if (hCard.isValid())
            hCard.destroy();
    }
}

void ZefGeraeteEndKlm::keepConnectionTextNotWritten(const ReadTag& tag, const EString& connection,
                                                    const EString& written)
{
    // A PLC address of "master\address" writes the address on its own too.
    const int iBackslash = written.findFirst(L'\\');
    if (connection.isEmpty() || connection == written || (iBackslash >= 0 && written.mid(iBackslash + 1) == connection))
        return;
    // The record number saved with the tag picks the row, so a visible tag is reported as 10 or
    // 109004, whichever was read last.
    for (const ZefReaderRow& row : s_aTagsNotWritten)
        if (row.holds(tag.iRecord))
            recordsRead().keep(row, tag.iRecord, tag.place, tag.sText);
}

void ZefGeraeteEndKlm::importOtherTerminal(DMFunctionHandle& hFunction, const EString& visibleConnectionText,
                                           bool bPageType20)
{
    // The saved text is filled only for potential candidates, so other terminals skip this. A text
    // that names earth together with an "L" or "N" is ambiguous and keeps the definition set
    // before, as in potentialTypeOf.
    if (!m_sPotentialText.isEmpty() && ZefProtectiveEarth::isNamedIn(m_sPotentialText) &&
        !m_sPotentialText.contains(L"L") && !m_sPotentialText.contains(L"N"))
        hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(1302, 1, 2), true);
    hFunction.setConnPointDesignation(0, visibleConnectionText);
    take(28);
    importPropertyInstanceMovements(hFunction, false, EPropDescr(ZefPropertyId::DisplayedText20036, 0), s_noDescr,
                                    getDeviceTagPropertyInst(), false, eSymbolInstance);
    // The suppressed tag is tested first because its connection text may be empty as well. Only
    // one replacement can happen: 20036 gives way to the function text here, or to the visible
    // name on a page of type 20.
    if (m_designation.isVisibleBmkSuppressed())
        changePropertyInstances(hFunction, EPropDescr(ZefPropertyId::DisplayedText20036, 0),
                                EPropDescr(ZefPropertyId::FunctionText20038, 0));
    else if (visibleConnectionText.isEmpty() && bPageType20)
        changePropertyInstances(hFunction, EPropDescr(ZefPropertyId::DisplayedText20036, 0),
                                EPropDescr(ZefPropertyId::VisibleName, 0));
}

void ZefGeraeteEndKlm::changePropertyInstances(SymbolReferenceHandle& hReference, const EPropDescr& from,
                                               const EPropDescr& to)
{
    // The switch has to come before the loop, so that the changes go to this reference's own
    // instances. Every instance that shows exactly the property "from" is changed, and the others
    // are left alone.
    hReference.switchCurrentSelectedPropertySetToLocalInstances();
    for (DMContextPropertyInstanceHandle& hText : hReference.getPropertyInstances())
        if (hText.getPropDescr() == from)
            hText.setPropDescr(to);
}
