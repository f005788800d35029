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
#include "frame/ZefPropertyId.h"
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
    const std::uint16_t last = shortTail ? ZefPropertyId::DeviceTagPart4 : ZefPropertyId::DeviceTagPart8;
    for (std::uint16_t id = ZefPropertyId::DeviceTagPart1; id <= last; ++id)
        list.push_back(id);
}

// The structure mode of the old project, 0 where its record is missing.
struct StructureModes {
    int pages;              // record 956
    int devices;            // record 957
    int terminals;          // record 958
    int interruptionPoints; // record 963
    int cables;             // record 966
};

// Which hierarchy levels the old project uses.
struct LevelUse {
    bool plant = false;
    bool location = false;
    bool describesLocations = false; // page names describe locations
    bool takeOverPageNumber = false; // device tags take over the page number
};

// The plant and location levels the cables, terminals and interruption points use.
void applyStripLevelUse(const StructureModes& modes, bool& plant, bool& location)
{
    for (int value : {modes.cables, modes.terminals, modes.interruptionPoints})
        applyLevelUse(g_zefStripLevelUse, g_zefStripLevelUseSize, value, plant, location);
}

LevelUse findLevelUse(const StructureModes& modes)
{
    LevelUse use;
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefPageLevelUse, g_zefPageLevelUseSize, modes.pages)) {
        use.plant = row->plant;
        use.location = row->location;
        use.describesLocations = row->describesLocations;
    }
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, modes.devices)) {
        use.plant = use.plant || row->plant;
        use.location = use.location || row->location;
        use.takeOverPageNumber = row->takeOverPageNumber;
    }
    applyStripLevelUse(modes, use.plant, use.location);
    return use;
}

struct LevelLists {
    IdList plant;
    IdList location;
    IdList documentType;
};

LevelLists buildLevelLists(const LevelUse& use, int pageStructure)
{
    LevelLists levels;
    levels.plant = use.plant ? IdList{ZefPropertyId::PlantLevel1, ZefPropertyId::PlantLevel2,
                                      ZefPropertyId::PlantLevel3, ZefPropertyId::PlantLevel4}
                             : IdList();
    levels.location = use.location ? IdList{ZefPropertyId::LocationLevel1, ZefPropertyId::LocationLevel2,
                                            ZefPropertyId::LocationLevel3, ZefPropertyId::LocationLevel4,
                                            ZefPropertyId::LocationLevel5, ZefPropertyId::LocationLevel6}
                                   : IdList();
    levels.documentType = pageStructure == 6 ? IdList{ZefPropertyId::DocumentTypeLevel1} : IdList();
    return levels;
}

const IdList s_fluidPlantNumberLevels{1700};
const IdList s_fluidFreeLevels{1600};

// How the old project structures its fluid devices (parameter 1647), when it says so.
struct FluidParameter {
    bool present = false;
    int value = 0;
};

FluidParameter readFluidParameter()
{
    FluidParameter fluid;
    fluid.present = ZefSettings::s_ZefProjectParam.getValue(1647, fluid.value);
    return fluid;
}

// Hierarchy formats of the parsers. The fluid device tags take theirs only when the old project
// says how its fluid devices are structured; the distributors name no plant or location.
void setHierarchyFormats(const LevelLists& levels, const FluidParameter& fluid, bool fluidUserStructure,
                         bool fluidUserDefined)
{
    if (fluid.present) {
        if (fluidUserDefined)
            s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, s_fluidFreeLevels);
        if (fluid.value < 30 || fluid.value > 31) {
            s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_PLANT, levels.plant);
            s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_LOCATION, levels.location);
        } else {
            s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_PLANT_NUMBER, s_fluidPlantNumberLevels);
        }
    }
    if (fluidUserStructure)
        s_pageNameParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, s_fluidFreeLevels);
    s_pageNameParser.setHierarchyFormat(ZEF_ELEM_DOCUMENT_TYPE, levels.documentType);
    s_pageNameParser.setHierarchyFormat(ZEF_ELEM_PLANT, levels.plant);
    s_pageNameParser.setHierarchyFormat(ZEF_ELEM_LOCATION, levels.location);
    EsObjectNameParser* const withPlantAndLocation[] = {&s_deviceTagParser,       &s_boxDeviceTagParser,
                                                        &s_locationBoxNameParser, &s_cableNameParser,
                                                        &s_terminalNameParser,    &s_ipNameParser};
    for (EsObjectNameParser* parser : withPlantAndLocation) {
        parser->setHierarchyFormat(ZEF_ELEM_PLANT, levels.plant);
        parser->setHierarchyFormat(ZEF_ELEM_LOCATION, levels.location);
    }
}

