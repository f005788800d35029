/*
 * Reads and extends a list of names in an object's field, turning names to UTF-8 for storage and
 * back for callers.
 */
#include "Q7NameList.h"

#include <objhandles/Q7HandleFields.h>

bool q7AddNameOnce(DMHandleBase& object, const std::string& field, const EString& name)
{
    if (!object.isValid())
        return false;
    nlohmann::json list = Q7HandleFields(object).getField(field);
    // Any value other than an array is given up for a new list.
    if (!list.is_array())
        list = nlohmann::json::array();
    const std::string text = name.toUtf8();
    // Entries that are not strings are passed over here but stay in the list.
    for (const auto& entry : list)
        if (entry.is_string() && entry.get<std::string>() == text)
            return true;
    list.push_back(text);
    return Q7HandleFields(object).setField(field, std::move(list));
}

std::vector<EString> q7NamesOf(const DMHandleBase& object, const std::string& field)
{
    std::vector<EString> names;
    const nlohmann::json list = Q7HandleFields(object).getField(field);
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_string())
                names.push_back(EString::fromUtf8(entry.get<std::string>()));
    return names;
}
