/*
 * Turns one placed symbol of the old project into a function of the new one, or into a group of
 * lines when importiereWirklinie recognises it. addEntry first gathers the records, the connection
 * points among them, in m_connectionPoints. importComponent then creates m_hFunction, gives it a
 * definition, a device tag and the settings of its component type, and hands the names and line
 * attributes of the points to it. Each step reads what earlier ones left in m_hFunction, so their
 * order matters. Records that are not taken on the way stay open for the messages about
 * unconverted data.
 */
#include "devices/ZefSymbolInstance.h"

#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefGraphicalAttributes.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/V5Symbol.h"
#include "symbols/XZefV5GraphTermDefSortCriterion.h"
#include "symbols/ZefComponentType.h"

#include <algorithm>
#include <drawmodel/DmgLineHandle.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>
#include <projmodel/DMProject.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>

// These three are shared by all instances: enableSensorActorCheck switches the check on for each
// symbol imported afterwards, until disableSensorActorCheck is called.
bool ZefSymbolInstance::m_bEnableSensorActorCheck = false;
EString ZefSymbolInstance::m_esSensorCodes;
EString ZefSymbolInstance::m_esActorCodes;

namespace {

constexpr long s_lLast = 2147483647L;
const EPropDescr s_noDescr;

EString decimal(int i) { return EString::number(static_cast<long long>(i)); }

// A connection point of several directions (or none) takes one: the first set bit of its
// kind, then the next set bit for each index before it.
int directionOfPoint(int iKind, size_t i)
{
    // Kind 9 has the bits 1 and 8, so index 0 gives 1 and index 1 gives 8. Kind 5 gives 1, then 4,
    // and index 2 gives 16, a value no terminal search accepts. Kind 0 falls through to 8 for
    // index 0.
    int iDirection = (iKind & 1) ? 1 : (iKind & 2) ? 2 : (iKind & 4) ? 4 : 8;
    for (size_t k = 0; k < i; ++k) {
        iDirection <<= 1;
        while (iDirection <= 8 && (iKind & iDirection) == 0)
            iDirection <<= 1;
    }
    return iDirection;
}

// The terminal definition of the symbol variant for a point of direction 1 or 8: the one at the
// point's index when the point had that direction of its own, else the first of that direction.
bool findTerminalOfDirection(const SymbolVariantHandle& hVariant, int iKind, bool bOriginal, size_t i,
                             DMGraphTermDef& terminal)
{
    // The directions 2 and 4 end here, so points with them never get a connection definition point
    // of their own.
    if (iKind != 1 && iKind != 8)
        return false;
    // A point that came with direction 1 or 8 is matched by its index alone; the direction of the
    // definition found there is not compared.
    if (bOriginal) {
        if (static_cast<int>(i) >= hVariant.getGraphTermDefCount())
            return false;
        terminal = hVariant.getGraphTermDef(static_cast<int>(i));
        return true;
    }
    for (const DMGraphTermDef& candidate : hVariant.getGraphTermDefs())
        if (candidate.getDirection() == iKind) {
            terminal = candidate;
            return true;
        }
    return false;
}

using What = ZefNotConverted::What;

// Each record that addEntry handles below has a row here, and a new case there needs one too. The
// notes name methods in plain text, so renaming a method means editing its note by hand.
constexpr ZefReaderRow s_aRows[] = {
    written(851)
        .allFields()
        .naming(What::Names)
        .note(
            "the connection-point names (importConnectionPointNames): by the symbol variant's sorted terminal "
            "definitions, names that do not fit named on their own; on variant 0 or a variant of at most one terminal "
            "definition by their place in the record, each written, also beyond the points the symbol draws"),
    written(852).allFields().naming(What::Value).note("a connection point's data (setCDPsForACLAttributes)"),
    written(206)
        .allFields()
        .naming(What::Value)
        .note("a further connection point, a copy of the one before it with these line attributes "
              "(setCDPsForACLAttributes); before any point nothing reads it and it is named"),
    notConverted(350001)
        .allFields()
        .naming(What::Names)
        .note("names the old program kept for the symbol's connection-line attributes: nothing in the new project "
              "takes them"),
    silent(350002, 350004,
           "the old program's numbers that go with the names of 350001, as the values 109021 "
           "and 109022 of a cable"),
    silent(997018, "the old program's own record of a placed symbol, of which nothing is read"),
    silent(997024, "the old program's own record of a placed symbol, of which nothing is read"),
};

} // namespace

// The table is chained to that of the base class, just as addEntry offers an entry to the base
// class first.
const ZefReaderTable ZefSymbolInstance::s_readerTable("ZefSymbolInstance", s_aRows,
                                                      &ZefBaseSymbolInstance::s_readerTable);

ZefSymbolInstance::ZefSymbolInstance(ZefBaseDocument* pDocument) : ZefBaseSymbolInstance(pDocument) {}