struct PageFormats {
    IdList structure;
    IdList nameFormat;
};

// The page structure and page name format by record 956; the page-name parser takes the name
// format.
PageFormats configurePageNames(int pageStructure, bool fluidUserStructure, bool describesLocations)
{
    PageFormats page;
    if (fluidUserStructure)
        page.nameFormat.push_back(ZEF_ELEM_FLUID_FREE);
    for (std::size_t i = 0; i < g_zefPageFormatTableSize; ++i) {
        if (g_zefPageFormatTable[i].value != pageStructure)
            continue;
        page.structure = toList(g_zefPageFormatTable[i].structure);
        const IdList names = toList(g_zefPageFormatTable[i].nameFormat);
        page.nameFormat.insert(page.nameFormat.end(), names.begin(), names.end());
    }
    page.structure.push_back(ZEF_ELEM_PAGE);
    page.structure.push_back(ZEF_ELEM_SUB_PAGE);
    page.nameFormat.push_back(ZEF_ELEM_PAGE);
    page.nameFormat.push_back(ZEF_ELEM_SUB_PAGE);
    s_pageNameParser.setNameFormat(page.nameFormat);
    s_pageNameParser.enableDescribingLocations(describesLocations);
    return page;
}

// The structure and name format of the device tags of each kind of object.
struct NameFormats {
    IdList deviceStructure, deviceNames;
    bool plantInTags = false, locationInTags = false;
    IdList fluidStructure, fluidNames;
    IdList boxStructure, boxNames;
    IdList locationBoxStructure, locationBoxNames;
    StripFormat cables, terminals, interruptionPoints;
    IdList distributorStructure, distributorNames;
};

// Normal devices by record 957, which also says whether their tags hold plant and location.
void buildDeviceFormats(int deviceStructure, NameFormats& formats)
{
    for (std::size_t i = 0; i < g_zefDeviceFormatTableSize; ++i) {
        const ZefDeviceFormatRow& row = g_zefDeviceFormatTable[i];
        if (row.value != deviceStructure)
            continue;
        formats.deviceStructure = toList(row.structure);
        formats.deviceNames = toList(row.nameFormat);
        formats.plantInTags = row.plantInTags;
        formats.locationInTags = row.locationInTags;
    }
}

// Fluid devices: the free fluid hierarchy and the plant number, or the normal devices' format.
void buildFluidFormats(const FluidParameter& fluid, bool projectHasFluid, bool fluidUserDefined, NameFormats& formats)
{
    if (!projectHasFluid) {
        formats.fluidStructure = formats.deviceStructure;
        formats.fluidNames = formats.deviceNames;
        return;
    }
    if (fluidUserDefined) {
        formats.fluidStructure.push_back(ZEF_ELEM_FLUID_FREE);
        formats.fluidNames.push_back(ZEF_ELEM_FLUID_FREE);
    }
    if (fluid.present && fluid.value >= 30) {
        if (fluid.value == 30 || fluid.value == 31) {
            formats.fluidStructure.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
            formats.fluidNames.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
        } else if (fluid.value == 128) {
            formats.fluidStructure = formats.deviceStructure;
            formats.fluidNames = formats.deviceNames;
        }
    }
}

