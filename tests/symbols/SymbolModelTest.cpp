// The old symbol-library model record by record: what the list, a symbol and a variant take,
// the geometry of terminals (quarter turns, scaling, clones) and the classification of
// symbols, without a host library.

#include "ZefRecord.h"

#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5SymbolVariante.h"

#include <corekit/EHostLog.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An empty library list with one symbol in it, the setup that most tests below feed with records.
// No host library is opened: the list gets a default handle and a null pointer.
struct Model {
    explicit Model(bool standard = false)
        : list(V5SymbolList::createObject(SymbolLibraryHandle(), nullptr, standard)),
          symbol(V5Symbol::createObject(0, list.get(), false, false))
    {}
    // Feeds records to the symbol; answers the last answer.
    bool feed(const std::vector<ZefEntry>& records)
    {
        // Stays false when no records are given. With several records only the answer to the last
        // one survives, so a test that needs the answer to each record calls addEntry itself.
        bool answer = false;
        // Each record is copied, so the symbol works on its own entry and the caller's vector
        // stays as it was.
        for (ZefEntry e : records)
            answer = symbol->addEntry(e);
        return answer;
    }
    // Must stay declared before the symbol. Members are built in this order, and the symbol's
    // creation is handed the raw pointer of the list; on destruction the order reverses, so the
    // symbol goes first.
    std::unique_ptr<V5SymbolList> list;
    std::unique_ptr<V5Symbol> symbol;
};

// Fields of a record 1111 in file order: x, y, then right, up, left, down. This is not the order
// of t() further down, which takes up, right, down, left. The four zeros at the end fill the
// record to ten fields, because a record with nine gives no terminal.
std::vector<std::wstring> terminal(int x, int y, int right, int up, int left, int down)
{
    return {std::to_wstring(x),
            std::to_wstring(y),
            std::to_wstring(right),
            std::to_wstring(up),
            std::to_wstring(left),
            std::to_wstring(down),
            L"0",
            L"0",
            L"0",
            L"0"};
}

TEST(SymbolModel, ListTakesHeaderRecordsOnly)
{
    std::unique_ptr<V5SymbolList> list(V5SymbolList::createObject(SymbolLibraryHandle(), nullptr, false));
    // The numbers 999 and 1014 lie just outside the header records, and 1100 already belongs to a
    // symbol. All rows go to the same list, whose stored values are read after the loop.
    struct Case {
        int number;
        std::wstring field;
        bool taken;
    } cases[] = {{1000, L"4000", true}, {1001, L"20260101", true}, {1002, L"1200", true}, {1003, L"12", true},
                 {1005, L"last", true}, {1012, L"first", true},    {1013, L"3", true},    {1100, L"1", false},
                 {999, L"x", false},    {1014, L"x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ZefEntry e = record(c.number, {c.field});
        EXPECT_EQ(list->addEntry(e), c.taken);
    }
    EXPECT_EQ(std::wstring(list->getVersion()), L"4000");
    EXPECT_EQ(list->GetAnzahlSymbole(), 12);
    EXPECT_EQ(std::wstring(list->getSymdat(0)), L"first"); // 1012 is index 0
    EXPECT_EQ(std::wstring(list->getSymdat(7)), L"last");  // 1005 is index 7

    // The log is emptied first so that the comparison below sees just the one assertion of
    // setSymdat. Index 7 is filled by record 1005 above, while index 8 is refused with a trace.
    EHostLog::clear();
    list->setSymdat(8, L"x");
    EXPECT_EQ(EHostLog::textsOf(EHostLogEntry::Kind::Assert), std::vector<EString>{L"VEMASSERT (0) failed"});
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Assert)[0].line, 3753);
}

