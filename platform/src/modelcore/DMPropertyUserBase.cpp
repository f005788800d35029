/*
 * Reads and writes the properties of the object behind a handle, looking the object up in the
 * store by m_id at each call. Writing converts the value to the type its definition asks for and
 * requests the modifiable object only if something changes. The typed getters go through the
 * getter for EPropertyValue and convert what it finds. They return false, and leave the output
 * alone, where the property is absent or does not fit.
 */
#include <modelcore/DMPropertyUserBase.h>

#include <attrlib/EPropertyDef.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>

#if __has_include(<corekit/ETime.h>)
#include <corekit/ETime.h>
#endif

#include <climits>
#include <cmath>
#include <utility>

namespace {
const Q7Object* objectOf(const DbObjectId& id) { return Q7Store::instance().find(id); }
} // namespace

bool DMPropertyUserBase::setProperty(const EPropDescr& d, const EPropertyValue& value)
{
    if (!isValid() || value.isEmpty())
        return false;
    // Reached for each non-empty value on a valid handle, even if the value then fails to convert
    // or changes nothing.
    Q7Faults::hit("property:" + std::to_string(d.getId()));
    const unsigned short defType = EPropertyDef(d.getId()).getPropType();
    EPropertyValue stored = value;
    // A definition type of 0 means no conversion: the value is stored with the type it came with.
    if (defType != 0 && defType != value.getPropertyType() && !value.convertTo(defType, stored))
        return false;
    // A value the object already holds (the same type and value; a double also of the same sign)
    // changes nothing: no change of the object, so no undo copy of it either.
    if (const Q7Object* current = objectOf(m_id)) {
        auto it = current->properties.find(d);
        if (it != current->properties.end() && it->second == stored &&
            (stored.getPropertyType() != EPropertyValue::TypeDouble ||
             std::signbit(it->second.getDouble()) == std::signbit(stored.getDouble())))
            return true;
    }
    Q7Object* o = Q7Store::instance().modify(m_id);
    if (!o)
        return false;
    o->properties[d] = std::move(stored);
    return true;
}

bool DMPropertyUserBase::setProperty(const EPropDescr& d, const ETime& v) { return setProperty(d, EPropertyValue(v)); }

bool DMPropertyUserBase::getProperty(const EPropDescr& d, EPropertyValue& out) const
{
    const Q7Object* o = objectOf(m_id);
    if (!o)
        return false;
    auto it = o->properties.find(d);
    if (it == o->properties.end())
        return false;
    out = it->second;
    return true;
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, EString& out) const
{
    EPropertyValue v;
    if (!getProperty(d, v))
        return false;
    out = v.getAsString();
    return true;
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, EMultiLangString& out) const
{
    EPropertyValue v;
    if (!getProperty(d, v))
        return false;
    out = v.getMultiLangString();
    return true;
}

namespace {
// Shared by the integer getters: the value is widened to long long and checked against the
// target's limits before it is narrowed. A stored 40000 is therefore refused for short (limit
// 32767) but read as int.
template <class T>
bool readInteger(const DMPropertyUserBase& h, const EPropDescr& d, T& out, long long lo, long long hi)
{
    EPropertyValue v, c;
    if (!h.getProperty(d, v) || !v.convertTo(EPropertyValue::TypeInt, c)) {
        // unsigned values above INT_MAX do not fit the int conversion
        if (v.getPropertyType() != EPropertyValue::TypeUInt)
            return false;
        // The unsigned value is taken as it is and left to the range check: 3000000000 is refused
        // for a 32-bit int but fits unsigned.
        c = v;
    }
    long long n = c.getPropertyType() == EPropertyValue::TypeUInt ? static_cast<long long>(c.getUInt()) : c.getInt();
    if (n < lo || n > hi)
        return false;
    out = static_cast<T>(n);
    return true;
}
} // namespace

bool DMPropertyUserBase::getProperty(const EPropDescr& d, bool& out) const
{
    EPropertyValue v, c;
    if (!getProperty(d, v) || !v.convertTo(EPropertyValue::TypeBool, c))
        return false;
    out = c.getBool();
    return true;
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, int& out) const
{
    return readInteger(*this, d, out, INT_MIN, INT_MAX);
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, long& out) const
{
    return readInteger(*this, d, out, LONG_MIN, LONG_MAX);
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, unsigned& out) const
{
    return readInteger(*this, d, out, 0, UINT_MAX);
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, short& out) const
{
    return readInteger(*this, d, out, SHRT_MIN, SHRT_MAX);
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, double& out) const
{
    EPropertyValue v, c;
    if (!getProperty(d, v) || !v.convertTo(EPropertyValue::TypeDouble, c))
        return false;
    out = c.getDouble();
    return true;
}

bool DMPropertyUserBase::getProperty(const EPropDescr& d, ETime& out) const
{
    EPropertyValue v;
    // No convertTo here: getTime alone decides whether the stored value can be read as a time.
    return getProperty(d, v) && v.getTime(out);
}

EString DMPropertyUserBase::getPropertyText(const EPropDescr& d) const
{
    EString s;
    // The result is ignored on purpose: a missing property leaves s empty. Callers who must tell a
    // missing property from an empty text need hasProperty.
    getProperty(d, s);
    return s;
}

bool DMPropertyUserBase::hasProperty(const EPropDescr& d) const
{
    const Q7Object* o = objectOf(m_id);
    return o && o->properties.count(d) != 0;
}

bool DMPropertyUserBase::removeProperty(const EPropDescr& d)
{
    // Checked first, so that removing an absent property does not request the modifiable object.
    if (!hasProperty(d))
        return false;
    Q7Object* o = Q7Store::instance().modify(m_id);
    return o && o->properties.erase(d) != 0;
}

std::vector<short> DMPropertyUserBase::getUsedPropertyIndizes(std::uint16_t id) const
{
    std::vector<short> out;
    const Q7Object* o = objectOf(m_id);
    if (!o)
        return out;
    // Relies on the properties being sorted by id and then index: the walk starts at the lowest
    // possible index of this id and ends at the next id. With (10, -1), (10, 0) and (11, 0)
    // stored, id 10 gives -1 and 0.
    for (auto it = o->properties.lower_bound(EPropDescr(id, SHRT_MIN)); it != o->properties.end(); ++it) {
        if (it->first.getId() != id)
            break;
        out.push_back(it->first.getIndex());
    }
    return out;
}

// The map is a copy, so changing it does not touch the object; a missing object gives an empty
// one.
std::map<EPropDescr, EPropertyValue> DMPropertyUserBase::getProperties() const
{
    const Q7Object* o = objectOf(m_id);
    return o ? o->properties.toMap() : std::map<EPropDescr, EPropertyValue>();
}

EPropertyList DMPropertyUserBase::getPropertyList() const
{
    EPropertyList list;
    for (const auto& [d, v] : getProperties())
        list.setProperty(d, v);
    return list;
}
