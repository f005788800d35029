// q7host verb parts: shows what the parts database (see HostParts) holds.
//
//   q7host --parts parts.json parts list            every article
//   q7host --parts parts.json parts list 'NYM*'     the articles whose part number matches
//
// One line per article (part number, variant, its properties), then one line per function
// template (tag and properties), then the number of articles listed.

#include "HostContext.h"
#include "HostFiles.h"
#include "HostParts.h"
#include "HostVerb.h"

#include <services/PartsDatabase.h>

#include <fnmatch.h>

#include <cstdio>
#include <string>

namespace {

struct Options {
    std::string action;
    std::string pattern;
} s_options;

std::string propertyText(const EPropDescr& d, const EPropertyValue& v)
{
    return d.toKey() + "=" + v.getAsString().toUtf8();
}

int run(HostContext&)
{
    if (!HostParts::open("parts"))
        return 1;
    int listed = 0;
    for (const PartsArticle& article : PartsDatabase::articles()) {
        const std::string partNumber = article.partNumber.toUtf8();
        if (!s_options.pattern.empty() && fnmatch(s_options.pattern.c_str(), partNumber.c_str(), 0) != 0)
            continue;
        std::string line = partNumber + " (variant " + article.variant.toUtf8() + ")";
        for (const auto& [descr, value] : article.properties)
            line += " " + propertyText(descr, value);
        std::printf("%s\n", line.c_str());
        for (const PartsTemplate& t : article.templates) {
            std::string templateLine = "    " + t.tag.getAsString().toUtf8();
            for (const EPropertyList::Entry& entry : t.properties)
                templateLine += " " + propertyText(entry.first, entry.second);
            std::printf("%s\n", templateLine.c_str());
        }
        ++listed;
    }
    std::printf("%d articles\n", listed);
    return 0;
}

HostVerbRegistration
    s_verb({"parts", "Lists the articles of the parts database: parts list [PATTERN]",
            [](CLI::App& verb) {
                s_options = Options{};
                verb.add_option("ACTION", s_options.action, "list")->required()->check(CLI::IsMember({"list"}));
                verb.add_option("PATTERN", s_options.pattern, "only part numbers that match (with * and ?)");
            },
            run, [] { return HostParts::check("parts", false); },
            [](HostFiles& files) { files.readsTarget(HostParts::file(), "the parts database"); }});

} // namespace
