#pragma once

#include <attrlib/DMRelationDescr.h>
#include <attrlib/EPropDescr.h>

// What an old placeholder number stands for in the host: the relation of the placeholder
// and the property it shows.
class ZefQ7PlaceholderId {
public:
    ZefQ7PlaceholderId() = default;
    ZefQ7PlaceholderId(const DMRelationDescr& relation, const EPropDescr& property)
        : m_relation(relation), m_property(property)
    {}

    const DMRelationDescr& getRelation() const { return m_relation; }
    const EPropDescr& getProperty() const { return m_property; }

    bool operator==(const ZefQ7PlaceholderId& o) const
    {
        return m_relation == o.m_relation && m_property == o.m_property;
    }

private:
    DMRelationDescr m_relation;
    EPropDescr m_property;
};
