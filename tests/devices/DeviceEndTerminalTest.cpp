// Device end terminals become potential definition points or functions by their old symbol
// number and device tag; PLC points get their addresses, connection points on a black box the
// variant of the box edge they sit on. Checked through the project database.
#include "../project/PageTestSupport.h"

#include "devices/ZefBoxInstance.h"
#include "devices/ZefGeraeteEndKlm.h"
#include "devices/ZefSpsInfoFormatManager.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <objhandles/Q7Faults.h>
#include <projmodel/BaseSymbolsState.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>

#include <algorithm>
#include <unistd.h>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

// Each test builds a page, feeds records to an end terminal through place(), imports it and reads
// the resulting object back from the project database as JSON. The old symbol number and the
// device tag decide whether a potential definition or a function comes out. Project parameters,
// the PLC text manager, the base symbol library and the armed host failures are process-wide, so
// the fixture clears them around each test.
class DeviceEndTerminal : public PageTestBase {
protected:
    // The base class goes first, as it provides the project that the header is imported into. The
    // parameter list is emptied before that import, so no setting of an earlier test takes part in
    // it.
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        ZefSettings::s_ZefProjectParam.clearSettingList();
        importProjectHeader({});
        ZefSpsInfoFormatManager::deinit();
    }
    // The own global state is undone before the base class takes down the project, in the reverse
    // order of SetUp.
    void TearDown() override
    {
        Q7Faults::reset();
        BaseSymbolsState::reset();
        ZefSpsInfoFormatManager::deinit();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        PageTestBase::TearDown();
    }

    // Each call imports a further page, so the cases of a table do not find each other's objects
    // on their page. The old type goes into record 902.
    ZefPage& page(int iOldType = 1)
    {
        return importPage({{901, {L"1"}}, {902, {std::to_wstring(iOldType)}}, {909, {L"2"}}});
    }

    // A device end terminal of an old symbol number at (x, y) with further records; answers the
    // host object it became.
    DMFunctionHandle place(ZefBaseDocument& document, int n, const Records& records, int x = 4000, int y = 4000)
    {
        ZefGeraeteEndKlm terminal(&document);
        // Record 850 has to come first: it carries the position in old units and, in field 4, the
        // old symbol number. The records of the caller follow in their given order.
        ZefEntry header = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", std::to_wstring(n), L"0"});
        EXPECT_TRUE(terminal.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(terminal.addEntry(e)) << r.first;
        }
        // The import runs once, after the last record. It is expected to succeed in every test,
        // even where the creation of a host object is made to fail.
        EXPECT_TRUE(terminal.importComponentWithTXN(document.getDmgDocumentHandle(), m_db));
        // A terminal becomes either a potential definition or a function. The potential definition
        // is asked first, and the function handle is the answer in the remaining cases.
        if (terminal.getPotentialDefinition().isValid())
            return terminal.getPotentialDefinition();
        return terminal.getFunctioHandle();
    }
    nlohmann::json objectOf(const DMHandleBase& h) const { return object(h.getObjectId()); }
};

} // namespace

// The full tags have no colon here, so the points stay potential definitions. The name decides the
// type: L1 gives 1, N gives 2 and PE gives 3, whichever of the symbol numbers was used. Names such
// as PEN or 24V leave the type property unset instead of writing 0.
TEST_F(DeviceEndTerminal, PotentialPointsNameTheirPotential)
{
    struct Case {
        int n;
        const wchar_t* pszVisible;
        const wchar_t* pszFull;
        int iType; // 31006; 0: not set
    };
    // A tag made of this single character has to give the same type 3 as the letters PE.
    const wchar_t aEarth[] = {0xE001, 0};
    const Case cases[] = {
        {-299, L"PE", L"PE", 3},   {-299, L"L1", L"L1", 1},   {-297, L"N", L"N", 2},     {-300, L"LN", L"LN", 0},
        {-298, aEarth, aEarth, 3}, {-298, L"PEN", L"PEN", 0}, {-297, L"24V", L"24V", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << EString(c.pszVisible).toUtf8());
        ZefPage& p = page();
        const DMFunctionHandle point = place(p, c.n, {{10, {c.pszVisible}}, {853, {c.pszFull}}});
        const nlohmann::json o = objectOf(point);
        EXPECT_EQ(o["class"], "DMPotentialDefinition");
        EXPECT_EQ(o["properties"]["33000.0"], EString(c.pszVisible).toUtf8());
        if (c.iType)
            EXPECT_EQ(o["properties"]["31006.0"], c.iType);
        else
            EXPECT_FALSE(o["properties"].contains("31006.0"));
        EXPECT_EQ(o["symbol"], 24); // the potential point of library 0
    }
}

