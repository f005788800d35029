#pragma once
// The host's interface manager: a registry of interface names and factories. createInstance
// makes a new object per call (the caller gives it back with release()), or answers null for
// a name that is not registered or that tests have switched off. Every request is recorded
// with the name, source and line it came from.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

#include <vector>

typedef IAfInterface* (*AfInterfaceFactory)();

struct AfInterfaceRequest {
    EString name;
    EString source;
    int line = 0;
    bool created = false;
};

class AfInterfaceManager {
public:
    // The one manager; usable from static initialisers of any library.
    static AfInterfaceManager* getInstance();

    IAfInterface* createInstance(const EString& name, const EString& sourceFile = EString(), int line = 0);

    // Registration (AfInterfaceRegistrator does this). A later registration of a name replaces
    // the earlier one; unregister removes the name only while it still has that factory.
    void registerInterface(const EString& name, AfInterfaceFactory factory, const EString& module = EString());
    void unregisterInterface(const EString& name, AfInterfaceFactory factory);
    bool isRegistered(const EString& name) const;
    std::vector<EString> getRegisteredNames() const;

    // Tests: a switched-off name answers null although it is registered.
    void setAvailable(const EString& name, bool available);
    bool isAvailable(const EString& name) const;
    void makeAllAvailable();

    // The requests so far, in order, and their reset.
    const std::vector<AfInterfaceRequest>& getRequests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Interface objects created and not yet released.
    static long getAliveCount();

private:
    AfInterfaceManager() = default;
    struct Entry {
        EString name;
        AfInterfaceFactory factory = nullptr;
        EString module;
    };
    std::vector<Entry> m_entries;
    std::vector<EString> m_off;
    std::vector<AfInterfaceRequest> m_requests;
};
