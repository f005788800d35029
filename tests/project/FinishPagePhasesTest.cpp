// Page finishing phases around connections: the host's connection update of a page that
// connects by itself, report pages (text formats of placeholder texts, the connection manager)
// and placed symbols connected to functions the host places by itself.
#include "FinishTestSupport.h"

#include <drawmodel/DmgTextInfo.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMGraphTermDef.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <sysio/ELocalPath.h>

#include <filesystem>
#include <system_error>

using namespace zeffinish;

namespace {

class FinishPagePhases : public FinishTestBase {
protected:
    void TearDown() override
    {
        m_page = nullptr;
        if (m_library != DB_ID_NONE) {
            EsSymbolLibrary::close(m_library);
            // Removing a library gives its file up for a new one; the test's file goes too.
            EsSymbolLibrary::remove(m_libraryFile, true, false);
            std::error_code error;
            std::filesystem::remove(ELocalPath::resolve(EsSymbolLibrary::libraryFileName(m_libraryFile)), error);
        }
        FinishTestBase::TearDown();
    }

    // A placed symbol of the project's symbol library (index 1) whose variant has terminals
    // (position relative to the symbol, direction); each call makes a symbol of its own.
    SymbolReferenceHandle terminalSymbol(const PageHandle& page, const EPoint& location,
                                         const std::vector<std::pair<EPoint, char>>& terminals)
    {
        if (m_library == DB_ID_NONE) {
            m_libraryFile = EString::fromUtf8(::testing::TempDir() + "terminals_" + std::to_string(::getpid()));
            m_library = EsSymbolLibrary::create(m_libraryFile, EsSymbolLibrarySettings());
            DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(m_db, L"TERMINALS", m_library);
        }
        SymbolHandle symbol = DMSymbol::create(m_library, false, 2147483647);
        symbol.setId(static_cast<short>(++m_symbols));
        SymbolVariantHandle variant = DMSymbolVariant::create(m_library, false, 2147483647);
        variant.setVariantIdx(0);
        for (std::size_t i = 0; i < terminals.size(); ++i)
            variant.addGraphTermDef(DMGraphTermDef(static_cast<int>(i), terminals[i].first, terminals[i].second));
        symbol.insertVariant(variant);
        return placed(page, DMSymbolData(1, static_cast<std::uint16_t>(m_symbols), 0), location);
    }

    SymbolReferenceHandle placed(const PageHandle& page, const DMSymbolData& data, const EPoint& location)
    {
        SymbolReferenceHandle reference = DMSymbolReference::create(m_db, false, 2147483647);
        reference.setSymbolData(data);
        reference.setLocation(location);
        PageHandle(page).addMember(reference, false, true);
        return reference;
    }

    // A symbol function on the page with two connection points, recorded for manual placement.
    DMFunctionHandle symbolFunction(ZefPage& page, const wchar_t* name)
    {
        DMFunctionHandle f = function(nameOf({{20012, name}}), true, &page);
        f.setConnPointDesignation(0, L"1");
        f.setConnPointDesignation(1, L"2");
        page.addSymbolFunction(f);
        return f;
    }

    PlaceHolderTextHandle placeHolderText(const DmgGroupHandle& document, unsigned short property, double height)
    {
        PlaceHolderTextHandle text = DMPlaceHolderText::create(m_db, false, 2147483647);
        text.setPropDescr(EPropDescr(property, 0));
        DmgTextInfo info = text.getTextInfo();
        info.setTextHeight(height);
        text.setTextInfo(info);
        DmgGroupHandle owner = document;
        owner.addMember(text, false, true);
        return text;
    }

    ZefPage* m_page = nullptr;
    DbDatabaseId m_library = DB_ID_NONE;
    EString m_libraryFile;
    int m_symbols = 0;
};

} // namespace

