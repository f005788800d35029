// Contactor definition files become articles of the parts management: the article's key and
// properties from the header record, one template per contact with its designations, the
// contacts that are dropped and reported, the import modes, and the failures of the operation.

#include "HostReset.h"
#include "PartsTestSupport.h"

#include "symbols/ZefContactorDefinition.h"

#include <appshell/AfInterfaceManager.h>
#include <projmodel/DMFunctionDefinitionLibrary.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsProject.h>
#include <services/IPartsManagement.h>
#include <sysio/ELocalPath.h>

using namespace partstest;

namespace {

// Keyed by "property id.index", so "22138.0" is index 0 of property 22138. The map sorts its keys,
// so comparing two of them does not depend on the order in which the properties were written.
typedef std::map<std::string, std::wstring> Props;

// A contactor definition file: the header line, then the given records.
std::string contactorFile(const std::vector<std::string>& records)
{
    // The records start on the second line, each ended by CR LF. With no records the header line
    // is all there is, which is how the tests get a contactor file without definitions.
    std::string text = "4001 Contactor definitions\r\n";
    for (const std::string& r : records)
        text += r + "\r\n";
    return text;
}

// Runs a contactor import from records given as text and reads the written articles back from the
// parts database. The tests compare part number, variant, tags and joined designations instead of
// whole templates, and take errors from the message log and the result severity of m_import.
class ContactorArticles : public PartsTest {
protected:
    // Writes the records to a file and hands it to the import, returning the operation's own
    // answer. The defaults for database and symbol library, -2 and -1, stand for an import without
    // a project; tests that need contact symbols pass a project database and its library number.
    bool importContactors(const std::vector<std::string>& records,
                          ZefArticleImportMode mode = ZefArticleCreateAndUpdate,
                          uint32_t databaseId = static_cast<uint32_t>(-2), int16_t symbolLibraryId = -1)
    {
        zefimportcontactordata request;
        request.contactorFile = writeCatalogue(contactorFile(records));
        request.displayName = request.contactorFile;
        request.databaseId = databaseId;
        request.character = static_cast<char>(255);
        request.symbolLibraryId = symbolLibraryId;
        request.importMode = mode;
        return m_import->importContactorDefinitions(request);
    }

    // The article of that part number and variant (an empty one, and a failure, when the parts
    // database does not hold it).
    static PartsArticle contactor(const std::wstring& partNumber, const std::wstring& variant)
    {
        PartsArticle a;
        // This has to be an EXPECT: an ASSERT returns without a value, which a function returning
        // an article cannot do. The caller therefore goes on with an empty article, and its own
        // comparisons then fail as well.
        EXPECT_TRUE(PartsDatabase::findArticle(partNumber, variant, a)) << EString(partNumber).toUtf8();
        return a;
    }

    // The designations of each template, joined by "|".
    static std::vector<std::wstring> designations(const PartsArticle& a)
    {
        std::vector<std::wstring> out;
        // One entry is made for each template, an empty one if it has no designations, so the
        // result lines up index by index with the list of tags.
        for (const PartsTemplate& t : a.templates) {
            std::wstring joined;
            for (const auto& [key, text] : texts(t.properties)) {
                // The dot belongs to the prefix, so that an id which merely begins with 21000 is
                // not taken. The texts come in the string order of their keys, which equals index
                // order as long as the indexes have one digit; "21000.10" would come before
                // "21000.2".
                if (key.rfind("21000.", 0) != 0)
                    continue;
                joined += (joined.empty() ? L"" : L"|") + text;
            }
            out.push_back(joined);
        }
        return out;
    }
};

} // namespace

