// What the model store answers quickly must equal what a full walk gives: the objects an object
// owns after creation, re-parenting, destruction, roll-back and reading a file; the database
// file written piece by piece must equal the document dumped whole; and the functions of a name
// must be those a walk over every function finds.
#include "StoreTestSupport.h"

#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/Q7HandleFields.h>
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
             Q7HandleFields(o).setField("a", 1);
             Q7HandleFields(o).setField("color", -16002);
             Q7HandleFields(o).setField("memberFlags", nlohmann::json::array({false, true}));
             Q7HandleFields(o).setField("ownerless", true);
             Q7HandleFields(o).setField("zz", nlohmann::json::object({{"0", "x"}, {"7", nlohmann::json::array()}}));
             o.setProperty(EPropDescr(20010), EString(L"-K1"));
         }},
        {"nested arrays and empty containers",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgPolyLine");
             Q7HandleFields(o).setFieldPoints("points", {EPoint(1, 2), EPoint(3.5, -4), EPoint(1e-5, 297)});
             Q7HandleFields(o).setField("empty", nlohmann::json::object());
             Q7HandleFields(o).setField("none", nlohmann::json::array());
             Q7HandleFields(o).setField("deep",
                                        nlohmann::json::parse(R"({"a": [[1, [2, {"b": null}]], {}], "c": "d"})"));
         }},
        {"names and texts that need escaping, and text that is not UTF-8",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgText");
             Q7HandleFields(o).setField("quote\"name", "line\nfeed\ttab");
             Q7HandleFields(o).setField("\xc3\xa4nderung", "\xc3\xbc");
             Q7HandleFields(o).setField("broken", std::string("a\xff"
                                                              "b"));
             Q7HandleFields(o).setFieldText("text", EString(L"Motor \u2022 1"));
         }},
        {"fields removed again",
         [](DbDatabaseId d) {
             BaseHandle o = BaseHandle::create(d, "DmgLine");
             Q7HandleFields(o).setField("b", 2);
             Q7HandleFields(o).setField("a", 1);
             EXPECT_TRUE(Q7HandleFields(o).removeField("b"));
             EXPECT_FALSE(Q7HandleFields(o).removeField("b"));
             EXPECT_FALSE(Q7HandleFields(o).setField("owner", 7)); // the object's own members are not fields
             EXPECT_FALSE(Q7HandleFields(o).setField("properties", 7));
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

namespace {

EPropertyList nameOf(std::initializer_list<std::pair<std::uint16_t, const wchar_t*>> entries)
{
    EPropertyList list;
    for (const auto& [id, text] : entries)
        list.setStringProperty(EPropDescr(id), EString(text));
    return list;
}

// The functions of a name as a walk over every object of the database finds them: objects of
// class DMFunction (or below) whose full name, without empty values, equals the name, or begins
// with its entries (nested), or equals it and is a main function.
std::vector<std::uint32_t> walkNamed(DbDatabaseId db, const EPropertyList& asked, const std::string& how)
{
    EPropertyList wanted = asked;
    wanted.removeEmptyStringProperties();
    std::vector<std::uint32_t> found;
    if (wanted.empty())
        return found;
    for (std::uint32_t id : Q7Store::instance().objectIds(db)) {
        const DMFunctionHandle function(DbObjectId(db, id), 0);
        if (!function.isA(DMFunctionHandle::q7ClassName()))
            continue;
        EPropertyList own = function.getFullName();
        own.removeEmptyStringProperties();
        bool matches = own == wanted;
        if (how == "nested") {
            matches = own.size() >= wanted.size();
            for (std::size_t i = 0; matches && i < wanted.size(); ++i)
                matches = own.at(i).first == wanted.at(i).first &&
                          own.at(i).second.getAsString() == wanted.at(i).second.getAsString();
        }
        if (matches && (how != "main" || function.isMainFunction()))
            found.push_back(id);
    }
    return found;
}

// The functions of a name as the query answers them; the nested question is asked with a
// function of the name made in another database (asking).
std::vector<std::uint32_t> askNamed(DbDatabaseId db, DbDatabaseId asking, const EPropertyList& asked,
                                    const std::string& how)
{
    DMFunctionQuery query(db, 0);
    int answer = 1;
    if (how == "main") {
        answer = query.getMainFunction(asked);
    } else if (how == "nested") {
        DMFunctionHandle named = DMFunction::create(asking, false, 0);
        named.setName(asked);
        answer = query.getFunctionsAndNestedFunctionsByName(named);
    } else {
        answer = query.getFunctionsByName(asked);
    }
    std::vector<std::uint32_t> found;
    for (const DMFunctionHandle& function : query)
        found.push_back(function.getObjectId());
    EXPECT_EQ(answer, found.empty() ? 1 : 0);
    return found;
}

// Every name of the list asked in every way through the query, against the walk.
void expectNamesMatchWalk(DbDatabaseId db, const std::vector<EPropertyList>& asked)
{
    Q7Store& store = Q7Store::instance();
    const DbDatabaseId asking = store.createDatabase("project", L"asking", L"/tmp/asking.q7p");
    for (std::size_t i = 0; i < asked.size(); ++i)
        for (const std::string how : {"equal", "main", "nested"}) {
            SCOPED_TRACE("name " + std::to_string(i) + ", " + how);
            EXPECT_EQ(askNamed(db, asking, asked[i], how), walkNamed(db, asked[i], how));
        }
    store.removeDatabase(asking);
}

} // namespace

// The functions of a name (equal, main functions, and nested under it) come from an index of the
// functions by name, which must answer what a walk over every function gives after functions are
// made, renamed and deleted, when a unit of work rolls any of that back, and when the database is
// read from its file: names that differ only by empty values are equal, the order of a name's
// entries counts, and an object that is no function, or a name without values, finds nothing.
TEST_F(StoreTest, FunctionsOfANameFollowEveryChangeOfName)
{
    const DbDatabaseId db = newProject("names");
    const std::vector<EPropertyList> asked = {
        nameOf({{20012, L"K1"}}),
        nameOf({{1100, L"A1"}, {20012, L"K1"}}),
        nameOf({{20013, L""}, {20012, L"K1"}}),
        nameOf({{1100, L"A1"}}),
        nameOf({{20012, L"K3"}}),
        nameOf({{20012, L"K1"}, {1100, L"A1"}}),
        EPropertyList(),
        nameOf({{20012, L""}}),
    };
    auto function = [](DbDatabaseId d, const EPropertyList& name) {
        DMFunctionHandle made = DMFunction::create(d, false, 0);
        made.setName(name);
        return made;
    };
    auto at = [](DbDatabaseId d, std::uint32_t id) { return DMFunctionHandle(DbObjectId(d, id), 0); };
    // 1 A1 K1, 2 K1, 3 K1 with an empty value, 4 K1 A1, 5 K2, 6 no name, 7 A1 K1 no main function.
    function(db, nameOf({{1100, L"A1"}, {20012, L"K1"}}));
    function(db, nameOf({{20012, L"K1"}}));
    function(db, nameOf({{20012, L"K1"}, {20013, L""}}));
    function(db, nameOf({{20012, L"K1"}, {1100, L"A1"}}));
    function(db, nameOf({{20012, L"K2"}}));
    DMFunction::create(db, false, 0);
    function(db, nameOf({{1100, L"A1"}, {20012, L"K1"}})).setMainFunction(false);
    expectNamesMatchWalk(db, asked);

    const Step steps[] = {
        {"a function renamed",
         [&](DbDatabaseId d) {
             at(d, 5).setName(nameOf({{20012, L"K3"}}));
         }},
        {"a function given both names",
         [&](DbDatabaseId d) {
             at(d, 6).setBothNames(nameOf({{1100, L"A1"}, {20012, L"K3"}}), nameOf({{20012, L"K3"}}), EString());
         }},
        {"a name taken away", [&](DbDatabaseId d) { at(d, 2).setName(EPropertyList()); }},
        {"a function deleted", [&](DbDatabaseId d) { EXPECT_TRUE(at(d, 1).destroy()); }},
        {"an object of a name that is no function",
         [&](DbDatabaseId d) {
             FunctionBaseHandle(BaseHandle::create(d, FunctionBaseHandle::q7ClassName()).getDbObjectId(), 0)
                 .setName(nameOf({{20012, L"K1"}}));
         }},
        {"a renaming, a deletion and a new function rolled back",
         [&](DbDatabaseId d) {
             DMTransactionHelper unit(false);
             at(d, 3).setName(nameOf({{20012, L"K9"}}));
             at(d, 4).destroy();
             function(d, nameOf({{20012, L"K1"}}));
             expectNamesMatchWalk(d, asked);
         }},
        {"a renaming committed inside an outer unit that rolls back",
         [&](DbDatabaseId d) {
             DMTransactionHelper outer(false);
             {
                 DMTransactionHelper inner(false);
                 at(d, 7).setName(nameOf({{20012, L"K1"}}));
                 at(d, 7).setMainFunction(true);
                 inner.commit();
             }
             expectNamesMatchWalk(d, asked);
         }},
        {"a function renamed twice within one unit",
         [&](DbDatabaseId d) {
             DMTransactionHelper unit(false);
             at(d, 3).setName(nameOf({{20012, L"K4"}}));
             at(d, 3).setName(nameOf({{1100, L"A1"}}));
             unit.commit();
         }},
        {"a function owned by an object that is deleted",
         [&](DbDatabaseId d) {
             BaseHandle owner = BaseHandle::create(d, "DmgGroup");
             DMFunctionHandle owned = function(d, nameOf({{20012, L"K1"}}));
             owned.setOwner(owner);
             expectNamesMatchWalk(d, asked);
             owner.destroy();
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(db);
        expectNamesMatchWalk(db, asked);
    }

    // Read from its file, the database answers the same.
    const std::string path = ::testing::TempDir() + "store-names.json";
    ASSERT_TRUE(Q7DatabaseFile::write(db, path));
    std::string error;
    const DbDatabaseId again = EsDatabaseInterface::open(EString::fromUtf8(path), &error);
    std::remove(path.c_str());
    ASSERT_NE(again, DB_ID_NONE) << error;
    expectNamesMatchWalk(again, asked);
    EXPECT_EQ(walkNamed(again, asked[0], "equal"), walkNamed(db, asked[0], "equal"));
}
