#pragma once
// ZefPageDesignation: the three values that name an old page: the page name (record 901),
// the plant (906) and the location (907).

#include <corekit/EString.h>

class ZefEntry;

class ZefPageDesignation {
public:
    ZefPageDesignation() = default;
    ZefPageDesignation(const ZefPageDesignation&) = default;
    ZefPageDesignation& operator=(const ZefPageDesignation&) = default;
    virtual ~ZefPageDesignation() = default;

    // Records 901, 906 and 907 answer true (a record without a field changes nothing);
    // every other record answers false and changes nothing.
    bool addEntry(ZefEntry& entry);

    const EString& getPageName() const { return m_sPageName; }
    void setPageName(const EString& name) { m_sPageName = name; }
    const EString& getPlant() const { return m_sPlant; }
    const EString& getLocation() const { return m_sLocation; }

private:
    EString m_sPageName;
    EString m_sPlant;
    EString m_sLocation;
};
