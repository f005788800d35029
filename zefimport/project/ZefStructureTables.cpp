/*
 * Constant tables that translate the record values of an old project into hierarchy levels,
 * structures and name formats, and that assign element lists to structure descriptions and
 * conditions to separator settings. The level, page, device and strip tables are keyed by the
 * record value in their first column, and zefFindLevelUse does the lookup for the level tables.
 * Each array has its own size constant, because the header declares the arrays without a bound and
 * sizeof works only here.
 */
#include "project/ZefStructureTables.h"

#include "frame/ZefPropertyId.h"

namespace {
// These helpers keep count in step with the ids filled in. Unused places are 0, so a reader must
// go by count and not by the array length.
constexpr ZefIdList none() { return {{0, 0, 0, 0}, 0}; }
constexpr ZefIdList one(unsigned short a) { return {{a, 0, 0, 0}, 1}; }
constexpr ZefIdList two(unsigned short a, unsigned short b) { return {{a, b, 0, 0}, 2}; }
constexpr ZefIdList three(unsigned short a, unsigned short b, unsigned short c) { return {{a, b, c, 0}, 3}; }
constexpr unsigned short P = ZEF_ELEM_PLANT;
constexpr unsigned short L = ZEF_ELEM_LOCATION;
constexpr unsigned short D = ZEF_ELEM_DOCUMENT_TYPE;
} // namespace

// The columns after the value are plant, location, describesLocations and takeOverPageNumber.
// Value 2 differs from 3 and 6 only in that it also describes locations.
const ZefLevelUseRow g_zefPageLevelUse[] = {
    {2, true, true, true, false},   {3, true, true, false, false},  {6, true, true, false, false},
    {4, false, true, false, false}, {5, true, false, false, false},
};
const std::size_t g_zefPageLevelUseSize = sizeof(g_zefPageLevelUse) / sizeof(g_zefPageLevelUse[0]);

// Value 1 switches on no level and only takes over the page number; it has no row in the device
// format table.
const ZefLevelUseRow g_zefDeviceLevelUse[] = {
    {1, false, false, false, true}, {2, true, true, false, false},  {3, true, true, false, false},
    {4, true, false, false, false}, {5, false, true, false, false},
};
const std::size_t g_zefDeviceLevelUseSize = sizeof(g_zefDeviceLevelUse) / sizeof(g_zefDeviceLevelUse[0]);

const ZefLevelUseRow g_zefStripLevelUse[] = {
    {2, true, true, false, false},  {3, true, true, false, false},  {4, true, false, false, false},
    {5, true, false, false, false}, {6, false, true, false, false}, {7, false, true, false, false},
};
const std::size_t g_zefStripLevelUseSize = sizeof(g_zefStripLevelUse) / sizeof(g_zefStripLevelUse[0]);

// Searches from the front, so the rows need no order (the page table runs 2, 3, 6, 4, 5), but a
// second row with the same value would never be found.
const ZefLevelUseRow* zefFindLevelUse(const ZefLevelUseRow* table, std::size_t size, int value)
{
    for (std::size_t i = 0; i < size; ++i)
        if (table[i].value == value)
            return &table[i];
    return nullptr;
}

// Structure comes first, then name format. They differ for value 2 alone: the structure holds just
// the plant, while the name also shows the location.
const ZefPageFormatRow g_zefPageFormatTable[] = {
    {2, one(P), two(P, L)}, {3, two(P, L), two(P, L)},           {4, one(L), one(L)},
    {5, one(P), one(P)},    {6, three(D, P, L), three(D, P, L)},
};
const std::size_t g_zefPageFormatTableSize = sizeof(g_zefPageFormatTable) / sizeof(g_zefPageFormatTable[0]);

// Values 2 and 3 share the name format and both tag flags; only the structure of 3 lacks the
// location.
const ZefDeviceFormatRow g_zefDeviceFormatTable[] = {
    {2, two(P, L), two(P, L), true, true},
    {3, one(P), two(P, L), true, true},
    {4, one(P), one(P), true, false},
    {5, one(L), one(L), false, true},
};
const std::size_t g_zefDeviceFormatTableSize = sizeof(g_zefDeviceFormatTable) / sizeof(g_zefDeviceFormatTable[0]);

