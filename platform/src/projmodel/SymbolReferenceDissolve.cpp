// The part-producing operation of symbol references: the graphics a reference draws become
// instances of their own: copies of what its block holds, and for a box (a reference with an
// extent) a copy of the frame it owns, spanning the extent.

#include <objhandles/Q7HandleFields.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <drawmodel/DmgRectangleHandle.h>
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
        if (!block.isA(DmgGroupHandle::q7ClassName()) || !Q7HandleFields(block).getFieldBool("block"))
            continue;
        for (const DmgInstanceHandle& member : block.getMembers()) {
            DmgInstanceHandle copy =
                member.deepCopyObject2Db(cloneContext.getTargetDatabaseId(), cloneContext.isTransient(), false);
            if (!copy.isValid())
                continue;
            Q7HandleFields(copy).removeField("memberFlags");
            copy.move(offset);
            cloneContext.insertClonedObject(member, copy);
            newInstances.push_back(copy);
        }
    }
    // A box draws its frame along its extent: the frame becomes a rectangle of its own.
    const std::vector<EPoint> extent = getFieldPoints("extent");
    if (extent.size() != 2)
        return;
    for (std::uint32_t id : store.ownedObjectIds(getDatabaseId(), getObjectId())) {
        const DmgRectangleHandle frame(DbObjectId(getDatabaseId(), id), 0);
        if (!frame.isA(DmgRectangleHandle::q7ClassName()))
            continue;
        DmgRectangleHandle copy = handle_cast<DmgRectangleHandle>(
            frame.deepCopyObject2Db(cloneContext.getTargetDatabaseId(), cloneContext.isTransient(), false));
        if (!copy.isValid())
            continue;
        copy.setArea(extent[0] + offset, extent[1] + offset);
        cloneContext.insertClonedObject(frame, copy);
        newInstances.push_back(copy);
        break;
    }
}
