/*
 * Turns old parameter numbers into setting writes through one constant table, and answers the
 * lookups made on it. Small constexpr builders fill a single wide row type, each setting only the
 * members its kind of row needs. ZefProjektParam::import asks findRows for the block of a number;
 * convertRow then computes one value per row and writes it under each key that getKeyCount and
 * getKey yield. The rows of a number must stand next to each other, and they are applied from top
 * to bottom. The data is static and constant, so references and pointers handed out stay valid.
 */
#include "frame/ZefProjectParamConversionTable.h"

#include "frame/ZefMessageId.h"

namespace {

using T = ZefConvTarget;
using V = ZefConvValue;
using S = ZefConvSpecial;
using Row = ZefProjectParamConversionRow;
using M = ZefConvMapEntry;

// ---- key lists -------------------------------------------------------------

constexpr const wchar_t* s_formKindsA[] = {L"PLUGDIAGRAM",
                                           L"PLUGCONNECTIONDIAGRAM",
                                           L"PLUGOVERVIEW",
                                           L"TERMINALDIAGRAM",
                                           L"TERMINALCONNECTIONDIAGRAM",
                                           L"TERMINALLINEUPDIAGRAM",
                                           L"TERMINALSTRIPOVERVIEW",
                                           L"CABLELAYOUT",
                                           L"CABLEOVERVIEW",
                                           L"CABLECONNECTIONDIAGRAM",
                                           L"INTERCONNECTDIAGRAM",
                                           nullptr};
// The kinds of s_formKindsA and DEVICECONNECTIONDIAGRAM besides. The order only decides which key
// is written first. The nullptr at the end is required, as getKeyCount walks a list until it meets
// one.
constexpr const wchar_t* s_formKindsB[] = {L"TERMINALDIAGRAM",
                                           L"TERMINALCONNECTIONDIAGRAM",
                                           L"TERMINALLINEUPDIAGRAM",
                                           L"TERMINALSTRIPOVERVIEW",
                                           L"PLUGDIAGRAM",
                                           L"PLUGCONNECTIONDIAGRAM",
                                           L"PLUGOVERVIEW",
                                           L"CABLELAYOUT",
                                           L"CABLEOVERVIEW",
                                           L"CABLECONNECTIONDIAGRAM",
                                           L"INTERCONNECTDIAGRAM",
                                           L"DEVICECONNECTIONDIAGRAM",
                                           nullptr};
constexpr const wchar_t* s_formKindsParts[] = {L"DEVICELIST", L"PARTSLIST", L"PARTSSUMLIST", nullptr};
// The KindOfOutput setting is spread over several lists because the same old value means different
// output codes per form kind: 1 becomes 0 for the kinds here, but 5 for those of s_formKinds1712.
// A kind put into the wrong list would get the wrong code.
constexpr const wchar_t* s_formKinds1397[] = {L"TERMINALDIAGRAM",       L"TERMINALCONNECTIONDIAGRAM",
                                              L"TERMINALLINEUPDIAGRAM", L"PLUGDIAGRAM",
                                              L"PLUGCONNECTIONDIAGRAM", nullptr};
constexpr const wchar_t* s_formKinds1712[] = {L"TERMINALSTRIPOVERVIEW", L"PLUGOVERVIEW", nullptr};
constexpr const wchar_t* s_formKinds1620[] = {L"INTERCONNECTDIAGRAM", L"CABLECONNECTIONDIAGRAM", nullptr};
// Serves two conversions: the middle part of the keys of row 1365, and, through getCrafts, the
// loop of parameter 1366 over the default cross-sections. A craft added here therefore gets both
// settings written.
constexpr const wchar_t* s_crafts[] = {L"Cooling",     L"Electrical", L"Hydraulics",
                                       L"Lubrication", L"Pneumatics", nullptr};

// The prefix ends in an underscore and the suffixes start with a dot, since getKey joins the parts
// without a separator: with PARTSLIST and ".SameBlockOppress" it gives
// "FormGeneratorGui.KqfForm_PARTSLIST.SameBlockOppress".
constexpr const wchar_t* kForm = L"FormGeneratorGui.KqfForm_";
constexpr const wchar_t* kCraft = L"EsConnection.";

// ---- value maps ------------------------------------------------------------

constexpr M s_map1485[] = {{1, nullptr, 5},  {2, nullptr, 0},  {3, nullptr, 3}, {4, nullptr, 7},
                           {5, nullptr, 12}, {6, nullptr, 10}, {7, nullptr, 14}};
// In a map for IntMap the text stays nullptr and the integer is compared. Rows 1397 and 1756 use
// this one with fallback 1, so 1 gives 0, 2 gives 5 and 3 gives 1.
constexpr M s_map1397[] = {{1, nullptr, 0}, {2, nullptr, 5}};
constexpr M s_mapOneTo5[] = {{1, nullptr, 5}};
constexpr M s_map1620[] = {{1, nullptr, 0}, {2, nullptr, 1}, {3, nullptr, 5}};
constexpr M s_mapOneTo0[] = {{1, nullptr, 0}};
// Odd values from 1 to 7 give 2 and even values from 2 to 8 give 3; with the row's fallback 0, a 9
// is treated like 0.
constexpr M s_map1307[] = {{0, nullptr, 0}, {1, nullptr, 2}, {3, nullptr, 2}, {5, nullptr, 2}, {7, nullptr, 2},
                           {2, nullptr, 3}, {4, nullptr, 3}, {6, nullptr, 3}, {8, nullptr, 3}};
// Used with the fallback kZefConvSkip: a 0 writes 2, and every other number leaves the setting as
// it is instead of resetting it.
constexpr M s_mapZeroTo2[] = {{0, nullptr, 2}};
constexpr M s_mapZeroTo1[] = {{0, nullptr, 1}};
// Looks like an identity but works through the fallback: in the Bool rows, whose fallback is 1, it
// maps 0 to false and every other number to true; in row 1321 every other number becomes 2.
constexpr M s_mapZeroTo0[] = {{0, nullptr, 0}};
// Parameter 1295 uses this map twice with different fallbacks: a 1 writes true and 1, any other
// number writes false and 2.
constexpr M s_mapOneTo1[] = {{1, nullptr, 1}};
// Differs from the single-line map at 3 and in the fallback. An old 3 writes 2 for Circuit and 1
// for CircuitSingleLine, while an old 4 falls back to 1 and 2.
constexpr M s_map1689Circuit[] = {{1, nullptr, 1}, {2, nullptr, 2}, {3, nullptr, 2}};
constexpr M s_map1689SingleLine[] = {{1, nullptr, 1}, {2, nullptr, 2}, {3, nullptr, 1}};
// The keys are character codes, compared with the first character of the text only, and case
// matters: 'A' gives 1, 'a' gives 0, any other character the fallback 2. As the keys are letters,
// readsANumber does not ask for a number here.
constexpr M s_mapChildPagesChar[] = {{L'A', nullptr, 1}, {L'a', nullptr, 0}};
// Only the first character counts, so "3" gives 3, while "4" finds no entry and gets the fallback
// 2. Since the keys are digits, a text that is not empty and holds no number stops the whole of
// parameter 1227.
constexpr M s_map1227Precision[] = {{L'0', nullptr, 0}, {L'1', nullptr, 1}, {L'2', nullptr, 2}, {L'3', nullptr, 3}};
// All four digits give 0 on purpose of the fallback 1: the setting becomes false for 0 to 3 and
// true for any other first character.
constexpr M s_map1227Suppress[] = {{L'0', nullptr, 0}, {L'1', nullptr, 0}, {L'2', nullptr, 0}, {L'3', nullptr, 0}};
// In a map for TextMap the whole text must match and the integer key is not looked at, so it is 0
// throughout.
constexpr M s_map1211[] = {{0, L"S", 1}};
// Combined with kZefConvSkip, so only "0" writes the setting, as true; false is never written from
// here.
constexpr M s_map1213JustOne[] = {{0, L"0", 1}};
constexpr M s_map1213AsRow[] = {{0, L"2", 0}};
constexpr M s_map1219[] = {{0, L"0", 1}, {0, L"1", 1}};
constexpr M s_mapTextOne[] = {{0, L"1", 1}};
// Both rows of 1435 share this map and differ only beyond it: a "2" gives false on the circuit and
// true on the PLC overview, because their fallbacks are 0 and 1.
constexpr M s_map1435[] = {{0, L"0", 0}, {0, L"1", 1}};
constexpr M s_map1682[] = {{0, L"(", 1}, {0, L"[", 2}};
constexpr M s_map1272[] = {{0, L"1", 13}};

// Takes the length from the array type, so iMapCount cannot drift from the map when entries are
// added. It accepts only a real array, not a pointer.
template <size_t N> constexpr int count(const M (&)[N]) { return static_cast<int>(N); }

// ---- row builders ------------------------------------------------------------

constexpr Row plain(int n, T t, V v, const wchar_t* key, int index = 0)
{
    // The members are set by position, here, in the other builders and in the four rows written
    // out at the end of the table. A member added to or moved within ZefProjectParamConversionRow
    // has to be followed in all of these places.
    return Row{n, t, v, nullptr, key, nullptr, nullptr, index, nullptr, 0, 0, nullptr, 0, 0.0, S::None};
}
template <size_t N>
constexpr Row mapped(int n, T t, V v, const wchar_t* key, const M (&map)[N], int fallback, int index = 0)
{
    // The fallback is used when no map entry matches; kZefConvSkip as fallback makes convertRow
    // return before any write. A nonzero index is honoured by writeValue for Int targets, not for
    // Bool ones.
    return Row{n, t, v, nullptr, key, nullptr, nullptr, index, map, count(map), fallback, nullptr, 0, 0.0, S::None};
}
template <size_t N>
constexpr Row listed(int n, T t, V v, const wchar_t* prefix, const wchar_t* const* list, const wchar_t* suffix,
                     const M (&map)[N], int fallback)
{
    // The suffix goes into pKey and the prefix into pPrefix, which is how getKey reads them once
    // pList is set. The value is computed once and then written under every key of the list.
    return Row{n, t, v, nullptr, suffix, list, prefix, 0, map, count(map), fallback, nullptr, 0, 0.0, S::None};
}
constexpr Row listedPlain(int n, T t, V v, const wchar_t* prefix, const wchar_t* const* list, const wchar_t* suffix)
{
    // Has no map, so it needs a value rule that does not look one up; with a map rule each text
    // would end in the fallback 0.
    return Row{n, t, v, nullptr, suffix, list, prefix, 0, nullptr, 0, 0, nullptr, 0, 0.0, S::None};
}
constexpr Row constant(int n, T t, const wchar_t* key, int value, int index = 0)
{
    // The constant travels in iFallback, where the Const rule reads it; there is no separate
    // member for it. The parameter's text has no influence on the value, yet the row still runs
    // only when the old project holds the parameter.
    return Row{n, t, V::Const, nullptr, key, nullptr, nullptr, index, nullptr, 0, value, nullptr, 0, 0.0, S::None};
}
constexpr Row constText(int n, const wchar_t* key, const wchar_t* text)
{
    return Row{n, T::String, V::Const, nullptr, key, nullptr, nullptr, 0, nullptr, 0, 0, text, 0, 0.0, S::None};
}
constexpr Row constDouble(int n, const wchar_t* key, double value)
{
    // The number goes into dConst, since iFallback is an integer and would lose fractions. Only
    // the Double target writes dConst.
    return Row{n, T::Double, V::Const, nullptr, key, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, 0, value, S::None};
}
constexpr Row scheme(int n, T t, V v, const wchar_t* path, const wchar_t* key)
{
    // The path goes into pScheme and the key within the scheme into pKey. It needs one of the
    // scheme targets or PreSel, because writeValue ignores pScheme for the plain ones.
    return Row{n, t, v, path, key, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, 0, 0.0, S::None};
}
constexpr Row schemeConst(int n, T t, const wchar_t* path, const wchar_t* key, int value)
{
    return Row{n, t, V::Const, path, key, nullptr, nullptr, 0, nullptr, 0, value, nullptr, 0, 0.0, S::None};
}
template <size_t N>
constexpr Row schemeMapped(int n, T t, V v, const wchar_t* path, const wchar_t* key, const M (&map)[N], int fallback)
{
    return Row{n, t, v, path, key, nullptr, nullptr, 0, map, count(map), fallback, nullptr, 0, 0.0, S::None};
}
constexpr Row layerVisible(int n, int layerId, int otherParam)
{
    // There is no key: the layer id in iIndex names what is written, and writeValue narrows it to
    // short, so it must fit one. The layer is shown only if the own text reads as true and the
    // consulted parameter is not 0; for 1260, that is parameter 1254.
    return Row{n, T::LayerVisible, V::BoolAndParam, nullptr, nullptr, nullptr, nullptr, layerId, nullptr, 0,
               0, nullptr,         otherParam,      0.0,     S::None};
}
constexpr Row special(int n, S s, const wchar_t* key = nullptr, int param = 0)
{
    // Uses the value rule None because convertWithoutValue hands the row to convertSpecial before
    // a value is computed. For the same reason readsANumber is false for it, and a conversion that
    // needs a number has to check the text itself.
    return Row{n, T::Special, V::None, nullptr, key, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, param, 0.0, s};
}
constexpr Row generic(int n, T t, const wchar_t* key = nullptr)
{
    // The key may be left out for None and Generic, but GenericCopy and GenericFormName need one,
    // as it replaces the target of the copied entry.
    return Row{n, t, V::None, nullptr, key, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, 0, 0.0, S::None};
}

// These three paths must equal the ones in ZefProjektParam.cpp for which import creates the scheme
// "VEMORA5" beforehand. With a differing path the writes would miss that scheme.
constexpr const wchar_t* kNumbering = L"CableLog.CableNumberingScheme";
constexpr const wchar_t* kAutoSelection = L"CableLog.CableAutoSelectionScheme";
constexpr const wchar_t* kCreate = L"CableLog.CableCreateScheme";
// Five parameters work on this one mask. 1210 writes it anew, the others read it, change bits and
// write it back, so 1210 has to come first, and 1369 after 1368, whose bits it follows. With 1210
// at "K" the mask is 258; 1368 at 1 adds bit 2 and makes it 262; 1369 at 1 then adds bit 22 and
// makes it 4194566.
constexpr const wchar_t* kBitMask = L"EsCrossReference.ContactImage.ContactorDisplayBitMask";

// ---- the rows ------------------------------------------------------------

const Row s_rows[] = {
    // Cross references and contact images.
    special(1212, S::TableHeadings),
    constText(1212, L"EsCrossReference.Function.CrossReferencePrefix.DeviceList", L"^"),
    constText(1212, L"EsCrossReference.Function.CrossReferencePrefix.Circuit", L""),
    constText(1212, L"EsCrossReference.Function.CrossReferencePrefix.Overview", L""),
    constText(1212, L"EsCrossReference.Function.CrossReferencePrefix.PanelLayout", L""),
    constText(1212, L"EsCrossReference.Function.CrossReferencePrefix.CircuitSingleLine", L""),
    constant(1210, T::LayerTextSize, L"VEMORA460", 3),
    special(1210, S::ContactorDisplayBitMask, kBitMask),
    constant(1210, T::Long, L"EsCrossReference.ContactImage.MotorSwitchDisplayBitMask", 816),
    special(1368, S::ContactBits2And19, kBitMask),
    special(1369, S::ContactBits22And23, kBitMask),
    special(1372, S::ContactBits20And21, kBitMask),
    special(1373, S::ContactBits3And24, kBitMask),
    special(1270, S::ContactTableSize),
    mapped(1211, T::Bool, V::TextMap, L"EsCrossReference.Function.SuppressSamePageInCrossReference", s_map1211, 0),
    mapped(1213, T::Bool, V::TextMap, L"EsCrossReference.Function.ShowJustOneCrossReferencePerPlacementType",
           s_map1213JustOne, kZefConvSkip),
    mapped(1213, T::Bool, V::TextMap, L"EsCrossReference.Function.ShowCrossReferenceBlockAsRow", s_map1213AsRow, 1),
    special(1214, S::CrossReferenceBlock, L"EsCrossReference.Function", 1213),
    mapped(1218, T::Bool, V::IntMap, L"EsCrossReference.Interruptionpoint.DisplayDestinationAtChains", s_mapOneTo1, 0),
    mapped(1218, T::Bool, V::IntMap, L"EsCrossReference.Interruptionpoint.DisplayDestinationAtStars", s_mapOneTo1, 0),
    mapped(1219, T::Bool, V::TextMap, L"EsCrossReference.Interruptionpoint.ShowCrossReferenceBlockAsRow", s_map1219, 0),
    special(1220, S::CrossReferenceBlock, L"EsCrossReference.Interruptionpoint", 1219),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Circuit", 1, 0),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Circuit", 3, 1),
    mapped(1272, T::Int, V::TextMap, L"EsCrossReference.Function.ShowCrossReference.Circuit", s_map1272, 0, 2),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Circuit", 0, 3),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Circuit", 0, 4),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", 0, 0),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", 0, 1),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", 0, 2),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", 0, 3),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", 0, 4),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Overview", 1, 0),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Overview", 3, 1),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Overview", 0, 2),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Overview", 0, 3),
    constant(1272, T::Int, L"EsCrossReference.Function.ShowCrossReference.Overview", 0, 4),
    constant(1272, T::Bool, L"EsCrossReference.Format.ShowInBrackets", 0),
    mapped(1435, T::Bool, V::TextMap, L"EsCrossReference.Plc.ShowPairCrossreferenceOnCircuit", s_map1435, 0),
    mapped(1435, T::Bool, V::TextMap, L"EsCrossReference.Plc.ShowPairCrossreferenceOnPlcOverview", s_map1435, 1),
    mapped(1689, T::Int, V::IntMap, L"EsCrossReference.Function.ShowCrossReference.Circuit", s_map1689Circuit, 1),
    mapped(1689, T::Int, V::IntMap, L"EsCrossReference.Function.ShowCrossReference.CircuitSingleLine",
           s_map1689SingleLine, 2),
    special(1204, S::PageCounting),

    // Report forms.
    listed(1315, T::Int, V::IntMap, kForm, s_formKindsA, L".SameBlockOppress", s_mapZeroTo2, kZefConvSkip),
    mapped(1379, T::Int, V::IntMap, L"FormGeneratorGui.KqfForm_CONNECTIONLIST.SameBlockOppress", s_mapZeroTo2,
           kZefConvSkip),
    listed(1657, T::Int, V::IntMap, kForm, s_formKindsParts, L".SameBlockOppress", s_mapZeroTo2, kZefConvSkip),
    listed(1393, T::Bool, V::TextMap, kForm, s_formKindsB, L".ChildPages", s_mapTextOne, 0),
    listed(1392, T::Int, V::CharMap, kForm, s_formKindsB, L".ChildPagesChar", s_mapChildPagesChar, 2),
    mapped(1482, T::Int, V::CharMap, L"FormGeneratorGui.KqfForm_TABLEOFCONTENTS.ChildPagesChar", s_mapChildPagesChar,
           2),
    mapped(1701, T::Int, V::CharMap, L"FormGeneratorGui.KqfForm_STRUCTIDENTIFIEROVERVIEW.ChildPagesChar",
           s_mapChildPagesChar, 2),
    mapped(1707, T::Int, V::CharMap, L"FormGeneratorGui.KqfForm_REVISIONOVERVIEW.ChildPagesChar", s_mapChildPagesChar,
           2),
    generic(1761, T::None),
    mapped(1485, T::Int, V::IntMap, L"FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput", s_map1485, 15),
    listed(1397, T::Int, V::IntMap, kForm, s_formKinds1397, L".KindOfOutput", s_map1397, 1),
    listed(1712, T::Int, V::IntMap, kForm, s_formKinds1712, L".KindOfOutput", s_mapOneTo5, 0),
    mapped(1714, T::Int, V::IntMap, L"FormGeneratorGui.KqfForm_CABLEOVERVIEW.KindOfOutput", s_mapOneTo5, 0),
    listed(1620, T::Int, V::IntMap, kForm, s_formKinds1620, L".KindOfOutput", s_map1620, 2),
    mapped(1756, T::Int, V::IntMap, L"FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.KindOfOutput", s_map1397, 1),
    mapped(1713, T::Int, V::IntMap, L"FormGeneratorGui.KqfForm_CONNECTIONLIST.KindOfOutput", s_mapOneTo0, 1),
    generic(1382, T::Generic),
    generic(1382, T::GenericCopy, L"FormGeneratorGui.KqfForm_PLUGDIAGRAM.FormName"),
    generic(1387, T::GenericFormName, L"FormGeneratorGui.KqfForm_TERMINALCONNECTIONDIAGRAM.FormName"),
    generic(1387, T::GenericFormName, L"FormGeneratorGui.KqfForm_PLUGCONNECTIONDIAGRAM.FormName"),
    generic(1755, T::GenericFormName, L"FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.FormName"),
    special(1305, S::FuncTextReplace),

    // Cables, wires and connections.
    special(1303, S::ShieldName, L"CableLog.CableManuell.ShieldName"),
    special(1304, S::ShieldName, L"CableLog.CableManuell.ShieldName"),
    schemeMapped(1307, T::SchemeInt, V::IntMap, kNumbering, L"UsedNumberingFormat", s_map1307, 0),
    scheme(1309, T::SchemeString, V::Text, kNumbering, L"SeparateCharOfSourceAndTarget"),
    schemeMapped(1321, T::SchemeInt, V::IntMap, kNumbering, L"NumberFirstPlugConnected", s_mapZeroTo0, 2),
    schemeMapped(1682, T::SchemeInt, V::TextMap, kNumbering, L"SrcDestInBrackets", s_map1682, 0),
    scheme(1310, T::PreSel, V::Text, kAutoSelection, L"PreSelCables.CableType"),
    scheme(1311, T::PreSel, V::Text, kAutoSelection, L"PreSelCables.MultiCountOfWiresSeparated"),
    scheme(1311, T::SchemeUInt, V::Unsigned, kCreate, L"MaxWireForSubCable"),
    scheme(1312, T::PreSel, V::Text, kAutoSelection, L"PreSelCables.Crosssection"),
    scheme(1313, T::SchemeUInt, V::Unsigned, kAutoSelection, L"Reserve"),
    schemeConst(1313, T::SchemeBool, kAutoSelection, L"ReserveInPercent", 1),
    scheme(1314, T::SchemeUInt, V::Unsigned, kAutoSelection, L"MinValueForReserve"),
    scheme(1320, T::SchemeBool, V::Bool, kCreate, L"CreateOnlyManuellCables"),
    special(1324, S::UnitOfCableLength, L"CableLog.CableManuell.UnitOfCableLength"),
    special(1325, S::ElectricalWireUnit, L"EsConnection.Electrical.DefaultWireCrossSectionUnit"),
    listedPlain(1365, T::String, V::Text, kCraft, s_crafts, L".DefaultWireNumber"),
    special(1366, S::WireCrossSection),
    mapped(1295, T::Bool, V::IntMap, L"GedViewer.View.TurnConnectionName", s_mapOneTo1, 0),
    mapped(1295, T::Int, V::IntMap, L"TrDMProject.Configuration", s_mapOneTo1, 2),
    special(1223, S::OwnTargetCount),

    // Dimensions and layers.
    mapped(1227, T::Int, V::CharMap, L"DimensionLog.MeasureValue.Precision", s_map1227Precision, 2),
    mapped(1227, T::Bool, V::CharMap, L"DimensionLog.MeasureValue.SupressZeros", s_map1227Suppress, 1),
    mapped(1691, T::Int, V::IntMap, L"DimensionLog.MeasureValue.Unit", s_mapZeroTo1, 7),
    constant(1691, T::Bool, L"DimensionLog.MeasureValue.ShowUnits", 0),
    constDouble(1691, L"DimensionLog.DimensionLine.Extension", 0.0),
    plain(1247, T::LayerTextSize, V::TextSize, L"VEMORA440"),
    plain(1252, T::LayerTextSize, V::TextSize, L"VEMORA442"),
    layerVisible(1260, 500, 1254),
    layerVisible(1261, 504, 1254),
    layerVisible(1262, 501, 1254),
    layerVisible(1263, 502, 1254),
    layerVisible(1264, 503, 1254),
    layerVisible(1216, 403, 1253),
    layerVisible(1217, 422, 1252),
    layerVisible(1441, 425, 1276),
    layerVisible(1442, 429, 1276),

    // Device-tag checks.
    mapped(1513, T::Int, V::IntMap, L"XDtcDeviceTagCheck.Hierarchy.AllowedLetters", s_mapZeroTo1, 2),
    constant(1513, T::Bool, L"XDtcDeviceTagCheck.Hierarchy.ActivateDeviceTagCheck", 1),
    mapped(1515, T::Bool, V::IntMap, L"XDtcDeviceTagCheck.Hierarchy.AllowUserCharacters", s_mapZeroTo0, 1),
    constant(1515, T::Bool, L"XDtcDeviceTagCheck.Hierarchy.AllowSpecialCharacters", 0),
    plain(1516, T::String, V::Text, L"XDtcDeviceTagCheck.Hierarchy.UserCharacters"),
    plain(1517, T::Int, V::Integer, L"XDtcDeviceTagCheck.Electrical.DeviceTag.AllowedLetters"),
    constant(1517, T::Bool, L"XDtcDeviceTagCheck.Electrical.ActivateDeviceTagCheck", 1),
    mapped(1519, T::Bool, V::IntMap, L"XDtcDeviceTagCheck.Electrical.DeviceTag.AllowUserCharacters", s_mapZeroTo0, 1),
    constant(1519, T::Bool, L"XDtcDeviceTagCheck.Electrical.DeviceTag.AllowSpecialCharacters", 0),
    plain(1520, T::String, V::Text, L"XDtcDeviceTagCheck.Electrical.DeviceTag.UserCharacters"),
    mapped(1521, T::Int, V::IntMap, L"XDtcDeviceTagCheck.Electrical.Counter.AllowedLetters", s_mapZeroTo1, 2),
    mapped(1522, T::Bool, V::IntMap, L"XDtcDeviceTagCheck.Electrical.Counter.AllowSpecialCharacters", s_mapZeroTo0, 1),
    plain(1662, T::Int, V::Integer, L"XDtcDeviceTagCheck.Fluid.DeviceTag.AllowedLetters"),
    plain(1662, T::Bool, V::FluidFlag, L"XDtcDeviceTagCheck.Fluid.ActivateDeviceTagCheck"),
    mapped(1719, T::Bool, V::IntMap, L"XDtcDeviceTagCheck.Fluid.DeviceTag.AllowUserCharacters", s_mapZeroTo0, 1),
    constant(1719, T::Bool, L"XDtcDeviceTagCheck.Fluid.DeviceTag.AllowSpecialCharacters", 0),
    plain(1720, T::String, V::Text, L"XDtcDeviceTagCheck.Fluid.DeviceTag.UserCharacters"),
    mapped(1721, T::Int, V::IntMap, L"XDtcDeviceTagCheck.Fluid.Counter.AllowedLetters", s_mapZeroTo1, 2),
    mapped(1722, T::Bool, V::IntMap, L"XDtcDeviceTagCheck.Fluid.Counter.AllowSpecialCharacters", s_mapZeroTo0, 1),

    // Languages.
    special(1461, S::FirstLanguageList),
    special(1462, S::FirstLanguageList),
    special(1463, S::FirstLanguageList),
    special(1464, S::FirstLanguageList),
    special(1465, S::FirstLanguageList),
    special(1466, S::FirstLanguageList),
    special(1467, S::FirstLanguageList),
    special(1468, S::FirstLanguageList),
    special(1469, S::FirstLanguageList),
    special(1470, S::FirstLanguageList),
    special(1471, S::FirstLanguageList),
    special(1472, S::FirstLanguageList),
    special(1473, S::FirstLanguageList),
    special(1474, S::FirstLanguageList),
    special(1475, S::FirstLanguageList),
    special(1476, S::SecondLanguageList),

    // Wire numbering of the fluid crafts (only with fluid content; the generic
    // import otherwise). The index is the number of the scheme's name text.
    Row{1900, T::Special, V::None, nullptr, L"Hydraulics", nullptr, nullptr, ZefMessageId::CraftHydraulics.number,
        nullptr, 0, 0, nullptr, 0, 0.0, S::FluidWireNumbering},
    Row{1903, T::Special, V::None, nullptr, L"Pneumatics", nullptr, nullptr, ZefMessageId::CraftPneumatics.number,
        nullptr, 0, 0, nullptr, 0, 0.0, S::FluidWireNumbering},
    Row{1906, T::Special, V::None, nullptr, L"Lubrication", nullptr, nullptr, ZefMessageId::CraftLubrication.number,
        nullptr, 0, 0, nullptr, 0, 0.0, S::FluidWireNumbering},
    Row{1909, T::Special, V::None, nullptr, L"Cooling", nullptr, nullptr, ZefMessageId::CraftCooling.number, nullptr, 0,
        0, nullptr, 0, 0.0, S::FluidWireNumbering},
};

} // namespace

