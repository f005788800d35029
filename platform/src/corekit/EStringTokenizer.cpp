/*
 * Splits a text at single separator characters, once, in the constructor, then hands the pieces
 * out in order through a shared cursor or by index.
 */
#include <corekit/EStringTokenizer.h>

EStringTokenizer::EStringTokenizer(const EString& text, const EString& separators)
{
    if (text.empty())
        return;
    EString current;
    for (wchar_t ch : text) {
        if (separators.find(ch) != EString::npos) {
            m_tokens.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    // The piece after the last separator is kept even when it is empty: "a;;b;" split at ";" gives
    // "a", "", "b" and "".
    m_tokens.push_back(current);
}

// At the end this gives an empty string, which looks like an empty token; the bool overload tells
// the two apart.
EString EStringTokenizer::nextToken()
{
    if (m_next >= m_tokens.size())
        return EString();
    return m_tokens[m_next++];
}

bool EStringTokenizer::nextToken(EString& token)
{
    if (m_next >= m_tokens.size())
        return false;
    token = m_tokens[m_next++];
    return true;
}

EString EStringTokenizer::getToken(int i) const
{
    return (i >= 0 && static_cast<size_t>(i) < m_tokens.size()) ? m_tokens[static_cast<size_t>(i)] : EString();
}
