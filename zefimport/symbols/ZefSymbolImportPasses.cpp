// The library-wide passes of a symbol-file import: the grid of the library and the symbols
// derived by joining symbols of the library.

#include "symbols/ZefSymbolImport.h"

#include "frame/ZefTrace.h"
#include "symbols/V5DerivedSymbolTable.h"
#include "symbols/V5Symbol.h"

#include <corekit/ERectangle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMSymbolQuery.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

// ---------------------------------------------------------------- grid

// The candidate grids in the order of preference.
const double kGrids[] = {5.0, 4.0, 2.5, 2.0};
// Positions are old units of 0.025 mm, so the distance of two terminals a whole number of
// grid steps apart may miss it in the last bits (2.5000000000000004 mm): a distance this close
// to a whole number of steps is on the grid.
const double kGridTolerance = 1e-9;

// A terminal definition's position moved back by the adjustment of its direction.
EPoint terminalPoint(const DMGraphTermDef& def)
{
    EPoint p = def.getTerminalPos();
    switch (def.getDirection()) {
    case 2:
        p += EPoint(-2.0, 0.0);
        break;
    case 8:
        p += EPoint(2.0, 0.0);
        break;
    case 1:
        p += EPoint(0.0, -4.0);
        break;
    default:
        break;
    }
    return p;
}

// How far a distance is from the nearest whole number of grid steps (signed).
double offGrid(double dDistance, double dGrid) { return dDistance - std::round(dDistance / dGrid) * dGrid; }

// Whether every two of the points are a whole number of grid steps apart, in both directions, to
// within the tolerance. Two points are as far off the grid from each other as their distances from
// the first point are off it from each other, so it is enough that those of all points lie within
// the tolerance of each other: one walk through the points, not one for each of them. (A distance
// that is not a number is taken as on the grid.)
bool onGrid(const std::vector<EPoint>& points, double dGrid)
{
    double lowX = 0.0, highX = 0.0, lowY = 0.0, highY = 0.0;
    for (const EPoint& p : points) {
        const EPoint d = p - points.front();
        const double x = offGrid(d.getX(), dGrid);
        const double y = offGrid(d.getY(), dGrid);
        lowX = x < lowX ? x : lowX;
        highX = x > highX ? x : highX;
        lowY = y < lowY ? y : lowY;
        highY = y > highY ? y : highY;
    }
    return !(highX - lowX > kGridTolerance) && !(highY - lowY > kGridTolerance);
}

// ---------------------------------------------------------------- derived symbols

std::vector<EPoint> offsetTable(int iTable)
{
    std::vector<EPoint> offsets(17);
    for (std::size_t i = 0; i < g_v5DerivedOffsetTableSize; ++i) {
        const V5DerivedOffsetRow& row = g_v5DerivedOffsetTable[i];
        if (row.table == iTable)
            offsets[static_cast<std::size_t>(row.variant)] = EPoint(row.x, row.y);
    }
    return offsets;
}

// A derived symbol's number: false (with a trace) when it does not fit the 16 bits of a
// symbol number.
bool fitsSymbolNumber(long long llNumber)
{
    return ZEF_ASSERT(llNumber >= 0 && llNumber <= SHRT_MAX, L"ZefSymbolImport", 74);
}

class Library {
public:
    explicit Library(DbDatabaseId db) : m_db(db) {}

    // Whether the library holds a symbol of that number (a number beyond 16 bits: none).
    bool exists(long long llNumber) const
    {
        if (llNumber < SHRT_MIN || llNumber > SHRT_MAX)
            return false;
        DMSymbolQuery query(m_db, 0);
        return query.getSymbol(static_cast<std::int16_t>(llNumber)) == 0;
    }
    SymbolHandle first(const EString& name) const
    {
        DMSymbolQuery query(m_db, 0);
        query.getSymbol(name);
        return query.first();
    }
    std::vector<SymbolHandle> withTag(const DMFctDefTag& tag) const
    {
        DMSymbolQuery query(m_db, 0);
        query.getSymbols(tag, 0);
        return query.getResults();
    }
    std::vector<SymbolHandle> selection(std::int16_t sSelection) const
    {
        DMSymbolQuery query(m_db, 0);
        query.getSymbols(sSelection, 0);
        return query.getResults();
    }
    DbDatabaseId id() const { return m_db; }

private:
    DbDatabaseId m_db;
};

