// Settings stored in a project database: the schema from the project template, writes to
// unknown keys or with the wrong type, defaults and values, schemes, and project creation.
#include "StoreTestSupport.h"

#include <modelcore/DMSchemeProjectSetting.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>
#include <projstore/EsDatabaseInterface.h>
#include <showrules/XPddProjectVisibilityHelper.h>

namespace {

// The expected values below, such as "first" for Gui.Name, 3 for Gui.Count and the two defaults of
// Gui.Codes, come from this file, so a change to it has to be matched here.
const std::string kTemplate = std::string(ZEF_FIXTURE_DIR) + "/platform/store/project-template.json";

// Gives each test a fresh project seeded from the template. The template path is set through a
// static function and outlives a test, so it is set and cleared around every one.
class StoreSettings : public StoreTest {
protected:
    // The template must be named before the project is created, because creation is what copies
    // its settings into the database. If creation fails, the fatal check keeps the test body from
    // running with an invalid id.
    void SetUp() override
    {
        StoreTest::SetUp();
        EsDatabaseInterface::setProjectTemplateFile(kTemplate);
        db = EsDatabaseInterface::create(L"/tmp/store-settings.q7p");
        ASSERT_NE(db, DB_ID_NONE);
    }
    // Clears the path before the base class cleans up, so that projects made by later tests are
    // not seeded from this template.
    void TearDown() override
    {
        EsDatabaseInterface::setProjectTemplateFile("");
        StoreTest::TearDown();
    }
    DbDatabaseId db = DB_ID_NONE;
};

// A write succeeds only for a key the schema holds and with a value of its type; int and long
// count as one integer type, but a negative number does not fit an unsigned key. A refused write
// returns false and leaves the old value.
TEST_F(StoreSettings, WritesFollowTheSchema)
{
    // Keys are relative to the node: "Count" on this handle is the setting Gui.Count.
    DMSettingNodeHandle gui(db, L"Gui");
    const struct {
        const char* name;
        // Held as a function so that the write happens inside the loop, in table order and under
        // its own trace, not while the table is built.
        std::function<bool()> write;
        bool ok;
    } cases[] = {
        {"unknown key", [&] { return gui.setStringSetting(L"NoSuchKey", L"x"); }, false},
        {"int into a string key", [&] { return gui.setIntSetting(L"Name", 5); }, false},
        {"string into an int key", [&] { return gui.setStringSetting(L"Count", L"5"); }, false},
        {"bool into a double key", [&] { return gui.setBoolSetting(L"Width", true); }, false},
        {"int into an int key", [&] { return gui.setIntSetting(L"Count", 5); }, true},
        {"long into a long key", [&] { return gui.setLongSetting(L"Mask", 65536); }, true},
        {"int into a long key (one integer type)", [&] { return gui.setIntSetting(L"Mask", 12); }, true},
        {"negative into an unsigned key", [&] { return gui.setLongSetting(L"Unsigned", -1); }, false},
        {"unsigned into an unsigned key", [&] { return gui.setUIntSetting(L"Unsigned", 9); }, true},
        {"double into a double key", [&] { return gui.setDoubleSetting(L"Width", 0.35); }, true},
        {"multi-language into a multi-language key",
         [&] { return gui.setMultiLangStringSetting(L"Caption", 1, EMultiLangString(L"brown")); }, true},
        {"a key of another node", [&] { return DMSettingNodeHandle(db, L"Other").setIntSetting(L"Count", 1); }, false},
        {"a database that does not exist", [&] { return DMSettingNodeHandle(999, L"Gui").setIntSetting(L"Count", 1); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(), c.ok);
    }
    EXPECT_EQ(gui.getIntSetting(L"Count"), 5);
    // Mask was written twice, first 65536 and then 12 through the int setter, so the later row
    // decides.
    EXPECT_EQ(gui.getLongSetting(L"Mask"), 12);
    EXPECT_EQ(gui.getUIntSetting(L"Unsigned"), 9u);
    EXPECT_EQ(gui.getDoubleSetting(L"Width"), 0.35);
    EXPECT_EQ(gui.getStringSetting(L"Name"), EString(L"first")) << "the refused write changed nothing";
    EXPECT_FALSE(gui.existSetting(L"NoSuchKey"));
}

// Type 0 stands for a key that does not exist, and existSetting must agree with it for every row.
TEST_F(StoreSettings, TypesCountsAndMissingKeys)
{
    DMSettingNodeHandle root(db, L"");
    const struct {
        const wchar_t* key;
        unsigned short type;
    } types[] = {{L"Gui.Flag", 1},  {L"Gui.Count", 2}, {L"Gui.Unsigned", 3}, {L"Gui.Mask", 4},
                 {L"Gui.Width", 6}, {L"Gui.Name", 7},  {L"Gui.Caption", 8},  {L"Gui.Missing", 0}};
    for (const auto& t : types) {
        SCOPED_TRACE(EString(t.key).toUtf8());
        EXPECT_EQ(root.getType(t.key), t.type);
        EXPECT_EQ(root.existSetting(t.key), t.type != 0);
    }
    // The template fills only the defaults of this list; its own values stay at 0 until the first
    // write.
    EXPECT_EQ(root.getCountOfDefaults(L"Gui.Codes"), 2);
    EXPECT_EQ(root.getCountOfValues(L"Gui.Codes"), 0);
    // Getters do not report a missing key: they answer an empty text, 0 or false. A caller that
    // has to tell this from a stored value needs existSetting or getType.
    EXPECT_EQ(root.getStringSetting(L"Gui.Missing"), EString());
    EXPECT_EQ(root.getIntSetting(L"Gui.Missing"), 0);
    EXPECT_FALSE(root.getBoolSetting(L"Gui.Missing"));
    EXPECT_EQ(root.getCountOfValues(L"Gui.Missing"), 0);
    // A getter of another type converts through the text.
    EXPECT_EQ(root.getStringSetting(L"Gui.Count"), EString(L"3"));
    EXPECT_EQ(root.getDoubleSetting(L"Gui.Count"), 3.0);
    EXPECT_TRUE(root.getBoolSetting(L"Gui.Flag"));
    EXPECT_EQ(root.getMultiLangStringSetting(L"Gui.Caption").getString(0), EString(L"black"));
}

// The first write to a list turns its defaults into values of its own, so entries that were not
// written keep reading as before.
TEST_F(StoreSettings, WritingAListCopiesItsDefaultsFirst)
{
    DMSettingNodeHandle gui(db, L"Gui");
    // Index 3 lies beyond the two defaults: BK and BN are copied to 0 and 1, index 2 is filled
    // with an empty text and RD lands at 3, which makes four values.
    ASSERT_TRUE(gui.setStringSetting(L"Codes", L"RD", 3));
    EXPECT_EQ(gui.getCountOfValues(L"Codes"), 4);
    EXPECT_EQ(gui.getCountOfDefaults(L"Codes"), 2);
    const wchar_t* expected[] = {L"BK", L"BN", L"", L"RD"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gui.getStringSetting(L"Codes", i), EString(expected[i])) << i;
    // The defaults are untouched by the write, and an index past the last value, here 9 of 4,
    // reads as an empty text.
    EXPECT_EQ(gui.getStringDefault(L"Codes", 1), EString(L"BN"));
    EXPECT_EQ(gui.getStringSetting(L"Codes", 9), EString());
    const auto file = Q7DatabaseFile::toJson(db)["settings"]["Gui.Codes"];
    EXPECT_EQ(file, nlohmann::json::parse(
                        R"({"type": "string", "defaults": ["BK", "BN"], "values": ["BK", "BN", "", "RD"]})"));
}

// A setting object works on the scheme its path names as last used when the object is set up.
// Unlike node settings, a scheme takes a key it does not hold yet.
TEST_F(StoreSettings, SchemeSettingsLandInTheLastUsedScheme)
{
    DMSchemeProjectSetting standard;
    ASSERT_TRUE(standard.init(L"Cable.Numbering", db));
    EXPECT_EQ(standard.getScheme(), EString(L"Standard"));
    EXPECT_EQ(standard.getStringSetting(L"Prefix"), EString(L"W")) << "from the template";

    // Another scheme stored as last used gets the next writes.
    {
        // Changes the stored state directly, adding an empty V5 and pointing lastUsed at it. The
        // pointer is kept to this block, ahead of the calls that use the store again.
        Q7DatabaseState* s = Q7Store::instance().modifyState(db);
        s->schemes["Cable.Numbering"].schemes["V5"] = {};
        s->schemes["Cable.Numbering"].lastUsed = "V5";
    }
    // A new object is made after the pointer moved, so that it picks up V5.
    DMSchemeProjectSetting v5(L"Cable.Numbering", db);
    EXPECT_EQ(v5.getScheme(), EString(L"V5"));
    EXPECT_EQ(v5.countSetting(L"Merge"), 0);
    EXPECT_TRUE(v5.setBoolSetting(L"Merge", true));
    // Writing index 2 of a key that is not there yet fills 0 and 1 with empty texts, so the count
    // becomes 3.
    EXPECT_TRUE(v5.setStringSetting(L"Sep", L".", 2));
    EXPECT_EQ(v5.countSetting(L"Merge"), 1);
    EXPECT_EQ(v5.countSetting(L"Sep"), 3);
    EXPECT_TRUE(v5.getBoolSetting(L"Merge"));

    // A path nobody set up answers its "Standard" scheme.
    DMSchemeProjectSetting plc(L"Plc.Scheme", db);
    EXPECT_TRUE(plc.setStringSetting(L"SepDeviceTag", L"-"));

    const auto schemes = Q7DatabaseFile::toJson(db)["schemes"];
    EXPECT_EQ(schemes["Cable.Numbering"]["lastUsed"], "V5");
    EXPECT_EQ(schemes["Cable.Numbering"]["schemes"]["V5"]["Merge"]["values"], nlohmann::json::parse("[true]"));
    EXPECT_EQ(schemes["Cable.Numbering"]["schemes"]["V5"]["Sep"]["values"], nlohmann::json::parse(R"(["", "", "."])"));
    // The write to V5 must not leak into the scheme that was last used before.
    EXPECT_FALSE(schemes["Cable.Numbering"]["schemes"]["Standard"].contains("Merge"));
    EXPECT_EQ(schemes["Plc.Scheme"]["schemes"]["Standard"]["SepDeviceTag"]["values"],
              nlohmann::json::parse(R"(["-"])"));
    EXPECT_FALSE(DMSchemeProjectSetting().init(L"Cable.Numbering", 999));
}

// Storing a scheme as last used moves the project's pointer, also to a scheme the path does
// not hold yet: it reads empty and takes the next writes. (Before, such a name was refused and
// the writes went on into the scheme used before.)
TEST_F(StoreSettings, StoringALastUsedSchemeMovesThePointer)
{
    // Only "Made" is created through the agent, so the loop meets one scheme the path holds and
    // one it does not.
    XSSchemeSettingsProjectAgent agent(L"Wire.Numbering", EString());
    agent.setDatabaseId(db);
    ASSERT_TRUE(agent.createScheme(L"Made", EString(), false));
    struct Case {
        const wchar_t* name;
        bool held;
    };
    for (const Case& c : {Case{L"Made", true}, Case{L"NotMade", false}}) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EXPECT_TRUE(agent.storeAsLastUsedScheme(c.name));
        EXPECT_EQ(agent.getLastUsedScheme(), EString(c.name));
        // Has to be asked before the write below, because that write brings the missing scheme
        // into being.
        EXPECT_EQ(agent.existScheme(c.name), c.held);
        DMSchemeProjectSetting scheme(L"Wire.Numbering", db);
        EXPECT_EQ(scheme.getScheme(), EString(c.name));
        // In the second pass this also shows that the 1 written to "Made" is not seen through
        // "NotMade".
        EXPECT_EQ(scheme.getIntSetting(L"Mode"), 0);
        // Different numbers, 1 for "Made" and 2 for "NotMade", let the file show which scheme each
        // write reached.
        EXPECT_TRUE(scheme.setIntSetting(L"Mode", c.held ? 1 : 2));
    }
    const auto schemes = Q7DatabaseFile::toJson(db)["schemes"]["Wire.Numbering"];
    EXPECT_EQ(schemes["lastUsed"], "NotMade");
    EXPECT_EQ(schemes["schemes"]["Made"]["Mode"]["values"], nlohmann::json::parse("[1]"));
    EXPECT_EQ(schemes["schemes"]["NotMade"]["Mode"]["values"], nlohmann::json::parse("[2]"));
    // No name, or no project database: nothing moves.
    EXPECT_FALSE(agent.storeAsLastUsedScheme(EString()));
    EXPECT_EQ(agent.getLastUsedScheme(), EString(L"NotMade"));
    // This agent is never given a database id, so even a scheme name that exists elsewhere is
    // refused.
    XSSchemeSettingsProjectAgent nowhere(L"Wire.Numbering", EString());
    EXPECT_FALSE(nowhere.storeAsLastUsedScheme(L"Made"));
}

// One file can be open as only one project at a time. Ids only grow, so an id kept after its
// project was removed cannot reach a newer project.
TEST_F(StoreSettings, ProjectDatabasesByFile)
{
    EXPECT_EQ(EsDatabaseInterface::create(L"/tmp/store-settings.q7p"), DB_ID_NONE) << "that file is open already";
    EXPECT_EQ(EsDatabaseInterface::getId(L"/tmp/store-settings.q7p"), db);
    EXPECT_EQ(EsDatabaseInterface::getId(L"/tmp/other.q7p"), DB_ID_NONE);
    EXPECT_EQ(EsDatabaseInterface::getPath(db), EString(L"/tmp/store-settings.q7p"));
    EXPECT_EQ(EsDatabaseInterface::getName(db), EString(L"store-settings"));

    // A new project is shown in the project list; hidden, its database file says so.
    XPddProjectVisibilityHelper* visibility = XPddProjectVisibilityHelper::getInstance();
    EXPECT_TRUE(visibility->isProjectVisibleInPdd(db));
    EXPECT_TRUE(visibility->setProjectVisibilityInPdd(db, false));
    // The flag is read from the file's JSON, which shows that hiding changes the database and not
    // just the helper's answer.
    EXPECT_FALSE(Q7DatabaseFile::toJson(db)["database"]["visible"].get<bool>());
    EXPECT_TRUE(visibility->setProjectVisibilityInPdd(db, true));
    EXPECT_TRUE(visibility->isProjectVisibleInPdd(db));
    EXPECT_FALSE(visibility->setProjectVisibilityInPdd(db + 100, false)) << "no such database";

    // A path with backslashes gives its name the same way: folders and extension are cut off,
    // leaving "Second".
    const DbDatabaseId second = EsDatabaseInterface::create(L"C:\\Projects\\Second.q7p");
    EXPECT_GT(second, db) << "ids come from one counter";
    EXPECT_EQ(EsDatabaseInterface::getName(second), EString(L"Second"));
    EXPECT_TRUE(EsDatabaseInterface::remove(db));
    EXPECT_FALSE(EsDatabaseInterface::exists(db));
    EXPECT_FALSE(DMSettingNodeHandle(db, L"").isValid());
    // Removing the project freed its path, so the same file can be created again, but under a new
    // id.
    const DbDatabaseId third = EsDatabaseInterface::create(L"/tmp/store-settings.q7p");
    EXPECT_GT(third, second) << "a removed id is not handed out again";

    // Armed after the last creation that must succeed, since it makes create answer with no
    // database.
    Q7Faults::arm("EsDatabaseInterface::create", Q7FaultAction::Invalid);
    EXPECT_EQ(EsDatabaseInterface::create(L"/tmp/fails.q7p"), DB_ID_NONE);
}

// Seeding reports failure for an unreadable template and for an unknown database. Project creation
// does not depend on it: the project still comes into being, with no settings.
TEST_F(StoreSettings, ATemplateThatCannotBeReadSeedsNothing)
{
    EXPECT_FALSE(seedProjectSettings(db, "/no/such/template.json"));
    EXPECT_FALSE(seedProjectSettings(999, kTemplate));
    // Replaces the path set by the fixture; TearDown clears it again.
    EsDatabaseInterface::setProjectTemplateFile("/no/such/template.json");
    const DbDatabaseId bare = EsDatabaseInterface::create(L"/tmp/bare.q7p");
    ASSERT_NE(bare, DB_ID_NONE);
    EXPECT_TRUE(Q7DatabaseFile::toJson(bare)["settings"].empty());
}

} // namespace
