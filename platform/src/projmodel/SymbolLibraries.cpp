// Symbol-library databases: their library object and opening them from their files.

#include <objhandles/Q7Store.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>

SymbolLibraryHandle DMSymbolLibrary::getSymbolLibrary(DbDatabaseId databaseId) {
    for (std::uint32_t id : Q7Store::instance().objectIds(databaseId)) {
        SymbolLibraryHandle library =
            handle_cast<SymbolLibraryHandle>(DMHandleBase(DbObjectId(databaseId, id), 0));
        if (library.isValid())
            return library;
    }
    return SymbolLibraryHandle();
}

bool EsSymbolLibrary::isOpen(const EString &fileName) {
    return getId(fileName) != DB_ID_NONE;
}

DbDatabaseId EsSymbolLibrary::getId(const EString &fileName) {
    const DbDatabaseId id = Q7Store::instance().findDatabaseByFile(fileName);
    const Q7Database *db = Q7Store::instance().database(id);
    return db && db->kind == "symbolLibrary" ? id : DB_ID_NONE;
}

DbDatabaseId EsSymbolLibrary::open(const EString &fileName, int) {
    const EFileName file(fileName);
    if (!file.existFile())
        return DB_ID_NONE;
    Q7Store &store = Q7Store::instance();
    const DbDatabaseId id = Q7DatabaseFile::read(file.getLocalPath());
    if (id == DB_ID_NONE)
        return DB_ID_NONE;
    Q7Database *db = store.databaseForUpdate(id);
    if (!db || db->kind != "symbolLibrary") {
        store.removeDatabase(id);
        return DB_ID_NONE;
    }
    db->file = fileName;
    return id;
}

bool EsSymbolLibrary::close(DbDatabaseId databaseId) {
    const Q7Database *db = Q7Store::instance().database(databaseId);
    if (!db || db->kind != "symbolLibrary")
        return false;
    return Q7Store::instance().removeDatabase(databaseId);
}
