#pragma once
// ZefContactGroupFinder: which contacts of a contactor make up one function template. Three or
// two neighbouring contacts that form one multi-part device give one template whose function
// definition the device's symbol decides; any other contact gives a template of its own with
// the function definition of its component type, or none.

#include <corekit/EString.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

class DMFctDefTag;
class DMSymbolData;
class EPropertyList;
class MultiPartComponentList;
class ZefOneContactDefinition;
class ZefProject;

class ZefContactGroupFinder {
public:
    // Contacts whose symbols lie in one symbol library of the project of that database (the
    // parts management's contactor import).
    ZefContactGroupFinder(const MultiPartComponentList& list, unsigned long databaseId, short symbolLibraryId);
    // Contacts of the project being imported: their symbols come through its symbol mapping,
    // their function definitions from its function-definition library.
    ZefContactGroupFinder(const MultiPartComponentList& list, const ZefProject& project,
                          unsigned char fctDefLibraryIndex);

    // The contacts from `start` on that make up the next template, in template order, and the
    // template's function definition; no contact when the contact at `start` gives none.
    void findGroup(const std::vector<ZefOneContactDefinition>& contacts, std::size_t start, DMFctDefTag& tag,
                   std::vector<const ZefOneContactDefinition*>& group) const;

    typedef std::vector<const ZefOneContactDefinition*> Group;
    // Walks the contacts in record order, group by group: each group that gives a template is
    // handed over with its function definition; a contact that gives none is passed over (handed
    // to SKIPPED when one is given).
    void forEachGroup(const std::list<ZefOneContactDefinition>& contacts,
                      const std::function<void(const DMFctDefTag&, const Group&)>& take,
                      const std::function<void(const ZefOneContactDefinition&)>& skipped = nullptr) const;

    // The designations of a group's contacts in order as properties 21000 numbered from 1;
    // answers how many there are.
    static int addDesignations(const std::vector<const ZefOneContactDefinition*>& group, EPropertyList& properties);

private:
    DMSymbolData symbolOf(const ZefOneContactDefinition& contact) const;
    // The id of the group's tag from the symbol of one contact of the group.
    void takeSymbolId(const ZefOneContactDefinition& symbolContact, const ZefOneContactDefinition& lastContact,
                      bool threeParts, DMFctDefTag& tag) const;

    const MultiPartComponentList& m_list;
    unsigned long m_ulDatabaseId;
    short m_sSymbolLibraryId = -1;
    const ZefProject* m_pProject = nullptr;
    unsigned char m_ucFctDefLibraryIndex = 0;
};
