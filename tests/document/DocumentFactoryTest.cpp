// The component factory: which class an old symbol number and component-type flag give,
// and what the user is told about numbers that are not converted.
#include "DocumentSupport.h"

#include "document/ZefCompDispatchTable.h"
#include "document/ZefCompManager.h"
#include "frame/XZefMsgHandler.h"

#include <corekit/EHostLog.h>
#include <gtest/gtest.h>

#include <climits>

using namespace zefdoc;

namespace {

std::vector<EString> messages() { return EHostLog::textsOf(EHostLogEntry::Kind::Message); }

} // namespace

// What the factory makes of an old symbol number and component-type flag, as the user sees it:
// the component of a converted class, silently; for a class this build does not convert, a
// component that skips the records, and message 1043 naming the number.
TEST(DocumentFactory, EveryNumberRangeGivesItsComponentOrSaysItIsNotConverted)
{
    struct Case {
        int n;
        int t;
        const char* pszClass; // the component made; null: not converted by this build
        int iMessage = 0;     // the message a converted class gives (1017 names the number)
    };
    const Case cases[] = {
        {-90, 0, "ZefText"},
        {-999, 0, "ZefText"},
        {-84, 0, "ZefText"},
        {-1000, 0, "ZefSonderText"},
        {INT_MIN, 0, "ZefSonderText"},
        {-200, 0, "ZefConnectionDesignation"},
        {-198, 0, "ZefConnectionDesignation"},
        {-128, 0, "ZefDrawString"},
        {-110, 0, "ZefBemassung"},
        {-111, 0, "ZefBemassung"},
        {-104, 0, "ZefMountingPlateCaption"},
        {-103, 0, "ZefHyperlink"},
        {-102, 0, "ZefBitmap"},
        {-76, 0, "ZefOldLine"},
        {-93, 0, "ZefCableInstance"},
        {-82, 0, "ZefCableInstance"},
        {-81, 0, "ZefCableInstance"},
        {-83, 0, "ZefShieldInstance"},
        {-308, 0, "ZefQuerschnittPunkt"},
        {-282, 0, "ZefRoutingInstance"},
        {-294, 0, "ZefRoutingInstance"},
        {-256, 0, "ZefRoutingInstance"},
        {-92, 0, "ZefSteckerLeiste"},
        {-91, 0, "ZefKlemmenleiste"},
        {0, 120, "ZefTerminal"},
        {5, 149, "ZefTerminal"},
        {7, 100, "ZefTerminal"},
        // boxes, old connection points
        {-255, 0, "ZefAnbindungsPunkt"},
        {-105, 0, "ZefBoxInstance"},
        {-94, 0, "ZefBoxInstance"},
        {-22, 0, "ZefBoxInstance"},
        {-21, 0, "ZefBoxInstance"},
        {-19, 0, "ZefBoxInstance"},
        {-14, 0, "ZefBoxInstance"},
        {-10, 0, "ZefBoxInstance"},
        // what a box of -20 should become is not known
        {-20, 0, nullptr},
        // numbers with a class of their own between -998 and -256
        {-286, 0, "ZefPotentialArrowInstance"},
        {-287, 0, "ZefPotentialArrowInstance"},
        {-284, 0, "ZefPotentialArrowInstance"},
        {-290, 0, "ZefGeraeteEndKlm"},
        {-330, 0, "ZefGeraeteEndKlm"},
        {-306, 0, "ZefGeraeteEndKlm"},
        {-323, 0, "ZefGeraeteEndKlm"},
        {-324, 0, "ZefSymbolInstance"},
        // general symbols; numbers from -254 to -1 are named (message 1017)
        {-18, 0, "ZefSymbolInstance", 1017},
        {-254, 0, "ZefSymbolInstance", 1017},
        {-400, 0, "ZefSymbolInstance"},
        {-998, 0, "ZefSymbolInstance"},
        {0, 99, "ZefSymbolInstance"},
        {7, 150, "ZefSymbolInstance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " t " << c.t);
        TestDocument document;
        ZefCompManager manager;
        EHostLog::clear();
        XZefMsgHandler::getInstance()->setSilent(false);
        ZefEntry entry = record(850, {L"0", L"0", L"0", std::to_wstring(c.t), std::to_wstring(c.n), L"0"});
        ZefBaseComponent* pComponent = manager.createZefComp(&document, entry);
        ASSERT_NE(pComponent, nullptr);
        EXPECT_EQ(manager.getCurrentComponent(), pComponent);
        if (c.pszClass && c.iMessage == 0) {
            EXPECT_EQ(pComponent->getClassName(), EString::fromUtf8(c.pszClass));
            EXPECT_TRUE(messages().empty());
        } else if (c.pszClass) {
            EXPECT_EQ(pComponent->getClassName(), EString::fromUtf8(c.pszClass));
            ASSERT_EQ(messages().size(), 1u);
            EString expected = EString::loadResString(c.iMessage, L"ZefImport");
            expected.replaceSubstr(L"%1!s!", EString(std::to_wstring(c.n)), true, false);
            EXPECT_EQ(messages().front(), expected);
        } else {
            EXPECT_EQ(pComponent->getClassName(), EString(L"ZefNotConvertedComponent"));
            ASSERT_EQ(messages().size(), 1u);
            EString expected = EString::loadResString(1043, L"ZefImport");
            expected.replaceSubstr(L"%1!s!", EString(std::to_wstring(c.n)), true, false);
            EXPECT_EQ(messages().front(), expected);
        }
    }
}

TEST(DocumentFactory, EveryRowCoversAValidRangeAndOnlyTheGeneralSymbolRowNamesItsNumber)
{
    for (int i = 0; i < ZefCompDispatchTable::getRowCount(); ++i) {
        const ZefCompDispatchRow& row = ZefCompDispatchTable::getRow(i);
        SCOPED_TRACE(row.pszClassName);
        EXPECT_LE(row.iFrom, row.iTo);
        EXPECT_EQ(row.bReportNumber, row.iFrom == -254 && row.iTo == -1);
    }
}

TEST(DocumentFactory, RecordsGoToTheCurrentComponentAndNoneWithoutOne)
{
    TestDocument document;
    ZefCompManager manager;
    ZefEntry article = record(16, {L"A"});
    EXPECT_FALSE(manager.addEntry(article)); // no component yet: refused without a message

    ZefEntry entry = record(850, {L"4", L"8", L"0", L"0", L"-18", L"0"});
    ZefBaseComponent* pComponent = manager.createZefComp(&document, entry);
    ASSERT_TRUE(manager.addEntry(entry));
    EXPECT_EQ(pComponent->getSignedXPos(), 4);
    EXPECT_EQ(pComponent->getSchaltzeichenNummer(), -18);
    EXPECT_TRUE(manager.addEntry(article));

    // Import outside a page answers true and leaves no component.
    EXPECT_TRUE(manager.import(&document, 0));
    EXPECT_EQ(manager.getCurrentComponent(), nullptr);
    EXPECT_TRUE(manager.import(&document, 0));
}

TEST(DocumentFactory, DeferredComponentGoesToTheDocumentOnceAndAnAbandonedOneIsDropped)
{
    ASSERT_NE(ZefCompDispatchTable::findRow(-110, 0).pfnCreate, nullptr) << "dimensions are converted";
    TestDocument document;
    ZefCompManager manager;
    ZefEntry entry = record(850, {L"0", L"0", L"0", L"0", L"-110", L"0"});
    ZefBaseComponent* pFirst = manager.createZefComp(&document, entry);
    ASSERT_TRUE(pFirst->needsDeferredProcessing());
    EXPECT_TRUE(manager.import(&document, 0));
    EXPECT_EQ(manager.getCurrentComponent(), nullptr);
    ASSERT_EQ(document.getDeferredImportedObjects().size(), 1u);
    EXPECT_EQ(document.getDeferredImportedObjects().front(), pFirst);

    // A dimension whose read is abandoned never reaches the document; the manager drops it.
    manager.createZefComp(&document, entry);
    manager.clearUp();
    EXPECT_EQ(manager.getCurrentComponent(), nullptr);
    EXPECT_EQ(document.getDeferredImportedObjects().size(), 1u);
}
