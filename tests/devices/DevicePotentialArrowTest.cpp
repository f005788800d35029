// Potential arrows become interruption points with a connection breaker beside them; long
// names that clash when shortened are shortened together and reported; an old connection
// point of type 0 becomes a connection breaker. Checked through the project database.
#include "../project/PageTestSupport.h"

#include "devices/ZefAnbindungsPunkt.h"
#include "devices/ZefIPNameParser.h"
#include "devices/ZefPotentialArrowInstance.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <objhandles/Q7Faults.h>
#include <services/HostServices.h>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

// Places one arrow or connection point at a time on a new page. The name parser, the parameters,
// the messages and the set of names to shorten are static, so they are reset for each test.
class DevicePotentialArrow : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        // A whole project import sets the name format of interruption points from its structure
        // records; these pages start from the module's own, whatever an import before them set.
        s_ipNameParser = ZefIPNameParser();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        // The name parsers keep the formats of the last project imported in this process (one
        // without plant, for instance); these names are read in the parser's own formats.
        s_ipNameParser = ZefIPNameParser();
        importProjectHeader({});
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(m_db));
        MsgManagementState::clear();
        // In these tests the set is filled by hand. A name left in it would make a later arrow
        // with that name be shortened.
        ZefPotentialArrowInstance::s_ipNamesToShorten.clear();
        m_page = &importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
    }
    void TearDown() override
    {
        // Comes first, so that a fault still armed after a test that stopped early cannot strike
        // while the page is taken down or in the next test.
        Q7Faults::reset();
        ZefPotentialArrowInstance::s_ipNamesToShorten.clear();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        ZefProjectMessageManager::getInstance()->setProjectHandle(ProjectHandle());
        PageTestBase::TearDown();
    }

    // Either handle can be invalid: the breaker if the direction does not fit the symbol, and both
    // if the host creates no object.
    struct Placed {
        InterruptionPointHandle point;
        SymbolReferenceHandle breaker;
    };
    // A potential arrow of an old symbol number at (4000, 4000) with further records.
    Placed place(int n, const Records& records)
    {
        ZefPotentialArrowInstance arrow(m_page);
        ZefEntry header = record(850, {L"4000", L"4000", L"0", L"0", std::to_wstring(n), L"0"});
        EXPECT_TRUE(arrow.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(arrow.addEntry(e)) << r.first;
        }
        // The import reports success even if the host fails to create the point or the breaker, so
        // the tests have to look at the handles for the outcome.
        EXPECT_TRUE(arrow.importComponentWithTXN(m_page->getDmgDocumentHandle(), m_db));
        return {arrow.getInterruptionPoint(), arrow.getConnectionBreaker()};
    }
    nlohmann::json objectOf(const DMHandleBase& h) const { return object(h.getObjectId()); }

    ZefPage* m_page = nullptr;
};

nlohmann::json point(double x, double y) { return nlohmann::json::array({x, y}); }

} // namespace

