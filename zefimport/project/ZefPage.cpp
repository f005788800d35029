#include "project/ZefPage.h"

#include "document/ZefBaseComponent.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "project/ProjectImport.h"
#include "project/ZefChangeEqualNameFunctor.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefPageRecordTable.h"
#include "project/ZefPageTypeTable.h"
#include "project/ZefProject.h"

#include <attrlib/EPropertyDef.h>
#include <confstore/ESNodeHandle.h>
#include <corekit/EBaseException.h>
#include <msgchoice/EHandleMsg.h>
#include <objhandles/DMTransactionHelper.h>
#include <sysio/EFileName.h>

#include <cmath>

ZefPage::ZefPage(ZefProject* project) : m_pProject(project) {}

ZefPage::~ZefPage() = default;

unsigned char ZefPage::convV5PageTypeToQ7PageType(unsigned oldType) { return zefLookupHostPageType(oldType); }

bool ZefPage::addEntry(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    const ZefPageRecordRow* row = zefFindPageRecord(record);
    if (!row)
        return m_designation.addEntry(entry);
    const EString& value = entry.getField(0);
    switch (row->kind) {
    case ZefPageRecordKind::PageType:
        value.get(m_iOldPageType);
        break;
    case ZefPageRecordKind::LanguageText: {
        EMultiLangString& target = record == 903      ? m_text903
                                   : record == 904    ? m_text904
                                   : record == 908001 ? m_text908001
                                                      : m_text908002;
        target = EMultiLangString();
        convV5LanguageToQ7Language(value, target);
        break;
    }
    case ZefPageRecordKind::Text:
        switch (record) {
        case 905: m_sText905 = value; break;
        case 910: m_sFormName = value; break;
        case 917: m_sText917 = value; break;
        case 918: m_sText918 = value; break;
        case 920002: m_sText920002 = value; break;
        case 920003: m_sText920003 = value; break;
        case 922: m_sDocumentFile = value; break;
        case 924: m_sReportData = value; break;
        case 930: m_sText930 = value; break;
        case 997047: m_sText997047 = value; break;
        default: break;
        }
        break;
    case ZefPageRecordKind::LanguageArray: {
        EMultiLangString& target = m_aTexts908[record - row->first];
        target = EMultiLangString();
        convV5LanguageToQ7Language(value, target);
        break;
    }
    case ZefPageRecordKind::Raster:
        value.get(m_iRasterCode);
        break;
    case ZefPageRecordKind::Nothing:
        break;
    case ZefPageRecordKind::Scale:
        value.get(m_iScale);
        break;
    case ZefPageRecordKind::Time:
        (record == 913 ? m_time913 : m_time914) = convV5TimeToETime(value);
        break;
    case ZefPageRecordKind::Flag:
        if (entry.getFieldCount() >= 1)
            m_bFlag915 = entry.getFieldInt(0) != 0;
        break;
    case ZefPageRecordKind::Value916:
        value.get(m_iValue916);
        break;
    case ZefPageRecordKind::TextNoBackslash:
        m_sText920001 = value;
        if (!m_sText920001.isEmpty() && m_sText920001[0] == L'\\')
            m_sText920001.erase(0, 1);
        break;
    case ZefPageRecordKind::FormatCharacter:
        if (!value.isEmpty())
            setFormatCharacter(value[0]);
        break;
    case ZefPageRecordKind::GraphicalFormPage:
        m_bGraphicalFormPage = true;
        m_sParameterSetBase = value;
        break;
    }
    return true;
}

bool ZefPage::isLogicalPage() const
{
    return m_iOldPageType == 1 || m_iOldPageType == 14 || m_iOldPageType == 20 || m_iOldPageType == 22;
}

bool ZefPage::isPlacementPage() const
{
    switch (m_iOldPageType) {
    case 1: case 2: case 9: case 14: case 18: case 20: case 22:
        return true;
    default:
        return false;
    }
}

double ZefPage::getGridSize() const
{
    switch (m_iRasterCode) {
    case 0: return 1.0;
    case 1: return 2.0;
    case 2: return 2.5;
    case 3: return 4.0;
    case 4: return 5.0;
    default: return 4.0;
    }
}

ZefBaseDocument::RasterSize ZefPage::getRasterSize() const
{
    // The old grid codes 1, 2 and 4 select the host's raster sizes 0, 1 and 3; every other
    // code the middle one.
    switch (m_iRasterCode) {
    case 1: return static_cast<RasterSize>(0);
    case 2: return RASTER_SIZE_1;
    case 4: return RASTER_SIZE_3;
    default: return RASTER_SIZE_2;
    }
}

DmgDocumentHandle ZefPage::getDmgDocumentHandle() const { return DmgDocumentHandle(m_hPage.getDbObjectId(), 0); }

void ZefPage::cacheBaseReference(const DmgBaseReferenceHandle& reference) const
{
    m_vecBaseReferences.push_back(reference);
}

void ZefPage::clearBaseReferenceCache() const { m_vecBaseReferences.clear(); }

void ZefPage::computeSzPos(const ZefBaseComponent& component, EPoint& result) const
{
    if (!isLogicalPage()) {
        computeFgrafSzPos(component, result);
        return;
    }
    double height = getPageYSize();
    double param1228 = 0.0;
    if (getFormatCharacter() == L'0' && ZefSettings::s_ZefProjectParam.getValue(1228, param1228) && param1228 > 0.0)
        height = param1228 * 0.025;
    const double grid = getGridSize();
    if (grid > 0.0) {
        const double rest = std::fmod(height, grid);
        const double q = height / grid;
        height = rest >= 2.0 ? grid * std::ceil(q) : grid * std::floor(q);
    }
    // Positions stay signed: a component left of or above the origin lands there.
    result = EPoint(component.getSignedXPos() * 0.025, height - component.getSignedYPos() * 0.025);
}

