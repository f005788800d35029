// The constant tables of boxes, device end terminals, PLC texts and potential arrows.
#include <gtest/gtest.h>

#include "devices/ZefBoxKindTable.h"
#include "devices/ZefBoxPropertyTextTable.h"
#include "devices/ZefGeraeteEndKlmTable.h"
#include "devices/ZefPlcPointTypeTable.h"
#include "devices/ZefPotentialArrowTable.h"
#include "devices/ZefSpsOrientationTable.h"

// The expected row count is a fixed number, so adding or removing a row of the table means
// changing it here too; the cases below sample nine of the eleven rows.
TEST(DeviceBoxTables, BoxKindsByOldSymbolNumber)
{
    ASSERT_EQ(g_zefBoxKindTableSize, 11u);
    struct Case {
        int n;
        ZefBoxObject object;
        short layer;
        unsigned handling;
        int placement;
    };
    // Rows that look alike differ in one field: -21 and -20 share layer, handling and placement,
    // but -20 makes no object. -22, -14 and -10 are all box functions on layer 305 and differ only
    // in their handling.
    const Case cases[] = {
        {-105, ZefBoxObject::GroupSymbol, 0, 0, 0},
        {-94, ZefBoxObject::LocationBox, 307, 0, 0},
        {-22, ZefBoxObject::BoxFunction, 305, eBoxArticlesToPage, 0},
        {-21, ZefBoxObject::BoxFunction, 310, eBoxPanelCaption, 8},
        {-20, ZefBoxObject::None, 310, eBoxPanelCaption, 8},
        {-19, ZefBoxObject::MacroBox, 308, 0, 0},
        {-14, ZefBoxObject::BoxFunction, 305, eBoxPlugDefinition, 0},
        {-12, ZefBoxObject::BoxFunction, 306, eBoxPlc, 3},
        {-10, ZefBoxObject::BoxFunction, 305, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ZefBoxKindRow* pRow = zefBoxKindOf(c.n);
        // ASSERT ends the whole test here, because the lines below read through the pointer; the
        // cases after a missing number are then not run.
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->eObject, c.object);
        EXPECT_EQ(pRow->sLayer, c.layer);
        EXPECT_EQ(pRow->uHandling, c.handling);
        EXPECT_EQ(pRow->iManualPlacementType, c.placement);
    }
    // A number in a gap between rows answers null and not a neighbouring row.
    EXPECT_EQ(zefBoxKindOf(-15), nullptr);
}

TEST(DeviceBoxTables, PropertyTextSetsAndTheirCodes)
{
    ASSERT_EQ(g_zefBoxPropertySetTableSize, 22u);
    // Pairs of property-instance code and predefined set, where 0 means no set. The set follows
    // from the whole code, not from single bits: 128 gives 15 and 132 gives 16, but 136 (128 + 8)
    // gives 0.
    const int sets[][2] = {{0, 1},    {1, 5},    {4, 2}, {85, 14}, {128, 15}, {147, 15}, {211, 15},
                           {132, 16}, {215, 16}, {2, 0}, {8, 0},   {136, 0},  {216, 0},  {300, 0}};
    for (const auto& s : sets) {
        SCOPED_TRACE(s[0]);
        EXPECT_EQ(zefBoxPropertySetOf(s[0]), s[1]);
    }

    ASSERT_EQ(g_zefBoxTextLayoutTableSize, 8u);
    const ZefBoxTextLayoutRow* pRow = zefBoxTextLayoutOf(0);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->iReferencePoint, 1);
    // A row that exists can still hold cells without a position, so bSet has to be looked at as
    // well as the row pointer.
    EXPECT_FALSE(pRow->aCells[0].bSet);
    // These values reach the page in the DeviceBox test with code 8: two quarter turns and
    // remaining code 0 put the first text at (-1.5, -0.5) with attachment 7 and docking 16.
    const ZefBoxTextLayoutCell& cell = pRow->aCells[2];
    EXPECT_TRUE(cell.bSet);
    EXPECT_EQ(cell.dX, -1.5);
    EXPECT_EQ(cell.dY, -0.5);
    EXPECT_EQ(cell.iAttachment, 7);
    EXPECT_EQ(cell.iDocking, 16);
    EXPECT_TRUE(cell.bReverse);
    EXPECT_FALSE(cell.bCentred);
    pRow = zefBoxTextLayoutOf(19);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->iReferencePoint, 6);
    EXPECT_EQ(pRow->aCells[7].iAttachment, 6);
    EXPECT_TRUE(pRow->aCells[7].bCentred);
    EXPECT_EQ(zefBoxTextLayoutOf(18)->aCells[5].dX, -1.5);
    // Null is a normal answer here; a box whose remaining code has no row, such as 32, keeps the
    // default text position.
    EXPECT_EQ(zefBoxTextLayoutOf(4), nullptr);

    // The order of the rows matters: texts are chained in table order from 20010 to 20024, and a
    // cell with bReverse starts the chain at 20024 instead.
    ASSERT_EQ(g_zefBoxTextTableSize, 7u);
    EXPECT_EQ(g_zefBoxTextTable[0].uPropertyId, 20010);
    EXPECT_EQ(g_zefBoxTextTable[0].sLayer, 400);
    EXPECT_EQ(g_zefBoxTextTable[3].uPropertyId, 20901);
    EXPECT_EQ(g_zefBoxTextTable[3].sIndex, 1);
    EXPECT_EQ(g_zefBoxTextTable[6].uPropertyId, 20024);
    EXPECT_EQ(g_zefBoxTextTable[6].sLayer, 503);
}

