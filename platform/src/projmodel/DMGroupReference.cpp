#include <projmodel/DMGroupReference.h>

namespace {
class Factory : public DMGroupReferenceHandle {
public:
    static DMGroupReferenceHandle make(unsigned long db)
    {
        return DMGroupReferenceHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};
}

DMGroupReferenceHandle DMGroupReference::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(ulDatabaseId);
}
