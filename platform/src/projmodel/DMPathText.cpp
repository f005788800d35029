/*
 * Creates path text objects in a given database; both ways in end in the same createObject call.
 */
#include <projmodel/DMPathText.h>

DMPathTextHandle DMPathTextHandle::createNew(unsigned long ulDatabaseId)
{
    return DMPathTextHandle(createObject(static_cast<DbDatabaseId>(ulDatabaseId), q7ClassName()), 0);
}

DMPathTextHandle DMPathText::create(unsigned long ulDatabaseId, bool, long)
{
    return DMPathTextHandle::createNew(ulDatabaseId);
}
