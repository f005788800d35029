#pragma once
// One text per language. Entries are kept sorted by language code; language 0 holds a text
// without language information. An entry with an empty text counts as absent.

#include <corekit/EString.h>
#include <corekit/ISO639Code.h>

#include <map>
#include <vector>

class EMultiLangString {
public:
    EMultiLangString() = default;
    explicit EMultiLangString(int) {}                                            // the host's "empty" constructor
    EMultiLangString(const EString& text) { setString(ISO639Code::None, text); } // language 0
    EMultiLangString(const wchar_t* text) : EMultiLangString(EString(text)) {}

    // Text of a language, "" when it has none.
    EString getString(ISO639Code::Language language) const;
    // Sets (or, with an empty text, removes) the text of a language.
    void setString(ISO639Code::Language language, const EString& text);
    void addString(ISO639Code::Language language, const EString& text) { setString(language, text); }
    void removeString(ISO639Code::Language language) { m_texts.erase(language); }
    void clear() { m_texts.clear(); }

    bool containsData() const { return !m_texts.empty(); }
    bool isEmpty() const { return m_texts.empty(); }
    int getNumberOfLanguages() const { return static_cast<int>(m_texts.size()); }
    bool hasLanguage(ISO639Code::Language language) const { return m_texts.count(language) != 0; }
    // Languages in code order.
    void getLanguageList(std::vector<ISO639Code::Language>& out) const;
    std::vector<ISO639Code::Language> getLanguageList() const;
    // First language = lowest code; 0 and "" when there is none.
    ISO639Code::Language getFirstLanguage() const { return m_texts.empty() ? 0 : m_texts.begin()->first; }
    EString getFirstString() const { return m_texts.empty() ? EString() : m_texts.begin()->second; }
    // One text over all languages: the one text when there is a single language, otherwise
    // "code:text" per language joined by line feeds in code order.
    EString getAsString() const;
    const std::map<ISO639Code::Language, EString>& getTexts() const { return m_texts; }

    bool operator==(const EMultiLangString& other) const { return m_texts == other.m_texts; }
    bool operator!=(const EMultiLangString& other) const { return !(*this == other); }

private:
    std::map<ISO639Code::Language, EString> m_texts;
};
