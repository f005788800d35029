/*
 * Gathers the descriptive texts, device tags and text position of an old symbol from its records,
 * then carries them over to the new function and its displayed texts. addEntry only stores;
 * importProperties writes the stored texts, and importPropertyInstanceMovements applies a position
 * to one displayed text. Each applied position is also noted in m_positionUses, from which
 * nameBeforeValues reports those that found no text, so it has to run after the movements. Further
 * steps adapt the tag itself: leading line feeds become an offset, fluid components get a prefix,
 * and a part whose visible tag the device does not show is recorded.
 */
#include "devices/ZefBaseSymbolInstance.h"

#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefFluidCraft.h"
#include "document/ZefTextAttributes.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefSettings.h"
#include "project/ProjectImport.h"

#include <attrlib/EPropertyDef.h>
#include <confstore/ESettings.h>
#include <formsvc/EsTextLookUp.h>
#include <layertools/EsgLayerTable.h>

namespace {

// Text heights of the old size codes 0 to 7 in millimetres; 0 takes the height from the layer.
constexpr double s_aTextHeights[] = {-16002.0, 1.3, 1.8, 2.5, 3.5, 5.0, 7.0, 10.0};
// Eight entries, so codes 0 to 7 are valid; textHeightOfSizeCode clamps to this range.
constexpr int s_iTextHeightCount = static_cast<int>(sizeof(s_aTextHeights) / sizeof(s_aTextHeights[0]));
// Must stay equal to the first entry of the table, since applySize and scaleText recognise the
// marker by comparing with it.
constexpr double s_dTakeFromLayer = -16002.0;

// The second card text (20406) that follows the card text (20038) stands on its own, 3.5 above it
// with the card text's text info.
void detachSecondCardText(SymbolReferenceHandle& hReference)
{
    DMContextPropertyInstanceHandle h38 =
        ZefBaseSymbolInstance::getPropertyInstance(hReference, EPropDescr(ZefPropertyId::FunctionText20038, 0));
    DMContextPropertyInstanceHandle h406 =
        ZefBaseSymbolInstance::getPropertyInstance(hReference, EPropDescr(ZefPropertyId::PlcCard, 0));
    // Only a text that hangs on the card text is detached; one with another master or none keeps
    // its place. With the card text at (10, 20) the second text goes to (10, 23.5).
    if (h38.isValid() && h406.isValid() && h406.getMaster() == h38.getDbObjectId()) {
        h406.setMaster(DmgBaseTextHandle());
        h406.setLocation(h38.getLocation() + EPoint(0.0, 3.5));
        h406.setTextInfo(h38.getTextInfo());
    }
}

// The justification in the row of the text's own, and the angle of the position; a turned device
// tag or terminal text of the rotated-tag rule takes the justification of its new row.
void turnAndJustify(DmgTextInfo& info, const ZefPropInstPosition& position, const EPropDescr& main,
                    ZefBaseSymbolInstance::ZefDeviceType eDeviceType)
{
    if (position.isJustificationFound()) {
        const int j = info.getJustification();
        // Justifications run in rows of three: the integer division keeps the row and the position
        // supplies the column, counted from 0. Own justification 5 with column 2 gives 2 + 3 + 1 =
        // 6.
        info.setJustification(position.getJustification() + ((j - 1) / 3) * 3 + 1);
    }
    if (position.isAngleFound()) {
        // The position counts quarter turns and the text info takes radians: the two factors
        // multiply to about 1.5708, so 1 becomes 90 degrees.
        info.setAngle(position.getAngle() * 282.7433388230814 * 0.005555555555555556);
        if (eDeviceType == ZefBaseSymbolInstance::eRotatedTagRule && position.getAngle() == 1) {
            // Read again, because the justification may just have been changed above. Here the
            // column is kept and the row replaced: 6 becomes 12 for the device tag and 3 for the
            // terminal text.
            const int j = info.getJustification();
            if (main == EPropDescr(ZefPropertyId::DeviceTag, 0))
                info.setJustification((j - 1) % 3 + 10);
            else if (main == EPropDescr(ZefPropertyId::TemplateNumber, 0))
                info.setJustification((j - 1) % 3 + 1);
        }
    }
}

// The scale of the position applied to the text height; a height taken from the layer is
// first read from the project's layer table.
void scaleText(DmgTextInfo& info, const ZefPropInstPosition& position, const DMContextPropertyInstanceHandle& hMoved)
{
    double dHeight = info.getTextHeight();
    // The marker has to be resolved before scaling, since multiplying -16002 would give neither a
    // height nor the marker.
    if (dHeight == s_dTakeFromLayer)
        dHeight = EsgLayerTable::ofProject(hMoved.getDatabaseId()).getTextHeight(hMoved.getLayerId());
    // A scale of 0 counts as no scale. The height is still written back, so a text that followed
    // its layer has a fixed height from here on.
    if (position.getScale() != 0.0)
        dHeight *= position.getScale();
    info.setTextHeight(dHeight);
}

// Every displayed text but 20028 and 20029 is hidden.
void hideOtherTexts(SymbolReferenceHandle& hReference)
{
    for (DMContextPropertyInstanceHandle& hInstance : hReference.getPropertyInstances()) {
        const unsigned short uId = hInstance.getPropId();
        if (uId != ZefPropertyId::ConnectionPointDesignation && uId != ZefPropertyId::ConnectionPointText20029)
            hInstance.setVisibilityFlag(false);
    }
}

using What = ZefNotConverted::What;

// The tags of records 10, 853 and 109004 have no case of their own in addEntry; unless the base
// class takes them, they go on to the designation.
constexpr ZefReaderRow s_aRows[] = {
    written(11)
        .oneValue()
        .naming(What::ElectricalCharacteristics)
        .note("property 20025 of the function (importProperties)"),
    written(12).oneValue().languageText().naming(What::AdditionalText).note("the mapped property of old property 12"),
    written(13).oneValue().languageText().naming(What::FunctionText).note("the function text, property 20011"),
    written(14).oneValue().languageText().naming(What::EngravingText).note("the mapped property of old property 14"),
    written(15).oneValue().languageText().naming(What::MountingLocation).note("the mounting location, property 20013"),
    notConverted(997002).naming(What::RealFunctionText).note("the real function text: no step writes it"),
    written(28)
        .allFields()
        .naming(What::Value)
        .note("the position of the device-tag text: applied by the classes that move their device-tag text "
              "(importPropertyInstanceMovements)"),
    written(95)
        .naming(What::Value)
        .note("the placed-symbol flag (bit 0 of its first character): property 40220 of a placed symbol's function"),
    written(10).oneValue().naming(What::DeviceTag).note("the visible device tag (nameFromDesignation)"),
    written(853).oneValue().naming(What::DeviceTag).note("the full device tag (nameFromDesignation)"),
    written(109004).oneValue().naming(What::DeviceTag).note("a cable's tag, read as the visible device tag"),
};

} // namespace

