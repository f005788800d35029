/*
 * Creates connection definition points in a given database; the local Factory derives from the
 * handle class and calls its inherited createObject.
 */
#include <projmodel/DMConnectionDefinitionPoint.h>

namespace {
class Factory : public ConnectionDefinitionPointHandle {
public:
    static ConnectionDefinitionPointHandle make(unsigned long db)
    {
        return ConnectionDefinitionPointHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};
}

ConnectionDefinitionPointHandle DMConnectionDefinitionPoint::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(ulDatabaseId);
}