const ZefReaderTable& ZefSymbolInstance::readerTable() const { return s_readerTable; }

// Returns true when the entry is used up, by this class or its base, and false when neither knows
// the record. Nothing is written to the project here; the values wait for importComponent.
bool ZefSymbolInstance::addEntry(ZefEntry& entry)
{
    if (ZefBaseSymbolInstance::addEntry(entry))
        return true;
    const int iCount = entry.getFieldCount();
    switch (entry.getRecordNumber()) {
    case 851:
        if (m_namesPlace.iLine == 0)
            m_namesPlace = ZefRecordPlace::of(entry);
        for (int i = 0; i < iCount; ++i)
            m_connectionPoints.emplace_back(entry.getField(i));
        return true;
    // The record holds no index. It goes to the first point that is not filled yet, so the order
    // of the records 852 pairs them with the names of 851; when no point is left, one without a
    // name is appended.
    case 852: {
        auto it = std::find_if(m_connectionPoints.begin(), m_connectionPoints.end(),
                               [](const ZefConnectionPoint& point) { return !point.isFilled(); });
        if (it == m_connectionPoints.end()) {
            m_connectionPoints.emplace_back();
            it = m_connectionPoints.end() - 1;
        }
        it->readEntry(entry);
        return true;
    }
    case 206: {
        // A further connection point copies the one before it; without one nothing is read.
        if (m_connectionPoints.empty()) {
            ignoreRecord();
            return true;
        }
        // The copy is taken by value before the vector grows. Whatever the record does not set
        // stays as it was in the last point of the list.
        ZefConnectionPoint copy = m_connectionPoints.back();
        copy.readEntry(entry);
        m_connectionPoints.push_back(copy);
        return true;
    }
    case 350001:
        // Names the old program kept for the symbol's connection-line attributes; nothing in
        // the new project takes them (their row names them).
        for (int i = 0; i < iCount; ++i)
            m_aclNames.push_back(entry.getField(i));
        return true;
    case 350002:
    case 350003:
    case 350004: {
        // The old program's numbers that go with those names: kept without a word, as the
        // values 109021 and 109022 of a cable are.
        std::vector<int>& values = entry.getRecordNumber() == 350002   ? m_aclValues2
                                   : entry.getRecordNumber() == 350003 ? m_aclValues3
                                                                       : m_aclValues4;
        for (int i = 0; i < iCount; ++i)
            values.push_back(entry.getFieldInt(i));
        return true;
    }
    case 997018:
    case 997024:
        // The old program's own records of a placed symbol, of which nothing is read: taken
        // without a word.
        return true;
    default:
        return false;
    }
}

// Starts from the definition that the language map gives for the component type and lets the
// symbol refine it. On false, tag is left untouched, so the caller can go on to another source.
bool ZefSymbolInstance::getFctDefTag(unsigned long ulDatabaseId, int iComponentType, const DMSymbolData& symbolData,
                                     DMFctDefTag& tag)
{
    const DMFctDefTag* pMapped = ZefLanguageMap::getMappedFunctionDef(iComponentType);
    if (!pMapped || !pMapped->isValidTag())
        return false;
    DMFctDefTag result = *pMapped;
    // Only the types 0 to 51 and 112 look at the symbol; the others keep the mapped definition as
    // it is.
    if (symbolData.isValid() && ((iComponentType >= 0 && iComponentType <= 51) || iComponentType == 112)) {
        const SymbolHandle hSymbol = symbolData.getSymbol(DMProject::getProject(ulDatabaseId));
        const DMFctDefTag symbolTag = hSymbol.isValid() ? hSymbol.getFctDefTag() : DMFctDefTag();
        if (symbolTag.isValidTag()) {
            if (iComponentType != 112) {
                // The symbol may only refine the definition within its group. With another group
                // the mapped definition stands, since the component type outranks the symbol.
                if (symbolTag.getGroup() == result.getGroup())
                    result = symbolTag;
            } else if (symbolTag.getCategory() == 100) {
                result.setFctDefTag(100, 2, 12);
            } else if (symbolTag.getCategory() == 101) {
                result.setFctDefTag(101, 2, 2);
            }
        }
    }
    tag = result;
    return true;
}

// Each character of the two strings is one code, because the check looks up a single character in
// them. The strings are stored before the switch is set.
void ZefSymbolInstance::enableSensorActorCheck(const EString& sensorCodes, const EString& actorCodes)
{
    m_esSensorCodes = sensorCodes;
    m_esActorCodes = actorCodes;
    m_bEnableSensorActorCheck = true;
}

void ZefSymbolInstance::disableSensorActorCheck() { m_bEnableSensorActorCheck = false; }