// The numbers -298 and -299 also occur in the potential test. What differs is the full tag:
// "-X1:1" names a device and a connection point, so a DMFunction results, and the part after the
// colon becomes its designation.
TEST_F(DeviceEndTerminal, RenumberedPointsBecomeConnectionPoints)
{
    struct Case {
        int n;
        const wchar_t* pszFull;
        const wchar_t* pszVisible;
        const char* pszTag;
        const char* pszDesignation;
        int iSymbol;
    };
    const Case cases[] = {
        // a potential point whose full tag names a terminal: key -288
        {-298, L"-X1:1", L"1", "1301.1.1", "1", 20},
        // a protective-earth potential that became a connection point
        {-299, L"-X1:PE", L"PE", "1302.1.2", "PE", 20},
        // -306 and -307 are connection points on black boxes: key -329
        {-306, L"-X2:3", L"3", "1301.2.2", "3", 22},
        {-307, L"-X2:4", L"4", "1301.2.2", "4", 22},
        {-332, L"-X2:5", L"5", "1301.2.3", "5", 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ZefPage& p = page();
        const DMFunctionHandle function = place(p, c.n, {{853, {c.pszFull}}, {10, {c.pszVisible}}});
        const nlohmann::json o = objectOf(function);
        EXPECT_EQ(o["class"], "DMFunction");
        EXPECT_EQ(o["fctDefTag"], c.pszTag);
        EXPECT_EQ(o["mainFunction"], false);
        EXPECT_EQ(o["connPointDesignations"], nlohmann::json::array({c.pszDesignation}));
        EXPECT_EQ(o["symbol"], c.iSymbol);
    }
}

// The set number is not copied from the record: in record -290 a 1 gives set 5, a 7 gives set 8
// and a 9 gives set 1. Record 29 holds its number before a tab in one field; 3 stays 3, while 2
// ends at set 1, the same as with no record at all.
TEST_F(DeviceEndTerminal, SetNumberFromRecordsMinus290And29)
{
    struct Case {
        Records records;
        int iSet;
    };
    const Case cases[] = {
        {{{-290, {L"1"}}}, 5},    {{{-290, {L"9"}}}, 1},    {{{-290, {L"7"}}}, 8},
        {{{29, {L"3\t180"}}}, 3}, {{{29, {L"2\t180"}}}, 1}, {{}, 1},
    };
    for (const Case& c : cases) {
        ZefPage& p = page();
        // The tag record is added to a copy, because the table is constant.
        Records records = c.records;
        records.push_back({853, {L"-X3:1"}});
        const DMFunctionHandle function = place(p, -290, records);
        EXPECT_EQ(objectOf(function)["propertyInstanceSet"], c.iSet);
    }
    // Connection points on black boxes select set 0.
    ZefPage& p = page();
    // The same record that gives set 8 on -290 must not take effect on -330. The default of 0
    // accepts both a missing entry and a stored 0.
    EXPECT_EQ(objectOf(place(p, -330, {{-290, {L"7"}}})).value("propertyInstanceSet", 0), 0);

    // No document is needed, as the terminal only receives a record and is never imported. The
    // false answer is what lets the caller know that the record is still open.
    ZefGeraeteEndKlm terminal(nullptr);
    ZefEntry e90 = record(90, {L"1"});
    EXPECT_FALSE(terminal.addEntry(e90)) << "record 90 is reported by the component manager";
}

// A visible tag that starts with the colon shows the terminal alone, which sets 20051. When the
// visible tag repeats the full one, the property must be absent, not merely false.
TEST_F(DeviceEndTerminal, OnlyTerminalVisibleTagAndSuppressedTag)
{
    ZefPage& p = page();
    const DMFunctionHandle onlyTerminal = place(p, -288, {{853, {L"-X4:7"}}, {10, {L":7"}}});
    const nlohmann::json o = objectOf(onlyTerminal);
    EXPECT_EQ(o["properties"]["20051.0"], true);
    EXPECT_EQ(o["connPointDesignations"], nlohmann::json::array({"7"}));

    const DMFunctionHandle named = place(p, -288, {{853, {L"-X4:8"}}, {10, {L"-X4:8"}}});
    EXPECT_FALSE(objectOf(named)["properties"].contains("20051.0"));
}

// The point type splits into a group and a remainder: 1025 is 4 * 256 + 1 and leads to tag
// 300.4.3, and 513 is 2 * 256 + 1 and leads to 300.2.5. Both parts matter, since 512 and 513 share
// the group but get different tags.
TEST_F(DeviceEndTerminal, PlcPointsTakeTheirAddresses)
{
    struct Case {
        int iType;
        const wchar_t* pszFull;
        const char* pszTag;
        const char* pszAddress;
        const char* pszMaster;
        const char* pszDescription; // null: none
    };
    // The doubled backslash in the literals is a single character in the tag. For type 256 it
    // separates the master M1 from the address E1.0. A tag without it serves as address and master
    // alike. Type 0 is the one case here that gets no description.
    const Case cases[] = {
        {256, L"M1\\E1.0", "300.3.1", "E1.0", "M1", "E1.0"},
        {0, L"E2.0", "300.1.1", "E2.0", "E2.0", nullptr},
        {512, L"A4.1", "300.2.1", "A4.1", "A4.1", "A4.1"},
        {1025, L"AI1", "300.4.3", "AI1", "AI1", "AI1"},
        // group 2 without a master: the whole text is the address
        {513, L"M1\\A1.0", "300.2.5", "M1\\A1.0", "M1\\A1.0", "M1\\A1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        ZefPage& p = page();
        const DMFunctionHandle function =
            place(p, -302, {{853, {c.pszFull}}, {93, {std::to_wstring(c.iType)}}, {92, {L"Start"}}});
        const nlohmann::json o = objectOf(function);
        EXPECT_EQ(o["fctDefTag"], c.pszTag);
        EXPECT_EQ(o["properties"]["20400.0"], c.pszAddress);
        EXPECT_EQ(o["properties"]["20407.0"], c.pszMaster);
        EXPECT_EQ(o["properties"]["20402.0"], "Start");
        if (c.pszDescription)
            EXPECT_EQ(o["connPointDescriptions"], nlohmann::json::array({c.pszDescription}));
        else
            EXPECT_FALSE(o.contains("connPointDescriptions"));
    }
}

// Without record 92 the PLC text comes from the alternative records, and of the two given here
// 997021 wins over 997019. With none of them the property stays absent.
TEST_F(DeviceEndTerminal, PlcTextFallsBackAndAddressDisagreementIsTraced)
{
    ZefPage& p = page();
    const DMFunctionHandle alternative =
        place(p, -303, {{853, {L"E3.0"}}, {93, {L"1"}}, {997019, {L"first"}}, {997021, {L"Stop"}}});
    EXPECT_EQ(objectOf(alternative)["properties"]["20402.0"], "Stop");
    const DMFunctionHandle none = place(p, -303, {{853, {L"E3.1"}}, {93, {L"1"}}});
    EXPECT_FALSE(objectOf(none)["properties"].contains("20402.0"));

    // Empties the log, so that the count below covers this one terminal only.
    EHostLog::clear();
    // The tag says master M1 and record 94 says M2. The contradiction is traced, but the import
    // goes on and the master from the tag is kept.
    const DMFunctionHandle manual = place(p, -304, {{853, {L"M1\\E1.0"}}, {93, {L"256"}}, {94, {L"M2"}}});
    const auto traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], EString(L"VEMASSERT (m_esSpsManualMasterAddress == esMasterAddress) failed"));
    // The line stored with the entry is compared as well as its text, so moving this assertion in
    // its source has to be followed here.
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Assert)[0].line, 868);
    EXPECT_EQ(objectOf(manual)["properties"]["20407.0"], "M1");
}