int ZefProjectParamConversionTable::getRowCount() { return static_cast<int>(sizeof(s_rows) / sizeof(s_rows[0])); }

// The index is not checked: it must lie from 0 to getRowCount() - 1.
const ZefProjectParamConversionRow& ZefProjectParamConversionTable::getRow(int i) { return s_rows[i]; }

// Scans from the top, so the table need not be sorted by number, and in fact is not: 1212 stands
// before 1210. For 1210 the scan sets iFirst to 6 and returns 3.
int ZefProjectParamConversionTable::findRows(int iNumber, int& iFirst)
{
    const int n = getRowCount();
    for (int i = 0; i < n; ++i) {
        if (s_rows[i].iNumber != iNumber)
            continue;
        // Counts only the first unbroken run. A row of the same number placed further down, after
        // another number, would never be applied.
        int j = i;
        while (j < n && s_rows[j].iNumber == iNumber)
            ++j;
        iFirst = i;
        return j - i;
    }
    // Here iFirst is one past the last row, so callers must look at the count before they pass it
    // to getRow; a loop over the range simply does not run.
    iFirst = n;
    return 0;
}

int ZefProjectParamConversionTable::getKeyCount(const ZefProjectParamConversionRow& row)
{
    // A row without a list counts as one even if it has no key, as the layer visibility rows do; a
    // count of 0 would keep convertRow from writing them.
    if (!row.pList)
        return 1;
    int n = 0;
    while (row.pList[n])
        ++n;
    return n;
}