// Strips blanks at both ends and keeps those inside. For "  A1 " the start stops at 2 and the end
// at 4, which leaves "A1"; a name of blanks alone becomes empty because the two positions meet.
// Tabs and other white space stay.
void ZefSymbolInstance::removeBlanksFromConnPointName(EString& name)
{
    int iStart = 0;
    int iEnd = static_cast<int>(name.length());
    while (iStart < iEnd && name[iStart] == L' ')
        ++iStart;
    while (iEnd > iStart && name[iEnd - 1] == L' ')
        --iEnd;
    name = name.mid(iStart, iEnd - iStart);
}

// Works on exactly two points; with any other number the order stays as it was read.
void ZefSymbolInstance::swapConnectionPoints()
{
    if (m_connectionPoints.size() == 2)
        std::swap(m_connectionPoints[0], m_connectionPoints[1]);
}

bool ZefSymbolInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // A symbol recognised here is drawn as lines and gets no function, so nothing below may run
    // for it.
    if (importiereWirklinie(hDocument, ulDatabaseId))
        return true;

    // The function comes first because the definition is derived from the symbol it carries, and
    // the choice of the device tag parser depends on that definition.
    createPlacedFunction(hDocument, ulDatabaseId);
    const int iType = getBauteilTyp();
    const bool bGraphic = V5Symbol::isGraphicSymbol(iType);
    const bool bFluid = V5Symbol::isFluidSymbol(iType);

    setFunctionDefinition(ulDatabaseId, iType, bGraphic, bFluid);
    if (bGraphic)
        markGraphicFunction(bFluid);
    const ZefTagNames names = importDeviceTag(bFluid);
    importSpecialComponentType(iType);
    // Set a second time because importSpecialComponentType can put -2 here, and a graphic symbol
    // has to end with 7.
    if (bGraphic)
        m_hFunction.setManualPlacementType(7);
    take(95); // the placed-symbol flag decides the mark
    if (getRecord95Flag())
        setPlacedSymbolMark();
    // True means that the function was given another definition and was named anew; the name of
    // the first connection point is then reported instead of written.
    const bool bSkipFirstName = iType == 255 && importComponentType255(names);
    // The function definition is final now; the fluid craft follows it.
    writeFluidCraft(m_hFunction);
    placeContactImage();

    importConnectionPointNames(bSkipFirstName);
    importProperties(m_hFunction);
    importPropertyInstanceMovements(m_hFunction, true, EPropDescr(ZefPropertyId::DeviceTag, 0), s_noDescr,
                                    getDeviceTagPropertyInst(), false, eSymbolInstance);
    // These types show the text that createPairCrossReferenceText made for property 20300, so its
    // movements are applied as well as those of the device tag.
    if (iType == 151 || iType == 154)
        importPropertyInstanceMovements(m_hFunction, true, EPropDescr(ZefPropertyId::DisplayedText20300, 0), s_noDescr,
                                        getDeviceTagPropertyInst(), false, eSymbolInstance);
    // This and setCDPsForACLAttributes both read the logical definition, change it and write it
    // back. They run one after the other and each reads it afresh, so the signals set here survive
    // the types set there.
    adjustLogicmodelBySensorActorCheck(m_hFunction);
    storeMainFunctionForLaterProcessing(m_hFunction);
    importArticles(m_hFunction);
    setCDPsForACLAttributes(m_hFunction, false);
    return true;
}

// Fills m_hFunction, which the later steps use without passing it on. The symbol of a multi-part
// component is set after createPlacement, so it is the one that remains.
void ZefSymbolInstance::createPlacedFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    m_hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(m_hFunction.isValid(), L"ZefSymbolInstance", 388);
    createPlacement(hDocument, m_hFunction, 0);
    if (m_bMultiPart && m_multiPartSymbol.isValid())
        m_hFunction.setSymbolData(m_multiPartSymbol);
}

// Tries up to three sources in order: the definition of the multi-part component, the one mapped
// from the component type, and the symbol's own. If none applies, the function keeps the
// definition it has.
void ZefSymbolInstance::setFunctionDefinition(unsigned long ulDatabaseId, int iType, bool bGraphic, bool bFluid)
{
    const int iLibrary = ProjectImport::s_fctDefLibraryIndex;
    if (m_bMultiPart) {
        m_hFunction.setFctDef(iLibrary, m_multiPartTag, true);
        return;
    }
    bool bSet = false;
    // Type 255 is never mapped. It can only get a definition from its symbol, through the fallback
    // below.
    if (iType != 255) {
        DMFctDefTag tag;
        if (getFctDefTag(ulDatabaseId, iType, m_hFunction.getSymbolData(), tag)) {
            m_hFunction.setFctDef(iLibrary, tag, true);
            bSet = true;
        }
    }
    // The fallback is limited to special, graphic and fluid types. An ordinary type without a
    // mapping does not take over the definition of its symbol.
    if (!bSet && (ZefComponentType::isSpecial(iType) || bGraphic || bFluid)) {
        const SymbolHandle hSymbol = m_hFunction.getSymbol();
        if (hSymbol.isValid() && hSymbol.getFctDefTag().isValidTag())
            m_hFunction.setFctDef(iLibrary, hSymbol.getFctDefTag(), true);
    }
    // The function is still imported; the message only tells the user about it. Multi-part
    // components have returned above and get no message.
    if ((iType == 11 || iType == 13 || iType == 15 || iType == 51) && getZefProject())
        ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::PlacementNotConverted, EString(),
                                                            m_hFunction, BaseHandle());
}

