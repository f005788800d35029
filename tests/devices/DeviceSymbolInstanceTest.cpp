// A placed old symbol becomes a host function: its records checked through the project
// database as a user reads it.
#include "../project/PageTestSupport.h"

#include "devices/ZefSymbolInstance.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMGraphTermDef.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <sysio/ELocalPath.h>

#include <algorithm>
#include <filesystem>
#include <services/HostServices.h>
#include <system_error>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

// Much of what these tests touch is static or shared: the project parameters, the sensor check,
// the message manager, the recorded messages and the armed faults. Whatever one test changes there
// would reach the next, so set-up and tear-down bring it back to a known state.
class DeviceSymbolInstance : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        ZefSymbolInstance::disableSensorActorCheck();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        importProjectHeader({});
        // Comes after the base set-up, since the project handle is taken from the database m_db.
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(m_db));
        MsgManagementState::clear();
    }
    void TearDown() override
    {
        // An armed fault is removed first, so that it can strike neither the rest of the tear-down
        // nor a later test.
        Q7Faults::reset();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        ZefSymbolInstance::disableSensorActorCheck();
        // The shared manager gets an empty handle before the base tears the test down, so that it
        // does not keep one to this test's project.
        ZefProjectMessageManager::getInstance()->setProjectHandle(ProjectHandle());
        PageTestBase::TearDown();
    }

    ZefPage& page(int iOldType = 1)
    {
        // The old page type is the field of record 902; the manual placement of a symbol can
        // depend on it, as type 153 shows below.
        return importPage({{901, {L"1"}}, {902, {std::to_wstring(iOldType)}}, {909, {L"2"}}});
    }

    // A symbol of the component type at (x, y) with further records; the answer is the
    // function the import made (invalid when it made none).
    DMFunctionHandle place(ZefPage& onPage, int iType, const Records& records, int x = 4000, int y = 4000,
                           bool* pResult = nullptr)
    {
        // The instance lives only for this call. The function handle it returns refers to the
        // object in the database and stays usable afterwards.
        ZefSymbolInstance instance(&onPage);
        ZefEntry header =
            record(850, {std::to_wstring(x), std::to_wstring(y), L"0", std::to_wstring(iType), L"5", L"0"});
        EXPECT_TRUE(instance.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(instance.addEntry(e)) << r.first;
        }
        // The result is handed out and not expected to be true, because the rollback test needs an
        // import that fails.
        const bool bResult = instance.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db);
        if (pResult)
            *pResult = bResult;
        return instance.getFunctioHandle();
    }
    nlohmann::json objectOf(const DMHandleBase& h) const { return object(h.getObjectId()); }
};

} // namespace

TEST_F(DeviceSymbolInstance, RecordsBecomeOneFunction)
{
    ZefPage& p = page();
    // Reading the list against the checks: 11 gives property 20027, 13 gives 20011, 15 gives
    // 20024, and 16 the part number in 20100 with index 1. The names of record 851 lose their
    // outer blanks, so " A1" and "A2 " become A1 and A2. The two 852 records belong to these two
    // points in order.
    const DMFunctionHandle function = place(p, 1,
                                            {{853, {L"-K1"}},
                                             {10, {L"-K1"}},
                                             {851, {L" A1", L"A2 "}},
                                             {852, {L"4", L"7", L"0", L"0", L"0"}},
                                             {852, {L"1", L"7", L"0", L"0", L"0"}},
                                             {11, {L"230 V"}},
                                             {13, {L"Main contactor"}},
                                             {15, {L"Cabinet"}},
                                             {95, {L"1"}},
                                             {16, {L"3RT2015", L"1", L"", L"", L"0", L"", L"Contactor 9 A"}},
                                             {997018, {L"x"}}});
    // Without a function there is no object to read, so the test ends here.
    ASSERT_TRUE(function.isValid());
    const nlohmann::json o = objectOf(function);
    EXPECT_EQ(o["class"], "DMFunction");
    EXPECT_EQ(o["fctDefTag"], "100.1.2");
    EXPECT_EQ(o["mainFunction"], false);
    EXPECT_EQ(o["manualPlacementType"], 1); // page type 1
    EXPECT_EQ(o["connPointDesignations"], nlohmann::json::array({"A1", "A2"}));
    const nlohmann::json& props = o["properties"];
    EXPECT_EQ(props["20027.0"], "230 V");
    EXPECT_EQ(props["20011.0"].dump(), nlohmann::json({{"0", "Main contactor"}}).dump());
    EXPECT_EQ(props["20024.0"].dump(), nlohmann::json({{"0", "Cabinet"}}).dump());
    EXPECT_EQ(props["40220.0"].dump(), nlohmann::json({{"0", "F05"}}).dump());
    EXPECT_EQ(props["20100.1"], "3RT2015");
    EXPECT_FALSE(o["fullName"].empty());
    // The project article of the part number, completed from the record.
    const auto articles = objects("DMArticle");
    // The part number leads to exactly one article in the project, and the last field of record 16
    // becomes its property 22002.
    ASSERT_EQ(articles.size(), 1u);
    EXPECT_EQ(articles[0]["properties"]["22002.0"], "Contactor 9 A");
}

