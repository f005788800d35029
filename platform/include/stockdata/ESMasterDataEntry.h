#pragma once
// One item of a project's master data (a symbol library, a form, a plot frame …), named by its
// file name without extension. Sets of entries are ordered by kind, then name, then value.
#include <corekit/EString.h>

class ESMasterDataEntry {
public:
    // Kind 2 is a symbol library (value 0); kind 82 is a form, its value the page type the form
    // serves (the form's document type). Other values are the host's and are kept only.
    ESMasterDataEntry(const EString& name, int kind, int value) : m_name(name), m_kind(kind), m_value(value) {}

    void setName(const EString& name) { m_name = name; }
    const EString& getName() const { return m_name; }
    int getKind() const { return m_kind; }
    int getValue() const { return m_value; }

    bool operator<(const ESMasterDataEntry& o) const
    {
        if (m_kind != o.m_kind)
            return m_kind < o.m_kind;
        return m_name != o.m_name ? m_name < o.m_name : m_value < o.m_value;
    }

private:
    EString m_name;
    int m_kind;
    int m_value;
};