void ZefSymbolInstance::markGraphicFunction(bool bFluid)
{
    m_hFunction.setManualPlacementType(7);
    m_hFunction.setMainFunction(false);
    // Only a page keeps a list of symbol functions, so the cast gives null for other documents and
    // they are passed over.
    ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument);
    if (pPage && !bFluid)
        pPage->addSymbolFunction(m_hFunction);
}

// Chooses the parser by the definition set before, writes the names to the function and returns
// them, because importComponentType255 may have to set them again.
ZefTagNames ZefSymbolInstance::importDeviceTag(bool bFluid)
{
    // Must come before parsing: a symbol with only a visible tag would otherwise be parsed with an
    // empty real one.
    if (m_designation.getRealBmk().isEmpty() && !m_designation.getVisibleBmk().isEmpty())
        m_designation.setRealBmk(m_designation.getVisibleBmk());
    ZefTagNames names;
    // Category 5900 has its own parser, but only for fluid types; addFluidUserDefined is not
    // called for it.
    if (bFluid && m_hFunction.getFctDefTag().getCategory() == 5900) {
        s_distributorDeviceTagParser.parseDeviceTag(m_designation, names.full, names.visible, names.rest,
                                                    &names.fullRefused);
    } else {
        if (bFluid)
            addFluidUserDefined();
        // The cast gives both branches of the conditional a common base type, so one reference can
        // stand for either parser.
        const ZefKindDeviceTagParser& parser =
            bFluid ? static_cast<const ZefKindDeviceTagParser&>(s_fluidDeviceTagParser) : s_deviceTagParser;
        parser.parseDeviceTag(m_designation, names.full, names.visible, names.rest, &names.fullRefused);
    }
    nameFromDesignation(m_hFunction, names, m_designation);
    return names;
}

void ZefSymbolInstance::setPlacedSymbolMark()
{
    EMultiLangString f05(1);
    f05.setString(ISO639Code::None, L"F05");
    m_hFunction.setProperty(EPropDescr(40220, 0), f05); // the placed-symbol mark (record 95)
}

// Returns true only when the function had category 100 or 101 and was turned into the definition
// 1301, 99, 1. The flag and the removal of the contact image apply in either case.
bool ZefSymbolInstance::importComponentType255(const ZefTagNames& names)
{
    if (!m_bMultiPart)
        m_hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionFlag20021, 0), true);
    if (m_hFunction.getContactImage().isValid()) {
        // The function's own copy goes, never the image of its symbol variant.
        if (!m_hFunction.getUseLocalPropertyInstances())
            m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
        m_hFunction.getContactImage().destroy();
    }
    // Read before the definition is replaced below, since the old category decides whether that
    // happens.
    const int iCategory = m_hFunction.getFctDefTag().getCategory();
    if (iCategory != 100 && iCategory != 101)
        return false;
    m_hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(1301, 99, 1), true);
    m_hFunction.setMainFunction(true);
    // The names are set again because the definition and the main-function state have changed
    // since importDeviceTag wrote them.
    setLogicalName(m_hFunction, names.full, names.visible, names.rest);
    return true;
}

void ZefSymbolInstance::placeContactImage()
{
    if (!m_hFunction.getContactImage().isValid() ||
        !ZefOldParameter::laysOutAlongTheHeight(ZefSettings::s_ZefProjectParam))
        return;
    // The function's own copy moves, never the image of its symbol variant.
    if (!m_hFunction.getUseLocalPropertyInstances())
        m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
    // Fetched after the switch to local instances; a handle taken earlier would belong to the
    // image of the variant.
    DMContactImageHandle hImage = m_hFunction.getContactImage();
    int iDistance = 0;
    int iSide = 0;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ContactImageDistance, iDistance);
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ContactImageSide, iSide);
    const double d = ZefOldUnit::toMillimetres(iDistance);
    // The side shifts the image by 5 around the distance. With d at 40, side 0 gives (40, 5), side
    // 1 (35, 0), side 2 (40, -5) and any other value (45, 0).
    const EPoint location = iSide == 0   ? EPoint(d, 5.0)
                            : iSide == 1 ? EPoint(d - 5.0, 0.0)
                            : iSide == 2 ? EPoint(d, -5.0)
                                         : EPoint(d + 5.0, 0.0);
    hImage.setAutoAlign(false);
    hImage.setLocation(location);
}

