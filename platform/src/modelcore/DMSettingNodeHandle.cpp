#include <modelcore/DMSettingNodeHandle.h>

#include "../corekit/Q7JsonFile.h"

#include <attrlib/EPropertyValue.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <fstream>

#ifndef Q7_DEFAULT_CONFIG_DIR
#define Q7_DEFAULT_CONFIG_DIR "config"
#endif

using nlohmann::json;

namespace {

bool sameType(unsigned short a, unsigned short b)
{
    auto family = [](unsigned short t) -> unsigned short {
        if (t == DMSettingNodeHandle::TypeLong)
            return DMSettingNodeHandle::TypeInt;
        if (t == DMSettingNodeHandle::TypeULong)
            return DMSettingNodeHandle::TypeUInt;
        return t;
    };
    return family(a) == family(b);
}

json defaultOf(unsigned short type)
{
    switch (type) {
    case DMSettingNodeHandle::TypeBool:
        return false;
    case DMSettingNodeHandle::TypeInt:
    case DMSettingNodeHandle::TypeLong:
        return 0;
    case DMSettingNodeHandle::TypeUInt:
    case DMSettingNodeHandle::TypeULong:
        return 0u;
    case DMSettingNodeHandle::TypeDouble:
        return 0.0;
    case DMSettingNodeHandle::TypeMultiLang:
        return json::object();
    default:
        return "";
    }
}

EMultiLangString mlOf(const json& v)
{
    if (v.is_string())
        return EMultiLangString(EString::fromUtf8(v.get<std::string>()));
    return EPropertyValue::fromJson(v, EPropertyValue::TypeMultiLang).getMultiLangString();
}

json jsonOfMl(const EMultiLangString& ml) { return EPropertyValue(ml).toJson(); }

EString textOf(const json& v)
{
    if (v.is_boolean())
        return EString().set(v.get<bool>());
    if (v.is_number_unsigned())
        return EString().set(static_cast<long long>(v.get<unsigned long long>()));
    if (v.is_number_integer())
        return EString().set(v.get<long long>());
    if (v.is_number_float())
        return EString().set(v.get<double>());
    if (v.is_string())
        return EString::fromUtf8(v.get<std::string>());
    if (v.is_object())
        return mlOf(v).getAsString();
    return EString();
}

// A whole number from a stored number, bool or text; false when it is none.
bool integerOf(const json& in, long long& n)
{
    if (in.is_number_integer() || in.is_number_unsigned()) {
        n = in.get<long long>();
        return true;
    }
    if (in.is_boolean()) {
        n = in.get<bool>() ? 1 : 0;
        return true;
    }
    return textOf(in).get(n);
}

// A value of the stored JSON kind converted into the setting type; false when it does not convert.
bool coerce(const json& in, unsigned short type, json& out)
{
    switch (type) {
    case DMSettingNodeHandle::TypeBool: {
        if (in.is_boolean())
            return out = in, true;
        bool b = false;
        if (!textOf(in).get(b))
            return false;
        return out = b, true;
    }
    case DMSettingNodeHandle::TypeInt:
    case DMSettingNodeHandle::TypeLong: {
        long long n = 0;
        if (!integerOf(in, n))
            return false;
        if (type == DMSettingNodeHandle::TypeInt && (n < INT_MIN || n > INT_MAX))
            return false;
        return out = n, true;
    }
    case DMSettingNodeHandle::TypeUInt:
    case DMSettingNodeHandle::TypeULong: {
        long long n = 0;
        if (!integerOf(in, n))
            return false;
        if (n < 0 || (type == DMSettingNodeHandle::TypeUInt && n > static_cast<long long>(UINT_MAX)))
            return false;
        return out = static_cast<unsigned long long>(n), true;
    }
    case DMSettingNodeHandle::TypeDouble: {
        if (in.is_number())
            return out = in.get<double>(), true;
        double d = 0.0;
        if (!textOf(in).get(d))
            return false;
        return out = d, true;
    }
    case DMSettingNodeHandle::TypeMultiLang:
        return out = jsonOfMl(mlOf(in)), true;
    case DMSettingNodeHandle::TypeString:
        return out = textOf(in).toUtf8(), true;
    default:
        return false;
    }
}

} // namespace

DMSettingNodeHandle::DMSettingNodeHandle(DbDatabaseId databaseId, const EString& nodeName)
    : m_databaseId(databaseId), m_node(nodeName)
{
    m_failed = Q7Faults::hit("create:DMSettingNodeHandle") == Q7FaultAction::Invalid;
}

bool DMSettingNodeHandle::isValid() const { return !m_failed && Q7Store::instance().database(m_databaseId); }

std::string DMSettingNodeHandle::fullKey(const EString& name) const
{
    if (m_node.empty())
        return name.toUtf8();
    if (name.empty())
        return m_node.toUtf8();
    return m_node.toUtf8() + "." + name.toUtf8();
}

