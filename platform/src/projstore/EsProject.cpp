#include <projstore/EsProject.h>

#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsFileNameUtility.h>
#include <sysio/ELocalPath.h>
#include <sysio/EPathMap.h>

#include "../objhandles/Q7NameList.h"
#include "Q7ProjectPlaces.h"

#include <objhandles/Q7Store.h>

#include <filesystem>
#include <map>
#include <string>

namespace {
EString& standardFctDefLibName()
{
    static EString s_name = L"STDFCT";
    return s_name;
}

void logAction(const EString& text, const EString& name, const EString& value)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = text;
    entry.params.emplace_back(name, value);
    EHostLog::append(entry);
}

// The places of a project database that were free when it was created (local paths; "" for a
// place that was taken then).
struct OwnPlaces {
    std::string file;
    std::string projectFolder;
    std::string libraryFolder;
};

std::map<DbDatabaseId, OwnPlaces>& ownPlaces()
{
    static std::map<DbDatabaseId, OwnPlaces> s_places;
    return s_places;
}

void forgetOwnPlaces(DbDatabaseId databaseId) { ownPlaces().erase(databaseId); }

// The local path of a place that nothing takes yet (not even a link, which may name a folder
// of the user's); "" for a place that is taken or cannot be resolved.
std::string freePlace(const EString& path)
{
    const std::string local = ELocalPath::resolve(path);
    std::error_code ec;
    if (local.empty() || std::filesystem::exists(std::filesystem::symlink_status(local, ec)))
        return std::string();
    return local;
}
} // namespace

void q7NoteProjectPlaces(DbDatabaseId databaseId, const EString& fullName)
{
    static const bool s_observed = (Q7Store::instance().addDatabaseGoneObserver(&forgetOwnPlaces), true);
    (void)s_observed;
    ownPlaces()[databaseId] = OwnPlaces{freePlace(fullName), freePlace(EsProject::projectDirectoryOf(fullName)),
                                        freePlace(EsProject::libraryDirectoryOf(fullName))};
}

EString EsProject::getProjectDirectory(DbDatabaseId databaseId)
{
    return projectDirectoryOf(EsDatabaseInterface::getPath(databaseId));
}

EString EsProject::projectDirectoryOf(const EString& projectFile)
{
    if (projectFile.isEmpty())
        return EString();
    // The project file's name without the project extension; a file of another name keeps its
    // whole name and gets ".d", so that the folder is never the file itself nor the folder of
    // another project.
    const EString extension = EsFileNameUtility::getDotExtension(7);
    if (projectFile.upper().endsWith(extension.upper()) && projectFile.size() > extension.size())
        return projectFile.left(static_cast<int>(projectFile.size() - extension.size()));
    return projectFile + L".d";
}

EString EsProject::libraryDirectoryOf(const EString& projectFile)
{
    if (projectFile.isEmpty())
        return EString();
    EString name = projectFile;
    const EString extension = EsFileNameUtility::getDotExtension(7);
    if (name.upper().endsWith(extension.upper()))
        name.erase(name.size() - extension.size());
    return name + EsFileNameUtility::getDotExtension(23);
}

EString EsProject::getDocumentDirectory(DbDatabaseId databaseId)
{
    const EString dir = getProjectDirectory(databaseId);
    return dir.isEmpty() ? dir : dir + L"\\doc";
}

EString EsProject::getImageDirectory(DbDatabaseId databaseId)
{
    const EString dir = getProjectDirectory(databaseId);
    return dir.isEmpty() ? dir : dir + L"\\img";
}

bool EsProject::embedFunctionDefinitionLibrary(DbDatabaseId databaseId, const EString& libraryName)
{
    if (Q7Faults::hit("EsProject::embedFunctionDefinitionLibrary") == Q7FaultAction::Invalid)
        return false;
    ProjectHandle project = DMProject::getProject(databaseId);
    return q7AddNameOnce(project, "functionDefinitionLibraries", libraryName);
}

std::vector<EString> EsProject::getFunctionDefinitionLibraries(DbDatabaseId databaseId)
{
    return q7NamesOf(DMProject::getProject(databaseId), "functionDefinitionLibraries");
}

bool EsProject::registerSymbolLibrary(DbDatabaseId databaseId, const EString& fileNameWithoutExtension, int)
{
    ProjectHandle project = DMProject::getProject(databaseId);
    return q7AddNameOnce(project, "registeredSymbolLibraries", fileNameWithoutExtension);
}

std::vector<EString> EsProject::getRegisteredSymbolLibraries(DbDatabaseId databaseId)
{
    return q7NamesOf(DMProject::getProject(databaseId), "registeredSymbolLibraries");
}

bool EsProject::getFctDefLibraryIndex(DbDatabaseId databaseId, const EString& libraryName, std::uint8_t& index)
{
    if (Q7Faults::hit("EsProject::getFctDefLibraryIndex") == Q7FaultAction::Invalid)
        return false;
    const std::vector<EString> list = getFunctionDefinitionLibraries(databaseId);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == libraryName) {
            index = static_cast<std::uint8_t>(i + 1);
            return true;
        }
    }
    return false;
}

void EsProject::closeProjectHierarchy(DbDatabaseId databaseId)
{
    logAction(L"EsProject::closeProjectHierarchy", L"database", EString::number(static_cast<long long>(databaseId)));
}

bool EsProject::removeProjectHierarchy(const EString& projectFileName, bool /*flag*/)
{
    logAction(L"EsProject::removeProjectHierarchy", L"file", projectFileName);
    const DbDatabaseId id = EsDatabaseInterface::getId(projectFileName);
    if (id == DB_ID_NONE)
        return false;
    // Only what the project made since it was created goes: a file or folder that was at its
    // places before stays as it was (the store forgets the places with the database).
    const auto own = ownPlaces().find(id);
    const OwnPlaces places = own != ownPlaces().end() ? own->second : OwnPlaces();
    bool removed = EsDatabaseInterface::remove(id);
    std::error_code ec;
    for (const std::string* folder : {&places.projectFolder, &places.libraryFolder})
        if (!folder->empty() && std::filesystem::remove_all(*folder, ec) > 0)
            removed = true;
    if (!places.file.empty() && std::filesystem::remove(places.file, ec))
        removed = true;
    return removed;
}

EString EsProject::getStandardFctDefLibName() { return standardFctDefLibName(); }

void EsProject::setStandardFctDefLibName(const EString& name) { standardFctDefLibName() = name; }

EsPathMapProjectSetter::EsPathMapProjectSetter(DbDatabaseId databaseId) : m_previous(EPathMap::getProjectDirectory())
{
    EPathMap::setProjectDirectory(EsProject::getProjectDirectory(databaseId));
}

EsPathMapProjectSetter::~EsPathMapProjectSetter() { EPathMap::setProjectDirectory(m_previous); }
