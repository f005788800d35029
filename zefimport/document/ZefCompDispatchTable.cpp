/*
 * Maps a symbol number n and a value t to the row that says which class to create. findRow walks
 * the table from the top and returns the first row whose range holds n and whose test, if it has
 * one, agrees. Row order is therefore part of the logic: narrow ranges must stand before the wide
 * ones that overlap them, and tested rows before the untested row of the same range. Each row with
 * a factory reaches its class through make, which gives all factories one signature.
 */
#include "document/ZefCompDispatchTable.h"

#include "devices/ZefAnbindungsPunkt.h"
#include "devices/ZefBoxInstance.h"
#include "devices/ZefCableInstance.h"
#include "devices/ZefGeraeteEndKlm.h"
#include "devices/ZefKlemmenleiste.h"
#include "devices/ZefPotentialArrowInstance.h"
#include "devices/ZefQuerschnittPunkt.h"
#include "devices/ZefRoutingInstance.h"
#include "devices/ZefShieldInstance.h"
#include "devices/ZefSteckerLeiste.h"
#include "devices/ZefSymbolInstance.h"
#include "devices/ZefTerminal.h"
#include "document/ZefBemassung.h"
#include "document/ZefBitmap.h"
#include "document/ZefConnectionDesignation.h"
#include "document/ZefDrawString.h"
#include "document/ZefHyperlink.h"
#include "document/ZefMountingPlateCaption.h"
#include "document/ZefOldLine.h"
#include "document/ZefSonderText.h"
#include "document/ZefText.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefMessageId.h"

#include <climits>

