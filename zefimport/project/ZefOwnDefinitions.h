#pragma once
// ZefOwnDefinitions: the project's own cable, plug and contactor definitions (records 997008 and
// 997040, 997015, 997036, each with the detail records that follow it) as the project header read
// them, and the names the project's objects ask for: the type of a cable or plug, the part number
// of a project article. A definition whose name no object asks for gives nothing to the new
// project (it keeps no catalogue of its own); when the project is finished, all such definitions
// are named in one message, each record with its line and its fields as read.

#include "frame/ZefRecordsRead.h"

#include <corekit/EString.h>

#include <set>
#include <vector>

class ZefEntry;

class ZefOwnDefinitions {
public:
    enum class Kind : unsigned char { Cable, Plug, Contactor };

    // A definition record starts a definition of the kind, named by its first field.
    void startDefinition(Kind kind, const ZefEntry& entry);
    // A detail record belongs to the last definition of the kind (none: nothing to keep).
    void addDetail(Kind kind, const ZefEntry& entry);
    // An object of the project asks for the definition of that name (a cable type, a plug type, a
    // part number).
    void ask(Kind kind, const EString& name) { m_asked[static_cast<int>(kind)].insert(trimmed(name)); }
    // Names every definition whose name no object asked for, in one message, and forgets them.
    void nameNotAsked();

private:
    struct Definition {
        Kind kind = Kind::Cable;
        EString sName;
        std::vector<EString> records; // "DEMO line 15: 997008 LIYY3,2,Control cable,3,0,0"
    };
    static EString trimmed(EString text);
    static EString recordAsRead(const ZefEntry& entry);

    std::vector<Definition> m_definitions;
    std::set<EString> m_asked[3];
};
