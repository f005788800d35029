#pragma once
// EsDevTag: a device tag as the host compares it: the name elements of a full name, where an
// element with an empty value counts as absent. Two tags are equal when their non-empty
// elements are the same, in the same order, with the same texts.

#include <attrlib/EPropertyList.h>

class EsDevTag {
public:
    explicit EsDevTag(const EPropertyList& name);

    bool operator==(const EsDevTag& other) const { return m_name == other.m_name; }
    bool operator!=(const EsDevTag& other) const { return !(*this == other); }

    // The elements with a value, in the order of the name.
    const EPropertyList& getName() const { return m_name; }

private:
    EPropertyList m_name;
};