// Box devices and location boxes by record 957; their names take a level the pages and the
// strips both use.
void buildBoxFormats(const StructureModes& modes, NameFormats& formats)
{
    bool stripPlant = false, stripLocation = false;
    applyStripLevelUse(modes, stripPlant, stripLocation);
    const bool pagesHavePlant = modes.pages == 2 || modes.pages == 3 || modes.pages == 5 || modes.pages == 6;
    const bool pagesHaveLocation = modes.pages == 2 || modes.pages == 3 || modes.pages == 4 || modes.pages == 6;
    IdList& structure = formats.boxStructure;
    IdList& names = formats.boxNames;
    switch (modes.devices) {
    case 2:
        structure = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
        names = structure;
        break;
    case 3:
        structure = {ZEF_ELEM_PLANT};
        names = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
        break;
    case 4:
        structure = {ZEF_ELEM_PLANT};
        names = {ZEF_ELEM_PLANT};
        if (pagesHaveLocation && stripLocation)
            names.push_back(ZEF_ELEM_LOCATION);
        break;
    case 5:
        structure = {ZEF_ELEM_LOCATION};
        if (pagesHavePlant && stripPlant)
            names.push_back(ZEF_ELEM_PLANT);
        names.push_back(ZEF_ELEM_LOCATION);
        break;
    default:
        break;
    }
    formats.locationBoxStructure = structure;
    formats.locationBoxNames = names;
}

// Cables, terminals and interruption points. The cable format of the old project decides
// whether cable names keep their hierarchies (and how every cable tag of this import is read).
void buildStripFormats(const StructureModes& modes, NameFormats& formats)
{
    formats.cables = buildStructureFormat(modes.cables, formats.plantInTags, formats.locationInTags);
    EString cableFormat;
    ZefSettings::s_ZefProjectParam.getValue(1307, cableFormat);
    ZefDeviceDesignation::correctAndSetCableStructure(formats.cables.structure, formats.cables.nameFormat,
                                                      formats.cables.din, cableFormat);
    formats.terminals = buildStructureFormat(modes.terminals, formats.plantInTags, formats.locationInTags);
    formats.interruptionPoints =
        buildStructureFormat(modes.interruptionPoints, formats.plantInTags, formats.locationInTags);
}

// Every structure and name format ends with the tail of the device tag; the interruption
// points' with its short form.
void appendTails(NameFormats& formats)
{
    for (IdList* list :
         {&formats.deviceNames, &formats.boxNames, &formats.cables.nameFormat, &formats.terminals.nameFormat,
          &formats.locationBoxNames, &formats.fluidNames, &formats.distributorNames})
        appendTail(*list, false);
    for (IdList* list :
         {&formats.deviceStructure, &formats.boxStructure, &formats.cables.structure, &formats.terminals.structure,
          &formats.locationBoxStructure, &formats.fluidStructure, &formats.distributorStructure})
        appendTail(*list, false);
    appendTail(formats.interruptionPoints.nameFormat, true);
    appendTail(formats.interruptionPoints.structure, true);
}

NameFormats buildNameFormats(const StructureModes& modes, const FluidParameter& fluid, bool projectHasFluid,
                             bool fluidUserDefined)
{
    NameFormats formats;
    buildDeviceFormats(modes.devices, formats);
    buildFluidFormats(fluid, projectHasFluid, fluidUserDefined, formats);
    buildBoxFormats(modes, formats);
    buildStripFormats(modes, formats);
    appendTails(formats);
    return formats;
}

// Name formats of the device-tag and name parsers.
void setNameFormats(const NameFormats& formats)
{
    s_deviceTagParser.setNameFormat(formats.deviceNames);
    s_boxDeviceTagParser.setNameFormat(formats.boxNames);
    s_fluidDeviceTagParser.setNameFormat(formats.fluidNames);
    s_distributorDeviceTagParser.setNameFormat(formats.distributorNames);
    s_locationBoxNameParser.setNameFormat(formats.locationBoxNames);
    s_cableNameParser.setNameFormat(formats.cables.nameFormat);
    s_terminalNameParser.setNameFormat(formats.terminals.nameFormat);
    s_ipNameParser.setNameFormat(formats.interruptionPoints.nameFormat);
}

