#pragma once
// The database file a verb imports into (--target): opened and extended when the file exists,
// created as a new project database otherwise, and written back when the verb is done.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <string>

class HostTargetDatabase
{
public:
    // Opens or creates the database of the file named on the command line; DB_ID_NONE with a
    // message on standard error when that cannot be done.
    HostTargetDatabase(const std::string& verb, const std::string& localPath);

    DbDatabaseId getId() const { return m_id; }
    bool isOpen() const { return m_id != DB_ID_NONE; }
    // Writes the database back to its file (through a temporary file); false with a message.
    bool write() const;

private:
    std::string m_verb;
    std::string m_localPath;
    DbDatabaseId m_id = DB_ID_NONE;
};
