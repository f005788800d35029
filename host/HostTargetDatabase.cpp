#include "HostTargetDatabase.h"

#include "HostContext.h"
#include "HostProgressStep.h"

#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>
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
        if (m_id == DB_ID_NONE) {
            std::fprintf(stderr, "q7host: %s: the database %s cannot be opened: %s\n", m_verb.c_str(), localPath.c_str(), reason.c_str());
        } else if (!isProject(m_verb, localPath, m_id)) {
            EsDatabaseInterface::remove(m_id);
            m_id = DB_ID_NONE;
        } else {
            HostContext::setKeptTarget("the database " + localPath + " is as it was");
        }
        return;
    }
    // A new project database comes with its project.
    m_id = EsDatabaseInterface::create(modulePath);
    m_bNew = true;
    if (m_id == DB_ID_NONE)
        std::fprintf(stderr, "q7host: %s: the database %s cannot be created\n", m_verb.c_str(),
                     localPath.c_str());
}

bool HostTargetDatabase::write(EProgress* progress) const
{
    if (m_id == DB_ID_NONE)
        return false;
    std::string error;
    const std::string path = ELocalPath::resolve(EsDatabaseInterface::getPath(m_id));
    bool written = false;
    HostContext::setKeptTarget(std::string());
    {
        HostProgressStep step(progress,
                              "Writing the database " +
                                  EFileName(EsDatabaseInterface::getPath(m_id)).getFileName(true).toUtf8());
        written = Q7DatabaseFile::write(m_id, path, &error);
    }
    if (!written) {
        std::fprintf(stderr, "q7host: %s: the database could not be written to %s: %s\n", m_verb.c_str(), path.c_str(), error.c_str());
        return false;
    }
    std::printf("database: %s\n", path.c_str());
    return true;
}

bool HostTargetDatabase::isProject(const std::string& verb, const std::string& localPath, DbDatabaseId id)
{
    const Q7Database* database = Q7Store::instance().database(id);
    if (!database || database->kind == "project")
        return true;
    const std::string kind = database->kind == "symbolLibrary" ? "a symbol library"
                             : database->kind == "parts"       ? "a parts database"
                                                               : "a database of the kind " + database->kind;
    std::fprintf(stderr,
                 "q7host: %s: the target %s is %s, not a project database: it takes no pages and is left as "
                 "it is\n",
                 verb.c_str(), localPath.c_str(), kind.c_str());
    return false;
}

void HostTargetDatabase::keepFile() const
{
    if (m_bNew)
        std::fprintf(stderr, "q7host: %s: nothing was written to %s\n", m_verb.c_str(), m_localPath.c_str());
    else
        std::fprintf(stderr, "q7host: %s: the database %s is left as it was\n", m_verb.c_str(),
                     m_localPath.c_str());
}
