// Creation of the target project: the structure of the old project (records 956, 957, 958,
// 963 and 966) becomes the project structure and the name formats of the new project.

#include "project/ProjectImport.h"

#include "devices/ZefCableNameParser.h"
#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefIPNameParser.h"
#include "devices/ZefLocationBoxNameParser.h"
#include "devices/ZefTerminalNameParser.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefStructureTables.h"

#include <confstore/ESNodeHandle.h>
#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMLocation.h>
#include <projmodel/DMProject.h>
#include <projmodel/DMProjectStructure.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsProjectSettings.h>

namespace {

typedef std::vector<std::uint16_t> IdList;

IdList toList(const ZefIdList& l) { return IdList(l.ids, l.ids + l.count); }

struct StripFormat {
    IdList structure;
    IdList nameFormat;
    bool din = false;
};

StripFormat buildStructureFormat(int value, bool plantInTags, bool locationInTags)
{
    StripFormat out;
    for (std::size_t i = 0; i < g_zefStripFormatTableSize; ++i) {
        const ZefStripFormatRow& row = g_zefStripFormatTable[i];
        if (row.value != value)
            continue;
        out.din = row.specialDin;
        out.nameFormat = toList(row.nameFormat);
        if (row.followsDeviceTags) {
            if (plantInTags)
                out.structure.push_back(ZEF_ELEM_PLANT);
            if (locationInTags)
                out.structure.push_back(ZEF_ELEM_LOCATION);
        } else {
            out.structure = toList(row.structure);
        }
    }
    return out;
}

void applyLevelUse(const ZefLevelUseRow* table, std::size_t size, int value, bool& plant, bool& location)
{
    if (const ZefLevelUseRow* row = zefFindLevelUse(table, size, value)) {
        plant = plant || row->plant;
        location = location || row->location;
    }
}

// The device-tag and name parsers that take the project's hierarchy separators; the page-name
// parser takes them too.
std::vector<EsBaseNameParser*> deviceTagParsers()
{
    return {&s_deviceTagParser,       &s_boxDeviceTagParser, &s_fluidDeviceTagParser, &s_distributorDeviceTagParser,
            &s_locationBoxNameParser, &s_cableNameParser,    &s_terminalNameParser,   &s_ipNameParser};
}

void appendTail(IdList& list, bool shortTail)
{
    const std::uint16_t last = shortTail ? 20015 : 20019;
    for (std::uint16_t id = 20012; id <= last; ++id)
        list.push_back(id);
}

} // namespace

EFileName ProjectImport::projectFileOf(const EFileName& targetFile, bool normConversion)
{
    // The conversion itself is forbidden by a non-zero old parameter 1215, which counts as 1
    // when it is missing.
    int forbid = 1;
    ZefSettings::s_ZefProjectParam.getValue(1215, forbid);
    EFileName projectFile = targetFile;
    if (normConversion && forbid == 0) {
        const EString appendix =
            ESNodeHandle(L"COMPANY.ZefImport.NormConvert").getStringSetting(L"ProjectNameAppendix", 0);
        projectFile.setFileName(projectFile.getFileName(false) + appendix);
    }
    return projectFile;
}

