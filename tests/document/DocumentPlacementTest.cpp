// Which symbol of the base symbol library an old special symbol is placed with, where it
// stands, and the placement data a placed function gets.
#include "DocumentSupport.h"

#include "document/ZefSpecialSymbolTable.h"

#include <corekit/EHostLog.h>
#include <gtest/gtest.h>

using namespace zefdoc;

// Rows are checked by index and by address: findLastRow must return a pointer into the table
// itself, which tells apart two rows with the same key. The fixed indexes 0, 32, 33, 45, 93 and 94
// pin the order, so a row inserted or dropped before one of them shifts it and fails here.
TEST(DocumentSpecialSymbols, TableHas95RowsInOrderAndTheLastMatchWins)
{
    ASSERT_EQ(ZefSpecialSymbolTable::getRowCount(), 95);
    const ZefSpecialSymbolRow& first = ZefSpecialSymbolTable::getRow(0);
    EXPECT_EQ(first.iKey, -288);
    EXPECT_EQ(first.iSymbolId, 20);
    EXPECT_EQ(first.iVariant, 1);
    const ZefSpecialSymbolRow& last = ZefSpecialSymbolTable::getRow(94);
    EXPECT_EQ(last.iKey, 0);
    EXPECT_EQ(ZefSpecialSymbolTable::getRow(32).iKey, -314);
    EXPECT_EQ(ZefSpecialSymbolTable::getRow(93).iSymbolId, 333);
    for (int i = 0; i < ZefSpecialSymbolTable::getRowCount(); ++i) {
        EXPECT_EQ(ZefSpecialSymbolTable::getRow(i).iReserved, 0) << i;
        EXPECT_EQ(ZefSpecialSymbolTable::getRow(i).dDx, 0.0) << i;
    }
    // Keys that appear twice: the later row is found.
    EXPECT_EQ(ZefSpecialSymbolTable::findLastRow(-1310), &ZefSpecialSymbolTable::getRow(33));
    EXPECT_EQ(ZefSpecialSymbolTable::findLastRow(-331), &ZefSpecialSymbolTable::getRow(45));
    // A key without a row yields null, which callers have to handle; the placement test below
    // covers it with -400, shown as symbol 400.
    EXPECT_EQ(ZefSpecialSymbolTable::findLastRow(-400), nullptr);
}

// The flag alone separates the two cases of -22: 0 without it, 3 with it. Numbers such as -255 and
// -50 come back with the sign removed, others map to a different id, and old numbers may share
// one: -82 and -81 both give 14.
TEST(DocumentSpecialSymbols, SymbolIdsOfSmallNumbers)
{
    struct Case {
        int n;
        bool bFluid;
        int iSymbol;
    };
    const Case cases[] = {
        {-255, false, 255}, {-94, false, 2},  {-93, false, 4}, {-92, false, 7},  {-91, false, 6}, {-83, false, 5},
        {-82, false, 14},   {-81, false, 14}, {-22, false, 0}, {-22, true, 3},   {-14, true, 3},  {-10, false, 0},
        {-21, true, 11},    {-13, false, 1},  {-11, false, 1}, {-50, false, 50}, {-1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ZefSpecialSymbolTable::getSymbolIdOfSmallNumber(c.n, c.bFluid), c.iSymbol);
    }
}

namespace {

struct PlacementCase {
    int n;      // old symbol number
    int iAngle; // old angle
    int iType;  // old component type
    int v;      // variant argument of the placement
    ZefBaseDocument::RasterSize eRaster;
    int iSymbol;  // expected symbol in library 0
    int iVariant; // expected variant
    double dDy;   // expected offset above the position (mm)
};

} // namespace

