// The stand-in's host operations for wiring: the block format writer's tokens, the line and
// shielding a placement draws over its logical area, connections and the terminal connection
// information, and the logical definition of terminals.
#include "StoreTestSupport.h"

#include <appshell/AfInterfaceManager.h>
#include <projmodel/ConnectionHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/TrmnConnectionInfoState.h>
#include <tagsyntax/EsFormatBase.h>
#include <wiretools/ConnectionTools.h>

#include <list>

// Compares what the host's wiring services hand back with exact strings, points and flags. The
// format writer test needs no store; the others run on a fixture that gives each a fresh store and
// afterwards restores the terminal connection state and the availability of its interface, which
// would otherwise carry over into later tests. Null handles are tried beside real ones, to show
// that they answer with an invalid handle or false.
TEST(WiringFormatWriter, EachElementIsOneDeterministicToken)
{
    // Each write appends to this one string, so the expected text lists the tokens in the order of
    // the calls.
    EString format;
    EsFormatElementBlockProperty cable(EPropDescr(20201, 0), EPropDescr(20040, 0));
    cable.write(format);
    EsFormatElementBlockProperty designation(EPropDescr(20201, 0), EPropDescr(31011, 0));
    // Shows up as the last field of the token: 1 here, 0 for the cable element that leaves it
    // unset.
    designation.setSuppressPropIfEmpty(true);
    designation.write(format);
    EsFormatElementSeparator lines(true, true, true, true);
    lines.setSepType(EsFormatElementSeparator::LineBreaks);
    lines.setNumChars(2);
    lines.write(format);
    // Characters that would end a token early are escaped.
    EsFormatElementSeparator text(true, true, true, true);
    text.setSepType(EsFormatElementSeparator::FreeText);
    // The text is a:b}{ followed by one backslash. The colon, both braces and the backslash each
    // get a backslash in front in the token.
    text.setFreeTextUnEscaped(L"a:b}{\\");
    text.write(format);
    EsFormatElementComment(L"VEMORA 5").write(format);
    EXPECT_EQ(format,
              EString(L"{p:20201.0:20040.0:0}{p:20201.0:31011.0:1}{s:2:2:}{s:4:0:a\\:b\\}\\{\\\\}{c:VEMORA 5}"));
}

class WiringHost : public StoreTest {
protected:
    void TearDown() override
    {
        // Restored here and not at the end of a test, because a failed ASSERT leaves the test body
        // early.
        TrmnConnectionInfoState::reset();
        AfInterfaceManager::getInstance()->setAvailable(L"ITrmnConnectionInfo", true);
        StoreTest::TearDown();
    }
};

TEST_F(WiringHost, TheEmbeddedLineAndShieldingSpanTheLogicalArea)
{
    const DbDatabaseId db = newProject();
    DMFunctionHandle cable = DMFunction::create(db, false, 2147483647L);
    cable.setLogicalArea(EPoint(0, 0), EPoint(50, 0));
    DmgLineHandle line = cable.getEmbeddedLine();
    ASSERT_TRUE(line.isValid());
    EXPECT_EQ(line.getEndPoint(), EPoint(50, 0));
    // Asked again it is the same line, following the area.
    cable.setLogicalArea(EPoint(0, 0), EPoint(20, 5));
    EXPECT_EQ(cable.getEmbeddedLine(), line);
    // The handle fetched before the change already shows the new end point, so callers need not
    // fetch the line again.
    EXPECT_EQ(line.getEndPoint(), EPoint(20, 5));
    EXPECT_EQ(cable.getGraphic(), line);

    DMFunctionHandle shield = DMFunction::create(db, false, 2147483647L);
    DmgShieldingHandle shielding = shield.getEmbeddedShielding();
    ASSERT_TRUE(shielding.isValid());
    // Without an area the shielding still has its two corner points, both at the origin.
    EXPECT_EQ(shielding.getArea(), (std::vector<EPoint>{EPoint(0, 0), EPoint(0, 0)})) << "no area yet";
    EXPECT_FALSE(DMFunctionHandle().getEmbeddedLine().isValid());
}