TEST_F(DeviceSymbolInstance, ComponentTypeChoosesPlacementAndMainFunction)
{
    struct Case {
        int iType;
        int iOldPageType;
        const char* pszTag;
        bool bMain;
        int iManualPlacement;
    };
    // Type 153 appears twice with the same tag: on page type 22 its placement is -2, on page type
    // 1 it is 1. Type 151 gets -2 even on page type 1. Only 150 in this list makes a main
    // function.
    const Case cases[] = {
        {2, 1, "101.1.1", false, 1},      {150, 1, "6001.1.1", true, 1},  {152, 1, "101.5.1", false, 1},
        {153, 22, "6001.2.1", false, -2}, {153, 1, "6001.2.1", false, 1}, {151, 1, "100.5.1", false, -2},
        {254, 1, "7000.1.1", false, 7},   {250, 1, "6001.9.1", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        ZefPage& p = page(c.iOldPageType);
        const DMFunctionHandle function = place(p, c.iType, {{853, {L"-S1"}}});
        const nlohmann::json o = objectOf(function);
        EXPECT_EQ(o["fctDefTag"], c.pszTag);
        // The key can be absent, which counts as false.
        EXPECT_EQ(o.value("mainFunction", false), c.bMain);
        EXPECT_EQ(o["manualPlacementType"], c.iManualPlacement);
        // Only graphic symbols that are not fluid symbols go to the page's symbol list.
        const auto& symbols = p.getSymbolFunctions();
        // Types 254 and 250 share the placement 7, but 250 is a fluid symbol and must stay out of
        // the list. Counting, rather than searching, also catches a function entered twice.
        EXPECT_EQ(std::count(symbols.begin(), symbols.end(), function), c.iType == 254 ? 1 : 0);
    }
}

// Types 151 and 154 keep of their texts only the cross-reference text 20300: below the symbol
// for 151, upright beside it for 154 and for 151 when old parameter 1283 is set.
TEST_F(DeviceSymbolInstance, PairCrossReferenceTextKeepsOnlyTheContactTexts)
{
    struct Case {
        int iType;
        const wchar_t* psz1283; // null: the project has no parameter 1283
        EPoint location;
        int iAttachment;
        double dRotation;
    };
    // A parameter 1283 of 0 acts like a missing one: the text lies at (0, -8) with attachment 11.
    // With 1 it moves to (0, -5), attachment 6, and is turned by a quarter circle, pi / 2 in
    // radians. Type 154 takes this second form without the parameter.
    const Case cases[] = {{151, nullptr, EPoint(0, -8), 11, 0.0},
                          {151, L"0", EPoint(0, -8), 11, 0.0},
                          {151, L"1", EPoint(0, -5), 6, 1.5707963267948966},
                          {154, nullptr, EPoint(0, -5), 6, 1.5707963267948966}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iType << " " << (c.psz1283 ? EString(c.psz1283).toUtf8() : "-"));
        // The parameter list is static, so the value of the case before has to go; it is then set
        // ahead of the import that reads it.
        ZefSettings::s_ZefProjectParam.clearSettingList();
        if (c.psz1283)
            ZefSettings::s_ZefProjectParam.add(1283, ZEFPARAMDATA(0, c.psz1283, L""));
        ZefPage& p = page();
        const DMFunctionHandle function = place(p, c.iType, {{853, {L"-K2"}}});
        std::vector<nlohmann::json> texts;
        // The query covers the whole project, including texts of the earlier cases, hence the
        // filter by owner.
        for (const auto& t : objects("DMContextPropertyInstance"))
            if (t["owner"] == function.getObjectId())
                texts.push_back(t);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]["propId"], 20300);
        EXPECT_EQ(texts[0]["layer"], 440);
        EXPECT_EQ(texts[0]["attachment"], c.iAttachment);
        EXPECT_EQ(texts[0]["location"], nlohmann::json::array({c.location.getX(), c.location.getY()}));
        // A text that is not turned may have no rotation entry, so 0.0 stands in for it.
        EXPECT_EQ(texts[0].value("rotation", 0.0), c.dRotation);
    }
}

