#include <objhandles/DMHandleBase.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>
#include <projstore/Q7DatabaseFile.h>

#include "Q7TreeCopy.h"

#include <algorithm>

namespace {

Q7Store& store() { return Q7Store::instance(); }

} // namespace

bool DMHandleBase::isValid(bool) const { return !m_id.isNull() && store().find(m_id) != nullptr; }

bool DMHandleBase::destroy() { return !m_id.isNull() && store().destroyObject(m_id); }

bool DMHandleBase::isDeleted() const { return store().wasCreated(m_id) && store().find(m_id) == nullptr; }

std::string DMHandleBase::getClassName() const
{
    const Q7Object* o = store().find(m_id);
    return o ? o->className : std::string();
}

bool DMHandleBase::isA(const std::string& className) const
{
    const Q7Object* o = store().find(m_id);
    return o && (className.empty() || Q7ClassRegistry::isA(o->className, className));
}

DbObjectId DMHandleBase::getOwner() const
{
    const Q7Object* o = store().find(m_id);
    return o && o->owner ? DbObjectId(m_id.getDatabaseId(), o->owner) : DbObjectId();
}

bool DMHandleBase::setOwner(const DMHandleBase& owner)
{
    if (owner.isValid() && owner.getDatabaseId() != getDatabaseId())
        return false;
    Q7Object* o = store().modify(m_id);
    if (!o)
        return false;
    o->owner = owner.isValid() ? owner.getObjectId() : 0;
    return true;
}

bool DMHandleBase::isTransient() const
{
    const Q7Object* o = store().find(m_id);
    return o && o->transient;
}

bool DMHandleBase::setTransient(bool transient)
{
    Q7Object* o = store().modify(m_id);
    if (!o)
        return false;
    o->transient = transient;
    return true;
}

bool DMHandleBase::setField(const std::string& name, const nlohmann::json& value)
{
    return setField(name, nlohmann::json(value));
}

bool DMHandleBase::setField(const std::string& name, nlohmann::json&& value)
{
    // The object's own members in the database file keep these names.
    if (name.empty() || Q7DatabaseFile::isReservedFieldName(name))
        return false;
    Q7Object* o = store().modify(m_id);
    if (!o)
        return false;
    o->fields[name] = std::move(value);
    return true;
}

bool DMHandleBase::appendToField(const std::string& name, nlohmann::json&& value)
{
    if (name.empty() || Q7DatabaseFile::isReservedFieldName(name))
        return false;
    Q7Object* o = store().modifyAppending(m_id, name);
    if (!o)
        return false;
    nlohmann::json& list = o->fields[name];
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back(std::move(value));
    return true;
}

const nlohmann::json* DMHandleBase::findField(const std::string& name) const
{
    const Q7Object* o = store().find(m_id);
    if (!o)
        return nullptr;
    auto it = o->fields.find(name);
    return it == o->fields.end() ? nullptr : &*it;
}

nlohmann::json DMHandleBase::getField(const std::string& name) const
{
    const nlohmann::json* v = findField(name);
    return v ? *v : nlohmann::json();
}

bool DMHandleBase::hasField(const std::string& name) const
{
    const Q7Object* o = store().find(m_id);
    return o && o->fields.contains(name);
}

bool DMHandleBase::removeField(const std::string& name)
{
    if (!hasField(name))
        return false;
    Q7Object* o = store().modify(m_id);
    return o && o->fields.erase(name) != 0;
}

bool DMHandleBase::setFieldText(const std::string& name, const EString& text) { return setField(name, text.toUtf8()); }

EString DMHandleBase::getFieldText(const std::string& name) const
{
    const nlohmann::json* v = findField(name);
    return v && v->is_string() ? EString::fromUtf8(v->get_ref<const std::string&>()) : EString();
}

