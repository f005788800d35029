#pragma once
// Query of the pages of a database by name. Results are in creation order; the answer is 0
// when at least one page was found, 1 otherwise. Names compare as lists of (element, text)
// after dropping empty values; the query mode is the host's and is only kept.
#include <metaquery/DMQueryBase.h>
#include <projmodel/PageHandle.h>

class DMPageQuery : public DMTypedQuery<PageHandle> {
public:
    DMPageQuery(unsigned long ulDatabaseId, int iMode)
        : DMTypedQuery<PageHandle>(static_cast<DbDatabaseId>(ulDatabaseId), iMode)
    {}

    // The pages whose name equals the given one.
    int getPage(const EPropertyList& name);
};
