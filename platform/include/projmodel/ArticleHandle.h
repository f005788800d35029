#pragma once
// Articles (parts) of a project and the article positions of the objects that name them.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMFunctionTemplate.h>

#include <set>
#include <vector>

class ArticleHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    ArticleHandle() = default;
    static const char* q7ClassName() { return "DMArticle"; }

    // The article's ordered list of function templates.
    bool addTemplate(const DMFunctionTemplate& functionTemplate)
    {
        return DMFunctionTemplate::appendTo(*this, functionTemplate);
    }
    std::vector<DMFunctionTemplate> getTemplates() const { return DMFunctionTemplate::listOf(*this); }
    int getTemplateCount() const { return DMFunctionTemplate::countOf(*this); }
};

class DMArticle {
public:
    static ArticleHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};

// The article positions of an object: position p is the index p of the article properties
// (20100 part number, 20101 variant, 20102 count …).
class DMArticleReference {
public:
    // The highest article position an object can hold: 20 unless the object was given another.
    static constexpr short kDefaultLastValidArticlePos = 20;
    static short getLastValidArticlePos(const DMPropertyUserBase& object);
    static void setLastValidArticlePos(DMPropertyUserBase& object, short sLast);
    // The positions in use: the indexes of part-number property 20100 that hold a value.
    static std::set<short> getPropertyIndexesUsedForArticles(const DMPropertyUserBase& object);
};
