#pragma once
// One entry of a symbol library's own error list: what it is about (the property descriptor
// 15200 for a symbol, 15201 for a variant), the symbol's name, the variant number and the text.
#include <attrlib/EPropDescr.h>
#include <corekit/EString.h>

class DMSymbolErrorMessage {
public:
    DMSymbolErrorMessage() = default;
    DMSymbolErrorMessage(const EPropDescr& descriptor, const EString& symbolName, int iVariant, const EString& text)
        : m_descriptor(descriptor), m_symbolName(symbolName), m_iVariant(iVariant), m_text(text)
    {}

    const EPropDescr& getDescriptor() const { return m_descriptor; }
    const EString& getSymbolName() const { return m_symbolName; }
    int getVariant() const { return m_iVariant; }
    const EString& getText() const { return m_text; }

private:
    EPropDescr m_descriptor;
    EString m_symbolName;
    int m_iVariant = 0;
    EString m_text;
};
