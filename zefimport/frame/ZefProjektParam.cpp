#include "frame/ZefProjektParam.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefCrossSectionUnitTable.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefProjectParamConversionTable.h"
#include "frame/ZefTextSizeTable.h"
#include "frame/ZefTextValue.h"
#include "frame/ZefTrace.h"

#include <confstore/ESNodeHandle.h>
#include <corekit/EBaseException.h>
#include <corekit/EStringTokenizer.h>
#include <layertools/EsgLayerTable.h>
#include <layertools/EsgTools.h>
#include <modelcore/DMSchemeProjectSetting.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>
#include <services/IXTrSettings.h>

#include <memory>

namespace {

const wchar_t* const kSource = L"ZefProjektParam";

// Scheme names and paths of the conversion.
const EString s_schemeStandard = L"Standard";
const EString s_schemeVemora5 = L"VEMORA5";
const EString s_pathWireNumbering = L"WireNumberingLog.Schema";
const EString s_pathCableNumbering = L"CableLog.CableNumberingScheme";
const EString s_pathCableAutoSelection = L"CableLog.CableAutoSelectionScheme";
const EString s_pathCableCreate = L"CableLog.CableCreateScheme";

constexpr unsigned long kNoDatabase = 4294967294UL;

long setBit(long mask, int bit) { return mask | (1L << bit); }
long clearBit(long mask, int bit) { return mask & ~(1L << bit); }
bool hasBit(long mask, int bit) { return (mask & (1L << bit)) != 0; }

EString keyOf(const ZefProjectParamConversionRow& row) { return row.pKey ? row.pKey : L""; }

} // namespace

ZefProjektParam::ZefProjektParam() : m_ulDatabaseId(kNoDatabase) {}

ZefProjektParam::ZefProjektParam(const ZefProjektParam& other)
    : ZefBaseParam(other), m_ulDatabaseId(other.m_ulDatabaseId), m_formMapping(other.m_formMapping)
{}

ZefProjektParam& ZefProjektParam::operator=(const ZefProjektParam& other)
{
    if (this != &other) {
        ZefBaseParam::operator=(other);
        m_ulDatabaseId = other.m_ulDatabaseId;
        m_formMapping = other.m_formMapping;
        // The settings node belongs to the object that runs import.
    }
    return *this;
}

ZefProjektParam::~ZefProjektParam()
{
    m_pSettingNode.reset();
    m_formMapping.clear();
}

std::unique_ptr<ZefProjektParam> ZefProjektParam::createObject() { return std::make_unique<ZefProjektParam>(); }

// ---- the conversion ------------------------------------------------------------

bool ZefProjektParam::import(unsigned long databaseId, bool projectHasFluid)
{
    m_bProjectHasFluid = projectHasFluid;
    for (const auto& names : ZefImportHelper::readFormMapping())
        m_formMapping[names.first] = names.second;

    m_ulDatabaseId = databaseId;
    m_pSettingNode.reset();
    m_pSettingNode = std::make_unique<DMSettingNodeHandle>(databaseId, L"");
    if (!m_pSettingNode->isValid())
        m_pSettingNode.reset();

    m_schemeDescription = ZefErrorManager::text(ZefMessageId::ImportSchemeDescription);

    // The cable schemes of the project: "VEMORA5", copied from "Standard" and stored
    // as last used, so that the scheme writes below land in them.
    std::vector<std::unique_ptr<XSSchemeSettingsProjectAgent>> agents;
    for (const EString* pPath : {&s_pathCableNumbering, &s_pathCableAutoSelection, &s_pathCableCreate}) {
        auto agent = std::make_unique<XSSchemeSettingsProjectAgent>(*pPath, L"");
        agent->setDatabaseId(databaseId);
        agent->createScheme(s_schemeVemora5, m_schemeDescription, false);
        agent->copySchemes(s_schemeStandard, s_schemeVemora5);
        agent->storeAsLastUsedScheme(s_schemeVemora5);
        agents.push_back(std::move(agent));
    }
    setSchemeBoolSetting(s_pathCableCreate, L"MergeMainFunctions", true);

    if (!m_pSettingNode)
        return false;

    AfInterfaceSmartPtr<IXTrSettings> trSettings(L"IXTrSettings", kSource, 126);
    m_pTrSettings = trSettings.get();
    m_languageList.clear();
    m_firstListHanded = false;

    for (const auto& entry : m_settings) {
        const int number = entry.first;
        const ZEFPARAMDATA& data = entry.second;
        int first = 0;
        const int count = ZefProjectParamConversionTable::findRows(number, first);
        bool own = count > 0;
        // The fluid-content flag is the project import's, set by its analyse pass.
        if (own && ZefProjectParamConversionTable::getRow(first).eSpecial == ZefConvSpecial::FluidWireNumbering &&
            !m_bProjectHasFluid)
            own = false;
        if (!own) {
            Import(number, data);
            continue;
        }
        // A parameter that a row reads as a number and that holds none is named, and none of its
        // rows writes: the settings stay as without it. An empty text is no value; each row takes
        // it as it does.
        if (!data.value.isEmpty() && readsANumber(first, count) && !holdsNumber(number, data.value))
            continue;
        for (int i = first; i < first + count; ++i)
            convertRow(number, data, ZefProjectParamConversionTable::getRow(i));
    }
    // A first language list whose last parameter (1475) the file lacks is handed all the same.
    if (!m_firstListHanded && hasFirstLanguageList())
        handLanguageList(true, m_languageList);

    Import(0, ZEFPARAMDATA(17, L"-", L"PlcProcessor.Scheme,SymbolicAddressFormat.SepDeviceTag"));
    Import(0, ZEFPARAMDATA(17, L".", L"PlcProcessor.Scheme,SymbolicAddressFormat.SepSubCounter"));
    nameParametersNotConverted();

    m_pSettingNode.reset();
    m_pTrSettings = nullptr;
    m_languageList.clear();
    return true;
}

