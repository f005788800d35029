/*
 * Turns an old potential arrow into an interruption point and, where the table has a row for it, a
 * connection breaker. addEntry first collects the sort number, direction, set offset and symbol
 * choice; importComponent then creates and places the point, sorts and names it, selects its
 * property-instance set and places the breaker. Names listed in the shared set s_ipNamesToShorten
 * are cut before parsing, so that set has to be filled before the arrows are imported.
 */
#include "devices/ZefPotentialArrowInstance.h"

#include "devices/ZefIPNameParser.h"
#include "devices/ZefPotentialArrowTable.h"
#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ZefProject.h"

#include <objhandles/BaseHandle.h>

// Holds uncut full names, since adjustLongName looks up the full tag before changing it.
std::set<EString> ZefPotentialArrowInstance::s_ipNamesToShorten;

namespace {

constexpr long s_lLast = 2147483647L;
constexpr int s_iNamePartLength = 19;
const EPropDescr s_noDescr;

// Accepts digits, the underscore, ASCII letters and the Latin-1 letters; 0xD7 and 0xF7 are the
// multiplication and division signs inside that range.
bool isNameCharacter(wchar_t c)
{
    return EString::isDigit(c) || c == L'_' || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

// Where the name part of a potential name starts: after the first "-" when a plant or location
// stands before it (or nothing that names anything), else at the beginning.
int namePartStart(const EString& name)
{
    // Only the first dash counts. When it is missing or is the last character, the whole name is
    // the name part.
    const int iDash = name.findFirst(L'-');
    if (iDash < 0 || iDash == name.getLength() - 1)
        return 0;
    bool bStructure = false;
    bool bNamed = false;
    // Walks back from the dash. In "=A+B-X1" it meets "+" and the name part starts at index 5; in
    // "AB-C" it finds only name characters, so the name part starts at 0; in "-X1" nothing
    // precedes the dash and the start is 1.
    for (int i = iDash - 1; i >= 0; --i) {
        if (name[i] == L'=' || name[i] == L'+') {
            bStructure = true;
            break;
        }
        if (isNameCharacter(name[i]))
            bNamed = true;
    }
    return bStructure || !bNamed ? iDash + 1 : 0;
}

// Each record that the switch in addEntry accepts has a row here, so a change to one list needs
// the same change in the other.
constexpr ZefReaderRow s_aRows[] = {
    written(26)
        .naming(ZefNotConverted::What::Value)
        .note("the sort number: the interruption point's sort id, and "
              "property 24020 for sort number 0; one beyond what a sort id holds (0 to 65535) is named with the "
              "sort id written in its place"),
    written(284)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note("the direction and the set offset: the property-instance set and the connection breaker's place"),
    written(997048).naming(ZefNotConverted::What::Value).note("the alternative symbol: symbol 10 and its place"),
    silent(997004, "the old program's own record of a potential arrow, of which nothing is read"),
    silent(997010, "the old program's own record of a potential arrow, of which nothing is read"),
};

} // namespace

// Linked to the table of the base class, as addEntry also offers each record to the base class
// first.
const ZefReaderTable ZefPotentialArrowInstance::s_readerTable("ZefPotentialArrowInstance", s_aRows,
                                                              &ZefSymbolInstance::s_readerTable);

const ZefReaderTable& ZefPotentialArrowInstance::readerTable() const { return s_readerTable; }

ZefPotentialArrowInstance::ZefPotentialArrowInstance(ZefBaseDocument* pDocument) : ZefSymbolInstance(pDocument) {}

bool ZefPotentialArrowInstance::shortenLongName(EString& name, EString& cut)
{
    if (name.getLength() < s_iNamePartLength)
        return false;
    const int iStart = namePartStart(name);
    // Exactly 19 characters pass: the name then stays as it is, but cut is still filled, so it can
    // be compared with longer names.
    if (name.getLength() - iStart < s_iNamePartLength)
        return false;
    // With "=A+B-" before a name part of 25 characters, iStart is 5, cut takes indexes 5 to 23 and
    // the name keeps its first 24 characters. The structure in front does not count towards the
    // 19.
    cut = name.mid(iStart, s_iNamePartLength);
    name = name.left(iStart + s_iNamePartLength);
    return true;
}

bool ZefPotentialArrowInstance::addEntry(ZefEntry& entry)
{
    // A record the base class accepts never reaches the switch below.
    if (ZefSymbolInstance::addEntry(entry))
        return true;
    switch (entry.getRecordNumber()) {
    case 26:
        m_iSortNumber = entry.getFieldInt(0);
        return true;
    case 284:
        m_iDirection = entry.getFieldInt(0);
        m_iSetOffset = entry.getFieldInt(1);
        return true;
    // Any value other than 1 selects the normal symbol.
    case 997048:
        m_bAlternativeSymbol = entry.getFieldInt(0) == 1;
        return true;
    case 997004:
    case 997010:
        // The old program's own records of a potential arrow, of which nothing is read: taken
        // without a word.
        return true;
    default:
        return false;
    }
}

bool ZefPotentialArrowInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    InterruptionPointHandle hIP = DMInterruptionPoint::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hIP.isValid(), L"ZefPotentialArrowInstance", 217);
    m_hInterruptionPoint = hIP;
    // Ends with the same result as a full import, but before any of the arrow's records is taken.
    if (!hIP.isValid())
        return true;
    const ZefProject* pProject = getZefProject();
    const bool bVariant = pProject && pProject->getPlacementVariantFlag();
    const int n = getSchaltzeichenNummer();

    // The alternative symbol sits one raster further on.
    take(997048);
    // Only -287 (in y) and -285 (in x) are shifted; -286 and -284 stay in place. The shift has to
    // precede createPlacement, which places the point.
    if (m_bAlternativeSymbol && n == -287)
        setYPos(getSignedYPos() + 320);
    else if (m_bAlternativeSymbol && n == -285)
        setXPos(getSignedXPos() + 320);
    createPlacement(hDocument, hIP, bVariant ? 1 : 0);
    if (m_bAlternativeSymbol) {
        // Reads the symbol data back and changes only its id, so its other values are kept; this
        // needs the placement made before.
        DMSymbolData symbol = hIP.getSymbolData();
        symbol.setSymbolId(10);
        hIP.setSymbolData(symbol);
    }

    // A sort number beyond what a sort id holds is written as the sort id it wraps to, and named.
    const long long wanted = static_cast<long long>(m_iSortNumber) + DMInterruptionPoint::StandardSortId - 1;
    // The sum is formed in long long so that it cannot overflow, and the cast keeps its low 16
    // bits: 65536 becomes 0 and -1 becomes 65535. The comparison below detects such a wrap.
    const auto sortId = static_cast<unsigned short>(wanted);
    hIP.setSortId(sortId);
    if (sortId == wanted)
        take(26);
    else
        recordsRead().takeLastNamed(
            {26}, ZefMessageId::NotConvertedBecause,
            ZefErrorManager::text(ZefMessageId::ReasonSortIdRange, EString::number(static_cast<long long>(sortId))));
    // Number 0 yields StandardSortId - 1, one below the default number 1. A parameter that is not
    // found also lets the mark be set.
    if (m_iSortNumber == 0) {
        EString first;
        // 24020: a mark of the first point of a name, left out when parameter 1219 is "0" (the
        // cross references of the block in one row).
        if (!ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::InterruptionPointBlockAsRow, first) ||
            first != L"0")
            hIP.setProperty(EPropDescr(24020, 0), 1);
    }

    // Must run before parseIPName, which reads the tags from the designation that may be cut here.
    adjustLongName(m_designation, hIP);
    ZefTagNames names;
    s_ipNameParser.parseIPName(m_designation, names.full, names.visible, names.rest, &names.fullRefused);
    nameFromDesignation(hIP, names, m_designation);

    // Direction 2 with offset 3 selects set 9 + 3 = 12. Without record 284 both values are 0 and
    // the result is 1, for which no set is selected.
    const unsigned char cSet = static_cast<unsigned char>(zefPotentialArrowSetBase(m_iDirection) + m_iSetOffset);
    take(284);
    if (cSet != 1)
        hIP.setSelectedPropertyInstanceSet(cSet);
    importPropertyInstanceMovements(hIP, true, EPropDescr(ZefPropertyId::DeviceTag, 0), s_noDescr,
                                    getDeviceTagPropertyInst(), false, eSymbolInstance);
    setCDPsForACLAttributes(hIP, false);
    placeConnectionBreaker(hDocument, ulDatabaseId);
    return true;
}