namespace {
const Q7Setting* findSetting(DbDatabaseId db, const std::string& key)
{
    const Q7Database* d = Q7Store::instance().database(db);
    if (!d)
        return nullptr;
    auto it = d->state.settings.find(key);
    return it == d->state.settings.end() ? nullptr : &it->second;
}
} // namespace

bool DMSettingNodeHandle::existSetting(const EString& name) const
{
    return isValid() && findSetting(m_databaseId, fullKey(name)) != nullptr;
}

unsigned short DMSettingNodeHandle::getType(const EString& name) const
{
    const Q7Setting* s = isValid() ? findSetting(m_databaseId, fullKey(name)) : nullptr;
    return s ? s->type : 0;
}

int DMSettingNodeHandle::getCountOfValues(const EString& name) const
{
    const Q7Setting* s = isValid() ? findSetting(m_databaseId, fullKey(name)) : nullptr;
    return s ? static_cast<int>(s->values.size()) : 0;
}

int DMSettingNodeHandle::getCountOfDefaults(const EString& name) const
{
    const Q7Setting* s = isValid() ? findSetting(m_databaseId, fullKey(name)) : nullptr;
    return s ? static_cast<int>(s->defaults.size()) : 0;
}

bool DMSettingNodeHandle::write(const EString& name, unsigned short type, const json& value, int index)
{
    if (!isValid() || index < 0 || index > 100000)
        return false;
    const Q7Setting* current = findSetting(m_databaseId, fullKey(name));
    if (!current || !sameType(current->type, type))
        return false;
    json stored;
    if (!coerce(value, current->type, stored))
        return false;
    Q7Faults::hit("settings");
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    Q7Setting& s = state->settings[fullKey(name)];
    if (s.values.empty() && !s.defaults.empty())
        s.values = s.defaults;
    while (static_cast<int>(s.values.size()) <= index)
        s.values.push_back(defaultOf(s.type));
    s.values[static_cast<size_t>(index)] = stored;
    return true;
}

bool DMSettingNodeHandle::read(const EString& name, int index, json& value, unsigned short& type) const
{
    const Q7Setting* s = isValid() ? findSetting(m_databaseId, fullKey(name)) : nullptr;
    if (!s || index < 0)
        return false;
    type = s->type;
    const size_t i = static_cast<size_t>(index);
    if (i < s->values.size())
        value = s->values[i];
    else if (i < s->defaults.size())
        value = s->defaults[i];
    else
        value = defaultOf(s->type);
    return true;
}

bool DMSettingNodeHandle::setBoolSetting(const EString& name, bool value, int index)
{
    return write(name, TypeBool, value, index);
}
bool DMSettingNodeHandle::setIntSetting(const EString& name, int value, int index)
{
    return write(name, TypeInt, value, index);
}
bool DMSettingNodeHandle::setUIntSetting(const EString& name, unsigned value, int index)
{
    return write(name, TypeUInt, value, index);
}
bool DMSettingNodeHandle::setLongSetting(const EString& name, long value, int index)
{
    return write(name, TypeLong, value, index);
}
bool DMSettingNodeHandle::setULongSetting(const EString& name, unsigned long value, int index)
{
    return write(name, TypeULong, value, index);
}
bool DMSettingNodeHandle::setDoubleSetting(const EString& name, double value, int index)
{
    return write(name, TypeDouble, value, index);
}
bool DMSettingNodeHandle::setStringSetting(const EString& name, const EString& value, int index)
{
    return write(name, TypeString, value.toUtf8(), index);
}
bool DMSettingNodeHandle::setMultiLangStringSetting(const EString& name, int index, const EMultiLangString& value)
{
    return write(name, TypeMultiLang, jsonOfMl(value), index);
}

namespace {
template <class T> T readAs(const DMSettingNodeHandle& h, const json& v, unsigned short type, T def)
{
    json out;
    if (!coerce(v, type, out))
        return def;
    return out.get<T>();
}
} // namespace

bool DMSettingNodeHandle::getBoolSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? readAs<bool>(*this, v, TypeBool, false) : false;
}

int DMSettingNodeHandle::getIntSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? static_cast<int>(readAs<long long>(*this, v, TypeInt, 0)) : 0;
}

unsigned DMSettingNodeHandle::getUIntSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? static_cast<unsigned>(readAs<unsigned long long>(*this, v, TypeUInt, 0)) : 0u;
}

long DMSettingNodeHandle::getLongSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? static_cast<long>(readAs<long long>(*this, v, TypeLong, 0)) : 0L;
}

unsigned long DMSettingNodeHandle::getULongSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? static_cast<unsigned long>(readAs<unsigned long long>(*this, v, TypeULong, 0))
                                   : 0UL;
}