const ZefReaderTable ZefBaseSymbolInstance::s_readerTable("ZefBaseSymbolInstance", s_aRows,
                                                          &ZefBaseComponent::s_readerTable);

ZefBaseSymbolInstance::ZefBaseSymbolInstance(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}

const ZefReaderTable& ZefBaseSymbolInstance::readerTable() const { return s_readerTable; }

// The base class gets the entry first, so a record it accepts does not reach the cases here. False
// means that nobody up to this class took the record, which leaves it to a derived class.
bool ZefBaseSymbolInstance::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    switch (entry.getRecordNumber()) {
    case 11:
        m_sElektrKenngroessen = entry.getField(0);
        return true;
    case 12:
        readDescriptiveText(entry, m_zusatzText);
        return true;
    case 13:
        readDescriptiveText(entry, m_funktionsText);
        return true;
    case 14:
        readDescriptiveText(entry, m_gravierText);
        return true;
    case 15:
        readDescriptiveText(entry, m_einbauOrt);
        return true;
    case 997002:
        // Read as the other texts, but no step writes the real function text: its row names it.
        if (entry.getFieldCount() >= 1)
            convV5LanguageToQ7Language(entry.getField(0), m_realFunktionsText);
        // The record counts as read even without a field, so it is not offered further.
        return true;
    case 28:
        m_deviceTagPosition.addEntry(entry);
        return true;
    case 95: {
        // Terminals, strips and cables read record 95 their own way.
        const int n = getSchaltzeichenNummer();
        // The type and symbol number are looked up at this moment, so they have to be known before
        // record 95 arrives. False hands the record to the derived class.
        if (checkBtFlagForTerminalOrPin(getBauteilTyp()) || n == -93 || n == -92 || n == -91 || n == -82 || n == -81)
            return false;
        const EString& field = entry.getField(0);
        // The character code is tested, not a number: "1" is 0x31 with bit 0 set, "0" is 0x30
        // without it. A later record does not clear the flag.
        if (!field.isEmpty() && (static_cast<unsigned>(field[0]) & 1u) != 0)
            m_bPlacedSymbolFlag = true;
        return true;
    }
    default:
        return m_designation.addEntry(entry);
    }
}