long long DMHandleBase::getFieldInt(const std::string& name, long long def) const
{
    const nlohmann::json* v = findField(name);
    if (!v)
        return def;
    if (v->is_number_integer())
        return v->get<long long>();
    if (v->is_number_float())
        return static_cast<long long>(v->get<double>());
    if (v->is_boolean())
        return v->get<bool>() ? 1 : 0;
    return def;
}

double DMHandleBase::getFieldDouble(const std::string& name, double def) const
{
    const nlohmann::json* v = findField(name);
    return v && v->is_number() ? v->get<double>() : def;
}

bool DMHandleBase::getFieldBool(const std::string& name, bool def) const
{
    const nlohmann::json* v = findField(name);
    if (!v)
        return def;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number())
        return v->get<double>() != 0.0;
    return def;
}

bool DMHandleBase::setFieldPoint(const std::string& name, const EPoint& p)
{
    return setField(name, nlohmann::json::array({p.getX(), p.getY()}));
}

namespace {
EPoint pointOf(const nlohmann::json& v)
{
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return EPoint(v[0].get<double>(), v[1].get<double>());
    return EPoint();
}
} // namespace

EPoint DMHandleBase::getFieldPoint(const std::string& name) const
{
    const nlohmann::json* v = findField(name);
    return v ? pointOf(*v) : EPoint();
}

bool DMHandleBase::setFieldPoints(const std::string& name, const std::vector<EPoint>& points)
{
    nlohmann::json a = nlohmann::json::array();
    for (const EPoint& p : points)
        a.push_back(nlohmann::json::array({p.getX(), p.getY()}));
    return setField(name, std::move(a));
}

std::vector<EPoint> DMHandleBase::getFieldPoints(const std::string& name) const
{
    std::vector<EPoint> out;
    nlohmann::json v = getField(name);
    if (v.is_array())
        for (const auto& p : v)
            out.push_back(pointOf(p));
    return out;
}

bool DMHandleBase::setFieldLink(const std::string& name, const DMHandleBase& target)
{
    if (target.getDatabaseId() != getDatabaseId() && !target.isNull())
        return false;
    q7NoteLinkField(name);
    return setField(name, target.getObjectId());
}

DbObjectId DMHandleBase::getFieldLink(const std::string& name) const
{
    nlohmann::json v = getField(name);
    return v.is_number_unsigned() || v.is_number_integer()
               ? DbObjectId(getDatabaseId(), static_cast<std::uint32_t>(v.get<long long>()))
               : DbObjectId();
}

bool DMHandleBase::addFieldLink(const std::string& name, const DMHandleBase& target)
{
    if (target.isNull() || target.getDatabaseId() != getDatabaseId())
        return false;
    q7NoteLinkField(name);
    // In place: a long list of links is not copied for each link added.
    return appendToField(name, target.getObjectId());
}

bool DMHandleBase::removeFieldLink(const std::string& name, const DMHandleBase& target)
{
    nlohmann::json v = getField(name);
    if (!v.is_array())
        return false;
    nlohmann::json kept = nlohmann::json::array();
    bool removed = false;
    for (const auto& e : v) {
        if (!removed && e.is_number() && e.get<long long>() == target.getObjectId())
            removed = true;
        else
            kept.push_back(e);
    }
    return removed && setField(name, kept);
}

std::vector<DbObjectId> DMHandleBase::getFieldLinks(const std::string& name) const
{
    std::vector<DbObjectId> out;
    nlohmann::json v = getField(name);
    if (v.is_array())
        for (const auto& e : v)
            if (e.is_number_integer() || e.is_number_unsigned())
                out.emplace_back(getDatabaseId(), static_cast<std::uint32_t>(e.get<long long>()));
    return out;
}

DbObjectId DMHandleBase::createObject(DbDatabaseId databaseId, const char* className, const DMHandleBase& owner)
{
    std::uint32_t ownerId = 0;
    if (owner.isValid() && owner.getDatabaseId() == databaseId)
        ownerId = owner.getObjectId();
    return store().createObject(databaseId, className ? className : "", ownerId);
}
