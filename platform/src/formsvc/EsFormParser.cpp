/*
 * Builds up a text in m_format by appending entries in call order, each a letter, its content and
 * a closing semicolon; item 3 with value 5 adds "F3=5;".
 */
#include <formsvc/EsFormParser.h>

void EsFormParser::addFormatItem(int item, int value)
{
    m_format += L"F" + EString::number(static_cast<long long>(item)) + L"=" +
                EString::number(static_cast<long long>(value)) + L";";
}

void EsFormParser::addHeaderObjectProperty(const EPropDescr& property)
{
    m_format += L"H" + EString::fromUtf8(property.toKey()) + L";";
}

void EsFormParser::addFormProperty(const EPropDescr& property)
{
    m_format += L"P" + EString::fromUtf8(property.toKey()) + L";";
}
