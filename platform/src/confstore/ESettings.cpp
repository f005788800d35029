/*
 * Serves settings from one process-wide tree that maps full dotted keys to a type, a list of
 * defaults and a list of values, all held as text. The first access through tree() loads the JSON
 * files; the typed getters then parse the text and the typed setters write text back in memory
 * only. Changing the directory, user file or folder keys reloads everything, so do that before
 * setting values. Nothing here locks the tree.
 */
#include <confstore/ESettings.h>

#include "ESettingsStore.h"

#include <cstdlib>

using q7settings::Setting;

namespace q7settings {

// Gives the tree without loading it. The configuration calls use it so that a new directory can be
// set without first reading the old one.
Tree& rawTree()
{
    static Tree t;
    return t;
}

Tree& tree()
{
    Tree& t = rawTree();
    if (!t.loaded) {
        // Set before loading, so that a call to tree() during the load gets the tree instead of
        // starting a second load.
        t.loaded = true;
        loadAll(t);
    }
    return t;
}

} // namespace q7settings

namespace {

// The pointer leads into the map, so use it before the key is removed or the tree is cleared.
const Setting* find(const EString& key)
{
    auto& keys = q7settings::tree().keys;
    auto it = keys.find(key);
    return it == keys.end() ? nullptr : &it->second;
}

EString read(const EString& key, int index)
{
    const Setting* s = find(key);
    if (!s || index < 0)
        return EString();
    size_t i = static_cast<size_t>(index);
    // Values hide defaults index by index. With values {"a"} and defaults {"x", "y"}, index 0
    // gives "a", 1 gives "y" and 2 an empty string. An empty stored value still hides its default.
    if (i < s->values.size())
        return s->values[i];
    if (i < s->defaults.size())
        return s->defaults[i];
    return EString();
}

bool write(const EString& key, const EString& text, int index, unsigned short type)
{
    if (index < 0)
        return false;
    auto& keys = q7settings::tree().keys;
    auto it = keys.find(key);
    if (it == keys.end()) {
        it = keys.emplace(key, Setting()).first;
        // The type counts only for a new key; an existing one keeps its own.
        it->second.type = type;
    }
    Setting& s = it->second;
    // The first write starts from a copy of the defaults. With defaults {"x", "y"}, writing "z" at
    // 1 gives {"x", "z"}; otherwise the resize would put an empty string at 0 and hide "x".
    if (s.values.empty())
        s.values = s.defaults;
    size_t i = static_cast<size_t>(index);
    if (s.values.size() <= i)
        s.values.resize(i + 1);
    s.values[i] = text;
    return true;
}

template <class T> T readNumber(const EString& key, int index)
{
    // The result of get is ignored, so this start value keeps the return value defined.
    T value = 0;
    read(key, index).get(value);
    return value;
}

} // namespace

// The flag has no effect. A key defined without any values still exists.
bool ESettings::existSetting(const EString& key, bool) { return find(key) != nullptr; }

unsigned short ESettings::getType(const EString& key)
{
    const Setting* s = find(key);
    return s ? s->type : static_cast<unsigned short>(TypeNone);
}

bool ESettings::getBoolSetting(const EString& key, int index)
{
    bool value = false;
    read(key, index).get(value);
    return value;
}
int ESettings::getIntSetting(const EString& key, int index) { return readNumber<int>(key, index); }
unsigned ESettings::getUIntSetting(const EString& key, int index) { return readNumber<unsigned>(key, index); }
long ESettings::getLongSetting(const EString& key, int index) { return readNumber<long>(key, index); }
unsigned long ESettings::getULongSetting(const EString& key, int index)
{
    return readNumber<unsigned long>(key, index);
}
double ESettings::getDoubleSetting(const EString& key, int index) { return readNumber<double>(key, index); }
EString ESettings::getStringSetting(const EString& key, int index) { return read(key, index); }

EString ESettings::getStringDefault(const EString& key, int index)
{
    const Setting* s = find(key);
    if (!s || index < 0 || static_cast<size_t>(index) >= s->defaults.size())
        return EString();
    return s->defaults[static_cast<size_t>(index)];
}

// Defaults are not counted until a write copies them: with two defaults the count is 0, and after
// writing index 0 it is 2.
int ESettings::getCountOfValues(const EString& key)
{
    const Setting* s = find(key);
    return s ? static_cast<int>(s->values.size()) : 0;
}

int ESettings::getCountOfDefaults(const EString& key)
{
    const Setting* s = find(key);
    return s ? static_cast<int>(s->defaults.size()) : 0;
}

