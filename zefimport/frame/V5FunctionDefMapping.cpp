/*
 * Builds a lookup table from text lines of the form "N=a,b,c". initMapping cuts the number off
 * each line and addFctDefMap parses the remaining three parts. A lookup answers a pointer into the
 * map, so a later line for the same number changes the tag behind it.
 */
#include "frame/V5FunctionDefMapping.h"

#include "frame/ZefLanguageMap.h"
#include "frame/ZefSettingKeys.h"

V5FunctionDefMapping::~V5FunctionDefMapping() = default;

bool V5FunctionDefMapping::initMapping(const wchar_t*)
{
    const std::vector<EString> values = ZefLanguageMap::readMappingList(ZefSettingKeys::kPropertyMappingCommon);
    for (const EString& value : values) {
        int number = 0;
        const int equals = value.findFirst(L'=');
        if (equals < 0) {
            value.get(number);
            addFctDefMap(number, value);
        } else {
            value.left(equals).get(number);
            addFctDefMap(number, value.mid(equals + 1));
        }
    }
    return !values.empty();
}

void V5FunctionDefMapping::addFctDefMap(int oldFunctionNumber, const EString& text)
{
    const int first = text.findFirst(L',');
    if (first < 0)
        return;
    const int second = text.findFirst(L',', first + 1);
    if (second < 0)
        return;
    // For "12=3,1,0" the text here is "3,1,0": the commas stand at 1 and 3, which gives the tag
    // (3, 1, 0).
    short a = 0, b = 0, c = 0;
    text.left(first).get(a);
    text.mid(first + 1, second - first - 1).get(b);
    text.mid(second + 1).get(c);
    m_map[oldFunctionNumber] = DMFctDefTag(a, b, c);
}

const DMFctDefTag* V5FunctionDefMapping::operator[](int oldFunctionNumber) const
{
    auto it = m_map.find(oldFunctionNumber);
    return it == m_map.end() ? nullptr : &it->second;
}
