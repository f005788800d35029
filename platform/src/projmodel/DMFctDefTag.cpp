/*
 * Converts a tag of category, group and id to dotted text and back, and answers two lookups on it:
 * a matching tag from an article of the parts database, and the main craft of its category. Craft
 * overrides sit in one process-wide map, which setMainCraftOfCategory changes and getMainCraft
 * asks before its built-in rule.
 */
#include <projmodel/DMFctDefTag.h>

#include <services/PartsDatabase.h>

#include <algorithm>
#include <map>

namespace {

std::map<std::int16_t, int>& craftOverrides()
{
    static std::map<std::int16_t, int> s_overrides;
    return s_overrides;
}

} // namespace

// The first article with a template holding this tag decides. A valid def is replaced by that
// article's first template of the same category, an invalid one by its first template.
void DMFctDefTag::computeArticleFctDefTag(DMFctDefTag& def) const
{
    // Asking opens no parts database: without one there is no article to ask.
    if (!PartsDatabase::isAvailable())
        return;
    for (const PartsArticle& article : PartsDatabase::articles()) {
        const auto holdsThis = std::find_if(article.templates.begin(), article.templates.end(),
                                            [this](const PartsTemplate& t) { return t.tag == *this; });
        if (holdsThis == article.templates.end())
            continue;
        for (const PartsTemplate& t : article.templates) {
            if (!def.isValidTag() || t.tag.getCategory() == def.getCategory()) {
                def = t.tag;
                break;
            }
        }
        // Later articles are not asked, even when this one had no template of def's category; def
        // then keeps its value.
        return;
    }
}

DMFctDefTag::DMFctDefTag(const EString& text)
{
    std::int16_t parts[3] = {0, 0, 0};
    size_t start = 0;
    // Parts that are absent or refused by get stay 0, so "5900.1" gives 5900, 1, 0.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        size_t dot = text.find(L'.', start);
        EString part = text.substr(start, dot == EString::npos ? EString::npos : dot - start);
        short value = 0;
        if (part.get(value))
            parts[i] = value;
        if (dot == EString::npos)
            break;
        start = dot + 1;
    }
    m_sCategory = parts[0];
    m_sGroup = parts[1];
    m_sId = parts[2];
}

EString DMFctDefTag::getAsString() const
{
    return EString::number(static_cast<long long>(m_sCategory)) + L"." +
           EString::number(static_cast<long long>(m_sGroup)) + L"." + EString::number(static_cast<long long>(m_sId));
}

int DMFctDefTag::getMainCraft() const
{
    auto it = craftOverrides().find(m_sCategory);
    if (it != craftOverrides().end())
        return it->second;
    return (m_sCategory == 6001 || m_sCategory == 5900) ? 2 : 1;
}

void DMFctDefTag::setMainCraftOfCategory(std::int16_t sCategory, int iCraft)
{
    // A negative craft removes the override; 0 is stored as one.
    if (iCraft < 0)
        craftOverrides().erase(sCategory);
    else
        craftOverrides()[sCategory] = iCraft;
}
