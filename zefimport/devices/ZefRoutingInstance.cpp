/*
 * Turns a routing point of the old drawing into a host object, with its symbol number and position
 * choosing the path and its wiring mark choosing the wiring type. Reading the records comes first,
 * because the import relies on the number and the mark held by then. The import then either hands
 * the point to the base class as a fluid symbol or creates a symbol reference itself.
 */
#include "devices/ZefRoutingInstance.h"

#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefRoutingSymbolTable.h"
#include "document/ZefFluidCraft.h"
#include "frame/ZefEntry.h"
#include "frame/ZefTrace.h"

namespace {

constexpr long s_lLast = 2147483647L;

bool isOfKind(int iNumber, ZefRoutingKind eKind)
{
    // A number outside the table has no row and so is of no kind.
    const ZefRoutingRangeRow* pRow = zefRoutingRangeOf(iNumber);
    return pRow && pRow->kind == eKind;
}

constexpr ZefReaderRow s_aRows[] = {
    written(263)
        .naming(ZefNotConverted::What::Value)
        .note("the wiring mark: point wiring (-296 to -292) gives the symbol reference wiring type 2, any other mark "
              "3; a "
              "branch or crossing inside a fluid box becomes a fluid symbol without a wiring type"),
};

} // namespace

const ZefReaderTable ZefRoutingInstance::s_readerTable("ZefRoutingInstance", s_aRows,
                                                       &ZefSymbolInstance::s_readerTable);

const ZefReaderTable& ZefRoutingInstance::readerTable() const { return s_readerTable; }

bool ZefRoutingInstance::addEntry(ZefEntry& entry)
{
    if (ZefSymbolInstance::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 263)
        return false;
    // A point without record 263 keeps the mark 0, which is not point wiring and leads to wiring
    // type 3.
    m_iWiringMark = entry.getFieldInt(0);
    return true;
}

bool ZefRoutingInstance::isWinkel(int iNumber) { return isOfKind(iNumber, ZefRoutingKind::Angle); }

bool ZefRoutingInstance::isAbzweigung(int iNumber) { return isOfKind(iNumber, ZefRoutingKind::Branch); }

bool ZefRoutingInstance::isLeitungskreuz(int iNumber) { return isOfKind(iNumber, ZefRoutingKind::Crossing); }

bool ZefRoutingInstance::isRoutingInstance(int iNumber) { return zefRoutingRangeOf(iNumber) != nullptr; }

bool ZefRoutingInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // Inside a fluid box a branch or a crossing is a fluid symbol of the box's craft.
    const EPoint position = calcPosition(0);
    ZefFluidBoxManager* pFluidBoxes = ZefFluidBoxManager::getInstance();
    if (pFluidBoxes->isMember(position) && (isAbzweigung() || isLeitungskreuz())) {
        // The row is read before the number changes, since it is found by that number. For example
        // -258 becomes -327, while -295 has 0 in its row and stays -295.
        const ZefRoutingRangeRow* pRow = zefRoutingRangeOf(getSchaltzeichenNummer());
        if (pRow && pRow->iFluidNumber != 0)
            setSchaltzeichenNummer(pRow->iFluidNumber);
        setBauteilTyp(ZefFluidCraft::graphicComponentTypeOf(pFluidBoxes->getCraftType(position)));
        ZefSymbolInstance::importComponent(hDocument, hDocument.getDatabaseId());
        if (m_hFunction.isValid())
            m_hFunction.setMainFunction(false);
        return true;
    }

    SymbolReferenceHandle hInstance = DMSymbolReference::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hInstance.isValid(), L"ZefRoutingInstance", 224);
    hInstance.setSymbolWiringType(isPunktverdrahtung() ? 2 : 3);
    // The record counts as used only on this path, as the fluid symbol above does not look at the
    // mark.
    take(263);
    createPlacement(hDocument, hInstance, 0);
    setCDPsForACLAttributes(hInstance, true);
    return true;
}
