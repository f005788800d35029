#include "HostReport.h"

#include "HostProgressStep.h"

#include <corekit/EHostLog.h>
#include <corekit/EString.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <svccore/EsMessageManager.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>

#include <cstdio>
#include <map>
#include <string>

int HostReport::printProjectMessages(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return 0;
    const std::vector<ProjectMessageEntry> entries = MsgManagementState::entriesOf(db);
    for (const ProjectMessageEntry& entry : entries) {
        const EString key = EsMessageTools::toMsgString(entry.group, entry.number);
        EsMessageDefinition definition;
        const bool known = EsMessageManager::getInstance()->findDefinition(key, definition);
        EString text = EsMessageManager::getInstance()->getText(key);
        if (text.isEmpty())
            text = entry.text;
        else
            text.replaceSubstr(L"%1!s!", entry.text);
        std::printf("project message %s (severity %s, object %u): %s\n", key.toUtf8().c_str(),
                    known ? std::to_string(definition.severity).c_str() : "?", entry.object.getObjectId(),
                    text.toUtf8().c_str());
    }
    return static_cast<int>(entries.size());
}

void HostReport::printMessageCounts(int projectMessages)
{
    std::map<int, int> severities;
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        ++severities[entry.severity];
    std::printf("messages: %d fatal errors, %d errors, %d warnings, %d messages, %d project messages\n",
                severities[5], severities[4], severities[2], severities[1], projectMessages);
}

bool HostReport::writeDatabase(DbDatabaseId db, const char* verb, EProgress* progress)
{
    std::string why;
    const std::string path = ELocalPath::resolve(EsDatabaseInterface::getPath(db));
    bool written = false;
    {
        HostProgressStep step(progress,
                              "Writing the project database " +
                                  EFileName(EsDatabaseInterface::getPath(db)).getFileName(true).toUtf8());
        written = Q7DatabaseFile::write(db, path, &why);
    }
    if (!written) {
        std::fprintf(stderr, "q7host: %s: the project database could not be written to %s: %s\n", verb, path.c_str(),
                     why.c_str());
        return false;
    }
    std::printf("project database: %s\n", path.c_str());
    return true;
}
