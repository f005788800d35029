/*
 * Collects one contactor definition from its records and writes it as an article with templates.
 * addEntry passes a header to readHeader, which fills the article fields, and a contact to
 * readContact, which keeps it or reports it. import later asks whether the article exists, lets
 * the import mode choose between creating, updating and adding templates, and does this inside one
 * transaction. The templates come from ZefContactGroupFinder, which works with a component list
 * shared by all definitions and filled by the constructor. Values that find no place in the
 * article are named in messages along the way.
 */
#include "symbols/ZefContactorDefinition.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefEntry.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefRecordsRead.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefPropertyId.h"
#include "symbols/MultiPartComponentList.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefContactGroupFinder.h"
#include "symbols/ZefContactorDefinitionManager.h"
#include "symbols/ZefPartsTables.h"

#include <attrlib/EPropertyList.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMProject.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <services/IPartsManagement.h>
#include <v5import/V5ImportRecords.h>

EString ZefContactorDefinition::m_esStdSchuetzSymboldatei;

namespace {

// The placeholder a definition starts with; readHeader turns it into "1".
const wchar_t* const kDefaultVariant = L"<>";

// The fields of a header and of a contact.
constexpr int kHeaderFields = 6;
constexpr int kContactFields = 5;

// A contact is kept when it names a symbol and is either a numbered contact (first number 2
// or more) or a contact of a component with flag 50 or more.
bool isAcceptedContact(const ZefOneContactDefinition& contact)
{
    // The symbol number must be 0 or more in both cases. For example, first number 1 with flag 13
    // is refused, while first number 1 with flag 50 is kept.
    return contact.m_iSymbolNumber >= 0 && (contact.m_iFirstNumber >= 2 || contact.m_iBauteilFlag >= 50);
}

EString decimal(int i) { return EString::number(static_cast<long long>(i)); }

// Names a value of the record that the article does not get, with the record's place, the
// definition and why.
void nameNotConverted(const ZefEntry& entry, const EString& value, const EString& owner, const EString& reason)
{
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    ZefNotConverted::tellAtLine(place.sFile, place.iLine, ZefMessageId::NotConvertedBecause,
                                decimal(entry.getRecordNumber()), value, owner, reason);
}

// Names each field of the record beyond the fields a record of its number has.
void nameFieldsBeyond(const ZefEntry& entry, int fields, const EString& owner)
{
    // The parameter is a count and the loop index starts at 0, so a header of seven fields with a
    // limit of six has index 6 looked at, which the message calls field 7. Empty surplus fields
    // are passed over.
    const EString reason = ZefErrorManager::text(ZefMessageId::ReasonFieldsOfRecord, decimal(fields));
    for (int i = fields; i < entry.getFieldCount(); ++i) {
        if (entry.getField(i).isEmpty())
            continue;
        const EString field = ZefErrorManager::text(ZefMessageId::FieldValue, decimal(i + 1), entry.getField(i));
        nameNotConverted(entry, ZefErrorManager::text(ZefMessageId::HoldsField, field), owner, reason);
    }
}

} // namespace

ZefContactorDefinition::ZefContactorDefinition(unsigned long databaseId, char character, short symbolLibraryId,
                                               ZefArticleImportMode mode)
    : m_ulDatabaseId(databaseId), m_cCharacter(character), m_sSymbolLibraryId(symbolLibraryId), m_importMode(mode),
      m_sVariant(kDefaultVariant)
{
    // Without a project or a library there are no symbols to build the list from, so the shared
    // list is left as it is.
    if (databaseId == kNoProject || symbolLibraryId == -1)
        return;
    // The multi-part devices the contacts can form are those of the library's symbols.
    DMTransactionHelper transaction(true);
    // The list filled here is static and is read again by createContactorTemplates, so the work
    // done by this constructor reaches beyond the object being built.
    const SymbolLibraryHandle library = DMSymbolLibrary::getSymbolLibrary(DMProject::getSymbolLibraryDatabase(
        DMProject::getProject(databaseId), static_cast<std::uint16_t>(symbolLibraryId)));
    if (library.isValid())
        ZefContactorDefinitionManager::m_ComponentPartList.initSymbolList(library, symbolLibraryId);
    transaction.commit();
}

namespace {

using What = ZefNotConverted::What;

// The rows name the same two record numbers that addEntry takes; a record added to one belongs in
// the other as well.
constexpr ZefReaderRow s_aDefinitionRows[] = {
    written(997036)
        .allFields()
        .naming(What::Value)
        .note("the header of a contactor definition: its article number, description, kind, letter, additional text "
              "and variant make the article"),
    written(997037).allFields().naming(What::Value).note("a contact of the definition: a template of the article"),
};

} // namespace

const ZefReaderTable ZefContactorDefinition::s_readerTable("ZefContactorDefinition", s_aDefinitionRows);

