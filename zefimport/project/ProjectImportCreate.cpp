// Creation of the target project: the structure of the old project (records 956, 957, 958,
// 963 and 966) becomes the project structure and the name formats of the new project.

#include "frame/ZefMessageId.h"
#include "project/ProjectImport.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefSettings.h"
#include "project/ZefNameParserTable.h"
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

// How the old project uses fluid devices.
struct FluidUse {
    bool inProject = false;
    bool userDefined = false;    // the fluid devices have a free, user-defined hierarchy
    bool structureGiven = false; // parameter 1647 says how the fluid devices are structured
    int structure = 0;
    // The pages and the fluid devices take the free fluid hierarchy.
    bool userStructure() const { return userDefined && inProject; }
};

// A structure and the name format that goes with it.
struct Format {
    IdList structure;
    IdList nameFormat;
};

// The format of cables, terminals or interruption points, with their special DIN mode.
struct StripFormat : Format {
    bool din = false;
};

// What the new project's structure is made of: the levels of its hierarchies, and the
// structure and name format of its pages and of each kind of object.
struct ProjectFormats {
    IdList plantLevels, locationLevels, documentTypeLevels;
    Format pages;
    Format devices, fluid, boxes, locationBoxes, distributors;
    StripFormat cables, terminals, interruptionPoints;
};

const IdList s_fluidPlantNumberLevels{1700};
const IdList s_fluidFreeLevels{1600};

// The levels a row switches on join those of the use.
void join(LevelUse& use, const ZefLevelUseRow* row)
{
    if (!row)
        return;
    use.plant = use.plant || row->plant;
    use.location = use.location || row->location;
}

// The plant and location levels the pages use (record 956).
LevelUse pageLevelUse(int pages)
{
    LevelUse use;
    join(use, zefFindLevelUse(g_zefPageLevelUse, g_zefPageLevelUseSize, pages));
    return use;
}

// The plant and location levels the cables, terminals and interruption points use.
LevelUse stripLevelUse(const StructureModes& modes)
{
    LevelUse use;
    for (int value : {modes.cables, modes.terminals, modes.interruptionPoints})
        join(use, zefFindLevelUse(g_zefStripLevelUse, g_zefStripLevelUseSize, value));
    return use;
}

LevelUse findLevelUse(const StructureModes& modes)
{
    LevelUse use = stripLevelUse(modes);
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefPageLevelUse, g_zefPageLevelUseSize, modes.pages)) {
        join(use, row);
        use.describesLocations = row->describesLocations;
    }
    if (const ZefLevelUseRow* row = zefFindLevelUse(g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, modes.devices)) {
        join(use, row);
        use.takeOverPageNumber = row->takeOverPageNumber;
    }
    return use;
}

FluidUse findFluidUse(bool projectHasFluid, bool fluidUserDefined)
{
    FluidUse fluid;
    fluid.inProject = projectHasFluid;
    fluid.userDefined = fluidUserDefined;
    fluid.structureGiven = ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::FluidStructure, fluid.structure);
    return fluid;
}

// The page structure and page name format by record 956.
Format pageFormat(int pageStructure, const FluidUse& fluid)
{
    Format page;
    if (fluid.userStructure())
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
    return page;
}

// The row of the normal devices by record 957, which also says whether their tags hold plant
// and location; null when there is none.
const ZefDeviceFormatRow* deviceFormatRow(int deviceStructure)
{
    const ZefDeviceFormatRow* found = nullptr;
    for (std::size_t i = 0; i < g_zefDeviceFormatTableSize; ++i)
        if (g_zefDeviceFormatTable[i].value == deviceStructure)
            found = &g_zefDeviceFormatTable[i];
    return found;
}

Format deviceFormat(const ZefDeviceFormatRow* row)
{
    Format devices;
    if (row) {
        devices.structure = toList(row->structure);
        devices.nameFormat = toList(row->nameFormat);
    }
    return devices;
}

// Fluid devices: the free fluid hierarchy and the plant number, or the normal devices' format.
Format fluidFormat(const Format& devices, const FluidUse& fluid)
{
    if (!fluid.inProject)
        return devices;
    Format out;
    if (fluid.userDefined) {
        out.structure.push_back(ZEF_ELEM_FLUID_FREE);
        out.nameFormat.push_back(ZEF_ELEM_FLUID_FREE);
    }
    if (fluid.structureGiven && fluid.structure >= 30) {
        if (fluid.structure == 30 || fluid.structure == 31) {
            out.structure.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
            out.nameFormat.push_back(ZEF_ELEM_FLUID_PLANT_NUMBER);
        } else if (fluid.structure == 128) {
            out = devices;
        }
    }
    return out;
}