void ZefBaseSymbolInstance::readDescriptiveText(const ZefEntry& entry, EMultiLangString& text)
{
    // A record without fields leaves the text as it was, so containsData in importProperties still
    // decides correctly.
    if (entry.getFieldCount() < 1)
        return;
    convV5LanguageToQ7Language(entry.getField(0), text);
}

void ZefBaseSymbolInstance::setDeviceDesignation(const ZefDeviceDesignation& designation)
{
    // Copies the two tags only; whatever else the designation has read from this component's own
    // records stays.
    m_designation.setVisibleBmk(designation.getVisibleBmk());
    m_designation.setRealBmk(designation.getRealBmk());
}

// Writes only texts that hold data, so an empty old text does not overwrite a property the
// function already has, and its record is not taken.
void ZefBaseSymbolInstance::importProperties(FunctionBaseHandle& hFunction)
{
    // Each text written (or handed to the mapping's look-up, which names it when unmapped) is taken.
    if (!m_sElektrKenngroessen.isEmpty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::PotentialCode, 0), m_sElektrKenngroessen);
        take(11);
    }
    if (m_zusatzText.containsData()) {
        writeMappedValue(hFunction, 0, 12, EPropertyValue(m_zusatzText));
        take(12);
    }
    if (m_funktionsText.containsData()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionDefinition, 0), m_funktionsText);
        take(13);
    }
    if (m_gravierText.containsData()) {
        writeMappedValue(hFunction, 0, 14, EPropertyValue(m_gravierText));
        take(14);
    }
    if (m_einbauOrt.containsData()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::MountingLocation, 0), m_einbauOrt);
        // The mounting location goes to the text look-up as well as to the property, both with the
        // same multilingual text.
        EsTextLookUp::setText(ZefPropertyId::MountingLocation, m_einbauOrt, hFunction);
        take(15);
    }
}

// Writes the value to the property that the map gives for the old number. Without a mapping
// nothing is written to the function; the text is collected with its old number and place instead,
// so it can still be named.
void ZefBaseSymbolInstance::writeMappedValue(FunctionBaseHandle& hFunction, unsigned short uLookUp, int iOldProperty,
                                             const EPropertyValue& value) const
{
    EPropertyDef def;
    EPropDescr descr;
    if (ZefLanguageMap::getZefPropertyDef(uLookUp, iOldProperty, def, descr)) {
        hFunction.setProperty(descr, value);
        return;
    }
    ZefUnmappedValues::add(iOldProperty, valueKind(), ZefUnmappedValues::textOf(value.getMultiLangString()),
                           describePlace(hFunction), messageWhere(hFunction));
}

// Compares the whole descriptor, id and index, and returns the first match. Without a match the
// handle is invalid, so callers test isValid before they use it.
DMContextPropertyInstanceHandle ZefBaseSymbolInstance::getPropertyInstance(const SymbolReferenceHandle& hReference,
                                                                           const EPropDescr& descr)
{
    for (const DMContextPropertyInstanceHandle& hInstance : hReference.getPropertyInstances())
        if (hInstance.getPropDescr() == descr)
            return hInstance;
    return DMContextPropertyInstanceHandle();
}

