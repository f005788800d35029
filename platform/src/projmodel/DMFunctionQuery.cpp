#include <projmodel/DMFunctionQuery.h>

#include <attrlib/EPropertyList.h>

int DMFunctionQuery::getFunctionsByName(const EPropertyList& name, std::vector<DMFunctionHandle>& result) const
{
    result.clear();
    EPropertyList wanted = name;
    wanted.removeEmptyStringProperties();
    for (const DbObjectId& id : findObjects(DMFunctionHandle::q7ClassName())) {
        const DMFunctionHandle function(id, 0);
        if (!m_categories.empty() && !m_categories.count(function.getFctDefTag().getCategory()))
            continue;
        EPropertyList full = function.getFullName();
        full.removeEmptyStringProperties();
        if (full == wanted)
            result.push_back(function);
    }
    return resultCode(result.size());
}
