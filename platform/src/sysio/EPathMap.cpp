/*
 * Replaces "$" variables in path texts by their values, in one pass from left to right, so a value
 * put in is not itself searched for variables. The values lie in one table for the whole process,
 * filled with defaults at its first use; a project directory adds two variables derived from it.
 */
#include <sysio/EPathMap.h>

#include <map>

namespace {

struct PathMapState {
    std::map<EString, EString> variables; // name (as given) -> value
    EString projectDirectory;
};

void fillDefaults(PathMapState& s)
{
    // Drops "$img" and "$doc" too, which must not outlive the project directory cleared below.
    s.variables.clear();
    s.variables[L"$(VEMORA)"] = L"C:\\Q7";
    s.variables[L"$(md_img)"] = L"C:\\Q7\\masterdata\\img";
    s.variables[L"$md_img"] = L"C:\\Q7\\masterdata\\img";
    s.projectDirectory.clear();
}

PathMapState& state()
{
    static PathMapState s = [] {
        PathMapState init;
        fillDefaults(init);
        return init;
    }();
    return s;
}

bool isSep(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

} // namespace

EString EPathMap::substitutePath(const EString& text)
{
    const PathMapState& s = state();
    EString out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'$') {
            out += text[i++];
            continue;
        }
        const EString* bestValue = nullptr;
        size_t bestLength = 0;
        for (const auto& var : s.variables) {
            const EString& name = var.first;
            // The longest name wins, whatever the map's order. An empty name is skipped here as
            // well, so back() below has a character to read.
            if (name.size() <= bestLength || i + name.size() > text.size())
                continue;
            if (!EString(text.substr(i, name.size())).equalsNoCase(name))
                continue;
            size_t after = i + name.size();
            // A name without a closing ")" must end at a separator or the text's end: "$md_img\a"
            // is replaced, "$md_imgs" is not.
            if (name.back() != L')' && after < text.size() && !isSep(text[after]))
                continue;
            bestValue = &var.second;
            bestLength = name.size();
        }
        if (bestValue) {
            out += *bestValue;
            i += bestLength;
        } else {
            // No variable fits: the "$" stays as plain text.
            out += text[i++];
        }
    }
    return out;
}

void EPathMap::setVariable(const EString& name, const EString& value)
{
    // No empty value is stored, so an empty answer from getVariable means the variable is not set.
    if (value.empty())
        state().variables.erase(name);
    else
        state().variables[name] = value;
}

EString EPathMap::getVariable(const EString& name)
{
    auto it = state().variables.find(name);
    return it == state().variables.end() ? EString() : it->second;
}

std::vector<EString> EPathMap::getVariableNames()
{
    std::vector<EString> out;
    for (const auto& var : state().variables)
        out.push_back(var.first);
    return out;
}

void EPathMap::setProjectDirectory(const EString& directory)
{
    PathMapState& s = state();
    s.projectDirectory = directory;
    if (directory.empty()) {
        s.variables.erase(L"$img");
        s.variables.erase(L"$doc");
    } else {
        s.variables[L"$img"] = directory + L"\\img";
        s.variables[L"$doc"] = directory + L"\\doc";
    }
}

EString EPathMap::getProjectDirectory() { return state().projectDirectory; }

void EPathMap::reset() { fillDefaults(state()); }