void ZefProjektParam::nameParametersNotConverted()
{
    for (const auto& entry : m_settings) {
        const int number = entry.first;
        // What the import reads as a number where it applies is checked here, so that a text
        // that holds none is named whether or not the project reaches the place that reads it.
        if (ZefOldParameter::isReadAsANumber(number) && !entry.second.value.isEmpty())
            holdsNumber(number, entry.second.value);
        // Converted by rows of its own (a row that does not apply to this project still knows
        // it), by the company's mapping list (which names a setting it cannot write), or read by
        // its number where it applies. A later record of a number replaced the earlier ones.
        if (isConverted(number, entry.second) || ZefOldParameter::isReadByNumber(number))
            m_recordsRead.takeLast(number);
    }
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::OwnerProjectParameters);
    m_recordsRead.nameNotTaken(owner);
}

bool ZefProjektParam::isConverted(int number, const ZEFPARAMDATA& data) const
{
    if (!data.target.isEmpty())
        return true;
    int first = 0;
    const int count = ZefProjectParamConversionTable::findRows(number, first);
    for (int i = first; i < first + count; ++i) {
        const ZefProjectParamConversionRow& row = ZefProjectParamConversionTable::getRow(i);
        // A row that consumes the parameter without a write, or one that writes into the
        // parameter's own mapped target when the mapping list names none, converts nothing.
        if (row.eTarget != ZefConvTarget::None && row.eSpecial != ZefConvSpecial::OwnTargetCount)
            return true;
    }
    return false;
}

bool ZefProjektParam::readsANumber(int first, int count)
{
    for (int i = first; i < first + count; ++i)
        if (ZefProjectParamConversionTable::readsANumber(ZefProjectParamConversionTable::getRow(i)))
            return true;
    return false;
}

bool ZefProjektParam::hasFirstLanguageList() const
{
    for (int number = ZefOldParameter::FirstOfFirstLanguageList; number <= ZefOldParameter::LastOfFirstLanguageList;
         ++number)
        if (hasParam(number))
            return true;
    return false;
}

EString ZefProjektParam::textOf(int number) const
{
    const ZEFPARAMDATA* p = find(number);
    return p ? p->value : EString();
}

void ZefProjektParam::convertRow(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row)
{
    if (convertWithoutValue(number, data, row))
        return;
    RowValue value;
    if (!computeRowValue(number, data.value, row, value) || value.number == kZefConvSkip)
        return;
    const int keys = ZefProjectParamConversionTable::getKeyCount(row);
    for (int i = 0; i < keys; ++i)
        writeValue(row, ZefProjectParamConversionTable::getKey(row, i), static_cast<int>(value.number), value.text,
                   value.dbl);
}

// The rows that write no computed value: consumed without a write, a conversion of its
// own, or the mapping-driven import of the entry or of a copy of it. False for every
// other row.
bool ZefProjektParam::convertWithoutValue(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row)
{
    using T = ZefConvTarget;
    switch (row.eTarget) {
    case T::None:
        return true;
    case T::Special:
        convertSpecial(number, data, row);
        return true;
    case T::Generic:
        Import(number, data);
        return true;
    case T::GenericCopy: {
        ZEFPARAMDATA copy = data;
        copy.target = row.pKey;
        Import(number, copy);
        return true;
    }
    case T::GenericFormName: {
        ZEFPARAMDATA copy = data;
        copy.type = 7;
        mapV5FormToT6Form(data.value, copy.value);
        copy.target = row.pKey;
        Import(number, copy);
        return true;
    }
    default:
        return false;
    }
}

