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

    void setPlaceHolderType(int iType);
    int getPlaceHolderType() const;
    void setPropId(unsigned short uId);
    unsigned short getPropId() const;

    // Relation and property the host fills the text from, and the group type: written as
    // "relation" [id, index], "propDescr" [id, index] and "groupType" in the database file.
    void setRelationDescr(const DMRelationDescr& r);
    DMRelationDescr getRelationDescr() const;
    void setPropDescr(const EPropDescr& d);
    EPropDescr getPropDescr() const;
    void setGroupType(int iType);
    int getGroupType() const;

    // The object the host fills the text from ("sourceObject" in the database file; a null id
    // when none was set).
    void setSourceObject(const DMHandleBase& source);
    DbObjectId getSourceObject() const;
};
