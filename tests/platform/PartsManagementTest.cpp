// The host interface "PartsManagement" and its parts database: articles keyed by part number
// and variant, properties, ordered templates, and the file that keeps them between runs.

#include "FileBytes.h"
#include "StoreTestSupport.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EStopRequest.h>
#include <corekit/ETime.h>
#include <corekit/ISO639Code.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFctDefTag.h>
#include <services/IPartsManagement.h>
#include <services/PartsDatabase.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

EPropertyList props(std::initializer_list<std::pair<int, const wchar_t*>> entries)
{
    EPropertyList list;
    for (const auto& [id, text] : entries)
        list.setStringProperty(EPropDescr(static_cast<std::uint16_t>(id), 0), text);
    return list;
}

class PartsManagementTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        PartsDatabase::reset();
        PartsDatabase::resetCounts();
        m_parts =
            dynamic_cast<IPartsManagement*>(AfInterfaceManager::getInstance()->createInstance(L"PartsManagement"));
        ASSERT_NE(m_parts, nullptr);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        if (m_parts)
            m_parts->release();
        PartsDatabase::reset();
        fs::remove_all(m_dir);
        StoreTest::TearDown();
    }

    static std::vector<std::wstring> templateTags(const EString& partNumber)
    {
        PartsArticle a;
        EXPECT_TRUE(PartsDatabase::findArticle(partNumber, L"1", a));
        std::vector<std::wstring> out;
        for (const PartsTemplate& t : a.templates)
            out.push_back(t.tag.getAsString());
        return out;
    }

    IPartsManagement* m_parts = nullptr;
    fs::path m_dir = fs::path(::testing::TempDir()) / ("parts_mgmt_" + std::to_string(::getpid()));
};

} // namespace

TEST_F(PartsManagementTest, ArticlesAreKeyedByPartNumberAndVariant)
{
    EXPECT_FALSE(m_parts->articleExists(L"A", L"1"));
    EXPECT_TRUE(m_parts->createArticle(L"A", L"1", props({{22030, L"first"}})));
    EXPECT_TRUE(m_parts->articleExists(L"A", L"1"));
    EXPECT_FALSE(m_parts->articleExists(L"A", L"2"));
    EXPECT_FALSE(m_parts->articleExists(L"a", L"1")) << "part numbers are compared exactly";
    EXPECT_TRUE(m_parts->createArticle(L"A", L"2", EPropertyList()));

    // An update merges; a creation of an existing article replaces its properties.
    EXPECT_TRUE(m_parts->updateArticle(L"A", L"1", props({{22031, L"3"}}), 0));
    PartsArticle a;
    ASSERT_TRUE(PartsDatabase::findArticle(L"A", L"1", a));
    EXPECT_EQ(a.properties.size(), 2u);
    EXPECT_TRUE(m_parts->createArticle(L"A", L"1", props({{22032, L"1.5"}})));
    ASSERT_TRUE(PartsDatabase::findArticle(L"A", L"1", a));
    ASSERT_EQ(a.properties.size(), 1u);
    EXPECT_EQ(a.properties.begin()->first, EPropDescr(22032, 0));

    EXPECT_FALSE(m_parts->updateArticle(L"B", L"1", props({{22031, L"3"}}), 2)) << "no such article";
    EXPECT_FALSE(m_parts->addTemplate(L"B", L"1", DMFctDefTag(1, 2, 3), EPropertyList(), true));
    EXPECT_FALSE(m_parts->articleExists(L"B", L"1"));
    const std::vector<PartsCall>& calls = PartsDatabase::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[calls.size() - 3].operation, "updateArticle");
    EXPECT_EQ(calls[calls.size() - 3].number, 2) << "the update's number is recorded";
}

