// Properties on store objects: the definition table, the conversion of a written value to the
// definition's type, and what the database file shows.
#include "StoreTestSupport.h"

#include <attrlib/EPropertyDef.h>
#include <attrlib/EPropertyList.h>
#include <objhandles/BaseHandle.h>

#include <corekit/ETime.h>

namespace {

// One row of the conversion test: the value handed to setProperty and what must come of it. A
// refused row carries no JSON text; its null pointer is never parsed, because the text is read
// only when stored is true.
struct WriteCase {
    const char* name;
    std::uint16_t id;
    EPropertyValue written;
    // Serves twice: as the result expected from setProperty, and as whether the property may
    // appear in the file at all.
    bool stored;
    const char* json; // what the file shows, when stored
};

// Each row writes to a new object of one shared project, so a refused write cannot be hidden by a
// value from an earlier row. The result is checked in the file's JSON, not through a getter,
// because a getter converts as well and would hide the stored type.
TEST_F(StoreTest, WrittenValuesTakeTheDefinitionsType)
{
    const WriteCase cases[] = {
        {"int 1 into a bool property is true", 20021, EPropertyValue(1), true, "true"},
        {"int 0 into a bool property is false", 20051, EPropertyValue(0), true, "false"},
        {"a number text into an int property", 13030, EPropertyValue(L"12"), true, "12"},
        {"a word into an int property is refused", 13030, EPropertyValue(L"abc"), false, nullptr},
        {"an empty text into an int property is refused", 13030, EPropertyValue(L""), false, nullptr},
        {"a fraction into an int property is refused", 13030, EPropertyValue(1.5), false, nullptr},
        {"an int into a double property", 13031, EPropertyValue(3), true, "3.0"},
        {"a double into a text property", 20010, EPropertyValue(0.75), true, "\"0.75\""},
        {"a bool into a text property", 20010, EPropertyValue(true), true, "\"1\""},
        {"a text into a multi-language property is language 0", 20011, EPropertyValue(L"Motor"), true,
         "{\"0\": \"Motor\"}"},
        {"a property without definition keeps the written type", 9, EPropertyValue(true), true, "true"},
        {"a time property", 11021, EPropertyValue(ETime(2024, 2, 29, 13, 5, 0)), true, "\"2024-02-29 13:05:00\""},
    };
    const DbDatabaseId db = newProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseHandle h = BaseHandle::create(db, "DMFunction");
        EXPECT_EQ(h.setProperty(EPropDescr(c.id, 0), c.written), c.stored);
        // The object just created is taken to be the last one listed, so nothing else may be
        // created between the write and this line.
        const auto props = objectsOf(db).back()["properties"];
        // The file names a property by id and index: id 13030 at index 0 is found under "13030.0".
        const std::string key = std::to_string(c.id) + ".0";
        if (c.stored)
            EXPECT_EQ(props[key], nlohmann::json::parse(c.json));
        else
            EXPECT_FALSE(props.contains(key));
    }
}

// A getter converts the stored value to the type of its target. When it returns false the target
// keeps what it held, so callers can preset a default.
TEST_F(StoreTest, ReadingConvertsAndMissingLeavesTheTargetAlone)
{
    const DbDatabaseId db = newProject();
    BaseHandle h = BaseHandle::create(db, "DMFunction");
    ASSERT_TRUE(h.setProperty(EPropDescr(13030), 42));
    ASSERT_TRUE(h.setProperty(EPropDescr(20010), EString(L"-K1")));

    EString text;
    EXPECT_TRUE(h.getProperty(EPropDescr(13030), text));
    EXPECT_EQ(text, EString(L"42"));
    double d = 0;
    EXPECT_TRUE(h.getProperty(EPropDescr(13030), d));
    EXPECT_EQ(d, 42.0);
    // The 7 is a marker: converting "-K1" to a number fails, and a getter that cleared its target
    // first would leave something else here.
    int n = 7;
    EXPECT_FALSE(h.getProperty(EPropDescr(20010), n)) << "-K1 is no number";
    EXPECT_EQ(n, 7);
    // Index 1 was not written. The text still holds "42" from the read above, which makes it the
    // marker for this failing read.
    EXPECT_FALSE(h.getProperty(EPropDescr(20010, 1), text));
    EXPECT_EQ(text, EString(L"42")) << "a missing property leaves the target untouched";

    // Removal reports whether there was something to remove, so the second call for the same
    // property returns false.
    EXPECT_TRUE(h.removeProperty(EPropDescr(20010)));
    EXPECT_FALSE(h.removeProperty(EPropDescr(20010)));
    EXPECT_FALSE(h.hasProperty(EPropDescr(20010)));
}

