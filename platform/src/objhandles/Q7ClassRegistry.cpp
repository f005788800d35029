#include <objhandles/Q7ClassRegistry.h>

#include <map>
#include <unordered_map>

namespace {

struct ClassInfo {
    std::string parent;
    unsigned short typeId = 0;
};

// The chain of drawing, placement and document classes. Type ids: 30 texts, 51 forms,
// 52 placeholder texts, 59 context property instances; the others are our own numbers.
struct SeedRow {
    const char* name;
    const char* parent;
    unsigned short typeId;
};
constexpr SeedRow kSeed[] = {
    {"DmgInstance", "", 1},
    {"DmgVisibleInstance", "DmgInstance", 2},
    {"DmgBaseReference", "DmgVisibleInstance", 3},
    {"DMSymbolReference", "DmgBaseReference", 4},
    {"DMFunctionBase", "DMSymbolReference", 5},
    {"DMFunction", "DMFunctionBase", 6},
    {"DMConnectionDefinitionPoint", "DMFunction", 7},
    {"DMLocationBox", "DMFunction", 8},
    {"DMMacroBox", "DMFunction", 9},
    {"DMInterruptionPoint", "DMFunction", 10},
    {"DMPotentialDefinition", "DMFunction", 11},
    {"DmgBlockReference", "DmgBaseReference", 12},
    {"DMGroupReference", "DmgBaseReference", 13},
    {"DmgLine", "DmgVisibleInstance", 14},
    {"DmgRectangle", "DmgVisibleInstance", 15},
    {"DmgArc", "DmgVisibleInstance", 16},
    {"DmgPolyLine", "DmgVisibleInstance", 17},
    {"DmgShielding", "DmgVisibleInstance", 18},
    {"DmgImage", "DmgVisibleInstance", 19},
    {"DmgBaseText", "DmgVisibleInstance", 20},
    {"DmgText", "DmgBaseText", 30},
    {"DMPlaceHolderText", "DmgText", 52},
    {"DMPathText", "DmgText", 0},
    {"DmgHyperlink", "DmgBaseText", 21},
    {"DmgPropertyInstance", "DmgBaseText", 22},
    {"DMContextPropertyInstance", "DmgPropertyInstance", 59},
    {"DmgGroup", "", 40},
    {"DmgDocument", "DmgGroup", 41},
    {"DMPage", "DmgDocument", 42},
    {"DMFormBase", "DmgDocument", 43},
    {"DMForm", "DMFormBase", 51},
    {"DMFrame", "DMFormBase", 44},
};

std::map<std::string, ClassInfo>& table()
{
    // Function-local so that registrations from static initialisers of any library work.
    static std::map<std::string, ClassInfo> t = [] {
        std::map<std::string, ClassInfo> m;
        for (const auto& r : kSeed)
            m[r.name] = ClassInfo{r.parent, r.typeId};
        return m;
    }();
    return t;
}

// What isA and getTypeId need of a class, worked out once: the parents of its chain in order
// (ending with "" when the chain reaches a root class) and its own or inherited type id.
// Casts ask for every object they touch, so the chain is not walked by name each time.
struct Resolved {
    std::vector<std::string> parents;
    unsigned short typeId = 0;
};

std::unordered_map<std::string, Resolved>& resolvedCache()
{
    static std::unordered_map<std::string, Resolved> c;
    return c;
}

const Resolved& resolve(const std::string& cls)
{
    auto& cache = resolvedCache();
    auto found = cache.find(cls);
    if (found != cache.end())
        return found->second;
    Resolved r;
    const auto& t = table();
    bool typeFound = false;
    for (auto it = t.find(cls); it != t.end(); it = t.find(it->second.parent)) {
        if (!typeFound && it->second.typeId != 0) {
            r.typeId = it->second.typeId;
            typeFound = true;
        }
        r.parents.push_back(it->second.parent);
        if (it->second.parent.empty())
            break;
    }
    return cache.emplace(cls, std::move(r)).first->second;
}

} // namespace

bool Q7ClassRegistry::registerClass(const std::string& name, const std::string& parent, unsigned short typeId)
{
    auto& t = table();
    if (name.empty() || (!parent.empty() && !t.count(parent)) || name == parent)
        return false;
    // A parent chain that would run through the new class would make a loop.
    for (std::string p = parent; !p.empty(); p = t[p].parent)
        if (p == name)
            return false;
    t[name] = ClassInfo{parent, typeId};
    resolvedCache().clear();
    return true;
}

bool Q7ClassRegistry::isKnown(const std::string& name) { return table().count(name) != 0; }

bool Q7ClassRegistry::isA(const std::string& cls, const std::string& ancestor)
{
    if (cls == ancestor)
        return true;
    for (const std::string& parent : resolve(cls).parents)
        if (parent == ancestor)
            return true;
    return false;
}

unsigned short Q7ClassRegistry::getTypeId(const std::string& cls) { return resolve(cls).typeId; }

std::string Q7ClassRegistry::getParent(const std::string& cls)
{
    auto it = table().find(cls);
    return it == table().end() ? std::string() : it->second.parent;
}

std::vector<std::string> Q7ClassRegistry::getSubclasses(const std::string& ancestor)
{
    std::vector<std::string> out;
    for (const auto& [name, info] : table())
        if (isA(name, ancestor))
            out.push_back(name);
    return out;
}
