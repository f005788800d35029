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

bool anyMessageContains(const EString& text) {
    for (const EString& message : messages()) {
        if (message.find(text) != EString::npos)
            return true;
    }
    return false;
}

} // namespace

TEST(DocumentFactory, DispatchTableChoosesTheClassOfEveryNumberRange) {
    struct Case {
        int n;
        int t;
        const char* pszClass;
    };
    const Case cases[] = {
        {-90, 0, "ZefText"},
        {-999, 0, "ZefText"},
        {-84, 0, "ZefText"},
        {-1000, 0, "ZefSonderText"},
        {INT_MIN, 0, "ZefSonderText"},
        {-308, 0, "ZefQuerschnittPunkt"},
        {-255, 0, "ZefAnbindungsPunkt"},
        {-200, 0, "ZefConnectionDesignation"},
        {-198, 0, "ZefConnectionDesignation"},
        {-128, 0, "ZefDrawString"},
        {-110, 0, "ZefBemassung"},
        {-111, 0, "ZefBemassung"},
        {-105, 0, "ZefBoxInstance"},
        {-94, 0, "ZefBoxInstance"},
        {-19, 0, "ZefBoxInstance"},
        {-10, 0, "ZefBoxInstance"},
        {-13, 0, "ZefBoxInstance"},
        {-104, 0, "ZefMountingPlateCaption"},
        {-103, 0, "ZefHyperlink"},
        {-102, 0, "ZefBitmap"},
        {-93, 0, "ZefCableInstance"},
        {-81, 0, "ZefCableInstance"},
        {-92, 0, "ZefSteckerLeiste"},
        {-91, 0, "ZefKlemmenleiste"},
        {-83, 0, "ZefShieldInstance"},
        {-76, 0, "ZefOldLine"},
        {-18, 0, "ZefSymbolInstance"},
        {-1, 0, "ZefSymbolInstance"},
        {-9, 0, "ZefSymbolInstance"},
        {-254, 0, "ZefSymbolInstance"},
        {-400, 0, "ZefSymbolInstance"},
        {-998, 0, "ZefSymbolInstance"},
        {0, 120, "ZefTerminal"},
        {5, 100, "ZefTerminal"},
        {5, 149, "ZefTerminal"},
        {0, 99, "ZefSymbolInstance"},
        {7, 150, "ZefSymbolInstance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " t " << c.t);
        EXPECT_STREQ(ZefCompDispatchTable::findRow(c.n, c.t).pszClassName, c.pszClass);
    }
}

TEST(DocumentFactory, EveryRowCoversAValidRangeAndOnlyTheGeneralSymbolRowNamesItsNumber) {
    for (int i = 0; i < ZefCompDispatchTable::getRowCount(); ++i) {
        const ZefCompDispatchRow& row = ZefCompDispatchTable::getRow(i);
        SCOPED_TRACE(row.pszClassName);
        EXPECT_LE(row.iFrom, row.iTo);
        EXPECT_EQ(row.bReportNumber, row.iFrom == -254 && row.iTo == -1);
    }
}

TEST(DocumentFactory, NumbersWithoutAConvertedClassAreNamedInMessage1017) {
    // -18 lies between the box numbers; -254..-1 without a class of their own are always named.
    for (int n : {-18, -1, -9, -254}) {
        SCOPED_TRACE(n);
        TestDocument document;
        ZefCompManager manager;
        EHostLog::clear();
        XZefMsgHandler::getInstance()->setSilent(false);
        ZefEntry entry = record(850, {L"0", L"0", L"0", L"0", std::to_wstring(n), L"0"});
        ZefBaseComponent* pComponent = manager.createZefComp(&document, entry);
        ASSERT_NE(pComponent, nullptr);
        EXPECT_EQ(manager.getCurrentComponent(), pComponent);
        EXPECT_TRUE(anyMessageContains(EString(std::to_wstring(n))));
        EXPECT_EQ(messages().size(), 1u);
    }
}

TEST(DocumentFactory, RecordsGoToTheCurrentComponentAndNoneWithoutOne) {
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

    // Import of a component that is not converted answers true and leaves no component.
    EXPECT_TRUE(manager.import(&document, 0));
    EXPECT_EQ(manager.getCurrentComponent(), nullptr);
    EXPECT_TRUE(manager.import(&document, 0));
}

TEST(DocumentFactory, ConvertedClassesAreCreatedWithoutMessage) {
    struct Case {
        int n;
        const wchar_t* pszClass;
    };
    const Case cases[] = {{-90, L"ZefText"}, {-1000, L"ZefSonderText"}, {-128, L"ZefDrawString"}, {-76, L"ZefOldLine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ZefCompDispatchRow& row = ZefCompDispatchTable::findRow(c.n, 0);
        if (!row.pfnCreate)
            continue; // not wired in yet
        TestDocument document;
        ZefCompManager manager;
        EHostLog::clear();
        ZefEntry entry = record(850, {L"0", L"0", L"0", L"0", std::to_wstring(c.n), L"0"});
        ZefBaseComponent* pComponent = manager.createZefComp(&document, entry);
        ASSERT_NE(pComponent, nullptr);
        EXPECT_EQ(pComponent->getClassName(), EString(c.pszClass));
        EXPECT_TRUE(messages().empty());
    }
}

TEST(DocumentFactory, DeferredComponentGoesToTheDocumentOnceAndAnAbandonedOneIsDropped) {
    const ZefCompDispatchRow& row = ZefCompDispatchTable::findRow(-110, 0);
    if (!row.pfnCreate)
        GTEST_SKIP() << "dimensions are not wired in";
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