// The value a row computes from the parameter's text; false when the row computes none (a row
// that reads a number from a text that holds none: the setting keeps its value).
bool ZefProjektParam::computeRowValue(int number, const EString& text, const ZefProjectParamConversionRow& row,
                                      RowValue& value) const
{
    // A map of number texts or digits takes any text as it is; every other reading of a number
    // takes none from a text that holds none (an empty text reads as 0).
    const bool map = row.eValue == ZefConvValue::TextMap || row.eValue == ZefConvValue::CharMap;
    if (!map && ZefProjectParamConversionTable::readsANumber(row) && !holdsNumber(number, text))
        return false;
    auto lookUp = [&row](auto matches) {
        for (int i = 0; i < row.iMapCount; ++i) {
            if (matches(row.pMap[i]))
                return row.pMap[i].iValue;
        }
        return row.iFallback;
    };

    switch (row.eValue) {
    case ZefConvValue::Text:
        value.text = text;
        break;
    case ZefConvValue::Integer:
        value.number = valueOfText<int>(text);
        break;
    case ZefConvValue::Unsigned:
        value.number = valueOfText<unsigned>(text);
        break;
    case ZefConvValue::Bool:
        value.number = valueOfText<bool>(text) ? 1 : 0;
        break;
    case ZefConvValue::Const:
        value.number = row.iFallback;
        value.text = row.pConstText ? row.pConstText : L"";
        value.dbl = row.dConst;
        break;
    case ZefConvValue::IntMap: {
        const int n = valueOfText<int>(text);
        value.number = lookUp([n](const ZefConvMapEntry& e) { return e.iKey == n; });
        break;
    }
    case ZefConvValue::CharMap: {
        const int c = text.firstCharCode();
        value.number = lookUp([c](const ZefConvMapEntry& e) { return e.iKey == c; });
        break;
    }
    case ZefConvValue::TextMap:
        value.number = lookUp([&text](const ZefConvMapEntry& e) { return e.pText && text == e.pText; });
        break;
    case ZefConvValue::TextSize: {
        const int n = valueOfText<int>(text);
        value.number = n > 1 ? n - 1 : n;
        break;
    }
    case ZefConvValue::BoolAndParam: {
        int other = 0;
        getValue(row.iParam, other);
        value.number = (valueOfText<bool>(text) && other != 0) ? 1 : 0;
        break;
    }
    case ZefConvValue::FluidFlag:
        value.number = m_bProjectHasFluid ? 1 : 0;
        break;
    case ZefConvValue::None:
        return false;
    }
    return true;
}

void ZefProjektParam::writeValue(const ZefProjectParamConversionRow& row, const EString& key, int intValue,
                                 const EString& textValue, double doubleValue)
{
    using T = ZefConvTarget;
    switch (row.eTarget) {
    case T::Bool:
        setBoolSetting(key, intValue != 0);
        break;
    case T::Int:
        if (row.iIndex == 0)
            setIntSetting(key, intValue);
        else if (m_pSettingNode)
            m_pSettingNode->setIntSetting(key, intValue, row.iIndex);
        break;
    case T::Long:
        setLongSetting(key, intValue);
        break;
    case T::ULong:
        setULongSetting(key, static_cast<unsigned>(intValue));
        break;
    case T::Double:
        setDoubleSetting(key, doubleValue);
        break;
    case T::String:
        setStringSetting(key, textValue);
        break;
    case T::SchemeBool:
        setSchemeBoolSetting(row.pScheme, key, intValue != 0);
        break;
    case T::SchemeInt:
        setSchemeIntSetting(row.pScheme, key, intValue);
        break;
    case T::SchemeUInt:
        setSchemeUIntSetting(row.pScheme, key, intValue);
        break;
    case T::SchemeString:
        setSchemeStringSetting(row.pScheme, key, textValue);
        break;
    case T::PreSel:
        setSchemePreSelCables(row.pScheme, key, textValue);
        break;
    case T::LayerTextSize:
        setLayerTextSize(key, intValue);
        break;
    case T::LayerVisible:
        setLayerIdVisibility(static_cast<short>(row.iIndex), intValue != 0);
        break;
    default:
        break;
    }
}

// ---- conversions of their own ------------------------------------------------------------

