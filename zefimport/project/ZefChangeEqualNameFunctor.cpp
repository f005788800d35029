/*
 * Reads a craft value from each function on the page, lets the commonest decide, and rebuilds the
 * page's name with that craft's text in front. The page is changed only in the last step, so every
 * early return leaves its name as it was.
 */
#include "project/ZefChangeEqualNameFunctor.h"

#include "document/ZefFluidCraft.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"

#include <attrlib/EPropertyList.h>
#include <confstore/ESettings.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <projmodel/FunctionBaseHandle.h>
#include <tagsyntax/EsPageNameParser.h>

#include <map>

int ZefChangeEqualNameFunctor::chooseCraft(const std::vector<int>& values)
{
    std::map<int, int> counts{{2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // Values below 2 have no vote.
    for (int v : values)
        if (v >= 2)
            ++counts[v];
    int craft = 0;
    int best = 0;
    for (const auto& c : counts) {
        // Keys come in ascending order and only a larger count replaces the best: 3, 2, 3, 2
        // counts two each, so 2 stays.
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
        function.getProperty(EPropDescr(ZefPropertyId::FluidCraft, 0), v);
        values.push_back(v);
    }
    const EString craft = ZefFluidCraft::craftText(chooseCraft(values));
    if (craft.isEmpty())
        return;
    const EString separator = ESettings::getStringSetting(ZefSettingKeys::kFluidSeparatorFreeHierarchy, 0);
    EString identifying;
    page.getIdentifiingName(identifying);
    EsPageNameParser parser(page.getDatabaseId(), ZefPropertyId::PageNameFormat);
    EPropertyList list;
    // Parsing splits the joined text into the property list that setName takes.
    parser.parseName(separator + craft + identifying, list);
    page.setName(list);
}
