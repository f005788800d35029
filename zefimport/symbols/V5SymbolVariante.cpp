/*
 * Collects the records of one symbol variant, can turn, scale and clone it in old units, and
 * writes it as a variant of the host. addEntry fills the drawing elements, terminals and property
 * placements; importSymbolVariant then writes graphics, terminals and texts in one transaction.
 * Terminals are first written in the order of m_Terminals and afterwards renumbered, either by the
 * order table or by comparison with the base variant. For that comparison the base variant must
 * already be written, and its m_iMatchState carries the choice between turned and mirrored from
 * one variant to the next.
 */
#include "symbols/V5SymbolVariante.h"

#include "document/ZefDrawBaseElement.h"
#include "frame/ZefEntry.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefRecordsRead.h"
#include "frame/ZefTrace.h"
#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5TerminalOrderTable.h"

#include <attrlib/DMPropertyDefTable.h>
#include <drawmodel/DmgGroupHandle.h>
#include <layertools/EsgTools.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMContactImage.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <utility>

EPoint V5SymbolVariante::s_pntAnschlTextPos(2.3, 1.3);

namespace {

const double kPi = 3.14159265358979323846;

// Terminal directions of the host.
const char kUp = 1;
const char kRight = 2;
const char kDown = 4;
const char kLeft = 8;

// The value starts at 0, so a field that getFieldNumber leaves alone reads as 0.
int fieldInt(const ZefEntry& entry, int index)
{
    int value = 0;
    entry.getFieldNumber(index, value);
    return value;
}

// -v without overflow (the most negative number stays the most positive one).
int negated(int v) { return v == INT_MIN ? INT_MAX : -v; }

// The sum is formed in 64 bits and held to the range of int: INT_MAX plus 80 stays INT_MAX.
int addClamped(int v, int d)
{
    const long long sum = static_cast<long long>(v) + d;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
}

// Rounds to the nearest whole number, halves upwards: 5 by 0.5 gives 3, and -5 by 0.5 gives -2.
int scaled(int v, double dFactor)
{
    const double d = std::floor(v * dFactor + 0.5);
    // Written as a negated comparison so that a result that is not a number also ends here.
    // Casting such a value, or one out of range, to int would be undefined.
    if (!(d >= INT_MIN))
        return INT_MIN;
    if (!(d <= INT_MAX))
        return INT_MAX;
    return static_cast<int>(d);
}

// A terminal point moves from the symbol body to the end of its stub (outward) or back; only
// for a terminal with at most one direction.
void moveAlongStub(gfkanbindung& t, bool bOutward)
{
    if (t.flagCount() > 1)
        return;
    // In old units y grows downwards, so up means a smaller y: outward is 160 units for up and 80
    // for left or right. A terminal pointing down has no stub and stays. Outward and then back
    // with the same direction gives the first point again, unless a coordinate was clamped.
    const int d = bOutward ? 40 : -40;
    if (t.up)
        t.y = addClamped(t.y, -4 * d);
    else if (t.left)
        t.x = addClamped(t.x, -2 * d);
    else if (t.right)
        t.x = addClamped(t.x, 2 * d);
}

using What = ZefNotConverted::What;

constexpr const char* kDrawing = "a drawing command: the variant's graphics, taken when the variant closes";

// The rows name the same records as the switch in addEntry, so a change to one needs the same
// change in the other.
constexpr ZefReaderRow s_aRows[] = {
    written(1106, 1107)
        .allFields()
        .naming(What::Value)
        .note("the places of the variant's main and second texts: the positions of its property texts, taken when "
              "the variant closes"),
    silent(1108, 1109,
           "the extent of the variant's drawing, which the old program computed from it: the new library takes the "
           "drawing itself (the height in 1109 places the connection texts of some symbols)"),
    written(1110).allFields().naming(What::Value).note(kDrawing),
    written(1110001, 1110019).allFields().naming(What::Value).note(kDrawing),
    written(1110254).allFields().naming(What::Value).note(kDrawing),
    written(1111)
        .allFields()
        .naming(What::Value)
        .note("a terminal: a connection point of the variant, taken when the "
              "variant closes (fields 6 to 9 are the old program's own values "
              "of the terminal, which no step reads)"),
    written(997032)
        .allFields()
        .naming(What::Value)
        .note("a property placement: a property text of the variant, taken "
              "when the variant closes"),
    silent(997033, "kept by the old program for its own editor: nothing of it is read"),
    written(997039).naming(What::Value).note("the default property set of the variant, taken when the variant closes"),
    written(997041)
        .naming(What::Value)
        .note("the forced layer of the variant's graphics, taken when the variant "
              "closes"),
};

} // namespace

