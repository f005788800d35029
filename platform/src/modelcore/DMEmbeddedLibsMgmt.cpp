/*
 * Keeps a project's list of embedded symbol libraries, each a name with the id of its library
 * database. The list lives in the project's state in the store, so the singleton holds no entries
 * of its own. Changes go through the modifiable state, while queries read the database directly
 * and treat an unknown project as one without entries.
 */
#include <modelcore/DMEmbeddedLibsMgmt.h>

#include <objhandles/Q7Store.h>

#include <algorithm>

DMEmbeddedLibsMgmt* DMEmbeddedLibsMgmt::getInstance()
{
    static DMEmbeddedLibsMgmt instance;
    return &instance;
}

bool DMEmbeddedLibsMgmt::insertSymbolLibEntry(DbDatabaseId projectDatabaseId, const EString& name,
                                              DbDatabaseId libraryDatabaseId)
{
    Q7DatabaseState* state = Q7Store::instance().modifyState(projectDatabaseId);
    if (!state)
        return false;
    // A name occurs once per project: inserting "A" with 5 and then "A" with 7 leaves one entry,
    // at its old place, with 7.
    for (auto& e : state->embeddedLibraries)
        if (e.name == name) {
            e.libraryId = libraryDatabaseId;
            return true;
        }
    state->embeddedLibraries.push_back(Q7EmbeddedLibrary{name, libraryDatabaseId});
    return true;
}

bool DMEmbeddedLibsMgmt::removeSymbolLibEntry(DbDatabaseId projectDatabaseId, const EString& name)
{
    // Looking the name up first means that removing an unknown one never asks for the modifiable
    // state.
    if (findEntry(projectDatabaseId, name) == DB_ID_NONE)
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(projectDatabaseId);
    auto& libs = state->embeddedLibraries;
    libs.erase(std::remove_if(libs.begin(), libs.end(), [&](const Q7EmbeddedLibrary& e) { return e.name == name; }),
               libs.end());
    return true;
}

std::vector<std::pair<EString, DbDatabaseId>> DMEmbeddedLibsMgmt::getEntries(DbDatabaseId projectDatabaseId) const
{
    std::vector<std::pair<EString, DbDatabaseId>> out;
    if (const Q7Database* db = Q7Store::instance().database(projectDatabaseId))
        for (const auto& e : db->state.embeddedLibraries)
            out.emplace_back(e.name, e.libraryId);
    return out;
}

// DB_ID_NONE is the answer both for an unknown project and for a name that is not in its list.
DbDatabaseId DMEmbeddedLibsMgmt::findEntry(DbDatabaseId projectDatabaseId, const EString& name) const
{
    if (const Q7Database* db = Q7Store::instance().database(projectDatabaseId))
        for (const auto& e : db->state.embeddedLibraries)
            if (e.name == name)
                return e.libraryId;
    return DB_ID_NONE;
}