void ZefProjektParam::convertSpecial(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row)
{
    using S = ZefConvSpecial;
    static const struct {
        S special;
        SpecialConversion convert;
    } s_conversions[] = {
        {S::ContactorDisplayBitMask, &ZefProjektParam::convertContactorDisplayBitMask},
        {S::ContactBits2And19, &ZefProjektParam::convertContactBits2And19},
        {S::ContactBits22And23, &ZefProjektParam::convertContactBits22And23},
        {S::ContactBits20And21, &ZefProjektParam::convertContactBits20And21},
        {S::ContactBits3And24, &ZefProjektParam::convertContactBits3And24},
        {S::ContactTableSize, &ZefProjektParam::convertContactTableSize},
        {S::TableHeadings, &ZefProjektParam::convertTableHeadings},
        {S::CrossReferenceBlock, &ZefProjektParam::convertCrossReferenceBlock},
        {S::PageCounting, &ZefProjektParam::convertPageCounting},
        {S::FuncTextReplace, &ZefProjektParam::convertFuncTextReplace},
        {S::ShieldName, &ZefProjektParam::convertShieldName},
        {S::UnitOfCableLength, &ZefProjektParam::convertUnitOfCableLength},
        {S::ElectricalWireUnit, &ZefProjektParam::convertElectricalWireUnit},
        {S::WireCrossSection, &ZefProjektParam::convertWireCrossSection},
        {S::OwnTargetCount, &ZefProjektParam::convertOwnTargetCount},
        {S::FirstLanguageList, &ZefProjektParam::convertFirstLanguageList},
        {S::SecondLanguageList, &ZefProjektParam::convertSecondLanguageList},
        {S::FluidWireNumbering, &ZefProjektParam::convertWireNumbering},
    };
    for (const auto& conversion : s_conversions) {
        if (conversion.special == row.eSpecial) {
            (this->*conversion.convert)(number, data, row);
            return;
        }
    }
}

// 1210: the contactor display mask, by the first character; 'A', 'B' and 'T' depend on
// the table height (1270) and add the contact count of 1267.
void ZefProjektParam::convertContactorDisplayBitMask(int, const ZEFPARAMDATA& data,
                                                     const ZefProjectParamConversionRow& row)
{
    const wchar_t c = data.value.charAt(0);
    int height = 0;
    const bool noTableHeight = getValue(ZefOldParameter::ContactTableHeight, height) && height == 0;
    long mask = 0;
    switch (c) {
    case L'A':
    case L'B':
        mask = noTableHeight ? 12290 : 8194;
        break;
    case L'K':
        mask = 258;
        break;
    case L'L':
        mask = 33026;
        break;
    case L'M':
        mask = 67330;
        break;
    case L'T':
        mask = noTableHeight ? 6146 : 2050;
        break;
    default:
        mask = 0;
        break;
    }
    if (c == L'A' || c == L'B' || c == L'T') {
        int contacts = 0;
        getValue(ZefOldParameter::ContactImageSide, contacts);
        if (contacts == 1)
            mask |= 131072;
        else if (contacts == 2)
            mask |= 262144;
        else if (contacts == 3)
            mask |= 393216;
    }
    setLongSetting(keyOf(row), static_cast<int>(mask));
}

// Value 1 sets the first bit of the mask, 2 the second; any other value clears both.
void ZefProjektParam::chooseMaskBit(const EString& key, const EString& text, int bitForOne, int bitForTwo)
{
    long mask = readLongSetting(key);
    const int w = valueOfText<int>(text);
    if (w == 1)
        mask = setBit(mask, bitForOne);
    else if (w == 2)
        mask = setBit(mask, bitForTwo);
    else
        mask = clearBit(clearBit(mask, bitForOne), bitForTwo);
    setLongSetting(key, static_cast<int>(mask));
}

// A value other than 0 sets each target bit whose source bit is set; 0 clears both targets.
void ZefProjektParam::followMaskBits(const EString& key, const EString& text, int sourceA, int targetA, int sourceB,
                                     int targetB)
{
    long mask = readLongSetting(key);
    if (valueOfText<int>(text) != 0) {
        if (hasBit(mask, sourceA))
            mask = setBit(mask, targetA);
        if (hasBit(mask, sourceB))
            mask = setBit(mask, targetB);
    } else {
        mask = clearBit(clearBit(mask, targetA), targetB);
    }
    setLongSetting(key, static_cast<int>(mask));
}

// 1368
void ZefProjektParam::convertContactBits2And19(int number, const ZEFPARAMDATA& data,
                                               const ZefProjectParamConversionRow& row)
{
    if (holdsNumber(number, data.value))
        chooseMaskBit(keyOf(row), data.value, 2, 19);
}

