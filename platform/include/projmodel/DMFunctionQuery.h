#pragma once
// Functions of a database by their full device-tag name, optionally only those whose
// function definition is of one of a set of categories.
#include <metaquery/DMQueryBase.h>
#include <projmodel/FunctionBaseHandle.h>

#include <set>
#include <vector>

class EPropertyList;

class DMFunctionQuery : public DMQueryBase {
public:
    // Every category when the set is empty.
    DMFunctionQuery(DbDatabaseId databaseId, int mode, const std::set<short>& categories = {})
        : DMQueryBase(databaseId, mode), m_categories(categories)
    {
    }

    // The functions whose full name equals the list (values that read as empty texts left out
    // on both sides), in creation order; 0 when one was found, 1 otherwise.
    int getFunctionsByName(const EPropertyList& name, std::vector<DMFunctionHandle>& result) const;

private:
    std::set<short> m_categories;
};
