// Symbol-library databases: their library object, creating, opening, closing and removing
// them, and the function-definition libraries registered with them.

#include <corekit/EBaseException.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsFileNameUtility.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySaves.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>
#include <sysio/ESafeFile.h>

#include "../objhandles/Q7NameList.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const int kSymbolLibraryFileType = 2;
const char* const kFctDefLibraries = "functionDefinitionLibraries";
// The open mode of a library that is changed (1: read).
const int kOpenForChanges = 2;

// The saves of libraries the host holds back until it knows the operation succeeded (see
// setSavesHeld), by library file; and the library files a removal gave up for a new library
// that is not yet saved.
struct LibraryFiles {
    bool savesHeld = false;
    std::map<EString, ESafeFile::Pending> heldSaves;
    std::set<EString> replaced;
    // The first held save that could not be written: its library file and the reason.
    EString failedFile;
    std::string failedReason;
    // What the last commit put in place as new files.
    std::vector<ESafeFile::Pending> committed;
};

LibraryFiles& libraryFiles()
{
    static LibraryFiles s_files;
    return s_files;
}

EString& standardSymbolLibraryName()
{
    static EString s_name = L"STDSYM";
    return s_name;
}

class LibraryFactory : public SymbolLibraryHandle {
public:
    static SymbolLibraryHandle make(DbDatabaseId db) { return SymbolLibraryHandle(createObject(db, q7ClassName()), 0); }
};

} // namespace

SymbolLibraryHandle DMSymbolLibrary::getSymbolLibrary(DbDatabaseId databaseId)
{
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(databaseId, 0)) {
        SymbolLibraryHandle library = handle_cast<SymbolLibraryHandle>(DMHandleBase(DbObjectId(databaseId, id), 0));
        if (library.isValid())
            return library;
    }
    return SymbolLibraryHandle();
}

EString DMSymbolLibrary::getStandardSymbolLibraryName() { return standardSymbolLibraryName(); }

void DMSymbolLibrary::setStandardSymbolLibraryName(const EString& name) { standardSymbolLibraryName() = name; }

bool DMSymbolLibrary::getFctDefLibraryIndex(DbDatabaseId databaseId, const EString& libraryName, short& index)
{
    const std::vector<EString> names = q7NamesOf(getSymbolLibrary(databaseId), kFctDefLibraries);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == libraryName) {
            index = static_cast<short>(i + 1);
            return true;
        }
    return false;
}

bool EsSymbolLibrary::registerFctDefLibrary(DbDatabaseId databaseId, const EString& libraryName)
{
    SymbolLibraryHandle library = DMSymbolLibrary::getSymbolLibrary(databaseId);
    return q7AddNameOnce(library, kFctDefLibraries, libraryName);
}

EString EsSymbolLibrary::libraryFileName(const EString& fileName)
{
    if (EFileName(fileName).getExtension(false).equalsNoCase(EsFileNameUtility::getExtension(kSymbolLibraryFileType)))
        return fileName;
    return fileName + EsFileNameUtility::getDotExtension(kSymbolLibraryFileType);
}

bool EsSymbolLibrary::isOpen(const EString& fileName) { return getId(fileName) != DB_ID_NONE; }

DbDatabaseId EsSymbolLibrary::getId(const EString& fileName)
{
    const DbDatabaseId id = Q7Store::instance().findDatabaseByFile(libraryFileName(fileName));
    const Q7Database* db = Q7Store::instance().database(id);
    return db && db->kind == "symbolLibrary" ? id : DB_ID_NONE;
}

DbDatabaseId EsSymbolLibrary::open(const EString& fileName, int mode, bool)
{
    Q7Store& store = Q7Store::instance();
    const EString file = libraryFileName(fileName);
    DbDatabaseId id = store.reopenDatabase(file);
    if (id == DB_ID_NONE) {
        if (!EFileName(file).existFile())
            return DB_ID_NONE;
        id = Q7DatabaseFile::read(EFileName(file).getLocalPath());
        if (id == DB_ID_NONE)
            return DB_ID_NONE;
    }
    Q7Database* db = store.databaseForUpdate(id);
    if (!db || db->kind != "symbolLibrary") {
        store.removeDatabase(id);
        return DB_ID_NONE;
    }
    db->file = file;
    db->writable = mode == kOpenForChanges;
    return id;
}

bool EsSymbolLibrary::close(DbDatabaseId databaseId)
{
    Q7Store& store = Q7Store::instance();
    const Q7Database* db = store.database(databaseId);
    if (!db || db->kind != "symbolLibrary")
        return false;
    if (db->file.isEmpty() || !db->writable)
        return store.removeDatabase(databaseId);
    // Closing saves the library to its file (its folder made when missing), the safe way: a
    // library that cannot be written completely leaves the earlier file as it was. While the
    // host holds saves back, the complete file waits under its temporary name.
    const EString file = db->file;
    const std::string path = EFileName(file).getLocalPath();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    std::string error;
    LibraryFiles& files = libraryFiles();
    bool written = false;
    if (files.savesHeld) {
        ESafeFile::Pending pending;
        written = Q7DatabaseFile::prepare(databaseId, path, pending, &error);
        if (written) {
            files.heldSaves[file] = std::move(pending);
        } else {
            files.heldSaves.erase(file);
            if (files.failedFile.isEmpty()) {
                files.failedFile = file;
                files.failedReason = error;
            }
        }
    } else {
        written = Q7DatabaseFile::write(databaseId, path, &error);
        if (written)
            files.replaced.erase(file);
    }
    if (!written) {
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Message;
        entry.severity = 4;
        entry.module = L"EsSymbolLibrary";
        entry.text = L"The symbol library could not be saved: " + EString::fromUtf8(error);
        EHostLog::append(entry);
    }
    store.closeDatabase(databaseId);
    return written;
}