// The contact fields are first number, symbol number, component flag and designations. Here the
// flag alone decides the tag: 1 gives 100.1.2, 2 gives 101.1.1 and 4 gives 101.1.2, and the
// templates keep the order of the records.
TEST_F(ContactorArticles, ContactorBecomesArticleWithOneTemplatePerContact)
{
    // A coil, two normally open and one normally closed contact.
    ASSERT_TRUE(importContactors({"997036 K-DIL,Contactor 4 kW,1,B,3 NO 1 NC,<>", "997037 2,10,1,A1,A2",
                                  "997037 3,20,2,1,2", "997037 4,20,2,13,14", "997037 5,21,4,21,22"}));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"K-DIL"}));
    const PartsArticle k = contactor(L"K-DIL", L"1");
    // Traced from the header: kind 1 gives 22028 = 2, letter B gives 22023 = 4, and "<>" gives
    // variant 1, stored in the key and again as 22138. The text "3 NO 1 NC" is copied as it stands
    // and not checked against the contacts, of which this file has two open and one closed.
    EXPECT_EQ(texts(k.properties), (Props{{"22138.0", L"1"},
                                          {"22041.0", L"2"},
                                          {"22028.0", L"2"},
                                          {"22023.0", L"4"},
                                          {"22025.0", L"3 NO 1 NC"},
                                          {"22002.0", L"Contactor 4 kW"}}));
    EXPECT_EQ(tags(k), (std::vector<std::wstring>{L"100.1.2", L"101.1.1", L"101.1.1", L"101.1.2"}));
    EXPECT_EQ(designations(k), (std::vector<std::wstring>{L"A1|A2", L"1|2", L"13|14", L"21|22"}));
    EXPECT_TRUE(messages().empty());
    // 99 is the severity of an import that reported nothing; after an error the tests find 4.
    EXPECT_EQ(m_import->getResultSeverity(), 99);
}