TEST_F(PartsManagementTest, OnePropertyOfAnArticleIsReadWithoutARecord)
{
    EPropertyList properties = props({{22030, L"first"}});
    properties.setProperty(EPropDescr(22041, 0), EPropertyValue(29));
    ASSERT_TRUE(m_parts->createArticle(L"A", L"1", properties));
    PartsDatabase::resetCounts();
    EPropertyValue value(L"untouched");
    EXPECT_TRUE(m_parts->getArticleProperty(L"A", L"1", EPropDescr(22041, 0), value));
    EXPECT_EQ(value.getInt(), 29);
    EXPECT_TRUE(m_parts->getArticleProperty(L"A", L"1", EPropDescr(22030, 0), value));
    EXPECT_EQ(value.getAsString(), L"first");
    // No such article, no such property: false, the value as it was.
    value = EPropertyValue(L"untouched");
    EXPECT_FALSE(m_parts->getArticleProperty(L"A", L"2", EPropDescr(22041, 0), value));
    EXPECT_FALSE(m_parts->getArticleProperty(L"B", L"1", EPropDescr(22041, 0), value));
    EXPECT_FALSE(m_parts->getArticleProperty(L"A", L"1", EPropDescr(22041, 1), value));
    EXPECT_EQ(value.getAsString(), L"untouched");
    // A read is neither a call of the record nor a tested article of the counts.
    EXPECT_TRUE(PartsDatabase::calls().empty());
    EXPECT_EQ(PartsDatabase::counts().skipped, 0);
}

TEST_F(PartsManagementTest, TheFirstTemplateReplacesAnArticlesTemplates)
{
    ASSERT_TRUE(m_parts->createArticle(L"A", L"1", EPropertyList()));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(400, 1, 1), EPropertyList(), true));
        EXPECT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"1"}}), false));
    }
    EXPECT_EQ(templateTags(L"A"), (std::vector<std::wstring>{L"400.1.1", L"4.1.4"}));
    EXPECT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"2"}}), false));
    EXPECT_EQ(templateTags(L"A"), (std::vector<std::wstring>{L"400.1.1", L"4.1.4", L"4.1.4"}));
    // A creation of the existing article keeps its templates.
    EXPECT_TRUE(m_parts->createArticle(L"A", L"1", EPropertyList()));
    EXPECT_EQ(templateTags(L"A").size(), 3u);
}

TEST_F(PartsManagementTest, TemplatesAreAppendedOrRefusedWithTheWrite)
{
    // As many templates as the largest cable of a catalogue has wires, in their order.
    ASSERT_TRUE(m_parts->createArticle(L"LONG", L"1", EPropertyList()));
    const int count = 2048;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(m_parts->addTemplate(L"LONG", L"1", DMFctDefTag(4, 1, 4),
                                         props({{21000, std::to_wstring(i).c_str()}}), i == 0));
    PartsArticle a;
    ASSERT_TRUE(PartsDatabase::findArticle(L"LONG", L"1", a));
    ASSERT_EQ(a.templates.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(a.templates[0].properties.getStringProperty(EPropDescr(21000, 0)), L"0");
    EXPECT_EQ(a.templates[count - 1].properties.getStringProperty(EPropDescr(21000, 0)), L"2047");

    // A template the store refuses to write is not reported as added.
    PartsDatabase::resetCounts();
    Q7Faults::arm("write:PartsArticle", Q7FaultAction::Invalid);
    EXPECT_FALSE(m_parts->addTemplate(L"LONG", L"1", DMFctDefTag(4, 1, 4), EPropertyList(), false));
    EXPECT_EQ(PartsDatabase::counts().templatesAdded, 0);
    ASSERT_FALSE(PartsDatabase::calls().empty());
    EXPECT_FALSE(PartsDatabase::calls().back().answer);
    ASSERT_TRUE(PartsDatabase::findArticle(L"LONG", L"1", a));
    EXPECT_EQ(a.templates.size(), static_cast<std::size_t>(count));
}

TEST_F(PartsManagementTest, CountsSumUpAnOperation)
{
    ASSERT_TRUE(m_parts->createArticle(L"OLD", L"1", EPropertyList()));
    ASSERT_TRUE(m_parts->createArticle(L"KEPT", L"1", EPropertyList()));
    PartsDatabase::resetCounts();
    for (const wchar_t* key : {L"NEW", L"OLD", L"KEPT", L"GONE"})
        m_parts->articleExists(key, L"1");
    m_parts->createArticle(L"NEW", L"1", EPropertyList());
    m_parts->addTemplate(L"NEW", L"1", DMFctDefTag(1, 1, 1), EPropertyList(), true);
    m_parts->updateArticle(L"OLD", L"1", EPropertyList(), 0);
    m_parts->addTemplate(L"OLD", L"1", DMFctDefTag(1, 1, 1), EPropertyList(), true);
    const PartsCounts counts = PartsDatabase::counts();
    EXPECT_EQ(counts.created, 1);
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.skipped, 2); // looked at and left alone: KEPT, and GONE that does not exist
    EXPECT_EQ(counts.templatesAdded, 2);
}