// The fluid craft (20466) follows the function definition the function has at the end of its
// import: placing a symbol used to write it before the function had its definition, so every
// function carried 0.
TEST_F(DeviceSymbolInstance, FluidCraftFollowsTheFinalFunctionDefinition)
{
    struct Case {
        int iType;
        const char* pszTag;
        int iCraft;
    };
    // Within 6001.3 to 6001.6 both variants share one craft: 6001.3.1 and 6001.3.2 give 2. For
    // 6001.9 the last number decides, .1 giving 2 and .4 giving 4. Definitions outside 6001 carry
    // 0, but the property is still written.
    const Case cases[] = {{180, "6001.3.1", 2}, {181, "6001.3.2", 2}, {184, "6001.4.1", 3}, {185, "6001.4.2", 3},
                          {192, "6001.6.1", 4}, {193, "6001.6.2", 4}, {188, "6001.5.1", 5}, {189, "6001.5.2", 5},
                          {250, "6001.9.1", 2}, {253, "6001.9.4", 4}, {254, "7000.1.1", 0}, {1, "100.1.2", 0}};
    // One page serves all cases; they are told apart by the handle each placement returns.
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        const nlohmann::json o = objectOf(place(p, c.iType, {{853, {L"-V1"}}}));
        EXPECT_EQ(o["fctDefTag"], c.pszTag);
        EXPECT_EQ(o["properties"]["20466.0"], c.iCraft);
    }
}

TEST_F(DeviceSymbolInstance, MultiPartTagAndMessageOfSingleParts)
{
    ZefPage& p = page();
    // A part of a multi-part device placed on its own is reported to the project list.
    place(p, 11, {{853, {L"-Q1"}}});
    // This one entry is the base for the last check of the test, which expects that the multi-part
    // device below adds none.
    EXPECT_EQ(MsgManagementState::entriesOf(m_db).size(), 1u);

    ZefSymbolInstance instance(&p);
    ZefEntry header = record(850, {L"400", L"400", L"0", L"255", L"7", L"0"});
    instance.addEntry(header);
    // Has to be set before the import. The given tag 203.1.1 then takes the place of the
    // definition that the component type would lead to.
    instance.setMultiPartFctDefTag(DMFctDefTag(203, 1, 1));
    ASSERT_TRUE(instance.importComponentWithTXN(p.getDmgDocumentHandle(), m_db));
    const nlohmann::json o = objectOf(instance.getFunctioHandle());
    EXPECT_EQ(o["fctDefTag"], "203.1.1");
    EXPECT_FALSE(o["properties"].contains("20021.0")); // 255, but a multi-part device
    // Still one: a symbol that carries a multi-part tag is not reported as a single part.
    EXPECT_EQ(MsgManagementState::entriesOf(m_db).size(), 1u);
}

