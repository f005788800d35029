/*
 * Imports a shield by reading its drawn line and building a function whose embedded shielding
 * covers an area derived from that line. The line end read from record 104 serves twice: its raw
 * offsets give the direction, and the same offsets converted by the document give the area. The
 * function has to exist before its shielding can be fetched and given the line attributes, which
 * wait in the object from reading until then.
 */
#include "devices/ZefShieldInstance.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"

#include <modelcore/DMSettingNodeHandle.h>

#include <cmath>

namespace {
constexpr long s_lLast = 2147483647L;
constexpr short s_sShieldLayer = 314;

constexpr ZefReaderRow s_aRows[] = {
    written(104)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note(
            "the shield's line: its end gives the direction and the extent of the shielding, the rest the shielding's "
            "line attributes"),
};
} // namespace

const ZefReaderTable ZefShieldInstance::s_readerTable("ZefShieldInstance", s_aRows, &ZefSymbolInstance::s_readerTable);

const ZefReaderTable& ZefShieldInstance::readerTable() const { return s_readerTable; }

ZefShieldInstance::ZefShieldInstance(ZefBaseDocument* pDocument) : ZefSymbolInstance(pDocument)
{
    m_lineAttributes.setLayer(s_sShieldLayer);
}

bool ZefShieldInstance::addEntry(ZefEntry& entry)
{
    if (ZefSymbolInstance::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 104)
        return false;
    m_lineAttributes.readLineRecord(entry, m_iLineEndX, m_iLineEndY);
    return true;
}

int ZefShieldInstance::directionOf(int iDx, int iDy)
{
    // Equal offsets count as horizontal, so (5, 5) gives 0, while (3, -7) gives 1.
    if (std::abs(iDx) >= std::abs(iDy))
        return iDx > 0 ? 0 : 2;
    return iDy > 0 ? 3 : 1;
}

bool ZefShieldInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hShieldFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hShieldFunction.isValid(), L"ZefShieldInstance", 83);
    m_hFunction = hShieldFunction;

    const int iDirection = directionOf(m_iLineEndX, m_iLineEndY);
    setSymbolWinkel(iDirection);
    createPlacement(hDocument, hShieldFunction, 0);
    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(getSchaltzeichenNummer());
    // Without a valid mapping for the symbol number the function keeps the definition it was
    // created with.
    if (pTag && pTag->isValidTag())
        hShieldFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);
    setLogicalName(hShieldFunction, EPropertyList(), EPropertyList(), EString());

    DMSettingNodeHandle node(static_cast<DbDatabaseId>(ulDatabaseId), L"CableLog.CableManuell");
    hShieldFunction.setDefinitionNameText(0, node.getStringSetting(L"ShieldName", 0));

    // The shielding spans the drawn line and reaches across the cables: a horizontal one by
    // the page's value 11051, a vertical one by its own length.
    EPoint p(0.0, 0.0);
    EPoint q;
    if (m_pDocument)
        m_pDocument->computeRelativePoint(m_iLineEndX, m_iLineEndY, q);
    if (iDirection == 0 || iDirection == 2) {
        double w = 0.0;
        hDocument.getProperty(EPropDescr(ZefPropertyId::PageGridSize, 0), w);
        // Half of the cross offset is taken from both corners, which centres the area on the
        // line's start. With q at (40, 6), w at 4 and direction 0, p becomes (0, -3) and q (44,
        // 3).
        const double h = q.getY() * 0.5;
        q.setX(iDirection == 0 ? q.getX() + std::fabs(w) : q.getX() - std::fabs(w));
        p.setY(p.getY() - h);
        q.setY(q.getY() - h);
    } else {
        const double h = q.getX() * 0.5;
        // This has to run before q's x is shifted, because afterwards x holds only half the offset
        // and the area would grow by half as much.
        q.setY(iDirection == 1 ? q.getY() + std::fabs(q.getX()) : q.getY() - std::fabs(q.getX()));
        p.setX(p.getX() - h);
        q.setX(q.getX() - h);
    }
    hShieldFunction.setLogicalArea(p, q);
    if (m_pDocument)
        m_pDocument->addCableDefinitionLineOrShielding(hShieldFunction);
    DmgShieldingHandle hShielding = hShieldFunction.getEmbeddedShielding();
    m_lineAttributes.applyTo(hShielding);
    take(104);

    hShieldFunction.setProperty(EPropDescr(ZefPropertyId::FunctionFlag20021, 0), true);
    // The switch has to precede the loop, which hides the instances of the set selected at that
    // moment.
    hShieldFunction.switchCurrentSelectedPropertySetToLocalInstances();
    for (DMContextPropertyInstanceHandle& hText : hShieldFunction.getPropertyInstances())
        hText.setInvisible(true);
    setCDPsForACLAttributes(hShieldFunction, false);
    return true;
}
