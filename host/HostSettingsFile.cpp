#include "HostSettingsFile.h"

#include "HostPaths.h"
#include "HostSpelling.h"

#include <confstore/ESettings.h>
#include <sysio/ELocalPath.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The settings the import reads that have no entry in the default tree: it reads them with
// built-in defaults. Names ending in "." stand for every key below them (their last names are
// made from the names of libraries, bases and tables).
const char* const kSettingsReadBesidesTheTree[] = {
    "COMPANY.ZefImport.SymbolMapping.",
    "COMPANY.ZefImport.FormMapping.",
    "COMPANY.ZefImport.PropertyMapping.",
    "COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames",
    "COMPANY.ZefImport.NormConvert.ProjectNameAppendix",
    "USER.V5ZefImport.SymbolConversionAssignment.",
    "USER.TrDMProject.Masterdata.Pathnames.Symbols",
    "USER.TrDMProject.Masterdata.Pathnames.Frames",
    "USER.TrDMProject.Masterdata.Pathnames.Forms",
    "USER.V5ZefImport.FluidImport.CraftStringCooling",
    "USER.V5ZefImport.FluidImport.CraftStringHydraulics",
    "USER.V5ZefImport.FluidImport.CraftStringLubrication",
    "USER.V5ZefImport.FluidImport.CraftStringPneumatics",
    "USER.V5ZefImport.FluidImport.SeparatorFreeHierachy",
    "USER.V5ZefImport.FluidImport.SeparatorPlantNo",
};

bool isComment(const std::string& key) { return key.rfind("#", 0) == 0 || key.rfind("//", 0) == 0; }

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser's name of what it met or wanted, in plain words.
std::string plainToken(std::string token)
{
    static const std::pair<const char*, const char*> kWords[] = {
        {"end of input", "the end of the file"},
        {"string literal", "a text in double quotes"},
        {"number literal", "a number"},
        {"'[', '{', or a literal", "a value"},
        {"<parse error>", "something that is no JSON"},
        {"<uninitialized>", "nothing"},
    };
    for (const auto& [name, words] : kWords)
        if (token == name)
            return words;
    return token;
}

// "syntax error while parsing object - unexpected '}'; expected string literal" and the like,
// in plain words.
std::string plainProblem(const std::string& detail)
{
    std::string text = detail;
    std::string lastRead;
    const std::size_t last = text.find("; last read: ");
    if (last != std::string::npos) {
        lastRead = text.substr(last + 13);
        text.erase(last);
    }
    const std::size_t dash = text.find(" - ");
    if (text.rfind("syntax error while parsing ", 0) == 0 && dash != std::string::npos)
        text = text.substr(dash + 3);
    std::string plain;
    std::smatch match;
    static const std::regex kUnexpected("^unexpected (.*); expected (.*)$");
    static const std::regex kUnexpectedOnly("^unexpected (.*)$");
    if (std::regex_match(text, match, kUnexpected))
        plain = "found " + plainToken(match[1]) + " where " + plainToken(match[2]) + " was expected";
    else if (std::regex_match(text, match, kUnexpectedOnly))
        plain = "found " + plainToken(match[1]) + ", which does not belong there";
    else if (text == "invalid literal")
        plain = "a word that is no JSON value (texts stand in double quotes; true, false and null are "
                "the only bare words)";
    else if (text.rfind("invalid string: ", 0) == 0)
        plain = "a text in double quotes that is not closed or holds a character that must be escaped (" +
                text.substr(16) + ")";
    else if (text.rfind("invalid number", 0) == 0)
        plain = "a number that is written wrong (" + text + ")";
    else
        plain = text;
    if (!lastRead.empty())
        plain += ", after " + lastRead;
    return plain;
}

// The keys of the default tree: every *.json file of the configuration directory.
std::set<std::string> defaultKeys()
{
    std::set<std::string> known;
    std::error_code error;
    for (fs::directory_iterator it(ESettings::getConfigDirectory(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(error))
            continue;
        try {
            const json tree = json::parse(readAll(it->path().string()));
            if (tree.is_object())
                for (auto member = tree.begin(); member != tree.end(); ++member)
                    if (!isComment(member.key()))
                        known.insert(member.key());
        } catch (const json::exception&) {
            // A default file that cannot be read is reported by the settings tree.
        }
    }
    return known;
}

// Whether the import reads the key with a built-in default.
bool isReadBesidesTheTree(const std::string& key)
{
    for (const char* name : kSettingsReadBesidesTheTree) {
        const std::string n = name;
        if (n.back() == '.' ? key.rfind(n, 0) == 0 && key.size() > n.size() : key == n)
            return true;
    }
    return false;
}

// The setting a misspelt key was meant for ("" when none is near); a name ending in "." stands
// for the keys below it and is shown so ("COMPANY.ZefImport.SymbolMapping.…").
std::string meantSetting(const std::string& key, const std::vector<std::string>& names)
{
    std::vector<std::string> candidates;
    for (const std::string& name : names)
        candidates.push_back(name.back() == '.' ? name.substr(0, name.size() - 1) : name);
    const std::string nearest = HostSpelling::nearest(key, candidates);
    for (std::size_t i = 0; i < names.size() && !nearest.empty(); ++i)
        if (candidates[i] == nearest)
            return names[i].back() == '.' ? names[i] + "…" : names[i];
    return std::string();
}

} // namespace