// The indexes come back in ascending order, whatever the order of writing, and only for the id
// asked.
TEST_F(StoreTest, UsedIndexesOfAProperty)
{
    const DbDatabaseId db = newProject();
    BaseHandle s = BaseHandle::create(db, "DMSymbol");
    // Written as 3, 1, 2 to tell sorting from insertion order. The values are 4, 2 and 3, so a
    // mix-up of value and index would show.
    for (short i : {3, 1, 2})
        s.setProperty(EPropDescr(16031, i), i + 1);
    // Properties of other ids on the same object, one with a negative index; neither may turn up
    // in the answer for 16031.
    s.setProperty(EPropDescr(16030, 0), true);
    s.setProperty(EPropDescr(16050, -1), EString(L"x"));
    EXPECT_EQ(s.getUsedPropertyIndizes(16031), (std::vector<short>{1, 2, 3}));
    EXPECT_TRUE(s.getUsedPropertyIndizes(16029).empty());
}

// Looks definitions up by id and by name. Type 0 is the answer for an id without definition, here
// 0 and 9, and id 0 is the answer for an unknown name.
TEST_F(StoreTest, DefinitionTableByIdAndName)
{
    DMPropertyDefTable* table = DMPropertyDefTable::getInstance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(EPropertyDefTable::getInstance(), table) << "one table under both names";
    const struct {
        std::uint16_t id;
        unsigned short type;
    } rows[] = {{20010, 7}, {20011, 15}, {20021, 1}, {13030, 2}, {13031, 6}, {11021, 12}, {1100, 7}, {0, 0}, {9, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(EPropertyDef(r.id).getPropType(), r.type);
        EXPECT_EQ(EPropertyDef(r.id).getType(), r.type);
    }
    EXPECT_EQ(table->getPropertyId(L"P20010"), 20010);
    EXPECT_EQ(table->getPropertyId(L"p20010"), 0) << "names are exact";
    EXPECT_EQ(table->getPropertyId(L"NoSuchProperty"), 0);
    // A lower bound, so adding definitions to the table does not break the test.
    EXPECT_GE(table->size(), 270u);

    // The switch is static and acts on both class names. It must be turned on again before the
    // test ends, or later tests in the same process would find no table; the checks in between are
    // non-fatal so that a failure still reaches that line.
    DMPropertyDefTable::setAvailable(false);
    EXPECT_EQ(DMPropertyDefTable::getInstance(), nullptr);
    EXPECT_EQ(EPropertyDefTable::getInstance(), nullptr);
    DMPropertyDefTable::setAvailable(true);
}

// A list is an ordered sequence of entries with one entry per property, and comparison looks at
// the entries, not at the setter that made them.
TEST_F(StoreTest, PropertyListKeepsOrderAndComparesTexts)
{
    EPropertyList a;
    a.setStringProperty(EPropDescr(1100), L"A1");
    a.setStringProperty(EPropDescr(1200), L"");
    a.setStringProperty(EPropDescr(1101), L"B");
    // Writing 1100 a second time replaces its value in place: the size stays 3 and the entry stays
    // at position 0.
    a.setStringProperty(EPropDescr(1100), L"A2");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a.at(0).first, EPropDescr(1100));
    EXPECT_EQ(a.getStringProperty(EPropDescr(1100)), EString(L"A2"));

    EPropertyList b;
    b.setProperty(EPropDescr(1100), EPropertyValue(L"A2"));
    b.setProperty(EPropDescr(1200), EPropertyValue(L""));
    b.setProperty(EPropDescr(1101), EPropertyValue(L"B"));
    EXPECT_FALSE(a != b);

    // Drops the empty 1200 and leaves 1100 and 1101, while b still has three entries, so the two
    // lists now differ.
    a.removeEmptyStringProperties();
    EXPECT_EQ(a.size(), 2u);
    EXPECT_TRUE(a != b);

    EPropertyList c;
    c.setStringProperty(EPropDescr(1700), L"F");
    // Appending puts the new entry behind the two remaining ones, at position 2.
    a += c;
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(a.at(2).second.getAsString(), EString(L"F"));
}

} // namespace

namespace {

// The host's one way of dropping empty name parts: every value that reads as an empty text goes,
// whatever its type; a number, even 0, stays.
TEST(PropertyList, RemovingEmptyValuesDropsWhatReadsAsAnEmptyText)
{
    // A blank is not trimmed, so it counts as text and stays. A value that was never set reads as
    // an empty text and goes, just like an empty multi-language text.
    const struct {
        const char* name;
        EPropertyValue value;
        bool kept;
    } cases[] = {
        {"empty text", EPropertyValue(L""), false},
        {"text", EPropertyValue(L"K1"), true},
        {"blank text", EPropertyValue(L" "), true},
        {"empty multi-language text", EPropertyValue(EMultiLangString()), false},
        {"multi-language text", EPropertyValue(EMultiLangString(L"K1")), true},
        {"no value", EPropertyValue(), false},
        {"int 0", EPropertyValue(0), true},
        {"bool false", EPropertyValue(false), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EPropertyList list;
        // A neighbour with a text in every list; it must survive, which shows that the removal
        // picks single entries.
        list.setStringProperty(EPropDescr(1100), L"A1");
        list.setProperty(EPropDescr(20012), c.value);
        list.removeEmptyStringProperties();
        EXPECT_EQ(list.hasProperty(EPropDescr(20012)), c.kept);
        EXPECT_EQ(list.getStringProperty(EPropDescr(1100)), EString(L"A1"));
    }
}

} // namespace
