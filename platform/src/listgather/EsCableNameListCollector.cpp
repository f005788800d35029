/*
 * Gathers the functions found by the query on a valid project, keeping the first one met for each
 * non-empty identifying name; two functions named "W1" leave one entry. The flag is stored but
 * does not affect this gathering.
 */
#include <listgather/EsCableNameListCollector.h>

#include <projmodel/DMFunctionQuery.h>

#include <set>

EsCableNameListCollector::EsCableNameListCollector(const ProjectHandle& project, bool flag) : m_bFlag(flag)
{
    if (!project.isValid())
        return;
    DMFunctionQuery query(project.getDatabaseId(), 0);
    query.getFunctions(300, 0);
    std::set<EString> names;
    for (const DMFunctionHandle& function : query) {
        const EString name = function.getIdentName();
        if (!name.isEmpty() && names.insert(name).second)
            m_entries.push_back(BaseHandle(function.getDbObjectId(), 0));
    }
}
