#include <formsvc/EsTextLookUp.h>

#include <map>

namespace {
std::map<unsigned short, std::vector<EMultiLangString>>& texts()
{
    static std::map<unsigned short, std::vector<EMultiLangString>> t;
    return t;
}
} // namespace

void EsTextLookUp::setText(unsigned short uPropId, const EMultiLangString& text, const DMHandleBase&)
{
    std::vector<EMultiLangString>& list = texts()[uPropId];
    for (const EMultiLangString& known : list)
        if (known.getAsString() == text.getAsString())
            return;
    list.push_back(text);
}

std::vector<EMultiLangString> EsTextLookUp::getTexts(unsigned short uPropId)
{
    auto it = texts().find(uPropId);
    return it == texts().end() ? std::vector<EMultiLangString>() : it->second;
}

void EsTextLookUp::clear() { texts().clear(); }