TEST(DeviceBoxTables, PlcPointTypesGiveTheirFunctionDefinitions)
{
    // The rows of types 0, 5 and 6 are one row of the old table.
    ASSERT_EQ(g_zefPlcPointTypeTableSize, 20u);
    // Each triple is type, group, id. Neither result can be computed from the type: 256 gives
    // group 3 but 512 gives group 2, and 515 gives id 4 while 260 gives id 8.
    const int types[][3] = {{0, 1, 1},   {6, 1, 1},   {4, 1, 5},    {256, 3, 1}, {260, 3, 8},
                            {512, 2, 1}, {515, 2, 4}, {1024, 4, 2}, {1026, 4, 4}};
    for (const auto& t : types) {
        SCOPED_TRACE(t[0]);
        const ZefPlcPointTypeRow* pRow = zefPlcPointTypeOf(t[0]);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->sGroup, t[1]);
        EXPECT_EQ(pRow->sId, t[2]);
    }
    // 7 and 261 come directly after the known types 6 and 260, so a lookup that rounds down to the
    // nearest row would fail here.
    EXPECT_EQ(zefPlcPointTypeOf(7), nullptr);
    EXPECT_EQ(zefPlcPointTypeOf(261), nullptr);
}

TEST(DeviceBoxTables, PlcCardOrientations)
{
    ASSERT_EQ(g_zefSpsOrientationTableSize, 4u);
    // The two rows checked in full mirror each other: -323 has its InH origin part in X and runs
    // along negative Y, -321 has it in Y and runs along positive X.
    const ZefSpsOrientationRow* p323 = zefSpsOrientationOf(-323);
    ASSERT_NE(p323, nullptr);
    EXPECT_EQ(p323->iFormatParameter, 1438);
    EXPECT_EQ(p323->dOriginXInH, 1.0);
    EXPECT_EQ(p323->dOriginY, -8.0);
    EXPECT_EQ(p323->dDirectionY, -1.0);
    EXPECT_TRUE(p323->bReversed);
    const ZefSpsOrientationRow* p321 = zefSpsOrientationOf(-321);
    ASSERT_NE(p321, nullptr);
    EXPECT_EQ(p321->iFormatParameter, 1433);
    EXPECT_EQ(p321->dOriginX, 8.0);
    EXPECT_EQ(p321->dOriginYInH, -1.0);
    EXPECT_EQ(p321->dDirectionX, 1.0);
    EXPECT_FALSE(p321->bReversed);
    // The format parameters do not follow the order of the numbers: -320 to -323 give 1436, 1433,
    // 1437 and 1438.
    EXPECT_EQ(zefSpsOrientationOf(-320)->iFormatParameter, 1436);
    EXPECT_EQ(zefSpsOrientationOf(-322)->iFormatParameter, 1437);
    EXPECT_EQ(zefSpsOrientationOf(-324), nullptr);
}

