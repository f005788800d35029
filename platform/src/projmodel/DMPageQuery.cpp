/*
 * Selects pages whose full name equals the given one once empty values are dropped from both; a
 * name with nothing left selects no page.
 */
#include <projmodel/DMPageQuery.h>

#include <attrlib/EPropertyList.h>

int DMPageQuery::getPage(const EPropertyList& name)
{
    EPropertyList wanted = name;
    wanted.removeEmptyStringProperties();
    if (wanted.empty())
        return fill({});
    return queryWhere([&](const DMHandleBase& h) {
        EPropertyList own = PageHandle(h.getDbObjectId(), 0).getName();
        own.removeEmptyStringProperties();
        return own == wanted;
    });
}