TEST(SymbolModel, SymbolRecordsAndRecordsOfItsVariant)
{
    Model m;
    // The rows are fed to one symbol in this order, and the order is part of the test. Record 1111
    // is refused before 1105 has opened variant 0 and taken after it, and 997041 changes its
    // receiver at the same point.
    struct Case {
        int number;
        std::vector<std::wstring> fields;
        bool taken;
    } cases[] = {
        {1100, {L"17"}, true},
        {1101, {L"K1"}, true},
        {1103, {L"5"}, true},
        {1104, {L"3"}, true},
        {1112, {L"text"}, true},
        {997030, {L"4", L"coil"}, true},
        {997031, {L"65", L"A"}, true},
        {997033, {L"x"}, true},
        {997038, {L"101", L"2", L"4"}, true},
        {997041, {L"305"}, true},
        {997042, {L"2", L"1"}, true},
        // no variant open: a variant's record is not taken, a variant end closes nothing
        {1111, terminal(0, 0, 0, 1, 0, 0), false},
        {1150, {}, false},
        {4711, {L"x"}, false},
        {1105, {L"0"}, true},
        // inside the variant
        {1106, {L"1", L"2", L"0", L"1"}, true},
        {1111, terminal(0, 0, 0, 1, 0, 0), true},
        {997041, {L"VEMORA310"}, true},
        {4711, {L"x"}, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.number);
        ZefEntry e = record(c.number, c.fields);
        EXPECT_EQ(m.symbol->addEntry(e), c.taken);
    }
    EXPECT_EQ(m.symbol->getSymbolNumber(), 17);
    EXPECT_EQ(std::wstring(m.symbol->getName()), L"K1");
    // Record 1103 gives this flag. The kind below comes from the first field of 997030, whose
    // second field "coil" does not affect it.
    EXPECT_EQ(m.symbol->getBauteilflag(), 5);
    EXPECT_EQ(m.symbol->getKind(), 4);
    // 997041 outside a variant is the symbol's layer; inside it goes to the variant.
    EXPECT_EQ(m.symbol->getCurrentLayer(), 305);
    V5SymbolVariante* v = m.symbol->getSymbolVariante(0);
    ASSERT_NE(v, nullptr);
    // Record 1111 was fed twice, but the refused one left nothing behind, so the variant has one
    // terminal.
    EXPECT_EQ(v->getAnschlussSize(), 1);
}

TEST(SymbolModel, VariantRecordsWithTheirFieldCounts)
{
    Model m;
    // Record 1105 names the variant by its number, so the variant is fetched with 2 although it is
    // the only one opened.
    m.feed({record(1100, {L"1"}), record(1105, {L"2"})});
    V5SymbolVariante* v = m.symbol->getSymbolVariante(2);
    ASSERT_NE(v, nullptr);
    // These go straight to the variant, not through the symbol. All of them are answered with
    // true, including the short 1109 and the 1111 of nine fields: the answer says that the record
    // number is known, not that something was stored.
    const std::vector<ZefEntry> records = {
        record(1108, {L"10", L"20"}),
        record(1109, {L"30"}), // 1109 too short: unchanged
        record(1109, {L"40", L"480"}),
        record(1111, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}), // nine fields: no terminal
        record(1111, {L"100", L"-40", L"0", L"1", L"0", L"0", L"7", L"8", L"9", L"10"}),
        record(1111, {L"50", L"60", L"1", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"11", L"-12"}),
        record(997039, {L"3"}),
        record(1110002, {L"2", L"0", L"0", L"40", L"40"}),
    };
    for (ZefEntry e : records)
        EXPECT_TRUE(v->addEntry(e));
    EXPECT_EQ(v->getExtent1108()[0], 10);
    EXPECT_EQ(v->getExtent1109()[0], 40);
    EXPECT_EQ(v->getExtent1109()[1], 480);
    // Three records 1111 were fed, and the one with nine fields gave no terminal.
    ASSERT_EQ(v->getAnschlussSize(), 2);
    // Terminals are ordered by x, then y: the one at x = 50 comes first.
    EXPECT_EQ(v->getTerminals()[0].x, 50);
    EXPECT_EQ(v->getTerminals()[0].right, 1);
    EXPECT_EQ(v->getTerminals()[0].textX, 11);
    EXPECT_EQ(v->getTerminals()[0].textY, -12);
    EXPECT_EQ(v->getTerminals()[1].up, 1);
    // Fields 6 to 9 of the record become values 0 to 3, so the tenth field, 10, is the last value.
    // Fields 10 and 11 are the text position; this record ends before them, so textX stays 0.
    EXPECT_EQ(v->getTerminals()[1].values[3], 10);
    EXPECT_EQ(v->getTerminals()[1].textX, 0);
    // The list keeps the file's order.
    EXPECT_EQ(v->getTerminalList()[0].x, 100);
    EXPECT_TRUE(v->containsGraphicalElements());
    ZefEntry unknown = record(1110020, {L"20"});
    EXPECT_FALSE(v->addEntry(unknown));
}

