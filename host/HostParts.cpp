/*
 * Keeps one parts database for the whole run: it finds the file's path, loads it once and writes
 * it back in two stages. A changing verb goes through open, its own work, prepare and place, and
 * then the two print methods. Path, load flag and last saved path sit in one shared static record,
 * while the articles and counts stay in PartsDatabase. A verb that only asks for parts uses
 * openForReading, which leaves the load flag alone.
 */
#include "HostParts.h"

#include "HostContext.h"
#include "HostOutput.h"
#include "HostPaths.h"
#include "HostPlacement.h"
#include "HostProgressStep.h"

#include <services/PartsDatabase.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct PartsFile {
    std::string given;
    // Also set when there is no file to load, so the notice about the missing file is printed once
    // per run and not for each verb.
    bool opened = false;
    std::string saved; // where the last operation's result was saved ("" when not saved)
};

PartsFile& partsFile()
{
    static PartsFile s_file;
    return s_file;
}

// An unset variable gives a null pointer, which must not reach the std::string constructor; unset
// and empty look the same to the caller.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

void HostParts::setFile(const std::string& path) { partsFile().given = path; }

bool HostParts::isGiven() { return !partsFile().given.empty(); }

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
    // With XDG_CONFIG_HOME empty and HOME "/home/me" this gives
    // "/home/me/.config/q7host/parts.json". The folder need not exist yet: prepare makes it.
    return folder + "/q7host/parts.json";
}

bool HostParts::check(const std::string& verb, bool written)
{
    const std::string path = file();
    if (path.empty())
        return true;
    // Given with --parts it is the parts database; else the one of the user's settings folder.
    const std::string role = "parts database";
    if (!HostPaths::checkSource(verb, role, path, HostPaths::Kind::File, HostPaths::Missing::Allowed))
        return false;
    return !written || HostPaths::checkTarget(verb, role, path);
}

bool HostParts::open(const std::string& verb)
{
    PartsFile& parts = partsFile();
    if (!parts.opened) {
        const std::string path = file();
        if (path.empty()) {
            std::fprintf(stderr,
                         "q7host: %s: no parts database file (neither --parts nor a settings folder); the parts "
                         "management starts empty and is not saved\n",
                         verb.c_str());
        } else {
            std::string error;
            if (!PartsDatabase::load(path, &error)) {
                std::fprintf(stderr, "q7host: %s: the parts database cannot be read: %s\n", verb.c_str(),
                             error.c_str());
                // The load flag stays false here, so a later verb tries the file again.
                return false;
            }
        }
        parts.opened = true;
    }
    // Reset on every call, not only at the load: the articles carry over from verb to verb, but
    // the summary must count one operation alone.
    PartsDatabase::resetCounts();
    parts.saved.clear();
    return true;
}

void HostParts::openForReading()
{
    if (partsFile().opened)
        return;
    const std::string path = file();
    if (!path.empty())
        PartsDatabase::openOnFirstUse(path);
}

bool HostParts::prepare(const std::string& verb, EProgress* progress, Prepared& prepared)
{
    const std::string path = file();
    partsFile().saved.clear();
    if (path.empty())
        return true;
    // The folder comes first, since the temporary file is written beside the target.
    if (!prepared.folder.make(verb, "parts database", path))
        return false;
    std::string error;
    bool written = false;
    {
        // The inner block ends the progress step before a failure is printed.
        HostProgressStep step(progress,
                              "Writing the parts database " + std::filesystem::path(path).filename().string());
        written = PartsDatabase::prepare(path, prepared.file, &error);
    }
    if (!written) {
        // A stop that memory running out asked for is said by q7host in one line of its own.
        if (!HostContext::outOfMemory())
            std::fprintf(stderr, "q7host: %s: the parts database could not be written to %s: %s\n", verb.c_str(),
                         path.c_str(), error.c_str());
        return false;
    }
    // Set before the file has its final name; place clears it again when the rename fails.
    partsFile().saved = path;
    return true;
}

bool HostParts::place(const std::string& verb, Prepared& prepared)
{
    // Nothing is prepared when there is no file to keep the database in, and that counts as
    // success.
    if (!prepared.file.isPrepared())
        return true;
    // One file: one rename, which needs no journal.
    std::string why;
    if (HostPlacement::placeFile(prepared.file, ESafeFile::Placing::Replace, nullptr,
                                 "the parts database " + file() + " is written", &why))
        return true;
    std::fprintf(stderr, "q7host: %s: the parts database could not be written to %s: %s\n", verb.c_str(),
                 partsFile().saved.c_str(), why.c_str());
    partsFile().saved.clear();
    return false;
}

void HostParts::printSummary()
{
    const PartsCounts counts = PartsDatabase::counts();
    // The articles that were there keep their description through an update: said only when there
    // are such articles.
    const std::string kept = counts.keptDescription == 0 ? std::string()
                                                         : "; " + std::to_string(counts.keptDescription) +
                                                               " existing articles kept their description";
    // With 3 kept descriptions the line ends in "; 3 existing articles kept their description";
    // with none it ends after the templates.
    HostOutput::print("summary: %d articles created, %d updated, %d skipped; %d templates added%s\n", counts.created,
                      counts.updated, counts.skipped, counts.templatesAdded, kept.c_str());
}

void HostParts::printSaved()
{
    const std::string& saved = partsFile().saved;
    if (saved.empty())
        HostOutput::print("parts database: not saved\n");
    else
        HostOutput::print("parts database: %s\n", saved.c_str());
}