// The counts say what changed: an article written again as it was counts as left alone, and a
// template list written again counts only the templates the article did not hold.
TEST_F(PartsManagementTest, CountsSayWhatChanged)
{
    ASSERT_TRUE(m_parts->createArticle(L"A", L"1", props({{22030, L"type"}})));
    ASSERT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(400, 1, 1), EPropertyList(), true));
    ASSERT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"1"}}), false));
    PartsDatabase::resetCounts();
    // The same again: nothing changed.
    ASSERT_TRUE(m_parts->articleExists(L"A", L"1"));
    ASSERT_TRUE(m_parts->updateArticle(L"A", L"1", props({{22030, L"type"}}), 0));
    ASSERT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(400, 1, 1), EPropertyList(), true));
    ASSERT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"1"}}), false));
    PartsCounts counts = PartsDatabase::counts();
    EXPECT_EQ(counts.updated, 0);
    EXPECT_EQ(counts.skipped, 1);
    EXPECT_EQ(counts.templatesAdded, 0);
    // A second wire: one template more; another property value: updated.
    ASSERT_TRUE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"2"}}), false));
    counts = PartsDatabase::counts();
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.templatesAdded, 1);
    PartsDatabase::resetCounts();
    ASSERT_TRUE(m_parts->updateArticle(L"A", L"1", props({{22030, L"other"}}), 0));
    counts = PartsDatabase::counts();
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.templatesAdded, 0);
}

// The counts follow the keys: they outlast a reload of the parts database and an article whose
// creation was rolled back, and only resetCounts empties them; the index follows the database.
TEST_F(PartsManagementTest, CountsOutlastAReloadAndARollBack)
{
    ASSERT_TRUE(m_parts->createArticle(L"SAVED", L"1", EPropertyList()));
    const std::string file = (m_dir / "parts.json").string();
    std::string error;
    ASSERT_TRUE(PartsDatabase::save(file, &error)) << error;
    PartsDatabase::resetCounts();

    ASSERT_TRUE(m_parts->createArticle(L"NEW", L"1", EPropertyList()));
    {
        DMTransactionHelper transaction(false);
        ASSERT_TRUE(m_parts->createArticle(L"UNDONE", L"1", EPropertyList()));
    }
    EXPECT_FALSE(m_parts->articleExists(L"MISSING", L"1"));
    ASSERT_TRUE(PartsDatabase::load(file, &error)) << error;
    // The file's article is found after the reload, and counts as looked at; NEW is not in the file.
    EXPECT_TRUE(m_parts->articleExists(L"SAVED", L"1"));
    EXPECT_FALSE(m_parts->articleExists(L"NEW", L"1"));
    EXPECT_FALSE(m_parts->articleExists(L"UNDONE", L"1"));
    PartsCounts counts = PartsDatabase::counts();
    EXPECT_EQ(counts.created, 2); // NEW and UNDONE were created in this operation
    EXPECT_EQ(counts.updated, 0);
    EXPECT_EQ(counts.skipped, 2); // MISSING and SAVED
    // Created again, NEW counts once; a template of SAVED makes it an update.
    ASSERT_TRUE(m_parts->createArticle(L"NEW", L"1", EPropertyList()));
    ASSERT_TRUE(m_parts->addTemplate(L"SAVED", L"1", DMFctDefTag(1, 1, 1), EPropertyList(), true));
    counts = PartsDatabase::counts();
    EXPECT_EQ(counts.created, 2);
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.skipped, 1);

    PartsDatabase::resetCounts();
    counts = PartsDatabase::counts();
    EXPECT_EQ(counts.created + counts.updated + counts.skipped + counts.templatesAdded, 0);
    // The index is kept: both articles are there, and updating one with a value it did not hold
    // counts it as updated.
    EXPECT_TRUE(m_parts->updateArticle(L"NEW", L"1", props({{22031, L"3"}}), 0));
    EXPECT_TRUE(m_parts->articleExists(L"SAVED", L"1"));
    counts = PartsDatabase::counts();
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.skipped, 1);
    EXPECT_EQ(PartsDatabase::articles().size(), 2u);
}

