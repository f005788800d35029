/*
 * Keeps one text per language in a map. An empty text is never stored by setString, so a language
 * without a text and one set to an empty text read the same.
 */
#include <corekit/EMultiLangString.h>

EString EMultiLangString::getString(ISO639Code::Language language) const
{
    auto it = m_texts.find(language);
    return it == m_texts.end() ? EString() : it->second;
}

void EMultiLangString::setString(ISO639Code::Language language, const EString& text)
{
    if (text.empty())
        m_texts.erase(language);
    else
        m_texts[language] = text;
}

void EMultiLangString::getLanguageList(std::vector<ISO639Code::Language>& out) const
{
    out.clear();
    for (const auto& entry : m_texts)
        out.push_back(entry.first);
}

std::vector<ISO639Code::Language> EMultiLangString::getLanguageList() const
{
    std::vector<ISO639Code::Language> out;
    getLanguageList(out);
    return out;
}

EString EMultiLangString::getAsString() const
{
    // A single text is given bare, without its language. Two texts "a" and "b" for the language
    // values 1 and 2 give "1:a", a line feed and "2:b".
    if (m_texts.size() == 1)
        return m_texts.begin()->second;
    EString out;
    for (const auto& entry : m_texts) {
        if (!out.empty())
            out += L'\n';
        out += EString().set(static_cast<int>(entry.first));
        out += L':';
        out += entry.second;
    }
    return out;
}
