#pragma once

#include "frame/ZefPropertyId.h"

#include <cstddef>

// Tables that turn the structure records of an old project (956 pages, 957 devices,
// 958 terminals and plugs, 963 interruption points, 966 cables) into the project
// structure and name formats of the new project.

// Element ids of the project structure.
enum : unsigned short {
    ZEF_ELEM_PLANT = ZefPropertyId::PlantHierarchy,
    ZEF_ELEM_LOCATION = ZefPropertyId::LocationHierarchy,
    ZEF_ELEM_FLUID_PLANT_NUMBER = ZefPropertyId::FluidPlantHierarchy,
    ZEF_ELEM_DOCUMENT_TYPE = ZefPropertyId::DocumentTypeHierarchy,
    ZEF_ELEM_FLUID_FREE = 10007,
    ZEF_ELEM_PAGE = ZefPropertyId::PageNameElement,
    ZEF_ELEM_SUB_PAGE = ZefPropertyId::SubPageNameElement,
};

// A short list of element ids.
struct ZefIdList {
    unsigned short ids[4];
    unsigned char count;
};

// Hierarchy levels a structure record value switches on.
struct ZefLevelUseRow {
    int value;
    bool plant;
    bool location;
    bool describesLocations; // record 956 only
    bool takeOverPageNumber; // record 957 only
};

extern const ZefLevelUseRow g_zefPageLevelUse[]; // record 956
extern const std::size_t g_zefPageLevelUseSize;
extern const ZefLevelUseRow g_zefDeviceLevelUse[]; // record 957
extern const std::size_t g_zefDeviceLevelUseSize;
extern const ZefLevelUseRow g_zefStripLevelUse[]; // records 966, 958 and 963
extern const std::size_t g_zefStripLevelUseSize;

// The row of a value, or nullptr ("other": nothing switched on).
const ZefLevelUseRow* zefFindLevelUse(const ZefLevelUseRow* table, std::size_t size, int value);

// Page structure and page name format by record 956 (11012 and 11013 follow).
struct ZefPageFormatRow {
    int value;
    ZefIdList structure;
    ZefIdList nameFormat;
};
extern const ZefPageFormatRow g_zefPageFormatTable[];
extern const std::size_t g_zefPageFormatTableSize;

// Normal-device structure and name format by record 957, with the flags that say
// whether plant and location appear in device tags.
struct ZefDeviceFormatRow {
    int value;
    ZefIdList structure;
    ZefIdList nameFormat;
    bool plantInTags;
    bool locationInTags;
};
extern const ZefDeviceFormatRow g_zefDeviceFormatTable[];
extern const std::size_t g_zefDeviceFormatTableSize;

// Structure and name format of cables, terminals and interruption points by their
// record value. For the values 2 and 3 the structure holds the plant only when the
// plant is in device tags and the location only when the location is.
struct ZefStripFormatRow {
    int value;
    bool followsDeviceTags;
    ZefIdList structure;
    ZefIdList nameFormat;
    bool specialDin;
};
extern const ZefStripFormatRow g_zefStripFormatTable[];
extern const std::size_t g_zefStripFormatTableSize;

// Which list goes into which structure description, in the order they are written.
enum class ZefStructureList {
    PlantLevels,
    LocationLevels,
    DocumentTypeLevels,
    PageStructure,
    InterruptionPointStructure,
    DeviceStructure,
    CableStructure,
    TerminalStructure,
    LocationBoxStructure,
    BoxDeviceStructure,
    FluidStructure,
    DistributorStructure,
    PageNameFormat,
    InterruptionPointNameFormat,
    DeviceNameFormat,
    CableNameFormat,
    TerminalNameFormat,
    LocationBoxNameFormat,
    BoxDeviceNameFormat,
    FluidNameFormat,
    DistributorNameFormat,
};
struct ZefStructureDescriptionRow {
    unsigned short id;
    ZefStructureList list;
};
extern const ZefStructureDescriptionRow g_zefStructureDescriptionTable[];
extern const std::size_t g_zefStructureDescriptionTableSize;

// Device-tag separator switches of a new project.
enum class ZefSeparatorSource {
    DevicesStructured,   // record 957 neither 0 nor 1
    TerminalsStructured, // record 958 not 1
    CablesStructured,    // record 966 not 1
    Never,
};
struct ZefSeparatorSettingRow {
    const wchar_t* key;
    ZefSeparatorSource source;
};
extern const ZefSeparatorSettingRow g_zefSeparatorSettingTable[];
extern const std::size_t g_zefSeparatorSettingTableSize;