TEST_F(PartsManagementTest, ARolledBackArticleIsGone)
{
    {
        DMTransactionHelper transaction(false);
        ASSERT_TRUE(m_parts->createArticle(L"A", L"1", EPropertyList()));
        EXPECT_TRUE(m_parts->articleExists(L"A", L"1"));
    }
    EXPECT_FALSE(m_parts->articleExists(L"A", L"1"));
    EXPECT_FALSE(m_parts->addTemplate(L"A", L"1", DMFctDefTag(1, 1, 1), EPropertyList(), true));
    EXPECT_TRUE(m_parts->createArticle(L"A", L"1", EPropertyList()));
    EXPECT_EQ(PartsDatabase::articles().size(), 1u);
}

TEST_F(PartsManagementTest, TheFileKeepsTheDatabaseByteForByte)
{
    EPropertyList properties = props({{22030, L"NYM"}});
    EMultiLangString description;
    description.setString(0, L"Cable");
    properties.setProperty(EPropDescr(22004, 0), EPropertyValue(description));
    properties.setProperty(EPropDescr(22041, 0), EPropertyValue(29));
    ASSERT_TRUE(m_parts->createArticle(L"NYM-3", L"1", properties));
    ASSERT_TRUE(
        m_parts->addTemplate(L"NYM-3", L"1", DMFctDefTag(4, 1, 4), props({{21000, L"1"}, {20027, L"3"}}), true));
    const fs::path first = m_dir / "a" / "parts.json";
    const fs::path second = m_dir / "b" / "parts.json";
    std::string error;
    ASSERT_TRUE(PartsDatabase::save(first.string(), &error)) << error; // the folder is made
    PartsDatabase::reset();
    ASSERT_TRUE(PartsDatabase::load(first.string(), &error)) << error;
    EXPECT_TRUE(m_parts->articleExists(L"NYM-3", L"1"));
    ASSERT_TRUE(PartsDatabase::save(second.string(), &error)) << error;
    EXPECT_EQ(readWholeFile(first), readWholeFile(second));
    EXPECT_EQ(readWholeFile(first).find(m_dir.string()), std::string::npos) << "no folder in the file";

    PartsArticle a;
    ASSERT_TRUE(PartsDatabase::findArticle(L"NYM-3", L"1", a));
    ASSERT_EQ(a.templates.size(), 1u);
    EXPECT_EQ(a.templates[0].properties.getStringProperty(EPropDescr(20027, 0)), L"3");
    EXPECT_EQ(a.properties[EPropDescr(22004, 0)].getPropertyType(), EPropertyValue::TypeMultiLang);
}