const ZefReaderTable V5SymbolVariante::s_readerTable("V5SymbolVariante", s_aRows);

std::unique_ptr<V5SymbolVariante> V5SymbolVariante::createObject(const V5Symbol* pSymbol, int iVariantNumber,
                                                                 bool bFluid)
{
    // The constructor is private to this factory, out of std::make_unique's reach.
    return std::unique_ptr<V5SymbolVariante>(new V5SymbolVariante(pSymbol, iVariantNumber, bFluid));
}

// The variant keeps a plain pointer to its symbol and asks it later for type, layer, name and
// number, so the symbol must outlive it. The pointer may be null; the getters then use fixed
// defaults.
V5SymbolVariante::V5SymbolVariante(const V5Symbol* pSymbol, int iVariantNumber, bool bFluid)
    : m_iVariantNumber(iVariantNumber), m_pSymbol(pSymbol), m_bFluid(bFluid)
{
    if (pSymbol && pSymbol->isSpecialSymbol()) {
        // The standard symbol library keeps the terminals in the order of the file.
        m_TerminalOrder = V5TerminalOrder(false);
        // The list has gaps (16, 18 and 20 are left out), so it cannot be written as a range.
        switch (pSymbol->getSymbolType()) {
        case 13:
        case 14:
        case 15:
        case 17:
        case 19:
        case 21:
        case 22:
        case 23:
            setForceLineAttributesByLayer(true);
            break;
        default:
            break;
        }
    }
}

V5SymbolVariante::~V5SymbolVariante() = default;

// Turns a point in old units into millimetres of the host. The sign of y changes because y grows
// downwards in the old drawing and upwards in the host's.
void V5SymbolVariante::computePoint(int x, int y, EPoint& result) const
{
    // 0.0 - v keeps a zero positive, so that the library file never says -0.
    result = EPoint(ZefOldUnit::toMillimetres(x), 0.0 - ZefOldUnit::toMillimetres(y));
}

void V5SymbolVariante::computeSize(int iLength, double& dResult) const { dResult = ZefOldUnit::toMillimetres(iLength); }

short V5SymbolVariante::getStandardLayer() const { return m_pSymbol ? m_pSymbol->getCurrentLayer() : 300; }

V5SymbolType V5SymbolVariante::getSymbolType() const
{
    // Without a symbol the type is 12, which has no row in the host type and layer tables and so
    // gets their defaults.
    return m_pSymbol ? m_pSymbol->getSymbolType() : static_cast<V5SymbolType>(12);
}

bool V5SymbolVariante::isNonEmptyVariant() const
{
    // Only terminals, graphics and property placements count. A variant with nothing but extents
    // or text places is still empty.
    return !m_Terminals.empty() || containsGraphicalElements() || !m_PropertyPlacements.empty();
}

