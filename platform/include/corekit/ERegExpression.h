#pragma once
// A regular expression (ECMAScript grammar) for EString::index; the flag says case-sensitive. An
// expression without back-reference is searched in time polynomial in the text, also when it
// nests repetitions. Every search is bounded (ten million steps of its cursor through the text,
// half a megabyte of stack): a search that reaches the bound, such as "(A*)*\1B" on a long name,
// counts as not matching and says so in the host log (a warning naming the expression and the
// text). A backslash escapes the character after it, so "\\1" is an escaped backslash and a
// digit, no back-reference.

#include <corekit/EString.h>

class ERegExpression {
public:
    explicit ERegExpression(const EString& expression, bool caseSensitive = true)
        : m_expression(expression), m_caseSensitive(caseSensitive)
    {}
    const EString& getExpression() const { return m_expression; }
    bool isCaseSensitive() const { return m_caseSensitive; }
    // Position of the first match in text, -1 when none, when the expression is malformed or
    // when the search reached its bound.
    int search(const EString& text) const;
    bool isValid() const;

private:
    EString m_expression;
    bool m_caseSensitive;
};
