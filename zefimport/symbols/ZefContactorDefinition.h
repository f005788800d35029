#pragma once
// ZefContactorDefinition: one contactor of the old generation (a device whose contacts are
// drawn as separate symbols): its article number, variant, description, kind and its contacts.
// A definition is read from record 997036 (the header) and the records 997037 that follow it
// (one contact each), in a contactor definition file or in a project exchange file.

#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"
#include "symbols/ZefOneContactDefinition.h"

#include <corekit/EString.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class EPropertyList;
class IPartsManagement;
class ZefArticleKindCheck;
class ZefEntry;
enum ZefArticleImportMode : int32_t;

class ZefContactorDefinition : public ZefBaseObject {
public:
    // The project database id of a definition without a project.
    static const unsigned long kNoProject = static_cast<unsigned long>(-2);

    // A definition of a project (the project's database id) whose contact symbols lie in the
    // project's symbol library of that id; the defaults make one without project and library.
    // The character is kept and copied, nothing reads it.
    ZefContactorDefinition(unsigned long databaseId = kNoProject, char character = static_cast<char>(255),
                           short symbolLibraryId = -1,
                           ZefArticleImportMode mode = static_cast<ZefArticleImportMode>(2));
    ZefContactorDefinition(const ZefContactorDefinition& other) = default;
    ZefContactorDefinition& operator=(const ZefContactorDefinition& other) = default;
    ~ZefContactorDefinition() override = default;

    static std::unique_ptr<ZefContactorDefinition>
    createObject(unsigned long databaseId = kNoProject, char character = static_cast<char>(255),
                 short symbolLibraryId = -1, ZefArticleImportMode mode = static_cast<ZefArticleImportMode>(2))
    {
        return std::make_unique<ZefContactorDefinition>(databaseId, character, symbolLibraryId, mode);
    }

    // Record 997036 (the header) and 997037 (one contact); false for any other record.
    bool addEntry(ZefEntry& entry) override;
    // What the definition does with each record it takes.
    static const ZefReaderTable s_readerTable;

    // Writes the definition into the host's parts management as an article (article number,
    // variant) with one function template per contact or group of contacts, created or
    // updated as the import mode says. Once per object: a definition already imported writes
    // nothing and answers true. Without a parts management nothing is written and the answer
    // is false.
    virtual bool import();
    // Whether the parts database lets the definition write its article (it is not held as an
    // article of another kind); the check reports it when it does not.
    bool checkArticleKind(ZefArticleKindCheck& check) const;
    virtual bool finish() { return true; }

    const EString& getArticleNumber() const { return m_sArticleNumber; }
    const EString& getDescription() const { return m_sDescription; }
    // The article variant: "1" for the default, else the old variant plus 2.
    const EString& getVariant() const { return m_sVariant; }
    // "the contactor definition A (variant V)", for a message.
    EString describe() const;
    // The accepted contacts in record order.
    const std::list<ZefOneContactDefinition>& getContactDefinitions() const { return m_lstContacts; }

    // The standard contactor symbol file: copied into every contact read after it is set.
    static void setStdSchuetzSymboldatei(const EString& fileName);
    static const EString& getStdSchuetzSymboldatei() { return m_esStdSchuetzSymboldatei; }

private:
    void fillArticleProperties(EPropertyList& properties) const;
    void createArticle(IPartsManagement& parts) const;
    void updateArticle(IPartsManagement& parts) const;
    void createContactorTemplates(IPartsManagement& parts) const;
    void readHeader(const ZefEntry& entry);
    void readContact(const ZefEntry& entry);
    // Names the values of a header that the article does not get: a letter other than B and E,
    // and fields beyond the six of a header.
    void nameHeaderValuesNotWritten(const ZefEntry& entry) const;

    unsigned long m_ulDatabaseId;
    char m_cCharacter;
    short m_sSymbolLibraryId;
    ZefArticleImportMode m_importMode;
    EString m_sArticleNumber;
    EString m_sDescription;
    int m_iKind = 0;       // 1 to 5; 0 when the header gave another value
    int m_iLetterCode = 0; // 2 for the letter "B", 1 for "E", 0 otherwise
    EString m_sAdditionalText;
    EString m_sVariant;
    std::list<ZefOneContactDefinition> m_lstContacts;

    static EString m_esStdSchuetzSymboldatei;
};