// 1369
void ZefProjektParam::convertContactBits22And23(int number, const ZEFPARAMDATA& data,
                                                const ZefProjectParamConversionRow& row)
{
    if (holdsNumber(number, data.value))
        followMaskBits(keyOf(row), data.value, 2, 22, 19, 23);
}

// 1372
void ZefProjektParam::convertContactBits20And21(int number, const ZEFPARAMDATA& data,
                                                const ZefProjectParamConversionRow& row)
{
    if (holdsNumber(number, data.value))
        chooseMaskBit(keyOf(row), data.value, 20, 21);
}

// 1373
void ZefProjektParam::convertContactBits3And24(int number, const ZEFPARAMDATA& data,
                                               const ZefProjectParamConversionRow& row)
{
    if (holdsNumber(number, data.value))
        followMaskBits(keyOf(row), data.value, 20, 3, 21, 24);
}

// 1270: the size of the contact image table; without a height, layout 2 (1215) gives a
// narrow and tall table.
void ZefProjektParam::convertContactTableSize(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    if (!holdsNumber(number, data.value))
        return;
    const int n = valueOfText<int>(data.value);
    double width = 16.0, height = 20.0;
    if (n != 0)
        height = ZefOldUnit::toMillimetres(n);
    else if (ZefOldParameter::laysOutAlongTheHeight(*this)) {
        width = 8.0;
        height = 67.0;
    }
    setDoubleSetting(L"EsCrossReference.ContactImage.TableWidth", width);
    setDoubleSetting(L"EsCrossReference.ContactImage.TableHeight", height);
}

// 1212: the headings of the make and break columns, by lines or else by words. One heading
// writes neither; a heading after the second is left out. Either is named.
void ZefProjektParam::convertTableHeadings(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    const EString& text = data.value;
    EStringTokenizer tokens(text, text.findFirst(L'\n') >= 0 ? L"\n" : L" ");
    const int count = tokens.countTokens();
    if (count >= 2) {
        setStringSetting(L"EsCrossReference.ContactImage.TableHeadingNO", tokens.getToken(0));
        setStringSetting(L"EsCrossReference.ContactImage.TableHeadingNC", tokens.getToken(1));
    }
    if (count == 1)
        nameValue(number, text, ZefMessageId::ReasonOneTableHeading);
    else if (count > 2)
        nameValue(number, text, ZefMessageId::RestNotConverted,
                  ZefErrorManager::text(ZefMessageId::ReasonTwoTableHeadings));
}

// 1214 and 1220: the cross references of a block; the consulted parameter at "0" makes it one.
void ZefProjektParam::convertCrossReferenceBlock(int number, const ZEFPARAMDATA& data,
                                                 const ZefProjectParamConversionRow& row)
{
    if (!holdsNumber(number, data.value))
        return;
    const EString key = keyOf(row);
    EString copy = data.value;
    if (hasParam(row.iParam) && textOf(row.iParam) == L"0")
        copy = L"1";
    if (copy == L"1")
        setBoolSetting(key + L".ShowCrossReferenceBlockAsRow", true);
    setULongSetting(key + L".NoOfCrossReferencesInBlock", valueOfText<unsigned>(copy));
}

// 1204: page counting; 0 and 2 count consecutively, every other value by path numbers.
void ZefProjektParam::convertPageCounting(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    if (!holdsNumber(number, data.value))
        return;
    const int n = valueOfText<int>(data.value);
    if (n == 0 || n == 2) {
        setIntSetting(L"PageBrowserGui.default_consecutively", 0);
        return;
    }
    setIntSetting(L"PageBrowserGui.default_consecutively", 2);
    setBoolSetting(L"PageBrowserGui.pathnumbering_only_for_logic_pages", false);
    setBoolSetting(L"PageBrowserGui.pathnumbering_consider_gaps", true);
    setBoolSetting(L"PageBrowserGui.pathnumbering_generate_subnumbers", true);
    setBoolSetting(L"EsCrossReference.Format.WithoutPageCounter", true);
}

// 1305: 'J' keeps function texts; 'N' replaces them by nothing, any other text by itself.
void ZefProjektParam::convertFuncTextReplace(int, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    const EString& text = data.value;
    const wchar_t c = text.charAt(0);
    if (c == L'J') {
        setBoolSetting(L"FormGeneratorGui.Common.FuncTextReplace", false);
    } else {
        setBoolSetting(L"FormGeneratorGui.Common.FuncTextReplace", true);
        setStringSetting(L"FormGeneratorGui.Common.FuncTextReplaceString", c == L'N' ? EString() : text);
    }
}

