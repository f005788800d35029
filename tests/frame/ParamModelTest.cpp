// The parameter model: taking parameter records, the mapping list "PROJECT_SETTINGS", value
// rewriting, and writing one parameter by its mapped type (into the global settings tree for
// station and user parameters, into a project for the project parameters).

#include "ParamTestSupport.h"
#include "ZefRecord.h"

#include "document/ZefTextAttributes.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefEntry.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefStationParam.h"
#include "frame/ZefUserParam.h"

#include <appshell/AfInterfaceManager.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/Q7Faults.h>
#include <services/IV5LanguageTool.h>

using namespace paramtest;

namespace {

// The result of getValue() is dropped on purpose: a number the set lacks leaves the output as it
// was, so "<missing>" comes back. That keeps a missing parameter apart from one that is there with
// an empty value.
EString valueOf(const ZefBaseParam& params, int number)
{
    EString value = L"<missing>";
    params.getValue(number, value);
    return value;
}

// Registers a language tool with the object base for the length of a scope, as an open
// reader does.
class LanguageToolScope {
public:
    LanguageToolScope()
    {
        m_pTool = dynamic_cast<IV5LanguageTool*>(
            AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool", L"ParamModelTest", __LINE__));
        ZefBaseObject::registerLanguageTool(m_pTool);
    }
    ~LanguageToolScope()
    {
        // The tool is unregistered before it is released, so the object base does not keep a
        // pointer to a tool this scope has already given up.
        ZefBaseObject::unregisterLanguageTool(m_pTool);
        if (m_pTool)
            m_pTool->release();
    }

private:
    IV5LanguageTool* m_pTool = nullptr;
};

class ParamModelTest : public ParamTestBase {
protected:
    // fillParamList() moves USER and STATION targets into these two static sets, which outlive a
    // test, so they are emptied here. Faults are disarmed before the base class resets the host
    // and removes the global settings.
    void TearDown() override
    {
        ZefSettings::s_ZefUserParam.clearSettingList();
        ZefSettings::s_ZefStationParam.clearSettingList();
        Q7Faults::reset();
        ParamTestBase::TearDown();
    }
};

// The fields of a record are joined with commas again: "2" and "5mm²" become "2,5mm²". No language
// tool is registered here, so the text is not rewritten on its way into the set.
TEST_F(ParamModelTest, RecordsBecomeValues)
{
    struct Row {
        int number;
        std::vector<std::wstring> fields;
        std::wstring value;
    } rows[] = {
        {1312, {L"A", L"B"}, L"A,B"}, // a decimal comma splits the value into two fields
        {1366, {L"2", L"5mm\u00b2"}, L"2,5mm\u00b2"},
        {1312, {L"A", L"B", L"C"}, L"A,B,C"}, // the value is the text as written
        {1311, {L"A", L"B"}, L"A,B"},         // whatever the number
        {1400, {}, L""},                      // no field: an empty value
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        ZefUserParam params;
        ZefEntry entry = record(r.number, r.fields);
        EXPECT_TRUE(params.addEntry(entry));
        EXPECT_EQ(std::wstring(valueOf(params, r.number)), r.value);
    }
}

// The same record goes into one set without a tool and into a second with one, so the tool alone
// accounts for a difference. A value with no entry passes through (2195 = "7"). In 1476 each
// letter becomes a language code and the codes follow each other without a separator: "DQE" gives
// de_DE, yy_XX, en_US.
TEST_F(ParamModelTest, ValuesAreRewrittenOnlyWhileALanguageToolIsRegistered)
{
    struct Row {
        int number;
        std::wstring value;
        std::wstring withTool;
    } rows[] = {
        {2195, L"0", L"Black"},
        {2195, L"1", L"Gray"},
        {2195, L"2", L"White"},
        {2195, L"7", L"7"},
        {1268, L"1", L"2"},
        {1268, L"2", L"2.5"},
        {1268, L"3", L"4"},
        {1268, L"4", L"5"},
        {1268, L"9", L"9"},
        {1461, L"D", L"de_DE"},
        {1475, L"Q", L"yy_XX"},
        {1462, L"", L""},
        {1476, L"DQE", L"de_DEyy_XXen_US"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        ZefUserParam without;
        ZefEntry entry = record(r.number, {r.value});
        without.addEntry(entry);
        EXPECT_EQ(std::wstring(valueOf(without, r.number)), r.value);

        // The scope starts only after the first check and ends with the loop body, so the next row
        // begins without a registered tool again.
        LanguageToolScope tool;
        ZefUserParam with;
        with.addEntry(entry);
        EXPECT_EQ(std::wstring(valueOf(with, r.number)), r.withTool);
    }
}

// An empty 1476 takes the value of 1460, already rewritten from "F" to "fr_FR". The main language
// is added first, so it is in the set when the empty list arrives.
TEST_F(ParamModelTest, EmptyLanguageListFallsBackToTheMainLanguageWithoutInventingIt)
{
    LanguageToolScope tool;
    ZefUserParam withMain;
    ZefEntry main = record(1460, {L"F"});
    ZefEntry list = record(1476, {L""});
    withMain.addEntry(main);
    withMain.addEntry(list);
    EXPECT_EQ(std::wstring(valueOf(withMain, 1476)), L"fr_FR");

    // Before: reading 1460 added an empty parameter 1460 to the set.
    ZefUserParam withoutMain;
    withoutMain.addEntry(list);
    EXPECT_EQ(std::wstring(valueOf(withoutMain, 1476)), L"");
    // The value check above would also pass if the lookup had left an empty 1460 behind; only the
    // count shows that reading did not add one.
    EXPECT_EQ(withoutMain.getSettings().count(1460), 0u);
}

// The mapping line makes an entry for 1300 with type 7 and target "Some.Key" before a record is
// read. addEntry() then fills in just the value, and a later record overwrites it. This differs
// from add(), which refuses a number the set already holds.
TEST_F(ParamModelTest, ASecondRecordReplacesTheValueAndKeepsTheMapping)
{
    defineGlobal(L"COMPANY.ZefImport.PropertyMapping.PROJECT_SETTINGS", 7, {L"1300=7,PROJECT.Some.Key"});
    ZefProjektParam params;
    ASSERT_TRUE(params.fillParamList(L"PROJECT_SETTINGS"));
    ZefEntry first = record(1300, {L"one"});
    ZefEntry second = record(1300, {L"two"});
    params.addEntry(first);
    params.addEntry(second);
    const ZEFPARAMDATA& data = params.getSettings().at(1300);
    EXPECT_EQ(data.type, 7);
    EXPECT_EQ(std::wstring(data.target), L"Some.Key");
    EXPECT_EQ(std::wstring(data.value), L"two");
}

// A line reads number=type,target. Text from ";" on is dropped, outer blanks are trimmed and the
// prefix "PROJECT." is cut, so "150=2,PROJECT.X.Y;comment" gives type 2 and target "X.Y". Only the
// first comma separates: 154 keeps "Scheme.Path,Key" whole, since scheme targets need their own
// comma. Empty and pure comment lines are skipped without failing the list.
TEST_F(ParamModelTest, MappingListLines)
{
    defineGlobal(L"COMPANY.ZefImport.PropertyMapping.PROJECT_SETTINGS", 7,
                 {L"150=2,PROJECT.X.Y;comment", L"151=1,user.A.B", L"152=7,STATION.Dir.Name", L"; only a comment", L"",
                  L"  153=6,Plain.Key  ", L"154=17,Scheme.Path,Key"});
    ZefProjektParam params;
    EXPECT_TRUE(params.fillParamList(L"PROJECT_SETTINGS"));

    struct Row {
        int number;
        int type;
        std::wstring target;
    } kept[] = {{150, 2, L"X.Y"}, {153, 6, L"Plain.Key"}, {154, 17, L"Scheme.Path,Key"}};
    for (const Row& r : kept) {
        SCOPED_TRACE(r.number);
        ASSERT_EQ(params.getSettings().count(r.number), 1u);
        EXPECT_EQ(params.getSettings().at(r.number).type, r.type);
        EXPECT_EQ(std::wstring(params.getSettings().at(r.number).target), r.target);
    }
    // User and station targets move to their own sets.
    EXPECT_EQ(params.getSettings().count(151), 0u);
    EXPECT_EQ(params.getSettings().count(152), 0u);
    ASSERT_EQ(ZefSettings::s_ZefUserParam.getSettings().count(151), 1u);
    // The prefix is matched whatever its case, and unlike "PROJECT." it stays in the target,
    // because global settings are looked up by their full key, such as "USER.Test.Count".
    EXPECT_EQ(std::wstring(ZefSettings::s_ZefUserParam.getSettings().at(151).target), L"user.A.B");
    EXPECT_EQ(ZefSettings::s_ZefStationParam.getSettings().count(152), 1u);
}

TEST_F(ParamModelTest, MappingListOfAnotherNameIsReadWithATrace)
{
    defineGlobal(L"COMPANY.ZefImport.PropertyMapping.OTHER", 7, {L"160=7,PROJECT.K"});
    ZefProjektParam params;
    EXPECT_TRUE(params.fillParamList(L"OTHER"));
    EXPECT_EQ(params.getSettings().count(160), 1u);
    EXPECT_FALSE(asserts().empty());
    // This test defines no list named PROJECT_SETTINGS, so there is nothing to read and the result
    // is false.
    ZefProjektParam none;
    EXPECT_FALSE(none.fillParamList(L"PROJECT_SETTINGS"));
}

TEST_F(ParamModelTest, GlobalTargetsAreWrittenByTheirType)
{
    defineGlobal(L"USER.Test.Flag", 1, {L"1"});
    defineGlobal(L"USER.Test.Count", 2, {L"0"});
    defineGlobal(L"USER.Test.Width", 6, {L"0"});
    defineGlobal(L"USER.Test.Name", 7, {L""});
    // The order of the rows matters: "x" for the count expects "-12", which is what the row before
    // it wrote. For the flag, "1" gives 1, while "2" and the empty text give 0.
    struct Row {
        int type;
        const wchar_t* target;
        const wchar_t* value;
        const char* expected;
    } rows[] = {
        {1, L"USER.Test.Flag", L"1", "1"},     {1, L"USER.Test.Flag", L"2", "0"},
        {1, L"USER.Test.Flag", L"", "0"},      {2, L"USER.Test.Count", L"-12", "-12"},
        {2, L"USER.Test.Count", L"x", "-12"},  {6, L"USER.Test.Width", L"1.25", "1.25"},
        {7, L"USER.Test.Name", L"abc", "abc"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(EString(r.target).toUtf8() + " <- " + EString(r.value).toUtf8());
        ZefUserParam params;
        // Import() returns true for each row, also for the "x" that is not written. The message
        // log, not the return value, tells that a value was turned down.
        EXPECT_TRUE(params.Import(1, ZEFPARAMDATA(static_cast<std::uint16_t>(r.type), r.value, r.target)));
        EXPECT_EQ(ESettings::getStringSetting(r.target, 0).toUtf8(), r.expected);
    }
    // A count that is no number keeps the value the setting has, and is named with its text.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(EString(messages().front()).toUtf8().find("'x'"), std::string::npos);
}

// A mapping type that differs from the type of the setting writes nothing: the count keeps its 5.
TEST_F(ParamModelTest, MissingOrMistypedTargetsAreReported)
{
    defineGlobal(L"USER.Test.Count", 2, {L"5"});
    ZefUserParam params;
    params.Import(1, ZEFPARAMDATA(7, L"x", L"USER.Test.Missing"));
    EXPECT_TRUE(hasMessage(numbered(1010, L"USER.Test.Missing")))
        << EString(messages().empty() ? L"" : messages()[0]).toUtf8();
    params.Import(2, ZEFPARAMDATA(7, L"x", L"USER.Test.Count"));
    // The "2" in this text is the type of the setting and the "7" that of the mapping. It is not
    // the parameter number: 1508 in ProjectTargetsOfEveryKind leads to the same text.
    EXPECT_TRUE(hasMessage(numbered(1010, L"2", L"USER.Test.Count", L"7")));
    EXPECT_EQ(ESettings::getIntSetting(L"USER.Test.Count", 0), 5);
    // No target, or a type outside the table: nothing at all.
    EHostLog::clear();
    params.Import(3, ZEFPARAMDATA(2, L"9", L""));
    params.Import(4, ZEFPARAMDATA(9, L"9", L"USER.Test.Count"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ESettings::getIntSetting(L"USER.Test.Count", 0), 5);
}

// Type 20 takes over only the sign of the value, never its size: "-5" on 3 gives -3. A setting
// that is already negative stays so (-3 is not flipped to 3), a positive value changes nothing,
// and 0 stays "0". The target must end in ".sign" (else 1014), the setting before that suffix must
// exist (else 1013) and must be a double, type 6 (else 1012).
TEST_F(ParamModelTest, SignOfADouble)
{
    struct Row {
        const wchar_t* value;
        const wchar_t* target;
        const wchar_t* current; // null: the setting does not exist
        unsigned short type;
        const char* after;
        unsigned message;
    } rows[] = {
        {L"5", L"USER.Test.D.sign", L"3", 6, "3", 0},     {L"-5", L"USER.Test.D.sign", L"3", 6, "-3", 0},
        {L"-5", L"USER.Test.D.sign", L"-3", 6, "-3", 0},  {L"-5", L"USER.Test.D.sign", L"0", 6, "0", 0},
        {L"-5", L"USER.Test.D", L"3", 6, "3", 1014},      {L"-5", L"USER.Test.D.sign", nullptr, 6, "", 1013},
        {L"-5", L"USER.Test.D.sign", L"3", 2, "3", 1012},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(EString(r.value).toUtf8() + " " + EString(r.target).toUtf8());
        EHostLog::clear();
        // The setting of the row before has to go. Otherwise the row with a null current value
        // would still find the 3 left by its predecessor and never reach message 1013.
        ESettings::removeSetting(L"USER.Test.D");
        if (r.current)
            defineGlobal(L"USER.Test.D", r.type, {r.current});
        ZefUserParam params;
        params.Import(1, ZEFPARAMDATA(20, r.value, r.target));
        EXPECT_EQ(ESettings::getStringSetting(L"USER.Test.D", 0).toUtf8(), r.after);
        if (r.message == 0)
            EXPECT_TRUE(messages().empty());
        else
            EXPECT_TRUE(hasMessage(numbered(r.message, r.message == 1014 ? L"USER.Test.D" : L"USER.Test.D")));
    }
}

// Types 11 and 17 address a key of a scheme, 21 and 22 a layer, and both live in a project. A
// station parameter has no project to write to, so each of these types must end in an assert.
TEST_F(ParamModelTest, GlobalParametersCannotWriteLayersOrSchemes)
{
    ZefStationParam params;
    for (std::uint16_t type : {11, 17, 21, 22}) {
        SCOPED_TRACE(type);
        EHostLog::clear();
        params.Import(1, ZEFPARAMDATA(type, L"1", L"A,B"));
        EXPECT_FALSE(asserts().empty());
        EXPECT_NE(std::wstring(asserts().front()).find(L"VEMASSERT (false) failed"), std::wstring::npos);
    }
}

// The last part of a scheme target, after the comma, is the key, and the value lands in the scheme
// "Standard". Type 21 switches a layer and leaves its height (301 keeps 2.5); type 22 sets the
// text height of each layer in a comma list, where "VEMORA401" and the bare "403" both name a
// layer. A faulty target does not stop the others, and import() still returns true.
TEST_F(ParamModelTest, ProjectTargetsOfEveryKind)
{
    const DbDatabaseId db = newProject();
    DMSettingNodeHandle node(db, L"");
    // Both settings have to exist before the import, since a plain target is looked up and not
    // created.
    node.defineSetting(L"Test.Count", 2, nlohmann::json::array({0}));
    node.defineSetting(L"Test.Length", 6, nlohmann::json::array({4.0}));

    ZefProjektParam params;
    params.add(1500, ZEFPARAMDATA(2, L"42", L"Test.Count"));
    params.add(1501, ZEFPARAMDATA(20, L"-1", L"Test.Length.sign"));
    params.add(1502, ZEFPARAMDATA(11, L"1", L"My.Scheme.Path,Enabled"));
    params.add(1503, ZEFPARAMDATA(17, L"abc", L"My.Scheme.Path,Name"));
    params.add(1504, ZEFPARAMDATA(17, L"abc", L"NoComma"));
    params.add(1505, ZEFPARAMDATA(21, L"0", L"VEMORA301"));
    params.add(1506, ZEFPARAMDATA(22, L"12", L"VEMORA401,VEMORA402,403"));
    params.add(1507, ZEFPARAMDATA(21, L"1", L"NoLayer"));
    params.add(1508, ZEFPARAMDATA(7, L"x", L"Test.Count"));
    ASSERT_TRUE(params.import(db, false));

    EXPECT_EQ(setting(db, "Test.Count"), "42");
    EXPECT_EQ(setting(db, "Test.Length"), "-4.0");
    EXPECT_EQ(scheme(db, "My.Scheme.Path", "Standard", "Enabled"), "true");
    EXPECT_EQ(scheme(db, "My.Scheme.Path", "Standard", "Name"), "abc");
    EXPECT_EQ(layer(db, 301), "false/false/2.5");
    // The expected height goes through the same JSON printing that layer() uses, so the two texts
    // can be compared digit for digit.
    const std::string height = nlohmann::json(ZefTextAttributes::sizeToTextHeight(12)).dump();
    for (int id : {401, 402, 403})
        EXPECT_EQ(layer(db, id), "true/true/" + height) << id;
    // A layer key without a default layer id changes nothing and says so in a trace.
    EXPECT_FALSE(asserts().empty());
    EXPECT_TRUE(hasMessage(numbered(1010, L"2", L"Test.Count", L"7")));
}

// One failing write costs one parameter: it is named in message 1015, and the loop goes on to
// 1501.
TEST_F(ParamModelTest, AHostFailureWhileWritingSkipsOneParameter)
{
    const DbDatabaseId db = newProject();
    DMSettingNodeHandle node(db, L"");
    node.defineSetting(L"Test.A", 2, nlohmann::json::array({0}));
    node.defineSetting(L"Test.B", 2, nlohmann::json::array({0}));
    ZefProjektParam params;
    params.add(1500, ZEFPARAMDATA(2, L"1", L"Test.A"));
    params.add(1501, ZEFPARAMDATA(2, L"2", L"Test.B"));
    // The scheme write of the cable schemes passes first; the next write (parameter 1500)
    // fails, the one after it goes through.
    Q7Faults::arm("settings", Q7FaultAction::Throw, 1, 1);
    ASSERT_TRUE(params.import(db, false));
    // "<unset>" means the setting holds only its default, so the failed write left nothing half
    // done.
    EXPECT_EQ(setting(db, "Test.A"), kUnset);
    EXPECT_EQ(setting(db, "Test.B"), "2");
    EXPECT_TRUE(hasMessage(numbered(1015, L"Test.A")));
}

TEST_F(ParamModelTest, ProjectSettingsNodeThatCannotBeHad)
{
    const DbDatabaseId db = newProject();
    ZefProjektParam params;
    // With a settings node this value would write 258 to the bit mask, so an unset mask shows that
    // the import stopped before the parameters.
    params.add(1210, ZEFPARAMDATA(0, L"K", L""));
    Q7Faults::arm("create:DMSettingNodeHandle", Q7FaultAction::Invalid);
    EXPECT_FALSE(params.import(db, false));
    EXPECT_EQ(setting(db, "EsCrossReference.ContactImage.ContactorDisplayBitMask"), kUnset);
    // The cable schemes were made before the node was asked for.
    EXPECT_EQ(lastUsed(db, "CableLog.CableCreateScheme"), "VEMORA5");
    EXPECT_FALSE(params.hasSettingNode());
}

TEST_F(ParamModelTest, MissingNumbersLeaveTheOutputAlone)
{
    ZefUserParam params;
    params.add(7, ZEFPARAMDATA(0, L"12", L""));
    // The start values are unlike the 0, false or empty text that a careless lookup would write,
    // so a change to the output cannot go unnoticed.
    int i = -3;
    double d = -3.5;
    bool b = true;
    EString s = L"keep";
    EXPECT_FALSE(params.getValue(8, i));
    EXPECT_FALSE(params.getValue(8, d));
    EXPECT_FALSE(params.getValue(8, b));
    EXPECT_FALSE(params.getValue(8, s));
    EXPECT_EQ(i, -3);
    EXPECT_EQ(d, -3.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(std::wstring(s), L"keep");
    EXPECT_TRUE(params.getValue(7, i));
    EXPECT_EQ(i, 12);
    // add() does not overwrite: the second value 13 is refused and 12 stays.
    EXPECT_FALSE(params.add(7, ZEFPARAMDATA(0, L"13", L"")));
    EXPECT_TRUE(params.getValue(7, s));
    EXPECT_EQ(std::wstring(s), L"12");
}

// A copy and an assignment both take over the parameters and the form mapping; the copy also has
// the database id, but no settings node.
TEST_F(ParamModelTest, ACopyHoldsNoSettingsNodeAndKeepsTheFormMapping)
{
    defineGlobal(L"COMPANY.ZefImport.FormMapping.Table", 7, {}, {L"A;B", L"C;D"});
    const DbDatabaseId db = newProject();
    ZefProjektParam params;
    params.add(1300, ZEFPARAMDATA(0, L"v", L""));
    ASSERT_TRUE(params.import(db, false));
    ZefProjektParam copy(params);
    EXPECT_FALSE(copy.hasSettingNode());
    EXPECT_EQ(copy.getDatabaseId(), db);
    EXPECT_EQ(copy.getFormMapping().size(), 2u);
    EXPECT_EQ(copy.getSettings().size(), 1u);
    ZefProjektParam assigned;
    assigned = params;
    EXPECT_EQ(assigned.getFormMapping().size(), 2u);
    // Assigning an object to itself must not empty its own list before copying from it.
    assigned = assigned;
    EXPECT_EQ(assigned.getSettings().size(), 1u);
}

} // namespace
