// The records of the project object and of a page, what they write into the new project, and
// the project's look-ups (cable definitions, wire counts) and the page's geometry.
#include <gtest/gtest.h>

#include "ZefRecord.h"
#include "document/ZefNotConvertedComponent.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EBaseException.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <services/IV5LanguageTool.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Gives each test a new project database and a ZefProject that imports into it. Records reach the
// project through feed(), import() writes the header values to the database, and projectObject()
// reads them back from its JSON. A language tool is registered before the project is made and
// released after the project and the database are gone. A test can call newProject() again when it
// needs an unused project.
class ProjectRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZefLanguageMap::initMapTable();
        EHostLog::clear();
        // The reader of a project registers a language tool while its file is open.
        m_tool = dynamic_cast<IV5LanguageTool*>(AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool"));
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks m_tool before releasing it.
        ASSERT_NE(m_tool, nullptr);
        ZefBaseObject::registerLanguageTool(m_tool);
        // A failed assertion inside newProject() returns from that helper only. The wrapper makes
        // SetUp stop too, so no test body runs without a database.
        ASSERT_NO_FATAL_FAILURE(newProject());
    }
    // A new project database and the old project that is imported into it.
    void newProject()
    {
        // The project was built on the old database, so it goes before that database is removed.
        // On the first call of a test m_db is still DB_ID_NONE and there is nothing to remove.
        m_project.reset();
        if (m_db != DB_ID_NONE)
            EsDatabaseInterface::remove(m_db);
        // The counter separates the files made within one process, the process id those of test
        // processes running at the same time.
        static int s_count = 0;
        m_db = EsDatabaseInterface::create(EString::fromUtf8(
            ::testing::TempDir() + "records_" + std::to_string(::getpid()) + "_" + std::to_string(++s_count) + ".q7p"));
        ASSERT_NE(m_db, DB_ID_NONE);
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
    }
    void TearDown() override
    {
        // The project is destroyed first because it works on m_db. The fault points and the symbol
        // mapping are reached through static calls, not through the fixture, so what a test armed
        // or filled in is cleared here before the next test.
        m_project.reset();
        Q7Faults::reset();
        ZefSymbolMappingManager::deinit();
        EsDatabaseInterface::remove(m_db);
        if (m_tool) {
            ZefBaseObject::unregisterLanguageTool(m_tool);
            m_tool->release();
        }
    }
    // Hands back addEntry's own answer, so a test can tell an accepted record from a refused one.
    bool feed(int number, const std::vector<std::wstring>& fields)
    {
        ZefEntry e = record(number, fields);
        return m_project->addEntry(e);
    }
    // Takes a new snapshot of the database at each call, so it has to be called after the import
    // whose values are wanted. Without a project object the result is a null JSON value.
    nlohmann::json projectObject() const
    {
        const nlohmann::json doc = Q7DatabaseFile::toJson(m_db);
        for (const auto& o : doc["objects"])
            if (o["class"] == "DMProject")
                return o;
        return nlohmann::json();
    }

    DbDatabaseId m_db = DB_ID_NONE;
    std::unique_ptr<ZefProject> m_project;
    IV5LanguageTool* m_tool = nullptr;
};

} // namespace

TEST_F(ProjectRecords, HeaderRecordsReachTheProject)
{
    EXPECT_TRUE(feed(15, {L"Demo plant"}));
    EXPECT_TRUE(feed(16, {L"DEMO-1"}));
    EXPECT_TRUE(feed(959, {L"3"}));
    EXPECT_TRUE(feed(28003, {L"third"}));
    EXPECT_TRUE(feed(956, {L"2"})); // known and without effect here
    ASSERT_TRUE(m_project->import(EFileName(L"x")));
    EXPECT_TRUE(m_project->import(EFileName(L"x"))); // once only
    const nlohmann::json props = projectObject()["properties"];
    // Record 15 ends up as a multi-language value, an object with the text under key "0", while
    // record 16 is stored as a plain string.
    EXPECT_EQ(props["10115.0"], nlohmann::json({{"0", "Demo plant"}}));
    EXPECT_EQ(props["10116.0"], "DEMO-1");
    EXPECT_EQ(props["10203.0"], "third");
    // old state 3 is a macro project: state 2, connection updates suppressed
    EXPECT_EQ(props["10161.0"], 2);
    EXPECT_TRUE(m_project->isConnectionUpdateSuppressed());
}