// The structure descriptions of the project structure, by the list each one takes.
void setStructureDescriptions(DMProjectStructure& structure, const LevelLists& levels, const PageFormats& page,
                              const NameFormats& formats)
{
    const std::map<ZefStructureList, const IdList*> lists = {
        {ZefStructureList::PlantLevels, &levels.plant},
        {ZefStructureList::LocationLevels, &levels.location},
        {ZefStructureList::DocumentTypeLevels, &levels.documentType},
        {ZefStructureList::PageStructure, &page.structure},
        {ZefStructureList::InterruptionPointStructure, &formats.interruptionPoints.structure},
        {ZefStructureList::DeviceStructure, &formats.deviceStructure},
        {ZefStructureList::CableStructure, &formats.cables.structure},
        {ZefStructureList::TerminalStructure, &formats.terminals.structure},
        {ZefStructureList::LocationBoxStructure, &formats.locationBoxStructure},
        {ZefStructureList::BoxDeviceStructure, &formats.boxStructure},
        {ZefStructureList::FluidStructure, &formats.fluidStructure},
        {ZefStructureList::DistributorStructure, &formats.distributorStructure},
        {ZefStructureList::PageNameFormat, &page.nameFormat},
        {ZefStructureList::InterruptionPointNameFormat, &formats.interruptionPoints.nameFormat},
        {ZefStructureList::DeviceNameFormat, &formats.deviceNames},
        {ZefStructureList::CableNameFormat, &formats.cables.nameFormat},
        {ZefStructureList::TerminalNameFormat, &formats.terminals.nameFormat},
        {ZefStructureList::LocationBoxNameFormat, &formats.locationBoxNames},
        {ZefStructureList::BoxDeviceNameFormat, &formats.boxNames},
        {ZefStructureList::FluidNameFormat, &formats.fluidNames},
        {ZefStructureList::DistributorNameFormat, &formats.distributorNames},
    };
    for (std::size_t i = 0; i < g_zefStructureDescriptionTableSize; ++i)
        structure.setStructureDescription(g_zefStructureDescriptionTable[i].id,
                                          *lists.at(g_zefStructureDescriptionTable[i].list));
}

// The special modes and separators of the project structure.
void setStructureModes(DMProjectStructure& structure, const NameFormats& formats, const LevelUse& use,
                       int pageStructure, bool fluidUserStructure)
{
    structure.setSpecialDINModeForTerminals(formats.terminals.din);
    structure.setSpecialDINModeForPlugs(formats.terminals.din);
    structure.setSpecialDINModeForCables(formats.cables.din);
    structure.setSpecialDINModeForInterruptionPoints(formats.interruptionPoints.din);
    structure.setTakeOverPageNumberToDeviceTag(use.takeOverPageNumber);
    if (pageStructure == 6)
        structure.setDocumentTypeSeparator(EString());
    if (fluidUserStructure) {
        structure.setInstallationNumberMainSeparator(
            ESettings::getStringSetting(L"USER.V5ZefImport.FluidImport.SeparatorPlantNo", 0));
        structure.setUserStructuresMainSeparator(
            ESettings::getStringSetting(L"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy", 0));
    }
}

// Separators of the page-name, device-tag and name parsers.
void setParserSeparators(const DMProjectStructure& structure)
{
    setHierarchySeparators(s_pageNameParser, structure);
    for (EsBaseNameParser* parser : deviceTagParsers())
        setHierarchySeparators(*parser, structure);
}

// Nested device tags, by the old parameters 1279 (normal devices), 1280 (terminals and plugs)
// and 1281 (location boxes).
void setNestedDeviceTags(DMProjectStructure& structure)
{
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
}

// The device-tag separator switches of the new project.
void writeSeparatorSettings(DbDatabaseId id, const StructureModes& modes)
{
    DMSettingNodeHandle node(id, EString());
    for (std::size_t i = 0; i < g_zefSeparatorSettingTableSize; ++i) {
        bool value = false;
        switch (g_zefSeparatorSettingTable[i].source) {
        case ZefSeparatorSource::DevicesStructured:
            value = modes.devices != 0 && modes.devices != 1;
            break;
        case ZefSeparatorSource::TerminalsStructured:
            value = modes.terminals != 1;
            break;
        case ZefSeparatorSource::CablesStructured:
            value = modes.cables != 1;
            break;
        case ZefSeparatorSource::Never:
            value = false;
            break;
        }
        node.setBoolSetting(g_zefSeparatorSettingTable[i].key, value, 0);
    }
}

