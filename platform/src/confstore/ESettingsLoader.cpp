// Loading of the settings tree from JSON files.
//
// Every *.json file of the configuration directory is read in name order, then the user file;
// a key in a later file replaces the whole key of an earlier one. A file is one JSON object
// whose members are full dotted keys:
//
//   {
//     "COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID": {
//         "type": "string", "defaults": ["1=PropName", "2=Other.1"], "values": []
//     },
//     "STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY": {"type": "string", "value": "C:\\V5"},
//     "USER.V5ZefImport.FluidImport.SeparatorPlantNo": "."
//   }
//
// - "type": bool, int, uint, long, ulong, double, string or multilang (default string);
// - "defaults" and "values": lists of values (JSON strings, numbers or bools, stored as text:
//   bools as "1"/"0"); "value": shorthand for a one-element "values";
// - a member that is a plain string, number or bool is one value of that type; an array is a
//   string list of values;
// - members whose name starts with "#" or "//" are comments.
// A relative folder in a value of a folder key (ESettings::setFolderKeys) is taken from the
// folder of the file it stands in.
// A file that cannot be read (a folder) or is not valid JSON is skipped as a whole and its error is kept
// (ESettings::getLoadErrors); a member in a wrong shape is skipped with an error.

#include <confstore/ESettings.h>

#include "ESettingsStore.h"
#include "../corekit/Q7JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace q7settings {

namespace {

bool toText(const json& v, EString& out)
{
    if (v.is_string())
        out = EString::fromUtf8(v.get<std::string>());
    else if (v.is_boolean())
        out = EString().set(v.get<bool>());
    else if (v.is_number_integer() && v.is_number_unsigned())
        out = EString().set(static_cast<unsigned long>(v.get<std::uint64_t>()));
    else if (v.is_number_integer())
        out = EString().set(static_cast<long long>(v.get<std::int64_t>()));
    else if (v.is_number_float())
        out = EString().set(v.get<double>());
    else
        return false;
    return true;
}

bool toList(const json& v, std::vector<EString>& out)
{
    out.clear();
    if (!v.is_array())
        return false;
    for (const json& item : v) {
        EString text;
        if (!toText(item, text))
            return false;
        out.push_back(text);
    }
    return true;
}

unsigned short inferType(const json& v)
{
    if (v.is_boolean())
        return ESettings::TypeBool;
    if (v.is_number_float())
        return ESettings::TypeDouble;
    if (v.is_number_integer())
        return ESettings::TypeInt;
    return ESettings::TypeString;
}

bool readMember(const std::string& name, const json& v, Setting& s, std::string& why)
{
    if (v.is_object()) {
        s.type = ESettings::TypeString;
        if (v.contains("type")) {
            if (!v["type"].is_string() || (s.type = ESettings::typeFromName(v["type"].get<std::string>())) == 0) {
                why = "unknown type";
                return false;
            }
        }
        if (v.contains("defaults") && !toList(v["defaults"], s.defaults)) {
            why = "\"defaults\" is not a list of values";
            return false;
        }
        if (v.contains("values") && !toList(v["values"], s.values)) {
            why = "\"values\" is not a list of values";
            return false;
        }
        if (v.contains("value")) {
            EString text;
            if (!toText(v["value"], text)) {
                why = "\"value\" is not a value";
                return false;
            }
            s.values.assign(1, text);
        }
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key() != "type" && it.key() != "defaults" && it.key() != "values" && it.key() != "value" &&
                it.key().rfind("#", 0) != 0) {
                why = "unknown field \"" + it.key() + "\"";
                return false;
            }
        return true;
    }
    if (v.is_array()) {
        s.type = ESettings::TypeString;
        if (!toList(v, s.values)) {
            why = "list holds a value that is no text, number or bool";
            return false;
        }
        return true;
    }
    EString text;
    if (!toText(v, text)) {
        why = "null is no value";
        return false;
    }
    s.type = inferType(v);
    s.values.assign(1, text);
    (void)name;
    return true;
}