// Writing the header makes the project's multi-part devices first: a host exception there passes
// to the caller, which reports the import failed and removes the half-made project. One while the
// header's values are written ends their writing only, and the import goes on.
TEST_F(ProjectRecords, HostExceptionWhileTheHeaderIsWritten)
{
    struct Case {
        const char* what;
        // Either the name of a host function or "property:" with the number of the property being
        // written.
        const char* point; // where the host throws
        bool bPassesToTheCaller;
        bool bFirstValueWritten; // record 15, property 10115
    };
    const Case cases[] = {
        {"making the multi-part devices", "DMProject::getSymbolLibraryDatabase", true, false},
        {"writing the second value", "property:10116", false, true},
    };
    // The project's symbol file LSYM (slot 0) became its library 1, in whose symbols the
    // multi-part devices are looked up.
    ZefSymbolMappingManager* pMapping = ZefSymbolMappingManager::getInstance();
    // Set once before the loop: newProject() replaces the project and its database but leaves this
    // mapping alone, so both cases see library 1.
    pMapping->setUsedSymbolFiles(0, 0, L"LSYM");
    pMapping->addOldFileIdToNewFileIdMapping({0, 0}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The header is written once per project and the first case leaves a half-made one behind,
        // so each case needs its own.
        ASSERT_NO_FATAL_FAILURE(newProject());
        EXPECT_TRUE(feed(15, {L"Demo plant"}));
        EXPECT_TRUE(feed(16, {L"DEMO-1"}));
        EXPECT_TRUE(feed(28003, {L"third"}));
        // Clears the point and count of the case before. Arming after the records are fed means
        // that only import() can run into the fault.
        Q7Faults::reset();
        Q7Faults::arm(c.point);
        if (c.bPassesToTheCaller)
            EXPECT_THROW(m_project->import(EFileName(L"x")), EBaseException);
        else
            EXPECT_TRUE(m_project->import(EFileName(L"x")));
        // Shows that the import really reached the point, and did so once: the failed step is not
        // tried again.
        EXPECT_EQ(Q7Faults::passes(c.point), 1);
        const nlohmann::json props = projectObject()["properties"];
        // In the first case the devices fail before any value is written, so 10115 is missing too.
        // In the second, 10115 is already stored when 10116 throws, and 10203 is never reached.
        // contains() is used because [] on a const JSON object requires the key to exist.
        EXPECT_EQ(props.contains("10115.0"), c.bFirstValueWritten) << props;
        EXPECT_FALSE(props.contains("10116.0")) << props;
        EXPECT_FALSE(props.contains("10203.0")) << "no later value is written";
    }
}

TEST_F(ProjectRecords, OldStatesBecomeHostStates)
{
    struct Case {
        const wchar_t* value;
        int state;
    };
    // Old states 0, 1 and 2 all become 1, and 3 becomes 2. The value 7 comes through unchanged.
    for (const Case& c : {Case{L"0", 1}, Case{L"1", 1}, Case{L"2", 1}, Case{L"3", 2}, Case{L"7", 7}}) {
        SCOPED_TRACE(EString(c.value).toUtf8());
        // A project of its own per value, since a second import() on the same object would not
        // write the header again. All of them share the fixture's database, and the state is read
        // from the object.
        ZefProject project(nullptr, m_db, DMProject::getProject(m_db));
        ZefEntry e = record(959, {c.value});
        project.addEntry(e);
        project.import(EFileName(L"x"));
        EXPECT_EQ(project.getState(), c.state);
    }
}

