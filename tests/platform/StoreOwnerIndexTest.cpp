// What the model store answers quickly must equal what a full walk gives: the objects an object
// owns after creation, re-parenting, destruction, roll-back and reading a file; the database
// file written piece by piece must equal the document dumped whole; and the functions of many
// names asked at once must equal those of each name asked alone.
#include "StoreTestSupport.h"

#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFunctionQuery.h>
#include <projstore/EsDatabaseInterface.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

// Owner -> owned ids, found by walking every object of the database.
std::map<std::uint32_t, std::vector<std::uint32_t>> walkOwners(DbDatabaseId db)
{
    std::map<std::uint32_t, std::vector<std::uint32_t>> owned;
    const Q7Store& store = Q7Store::instance();
    for (std::uint32_t id : store.objectIds(db))
        owned[store.find(DbObjectId(db, id))->owner].push_back(id);
    return owned;
}

// Every owner the walk knows, and every object id, asked through the index.
void expectIndexMatchesWalk(DbDatabaseId db)
{
    const Q7Store& store = Q7Store::instance();
    const auto walked = walkOwners(db);
    for (const auto& [owner, ids] : walked)
        EXPECT_EQ(store.ownedObjectIds(db, owner), ids) << "owner " << owner;
    for (std::uint32_t id = 0; id < 40; ++id)
        if (!walked.count(id)) {
            EXPECT_TRUE(store.ownedObjectIds(db, id).empty()) << "owner " << id;
        }
}

BaseHandle at(DbDatabaseId db, std::uint32_t id) { return BaseHandle(DbObjectId(db, id), 0); }

struct Step {
    const char* what;
    std::function<void(DbDatabaseId)> run;
};

} // namespace

