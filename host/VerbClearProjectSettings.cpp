// q7host verb clear-project-settings: forgets the old project parameters the module holds
// (chained after another verb in the same run, e.g. "read-frame-data DIR clear-project-settings").

#include "HostContext.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>

#include <cstdio>

namespace {

HostVerbRegistration s_verb({"clear-project-settings", "Forgets the old project parameters read so far",
                             [](CLI::App&) {},
                             [](HostContext& host) {
                                 host.import()->clearProjectSettings();
                                 std::printf("project settings cleared\n");
                                 return 0;
                             }});

} // namespace