TEST_F(ProjectRecords, DefinitionRecordsAndOrphans)
{
    // detail records without a definition are refused
    EXPECT_FALSE(feed(997009, {L"BK", L"0"}));
    EXPECT_FALSE(feed(997016, {L"1"}));
    // Opens a cable definition that the following wire records attach to. 997015 does the same for
    // a plug and its pin records, which is why both kinds of detail were refused above.
    EXPECT_TRUE(feed(997008, {L"LIYY", L"2", L"Control cable", L"2", L"0", L"0"}));
    EXPECT_TRUE(feed(997009, {L"BK", L"0"}));
    EXPECT_TRUE(feed(997009, {L"BN", L"0"}));
    EXPECT_TRUE(feed(997025, {L"1.5", L"", L"2"}));
    EXPECT_TRUE(feed(997015, {L"X9", L"Plug", L"2"}));
    EXPECT_TRUE(feed(997016, {L"1"}));
    EXPECT_TRUE(feed(997016, {L"PE"}));
    ASSERT_EQ(m_project->getCableDefinitions().size(), 1u);
    const ZefCableDefinition& cable = m_project->getCableDefinitions().front();
    EXPECT_EQ(cable.getCableType(), L"LIYY");
    ASSERT_EQ(cable.getWires().size(), 2u);
    // Wire indexes count from 1 but the vector from 0, so the wire with index 2, BN, is at
    // position 1. It holds the 1.5 of record 997025.
    EXPECT_DOUBLE_EQ(cable.getWires()[1].getCrossSection(), 1.5);
    EXPECT_EQ(cable.getWires()[1].getIndex(), 2);
    // None of the records fed here contains "SH"; it is the name a definition has without one
    // being given.
    EXPECT_EQ(cable.getOuterShieldName(), L"SH");
    ASSERT_NE(m_project->findPlugDefinition(L"X9"), nullptr);
    EXPECT_EQ(m_project->findPlugDefinition(L"X9")->getPinNames(), (std::vector<EString>{L"1", L"PE"}));
    EXPECT_EQ(m_project->findPlugDefinition(L"x9"), nullptr);
}

TEST_F(ProjectRecords, ContactorDefinitionsByArticleNumber)
{
    // The contact records carry no symbol file name; they take this static one as they are read.
    // It is set back to empty below so that later tests don't inherit it, and K1's contact still
    // has SCHUETZ afterwards.
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"SCHUETZ");
    // A contact before any definition is refused.
    EXPECT_FALSE(feed(997037, {L"2", L"10", L"1", L"A1", L"A2"}));
    EXPECT_TRUE(feed(997036, {L"K1", L"Relay", L"1", L"B", L"", L"<>"}));
    EXPECT_TRUE(feed(997037, {L"2", L"10", L"1", L"A1", L"A2"}));
    EXPECT_TRUE(feed(997036, {L"K2", L"Contactor"}));
    EXPECT_TRUE(feed(997037, {L"2", L"20", L"2", L"1", L"2"}));
    EXPECT_TRUE(feed(997037, {L"3", L"20", L"2", L"3", L"4"}));
    // K1 again: the later definition replaces the earlier one and takes the next contacts.
    EXPECT_TRUE(feed(997036, {L"K1", L"Relay new"}));
    EXPECT_TRUE(feed(997037, {L"2", L"11", L"1", L"A1", L"A2"}));
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"");

    const ZefContactorDefinition* k1 = m_project->findContactorDefinition(L"K1");
    ASSERT_NE(k1, nullptr);
    EXPECT_EQ(k1->getDescription(), L"Relay new");
    // The contact with symbol 10 went away with the first K1 definition, leaving just the one with
    // symbol 11.
    ASSERT_EQ(k1->getContactDefinitions().size(), 1u);
    EXPECT_EQ(k1->getContactDefinitions().front().m_iSymbolNumber, 11);
    EXPECT_EQ(k1->getContactDefinitions().front().m_sSymbolFile, L"SCHUETZ");
    const ZefContactorDefinition* k2 = m_project->findContactorDefinition(L"K2");
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->getContactDefinitions().size(), 2u);
    // K2's record ends after its description, so this variant is the default and not a value that
    // was read.
    EXPECT_EQ(k2->getVariant(), L"1");
    EXPECT_EQ(m_project->findContactorDefinition(L"k2"), nullptr) << "the article number is compared exactly";
    EXPECT_EQ(m_project->findContactorDefinition(L"K3"), nullptr);
    // Nothing of it reaches the parts management or the message list.
    EXPECT_TRUE(EHostLog::entriesOf(EHostLogEntry::Kind::Message).empty());
}

