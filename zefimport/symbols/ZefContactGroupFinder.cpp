/*
 * Walks a contactor's contacts from front to back and cuts them into groups, each of which becomes
 * one function template. At each position findGroup tries three contacts, then two, then the
 * single one, so the longest match wins. The multi-part list decides whether neighbours belong
 * together and fills a first tag; takeSymbolId may then replace that tag's id with the one the
 * symbol gives. forEachGroup repeats this over a whole list, and addDesignations turns a finished
 * group into numbered properties.
 */
#include "symbols/ZefContactGroupFinder.h"

#include "devices/ZefSymbolInstance.h"
#include "frame/ZefPropertyId.h"
#include "project/ZefProject.h"
#include "symbols/MultiPartComponentList.h"
#include "symbols/ZefOneContactDefinition.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <attrlib/EPropertyList.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMProject.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/SymbolHandle.h>

ZefContactGroupFinder::ZefContactGroupFinder(const MultiPartComponentList& list, unsigned long databaseId,
                                             short symbolLibraryId)
    : m_list(list), m_ulDatabaseId(databaseId), m_sSymbolLibraryId(symbolLibraryId)
{}

ZefContactGroupFinder::ZefContactGroupFinder(const MultiPartComponentList& list, const ZefProject& project,
                                             unsigned char fctDefLibraryIndex)
    : m_list(list), m_ulDatabaseId(project.getDatabaseId()), m_pProject(&project),
      m_ucFctDefLibraryIndex(fctDefLibraryIndex)
{}

DMSymbolData ZefContactGroupFinder::symbolOf(const ZefOneContactDefinition& contact) const
{
    // Which constructor ran decides the way: without a project the contact's number is used
    // directly in the one library, with a project it goes through the slot of the contact's symbol
    // file.
    if (!m_pProject)
        return DMSymbolData(static_cast<std::uint16_t>(m_sSymbolLibraryId),
                            static_cast<std::uint16_t>(contact.m_iSymbolNumber), 0);
    const int slot = m_pProject->getSymbolFileIndex(0, contact.m_sSymbolFile);
    if (slot < 0)
        return DMSymbolData();
    return ZefSymbolMappingManager::getInstance()
        ->getMappedSymbolData(ZefSymbolMappingManager::SlotPair(slot, 0), contact.m_iSymbolNumber, 0, false)
        .m_symbolData;
}

// Only the id of the tag is replaced. When no valid symbol is found, or the symbol's own tag is
// not valid, the tag stays as isMultiPartComponent left it.
void ZefContactGroupFinder::takeSymbolId(const ZefOneContactDefinition& symbolContact,
                                         const ZefOneContactDefinition& lastContact, bool threeParts,
                                         DMFctDefTag& tag) const
{
    const ProjectHandle project = DMProject::getProject(m_ulDatabaseId);
    const DMSymbolData data = symbolOf(symbolContact);
    const SymbolHandle symbol = data.isValid() ? data.getSymbol(project) : SymbolHandle();
    if (!symbol.isValid())
        return;
    DMFctDefTag symbolTag = symbol.getFctDefTag();
    // Symbols whose one drawing stands for several kinds of device: the contact tells which.
    if (threeParts && symbol.getId() == 251 && symbol.getName() == L"WM")
        symbolTag.setID(lastContact.m_iSymbolNumber == 17 ? 10 : lastContact.m_iSymbolNumber == 19 ? 11 : 1);
    else if (!threeParts && symbol.getId() == 16 && symbol.getName() == L"OWU")
        symbolTag.setID(2);
    if (!symbolTag.isValidTag())
        return;
    // The id is set before the library is asked, because the lookup takes the whole tag; an id the
    // library does not have falls back to 1.
    tag.setID(symbolTag.getID());
    if (!DMProject::hasFunctionDefinition(project, m_ucFctDefLibraryIndex, tag))
        tag.setID(1);
}

void ZefContactGroupFinder::findGroup(const std::vector<ZefOneContactDefinition>& contacts, std::size_t start,
                                      DMFctDefTag& tag, std::vector<const ZefOneContactDefinition*>& group) const
{
    // An empty group is the answer for "no template", so whatever the caller's vector held must go
    // first.
    group.clear();
    if (start >= contacts.size())
        return;
    const ProjectHandle project = DMProject::getProject(m_ulDatabaseId);
    const ZefOneContactDefinition& c1 = contacts[start];
    if (start + 2 < contacts.size()) {
        const ZefOneContactDefinition& c2 = contacts[start + 1];
        const ZefOneContactDefinition& c3 = contacts[start + 2];
        if (m_list.isMultiPartComponent(project, c1, c2, c3, tag)) {
            // With flag 13 on the first contact the order is reversed, so group.back() below is c1
            // rather than c3. The middle contact c2 supplies the symbol either way.
            if (c1.m_iBauteilFlag == 13)
                group = {&c3, &c2, &c1};
            else
                group = {&c1, &c2, &c3};
            takeSymbolId(c2, *group.back(), true, tag);
            return;
        }
    }
    if (start + 1 < contacts.size()) {
        const ZefOneContactDefinition& c2 = contacts[start + 1];
        if (m_list.isMultiPartComponent(project, c1, c2, tag, m_pProject ? -1 : m_sSymbolLibraryId)) {
            // Flag 14 or 50 on the first contact keeps the record order; otherwise the second
            // contact leads. The leading contact's symbol gives the id.
            if (c1.m_iBauteilFlag == 14 || c1.m_iBauteilFlag == 50)
                group = {&c1, &c2};
            else
                group = {&c2, &c1};
            takeSymbolId(*group.front(), *group.back(), false, tag);
            return;
        }
    }
    if (ZefSymbolInstance::getFctDefTag(m_ulDatabaseId, c1.m_iBauteilFlag, symbolOf(c1), tag))
        group = {&c1};
}

void ZefContactGroupFinder::forEachGroup(const std::list<ZefOneContactDefinition>& contacts,
                                         const std::function<void(const DMFctDefTag&, const Group&)>& take,
                                         const std::function<void(const ZefOneContactDefinition&)>& skipped) const
{
    // The groups hold pointers into this local copy, so they are valid only while forEachGroup
    // runs; a callback must not keep them.
    const std::vector<ZefOneContactDefinition> all(contacts.begin(), contacts.end());
    std::size_t next = 0;
    while (next < all.size()) {
        DMFctDefTag tag;
        Group group;
        findGroup(all, next, tag, group);
        if (group.empty()) {
            if (skipped)
                skipped(all[next]);
            ++next;
            continue;
        }
        take(tag, group);
        // All contacts of a group are consumed together: with five contacts and a group of three
        // at 0, the next search starts at 3.
        next += group.size();
    }
}

int ZefContactGroupFinder::addDesignations(const std::vector<const ZefOneContactDefinition*>& group,
                                           EPropertyList& properties)
{
    // The index moves on only for texts that are not empty, so the numbering has no gaps: "1", ""
    // and "3", "4" become 1, 2 and 3, and the answer is 3.
    unsigned short index = 1;
    for (const ZefOneContactDefinition* contact : group)
        for (const EString* designation : {&contact->m_sDesignation1, &contact->m_sDesignation2})
            if (!designation->isEmpty())
                properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateDesignation, index++), *designation);
    return index - 1;
}
