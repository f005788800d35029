// The stand-in's "IMsgManagementIf": the message lists of projects.

#include <services/HostServices.h>
#include <services/IMsgManagementIf.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <objhandles/DMHandleBase.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>

#include <algorithm>

namespace {

// Collects the messages added for projects in one list for the whole program, which tests read
// through MsgManagementState. The list is reached in two ways: messageList() also makes sure that
// the observer for removed databases is registered, while entryList() gives the bare list to that
// observer. Messages keep the order in which they were added.
std::vector<ProjectMessageEntry>& entryList()
{
    static std::vector<ProjectMessageEntry> s_entries;
    return s_entries;
}

// The message list of a project goes with its database.
void dropEntriesOf(DbDatabaseId databaseId)
{
    std::vector<ProjectMessageEntry>& entries = entryList();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [databaseId](const ProjectMessageEntry& e) { return e.databaseId == databaseId; }),
                  entries.end());
}

std::vector<ProjectMessageEntry>& messageList()
{
    // The static initialiser runs once, so the observer is registered once, however often the list
    // is used. Entries are added through this function only, so none can exist before the observer
    // does.
    static const bool s_observed = (Q7Store::instance().addDatabaseGoneObserver(&dropEntriesOf), true);
    (void)s_observed;
    return entryList();
}

// An invalid handle becomes a default DbObjectId, so a message can be stored without an object.
DbObjectId idOf(const DMHandleBase& handle) { return handle.isValid() ? handle.getDbObjectId() : DbObjectId(); }

} // namespace

class MsgManagement : public IMsgManagementIf {
public:
    // Fault point "interface:IMsgManagementIf": tests make the creation of the interface throw.
    MsgManagement() { Q7Faults::hit("interface:IMsgManagementIf"); }

    // Each call adds an entry, even for a message that is already in the list, and reports
    // success. The database id is only read, although it is passed by a reference that could
    // change it.
    bool addMessage(unsigned long& databaseId, int group, int number, const EString& text, const DMHandleBase& object,
                    int /*reserved1*/, const DMHandleBase& second, const EString& /*extra*/, int /*reserved2*/) override
    {
        ProjectMessageEntry entry;
        entry.databaseId = databaseId;
        entry.group = group;
        entry.number = number;
        entry.text = text;
        entry.object = idOf(object);
        entry.second = idOf(second);
        messageList().push_back(entry);
        return true;
    }
};

// This is the live list, not a copy: adding a message or removing a database can invalidate
// iterators into it. Use entriesOf() for a result that stays unchanged.
const std::vector<ProjectMessageEntry>& MsgManagementState::entries() { return messageList(); }

std::vector<ProjectMessageEntry> MsgManagementState::entriesOf(unsigned long databaseId)
{
    std::vector<ProjectMessageEntry> out;
    for (const ProjectMessageEntry& e : messageList())
        if (e.databaseId == databaseId)
            out.push_back(e);
    return out;
}

// Empties the list for all databases; the observer stays registered.
void MsgManagementState::clear() { messageList().clear(); }

namespace {
AfInterfaceRegistrator s_msgManagement(L"IMsgManagementIf", 20, &AfBaseClass<MsgManagement>::createObject,
                                       L"Q7Platform", 0L);
}