TEST_F(ContactorArticles, HeaderGivesKeyAndProperties)
{
    struct Case {
        const char* what;
        std::string header;
        std::wstring variant;
        // A property that is not written has no entry here at all, which is different from an
        // entry with an empty text.
        Props expected; // 22028, 22023 and 22025 ("" when not written)
    };
    // The header fields are article number, description, kind, letter, text and old variant. An
    // old variant counts as its number plus 2: "3" gives 3 + 2 = 5, while an empty or non-numeric
    // one counts as 0 and gives 2. A missing field and "<>" both give 1. Property 22028 is written
    // even without a usable kind, with the value 2, whereas a missing or unknown letter leaves
    // 22023 out.
    const std::vector<Case> cases = {
        {"article number and description only: the default variant is 1", "997036 K1,Relay", L"1", {{"22028.0", L"2"}}},
        {"kind 5 is 3, letter E is 1", "997036 K1,Relay,5,E", L"1", {{"22028.0", L"3"}, {"22023.0", L"1"}}},
        {"kind outside 1 to 5 and another letter write nothing of theirs",
         "997036 K1,Relay,7,X,,<>",
         L"1",
         {{"22028.0", L"2"}}},
        {"an old variant 3 is variant 5", "997036 K1,Relay,1,B,,3", L"5", {{"22028.0", L"2"}, {"22023.0", L"4"}}},
        {"an empty old variant is variant 2",
         "997036 K1,Relay,1,,Text,",
         L"2",
         {{"22028.0", L"2"}, {"22025.0", L"Text"}}},
        {"an old variant that is no number is variant 2", "997036 K1,Relay,2,,,v", L"2", {{"22028.0", L"2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartsDatabase::reset();
        ASSERT_TRUE(importContactors({c.header, "997037 2,10,1,A1,A2"}));
        // Has to stop the test on failure, because front() of an empty list is undefined.
        ASSERT_EQ(PartsDatabase::articles().size(), 1u);
        const PartsArticle a = PartsDatabase::articles().front();
        EXPECT_EQ(a.partNumber, L"K1");
        EXPECT_EQ(a.variant, c.variant);
        Props props = texts(a.properties);
        EXPECT_EQ(props["22002.0"], L"Relay");
        Props own;
        // Looks with count() first, since operator[] would insert an empty text for a property
        // that was not written, and the comparison below would then see it as written.
        for (const char* key : {"22028.0", "22023.0", "22025.0"})
            if (props.count(key))
                own[key] = props[key];
        EXPECT_EQ(own, c.expected);
    }
}

// A dropped contact does not fail the import: the operation still answers true and the article is
// written without that template. A reported drop shows only in the message and in severity 4. The
// variant 4 in the messages comes from the old variant 2 in the header, 2 + 2.
TEST_F(ContactorArticles, ContactsThatCannotBeConvertedAreDroppedAndReported)
{
    struct Case {
        const char* what;
        std::string contact;
        const wchar_t* message; // what the error says; null: no message
        int templates;
    };
    // The first two cases mark the borders of the rules below them: a symbol number as high as
    // 5000 is accepted, and from flag 50 on the first number is not looked at, so 0 is fine there.
    // Below flag 50 a first number of 1 is an error when the contact has a symbol and
    // designations, but is dropped silently when it has neither.
    const std::vector<Case> cases = {
        {"a numbered contact is kept", "997037 2,5000,2,1,2", nullptr, 1},
        {"a contact of flag 50 or more is kept whatever its number", "997037 0,7,50,1,2", nullptr, 1},
        {"first number 1 below flag 50 is incomplete", "997037 1,12,20,1,2",
         L"Contact 1 of article K7 (variant 4) is incomplete", 0},
        {"a negative symbol number cannot be converted", "997037 3,-5,2,1,2",
         L"Contact 3 of article K7 (variant 4) cannot be converted", 0},
        {"no symbol and no designation is dropped silently", "997037 1,-1,2", nullptr, 0},
        {"a short record is dropped silently", "997037 4", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartsDatabase::reset();
        // The messages have to go before each case, since the checks below count exactly one
        // message or none for the case at hand.
        forgetMessages();
        ASSERT_TRUE(importContactors({"997036 K7,Relay,1,,,2", c.contact}));
        EXPECT_EQ(static_cast<int>(contactor(L"K7", L"4").templates.size()), c.templates);
        const std::vector<EHostLogEntry> logged = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
        if (!c.message) {
            EXPECT_TRUE(logged.empty());
            continue;
        }
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].severity, 4);
        // Position 0 means that the message starts with the expected text; what follows it is left
        // open.
        EXPECT_EQ(logged[0].text.find(c.message), 0u) << logged[0].text.toUtf8();
        EXPECT_EQ(m_import->getResultSeverity(), 4);
    }
}

// Feeds the records straight into the definition, without file or parts database, because the
// stored symbol number is checked here and not the article. Twelve bits hold 0 to 4095, so 5000
// becomes 5000 - 4096 = 904.
TEST_F(ContactorArticles, AcceptedContactKeepsTwelveBitsOfItsSymbolNumber)
{
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"SCHUETZ");
    ZefContactorDefinition def;
    ZefEntry head = record(997036, {L"K1", L"Relay"});
    ZefEntry contact = record(997037, {L"2", L"5000", L"0", L"1"});
    ASSERT_TRUE(def.addEntry(head));
    ASSERT_TRUE(def.addEntry(contact));
    // The standard symbol file is static and shared by all definitions. Emptying it before the
    // checks shows that the contact took its own copy of the name when it was read, and leaves the
    // setting empty for later tests.
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"");
    ZefEntry other = record(997015, {L"X1"});
    // A record of another type is refused with false and leaves the contacts as they are, which
    // the count of 1 below confirms.
    EXPECT_FALSE(def.addEntry(other));
    ASSERT_EQ(def.getContactDefinitions().size(), 1u);
    const ZefOneContactDefinition& c = def.getContactDefinitions().front();
    EXPECT_EQ(c.m_iSymbolNumber, 904);
    EXPECT_EQ(c.m_sSymbolFile, L"SCHUETZ") << "the standard contactor symbol file when it was read";
    EXPECT_EQ(c.m_sDesignation1, L"1");
    EXPECT_TRUE(c.m_sDesignation2.isEmpty());
}