TEST(DeviceBoxTables, DeviceEndTerminalNumbers)
{
    // Ten rows answer the eleven numbers below, so a row can serve more than one number.
    ASSERT_EQ(g_zefGeraeteEndKlmTableSize, 10u);
    // The number each is imported as: without and with a full tag that names a terminal (":").
    struct Case {
        int n;
        unsigned kind;
        int renumber;
        int key;
        int importedAs;
        int importedAsWithTerminal;
    };
    // A potential candidate whose tag names a terminal is imported 9 higher: -300 becomes -291 and
    // -297 becomes -288. A renumbering goes first, so -306 is -331 either way. A function
    // definition key leaves the import number alone: -332 has key -330 and stays -332.
    const Case cases[] = {
        {-332, eEndTerminalBoxConnection, 0, -330, -332, -332},
        {-331, eEndTerminalBoxConnection, 0, -329, -331, -331},
        {-329, eEndTerminalBoxConnection, 0, 0, -329, -329},
        {-321, eEndTerminalPlc | eEndTerminalPlcCard, 0, -320, -321, -321},
        {-307, 0, -331, 0, -331, -331},
        {-306, eEndTerminalPotentialCandidate, -331, 0, -331, -331},
        {-305, eEndTerminalBoxConnection, 0, 0, -305, -305},
        {-302, eEndTerminalPlc, 0, -301, -302, -302},
        {-300, eEndTerminalPotentialCandidate, 0, 0, -300, -291},
        {-297, eEndTerminalPotentialCandidate, 0, 0, -297, -288},
        {-290, 0, 0, -288, -290, -290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ZefGeraeteEndKlmRow* pRow = zefGeraeteEndKlmOf(c.n);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->uKind, c.kind);
        EXPECT_EQ(pRow->iRenumberTo, c.renumber);
        EXPECT_EQ(pRow->iFctDefKey, c.key);
        EXPECT_EQ(zefGeraeteEndKlmImportNumber(c.n, false), c.importedAs);
        EXPECT_EQ(zefGeraeteEndKlmImportNumber(c.n, true), c.importedAsWithTerminal);
    }
    // Numbers without a row pass through unchanged even with a terminal in the tag: -296 stays,
    // although its neighbour -297 would become -288.
    for (int n : {-333, -328, -319, -308, -296, -287}) {
        EXPECT_EQ(zefGeraeteEndKlmOf(n), nullptr) << n;
        EXPECT_EQ(zefGeraeteEndKlmImportNumber(n, true), n) << n;
    }
}

TEST(DeviceBoxTables, PotentialArrowDirections)
{
    ASSERT_EQ(g_zefPotentialArrowDirectionTableSize, 3u);
    // Directions 1 to 3 give 1 + 4 * direction, so 2 gives 9. Any other direction tried here falls
    // back to 1; 4 does not continue the series to 17.
    EXPECT_EQ(zefPotentialArrowSetBase(1), 5);
    EXPECT_EQ(zefPotentialArrowSetBase(2), 9);
    EXPECT_EQ(zefPotentialArrowSetBase(3), 13);
    EXPECT_EQ(zefPotentialArrowSetBase(0), 1);
    EXPECT_EQ(zefPotentialArrowSetBase(4), 1);

    ASSERT_EQ(g_zefConnectionBreakerTableSize, 4u);
    // A breaker is found by symbol number and direction together. Its offset is 4 along one axis:
    // up in Y for direction 1, down for 3, negative X for 2 and positive X for 4.
    const ZefConnectionBreakerRow* pUp = zefConnectionBreakerOf(-286, 1);
    ASSERT_NE(pUp, nullptr);
    EXPECT_EQ(pUp->dX, 0.0);
    EXPECT_EQ(pUp->dY, 4.0);
    EXPECT_EQ(zefConnectionBreakerOf(-287, 3)->dY, -4.0);
    EXPECT_EQ(zefConnectionBreakerOf(-284, 4)->dX, 4.0);
    EXPECT_EQ(zefConnectionBreakerOf(-285, 2)->dX, -4.0);
    // Number and direction both occur in the table, but in different rows, so the pair has no
    // offset.
    EXPECT_EQ(zefConnectionBreakerOf(-286, 2), nullptr);
    EXPECT_EQ(zefConnectionBreakerOf(-284, 1), nullptr);
}