TEST_F(DeviceSymbolInstance, Record95AndConnectionPointRecords)
{
    struct Case {
        std::wstring field;
        bool bFlag;
    };
    // The values 1 and 3 both set the flag; 0 and an empty field leave it unset. An empty field is
    // still taken as a record.
    for (const Case& c : {Case{L"1", true}, Case{L"3", true}, Case{L"0", false}, Case{L"", false}}) {
        SCOPED_TRACE(c.field);
        // Reading records needs no page, so the instances of this test have none; they are not
        // imported.
        ZefSymbolInstance instance(nullptr);
        ZefEntry e = record(95, {c.field});
        EXPECT_TRUE(instance.addEntry(e));
        EXPECT_EQ(instance.getRecord95Flag(), c.bFlag);
    }
    ZefSymbolInstance terminal(nullptr);
    ZefEntry header = record(850, {L"0", L"0", L"0", L"120", L"3", L"0"});
    // The header must go in first, because the component type 120 in it decides that the following
    // record 95 is refused.
    terminal.addEntry(header);
    ZefEntry e95 = record(95, {L"1"});
    EXPECT_FALSE(terminal.addEntry(e95)); // terminals read record 95 their own way

    ZefSymbolInstance instance(nullptr);
    // The four points come about in this order: 852 finds no point and makes an unnamed one of
    // kind 2, 851 adds the points named 1 and 2, and 206 copies the last of them with line type 5.
    // That is 1 + 2 + 1 = 4.
    ZefEntry early = record(852, {L"2", L"3"});
    ZefEntry names = record(851, {L"1", L"2"});
    ZefEntry line = record(206, {L"5"});
    // Holds the same content as the entry above, but goes to an instance without points, where the
    // record is taken and changes nothing.
    ZefEntry emptyCopy = record(206, {L"5"});
    ZefSymbolInstance empty(nullptr);
    EXPECT_TRUE(empty.addEntry(emptyCopy));
    EXPECT_TRUE(empty.getZefConnectionPointList().empty()); // 206 without points: ignored
    EXPECT_TRUE(instance.addEntry(early));                  // 852 before any 851: an unnamed point
    EXPECT_TRUE(instance.addEntry(names));
    EXPECT_TRUE(instance.addEntry(line)); // a copy of the last point
    const auto& points = instance.getZefConnectionPointList();
    // Ends the test on another count, as the points are read by index below.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].getName(), EString());
    EXPECT_EQ(points[0].getKind(), 2);
    // The point named 1 is not filled, since no record 852 followed the names; the earlier 852 was
    // used up by the unnamed point.
    EXPECT_FALSE(points[1].isFilled());
    // The copy keeps the name 2 of the point it was made from; only the line type comes from
    // record 206.
    EXPECT_EQ(points[3].getName(), EString(L"2"));
    EXPECT_EQ(points[3].getLineAttributes().getLineType(), 5);
}

TEST_F(DeviceSymbolInstance, ConnectionPointsWithSpecialFlagGetLogicalType9)
{
    ZefPage& p = page();
    // The first 852 record belongs to point 13, the second to point 14. The first field 257 leads
    // to logical type 9, the 4 to type 0, and the entries of the logical definition keep the order
    // of the points.
    const DMFunctionHandle function = place(
        p, 2, {{851, {L"13", L"14"}}, {852, {L"257", L"7", L"0", L"0", L"0"}}, {852, {L"4", L"7", L"0", L"0", L"0"}}});
    const nlohmann::json o = objectOf(function);
    ASSERT_TRUE(o.contains("logicalDefinition"));
    EXPECT_EQ(o["logicalDefinition"][0]["type"], 9);
    EXPECT_EQ(o["logicalDefinition"][1]["type"], 0);
}

