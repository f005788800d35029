#pragma once
// The layer table of a project database. Every layer id from 1 to 999 exists; a layer that
// was never changed is visible on screen and printer with text height 2.5 mm. Changes are
// part of the running transaction.

#include <storeids/DbObjectId.h>

class EsgLayerTable {
public:
    static constexpr short kFirstLayerId = 1;
    static constexpr short kLastLayerId = 999;
    static constexpr double kDefaultTextHeight = 2.5;

    EsgLayerTable() = default;
    explicit EsgLayerTable(DbDatabaseId databaseId) : m_databaseId(databaseId) {}
    // The table of a project database (not valid when there is no such project).
    static EsgLayerTable ofProject(DbDatabaseId databaseId) { return EsgLayerTable(databaseId); }

    bool isValid() const;
    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    static bool isLayerId(short id) { return id >= kFirstLayerId && id <= kLastLayerId; }

    // Each answers false (and changes nothing) for an invalid table or layer id.
    bool showLayer(short id, bool visible);
    bool showLayerOnPrinter(short id, bool visible);
    bool setLayerTextHeight(short id, double height);

    bool isLayerVisible(short id) const;
    bool isLayerVisibleOnPrinter(short id) const;
    double getTextHeight(short id) const;

private:
    DbDatabaseId m_databaseId = DB_ID_NONE;
};