// Gives the way from the symbol body to the end of the terminal's stub in millimetres of the host,
// where up is positive. Type 0 has 1 mm on every side; the other types have 4 up, 2 to the sides
// and none down. A terminal pointing up at (10, 20) thus ends at (10, 21) for type 0 and at (10,
// 24) for the others.
void V5SymbolVariante::getTermAdjustment(char cDirection, double& dx, double& dy) const
{
    dx = 0.0;
    dy = 0.0;
    const bool bType0 = getSymbolType() == 0;
    switch (cDirection) {
    case kUp:
        dy = bType0 ? 1.0 : 4.0;
        break;
    case kRight:
        dx = bType0 ? 1.0 : 2.0;
        break;
    case kLeft:
        dx = bType0 ? -1.0 : -2.0;
        break;
    case kDown:
        dy = bType0 ? -1.0 : 0.0;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- records

bool V5SymbolVariante::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    switch (iRecord) {
    case 1106:
    case 1107:
        // A record with too few fields is still answered with true, here and in the cases below,
        // but changes nothing.
        if (entry.getFieldCount() >= 4) {
            int* pTarget = iRecord == 1106 ? m_MainTextPos : m_SecondTextPos;
            for (int i = 0; i < 4; ++i)
                pTarget[i] = fieldInt(entry, i);
        }
        return true;
    case 1108:
    case 1109:
        if (entry.getFieldCount() >= 2) {
            int* pTarget = iRecord == 1108 ? m_Extent1108 : m_Extent1109;
            pTarget[0] = fieldInt(entry, 0);
            pTarget[1] = fieldInt(entry, 1);
        }
        return true;
    case 1111:
        if (entry.getFieldCount() >= 10) {
            gfkanbindung terminal;
            terminal.x = fieldInt(entry, 0);
            terminal.y = fieldInt(entry, 1);
            terminal.right = fieldInt(entry, 2);
            terminal.up = fieldInt(entry, 3);
            terminal.left = fieldInt(entry, 4);
            terminal.down = fieldInt(entry, 5);
            for (int i = 0; i < 4; ++i)
                terminal.values[i] = fieldInt(entry, 6 + i);
            // The text place is optional: a record of 10 or 11 fields gives a terminal that keeps
            // its default textX and textY.
            if (entry.getFieldCount() >= 12) {
                terminal.textX = fieldInt(entry, 10);
                terminal.textY = fieldInt(entry, 11);
            }
            addTerminal(terminal);
        }
        return true;
    case 997032:
        addPropertyPlacement(entry);
        return true;
    case 997033:
        return true; // kept by the old generation for its own editor
    case 997039:
        entry.getFieldNumber(0, m_iDefaultPropSet);
        return true;
    case 997041:
        setForcedLayer(EsgTools::getDefaultLayerId(entry.getField(0)));
        return true;
    default:
        // Drawing commands share one handler, which decides the answer. Any other number is
        // refused with false.
        if (iRecord == 1110 || (iRecord >= 1110001 && iRecord <= 1110019) || iRecord == 1110254)
            return processDrawCommand(entry);
        return false;
    }
}

void V5SymbolVariante::addTerminal(const gfkanbindung& terminal)
{
    // upper_bound needs m_Terminals to be ordered by m_TerminalOrder and puts a new terminal
    // behind its equals, so equal terminals keep the order of the file. An order that ranks no
    // terminal before another thus appends each one. m_TerminalList keeps the file order in any
    // case.
    m_Terminals.insert(std::upper_bound(m_Terminals.begin(), m_Terminals.end(), terminal, m_TerminalOrder), terminal);
    m_TerminalList.push_back(terminal);
}

void V5SymbolVariante::addPropertyPlacement(const ZefEntry& entry)
{
    V5PropertyPlacement placement;
    placement.m_iConfiguration = fieldInt(entry, 0);
    const int iReference = fieldInt(entry, 1);
    // 255 is not a reference point but marks the placement as the master.
    if (iReference == 255)
        placement.m_bMaster = true;
    else
        placement.m_cReferencePoint = static_cast<std::uint8_t>(iReference);
    placement.m_iX = fieldInt(entry, 2);
    placement.m_iY = fieldInt(entry, 3);
    placement.m_Attributes.setLayer(EsgTools::getDefaultLayerId(entry.getField(4)));
    placement.m_Attributes.setAngle(fieldInt(entry, 5));
    placement.m_Attributes.setJustification(fieldInt(entry, 6));
    const EString& property = entry.getField(7);
    // The property is given by number or by name, and the first character decides: a digit means a
    // number, anything else is looked up in the host's property table.
    if (!property.isEmpty() && property[0] >= L'0' && property[0] <= L'9') {
        unsigned short uId = 0;
        property.get(uId);
        placement.m_uPropId = uId;
    } else if (const DMPropertyDefTable* pTable = EPropertyDefTable::getInstance()) {
        placement.m_uPropId = pTable->getPropertyId(property);
        if (placement.m_uPropId == 0 && !property.isEmpty()) {
            // A name the host does not know gives the text no property to show (a record without
            // a property keeps its placement, as before).
            nameUnknownProperty(entry, property);
            // Leaving here drops the whole placement, as it is added to the list only at the end.
            return;
        }
    }
    short sIndex = 0;
    entry.getFieldNumber(8, sIndex);
    placement.m_sPropIndex = sIndex;
    if (entry.getFieldCount() >= 10) {
        const int iStyle = fieldInt(entry, 9);
        // Only these values have an effect. 17 is docking style 16 together with the 1 for hidden,
        // while 1 alone hides the text and leaves the docking style as it was. Another sum, such
        // as 9, changes nothing.
        switch (iStyle) {
        case 8:
        case 16:
        case 32:
        case 64:
        case 128:
            placement.m_iDockingStyle = iStyle;
            break;
        case 17:
            placement.m_iDockingStyle = 16;
            placement.m_Attributes.setHidden(true);
            break;
        case 1:
            placement.m_Attributes.setHidden(true);
            break;
        default:
            break;
        }
    }
    m_PropertyPlacements.push_back(placement);
}

void V5SymbolVariante::nameUnknownProperty(const ZefEntry& entry, const EString& property) const
{
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    // The message names the symbol as the owner, or the file when the variant has no symbol.
    const EString owner =
        m_pSymbol ? ZefErrorManager::text(ZefMessageId::OwnerSymbol, m_pSymbol->getName(),
                                          EString::number(static_cast<long long>(m_pSymbol->getSymbolNumber())))
                  : place.sFile;
    ZefNotConverted::tellAtLine(place.sFile, place.iLine, ZefMessageId::NotConvertedBecause,
                                EString::number(static_cast<long long>(997032)),
                                ZefErrorManager::text(ZefMessageId::HoldsValue, ZefNotConverted::fieldsAsRead(entry)),
                                owner, ZefErrorManager::text(ZefMessageId::ReasonPropertyNameUnknown, property));
}

// ---------------------------------------------------------------- geometry

void V5SymbolVariante::rotate(int iQuarterTurns)
{
    for (ZefDrawBaseElement* pElement : getElements())
        pElement->rotate(static_cast<ZefDrawBaseElement::VEMORA5ANGLE>(iQuarterTurns));
    // The drawing elements get every value passed in, but extents and terminals know only one, two
    // or three quarter turns.
    if (iQuarterTurns < 1 || iQuarterTurns > 3)
        return;

    // One quarter turn takes (x, y) to (y, -x), which is counterclockwise on the page as y grows
    // downwards: (30, 10) becomes (10, -30).
    const int a = m_Extent1108[0];
    const int b = m_Extent1108[1];
    switch (iQuarterTurns) {
    case 1:
        m_Extent1108[0] = b, m_Extent1108[1] = negated(a);
        break;
    case 2:
        m_Extent1108[0] = negated(a), m_Extent1108[1] = negated(b);
        break;
    default:
        m_Extent1108[0] = negated(b), m_Extent1108[1] = a;
        break;
    }
    // These two values only change places on an odd number of turns and take no sign.
    if (iQuarterTurns != 2)
        std::swap(m_Extent1109[0], m_Extent1109[1]);

    for (gfkanbindung& t : m_Terminals) {
        // The stub's length depends on its direction, so the end of the stub is turned and not the
        // point on the body. A terminal pointing up at (0, 0) goes out to (0, -160), turns once to
        // (-160, 0), now points left and comes back by 80 to (-80, 0).
        moveAlongStub(t, true);
        const int x = t.x;
        const int y = t.y;
        // Point and flags are copied first, because the assignments below overwrite values that
        // later ones still need.
        const int up = t.up, right = t.right, down = t.down, left = t.left;
        switch (iQuarterTurns) {
        case 1:
            t.x = y, t.y = negated(x);
            t.left = up, t.right = down, t.up = right, t.down = left;
            break;
        case 2:
            t.x = negated(x), t.y = negated(y);
            t.down = up, t.up = down, t.left = right, t.right = left;
            break;
        default:
            t.x = negated(y), t.y = x;
            t.right = up, t.left = down, t.down = right, t.up = left;
            break;
        }
        moveAlongStub(t, false);
    }
}

void V5SymbolVariante::resize(double dXFactor, double dYFactor)
{
    for (ZefDrawBaseElement* pElement : getElements())
        pElement->resize(dXFactor, dYFactor);
    m_Extent1108[0] = scaled(m_Extent1108[0], dXFactor);
    m_Extent1108[1] = scaled(m_Extent1108[1], dYFactor);
    m_Extent1109[0] = scaled(m_Extent1109[0], dYFactor);
    m_Extent1109[1] = scaled(m_Extent1109[1], dYFactor);
    for (gfkanbindung& t : m_Terminals) {
        // The end of the stub is scaled and the stub keeps its length. For a terminal pointing up
        // at y 0 and a factor of 0.5, y goes to -160, then -80, and comes back to 80.
        moveAlongStub(t, true);
        t.x = scaled(t.x, dXFactor);
        t.y = scaled(t.y, dYFactor);
        moveAlongStub(t, false);
    }
}

// Copies the drawing elements, both extents and the ordered terminals. Main and second text
// places, property placements, the default property set and the terminal list in file order are
// not carried over. The elements are cloned for the new variant as their parent, so the two
// variants share none.
std::unique_ptr<V5SymbolVariante> V5SymbolVariante::clone() const
{
    std::unique_ptr<V5SymbolVariante> pClone = createObject(m_pSymbol, m_iVariantNumber, m_bFluid);
    for (const ZefDrawBaseElement* pElement : getElements())
        pClone->addDrawElement(pElement->clone(pClone.get(), 0.0).release());
    std::copy(m_Extent1108, m_Extent1108 + 2, pClone->m_Extent1108);
    std::copy(m_Extent1109, m_Extent1109 + 2, pClone->m_Extent1109);
    pClone->m_TerminalOrder = m_TerminalOrder;
    pClone->m_Terminals = m_Terminals;
    return pClone;
}

std::unique_ptr<V5SymbolVariante> V5SymbolVariante::makeContactImageContactor() const
{
    std::unique_ptr<V5SymbolVariante> pImage = clone();
    if (!pImage)
        return nullptr;
    pImage->setVariantNumber(16);
    // Turned before it is scaled, so 0.75 applies to what was the vertical direction. An extent of
    // (40, 100) in record 1108 becomes (100, -40) and then (75, -24).
    pImage->rotate(1);
    pImage->resize(0.75, 0.6);
    return pImage;
}

// Moves only the given point: the terminal lends its direction flags and is itself left unchanged.
void V5SymbolVariante::correctGraphTermPos(int& x, int& y, const gfkanbindung& terminal, bool bOutward)
{
    gfkanbindung t = terminal;
    t.x = x;
    t.y = y;
    moveAlongStub(t, bOutward);
    x = t.x;
    y = t.y;
}

// ---------------------------------------------------------------- import

bool V5SymbolVariante::importSymbolVariant(const SymbolHandle& hSymbol, bool bMatch, bool bContactImage,
                                           const V5SymbolVariante* pBase)
{
    return zefImportOnce(*this, ZefMarkImported::Always, [&](DMTransactionHelper& transaction) {
        const unsigned long ulDatabaseId = hSymbol.getDatabaseId();
        m_hVariant = DMSymbolVariant::create(ulDatabaseId, false, 2147483647L);
        if (!ZEF_ASSERT(m_hVariant.isValid(), L"V5Symbol", 367))
            return false;
        m_hVariant.setSymbol(hSymbol);
        m_hVariant.setVariantIdx(static_cast<char>(m_iVariantNumber));
        m_hVariant.setDefaultPropSet(static_cast<unsigned char>(m_iDefaultPropSet));

        DmgGroup::enableCache(false);
        DmgGroupHandle hGroup(m_hVariant);
        DmgInstanceHandle hNoBase;
        importDrawElements(ulDatabaseId, hGroup, hNoBase, 0);

        // Comes before the matching and numbering below, which read the terminals back from the
        // host's variant.
        importGraphTermDefs();
        bool bResult = true;
        // A matched variant takes its terminal numbers from the base variant; any other is
        // numbered by the place of its terminals.
        if (bMatch)
            bResult = adjustGraphTermDefs(pBase);
        else
            renumberTerminalIdx(m_hVariant, static_cast<char>(m_iVariantNumber));

        createTermProps(bContactImage);
        // Placements read from the file replace the computed property texts; the two are never
        // mixed.
        if (!m_PropertyPlacements.empty())
            createImportedPropertyInstances();
        else
            createPropertyInstances();

        if (hSymbol.getFctDefTag().getCategory() == 200 && m_pSymbol && m_pSymbol->getBauteilflag() != 51)
            createContactImage();
        // Also reached when the matching failed: the variant is kept, and the false answer
        // together with m_strErrMsg tells the caller.
        transaction.commit();
        return bResult;
    });
}

void V5SymbolVariante::createContactImage()
{
    DMContactImageHandle hImage = DMContactImage::createEmbedded(m_hVariant, 0);
    if (!ZEF_ASSERT(hImage.isValid(), L"V5Symbol", 401))
        return;
    hImage.setAttributes(460, -16002, -16002, -16002.0, 1.0);
    hImage.setLocation(EPoint(0.0, 0.0));
    hImage.setVisibilityFlag(true);
}

// The host knows one direction per terminal, so an old terminal gives one definition for each
// direction flag set, in the order up, down, left, right. A first terminal with up and right gives
// index 0 for up and index 1 for right, each at the end of its own stub.
void V5SymbolVariante::importGraphTermDefs()
{
    static const char kOrder[] = {kUp, kDown, kLeft, kRight};
    int iIndex = 0;
    for (const gfkanbindung& t : m_Terminals) {
        const int flags[] = {t.up, t.down, t.left, t.right};
        for (int i = 0; i < 4; ++i) {
            if (!flags[i])
                continue;
            EPoint position;
            computePoint(t.x, t.y, position);
            double dx = 0.0, dy = 0.0;
            getTermAdjustment(kOrder[i], dx, dy);
            m_hVariant.addGraphTermDef(DMGraphTermDef(iIndex++, position + EPoint(dx, dy), kOrder[i]));
        }
    }
}

bool V5SymbolVariante::adjustGraphTermDefs(const V5SymbolVariante* pBase)
{
    if (!pBase)
        return true;
    const int iCount = m_hVariant.getGraphTermDefCount();
    // With different counts, or at most one terminal, there is nothing to match. The numbers from
    // the import stay, and this counts as success.
    if (iCount != pBase->m_hVariant.getGraphTermDefCount() || iCount <= 1)
        return true;
    // State 1 means an earlier variant matched the turned base and 2 the mirrored one, which
    // limits the search to that transform. Any other value leaves both open. The state is changed
    // through a const pointer and is shared by all variants compared with this base.
    const int iPreference = pBase->m_iMatchState;
    int iFlags = 0;
    std::vector<DMGraphTermDef> defs;
    if (!computeTransformTypes(iFlags, defs, pBase->m_hVariant, m_hVariant, iPreference)) {
        m_strErrMsg = ZefErrorManager::text(ZefMessageId::SymbolErrorTerminalsMatchNeither);
        return false;
    }
    const bool bRotation = (iFlags & 1) != 0;
    const bool bMirror = (iFlags & 2) != 0;
    if (bRotation && !bMirror) {
        for (const DMGraphTermDef& def : defs)
            m_hVariant.setGraphTermDef(def);
        pBase->m_iMatchState = 1;
        return true;
    }
    // If both transforms matched, defs holds the turned result first and the mirrored one after
    // it, so the mirrored numbers are written last and the state becomes 2.
    for (const DMGraphTermDef& def : defs)
        m_hVariant.setGraphTermDef(def);
    pBase->m_iMatchState = 2;
    // A double match is an error unless bit 16 says that both transforms lead to the same picture.
    if (!bRotation || (iFlags & 16) != 0)
        return true;
    m_strErrMsg = ZefErrorManager::text(ZefMessageId::SymbolErrorTerminalsMatchBoth);
    return false;
}

namespace {

// The list must not be empty, as front() is read at once; the callers compare at least two
// terminals. The result is the lower left corner of the box around them, which need not be a
// terminal itself.
EPoint minimumOf(const std::vector<DMGraphTermDef>& defs)
{
    EPoint m = defs.front().getTerminalPos();
    for (const DMGraphTermDef& d : defs)
        m = EPoint(std::min(m.getX(), d.getX()), std::min(m.getY(), d.getY()));
    return m;
}

// Of a list of definitions, the place of the first one at each point for each of the directions
// found there, so that a definition finds its partner without walking the list.
using FirstAtPoint = std::map<std::pair<double, double>, std::map<char, std::size_t>>;

// A coordinate that is not a number must stay out of the map, whose search relies on a strict
// order of its keys.
bool isPoint(const EPoint& p) { return !std::isnan(p.getX()) && !std::isnan(p.getY()); }

// emplace leaves an existing entry alone, so of several definitions with the same point and
// direction the earliest one stays.
FirstAtPoint firstAtPoints(const std::vector<DMGraphTermDef>& defs)
{
    FirstAtPoint first;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const EPoint p = defs[i].getTerminalPos();
        // A point that is not a number equals no point.
        if (isPoint(p))
            first[{p.getX(), p.getY()}].emplace(defs[i].getDirection(), i);
    }
    return first;
}

// The place of the first definition at the point whose direction the comparer takes for the given
// one; the list's size when there is none.
std::size_t partnerOf(const FirstAtPoint& first, std::size_t size, const EPoint& at, char cDirection,
                      const DMTerminalDirectionCompare& compare)
{
    std::size_t partner = size;
    const auto found = isPoint(at) ? first.find({at.getX(), at.getY()}) : first.end();
    if (found == first.end())
        return partner;
    // Several directions at the point may count as equal; the lowest place wins, just as in a walk
    // through the list from the front.
    for (const auto& [direction, place] : found->second)
        if (place < partner && compare.isEqual(cDirection, direction))
            partner = place;
    return partner;
}

} // namespace

