/*
 * Creates article objects and gives access to the article data of a property user: the last valid
 * article position, kept as a field, and the property indexes in use.
 */
#include <objhandles/BaseHandle.h>
#include <objhandles/Q7HandleFields.h>
#include <projmodel/ArticleHandle.h>

ArticleHandle DMArticle::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), ArticleHandle::q7ClassName());
    return ArticleHandle(h.getDbObjectId(), 0);
}

// An object whose position was never set answers kDefaultLastValidArticlePos.
short DMArticleReference::getLastValidArticlePos(const DMPropertyUserBase& object)
{
    return static_cast<short>(Q7HandleFields(object).getFieldInt("lastValidArticlePos", kDefaultLastValidArticlePos));
}

void DMArticleReference::setLastValidArticlePos(DMPropertyUserBase& object, short sLast)
{
    Q7HandleFields(object).setFieldInt("lastValidArticlePos", sLast);
}

// Collecting into a set drops duplicates and returns the indexes in ascending order.
std::set<short> DMArticleReference::getPropertyIndexesUsedForArticles(const DMPropertyUserBase& object)
{
    std::set<short> used;
    for (short sIndex : object.getUsedPropertyIndizes(20100))
        used.insert(sIndex);
    return used;
}
