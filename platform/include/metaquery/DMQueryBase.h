#pragma once
// The base of the typed queries: objects of a database by class (subclasses included), always
// in creation order (object id ascending), so that "the first result" is deterministic.
// Result codes: 0 when at least one object was found, 1 otherwise. The query mode is the
// host's and is kept as given.

#include <objhandles/DMHandleBase.h>
#include <storeids/DbObjectId.h>

#include <functional>
#include <string>
#include <vector>

class DMQueryBase {
public:
    explicit DMQueryBase(DbDatabaseId databaseId, int mode = 0) : m_databaseId(databaseId), m_mode(mode) {}
    virtual ~DMQueryBase() = default;

    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    int getMode() const { return m_mode; }

    // Objects that are-a className ("" = every object), in creation order; with an owner only
    // those it owns directly; with a filter only those it accepts.
    std::vector<DbObjectId> findObjects(const std::string& className, const DMHandleBase& owner = DMHandleBase(),
                                        const std::function<bool(const DMHandleBase&)>& filter = nullptr) const;

    static int resultCode(size_t found) { return found ? 0 : 1; }

private:
    DbDatabaseId m_databaseId;
    int m_mode;
};

// A query answering handles of type H (its q7ClassName and every subclass).
template <class H> class DMTypedQuery : public DMQueryBase {
public:
    using DMQueryBase::DMQueryBase;

    // Every object of the class; answers the result code.
    int queryAll() { return fill(findObjects(H::q7ClassName())); }
    // The objects of the class owned by owner.
    int queryOwnedBy(const DMHandleBase& owner) { return fill(findObjects(H::q7ClassName(), owner)); }
    int queryWhere(const std::function<bool(const DMHandleBase&)>& filter)
    {
        return fill(findObjects(H::q7ClassName(), DMHandleBase(), filter));
    }

    const std::vector<H>& getResults() const { return m_results; }
    size_t size() const { return m_results.size(); }
    bool isEmpty() const { return m_results.empty(); }
    // The first result, an invalid handle when there is none.
    H first() const { return m_results.empty() ? H() : m_results.front(); }
    typename std::vector<H>::const_iterator begin() const { return m_results.begin(); }
    typename std::vector<H>::const_iterator end() const { return m_results.end(); }

protected:
    int fill(const std::vector<DbObjectId>& ids)
    {
        m_results.clear();
        for (const DbObjectId& id : ids)
            m_results.push_back(H(id, 0));
        return resultCode(m_results.size());
    }
    std::vector<H> m_results;
};

// Walks a list of object ids and hands out handles of type H.
template <class H> class DMQueryHandleIterator {
public:
    explicit DMQueryHandleIterator(const std::vector<DbObjectId>& ids) : m_ids(ids) {}
    bool isValid() const { return m_pos < m_ids.size(); }
    H operator*() const { return isValid() ? H(m_ids[m_pos], 0) : H(); }
    DMQueryHandleIterator& operator++()
    {
        if (m_pos < m_ids.size())
            ++m_pos;
        return *this;
    }
    const DbObjectId& current() const
    {
        static const DbObjectId none;
        return isValid() ? m_ids[m_pos] : none;
    }

private:
    std::vector<DbObjectId> m_ids;
    size_t m_pos = 0;
};
