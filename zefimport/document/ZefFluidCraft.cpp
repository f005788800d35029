/*
 * Answers questions about crafts and component types by searching one constant table, whose rows
 * tie a craft number to its types and its text setting. Questions about a type scan the types of
 * the rows, while questions about a craft go through rowOfCraft. A miss is no error: it gives 0,
 * false, the plain graphic type or an empty text.
 */
#include "document/ZefFluidCraft.h"
#include "frame/ZefSettingKeys.h"

#include <confstore/ESettings.h>

namespace {

struct CraftRow {
    int iCraft;                // property 20466
    // The position carries meaning: isMainComponentType compares index 0, the graphic lookups
    // index 2.
    int aComponentTypes[3];    // the craft's component types; the last one its graphic symbols'
    const wchar_t* pszSetting; // the user setting of the craft's text
};

constexpr CraftRow s_aCrafts[] = {
    {2, {180, 181, 250}, ZefSettingKeys::kCraftTextHydraulics},
    {3, {184, 185, 251}, ZefSettingKeys::kCraftTextPneumatics},
    {4, {192, 193, 253}, ZefSettingKeys::kCraftTextCooling},
    {5, {188, 189, 252}, ZefSettingKeys::kCraftTextLubrication},
};

// The component type of a plain graphic symbol, of no craft.
constexpr int s_iPlainGraphicType = 254;

const CraftRow* rowOfCraft(long lCraft)
{
    for (const CraftRow& row : s_aCrafts)
        if (row.iCraft == lCraft)
            return &row;
    return nullptr;
}

} // namespace

// Type 185 is found in the second row and gives 3; 254 stands in no row and gives 0, although
// isGraphicComponentType accepts it.
int ZefFluidCraft::ofComponentType(int iType)
{
    for (const CraftRow& row : s_aCrafts)
        for (int iRowType : row.aComponentTypes)
            if (iRowType == iType)
                return row.iCraft;
    return 0;
}

bool ZefFluidCraft::isMainComponentType(int iType)
{
    for (const CraftRow& row : s_aCrafts)
        if (row.aComponentTypes[0] == iType)
            return true;
    return false;
}

bool ZefFluidCraft::isGraphicComponentType(int iType)
{
    if (iType == s_iPlainGraphicType)
        return true;
    for (const CraftRow& row : s_aCrafts)
        if (row.aComponentTypes[2] == iType)
            return true;
    return false;
}

int ZefFluidCraft::graphicComponentTypeOf(long lCraft)
{
    const CraftRow* pRow = rowOfCraft(lCraft);
    return pRow ? pRow->aComponentTypes[2] : s_iPlainGraphicType;
}

EString ZefFluidCraft::craftText(int iCraft)
{
    const CraftRow* pRow = rowOfCraft(iCraft);
    return pRow ? ESettings::getStringSetting(pRow->pszSetting, 0) : EString();
}