// Box devices and location boxes by record 957; their names take a level the pages and the
// strips both use.
Format boxFormat(const StructureModes& modes)
{
    const LevelUse pages = pageLevelUse(modes.pages);
    const LevelUse strips = stripLevelUse(modes);
    Format box;
    switch (modes.devices) {
    case 2:
        box.structure = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
        box.nameFormat = box.structure;
        break;
    case 3:
        box.structure = {ZEF_ELEM_PLANT};
        box.nameFormat = {ZEF_ELEM_PLANT, ZEF_ELEM_LOCATION};
        break;
    case 4:
        box.structure = {ZEF_ELEM_PLANT};
        box.nameFormat = {ZEF_ELEM_PLANT};
        if (pages.location && strips.location)
            box.nameFormat.push_back(ZEF_ELEM_LOCATION);
        break;
    case 5:
        box.structure = {ZEF_ELEM_LOCATION};
        if (pages.plant && strips.plant)
            box.nameFormat.push_back(ZEF_ELEM_PLANT);
        box.nameFormat.push_back(ZEF_ELEM_LOCATION);
        break;
    default:
        break;
    }
    return box;
}

// Cables, terminals or interruption points by their record value; some follow the plant and
// location of the device tags.
StripFormat stripFormat(int value, const ZefDeviceFormatRow* devices)
{
    const bool plantInTags = devices && devices->plantInTags;
    const bool locationInTags = devices && devices->locationInTags;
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

// Cables. The cable format of the old project decides whether cable names keep their
// hierarchies (and how every cable tag of this import is read).
StripFormat cableFormat(int value, const ZefDeviceFormatRow* devices)
{
    StripFormat cables = stripFormat(value, devices);
    EString format;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::CableFormat, format);
    ZefDeviceDesignation::correctAndSetCableStructure(cables.structure, cables.nameFormat, cables.din, format);
    return cables;
}

// A format whose structure and name format end with the tail of the device tag, or its short
// form.
template <class F> F withTail(F format, bool shortTail = false)
{
    const std::uint16_t last = shortTail ? ZefPropertyId::DeviceTagPart4 : ZefPropertyId::DeviceTagPart8;
    for (IdList* list : {&format.structure, &format.nameFormat})
        for (std::uint16_t id = ZefPropertyId::DeviceTagPart1; id <= last; ++id)
            list->push_back(id);
    return format;
}

ProjectFormats buildProjectFormats(const StructureModes& modes, const LevelUse& use, const FluidUse& fluid)
{
    ProjectFormats formats;
    if (use.plant)
        formats.plantLevels = {ZefPropertyId::PlantLevel1, ZefPropertyId::PlantLevel2, ZefPropertyId::PlantLevel3,
                               ZefPropertyId::PlantLevel4};
    if (use.location)
        formats.locationLevels = {ZefPropertyId::LocationLevel1, ZefPropertyId::LocationLevel2,
                                  ZefPropertyId::LocationLevel3, ZefPropertyId::LocationLevel4,
                                  ZefPropertyId::LocationLevel5, ZefPropertyId::LocationLevel6};
    if (modes.pages == 6)
        formats.documentTypeLevels = {ZefPropertyId::DocumentTypeLevel1};
    formats.pages = pageFormat(modes.pages, fluid);
    const ZefDeviceFormatRow* devices = deviceFormatRow(modes.devices);
    formats.devices = withTail(deviceFormat(devices));
    formats.fluid = withTail(fluidFormat(deviceFormat(devices), fluid));
    formats.boxes = withTail(boxFormat(modes));
    formats.locationBoxes = formats.boxes;
    formats.cables = withTail(cableFormat(modes.cables, devices));
    formats.terminals = withTail(stripFormat(modes.terminals, devices));
    formats.interruptionPoints = withTail(stripFormat(modes.interruptionPoints, devices), true);
    formats.distributors = withTail(Format());
    return formats;
}

// The lists of the new project's structure, by the name the structure tables give them.
std::map<ZefStructureList, const IdList*> structureLists(const ProjectFormats& formats)
{
    return {
        {ZefStructureList::PlantLevels, &formats.plantLevels},
        {ZefStructureList::LocationLevels, &formats.locationLevels},
        {ZefStructureList::DocumentTypeLevels, &formats.documentTypeLevels},
        {ZefStructureList::PageStructure, &formats.pages.structure},
        {ZefStructureList::InterruptionPointStructure, &formats.interruptionPoints.structure},
        {ZefStructureList::DeviceStructure, &formats.devices.structure},
        {ZefStructureList::CableStructure, &formats.cables.structure},
        {ZefStructureList::TerminalStructure, &formats.terminals.structure},
        {ZefStructureList::LocationBoxStructure, &formats.locationBoxes.structure},
        {ZefStructureList::BoxDeviceStructure, &formats.boxes.structure},
        {ZefStructureList::FluidStructure, &formats.fluid.structure},
        {ZefStructureList::DistributorStructure, &formats.distributors.structure},
        {ZefStructureList::PageNameFormat, &formats.pages.nameFormat},
        {ZefStructureList::InterruptionPointNameFormat, &formats.interruptionPoints.nameFormat},
        {ZefStructureList::DeviceNameFormat, &formats.devices.nameFormat},
        {ZefStructureList::CableNameFormat, &formats.cables.nameFormat},
        {ZefStructureList::TerminalNameFormat, &formats.terminals.nameFormat},
        {ZefStructureList::LocationBoxNameFormat, &formats.locationBoxes.nameFormat},
        {ZefStructureList::BoxDeviceNameFormat, &formats.boxes.nameFormat},
        {ZefStructureList::FluidNameFormat, &formats.fluid.nameFormat},
        {ZefStructureList::DistributorNameFormat, &formats.distributors.nameFormat},
    };
}

