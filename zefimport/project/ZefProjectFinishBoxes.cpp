// Finishing passes of the boxes: graphical boxes are replaced by the graphics they draw, and
// functions without a symbol that share the name of a PLC box become PLC boxes drawn with the
// look of their own frame.

#include "forms/ZefGraphicalBoxEntry.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <drawmodel/DmgRectangleHandle.h>
#include <projmodel/DMFunctionQuery.h>
#include <sheetview/XGedPageProxy.h>

namespace {

// The function definition of a PLC box.
const wchar_t* const kPlcBoxFunctionDefinition = L"301.1.1";
// The layer of box frames.
const short kBoxFrameLayer = 306;

} // namespace

bool ZefProject::dissolveBoxReferences()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_vecBoxReferences.size()));
    AfInterfaceSmartPtr<XGedPageProxy> proxy(L"GedPageProxy", L"ZefProject", 4403);
    // Without the editor's page proxy the boxes stay as they are.
    if (proxy.isValid()) {
        for (ZefGraphicalBoxEntry& box : m_vecBoxReferences) {
            if (finishStopped())
                break;
            progress.step();
            box.replaceByGraphics(*proxy.get());
        }
    }
    m_vecBoxReferences.clear();
    return true;
}

bool ZefProject::adoptBoxRectangles()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapBoxFunctions.size()));
    for (const auto& entry : m_mapBoxFunctions) {
        if (finishStopped())
            break;
        progress.step();
        const DMFunctionHandle& box = entry.second;
        if (!box.isValid())
            continue;
        const DMSymbolData boxSymbol = box.getSymbolData();
        // The host answers the functions of a name from its index of names, so that asking for
        // every box takes time in proportion to the boxes and the functions they find.
        DMFunctionQuery sharing(box.getDatabaseId(), 0);
        sharing.getFunctionsByName(box.getFullName());
        for (DMFunctionHandle function : sharing) {
            DMSymbolData symbol = function.getSymbolData();
            if (!function.isValid() || symbol.getSymbolId() != 0 ||
                symbol.getSymbolLibId() != boxSymbol.getSymbolLibId())
                continue;
            adoptBoxRectangle(function, symbol);
        }
    }
    m_mapBoxFunctions.clear();
    return true;
}

void ZefProject::adoptBoxRectangle(DMFunctionHandle& function, DMSymbolData& symbol)
{
    const DmgRectangleHandle before = function.getEmbeddedRectangle();
    const short sColor = before.getColorId();
    const double dWidth = before.getWidth();
    const short sStyle = before.getStyleId();
    const double dFactor = before.getStyleFactor();
    const unsigned char cEndType = before.getEndType();
    const bool bVisible = before.getVisibilityFlag();
    function.setFctDefTag(DMFctDefTag(EString(kPlcBoxFunctionDefinition)));
    symbol.setSymbolId(1);
    function.setSymbolData(symbol);
    DmgRectangleHandle frame = function.getEmbeddedRectangle();
    frame.setAttributes(kBoxFrameLayer, sColor, sStyle, dWidth, dFactor);
    frame.setEndType(cEndType);
    frame.setVisibilityFlag(bVisible);
}
