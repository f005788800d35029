#include "symbols/ZefContactorDefinition.h"

#include "devices/ZefSymbolInstance.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "symbols/ZefPartsTables.h"

#include <attrlib/EPropertyList.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMSymbolData.h>
#include <services/IPartsManagement.h>
#include <v5import/V5ImportRecords.h>

EString ZefContactorDefinition::m_esStdSchuetzSymboldatei;

namespace {

const wchar_t* const kDefaultVariant = L"<>";

// A contact is kept when it names a symbol and is either a numbered contact (first number 2
// or more) or a contact of a component with flag 50 or more.
bool isAcceptedContact(const ZefOneContactDefinition& contact)
{
    return contact.m_iSymbolNumber >= 0 && (contact.m_iFirstNumber >= 2 || contact.m_iBauteilFlag >= 50);
}

} // namespace

ZefContactorDefinition::ZefContactorDefinition(unsigned long databaseId, char character, short symbolLibraryId,
                                               ZefArticleImportMode mode)
    : m_ulDatabaseId(databaseId), m_cCharacter(character), m_sSymbolLibraryId(symbolLibraryId),
      m_importMode(mode), m_sVariant(kDefaultVariant)
{
}

void ZefContactorDefinition::setStdSchuetzSymboldatei(const EString& fileName)
{
    m_esStdSchuetzSymboldatei = fileName;
}

bool ZefContactorDefinition::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 997036:
        readHeader(entry);
        return true;
    case 997037:
        readContact(entry);
        return true;
    default:
        return false;
    }
}

void ZefContactorDefinition::readHeader(const ZefEntry& entry)
{
    const int fields = entry.getFieldCount();
    if (fields >= 1)
        m_sArticleNumber = entry.getField(0);
    if (fields >= 2)
        m_sDescription = entry.getField(1);
    if (fields >= 3) {
        const int kind = entry.getFieldInt(2);
        if (kind >= 1 && kind <= 5)
            m_iKind = kind;
    }
    if (fields >= 4) {
        const EString& letter = entry.getField(3);
        if (!letter.isEmpty() && letter[0] == L'B')
            m_iLetterCode = 2;
        else if (!letter.isEmpty() && letter[0] == L'E')
            m_iLetterCode = 1;
    }
    if (fields >= 5)
        m_sAdditionalText = entry.getField(4);
    if (fields >= 6)
        m_sVariant = entry.getField(5);
    // The article variant: the old default "<>" is variant 1 (also for a short header, so that
    // the placeholder never becomes an article's variant); an old variant v is variant v + 2.
    if (m_sVariant == kDefaultVariant) {
        m_sVariant = L"1";
    } else if (fields >= 3) {
        int variant = 0;
        if (!m_sVariant.get(variant))
            variant = 0;
        m_sVariant = EString::number(static_cast<long long>(variant) + 2);
    }
}

void ZefContactorDefinition::readContact(const ZefEntry& entry)
{
    // A field the record does not have keeps the value of a new contact.
    ZefOneContactDefinition contact;
    const int fields = entry.getFieldCount();
    if (fields >= 1)
        contact.m_iFirstNumber = entry.getFieldInt(0);
    contact.m_sSymbolFile = m_esStdSchuetzSymboldatei;
    if (fields >= 2)
        contact.m_iSymbolNumber = entry.getFieldInt(1);
    if (fields >= 3)
        contact.m_iBauteilFlag = entry.getFieldInt(2);
    if (fields >= 4)
        contact.m_sDesignation1 = entry.getField(3);
    if (fields >= 5)
        contact.m_sDesignation2 = entry.getField(4);

    if (isAcceptedContact(contact)) {
        contact.m_iSymbolNumber &= 0xFFF;
        m_lstContacts.push_back(contact);
        return;
    }
    if (contact.isEmpty())
        return;
    ZefErrorManager::getInstance()->outputMessage(contact.m_iFirstNumber >= 2 ? 591 : 592,
                                                  ZefErrorManager::SeverityError, m_sArticleNumber, m_sVariant,
                                                  EString::number(static_cast<long long>(contact.m_iFirstNumber)));
}