// Before: an unknown PLC point type wrote the invalid tag 300.1.-1 into the project.
TEST_F(DeviceEndTerminal, UnknownPlcPointTypeKeepsTheFunctionsTag)
{
    ZefPage& p = page();
    EHostLog::clear();
    // Type 7 is group 0 with a remainder that has no tag of its own. The function is still
    // created, and exactly one assertion is traced.
    const DMFunctionHandle function = place(p, -301, {{853, {L"E5.0"}}, {93, {L"7"}}});
    EXPECT_EQ(objectOf(function)["fctDefTag"], "300.1.1"); // the company's tag of -301
    const auto traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], EString(L"VEMASSERT (false) failed"));
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Assert)[0].line, 286);
}

// The card text of record 27 is split at the colon: "Slot\n3:Q0" loses its line feed and gives
// card "Slot3" and connection point "Q0". Without a colon the whole text is the designation and
// 20406 stays unset. Without a card text the address takes the place of the designation.
TEST_F(DeviceEndTerminal, PlcCardPointsNameTheirConnectionPointFromTheCardText)
{
    struct Case {
        const wchar_t* pszCard; // null: no record 27
        const wchar_t* pszDescriptionText;
        int iType;
        const char* pszDesignation;
        const char* pszCardProperty; // 20406; null: not set
        const char* pszDescription;
    };
    // Of these types, 1 and 1024 take the description from record 360007. Type 256 ignores that
    // text and shows the address, and so does 1024 when the record is missing. Type 0 ends with an
    // empty description, which is still written as an entry.
    const Case cases[] = {
        {nullptr, nullptr, 512, "A2.0", nullptr, "A2.0"},
        {L"Card 1", nullptr, 0, "Card 1", nullptr, ""},
        {L"Slot\n3:Q0", L"Output", 1, "Q0", "Slot3", "Output"},
        {L"S:I0", L"Input", 1024, "I0", "S", "Input"},
        {L"S:I1", nullptr, 1024, "I1", "S", "A2.0"},
        {L"S:I2", L"Ignored", 256, "I2", "S", "A2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        ZefPage& p = page();
        Records records = {{853, {L"A2.0"}}, {93, {std::to_wstring(c.iType)}}};
        // A null leaves the record out altogether, which is a different input from a record with
        // an empty text.
        if (c.pszCard)
            records.push_back({27, {c.pszCard}});
        if (c.pszDescriptionText)
            records.push_back({360007, {c.pszDescriptionText}});
        const DMFunctionHandle function = place(p, -321, records);
        const nlohmann::json o = objectOf(function);
        EXPECT_EQ(o["connPointDesignations"], nlohmann::json::array({c.pszDesignation}));
        if (c.pszCardProperty)
            EXPECT_EQ(o["properties"]["20406.0"], c.pszCardProperty);
        else
            EXPECT_FALSE(o["properties"].contains("20406.0"));
        EXPECT_EQ(o["connPointDescriptions"], nlohmann::json::array({c.pszDescription}));
        EXPECT_EQ(o["manualPlacementType"], 3);
        // Its texts wait for the end of the import.
        EXPECT_EQ(ZefSpsInfoFormatManager::getInstance()->getEntries().count(function), 1u);
    }
}

// Variants 0 to 3 stand for the top, left, bottom and right edge. The old units are 40 to the
// millimetre with y counted downwards: x 4000 is 100 mm, and y 4400 is 110 mm, which lies at 160
// on the page.
TEST_F(DeviceEndTerminal, ConnectionPointsOnABlackBoxTakeTheVariantOfTheNearestEdge)
{
    struct Case {
        int x, y; // old units
        int n;    // -332 is placed in variant 1, -330 in variant 0
        int iChosen;
        double dY; // the terminal's y afterwards
    };
    // The box: 50 x 30 mm at (100, 170), widened on the logical page and resizable, so it
    // reaches from y 143.8 to 174.2 and from x 98 to 152.
    const Case cases[] = {
        {4000, 4400, -332, 1, 160},   // nearer the left edge
        {6000, 4400, -332, 3, 160},   // nearer the right edge
        {4800, 4000, -330, 0, 170},   // nearer the top edge
        {4800, 4800, -330, 2, 150},   // nearer the bottom edge
        {4800, 5048, -330, 2, 144.8}, // on the grown bottom edge: moved onto the box
        {9000, 4400, -332, 1, 160},   // outside the box: as placed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ZefPage& p = page();
        // The box has to be imported before the terminal and on the same page, as the terminal
        // looks for its edge during its own import.
        ZefBoxInstance box(&p);
        ZefEntry header = record(850, {L"4000", L"4000", L"0", L"0", L"-10", L"0"});
        ZefEntry size = record(101, {L"2000", L"1200", L"7", L"0", L"0", L"0", L"0"});
        box.addEntry(header);
        box.addEntry(size);
        ASSERT_TRUE(box.importComponentWithTXN(p.getDmgDocumentHandle(), m_db));
        const DMFunctionHandle terminal = place(p, c.n, {{853, {L"-A1:1"}}, {851, {L"1", L"2"}}}, c.x, c.y);
        const nlohmann::json o = objectOf(terminal);
        // The last case lies at x 225, beyond the right edge at 152, so variant 1 there is the
        // placed one and not a choice.
        EXPECT_EQ(o["variant"], c.iChosen);
        EXPECT_NEAR(o["location"][1].get<double>(), c.dY, 1e-9);
    }
}

// Each armed failure makes the host hand back an invalid object on creation. The terminal must
// trace this and still report a successful import, which place() checks; the handles it returns
// are of no use here and are dropped.
TEST_F(DeviceEndTerminal, HostFailureGivesTheAssertionAndTheImportGoesOn)
{
    ZefPage& p = page();
    EHostLog::clear();
    Q7Faults::arm("create:DMPotentialDefinition", Q7FaultAction::Invalid);
    place(p, -299, {{10, {L"PE"}}});
    // Armed only after the first terminal is done, so each terminal meets the failure of its own
    // class and the traces come in this order.
    Q7Faults::arm("create:DMFunction", Q7FaultAction::Invalid);
    place(p, -288, {{853, {L"-X1:1"}}});
    // Disarmed at once, so that the failures do not reach anything created later.
    Q7Faults::reset();
    const auto traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0], EString(L"VEMASSERT (hPotentialDef.isValid()) failed"));
    EXPECT_EQ(traces[1], EString(L"VEMASSERT (hFunction.isValid()) failed"));
    const auto entries = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    EXPECT_EQ(entries[0].line, 636);
    EXPECT_EQ(entries[1].line, 696);
}

