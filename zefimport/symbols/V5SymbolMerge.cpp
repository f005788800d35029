// Symbols joined from two symbols of a library: the derived symbols of the library's
// post-pass are copies of one symbol whose variants take in the variants of another.

#include "frame/ZefPropertyId.h"
#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolVariante.h"

#include <objhandles/DMCloneContext.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMSymbolQuery.h>

// Builds a symbol from a copy of hBase and the symbol named otherName. Each check that fails
// returns an invalid handle, and all checks on the two sources come before the copy, so a refused
// merge leaves nothing behind in the database.
SymbolHandle V5Symbol::createMergedSymbol(unsigned long ulDatabaseId, bool bTransient, const SymbolHandle& hBase,
                                          const EString& otherName, std::int16_t otherNumber, const EString& suffix,
                                          std::int16_t newNumber, const DMFctDefTag& tag,
                                          const std::vector<EPoint>& offsets)
{
    if (!hBase.isValid())
        return SymbolHandle();
    DMSymbolQuery query(static_cast<DbDatabaseId>(ulDatabaseId), 0);
    // getSymbol answers 0 when it finds a symbol, so this refuses a number already in use. A
    // transient symbol skips the check.
    if (!bTransient && query.getSymbol(newNumber) == 0)
        return SymbolHandle();
    if (query.getSymbol(otherName) != 0)
        return SymbolHandle();
    const SymbolHandle hOther = query.first();
    // An otherNumber of 0 accepts whatever number the found symbol has.
    if (otherNumber != 0 && hOther.getId() != otherNumber)
        return SymbolHandle();
    const std::vector<SymbolVariantHandle> otherVariants = hOther.getVariants(true);
    const std::vector<SymbolVariantHandle> baseVariants = hBase.getVariants(true);
    SymbolHandle hNew = hBase.copyObject2Db(ulDatabaseId, bTransient, false);
    if (!hNew.isValid())
        return SymbolHandle();
    hNew.setId(newNumber);
    // Base name A, suffix _ and other name B give A_B.
    hNew.setName(hBase.getName() + suffix + otherName);
    hNew.setFctDefTag(tag);
    addVariants2Symbol(hNew, baseVariants, otherVariants, offsets);
    return hNew;
}

bool V5Symbol::addVariants2Symbol(SymbolHandle& hTarget, const std::vector<SymbolVariantHandle>& baseVariants,
                                  const std::vector<SymbolVariantHandle>& otherVariants,
                                  const std::vector<EPoint>& offsets)
{
    // Variants are paired by their place in the lists and the shortest list sets the end: four
    // base variants, four others and one offset give a single merged variant.
    for (std::size_t n = 0; n < baseVariants.size() && n < otherVariants.size() && n < offsets.size(); ++n) {
        if (!baseVariants[n].isValid() || !otherVariants[n].isValid())
            continue;
        SymbolVariantHandle hCopy =
            baseVariants[n].deepCopyObject2Db(hTarget.getDatabaseId(), hTarget.isTransient(), false);
        if (!hCopy.isValid())
            continue;
        V5SymbolVariante::mergeVariants(hCopy, otherVariants[n], offsets[n]);
        // The index is the place in the lists, so a skipped pair leaves a gap and does not shift
        // the variants after it.
        hCopy.setVariantIdx(static_cast<char>(n));
        hTarget.insertVariant(hCopy);
    }
    return true;
}

void V5SymbolVariante::mergeVariants(SymbolVariantHandle& hTarget, const SymbolVariantHandle& hOther,
                                     const EPoint& offset)
{
    int t = 0;
    const std::vector<DMGraphTermDef> otherDefs = hOther.getGraphTermDefs();
    if (!otherDefs.empty()) {
        // Counted before the loop adds to it. With two terminals in the target, the other
        // variant's terminals 0 and 1 become 2 and 3.
        t = hTarget.getGraphTermDefCount();
        for (const DMGraphTermDef& def : otherDefs)
            hTarget.addGraphTermDef(
                DMGraphTermDef(def.getTerminalIdx() + t, def.getTerminalPos() + offset, def.getDirection()));
    }
    const bool bTransient = hTarget.isTransient();
    for (const DmgInstanceHandle& hGraphic : hOther.getDrawingInstances()) {
        DmgInstanceHandle hCopy = hGraphic.copyObject2Db(hTarget.getDatabaseId(), bTransient, false);
        if (!hCopy.isValid())
            continue;
        hCopy.move(offset);
        hTarget.addMember(hCopy, true, true);
    }
    DMCloneContext context(hOther.getDatabaseId(), false, hOther.isTransient());
    // Of the embedded texts only the two connection point properties are carried over, since they
    // belong to the terminals added above.
    for (const DMContextPropertyInstanceHandle& hText : DMContextPropertyInstance::getEmbedded(hOther)) {
        if (hText.getPropId() != ZefPropertyId::ConnectionPointDesignation &&
            hText.getPropId() != ZefPropertyId::ConnectionPointText20029)
            continue;
        DMContextPropertyInstanceHandle hClone = DMContextPropertyInstance::cloneEmbedded(hText, hTarget);
        if (!hClone.isValid())
            continue;
        // The text index moves by the same t as the terminal indices, so that each text stays with
        // its terminal.
        hClone.setPropIndex(static_cast<short>(hText.getPropIndex() + t));
        // Each original is paired with its clone here, and the update after the loop works on all
        // pairs at once.
        context.insertClonedObjects({{hText.getDbObjectId(), hClone.getDbObjectId()}});
    }
    context.updateClonedAndCollectedObjects();
}