double DMSettingNodeHandle::getDoubleSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? readAs<double>(*this, v, TypeDouble, 0.0) : 0.0;
}

EString DMSettingNodeHandle::getStringSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? textOf(v) : EString();
}

EMultiLangString DMSettingNodeHandle::getMultiLangStringSetting(const EString& name, int index) const
{
    json v;
    unsigned short t;
    return read(name, index, v, t) ? mlOf(v) : EMultiLangString();
}

EString DMSettingNodeHandle::getStringDefault(const EString& name, int index) const
{
    const Q7Setting* s = isValid() ? findSetting(m_databaseId, fullKey(name)) : nullptr;
    if (!s || index < 0 || static_cast<size_t>(index) >= s->defaults.size())
        return EString();
    return textOf(s->defaults[static_cast<size_t>(index)]);
}

bool DMSettingNodeHandle::defineSetting(const EString& name, unsigned short type, const json& defaults)
{
    if (!isValid() || type < TypeBool || type > TypeMultiLang || name.empty())
        return false;
    Q7Setting s;
    s.type = type;
    if (defaults.is_array()) {
        for (const auto& d : defaults) {
            json v;
            s.defaults.push_back(coerce(d, type, v) ? v : defaultOf(type));
        }
    }
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    state->settings[fullKey(name)] = s;
    return true;
}

bool DMSettingNodeHandle::removeSetting(const EString& name)
{
    if (!existSetting(name))
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    return state && state->settings.erase(fullKey(name)) != 0;
}

unsigned short DMSettingNodeHandle::typeOfName(const std::string& name)
{
    static const char* const names[] = {"", "bool", "int", "uint", "long", "ulong", "double", "string", "multilang"};
    for (unsigned short i = 1; i <= 8; ++i)
        if (name == names[i])
            return i;
    return 0;
}

const char* DMSettingNodeHandle::nameOfType(unsigned short type)
{
    static const char* const names[] = {"", "bool", "int", "uint", "long", "ulong", "double", "string", "multilang"};
    return type <= 8 ? names[type] : "";
}

std::string defaultProjectTemplateFile()
{
    const char* dir = std::getenv("Q7_CONFIG_DIR");
    std::string base = dir && *dir ? dir : Q7_DEFAULT_CONFIG_DIR;
    return base + "/project-template.json";
}

namespace {
unsigned short typeOfJson(const json& t)
{
    if (t.is_number_integer()) {
        int n = t.get<int>();
        return n >= 1 && n <= 8 ? static_cast<unsigned short>(n) : 0;
    }
    return t.is_string() ? DMSettingNodeHandle::typeOfName(t.get<std::string>()) : 0;
}
} // namespace

bool seedProjectSettings(DbDatabaseId databaseId, const std::string& file)
{
    if (!Q7Store::instance().database(databaseId))
        return false;
    const Q7JsonFile read = q7ReadJsonFile(file);
    const json& doc = read.doc;
    if (!read.parsed() || !doc.is_object())
        return false;
    DMSettingNodeHandle root(databaseId, EString());
    if (doc.contains("#settings") && doc["#settings"].is_object()) {
        for (auto it = doc["#settings"].begin(); it != doc["#settings"].end(); ++it) {
            const json& row = it.value();
            if (!row.is_object() || !row.contains("type"))
                continue;
            unsigned short type = typeOfJson(row["type"]);
            if (type == 0)
                continue;
            root.defineSetting(EString::fromUtf8(it.key()), type,
                               row.contains("defaults") ? row["defaults"] : json::array());
        }
    }
    if (doc.contains("#schemes") && doc["#schemes"].is_object()) {
        Q7DatabaseState* state = Q7Store::instance().modifyState(databaseId);
        for (auto p = doc["#schemes"].begin(); p != doc["#schemes"].end(); ++p) {
            if (!p.value().is_object())
                continue;
            Q7SchemePath& path = state->schemes[p.key()];
            for (auto s = p.value().begin(); s != p.value().end(); ++s) {
                if (!s.value().is_object())
                    continue;
                auto& scheme = path.schemes[s.key()];
                for (auto k = s.value().begin(); k != s.value().end(); ++k) {
                    const json& row = k.value();
                    if (!row.is_object())
                        continue;
                    Q7Setting setting;
                    setting.type = row.contains("type") ? typeOfJson(row["type"])
                                                        : static_cast<unsigned short>(DMSettingNodeHandle::TypeString);
                    if (setting.type == 0)
                        setting.type = DMSettingNodeHandle::TypeString;
                    if (row.contains("values") && row["values"].is_array())
                        for (const auto& v : row["values"]) {
                            json c;
                            setting.values.push_back(coerce(v, setting.type, c) ? c : defaultOf(setting.type));
                        }
                    scheme[k.key()] = setting;
                }
            }
        }
    }
    return true;
}
