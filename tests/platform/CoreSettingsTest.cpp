// The global settings tree: loading from files, lists of defaults and values, typed reads,
// writes, node handles and schemes.

#include <confstore/ESNodeHandle.h>
#include <confstore/ESchemeSetting.h>
#include <confstore/ESettings.h>

#include <gtest/gtest.h>

namespace {

// The build passes ZEF_FIXTURE_DIR as a string macro. The expected texts and counts in these tests
// come from the files below this directory, so both have to be changed together.
const std::string kFixtures = std::string(ZEF_FIXTURE_DIR) + "/platform";

// The settings tree is static, so each test first points it at the fixture files without a user
// file, and afterwards back at an empty directory name, which stands for the default settings. The
// tests then read and write through the static functions, node handles or schemes, which all work
// on that tree. A test may change the directory or the user file midway; the reads that follow see
// the new files.
class CoreSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ESettings::setUserFile("");
        ESettings::setConfigDirectory(kFixtures + "/config");
    }
    void TearDown() override
    {
        ESettings::setUserFile("");
        ESettings::setConfigDirectory("");
    }
};

TEST_F(CoreSettings, ListsReadValuesBeforeDefaults)
{
    // The node stands for a branch of the tree, and the names given to it are completed by its own
    // name. This one has one value and two defaults under Table, so a row can be checked with and
    // without a value.
    ESNodeHandle node(L"COMPANY.ZefImport.FormMapping");
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(node.getCountOfValues(L"Table"), 1);
    EXPECT_EQ(node.getCountOfDefaults(L"Table"), 2);
    struct Case {
        int index;
        const wchar_t* setting;
        const wchar_t* def;
    } cases[] = {
        {0, L"USER1;U1", L"OLD1;NEW1"},  // a value hides the default of its index
        {1, L"OLD2;NEW2", L"OLD2;NEW2"}, // no value 1: the default shows through
        {2, L"", L""},
        {-1, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The setting is looked up among the values first and then among the defaults of the same
        // index. The default is read past the values, so index 0 answers two different texts. An
        // index outside both lists, negative ones included, reads as empty.
        EXPECT_EQ(node.getStringSetting(L"Table", c.index), EString(c.setting));
        EXPECT_EQ(node.getStringDefault(L"Table", c.index), EString(c.def));
    }
    ESNodeHandle mapping(L"COMPANY.ZefImport.PropertyMapping");
    // This list has defaults alone: its value count is 0, yet reading index 2 still answers the
    // third default.
    EXPECT_EQ(mapping.getCountOfDefaults(L"V5TOQ7PROPID"), 3);
    EXPECT_EQ(mapping.getCountOfValues(L"V5TOQ7PROPID"), 0);
    EXPECT_EQ(mapping.getStringSetting(L"V5TOQ7PROPID", 2), L"3=Third");
}

TEST_F(CoreSettings, FirstWriteCopiesTheDefaults)
{
    ESNodeHandle mapping(L"COMPANY.ZefImport.PropertyMapping");
    // The list has three defaults and no values. Writing index 1 first copies the defaults to the
    // values, so the value count goes from 0 to 3 and not to 2, and indexes 0 and 2 keep their
    // texts as values.
    EXPECT_TRUE(mapping.setStringSetting(L"V5TOQ7PROPID", 1, L"2=Changed"));
    EXPECT_EQ(mapping.getCountOfValues(L"V5TOQ7PROPID"), 3);
    EXPECT_EQ(mapping.getStringSetting(L"V5TOQ7PROPID", 0), L"1=First");
    EXPECT_EQ(mapping.getStringSetting(L"V5TOQ7PROPID", 1), L"2=Changed");
    EXPECT_EQ(mapping.getStringDefault(L"V5TOQ7PROPID", 1), L"2=Second") << "defaults stay as they were";
    // Writing beyond the end lengthens the list: index 5 makes six values out of three, and the
    // gap is filled with empty texts, as index 4 shows.
    EXPECT_TRUE(mapping.setStringSetting(L"V5TOQ7PROPID", 5, L"6=Far"));
    EXPECT_EQ(mapping.getCountOfValues(L"V5TOQ7PROPID"), 6);
    EXPECT_EQ(mapping.getStringSetting(L"V5TOQ7PROPID", 4), L"");
    // A negative index is refused with false.
    EXPECT_FALSE(mapping.setStringSetting(L"V5TOQ7PROPID", -1, L"x"));
}

// Reading a missing key is no error: each typed read answers the zero value of its type, and the
// type itself reads as 0. Callers that must tell a missing key from an empty one have to ask
// existSetting().
TEST_F(CoreSettings, MissingSettingsReadAsEmpty)
{
    const EString key = L"COMPANY.ZefImport.SymbolMapping.NOBASE.T.Entries";
    EXPECT_FALSE(ESettings::existSetting(key, true));
    EXPECT_EQ(ESettings::getType(key), 0);
    EXPECT_EQ(ESettings::getStringSetting(key, 0), L"");
    EXPECT_EQ(ESettings::getIntSetting(key, 0), 0);
    EXPECT_EQ(ESettings::getDoubleSetting(key, 0), 0.0);
    EXPECT_FALSE(ESettings::getBoolSetting(key, 0));
    // A handle to a missing node can still be asked; it answers counts of 0.
    ESNodeHandle node(L"COMPANY.ZefImport.SymbolMapping.NOBASE");
    EXPECT_FALSE(node.isValid());
    EXPECT_EQ(node.getCountOfDefaults(L"Entries"), 0);
    EXPECT_EQ(node.getCountOfValues(L"Entries"), 0);
    // FormMapping exists and starts with Form, but names are compared by whole parts between the
    // dots, so Form is not found.
    EXPECT_FALSE(ESNodeHandle(L"COMPANY.ZefImport.Form").isValid()) << "a node is a whole name part";
}

// The tree keeps texts, and each typed read parses the leading number of the text whatever the
// type of the key. So 2.5 reads as the int 2, "12abc" as 12, and a text without a number as 0 and
// false.
TEST_F(CoreSettings, TypedReadsConvertThroughTheText)
{
    struct Case {
        const wchar_t* key;
        unsigned short type;
        int asInt;
        double asDouble;
        bool asBool;
        const wchar_t* asText;
    } cases[] = {
        {L"USER.Example.Ratio", ESettings::TypeDouble, 2, 2.5, true, L"2.5"},
        {L"USER.Example.Count", ESettings::TypeInt, 12, 12.0, true, L"12abc"},
        {L"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames", ESettings::TypeBool, 1, 1.0, true, L"1"},
        {L"USER.Example.Replaced", ESettings::TypeString, 0, 0.0, false, L"from the second file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.key).toUtf8());
        EXPECT_EQ(ESettings::getType(c.key), c.type);
        EXPECT_EQ(ESettings::getIntSetting(c.key, 0), c.asInt);
        EXPECT_EQ(ESettings::getDoubleSetting(c.key, 0), c.asDouble);
        EXPECT_EQ(ESettings::getBoolSetting(c.key, 0), c.asBool);
        EXPECT_EQ(ESettings::getStringSetting(c.key, 0), EString(c.asText));
    }
    // The same setting read through its node must give the same answer as the full key.
    EXPECT_TRUE(ESNodeHandle(L"COMPANY.ZefImport.ProjectConvert").getBoolSetting(L"AdjustVisibleNames", 0));
}

TEST_F(CoreSettings, WritesMakeMissingKeysWithTheSettersType)
{
    // The key does not exist yet. The write creates it, and the setter that was called decides its
    // type.
    EXPECT_TRUE(ESettings::setDoubleSetting(L"USER.New.Double", -0.5, 0));
    EXPECT_EQ(ESettings::getType(L"USER.New.Double"), ESettings::TypeDouble);
    EXPECT_EQ(ESettings::getStringSetting(L"USER.New.Double", 0), L"-0.5");
    EXPECT_TRUE(ESettings::setBoolSetting(L"USER.New.Bool", true, 0));
    EXPECT_EQ(ESettings::getStringSetting(L"USER.New.Bool", 0), L"1");
    // 4000000000 fits an unsigned long but is above the largest int, 2147483647. The int read
    // answers 0 for it and neither wraps nor cuts the number.
    EXPECT_TRUE(ESettings::setULongSetting(L"USER.New.ULong", 4000000000ul, 0));
    EXPECT_EQ(ESettings::getULongSetting(L"USER.New.ULong", 0), 4000000000ul);
    EXPECT_EQ(ESettings::getIntSetting(L"USER.New.ULong", 0), 0) << "out of int range reads as 0";
    // The key exists as a double, so the int setter changes its text but not its type.
    EXPECT_TRUE(ESettings::setIntSetting(L"USER.Example.Ratio", 7, 0));
    EXPECT_EQ(ESettings::getType(L"USER.Example.Ratio"), ESettings::TypeDouble) << "an existing key keeps its type";
    EXPECT_EQ(ESettings::getDoubleSetting(L"USER.Example.Ratio", 0), 7.0);
}

TEST_F(CoreSettings, LaterFilesReplaceWholeKeys)
{
    // The key stands in more than one file of the directory. The later file takes the place of the
    // whole entry, values and defaults alike, so no value of the first file remains and the text
    // read here is the default of the second.
    EXPECT_EQ(ESettings::getStringSetting(L"USER.Example.Replaced", 0), L"from the second file");
    EXPECT_EQ(ESettings::getCountOfValues(L"USER.Example.Replaced"), 0) << "the first file's value is gone";
    // The user file is applied after the configuration directory and wins over it. Setting it
    // takes effect for the reads that follow, without a call of reset().
    ESettings::setUserFile(kFixtures + "/user-settings.json");
    EXPECT_EQ(ESettings::getStringSetting(L"USER.Example.Replaced", 0), L"from the user file");
    EXPECT_EQ(ESettings::getIntSetting(L"STATION.Q7Host.DecisionAnswer", 0), 2);
    EXPECT_TRUE(ESettings::getLoadErrors().empty());
}

TEST_F(CoreSettings, ResetForgetsWritesAndReloads)
{
    ESettings::setStringSetting(L"USER.Example.Replaced", L"written", 0);
    // This key is in no file, so after the reset it can be gone only because the tree was built
    // anew.
    ESettings::defineSetting(L"USER.Defined", ESettings::TypeString, {L"a", L"b"});
    // The reset drops what was written or defined in memory and reads the files again. The
    // configuration directory stays as set, since the text of the second file is back.
    ESettings::reset();
    EXPECT_EQ(ESettings::getStringSetting(L"USER.Example.Replaced", 0), L"from the second file");
    EXPECT_FALSE(ESettings::existSetting(L"USER.Defined", true));
    // clearAll() empties the tree as well but loads nothing afterwards, so no keys are left.
    ESettings::clearAll();
    EXPECT_TRUE(ESettings::getKeys().empty());
}

TEST_F(CoreSettings, BrokenFilesAreReportedAndSkipped)
{
    // A broken entry costs that entry and not the load: the good key is still read, while the bad
    // ones do not exist at all, not even with an empty value.
    ESettings::setConfigDirectory(kFixtures + "/broken-config");
    EXPECT_EQ(ESettings::getStringSetting(L"USER.Example.Good", 0), L"kept");
    EXPECT_FALSE(ESettings::existSetting(L"USER.Example.BadType", true));
    EXPECT_FALSE(ESettings::existSetting(L"USER.Example.BadList", true));
    EXPECT_FALSE(ESettings::existSetting(L"USER.Example.Lost", true));
    std::vector<std::string> errors = ESettings::getLoadErrors();
    // The checks below use fixed indexes, so the order of the errors counts: the two bad keys
    // first, then the truncated file. Each error names the key or the file it is about.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("USER.Example.BadList"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("USER.Example.BadType"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("20-truncated.json"), std::string::npos) << errors[2];
    std::string error;
    // Loading a single file reports its failure by the return value and through the text passed
    // in, which names the file.
    EXPECT_FALSE(ESettings::loadFile(kFixtures + "/no-such-file.json", &error));
    EXPECT_NE(error.find("no-such-file.json"), std::string::npos);
}

TEST_F(CoreSettings, TheDefaultTreeHoldsTheStationDirectories)
{
    // An empty directory name selects the default settings instead of the fixture files. This test
    // therefore checks the real data and fails when one of the four keys is removed or left empty
    // there.
    ESettings::setConfigDirectory("");
    const wchar_t* keys[] = {L"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY",
                             L"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY",
                             L"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY", L"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY"};
    for (const wchar_t* key : keys) {
        SCOPED_TRACE(EString(key).toUtf8());
        EXPECT_EQ(ESettings::getType(key), ESettings::TypeString);
        EXPECT_FALSE(ESettings::getStringSetting(key, 0).empty());
    }
    // Each load error becomes a failure of its own that does not stop the test, so one run lists
    // them all.
    for (const std::string& e : ESettings::getLoadErrors())
        ADD_FAILURE() << "default settings file problem: " << e;
}

// Two objects on the same path but with different schemes must not see each other's entries. The
// scheme is part of where a setting is kept, so it has to be set before the first read or write.
TEST_F(CoreSettings, SchemesKeepTheirSettingsApart)
{
    ESchemeSetting a(L"CableLog.CableAutoSelectionScheme");
    a.setScheme(L"VEMORA5");
    // The scheme starts empty. The count becomes 1 below because of the write at index 0 and not
    // because of the files.
    EXPECT_EQ(a.countSetting(L"PreSelCables.CableType"), 0);
    EXPECT_TRUE(a.setStringSetting(L"PreSelCables.CableType", L"NYM", 0));
    EXPECT_TRUE(a.setBoolSetting(L"MergeMainFunctions", true, 0));
    EXPECT_EQ(a.countSetting(L"PreSelCables.CableType"), 1);
    EXPECT_EQ(a.getStringSetting(L"PreSelCables.CableType", 0), L"NYM");
    EXPECT_TRUE(a.getBoolSetting(L"MergeMainFunctions", 0));
    ESchemeSetting b(L"CableLog.CableAutoSelectionScheme");
    b.setScheme(L"Standard");
    EXPECT_EQ(b.countSetting(L"PreSelCables.CableType"), 0);
    EXPECT_EQ(b.getStringSetting(L"PreSelCables.CableType", 0), L"");
}

} // namespace