TEST(SymbolModel, PropertyPlacementsOfRecord997032)
{
    Model m;
    m.feed({record(1100, {L"1"}), record(1105, {L"0"})});
    V5SymbolVariante* v = m.symbol->getSymbolVariante(0);
    // The fields used here are 0 configuration, 1 reference point, 4 layer, 7 property id, 8 index
    // and 9 docking. Reference point 255 is stored as 0 and sets the master flag. Docking 17 gives
    // 16 and hidden, and 1 gives the default 8 and hidden, but 9 gives 8 and stays visible, so an
    // odd value alone does not hide. A layer may carry the prefix VEMORA.
    struct Case {
        std::vector<std::wstring> fields;
        int configuration, reference, propId, index, docking;
        bool master, hidden;
        short layer;
    } cases[] = {
        {{L"1", L"4", L"10", L"-20", L"VEMORA401", L"90", L"2", L"20010", L"0"}, 1, 4, 20010, 0, 8, false, false, 401},
        {{L"0", L"255", L"0", L"0", L"402", L"0", L"0", L"20011", L"2", L"32"}, 0, 0, 20011, 2, 32, true, false, 402},
        {{L"0", L"1", L"0", L"0", L"0", L"0", L"0", L"20012", L"0", L"17"}, 0, 1, 20012, 0, 16, false, true, 0},
        {{L"0", L"1", L"0", L"0", L"0", L"0", L"0", L"20012", L"0", L"1"}, 0, 1, 20012, 0, 8, false, true, 0},
        {{L"0", L"1", L"0", L"0", L"0", L"0", L"0", L"20012", L"0", L"9"}, 0, 1, 20012, 0, 8, false, false, 0},
        // a short record: the missing fields read as 0
        {{L"2"}, 2, 0, 0, 0, 8, false, false, 0},
    };
    for (Case& c : cases) {
        ZefEntry e = record(997032, c.fields);
        EXPECT_TRUE(v->addEntry(e));
    }
    // Has to stop the test on a mismatch, since the loop below advances an iterator once per case
    // and would otherwise run past the end. Placements are kept in the order of their records.
    ASSERT_EQ(v->getPropertyPlacements().size(), std::size(cases));
    auto placement = v->getPropertyPlacements().begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        EXPECT_EQ(placement->m_iConfiguration, c.configuration);
        EXPECT_EQ(placement->m_cReferencePoint, c.reference);
        EXPECT_EQ(placement->m_bMaster, c.master);
        EXPECT_EQ(placement->m_uPropId, c.propId);
        EXPECT_EQ(placement->m_sPropIndex, c.index);
        EXPECT_EQ(placement->m_iDockingStyle, c.docking);
        EXPECT_EQ(placement->m_Attributes.isHidden(), c.hidden);
        EXPECT_EQ(placement->m_Attributes.getLayer(), c.layer);
        ++placement;
    }
    EXPECT_TRUE(v->containsManualPropertyInstances());
    // The variant has neither terminals nor graphics here; the placements alone make it count as
    // not empty.
    EXPECT_TRUE(v->isNonEmptyVariant());
}

TEST(SymbolModel, ASecondVariantOfANumberReplacesTheFirst)
{
    Model m;
    m.feed({record(1100, {L"1"}), record(1105, {L"1"}), record(1111, terminal(0, 0, 0, 1, 0, 0))});
    ASSERT_EQ(m.symbol->getSymbolVariante(1)->getAnschlussSize(), 1);
    m.feed({record(1105, {L"1"})});
    // The variant is fetched again instead of being kept in a pointer from before, because the
    // second record 1105 put a new one in its place. The terminal of the first variant is gone
    // with it, and the number of variants stays 1.
    EXPECT_EQ(m.symbol->getSymbolVariante(1)->getAnschlussSize(), 0);
    EXPECT_EQ(m.symbol->getVariants().size(), 1u);
    // A number that does not convert opens variant 0.
    m.feed({record(1105, {L"x"})});
    EXPECT_NE(m.symbol->getSymbolVariante(0), nullptr);
}