bool ProjectImport::createProject()
{
    // 1. Which hierarchy levels the old project uses.
    bool P = false, L = false, D = false, T = false;
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefPageLevelUse, g_zefPageLevelUseSize, m_i956)) {
        P = row->plant;
        L = row->location;
        D = row->describesLocations;
    }
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, m_i957)) {
        P = P || row->plant;
        L = L || row->location;
        T = row->takeOverPageNumber;
    }
    for (int value : {m_i966, m_i958, m_i963})
        applyLevelUse(g_zefStripLevelUse, g_zefStripLevelUseSize, value, P, L);

    try {
        // 2. Level lists.
        const IdList plantLevels = P ? IdList{1100, 1101, 1102, 1103} : IdList();
        const IdList locationLevels = L ? IdList{1200, 1201, 1202, 1203, 1204, 1205} : IdList();
        const IdList documentTypeLevels = m_i956 == 6 ? IdList{1500} : IdList();
        const IdList fluidLevels10005{1700};
        const IdList fluidLevels10007{1600};
        const bool fluidUserStructure = s_fluidUserDefined && s_projectHasFluid;

        // 3. Hierarchy formats of the parsers. The fluid device tags take theirs only when the
        // old project says how its fluid devices are structured (parameter 1647); the
        // distributors name no plant or location.
        int fluidParameter = 0;
        const bool hasFluidParameter = ZefSettings::s_ZefProjectParam.getValue(1647, fluidParameter);
        if (hasFluidParameter) {
            if (s_fluidUserDefined)
                s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, fluidLevels10007);
            if (fluidParameter < 30 || fluidParameter > 31) {
                s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_PLANT, plantLevels);
                s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_LOCATION, locationLevels);
            } else {
                s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_PLANT_NUMBER, fluidLevels10005);
            }
        }
        if (fluidUserStructure)
            s_pageNameParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, fluidLevels10007);
        s_pageNameParser.setHierarchyFormat(ZEF_ELEM_DOCUMENT_TYPE, documentTypeLevels);
        s_pageNameParser.setHierarchyFormat(ZEF_ELEM_PLANT, plantLevels);
        s_pageNameParser.setHierarchyFormat(ZEF_ELEM_LOCATION, locationLevels);
        EsObjectNameParser* const withPlantAndLocation[] = {&s_deviceTagParser,       &s_boxDeviceTagParser,
                                                            &s_locationBoxNameParser, &s_cableNameParser,
                                                            &s_terminalNameParser,    &s_ipNameParser};
        for (EsObjectNameParser* parser : withPlantAndLocation) {
            parser->setHierarchyFormat(ZEF_ELEM_PLANT, plantLevels);
            parser->setHierarchyFormat(ZEF_ELEM_LOCATION, locationLevels);
        }

        // 4. Page formats.
        IdList pageStructure;
        IdList pageNameFormat;
        if (fluidUserStructure)
            pageNameFormat.push_back(ZEF_ELEM_FLUID_FREE);
        for (std::size_t i = 0; i < g_zefPageFormatTableSize; ++i) {
            if (g_zefPageFormatTable[i].value != m_i956)
                continue;
            pageStructure = toList(g_zefPageFormatTable[i].structure);
            const IdList names = toList(g_zefPageFormatTable[i].nameFormat);
            pageNameFormat.insert(pageNameFormat.end(), names.begin(), names.end());
        }
        pageStructure.push_back(ZEF_ELEM_PAGE);
        pageStructure.push_back(ZEF_ELEM_SUB_PAGE);
        pageNameFormat.push_back(ZEF_ELEM_PAGE);
        pageNameFormat.push_back(ZEF_ELEM_SUB_PAGE);
        s_pageNameParser.setNameFormat(pageNameFormat);
        s_pageNameParser.enableDescribingLocations(D);

        // 5. Device-tag formats.
        IdList deviceStructure, deviceNames;
        bool plantInTags = false, locationInTags = false;
        for (std::size_t i = 0; i < g_zefDeviceFormatTableSize; ++i) {
            const ZefDeviceFormatRow& row = g_zefDeviceFormatTable[i];
            if (row.value != m_i957)
                continue;
            deviceStructure = toList(row.structure);
            deviceNames = toList(row.nameFormat);
            plantInTags = row.plantInTags;
            locationInTags = row.locationInTags;
        }
        IdList fluidStructure, fluidNames;
        if (s_projectHasFluid) {
            if (s_fluidUserDefined) {
                fluidStructure.push_back(ZEF_ELEM_FLUID_FREE);
                fluidNames.push_back(ZEF_ELEM_FLUID_FREE);
            }
            if (hasFluidParameter && fluidParameter >= 30) {
                if (fluidParameter == 30 || fluidParameter == 31) {
                    fluidStructure.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
                    fluidNames.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
                } else if (fluidParameter == 128) {
                    fluidStructure = deviceStructure;
                    fluidNames = deviceNames;
                }
            }
        } else {
            fluidStructure = deviceStructure;
            fluidNames = deviceNames;
        }
        bool X = false, Y = false;
        for (int value : {m_i966, m_i958, m_i963})
            applyLevelUse(g_zefStripLevelUse, g_zefStripLevelUseSize, value, X, Y);
        const bool pagesHavePlant = m_i956 == 2 || m_i956 == 3 || m_i956 == 5 || m_i956 == 6;
        const bool pagesHaveLocation = m_i956 == 2 || m_i956 == 3 || m_i956 == 4 || m_i956 == 6;
        IdList boxStructure, boxNames;
        switch (m_i957) {
        case 2:
            boxStructure = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
            boxNames = boxStructure;
            break;
        case 3:
            boxStructure = {ZEF_ELEM_PLANT};
            boxNames = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
            break;
        case 4:
            boxStructure = {ZEF_ELEM_PLANT};
            boxNames = {ZEF_ELEM_PLANT};
            if (pagesHaveLocation && Y)
                boxNames.push_back(ZEF_ELEM_LOCATION);
            break;
        case 5:
            boxStructure = {ZEF_ELEM_LOCATION};
            if (pagesHavePlant && X)
                boxNames.push_back(ZEF_ELEM_PLANT);
            boxNames.push_back(ZEF_ELEM_LOCATION);
            break;
        default:
            break;
        }
        IdList locationBoxStructure = boxStructure, locationBoxNames = boxNames;
        StripFormat cables = buildStructureFormat(m_i966, plantInTags, locationInTags);
        // The cable format of the old project decides whether cable names keep their
        // hierarchies (and how every cable tag of this import is read).
        EString cableFormat;
        ZefSettings::s_ZefProjectParam.getValue(1307, cableFormat);
        ZefDeviceDesignation::correctAndSetCableStructure(cables.structure, cables.nameFormat, cables.din, cableFormat);
        StripFormat terminals = buildStructureFormat(m_i958, plantInTags, locationInTags);
        StripFormat interruptionPoints = buildStructureFormat(m_i963, plantInTags, locationInTags);
        IdList distributorStructure, distributorNames;
        for (IdList* list : {&deviceNames, &boxNames, &cables.nameFormat, &terminals.nameFormat, &locationBoxNames,
                             &fluidNames, &distributorNames})
            appendTail(*list, false);
        for (IdList* list : {&deviceStructure, &boxStructure, &cables.structure, &terminals.structure,
                             &locationBoxStructure, &fluidStructure, &distributorStructure})
            appendTail(*list, false);
        appendTail(interruptionPoints.nameFormat, true);
        appendTail(interruptionPoints.structure, true);

        // 6. Name formats of the device-tag and name parsers.
        s_deviceTagParser.setNameFormat(deviceNames);
        s_boxDeviceTagParser.setNameFormat(boxNames);
        s_fluidDeviceTagParser.setNameFormat(fluidNames);
        s_distributorDeviceTagParser.setNameFormat(distributorNames);
        s_locationBoxNameParser.setNameFormat(locationBoxNames);
        s_cableNameParser.setNameFormat(cables.nameFormat);
        s_terminalNameParser.setNameFormat(terminals.nameFormat);
        s_ipNameParser.setNameFormat(interruptionPoints.nameFormat);

        // 7. Name appendix of a norm-converted project.
        m_targetFile = projectFileOf(m_targetFile, m_bNormConversion);

        // 8. The project structure.
        DMProjectStructure structure;
        const std::map<ZefStructureList, const IdList*> lists = {
            {ZefStructureList::PlantLevels, &plantLevels},
            {ZefStructureList::LocationLevels, &locationLevels},
            {ZefStructureList::DocumentTypeLevels, &documentTypeLevels},
            {ZefStructureList::PageStructure, &pageStructure},
            {ZefStructureList::InterruptionPointStructure, &interruptionPoints.structure},
            {ZefStructureList::DeviceStructure, &deviceStructure},
            {ZefStructureList::CableStructure, &cables.structure},
            {ZefStructureList::TerminalStructure, &terminals.structure},
            {ZefStructureList::LocationBoxStructure, &locationBoxStructure},
            {ZefStructureList::BoxDeviceStructure, &boxStructure},
            {ZefStructureList::FluidStructure, &fluidStructure},
            {ZefStructureList::DistributorStructure, &distributorStructure},
            {ZefStructureList::PageNameFormat, &pageNameFormat},
            {ZefStructureList::InterruptionPointNameFormat, &interruptionPoints.nameFormat},
            {ZefStructureList::DeviceNameFormat, &deviceNames},
            {ZefStructureList::CableNameFormat, &cables.nameFormat},
            {ZefStructureList::TerminalNameFormat, &terminals.nameFormat},
            {ZefStructureList::LocationBoxNameFormat, &locationBoxNames},
            {ZefStructureList::BoxDeviceNameFormat, &boxNames},
            {ZefStructureList::FluidNameFormat, &fluidNames},
            {ZefStructureList::DistributorNameFormat, &distributorNames},
        };
        for (std::size_t i = 0; i < g_zefStructureDescriptionTableSize; ++i)
            structure.setStructureDescription(g_zefStructureDescriptionTable[i].id,
                                              *lists.at(g_zefStructureDescriptionTable[i].list));
        structure.setSpecialDINModeForTerminals(terminals.din);
        structure.setSpecialDINModeForPlugs(terminals.din);
        structure.setSpecialDINModeForCables(cables.din);
        structure.setSpecialDINModeForInterruptionPoints(interruptionPoints.din);
        structure.setTakeOverPageNumberToDeviceTag(T);
        if (m_i956 == 6)
            structure.setDocumentTypeSeparator(EString());
        if (fluidUserStructure) {
            structure.setInstallationNumberMainSeparator(
                ESettings::getStringSetting(L"USER.V5ZefImport.FluidImport.SeparatorPlantNo", 0));
            structure.setUserStructuresMainSeparator(
                ESettings::getStringSetting(L"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy", 0));
        }

        // 9. Separators of the page-name, device-tag and name parsers.
        setHierarchySeparators(s_pageNameParser, structure);
        for (EsBaseNameParser* parser : deviceTagParsers())
            setHierarchySeparators(*parser, structure);

        // 10. Nested device tags.
        bool nested1279 = false, nested1280 = false, nested1281 = false;
        ZefSettings::s_ZefProjectParam.getValue(1279, nested1279);
        ZefSettings::s_ZefProjectParam.getValue(1280, nested1280);
        ZefSettings::s_ZefProjectParam.getValue(1281, nested1281);
        structure.setLocationBoxesNestedFlag(nested1281);
        structure.setNormalDeviceTagsNestedFlag(nested1279);
        structure.setTerminalDeviceTagsNestedFlag(nested1280);
        structure.setPlugDeviceTagsNestedFlag(nested1280);
        structure.setCableDeviceTagsNestedFlag(false);
        structure.setFluidDeviceTagsNestedFlag(false);
        structure.setDisableDeviceTagTakeOverForFluid(true);

        // 11. The database.
        EsProjectSettings settings;
        settings.setProjectStructure(structure);
        settings.setEmbedFctDefLib(false);
        const DbDatabaseId id = EsDatabaseInterface::create(m_targetFile.getFullName(), settings);
        if (id == DB_ID_NONE)
            throw EBaseException(L"ZefImport", EString(), EString::loadResString(584, L"ZefImport"), 5,
                                 L"ProjectImport", __LINE__);
        m_lDatabaseId = id;
        m_hProject = DMProject::getProject(id);

        // 12. Plants and locations the old project describes or names on its pages.
        auto createLocation = [&](std::uint16_t element, const EString& prefix, const EString& name,
                                  const IdList& levels, const EMultiLangString* description) {
            EPropertyList list;
            if (!s_pageNameParser.parseHierarchy(element, prefix + name, list))
                return;
            DMTransactionHelper transaction(false);
            LocationHandle location;
            if (DMLocation::getCreateLocation(id, element, levels, list, location) && description &&
                description->containsData())
                location.setProperty(EPropDescr(1002, 0), *description);
            transaction.commit();
        };
        if (P)
            for (const ZefOneLocationInfo& info : m_vecPlantDescriptions)
                createLocation(ZEF_ELEM_PLANT, L"=", info.getName(), plantLevels, &info.getDescription());
        if (L)
            for (const ZefOneLocationInfo& info : m_vecLocationDescriptions)
                createLocation(ZEF_ELEM_LOCATION, L"+", info.getName(), locationLevels, &info.getDescription());
        for (const EString& plant : m_vecPlants)
            createLocation(ZEF_ELEM_PLANT, L"=", plant, plantLevels, nullptr);
        for (const EString& location : m_vecLocations)
            createLocation(ZEF_ELEM_LOCATION, L"+", location, locationLevels, nullptr);

        // 13. Device-tag separator switches.
        DMSettingNodeHandle node(id, EString());
        for (std::size_t i = 0; i < g_zefSeparatorSettingTableSize; ++i) {
            bool value = false;
            switch (g_zefSeparatorSettingTable[i].source) {
            case ZefSeparatorSource::DevicesStructured:
                value = m_i957 != 0 && m_i957 != 1;
                break;
            case ZefSeparatorSource::TerminalsStructured:
                value = m_i958 != 1;
                break;
            case ZefSeparatorSource::CablesStructured:
                value = m_i966 != 1;
                break;
            case ZefSeparatorSource::Never:
                value = false;
                break;
            }
            node.setBoolSetting(g_zefSeparatorSettingTable[i].key, value, 0);
        }
        return true;
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        ZefErrorManager::getInstance()->setSeverityFlag(5);
        return false;
    }
}
