/*
 * Creates, clones and lists context property instances, and maps their settings onto named fields.
 * An instance either stands alone in a database or is owned by another object, and getEmbedded
 * finds the owned ones through the store's owner index. Cloning goes through q7CopyTree, so
 * whatever the source owns comes along. The accessors convert between the field types and the
 * narrower types of the interface.
 */
#include <projmodel/DMContextPropertyInstance.h>

#include <objhandles/Q7Store.h>

#include "../objhandles/Q7TreeCopy.h"

namespace {
// Deriving from the handle class lets make call the inherited createObject and q7ClassName. Both
// create functions go through it and differ only in the owner they pass.
class Factory : public DMContextPropertyInstanceHandle {
public:
    static DMContextPropertyInstanceHandle make(DbDatabaseId db, const DMHandleBase& owner)
    {
        return DMContextPropertyInstanceHandle(createObject(db, q7ClassName(), owner), 0);
    }
};
}

// The default-constructed owner handle leaves the new instance without an owner, so getEmbedded
// will not list it.
DMContextPropertyInstanceHandle DMContextPropertyInstance::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(static_cast<DbDatabaseId>(ulDatabaseId), DMHandleBase());
}

DMContextPropertyInstanceHandle DMContextPropertyInstance::createEmbedded(const DMHandleBase& hOwner)
{
    if (!hOwner.isValid())
        return DMContextPropertyInstanceHandle();
    return Factory::make(hOwner.getDatabaseId(), hOwner);
}

// Returns an empty handle unless both handles are valid and in the same database. Links leading
// out of the copied tree keep their stored id, and within one database that id still names the
// same object. The clone is transient exactly when its source is.
DMContextPropertyInstanceHandle DMContextPropertyInstance::cloneEmbedded(const DMContextPropertyInstanceHandle& hSource,
                                                                         const DMHandleBase& hOwner)
{
    if (!hSource.isValid() || !hOwner.isValid() || hSource.getDatabaseId() != hOwner.getDatabaseId())
        return DMContextPropertyInstanceHandle();
    return DMContextPropertyInstanceHandle(
        q7CopyTree(hSource.getDbObjectId(), hOwner.getDatabaseId(), hOwner.getObjectId(), hSource.isTransient()), 0);
}

// An invalid owner and an owner without instances both give an empty list.
std::vector<DMContextPropertyInstanceHandle> DMContextPropertyInstance::getEmbedded(const DMHandleBase& hOwner)
{
    std::vector<DMContextPropertyInstanceHandle> result;
    if (!hOwner.isValid())
        return result;
    // The owner index answers the owned objects in id (creation) order.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(hOwner.getDatabaseId(), hOwner.getObjectId())) {
        // The owner index covers owned objects of every class; those that are not context property
        // instances come out of the cast invalid and are skipped.
        DMContextPropertyInstanceHandle h =
            handle_cast<DMContextPropertyInstanceHandle>(DMHandleBase(DbObjectId(hOwner.getDatabaseId(), id), 0));
        if (h.isValid())
            result.push_back(h);
    }
    return result;
}

// ---------------------------------------------------------------- DMContextPropertyInstance.h

void DmgPropertyInstanceHandle::setPropId(unsigned short uId) { setFieldInt("propId", uId); }

// Property ids are unsigned, so 65535 comes back as 65535. The index below is signed, so there -1
// comes back as -1.
unsigned short DmgPropertyInstanceHandle::getPropId() const
{
    return static_cast<unsigned short>(getFieldInt("propId"));
}

void DmgPropertyInstanceHandle::setPropIndex(short sIndex) { setFieldInt("propIndex", sIndex); }

short DmgPropertyInstanceHandle::getPropIndex() const { return static_cast<short>(getFieldInt("propIndex")); }

void DMContextPropertyInstanceHandle::setContextType(int iType) { setFieldInt("contextType", iType); }

int DMContextPropertyInstanceHandle::getContextType() const { return static_cast<int>(getFieldInt("contextType")); }

void DMContextPropertyInstanceHandle::setDockingStyle(int iStyle) { setFieldInt("dockingStyle", iStyle); }

int DMContextPropertyInstanceHandle::getDockingStyle() const { return static_cast<int>(getFieldInt("dockingStyle")); }

// Storing the master as a link field rather than a number lets a tree copy redirect it when the
// master is copied along with this instance.
void DMContextPropertyInstanceHandle::setMaster(const DmgBaseTextHandle& hMaster) { setFieldLink("master", hMaster); }

// Gives the bare id, so the caller has to build a handle from it to work with the text.
DbObjectId DMContextPropertyInstanceHandle::getMaster() const { return getFieldLink("master"); }

// This setting and symRefConfiguration are separate fields; changing one leaves the other as it
// was.
void DMContextPropertyInstanceHandle::setProjectConfiguration(int iConfiguration)
{
    setFieldInt("projectConfiguration", iConfiguration);
}

int DMContextPropertyInstanceHandle::getProjectConfiguration() const
{
    return static_cast<int>(getFieldInt("projectConfiguration"));
}

void DMContextPropertyInstanceHandle::setDockingBlockCentered(bool b) { setFieldBool("dockingBlockCentered", b); }

bool DMContextPropertyInstanceHandle::isDockingBlockCentered() const { return getFieldBool("dockingBlockCentered"); }

// The language number is stored as given, without checking it against a list of languages.
void DMContextPropertyInstanceHandle::setFixedLanguage(unsigned short uLanguage)
{
    setFieldInt("fixedLanguage", uLanguage);
}

unsigned short DMContextPropertyInstanceHandle::getFixedLanguage() const
{
    return static_cast<unsigned short>(getFieldInt("fixedLanguage"));
}

void DMContextPropertyInstanceHandle::setSymRefConfiguration(int iConfiguration)
{
    setFieldInt("symRefConfiguration", iConfiguration);
}

int DMContextPropertyInstanceHandle::getSymRefConfiguration() const
{
    return static_cast<int>(getFieldInt("symRefConfiguration"));
}

void DMContextPropertyInstanceHandle::setReferencePoint(int iPoint) { setFieldInt("referencePoint", iPoint); }

int DMContextPropertyInstanceHandle::getReferencePoint() const
{
    return static_cast<int>(getFieldInt("referencePoint"));
}
