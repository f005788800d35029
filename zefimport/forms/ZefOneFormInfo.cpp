/*
 * Gathers texts per key in the order they arrive and builds a device tag from them. The filtered
 * adders check the record's type against a table before handing on to addValue, so the type must
 * already be known when they are called. getDeviceTagText reads the texts back through
 * getCollectedValues and lets isDeviceForm choose between a single tag and a range.
 */
#include "forms/ZefOneFormInfo.h"

#include "forms/ZefFormInfoTables.h"
#include "frame/ZefTrace.h"


#include <algorithm>

ZefOneFormInfo::~ZefOneFormInfo() = default;

void ZefOneFormInfo::addValue(int key, const EString& text) { m_values[key].push_back(text); }

void ZefOneFormInfo::addValue(int key, const EMultiLangString& text) { addValue(key, text.getFirstString()); }

void ZefOneFormInfo::addFilteredValue(int key, const EString& text)
{
    if (zefCollectsFormValue(getType(), key))
        addValue(key, text);
}

void ZefOneFormInfo::addFilteredValue(int key, const EMultiLangString& text)
{
    addFilteredValue(key, text.getFirstString());
}

void ZefOneFormInfo::getCollectedValues(std::vector<EString>& values) const
{
    values.clear();
    if (m_values.empty())
        return;
    // Keys are counted, not texts, and an empty text creates its key too: "A" under key 0 and an
    // empty text under key 10 already give no values.
    if (m_values.size() > 1) {
        zefAssertTrace(L"0", L"ZefOneFormInfo", 176);
        return;
    }
    for (const EString& text : m_values.begin()->second)
        if (!text.isEmpty())
            values.push_back(text);
}

std::vector<int> ZefOneFormInfo::getCollectedKeys() const
{
    std::vector<int> keys;
    for (const auto& entry : m_values)
        keys.push_back(entry.first);
    return keys;
}

int ZefOneFormInfo::getMaxValueCount() const
{
    std::size_t count = 0;
    for (const auto& entry : m_values)
        count = std::max(count, entry.second.size());
    return static_cast<int>(count);
}

bool ZefOneFormInfo::isDeviceForm() const
{
    if (!isValid())
        return false;
    switch (getType()) {
    case 4:
    case 9:
    case 10:
    case 11:
    case 12:
    case 18:
    case 24:
    case 25:
    case 27:
    case 28:
    case 29:
        return true;
    case 30:
        return isCableLayout();
    default:
        return false;
    }
}

EString ZefOneFormInfo::getDeviceTagText() const
{
    std::vector<EString> values;
    getCollectedValues(values);
    // With "A", "B" and "C", a device report gets an empty tag, while other records get "A ... C".
    // A lone "A" outside a device report becomes "A ... A".
    if (isDeviceForm())
        return values.size() == 1 ? values.front() : EString();
    if (values.empty())
        return EString();
    return values.front() + L" ... " + values.back();
}