void ZefContactorDefinition::setStdSchuetzSymboldatei(const EString& fileName) { m_esStdSchuetzSymboldatei = fileName; }

bool ZefContactorDefinition::addEntry(ZefEntry& entry)
{
    // The header has to come before its contacts: the messages of readContact name the article
    // number and variant that readHeader sets.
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
    // Each field is read only when the record is long enough, so a short header leaves the
    // remaining members at their earlier values.
    if (fields >= 1)
        m_sArticleNumber = entry.getField(0);
    if (fields >= 2)
        m_sDescription = entry.getField(1);
    if (fields >= 3) {
        const int kind = entry.getFieldInt(2);
        // A kind outside 1 to 5 is not stored, and m_iKind keeps its value, which is 0 in a new
        // definition.
        if (kind >= 1 && kind <= 5)
            m_iKind = kind;
    }
    if (fields >= 4) {
        const EString& letter = entry.getField(3);
        // Only the first character counts, and the test for an empty text must come before it is
        // indexed.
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
        // An old "0" becomes "2" and "3" becomes "5", which keeps numbered variants from 0 up
        // apart from the "1" of the placeholder. A text that gives no number counts as 0 and so
        // also becomes "2". The sum is made in long long, so the largest int does not overflow.
        int variant = 0;
        if (!m_sVariant.get(variant))
            variant = 0;
        m_sVariant = EString::number(static_cast<long long>(variant) + 2);
    }
    // This comes last because its messages call describe, which needs the article number and the
    // converted variant.
    nameHeaderValuesNotWritten(entry);
}

EString ZefContactorDefinition::describe() const
{
    return ZefErrorManager::text(ZefMessageId::OwnerContactorDefinition, m_sArticleNumber, m_sVariant);
}

void ZefContactorDefinition::nameHeaderValuesNotWritten(const ZefEntry& entry) const
{
    // The article takes the letter codes B and E; another letter has no place in it.
    const EString letter = entry.getFieldCount() > 3 ? entry.getField(3) : EString();
    // Only a letter that readHeader did not turn into a code is reported; an empty field is no
    // loss and stays silent.
    if (!letter.isEmpty() && letter[0] != L'B' && letter[0] != L'E')
        nameNotConverted(entry, ZefErrorManager::text(ZefMessageId::HoldsValue, letter), describe(),
                         ZefErrorManager::text(ZefMessageId::ReasonLetterCode));
    nameFieldsBeyond(entry, kHeaderFields, describe());
}

void ZefContactorDefinition::readContact(const ZefEntry& entry)
{
    // A field the record does not have keeps the value of a new contact.
    ZefOneContactDefinition contact;
    const int fields = entry.getFieldCount();
    if (fields >= 1)
        contact.m_iFirstNumber = entry.getFieldInt(0);
    // The record carries no symbol file, so the contact takes the standard one in force at this
    // moment; setting another later does not change contacts already read.
    contact.m_sSymbolFile = m_esStdSchuetzSymboldatei;
    if (fields >= 2)
        contact.m_iSymbolNumber = entry.getFieldInt(1);
    if (fields >= 3)
        contact.m_iBauteilFlag = entry.getFieldInt(2);
    if (fields >= 4)
        contact.m_sDesignation1 = entry.getField(3);
    if (fields >= 5)
        contact.m_sDesignation2 = entry.getField(4);
    // The place and the field texts are stored with the contact because createContactorTemplates
    // may have to report it later, when the record is no longer at hand.
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    contact.m_sFile = place.sFile;
    contact.m_iLine = place.iLine;
    contact.m_sFields = ZefNotConverted::fieldsAsRead(entry);

    // The test comes before the mask: -1 masked with 0xFFF would give 4095 and pass as a symbol.
    // The mask keeps the low twelve bits, so 4113 (0x1011) becomes 17.
    if (isAcceptedContact(contact)) {
        contact.m_iSymbolNumber &= 0xFFF;
        m_lstContacts.push_back(contact);
        nameFieldsBeyond(entry, kContactFields, describe());
        return;
    }
    // A contact without content is dropped silently, as there is nothing to tell about it.
    if (contact.isEmpty())
        return;
    // The contact is named with its record's place and values.
    const EString at = place.iLine > 0
                           ? ZefErrorManager::text(ZefMessageId::PlaceFileLine, place.sFile, decimal(place.iLine))
                           : place.sFile;
    // With a first number of 2 or more, the only reason left for the refusal is a negative symbol
    // number; any other refused contact is reported as incomplete.
    ZefMessages::tell(contact.m_iFirstNumber >= 2 ? ZefMessageId::ContactWithoutSymbol
                                                  : ZefMessageId::ContactIncomplete,
                      m_sArticleNumber, m_sVariant, decimal(contact.m_iFirstNumber), at, contact.m_sFields);
}