// A placed symbol connected (at either end of a wire) to a function the host places by itself
// is placed by hand (-3); one connected only to functions of manual placement type 7, or not at
// all, keeps its type; a macro project's pages are left as they are.
TEST_F(FinishPagePhases, SymbolsConnectedToAutomaticFunctionsArePlacedByHand)
{
    for (const wchar_t* state : {L"1", L"3"}) {
        SCOPED_TRACE(EString(state).toUtf8());
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
        importProjectHeader({{959, {state}}});
        ZefPage& page = schematicPage(state);
        DMFunctionHandle automatic = function(nameOf({{20012, L"A"}}), true, &page);
        DMFunctionHandle manual = function(nameOf({{20012, L"M"}}), true, &page);
        manual.setManualPlacementType(7);
        const DMFunctionHandle atStart = symbolFunction(page, L"S1");
        const DMFunctionHandle atEnd = symbolFunction(page, L"S2");
        const DMFunctionHandle onlyManual = symbolFunction(page, L"S3");
        const DMFunctionHandle loose = symbolFunction(page, L"S4");
        connect(atStart, 1, automatic, 0);
        connect(automatic, 0, atEnd, 1);
        connect(onlyManual, 0, manual, 0);
        page.finish(nullptr);
        const int expected = EString(state) == L"1" ? -3 : 0;
        EXPECT_EQ(atStart.getManualPlacementType(), expected);
        EXPECT_EQ(atEnd.getManualPlacementType(), expected);
        EXPECT_EQ(onlyManual.getManualPlacementType(), 0);
        EXPECT_EQ(loose.getManualPlacementType(), 0);
    }
}

// A page that connects by itself gets page bit 1 and the host's connection update (without a
// progress display); one that does not, and a page of a macro project, get neither.
TEST_F(FinishPagePhases, PagesThatConnectByThemselvesAreUpdated)
{
    struct Case {
        const char* name;
        const wchar_t* state;
        bool autoConnecting;
        bool updated;
    };
    for (const Case& c : {Case{"connecting", L"1", true, true}, Case{"not connecting", L"1", false, false},
                          Case{"macro project", L"3", true, false}}) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
        importProjectHeader({{959, {c.state}}});
        ZefPage& page = schematicPage();
        PageHandle hPage = page.getPageHandle();
        hPage.setSupportsAutoconnecting(c.autoConnecting);
        page.finish(nullptr);
        EXPECT_EQ(hPage.isBitOn(1), c.updated);
        const auto updates = actions(L"IEsConnectionUpdateManager::updateConnections");
        ASSERT_EQ(updates.size(), c.updated ? 1u : 0u);
        if (c.updated) {
            EXPECT_EQ(param(updates[0], L"ShowProgress"), EString(L"0"));
        }
    }
}

// Report pages by host page type: terminal and connection lists take the text format of their
// form's placeholder text of property 20011; pages of types 10, 27 and 25 are handed to the
// host's connection manager.
TEST_F(FinishPagePhases, ReportPagesTakeTheirFormsTextFormatAndConnections)
{
    struct Case {
        const wchar_t* oldType;
        unsigned char hostType;
        bool format;
        bool connectionManager;
    };
    const Case cases[] = {
        {L"3", 9, true, false},   // terminal diagram: formats only
        {L"5", 10, true, true},   // both
        {L"28", 25, false, true}, // connection manager only
        {L"1", 1, false, false},  // a schematic: neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hostType));
        EHostLog::clear();
        FormHandle form = DMForm::create(m_db, false, 2147483647);
        form.setProperty(EPropDescr(18000, 0), EString(L"F") + c.oldType);
        DMFormBase(form).setDocumentType(static_cast<char>(c.hostType));
        placeHolderText(form, 20011, 5.0);
        ZefPage& page = importPage({{901, {c.oldType}}, {902, {c.oldType}}, {910, {EString(L"F") + c.oldType}}});
        const PlaceHolderTextHandle pageText = placeHolderText(page.getPageHandle(), 20011, 2.5);
        const PlaceHolderTextHandle otherText = placeHolderText(page.getPageHandle(), 20045, 2.5);
        page.finish(nullptr);
        EXPECT_DOUBLE_EQ(pageText.getTextInfo().getTextHeight(), c.format ? 5.0 : 2.5);
        EXPECT_DOUBLE_EQ(otherText.getTextInfo().getTextHeight(), 2.5);
        const auto runs = actions(L"IConnectionManager::updatePageConnections");
        ASSERT_EQ(runs.size(), c.connectionManager ? 1u : 0u);
        if (c.connectionManager) {
            EXPECT_EQ(param(runs[0], L"page"),
                      EString::number(static_cast<long long>(page.getPageHandle().getObjectId())));
        }
    }
}

