#pragma once
// Object filters of the host's report generator: conditions on properties, function
// definitions, logical or and and-blocks, written as one text that an evaluation block keeps
// as its filter schema data.
//
// The text (getEStringFromConditions) is the pushed tokens in push order, joined by ";":
//   a condition       C(<filter type>,<flag1>,<flag2>,<id>.<index>,<operator>,<value>,<flag3>,<flag4>)
//                     (flags as 1 or 0; the second flag is the condition's negation)
//   a definition      D(<function-definition tag>,<operator>)
//   a logical or      OR
//   an and-block      AND(<tokens joined by ";">), !AND(…) when negated; a block takes the
//                     tokens pushed after it up to the next logical or or the end
// setNegation(true) puts "!" in front of the last token pushed.
#include <attrlib/EPropDescr.h>
#include <corekit/EString.h>

#include <vector>

class DMFilterCondition {
public:
    DMFilterCondition(int filterType, bool bFlag1, bool bNegation, const EPropDescr& property, int compareOperator,
                      const EString& value, bool bFlag3, bool bFlag4)
        : m_iFilterType(filterType), m_bFlag1(bFlag1), m_bNegation(bNegation), m_property(property),
          m_iOperator(compareOperator), m_value(value), m_bFlag3(bFlag3), m_bFlag4(bFlag4)
    {}
    EString toText() const;

private:
    int m_iFilterType;
    bool m_bFlag1;
    bool m_bNegation;
    EPropDescr m_property;
    int m_iOperator;
    EString m_value;
    bool m_bFlag3;
    bool m_bFlag4;
};

class DMPddObjectFilter {
public:
    void pushCondition(const DMFilterCondition& condition);
    void pushFunctionDefinition(const EString& tag, int compareOperator);
    void pushLogicalOr();
    void pushLogicalAndBlock(bool bNegated);
    // Negates (or no longer negates) the last token pushed; nothing when none was.
    void setNegation(bool bNegated);
    bool isEmpty() const { return m_tokens.empty(); }
    EString getEStringFromConditions() const;

private:
    struct Token {
        enum Kind { Condition, Definition, Or, AndBlock } kind;
        EString text;
        bool negated = false;
    };
    std::vector<Token> m_tokens;
};