// A copy of a symbol numbered and named anew with a changed tag, whose variants are the base
// variants joined with the other variants.
void deriveSymbol(const Library& library, const SymbolHandle& hBase, long long llNumber, const EString& name,
                  const DMFctDefTag& tag, const std::vector<SymbolVariantHandle>& baseVariants,
                  const std::vector<SymbolVariantHandle>& otherVariants, const std::vector<EPoint>& offsets)
{
    if (!fitsSymbolNumber(llNumber))
        return;
    SymbolHandle hCopy = hBase.copyObject2Db(library.id(), false, false);
    if (!hCopy.isValid())
        return;
    hCopy.setId(static_cast<short>(llNumber));
    hCopy.setName(name);
    hCopy.setFctDefTag(tag);
    V5Symbol::addVariants2Symbol(hCopy, baseVariants, otherVariants, offsets);
}

// The first variant in the host's list and its terminal definitions.
SymbolVariantHandle firstVariant(const std::vector<SymbolVariantHandle>& variants)
{
    return variants.empty() ? SymbolVariantHandle() : variants.front();
}

SymbolVariantHandle firstValidVariant(const std::vector<SymbolVariantHandle>& variants)
{
    for (const SymbolVariantHandle& v : variants)
        if (v.isValid())
            return v;
    return SymbolVariantHandle();
}

// The three offset tables of derived symbols, one offset for each variant 0 to 16.
struct DerivedOffsets {
    std::vector<EPoint> first;
    std::vector<EPoint> second;
    std::vector<EPoint> third;
};

// Symbols numbered above 512 and the excluded ones are not joined.
bool isSkipped(const SymbolHandle& hSymbol, const std::set<int>& excluded)
{
    const int iNumber = hSymbol.getId();
    return iNumber > 512 || excluded.count(iNumber) != 0;
}

// The tag of a symbol derived from a contact: the category changed, and an id 999 made 1.
DMFctDefTag categoryTag(DMFctDefTag tag, std::int16_t sCategory)
{
    tag.setCategory(sCategory);
    if (tag.getID() == 999)
        tag.setID(1);
    return tag;
}

// The k-th contact symbol X joined with each connection symbol Y of selection 202 whose first
// variant has two terminals: number (k + 2) * 1000 + n, named Y + "_2_" + X, and for X of
// number 15 also n + 1000, named Y + "_1_" + X; each Y in a transaction of its own.
void joinContactWithConnections(const Library& library, const SymbolHandle& hX, long long k,
                                const std::set<int>& excluded, const DerivedOffsets& offsets)
{
    const EString xName = hX.getName();
    const std::vector<SymbolVariantHandle> xVariants = hX.getVariants(true);
    for (const SymbolHandle& hY : library.selection(202)) {
        if (isSkipped(hY, excluded))
            continue;
        DMTransactionHelper symbolTransaction(false);
        const std::vector<SymbolVariantHandle> yVariants = hY.getVariants(true);
        const SymbolVariantHandle hFirst = firstValidVariant(yVariants);
        const long long n = hY.getId();
        if (!hFirst.isValid() || hFirst.getGraphTermDefCount() != 2 || library.exists(k * 100 + 2000 + n))
            continue;
        const DMFctDefTag tag = categoryTag(hY.getFctDefTag(), 203);
        if (hX.getId() == 15 && !library.exists(k * 100 + 1000 + n))
            deriveSymbol(library, hY, n + 1000, hY.getName() + L"_1_" + xName, tag, yVariants, xVariants,
                         offsets.first);
        deriveSymbol(library, hY, (k + 2) * 1000 + n, hY.getName() + L"_2_" + xName, tag, yVariants, xVariants,
                     offsets.second);
        symbolTransaction.commit();
    }
}

// Contact-and-connection symbols: every contact symbol (tag 5.90.4) but "OWU" and "SWU" joined
// with the connection symbols.
void deriveContactConnectionSymbols(const Library& library, const DerivedOffsets& offsets)
{
    std::set<int> excluded;
    for (const wchar_t* name : {L"OWU", L"SWU"}) {
        const SymbolHandle hSymbol = library.first(name);
        if (hSymbol.isValid())
            excluded.insert(hSymbol.getId());
    }
    DMTransactionHelper transaction(true);
    long long k = 0;
    for (const SymbolHandle& hX : library.withTag(DMFctDefTag(5, 90, 4))) {
        if (isSkipped(hX, excluded))
            continue;
        ++k;
        joinContactWithConnections(library, hX, k, excluded, offsets);
    }
    transaction.commit();
}