// Applies the rules of single component types. 150 and 153 are finished inside the switch; of the
// conditions after it at most one holds for a type, so their order is free.
void ZefSymbolInstance::importSpecialComponentType(int iType)
{
    switch (iType) {
    case 150:
        // The fluid pair is split into roles: 150 is the main function and 153 is not, and both
        // are stored with their type so that they can be paired later.
        m_hFunction.setMainFunction(true);
        storePairCrossReferenceFluidFunctionForLaterProcessing(m_hFunction, 150);
        if (m_hFunction.getContactImage().isValid()) {
            if (!m_hFunction.getUseLocalPropertyInstances())
                m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
            m_hFunction.getContactImage().destroy();
        }
        return;
    case 153: {
        m_hFunction.setMainFunction(false);
        storePairCrossReferenceFluidFunctionForLaterProcessing(m_hFunction, 153);
        const ZefPage* pPage = dynamic_cast<const ZefPage*>(m_pDocument);
        // On a page of this type the function also gets the placement type -2; elsewhere its
        // placement type is left alone.
        if (pPage && pPage->isV5PageType22())
            m_hFunction.setManualPlacementType(-2);
        return;
    }
    default:
        break;
    }
    // An image is only created when the function has none. This runs before placeContactImage,
    // which can therefore move the new image too.
    if (iType == 50 && !m_hFunction.getContactImage().isValid()) {
        m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
        DMContactImageHandle hImage = DMContactImage::createEmbedded(m_hFunction, 0);
        hImage.setAttributes(460, -16002, -16002, -16002.0, 1.0);
    }
    if (iType >= 0 && iType <= 49)
        m_hFunction.setMainFunction(false);
    if (iType == 152) {
        m_hFunction.setMainFunction(false);
        storePairCrossReferenceFunctionForLaterProcessing(m_hFunction, 152);
    }
    if (iType == 151 || iType == 154) {
        m_hFunction.setManualPlacementType(-2);
        storePairCrossReferenceFunctionForLaterProcessing(m_hFunction, iType);
        createPairCrossReferenceText(iType);
    }
}

// Replaces the texts of a pair cross-reference by a single one for property 20300; only the
// connection point designations are kept.
void ZefSymbolInstance::createPairCrossReferenceText(int iType)
{
    bool bUprightParameter = false;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::UprightPairCrossReferences, bUprightParameter);
    // Type 154 is upright whatever the parameter says; type 151 follows the parameter. Upright
    // text is turned by a quarter circle, 1.5707963 in radians, and sits at -5 instead of -8.
    const bool bUpright = iType == 154 || bUprightParameter;
    const EPoint offset = bUpright ? EPoint(0.0, -5.0) : EPoint(0.0, -8.0);
    const int iAttachment = bUpright ? 6 : 11;
    const double dAngle = bUpright ? 1.5707963267948966 : 0.0;

    // Needed before anything is destroyed, so that the function loses its own instances and not
    // those shared with the symbol variant.
    m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
    // The instances are collected first and destroyed afterwards, so the list is not changed while
    // it is being walked. The new text is created last, or it would be removed as well.
    std::vector<DMContextPropertyInstanceHandle> removed;
    for (const DMContextPropertyInstanceHandle& hInstance : m_hFunction.getPropertyInstances())
        if (hInstance.getPropId() != ZefPropertyId::ConnectionPointDesignation)
            removed.push_back(hInstance);
    for (DMContextPropertyInstanceHandle& hInstance : removed)
        hInstance.destroy();
    DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(m_hFunction);
    hText.setContextType(15);
    hText.setPropId(ZefPropertyId::DisplayedText20300);
    hText.setTextInfo(DmgTextInfo(-16002.0, dAngle, 0, -16002, 0, iAttachment));
    hText.setLayerId(440);
    hText.setLocation(offset);
}

