/*
 * Manages the named setting schemes kept under one scheme path in a project database's state.
 * Queries go through findPath or a plain database lookup and leave the state untouched, while the
 * changing methods fetch it with modifyState and create the path entry on first use. Each call
 * looks the database up again, so a missing one makes the changing methods return false. The
 * "Standard" scheme counts as present even when nothing is stored for it, and existScheme and
 * getSchemeNames both keep to that.
 */
#include <presetagent/XSSchemeSettingsProjectAgent.h>

#include <objhandles/Q7Store.h>

#include <map>
#include <string>

namespace {

const wchar_t* const kStandard = L"Standard";

// Null stands for a missing database as well as for a path nothing was stored under. The pointer
// leads into the store's own state, so use it before that state is changed.
const Q7SchemePath* findPath(DbDatabaseId db, const EString& path)
{
    const Q7Database* database = Q7Store::instance().database(db);
    if (!database)
        return nullptr;
    auto it = database->state.schemes.find(path.toUtf8());
    return it == database->state.schemes.end() ? nullptr : &it->second;
}

} // namespace

XSSchemeSettingsProjectAgent::XSSchemeSettingsProjectAgent(const EString& schemePath, const EString& text)
    : m_path(schemePath), m_text(text)
{}

// Creating a scheme that already exists still returns true, but keeps its settings and its old
// description. The last used scheme is not moved to the new one.
bool XSSchemeSettingsProjectAgent::createScheme(const EString& name, const EString& description, bool)
{
    if (name.isEmpty())
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    Q7SchemePath& path = state->schemes[m_path.toUtf8()];
    // emplace reports whether the name was new, and only then is the description written.
    if (path.schemes.emplace(name.toUtf8(), std::map<std::string, Q7Setting>()).second)
        path.descriptions[name.toUtf8()] = description;
    return true;
}

// The settings are merged into the target rather than replacing it: copying {a=1} onto {a=5, b=2}
// gives {a=1, b=2}. The description is not carried over.
bool XSSchemeSettingsProjectAgent::copySchemes(const EString& from, const EString& to)
{
    if (!existScheme(from) || to.isEmpty())
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    Q7SchemePath& path = state->schemes[m_path.toUtf8()];
    // Indexing adds an empty entry when "Standard" passed existScheme without being stored. The
    // copy by value keeps the loop independent of the target, also when both names are equal.
    const std::map<std::string, Q7Setting> source = path.schemes[from.toUtf8()];
    std::map<std::string, Q7Setting>& target = path.schemes[to.toUtf8()];
    for (const auto& setting : source)
        target[setting.first] = setting.second;
    return true;
}

bool XSSchemeSettingsProjectAgent::storeAsLastUsedScheme(const EString& name)
{
    // The pointer moves to any name, also to one the path does not hold yet: settings written
    // through DMSchemeProjectSetting then make that scheme, and reading it answers empty values.
    if (name.isEmpty())
        return false;
    Q7DatabaseState* state = Q7Store::instance().modifyState(m_databaseId);
    if (!state)
        return false;
    state->schemes[m_path.toUtf8()].lastUsed = name.toUtf8();
    return true;
}

bool XSSchemeSettingsProjectAgent::existScheme(const EString& name) const
{
    const Q7Database* database = Q7Store::instance().database(m_databaseId);
    if (!database)
        return false;
    // Every scheme path of a project has its "Standard" scheme, empty until filled.
    if (name == kStandard)
        return true;
    const Q7SchemePath* path = findPath(m_databaseId, m_path);
    return path && path->schemes.find(name.toUtf8()) != path->schemes.end();
}

// A missing database gives an empty list, whereas an existing one gives at least "Standard". If
// that scheme is not stored it is put in front, so stored A and B give Standard, A, B; if stored,
// it keeps its place in the iteration.
std::vector<EString> XSSchemeSettingsProjectAgent::getSchemeNames() const
{
    std::vector<EString> names;
    if (!Q7Store::instance().database(m_databaseId))
        return names;
    bool standard = false;
    if (const Q7SchemePath* path = findPath(m_databaseId, m_path)) {
        for (const auto& scheme : path->schemes) {
            names.push_back(EString::fromUtf8(scheme.first));
            standard = standard || scheme.first == "Standard";
        }
    }
    if (!standard)
        names.insert(names.begin(), EString(kStandard));
    return names;
}

// The fallback to "Standard" applies only when the path entry is missing, which includes a missing
// database. The name returned need not belong to an existing scheme.
EString XSSchemeSettingsProjectAgent::getLastUsedScheme() const
{
    const Q7SchemePath* path = findPath(m_databaseId, m_path);
    return EString::fromUtf8(path ? path->lastUsed : std::string("Standard"));
}

// An empty result can mean an unknown path, a scheme without a description entry or a description
// that is itself empty.
EString XSSchemeSettingsProjectAgent::getDescription(const EString& name) const
{
    const Q7SchemePath* path = findPath(m_databaseId, m_path);
    if (!path)
        return EString();
    auto it = path->descriptions.find(name.toUtf8());
    return it == path->descriptions.end() ? EString() : it->second;
}
