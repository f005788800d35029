#pragma once
#include <projmodel/ProjectHandle.h>

class DMProject {
public:
    // The project object of a database (its first object of class DMProject); invalid when
    // the database holds none.
    static ProjectHandle getProject(unsigned long ulDatabaseId);
    // Creates the project object of a database.
    static ProjectHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