TEST_F(ContactorArticles, SeveralDefinitionsAndTheirModes)
{
    // Each 997036 record begins a new contactor, and the 997037 records after it belong to that
    // one until the next header. K1 so gets one contact and K2 two.
    const std::vector<std::string> file = {"997036 K1,Relay,1,,,<>", "997037 2,10,1,A1,A2",
                                           "997036 K2,Contactor,1,,,<>", "997037 2,10,1,A1,A2", "997037 3,20,2,1,2"};
    ASSERT_TRUE(importContactors(file, ZefArticleCreateOnly));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"K1", L"K2"}));
    // Puts part number and template count into one string, so that a contact given to the wrong
    // contactor shows up in a single comparison.
    const std::string created = [] {
        std::string all;
        for (const PartsArticle& a : PartsDatabase::articles())
            all += EString(a.partNumber).toUtf8() + ":" + std::to_string(a.templates.size()) + ";";
        return all;
    }();
    EXPECT_EQ(created, "K1:1;K2:2;");

    // Update: both exist, both are updated (number 2) and get their templates anew, not twice.
    PartsDatabase::resetCounts();
    // The articles of the first run must still be there, so only the record of calls was reset
    // before this. With them present, update only touches both and creates none.
    ASSERT_TRUE(importContactors(file, ZefArticleUpdateOnly));
    EXPECT_EQ(countCalls("createArticle"), 0);
    EXPECT_EQ(countCalls("updateArticle"), 2);
    for (const PartsCall& call : PartsDatabase::calls())
        if (call.operation == "updateArticle") {
            EXPECT_EQ(call.number, 2);
        }
    // Two and not four: the templates of the first run were replaced, not added to.
    EXPECT_EQ(contactor(L"K2", L"1").templates.size(), 2u);

    // Create only: existing articles are left alone; update only: a missing one is not made.
    PartsDatabase::resetCounts();
    ASSERT_TRUE(importContactors(file, ZefArticleCreateOnly));
    EXPECT_EQ(countCalls("articleExists"), 2);
    // The two calls are the two existence checks counted above, so no article was read, updated or
    // given templates.
    EXPECT_EQ(PartsDatabase::calls().size(), 2u);
    PartsDatabase::reset();
    ASSERT_TRUE(importContactors(file, ZefArticleUpdateOnly));
    EXPECT_TRUE(PartsDatabase::articles().empty());
}

TEST_F(ContactorArticles, AContactorWithoutTemplatesIsStillAnArticle)
{
    // Flag 99 gives no function definition: no template, the article is written.
    ASSERT_TRUE(importContactors({"997036 K9,Special,1,,,<>", "997037 2,10,99,A1,A2"}));
    EXPECT_TRUE(contactor(L"K9", L"1").templates.empty());
    // The first template of a contactor replaces what the article had, even after contacts
    // that gave none.
    ASSERT_TRUE(importContactors({"997036 K9,Special,1,,,<>", "997037 2,10,99,A1,A2", "997037 3,20,2,1,2"}));
    // Holds the flag of the last addTemplate call. Contact 2 gives no template, so the one call
    // comes from contact 3; it must still count as the first, or templates of an earlier import
    // would remain in the article.
    bool first = false;
    for (const PartsCall& call : PartsDatabase::calls())
        if (call.operation == "addTemplate")
            first = call.firstTemplate;
    EXPECT_TRUE(first);
    EXPECT_EQ(contactor(L"K9", L"1").templates.size(), 1u);
}

TEST_F(ContactorArticles, FailuresAnswerFalseWithAnError)
{
    // No parts management: nothing is read or written.
    AfInterfaceManager::getInstance()->setAvailable(L"PartsManagement", false);
    EXPECT_FALSE(importContactors({"997036 K1,Relay", "997037 2,10,1,A1,A2"}));
    // Switched on again before the checks, so that the imports further down have their parts
    // management back.
    AfInterfaceManager::getInstance()->makeAllAvailable();
    EXPECT_TRUE(PartsDatabase::articles().empty());
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find(L"parts management"), std::wstring::npos) << messages()[0].toUtf8();

    // A file that is not there.
    forgetMessages();
    // The request is filled by hand because importContactors would write the file first, and here
    // it must not exist.
    zefimportcontactordata request;
    request.contactorFile = EString::fromUtf8(::testing::TempDir() + "no_such_contactors.dat");
    request.displayName = request.contactorFile;
    EXPECT_FALSE(m_import->importContactorDefinitions(request));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_FALSE(messages().empty());

    // An empty file of definitions is no failure.
    ZefErrorManager::getInstance()->clear();
    EXPECT_TRUE(importContactors({}));
    EXPECT_TRUE(PartsDatabase::articles().empty());
}