TEST_F(ProjectRecords, UnknownRecordsAndExporterMessagesAreReported)
{
    EXPECT_TRUE(feed(997999, {L"5", L"C:\\OLD\\A.DAT"})); // a message the old exporter left
    EXPECT_TRUE(feed(997999, {L"5", L"C:\\OLD\\NOEXT"}));
    std::vector<EHostLogEntry> messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
    // SetUp emptied the log, so these are exactly the two messages of this test, in the order the
    // records were fed.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].severity, 4);
    EXPECT_NE(messages[0].text.find(L"A.DAT"), std::wstring::npos);
    EXPECT_EQ(messages[1].severity, 4);
    EXPECT_NE(messages[1].text.find(L"NOEXT"), std::wstring::npos); // named with its directory
}

TEST(ProjectCables, SplitWireCount)
{
    struct Case {
        const wchar_t* text;
        int first, second;
    };
    // The separator may be x or X. Without one the whole text is the first count and the second is
    // 0, as with "12". A part that is empty or not a number counts as 0, so "ax3" gives 0 and 3.
    const Case cases[] = {{L"4x2", 4, 2}, {L"4X2", 4, 2}, {L"12", 12, 0}, {L"x2", 0, 0},
                          {L"4x", 4, 0},  {L"", 0, 0},    {L"ax3", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        // No case expects -1, so the check fails if splitWireCount leaves either value unset, even
        // for an empty text.
        int a = -1, b = -1;
        ZefProject::splitWireCount(c.text, a, b);
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.second);
    }
}

TEST_F(ProjectRecords, CableDefinitionChoice)
{
    // Three definitions of the same type stay side by side, unlike contactors with the same
    // article number. They differ in their wire count, the fourth field: 3, 7 and 0.
    feed(997008, {L"C", L"0", L"three", L"3", L"0", L"0"});
    feed(997008, {L"C", L"0", L"seven", L"7", L"0", L"0"});
    feed(997008, {L"C", L"0", L"none", L"0", L"0", L"0"});
    bool fallback = false;
    // Five wires are asked for: 3 is too few, so 7 is the next larger count. The last argument
    // decides whether that is a regular match; with false, the same definition comes back marked
    // as a fall-back.
    ZefCableDefinition* d = m_project->selectCableDefinition(L"C", 5, 0, fallback, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWireCount(), 7);
    EXPECT_FALSE(fallback); // the next larger one
    d = m_project->selectCableDefinition(L"C", 5, 0, fallback, false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWireCount(), 7);
    EXPECT_TRUE(fallback); // the largest one, as a fall-back
    // Blanks around the type are ignored. The flag was true from the call before, so this also
    // shows that a direct match sets it back to false.
    d = m_project->findCableDefinition(L" C ", L"3", fallback);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWireCount(), 3);
    EXPECT_FALSE(fallback);
    // An unknown type gives a null pointer and still sets the flag, so the flag alone does not
    // mean that a definition was found.
    EXPECT_EQ(m_project->findCableDefinition(L"D", L"3", fallback), nullptr);
    EXPECT_TRUE(fallback);
}

