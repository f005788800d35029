#pragma once
// One item of a project's master data (a symbol library, a form, a plot frame …), named by its
// file name without extension. Sets of entries are ordered by kind, then name.
#include <corekit/EString.h>

class ESMasterDataEntry {
public:
    // Kind 2 is a symbol library; a form is file type 82 with its page type as the kind
    // character. The third value is the host's and is kept only.
    ESMasterDataEntry(const EString& name, int kind, int value) : m_name(name), m_kind(kind), m_value(value) {}

    void setName(const EString& name) { m_name = name; }
    const EString& getName() const { return m_name; }
    int getKind() const { return m_kind; }
    int getValue() const { return m_value; }

    bool operator<(const ESMasterDataEntry& o) const
    {
        return m_kind != o.m_kind ? m_kind < o.m_kind : m_name < o.m_name;
    }

private:
    EString m_name;
    int m_kind;
    int m_value;
};
