// The part-producing operation of symbol references: the graphics a reference draws become
// instances of their own.

#include <projmodel/SymbolReferenceHandle.h>

#include <objhandles/DMCloneContext.h>
#include <objhandles/Q7Store.h>

void SymbolReferenceHandle::dissolve(XGedDrawingContext*, std::vector<DmgInstanceHandle>& newInstances,
                                     DMCloneContext& cloneContext, void*, bool) const
{
    if (!isValid())
        return;
    const Q7Store& store = Q7Store::instance();
    const EPoint offset = getLocation();
    // The block is looked for, never made: a reference without one draws nothing of its own.
    for (std::uint32_t id : store.ownedObjectIds(getDatabaseId(), getObjectId())) {
        const DmgGroupHandle block(DbObjectId(getDatabaseId(), id), 0);
        if (!block.isA(DmgGroupHandle::q7ClassName()) || !block.getFieldBool("block"))
            continue;
        for (const DmgInstanceHandle& member : block.getMembers()) {
            DmgInstanceHandle copy =
                member.deepCopyObject2Db(cloneContext.getTargetDatabaseId(), cloneContext.isTransient(), false);
            if (!copy.isValid())
                continue;
            copy.removeField("memberFlags");
            copy.move(offset);
            cloneContext.insertClonedObject(member, copy);
            newInstances.push_back(copy);
        }
    }
}
