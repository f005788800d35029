#include "devices/ZefSymbolInstance.h"

#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefGraphicalAttributes.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/V5Symbol.h"

#include <algorithm>
#include <objhandles/BaseHandle.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>

bool ZefSymbolInstance::m_bEnableSensorActorCheck = false;
EString ZefSymbolInstance::m_esSensorCodes;
EString ZefSymbolInstance::m_esActorCodes;

namespace {

constexpr long s_lLast = 2147483647L;
const EPropDescr s_noDescr;

} // namespace

ZefSymbolInstance::ZefSymbolInstance(ZefBaseDocument* pDocument) : ZefBaseSymbolInstance(pDocument) {}

bool ZefSymbolInstance::addEntry(ZefEntry& entry) {
    if (ZefBaseSymbolInstance::addEntry(entry))
        return true;
    const int iCount = entry.getFieldCount();
    switch (entry.getRecordNumber()) {
    case 851:
        for (int i = 0; i < iCount; ++i)
            m_connectionPoints.emplace_back(entry.getField(i));
        return true;
    case 852: {
        auto it = std::find_if(m_connectionPoints.begin(), m_connectionPoints.end(),
                               [](const ZefConnectionPoint& point) { return !point.isFilled(); });
        if (it == m_connectionPoints.end()) {
            m_connectionPoints.emplace_back();
            it = m_connectionPoints.end() - 1;
        }
        it->readEntry(entry);
        return true;
    }
    case 206:
        if (!m_connectionPoints.empty()) {
            ZefConnectionPoint copy = m_connectionPoints.back();
            copy.readEntry(entry);
            m_connectionPoints.push_back(copy);
        }
        return true;
    case 350001:
        for (int i = 0; i < iCount; ++i)
            m_aclNames.push_back(entry.getField(i));
        return true;
    case 350002:
    case 350003:
    case 350004: {
        std::vector<int>& values = entry.getRecordNumber() == 350002   ? m_aclValues2
                                   : entry.getRecordNumber() == 350003 ? m_aclValues3
                                                                       : m_aclValues4;
        for (int i = 0; i < iCount; ++i)
            values.push_back(entry.getFieldInt(i));
        return true;
    }
    case 997018:
    case 997024:
        // Carried by placed symbols, nothing in them is converted.
        return true;
    default: return false;
    }
}

bool ZefSymbolInstance::getFctDefTag(unsigned long, int iComponentType, const DMSymbolData&, DMFctDefTag& tag) {
    const DMFctDefTag* pMapped = ZefLanguageMap::getMappedFunctionDef(iComponentType);
    if (!pMapped || !pMapped->isValidTag())
        return false;
    tag = *pMapped;
    return true;
}

void ZefSymbolInstance::enableSensorActorCheck(const EString& sensorCodes, const EString& actorCodes) {
    m_esSensorCodes = sensorCodes;
    m_esActorCodes = actorCodes;
    m_bEnableSensorActorCheck = true;
}

void ZefSymbolInstance::disableSensorActorCheck() { m_bEnableSensorActorCheck = false; }

void ZefSymbolInstance::removeBlanksFromConnPointName(EString& name) {
    int iStart = 0;
    int iEnd = static_cast<int>(name.length());
    while (iStart < iEnd && name[iStart] == L' ')
        ++iStart;
    while (iEnd > iStart && name[iEnd - 1] == L' ')
        --iEnd;
    name = name.mid(iStart, iEnd - iStart);
}

void ZefSymbolInstance::swapConnectionPoints() {
    if (m_connectionPoints.size() == 2)
        std::swap(m_connectionPoints[0], m_connectionPoints[1]);
}