// The values form pairs with equal lists (2 and 3, 4 and 5, 6 and 7), and within a pair only
// specialDin differs: true for the even value, false for the odd one.
const ZefStripFormatRow g_zefStripFormatTable[] = {
    {2, true, two(P, L), two(P, L), true}, {3, true, two(P, L), two(P, L), false}, {4, false, one(P), one(P), true},
    {5, false, one(P), one(P), false},     {6, false, one(L), one(L), true},       {7, false, one(L), one(L), false},
};
const std::size_t g_zefStripFormatTableSize = sizeof(g_zefStripFormatTable) / sizeof(g_zefStripFormatTable[0]);

using SL = ZefStructureList;
// The row order is the order of writing. Some lists go into two descriptions, such as
// DeviceStructure into 10055 and 10053, so a change to such a list affects both.
const ZefStructureDescriptionRow g_zefStructureDescriptionTable[] = {
    {ZefPropertyId::PlantHierarchy, SL::PlantLevels},
    {ZefPropertyId::LocationHierarchy, SL::LocationLevels},
    {ZefPropertyId::DocumentTypeHierarchy, SL::DocumentTypeLevels},
    {10050, SL::PageStructure},
    {10051, SL::InterruptionPointStructure},
    {10055, SL::DeviceStructure},
    {10053, SL::DeviceStructure},
    {10061, SL::CableStructure},
    {10059, SL::TerminalStructure},
    {10060, SL::TerminalStructure},
    {10062, SL::LocationBoxStructure},
    {10057, SL::BoxDeviceStructure},
    {10056, SL::BoxDeviceStructure},
    {ZefPropertyId::FluidStructure, SL::FluidStructure},
    {10064, SL::DistributorStructure},
    {ZefPropertyId::PageNameFormat, SL::PageNameFormat},
    {10071, SL::InterruptionPointNameFormat},
    {10075, SL::DeviceNameFormat},
    {10073, SL::DeviceNameFormat},
    {10081, SL::CableNameFormat},
    {10079, SL::TerminalNameFormat},
    {10080, SL::TerminalNameFormat},
    {10082, SL::LocationBoxNameFormat},
    {10077, SL::BoxDeviceNameFormat},
    {10076, SL::BoxDeviceNameFormat},
    {10083, SL::FluidNameFormat},
    {10084, SL::DistributorNameFormat},
};
const std::size_t g_zefStructureDescriptionTableSize =
    sizeof(g_zefStructureDescriptionTable) / sizeof(g_zefStructureDescriptionTable[0]);

using SS = ZefSeparatorSource;
// Settings with the same source switch together: the first four depend on the device structure,
// the next two on that of the terminals. The keys are setting names and must stay exactly as
// spelled.
const ZefSeparatorSettingRow g_zefSeparatorSettingTable[] = {
    {L"ESBase.BmkSet.SetSeparatorInNormalDevTags", SS::DevicesStructured},
    {L"ESBase.BmkSet.SetSeparatorInDeviceBoxDevTags", SS::DevicesStructured},
    {L"ESBase.BmkSet.SetSeparatorInPlcDevTags", SS::DevicesStructured},
    {L"ESBase.BmkSet.SetSeparatorAtBusbarDevTags", SS::DevicesStructured},
    {L"ESBase.BmkSet.SetSeparatorInTerminalDevTags", SS::TerminalsStructured},
    {L"ESBase.BmkSet.SetSeparatorInPlugDevTags", SS::TerminalsStructured},
    {L"ESBase.BmkSet.SetSeparatorAtCableDevTags", SS::CablesStructured},
    {L"ESBase.BmkSet.SetSeparatorInFluidDevTags", SS::Never},
    {L"ESBase.BmkSet.SetSeparatorInDistributorDevTags", SS::Never},
};
const std::size_t g_zefSeparatorSettingTableSize =
    sizeof(g_zefSeparatorSettingTable) / sizeof(g_zefSeparatorSettingTable[0]);