TEST_F(StoreTest, OwnedObjectsFollowEveryChangeOfOwner)
{
    const DbDatabaseId db = newProject();
    // 1 page, 2 group on the page, 3..5 lines in the group, 6 text on the page.
    BaseHandle page = BaseHandle::create(db, "DMPage");
    BaseHandle group = BaseHandle::create(db, "DmgGroup", page);
    for (int i = 0; i < 3; ++i)
        BaseHandle::create(db, "DmgLine", group);
    BaseHandle::create(db, "DmgText", page);
    expectIndexMatchesWalk(db);

    const Step steps[] = {
        {"a new object without owner, then given one",
         [](DbDatabaseId d) {
             BaseHandle loose = BaseHandle::create(d, "DmgLine");
             EXPECT_EQ(Q7Store::instance().ownedObjectIds(d, 0).back(), loose.getObjectId());
             loose.setOwner(at(d, 2));
         }},
        {"a line moved from the group to the page", [](DbDatabaseId d) { at(d, 4).setOwner(at(d, 1)); }},
        {"an old object moved behind newer ones", [](DbDatabaseId d) { at(d, 3).setOwner(at(d, 6)); }},
        {"owner taken away", [](DbDatabaseId d) { at(d, 5).setOwner(BaseHandle()); }},
        {"owner change rolled back",
         [](DbDatabaseId d) {
             DMTransactionHelper unit(false);
             at(d, 4).setOwner(at(d, 2));
             BaseHandle::create(d, "DmgArc", at(d, 2));
         }},
        {"owner change committed inside an outer unit that rolls back",
         [](DbDatabaseId d) {
             DMTransactionHelper outer(false);
             {
                 DMTransactionHelper inner(false);
                 at(d, 6).setOwner(at(d, 2));
                 inner.commit();
             }
             EXPECT_EQ(Q7Store::instance().ownedObjectIds(d, 2), (std::vector<std::uint32_t>{6, 7}));
         }},
        {"the group destroyed with what it owns", [](DbDatabaseId d) { EXPECT_TRUE(at(d, 2).destroy()); }},
        {"an object created and destroyed within one unit",
         [](DbDatabaseId d) {
             DMTransactionHelper unit(false);
             BaseHandle t = BaseHandle::create(d, "DmgText", at(d, 1));
             t.destroy();
             unit.commit();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(db);
        expectIndexMatchesWalk(db);
    }
    // The group and its remaining line are gone; the page keeps line 4 and the text.
    EXPECT_EQ(Q7Store::instance().ownedObjectIds(db, 1), (std::vector<std::uint32_t>{4, 6}));
}

TEST_F(StoreTest, OwnedObjectsOfADatabaseReadFromItsFile)
{
    const DbDatabaseId db = newProject("owners");
    BaseHandle page = BaseHandle::create(db, "DMPage");
    BaseHandle group = BaseHandle::create(db, "DmgGroup", page);
    BaseHandle::create(db, "DmgLine", group);
    BaseHandle::create(db, "DmgLine", page);
    expectIndexMatchesWalk(db);

    const std::string path = ::testing::TempDir() + "store-owners.json";
    ASSERT_TRUE(Q7DatabaseFile::write(db, path));
    std::string error;
    const DbDatabaseId again = EsDatabaseInterface::open(EString::fromUtf8(path), &error);
    ASSERT_NE(again, DB_ID_NONE) << error;
    expectIndexMatchesWalk(again);
    EXPECT_EQ(Q7Store::instance().ownedObjectIds(again, 1), (std::vector<std::uint32_t>{2, 4}));

    // A change made to the database as a whole is seen too.
    Q7Store::instance().databaseForUpdate(again)->objects[4].owner = 2;
    expectIndexMatchesWalk(again);
    std::remove(path.c_str());
}

// The file is written piece by piece; its bytes must be those of the whole document dumped with
// two-space indentation, whatever the objects hold.
TEST_F(StoreTest, DatabaseFileEqualsTheWholeDocumentDumped)
{
    const Step cases[] = {
        {"no objects at all", [](DbDatabaseId) {}},
        {"only transient objects", [](DbDatabaseId d) { BaseHandle::create(d, "DmgText").setTransient(true); }},
        {"fields before, between and after the object's own members",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgLine");
             o.setField("a", 1);
             o.setField("color", -16002);
             o.setField("memberFlags", nlohmann::json::array({false, true}));
             o.setField("ownerless", true);
             o.setField("zz", nlohmann::json::object({{"0", "x"}, {"7", nlohmann::json::array()}}));
             o.setProperty(EPropDescr(20010), EString(L"-K1"));
         }},
        {"nested arrays and empty containers",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgPolyLine");
             o.setFieldPoints("points", {EPoint(1, 2), EPoint(3.5, -4), EPoint(1e-5, 297)});
             o.setField("empty", nlohmann::json::object());
             o.setField("none", nlohmann::json::array());
             o.setField("deep", nlohmann::json::parse(R"({"a": [[1, [2, {"b": null}]], {}], "c": "d"})"));
         }},
        {"names and texts that need escaping, and text that is not UTF-8",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgText");
             o.setField("quote\"name", "line\nfeed\ttab");
             o.setField("\xc3\xa4nderung", "\xc3\xbc");
             o.setField("broken", std::string("a\xff"
                                              "b"));
             o.setFieldText("text", EString(L"Motor \u2022 1"));
         }},
        {"fields removed again",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgLine");
             o.setField("b", 2);
             o.setField("a", 1);
             EXPECT_TRUE(o.removeField("b"));
             EXPECT_FALSE(o.removeField("b"));
             EXPECT_FALSE(o.setField("owner", 7)); // the object's own members are not fields
             EXPECT_FALSE(o.setField("properties", 7));
         }},
    };
    for (const Step& c : cases) {
        SCOPED_TRACE(c.what);
        Q7Store::instance().reset();
        const DbDatabaseId db = newProject("dump");
        c.run(db);
        const std::string whole =
            Q7DatabaseFile::toJson(db).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        EXPECT_EQ(Q7DatabaseFile::toText(db), whole);
        const std::string path = ::testing::TempDir() + "store-dump.json";
        ASSERT_TRUE(Q7DatabaseFile::write(db, path));
        std::ifstream in(path, std::ios::binary);
        std::stringstream written;
        written << in.rdbuf();
        EXPECT_EQ(written.str(), whole);
        std::remove(path.c_str());
    }
}