void ZefPotentialArrowInstance::adjustLongName(ZefDeviceDesignation& designation, const InterruptionPointHandle& hIP)
{
    if (s_ipNamesToShorten.count(designation.getRealBmk()) == 0)
        return;
    // Works on copies, so a return before the end leaves both tags of the designation as they
    // were. They are replaced together, and only when both yield the same 19 characters.
    EString visible = designation.getVisibleBmk();
    EString full = designation.getRealBmk();
    EString visibleCut, fullCut;
    if (!shortenLongName(visible, visibleCut) || !shortenLongName(full, fullCut) || visibleCut != fullCut)
        return;
    // A visible tag whose name part has exactly 19 characters is not changed by the cut and needs
    // no message.
    if (visible != designation.getVisibleBmk() && getZefProject())
        ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::PotentialNameShortened,
                                                            designation.getVisibleBmk() + L"|" + visible, hIP,
                                                            BaseHandle());
    designation.setVisibleBmk(visible);
    designation.setRealBmk(full);
}

void ZefPotentialArrowInstance::placeConnectionBreaker(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // The same direction that chose the property-instance set decides here whether there is a
    // breaker and on which side.
    const ZefConnectionBreakerRow* pOffset = zefConnectionBreakerOf(getSchaltzeichenNummer(), m_iDirection);
    if (!pOffset)
        return;
    SymbolReferenceHandle hConnectionBreaker = DMSymbolReference::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hConnectionBreaker.isValid(), L"ZefPotentialArrowInstance", 370);
    m_hConnectionBreaker = hConnectionBreaker;
    if (!hConnectionBreaker.isValid())
        return;
    hConnectionBreaker.setSymbolData(DMSymbolData(0, DMBaseSymbolLibrary::ConnectionBreaker, 0));
    EPoint position;
    if (m_pDocument)
        m_pDocument->computeSzPos(*this, position);
    // The table offsets are added to the position the document computes for this arrow, so the
    // breaker follows any shift that position includes.
    hConnectionBreaker.setX(position.getX() + pOffset->dX);
    hConnectionBreaker.setY(position.getY() + pOffset->dY);
    DmgDocumentHandle hTarget(hDocument);
    hTarget.addMember(hConnectionBreaker, false, true);
}