// Tests whether the terminals of hOther are those of the base variant turned or mirrored. In
// iFlags, 1 stands for turned, 2 for mirrored and 16 for a pair where both come to the same. The
// base must have index 0 and the other 1 to 3. The result holds the definitions of hOther with the
// numbers of the base.
bool V5SymbolVariante::computeTransformTypes(int& iFlags, std::vector<DMGraphTermDef>& result,
                                             const SymbolVariantHandle& hBase, const SymbolVariantHandle& hOther,
                                             int iPreference)
{
    iFlags = 0;
    result.clear();
    if (hBase.getVariantIdx() != 0) {
        zefDebugTrace(L"V5Symbol", 1595, L"Keine Basis Variante !!!");
        return false;
    }
    const int iIndex = hOther.getVariantIdx();
    if (iIndex == 0) {
        zefDebugTrace(L"V5Symbol", 1608, L"Basis Varinate !!!");
        return false;
    }
    if (iIndex < 1 || iIndex > 3) {
        zefDebugTrace(L"V5Symbol", 1629, L"Rotation konnte nicht ermittelt werden!");
        return false;
    }
    const std::vector<DMGraphTermDef> base = hBase.getGraphTermDefs();
    const std::vector<DMGraphTermDef> other = hOther.getGraphTermDefs();
    if (base.size() != other.size()) {
        zefDebugTrace(L"V5Symbol", 1642, L"Ungleiche Anzahl an Anschl\u00fcssen in den Varianten!");
        return false;
    }
    const double dAngle = iIndex * kPi / 2.0;
    const DMTerminalDirectionCompare rotationCompare(dAngle);
    const DMTerminalDirectionCompare mirrorCompare(iIndex >= 2 ? kPi : 0.0);
    // Fewer than two terminals need no matching: the answer is true with no flag set and an empty
    // result.
    if (base.size() < 2)
        return true;
    // Two opposite terminals, one above the other, look the same after a half turn and after a
    // mirroring in y. Points (0, 0) and (0, 4) become (0, 0) and (0, -4) either way, so a double
    // match is no conflict.
    if (base.size() == 2 && iIndex == 2) {
        const char d0 = base[0].getDirection();
        if ((d0 == kUp || d0 == kDown) && DMTerminalDirectionCompare(0.0).isOpposite(d0, base[1].getDirection()) &&
            base[0].getX() == base[1].getX())
            iFlags |= 16;
    }
    // The lower left corners are laid on each other before comparing, so only the arrangement of
    // the terminals counts and not their distance from the origin.
    const EPoint m = minimumOf(other);
    if (iPreference != 2) {
        std::vector<DMGraphTermDef> turned = base;
        for (DMGraphTermDef& d : turned)
            d.setTerminalPos(d.getTerminalPos().rotated(dAngle));
        std::vector<DMGraphTermDef> matched;
        if (matchGraphTermDefs(m - minimumOf(turned), rotationCompare, turned, other, matched)) {
            iFlags |= 1;
            result.insert(result.end(), matched.begin(), matched.end());
        }
    }
    if (iPreference != 1) {
        std::vector<DMGraphTermDef> mirrored = base;
        for (DMGraphTermDef& d : mirrored) {
            const EPoint p = d.getTerminalPos();
            // The point (3, 5) becomes (-3, 5) for index 1, (3, -5) for index 2 and (-3, -5) for
            // index 3.
            d.setTerminalPos(EPoint(iIndex != 2 ? -p.getX() : p.getX(), iIndex >= 2 ? -p.getY() : p.getY()));
        }
        std::vector<DMGraphTermDef> matched;
        if (matchGraphTermDefs(m - minimumOf(mirrored), mirrorCompare, mirrored, other, matched)) {
            iFlags |= 2;
            result.insert(result.end(), matched.begin(), matched.end());
        }
    }
    return (iFlags & 3) != 0;
}