namespace {

// Old symbol numbers of the classes of their own between -998 and -256.
bool isRoutingNumber(int n, int) { return ZefRoutingInstance::isRoutingInstance(n); }
// Shares its range with the routing test, whose row stands earlier: a number that both accept
// becomes a routing point.
bool isPotentialArrowNumber(int n, int) { return ZefPotentialArrowInstance::isPotentialArrowInstance(n); }
// Asked last of the three tests for -998 to -256; a number it also refuses falls to the plain
// ZefSymbolInstance row of that range.
bool isDeviceEndTerminalNumber(int n, int) { return ZefGeraeteEndKlm::isGeraeteEndKlm(n); }

// The only test that looks at t: for numbers from 0 up, t alone decides between ZefTerminal and
// ZefSymbolInstance.
bool isTerminalOrPin(int, int t) { return ZefBaseObject::checkBtFlagForTerminalOrPin(t); }

// The createObject functions return pointers to different classes, so their addresses would not
// fit one pointer type in the rows. This wrapper converts the result to the base class and passes
// ownership to the caller. T must derive from ZefBaseComponent.
template <class T> std::unique_ptr<ZefBaseComponent> make(ZefBaseDocument* pDocument)
{
    return T::createObject(pDocument);
}

// Wiring a class in: give its row the class's createObject (and its test).
constexpr ZefCompDispatchRow s_aRows[] = {
    {-999, -999, "ZefText", &make<ZefText>, nullptr, false, ZefMessageId::KindText},
    {-90, -90, "ZefText", &make<ZefText>, nullptr, false, ZefMessageId::KindText},
    {-84, -84, "ZefText", &make<ZefText>, nullptr, false, ZefMessageId::KindText},
    {INT_MIN, -1000, "ZefSonderText", &make<ZefSonderText>, nullptr, false, ZefMessageId::KindSpecialText},
    {-308, -308, "ZefQuerschnittPunkt", &make<ZefQuerschnittPunkt>, nullptr, false,
     ZefMessageId::KindCrossSectionPoint},
    {-255, -255, "ZefAnbindungsPunkt", &make<ZefAnbindungsPunkt>, nullptr, false, ZefMessageId::KindConnectionPoint},
    {-200, -198, "ZefConnectionDesignation", &make<ZefConnectionDesignation>, nullptr, false,
     ZefMessageId::KindConnectionDesignation},
    {-128, -128, "ZefDrawString", &make<ZefDrawString>, nullptr, false, ZefMessageId::KindDrawingString},
    {-111, -110, "ZefBemassung", &make<ZefBemassung>, nullptr, false, ZefMessageId::KindDimension},
    {-105, -105, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false, ZefMessageId::KindGroupBox},
    {-94, -94, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false, ZefMessageId::KindLocationBox},
    {-22, -21, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false, ZefMessageId::KindBox},
    // What a box of -20 should become is not known: it is reported as not converted.
    {-20, -20, "ZefBoxInstance", nullptr, nullptr, false, ZefMessageId::KindNotConverted},
    {-19, -19, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false, ZefMessageId::KindMacroBox},
    {-14, -10, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false, ZefMessageId::KindBox},
    {-104, -104, "ZefMountingPlateCaption", &make<ZefMountingPlateCaption>, nullptr, false,
     ZefMessageId::KindMountingPlateCaption},
    {-103, -103, "ZefHyperlink", &make<ZefHyperlink>, nullptr, false, ZefMessageId::KindHyperlink},
    {-102, -102, "ZefBitmap", &make<ZefBitmap>, nullptr, false, ZefMessageId::KindBitmap},
    {-93, -93, "ZefCableInstance", &make<ZefCableInstance>, nullptr, false, ZefMessageId::KindCable},
    {-82, -81, "ZefCableInstance", &make<ZefCableInstance>, nullptr, false, ZefMessageId::KindConnectionDefinitionLine},
    {-92, -92, "ZefSteckerLeiste", &make<ZefSteckerLeiste>, nullptr, false, ZefMessageId::KindPlugDefinitionText},
    {-91, -91, "ZefKlemmenleiste", &make<ZefKlemmenleiste>, nullptr, false,
     ZefMessageId::KindTerminalStripDefinitionText},
    {-83, -83, "ZefShieldInstance", &make<ZefShieldInstance>, nullptr, false, ZefMessageId::KindShield},
    {-76, -76, "ZefOldLine", &make<ZefOldLine>, nullptr, false, ZefMessageId::KindOldLine},
    {-254, -1, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, true, ZefMessageId::KindPlacedSymbol},
    {-998, -256, "ZefRoutingInstance", &make<ZefRoutingInstance>, &isRoutingNumber, false,
     ZefMessageId::KindRoutingPoint},
    {-998, -256, "ZefPotentialArrowInstance", &make<ZefPotentialArrowInstance>, &isPotentialArrowNumber, false,
     ZefMessageId::KindPotentialArrow},
    {-998, -256, "ZefGeraeteEndKlm", &make<ZefGeraeteEndKlm>, &isDeviceEndTerminalNumber, false,
     ZefMessageId::KindDeviceEndTerminal},
    {-998, -256, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, false, ZefMessageId::KindPlacedSymbol},
    {0, INT_MAX, "ZefTerminal", &make<ZefTerminal>, &isTerminalOrPin, false, ZefMessageId::KindTerminalOrPin},
    {0, INT_MAX, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, false, ZefMessageId::KindPlacedSymbol},
};

// Taken from the array itself, so that adding a row needs no second change.
constexpr int s_iRowCount = static_cast<int>(sizeof(s_aRows) / sizeof(s_aRows[0]));

} // namespace

int ZefCompDispatchTable::getRowCount() { return s_iRowCount; }

// The index is not checked: i must lie between 0 and getRowCount() - 1. The reference stays valid,
// since the table is static.
const ZefCompDispatchRow& ZefCompDispatchTable::getRow(int i) { return s_aRows[i]; }

// The row found may have no factory: -20 has a null pointer there, so a caller must check it
// before calling. That row keeps -20 from falling through to the symbol row of -254 to -1.
const ZefCompDispatchRow& ZefCompDispatchTable::findRow(int n, int t)
{
    // For example, -111 skips eight rows and stops at ZefBemassung, while -100 matches no narrow
    // row and ends at the ZefSymbolInstance row of -254 to -1. That row carries true in its flag
    // and the other two ZefSymbolInstance rows false, so the three are not interchangeable.
    for (const ZefCompDispatchRow& row : s_aRows) {
        if (n < row.iFrom || n > row.iTo)
            continue;
        // A row without a test accepts its whole range, and a refused test only moves the search
        // on to the next row.
        if (row.pfnTest && !row.pfnTest(n, t))
            continue;
        return row;
    }
    return s_aRows[s_iRowCount - 1]; // every int is covered above; kept for safety
}