// 1303 and 1304: the shorter of the two names, 1304 when both are as long.
void ZefProjektParam::convertShieldName(int, const ZEFPARAMDATA&, const ZefProjectParamConversionRow& row)
{
    const EString name2 = textOf(ZefOldParameter::ShieldName2);
    const EString name1 = textOf(ZefOldParameter::ShieldName1);
    EString name = name2;
    if (name2.isEmpty() || (!name1.isEmpty() && name1.getLength() < name2.getLength()))
        name = name1;
    setStringSetting(keyOf(row), name);
}

// 1324: only a digit names a unit; an empty or other value writes nothing (a text without a
// number is named).
void ZefProjektParam::convertUnitOfCableLength(int number, const ZEFPARAMDATA& data,
                                               const ZefProjectParamConversionRow& row)
{
    const wchar_t c = data.value.charAt(0);
    if (!holdsNumber(number, data.value) || !EString::isDigit(c))
        return;
    const int n = c - L'0';
    setIntSetting(keyOf(row), n == 0 ? 0 : n - 1);
}

// 1325: the digit itself.
void ZefProjektParam::convertElectricalWireUnit(int number, const ZEFPARAMDATA& data,
                                                const ZefProjectParamConversionRow& row)
{
    const wchar_t c = data.value.charAt(0);
    if (!holdsNumber(number, data.value) || !EString::isDigit(c))
        return;
    setIntSetting(keyOf(row), c - L'0');
}

// 1366: the default cross-section of every craft and its unit; the electrical unit only
// when the text names one or none is set yet.
void ZefProjektParam::convertWireCrossSection(int, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    EString value;
    long unit = 0;
    zefSplitCrossSection(value, unit, data.value);
    const wchar_t* const* crafts = ZefProjectParamConversionTable::getCrafts();
    for (int i = 0; crafts[i]; ++i)
        setStringSetting(EString(L"EsConnection.") + crafts[i] + L".DefaultWireCrossSection", value);
    for (const wchar_t* craft : {L"Cooling", L"Hydraulics", L"Lubrication", L"Pneumatics"})
        setIntSetting(EString(L"EsConnection.") + craft + L".DefaultWireCrossSectionUnit", static_cast<int>(unit));
    const EString electrical = L"EsConnection.Electrical.DefaultWireCrossSectionUnit";
    if (unit != 0)
        setIntSetting(electrical, static_cast<int>(unit));
    else if (readIntSetting(electrical) == 0)
        setIntSetting(electrical, 0);
}

// 1223: into the entry's own target, 0 as 1, 1 as 2 and any other value as 3.
void ZefProjektParam::convertOwnTargetCount(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    if (data.target.isEmpty() || !holdsNumber(number, data.value))
        return;
    const int n = valueOfText<int>(data.value);
    setIntSetting(data.target, n == 0 ? 1 : (n == 1 ? 2 : 3));
}

// 1461 to 1475: one language each; the last hands the list collected so far. A language is the
// first letter of the value: a letter the language tool does not convert is named, and so is the
// rest of a value of more than one letter.
void ZefProjektParam::convertFirstLanguageList(int number, const ZEFPARAMDATA& data,
                                               const ZefProjectParamConversionRow&)
{
    const EString& text = data.value;
    if (!text.isEmpty() && text != L"yy_XX")
        m_languageList.push_back(text);
    nameLanguageLetter(number, text);
    if (number == ZefOldParameter::LastOfFirstLanguageList) {
        handLanguageList(true, m_languageList);
        m_firstListHanded = true;
    }
}

void ZefProjektParam::nameLanguageLetter(int number, const EString& language) const
{
    const auto read = m_languageLetters.find(number);
    if (read == m_languageLetters.end())
        return;
    EString letters = read->second;
    letters.trim();
    if (letters.isEmpty())
        return;
    if (language.isEmpty() || language == L"yy_XX")
        nameValue(number, read->second, ZefMessageId::NotConvertedBecause,
                  ZefErrorManager::text(ZefMessageId::ReasonLanguageLetterUnknown, letters.left(1)));
    else if (letters.getLength() > 1)
        nameValue(number, read->second, ZefMessageId::RestNotConverted,
                  ZefErrorManager::text(ZefMessageId::ReasonLanguageOfFirstLetter, language));
}

// 1476: languages of five characters each, one after the other.
void ZefProjektParam::convertSecondLanguageList(int, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow&)
{
    const EString& text = data.value;
    std::vector<EString> list;
    for (int pos = 0; pos < text.getLength(); pos += 5) {
        const EString piece = text.mid(pos, 5);
        if (piece != L"yy_XX")
            list.push_back(piece);
    }
    handLanguageList(false, list);
}