// Needs no page, because shortenLongName is static. The name part begins after the dash; what
// stands before it, such as "=A1+B2", is not counted and stays. A prefix without = or + is no such
// part, so "K1-" uses up three of the nineteen characters.
TEST(PotentialArrowNames, LongNamesAreCutAfterNineteenCharactersOfTheirNamePart)
{
    struct Case {
        const wchar_t* pszName;
        bool bCut;
        const wchar_t* pszShortened;
        const wchar_t* pszCut;
    };
    const Case cases[] = {
        {L"ABCDEFGHIJKLMNOPQR", false, L"ABCDEFGHIJKLMNOPQR", L""},                        // 18 characters
        {L"ABCDEFGHIJKLMNOPQRSTUV", true, L"ABCDEFGHIJKLMNOPQRS", L"ABCDEFGHIJKLMNOPQRS"}, // no dash
        {L"=A1+B2-POTENTIAL_NAME_LONG_1", true, L"=A1+B2-POTENTIAL_NAME_LONG", L"POTENTIAL_NAME_LONG"},
        {L"+B2-POTENTIAL_NAME_LONG_1", true, L"+B2-POTENTIAL_NAME_LONG", L"POTENTIAL_NAME_LONG"},
        {L"-POTENTIAL_NAME_LONG_1", true, L"-POTENTIAL_NAME_LONG", L"POTENTIAL_NAME_LONG"},
        // a name before the dash belongs to the name part
        {L"K1-POTENTIAL_NAME_LONG", true, L"K1-POTENTIAL_NAME_L", L"K1-POTENTIAL_NAME_L"},
        {L"=A1-POTENTIAL_SHORT", false, L"=A1-POTENTIAL_SHORT", L""},
        // a dash at the end is no separator
        {L"ABCDEFGHIJKLMNOPQRST-", true, L"ABCDEFGHIJKLMNOPQRS", L"ABCDEFGHIJKLMNOPQRS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.pszName).toUtf8());
        // The name is shortened in place, and the second argument receives the cut name part
        // without its prefix. It stays empty when nothing was cut.
        EString name = c.pszName;
        EString cut;
        EXPECT_EQ(ZefPotentialArrowInstance::shortenLongName(name, cut), c.bCut);
        EXPECT_EQ(name, EString(c.pszShortened));
        EXPECT_EQ(cut, EString(c.pszCut));
    }
}

TEST_F(DevicePotentialArrow, DirectionsPlaceTheConnectionBreaker)
{
    struct Case {
        int n;
        int iDirection;
        bool bBreaker;
        EPoint offset;
    };
    // Each symbol number accepts one direction: 1 for -287, 3 for -286, 4 for -285 and 2 for -284.
    // The breaker then stands 4 mm from the point, so -287 with direction 1 puts it at (100, 174).
    // Another direction, or 0, gives no breaker, while the point itself is still created.
    const Case cases[] = {
        {-287, 1, true, EPoint(0, 4)}, {-286, 3, true, EPoint(0, -4)}, {-286, 2, false, EPoint()},
        {-285, 4, true, EPoint(4, 0)}, {-284, 2, true, EPoint(-4, 0)}, {-284, 1, false, EPoint()},
        {-287, 0, false, EPoint()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " direction " << c.iDirection);
        const Placed placed = place(c.n, {{284, {std::to_wstring(c.iDirection), L"0"}}, {853, {L"-L1"}}});
        const nlohmann::json ip = objectOf(placed.point);
        EXPECT_EQ(ip["class"], "DMInterruptionPoint");
        EXPECT_EQ(ip["location"], point(100, 170));
        EXPECT_EQ(ip["symbol"], 8); // the potential arrow of library 0
        // Stops the test on a mismatch, so that the lines below never read the object of an
        // invalid handle.
        ASSERT_EQ(placed.breaker.isValid(), c.bBreaker);
        if (!c.bBreaker)
            continue;
        const nlohmann::json breaker = objectOf(placed.breaker);
        EXPECT_EQ(breaker["class"], "DMSymbolReference");
        EXPECT_EQ(breaker["library"], 0);
        EXPECT_EQ(breaker["symbol"], 255);
        EXPECT_EQ(breaker["variant"], 0);
        EXPECT_EQ(breaker["location"], point(100 + c.offset.getX(), 170 + c.offset.getY()));
        // The breaker belongs to the page and not to the interruption point, so the two are
        // separate objects there.
        EXPECT_EQ(breaker["owner"], m_page->getPageHandle().getObjectId());
    }
}

TEST_F(DevicePotentialArrow, PropertySetSortIdAndAlternativeSymbol)
{
    struct Case {
        Records records;
        int iSet; // 0: the set was not chosen
        int iSortId;
        bool b24020;
        EPoint location;
        int iSymbol;
    };
    // Record 284 decides the property set: values 2 and 1 give 10, 3 and 2 give 15, and 0 and 0
    // choose none. Record 26 gives the sort id, which is 1 without it; the value 0 also marks the
    // point with property 24020. Record 997048 switches to the alternative symbol only with the
    // value 1, which moves y from 170 to 162.
    const Case cases[] = {
        {{{284, {L"2", L"1"}}}, 10, 1, false, EPoint(100, 170), 8},
        {{{284, {L"0", L"0"}}}, 0, 1, false, EPoint(100, 170), 8},
        {{{284, {L"3", L"2"}}}, 15, 1, false, EPoint(100, 170), 8},
        {{{26, {L"3"}}}, 0, 3, false, EPoint(100, 170), 8},
        {{{26, {L"0"}}}, 0, 0, true, EPoint(100, 170), 8},
        // the alternative symbol of -287 sits 8 mm lower and is symbol 10
        {{{997048, {L"1"}}, {997004, {L"x"}}, {997010, {L"y"}}}, 0, 1, false, EPoint(100, 162), 10},
        {{{997048, {L"0"}}}, 0, 1, false, EPoint(100, 170), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iSet << " " << c.iSortId);
        const Placed placed = place(-287, c.records);
        const nlohmann::json ip = objectOf(placed.point);
        EXPECT_EQ(ip.value("propertyInstanceSet", 0), c.iSet);
        EXPECT_EQ(ip["sortId"], c.iSortId);
        EXPECT_EQ(ip["properties"].contains("24020.0"), c.b24020);
        EXPECT_EQ(ip["location"], point(c.location.getX(), c.location.getY()));
        EXPECT_EQ(ip["symbol"], c.iSymbol);
    }
    // Parameter 1219 "0" keeps the first of a name from being marked.
    ZefSettings::s_ZefProjectParam.add(1219, ZEFPARAMDATA(0, L"0", L""));
    EXPECT_FALSE(objectOf(place(-287, {{26, {L"0"}}}).point)["properties"].contains("24020.0"));
    // A record the arrow does not know is refused with false and not silently taken.
    ZefPotentialArrowInstance arrow(m_page);
    ZefEntry other = record(28001, {L"1"});
    EXPECT_FALSE(arrow.addEntry(other));
}

TEST_F(DevicePotentialArrow, ClashingLongNamesAreShortenedTogetherAndReported)
{
    const EString first = L"=A1-POTENTIAL_NAME_LONG_AAA";
    const EString second = L"=A1-POTENTIAL_NAME_LONG_BBB";
    // The set holds the full names as they come in record 853. Only an arrow whose full name is in
    // it is shortened, however long other names are.
    ZefPotentialArrowInstance::s_ipNamesToShorten = {first, second};
    const Placed a = place(-286, {{853, {first}}, {10, {L"-POTENTIAL_NAME_LONG_AAA"}}});
    const Placed b = place(-286, {{853, {second}}, {10, {L"-POTENTIAL_NAME_LONG_BBB"}}});
    // A name that clashes with none stays whole.
    const Placed c = place(-286, {{853, {L"=A1-POTENTIAL_NAME_LONG_CCC"}}, {10, {L"-POTENTIAL_NAME_LONG_CCC"}}});
    // Both names are equal after the cut to "POTENTIAL_NAME_LONG", and so the two points carry one
    // common name.
    for (const Placed* p : {&a, &b})
        EXPECT_EQ(p->point.getIdentName(), EString(L"=A1-POTENTIAL_NAME_LONG"));
    EXPECT_EQ(c.point.getIdentName(), EString(L"=A1-POTENTIAL_NAME_LONG_CCC"));
    const auto entries = MsgManagementState::entriesOf(m_db);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 4);
    // The text gives the visible tag of record 10 before and after the cut, separated by a bar,
    // and not the full name.
    EXPECT_EQ(entries[0].text, EString(L"-POTENTIAL_NAME_LONG_AAA|-POTENTIAL_NAME_LONG"));
    EXPECT_EQ(entries[0].object, a.point.getDbObjectId());
    EXPECT_EQ(entries[1].object, b.point.getDbObjectId());

    // A visible tag that is already short changes without a message.
    MsgManagementState::clear();
    // Replaces the whole set. The full name is still shortened here, but the visible tag is
    // already 19 characters after its dash, so there is no change to report.
    ZefPotentialArrowInstance::s_ipNamesToShorten = {L"=A1-POTENTIAL_NAME_LONG_DDD"};
    const Placed d = place(-286, {{853, {L"=A1-POTENTIAL_NAME_LONG_DDD"}}, {10, {L"-POTENTIAL_NAME_LONG"}}});
    EXPECT_EQ(d.point.getIdentName(), EString(L"=A1-POTENTIAL_NAME_LONG"));
    EXPECT_TRUE(MsgManagementState::entriesOf(m_db).empty());
}