// Looks up a partner in other for each shifted base terminal and gives a copy of it the base's
// number. On false the result may be half filled, so callers pass a list of their own and use it
// only on true.
bool V5SymbolVariante::matchGraphTermDefs(const EPoint& offset, const DMTerminalDirectionCompare& compare,
                                          const std::vector<DMGraphTermDef>& base,
                                          const std::vector<DMGraphTermDef>& other, std::vector<DMGraphTermDef>& result)
{
    long long sum = 0;
    const FirstAtPoint first = firstAtPoints(other);
    for (const DMGraphTermDef& b : base) {
        const std::size_t partner =
            partnerOf(first, other.size(), b.getTerminalPos() + offset, b.getDirection(), compare);
        if (partner == other.size())
            return false;
        sum += b.getTerminalIdx() - other[partner].getTerminalIdx();
        DMGraphTermDef copy = other[partner];
        copy.setTerminalIdx(b.getTerminalIdx());
        result.push_back(copy);
    }
    // Both lists must use the same numbers in sum. This notices a partner used twice: if base
    // terminals 0 and 1 both find terminal 0, the sum is 1.
    return sum == 0;
}

void V5SymbolVariante::renumberTerminalIdx(SymbolVariantHandle& hVariant, char cNumber)
{
    std::vector<DMGraphTermDef> defs = hVariant.getGraphTermDefs();
    // The row for the variant number says which axis is compared first and in which direction each
    // one runs. Without a row the terminals keep their present order.
    if (const V5TerminalOrderRow* pRow = zefLookupTerminalOrder(static_cast<unsigned char>(cNumber))) {
        // Stable, so terminals at the same point keep their order. With x first and both
        // ascending, (2, 0), (0, 4) and (0, 0) are sorted to (0, 0), (0, 4) and (2, 0) and get the
        // numbers 0, 1 and 2.
        std::stable_sort(defs.begin(), defs.end(), [pRow](const DMGraphTermDef& a, const DMGraphTermDef& b) {
            const double a1 = pRow->xFirst ? a.getX() : a.getY();
            const double b1 = pRow->xFirst ? b.getX() : b.getY();
            if (a1 != b1)
                return pRow->firstAscending ? a1 < b1 : a1 > b1;
            const double a2 = pRow->xFirst ? a.getY() : a.getX();
            const double b2 = pRow->xFirst ? b.getY() : b.getX();
            return pRow->secondAscending ? a2 < b2 : a2 > b2;
        });
    }
    // The numbers run from 0 without gaps. Sorting worked on a copy of the list, so each
    // definition has to be written back to the variant.
    for (std::size_t i = 0; i < defs.size(); ++i) {
        defs[i].setTerminalIdx(static_cast<int>(i));
        hVariant.setGraphTermDef(defs[i]);
    }
}