// Each case goes the whole way: an 850 record is built, the component imports it, and the one
// reference is read back from the database JSON. Without a table row, as for -400, the symbol
// comes from the number and the variant from the old angle.
TEST(DocumentPlacement, SpecialSymbolsAreShownFromLibraryZeroWithTheirOffset)
{
    // For -291 the raster decides the offset: 4 mm with size 2, 5 mm with sizes 1 and 3. For -288
    // the variant argument 1 changes symbol 20 to 21, and component type 180 changes it to 26. For
    // -22 the type picks symbol 3 or 0, the same pair the flag picks in the test above.
    const PlacementCase cases[] = {
        {-288, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 20, 1, 0.0},
        {-291, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 20, 2, 4.0},
        {-291, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_1, 20, 2, 5.0},
        {-291, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_3, 20, 2, 5.0},
        {-288, 0, 0, 1, ZefBaseDocument::RASTER_SIZE_2, 21, 1, 0.0},
        {-288, 0, 180, 0, ZefBaseDocument::RASTER_SIZE_2, 26, 1, 0.0},
        {-290, 3, 251, 0, ZefBaseDocument::RASTER_SIZE_2, 26, 0, 0.0},
        {-313, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 20, 2, 4.0},
        {-1310, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 21, 1, 0.0},
        {-400, 2, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 400, 2, 0.0},
        {-22, 1, 180, 0, ZefBaseDocument::RASTER_SIZE_2, 3, 1, 0.0},
        {-22, 1, 99, 0, ZefBaseDocument::RASTER_SIZE_2, 0, 1, 0.0},
        {-255, 0, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 255, 0, 0.0},
        {-50, 3, 0, 0, ZefBaseDocument::RASTER_SIZE_2, 50, 3, 0.0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " type " << c.iType << " v " << c.v << " raster "
                                        << c.eRaster);
        // A new project per case keeps the database at one reference, which the size check relies
        // on.
        TestProject project;
        project.document->setFormatCharacter(L'4');
        project.document->setRaster(c.eRaster);
        TestPlacedComponent component(project.document.get(), false, c.v);
        // Fields 0 and 1 hold the old position, 3 the type, 4 the symbol number and 5 the angle.
        // An old unit is 0.025 mm and y counts down from the top of the 210 mm page: x 400 gives
        // 10 mm, y 40 gives 210 - 1 = 209 mm.
        ZefEntry entry = record(
            850, {L"400", L"40", L"0", std::to_wstring(c.iType), std::to_wstring(c.n), std::to_wstring(c.iAngle)});
        component.addEntry(entry);
        ASSERT_TRUE(component.importComponentWithTXN(project.hDocument, project.db));

        const std::vector<nlohmann::json> references = project.objects("DMSymbolReference");
        ASSERT_EQ(references.size(), 1u);
        const nlohmann::json& reference = references[0];
        EXPECT_EQ(reference["library"], 0);
        EXPECT_EQ(reference["symbol"], c.iSymbol);
        EXPECT_EQ(reference["variant"], c.iVariant);
        EXPECT_DOUBLE_EQ(px(reference["location"]), 10.0);
        EXPECT_DOUBLE_EQ(py(reference["location"]), 209.0 + c.dDy);
        EXPECT_EQ(reference["owner"], project.hDocument.getObjectId());
        EXPECT_EQ(reference["memberFlags"], nlohmann::json::array({false, true}));
    }
}

// Both queries take the variant argument, so one component covers a key with a row and one
// without, and no import is needed. Argument 0 finds the row of -291 and ignores the stored angle
// 3. The document keeps its default raster size 2, hence 209 + 4 = 213.
TEST(DocumentPlacement, VariantAndPositionQueriesUseTheSameRow)
{
    TestDocument document;
    document.setFormatCharacter(L'4');
    TestPlacedComponent component(&document, false);
    ZefEntry entry = record(850, {L"400", L"40", L"0", L"0", L"-291", L"3"});
    component.addEntry(entry);
    EXPECT_EQ(component.getWinkel(0), 2);
    EXPECT_EQ(component.getWinkel(5), 3); // no row of key -5291: the component's angle
    EXPECT_EQ(component.calcPosition(0), EPoint(10.0, 213.0));
    EXPECT_EQ(component.calcPosition(5), EPoint(10.0, 209.0));
}

// Page types 1 to 3 keep their number, 8 and 34 count as 1, and the other values tried, 5 and 0,
// give 7.
TEST(DocumentPlacement, PlacedFunctionGetsManualPlacementTypeFromThePageType)
{
    struct Case {
        char cPageType;
        int iExpected;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {8, 1}, {34, 1}, {5, 7}, {0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cPageType));
        TestProject project(c.cPageType);
        TestPlacedComponent component(project.document.get(), true);
        ZefEntry entry = record(850, {L"0", L"0", L"0", L"0", L"-400", L"0"});
        component.addEntry(entry);
        ASSERT_TRUE(component.importComponentWithTXN(project.hDocument, project.db));
        const std::vector<nlohmann::json> functions = project.objects("DMFunction");
        ASSERT_EQ(functions.size(), 1u);
        EXPECT_EQ(functions[0]["manualPlacementType"], c.iExpected);
    }
}

