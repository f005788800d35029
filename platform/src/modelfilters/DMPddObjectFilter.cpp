#include <modelfilters/DMPddObjectFilter.h>

namespace {

const wchar_t* flag(bool on) { return on ? L"1" : L"0"; }

} // namespace

EString DMFilterCondition::toText() const
{
    return EString(L"C(") + EString::number(static_cast<long long>(m_iFilterType)) + L"," + flag(m_bFlag1) + L"," +
           flag(m_bNegation) + L"," + EString::fromUtf8(m_property.toKey()) + L"," +
           EString::number(static_cast<long long>(m_iOperator)) + L"," + m_value + L"," + flag(m_bFlag3) + L"," +
           flag(m_bFlag4) + L")";
}

void DMPddObjectFilter::pushCondition(const DMFilterCondition& condition)
{
    m_tokens.push_back({Token::Condition, condition.toText()});
}

void DMPddObjectFilter::pushFunctionDefinition(const EString& tag, int compareOperator)
{
    m_tokens.push_back({Token::Definition,
                        EString(L"D(") + tag + L"," + EString::number(static_cast<long long>(compareOperator)) + L")"});
}

void DMPddObjectFilter::pushLogicalOr() { m_tokens.push_back({Token::Or, L"OR"}); }

void DMPddObjectFilter::pushLogicalAndBlock(bool bNegated)
{
    m_tokens.push_back({Token::AndBlock, EString(), bNegated});
}

void DMPddObjectFilter::setNegation(bool bNegated)
{
    if (!m_tokens.empty())
        m_tokens.back().negated = bNegated;
}

EString DMPddObjectFilter::getEStringFromConditions() const
{
    EString text;
    bool inBlock = false;
    auto append = [&text](const EString& part) {
        if (!text.isEmpty() && text.back() != L'(')
            text += L";";
        text += part;
    };
    for (const Token& token : m_tokens) {
        if (inBlock && token.kind == Token::Or) {
            text += L")";
            inBlock = false;
        }
        if (token.kind == Token::AndBlock) {
            if (inBlock)
                text += L")";
            append(EString(token.negated ? L"!AND(" : L"AND("));
            inBlock = true;
            continue;
        }
        append(token.negated ? EString(L"!") + token.text : token.text);
    }
    if (inBlock)
        text += L")";
    return text;
}
