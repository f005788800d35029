/*
 * Answers whether a function definition tag is known, from one process-wide set of tags. The set
 * is filled from the default JSON file when it is first needed; loadFile replaces it, define adds
 * to it and clear empties it. The project and library index are checked first but do not choose
 * among sets.
 */
#include <projmodel/DMFunctionDefinitionLibrary.h>

#include "../corekit/Q7JsonFile.h"

#include <projmodel/ProjectHandle.h>
#include <projstore/EsProject.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <tuple>

#ifndef Q7_DEFAULT_CONFIG_DIR
#define Q7_DEFAULT_CONFIG_DIR "config"
#endif

namespace {

// The tuple brings the ordering std::set needs: category first, then group, then id.
typedef std::tuple<std::int16_t, std::int16_t, std::int16_t> Key;

Key keyOf(const DMFctDefTag& tag) { return Key(tag.getCategory(), tag.getGroup(), tag.getID()); }

struct Content {
    std::set<Key> tags;
    // True once the default file must not be read any more, which includes after a failed read,
    // loadFile and clear.
    bool loaded = false;
};

Content& content()
{
    static Content s;
    return s;
}

// Reads the definitions of the file; false when it cannot, with why it cannot in why unless the
// file is not there.
bool readInto(std::set<Key>& tags, const std::string& path, std::string* why = nullptr)
{
    const Q7JsonFile file = q7ReadJsonFile(path);
    const nlohmann::json& doc = file.doc;
    // A file that parses but has no "definitions" list counts as a failure too, with its own
    // reason.
    if (!file.parsed() || !doc.contains("definitions") || !doc["definitions"].is_array()) {
        if (why && !file.missing())
            *why = file.parsed() ? std::string("it holds no list \"definitions\"") : file.problem;
        return false;
    }
    for (const auto& entry : doc["definitions"]) {
        if (!entry.is_string())
            continue;
        const DMFctDefTag tag(EString::fromUtf8(entry.get<std::string>()));
        // Entries that give no valid tag are skipped without failing the file; "5900.1.2" becomes
        // the key (5900, 1, 2).
        if (tag.isValidTag())
            tags.insert(keyOf(tag));
    }
    return true;
}

std::set<Key>& loadedTags()
{
    Content& c = content();
    if (!c.loaded) {
        // Set before the read, so that an unusable file is tried and reported once and not at each
        // question.
        c.loaded = true;
        // A table that is not there holds nothing; one that cannot be used is told.
        const std::string path = DMFunctionDefinitionLibrary::defaultFile();
        std::string why;
        if (!readInto(c.tags, path, &why) && !why.empty())
            q7ReportUnusable(path, why, L"DMFunctionDefinitionLibrary");
    }
    return c.tags;
}

} // namespace

std::string DMFunctionDefinitionLibrary::defaultFile()
{
    const char* dir = std::getenv("Q7_CONFIG_DIR");
    // An unset and an empty variable both fall back to the compiled-in directory.
    const std::string base = dir && *dir ? dir : Q7_DEFAULT_CONFIG_DIR;
    return base + "/model/functiondefinitions.json";
}

bool DMFunctionDefinitionLibrary::hasFunctionDefinition(const ProjectHandle& project, unsigned char libraryIndex,
                                                        const DMFctDefTag& tag)
{
    if (!project.isValid() || !tag.isValidTag())
        return false;
    // Index 0 passes unchecked, the others count from 1: with three libraries 3 passes and 4 is
    // refused.
    if (libraryIndex > 0 && libraryIndex > EsProject::getFunctionDefinitionLibraries(project.getDatabaseId()).size())
        return false;
    return loadedTags().count(keyOf(tag)) != 0;
}

EString DMFunctionDefinitionLibrary::getStandardFctDefLibName() { return EsProject::getStandardFctDefLibName(); }

bool DMFunctionDefinitionLibrary::loadFile(const std::string& path)
{
    // Read into a separate set, so that a file that cannot be used leaves the present tags as they
    // are.
    std::set<Key> fresh;
    if (!readInto(fresh, path))
        return false;
    Content& c = content();
    c.tags.swap(fresh);
    c.loaded = true;
    return true;
}

void DMFunctionDefinitionLibrary::define(const DMFctDefTag& tag)
{
    if (tag.isValidTag())
        loadedTags().insert(keyOf(tag));
}

void DMFunctionDefinitionLibrary::clear()
{
    Content& c = content();
    c.tags.clear();
    // Keeps the next question from reading the default file back in.
    c.loaded = true;
}
