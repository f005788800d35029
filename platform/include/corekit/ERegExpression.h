#pragma once
// A regular expression (ECMAScript grammar) for EString::index; the flag says case-sensitive. An
// expression without back-reference is searched in time polynomial in the text, also when it
// nests repetitions.

#include <corekit/EString.h>

class ERegExpression {
public:
    explicit ERegExpression(const EString& expression, bool caseSensitive = true)
        : m_expression(expression), m_caseSensitive(caseSensitive)
    {}
    const EString& getExpression() const { return m_expression; }
    bool isCaseSensitive() const { return m_caseSensitive; }
    // Position of the first match in text, -1 when none or when the expression is malformed.
    int search(const EString& text) const;
    bool isValid() const;

private:
    EString m_expression;
    bool m_caseSensitive;
};
