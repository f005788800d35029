#pragma once
// Setting schemes of one scheme path in a project database: creating a scheme, copying the
// settings of one scheme into another and choosing the scheme that the project uses (its
// "last used" scheme, where DMSchemeProjectSetting reads and writes). Every project has the
// scheme "Standard" under each scheme path (from the project template; empty otherwise).
// Changes are part of the running transaction.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <vector>

class XSSchemeSettingsProjectAgent {
public:
    // The second text is the host's; it is kept and has no further meaning here.
    XSSchemeSettingsProjectAgent(const EString& schemePath, const EString& text);
    virtual ~XSSchemeSettingsProjectAgent() = default;

    void setDatabaseId(DbDatabaseId databaseId) { m_databaseId = databaseId; }
    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    const EString& getSchemePath() const { return m_path; }

    // Makes an empty scheme of that name; an existing scheme stays as it is. The description
    // is recorded. False without a project database or with an empty name.
    bool createScheme(const EString& name, const EString& description, bool flag);
    // Copies every setting of scheme from into scheme to (made when missing); false when
    // from does not exist.
    bool copySchemes(const EString& from, const EString& to);
    // The project uses that scheme from now on, also one the path does not hold yet (it reads
    // empty until settings are written into it); false without a project database or with an
    // empty name.
    bool storeAsLastUsedScheme(const EString& name);

    bool existScheme(const EString& name) const;
    std::vector<EString> getSchemeNames() const;
    EString getLastUsedScheme() const;
    // The description a scheme was created with ("" when none was given).
    EString getDescription(const EString& name) const;

private:
    EString m_path;
    EString m_text;
    DbDatabaseId m_databaseId = DB_ID_NONE;
};
