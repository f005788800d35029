/*
 * Checks the settings file of the user and the default settings before an import relies on them,
 * and hands the file to ESettings. The central path is use: it registers the folder keys, checks
 * the data folders, then the file's existence, JSON and value types, warns of unknown keys, and
 * only then sets the file and checks the loaded tree and its patterns. Errors make the checks
 * return false, while the two warn functions only print and count. The checks work on the file's
 * own JSON, read afresh each time, and on the key types collected from the default files. Every
 * message goes to stderr and names where the file came from.
 */
#include "HostSettingsFile.h"

#include "HostPaths.h"
#include "HostSpelling.h"

#include <confstore/ESettings.h>
#include <corekit/ERegExpression.h>
#include <corekit/EStringTokenizer.h>
#include <sysio/ELocalPath.h>
#include <sysio/EPathMap.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The settings the import reads that have no entry in the default tree: it reads them with
// built-in defaults, as the type given. Names ending in "." stand for every key below them (their
// last names are made from the names of libraries, bases and tables).
struct ReadSetting {
    const char* name;
    unsigned short type;
};
// Both the type check and the warning of unknown keys consult this table. A key missing here and
// in the default files is reported as one that nothing reads, so a setting newly read with a
// built-in default needs an entry; the final dot decides whether the name is matched as a prefix
// or whole.
const ReadSetting kSettingsReadBesidesTheTree[] = {
    {"COMPANY.ZefImport.SymbolMapping.", ESettings::TypeString},
    {"COMPANY.ZefImport.FormMapping.", ESettings::TypeString},
    {"COMPANY.ZefImport.PropertyMapping.", ESettings::TypeString},
    {"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames", ESettings::TypeBool},
    {"COMPANY.ZefImport.NormConvert.ProjectNameAppendix", ESettings::TypeString},
    {"USER.V5ZefImport.SymbolConversionAssignment.", ESettings::TypeString},
    {"USER.TrDMProject.Masterdata.Pathnames.Symbols", ESettings::TypeString},
    {"USER.TrDMProject.Masterdata.Pathnames.Frames", ESettings::TypeString},
    {"USER.TrDMProject.Masterdata.Pathnames.Forms", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.CraftStringCooling", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.CraftStringHydraulics", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.CraftStringLubrication", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.CraftStringPneumatics", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.SeparatorFreeHierachy", ESettings::TypeString},
    {"USER.V5ZefImport.FluidImport.SeparatorPlantNo", ESettings::TypeString},
};

// The list of the company's Summary of the symbol mapping: entries "PATTERN;PATTERN=BASE;NAME",
// whose patterns are regular expressions ("!" before one makes it a negative pattern).
const wchar_t* const kSummaryKey = L"COMPANY.ZefImport.SymbolMapping.Summary";

// JSON has no comments, so members whose key starts with "#" or "//" serve as such; they are left
// out of the default keys, the type check and the warnings alike.
bool isComment(const std::string& key) { return key.rfind("#", 0) == 0 || key.rfind("//", 0) == 0; }

// The bytes of the file; "" when it cannot be read, with the reason in why when one is asked for.
std::string readAll(const std::string& path, std::string* why = nullptr)
{
    // Cleared first so that an error left by an earlier call is not given as the reason why this
    // file did not open.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A stream may fail to open without setting errno; EIO then stands in, so that the reason
        // is not reported as success.
        if (why)
            *why = std::strerror(errno != 0 ? errno : EIO);
        return std::string();
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty result alone does not tell a failed read from an empty file; checkJson relies on
    // the reason being set here to tell them apart.
    if (in.bad() && why)
        *why = "a read failed";
    return text.str();
}

// The settings file's top-level object; an empty object when the file is no JSON object (what
// is wrong with it is said where its JSON is checked).
json settingsObject(const std::string& path)
{
    // With exceptions switched off, broken JSON yields a discarded value, which is no object and
    // so becomes an empty one. Callers can therefore look up keys without a check of their own.
    json parsed = json::parse(readAll(path), nullptr, false);
    return parsed.is_object() ? parsed : json::object();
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
    // The whole token must match; others, such as '}', are already readable and pass through
    // unchanged.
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
    // The last-read part is taken off first, because the comparisons below expect the bare
    // problem: "invalid literal; last read: 'tru'" would not equal "invalid literal". The 13 is
    // the length of the separator, and the part returns at the end as ", after 'tru'".
    const std::size_t last = text.find("; last read: ");
    if (last != std::string::npos) {
        lastRead = text.substr(last + 13);
        text.erase(last);
    }
    // Drops the parser's context, so "syntax error while parsing value - invalid literal" leaves
    // "invalid literal". Both the known beginning and the dash are required, so other texts stay
    // whole.
    const std::size_t dash = text.find(" - ");
    if (text.rfind("syntax error while parsing ", 0) == 0 && dash != std::string::npos)
        text = text.substr(dash + 3);
    std::string plain;
    std::smatch match;
    // This fuller form must be tried before the shorter one, which would match the same text and
    // take "; expected ..." as part of the token.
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

// The type a member of a settings file gives its key: the one it names ("type"), else the one of
// its value (a list is a list of texts); 0 for a type name that is none.
unsigned short typeOfMember(const json& member)
{
    // An object without "type" counts as a text, whereas a "type" that is not a string counts as
    // no type at all. A caller that must know whether a type was really declared has to look for
    // the member itself, as problemsOfMember does.
    if (member.is_object())
        return member.contains("type") && member["type"].is_string()
                   ? ESettings::typeFromName(member["type"].get<std::string>())
                   : (member.contains("type") ? ESettings::TypeNone : ESettings::TypeString);
    if (member.is_boolean())
        return ESettings::TypeBool;
    if (member.is_number_float())
        return ESettings::TypeDouble;
    if (member.is_number_integer())
        return ESettings::TypeInt;
    // Reached by texts, lists and null.
    return ESettings::TypeString;
}

// The keys of the default tree with their types: every *.json file of the configuration
// directory.
std::map<std::string, unsigned short> defaultKeys()
{
    std::map<std::string, unsigned short> known;
    std::error_code error;
    // The error-code forms keep a missing or unreadable directory from throwing; the loop then
    // ends and the keys found so far are returned, possibly none.
    for (fs::directory_iterator it(ESettings::getConfigDirectory(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(error))
            continue;
        try {
            // Parsing throws here on purpose, unlike in settingsObject: the handler below passes
            // over the one broken file and the loop goes on with the next.
            const json tree = json::parse(readAll(it->path().string()));
            if (tree.is_object())
                for (auto member = tree.begin(); member != tree.end(); ++member)
                    if (!isComment(member.key()))
                        known[member.key()] = typeOfMember(member.value());
        } catch (const json::exception&) {
            // A default file that cannot be read is reported by the settings tree.
        }
    }
    return known;
}

// The type the import reads the key with, when it reads it with a built-in default; 0 when it
// does not.
unsigned short typeReadBesidesTheTree(const std::string& key)
{
    for (const ReadSetting& setting : kSettingsReadBesidesTheTree) {
        const std::string n = setting.name;
        // A prefix needs at least one character after its dot:
        // "COMPANY.ZefImport.SymbolMapping.Summary" matches the first entry, while
        // "COMPANY.ZefImport.SymbolMapping." alone does not. Names without a final dot must be
        // equal to the key.
        if (n.back() == '.' ? key.rfind(n, 0) == 0 && key.size() > n.size() : key == n)
            return setting.type;
    }
    return ESettings::TypeNone;
}

// The setting a misspelt key was meant for ("" when none is near); a name ending in "." stands
// for the keys below it and is shown so ("COMPANY.ZefImport.SymbolMapping.…").
std::string meantSetting(const std::string& key, const std::vector<std::string>& names)
{
    std::vector<std::string> candidates;
    // The final dot is removed so that it does not count as a difference in spelling. The
    // candidates keep the order and number of the names, which lets the loop below find the
    // original name by its index.
    for (const std::string& name : names)
        candidates.push_back(name.back() == '.' ? name.substr(0, name.size() - 1) : name);
    const std::string nearest = HostSpelling::nearest(key, candidates);
    for (std::size_t i = 0; i < names.size() && !nearest.empty(); ++i)
        if (candidates[i] == nearest)
            return names[i].back() == '.' ? names[i] + "…" : names[i];
    return std::string();
}

// The file as messages name it: the file the user named on the line is plain to see; one of the
// environment is named so.
std::string named(const std::string& path, const std::string& origin)
{
    return origin == "--config" ? path : path + " (named by " + origin + ")";
}

// Plain and multilingual texts are treated as one here, so a file may declare either where the
// setting takes the other.
bool isText(unsigned short type) { return type == ESettings::TypeString || type == ESettings::TypeMultiLang; }

bool isFolderKey(const std::string& key)
{
    for (const HostSettingsFile::Folder& folder : HostSettingsFile::folders())
        if (EString(folder.key).toUtf8() == key)
            return true;
    return false;
}

// What a setting of the type takes, in words.
std::string typeInWords(unsigned short type, bool folder)
{
    switch (type) {
    case ESettings::TypeBool:
        return "true or false";
    case ESettings::TypeInt:
    case ESettings::TypeLong:
        return "a whole number";
    case ESettings::TypeUInt:
    case ESettings::TypeULong:
        return "a whole number of 0 or more";
    case ESettings::TypeDouble:
        return "a number";
    default:
        return folder ? "a text (the path of a folder)" : "a text";
    }
}

// A value as the file writes it, cut short when it is long.
std::string shownValue(const json& value)
{
    // The limit counts bytes: 57 bytes of the value and the ellipsis, three bytes in UTF-8, make
    // 60 again. Because dump writes JSON, texts appear with their quotes and escapes.
    std::string text = value.dump();
    if (text.size() > 60)
        text = text.substr(0, 57) + "…";
    return text;
}

// Whether a whole number written as a text or a JSON number lies in the range of the type.
bool wholeNumberFits(const std::string& digits, unsigned short type)
{
    errno = 0;
    char* end = nullptr;
    const bool unsignedType = type == ESettings::TypeUInt || type == ESettings::TypeULong;
    // The strto functions skip leading white space, so " 5" would pass as 5 if it were not refused
    // here.
    if (digits.empty() || std::isspace(static_cast<unsigned char>(digits[0])))
        return false;
    if (unsignedType) {
        // strtoull accepts a minus sign and wraps the value round, turning "-1" into the largest
        // number, so the sign must be refused before the conversion.
        if (digits[0] == '-')
            return false;
        const unsigned long long value = std::strtoull(digits.c_str(), &end, 10);
        // errno catches what exceeds the 64-bit conversion, and the end pointer catches trailing
        // characters, as in "12x". The narrower limit is for TypeUInt alone: with a 32-bit
        // unsigned, 4294967296 is refused there but fits TypeULong.
        return errno == 0 && *end == '\0' &&
               (type == ESettings::TypeULong || value <= std::numeric_limits<unsigned>::max());
    }
    // The same scheme with a sign: with a 32-bit int, 2147483648 is out of range for TypeInt and
    // fits TypeLong.
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    return errno == 0 && *end == '\0' &&
           (type == ESettings::TypeLong ||
            (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()));
}

// "" when the value fits a setting of the type; else what it is, for a message ("a number").
std::string misfit(const json& value, unsigned short type)
{
    // Null, objects and lists are refused for every type up front. The later branches rely on
    // this: once booleans and numbers are dealt with too, only a string is left, and
    // get<std::string> cannot throw.
    if (value.is_null())
        return "which is no value";
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    if (isText(type))
        return value.is_string() ? std::string() : value.is_boolean() ? "a boolean" : "a number";
    if (type == ESettings::TypeBool) {
        if (value.is_boolean())
            return std::string();
        // Comparing the written form avoids converting the number, which may be larger than an
        // int.
        if (value.is_number_integer())
            return value.dump() == "0" || value.dump() == "1" ? std::string() : "a number other than 0 and 1";
        if (value.is_string()) {
            // Texts are trimmed and compared without regard to case, so " True " is accepted as
            // well as "1"; "yes" is not.
            EString word = EString::fromUtf8(value.get<std::string>());
            word.trim();
            return word == L"0" || word == L"1" || word.equalsNoCase(L"true") || word.equalsNoCase(L"false")
                       ? std::string()
                       : "a text that is neither true nor false";
        }
        return "a number other than 0 and 1";
    }
    if (value.is_boolean())
        return "a boolean";
    if (type == ESettings::TypeDouble) {
        if (value.is_number())
            return std::string();
        const std::string text = value.get<std::string>();
        char* end = nullptr;
        errno = 0;
        const double number = std::strtod(text.c_str(), &end);
        // strtod also takes "inf" and "nan", hence the test for a finite number; "1e999" is caught
        // by errno, "1,5" by the character left at the end pointer.
        return !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) && *end == '\0' && errno == 0 &&
                       std::isfinite(number)
                   ? std::string()
                   : "a text that is no number";
    }
    // A whole number.
    if (value.is_number_float())
        return "a number that is not whole";
    // The number goes through its decimal text, so JSON numbers and numbers written as texts obey
    // the same range rules.
    if (value.is_number())
        return wholeNumberFits(value.dump(), type) ? std::string() : "a number out of its range";
    return wholeNumberFits(value.get<std::string>(), type) ? std::string() : "a text that is no whole number";
}

// The problems of one member of a settings file with the type its key takes (0 for a key that
// nothing reads: then the type the member names, when it names one), as message texts.
std::vector<std::string> problemsOfMember(const std::string& key, const json& member, unsigned short wanted)
{
    // Stops early where further messages would only repeat the cause: a wrong declared type is
    // reported once, without a check of each value against it.
    std::vector<std::string> problems;
    const bool declares = member.is_object() && member.contains("type");
    const unsigned short own = declares ? typeOfMember(member) : ESettings::TypeNone;
    if (declares && own == ESettings::TypeNone)
        return problems; // a type name that is none: the settings tree says so
    const bool folder = isFolderKey(key);
    // A declared type must equal the wanted one, except between the two kinds of text. Even a
    // narrower number type is reported, such as an int declared where the setting takes a double.
    if (wanted != ESettings::TypeNone && declares && own != wanted && !(isText(own) && isText(wanted))) {
        problems.push_back("declares \"" + key + "\" as " + shownValue(member["type"]) + ", where the setting takes " +
                           typeInWords(wanted, folder));
        return problems;
    }
    // The type the import wants has precedence over the declared one. With neither, there is
    // nothing to check against, and the key is left to warnUnknownKeys.
    const unsigned short type = wanted != ESettings::TypeNone ? wanted : own;
    if (type == ESettings::TypeNone)
        return problems;
    const std::string takes = ", where the setting takes " + typeInWords(type, folder);
    // Builds one message for each value that does not fit, such as: sets "KEY" to "abc", a text
    // that is no whole number, where the setting takes a whole number. The callers put the file's
    // name before it, so the text starts with a verb.
    auto check = [&](const json& value, const std::string& where) {
        const std::string what = misfit(value, type);
        if (!what.empty())
            problems.push_back("sets \"" + key + "\" to " + shownValue(value) + where + ", " + what + takes);
    };
    // Each element is checked against the type of a single value, and its position is counted from
    // 1 for the reader. An empty list has no problem.
    if (member.is_array()) {
        for (std::size_t i = 0; i < member.size(); ++i)
            check(member[i], " (value " + std::to_string(i + 1) + " of its list)");
        return problems;
    }
    if (!member.is_object()) {
        check(member, std::string());
        return problems;
    }
    // At least one of the three members must be there, even when the object declares a type;
    // otherwise it would set nothing without a word.
    if (!member.contains("value") && !member.contains("values") && !member.contains("defaults")) {
        problems.push_back("sets \"" + key + "\" to " + shownValue(member) +
                           ", an object without \"value\", \"values\" or \"defaults\"" + takes);
        return problems;
    }
    if (member.contains("value"))
        check(member["value"], " (its \"value\")");
    // Both lists are checked even if "value" is present or the first list is faulty, so one run
    // shows all problems of the member.
    for (const char* list : {"values", "defaults"}) {
        if (!member.contains(list))
            continue;
        const json& values = member[list];
        if (!values.is_array()) {
            problems.push_back("sets the \"" + std::string(list) + "\" of \"" + key + "\" to " + shownValue(values) +
                               ", which is no list of values" + takes);
            continue;
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            check(values[i], " (value " + std::to_string(i + 1) + " of its \"" + list + "\")");
    }
    return problems;
}

// The reason the expression is no regular expression, as the expression parser gives it.
std::string whyNoExpression(const EString& expression)
{
    // Compiles the expression again only to obtain the parser's message. The caller has already
    // found it invalid; if this compilation succeeds all the same, the general text below is
    // given.
    try {
        const std::wregex compiled(expression);
        (void)compiled;
    } catch (const std::regex_error& e) {
        return e.what();
    }
    return "it cannot be searched";
}

} // namespace

// One list serves three uses: the keys registered with ESettings, the wording of type messages,
// and the search for missing folders. An entry added here takes part in all of them. The list is
// built at the first call, and the reference stays valid until the program ends.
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

// A path given on the command line wins over the environment, and an empty one counts as not
// given. The origin is set in every case, so even when the result is empty it names
// Q7_USER_SETTINGS; callers must test the path, not the origin, to learn whether there is a file.
std::string HostSettingsFile::userFile(const std::string& config, std::string& origin)
{
    origin = "--config";
    if (!config.empty())
        return config;
    const char* named = std::getenv("Q7_USER_SETTINGS");
    origin = "Q7_USER_SETTINGS";
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return named ? named : "";
}

// Returns false at the first stage that fails, with the message already printed. The order
// matters: the folder keys and the user's file must be set before checkLoaded, because that call
// loads the tree.
bool HostSettingsFile::use(const std::string& path, const std::string& origin)
{
    std::vector<EString> folderKeys;
    for (const Folder& folder : folders())
        folderKeys.push_back(folder.key);
    ESettings::setFolderKeys(folderKeys, {ELocalPath::drivesKey()});
    if (!checkDataFolders())
        return false;
    // Without a file of the user the defaults are still loaded and checked, since the import
    // depends on them either way.
    if (path.empty())
        return checkLoaded(path, origin) && checkPatterns(path, origin);
    // The order of the conditions counts: checkTypes sees broken JSON as an empty object and would
    // find nothing wrong with it, so checkJson must have accepted the file first.
    if (!HostPaths::checkSource(origin, "settings file", path, HostPaths::Kind::File, HostPaths::Missing::Refused) ||
        !checkJson(path, origin) || !checkTypes(path, origin))
        return false;
    // The count is not used here: an unknown key is only a warning and does not stop the run.
    warnUnknownKeys(path, origin);
    ESettings::setUserFile(path);
    return checkLoaded(path, origin) && checkPatterns(path, origin);
}

bool HostSettingsFile::checkLoaded(const std::string& path, const std::string& origin)
{
    // Asking for the problems loads the tree: the files of the default settings, then the user's.
    bool ok = true;
    for (const std::string& problem : ESettings::getLoadErrors()) {
        // A problem that begins with the user's path and a colon is put down to the user's file
        // and its origin; all others go to the default settings. The path must therefore be the
        // same text that was given to setUserFile.
        if (!path.empty() && problem.rfind(path + ":", 0) == 0)
            std::fprintf(stderr, "q7host: %s: settings: %s\n", origin.c_str(), problem.c_str());
        else
            std::fprintf(stderr, "q7host: default settings: %s\n", problem.c_str());
        ok = false;
    }
    return ok;
}

// An unset or empty variable is passed over. The loop does not stop at the first bad folder, so
// both are reported in one run.
bool HostSettingsFile::checkDataFolders()
{
    bool ok = true;
    for (const auto& [variable, role] :
         {std::pair<const char*, const char*>{"Q7_CONFIG_DIR", "folder of default settings"},
          std::pair<const char*, const char*>{"Q7_RESOURCE_DIR", "folder of message texts"}}) {
        const char* given = std::getenv(variable);
        if (given && *given &&
            !HostPaths::checkSource(variable, role, given, HostPaths::Kind::Folder, HostPaths::Missing::Refused))
            ok = false;
    }
    return ok;
}

// Compares every member of the user's file with the type its key takes, and prints all problems
// before it returns. An unknown key is no error here, though a type it declares still binds its
// own values.
bool HostSettingsFile::checkTypes(const std::string& path, const std::string& origin)
{
    const json user = settingsObject(path);
    const std::map<std::string, unsigned short> known = defaultKeys();
    bool ok = true;
    for (auto member = user.begin(); member != user.end(); ++member) {
        const std::string& key = member.key();
        if (isComment(key))
            continue;
        const auto inTree = known.find(key);
        // The default tree is asked first, so a key listed there takes its type from the tree even
        // if the table of further settings covers it too.
        const unsigned short wanted = inTree != known.end() ? inTree->second : typeReadBesidesTheTree(key);
        for (const std::string& problem : problemsOfMember(key, member.value(), wanted)) {
            std::fprintf(stderr, "q7host: %s: the settings file %s %s\n", origin.c_str(), path.c_str(),
                         problem.c_str());
            ok = false;
        }
    }
    return ok;
}

// Tests the patterns of the Summary list as the settings tree delivers them, so the tree must be
// loaded with the right file first. It prints every bad pattern and not just the first.
bool HostSettingsFile::checkPatterns(const std::string& path, const std::string& origin)
{
    // Where the list comes from, for the message: the user's file when it sets the list.
    std::string from = "the default settings in " + ESettings::getConfigDirectory() + " give";
    // The user's file is named only if it contains the key itself; otherwise the message points to
    // the configuration directory, even though a user file is in use.
    if (!path.empty()) {
        if (settingsObject(path).contains(EString(kSummaryKey).toUtf8()))
            from = origin + ": the settings file " + path + " gives";
    }
    bool ok = true;
    auto checkEntry = [&](const EString& entry) {
        // Only the part before the equals sign holds patterns. For "A.*;!B=BASE;NAME" the left
        // side is "A.*;!B", which gives the patterns "A.*" and "!B"; BASE and NAME are not tested.
        EStringTokenizer sides(entry, L"=");
        const EStringTokenizer origins(sides.getToken(0), L";");
        // The patterns end at the first empty one, as the symbol mapping reads them.
        for (const EString& pattern : origins.getTokens()) {
            if (pattern.isEmpty())
                break;
            // The exclamation mark belongs to the mapping and not to the expression, so "!B" is
            // tested as "B". The message still shows the pattern as written.
            const EString expression = pattern.charAt(0) == L'!' ? pattern.mid(1) : pattern;
            if (ERegExpression(expression, true).isValid())
                continue;
            std::fprintf(stderr,
                         "q7host: %s \"%s\" the pattern \"%s\" (in \"%s\"), which is no regular expression: %s\n",
                         from.c_str(), EString(kSummaryKey).toUtf8().c_str(), pattern.toUtf8().c_str(),
                         entry.toUtf8().c_str(), whyNoExpression(expression).c_str());
            ok = false;
        }
    };
    // The defaults are tested as well as the values, so a bad default entry fails the check
    // whatever the user's file sets.
    for (int i = 0; i < ESettings::getCountOfDefaults(kSummaryKey); ++i)
        checkEntry(ESettings::getStringDefault(kSummaryKey, i));
    for (int i = 0; i < ESettings::getCountOfValues(kSummaryKey); ++i)
        checkEntry(ESettings::getStringSetting(kSummaryKey, i));
    return ok;
}

// Warns of folders the user's file sets that cannot be used, and returns how many there are. Keys
// are looked up in the file but their values in ESettings, so the file must have been set with use
// before. Folders that come from the defaults are not reported.
int HostSettingsFile::warnMissingFolders(const std::string& path, const std::string& origin)
{
    if (path.empty())
        return 0;
    const json user = settingsObject(path);
    int missing = 0;
    for (const Folder& folder : folders()) {
        const std::string key = EString(folder.key).toUtf8();
        if (!user.contains(key))
            continue;
        const EString value = ESettings::getStringSetting(folder.key, 0);
        if (value.isEmpty())
            continue;
        // Placeholders of the path map are replaced first, because the drive or share can only be
        // recognised in the finished path.
        const EString substituted = EPathMap::substitutePath(value);
        const std::string local = ELocalPath::resolve(substituted);
        std::string problem;
        std::error_code error;
        // An empty result means that the drive table has no entry for the path, so the warning
        // shows the option that would add one.
        if (local.empty()) {
            const EString drive = ELocalPath::driveOf(substituted);
            // Two characters are a drive such as "P:", whose letter alone goes into the option:
            // --drive P=DIR. Anything else is taken as a share, shown in single quotes so that a
            // shell leaves its backslashes alone.
            problem = drive.size() == 2
                          ? "whose drive " + drive.toUtf8() + " has no entry in the drive table (--drive " +
                                drive.left(1).toUtf8() + "=DIR)"
                          : "whose share " + drive.toUtf8() + " has no entry in the drive table (--drive '" +
                                drive.toUtf8() + "=DIR')";
        } else if (!fs::exists(local, error)) {
            // The error-code form does not throw, and a path that cannot be examined counts as not
            // existing.
            problem = "which does not exist";
        } else if (!fs::is_directory(local, error)) {
            problem = "which is no folder";
        } else {
            continue;
        }
        ++missing;
        // The resolved path is added only when it tells the user something new, that is, when
        // there is one and it differs from the value in the file.
        const std::string shown = local.empty() || local == value.toUtf8() ? std::string() : " (" + local + ")";
        std::fprintf(stderr, "q7host: warning: the settings file %s sets \"%s\", %s, to \"%s\"%s, %s\n",
                     named(path, origin).c_str(), key.c_str(), folder.what, value.toUtf8().c_str(), shown.c_str(),
                     problem.c_str());
    }
    return missing;
}

// Reads and parses the file just to report what is wrong with it; the parsed value is dropped, and
// later steps read the file again through settingsObject. Valid JSON that is not an object passes
// here.
bool HostSettingsFile::checkJson(const std::string& path, const std::string& origin)
{
    std::string unread;
    const std::string text = readAll(path, &unread);
    if (!unread.empty()) {
        std::fprintf(stderr, "q7host: %s: the settings file %s cannot be read: %s\n", origin.c_str(), path.c_str(),
                     unread.c_str());
        return false;
    }
    try {
        const json parsed = json::parse(text);
        (void)parsed;
        return true;
    } catch (const json::out_of_range& e) {
        // "[json.exception.out_of_range.406] number overflow parsing '1e999'"
        const std::string what = e.what();
        // Cuts the parser's text down to the quoted number: "... number overflow parsing '1e999'"
        // leaves "'1e999'". Without a quote the whole text is shown.
        const std::size_t quote = what.find('\'');
        const std::string number = quote == std::string::npos ? what : what.substr(quote);
        std::fprintf(stderr,
                     "q7host: %s: the settings file %s is no valid JSON: the number %s is too large for a number "
                     "of a setting\n",
                     origin.c_str(), path.c_str(), number.c_str());
        return false;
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

// Returns how many keys were reported. A misspelt key would otherwise go unnoticed, as nothing
// asks for it; type problems are left to checkTypes.
int HostSettingsFile::warnUnknownKeys(const std::string& path, const std::string& origin)
{
    const json user = settingsObject(path);
    const std::map<std::string, unsigned short> known = defaultKeys();
    // All names a key could have been meant for: those of the default tree, then those of the
    // table with their final dots, which meantSetting knows how to handle.
    std::vector<std::string> names;
    for (const auto& [key, type] : known)
        names.push_back(key);
    for (const ReadSetting& read : kSettingsReadBesidesTheTree)
        names.push_back(read.name);
    const std::string file = named(path, origin);
    int unknown = 0;
    for (auto member = user.begin(); member != user.end(); ++member) {
        const std::string& key = member.key();
        // A key passes if it is a comment, is in the default tree, or is covered by the table, by
        // its full name or by a prefix.
        if (isComment(key) || known.count(key) || typeReadBesidesTheTree(key) != ESettings::TypeNone)
            continue;
        ++unknown;
        const std::string meant = meantSetting(key, names);
        // The text of the suggestion is a temporary that lives until the end of this whole
        // statement, so its c_str may be passed straight to fprintf but must not be kept in a
        // pointer beforehand.
        std::fprintf(stderr,
                     "q7host: warning: the settings file %s sets \"%s\", which is no setting of the import "
                     "nor of the default settings; nothing reads it%s\n",
                     file.c_str(), key.c_str(), meant.empty() ? "" : (" (did you mean \"" + meant + "\"?)").c_str());
    }
    return unknown;
}