// Out-of-range codes are clamped so the table is not overrun: -3 becomes 0, the take-from-layer
// marker, and 9 becomes 7, which is 10.0 mm.
double ZefBaseSymbolInstance::textHeightOfSizeCode(int iCode)
{
    if (iCode < 0)
        iCode = 0;
    if (iCode >= s_iTextHeightCount)
        iCode = s_iTextHeightCount - 1;
    return s_aTextHeights[iCode];
}

void ZefBaseSymbolInstance::applySize(DmgTextInfo& info, const ZefPropInstPosition& position, bool bHideOthers,
                                      DMContextPropertyInstanceHandle& hMoved, bool& bHidden) const
{
    int iCode = position.getSize();
    // A negative code means a hidden text, with the size in its absolute value: -3 is hidden at
    // 2.5 mm. Size 0 has no negative, so -128 stands for hidden with size 0. bHidden is only ever
    // set here, so the caller starts it at false.
    if (iCode < 0) {
        bHidden = true;
        // With bHideOthers the text is not hidden here; the caller acts on bHidden once all sizes
        // are applied.
        if (!bHideOthers)
            hMoved.setInvisible(true);
        iCode = iCode == -128 ? 0 : -iCode;
    }
    double dHeight = textHeightOfSizeCode(iCode);
    // The take-from-layer value is a marker, not a height: it is not scaled.
    if (dHeight != s_dTakeFromLayer && position.isScaleFound() && position.getScale() != 0.0)
        dHeight *= position.getScale();
    info.setTextHeight(dHeight);
}

// Picks the text to move, works on a copy of its text info and writes that back once at the end.
// Offset, justification, angle and scale go to the moved text, while a size belongs to the main
// text even when the alternative is the one moved.
void ZefBaseSymbolInstance::importPropertyInstanceMovements(SymbolReferenceHandle& hReference, bool bHideOthers,
                                                            const EPropDescr& main, const EPropDescr& alternative,
                                                            const ZefPropInstPosition& position, bool bUseAlternative,
                                                            ZefDeviceType eDeviceType)
{
    // The position read from its record is applied here, also when it moves nothing.
    if (position.getRecord() != 0)
        take(position.getRecord());
    if (!position.hasBeenFound())
        return;
    // Selected before the look-ups below, so that the handles they return belong to the local set
    // and the changes stay with this one symbol.
    hReference.switchCurrentSelectedPropertySetToLocalInstances();
    // Has to come before the move, or the attached second text would follow the card text.
    if (main == EPropDescr(ZefPropertyId::PlcCard, 0) || main == EPropDescr(ZefPropertyId::FunctionText20038, 0))
        detachSecondCardText(hReference);

    DMContextPropertyInstanceHandle hMain = getPropertyInstance(hReference, main);
    DMContextPropertyInstanceHandle hMoved = hMain;
    if (bUseAlternative) {
        DMContextPropertyInstanceHandle hAlternative = getPropertyInstance(hReference, alternative);
        // A missing alternative falls back to the main text, so the position is not lost.
        if (hAlternative.isValid())
            hMoved = hAlternative;
    }
    // Noted before the early return, because a position without a text is exactly the case that
    // nameBeforeValues reports.
    notePositionUse(position, hMoved.isValid());
    if (!hMoved.isValid())
        return;

    DmgTextInfo info = hMoved.getTextInfo();
    if (position.isOffsetFound())
        moveText(hMoved, position, eDeviceType);
    turnAndJustify(info, position, main, eDeviceType);
    bool bHidden = false;
    // Comes before the scale: a size code of 0 sets the layer marker, which scaleText then turns
    // into a real height.
    if (position.isSizeFound() && hMoved == hMain)
        applySize(info, position, bHideOthers, hMoved, bHidden);
    if (position.isScaleFound())
        scaleText(info, position, hMoved);
    hMoved.setTextInfo(info);

    // The alternative was moved, so the size is still open and goes into the main text's own info.
    if (hMoved != hMain && hMain.isValid()) {
        DmgTextInfo mainInfo = hMain.getTextInfo();
        if (position.isSizeFound())
            applySize(mainInfo, position, bHideOthers, hMoved, bHidden);
        hMain.setTextInfo(mainInfo);
    }
    // Last, because only now is it known whether either size step met a hidden code.
    if (bHideOthers && bHidden)
        hideOtherTexts(hReference);
}

