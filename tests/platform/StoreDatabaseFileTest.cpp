// The database file: its exact shape for a tiny database, the same bytes for the same content,
// reading it back, and writing that leaves no half-written file.
#include "FileBytes.h"
#include "StoreTestSupport.h"

#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/Q7HandleFields.h>
#include <projstore/EsDatabaseInterface.h>

#include <cstdio>
#include <fstream>

namespace {

// A page with a line and a function, a setting, a scheme value, a layer and an embedded library.
DbDatabaseId buildTiny()
{
    // The folder of this path does not reach the file: the expected "file" entry is just
    // "Tiny.q7p".
    const DbDatabaseId db = Q7Store::instance().createDatabase("project", L"Tiny", L"/tmp/Tiny.q7p");
    DMSettingNodeHandle root(db, L"");
    // Default 3 and current value 4 differ on purpose, so a writer that mixed them up would show:
    // the file must hold "defaults": [3] and "values": [4].
    root.defineSetting(L"Gui.Count", DMSettingNodeHandle::TypeInt, {3});
    root.setIntSetting(L"Gui.Count", 4);
    Q7DatabaseState* s = Q7Store::instance().modifyState(db);
    // Written straight into the database state. Type code 7 comes out as "string", the empty
    // default list leaves no "defaults" key, and "lastUsed" becomes "Standard" although nothing
    // here sets it.
    s->schemes["Cable.Numbering"].schemes["Standard"]["Prefix"] = Q7Setting{7, {}, {"W"}};
    s->layers[460] = Q7Layer{false, true, 3.5};
    DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(db, L"SYM", 7);

    BaseHandle page = BaseHandle::create(db, "DMPage");
    page.setProperty(EPropDescr(11015), EString(L"FORM1"));
    BaseHandle line = BaseHandle::create(db, "DmgLine", page);
    Q7HandleFields(line).setFieldPoint("start", EPoint(0.1, 297.0));
    // The end point brings a negative number and a very small one into the file; 1e-5 is the value
    // whose spelling the byte test looks up as 1e-05.
    Q7HandleFields(line).setFieldPoint("end", EPoint(-2.5, 1e-5));
    Q7HandleFields(line).setFieldInt("layer", 460);
    BaseHandle fn = BaseHandle::create(db, "DMFunction", page);
    fn.setProperty(EPropDescr(20010), EString(L"-K1"));
    fn.setProperty(EPropDescr(20021), true);
    // A multi-language text is written as an object keyed by language number, here {"0": "Motor"},
    // where a plain EString becomes a bare string.
    fn.setProperty(EPropDescr(20011), EMultiLangString(L"Motor"));
    fn.setProperty(EPropDescr(13031), 0.75);
    // The second number is the index and becomes part of the key: "20100.2". Properties set
    // without one are written with index 0, such as "20010.0".
    fn.setProperty(EPropDescr(20100, 2), EString(L"3RT"));
    BaseHandle scratch = BaseHandle::create(db, "DmgText", page);
    // The text takes object id 4 but must not be written, so the expected file ends with object 3.
    // It is created last so that no gap appears among the written ids.
    scratch.setTransient(true);
    return db;
}

TEST_F(StoreTest, TinyDatabaseFileHasTheDocumentedShape)
{
    const DbDatabaseId db = buildTiny();
    // Both sides are compared as parsed JSON, so spacing and key order play no part here, while
    // the order of "objects" does: it follows creation. The ids are fixed numbers, so the test
    // needs a store that starts counting at 1 for databases and objects.
    const nlohmann::json expected = nlohmann::json::parse(R"({
      "database": {"id": 1, "kind": "project", "name": "Tiny", "file": "Tiny.q7p", "visible": true},
      "settings": {"Gui.Count": {"type": "int", "defaults": [3], "values": [4]}},
      "schemes": {"Cable.Numbering": {"lastUsed": "Standard",
                                      "schemes": {"Standard": {"Prefix": {"type": "string", "values": ["W"]}}}}},
      "layers": {"460": {"visible": false, "printerVisible": true, "textHeight": 3.5}},
      "embeddedLibraries": [{"name": "SYM", "database": 7}],
      "objects": [
        {"id": 1, "class": "DMPage", "owner": 0, "properties": {"11015.0": "FORM1"}},
        {"id": 2, "class": "DmgLine", "owner": 1, "properties": {},
         "start": [0.1, 297.0], "end": [-2.5, 1e-05], "layer": 460},
        {"id": 3, "class": "DMFunction", "owner": 1,
         "properties": {"13031.0": 0.75, "20010.0": "-K1", "20011.0": {"0": "Motor"}, "20021.0": true,
                        "20100.2": "3RT"}}
      ]})");
    EXPECT_EQ(Q7DatabaseFile::toJson(db), expected);
}

