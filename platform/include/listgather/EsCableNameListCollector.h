#pragma once
// The host's list of the cables of a project by name: one entry per distinct identifying name
// among the functions of function-definition category 300 (cable functions), the first
// function of each name, in creation order. Functions without a name are not listed. The flag
// is the host's and is only kept.

#include <objhandles/BaseHandle.h>
#include <projmodel/ProjectHandle.h>

#include <vector>

class EsCableNameListCollector {
public:
    EsCableNameListCollector(const ProjectHandle& project, bool flag);

    bool getFlag() const { return m_bFlag; }
    const std::vector<BaseHandle>& getEntries() const { return m_entries; }
    std::vector<BaseHandle>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<BaseHandle>::const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }

private:
    bool m_bFlag;
    std::vector<BaseHandle> m_entries;
};