TEST(SymbolModel, StandardLibraryKeepsTheFileOrderOfTerminals)
{
    for (bool standard : {false, true}) {
        SCOPED_TRACE(standard);
        Model m(standard);
        // The points are (10, 5), (10, -5) and (0, 0). Sorted by x and then y they give the y
        // values 0, -5, 5; in file order they give 5, -5, 0. Two points share x = 10 so that the
        // second sort key is tested too.
        m.feed({record(1100, {L"1"}), record(1105, {L"0"}), record(1111, terminal(10, 5, 0, 1, 0, 0)),
                record(1111, terminal(10, -5, 0, 1, 0, 0)), record(1111, terminal(0, 0, 0, 1, 0, 0))});
        std::vector<int> ys;
        for (const gfkanbindung& t : m.symbol->getSymbolVariante(0)->getTerminals())
            ys.push_back(t.y);
        EXPECT_EQ(ys, standard ? (std::vector<int>{5, -5, 0}) : (std::vector<int>{0, -5, 5}));
    }
}

TEST(SymbolModel, ClassificationOfStandardAndOtherSymbols)
{
    // In a standard library the kind decides both type and layer. In another library the flag
    // takes part: with kind 1, the flags 100, 112, 133 and 150 give the types 9, 10, 11 and 12,
    // and the layer is 300 in all these rows. Kind 9 appears in both groups and gives 13 on layer
    // 305 or 12 on layer 300.
    struct Case {
        bool standard;
        int kind;
        int flag;
        int type;
        short layer;
    } cases[] = {
        {true, 1, 0, 7, 300},     {true, 9, 0, 13, 305},    {true, 3, 0, 0, 311},
        {false, 9, 0, 12, 300},   {false, 1, 100, 9, 300},  {false, 1, 112, 10, 300},
        {false, 1, 133, 11, 300}, {false, 1, 138, 11, 300}, {false, 1, 150, 12, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.flag));
        Model m(c.standard);
        // No record 997041 is fed, so the layer checked below follows from the classification and
        // is not one read from a record.
        m.feed(
            {record(1100, {L"1"}), record(997030, {std::to_wstring(c.kind)}), record(1103, {std::to_wstring(c.flag)})});
        EXPECT_EQ(m.symbol->getSymbolType(), c.type);
        EXPECT_EQ(m.symbol->getCurrentLayer(), c.layer);
    }
}

TEST(SymbolModel, DummyNamesAndEmptyVariants)
{
    Model m;
    // The name suggests a dummy when it is an underscore followed by the symbol's own number, here
    // 17. With the same number, "_18" does not.
    m.feed({record(1100, {L"17"}), record(1101, {L"_17"}), record(1105, {L"0"})});
    EXPECT_TRUE(m.symbol->isNameSuggestingADummy());
    EXPECT_FALSE(m.symbol->hasNonEmptyVariants());
    m.feed({record(1101, {L"_18"})});
    EXPECT_FALSE(m.symbol->isNameSuggestingADummy());
    // Variant 0 is still open, as the name record in between did not close it, so this placement
    // lands there. One field is enough to make the variant count as not empty.
    m.feed({record(997032, {L"0"})});
    EXPECT_TRUE(m.symbol->hasNonEmptyVariants());
}

// ---------------------------------------------------------------- terminal geometry

struct Turn {
    // Must be 1, 2 or 3, since the test uses it minus one as an index into the table of expected
    // extents.
    int quarters;
    gfkanbindung before;
    gfkanbindung after;
};

// Takes the directions in the order up, right, down, left, unlike terminal(), which takes them in
// record order.
gfkanbindung t(int x, int y, int up, int right, int down, int left)
{
    gfkanbindung g;
    g.x = x, g.y = y, g.up = up, g.right = right, g.down = down, g.left = left;
    return g;
}