// On terminal diagrams (host type 10) a marker symbol (symbol 255 of the base symbols) in line
// with the nearest terminal of another symbol moves to 1.0 beyond it in the terminal's
// direction (1 up, 2 right, 4 down, 8 left); of two terminals at the same distance the first
// met counts; a terminal in line in neither x nor y, or pointing back, leaves it alone.
TEST_F(FinishPagePhases, MarkerSymbolsMoveBesideTheNearestTerminal)
{
    struct Terminal {
        EPoint at; // on the page
        char direction;
    };
    struct Case {
        const char* name;
        std::vector<Terminal> terminals; // each of a symbol of its own, in page order
        EPoint expected;
    };
    const Case cases[] = {
        {"above, pointing up", {{EPoint(100.0, 60.0), 1}}, EPoint(100.0, 61.0)},
        {"above, pointing down", {{EPoint(100.0, 60.0), 4}}, EPoint(100.0, 50.0)},
        {"below, pointing down", {{EPoint(100.0, 40.0), 4}}, EPoint(100.0, 39.0)},
        {"right, pointing right", {{EPoint(120.0, 50.0), 2}}, EPoint(121.0, 50.0)},
        {"left, pointing left", {{EPoint(80.0, 50.0), 8}}, EPoint(79.0, 50.0)},
        {"not in line", {{EPoint(110.0, 60.0), 1}}, EPoint(100.0, 50.0)},
        {"the nearest decides", {{EPoint(100.0, 30.0), 4}, {EPoint(100.0, 55.0), 4}}, EPoint(100.0, 50.0)},
        {"a tie goes to the first", {{EPoint(100.0, 60.0), 1}, {EPoint(100.0, 40.0), 4}}, EPoint(100.0, 61.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& page = importPage({{901, {L"1"}}, {902, {L"5"}}});
        const PageHandle hPage = page.getPageHandle();
        SymbolReferenceHandle marker = placed(hPage, DMSymbolData(0, 255, 0), EPoint(100.0, 50.0));
        for (const Terminal& t : c.terminals)
            terminalSymbol(hPage, EPoint(90.0, 20.0), {{t.at - EPoint(90.0, 20.0), t.direction}});
        page.finish(nullptr);
        EXPECT_EQ(marker.getLocation(), c.expected);
    }
}

// Only terminal diagrams of types 10 and 27 align their marker symbols; a symbol of the base
// symbols other than 255 is no marker.
TEST_F(FinishPagePhases, OtherPagesAndSymbolsKeepTheirPlace)
{
    for (const wchar_t* oldType : {L"3", L"28", L"1"}) {
        SCOPED_TRACE(EString(oldType).toUtf8());
        ZefPage& page = importPage({{901, {oldType}}, {902, {oldType}}});
        SymbolReferenceHandle marker = placed(page.getPageHandle(), DMSymbolData(0, 255, 0), EPoint(100.0, 50.0));
        terminalSymbol(page.getPageHandle(), EPoint(100.0, 60.0), {{EPoint(0.0, 0.0), 1}});
        page.finish(nullptr);
        EXPECT_EQ(marker.getLocation(), EPoint(100.0, 50.0));
    }
    ZefPage& page = importPage({{901, {L"9"}}, {902, {L"5"}}});
    SymbolReferenceHandle other = placed(page.getPageHandle(), DMSymbolData(0, 254, 0), EPoint(100.0, 50.0));
    terminalSymbol(page.getPageHandle(), EPoint(100.0, 60.0), {{EPoint(0.0, 0.0), 1}});
    page.finish(nullptr);
    EXPECT_EQ(other.getLocation(), EPoint(100.0, 50.0));
}
