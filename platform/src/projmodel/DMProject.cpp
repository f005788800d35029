/*
 * Finds and creates project objects, creates macro boxes and passes questions about function
 * definitions on to the classes that answer them. The lookup walks the store's object table
 * directly, while creation first makes an untyped BaseHandle of the wanted class and then wraps
 * its id in the typed handle.
 */
#include <objhandles/BaseHandle.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMFunctionDefinitionLibrary.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMProject.h>
#include <projstore/EsProject.h>

ProjectHandle DMProject::getProject(unsigned long ulDatabaseId)
{
    // The first project object in id order; asked for every placed symbol, so it walks the
    // database only up to that object (usually the first) instead of listing all of it.
    const DbDatabaseId db = static_cast<DbDatabaseId>(ulDatabaseId);
    const Q7Database* database = Q7Store::instance().database(db);
    if (!database)
        return ProjectHandle();
    for (const auto& entry : database->objects) {
        // An object of another class casts to an invalid handle, so the first valid one is the
        // project.
        ProjectHandle h = handle_cast<ProjectHandle>(DMHandleBase(DbObjectId(db, entry.first), 0));
        if (h.isValid())
            return h;
    }
    return ProjectHandle();
}

bool DMProject::getFctDefLibraryIndex(const ProjectHandle& project, const EString& libraryName, std::uint8_t& index)
{
    // The project is tested first, so an invalid one gives false and leaves index as the caller
    // had it.
    return project.isValid() && EsProject::getFctDefLibraryIndex(project.getDatabaseId(), libraryName, index);
}

bool DMProject::hasFunctionDefinition(const ProjectHandle& project, std::uint8_t libraryIndex, const DMFctDefTag& tag)
{
    return DMFunctionDefinitionLibrary::hasFunctionDefinition(project, libraryIndex, tag);
}

ProjectHandle DMProject::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), ProjectHandle::q7ClassName());
    return ProjectHandle(h.getDbObjectId(), 0);
}

DMMacroBoxHandle DMMacroBox::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), DMMacroBoxHandle::q7ClassName());
    return DMMacroBoxHandle(DMFunctionHandle(h.getDbObjectId(), 0));
}