// Old parameter 1894 (1 for yes) shows the PLC text that a PLC point's symbol shows (20402) as
// its second PLC text (20404), in texts of the point's own.
TEST_F(DeviceEndTerminal, PlcTextShowsAsSecondPlcTextWhenAsked)
{
    // The base symbol of -302 (symbol 32, variant 3) shows the PLC text.
    const EString file = EString::fromUtf8(::testing::TempDir() + "base_" + std::to_string(::getpid()));
    // The process id in the file name keeps test processes that run side by side from using the
    // same library file.
    const DbDatabaseId library = EsSymbolLibrary::create(file, EsSymbolLibrarySettings());
    SymbolHandle symbol = DMSymbol::create(library, false, 2147483647);
    // Id 32 and variant 3 have to match what -302 with type 1 is placed with; otherwise the import
    // would not find the text 20402 shown here.
    symbol.setId(32);
    SymbolVariantHandle variant = DMSymbolVariant::create(library, false, 2147483647);
    variant.setVariantIdx(3);
    symbol.insertVariant(variant);
    DMContextPropertyInstanceHandle shown = DMContextPropertyInstance::createEmbedded(variant);
    shown.setPropId(20402);
    // From here on the import looks up base symbols in this library. TearDown resets it for the
    // tests that follow.
    BaseSymbolsState::setLibrary(library);

    struct Case {
        const wchar_t* pszValue; // parameter 1894; null: none
        unsigned short uShown;   // the text the point shows; 0: the symbol's own
    };
    const Case cases[] = {{nullptr, 0}, {L"0", 0}, {L"1", 20404}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszValue ? EString(c.pszValue).toUtf8() : "none");
        // The parameter list outlives the loop pass, so it is emptied first; the case without a
        // parameter then really has none.
        ZefSettings::s_ZefProjectParam.clearSettingList();
        if (c.pszValue)
            ZefSettings::s_ZefProjectParam.add(1894, ZEFPARAMDATA(0, c.pszValue, L""));
        ZefPage& p = page();
        const DMFunctionHandle function = place(p, -302, {{853, {L"E1.0"}}, {93, {L"1"}}, {92, {L"Start"}}});
        const nlohmann::json o = objectOf(function);
        // The parameter affects only what is displayed. The PLC text itself stays stored under
        // 20402 in all three cases.
        EXPECT_EQ(o["properties"]["20402.0"], "Start");
        std::vector<int> own;
        for (const nlohmann::json& text : objectsOwnedBy("DMContextPropertyInstance", function.getObjectId()))
            own.push_back(text["propId"].get<int>());
        // Without the option other texts of the point are allowed, as long as none shows 20404.
        // With it, 20404 must be the only text the point owns, so a leftover 20402 would fail the
        // comparison.
        if (c.uShown == 0)
            EXPECT_EQ(std::count(own.begin(), own.end(), 20404), 0) << o.dump();
        else
            EXPECT_EQ(own, std::vector<int>({c.uShown})) << o.dump();
    }
}
