// The project's shared store for the devices of its pages: project articles, functions by
// identifying name, main functions and pair cross-references for the finishing passes, the
// connection definition points of connection points with line attributes, and the boxes that
// the finishing passes rework.

#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"
#include "project/ZefProject.h"
#include "symbols/ZefComponentType.h"

#include <objhandles/DMTransactionHelper.h>

// Gathers what the pages report about their devices in member maps that later steps look up by
// key. storeFunctionArticle gets its article through getArticle, which answers a repeated part
// number and variant from the map while the stored handle is valid. The add methods read a
// function's name from the host inside a transaction of their own, and equal names meet under one
// key. getFunctionByIdentName registers and looks up in one call, so the order in which functions
// are offered decides which of them a name leads to.
void ZefProject::getArticle(const EString& partNumber, const EString& variant, ArticleHandle& article)
{
    const EString key = partNumber + L"/" + variant;
    auto found = m_mapArticles.find(key);
    // A stored handle may have become invalid since; a new article is then created and takes over
    // the entry.
    if (found != m_mapArticles.end() && found->second.isValid()) {
        article = found->second;
        return;
    }
    article = DMArticle::create(m_lDatabaseId, false, 2147483647L);
    if (!article.isValid())
        return;
    article.setProperty(EPropDescr(ZefPropertyId::ArticlePartNumber, 0), partNumber);
    article.setProperty(EPropDescr(ZefPropertyId::ArticleVariant, 0), variant);
    createArticleTemplates(article);
    // Stored only after creation succeeded, so a failed creation is tried again at the next
    // request for the key.
    m_mapArticles[key] = article;
}

void ZefProject::storeFunctionArticle(const DMFunctionHandle& function)
{
    const EString partNumber = function.getPropertyText(EPropDescr(ZefPropertyId::PartNumber, 1));
    if (partNumber.isEmpty())
        return;
    ArticleHandle article;
    getArticle(partNumber, L"1", article);
    int kind = 0;
    if (article.isValid() && article.getProperty(EPropDescr(ZefPropertyId::ArticleKind, 0), kind) && kind == 29)
        m_mapArticleFunctions.emplace(article, function);
}

void ZefProject::storeArticles(const DMFunctionHandle& function, const std::map<int, V5Artikel>& articles,
                               const EString& handedBy)
{
    std::map<int, V5Artikel>& entry = m_mapFunctionArticles[function];
    // The caller may pass the very entry held here, which then needs no assignment.
    if (&entry != &articles)
        entry = articles;
    m_mapFunctionArticlesHandedBy[function] = handedBy;
}

DMFunctionHandle ZefProject::getFunctionByIdentName(const DMFunctionHandle& function)
{
    const EString name = function.getIdentName();
    if (name.isEmpty())
        return DMFunctionHandle();
    // The first function of a name is stored and its caller gets an invalid handle; a second
    // function of that name gets the first one back and is not stored.
    auto inserted = m_mapFunctionsByIdentName.emplace(name, function);
    return inserted.second ? DMFunctionHandle() : inserted.first->second;
}

void ZefProject::addMergeCandidate(const DMFunctionHandle& function)
{
    DMTransactionHelper transaction(true);
    if (function.getFctDefTag().isValidTag())
        m_mapMergeCandidates[function.getIdentifiingName()].push_back(function.getDbObjectId());
    transaction.commit();
}

void ZefProject::addPairCrossReferenceFunction(const DMFunctionHandle& function, int componentFlag)
{
    DMTransactionHelper transaction(true);
    if (function.isValid() && ZefComponentType::isPairCrossReference(componentFlag)) {
        // Name K1 with text A gives the key "K1[A]", so functions of one name but different texts
        // do not meet.
        const EString key = function.getIdentifiingName() + L"[" +
                            function.getPropertyText(EPropDescr(ZefPropertyId::FunctionText20038, 0)) + L"]";
        // Flag 152 goes to the second list, the other flags accepted above to the first.
        auto& lists = m_mapPairCrossReferences[key];
        (componentFlag == 152 ? lists.second : lists.first).push_back(function);
    }
    transaction.commit();
}

void ZefProject::addFluidPairCrossReferenceFunction(const DMFunctionHandle& function, int componentFlag)
{
    DMTransactionHelper transaction(true);
    if (function.isValid() && (componentFlag == 150 || componentFlag == 153)) {
        // The key is the name alone, without a bracketed text; 153 goes to the second list, 150 to
        // the first.
        auto& lists = m_mapFluidPairCrossReferences[function.getIdentifiingName()];
        (componentFlag == 153 ? lists.second : lists.first).push_back(function);
    }
    transaction.commit();
}

void ZefProject::addBoxFunction(const DMFunctionHandle& function)
{
    DMTransactionHelper transaction(true);
    const EString name = function.getIdentifiingName();
    transaction.commit();
    m_mapBoxFunctions.emplace(name, function);
}