// Chooses between two ways of matching names to points. Variants other than 0 with several
// terminal definitions go by the sorted definitions; everything else, including an invalid
// variant, goes by the place in the list.
void ZefSymbolInstance::importConnectionPointNames(bool bSkipFirst)
{
    // Each name is given to its point, or named as not given.
    take(851);
    const SymbolVariantHandle hVariant = m_hFunction.getSymbolVariant();
    const int iPoints = static_cast<int>(m_connectionPoints.size());
    if (hVariant.isValid() && hVariant.getVariantIdx() != 0 && hVariant.getGraphTermDefCount() > 1) {
        // A copy, so sorting leaves the variant as it is. Definitions that compare equal keep
        // their order.
        std::vector<DMGraphTermDef> definitions = hVariant.getGraphTermDefs();
        std::stable_sort(definitions.begin(), definitions.end(), XZefV5GraphTermDefSortCriterion());
        // With different counts no name can be matched reliably, so none is written and all of
        // them are reported together.
        if (static_cast<int>(definitions.size()) != iPoints) {
            ZEF_ASSERT(false, L"ZefSymbolInstance", 851);
            reportNamesNotGiven(static_cast<int>(definitions.size()));
            return;
        }
        for (int k = 0; k < iPoints; ++k) {
            // The k-th name goes to the terminal index of the k-th sorted definition. If those
            // indices are 2, 0, 1, the first name goes to point 2, the second to 0 and the third
            // to 1.
            const int iIndex = definitions[static_cast<size_t>(k)].getTerminalIdx();
            // An index at or above the number of points costs only that name; the loop goes on
            // with the others.
            if (!ZEF_ASSERT(iIndex < iPoints, L"ZefSymbolInstance", 844))
                reportNameBeyondThePoints(k, iIndex);
            else if (k == 0 && bSkipFirst)
                reportFirstNameNotGiven();
            else
                nameConnectionPoint(iIndex, k);
        }
        return;
    }
    for (int i = 0; i < iPoints; ++i) {
        if (i == 0 && bSkipFirst)
            reportFirstNameNotGiven();
        else
            nameConnectionPoint(i, i);
    }
}

// iIndex is the connection point of the function and iPoint the place in m_connectionPoints, which
// must be within the list. An empty name is written too.
void ZefSymbolInstance::nameConnectionPoint(int iIndex, int iPoint)
{
    EString name = m_connectionPoints[static_cast<size_t>(iPoint)].getName();
    removeBlanksFromConnPointName(name);
    m_hFunction.setConnPointDesignation(iIndex, name);
}

// Trims a copy; the point keeps the name as it was read. iPoint must be within the list.
EString ZefSymbolInstance::trimmedName(int iPoint) const
{
    EString name = m_connectionPoints[static_cast<size_t>(iPoint)].getName();
    removeBlanksFromConnPointName(name);
    return name;
}

EString ZefSymbolInstance::componentPlace() const { return ZefNotConverted::componentAt(describePlace(m_hFunction)); }

// Starts from the place of the function and replaces file and line by those of the first record
// 851, so a message leads to the names themselves.
ZefMessages::At ZefSymbolInstance::atNamesPlace() const
{
    ZefMessageTally::Where where = messageWhere(m_hFunction);
    where.sFile = m_namesPlace.sFile;
    where.iLine = m_namesPlace.iLine;
    return ZefMessages::At::atLine(where);
}

void ZefSymbolInstance::reportNamesNotGiven(int iVariantPoints) const
{
    EString names;
    for (int i = 0; i < static_cast<int>(m_connectionPoints.size()); ++i) {
        const EString name = trimmedName(i);
        // Blank names are left out without leaving a gap: "1", " " and "PE" are listed as "1, PE".
        if (!name.isEmpty())
            names += (names.isEmpty() ? EString() : EString(L", ")) + name;
    }
    // Points of record 852 alone hold no name: then nothing is lost.
    if (names.isEmpty())
        return;
    // One kind: the same counts of connection points.
    const EString points = decimal(static_cast<int>(m_connectionPoints.size()));
    outputNamesText(atNamesPlace().alike(points, decimal(iVariantPoints)), ZefMessageId::ConnectionPointNamesNotGiven,
                    points, names, decimal(iVariantPoints));
}

void ZefSymbolInstance::reportNameBeyondThePoints(int iPoint, int iIndex) const
{
    const EString name = trimmedName(iPoint);
    if (name.isEmpty())
        return;
    // One kind: the same point, the number the variant gives it and the count of points.
    const EString point = decimal(iPoint + 1);
    // Users count from 1. The point at place 1 with index 4 among 3 points is reported with the
    // numbers 2, 5 and 3.
    const EString index = decimal(iIndex + 1);
    const EString points = decimal(static_cast<int>(m_connectionPoints.size()));
    outputNamesText(atNamesPlace().alike(point, index, points), ZefMessageId::ConnectionPointNameBeyondPoints, name,
                    point, index, points);
}

void ZefSymbolInstance::reportFirstNameNotGiven() const
{
    // Without this check trimmedName(0) would read from an empty list.
    if (m_connectionPoints.empty())
        return;
    const EString name = trimmedName(0);
    if (!name.isEmpty())
        outputNamesText(atNamesPlace(), ZefMessageId::FirstConnectionPointNameNotGiven, name);
}