// A record is identified by number, file and line. Applying one position to several texts gives a
// single entry, which counts as moved as soon as one of those texts was found. Record 0 means the
// position came from no record, so there is nothing to report.
void ZefBaseSymbolInstance::notePositionUse(const ZefPropInstPosition& position, bool bMoved)
{
    if (position.getRecord() == 0)
        return;
    for (PositionUse& use : m_positionUses)
        if (use.iRecord == position.getRecord() && use.place.iLine == position.getPlace().iLine &&
            use.place.sFile == position.getPlace().sFile) {
            use.bMoved = use.bMoved || bMoved;
            return;
        }
    m_positionUses.push_back({position.getRecord(), position.getPlace(), bMoved});
}

void ZefBaseSymbolInstance::nameBeforeValues()
{
    for (const PositionUse& use : m_positionUses)
        if (!use.bMoved)
            recordsRead().nameAt(use.iRecord, use.place, ZefMessageId::PositionMovesNoText);
    // Emptied after reporting, so a second call does not name the same positions again.
    m_positionUses.clear();
}

// A box text is placed from the fixed base (0, 0.5), any other text from where it stands now. With
// an offset of (2, 1) a box text lands at (2, 1.5) and a text at (10, 5) at (12, 6). Repeating the
// call therefore shifts a non-box text further.
void ZefBaseSymbolInstance::moveText(DMContextPropertyInstanceHandle& hMoved, const ZefPropInstPosition& position,
                                     ZefDeviceType eDeviceType) const
{
    EPoint base;
    if (eDeviceType == eBox) {
        hMoved.setReferencePoint(0);
        base = EPoint(0.0, 0.5);
    } else {
        base = hMoved.getLocation();
    }
    EPoint offset;
    // The document converts the old coordinates when there is one; without it the static
    // conversion is used.
    if (m_pDocument)
        m_pDocument->computeRelativePoint(position.getX(), position.getY(), offset);
    else
        ZefBaseDocument::s_computeRelativePoint(position.getX(), position.getY(), offset);
    hMoved.setLocation(base + offset);
}

// Replaces line feeds at the front of the visible name format by a shift of the tag text. It
// applies only if the function has local texts and the first of them is the device tag; otherwise
// the format is left alone.
void ZefBaseSymbolInstance::adjustLineFeedsinVisibleName(SymbolReferenceHandle& hReference)
{
    FunctionBaseHandle hFunction = handle_cast<FunctionBaseHandle>(hReference);
    if (!hFunction.isValid())
        return;
    EString format = hFunction.getVisibleNameFormat();
    if (format.isEmpty() || format[0] != L'\n' || !hFunction.getUseLocalPropertyInstances())
        return;
    const std::vector<DMContextPropertyInstanceHandle> instances = hFunction.getPropertyInstances();
    if (instances.empty() || instances.front().getPropDescr() != EPropDescr(ZefPropertyId::DeviceTag, 0))
        return;
    DMContextPropertyInstanceHandle hName = instances.front();
    EPoint location = hName.getLocation();
    int iSizeCode = 0;
    // Without the size setting no step can be worked out, so the line feeds stay in the format.
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::DeviceTagTextSize, iSizeCode)) {
        // One line is 1.3 text heights: a height of 2.5 gives a step of 3.25, and two line feeds
        // shift by 6.5.
        const double dStep = ZefTextAttributes::sizeToTextHeight(iSizeCode) * 1.3;
        // Radians to degrees, with 0.5 added so that the cast rounds: 89.9999 would otherwise
        // become 89 and miss its case.
        const int iDegrees = static_cast<int>(hName.getRotation() * 57.29577951308232 + 0.5);
        while (!format.isEmpty() && format[0] == L'\n') {
            // The shift goes downwards as the reader of the turned text sees it: at 90 degrees
            // that is to the right, at 180 up. At other angles the line feed is dropped without a
            // shift.
            switch (iDegrees) {
            case 0:
                location += EPoint(0.0, -dStep);
                break;
            case 90:
                location += EPoint(dStep, 0.0);
                break;
            case 180:
                location += EPoint(0.0, dStep);
                break;
            case 270:
                location += EPoint(-dStep, 0.0);
                break;
            default:
                break;
            }
            format = format.mid(1);
        }
    }
    hName.setLocation(location);
    hFunction.setVisibleNameFormat(format);
    hFunction.setVisibleName(hFunction.getVisibleName());
}