bool ZefPage::getMappedProperty(int record, EPropertyDef& def, EPropDescr& descr) const
{
    if (!ZefLanguageMap::getMappedPropertyId(record, descr))
        return false;
    EPropertyDef found(descr.getId());
    if (found.getPropType() == 0)
        return false;
    def = found;
    return true;
}

EString ZefPage::documentFileText() const
{
    EString name = m_sDocumentFile;
    if (!EFileName(name).isRelative())
        return name; // absolute: as written
    if (name.isEmpty())
        return name;
    name.erase(0, 1); // the storage-location marker
    return EString(L"$doc\\") + name;
}

void ZefPage::writeMappedProperties()
{
    EPropertyDef def;
    EPropDescr d;
    auto mapped = [&](int record) { return getMappedProperty(record, def, d); };
    if (m_text903.containsData() && mapped(903))
        m_hPage.setProperty(d, m_text903);
    if (m_text908001.containsData() && mapped(908001))
        m_hPage.setProperty(d, m_text908001);
    if (m_text908002.containsData() && mapped(908002))
        m_hPage.setProperty(d, m_text908002);
    if (!m_sText905.isEmpty() && mapped(905))
        m_hPage.setProperty(d, m_sText905);
    for (int i = 0; i < 7; ++i)
        if (m_aTexts908[i].containsData() && mapped(908003 + i))
            m_hPage.setProperty(EPropDescr(d.getId(), static_cast<std::int16_t>(i + 1)), m_aTexts908[i]);
    m_hPage.setProperty(EPropDescr(11051, 0), m_iRasterCode != 0 ? getGridSize() : 1.0);
    if (mapped(913))
        m_hPage.setProperty(d, m_time913);
    if (mapped(914))
        m_hPage.setProperty(d, m_time914);
    if (!m_sText917.isEmpty() && mapped(917))
        m_hPage.setProperty(d, m_sText917);
    if (m_text904.containsData() && mapped(904))
        m_hPage.setProperty(d, m_text904);
    if (!m_sText918.isEmpty() && mapped(918))
        m_hPage.setProperty(d, m_sText918);
    if (!m_sText920001.isEmpty() && mapped(920001))
        m_hPage.setProperty(d, m_sText920001);
    if (!m_sText920002.isEmpty() && mapped(920002))
        m_hPage.setProperty(d, m_sText920002);
    if (!m_sText920003.isEmpty() && mapped(920003))
        m_hPage.setProperty(d, m_sText920003);
    if (!m_sFormName.isEmpty() && mapped(910))
        m_hPage.setProperty(d, m_sFormName);
    if (mapped(915))
        m_hPage.setProperty(d, m_bFlag915);
    if (mapped(912)) {
        if (m_iScale != 0)
            m_hPage.setProperty(d, static_cast<double>(m_iScale));
        else
            m_hPage.removeProperty(d);
    }
    if (!m_sText997047.isEmpty() && mapped(997047))
        m_hPage.setProperty(d, m_sText997047);
    if (!m_sDocumentFile.isEmpty() && mapped(922))
        m_hPage.setProperty(d, documentFileText());
}

bool ZefPage::import(const ZefProject* project)
{
    if (isImported())
        return true;
    DMTransactionHelper transaction(false);
    try {
        EPropertyList name;
        s_pageNameParser.parse(m_designation, name);

        const unsigned long databaseId = project ? project->getDatabaseId() : 0;
        m_hPage = DMPage::create(databaseId, false, 2147483647);
        nlohmann::json elements = nlohmann::json::array();
        for (const auto& element : name)
            elements.push_back({element.first.getId(), element.second.getAsString().toUtf8()});
        m_hPage.setField("name", elements);

        unsigned char type = convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iOldPageType));
        if (type == 8 && !m_sFormName.isEmpty())
            type = 29;
        if (project && project->getProjectImport())
            type = project->getProjectImport()->getReportPageType(m_designation.getPageName(), type);
        if (m_bGraphicalFormPage)
            type = 4;
        m_hPage.setPageType(static_cast<char>(type));
        if (m_iScale != 0 && type != 8 && type != 7)
            m_iScale = 0;

        writeMappedProperties();
        transaction.commit();
        markAsImported();
        return true;
    } catch (EBaseException& e) {
        e.fixMessage();
        EHandleMsg::displayException(e, EString(), EString(), EString());
        return false;
    }
}

bool ZefPage::finish(EProgress* /*progress*/)
{
    const bool result = ZefBaseDocument::finish();
    // Fluid pages of a project with user-defined fluid structure get their craft in front of
    // their name.
    if (ProjectImport::s_fluidUserDefined) {
        DMTransactionHelper transaction(false);
        ZefChangeEqualNameFunctor().doChangeFullPageName(m_hPage,
                                                         convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iOldPageType)));
        transaction.commit();
    }
    // The later phases (craft prefix of fluid pages, macro pages, placed forms, device names,
    // collected lists, connection updates, cable pages, report forms) work on the devices,
    // forms and macros of a page; they join here with the classes they finish.
    clearBaseReferenceCache();
    return result;
}
