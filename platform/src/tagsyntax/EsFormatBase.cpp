/*
 * Turns format elements into text tokens in braces, whose first letter tells the kind and whose
 * fields are parted by colons. write appends the element's own token to the text built so far, so
 * elements written in turn form one format text.
 */
#include <tagsyntax/EsFormatBase.h>

namespace {

EString decimal(long long value) { return EString::number(value); }

EString descriptor(const EPropDescr& d) { return decimal(d.getId()) + L"." + decimal(d.getIndex()); }

} // namespace

bool EsFormatBase::write(EString& formatText) const
{
    formatText += token();
    return true;
}

EString EsFormatBase::escaped(const EString& text)
{
    EString out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        // Free text may hold the token syntax itself; the backslash keeps it apart, so "a:b" is
        // written as "a\:b". The backslash must be escaped too, or it would read as an escape.
        if (c == L'\\' || c == L'{' || c == L'}' || c == L':')
            out.push_back(L'\\');
        out.push_back(c);
    }
    return out;
}

EString EsFormatElementBlockProperty::token() const
{
    return L"{p:" + descriptor(m_relation) + L":" + descriptor(m_property) + L":" + (m_bSuppressIfEmpty ? L"1" : L"0") +
           L"}";
}

EString EsFormatElementSeparator::token() const
{
    return L"{s:" + decimal(m_iType) + L":" + decimal(m_iNumChars) + L":" + escaped(m_freeText) + L"}";
}

EString EsFormatElementComment::token() const { return L"{c:" + escaped(m_text) + L"}"; }