const std::vector<HostSettingsFile::Folder>& HostSettingsFile::folders()
{
    static const std::vector<Folder> kFolders = {
        {L"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY", "the folder of old parameters"},
        {L"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY", "the folder of old symbol files"},
        {L"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY", "the folder of old forms"},
        {L"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY", "the folder of old plot frames"},
        {L"USER.TrDMProject.Masterdata.Pathnames.Symbols", "the folder of symbol libraries"},
        {L"USER.TrDMProject.Masterdata.Pathnames.Forms", "the folder of forms"},
        {L"USER.TrDMProject.Masterdata.Pathnames.Frames", "the folder of frames"},
    };
    return kFolders;
}

std::string HostSettingsFile::userFile(const std::string& config, std::string& origin)
{
    origin = "--config";
    if (!config.empty())
        return config;
    const char* named = std::getenv("Q7_USER_SETTINGS");
    origin = "Q7_USER_SETTINGS";
    return named ? named : "";
}

bool HostSettingsFile::use(const std::string& path, const std::string& origin)
{
    std::vector<EString> folderKeys;
    for (const Folder& folder : folders())
        folderKeys.push_back(folder.key);
    ESettings::setFolderKeys(folderKeys, {ELocalPath::drivesKey()});
    if (path.empty())
        return true;
    if (!HostPaths::checkSource(origin, "settings file", path, HostPaths::Kind::File, HostPaths::Missing::Refused) ||
        !checkJson(path, origin))
        return false;
    warnUnknownKeys(path, origin);
    ESettings::setUserFile(path);
    bool ok = true;
    for (const std::string& problem : ESettings::getLoadErrors()) {
        std::fprintf(stderr, "q7host: %s: settings: %s\n", origin.c_str(), problem.c_str());
        ok = false;
    }
    return ok;
}

bool HostSettingsFile::checkJson(const std::string& path, const std::string& origin)
{
    try {
        const json parsed = json::parse(readAll(path));
        (void)parsed;
        return true;
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        const std::string what = e.what();
        static const std::regex kWhere("line ([0-9]+), column ([0-9]+): (.*)$");
        std::smatch match;
        std::string where, detail = what;
        if (std::regex_search(what, match, kWhere)) {
            where = "line " + match[1].str() + ", column " + match[2].str() + ": ";
            detail = match[3];
        } else if (what.find("empty input") != std::string::npos || what.find("end of input") != std::string::npos) {
            detail = "the file is empty";
        }
        std::fprintf(stderr, "q7host: %s: the settings file %s is no valid JSON: %s%s\n", origin.c_str(), path.c_str(),
                     where.c_str(), plainProblem(detail).c_str());
        return false;
    }
}

int HostSettingsFile::warnUnknownKeys(const std::string& path, const std::string& origin)
{
    json user;
    try {
        user = json::parse(readAll(path));
    } catch (const json::exception&) {
        return 0;
    }
    if (!user.is_object())
        return 0;
    const std::set<std::string> known = defaultKeys();
    std::vector<std::string> names(known.begin(), known.end());
    for (const char* read : kSettingsReadBesidesTheTree)
        names.push_back(read);
    // The file the user named on the line is plain to see; one of the environment is named so.
    const std::string file = origin == "--config" ? path : path + " (named by " + origin + ")";
    int unknown = 0;
    for (auto member = user.begin(); member != user.end(); ++member) {
        const std::string& key = member.key();
        if (isComment(key) || known.count(key) || isReadBesidesTheTree(key))
            continue;
        ++unknown;
        const std::string meant = meantSetting(key, names);
        std::fprintf(stderr,
                     "q7host: warning: the settings file %s sets \"%s\", which is no setting of the import "
                     "nor of the default settings; nothing reads it%s\n",
                     file.c_str(), key.c_str(), meant.empty() ? "" : (" (did you mean \"" + meant + "\"?)").c_str());
    }
    return unknown;
}