// The structure descriptions of the project structure, by the list each one takes.
void setStructureDescriptions(DMProjectStructure& structure, const ProjectFormats& formats)
{
    const std::map<ZefStructureList, const IdList*> lists = structureLists(formats);
    for (std::size_t i = 0; i < g_zefStructureDescriptionTableSize; ++i)
        structure.setStructureDescription(g_zefStructureDescriptionTable[i].id,
                                          *lists.at(g_zefStructureDescriptionTable[i].list));
}

// The special modes and separators of the project structure.
void setStructureModes(DMProjectStructure& structure, const ProjectFormats& formats, const LevelUse& use,
                       int pageStructure, const FluidUse& fluid)
{
    structure.setSpecialDINModeForTerminals(formats.terminals.din);
    structure.setSpecialDINModeForPlugs(formats.terminals.din);
    structure.setSpecialDINModeForCables(formats.cables.din);
    structure.setSpecialDINModeForInterruptionPoints(formats.interruptionPoints.din);
    structure.setTakeOverPageNumberToDeviceTag(use.takeOverPageNumber);
    if (pageStructure == 6)
        structure.setDocumentTypeSeparator(EString());
    if (fluid.userStructure()) {
        structure.setInstallationNumberMainSeparator(
            ESettings::getStringSetting(ZefSettingKeys::kFluidSeparatorPlantNo, 0));
        structure.setUserStructuresMainSeparator(
            ESettings::getStringSetting(ZefSettingKeys::kFluidSeparatorFreeHierarchy, 0));
    }
}

// Nested device tags, by the old parameters of normal devices, of terminals and plugs and of
// location boxes.
void setNestedDeviceTags(DMProjectStructure& structure)
{
    bool devices = false, terminals = false, locationBoxes = false;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::NestedDeviceTags, devices);
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::NestedTerminalTags, terminals);
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::NestedLocationBoxTags, locationBoxes);
    structure.setLocationBoxesNestedFlag(locationBoxes);
    structure.setNormalDeviceTagsNestedFlag(devices);
    structure.setTerminalDeviceTagsNestedFlag(terminals);
    structure.setPlugDeviceTagsNestedFlag(terminals);
    structure.setCableDeviceTagsNestedFlag(false);
    structure.setFluidDeviceTagsNestedFlag(false);
    structure.setDisableDeviceTagTakeOverForFluid(true);
}

DMProjectStructure projectStructureOf(const ProjectFormats& formats, const LevelUse& use, int pageStructure,
                                      const FluidUse& fluid)
{
    DMProjectStructure structure;
    setStructureDescriptions(structure, formats);
    setStructureModes(structure, formats, use, pageStructure, fluid);
    setNestedDeviceTags(structure);
    return structure;
}

// What the page-name parser of this import takes beyond the table's columns: the free fluid
// hierarchy, the document type and whether page names describe locations.
void setPageNameParserLevels(const ProjectFormats& formats, const FluidUse& fluid, bool describesLocations)
{
    if (fluid.userStructure())
        s_pageNameParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, s_fluidFreeLevels);
    s_pageNameParser.setHierarchyFormat(ZEF_ELEM_DOCUMENT_TYPE, formats.documentTypeLevels);
    s_pageNameParser.enableDescribingLocations(describesLocations);
}

// The fluid device tags take their hierarchies only when the old project says how its fluid
// devices are structured.
void setFluidHierarchyFormats(const ProjectFormats& formats, const FluidUse& fluid)
{
    if (!fluid.structureGiven)
        return;
    if (fluid.userDefined)
        s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_FREE, s_fluidFreeLevels);
    if (fluid.structure < 30 || fluid.structure > 31) {
        s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_PLANT, formats.plantLevels);
        s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_LOCATION, formats.locationLevels);
    } else {
        s_fluidDeviceTagParser.setHierarchyFormat(ZEF_ELEM_FLUID_PLANT_NUMBER, s_fluidPlantNumberLevels);
    }
}