TEST_F(PartsManagementTest, LoadingAndSavingFailuresKeepWhatWasThere)
{
    ASSERT_TRUE(m_parts->createArticle(L"KEEP", L"1", EPropertyList()));
    std::string error;
    // A file that does not exist gives an empty parts database.
    ASSERT_TRUE(PartsDatabase::load((m_dir / "none.json").string(), &error));
    EXPECT_TRUE(PartsDatabase::articles().empty());
    ASSERT_TRUE(m_parts->createArticle(L"KEEP", L"1", EPropertyList()));

    // Not JSON, and another kind of database: the current one stays.
    std::ofstream(m_dir / "bad.json") << "{ not json";
    EXPECT_FALSE(PartsDatabase::load((m_dir / "bad.json").string(), &error));
    const DbDatabaseId project = newProject("other");
    ASSERT_TRUE(Q7DatabaseFile::write(project, (m_dir / "project.json").string()));
    EXPECT_FALSE(PartsDatabase::load((m_dir / "project.json").string(), &error));
    EXPECT_NE(error.find("no parts database"), std::string::npos) << error;
    EXPECT_TRUE(m_parts->articleExists(L"KEEP", L"1"));

    // A save that is cut short (Ctrl-C) leaves the earlier file as it was; a user's
    // parts.json.tmp is neither in the way nor touched.
    const fs::path file = m_dir / "parts.json";
    ASSERT_TRUE(PartsDatabase::save(file.string(), &error));
    const std::string before = readWholeFile(file);
    ASSERT_TRUE(m_parts->createArticle(L"MORE", L"1", EPropertyList()));
    fs::create_directories(m_dir / "parts.json.tmp");
    EStopRequest::request(SIGINT);
    EXPECT_FALSE(PartsDatabase::save(file.string(), &error));
    EStopRequest::clear();
    EXPECT_EQ(readWholeFile(file), before);
    ASSERT_TRUE(PartsDatabase::save(file.string(), &error)) << error;
    EXPECT_NE(readWholeFile(file), before);
    EXPECT_TRUE(fs::is_directory(m_dir / "parts.json.tmp"));
}

