#pragma once
// Databases of the store by file: create (a new project seeded with the project template of
// settings), open (a database file written by Q7DatabaseFile) and remove. Whether a project is shown
// in the host's project list is XPddProjectVisibilityHelper's.

#include <corekit/EString.h>
#include <projstore/EsProjectSettings.h>
#include <storeids/DbObjectId.h>

#include <string>

class EsDatabaseInterface {
public:
    // A new, empty project database for the file fullName; its settings come from the project
    // template (project-template.json of the configuration directory, when it exists). Answers
    // DB_ID_NONE when a database of that file is open already or creation fails on purpose
    // (fault point "EsDatabaseInterface::create"). The project's language is the language of
    // the running import (the one last handed to the language tool "V5LanguageTool"), which
    // "IXTrSettings" answers for it. Nothing is written to disk here; what is at the project's
    // places on disk now (file, project folder, library folder) is noted, as it is not the
    // project's to remove (EsProject::removeProjectHierarchy).
    static DbDatabaseId create(const EString& fullName, const EsProjectSettings& settings = EsProjectSettings());
    // A new empty database of another kind ("symbolLibrary", "parts", …), without template.
    static DbDatabaseId createDatabase(const std::string& kind, const EString& fullName,
                                       const EString& name = EString());
    // Reads a database file (named as the host names files) into a new database (a fresh id on
    // every call); DB_ID_NONE when the file cannot be read (the reason in error).
    static DbDatabaseId open(const EString& fullName, std::string* error = nullptr);
    // Drops the database from the store (the file on disk is left alone).
    static bool remove(DbDatabaseId databaseId);
    static bool exists(DbDatabaseId databaseId);

    // Id of the open database of a file, DB_ID_NONE (-2) when there is none.
    static DbDatabaseId getId(const EString& fullName);
    static EString getPath(DbDatabaseId databaseId);
    static EString getName(DbDatabaseId databaseId);
    // The full name of the database as the host shows it: its file name with extension, without
    // the folder ("" when unknown).
    static EString getFullDatabaseName(DbDatabaseId databaseId);

    // The template file create() seeds from; "" = the default one.
    static void setProjectTemplateFile(const std::string& file);
    static std::string getProjectTemplateFile();
};