// The one place where the parsers of this import take the new project: each parser of the
// name-parser table its name format, the plant and location levels where its row says so, and
// the separators; the page-name parser and the fluid device tags also their own levels.
void configureParsers(const ProjectFormats& formats, const FluidUse& fluid, bool describesLocations,
                      const DMProjectStructure& structure)
{
    setPageNameParserLevels(formats, fluid, describesLocations);
    setFluidHierarchyFormats(formats, fluid);
    const std::map<ZefStructureList, const IdList*> lists = structureLists(formats);
    for (std::size_t i = 0; i < g_zefNameParserTableSize; ++i) {
        const ZefNameParserRow& row = g_zefNameParserTable[i];
        if (row.plantAndLocationLevels) {
            row.parser->setHierarchyFormat(ZEF_ELEM_PLANT, formats.plantLevels);
            row.parser->setHierarchyFormat(ZEF_ELEM_LOCATION, formats.locationLevels);
        }
        row.parser->setNameFormat(*lists.at(row.nameFormat));
        setHierarchySeparators(*row.parser, structure);
    }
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
        location.setProperty(EPropDescr(1002, 0), *description); // the plant's or location's description
    transaction.commit();
}

} // namespace

EFileName ProjectImport::projectFileOf(const EFileName& targetFile, NormConversion conversion)
{
    EFileName projectFile = targetFile;
    if (conversion == NormConversion::Allowed) {
        const EString appendix =
            ESNodeHandle(ZefSettingKeys::kNormConvertNode).getStringSetting(ZefSettingKeys::kProjectNameAppendix, 0);
        projectFile.setFileName(projectFile.getFileName(false) + appendix);
    }
    return projectFile;
}

bool ProjectImport::createProject()
{
    const StructureModes modes{m_pageStructure, m_deviceStructure, m_terminalStructure, m_interruptionPointStructure,
                               m_cableStructure};
    // The structure records decide the new project's levels and name formats, also where what
    // they decide is the structure without them.
    m_analysedRecordsRead.take(956, 958);
    m_analysedRecordsRead.take(963);
    m_analysedRecordsRead.take(966);
    const LevelUse use = findLevelUse(modes);
    try {
        const FluidUse fluid = findFluidUse(s_projectHasFluid, s_fluidUserDefined);
        const ProjectFormats formats = buildProjectFormats(modes, use, fluid);
        m_targetFile = projectFileOf(m_targetFile, normConversion()); // a norm-converted project's name
        const DMProjectStructure structure = projectStructureOf(formats, use, modes.pages, fluid);
        configureParsers(formats, fluid, use.describesLocations, structure);

        const DbDatabaseId id = createDatabase(structure);
        createPlantsAndLocations(id, use.plant, use.location, formats.plantLevels, formats.locationLevels);
        writeSeparatorSettings(id, modes);
        nameAnalysedValuesNotTaken();
        return true;
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::FatalError);
        // No project: nothing of the header is written, and the import says it failed.
        m_analysedRecordsRead.forget();
        return false;
    }
}

void ProjectImport::nameAnalysedValuesNotTaken()
{
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::ProjectHeaderOwner);
    m_analysedRecordsRead.nameNotTaken(owner);
}

// The database of the new project (message 1048, naming the file, when the host cannot create it).
DbDatabaseId ProjectImport::createDatabase(const DMProjectStructure& structure)
{
    EsProjectSettings settings;
    settings.setProjectStructure(structure);
    settings.setEmbedFctDefLib(false);
    const DbDatabaseId id = EsDatabaseInterface::create(m_targetFile.getFullName(), settings);
    if (id == DB_ID_NONE) {
        const EString text = ZefErrorManager::text(ZefMessageId::DatabaseNotCreated, m_targetFile.getFullName());
        throw EBaseException(L"ZefImport", EString(), text, hostSeverity(ZefSeverity::FatalError), L"ProjectImport",
                             528);
    }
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
    // A description finds its place where the structure has its level; otherwise it is named.
    if (plants) {
        m_analysedRecordsRead.take(997034);
        for (const ZefOneLocationInfo& info : m_vecPlantDescriptions)
            createLocation(id, ZEF_ELEM_PLANT, L"=" + info.getName(), plantLevels, &info.getDescription());
    }
    if (locations) {
        m_analysedRecordsRead.take(997035);
        for (const ZefOneLocationInfo& info : m_vecLocationDescriptions)
            createLocation(id, ZEF_ELEM_LOCATION, L"+" + info.getName(), locationLevels, &info.getDescription());
    }
    for (const EString& plant : m_vecPlants)
        createLocation(id, ZEF_ELEM_PLANT, L"=" + plant, plantLevels, nullptr);
    for (const EString& location : m_vecLocations)
        createLocation(id, ZEF_ELEM_LOCATION, L"+" + location, locationLevels, nullptr);
}
