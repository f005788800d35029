// The stand-in's connection services "IEsConnectionUpdateManager" and "IConnectionManager":
// each call is recorded in the host log; nothing in the project changes.

#include <services/IConnectionManager.h>
#include <services/IEsConnectionUpdateManager.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EContext.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>

// Turns requests to update connections into host log entries and does no further work. The two
// classes share no state, and neither returns anything, so the log is the only place where a test
// can see that a call was made and with which arguments. Only the update for a whole database
// passes a fault point; the update for a page does not.
class EsConnectionUpdateManager : public IEsConnectionUpdateManager {
public:
    void updateConnections(unsigned long databaseId, EContext* context) override
    {
        // Reached before the entry exists, so a call that fails here is missing from the log.
        Q7Faults::hit("IEsConnectionUpdateManager::updateConnections");
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IEsConnectionUpdateManager::updateConnections";
        entry.params.emplace_back(L"database", EString::number(static_cast<long long>(databaseId)));
        // The context is optional: without one the entry holds the database alone. With one, its
        // flags follow the database as further parameters, each under its own name with "1" or
        // "0".
        if (context)
            for (const auto& flag : context->getFlags())
                entry.params.emplace_back(flag.first, flag.second ? L"1" : L"0");
        EHostLog::append(entry);
    }
};

class ConnectionManager : public IConnectionManager {
public:
    void updatePageConnections(PageHandle page) override
    {
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IConnectionManager::updatePageConnections";
        entry.params.emplace_back(L"page", EString::number(static_cast<long long>(page.getObjectId())));
        EHostLog::append(entry);
    }
};

namespace {
AfInterfaceRegistrator s_connectionUpdate(L"IEsConnectionUpdateManager", 20,
                                          &AfBaseClass<EsConnectionUpdateManager>::createObject, L"Q7Platform", 0L);
AfInterfaceRegistrator s_connectionManager(L"IConnectionManager", 20, &AfBaseClass<ConnectionManager>::createObject,
                                           L"Q7Platform", 0L);
} // namespace