// A file named for reading on first use is read only when the parts database is first asked
// (until then no database is made, and asking whether one is there makes none); one that
// cannot be read gives an empty database and a warning; a database already open stays.
TEST_F(PartsManagementTest, AFileIsReadWhenThePartsDatabaseIsFirstUsed)
{
    ASSERT_TRUE(m_parts->createArticle(L"SAVED", L"1", EPropertyList()));
    const fs::path file = m_dir / "parts.json";
    std::string error;
    ASSERT_TRUE(PartsDatabase::save(file.string(), &error)) << error;
    std::ofstream(m_dir / "bad.json") << "{ not json";

    struct Case {
        const char* name;
        fs::path file;
        size_t articles;
        bool warning;
    };
    const Case cases[] = {
        {"a parts database file", file, 1, false},
        {"no file", m_dir / "none.json", 0, false},
        {"a file that cannot be read", m_dir / "bad.json", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartsDatabase::reset();
        EXPECT_FALSE(PartsDatabase::isAvailable());
        EHostLog::clear();
        const size_t databases = Q7Store::instance().databaseIds().size();
        PartsDatabase::openOnFirstUse(c.file.string());
        EXPECT_TRUE(PartsDatabase::isAvailable());
        EXPECT_EQ(Q7Store::instance().databaseIds().size(), databases) << "nothing read yet";
        EXPECT_EQ(PartsDatabase::articles().size(), c.articles);
        EXPECT_EQ(Q7Store::instance().databaseIds().size(), databases + 1);
        const std::vector<EHostLogEntry> messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
        ASSERT_EQ(messages.size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(messages[0].severity, 2);
            EXPECT_NE(messages[0].text.toUtf8().find("bad.json"), std::string::npos);
        }
    }
    EXPECT_FALSE(fs::exists(m_dir / "none.json")) << "reading writes nothing";

    // An open parts database is not replaced by a file named afterwards.
    PartsDatabase::reset();
    ASSERT_TRUE(m_parts->createArticle(L"OPEN", L"1", EPropertyList()));
    PartsDatabase::openOnFirstUse(file.string());
    EXPECT_TRUE(m_parts->articleExists(L"OPEN", L"1"));
    EXPECT_FALSE(m_parts->articleExists(L"SAVED", L"1"));
}

// The parts management keeps the templates it writes in a compact list; the file holds them as a
// JSON list of template objects, and an article read from the file keeps that list and takes
// further templates into it. Both answer the same templates and give the same file, for a value
// of every kind and for tags with negative parts.
TEST_F(PartsManagementTest, TemplatesWrittenNowAndReadFromTheFileAnswerAlike)
{
    EMultiLangString text;
    text.setString(0, L"Kabel");
    text.setString(ISO639Code::fromLocale(L"en_US"), L"cable");
    const struct Case {
        const char* what;
        EPropertyValue value;
    } cases[] = {
        {"a text", EPropertyValue(L"12")},
        {"an empty text", EPropertyValue(L"")},
        {"a text beyond ASCII", EPropertyValue(L"2,5 mm\u00b2 \u2022 GN\u00cfYE")},
        {"a long text", EPropertyValue(EString(std::wstring(300, L'x')))},
        {"a number", EPropertyValue(29)},
        {"a negative number", EPropertyValue(-70000)},
        {"an unsigned number", EPropertyValue(4000000000u)},
        {"a fraction", EPropertyValue(0.1)},
        {"a large fraction", EPropertyValue(1.5e300)},
        {"a truth value", EPropertyValue(true)},
        {"a multi-language text", EPropertyValue(text)},
        {"a time", EPropertyValue(ETime(2026, 12, 15, 22, 30, 5, -1))},
    };
    const DMFctDefTag first(400, 1, 1);
    const DMFctDefTag second(300, -1, -32768);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EPropertyList properties;
        properties.setProperty(EPropDescr(21000, 1), c.value);
        properties.setProperty(EPropDescr(65535, -2), EPropertyValue(L"last"));
        std::string error;

        // Both templates written in one run.
        PartsDatabase::reset();
        ASSERT_TRUE(m_parts->createArticle(L"ALL", L"1", EPropertyList()));
        ASSERT_TRUE(m_parts->addTemplate(L"ALL", L"1", first, EPropertyList(), true));
        ASSERT_TRUE(m_parts->addTemplate(L"ALL", L"1", second, properties, false));
        PartsArticle written;
        ASSERT_TRUE(PartsDatabase::findArticle(L"ALL", L"1", written));
        const fs::path once = m_dir / "once" / "parts.json";
        ASSERT_TRUE(PartsDatabase::save(once.string(), &error)) << error;

        // The second template written after the first was saved and read again.
        PartsDatabase::reset();
        ASSERT_TRUE(m_parts->createArticle(L"ALL", L"1", EPropertyList()));
        ASSERT_TRUE(m_parts->addTemplate(L"ALL", L"1", first, EPropertyList(), true));
        const fs::path twice = m_dir / "twice" / "parts.json";
        ASSERT_TRUE(PartsDatabase::save(twice.string(), &error)) << error;
        ASSERT_TRUE(PartsDatabase::load(twice.string(), &error)) << error;
        ASSERT_TRUE(m_parts->addTemplate(L"ALL", L"1", second, properties, false));
        PartsArticle read;
        ASSERT_TRUE(PartsDatabase::findArticle(L"ALL", L"1", read));
        ASSERT_TRUE(PartsDatabase::save(twice.string(), &error)) << error;

        EXPECT_EQ(readWholeFile(once), readWholeFile(twice));
        ASSERT_EQ(written.templates.size(), 2u);
        ASSERT_EQ(read.templates.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(written.templates[i].tag, read.templates[i].tag);
            EXPECT_EQ(written.templates[i].properties.toJson(), read.templates[i].properties.toJson());
        }
        EXPECT_EQ(written.templates[1].tag, second);
        EXPECT_EQ(written.templates[1].properties.toJson(), properties.toJson());

        // The file holds each template as its tag and its list of properties.
        const nlohmann::json file = nlohmann::json::parse(readWholeFile(once));
        ASSERT_EQ(file["objects"].size(), 1u);
        const nlohmann::json& templates = file["objects"][0]["templates"];
        ASSERT_TRUE(templates.is_array()) << templates.dump();
        ASSERT_EQ(templates.size(), 2u);
        EXPECT_EQ(templates[0], nlohmann::json({{"tag", "400.1.1"}, {"properties", nlohmann::json::array()}}));
        EXPECT_EQ(templates[1], nlohmann::json({{"tag", "300.-1.-32768"}, {"properties", properties.toJson()}}));
    }
}
