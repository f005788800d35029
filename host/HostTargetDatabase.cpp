#include "HostTargetDatabase.h"

#include "HostContext.h"

#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>

#include <cstdio>
#include <filesystem>

HostTargetDatabase::HostTargetDatabase(const std::string& verb, const std::string& localPath)
    : m_verb(verb), m_localPath(localPath)
{
    const EString modulePath = HostContext::modulePathOf(localPath);
    std::error_code error;
    if (std::filesystem::exists(ELocalPath::resolve(modulePath), error)) {
        std::string reason;
        m_id = EsDatabaseInterface::open(modulePath, &reason);
        if (m_id == DB_ID_NONE)
            std::fprintf(stderr, "q7host: %s: the database %s cannot be opened: %s\n", m_verb.c_str(), localPath.c_str(), reason.c_str());
        return;
    }
    m_id = EsDatabaseInterface::create(modulePath);
    if (m_id == DB_ID_NONE) {
        std::fprintf(stderr, "q7host: %s: the database %s cannot be created\n", m_verb.c_str(), localPath.c_str());
        return;
    }
    DMProject::create(m_id, false, 2147483647);
}

bool HostTargetDatabase::write() const
{
    if (m_id == DB_ID_NONE)
        return false;
    std::string error;
    const std::string path = ELocalPath::resolve(EsDatabaseInterface::getPath(m_id));
    if (!Q7DatabaseFile::write(m_id, path, &error)) {
        std::fprintf(stderr, "q7host: %s: the database could not be written to %s: %s\n", m_verb.c_str(), path.c_str(), error.c_str());
        return false;
    }
    std::printf("database: %s\n", path.c_str());
    return true;
}