bool ZefSymbolInstance::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) {
    m_hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(m_hFunction.isValid(), L"ZefSymbolInstance");
    createPlacement(hDocument, m_hFunction, 0);

    const int iType = getBauteilTyp();
    const bool bGraphic = V5Symbol::isGraphicSymbol(iType);
    const bool bFluid = V5Symbol::isFluidSymbol(iType);
    const int iLibrary = ProjectImport::s_fctDefLibraryIndex;

    // Function definition.
    if (m_bMultiPart) {
        m_hFunction.setFctDef(iLibrary, m_multiPartTag, true);
    } else {
        bool bSet = false;
        if (iType != 255) {
            DMFctDefTag tag;
            if (getFctDefTag(ulDatabaseId, iType, m_hFunction.getSymbolData(), tag)) {
                m_hFunction.setFctDef(iLibrary, tag, true);
                bSet = true;
            }
        }
        if ((iType == 11 || iType == 13 || iType == 15 || iType == 51) && getZefProject())
            ZefProjectMessageManager::getInstance()->addMessage(3, EString(), m_hFunction, BaseHandle());
    }

    ZefPage* pPage = dynamic_cast<ZefPage*>(m_pDocument);
    if (bGraphic) {
        m_hFunction.setManualPlacementType(7);
        m_hFunction.setMainFunction(false);
        if (pPage && !bFluid)
            pPage->addSymbolFunction(m_hFunction);
    }

    // Device tag.
    if (m_designation.getRealBmk().isEmpty() && !m_designation.getVisibleBmk().isEmpty())
        m_designation.setRealBmk(m_designation.getVisibleBmk());
    EPropertyList fullName;
    EPropertyList visibleName;
    EString rest;
    if (bFluid && m_hFunction.getFctDefTag().getCategory() == 5900) {
        s_distributorDeviceTagParser.parseDeviceTag(m_designation, fullName, visibleName, rest);
    } else if (bFluid) {
        addFluidUserDefined();
        s_fluidDeviceTagParser.parseDeviceTag(m_designation, fullName, visibleName, rest);
    } else {
        s_deviceTagParser.parseDeviceTag(m_designation, fullName, visibleName, rest);
    }
    setLogicalName(m_hFunction, fullName, visibleName, rest);

    importSpecialComponentType(iType);

    if (bGraphic)
        m_hFunction.setManualPlacementType(7);

    if (getRecord95Flag()) {
        EMultiLangString f05(1);
        f05.setString(ISO639Code::None, L"F05");
        m_hFunction.setProperty(EPropDescr(40220, 0), f05);
    }

    bool bSkipFirstName = false;
    if (iType == 255) {
        if (!m_bMultiPart)
            m_hFunction.setProperty(EPropDescr(20021, 0), true);
        DMContactImageHandle hImage = m_hFunction.getContactImage();
        if (hImage.isValid()) {
            if (!m_hFunction.getUseLocalPropertyInstances())
                m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
            hImage.destroy();
        }
        const int iCategory = m_hFunction.getFctDefTag().getCategory();
        if (iCategory == 100 || iCategory == 101) {
            m_hFunction.setFctDef(iLibrary, DMFctDefTag(1301, 99, 1), true);
            m_hFunction.setMainFunction(true);
            setLogicalName(m_hFunction, fullName, visibleName, rest);
            bSkipFirstName = true;
        }
    }

    // Contact image position.
    DMContactImageHandle hImage = m_hFunction.getContactImage();
    int iContactImageMode = 1;
    ZefSettings::s_ZefProjectParam.getValue(1215, iContactImageMode);
    if (hImage.isValid() && iContactImageMode == 2) {
        if (!m_hFunction.getUseLocalPropertyInstances())
            m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
        int iDistance = 0;
        int iSide = 0;
        ZefSettings::s_ZefProjectParam.getValue(1266, iDistance);
        ZefSettings::s_ZefProjectParam.getValue(1267, iSide);
        const double d = iDistance * 0.025;
        const EPoint location = iSide == 0 ? EPoint(d, 5.0) : iSide == 1 ? EPoint(d - 5.0, 0.0)
                                : iSide == 2 ? EPoint(d, -5.0) : EPoint(d + 5.0, 0.0);
        hImage.setAutoAlign(false);
        hImage.setLocation(location);
    }

    importConnectionPointNames(bSkipFirstName);
    importProperties(m_hFunction);
    importPropertyInstanceMovements(m_hFunction, true, EPropDescr(20010, 0), s_noDescr, getDeviceTagPropertyInst(),
                                    false, eSymbolInstance);
    if (iType == 151 || iType == 154)
        importPropertyInstanceMovements(m_hFunction, true, EPropDescr(20300, 0), s_noDescr,
                                        getDeviceTagPropertyInst(), false, eSymbolInstance);
    adjustLogicmodelBySensorActorCheck(m_hFunction);
    storeMainFunctionForLaterProcessing(m_hFunction);
    importArticles(m_hFunction);
    setCDPsForACLAttributes(m_hFunction, false);
    return true;
}

