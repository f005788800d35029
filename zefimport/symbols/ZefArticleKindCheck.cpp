#include "symbols/ZefArticleKindCheck.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"

#include <attrlib/EPropDescr.h>
#include <attrlib/EPropertyValue.h>
#include <services/IPartsManagement.h>

namespace {

// The messages, one per kind of import, and the texts that name an article and its kind.
struct KindTexts {
    ZefArticleKindCheck::Kind kind;
    ZefToldText<3, ZefTold::Error>
        refusal;           // "<file> was not imported: the article <article> ... is <kind text>, and ..."
    ZefTextNumber<0> name; // "a cable article"
};

const KindTexts kKindTexts[] = {
    {ZefArticleKindCheck::Cable, ZefMessageId::CableCatalogueOverOtherKind, ZefMessageId::KindCableArticle},
    {ZefArticleKindCheck::Plug, ZefMessageId::PlugCatalogueOverOtherKind, ZefMessageId::KindPlugArticle},
    {ZefArticleKindCheck::Contactor, ZefMessageId::ContactorsOverOtherKind, ZefMessageId::KindContactorArticle},
};

} // namespace

ZefArticleKindCheck::ZefArticleKindCheck(IPartsManagement& parts, Kind kind, const EString& fileName)
    : m_parts(parts), m_kind(kind), m_fileName(fileName)
{}

EString ZefArticleKindCheck::kindText(long long kind)
{
    for (const KindTexts& texts : kKindTexts)
        if (texts.kind == kind)
            return ZefErrorManager::text(texts.name);
    return ZefErrorManager::text(ZefMessageId::KindOtherArticle, EString::number(kind));
}

bool ZefArticleKindCheck::check(const EString& partNumber, const EString& variant)
{
    EPropertyValue value;
    if (!m_parts.getArticleProperty(partNumber, variant, EPropDescr(ZefPropertyId::ArticleKind, 0), value))
        return true;
    // A kind that is no number says nothing about the article: it is left as before.
    EPropertyValue number;
    if (!value.convertTo(EPropertyValue::TypeInt, number) || number.getInt() == m_kind)
        return true;
    if (!m_refused.insert(std::make_pair(partNumber, variant)).second)
        return false;
    const EString article = ZefErrorManager::text(ZefMessageId::ArticleWithVariant, partNumber, variant);
    ZefToldText<3, ZefTold::Error> refusal = kKindTexts[0].refusal;
    for (const KindTexts& texts : kKindTexts)
        if (texts.kind == m_kind)
            refusal = texts.refusal;
    ZefMessages::tell(refusal, m_fileName, article, kindText(number.getInt()));
    return false;
}
