// The query and settings operations of the import interface: form types, old installation
// drives, old project settings.

#include "frame/V5ExtInterface.h"
#include "frame/ZefSettings.h"

#include <sysio/EDir.h>

int V5ExtInterface::getFormTypeCount(const EString& /*formFile*/)
{
    reportNotAvailable(L"getFormTypeCount");
    return 0;
}

void V5ExtInterface::getFormTypes(const EString& /*formFile*/, std::set<uint8_t>& /*documentTypes*/)
{
    reportNotAvailable(L"getFormTypes");
}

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

void V5ExtInterface::clearProjectSettings()
{
    ZefSettings::clearProjectSettings();
}

bool V5ExtInterface::readProjectFrameData(zefprojectsettingsdata& request)
{
    ZefSettings::readProjectSettings(request.directory);
    return ZefSettings::getFrameData(request.frameData, request.scale, request.frameValue);
}