// Shared by createArticle and updateArticle, so both write the same set of values. The optional
// ones, letter code and additional text, are left out when the header gave none.
void ZefContactorDefinition::fillArticleProperties(EPropertyList& properties) const
{
    properties.setProperty(EPropDescr(ZefPropertyId::ArticleValue22138, 0), EPropertyValue(1));
    properties.setProperty(EPropDescr(ZefPropertyId::ArticleKind, 0),
                           EPropertyValue(static_cast<int>(ZefArticleKindCheck::Contactor)));
    // Kind 5 is written as 3; every other kind, including the 0 of a header without a usable kind,
    // is written as 2.
    properties.setProperty(EPropDescr(ZefPropertyId::ArticleKindValue, 0), EPropertyValue(m_iKind == 5 ? 3 : 2));
    // The letter codes are mapped once more: "E" is code 1 and gives 1, "B" is code 2 and gives 4.
    // Code 0 writes no property.
    if (m_iLetterCode == 1)
        properties.setProperty(EPropDescr(ZefPropertyId::ArticleTypeValue, 0), EPropertyValue(1));
    else if (m_iLetterCode == 2)
        properties.setProperty(EPropDescr(ZefPropertyId::ArticleTypeValue, 0), EPropertyValue(4));
    if (!m_sAdditionalText.isEmpty())
        properties.setStringProperty(EPropDescr(22025, 0), m_sAdditionalText); // the additional text (header field 4)
    properties.setStringProperty(EPropDescr(ZefPropertyId::ArticleDescription, 0), m_sDescription);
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
    // The finder gets the library id and no project, so symbol numbers are looked up directly in
    // that library. It keeps a reference to the shared list.
    const ZefContactGroupFinder finder(ZefContactorDefinitionManager::m_ComponentPartList, m_ulDatabaseId,
                                       m_sSymbolLibraryId);
    // True for the first template that is really added, then false; contacts passed over before it
    // do not use it up.
    bool first = true;
    const auto take = [&](const DMFctDefTag& tag, const ZefContactGroupFinder::Group& group) {
        EPropertyList properties;
        // The count is only checked for groups: a pair with designations "1", "2" and "4" is
        // silent, one with four texts is reported. The message stops nothing, and the template is
        // added all the same.
        const int designations = ZefContactGroupFinder::addDesignations(group, properties);
        // A device of two or three contacts has three connection points.
        if (group.size() > 1 && designations != 3)
            ZefMessages::tell(designations < 3 ? ZefMessageId::ContactorFewerDesignations
                                               : ZefMessageId::ContactorMoreDesignations,
                              m_sArticleNumber, m_sVariant);
        parts.addTemplate(m_sArticleNumber, m_sVariant, tag, properties, first);
        first = false;
    };
    // A contact that gives no function definition (by its component flag and symbol) makes no
    // template: it is named with its values.
    const auto skipped = [&](const ZefOneContactDefinition& contact) {
        // Uses the place and field texts stored by readContact, so the message points to the
        // contact's own record although the import runs later.
        ZefNotConverted::tellAtLine(
            contact.m_sFile, contact.m_iLine, ZefMessageId::NotConvertedBecause, decimal(997037),
            ZefErrorManager::text(ZefMessageId::HoldsValue, contact.m_sFields), describe(),
            ZefErrorManager::text(ZefMessageId::ReasonContactWithoutFunction, decimal(contact.m_iBauteilFlag),
                                  decimal(contact.m_iSymbolNumber)));
    };
    finder.forEachGroup(m_lstContacts, take, skipped);
}

bool ZefContactorDefinition::checkArticleKind(ZefArticleKindCheck& check) const
{
    return check.check(m_sArticleNumber, m_sVariant);
}

bool ZefContactorDefinition::import()
{
    // Guards against writing twice; without it a second call would go through the article and its
    // templates again.
    if (isImported())
        return true;
    // This return comes before the transaction is opened and before the object is marked as
    // imported, so a later call can try again.
    AfInterfaceSmartPtr<IPartsManagement> partsManagement(L"PartsManagement", L"ZefContactorDefinition", 81);
    IPartsManagement* parts = partsManagement.get();
    if (!parts)
        return false;

    DMTransactionHelper transaction(false);
    // Existence is asked once, before anything is written, and the three actions are fixed from
    // that answer; creating the article below does not change them.
    const ZefArticleActions actions =
        zefArticleActions(m_importMode, parts->articleExists(m_sArticleNumber, m_sVariant));
    if (actions.create)
        createArticle(*parts);
    if (actions.update)
        updateArticle(*parts);
    // Templates come last because they are added to the article under its number and variant,
    // which has to be there by then.
    if (actions.templates)
        createContactorTemplates(*parts);
    // Reached whichever actions were chosen, so a definition for which the mode asks nothing also
    // counts as imported.
    markAsImported();
    transaction.commit();
    return true;
}