// Sets the signal of all connection points to 1 for a sensor, 2 for an actor and 0 for anything
// else, judged by the first character of the identifier in the device tag. The tag must therefore
// have been written before.
void ZefSymbolInstance::adjustLogicmodelBySensorActorCheck(DMFunctionHandle& hFunction)
{
    if (!m_bEnableSensorActorCheck)
        return;
    const EString identifier = hFunction.getFullName().getStringProperty(EPropDescr(ZefPropertyId::DeviceTagPart2, 0));
    int iDesired = 0;
    if (!identifier.isEmpty()) {
        // A character found in both lists counts as a sensor, because that list is asked first.
        if (m_esSensorCodes.findFirst(identifier[0]) >= 0)
            iDesired = 1;
        else if (m_esActorCodes.findFirst(identifier[0]) >= 0)
            iDesired = 2;
    }
    DMLogicalDefinition definition;
    if (!hFunction.getLogicalDefinition(definition) || definition.getConnPointsCount() == 0)
        return;
    int iCurrent = definition.getConnPoint(0).getSignal();
    // Points with different signals are summed up as 255. That never equals 0, 1 or 2, so a mixed
    // definition is always rewritten.
    for (int i = 1; i < definition.getConnPointsCount(); ++i)
        if (definition.getConnPoint(i).getSignal() != iCurrent)
            iCurrent = 255;
    // Leaves the function without a logical definition of its own making when the signals are
    // already right.
    if (iCurrent == iDesired)
        return;
    // Each point is a copy and has to be put back into the definition, and the definition back
    // into the function, or the change is lost.
    for (int i = 0; i < definition.getConnPointsCount(); ++i) {
        DMConnectionPoint point = definition.getConnPoint(i);
        point.setSignal(iDesired);
        definition.setConnPoint(i, point);
    }
    hFunction.setLogicalDefinition(definition);
}

// Returns false before anything is created unless all conditions hold: number 256, no visible tag,
// a valid symbol whose variant has no terminals, and a symbol name starting with an underscore.
// The caller then imports an ordinary function.
bool ZefSymbolInstance::importiereWirklinie(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    if (getSchaltzeichenNummer() != 256 || !m_designation.getVisibleBmk().isEmpty())
        return false;
    double dDx = 0.0;
    double dDy = 0.0;
    const DMSymbolData symbolData =
        m_bMultiPart && m_multiPartSymbol.isValid() ? m_multiPartSymbol : getNewSymbolData(dDx, dDy);
    if (!symbolData.isValid())
        return false;
    const SymbolVariantHandle hVariant =
        DMProject::getSymbolVariant(DMProject::getProject(ulDatabaseId), symbolData.getSymbolLibId(),
                                    symbolData.getSymbolId(), symbolData.getVariant());
    if (!hVariant.isValid() || hVariant.getGraphTermDefCount() != 0)
        return false;
    const SymbolHandle hSymbol = hVariant.getSymbol();
    if (!hSymbol.isValid() || !hSymbol.getName().startsWith(L"_"))
        return false;

    EPoint base;
    if (m_pDocument)
        m_pDocument->computeSzPos(*this, base);
    DmgGroupHandle hGroup = DmgGroup::create(ulDatabaseId, false, s_lLast);
    // A copy of the handle, because addMember is called on it and hDocument is const.
    DmgDocumentHandle hTarget(hDocument);
    hTarget.addMember(hGroup, false, true);
    ZefGraphicalAttributes attributes;
    attributes.setLineType(7);
    attributes.setPenId(0);
    attributes.setPatternLength(4);
    attributes.setLineWidth(0);
    // Start and end of each piece relative to the symbol, in old coordinates. The pieces cover
    // -188 to -132, -60 to 0, 60 to 180, 240 to 300 and 360 to 440, so the longest lies in the
    // middle.
    static const int s_aPieces[5][4] = {
        {-132, 0, -188, 0}, {0, 0, -60, 0}, {180, 0, 60, 0}, {300, 0, 240, 0}, {440, 0, 360, 0}};
    for (const auto& piece : s_aPieces) {
        EPoint start, end;
        if (m_pDocument) {
            // The document converts the offsets; they are added to the position of the symbol only
            // afterwards.
            m_pDocument->computeRelativePoint(piece[0], piece[1], start);
            m_pDocument->computeRelativePoint(piece[2], piece[3], end);
        }
        DmgLineHandle hLine = DmgLine::create(ulDatabaseId, false, s_lLast);
        hLine.setStartPoint(base + start);
        hLine.setEndPoint(base + end);
        attributes.applyTo(hLine);
        hLine.setLayerId(300);
        hGroup.addMember(hLine, true, true);
    }
    return true;
}

