// The page finishing phase that gives the functions of a page the names the host's placement
// sets evaluate for them: a function whose name differs gets the new name (or, where the
// company asks for it, only a new visible name), and each change the user should know of
// becomes a project message.

#include "frame/ZefMessageId.h"
#include "project/ZefPage.h"

#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefTrace.h"
#include "project/ZefBmkSet.h"
#include "project/ZefNameChange.h"
#include "project/ZefProject.h"

#include <confstore/ESNodeHandle.h>
#include <corekit/EBaseException.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/LocationBoxHandle.h>
#include <svccore/ESNameTools.h>

#include <algorithm>

namespace {

// A function that shows its visible name for the first time: the tag text is hidden and the
// texts of its two name parts show the visible ones instead.
void showVisibleNameTexts(FunctionBaseHandle& function)
{
    if (!function.getUseLocalPropertyInstances())
        function.switchCurrentSelectedPropertySetToLocalInstances();
    for (DMContextPropertyInstanceHandle text : function.getPropertyInstances()) {
        switch (text.getPropId()) {
        case ZefPropertyId::DeviceTag:
            text.setVisibilityFlag(false);
            break;
        case ZefPropertyId::DisplayedText20037:
            text.setPropDescr(EPropDescr(ZefPropertyId::PlcAddress, 0));
            break;
        case ZefPropertyId::DisplayedText20036:
            text.setPropDescr(EPropDescr(ZefPropertyId::FunctionText20038, 0));
            break;
        default:
            break;
        }
    }
}

} // namespace

void ZefPage::evaluatePlacementNames()
{
    try {
        const bool adjustVisibleNames =
            ESNodeHandle(ZefSettingKeys::kProjectConvertNode).getBoolSetting(ZefSettingKeys::kAdjustVisibleNames, 0);
        std::vector<ZefNameChange> changes;
        {
            DMTransactionHelper transaction(false);
            ZefBmkSet set(m_hPage);
            evaluatePlacementNames(set, changes, adjustVisibleNames);
            transaction.commit();
        }
        if (changes.empty())
            return;
        if (!m_pProject) {
            zefAssertTrace(L"false", L"ZefPage", 1174);
            return;
        }
        DMTransactionHelper transaction(false);
        for (const ZefNameChange& change : changes)
            if (change.m_sOldName != change.m_sNewName)
                ZefProjectMessageManager::getInstance()->addMessage(
                    change.m_message, change.m_sOldName + L"|" + change.m_sNewName, change.m_hFunction, BaseHandle());
        transaction.commit();
    } catch (EBaseException& e) {
        e.fixMessage();
    } catch (...) {
        // the names stay as far as they were set; the page's finishing goes on
    }
}

void ZefPage::evaluatePlacementNames(ZefBmkSet& set, std::vector<ZefNameChange>& changes, bool adjustVisibleNames)
{
    changes.clear();
    set.initPlacements();
    std::vector<FunctionBaseHandle> functions;
    set.getSortedListOfLogicals(functions);
    for (FunctionBaseHandle& function : functions) {
        if (!function.isValid())
            continue;
        // A location box is no function of its own here, though the host keeps it as one.
        const LocationBoxHandle locationBox = handle_cast<LocationBoxHandle>(function);
        const DMFunctionHandle plain =
            locationBox.isValid() ? DMFunctionHandle() : handle_cast<DMFunctionHandle>(function);
        const ConnectionDefinitionPointHandle point = handle_cast<ConnectionDefinitionPointHandle>(function);

        EPropertyList evaluated;
        set.evaluateName(function, evaluated);
        // Empty name parts do not make two names differ.
        evaluated.removeEmptyStringProperties();
        EPropertyList current = function.getFullName();
        current.removeEmptyStringProperties();
        if (!ESNameTools::isEqualWhenIgnoringLineFeeds(evaluated, current)) {
            // Counted for the project's finishing summary, reported or not.
            if (m_pProject)
                ++m_pProject->getFinishSummary().namesChanged;
            bool report = true;
            bool adjust = adjustVisibleNames;
            if (plain.isValid()) {
                const int category = plain.getFctDefTag().getCategory();
                if (point.isValid()) {
                    report = false;
                    adjust = false;
                } else if (plain.isGraphicalPlacement()) {
                    report = false;
                } else if (plain.getPlacementType() == -3) {
                    report = false;
                } else if (category == 0 || category == 102 || category == 103) {
                    report = false;
                    adjust = false;
                }
            } else if (locationBox.isValid()) {
                adjust = false;
            }
            if (adjust) {
                ZefNameChange change;
                change.m_sOldName = function.getVisibleNameText();
                set.adjustVisibleName(function);
                change.m_sNewName = function.getVisibleNameText();
                if (change.m_sOldName.isEmpty() && !change.m_sNewName.isEmpty())
                    showVisibleNameTexts(function);
                if (report) {
                    change.m_hFunction = function;
                    change.m_message = ZefMessageId::ProjectList::Note;
                    changes.push_back(change);
                }
            } else {
                function.setName(evaluated);
                if (report) {
                    ZefNameChange change;
                    change.m_hFunction = function;
                    change.m_message = ZefMessageId::ProjectList::ObjectNotConverted;
                    const std::vector<std::uint16_t> format = function.getNameFormat();
                    ESNameTools::getNameInGivenFormat(function.getDatabaseId(), current, format, change.m_sOldName);
                    ESNameTools::getNameInGivenFormat(function.getDatabaseId(), evaluated, format, change.m_sNewName);
                    changes.push_back(change);
                }
            }
        }
        if (point.isValid())
            set.updateConnectionDefinitionPointsParent(point);
        if (plain.isValid())
            set.updateGeometricPlcPlugDesignation(plain);
    }
}