// Puts the craft in front of the full tag. If the free separator is "#" and the craft "H", tag "1"
// becomes "#H-1" with a free structure, and has the plant separator in place of "-" otherwise.
// Each call adds the prefix again, so call it once per component. The tag stays unchanged when the
// option is off or the type has no craft text.
void ZefBaseSymbolInstance::addFluidUserDefined()
{
    if (!ProjectImport::s_fluidUserDefined)
        return;
    const EString craft = ZefFluidCraft::craftText(ZefFluidCraft::ofComponentType(getBauteilTyp()));
    if (craft.isEmpty())
        return;
    const EString plantSeparator = ESettings::getStringSetting(ZefSettingKeys::kFluidSeparatorPlantNo, 0);
    const EString freeSeparator = ESettings::getStringSetting(ZefSettingKeys::kFluidSeparatorFreeHierarchy, 0);
    int iStructure = 0;
    // A missing setting counts as not free, so the plant separator is used then.
    const bool bFree = ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::FluidStructure, iStructure) &&
                       iStructure != 30 && iStructure != 31 && iStructure != 128;
    m_designation.setRealBmk(freeSeparator + craft + (bFree ? EString(L"-") : plantSeparator) +
                             m_designation.getRealBmk());
}

// More than a choice: for a fluid box it also changes the full tag. Call it before the designation
// is handed to the parser, or the prefix will be absent from the parsed name.
const ZefKindDeviceTagParser& ZefBaseSymbolInstance::boxTagParser(bool bFluid)
{
    if (!bFluid)
        return s_boxDeviceTagParser;
    addFluidUserDefined();
    return s_fluidDeviceTagParser;
}

void ZefBaseSymbolInstance::takePartOfDevice(const ZefBaseComponent& device)
{
    // Null for a device of another class; the comparison is then skipped, but the base class still
    // takes the part.
    const auto* pDevice = dynamic_cast<const ZefBaseSymbolInstance*>(&device);
    const EString& own = getVisibleBmk();
    if (pDevice && !own.isEmpty()) {
        // The device shows the visible tag of its first part, or without one the visible part of
        // its full tag.
        const EString& visible = pDevice->getVisibleBmk();
        // With only a full tag "=A-K1", an own tag "-K1" counts as shown because the full tag ends
        // with it. If the device has a visible tag, the two must be equal.
        const bool bShown = visible.isEmpty() ? pDevice->getRealBmk().endsWith(own) : visible == own;
        if (!bShown) {
            const EString first =
                ZefErrorManager::text(ZefMessageId::PlaceFileLine, device.getRecordFile(),
                                      EString::number(static_cast<long long>(device.getRecordLine())));
            // Names the tag the device holds and the file and line of its first part, so the
            // reader can see which tag took the place of this one.
            recordsRead().replacedBySource({10, 109004}, ZefErrorManager::text(ZefMessageId::SourceFirstPart, first),
                                           ZefErrorManager::text(ZefMessageId::HoldsDeviceTag,
                                                                 visible.isEmpty() ? pDevice->getRealBmk() : visible));
        }
    }
    ZefBaseComponent::takePartOfDevice(device);
}