TEST(StoreFields, KeepNameOrderAndConvertToAndFromJson)
{
    Q7Fields fields;
    fields["width"] = 0.13;
    fields["end"] = nlohmann::json::array({1.0, 2.0});
    fields["color"] = -16002;
    fields["end"] = nlohmann::json::array({3.0, 4.0}); // replaced, not added
    std::vector<std::string> names;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"color", "end", "width"}));

    const nlohmann::json object = fields;
    EXPECT_EQ(object, nlohmann::json::parse(R"({"color": -16002, "end": [3.0, 4.0], "width": 0.13})"));
    Q7Fields back;
    back = object;
    EXPECT_EQ(back, fields);
    EXPECT_TRUE(back.contains("end"));
    EXPECT_EQ(back.erase("end"), 1u);
    EXPECT_EQ(back.erase("end"), 0u);
    EXPECT_FALSE(back.contains("end"));
    EXPECT_NE(back, fields);
    back = nlohmann::json::array({1, 2}); // not an object: no fields
    EXPECT_TRUE(back.empty());
}

// The functions of many names asked in one walk are, name by name, those that the question of
// that name alone finds: names that differ only by empty values are equal, the order of a name's
// entries counts, a name asked twice gets its functions twice, and a name without values or of
// no function finds none.
TEST_F(StoreTest, FunctionsOfManyNamesEqualEachNameAskedAlone)
{
    const DbDatabaseId db = newProject();
    auto name = [](std::initializer_list<std::pair<std::uint16_t, const wchar_t*>> entries) {
        EPropertyList list;
        for (const auto& [id, text] : entries)
            list.setStringProperty(EPropDescr(id), EString(text));
        return list;
    };
    const std::vector<EPropertyList> functionNames = {
        name({{1100, L"A1"}, {20012, L"K1"}}), name({{20012, L"K1"}}), name({{20012, L"K1"}, {20013, L""}}),
        name({{20012, L"K1"}, {1100, L"A1"}}), name({{20012, L"K2"}}), EPropertyList(),
        name({{1100, L"A1"}, {20012, L"K1"}}),
    };
    for (const EPropertyList& functionName : functionNames)
        DMFunction::create(db, false, 0).setName(functionName);
    const std::vector<EPropertyList> asked = {
        name({{20012, L"K1"}}),
        name({{1100, L"A1"}, {20012, L"K1"}}),
        name({{20013, L""}, {20012, L"K1"}}),
        name({{20012, L"K3"}}),
        EPropertyList(),
        name({{20012, L"K1"}}),
        name({{20012, L""}}),
    };
    const DMFunctionQuery query(db, 0);
    std::vector<std::vector<DMFunctionHandle>> together;
    query.getFunctionsByNames(asked, together);
    ASSERT_EQ(together.size(), asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<DMFunctionHandle> alone;
        query.getFunctionsByName(asked[i], alone);
        std::vector<std::uint32_t> aloneIds, togetherIds;
        for (const DMFunctionHandle& function : alone)
            aloneIds.push_back(function.getObjectId());
        for (const DMFunctionHandle& function : together[i])
            togetherIds.push_back(function.getObjectId());
        EXPECT_EQ(togetherIds, aloneIds);
    }
    // What the names find: K1 alone (with or without an empty value) twice, A1 K1 twice, the rest none.
    EXPECT_EQ(together[0].size(), 2u);
    EXPECT_EQ(together[1].size(), 2u);
    EXPECT_EQ(together[2].size(), 2u);
    EXPECT_TRUE(together[3].empty());
    EXPECT_TRUE(together[4].empty());
    EXPECT_TRUE(together[6].empty());
}