// Goes through the points once for two separate purposes: line attributes become connection
// definition points, and flagged points get type 9 in the logical definition. Records are taken
// point by point according to what was really written.
void ZefSymbolInstance::setCDPsForACLAttributes(SymbolReferenceHandle& hReference, bool bSkipFirst)
{
    const SymbolVariantHandle hVariant = hReference.getSymbolVariant();
    // If the reference is not a function the handle is invalid; the logical part is then skipped
    // and only the line attributes are handled.
    DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    DMLogicalDefinition definition;
    const bool bLogical = hFunction.isValid() && hFunction.getLogicalDefinition(definition);
    bool bLogicalChanged = false;
    for (size_t i = 0; i < m_connectionPoints.size(); ++i) {
        ZefConnectionPoint& point = m_connectionPoints[i];
        bool bWritten = false;
        if (!point.getLineAttributes().isDefault() && hVariant.isValid())
            bWritten = createLineAttributePoint(hReference, hVariant, point, i, bSkipFirst);
        if (bLogical && point.getFlag()) {
            // A point beyond the function's connection points has no logical point to mark.
            bWritten = bWritten || static_cast<int>(i) < definition.getConnPointsCount();
            DMConnectionPoint logical = definition.getConnPoint(static_cast<int>(i));
            // Only a real change sets bLogicalChanged, so a function whose points already have
            // type 9 does not get its definition written again.
            if (logical.getType() != 9) {
                logical.setType(9);
                definition.setConnPoint(static_cast<int>(i), logical);
                bLogicalChanged = true;
            }
        }
        // A record counts as read when something of it was written or when it held nothing to
        // lose. Otherwise it stays untaken and can be named as not converted. Record 0 means that
        // the point has no record.
        if (point.getRecord() != 0 && (bWritten || !point.carriesData()))
            recordsRead().take(point.getRecord(), point.getPlace());
    }
    if (bLogicalChanged)
        hFunction.setLogicalDefinition(definition);
}

// Returns true only when a definition point was created, which lets the caller take the record.
// False covers the directions 2 and 4, a missing terminal, a skipped first point and a failed
// creation.
bool ZefSymbolInstance::createLineAttributePoint(SymbolReferenceHandle& hReference, const SymbolVariantHandle& hVariant,
                                                 ZefConnectionPoint& point, size_t i, bool bSkipFirst)
{
    int iKind = point.getKind();
    const bool bOriginal = iKind == 1 || iKind == 8;
    // A single direction is kept. Only a combined or empty kind is reduced to one, and the result
    // is stored in the point.
    if (!bOriginal && iKind != 2 && iKind != 4) {
        iKind = directionOfPoint(iKind, i);
        point.setKind(iKind);
    }
    DMGraphTermDef terminal;
    if (!findTerminalOfDirection(hVariant, iKind, bOriginal, i, terminal) || (bSkipFirst && i == 0))
        return false;
    // The terminal position is relative to the symbol. A terminal at (4, 8) of a symbol at (100,
    // 50) gives (104, 58); direction 1 moves it to (104, 58.5) and direction 8, the only other one
    // that gets this far, to (103.5, 58).
    EPoint position = terminal.getTerminalPos() + hReference.getLocation();
    if (iKind == 1)
        position += EPoint(0.0, 0.5);
    else
        position += EPoint(-0.5, 0.0);
    ConnectionDefinitionPointHandle hPoint =
        DMConnectionDefinitionPoint::create(hReference.getDatabaseId(), false, s_lLast);
    if (!hPoint.isValid())
        return false;
    const ZefGraphicalAttributes& attributes = point.getLineAttributes();
    hPoint.setLocation(position);
    hPoint.setSymbolData(DMSymbolData(0, 311, 0));
    hPoint.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(EString(L"4.1.1")), true);
    hPoint.setProperty(EPropDescr(ZefPropertyId::ConnectionColour, 0), -16002);
    hPoint.setProperty(EPropDescr(ZefPropertyId::ConnectionLineStyle, 0), static_cast<int>(attributes.getStyleId()));
    hPoint.setProperty(EPropDescr(ZefPropertyId::ConnectionLineWidth, 0), attributes.getLineWidth());
    hPoint.setProperty(EPropDescr(ZefPropertyId::ConnectionStyleFactor, 0), attributes.getStyleFactor());
    ZefFluidBoxManager* pBoxes = ZefFluidBoxManager::getInstance();
    // The shifted position is tested, so the craft is that of the box in which the new point
    // itself lies.
    if (pBoxes->isMember(position))
        hPoint.setProperty(EPropDescr(ZefPropertyId::FluidCraft, 0), static_cast<int>(pBoxes->getCraftType(position)));
    if (point.getFlag())
        hPoint.setManualPlacementType(7);
    if (m_pDocument) {
        DmgDocumentHandle hDocument = m_pDocument->getDmgDocumentHandle();
        hDocument.addMember(hPoint, false, true);
    }
    // The project is given the point last, when its properties are complete and it belongs to the
    // document.
    if (ZefProject* pProject = getZefProject())
        pProject->setCDPsForACLAttributes(hPoint);
    return true;
}
