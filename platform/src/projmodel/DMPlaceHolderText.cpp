#include <projmodel/DMPlaceHolderText.h>

namespace {
class Factory : public PlaceHolderTextHandle {
public:
    static PlaceHolderTextHandle make(unsigned long db)
    {
        return PlaceHolderTextHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};
}

PlaceHolderTextHandle DMPlaceHolderText::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(ulDatabaseId);
}
