// q7host verb old-installation-drives: the drives of the station's drive table (--drive X=DIR)
// that hold an old installation, one per line: those with the folder "VEMORA4\M", or with
// --n-variant those with "VEMORA4\N".

#include "HostContext.h"
#include "HostVerb.h"

#include <corekit/EString.h>
#include <v5import/IV5ZefImport.h>

#include <cstdio>
#include <vector>

namespace {

bool s_nVariant = false;

int listDrives(HostContext& host)
{
    std::vector<EString> drives;
    host.import()->getOldInstallationDrives(drives, s_nVariant);
    for (const EString& drive : drives)
        std::printf("drive %s\n", drive.toUtf8().c_str());
    if (drives.empty())
        std::printf("no drive holds an old installation\n");
    return 0;
}

HostVerbRegistration s_verb({"old-installation-drives",
                             "Lists the drives that hold an old installation (folder VEMORA4\\M, or VEMORA4\\N)",
                             [](CLI::App& verb) {
                                 s_nVariant = false;
                                 verb.add_flag("--n-variant", s_nVariant, "look for the folder VEMORA4\\N instead");
                             },
                             listDrives});

} // namespace