TEST(DocumentPlacement, InvalidReferenceIsReportedAndNothingIsPlaced)
{
    TestProject project;
    TestPlacedComponent component(project.document.get(), false);
    // The log is static and may still hold asserts of earlier tests; clearing it lets the size
    // check count this call alone.
    EHostLog::clear();
    SymbolReferenceHandle hNone;
    // The call answers true even for the invalid default handle, so a caller learns of the refusal
    // from the log and not from the result.
    EXPECT_TRUE(component.createPlacement(project.hDocument, hNone, 0));
    const std::vector<EString> traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find(L"VEMASSERT (0) failed"), EString::npos);
}

TEST(DocumentPlacement, ImportRunsOnceAndOnlyOnPages)
{
    TestProject project;
    TestPlacedComponent component(project.document.get(), false);
    ZefEntry entry = record(850, {L"0", L"0", L"0", L"0", L"-400", L"0"});
    component.addEntry(entry);
    EXPECT_TRUE(component.importComponentWithTXN(project.hDocument, project.db));
    EXPECT_TRUE(component.importComponentWithTXN(project.hDocument, project.db));
    EXPECT_EQ(project.objects("DMSymbolReference").size(), 1u);

    // On a form the import also answers true, so true does not mean that something was placed. The
    // page type 1 has no effect here, since a form is created without one.
    TestProject form(1, true);
    TestPlacedComponent onForm(form.document.get(), false);
    onForm.addEntry(entry);
    EXPECT_TRUE(onForm.importComponentWithTXN(form.hDocument, form.db));
    EXPECT_TRUE(form.objects("DMSymbolReference").empty());
}

// A position is outside only when it passes the right and the upper edge at once: (300, 250) is
// refused, while (300, 100) and (100, 250) each pass a single edge and are kept.
TEST(DocumentPlacement, FormRefusesOnlyComponentsBeyondBothPageEdges)
{
    struct Case {
        double xMm, yMm; // position on a form of format '4' (297 x 210 mm), scale 2
        bool bInside;
    };
    // With scale 2 the old y of a position p is (2 * 210 - p) / 2 / 0.025.
    const Case cases[] = {{300, 100, true}, {300, 250, false}, {100, 250, true}, {296, 209, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xMm << ", " << c.yMm);
        TestProject form(1, true);
        form.document->setFormatCharacter(L'4');
        form.document->setScale(2.0);
        TestPlacedComponent component(form.document.get(), false);
        const int x = static_cast<int>(c.xMm / 2 / 0.025);
        // For y 250 this is 170 / 2 / 0.025 = 3400 old units, and back (210 - 85) * 2 = 250 mm. A
        // fraction lost in the cast is worth less than 0.05 mm, too little to carry a case across
        // an edge.
        const int y = static_cast<int>((2 * 210 - c.yMm) / 2 / 0.025);
        ZefEntry entry = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", L"-400", L"0"});
        component.addEntry(entry);
        EXPECT_EQ(component.isInsidePageSize(), c.bInside);
    }
}

TEST(DocumentPlacement, SharedRecordsAreTakenAndOthersRefused)
{
    TestDocument document;
    TestPlacedComponent component(&document, false);
    struct Case {
        int iRecord;
        bool bTaken;
    };
    const Case cases[] = {{16, true},     {25, true},     {90, true},  {360018, true}, {360019, true},
                          {997001, true}, {997003, true}, {340, true}, {26, false},    {102, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iRecord);
        ZefEntry entry = record(c.iRecord, {L"7"});
        EXPECT_EQ(component.addEntry(entry), c.bTaken);
    }
    EXPECT_EQ(component.getGroupSymbolKey(), 7);
    // Both records 17 write to slot 1, so B replaces A and the list does not grow beyond the three
    // slots.
    ZefEntry second = record(17, {L"A"});
    ZefEntry third = record(17, {L"B"});
    component.addEntry(second);
    component.addEntry(third);
    ASSERT_EQ(component.getArtikelList().count(1), 1u);
    EXPECT_EQ(component.getArtikelList().at(1).getPartNo(), EString(L"B"));
    EXPECT_EQ(component.getArtikelList().size(), 3u); // slots 0, 1 and 9
}
