// The page finishing phase of placement names: the functions of a placement page take the
// names the host's placement sets evaluate; a changed name or visible name the user should know
// of becomes project message 1 or 7 ("old|new").
#include "FinishTestSupport.h"

#include <confstore/ESettings.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/LocationBoxHandle.h>

using namespace zeffinish;

namespace {

const wchar_t* const kAdjustKey = L"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames";

class FinishPlacementNames : public FinishTestBase {
protected:
    void TearDown() override
    {
        m_adjust.reset();
        FinishTestBase::TearDown();
    }

    void adjustVisibleNames(bool adjust)
    {
        m_adjust = std::make_unique<zefpage::SettingOverride>(kAdjustKey, std::vector<EString>{L"0"},
                                                              std::vector<EString>{adjust ? L"1" : L"0"});
    }

    // A function at x on the page with its full and visible name, the name its placements
    // evaluate, the "=plant-name" format and a function definition of a category.
    DMFunctionHandle placed(ZefPage& page, double x, const EPropertyList& full, const EPropertyList& evaluated,
                            int category = 101, bool graphical = false, const EPropertyList* visible = nullptr,
                            DMFunctionHandle f = DMFunctionHandle())
    {
        if (!f.isValid())
            f = DMFunction::create(m_db, false, 2147483647);
        f.setBothNames(full, visible ? *visible : full, EString());
        f.setPlacementName(evaluated);
        f.setNameFormat({1100, 20012});
        f.setFctDefTag(DMFctDefTag(category, 1, 1));
        f.setGraphicalPlacement(graphical);
        f.setLocation(EPoint(x, 10.0));
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(f, false, true);
        return f;
    }

    std::unique_ptr<zefpage::SettingOverride> m_adjust;
};

const EPropertyList kK1 = nameOf({{1100, L"A1"}, {20012, L"K1"}});
const EPropertyList kK1InA2 = nameOf({{1100, L"A2"}, {20012, L"K1"}});

} // namespace

// With "AdjustVisibleNames" off a function takes its evaluated name; the ones drawn by hand
// (no graphical placement) give message 1 with both names in their name format; graphically
// placed functions, functions of manual placement type -3 and connection definition points
// change without a message; a name that differs only by line feeds is left alone.
TEST_F(FinishPlacementNames, NewNamesAndTheirMessages)
{
    adjustVisibleNames(false);
    ZefPage& page = schematicPage();
    const DMFunctionHandle byHand = placed(page, 10.0, kK1, kK1InA2);
    const DMFunctionHandle graphical =
        placed(page, 20.0, nameOf({{20012, L"K2"}}), nameOf({{20012, L"K3"}}), 101, true);
    const DMFunctionHandle lineFeed = placed(page, 30.0, nameOf({{20012, L"K\n4"}}), nameOf({{20012, L"K4"}}));
    const DMFunctionHandle same = placed(page, 40.0, kK1, nameOf({{1100, L"A1"}, {20012, L"K1"}, {20013, L""}}));
    // Placed by hand because it is wired to a function the host places (manual placement -3).
    DMFunctionHandle wiredToPlaced = placed(page, 45.0, nameOf({{20012, L"K7"}}), nameOf({{20012, L"K8"}}));
    wiredToPlaced.setManualPlacementType(-3);
    ConnectionDefinitionPointHandle point = DMConnectionDefinitionPoint::create(m_db, false, 2147483647);
    point.setBothNames(nameOf({{20012, L"W1"}}), nameOf({{20012, L"W1"}}), EString());
    point.setPlacementName(nameOf({{20012, L"W2"}}));
    point.setGraphicalPlacement(false);
    point.setLocation(EPoint(50.0, 10.0));
    ConnectionHandle wire = connect(byHand, 0, graphical, 0, page.getPageHandle());
    wire.addConnectionDefinitionPoint(point);

    page.finish(nullptr);

    EXPECT_EQ(byHand.getFullName(), kK1InA2);
    EXPECT_EQ(graphical.getFullName(), nameOf({{20012, L"K3"}}));
    EXPECT_EQ(lineFeed.getFullName(), nameOf({{20012, L"K\n4"}}));
    EXPECT_EQ(same.getFullName(), kK1);
    EXPECT_EQ(point.getFullName(), nameOf({{20012, L"W2"}}));
    EXPECT_EQ(wiredToPlaced.getFullName(), nameOf({{20012, L"K8"}}));
    EXPECT_EQ(projectMessages(), (std::vector<std::pair<int, std::wstring>>{{1, L"=A1-K1|=A2-K1"}}));
    // The message names the function; visible names stay as they were.
    EXPECT_EQ(MsgManagementState::entriesOf(m_db).at(0).object, byHand.getDbObjectId());
    EXPECT_EQ(byHand.getVisibleName(), kK1);
    // The connection definition point hands its name on to its connection; every function
    // updates its PLC plug designation.
    const auto parents = actions(L"EsFunctionPlacementTools::updateConnectionDefinitionPointsParent");
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(param(parents[0], L"function"), EString::number(static_cast<long long>(point.getObjectId())));
    EXPECT_EQ(actions(L"EsFunctionPlacementTools::updateGeometricPlcPlugDesignation").size(), 6u);
    EXPECT_EQ(actions(L"EsFunctionPlacementTools::doInitPlacements").size(), 1u);
}

