#include "project/ZefChangeEqualNameFunctor.h"

#include <attrlib/EPropertyList.h>
#include <confstore/ESettings.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <projmodel/FunctionBaseHandle.h>
#include <tagsyntax/EsPageNameParser.h>

#include <map>

int ZefChangeEqualNameFunctor::chooseCraft(const std::vector<int>& values)
{
    std::map<int, int> counts{{2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (int v : values)
        if (v >= 2)
            ++counts[v];
    int craft = 0;
    int best = 0;
    for (const auto& c : counts) {
        if (c.second > best) {
            best = c.second;
            craft = c.first;
        }
    }
    return craft;
}

void ZefChangeEqualNameFunctor::doChangeFullPageName(PageHandle& page, unsigned char hostPageType)
{
    if (hostPageType != 34)
        return;
    DMFunctionBaseQuery query(page.getDatabaseId(), 0);
    std::vector<FunctionBaseHandle> functions;
    if (query.getFunctions(page, functions) != 0)
        return;
    std::vector<int> values;
    for (const FunctionBaseHandle& function : functions) {
        int v = 0;
        function.getProperty(EPropDescr(20466, 0), v);
        values.push_back(v);
    }
    const wchar_t* key = nullptr;
    switch (chooseCraft(values)) {
    case 2: key = L"USER.V5ZefImport.FluidImport.CraftStringHydraulics"; break;
    case 3: key = L"USER.V5ZefImport.FluidImport.CraftStringPneumatics"; break;
    case 4: key = L"USER.V5ZefImport.FluidImport.CraftStringCooling"; break;
    case 5: key = L"USER.V5ZefImport.FluidImport.CraftStringLubrication"; break;
    default: return;
    }
    const EString craft = ESettings::getStringSetting(key, 0);
    if (craft.isEmpty())
        return;
    const EString separator = ESettings::getStringSetting(L"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy", 0);
    EString identifying;
    page.getIdentifiingName(identifying);
    EsPageNameParser parser(page.getDatabaseId(), 10070);
    EPropertyList list;
    parser.parseName(separator + craft + identifying, list);
    page.setName(list);
}
