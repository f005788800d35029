#pragma once

#include "frame/ZEFPARAMDATA.h"

#include <corekit/EString.h>
#include <v5import/V5ImportRecords.h>

#include <map>

class ZefProjektParam;
class ZefStationParam;
class ZefUserParam;

// The old parameters of the module: the project parameters of the project being
// imported ("projekt.v5s"), and the parameters whose targets are station or user
// settings. All operations are static; the sets live as long as the library.
class ZefSettings {
public:
    ZefSettings() = default;
    ZefSettings(const ZefSettings&) = default;
    ZefSettings& operator=(const ZefSettings&) = default;
    virtual ~ZefSettings() = default;

    // Loads the parameters of an old project directory: its "projekt.v5s", else the
    // one of the station's settings directory; without either the parameters take their
    // defaults, and a message says so, naming the project's directory. The set is emptied
    // first, so a project never inherits parameters of the project read before it.
    static void readProjectSettings(const EString& directory);
    // The same into a set of the caller's (the module's parameters stay as they are).
    static void readProjectSettings(const EString& directory, ZefProjektParam& parameters);
    // Converts the loaded parameters into the settings of the project database, of a project
    // with or without fluid devices (ZefProjektParam::import).
    static bool importProjectSettings(unsigned long databaseId, bool projectHasFluid);
    // Removes every loaded project parameter.
    static void clearProjectSettings();
    // Fills the plot-frame description from the loaded parameters; false when one of
    // them is missing (the built-in frame row then stands in where the frame is known).
    static bool getFrameData(zefprojectframedata& frame, double& scale, int& value);
    static const std::map<int, ZEFPARAMDATA>& getProjectSettings();
    static bool addZefStationParam(int number, const ZEFPARAMDATA& data);
    static bool addZefUserParam(int number, const ZEFPARAMDATA& data);
    static bool getIntProjectParam(int number, int& value);
    static bool getBoolProjectParam(int number, bool& value);

    static ZefProjektParam s_ZefProjectParam;
    static ZefStationParam s_ZefStationParam;
    static ZefUserParam s_ZefUserParam;
};
