/*
 * Looks up numbered texts by module in JSON files, one file per module in the resource directory.
 * A file is read when its module is first asked for, and its table is kept until setDirectory or
 * reset clears the tables. One lock guards the directory and the tables. A text that is not found,
 * for whatever reason, is answered as an empty string.
 */
#include <corekit/EResources.h>

#include "Q7JsonFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

namespace {

struct ResourceState {
    std::mutex lock;
    std::string directory;
    bool directorySet = false;
    std::map<EString, std::map<unsigned, EString>> tables;
};

ResourceState& state()
{
    static ResourceState s;
    return s;
}

std::string defaultDirectory()
{
    // A variable that is set but empty counts as not set. The last choice, "resources", is
    // relative to the working directory.
    if (const char* env = std::getenv("Q7_RESOURCE_DIR"); env && *env)
        return env;
#ifdef Q7_DEFAULT_RESOURCE_DIR
    return Q7_DEFAULT_RESOURCE_DIR;
#else
    return "resources";
#endif
}

// A module name names a file; only plain names are looked up, so that no text can lead
// the look-up outside the resource directory.
bool isPlainName(const EString& name)
{
    if (name.empty())
        return false;
    for (wchar_t ch : name)
        if (!((ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') || (ch >= L'0' && ch <= L'9') || ch == L'_'))
            return false;
    return true;
}

// The texts of the file; none when it cannot be read, with why in why unless it is not there.
std::map<unsigned, EString> readTable(const std::string& path, std::string& why)
{
    std::map<unsigned, EString> table;
    const Q7JsonFile file = q7ReadJsonFile(path);
    const nlohmann::json& doc = file.doc;
    if (!file.parsed() || !doc.is_object()) {
        // For a missing file why stays empty, and so load reports nothing.
        if (!file.missing())
            why = file.parsed() ? std::string("it holds no object of texts") : file.problem;
        return table;
    }
    // Both {"texts": {"12": "abc"}} and the bare {"12": "abc"} give the text "abc" under 12.
    const nlohmann::json& texts = doc.contains("texts") ? doc["texts"] : doc;
    if (!texts.is_object())
        return table;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        unsigned number = 0;
        // The key is read by its leading number, so "12 x" also means 12. Keys without a number
        // and values that are no strings are skipped one by one; the rest of the file still
        // counts.
        if (!it.value().is_string() || !EString::fromUtf8(it.key()).get(number))
            continue;
        table[number] = EString::fromUtf8(it.value().get<std::string>());
    }
    return table;
}

} // namespace

EString EResources::load(unsigned number, const EString& module)
{
    if (!isPlainName(module))
        return EString();
    ResourceState& s = state();
    std::string path, unusable;
    EString found;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        auto it = s.tables.find(module);
        if (it == s.tables.end()) {
            std::string dir = s.directorySet ? s.directory : defaultDirectory();
            path = dir + "/" + module.toUtf8() + ".json";
            // An empty table is kept too, so a missing or unreadable file is not tried again at
            // each request.
            it = s.tables.emplace(module, readTable(path, unusable)).first;
        }
        auto text = it->second.find(number);
        // Copied while the lock is held, since another thread may clear the tables right after it.
        if (text != it->second.end())
            found = text->second;
    }
    // Texts that cannot be read are told (once, when they are first asked for).
    if (!unusable.empty())
        q7ReportUnusable(path, unusable, L"EResources");
    return found;
}

void EResources::setDirectory(const std::string& directory)
{
    ResourceState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.directory = directory;
    s.directorySet = true;
    // Tables from the former directory must go, or their modules would keep the old texts.
    s.tables.clear();
}

std::string EResources::getDirectory()
{
    ResourceState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.directorySet ? s.directory : defaultDirectory();
}

void EResources::reset()
{
    ResourceState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.tables.clear();
    s.directorySet = false;
    s.directory.clear();
}