bool ESettings::setBoolSetting(const EString& key, bool value, int index)
{
    return write(key, EString().set(value), index, TypeBool);
}
bool ESettings::setIntSetting(const EString& key, int value, int index)
{
    return write(key, EString().set(value), index, TypeInt);
}
bool ESettings::setUIntSetting(const EString& key, unsigned value, int index)
{
    return write(key, EString().set(value), index, TypeUInt);
}
bool ESettings::setLongSetting(const EString& key, long value, int index)
{
    return write(key, EString().set(value), index, TypeLong);
}
bool ESettings::setULongSetting(const EString& key, unsigned long value, int index)
{
    return write(key, EString().set(value), index, TypeULong);
}
bool ESettings::setDoubleSetting(const EString& key, double value, int index)
{
    return write(key, EString().set(value), index, TypeDouble);
}
bool ESettings::setStringSetting(const EString& key, const EString& value, int index)
{
    return write(key, value, index, TypeString);
}

// Replaces the whole setting, so values written earlier under the key are lost.
void ESettings::defineSetting(const EString& key, unsigned short type, const std::vector<EString>& defaults,
                              const std::vector<EString>& values)
{
    Setting s;
    s.type = type;
    s.defaults = defaults;
    s.values = values;
    q7settings::tree().keys[key] = std::move(s);
}

void ESettings::removeSetting(const EString& key) { q7settings::tree().keys.erase(key); }

std::vector<EString> ESettings::getKeys(const EString& prefix)
{
    std::vector<EString> out;
    const auto& keys = q7settings::tree().keys;
    // The keys are sorted, so those sharing a prefix stand together and the scan can stop at the
    // first mismatch.
    for (auto it = keys.lower_bound(prefix); it != keys.end() && it->first.startsWith(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void ESettings::setConfigDirectory(const std::string& directory)
{
    q7settings::Tree& t = q7settings::rawTree();
    t.configDir = directory;
    t.configDirSet = !directory.empty();
    // Must come after the fields are stored, because the reload reads them. An empty directory
    // returns to the fallbacks in getConfigDirectory.
    reset();
}

// A directory set by the program wins, then a non-empty Q7_CONFIG_DIR, then the built-in default.
// It reads rawTree because loadAll calls it in the middle of loading.
std::string ESettings::getConfigDirectory()
{
    const q7settings::Tree& t = q7settings::rawTree();
    if (t.configDirSet)
        return t.configDir;
    if (const char* env = std::getenv("Q7_CONFIG_DIR"); env && *env)
        return env;
#ifdef Q7_DEFAULT_CONFIG_DIR
    return Q7_DEFAULT_CONFIG_DIR;
#else
    return "config";
#endif
}

void ESettings::setUserFile(const std::string& path)
{
    q7settings::Tree& t = q7settings::rawTree();
    t.userFile = path;
    // With an empty path, loadAll turns to Q7_USER_SETTINGS instead.
    t.userFileSet = !path.empty();
    reset();
}

void ESettings::setFolderKeys(const std::vector<EString>& folderKeys, const std::vector<EString>& driveTableKeys)
{
    q7settings::Tree& t = q7settings::rawTree();
    t.folderKeys = folderKeys;
    t.driveTableKeys = driveTableKeys;
    // Relative folders are resolved while files are read, so new folder keys take effect only
    // through a reload.
    reset();
}

// Adds to the loaded tree and replaces keys that are already there. False may still mean that the
// file's valid members were taken.
bool ESettings::loadFile(const std::string& path, std::string* error)
{
    return q7settings::loadJsonFile(q7settings::tree(), path, error);
}

// Drops all changes made in memory, but keeps the configured paths and folder keys.
void ESettings::reset()
{
    q7settings::Tree& t = q7settings::rawTree();
    t.keys.clear();
    t.errors.clear();
    t.loaded = true;
    q7settings::loadAll(t);
}

void ESettings::clearAll()
{
    q7settings::Tree& t = q7settings::rawTree();
    t.keys.clear();
    t.errors.clear();
    // Marks the empty tree as loaded, so the next access does not read the files; reset brings
    // them back.
    t.loaded = true;
}

std::vector<std::string> ESettings::getLoadErrors() { return q7settings::tree().errors; }

const char* ESettings::typeName(unsigned short type)
{
    switch (type) {
    case TypeBool:
        return "bool";
    case TypeInt:
        return "int";
    case TypeUInt:
        return "uint";
    case TypeLong:
        return "long";
    case TypeULong:
        return "ulong";
    case TypeDouble:
        return "double";
    case TypeString:
        return "string";
    case TypeMultiLang:
        return "multilang";
    default:
        return "none";
    }
}

unsigned short ESettings::typeFromName(const std::string& name)
{
    // Relies on the type constants running upwards from TypeBool to TypeMultiLang. Unknown names
    // give TypeNone, which the loader reports as an error.
    for (unsigned short t = TypeBool; t <= TypeMultiLang; ++t)
        if (name == typeName(t))
            return t;
    return TypeNone;
}
