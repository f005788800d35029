// The query and settings operations of the import interface: old installation drives, old
// project settings.

#include "frame/ZefSettings.h"
#include "operations/V5ExtInterface.h"

#include <sysio/EDir.h>

void V5ExtInterface::getOldInstallationDrives(std::vector<EString>& drives, bool nVariant)
{
    // The drives "C:" to "Z:" whose root holds the old installation's folder of the asked
    // variant; the drive mask only tells whether there are drives at all.
    drives.clear();
    if (EDir::getLogicalDrives() == 0)
        return;
    const wchar_t* const folder = nVariant ? L"\\VEMORA4\\N" : L"\\VEMORA4\\M";
    for (wchar_t letter = L'C'; letter <= L'Z'; ++letter) {
        const EString root = EString(1, letter) + L":";
        if (EDir::existDir(root + folder))
            drives.push_back(root);
    }
}

void V5ExtInterface::clearProjectSettings() { ZefSettings::clearProjectSettings(); }

bool V5ExtInterface::readProjectFrameData(zefprojectsettingsdata& request)
{
    ZefSettings::readProjectSettings(request.directory);
    return ZefSettings::getFrameData(request.frameData, request.scale, request.frameValue);
}