void ZefContactorDefinition::fillArticleProperties(EPropertyList& properties) const
{
    properties.setProperty(EPropDescr(22138, 0), EPropertyValue(1));
    properties.setProperty(EPropDescr(22041, 0), EPropertyValue(2));
    properties.setProperty(EPropDescr(22028, 0), EPropertyValue(m_iKind == 5 ? 3 : 2));
    if (m_iLetterCode == 1)
        properties.setProperty(EPropDescr(22023, 0), EPropertyValue(1));
    else if (m_iLetterCode == 2)
        properties.setProperty(EPropDescr(22023, 0), EPropertyValue(4));
    if (!m_sAdditionalText.isEmpty())
        properties.setStringProperty(EPropDescr(22025, 0), m_sAdditionalText);
    properties.setStringProperty(EPropDescr(22002, 0), m_sDescription);
}

void ZefContactorDefinition::createArticle(IPartsManagement& parts) const
{
    EPropertyList properties;
    fillArticleProperties(properties);
    parts.createArticle(m_sArticleNumber, m_sVariant, properties);
}

void ZefContactorDefinition::updateArticle(IPartsManagement& parts) const
{
    EPropertyList properties;
    fillArticleProperties(properties);
    parts.updateArticle(m_sArticleNumber, m_sVariant, properties, 2);
}

void ZefContactorDefinition::createContactorTemplates(IPartsManagement& parts) const
{
    const std::vector<ZefOneContactDefinition> contacts(m_lstContacts.begin(), m_lstContacts.end());
    bool first = true;
    std::size_t next = 0;
    while (next < contacts.size()) {
        DMFctDefTag tag;
        std::vector<const ZefOneContactDefinition*> group;
        findContactGroup(contacts, next, tag, group);
        if (group.empty()) {
            ++next;
            continue;
        }
        // The designations of the group's contacts in group order, numbered from 1.
        EPropertyList properties;
        unsigned short index = 1;
        for (const ZefOneContactDefinition* contact : group)
            for (const EString* designation : {&contact->m_sDesignation1, &contact->m_sDesignation2})
                if (!designation->isEmpty())
                    properties.setStringProperty(EPropDescr(21000, index++), *designation);
        const int designations = index - 1;
        if (group.size() > 1 && designations != 3)
            ZefErrorManager::getInstance()->outputMessage(designations < 3 ? 589 : 590,
                                                          ZefErrorManager::SeverityError, m_sArticleNumber,
                                                          m_sVariant);
        parts.addTemplate(m_sArticleNumber, m_sVariant, tag, properties, first);
        first = false;
        next += group.size();
    }
}

void ZefContactorDefinition::findContactGroup(const std::vector<ZefOneContactDefinition>& contacts, std::size_t start,
                                              DMFctDefTag& tag, std::vector<const ZefOneContactDefinition*>& group) const
{
    // A single contact: its component flag gives the function definition.
    const ZefOneContactDefinition& contact = contacts[start];
    const DMSymbolData symbol(static_cast<std::uint16_t>(m_sSymbolLibraryId),
                              static_cast<std::uint16_t>(contact.m_iSymbolNumber), 0);
    if (ZefSymbolInstance::getFctDefTag(m_ulDatabaseId, contact.m_iBauteilFlag, symbol, tag))
        group.push_back(&contact);
}

bool ZefContactorDefinition::import()
{
    if (isImported())
        return true;
    AfInterfaceSmartPtr<IPartsManagement> partsManagement(L"PartsManagement", L"ZefContactorDefinition", 81);
    IPartsManagement* parts = partsManagement.get();
    if (!parts)
        return false;

    DMTransactionHelper transaction(false);
    const ZefArticleActions actions = zefArticleActions(m_importMode, parts->articleExists(m_sArticleNumber, m_sVariant));
    if (actions.create)
        createArticle(*parts);
    if (actions.update)
        updateArticle(*parts);
    if (actions.templates)
        createContactorTemplates(*parts);
    markAsImported();
    transaction.commit();
    return true;
}
