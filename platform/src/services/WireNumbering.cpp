// The stand-in's "IXWnServices": each wire numbering is recorded in the host log.

#include <services/IXWnServices.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EHostLog.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>

// Turns a numbering request into one action entry in the host log and numbers nothing itself. The
// scheme, mode and flags arrive as non-const references but are only read, so the caller gets them
// back unchanged.
class XWnServices : public IXWnServices {
public:
    void numberWires(ProjectHandle& project, EString& scheme, int& mode, bool& flag1, bool& flag2, bool& flag3) override
    {
        XSSchemeSettingsProjectAgent agent(L"WireNumberingLog.Schema", EString());
        // The agent is constructed without a database, so it gets the project's one here, before
        // getLastUsedScheme() is called on it below.
        agent.setDatabaseId(project.getDatabaseId());
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IXWnServices::numberWires";
        entry.params.emplace_back(L"project", EString::number(static_cast<long long>(project.getObjectId())));
        entry.params.emplace_back(L"scheme", scheme);
        // Logged beside the scheme the caller passed, so that the entry shows both even when they
        // differ.
        entry.params.emplace_back(L"lastUsed", agent.getLastUsedScheme());
        entry.params.emplace_back(L"mode", EString::number(static_cast<long long>(mode)));
        entry.params.emplace_back(L"flag1", flag1 ? L"1" : L"0");
        entry.params.emplace_back(L"flag2", flag2 ? L"1" : L"0");
        entry.params.emplace_back(L"flag3", flag3 ? L"1" : L"0");
        EHostLog::append(entry);
    }
};

namespace {
AfInterfaceRegistrator s_wireNumbering(L"IXWnServices", 20, &AfBaseClass<XWnServices>::createObject, L"Q7Platform", 0L);
} // namespace
