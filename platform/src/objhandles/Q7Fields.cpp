/*
 * Keeps the fields of an object as a vector sorted by name, each entry holding a pointer to a
 * shared name and a JSON value. Lookups, insertions and erasures find their place by binary
 * search, so each change has to keep the order. Conversion from and to JSON copies the values.
 */
#include <objhandles/Q7Fields.h>

#include <algorithm>
#include <unordered_set>

namespace {

// Every field name once for the process; the set's nodes never move, so the addresses stay.
const std::string* intern(const std::string& name)
{
    // Left alive at process end, so that fields destroyed late still point to valid names.
    static auto* names = new std::unordered_set<std::string>();
    return &*names->insert(name).first;
}

} // namespace

Q7Fields::Q7Fields(const nlohmann::json& object) { *this = object; }

Q7Fields& Q7Fields::operator=(const nlohmann::json& object)
{
    // Built aside, since the source may be a value inside m_items. Anything but a JSON object
    // leaves the fields empty.
    Items items;
    if (object.is_object()) {
        items.reserve(object.size());
        // A JSON object iterates in name order, the order kept here.
        for (auto it = object.begin(); it != object.end(); ++it)
            items.push_back(Item{intern(it.key()), it.value()});
    }
    m_items = std::move(items);
    return *this;
}

Q7Fields::operator nlohmann::json() const { return toJson(); }

nlohmann::json Q7Fields::toJson() const
{
    nlohmann::json object = nlohmann::json::object();
    for (const Item& item : m_items)
        object[*item.name] = item.value;
    return object;
}

Q7Fields::Items::iterator Q7Fields::lowerBound(const std::string& name)
{
    return std::lower_bound(m_items.begin(), m_items.end(), name,
                            [](const Item& item, const std::string& n) { return *item.name < n; });
}

Q7Fields::Items::const_iterator Q7Fields::lowerBound(const std::string& name) const
{
    return std::lower_bound(m_items.begin(), m_items.end(), name,
                            [](const Item& item, const std::string& n) { return *item.name < n; });
}

Q7Fields::iterator Q7Fields::find(const std::string& name)
{
    auto at = lowerBound(name);
    return at != m_items.end() && *at->name == name ? iterator(at) : end();
}

Q7Fields::const_iterator Q7Fields::find(const std::string& name) const
{
    auto at = lowerBound(name);
    return at != m_items.end() && *at->name == name ? const_iterator(at) : end();
}

nlohmann::json& Q7Fields::operator[](const std::string& name)
{
    auto at = lowerBound(name);
    if (at != m_items.end() && *at->name == name)
        return at->value;
    if (m_items.size() == m_items.capacity()) {
        // Room for twelve at first, then in small steps: most objects keep about ten fields for
        // the whole import, so one allocation usually serves them all.
        const size_t offset = static_cast<size_t>(at - m_items.begin());
        // A full vector of 12 asks for 12 + 6 = 18, and one of 18 for 18 + 9 = 27.
        m_items.reserve(m_items.empty() ? 12 : m_items.size() + std::max<size_t>(4, m_items.size() / 2));
        // reserve() has moved the items, so the position is worked out again from its offset.
        at = m_items.begin() + static_cast<std::ptrdiff_t>(offset);
    }
    // A missing name gets a null value here, so reading through this operator adds the field. The
    // reference holds only until the next insertion or erasure.
    return m_items.insert(at, Item{intern(name), nlohmann::json()})->value;
}

std::size_t Q7Fields::erase(const std::string& name)
{
    auto at = lowerBound(name);
    if (at == m_items.end() || *at->name != name)
        return 0;
    m_items.erase(at);
    return 1;
}

bool Q7Fields::operator==(const Q7Fields& o) const
{
    if (m_items.size() != o.m_items.size())
        return false;
    // Equal names share one interned address, so comparing pointers is enough, and both sides are
    // in the same order.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].name != o.m_items[i].name || m_items[i].value != o.m_items[i].value)
            return false;
    return true;
}