namespace {

// Contactors whose contacts form multi-part devices, against a project whose symbol library 1
// holds the contact symbols (tests/fixtures/symbols/contactors/CONTACTS.q7s) and a function-
// definition library that knows only some of their definitions.
class ContactorGroups : public ContactorArticles {
protected:
    // Builds on a fresh store: a project, the contact symbols embedded in it, and then a cut-down
    // definition library. A failed ASSERT here keeps the test body from running, so no test works
    // with half a project.
    void SetUp() override
    {
        ContactorArticles::SetUp();
        Q7Store::instance().reset();
        // The process id in the name keeps test processes that run at the same time from using the
        // same project file.
        m_db = EsDatabaseInterface::create(
            EString::fromUtf8(::testing::TempDir() + "contactors-" + std::to_string(::getpid()) + ".q7p"));
        ASSERT_NE(m_db, DB_ID_NONE);
        ASSERT_TRUE(EsProject::embedSymbolLibrary(
            m_db, L"CONTACTS", -1, ELocalPath::toModulePath(std::string(ZEF_FIXTURE_DIR) + "/symbols/contactors")));
        // The library is shared by the whole process. 203.1.1 is left out on purpose of the list
        // below, yet it is the tag the tests expect when a device's own number is not defined.
        DMFunctionDefinitionLibrary::clear();
        for (const wchar_t* tag :
             {L"203.1.2", L"203.1.5", L"203.1.7", L"203.1.10", L"203.1.11", L"200.2.3", L"200.3.3"})
            DMFunctionDefinitionLibrary::define(DMFctDefTag(EString(tag)));
    }
    void TearDown() override
    {
        // Loads the full library again; otherwise later tests in this process would find only the
        // seven definitions made in SetUp.
        DMFunctionDefinitionLibrary::loadFile(DMFunctionDefinitionLibrary::defaultFile());
        Q7Store::instance().reset();
        ContactorArticles::TearDown();
    }

    // Passed to the import together with library number 1, so that it can look up the contact
    // symbols by number.
    DbDatabaseId m_db = DB_ID_NONE;
};

} // namespace