void ZefSymbolInstance::importSpecialComponentType(int iType) {
    switch (iType) {
    case 150:
        m_hFunction.setMainFunction(true);
        storePairCrossReferenceFluidFunctionForLaterProcessing(m_hFunction, 150);
        if (m_hFunction.getContactImage().isValid()) {
            if (!m_hFunction.getUseLocalPropertyInstances())
                m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
            m_hFunction.getContactImage().destroy();
        }
        return;
    case 153: {
        m_hFunction.setMainFunction(false);
        storePairCrossReferenceFluidFunctionForLaterProcessing(m_hFunction, 153);
        const ZefPage* pPage = dynamic_cast<const ZefPage*>(m_pDocument);
        if (pPage && pPage->isV5PageType22())
            m_hFunction.setManualPlacementType(-2);
        return;
    }
    default: break;
    }
    if (iType == 50 && !m_hFunction.getContactImage().isValid()) {
        m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
        DMContactImageHandle hImage = DMContactImage::createEmbedded(m_hFunction, 0);
        hImage.setAttributes(460, -16002, -16002, -16002.0, 1.0);
    }
    if (iType >= 0 && iType <= 49)
        m_hFunction.setMainFunction(false);
    if (iType == 152) {
        m_hFunction.setMainFunction(false);
        storePairCrossReferenceFunctionForLaterProcessing(m_hFunction, 152);
    }
    if (iType == 151 || iType == 154) {
        m_hFunction.setManualPlacementType(-2);
        storePairCrossReferenceFunctionForLaterProcessing(m_hFunction, iType);
        createPairCrossReferenceText(iType);
    }
}

void ZefSymbolInstance::createPairCrossReferenceText(int iType) {
    bool bParameter1283 = false;
    ZefSettings::s_ZefProjectParam.getValue(1283, bParameter1283);
    const bool bUpright = iType == 154 || bParameter1283;
    const EPoint offset = bUpright ? EPoint(0.0, -5.0) : EPoint(0.0, -8.0);
    const int iAttachment = bUpright ? 6 : 11;
    const double dAngle = bUpright ? 1.5707963267948966 : 0.0;

    m_hFunction.switchCurrentSelectedPropertySetToLocalInstances();
    std::vector<DMContextPropertyInstanceHandle> removed;
    for (const DMContextPropertyInstanceHandle& hInstance : m_hFunction.getPropertyInstances())
        if (hInstance.getPropId() != 20028)
            removed.push_back(hInstance);
    for (DMContextPropertyInstanceHandle& hInstance : removed)
        hInstance.destroy();
    DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(m_hFunction);
    hText.setContextType(15);
    hText.setPropId(20300);
    hText.setTextInfo(DmgTextInfo(-16002.0, dAngle, 0, -16002, 0, iAttachment));
    hText.setLayerId(440);
    hText.setLocation(offset);
}

void ZefSymbolInstance::importConnectionPointNames(bool bSkipFirst) {
    const int iPoints = static_cast<int>(m_connectionPoints.size());
    for (int i = 0; i < iPoints; ++i) {
        if (i == 0 && bSkipFirst)
            continue;
        EString name = m_connectionPoints[static_cast<size_t>(i)].getName();
        removeBlanksFromConnPointName(name);
        m_hFunction.setConnPointDesignation(i, name);
    }
}

void ZefSymbolInstance::adjustLogicmodelBySensorActorCheck(DMFunctionHandle& hFunction) {
    if (!m_bEnableSensorActorCheck)
        return;
    const EString identifier = hFunction.getFullName().getStringProperty(EPropDescr(20013, 0));
    int iDesired = 0;
    if (!identifier.isEmpty()) {
        if (m_esSensorCodes.findFirst(identifier[0]) >= 0)
            iDesired = 1;
        else if (m_esActorCodes.findFirst(identifier[0]) >= 0)
            iDesired = 2;
    }
    DMLogicalDefinition definition;
    if (!hFunction.getLogicalDefinition(definition) || definition.getConnPointsCount() == 0)
        return;
    int iCurrent = definition.getConnPoint(0).getSignal();
    for (int i = 1; i < definition.getConnPointsCount(); ++i)
        if (definition.getConnPoint(i).getSignal() != iCurrent)
            iCurrent = 255;
    if (iCurrent == iDesired)
        return;
    for (int i = 0; i < definition.getConnPointsCount(); ++i) {
        DMConnectionPoint point = definition.getConnPoint(i);
        point.setSignal(iDesired);
        definition.setConnPoint(i, point);
    }
    hFunction.setLogicalDefinition(definition);
}

void ZefSymbolInstance::setCDPsForACLAttributes(SymbolReferenceHandle& hReference, bool) {
    DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    DMLogicalDefinition definition;
    if (!hFunction.isValid() || !hFunction.getLogicalDefinition(definition))
        return;
    bool bChanged = false;
    for (size_t i = 0; i < m_connectionPoints.size(); ++i) {
        if (!m_connectionPoints[i].getFlag())
            continue;
        DMConnectionPoint logical = definition.getConnPoint(static_cast<int>(i));
        if (logical.getType() != 9) {
            logical.setType(9);
            definition.setConnPoint(static_cast<int>(i), logical);
            bChanged = true;
        }
    }
    if (bChanged)
        hFunction.setLogicalDefinition(definition);
}