TEST(SymbolModel, QuarterTurnsOfTerminalsWithTheirStubs)
{
    // One quarter turn maps (x, y) to (y, -x) and turns up to left. With a single direction the
    // end of the stub is turned, not the terminal point. Three quarters for up at (100, 0): the
    // stub end (100, -160) becomes (160, 100), and taking off the new right stub of 80 leaves (80,
    // 100). Down to right: (0, 40) becomes (40, 0), less 80 gives (-40, 0).
    const Turn cases[] = {
        // up: the stub end (y - 160) turns and the new left stub is taken off again (x + 80)
        {1, t(100, 0, 1, 0, 0, 0), t(-80, -100, 0, 0, 0, 1)},
        {2, t(100, 0, 1, 0, 0, 0), t(-100, 160, 0, 0, 1, 0)},
        {3, t(100, 0, 1, 0, 0, 0), t(80, 100, 0, 1, 0, 0)},
        {1, t(0, 40, 0, 1, 0, 0), t(40, 80, 1, 0, 0, 0)},
        // down has no stub; turned right it is given one
        {1, t(0, 40, 0, 0, 1, 0), t(-40, 0, 0, 1, 0, 0)},
        {2, t(0, 40, 0, 0, 0, 1), t(0, -40, 0, 1, 0, 0)},
        // two directions: no stub steps, and both directions turn
        {1, t(10, 20, 1, 0, 1, 0), t(20, -10, 0, 1, 0, 1)},
        {3, t(10, 20, 1, 1, 0, 0), t(-20, 10, 0, 1, 1, 0)},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(std::to_string(c.quarters) + ": " + std::to_string(c.before.x) + "," + std::to_string(c.before.y));
        Model m;
        const gfkanbindung& b = c.before;
        // The directions are handed over by name because the two helpers order them differently.
        m.feed({record(1100, {L"1"}), record(1105, {L"0"}),
                record(1111, terminal(b.x, b.y, b.right, b.up, b.left, b.down)), record(1108, {L"3", L"7"}),
                record(1109, {L"11", L"13"})});
        V5SymbolVariante* v = m.symbol->getSymbolVariante(0);
        v->rotate(c.quarters);
        const gfkanbindung& a = v->getTerminals().front();
        EXPECT_EQ(a.x, c.after.x);
        EXPECT_EQ(a.y, c.after.y);
        EXPECT_EQ(a.up, c.after.up);
        EXPECT_EQ(a.right, c.after.right);
        EXPECT_EQ(a.down, c.after.down);
        EXPECT_EQ(a.left, c.after.left);
        // The extent (3, 7) of record 1108 turned by one, two and three quarters. It turns as a
        // plain point with its signs, without any stub.
        const int expected1108[3][2] = {{7, -3}, {-3, -7}, {-7, 3}};
        EXPECT_EQ(v->getExtent1108()[0], expected1108[c.quarters - 1][0]);
        EXPECT_EQ(v->getExtent1108()[1], expected1108[c.quarters - 1][1]);
        // The extent (11, 13) of record 1109 behaves like a size: odd quarter turns swap its two
        // values, a half turn leaves them, and no sign changes.
        EXPECT_EQ(v->getExtent1109()[0], c.quarters == 2 ? 11 : 13);
    }
}

TEST(SymbolModel, ScalingCloningAndTheContactImage)
{
    Model m;
    m.feed({record(1100, {L"1"}), record(1105, {L"0"}), record(1106, {L"1", L"2", L"3", L"1"}),
            record(1111, terminal(100, 0, 0, 1, 0, 0)), record(1111, terminal(41, 0, 1, 0, 0, 0)),
            record(997032, {L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"20010", L"0"}), record(997039, {L"2"}),
            record(1108, {L"10", L"20"}), record(1109, {L"10", L"20"}),
            record(1110001, {L"1", L"0", L"0", L"100", L"0"})});
    V5SymbolVariante* v = m.symbol->getSymbolVariante(0);
    // Cloned before the resize below, so the copy keeps the unscaled terminals from which the
    // contact image is made later. The caller owns the clone.
    std::unique_ptr<V5SymbolVariante> copy(v->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getVariantNumber(), 0);
    EXPECT_EQ(copy->getAnschlussSize(), 2);
    EXPECT_TRUE(copy->containsGraphicalElements());
    // Not copied: placements and the terminal list.
    EXPECT_FALSE(copy->containsManualPropertyInstances());
    EXPECT_TRUE(copy->getTerminalList().empty());

    v->resize(0.75, 0.6);
    // up at x = 100: stub to y = -160, scaled to -96, stub back: 64; right at x = 41: 121 -> 91 -> 11
    EXPECT_EQ(v->getTerminals()[0].x, 11);
    EXPECT_EQ(v->getTerminals()[1].y, 64);
    EXPECT_EQ(v->getTerminals()[1].x, 75);
    EXPECT_EQ(v->getExtent1108()[0], 8); // floor(7.5 + 0.5)
    EXPECT_EQ(v->getExtent1108()[1], 12);
    EXPECT_EQ(v->getExtent1109()[0], 6); // both by the y factor
    EXPECT_EQ(v->getExtent1109()[1], 12);

    std::unique_ptr<V5SymbolVariante> image(copy->makeContactImageContactor());
    ASSERT_NE(image, nullptr);
    // The image of variant 0 gets the number 16.
    EXPECT_EQ(image->getVariantNumber(), 16);
    EXPECT_EQ(image->getAnschlussSize(), 2);
    // the up terminal at (100, 0) turns left, the right one up
    bool left = false, up = false;
    // Looks for the directions instead of fixed indices, because the turn moves the points and
    // with them the sorted order.
    for (const gfkanbindung& g : image->getTerminals()) {
        left = left || g.left;
        up = up || g.up;
    }
    EXPECT_TRUE(left && up);
}

