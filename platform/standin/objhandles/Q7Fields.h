#pragma once
// The class-specific fields of a model-store object: name -> JSON value, kept sorted by name
// (the order of a JSON object, so the database file comes out the same). A large import holds
// hundreds of thousands of objects of about ten fields each, so the fields are one compact
// sorted array and every name is stored once for the whole process, not once per object.
//
// Reads like a JSON object where the store's code needs it (find, contains, operator[], erase,
// iteration with key() and value()) and converts to and from a JSON object.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

class Q7Fields {
    struct Item {
        const std::string* name; // interned: the same text has the same address
        nlohmann::json value;
    };
    using Items = std::vector<Item>;

    // Iterators give the value with * and ->, and the name with key(). They have no iterator
    // traits on purpose: the JSON library must not take the fields for an array.
    template <class It, class Value> class Iter {
    public:
        Iter() = default;
        explicit Iter(It it) : m_it(it) {}
        const std::string& key() const { return *m_it->name; }
        Value& value() const { return m_it->value; }
        Value& operator*() const { return m_it->value; }
        Value* operator->() const { return &m_it->value; }
        Iter& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const Iter& o) const { return m_it == o.m_it; }
        bool operator!=(const Iter& o) const { return m_it != o.m_it; }
        template <class I2, class V2> friend class Iter;
        // A const iterator from a plain one.
        template <class I2, class V2> Iter(const Iter<I2, V2>& o) : m_it(o.m_it) {}

    private:
        It m_it{};
    };

public:
    using iterator = Iter<Items::iterator, nlohmann::json>;
    using const_iterator = Iter<Items::const_iterator, const nlohmann::json>;

    Q7Fields() = default;
    // From a JSON object (anything else gives no fields).
    Q7Fields(const nlohmann::json& object); // NOLINT: converts like the JSON object it stood for
    Q7Fields& operator=(const nlohmann::json& object);
    // As a JSON object.
    operator nlohmann::json() const;
    nlohmann::json toJson() const;

    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    // Room for n fields in all.
    void reserve(std::size_t n) { m_items.reserve(n); }
    iterator begin() { return iterator(m_items.begin()); }
    iterator end() { return iterator(m_items.end()); }
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

    iterator find(const std::string& name);
    const_iterator find(const std::string& name) const;
    bool contains(const std::string& name) const { return find(name) != end(); }
    // The value of a name, made null when it was not there.
    nlohmann::json& operator[](const std::string& name);
    std::size_t erase(const std::string& name);

    bool operator==(const Q7Fields& o) const;
    bool operator!=(const Q7Fields& o) const { return !(*this == o); }

private:
    Items::iterator lowerBound(const std::string& name);
    Items::const_iterator lowerBound(const std::string& name) const;

    Items m_items;
};
