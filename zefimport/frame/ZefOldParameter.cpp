#include "frame/ZefOldParameter.h"

#include "frame/ZefBaseParam.h"
#include "frame/ZefProjectParamConversionTable.h"

bool ZefOldParameter::laysOutAlongTheHeight(const ZefBaseParam& parameters)
{
    int layout = 1;
    parameters.getValue(ContactImageLayout, layout);
    return layout == 2;
}

bool ZefOldParameter::forbidsNormConversion(const ZefBaseParam& parameters)
{
    int forbid = 1;
    parameters.getValue(ContactImageLayout, forbid);
    return forbid != 0;
}

namespace {

// The numbers of the parameters above, and of those that the tables of other parts name (each
// with the place that reads it).
constexpr int s_aReadByNumber[] = {
    ZefOldParameter::PlotFrame,
    ZefOldParameter::FrameNumber,
    ZefOldParameter::PageCounting,
    ZefOldParameter::ContactImageLayout,
    ZefOldParameter::InterruptionPointBlockAsRow,
    ZefOldParameter::ConnectionTextOffsetX,
    ZefOldParameter::ConnectionTextOffsetY,
    ZefOldParameter::PageHeight,
    ZefOldParameter::FrameLength,
    ZefOldParameter::DeviceTagTextSize,
    ZefOldParameter::ContactImageDistance,
    ZefOldParameter::ContactImageSide,
    ZefOldParameter::ContactTableHeight,
    ZefOldParameter::FrameCount,
    ZefOldParameter::PlcTextSize,
    ZefOldParameter::NestedDeviceTags,
    ZefOldParameter::NestedTerminalTags,
    ZefOldParameter::NestedLocationBoxTags,
    ZefOldParameter::UprightPairCrossReferences,
    ZefOldParameter::WideBoxMargin,
    ZefOldParameter::ShieldName1,
    ZefOldParameter::ShieldName2,
    ZefOldParameter::CableFormat,
    ZefOldParameter::CableCode,
    ZefOldParameter::CableDestinationSeparator,
    ZefOldParameter::TerminalDiagramFormSettingA,
    ZefOldParameter::TerminalDiagramFormSettingB,
    ZefOldParameter::ContactorSymbolFile,
    ZefOldParameter::SensorActorCheck,
    ZefOldParameter::SensorCodes,
    ZefOldParameter::ActorCodes,
    ZefOldParameter::MainLanguage,
    ZefOldParameter::FrameRowHeight,
    ZefOldParameter::FluidStructure,
    ZefOldParameter::FrameFirstColumnWidth,
    ZefOldParameter::FrameColumnWidth,
    ZefOldParameter::FrameDivisionValue,
    ZefOldParameter::FramePropertyValue,
    ZefOldParameter::FrameColumnCount,
    ZefOldParameter::FrameRowCount,
    ZefOldParameter::PlcLanguageMode,
    ZefOldParameter::ParameterSetOfType22,
    ZefOldParameter::ParameterSetOfType30,
    ZefOldParameter::FluidWirePlaceMode,
    ZefOldParameter::PlcAddressAsText,
    ZefOldParameter::FluidWireSeparator,
    ZefOldParameter::FrameFixedColumnCount,
    // The names of the cable and plug catalogues (the project's catalogues).
    1326,
    1333,
    // The forms of the report pages (project/ZefFormParameterTable).
    1382,
    1383,
    1384,
    1385,
    1386,
    1387,
    1388,
    1389,
    1390,
    1391,
    1480,
    1616,
    1698,
    1704,
    1755,
    // The formats of PLC cards by orientation (devices/ZefSpsOrientationTable).
    1433,
    1436,
    1437,
    1438,
    // The variable names of the schematics generator (ZefImportHelper::getVDPVariableName).
    1670,
    1671,
    1672,
    1673,
    1776,
    1781,
    1786,
    1789,
    1794,
    1797,
    1800,
    1803,
};

} // namespace

bool ZefOldParameter::isReadByNumber(int number)
{
    for (int read : s_aReadByNumber)
        if (read == number)
            return true;
    // The parameters that conversion rows consult beside their own.
    for (int i = 0; i < ZefProjectParamConversionTable::getRowCount(); ++i)
        if (ZefProjectParamConversionTable::getRow(i).iParam == number)
            return true;
    return false;
}
