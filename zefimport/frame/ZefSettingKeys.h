// The host settings the module reads, each named once. A key is either a whole key
// ("USER.V5ZefImport.FluidImport.SeparatorPlantNo") or the node of a group of settings with the
// name of one of them ("COMPANY.ZefImport.FormMapping" and "Table"), as the host's node handles
// read them. kReadSettings lists them all, so that a test can hold them against the settings a
// user's settings file may set (q7host checks a settings file against the default tree and its
// own list of the settings the import reads besides it).
#pragma once

namespace ZefSettingKeys {

// ---- folders of the station (default tree)
inline constexpr const wchar_t* kOldSettingsFolder = L"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY";
inline constexpr const wchar_t* kOldSymbolFileFolder = L"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY";
inline constexpr const wchar_t* kOldFormFolder = L"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY";
inline constexpr const wchar_t* kOldFrameFolder = L"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY";

// ---- the user's folders of the host's master data
inline constexpr const wchar_t* kSymbolLibraryFolder = L"USER.TrDMProject.Masterdata.Pathnames.Symbols";
inline constexpr const wchar_t* kFrameFolder = L"USER.TrDMProject.Masterdata.Pathnames.Frames";
inline constexpr const wchar_t* kFormFolder = L"USER.TrDMProject.Masterdata.Pathnames.Forms";

// ---- fluid import: the separators of a user-defined structure and the text of each craft
inline constexpr const wchar_t* kFluidSeparatorPlantNo = L"USER.V5ZefImport.FluidImport.SeparatorPlantNo";
inline constexpr const wchar_t* kFluidSeparatorFreeHierarchy = L"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy";
inline constexpr const wchar_t* kCraftTextHydraulics = L"USER.V5ZefImport.FluidImport.CraftStringHydraulics";
inline constexpr const wchar_t* kCraftTextPneumatics = L"USER.V5ZefImport.FluidImport.CraftStringPneumatics";
inline constexpr const wchar_t* kCraftTextCooling = L"USER.V5ZefImport.FluidImport.CraftStringCooling";
inline constexpr const wchar_t* kCraftTextLubrication = L"USER.V5ZefImport.FluidImport.CraftStringLubrication";

// ---- schematics-generator macros (default tree): the markers and the sign of a variable
inline constexpr const wchar_t* kSchematicsGeneratorNode = L"USER.V5ZefImport.MacroImport.SchematicsGenerator";
inline constexpr const wchar_t* kBeginMarkers = L"BeginMarker";
inline constexpr const wchar_t* kEndMarkers = L"EndMarker";
inline constexpr const wchar_t* kVariableSign = L"USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign";

// ---- the user's symbol conversion assignment (read and written by the import)
inline constexpr const wchar_t* kSymbolConversionNode = L"USER.V5ZefImport.SymbolConversionAssignment";
inline constexpr const wchar_t* kSymbolConversionEntries = L"Entries";

// ---- the company's mapping tables
inline constexpr const wchar_t* kPropertyMappingNode = L"COMPANY.ZefImport.PropertyMapping";
inline constexpr const wchar_t* kPropertyMappingCommon = L"COMMON";
inline constexpr const wchar_t* kPropertyMappingIds = L"V5TOQ7PROPID";
inline constexpr const wchar_t* kFormMappingNode = L"COMPANY.ZefImport.FormMapping";
inline constexpr const wchar_t* kFormMappingTable = L"Table";
// The symbol mapping: its Summary, and one node per base file and table below it
// ("COMPANY.ZefImport.SymbolMapping.<base file>.<table name>", the standard function-definition
// table named "StdFctDef").
inline constexpr const wchar_t* kSymbolMappingNode = L"COMPANY.ZefImport.SymbolMapping";
inline constexpr const wchar_t* kSymbolMappingSummary = L"Summary";
inline constexpr const wchar_t* kSymbolMappingStdTable = L"StdFctDef";

// ---- the company's conversion choices
inline constexpr const wchar_t* kProjectConvertNode = L"COMPANY.ZefImport.ProjectConvert";
inline constexpr const wchar_t* kAdjustVisibleNames = L"AdjustVisibleNames";
inline constexpr const wchar_t* kNormConvertNode = L"COMPANY.ZefImport.NormConvert";
inline constexpr const wchar_t* kProjectNameAppendix = L"ProjectNameAppendix";

// One setting the module reads: the node and the name of the setting below it; no name when the
// node is the key itself, kEveryName when the module reads settings below the node by names it
// makes (from base files and tables).
struct ReadSetting {
    const wchar_t* node;
    const wchar_t* name;
};
inline constexpr const wchar_t* kEveryName = L"*";

inline constexpr ReadSetting kReadSettings[] = {
    {kOldSettingsFolder, nullptr},
    {kOldSymbolFileFolder, nullptr},
    {kOldFormFolder, nullptr},
    {kOldFrameFolder, nullptr},
    {kSymbolLibraryFolder, nullptr},
    {kFrameFolder, nullptr},
    {kFormFolder, nullptr},
    {kFluidSeparatorPlantNo, nullptr},
    {kFluidSeparatorFreeHierarchy, nullptr},
    {kCraftTextHydraulics, nullptr},
    {kCraftTextPneumatics, nullptr},
    {kCraftTextCooling, nullptr},
    {kCraftTextLubrication, nullptr},
    {kSchematicsGeneratorNode, kBeginMarkers},
    {kSchematicsGeneratorNode, kEndMarkers},
    {kVariableSign, nullptr},
    {kSymbolConversionNode, kSymbolConversionEntries},
    {kPropertyMappingNode, kPropertyMappingCommon},
    {kPropertyMappingNode, kPropertyMappingIds},
    {kFormMappingNode, kFormMappingTable},
    {kSymbolMappingNode, kSymbolMappingSummary},
    {kSymbolMappingNode, kEveryName},
    {kProjectConvertNode, kAdjustVisibleNames},
    {kNormConvertNode, kProjectNameAppendix},
};

} // namespace ZefSettingKeys
