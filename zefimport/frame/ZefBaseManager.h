#pragma once

class ZefEntry;

// Root of the managers (project, page, form, macro, component, contactor) that own the object
// being read and forward each record to it.
class ZefBaseManager {
public:
    ZefBaseManager() = default;
    ZefBaseManager(const ZefBaseManager&) {}
    ZefBaseManager& operator=(const ZefBaseManager&) { return *this; }
    virtual ~ZefBaseManager();

    // Hands one record to the object the manager currently holds; true when it was used.
    virtual bool addEntry(ZefEntry& entry) = 0;
};