TEST(SymbolModel, StubCorrectionOfATerminalPoint)
{
    // Up steps 160 towards negative y, right and left step 80 along x. Down and a terminal with
    // two directions do not step. With outward false the sign is reversed, so an outward and an
    // inward step cancel each other, which turning and scaling rely on.
    struct Case {
        gfkanbindung terminal;
        bool outward;
        int x, y;
    } cases[] = {
        {t(0, 0, 1, 0, 0, 0), true, 0, -160}, {t(0, 0, 1, 0, 0, 0), false, 0, 160}, {t(0, 0, 0, 1, 0, 0), true, 80, 0},
        {t(0, 0, 0, 0, 0, 1), true, -80, 0},  {t(0, 0, 0, 0, 1, 0), true, 0, 0},    {t(0, 0, 1, 1, 0, 0), true, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at the origin makes the result equal to the step itself.
        int x = 0, y = 0;
        V5SymbolVariante::correctGraphTermPos(x, y, c.terminal, c.outward);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(SymbolModel, ConnectionTextPositionFromTheOffset)
{
    // The second value of record 1109 matters for direction 1: at 479 the text is at y = 2.5, from
    // 480 on at 4.05. Direction 8 mirrors x and uses attachment 9. The rotated flag turns the text
    // for directions 1 and 4 but not for 8, whose result is the same with and without it.
    struct Case {
        char direction;
        bool rotated;
        int extent1109;
        EPoint offset;
        double x, y;
        int attachment;
        bool turned;
    } cases[] = {
        {1, false, 479, EPoint(2.5, 1.25), 2.5, 2.5, 7, false},
        {1, false, 480, EPoint(2.5, 1.25), 2.5, 4.05, 7, false},
        {4, false, 0, EPoint(2.5, 1.25), 2.5, -0.9, 7, false},
        {8, false, 0, EPoint(2.5, 1.25), -2.5, 1.25, 9, false},
        {2, false, 0, EPoint(2.5, 1.25), 2.5, 1.25, 7, false},
        {1, true, 0, EPoint(2.5, 1.25), -2.5, 3.25, 7, true},
        {4, true, 0, EPoint(2.5, 1.25), -2.5, -0.25, 9, true},
        {8, true, 0, EPoint(2.5, 1.25), -2.5, 1.25, 9, false},
        // whole old units only: 2.31 mm is 92.4 units, which becomes 92 (2.3 mm)
        {2, false, 0, EPoint(2.31, 1.3), 2.3, 1.3, 7, false},
    };
    for (const Case& c : cases) {
        // The char is converted to its number here, so the trace shows 1, 2, 4 or 8 and not a
        // control character.
        SCOPED_TRACE(std::to_string(c.direction) + (c.rotated ? " turned" : ""));
        Model m;
        m.feed({record(1100, {L"1"}), record(1105, {L"0"}), record(1109, {L"0", std::to_wstring(c.extent1109)})});
        V5SymbolVariante* v = m.symbol->getSymbolVariante(0);
        // The offset is stored in the variant and read by the call below, so it has to be set
        // first.
        v->setAktAnschlTextPos(c.offset);
        EPoint p;
        int attachment = 0;
        // Starts at a value other than zero so that the cases without a turn pass only if the call
        // really writes 0.
        double angle = -1.0;
        v->getAnschlPosKorrektur(p, c.direction, attachment, angle, c.rotated);
        // A tolerance is needed because the offset goes through old units, 40 to the millimetre,
        // and back in floating point.
        EXPECT_NEAR(p.getX(), c.x, 1e-12);
        EXPECT_NEAR(p.getY(), c.y, 1e-12);
        EXPECT_EQ(attachment, c.attachment);
        EXPECT_EQ(angle != 0.0, c.turned);
    }
}

} // namespace
