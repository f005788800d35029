#pragma once
// A placeholder text: a text whose contents the host fills from a property of a source object.
#include <attrlib/DMRelationDescr.h>
#include <attrlib/EPropDescr.h>
#include <drawmodel/DmgTextHandle.h>

class PlaceHolderTextHandle : public DmgTextHandle {
public:
    using DmgTextHandle::DmgTextHandle;
    PlaceHolderTextHandle() = default;
    static const char* q7ClassName() { return "DMPlaceHolderText"; }

    void setPlaceHolderType(int iType) { setFieldInt("placeHolderType", iType); }
    int getPlaceHolderType() const { return static_cast<int>(getFieldInt("placeHolderType")); }
    void setPropId(unsigned short uId) { setFieldInt("propId", uId); }
    unsigned short getPropId() const { return static_cast<unsigned short>(getFieldInt("propId")); }

    // Relation and property the host fills the text from, and the group type: written as
    // "relation" [id, index], "propDescr" [id, index] and "groupType" in the database file.
    void setRelationDescr(const DMRelationDescr& r)
    {
        setField("relation", nlohmann::json::array({r.getId(), r.getIndex()}));
    }
    DMRelationDescr getRelationDescr() const
    {
        const nlohmann::json v = getField("relation");
        return v.is_array() && v.size() == 2 ? DMRelationDescr(v[0].get<std::uint16_t>(), v[1].get<std::int16_t>())
                                             : DMRelationDescr();
    }
    void setPropDescr(const EPropDescr& d) { setField("propDescr", nlohmann::json::array({d.getId(), d.getIndex()})); }
    EPropDescr getPropDescr() const
    {
        const nlohmann::json v = getField("propDescr");
        return v.is_array() && v.size() == 2 ? EPropDescr(v[0].get<std::uint16_t>(), v[1].get<std::int16_t>())
                                             : EPropDescr();
    }
    void setGroupType(int iType) { setFieldInt("groupType", iType); }
    int getGroupType() const { return static_cast<int>(getFieldInt("groupType")); }

    // The object the host fills the text from ("sourceObject" in the database file; a null id
    // when none was set).
    void setSourceObject(const DMHandleBase& source) { setFieldLink("sourceObject", source); }
    DbObjectId getSourceObject() const { return getFieldLink("sourceObject"); }
};
