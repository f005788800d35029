#pragma once
// Splits a text at a set of separator characters. Every separator ends a token, so empty
// tokens are kept ("a;;b" gives "a", "", "b"; "a;" gives "a", ""); an empty text has no token.

#include <corekit/EString.h>

#include <vector>

class EStringTokenizer {
public:
    EStringTokenizer(const EString& text, const EString& separators);

    bool hasMoreTokens() const { return m_next < m_tokens.size(); }
    // Next token, "" after the last one.
    EString nextToken();
    bool nextToken(EString& token);
    // First token, "" when there is none.
    EString first() const { return m_tokens.empty() ? EString() : m_tokens.front(); }
    int countTokens() const { return static_cast<int>(m_tokens.size()); }
    // Token i, "" outside the list.
    EString getToken(int i) const;
    const std::vector<EString>& getTokens() const { return m_tokens; }
    void rewind() { m_next = 0; }

private:
    std::vector<EString> m_tokens;
    size_t m_next = 0;
};
