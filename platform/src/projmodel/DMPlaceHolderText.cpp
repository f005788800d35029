/*
 * Creates placeholder texts and maps their settings onto stored fields: plain numbers, a link to a
 * source object, and relation and property descriptors as arrays of id and index. Each setter
 * shares its field with one getter, so a change to a field's name or shape has to be made in both.
 */
#include <projmodel/DMPlaceHolderText.h>

#include <projmodel/PlaceHolderTextHandle.h>

namespace {
// Adds no data, only a static maker that calls the inherited createObject and hands back a plain
// PlaceHolderTextHandle.
class Factory : public PlaceHolderTextHandle {
public:
    static PlaceHolderTextHandle make(unsigned long db)
    {
        return PlaceHolderTextHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};
}

PlaceHolderTextHandle DMPlaceHolderText::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(ulDatabaseId);
}

// ---------------------------------------------------------------- PlaceHolderTextHandle.h

void PlaceHolderTextHandle::setPlaceHolderType(int iType) { setFieldInt("placeHolderType", iType); }

int PlaceHolderTextHandle::getPlaceHolderType() const { return static_cast<int>(getFieldInt("placeHolderType")); }

void PlaceHolderTextHandle::setPropId(unsigned short uId) { setFieldInt("propId", uId); }

unsigned short PlaceHolderTextHandle::getPropId() const { return static_cast<unsigned short>(getFieldInt("propId")); }

void PlaceHolderTextHandle::setRelationDescr(const DMRelationDescr& r)
{
    // Id 5 with index 2 is stored as [5, 2], the order in which getRelationDescr reads it.
    setField("relation", nlohmann::json::array({r.getId(), r.getIndex()}));
}

DMRelationDescr PlaceHolderTextHandle::getRelationDescr() const
{
    const nlohmann::json v = getField("relation");
    // A field that was never set gives a default descriptor. In a two-element array both must be
    // numbers, since get throws on a text.
    return v.is_array() && v.size() == 2 ? DMRelationDescr(v[0].get<std::uint16_t>(), v[1].get<std::int16_t>())
                                         : DMRelationDescr();
}

void PlaceHolderTextHandle::setPropDescr(const EPropDescr& d)
{
    setField("propDescr", nlohmann::json::array({d.getId(), d.getIndex()}));
}

EPropDescr PlaceHolderTextHandle::getPropDescr() const
{
    const nlohmann::json v = getField("propDescr");
    return v.is_array() && v.size() == 2 ? EPropDescr(v[0].get<std::uint16_t>(), v[1].get<std::int16_t>())
                                         : EPropDescr();
}

void PlaceHolderTextHandle::setGroupType(int iType) { setFieldInt("groupType", iType); }

int PlaceHolderTextHandle::getGroupType() const { return static_cast<int>(getFieldInt("groupType")); }

void PlaceHolderTextHandle::setSourceObject(const DMHandleBase& source) { setFieldLink("sourceObject", source); }

DbObjectId PlaceHolderTextHandle::getSourceObject() const { return getFieldLink("sourceObject"); }