// The second and third connection symbols: X symbols of one tag joined with the Y symbols.
struct ConnectionStep {
    DMFctDefTag xTag;
    int numberOffset;
    std::int16_t groupOffset;
    bool boxAtEight;
};

// One X symbol joined with each Y symbol whose first variant has two terminals (and, where the
// step asks, a bounding box holding the point (8, 0)): number n + the step's offset, named
// Y + "_2_" + X, the tag's group raised by the step's; each Y in a transaction of its own.
void joinConnectionWithSymbols(const Library& library, const ConnectionStep& step, const SymbolHandle& hX,
                               const std::vector<SymbolHandle>& ySymbols, const std::set<int>& excluded,
                               const std::vector<EPoint>& offsets)
{
    EString xName;
    std::vector<SymbolVariantHandle> xVariants;
    {
        DMTransactionHelper transaction(true);
        xName = hX.getName();
        xVariants = hX.getVariants(true);
        transaction.commit();
    }
    for (const SymbolHandle& hY : ySymbols) {
        if (isSkipped(hY, excluded))
            continue;
        DMTransactionHelper transaction(false);
        const std::vector<SymbolVariantHandle> yVariants = hY.getVariants(true);
        const SymbolVariantHandle hFirst = firstVariant(yVariants);
        const long long n = hY.getId();
        if (!hFirst.isValid() || hFirst.getGraphTermDefCount() != 2 || library.exists(n + step.numberOffset))
            continue;
        if (step.boxAtEight) {
            ERectangle box;
            if (!hFirst.getBoundingBox(box) || !box.contains(EPoint(8.0, 0.0)))
                continue;
        }
        DMFctDefTag tag = hY.getFctDefTag();
        tag.setGroup(static_cast<std::int16_t>(tag.getGroup() + step.groupOffset));
        deriveSymbol(library, hY, n + step.numberOffset, hY.getName() + L"_2_" + xName, tag, yVariants, xVariants,
                     offsets);
        transaction.commit();
    }
}

// Second and third connection symbols: the symbols of tag 6.1.1 (numbers + 1000) and of tag
// 6.2.1 (numbers + 2000) joined with the symbols of selection 200 that are neither.
void deriveConnectionSymbols(const Library& library, const DerivedOffsets& offsets)
{
    std::set<int> excluded;
    std::vector<SymbolHandle> ySymbols;
    {
        DMTransactionHelper transaction(true);
        for (const DMFctDefTag& tag : {DMFctDefTag(6, 2, 1), DMFctDefTag(6, 1, 1)})
            for (const SymbolHandle& hSymbol : library.withTag(tag))
                excluded.insert(hSymbol.getId());
        ySymbols = library.selection(200);
        transaction.commit();
    }
    for (const ConnectionStep& step :
         {ConnectionStep{DMFctDefTag(6, 1, 1), 1000, 1, false}, ConnectionStep{DMFctDefTag(6, 2, 1), 2000, 2, true}}) {
        for (const SymbolHandle& hX : library.withTag(step.xTag)) {
            // The exclusion set holds the numbers of the X symbols themselves: it keeps them
            // from being taken as Y, not from being X.
            if (hX.getId() > 512)
                continue;
            joinConnectionWithSymbols(library, step, hX, ySymbols, excluded, offsets.second);
        }
    }
}

// A transient copy of the base symbol ("W" of number 15 or "WL" of number 252) joined with the
// wire-connection symbol Z; not valid when the base is missing or cannot be joined.
SymbolHandle joinWireBase(const Library& library, const wchar_t* base, const EString& zName,
                          const std::vector<SymbolVariantHandle>& zVariants, const std::vector<EPoint>& offsets)
{
    const bool bW = EString(base) == L"W";
    SymbolHandle hB;
    DMTransactionHelper transaction(true);
    const SymbolHandle hSource = library.first(base);
    std::vector<SymbolVariantHandle> variants = hSource.getVariants(true);
    // The "W" symbol's variants 0 and 4, and 2 and 6, change places; without seven variants
    // there is nothing to join.
    const bool bUsable = hSource.isValid() && hSource.getId() == (bW ? 15 : 252) && (!bW || variants.size() > 6);
    if (bUsable) {
        if (bW) {
            std::swap(variants[0], variants[4]);
            std::swap(variants[2], variants[6]);
        }
        hB = hSource.copyObject2Db(library.id(), true, false);
        hB.setName(hSource.getName() + L"_1_" + zName);
        if (!bW) {
            hB.setId(0);
            hB.setFctDefTag(DMFctDefTag(203, 1, 1));
        }
        V5Symbol::addVariants2Symbol(hB, variants, zVariants, offsets);
    }
    transaction.commit();
    return hB;
}

