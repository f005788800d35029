// The query and settings operations of the import interface: form types, old installation
// drives, old project settings.

#include "frame/V5ExtInterface.h"
#include "frame/ZefSettings.h"

int V5ExtInterface::getFormTypeCount(const EString& /*formFile*/)
{
    reportNotAvailable(L"getFormTypeCount");
    return 0;
}

void V5ExtInterface::getFormTypes(const EString& /*formFile*/, std::set<uint8_t>& /*documentTypes*/)
{
    reportNotAvailable(L"getFormTypes");
}

void V5ExtInterface::getOldInstallationDrives(std::vector<EString>& /*drives*/, bool /*nVariant*/)
{
    reportNotAvailable(L"getOldInstallationDrives");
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