// Contacts that belong together are merged into one template, whose designations run from the
// leading contact to the last. The leading contact is found by flag or symbol and not by its place
// in the file, which is why several cases give the same parts in reverse.
TEST_F(ContactorGroups, ContactsOfOneDeviceGiveOneTemplate)
{
    struct Case {
        const char* what;
        std::vector<std::string> contacts; // "first number,symbol,component flag,designations"
        std::vector<std::wstring> tags;
        std::vector<std::wstring> designations;
    };
    // Take "2,31,15,14" and "3,30,14,11,12": flag 14 leads, so the designations are 11|12 followed
    // by 14, and symbol 30 gives number 7, hence 203.1.7. If symbol 31 leads instead, its number
    // is not in the library and the tag falls back to 203.1.1. In the last case four contacts give
    // three templates, with the device in the place of its two parts.
    const std::vector<Case> cases = {
        {"14 then 15: the first contact's symbol names the device",
         {"2,30,14,11,12", "3,31,15,14"},
         {L"203.1.7"},
         {L"11|12|14"}},
        {"15 then 14: the contact of flag 14 comes first", {"2,31,15,14", "3,30,14,11,12"}, {L"203.1.7"}, {L"11|12|14"}},
        {"the change-over symbol OWU is number 2", {"2,16,14,11,12", "3,31,15,14"}, {L"203.1.2"}, {L"11|12|14"}},
        {"a number the function-definition library does not have is 1",
         {"2,31,14,11,12", "3,30,15,14"},
         {L"203.1.1"},
         {L"11|12|14"}},
        {"three parts: WM with 17 as last contact is number 10",
         {"2,5,11,1", "3,251,12,2", "4,17,13,3"},
         {L"203.1.10"},
         {L"1|2|3"}},
        {"three parts starting with 13 are taken from the last",
         {"2,19,13,1", "3,251,12,2", "4,5,11,3"},
         {L"203.1.11"},
         {L"3|2|1"}},
        {"coil and contact with one connection point: group 2",
         {"2,42,50,A1,A2", "3,40,51,13"},
         {L"200.2.3"},
         {L"A1|A2|13"}},
        {"coil and contact with two connection points: group 3",
         {"2,42,50,A1,A2", "3,41,51,13"},
         {L"200.3.3"},
         {L"A1|A2|13"}},
        {"two contacts of flag 2 drawn with 18 and 16 (OWU)",
         {"2,18,2,11", "3,16,2,12,14"},
         {L"203.1.2"},
         {L"12|14|11"}},
        {"two contacts of flag 2 with other symbols stay two",
         {"2,20,2,1,2", "3,20,2,3,4"},
         {L"101.1.1", L"101.1.1"},
         {L"1|2", L"3|4"}},
        {"a device between single contacts",
         {"2,10,1,A1,A2", "3,30,14,11,12", "4,31,15,14", "5,21,4,21,22"},
         {L"100.1.2", L"203.1.7", L"101.1.2"},
         {L"A1|A2", L"11|12|14", L"21|22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartsDatabase::reset();
        EHostLog::clear();
        std::vector<std::string> file = {"997036 K1,Relay,1,,,<>"};
        for (const std::string& contact : c.contacts)
            file.push_back("997037 " + contact);
        ASSERT_TRUE(importContactors(file, ZefArticleCreateAndUpdate, m_db, 1));
        const PartsArticle k = contactor(L"K1", L"1");
        EXPECT_EQ(tags(k), c.tags);
        EXPECT_EQ(designations(k), c.designations);
        // front() is reached only if the check fails, since the text after the macro is not
        // evaluated on success; with no messages it would be undefined.
        EXPECT_TRUE(messages().empty()) << messages().front().toUtf8();
    }
}

TEST_F(ContactorGroups, WithoutTheProjectTheDeviceKeepsItsDefinition)
{
    // No project: the device is found by the component flags alone; number 1.
    ASSERT_TRUE(importContactors({"997036 K1,Relay,1,,,<>", "997037 2,30,14,11,12", "997037 3,31,15,14"}));
    // With the project the same two contacts give 203.1.7, because symbol 30 can then be looked
    // up. The flags 14 and 15 are enough to join them, but not to find the number.
    EXPECT_EQ(tags(contactor(L"K1", L"1")), (std::vector<std::wstring>{L"203.1.1"}));
    // A coil and its contact need the contact's symbol: without it they are two contacts.
    PartsDatabase::reset();
    // The project is given this time, but the contact names symbol 99. With symbol 40 or 41 in its
    // place the coil and the contact become one device with A1|A2|13, which must not appear here.
    ASSERT_TRUE(importContactors({"997036 K2,Relay,1,,,<>", "997037 2,42,50,A1,A2", "997037 3,99,51,13"},
                                 ZefArticleCreateAndUpdate, m_db, 1));
    for (const std::wstring& joined : designations(contactor(L"K2", L"1")))
        EXPECT_NE(joined, L"A1|A2|13");
}

// The designations of both contacts are added up: 11 and 12 alone make two, while 11, 12, 14 and
// 15 make four. Either count is reported as an error with severity 4, but the import answers true
// and the device keeps its single template.
TEST_F(ContactorGroups, DeviceWithoutThreeDesignationsIsReported)
{
    struct Case {
        const char* what;
        std::vector<std::string> contacts;
        const wchar_t* message;
    };
    const std::vector<Case> cases = {
        {"two designations", {"997037 2,30,14,11,12", "997037 3,31,15"}, L"fewer than three"},
        {"four designations", {"997037 2,30,14,11,12", "997037 3,31,15,14,15"}, L"more than three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartsDatabase::reset();
        forgetMessages();
        std::vector<std::string> file = {"997036 K3,Relay,1,,,<>"};
        file.insert(file.end(), c.contacts.begin(), c.contacts.end());
        ASSERT_TRUE(importContactors(file, ZefArticleCreateAndUpdate, m_db, 1));
        EXPECT_EQ(contactor(L"K3", L"1").templates.size(), 1u) << "the template is still written";
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_NE(messages()[0].find(c.message), std::wstring::npos) << messages()[0].toUtf8();
        // The message has to name the article, since one file can hold many contactors.
        EXPECT_NE(messages()[0].find(L"K3"), std::wstring::npos);
        EXPECT_EQ(m_import->getResultSeverity(), 4);
    }
}
