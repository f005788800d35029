#include <modelcore/DMSchemeProjectSetting.h>

#include <corekit/ETextValue.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
const Q7Setting* findSchemeSetting(DbDatabaseId db, const EString& path, const EString& scheme, const EString& key)
{
    const Q7Database* d = Q7Store::instance().database(db);
    if (!d)
        return nullptr;
    auto p = d->state.schemes.find(path.toUtf8());
    if (p == d->state.schemes.end())
        return nullptr;
    auto s = p->second.schemes.find(scheme.toUtf8());
    if (s == p->second.schemes.end())
        return nullptr;
    auto k = s->second.find(key.toUtf8());
    return k == s->second.end() ? nullptr : &k->second;
}
} // namespace

bool DMSchemeProjectSetting::init(const EString& schemePath, DbDatabaseId databaseId)
{
    m_path = schemePath;
    m_databaseId = databaseId;
    m_scheme = L"Standard";
    const Q7Database* d = Q7Store::instance().database(databaseId);
    if (!d)
        return false;
    auto p = d->state.schemes.find(schemePath.toUtf8());
    if (p != d->state.schemes.end() && !p->second.lastUsed.empty())
        m_scheme = EString::fromUtf8(p->second.lastUsed);
    return true;
}

bool DMSchemeProjectSetting::write(const EString& key, unsigned short type, const json& value, int index)
{
    if (key.empty() || index < 0 || index > 100000 || !Q7Store::instance().database(m_databaseId))
        return false;
    Q7Faults::hit("settings");
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    Q7SchemePath& path = state->schemes[m_path.toUtf8()];
    Q7Setting& s = path.schemes[m_scheme.toUtf8()][key.toUtf8()];
    s.type = type;
    // Values below the index that were never written read as an empty value of the type.
    json empty = value.is_string()         ? json("")
                 : value.is_boolean()      ? json(false)
                 : value.is_number_float() ? json(0.0)
                                           : json(0);
    while (static_cast<int>(s.values.size()) <= index)
        s.values.push_back(empty);
    s.values[static_cast<size_t>(index)] = value;
    return true;
}

bool DMSchemeProjectSetting::setBoolSetting(const EString& key, bool value, int index)
{
    return write(key, DMSettingNodeHandle::TypeBool, value, index);
}
bool DMSchemeProjectSetting::setIntSetting(const EString& key, int value, int index)
{
    return write(key, DMSettingNodeHandle::TypeInt, value, index);
}
bool DMSchemeProjectSetting::setUIntSetting(const EString& key, unsigned value, int index)
{
    return write(key, DMSettingNodeHandle::TypeUInt, value, index);
}
bool DMSchemeProjectSetting::setLongSetting(const EString& key, long value, int index)
{
    return write(key, DMSettingNodeHandle::TypeLong, value, index);
}
bool DMSchemeProjectSetting::setULongSetting(const EString& key, unsigned long value, int index)
{
    return write(key, DMSettingNodeHandle::TypeULong, value, index);
}
bool DMSchemeProjectSetting::setDoubleSetting(const EString& key, double value, int index)
{
    return write(key, DMSettingNodeHandle::TypeDouble, value, index);
}
bool DMSchemeProjectSetting::setStringSetting(const EString& key, const EString& value, int index)
{
    return write(key, DMSettingNodeHandle::TypeString, value.toUtf8(), index);
}

int DMSchemeProjectSetting::countSetting(const EString& key) const
{
    const Q7Setting* s = findSchemeSetting(m_databaseId, m_path, m_scheme, key);
    return s ? static_cast<int>(s->values.size()) : 0;
}

unsigned short DMSchemeProjectSetting::getType(const EString& key) const
{
    const Q7Setting* s = findSchemeSetting(m_databaseId, m_path, m_scheme, key);
    return s ? s->type : 0;
}

EString DMSchemeProjectSetting::text(const EString& key, int index) const
{
    const Q7Setting* s = findSchemeSetting(m_databaseId, m_path, m_scheme, key);
    if (!s || index < 0 || static_cast<size_t>(index) >= s->values.size())
        return EString();
    const json& v = s->values[static_cast<size_t>(index)];
    if (v.is_string())
        return EString::fromUtf8(v.get<std::string>());
    if (v.is_boolean())
        return EString().set(v.get<bool>());
    if (v.is_number_float())
        return EString().set(v.get<double>());
    if (v.is_number())
        return EString().set(v.get<long long>());
    return EString();
}

EString DMSchemeProjectSetting::getStringSetting(const EString& key, int index) const { return text(key, index); }

bool DMSchemeProjectSetting::getBoolSetting(const EString& key, int index) const
{
    return textValueOf<bool>(text(key, index));
}

int DMSchemeProjectSetting::getIntSetting(const EString& key, int index) const
{
    return textValueOf<int>(text(key, index));
}

unsigned DMSchemeProjectSetting::getUIntSetting(const EString& key, int index) const
{
    return textValueOf<unsigned>(text(key, index));
}

long DMSchemeProjectSetting::getLongSetting(const EString& key, int index) const
{
    return textValueOf<long>(text(key, index));
}

double DMSchemeProjectSetting::getDoubleSetting(const EString& key, int index) const
{
    return textValueOf<double>(text(key, index));
}