DbDatabaseId EsSymbolLibrary::create(const EString& fileName, const EsSymbolLibrarySettings&)
{
    const EString file = libraryFileName(fileName);
    auto refuse = [&](const wchar_t* why) {
        throw EBaseException(L"EsSymbolLibrary", EString(), EString(why) + L": " + file, 4, L"EsSymbolLibrary", 0);
    };
    if (Q7Faults::hit("EsSymbolLibrary::create") == Q7FaultAction::Invalid)
        return DB_ID_NONE;
    if (fileName.isEmpty())
        refuse(L"A symbol library needs a file name");
    Q7Store& store = Q7Store::instance();
    if (store.findDatabaseByFile(file) != DB_ID_NONE || store.hasClosedDatabase(file))
        refuse(L"The symbol library is in use");
    // A file that a removal gave up is replaced when the new library is saved.
    if (EFileName(file).existFile() && !libraryFiles().replaced.count(file))
        refuse(L"The symbol library exists already");
    const DbDatabaseId id = store.createDatabase("symbolLibrary", EFileName(file).getFileName(false), file);
    if (Q7Database* db = store.databaseForUpdate(id))
        db->writable = true;
    LibraryFactory::make(id);
    return id;
}

bool EsSymbolLibrary::remove(const EString& fileName, bool, bool)
{
    // The file itself stays until a new library of its name is saved completely, which then
    // takes its place: an import that replaces a library and fails (or is stopped) leaves the
    // earlier library as it was.
    const EString file = libraryFileName(fileName);
    const bool kept = Q7Store::instance().dropClosedDatabase(file);
    LibraryFiles& files = libraryFiles();
    files.heldSaves.erase(file);
    const bool exists = EFileName(file).existFile();
    if (exists)
        files.replaced.insert(file);
    return kept || exists;
}

void EsSymbolLibrarySaves::setSavesHeld(bool held)
{
    LibraryFiles& files = libraryFiles();
    if (held && !files.savesHeld) {
        files.failedFile = EString();
        files.failedReason.clear();
        files.committed.clear();
    }
    files.savesHeld = held;
}

bool EsSymbolLibrarySaves::heldSaveFailed(EString* file, std::string* reason)
{
    const LibraryFiles& files = libraryFiles();
    if (files.failedFile.isEmpty())
        return false;
    if (file)
        *file = files.failedFile;
    if (reason)
        *reason = files.failedReason;
    return true;
}

bool EsSymbolLibrarySaves::commitHeldSaves(std::vector<std::string>* written, std::string* error,
                                           ESafeFile::Placing placing)
{
    LibraryFiles& files = libraryFiles();
    files.committed.clear();
    if (!files.failedFile.isEmpty()) {
        // A result that lacks a library is not put in place in part.
        if (error)
            *error = "the symbol library " + EFileName(files.failedFile).getLocalPath() +
                     " could not be written: " + files.failedReason;
        files.heldSaves.clear();
        return false;
    }
    bool ok = true;
    for (auto& [file, pending] : files.heldSaves) {
        const std::string target = pending.target();
        std::string why;
        const ESafeFile::Placing how = files.replaced.count(file) ? ESafeFile::Placing::Replace : placing;
        if (ok && ESafeFile::commit(pending, &why, how)) {
            files.replaced.erase(file);
            if (written)
                written->push_back(target);
            if (pending.isPlacedNew())
                files.committed.push_back(std::move(pending));
        } else if (ok) {
            ok = false;
            if (error)
                *error = why;
        }
    }
    files.heldSaves.clear();
    // New files do not stay without the rest of the result.
    if (!ok && placing == ESafeFile::Placing::NewOnly)
        withdrawCommittedSaves();
    return ok;
}

std::vector<EsSymbolLibrarySaves::HeldSave> EsSymbolLibrarySaves::handOverHeldSaves()
{
    LibraryFiles& files = libraryFiles();
    std::vector<HeldSave> saves;
    for (auto& [file, pending] : files.heldSaves) {
        HeldSave save;
        save.target = pending.target();
        save.replaces = files.replaced.erase(file) > 0;
        save.temporary = ESafeFile::handOver(pending);
        saves.push_back(save);
    }
    files.heldSaves.clear();
    return saves;
}

void EsSymbolLibrarySaves::withdrawCommittedSaves()
{
    for (ESafeFile::Pending& placed : libraryFiles().committed)
        ESafeFile::withdraw(placed);
    libraryFiles().committed.clear();
}

void EsSymbolLibrarySaves::discardHeldSaves()
{
    libraryFiles().heldSaves.clear();
    libraryFiles().committed.clear();
}
