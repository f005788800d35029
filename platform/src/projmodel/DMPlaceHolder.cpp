/*
 * Keeps a placeholder's variables, its records of values and its property texts as JSON arrays in
 * three fields of the object. A change reads the whole array through arrayField, edits that copy
 * and writes it back with setField, so the stored field stays as it was until that last call.
 * Lookups that match nothing answer with npos or an empty text. Variables and records are not tied
 * together: a value can be set for a variable that was never added.
 */
#include <projmodel/DMPlaceHolder.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>

#include <string>

namespace {
// A placeholder object is placed like a reference (it has a location).
const bool s_registered = Q7ClassRegistry::registerClass("DMPlaceHolder", "DmgBaseReference", 0);

// The dot keeps the two numbers apart: id 1 with index 12 gives "1.12", id 11 with index 2 gives
// "11.2".
std::string propertyKey(unsigned short id, short index) { return std::to_string(id) + "." + std::to_string(index); }

// The position of the element of an array whose member `key` equals `value`; -1 when none.
long findByMember(const nlohmann::json& array, const char* key, const nlohmann::json& value)
{
    if (!array.is_array())
        return -1;
    // The first match wins. A missing member compares as null, so an element without the key does
    // not match a text.
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i].is_object() && array[i].value(key, nlohmann::json()) == value)
            return static_cast<long>(i);
    return -1;
}

nlohmann::json arrayField(const DMHandleBase& h, const char* name)
{
    // A missing field reads as an empty array, so callers can loop over the result or append to it
    // without a check of their own.
    nlohmann::json value = Q7HandleFields(h).getField(name);
    return value.is_array() ? value : nlohmann::json::array();
}
} // namespace

const std::size_t DMPlaceHolder::npos = static_cast<std::size_t>(-1);

DMPlaceHolderHandle DMPlaceHolder::create(unsigned long ulDatabaseId, bool, long)
{
    (void)s_registered;
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), DMPlaceHolderHandle::q7ClassName());
    return DMPlaceHolderHandle(h.getDbObjectId(), 0);
}

bool DMPlaceHolder::addVariable(const EString& name)
{
    // Variable names are unique: adding one a second time returns false and leaves the list as it
    // is.
    if (!isValid() || findVariable(name) != npos)
        return false;
    nlohmann::json variables = arrayField(*this, "variables");
    variables.push_back(name.toUtf8());
    return setField("variables", std::move(variables));
}

std::size_t DMPlaceHolder::findVariable(const EString& name) const
{
    const nlohmann::json variables = arrayField(*this, "variables");
    const std::string wanted = name.toUtf8();
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (variables[i] == wanted)
            return i;
    return npos;
}

std::vector<EString> DMPlaceHolder::getVariables() const
{
    std::vector<EString> out;
    // Elements that are not texts are dropped, so positions in this list agree with findVariable
    // only while every stored element is a text.
    for (const auto& v : arrayField(*this, "variables"))
        if (v.is_string())
            out.push_back(EString::fromUtf8(v.get<std::string>()));
    return out;
}

bool DMPlaceHolder::addRecord(const EString& recordName)
{
    if (!isValid())
        return false;
    nlohmann::json records = arrayField(*this, "records");
    // An existing record is refused rather than replaced, which keeps the values it already holds.
    if (findByMember(records, "name", recordName.toUtf8()) >= 0)
        return false;
    records.push_back({{"name", recordName.toUtf8()}, {"values", nlohmann::json::array()}});
    return setField("records", std::move(records));
}

bool DMPlaceHolder::setValue(const EString& recordName, const EString& variableName, const EString& value)
{
    if (!isValid())
        return false;
    nlohmann::json records = arrayField(*this, "records");
    long at = findByMember(records, "name", recordName.toUtf8());
    // An unknown record is made here, so addRecord need not be called first. The new one is the
    // last element: with two records before it, at becomes 2.
    if (at < 0) {
        records.push_back({{"name", recordName.toUtf8()}, {"values", nlohmann::json::array()}});
        at = static_cast<long>(records.size()) - 1;
    }
    // A reference into records, so the edits below end up in the array that setField writes. A
    // record without the member gets it as null, which the next check turns into an array.
    nlohmann::json& values = records[static_cast<std::size_t>(at)]["values"];
    if (!values.is_array())
        values = nlohmann::json::array();
    const std::string variable = variableName.toUtf8();
    bool replaced = false;
    // Each value is a pair of variable and text. The loop runs to the end, so a variable listed
    // twice gets the new text in both pairs.
    for (auto& pair : values)
        if (pair.is_array() && pair.size() == 2 && pair[0] == variable) {
            pair[1] = value.toUtf8();
            replaced = true;
        }
    // As values is an array, the braces append one two-element array and not two separate texts.
    if (!replaced)
        values.push_back({variable, value.toUtf8()});
    return setField("records", std::move(records));
}

EString DMPlaceHolder::getValue(const EString& recordName, const EString& variableName) const
{
    const nlohmann::json records = arrayField(*this, "records");
    const long at = findByMember(records, "name", recordName.toUtf8());
    if (at < 0)
        return EString();
    const std::string variable = variableName.toUtf8();
    // The first pair with this variable and a text counts; a record without values gives an empty
    // text.
    for (const auto& pair : records[static_cast<std::size_t>(at)].value("values", nlohmann::json::array()))
        if (pair.is_array() && pair.size() == 2 && pair[0] == variable && pair[1].is_string())
            return EString::fromUtf8(pair[1].get<std::string>());
    return EString();
}

std::vector<EString> DMPlaceHolder::getRecordNames() const
{
    std::vector<EString> out;
    for (const auto& r : arrayField(*this, "records"))
        if (r.is_object() && r.value("name", nlohmann::json()).is_string())
            out.push_back(EString::fromUtf8(r["name"].get<std::string>()));
    return out;
}

bool DMPlaceHolder::setPropertyEntry(const DMHandleBase& object, unsigned short propertyId, short propertyIndex,
                                     const EString& text)
{
    if (!isValid())
        return false;
    nlohmann::json entries = arrayField(*this, "propertyEntries");
    const std::string key = propertyKey(propertyId, propertyIndex);
    // Object id and key together identify an entry. A match has its text replaced in place, so
    // setting the same property again does not lengthen the list.
    for (auto& entry : entries)
        if (entry.is_object() && entry.value("object", 0u) == object.getObjectId() &&
            entry.value("property", "") == key) {
            entry["text"] = text.toUtf8();
            return setField("propertyEntries", std::move(entries));
        }
    entries.push_back({{"object", object.getObjectId()}, {"property", key}, {"text", text.toUtf8()}});
    return setField("propertyEntries", std::move(entries));
}

EString DMPlaceHolder::getPropertyEntry(const DMHandleBase& object, unsigned short propertyId,
                                        short propertyIndex) const
{
    const std::string key = propertyKey(propertyId, propertyIndex);
    for (const auto& entry : arrayField(*this, "propertyEntries"))
        if (entry.is_object() && entry.value("object", 0u) == object.getObjectId() &&
            entry.value("property", "") == key && entry.value("text", nlohmann::json()).is_string())
            return EString::fromUtf8(entry["text"].get<std::string>());
    return EString();
}

std::size_t DMPlaceHolder::getPropertyEntryCount() const { return arrayField(*this, "propertyEntries").size(); }