// Connection-point names of record 851 that the device does not get are named with the device:
// when the symbol variant numbers a point beyond the points the records give (its other names
// are given), and when the counts differ (none is). The internal checks stay as they were.
TEST_F(DeviceSymbolInstance, NamesTheConnectionPointNamesItDoesNotGive)
{
    // A library of the project whose symbol 1 has a variant 1 with two terminals: the left one
    // numbered 5, the right one 0.
    const EString file = EString::fromUtf8(::testing::TempDir() + "names_" + std::to_string(::getpid()));
    // The library is a real file. The process number in its name keeps test runs that go on at the
    // same time from using the same one.
    const DbDatabaseId library = EsSymbolLibrary::create(file, EsSymbolLibrarySettings());
    // Makes the library known to the project, so that the import can find the symbol by its
    // numbers.
    DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(m_db, L"NAMES", library);
    SymbolHandle symbol = DMSymbol::create(library, false, 2147483647);
    // The symbol and variant numbers set here must agree with the symbol data given to the
    // instance in the loop, or the import would not reach this variant.
    symbol.setId(1);
    SymbolVariantHandle variant = DMSymbolVariant::create(library, false, 2147483647);
    variant.setVariantIdx(1);
    // With two names the number 5 points past the last of them; with three names the two terminals
    // of the variant no longer match the count.
    variant.addGraphTermDef(DMGraphTermDef(5, EPoint(0.0, 0.0), 8));
    variant.addGraphTermDef(DMGraphTermDef(0, EPoint(10.0, 0.0), 2));
    symbol.insertVariant(variant);

    struct Case {
        std::vector<std::wstring> names;
        const char* message; // what the message says after the device's place
        nlohmann::json designations;
        int checkLine; // the internal check of the case
    };
    // In the first case, the number 5 is counted from 0 and reported as point 6. Name A is lost
    // and B is kept, so the device still gets one designation. In the second case, 3 names meet 2
    // terminals, so no name is given and the designations are absent.
    const Case cases[] = {
        {{L"A", L"B"},
         ": its symbol variant numbers that point 6, beyond the connection points the old file gives (2).",
         nlohmann::json::array({"B"}),
         844},
        {{L"A", L"B", L"C"},
         ", as the counts of its connection points differ (the old file: 3, its symbol variant: 2).",
         nullptr,
         851},
    };
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkLine);
        // Cleared for each case, so that the counts of one message and one internal check hold for
        // this device alone.
        EHostLog::clear();
        ZefSymbolInstance instance(&p);
        ZefEntry header = record(850, {L"400", L"400", L"0", L"255", L"1", L"1"});
        instance.addEntry(header);
        ZefEntry names = record(851, c.names);
        instance.addEntry(names);
        // Both settings come before the import: the tag makes the symbol a multi-part device, the
        // symbol data leads it to the variant in the library.
        instance.setMultiPartFctDefTag(DMFctDefTag(203, 1, 1));
        instance.setMultiPartSymbolData(DMSymbolData(1, 1, 1));
        ASSERT_TRUE(instance.importComponentWithTXN(p.getDmgDocumentHandle(), m_db));
        const nlohmann::json o = objectOf(instance.getFunctioHandle());
        // Absent designations are read as a null value, which equals the nullptr of the second
        // case.
        EXPECT_EQ(o.value("connPointDesignations", nlohmann::json()), c.designations) << o.dump();
        const auto messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        const std::string text = messages[0].text.toUtf8();
        EXPECT_EQ(messages[0].severity, 1);
        // Searching backwards from position 0 can only match at the very start, so this checks how
        // the message begins.
        EXPECT_EQ(text.rfind("The connection-point name", 0), 0u) << text;
        EXPECT_NE(text.find(std::string(c.message)), std::string::npos) << text;
        const auto checks = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
        // The internal check is still recorded beside the readable message, once per device. Its
        // line differs between the two cases and so shows which of the checks was reached.
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].line, c.checkLine);
    }
    // The library is closed before it is removed. The final removal from the file system takes an
    // error code, so a file that is already gone raises no exception.
    EsSymbolLibrary::close(library);
    EsSymbolLibrary::remove(file, true, false);
    std::error_code error;
    std::filesystem::remove(ELocalPath::resolve(EsSymbolLibrary::libraryFileName(file)), error);
}

TEST_F(DeviceSymbolInstance, HostExceptionRollsBackOnlyThatDevice)
{
    ZefPage& p = page();
    // Each flag starts with the opposite of the expected result, so a result that is not written
    // is noticed.
    bool bFirst = false, bSecond = true, bThird = false;
    place(p, 1, {{853, {L"-K1"}}, {15, {L"A"}}}, 400, 400, &bFirst);
    // Record 15 is written as property 20024, so the fault strikes while the second device is
    // imported. The third has no record 15 and does not write that property from it.
    Q7Faults::arm("property:20024");
    place(p, 1, {{853, {L"-K2"}}, {15, {L"B"}}}, 800, 400, &bSecond);
    place(p, 1, {{853, {L"-K3"}}}, 1200, 400, &bThird);
    EXPECT_TRUE(bFirst);
    // The failure comes back as a result of false; the exception itself does not leave the import,
    // and the page can go on with the next device.
    EXPECT_FALSE(bSecond);
    EXPECT_TRUE(bThird);
    // The devices K1 and K3 remain. A third function here would mean that the failed device left a
    // partly filled one behind.
    EXPECT_EQ(objects("DMFunction").size(), 2u);
}