TEST_F(StoreTest, SameContentGivesTheSameBytes)
{
    const std::string a = ::testing::TempDir() + "store-a.json";
    const std::string b = ::testing::TempDir() + "store-b.json";
    std::string error;
    ASSERT_TRUE(Q7DatabaseFile::write(buildTiny(), a, &error)) << error;
    // The database id is part of the file. Without the reset the second database would live beside
    // the first under another id, and the two files would differ in that number.
    Q7Store::instance().reset();
    ASSERT_TRUE(Q7DatabaseFile::write(buildTiny(), b, &error)) << error;
    const std::string first = readWholeFile(a);
    EXPECT_EQ(first, readWholeFile(b));
    // Shortest exact numbers, sorted keys, a final line feed.
    EXPECT_NE(first.find("0.1,"), std::string::npos);
    // The value was set as 1e-5; the writer's own spelling has a two-digit exponent, and a change
    // of number formatting would break the equality of bytes between program versions.
    EXPECT_NE(first.find("1e-05"), std::string::npos);
    EXPECT_LT(first.find("\"class\""), first.find("\"owner\""));
    EXPECT_EQ(first.back(), '\n');
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST_F(StoreTest, DatabaseFileReadsBackIntoANewDatabase)
{
    const DbDatabaseId db = buildTiny();
    const std::string path = ::testing::TempDir() + "store-roundtrip.json";
    ASSERT_TRUE(Q7DatabaseFile::write(db, path));
    std::string error;
    // Opening gives the database a fresh id and ignores the one in the file, since the database
    // that was written is still open in the same store. That is why the two ids must differ.
    const DbDatabaseId again = EsDatabaseInterface::open(EString::fromUtf8(path), &error);
    ASSERT_NE(again, DB_ID_NONE) << error;
    EXPECT_NE(again, db);

    nlohmann::json before = Q7DatabaseFile::toJson(db);
    nlohmann::json after = Q7DatabaseFile::toJson(again);
    // The file names the database without its folder; the database read belongs to its file.
    EXPECT_EQ(after["database"]["file"], "store-roundtrip.json");
    EXPECT_EQ(EsDatabaseInterface::getPath(again), EString::fromUtf8(path));
    // The "database" entry differs by design, in its id and its file name, so it is taken out of
    // both sides; settings, schemes, layers, libraries and objects must then match exactly.
    before.erase("database");
    after.erase("database");
    EXPECT_EQ(after, before);

    // Typed reads work on the read-back objects; new objects continue after the highest id in
    // the file (the transient object 4 was not written).
    BaseHandle fn(DbObjectId(again, 3), 0);
    bool flag = false;
    // The flag starts as false, so the true checked next can only come from the property that was
    // read back.
    EXPECT_TRUE(fn.getProperty(EPropDescr(20021), flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(BaseHandle::create(again, "DmgLine").getObjectId(), 4u);
    std::remove(path.c_str());
}

TEST_F(StoreTest, UnreadableOrUnwritableFilesAreReported)
{
    std::string error;
    // The id tells the caller that opening failed, and the error text has to name the path so that
    // a user can find the file.
    EXPECT_EQ(EsDatabaseInterface::open(L"/no/such/file.json", &error), DB_ID_NONE);
    EXPECT_NE(error.find("/no/such/file.json"), std::string::npos);

    const std::string junk = ::testing::TempDir() + "store-junk.json";
    {
        // The closing brace is left out to make the JSON invalid. The unnamed stream is destroyed
        // at the end of the statement, which flushes and closes the file before it is read.
        std::ofstream(junk) << "{\"objects\": 3";
    }
    EXPECT_EQ(Q7DatabaseFile::read(junk, &error), DB_ID_NONE);
    EXPECT_NE(error.find("no valid JSON"), std::string::npos);
    {
        // Opening the stream again empties the file first. The text is now valid JSON with an
        // object list but no "database" entry, and must be refused with a different message.
        std::ofstream(junk) << "{\"objects\": []}";
    }
    EXPECT_EQ(Q7DatabaseFile::read(junk, &error), DB_ID_NONE);
    EXPECT_NE(error.find("not a database file"), std::string::npos);
    std::remove(junk.c_str());

    const DbDatabaseId db = buildTiny();
    const std::string target = "/no/such/dir/out.json";
    // The folder does not exist, so nothing can be created there; write answers false and names
    // the target, not just a general failure.
    EXPECT_FALSE(Q7DatabaseFile::write(db, target, &error));
    EXPECT_NE(error.find(target), std::string::npos);
    EXPECT_FALSE(std::ifstream(target + ".tmp").good());
    // No database has the id 999. The folder is writable this time, so the refusal comes from the
    // unknown id.
    EXPECT_FALSE(Q7DatabaseFile::write(999, ::testing::TempDir() + "none.json", &error));
}

} // namespace
