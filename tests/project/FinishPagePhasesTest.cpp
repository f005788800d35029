// Page finishing phases around connections: the host's connection update of a page that
// connects by itself, report pages (text formats of placeholder texts, the connection manager)
// and placed symbols connected to functions the host places by itself.
#include "FinishTestSupport.h"

#include <drawmodel/DmgTextInfo.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderText.h>

using namespace zeffinish;

namespace {

class FinishPagePhases : public FinishTestBase {
protected:
    void TearDown() override
    {
        m_page = nullptr;
        FinishTestBase::TearDown();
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
