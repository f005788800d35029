#include "HostFormRequest.h"

#include "HostFiles.h"
#include "HostPaths.h"
#include "HostVerb.h"

#include <filesystem>

void HostFormOptions::addTo(CLI::App& verb, const char* fileText, const char* typeText)
{
    verb.add_option("FILE", file, fileText)->required();
    verb.add_option("--target", target, "database file that receives it (created when missing)")->required();
    verb.add_option("--type", type, typeText)->check(CLI::Range(0, 255));
    verb.add_option("--display-name", displayName, "name shown in the progress text (default: the file name)");
    verb.add_option("--language", language, "language of the import (e.g. de_DE)");
    verb.add_option("--share-divisor", shareDivisor, "the import takes 100 / N of the progress")
        ->check(CLI::PositiveNumber);
    describeFailure(verb,
                    "nothing is written: a new target is not made, an existing one is left as it was "
                    "(exit 2 when the import answered false, 1 when the file cannot be used or written).");
}

bool HostFormOptions::check(const std::string& verb) const
{
    return HostPaths::checkSource(verb, "form file", file, HostPaths::Kind::File,
                                  HostPaths::Missing::Allowed) &&
           HostPaths::checkTarget(verb, "target", target);
}

void HostFormOptions::addFiles(HostFiles &files) const {
    files.reads(file, "the form file");
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    files.reads(
        (folder.empty() ? std::filesystem::path("defaultMap.lga") : folder / "defaultMap.lga").string(),
        "the placeholder map beside the form");
    files.writes(target, "the target");
}