TEST_F(DevicePotentialArrow, OldConnectionPointOfType0BecomesAConnectionBreaker)
{
    struct Case {
        const wchar_t* psz119; // null: no record 119
        bool bBreaker;
    };
    // The first value of record 119 decides. 0 and 16 give a breaker, 2 gives none, and without
    // the record the point is treated like type 0.
    for (const Case& c : {Case{L"0", true}, Case{L"16", true}, Case{L"2", false}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.psz119 ? c.psz119 : L"-");
        ZefAnbindungsPunkt connection(m_page);
        ZefEntry header = record(850, {L"4000", L"4000", L"0", L"0", L"-255", L"0"});
        EXPECT_TRUE(connection.addEntry(header));
        if (c.psz119) {
            ZefEntry e = record(119, {c.psz119, L"7", L"0", L"0", L"0", L"0"});
            EXPECT_TRUE(connection.addEntry(e));
        }
        ZefEntry other = record(852, {L"1"});
        EXPECT_FALSE(connection.addEntry(other));
        // Succeeds for type 2 as well: creating no breaker is a normal result and not a failed
        // import. The record refused above does not stop it either.
        EXPECT_TRUE(connection.importComponentWithTXN(m_page->getDmgDocumentHandle(), m_db));
        ASSERT_EQ(connection.getConnectionBreaker().isValid(), c.bBreaker);
        if (!c.bBreaker)
            continue;
        const nlohmann::json o = objectOf(connection.getConnectionBreaker());
        EXPECT_EQ(o["class"], "DMSymbolReference");
        EXPECT_EQ(o["library"], 0);
        EXPECT_EQ(o["symbol"], 255);
        EXPECT_EQ(o["location"], point(100, 170));
    }
}

// Direction 3 fits -286, so both objects would normally be created. The first fault hits the point
// and the second the breaker.
TEST_F(DevicePotentialArrow, HostFailureGivesTheAssertionAndTheImportGoesOn)
{
    EHostLog::clear();
    Q7Faults::arm("create:DMInterruptionPoint", Q7FaultAction::Invalid);
    EXPECT_FALSE(place(-286, {{284, {L"3", L"0"}}}).point.isValid());
    Q7Faults::arm("create:DMSymbolReference", Q7FaultAction::Invalid);
    EXPECT_FALSE(place(-286, {{284, {L"3", L"0"}}}).breaker.isValid());
    Q7Faults::reset();
    const auto traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    // Exactly two traces: a missing point does not lead to a second assertion about the breaker,
    // and the first fault no longer acts during the second placement.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0], EString(L"VEMASSERT (hIP.isValid()) failed"));
    EXPECT_EQ(traces[1], EString(L"VEMASSERT (hConnectionBreaker.isValid()) failed"));
    const auto entries = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    // The line reported with each assertion is part of the expected result, as is its text, so a
    // change to either must be made here too.
    EXPECT_EQ(entries[0].line, 217);
    EXPECT_EQ(entries[1].line, 370);
}
