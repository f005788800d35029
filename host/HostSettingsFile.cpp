#include "HostSettingsFile.h"

#include <confstore/ESettings.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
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

// The size of the smallest change from one text to another (letters compared without case).
std::size_t distance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

bool HostSettingsFile::checkJson(const std::string& path)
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
        std::fprintf(stderr, "q7host: --config: the settings file %s is no valid JSON: %s%s\n", path.c_str(),
                     where.c_str(), plainProblem(detail).c_str());
        return false;
    }
}

int HostSettingsFile::warnUnknownKeys(const std::string& path)
{
    json user;
    try {
        user = json::parse(readAll(path));
    } catch (const json::exception&) {
        return 0;
    }
    if (!user.is_object())
        return 0;
    // The keys of the default tree: every *.json file of the configuration directory.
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
    std::vector<std::string> names(known.begin(), known.end());
    for (const char* read : kSettingsReadBesidesTheTree)
        names.push_back(read);
    int unknown = 0;
    for (auto member = user.begin(); member != user.end(); ++member) {
        const std::string& key = member.key();
        if (isComment(key) || known.count(key))
            continue;
        bool read = false;
        for (const char* name : kSettingsReadBesidesTheTree) {
            const std::string n = name;
            read = read || (n.back() == '.' ? key.rfind(n, 0) == 0 && key.size() > n.size() : key == n);
        }
        if (read)
            continue;
        ++unknown;
        // The nearest setting, when the key looks like a misspelling of it.
        std::string nearest;
        std::size_t best = 4;
        for (const std::string& name : names) {
            const std::string candidate = name.back() == '.' ? name.substr(0, name.size() - 1) : name;
            const std::size_t d = distance(key, candidate);
            if (d < best) {
                best = d;
                nearest = name.back() == '.' ? name + "…" : name;
            }
        }
        std::fprintf(stderr,
                     "q7host: warning: the settings file %s sets \"%s\", which is no setting of the import "
                     "nor of the default settings; nothing reads it%s\n",
                     path.c_str(), key.c_str(),
                     nearest.empty() ? "" : (" (did you mean \"" + nearest + "\"?)").c_str());
    }
    return unknown;
}
