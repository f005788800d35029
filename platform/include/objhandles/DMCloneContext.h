#pragma once
// The context of copying objects into a database: the target, its two flags, switched bits and
// the pairs (original -> copy) made so far. The copy operations of other libraries fill it;
// update and clear are counted so that tests can see them.

#include <objhandles/DMHandleBase.h>
#include <storeids/DbObjectId.h>

#include <map>
#include <set>

class DMCloneContext {
public:
    DMCloneContext(DbDatabaseId targetDatabaseId, bool flag1 = false, bool flag2 = false)
        : m_target(targetDatabaseId), m_flag1(flag1), m_flag2(flag2)
    {}

    DbDatabaseId getTargetDatabaseId() const { return m_target; }
    bool getFlag1() const { return m_flag1; }
    // The second flag: copies are transient.
    bool isTransient() const { return m_flag2; }

    // Bits are kept as given (switchBitOn(16) keeps the value 16).
    void switchBitOn(unsigned bit) { m_bits.insert(bit); }
    void switchBitOff(unsigned bit) { m_bits.erase(bit); }
    bool isBitOn(unsigned bit) const { return m_bits.count(bit) != 0; }

    void insertClonedObject(const DMHandleBase& original, const DMHandleBase& copy)
    {
        m_clones[original.getDbObjectId()] = copy.getDbObjectId();
    }
    void insertClonedObjects(const std::map<DbObjectId, DbObjectId>& pairs)
    {
        for (const auto& p : pairs)
            m_clones[p.first] = p.second;
    }
    // The copy of an original; a null id when there is none.
    DbObjectId getClone(const DbObjectId& original) const
    {
        auto it = m_clones.find(original);
        return it == m_clones.end() ? DbObjectId() : it->second;
    }
    const std::map<DbObjectId, DbObjectId>& getClonedObjects() const { return m_clones; }

    // Completes the copies: a link of a copy that points at an original of the pairs points
    // at that original's copy afterwards (counted).
    void updateClonedAndCollectedObjects();
    void clearClonedObjects()
    {
        m_clones.clear();
        ++m_clears;
    }
    int getUpdateCount() const { return m_updates; }
    int getClearCount() const { return m_clears; }

private:
    DbDatabaseId m_target;
    bool m_flag1;
    bool m_flag2;
    std::set<unsigned> m_bits;
    std::map<DbObjectId, DbObjectId> m_clones;
    int m_updates = 0;
    int m_clears = 0;
};