// The merged symbols of the wire-connection table's rows for the base, numbered from c.
void deriveWireConnections(const Library& library, const wchar_t* base, const SymbolHandle& hB, long long c,
                           const DerivedOffsets& offsets)
{
    DMTransactionHelper transaction(false);
    for (std::size_t i = 0; i < g_v5WireConnectionTableSize; ++i) {
        const V5WireConnectionRow& row = g_v5WireConnectionTable[i];
        if (EString(row.base) != base || !fitsSymbolNumber(c + row.numberOffset))
            continue;
        V5Symbol::createMergedSymbol(library.id(), false, hB, row.otherName, row.otherNumber, row.suffix,
                                     static_cast<std::int16_t>(c + row.numberOffset), DMFctDefTag(203, 1, row.tagId),
                                     row.offsetTable == 2 ? offsets.second : offsets.third);
    }
    transaction.commit();
}

// Wire-connection symbols: each wire-connection symbol Z (tag 5.90.2) joined with the bases
// "W" and "WL", and the joined base merged by the wire-connection table; Z numbers the new
// symbols in steps of ten.
void deriveWireConnectionSymbols(const Library& library, const DerivedOffsets& offsets)
{
    std::vector<SymbolHandle> zSymbols;
    {
        DMTransactionHelper transaction(true);
        zSymbols = library.withTag(DMFctDefTag(5, 90, 2));
        transaction.commit();
    }
    long long c = 0;
    for (const SymbolHandle& hZ : zSymbols) {
        if (hZ.getId() > 512)
            continue;
        const EString zName = hZ.getName();
        const std::vector<SymbolVariantHandle> zVariants = hZ.getVariants(true);
        for (const wchar_t* base : {L"W", L"WL"}) {
            SymbolHandle hB = joinWireBase(library, base, zName, zVariants, offsets.first);
            if (!hB.isValid())
                continue;
            deriveWireConnections(library, base, hB, c, offsets);
            hB.destroy();
        }
        c += 10;
    }
}

} // namespace

double ZefSymbolImport::computeGrid()
{
    const DbDatabaseId db = static_cast<DbDatabaseId>(m_ulDatabaseId);
    bool abPossible[] = {true, true, true, true};
    {
        DMTransactionHelper transaction(true);
        DMSymbolQuery query(db, 0);
        query.getSymbols();
        for (const SymbolHandle& hSymbol : query) {
            for (const SymbolVariantHandle& hVariant : hSymbol.getVariants(true)) {
                if (!hVariant.isValid() || hVariant.getVariantIdx() >= 16)
                    continue;
                std::vector<EPoint> points;
                for (const DMGraphTermDef& def : hVariant.getGraphTermDefs())
                    points.push_back(terminalPoint(def));
                for (int g = 0; g < 3; ++g)
                    abPossible[g] = abPossible[g] && onGrid(points, kGrids[g]);
            }
        }
        transaction.commit();
    }
    const double dGrid = abPossible[0] ? kGrids[0] : abPossible[1] ? kGrids[1] : abPossible[2] ? kGrids[2] : kGrids[3];
    SymbolLibraryHandle hLibrary = DMSymbolLibrary::getSymbolLibrary(db);
    DMTransactionHelper transaction(false);
    hLibrary.setProperty(EPropDescr(15013, 0), dGrid); // the library's grid, mm
    transaction.commit();
    return dGrid;
}

void ZefSymbolImport::deriveSymbols()
{
    const Library library(static_cast<DbDatabaseId>(m_ulDatabaseId));
    // The tables are made for each library: the change for the connection symbols stays with
    // this library.
    DerivedOffsets offsets{offsetTable(1), offsetTable(2), offsetTable(3)};
    deriveContactConnectionSymbols(library, offsets);
    offsets.second[16] = EPoint(0.0, 5.6);
    deriveConnectionSymbols(library, offsets);
    deriveWireConnectionSymbols(library, offsets);
}
