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

#include <climits>

namespace {

// Old symbol numbers of the classes of their own between -998 and -256.
bool isRoutingNumber(int n, int) { return ZefRoutingInstance::isRoutingInstance(n); }
bool isPotentialArrowNumber(int n, int) { return ZefPotentialArrowInstance::isPotentialArrowInstance(n); }
bool isDeviceEndTerminalNumber(int n, int) { return ZefGeraeteEndKlm::isGeraeteEndKlm(n); }

bool isTerminalOrPin(int, int t) { return ZefBaseObject::checkBtFlagForTerminalOrPin(t); }

template <class T> std::unique_ptr<ZefBaseComponent> make(ZefBaseDocument* pDocument)
{
    return T::createObject(pDocument);
}

// Wiring a class in: give its row the class's createObject (and its test).
constexpr ZefCompDispatchRow s_aRows[] = {
    {-999, -999, "ZefText", &make<ZefText>, nullptr, false},
    {-90, -90, "ZefText", &make<ZefText>, nullptr, false},
    {-84, -84, "ZefText", &make<ZefText>, nullptr, false},
    {INT_MIN, -1000, "ZefSonderText", &make<ZefSonderText>, nullptr, false},
    {-308, -308, "ZefQuerschnittPunkt", &make<ZefQuerschnittPunkt>, nullptr, false},
    {-255, -255, "ZefAnbindungsPunkt", &make<ZefAnbindungsPunkt>, nullptr, false},
    {-200, -198, "ZefConnectionDesignation", &make<ZefConnectionDesignation>, nullptr, false},
    {-128, -128, "ZefDrawString", &make<ZefDrawString>, nullptr, false},
    {-111, -110, "ZefBemassung", &make<ZefBemassung>, nullptr, false},
    {-105, -105, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false},
    {-94, -94, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false},
    {-22, -21, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false},
    // What a box of -20 should become is not known: it is reported as not converted.
    {-20, -20, "ZefBoxInstance", nullptr, nullptr, false},
    {-19, -19, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false},
    {-14, -10, "ZefBoxInstance", &make<ZefBoxInstance>, nullptr, false},
    {-104, -104, "ZefMountingPlateCaption", &make<ZefMountingPlateCaption>, nullptr, false},
    {-103, -103, "ZefHyperlink", &make<ZefHyperlink>, nullptr, false},
    {-102, -102, "ZefBitmap", &make<ZefBitmap>, nullptr, false},
    {-93, -93, "ZefCableInstance", &make<ZefCableInstance>, nullptr, false},
    {-82, -81, "ZefCableInstance", &make<ZefCableInstance>, nullptr, false},
    {-92, -92, "ZefSteckerLeiste", &make<ZefSteckerLeiste>, nullptr, false},
    {-91, -91, "ZefKlemmenleiste", &make<ZefKlemmenleiste>, nullptr, false},
    {-83, -83, "ZefShieldInstance", &make<ZefShieldInstance>, nullptr, false},
    {-76, -76, "ZefOldLine", &make<ZefOldLine>, nullptr, false},
    {-254, -1, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, true},
    {-998, -256, "ZefRoutingInstance", &make<ZefRoutingInstance>, &isRoutingNumber, false},
    {-998, -256, "ZefPotentialArrowInstance", &make<ZefPotentialArrowInstance>, &isPotentialArrowNumber, false},
    {-998, -256, "ZefGeraeteEndKlm", &make<ZefGeraeteEndKlm>, &isDeviceEndTerminalNumber, false},
    {-998, -256, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, false},
    {0, INT_MAX, "ZefTerminal", &make<ZefTerminal>, &isTerminalOrPin, false},
    {0, INT_MAX, "ZefSymbolInstance", &make<ZefSymbolInstance>, nullptr, false},
};

constexpr int s_iRowCount = static_cast<int>(sizeof(s_aRows) / sizeof(s_aRows[0]));

} // namespace

int ZefCompDispatchTable::getRowCount() { return s_iRowCount; }

const ZefCompDispatchRow& ZefCompDispatchTable::getRow(int i) { return s_aRows[i]; }

const ZefCompDispatchRow& ZefCompDispatchTable::findRow(int n, int t)
{
    for (const ZefCompDispatchRow& row : s_aRows) {
        if (n < row.iFrom || n > row.iTo)
            continue;
        if (row.pfnTest && !row.pfnTest(n, t))
            continue;
        return row;
    }
    return s_aRows[s_iRowCount - 1]; // every int is covered above; kept for safety
}
