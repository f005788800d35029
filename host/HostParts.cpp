#include "HostParts.h"

#include <services/PartsDatabase.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct PartsFile
{
    std::string given;
    bool opened = false;
};

PartsFile& partsFile()
{
    static PartsFile s_file;
    return s_file;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

void HostParts::setFile(const std::string& path)
{
    partsFile().given = path;
}

std::string HostParts::file()
{
    if (!partsFile().given.empty())
        return partsFile().given;
    std::string folder = environment("XDG_CONFIG_HOME");
    if (folder.empty()) {
        const std::string home = environment("HOME");
        if (home.empty())
            return std::string();
        folder = home + "/.config";
    }
    return folder + "/q7host/parts.json";
}

bool HostParts::open(const std::string& verb)
{
    PartsFile& parts = partsFile();
    if (!parts.opened) {
        const std::string path = file();
        if (path.empty()) {
            std::fprintf(
                stderr,
                "q7host: %s: no parts database file (neither --parts nor a settings folder); the parts "
                "management starts empty and is not saved\n",
                verb.c_str());
        } else {
            std::string error;
            if (!PartsDatabase::load(path, &error)) {
                std::fprintf(stderr, "q7host: %s: the parts database cannot be read: %s\n", verb.c_str(),
                             error.c_str());
                return false;
            }
        }
        parts.opened = true;
    }
    PartsDatabase::resetCounts();
    return true;
}

bool HostParts::save(const std::string& verb)
{
    const std::string path = file();
    if (path.empty()) {
        std::printf("parts database: not saved\n");
        return true;
    }
    std::string error;
    if (!PartsDatabase::save(path, &error)) {
        std::fprintf(stderr, "q7host: %s: the parts database could not be written to %s: %s\n", verb.c_str(),
                     path.c_str(), error.c_str());
        return false;
    }
    std::printf("parts database: %s\n", path.c_str());
    return true;
}

void HostParts::printSummary()
{
    const PartsCounts counts = PartsDatabase::counts();
    std::printf("summary: %d articles created, %d updated, %d skipped; %d templates added\n", counts.created,
                counts.updated, counts.skipped, counts.templatesAdded);
}
