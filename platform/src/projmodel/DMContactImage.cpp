/*
 * Creates and finds contact images that live as owned objects below another object. createEmbedded
 * makes the image in the owner's database and stores its kind, and getEmbedded searches the
 * owner's objects for it. The owner holds no field naming the image, so ownership is the only
 * connection between the two.
 */
#include <projmodel/DMContactImage.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>

namespace {
// The constant exists for its initialiser, which registers the class during static initialisation.
const bool s_registered = Q7ClassRegistry::registerClass("DMContactImage", "DmgVisibleInstance", 0);

class Factory : public DMContactImageHandle {
public:
    static DMContactImageHandle make(const DMHandleBase& owner)
    {
        return DMContactImageHandle(createObject(owner.getDatabaseId(), q7ClassName(), owner), 0);
    }
};
} // namespace

// Existing images of the owner are not looked for, so a second call adds another one.
DMContactImageHandle DMContactImage::createEmbedded(const DMHandleBase& hOwner, int iKind)
{
    if (!hOwner.isValid())
        return DMContactImageHandle();
    DMContactImageHandle h = Factory::make(hOwner);
    Q7HandleFields(h).setFieldInt("kind", iKind);
    return h;
}

DMContactImageHandle DMContactImage::getEmbedded(const DMHandleBase& hOwner)
{
    if (!hOwner.isValid())
        return DMContactImageHandle();
    // An owner can own objects of other classes too. The cast followed by isValid sorts those out,
    // and the first image found is returned even if there are more.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(hOwner.getDatabaseId(), hOwner.getObjectId())) {
        DMContactImageHandle h =
            handle_cast<DMContactImageHandle>(DMHandleBase(DbObjectId(hOwner.getDatabaseId(), id), 0));
        if (h.isValid())
            return h;
    }
    return DMContactImageHandle();
}

// ---------------------------------------------------------------- DMContactImage.h

void DMContactImageHandle::setLocation(const EPoint& p) { setFieldPoint("location", p); }

EPoint DMContactImageHandle::getLocation() const { return getFieldPoint("location"); }

void DMContactImageHandle::setAutoAlign(bool bAutoAlign) { setFieldBool("autoAlign", bAutoAlign); }

// Alignment counts as on until it has been set explicitly.
bool DMContactImageHandle::getAutoAlign() const { return getFieldBool("autoAlign", true); }