TEST_F(WiringHost, ConnectionsKeepTheirPropertiesAndWhetherTheyAreWiresOfACable)
{
    const DbDatabaseId db = newProject();
    ConnectionHandle connection = DMConnection::create(db, false, 2147483647L);
    ASSERT_TRUE(connection.isValid());
    EXPECT_FALSE(connection.isWireInCable());
    connection.setWireInCable(true);
    EXPECT_TRUE(connection.isWireInCable());
    // Takes the bare property number; the value is then found at index 0 of that property.
    EXPECT_TRUE(ConnectionTools::setPropertyEx(connection, 31015, L"5", true));
    EXPECT_EQ(connection.getPropertyText(EPropDescr(31015, 0)), EString(L"5"));
    ConnectionHandle none;
    EXPECT_FALSE(ConnectionTools::setPropertyEx(none, 31015, L"5", true));
}

TEST_F(WiringHost, ATerminalHasTheTwoConnectionPointsOfItsDefinition)
{
    const DbDatabaseId db = newProject();
    struct Case {
        const char* tag;
        int points;
    };
    const Case cases[] = {{"102.1.1", 2}, {"103.1.1", 2}, {"100.1.1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        DMFunctionHandle function = DMFunction::create(db, false, 2147483647L);
        function.setFctDef(0, DMFctDefTag(EString::fromUtf8(c.tag)), true);
        DMLogicalDefinition definition;
        // The answer and the count must agree: a definition without connection points answers
        // false and leaves the count at 0.
        EXPECT_EQ(function.getLogicalDefinition(definition), c.points > 0);
        EXPECT_EQ(definition.getConnPointsCount(), c.points);
    }
}

TEST_F(WiringHost, TerminalConnectionInformationAsConfigured)
{
    const DbDatabaseId db = newProject();
    DMFunctionHandle terminal = DMFunction::create(db, false, 2147483647L);
    ITrmnConnectionInfo::Entry target;
    target.terminalTarget = true;
    ITrmnConnectionInfo::Entry cable;
    cable.cableConnectionPoint = true;
    TrmnConnectionInfoState::setEntryOfEveryFunction(1, cable);
    // Index 0 is set for this terminal alone and index 1 for every function, while index 2 stays
    // unconfigured on purpose.
    TrmnConnectionInfoState::setEntry(terminal, 0, target);
    IAfInterface* created = AfInterfaceManager::getInstance()->createInstance(L"ITrmnConnectionInfo");
    ITrmnConnectionInfo* info = dynamic_cast<ITrmnConnectionInfo*>(created);
    ASSERT_NE(info, nullptr);
    std::list<ITrmnConnectionInfo::Entry> entries;
    info->getConnectionInfo(terminal, 0, entries);
    info->getConnectionInfo(terminal, 1, entries);
    // Each call appends to the same list, so the entries stand in the order 0, 1, 2. The
    // unconfigured index still adds one, with both flags false.
    info->getConnectionInfo(terminal, 2, entries);
    // Ends the use of info too, which is only another view of the same object. The entries are
    // values in the list and can still be read.
    created->release();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries.front().terminalTarget);
    EXPECT_TRUE(std::next(entries.begin())->cableConnectionPoint);
    EXPECT_FALSE(entries.back().terminalTarget || entries.back().cableConnectionPoint);
    // The request for the unconfigured index is recorded as well.
    EXPECT_EQ(TrmnConnectionInfoState::calls().size(), 3u);

    // An unavailable interface yields null, so there is nothing to release; TearDown makes it
    // available again.
    AfInterfaceManager::getInstance()->setAvailable(L"ITrmnConnectionInfo", false);
    EXPECT_EQ(AfInterfaceManager::getInstance()->createInstance(L"ITrmnConnectionInfo"), nullptr);
}
