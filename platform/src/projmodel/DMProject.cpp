#include <objhandles/BaseHandle.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMProject.h>

ProjectHandle DMProject::getProject(unsigned long ulDatabaseId) {
    const Q7Store& store = Q7Store::instance();
    const DbDatabaseId db = static_cast<DbDatabaseId>(ulDatabaseId);
    for (std::uint32_t id : store.objectIds(db)) {
        ProjectHandle h = handle_cast<ProjectHandle>(DMHandleBase(DbObjectId(db, id), 0));
        if (h.isValid())
            return h;
    }
    return ProjectHandle();
}

ProjectHandle DMProject::create(unsigned long ulDatabaseId, bool, long) {
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), ProjectHandle::q7ClassName());
    return ProjectHandle(h.getDbObjectId(), 0);
}

DMMacroBoxHandle DMMacroBox::create(unsigned long ulDatabaseId, bool, long) {
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), DMMacroBoxHandle::q7ClassName());
    return DMMacroBoxHandle(DMFunctionHandle(h.getDbObjectId(), 0));
}