// With "AdjustVisibleNames" on a function drawn by hand keeps its name and adjusts its visible
// name (message 7 when that changed); terminals and location boxes take the new name itself,
// a terminal without a message, a location box with message 1.
TEST_F(FinishPlacementNames, AdjustedVisibleNames)
{
    adjustVisibleNames(true);
    ZefPage& page = schematicPage();
    const DMFunctionHandle byHand = placed(page, 10.0, kK1, kK1InA2);
    const DMFunctionHandle terminal = placed(page, 20.0, nameOf({{20012, L"X1"}}), nameOf({{20012, L"X2"}}), 102);
    const LocationBoxHandle box(BaseHandle::create(m_db, LocationBoxHandle::q7ClassName()).getDbObjectId(), 0);
    placed(page, 30.0, nameOf({{20012, L"L1"}}), nameOf({{20012, L"L2"}}), 101, false, nullptr, box);
    const DMFunctionHandle graphical =
        placed(page, 40.0, nameOf({{20012, L"K5"}}), nameOf({{20012, L"K6"}}), 101, true);

    page.finish(nullptr);

    EXPECT_EQ(byHand.getFullName(), kK1);
    EXPECT_EQ(byHand.getVisibleName(), kK1InA2);
    EXPECT_EQ(terminal.getFullName(), nameOf({{20012, L"X2"}}));
    EXPECT_EQ(box.getFullName(), nameOf({{20012, L"L2"}}));
    EXPECT_EQ(graphical.getFullName(), nameOf({{20012, L"K5"}}));
    EXPECT_EQ(graphical.getVisibleName(), nameOf({{20012, L"K6"}}));
    EXPECT_EQ(projectMessages(), (std::vector<std::pair<int, std::wstring>>{{7, L"=A1-K1|=A2-K1"}, {1, L"-L1|-L2"}}));
}

// A function whose visible name was empty and becomes visible shows its name through local
// property texts: the tag text is hidden and the texts of the two name parts show the visible
// ones.
TEST_F(FinishPlacementNames, ANameThatBecomesVisibleChangesItsPropertyTexts)
{
    adjustVisibleNames(true);
    ZefPage& page = schematicPage();
    const EPropertyList none;
    const DMFunctionHandle f = placed(page, 10.0, kK1, kK1InA2, 101, false, &none);
    std::vector<DMContextPropertyInstanceHandle> texts;
    for (std::uint16_t id : {20010, 20036, 20037, 20011}) {
        DMContextPropertyInstanceHandle text = DMContextPropertyInstance::createEmbedded(f);
        text.setPropDescr(EPropDescr(id, 0));
        texts.push_back(text);
    }

    page.finish(nullptr);

    EXPECT_TRUE(f.getUseLocalPropertyInstances());
    EXPECT_FALSE(texts[0].getVisibilityFlag());
    EXPECT_EQ(texts[1].getPropDescr(), EPropDescr(20038, 0));
    EXPECT_EQ(texts[2].getPropDescr(), EPropDescr(20400, 0));
    EXPECT_EQ(texts[3].getPropDescr(), EPropDescr(20011, 0));
    EXPECT_TRUE(texts[3].getVisibilityFlag());
    ASSERT_EQ(projectMessages().size(), 1u);
    EXPECT_EQ(projectMessages()[0].first, 7);
}

// Only placement pages evaluate names; a host exception in the phase undoes the page's renaming
// with its transaction, posts none of the page's messages, is reported, and the page's
// finishing goes on.
TEST_F(FinishPlacementNames, OtherPagesAndAFailingEvaluation)
{
    adjustVisibleNames(false);
    ZefPage& report = schematicPage(L"1", L"3");
    const DMFunctionHandle onReport = placed(report, 10.0, kK1, kK1InA2);
    report.finish(nullptr);
    EXPECT_EQ(onReport.getFullName(), kK1);
    EXPECT_TRUE(actions(L"EsFunctionPlacementTools::evaluateName").empty());

    EHostLog::clear();
    ZefPage& page = schematicPage(L"2");
    const DMFunctionHandle first = placed(page, 10.0, kK1, kK1InA2);
    const DMFunctionHandle second = placed(page, 20.0, nameOf({{20012, L"K2"}}), nameOf({{20012, L"K3"}}));
    Q7Faults::arm("EsFunctionPlacementTools::evaluateName", Q7FaultAction::Throw, 1, 1);
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_EQ(first.getFullName(), kK1);
    EXPECT_EQ(second.getFullName(), nameOf({{20012, L"K2"}}));
    EXPECT_TRUE(projectMessages().empty());
    EXPECT_FALSE(EHostLog::entriesOf(EHostLogEntry::Kind::Message).empty()) << "the exception is reported";
    EXPECT_EQ(actions(L"IEsConnectionUpdateManager::updateConnections").size(), 1u) << "the finishing went on";
}