void ZefProjektParam::handLanguageList(bool first, std::vector<EString> list)
{
    if (list.empty()) {
        // The main language stands in; it is only read, never added to the set.
        const EString main = textOf(ZefOldParameter::MainLanguage);
        if (main.isEmpty())
            return; // a project is never given one empty language
        list.push_back(main);
    }
    if (!m_pTrSettings)
        return;
    if (first)
        m_pTrSettings->setFirstLanguageList(m_ulDatabaseId, list);
    else
        m_pTrSettings->setSecondLanguageList(m_ulDatabaseId, list);
}

// 1900, 1903, 1906 and 1909: the wire numbering scheme of one fluid craft, made from "Standard".
void ZefProjektParam::convertWireNumbering(int, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row)
{
    const EString craft = row.pKey;
    XSSchemeSettingsProjectAgent agent(s_pathWireNumbering, L"");
    agent.setDatabaseId(m_ulDatabaseId);
    EString craftName;
    for (const ZefTextNumber<0> text : ZefMessageId::FluidCrafts)
        if (static_cast<int>(text.number) == row.iIndex)
            craftName = ZefErrorManager::text(text);
    const EString name = s_schemeVemora5 + L"_" + craftName;
    agent.createScheme(name, m_schemeDescription, false);
    agent.copySchemes(s_schemeStandard, name);
    agent.storeAsLastUsedScheme(name);

    for (const wchar_t* c : {L"Cooling", L"Electrical", L"Hydraulics", L"Lubrication", L"Mechanics", L"Pneumatics"})
        setSchemeBoolSetting(s_pathWireNumbering, EString(L"TabCommon.ApplyToCraft") + c, craft == c);
    static const wchar_t* const s_types[] = {
        L"Cable",      L"Direct",  L"FibreOptic",    L"Functional", L"General",      L"Hose", L"InsertionJumper",
        L"Intern",     L"Jumper",  L"NonElectrical", L"Radio",      L"SaddleJumper", L"Tube", L"Wire",
        L"WireJumper", L"Wireing", L"WireingPath"};
    for (const wchar_t* t : s_types) {
        const EString type = t;
        setSchemeBoolSetting(s_pathWireNumbering, L"TabCommon.ApplyToType" + type,
                             type == L"General" || type == L"Hose" || type == L"Tube");
    }

    int placeMode = 0;
    getValue(ZefOldParameter::FluidWirePlaceMode, placeMode);
    setSchemeIntSetting(s_pathWireNumbering, L"TabPlacement.PlaceMode", placeMode + 1);
    setSchemeIntSetting(s_pathWireNumbering, L"TabDesignation.FormatGroup1.NumberOfFormatDefinitions", 8);

    EString separator = textOf(ZefOldParameter::FluidWireSeparator);
    if (separator.charAt(0) == L'/')
        separator = L"&sle";
    else if (separator.charAt(0) == L'|')
        separator = L"&lin";

    const EString base = L"TabDesignation.FormatGroup1.FormatDefinition";
    const struct {
        EString setting;
        int type;
    } formats[8] = {
        {L"2|" + data.value + L"|1", 10},
        {L"20006|0|0|0|0|0|0|0|0|0|1", 2},
        {L"2|:|1", 10},
        {L"20022|0|0|1|1|0|0|0|0|0|1", 2},
        {L"2|" + separator + L"|1", 10},
        {L"20006|0|0|0|0|0|0|0|0|0|1", 3},
        {L"2|:|1", 10},
        {L"20022|0|0|1|1|0|0|0|0|0|1", 3},
    };
    for (int i = 0; i < 8; ++i) {
        const EString prefix = base + EString::number(static_cast<long long>(i + 1));
        setSchemeStringSetting(s_pathWireNumbering, prefix + L".Setting", formats[i].setting);
        setSchemeIntSetting(s_pathWireNumbering, prefix + L".Type", formats[i].type);
    }
}

void ZefProjektParam::mapV5FormToT6Form(const EString& oldName, EString& newName) const
{
    auto it = m_formMapping.find(oldName);
    newName = (it == m_formMapping.end()) ? EString() : it->second;
}

// ---- setters of the project ------------------------------------------------------------

bool ZefProjektParam::existSetting(const EString& key) { return m_pSettingNode && m_pSettingNode->existSetting(key); }

std::uint16_t ZefProjektParam::getType(const EString& key)
{
    return m_pSettingNode ? static_cast<std::uint16_t>(m_pSettingNode->getType(key)) : 0;
}

void ZefProjektParam::setBoolSetting(const EString& key, bool value)
{
    if (m_pSettingNode)
        m_pSettingNode->setBoolSetting(key, value, 0);
}

