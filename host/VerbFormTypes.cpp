// q7host verb form-types: prints how many host document types an old form file serves, and
// which, by its extension.

#include "HostContext.h"
#include "HostPaths.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Shared by the three callbacks of the registration: option parsing fills it, then the check and
// run read it.
std::string s_file;

int run(HostContext& host)
{
    const EString file = EString::fromUtf8(s_file);
    // The number and the list come from two separate calls; the printed total is the answer of the
    // first, not the size of the set.
    const int count = host.import()->getFormTypeCount(file);
    std::set<uint8_t> types;
    host.import()->getFormTypes(file, types);
    std::printf("form types: %d\n", count);
    // The set yields each type once, in ascending order.
    for (uint8_t type : types)
        std::printf("type: %d\n", static_cast<int>(type));
    return 0;
}

HostVerbRegistration s_verb({"form-types", "Prints the host document types an old form file serves",
                             [](CLI::App& verb) {
                                 // Drops any value left from an earlier setup of the verb, as the
                                 // string outlives it.
                                 s_file.clear();
                                 verb.add_option("FILE", s_file, "the old form file")->required();
                             },
                             run,
                             [] {
                                 return HostPaths::checkSource("form-types", "form file", s_file, HostPaths::Kind::File,
                                                               HostPaths::Missing::Allowed);
                             }});

} // namespace