// A plant or location with its description, when the page-name parser can read its name.
void createLocation(DbDatabaseId id, std::uint16_t element, const EString& name, const IdList& levels,
                    const EMultiLangString* description)
{
    EPropertyList list;
    if (!s_pageNameParser.parseHierarchy(element, name, list))
        return;
    DMTransactionHelper transaction(false);
    LocationHandle location;
    if (DMLocation::getCreateLocation(id, element, levels, list, location) && description &&
        description->containsData())
        location.setProperty(EPropDescr(1002, 0), *description);
    transaction.commit();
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
    const StructureModes modes{m_pageStructure, m_deviceStructure, m_terminalStructure, m_interruptionPointStructure,
                               m_cableStructure};
    const LevelUse use = findLevelUse(modes);
    try {
        const LevelLists levels = buildLevelLists(use, modes.pages);
        const bool fluidUserStructure = s_fluidUserDefined && s_projectHasFluid;
        const FluidParameter fluid = readFluidParameter();
        setHierarchyFormats(levels, fluid, fluidUserStructure, s_fluidUserDefined);
        const PageFormats page = configurePageNames(modes.pages, fluidUserStructure, use.describesLocations);
        const NameFormats formats = buildNameFormats(modes, fluid, s_projectHasFluid, s_fluidUserDefined);
        setNameFormats(formats);
        m_targetFile = projectFileOf(m_targetFile, m_bNormConversion); // a norm-converted project's name

        DMProjectStructure structure;
        setStructureDescriptions(structure, levels, page, formats);
        setStructureModes(structure, formats, use, modes.pages, fluidUserStructure);
        setParserSeparators(structure);
        setNestedDeviceTags(structure);

        const DbDatabaseId id = createDatabase(structure);
        createPlantsAndLocations(id, use.plant, use.location, levels.plant, levels.location);
        writeSeparatorSettings(id, modes);
        return true;
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        ZefErrorManager::getInstance()->setSeverityFlag(5);
        return false;
    }
}

// The database of the new project (message 584 when the host cannot create it).
DbDatabaseId ProjectImport::createDatabase(const DMProjectStructure& structure)
{
    EsProjectSettings settings;
    settings.setProjectStructure(structure);
    settings.setEmbedFctDefLib(false);
    const DbDatabaseId id = EsDatabaseInterface::create(m_targetFile.getFullName(), settings);
    if (id == DB_ID_NONE)
        throw EBaseException(L"ZefImport", EString(), EString::loadResString(584, L"ZefImport"), 5, L"ProjectImport",
                             __LINE__);
    m_lDatabaseId = id;
    m_hProject = DMProject::getProject(id);
    return id;
}

// Plants and locations the old project describes (with their descriptions) or names on its
// pages.
void ProjectImport::createPlantsAndLocations(DbDatabaseId id, bool plants, bool locations,
                                             const std::vector<std::uint16_t>& plantLevels,
                                             const std::vector<std::uint16_t>& locationLevels)
{
    if (plants)
        for (const ZefOneLocationInfo& info : m_vecPlantDescriptions)
            createLocation(id, ZEF_ELEM_PLANT, L"=" + info.getName(), plantLevels, &info.getDescription());
    if (locations)
        for (const ZefOneLocationInfo& info : m_vecLocationDescriptions)
            createLocation(id, ZEF_ELEM_LOCATION, L"+" + info.getName(), locationLevels, &info.getDescription());
    for (const EString& plant : m_vecPlants)
        createLocation(id, ZEF_ELEM_PLANT, L"=" + plant, plantLevels, nullptr);
    for (const EString& location : m_vecLocations)
        createLocation(id, ZEF_ELEM_LOCATION, L"+" + location, locationLevels, nullptr);
}