void ZefProjektParam::setIntSetting(const EString& key, int value)
{
    if (m_pSettingNode)
        m_pSettingNode->setIntSetting(key, value, 0);
}

void ZefProjektParam::setUIntSetting(const EString& key, unsigned value)
{
    if (m_pSettingNode)
        m_pSettingNode->setUIntSetting(key, value, 0);
}

void ZefProjektParam::setLongSetting(const EString& key, int value)
{
    if (m_pSettingNode)
        m_pSettingNode->setLongSetting(key, value, 0);
}

void ZefProjektParam::setULongSetting(const EString& key, unsigned value)
{
    if (m_pSettingNode)
        m_pSettingNode->setULongSetting(key, value, 0);
}

void ZefProjektParam::setDoubleSetting(const EString& key, double value)
{
    if (m_pSettingNode)
        m_pSettingNode->setDoubleSetting(key, value, 0);
}

void ZefProjektParam::setStringSetting(const EString& key, const EString& value)
{
    if (m_pSettingNode)
        m_pSettingNode->setStringSetting(key, value, 0);
}

double ZefProjektParam::getDoubleSetting(const EString& key)
{
    return m_pSettingNode ? m_pSettingNode->getDoubleSetting(key, 0) : 0.0;
}

long ZefProjektParam::readLongSetting(const EString& key)
{
    return m_pSettingNode ? m_pSettingNode->getLongSetting(key, 0) : 0;
}

int ZefProjektParam::readIntSetting(const EString& key)
{
    return m_pSettingNode ? m_pSettingNode->getIntSetting(key, 0) : 0;
}

void ZefProjektParam::setSchemeBoolSetting(const EString& scheme, const EString& setting, bool value)
{
    DMSchemeProjectSetting s;
    s.init(scheme, m_ulDatabaseId);
    s.setBoolSetting(setting, value, 0);
}

void ZefProjektParam::setSchemeIntSetting(const EString& scheme, const EString& setting, int value)
{
    DMSchemeProjectSetting s;
    s.init(scheme, m_ulDatabaseId);
    s.setIntSetting(setting, value, 0);
}

void ZefProjektParam::setSchemeUIntSetting(const EString& scheme, const EString& setting, int value)
{
    DMSchemeProjectSetting s;
    s.init(scheme, m_ulDatabaseId);
    s.setUIntSetting(setting, static_cast<unsigned>(value), 0);
}

void ZefProjektParam::setSchemeStringSetting(const EString& scheme, const EString& setting, const EString& value)
{
    DMSchemeProjectSetting s;
    s.init(scheme, m_ulDatabaseId);
    s.setStringSetting(setting, value, 0);
}

void ZefProjektParam::setSchemePreSelCables(const EString& scheme, const EString& setting, const EString& value)
{
    DMSchemeProjectSetting s;
    s.init(scheme, m_ulDatabaseId);
    for (const wchar_t* key : {L"PreSelCables.Manufacturer", L"PreSelCables.CableType", L"PreSelCables.CountOfPE",
                               L"PreSelCables.MultiCountOfWiresSeparated", L"PreSelCables.Crosssection",
                               L"PreSelCables.CrosssectionUnit", L"PreSelCables.Voltage"}) {
        if (s.countSetting(key) == 0)
            s.setStringSetting(key, EString(), 0);
    }
    s.setStringSetting(setting, value, 0);
}

// ---- layers ------------------------------------------------------------

void ZefProjektParam::setLayerIdVisibility(short layerId, bool visible)
{
    DMTransactionHelper transaction(false);
    EsgLayerTable table = EsgLayerTable::ofProject(m_ulDatabaseId);
    if (table.isValid()) {
        table.showLayer(layerId, visible);
        table.showLayerOnPrinter(layerId, visible);
    }
    transaction.commit();
}

void ZefProjektParam::setLayerVisibility(const EString& key, bool visible)
{
    const short id = EsgTools::getDefaultLayerId(key);
    if (id == 0) {
        ZEF_ASSERT(0, kSource, 789);
        return;
    }
    setLayerIdVisibility(id, visible);
}

void ZefProjektParam::setLayerTextSize(const EString& key, int size)
{
    const short id = EsgTools::getDefaultLayerId(key);
    if (id == 0) {
        ZEF_ASSERT(0, kSource, 799);
        return;
    }
    if (size == 0) {
        // Size 0 means the old generation did not show these texts.
        setLayerIdVisibility(id, false);
        return;
    }
    DMTransactionHelper transaction(false);
    EsgLayerTable table = EsgLayerTable::ofProject(m_ulDatabaseId);
    if (table.isValid())
        table.setLayerTextHeight(id, zefTextHeightOfSize(size));
    transaction.commit();
}
