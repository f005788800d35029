#pragma once
// What a new project database finds on disk when it is created: its file, its project folder
// and its library folder (EsProject's names for them), each as this machine resolves it then.
// Those that are not there yet are the project's own: removing the project
// (EsProject::removeProjectHierarchy) removes them, and nothing that was there before. A file or
// folder the user had at those places (an older project that a host replaces only when the new
// one is complete, a project folder with the user's own files, a library folder of other
// projects) stays as it is.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

// Called by EsDatabaseInterface::create for the database it made of the file fullName.
void q7NoteProjectPlaces(DbDatabaseId databaseId, const EString& fullName);