// Whether a folder value is relative to the working folder: no old drive path ("C:\V5"), no
// host path ("$(VEMORA)\Forms"), not absolute, not empty.
bool isRelativeFolder(const EString& value)
{
    if (value.isEmpty() || value[0] == L'$' || value[0] == L'/' || value[0] == L'\\')
        return false;
    return !(value.size() >= 2 && value[1] == L':' && std::iswalpha(static_cast<wint_t>(value[0])));
}

// The value with a relative folder taken from the file's folder; a drive-table entry "X=DIR"
// has its DIR taken so.
EString fromFileFolder(const EString& value, const EString& fileFolder, bool driveEntry)
{
    if (driveEntry) {
        // "X=DIR", or "\\SERVER\share=DIR" of a UNC share (whose names hold no "=").
        if (value.size() <= 2)
            return value;
        const bool share = (value[0] == L'\\' || value[0] == L'/') && (value[1] == L'\\' || value[1] == L'/');
        const size_t equals = share ? value.find(L'=') : 1;
        return equals != EString::npos && equals + 1 < value.size() && value[equals] == L'='
                   ? EString(value.substr(0, equals + 1)) +
                         fromFileFolder(EString(value.substr(equals + 1)), fileFolder, false)
                   : value;
    }
    return isRelativeFolder(value) ? fileFolder + L"/" + value : value;
}

// Takes the relative folders of a folder key's values and defaults from the folder of the file
// they stand in.
void takeFoldersFromTheFile(const Tree& t, const EString& key, const std::string& path, Setting& s)
{
    const bool folder = std::find(t.folderKeys.begin(), t.folderKeys.end(), key) != t.folderKeys.end();
    const bool driveTable = std::find(t.driveTableKeys.begin(), t.driveTableKeys.end(), key) != t.driveTableKeys.end();
    if (!folder && !driveTable)
        return;
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    const EString fileFolder =
        EString::fromUtf8((ec ? fs::path(path) : absolute).lexically_normal().parent_path().string());
    for (std::vector<EString>* list : {&s.defaults, &s.values})
        for (EString& value : *list)
            value = fromFileFolder(value, fileFolder, driveTable);
}

} // namespace

bool loadJsonFile(Tree& t, const std::string& path, std::string* error)
{
    Q7JsonFile file = q7ReadJsonFile(path);
    if (!file.parsed()) {
        const std::string problem =
            file.state == Q7JsonFile::State::NotOpened ? path + ": cannot be opened: " + file.problem
            : file.state == Q7JsonFile::State::NotJson ? path + ": not valid JSON (" + file.problem + ")"
                                                       : path + ": cannot be read: " + file.problem;
        t.errors.push_back(problem);
        if (error)
            *error = problem;
        return false;
    }
    const json& doc = file.doc;
    if (!doc.is_object()) {
        std::string msg = path + ": the top level is not a JSON object";
        t.errors.push_back(msg);
        if (error)
            *error = msg;
        return false;
    }
    bool ok = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& name = it.key();
        if (name.rfind("#", 0) == 0 || name.rfind("//", 0) == 0)
            continue;
        Setting s;
        std::string why;
        if (name.empty() || !readMember(name, it.value(), s, why)) {
            std::string msg = path + ": setting \"" + name + "\": " + (name.empty() ? "empty key" : why);
            t.errors.push_back(msg);
            if (error && ok)
                *error = msg;
            ok = false;
            continue;
        }
        const EString key = EString::fromUtf8(name);
        takeFoldersFromTheFile(t, key, path, s);
        t.keys[key] = std::move(s);
    }
    return ok;
}

void loadAll(Tree& t)
{
    const std::string dir = ESettings::getConfigDirectory();
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        loadJsonFile(t, file.string(), nullptr);
    std::string user = t.userFileSet ? t.userFile : std::string();
    if (!t.userFileSet)
        if (const char* env = std::getenv("Q7_USER_SETTINGS"); env && *env)
            user = env;
    if (!user.empty())
        loadJsonFile(t, user, nullptr);
}

} // namespace q7settings