EString ZefProjectParamConversionTable::getKey(const ZefProjectParamConversionRow& row, int i)
{
    // Without a list the index has no effect, and pKey is the full key rather than a suffix.
    if (!row.pList)
        return EString(row.pKey);
    // The index must be below getKeyCount, because the element at that position is the closing
    // nullptr.
    EString key(row.pPrefix ? row.pPrefix : L"");
    key += row.pList[i];
    key += row.pKey ? row.pKey : L"";
    return key;
}

const wchar_t* const* ZefProjectParamConversionTable::getCrafts() { return s_crafts; }

// Decides whether a text without a number is refused. In import a single such row is enough to
// hold back all rows of its parameter: the one map row of 1272 has the key "1", so a text such as
// "abc" also keeps the constant rows of 1272 from writing.
bool ZefProjectParamConversionTable::readsANumber(const ZefProjectParamConversionRow& row)
{
    auto isDigits = [](const wchar_t* text) {
        // An absent or empty key is no number. Signs and blanks are not accepted either, so a map
        // with the key "-1" would count as a map of texts.
        if (!text || !*text)
            return false;
        for (; *text; ++text)
            if (*text < L'0' || *text > L'9')
                return false;
        return true;
    };
    auto allKeys = [&row](auto isNumber) {
        for (int i = 0; i < row.iMapCount; ++i)
            if (!isNumber(row.pMap[i]))
                return false;
        // Without this test a row with an empty map would pass as numeric, since the loop finds
        // nothing to object to.
        return row.iMapCount > 0;
    };
    switch (row.eValue) {
    case ZefConvValue::Integer:
    case ZefConvValue::Unsigned:
    case ZefConvValue::Bool:
    case ZefConvValue::IntMap:
    case ZefConvValue::TextSize:
    case ZefConvValue::BoolAndParam:
        // These rules convert the text to a number or bool whatever the row's map holds, so the
        // map is not examined.
        return true;
    case ZefConvValue::TextMap:
        // Separates "0" and "1" of s_map1435, which make the row numeric, from "(" and "[" of
        // s_map1682, whose row takes any text and gives its fallback to an unknown one.
        return allKeys([&isDigits](const ZefConvMapEntry& e) { return isDigits(e.pText); });
    case ZefConvValue::CharMap:
        return allKeys([](const ZefConvMapEntry& e) { return e.iKey >= L'0' && e.iKey <= L'9'; });
    default:
        // Covers Text, Const, FluidFlag and None, which do not read the text as a number in
        // computeRowValue.
        return false;
    }
}
