#include "HostVerb.h"

#include <algorithm>

namespace {
std::vector<HostVerb>& table()
{
    static std::vector<HostVerb> s_verbs;
    return s_verbs;
}
} // namespace

void HostVerbTable::add(HostVerb verb) { table().push_back(std::move(verb)); }

std::vector<HostVerb> HostVerbTable::verbs()
{
    std::vector<HostVerb> out = table();
    std::sort(out.begin(), out.end(), [](const HostVerb& a, const HostVerb& b) { return a.name < b.name; });
    return out;
}
