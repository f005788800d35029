/*
 * Reads and changes the visibility, printer visibility and text height of a database's layers,
 * which are kept in the store's state for that database. Changes need a project database and a
 * valid layer id, and both are checked before the modifiable state is requested. Reading asks only
 * for an existing database and a valid id.
 */
#include <layertools/EsgLayerTable.h>

#include <objhandles/Q7Store.h>

namespace {

bool isProject(DbDatabaseId id)
{
    const Q7Database* db = Q7Store::instance().database(id);
    return db && db->kind == "project";
}

} // namespace

bool EsgLayerTable::isValid() const { return isProject(m_databaseId); }

bool EsgLayerTable::showLayer(short id, bool visible)
{
    if (!isValid() || !isLayerId(id))
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    // The first change to a layer creates its entry. From then on the getters read all three
    // settings from that entry, not from their fallbacks.
    state->layers[id].visible = visible;
    return true;
}

bool EsgLayerTable::showLayerOnPrinter(short id, bool visible)
{
    if (!isValid() || !isLayerId(id))
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    state->layers[id].printerVisible = visible;
    return true;
}

bool EsgLayerTable::setLayerTextHeight(short id, double height)
{
    if (!isValid() || !isLayerId(id))
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    state->layers[id].textHeight = height;
    return true;
}

bool EsgLayerTable::isLayerVisible(short id) const
{
    const Q7Database* db = Q7Store::instance().database(m_databaseId);
    if (!db || !isLayerId(id))
        return false;
    auto it = db->state.layers.find(id);
    // A layer without an entry counts as visible, whereas an unknown database or an invalid id has
    // already given false above.
    return it == db->state.layers.end() ? true : it->second.visible;
}

bool EsgLayerTable::isLayerVisibleOnPrinter(short id) const
{
    const Q7Database* db = Q7Store::instance().database(m_databaseId);
    if (!db || !isLayerId(id))
        return false;
    auto it = db->state.layers.find(id);
    return it == db->state.layers.end() ? true : it->second.printerVisible;
}

double EsgLayerTable::getTextHeight(short id) const
{
    const Q7Database* db = Q7Store::instance().database(m_databaseId);
    if (!db || !isLayerId(id))
        return 0.0;
    auto it = db->state.layers.find(id);
    // kDefaultTextHeight stands for a valid layer nobody has set; 0.0 is returned only for an
    // unknown database or invalid id, or if stored so.
    return it == db->state.layers.end() ? kDefaultTextHeight : it->second.textHeight;
}
