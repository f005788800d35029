#include <projstore/EsDatabaseInterface.h>

#include <projmodel/DMProject.h>

#include <corekit/EResourceFailure.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <services/XTrSettingsState.h>
#include <sysio/ELocalPath.h>

#include <cerrno>
#include <fstream>

#include "Q7ProjectPlaces.h"

namespace {

std::string& templateFile()
{
    static std::string file;
    return file;
}

// The file name without directory and extension ("\" and "/" both separate).
EString baseName(const EString& fullName)
{
    size_t slash = fullName.find_last_of(L"\\/");
    EString name = slash == EString::npos ? fullName : EString(fullName.substr(slash + 1));
    size_t dot = name.find_last_of(L'.');
    if (dot != EString::npos && dot > 0)
        name = EString(name.substr(0, dot));
    return name;
}

} // namespace

DbDatabaseId EsDatabaseInterface::create(const EString& fullName, const EsProjectSettings& settings)
{
    if (Q7Faults::hit("EsDatabaseInterface::create") == Q7FaultAction::Invalid)
        return DB_ID_NONE;
    if (fullName.empty() || Q7Store::instance().findDatabaseByFile(fullName) != DB_ID_NONE)
        return DB_ID_NONE;
    const DbDatabaseId id = Q7Store::instance().createDatabase("project", baseName(fullName), fullName);
    // What is at the project's places now is not the project's: removing it leaves that.
    q7NoteProjectPlaces(id, fullName);
    const std::string file = getProjectTemplateFile();
    errno = 0;
    if (std::ifstream(file).good())
        seedProjectSettings(id, file);
    else
        EResourceFailure::note(errno, "the file " + file + " cannot be read");
    // A project database holds its project object, which keeps the project structure.
    DMProject::create(id, false, 2147483647);
    DMProjectStructure::storeForDatabase(id, settings.getProjectStructure());
    // A new project speaks the language of the import that makes it: the language the import
    // handed to the language tool ("IXTrSettings" answers it as the project's language).
    const ISO639Code::Language language = ISO639Code::fromLocale(V5LanguageToolState::getLanguage());
    if (language != ISO639Code::None)
        XTrSettingsState::setProjectLanguage(id, language);
    return id;
}

DbDatabaseId EsDatabaseInterface::createDatabase(const std::string& kind, const EString& fullName, const EString& name)
{
    if (!fullName.empty() && Q7Store::instance().findDatabaseByFile(fullName) != DB_ID_NONE)
        return DB_ID_NONE;
    return Q7Store::instance().createDatabase(kind, name.empty() ? baseName(fullName) : name, fullName);
}

DbDatabaseId EsDatabaseInterface::open(const EString& fullName, std::string* error)
{
    DbDatabaseId id = Q7DatabaseFile::read(ELocalPath::resolve(fullName), error);
    if (id == DB_ID_NONE)
        return id;
    // The database now belongs to the file it was read from.
    Q7Store::instance().databaseForUpdate(id)->file = fullName;
    return id;
}

bool EsDatabaseInterface::remove(DbDatabaseId databaseId) { return Q7Store::instance().removeDatabase(databaseId); }

bool EsDatabaseInterface::exists(DbDatabaseId databaseId)
{
    return Q7Store::instance().database(databaseId) != nullptr;
}

DbDatabaseId EsDatabaseInterface::getId(const EString& fullName)
{
    return Q7Store::instance().findDatabaseByFile(fullName);
}

EString EsDatabaseInterface::getPath(DbDatabaseId databaseId)
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    return db ? db->file : EString();
}

EString EsDatabaseInterface::getName(DbDatabaseId databaseId)
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    return db ? db->name : EString();
}

void EsDatabaseInterface::setProjectTemplateFile(const std::string& file) { templateFile() = file; }

std::string EsDatabaseInterface::getProjectTemplateFile()
{
    return templateFile().empty() ? defaultProjectTemplateFile() : templateFile();
}
