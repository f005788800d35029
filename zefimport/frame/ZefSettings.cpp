#include "frame/ZefMessages.h"
#include "frame/ZefSettings.h"

#include "frame/ParamImport.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefFrameDataTable.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefStationParam.h"
#include "frame/ZefUserParam.h"

#include <confstore/ESettings.h>
#include <sysio/EFileName.h>
#include <sysio/EPathMap.h>

// Constructed in this order when the library loads, destroyed in reverse.
ZefProjektParam ZefSettings::s_ZefProjectParam;
ZefStationParam ZefSettings::s_ZefStationParam;
ZefUserParam ZefSettings::s_ZefUserParam;

namespace {

const wchar_t* const kParameterFile = L"\\projekt.v5s";
const wchar_t* const s_source = L"ZefSettings";

void readParameterFile(const EString& path, ZefProjektParam& parameters)
{
    ParamImport reader{EFileName(path), parameters};
    reader.readFile();
}

// Tells that neither the project's folder nor the station's settings folder holds the file, so
// that the project's parameters took their defaults, naming the project by its folder. Told as a
// reader tells a missing file (also while the message channels are silent, and without making
// the import answer false).
template <int N, class... Values>
void tellDefaults(ZefToldText<N, ZefTold::FileNote> text, const EString& directory, const Values&... files)
{
    ZefMessages::tell(ZefMessages::At::from(s_source, 44).alike(directory), text, directory, files...);
}

} // namespace

void ZefSettings::readProjectSettings(const EString& directory) { readProjectSettings(directory, s_ZefProjectParam); }

void ZefSettings::readProjectSettings(const EString& directory, ZefProjektParam& parameters)
{
    // One project's parameters only: what an earlier project left must not be
    // converted into this one.
    parameters.clearSettingList();

    // Something of that name in the project directory (a folder too) is the project's: its
    // reader tells why it cannot be read.
    const EString path = directory + kParameterFile;
    if (ZefFileAccess::isThere(path)) {
        readParameterFile(path, parameters);
        return;
    }
    // The station's settings directory, where there is one; without a file there either, the
    // project's parameters take their defaults, and the user is told which project that is.
    EString stationDir = ESettings::getStringSetting(ZefSettingKeys::kOldSettingsFolder, 0);
    stationDir = EPathMap::substitutePath(stationDir);
    if (stationDir.isEmpty()) {
        tellDefaults(ZefMessageId::ProjectParametersDefaultedNoStation, directory, path);
        return;
    }
    const EString stationFile = stationDir + kParameterFile;
    if (!ZefFileAccess::isThere(stationFile)) {
        // Named with "\" throughout, as the module names a path: a folder the settings give with
        // "/" is shown as this machine has it, as every path of a message.
        EString shown = stationFile;
        shown.replaceSubstr(L"/", L"\\");
        tellDefaults(ZefMessageId::ProjectParametersDefaulted, directory, path, shown);
        return;
    }
    readParameterFile(stationFile, parameters);
}

bool ZefSettings::importProjectSettings(unsigned long databaseId, bool projectHasFluid)
{
    return s_ZefProjectParam.import(databaseId, projectHasFluid);
}

void ZefSettings::clearProjectSettings() { s_ZefProjectParam.clearSettingList(); }

bool ZefSettings::getFrameData(zefprojectframedata& frame, double& scale, int& value)
{
    const ZefProjektParam& p = s_ZefProjectParam;
    frame.character = L'0';

    bool complete = p.getValue(ZefOldParameter::FrameNumber, frame.frameNumber) &&
                    p.getValue(ZefOldParameter::FrameLength, frame.value1229) &&
                    p.getValue(ZefOldParameter::ContactImageDistance, scale) &&
                    p.getValue(ZefOldParameter::ContactImageSide, value);
    if (complete) {
        scale = ZefOldUnit::toMillimetres(scale);
        frame.value1229 = ZefOldUnit::toMillimetres(frame.value1229);
        int value1930 = 0;
        complete = p.getValue(ZefOldParameter::PageCounting, frame.value1204) &&
                   p.getValue(ZefOldParameter::FrameFirstColumnWidth, frame.firstColumnWidth) &&
                   p.getValue(ZefOldParameter::FrameColumnWidth, frame.columnWidth) &&
                   p.getValue(ZefOldParameter::FrameDivisionValue, frame.value1685) &&
                   p.getValue(ZefOldParameter::FramePropertyValue, frame.value1686) &&
                   p.getValue(ZefOldParameter::FrameFixedColumnCount, value1930) &&
                   p.getValue(ZefOldParameter::FrameColumnCount, frame.columnCount) &&
                   p.getValue(ZefOldParameter::FrameRowCount, frame.rowCount) &&
                   p.getValue(ZefOldParameter::FrameCount, frame.value1271) &&
                   p.getValue(ZefOldParameter::FrameRowHeight, frame.rowHeight);
        if (complete) {
            frame.rowHeight = ZefOldUnit::toMillimetres(frame.rowHeight);
            frame.fixedColumnCount = !(value1930 == 0 && frame.frameNumber == 99);
            return true;
        }
    }

    if (frame.frameNumber > 0) {
        if (const ZefFrameDataRow* pRow = ZefFrameDataTable::findRow(frame.frameNumber)) {
            frame.frameNumber = pRow->iFrameNumber;
            frame.firstColumnWidth = pRow->dFirstColumnWidth;
            frame.columnWidth = pRow->dColumnWidth;
            frame.value1685 = pRow->iDivisionValue;
            frame.columnCount = pRow->iColumnCount;
            frame.rowCount = pRow->iRowCount;
            frame.value1686 = pRow->iFramePropertyValue;
            frame.rowHeight = pRow->dRowHeight;
            frame.value1204 = pRow->iOrientationValue;
            frame.value1271 = pRow->iCountValue;
            frame.character = pRow->cCharacter;
            frame.value1229 = pRow->dLengthValue;
            frame.fixedColumnCount = pRow->bColumnCountApplies;
        }
    }
    return false;
}

const std::map<int, ZEFPARAMDATA>& ZefSettings::getProjectSettings() { return s_ZefProjectParam.getSettings(); }

bool ZefSettings::addZefStationParam(int number, const ZEFPARAMDATA& data)
{
    return s_ZefStationParam.add(number, data);
}

bool ZefSettings::addZefUserParam(int number, const ZEFPARAMDATA& data) { return s_ZefUserParam.add(number, data); }

bool ZefSettings::getIntProjectParam(int number, int& value) { return s_ZefProjectParam.getValue(number, value); }

bool ZefSettings::getBoolProjectParam(int number, bool& value) { return s_ZefProjectParam.getValue(number, value); }