TEST(PageRecords, RecordsFillThePage)
{
    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool");
    IV5LanguageTool* tool = dynamic_cast<IV5LanguageTool*>(object);
    ASSERT_NE(tool, nullptr);
    ZefBaseObject::registerLanguageTool(tool);
    // These tests only feed records and read the page's values, so the page needs no project.
    ZefPage page(nullptr);
    struct Case {
        int record;
        const wchar_t* value;
        bool answer;
    };
    const Case cases[] = {
        {902, L"9", true},        {909, L"3", true},   {912, L"5", true},     {915, L"5", true},
        {920001, L"\\abc", true}, {923, L"", true},    {910, L"FORM1", true}, {908005, L"fifth", true},
        {926, L"abc", true},      {901, L"12a", true}, {925, L"x", false},    {850, L"1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ZefEntry e = record(c.record, {c.value});
        EXPECT_EQ(page.addEntry(e), c.answer);
    }
    EXPECT_EQ(page.getOldPageType(), 9);
    EXPECT_EQ(page.getRasterCode(), 3);
    EXPECT_DOUBLE_EQ(page.getGridSize(), 4.0);
    EXPECT_EQ(page.getScale(), 5);
    EXPECT_TRUE(page.getFlag915());
    // The record's value is \abc; its leading backslash is not kept.
    EXPECT_EQ(page.getText920001(), L"abc");
    EXPECT_EQ(page.getFormatCharacter(), L'0'); // an empty 923 keeps the format
    EXPECT_TRUE(page.hasFormName());
    EXPECT_EQ(page.getText908(2).getAsString(), L"fifth");
    EXPECT_TRUE(page.isGraphicalFormPage());
    EXPECT_EQ(page.getParameterSetBase(), L"abc");
    EXPECT_EQ(page.getZefDocumentName(), L"12a");
    EXPECT_TRUE(page.isPlacementPage());

    // A later record replaces the earlier one: the 5 above set the flag and this 0 clears it.
    ZefEntry off = record(915, {L"0"});
    page.addEntry(off);
    EXPECT_FALSE(page.getFlag915());
    ZefBaseObject::unregisterLanguageTool(tool);
    tool->release();
}

TEST(PageRecords, GridAndRasterOfEachCode)
{
    struct Case {
        const wchar_t* code;
        double grid;
        int raster;
    };
    // Code 9 stands for an unknown code and gives the same 4.0 and 2 as code 3. Each code gets a
    // new page, so 9 can't simply keep the 5.0 and 3 of code 4.
    const Case cases[] = {{L"0", 1.0, 2}, {L"1", 2.0, 0}, {L"2", 2.5, 1},
                          {L"3", 4.0, 2}, {L"4", 5.0, 3}, {L"9", 4.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.code).toUtf8());
        ZefPage page(nullptr);
        ZefEntry e = record(909, {c.code});
        page.addEntry(e);
        EXPECT_DOUBLE_EQ(page.getGridSize(), c.grid);
        EXPECT_EQ(static_cast<int>(page.getRasterSize()), c.raster);
    }
}

TEST(PageRecords, PositionOnLogicalPageSnapsThePageHeightToTheGrid)
{
    ZefPage page(nullptr);
    for (auto r : {record(902, {L"1"}), record(909, {L"2"}), record(923, {L"4"})}) {
        ZefEntry e = r;
        page.addEntry(e);
    }
    ZefNotConvertedComponent component(&page);
    component.setXPos(400);
    component.setYPos(400);
    EPoint p;
    page.computeSzPos(component, p);
    // 400 old units become 10.0, so 40 make one page unit. At that scale, a y of 200.0 is 10 below
    // a page height of 210, which is 84 whole steps of the 2.5 grid set by code 2.
    EXPECT_DOUBLE_EQ(p.getX(), 10.0);
    EXPECT_DOUBLE_EQ(p.getY(), 200.0);
    // a component left of the origin stays left of it
    component.setXPos(-40);
    page.computeSzPos(component, p);
    // -40 / 40 = -1.0 is no multiple of 2.5: the grid applies to the page height, not to the
    // component's own position.
    EXPECT_DOUBLE_EQ(p.getX(), -1.0);
}
