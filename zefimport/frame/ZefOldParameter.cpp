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

// What the reading of a parameter takes from its text: a number (or a flag) or the text itself.
enum class Held { Number, Text };
struct ReadByNumber {
    int number;
    Held held;
};

// The numbers of the parameters above, and of those that the tables of other parts name (each
// with the place that reads it and what it takes).
constexpr ReadByNumber s_aReadByNumber[] = {
    {ZefOldParameter::PlotFrame, Held::Text},
    {ZefOldParameter::FrameNumber, Held::Number},
    {ZefOldParameter::PageCounting, Held::Number},
    {ZefOldParameter::ContactImageLayout, Held::Number},
    {ZefOldParameter::InterruptionPointBlockAsRow, Held::Number},
    {ZefOldParameter::ConnectionTextOffsetX, Held::Number},
    {ZefOldParameter::ConnectionTextOffsetY, Held::Number},
    {ZefOldParameter::PageHeight, Held::Number},
    {ZefOldParameter::FrameLength, Held::Number},
    {ZefOldParameter::DeviceTagTextSize, Held::Number},
    {ZefOldParameter::ContactImageDistance, Held::Number},
    {ZefOldParameter::ContactImageSide, Held::Number},
    {ZefOldParameter::ContactTableHeight, Held::Number},
    {ZefOldParameter::FrameCount, Held::Number},
    {ZefOldParameter::PlcTextSize, Held::Number},
    {ZefOldParameter::NestedDeviceTags, Held::Number},
    {ZefOldParameter::NestedTerminalTags, Held::Number},
    {ZefOldParameter::NestedLocationBoxTags, Held::Number},
    {ZefOldParameter::UprightPairCrossReferences, Held::Number},
    {ZefOldParameter::WideBoxMargin, Held::Number},
    {ZefOldParameter::ShieldName1, Held::Text},
    {ZefOldParameter::ShieldName2, Held::Text},
    {ZefOldParameter::CableFormat, Held::Text},
    {ZefOldParameter::CableCode, Held::Text},
    {ZefOldParameter::CableDestinationSeparator, Held::Text},
    {ZefOldParameter::TerminalDiagramFormSettingA, Held::Number},
    {ZefOldParameter::TerminalDiagramFormSettingB, Held::Number},
    {ZefOldParameter::ContactorSymbolFile, Held::Text},
    {ZefOldParameter::SensorActorCheck, Held::Number},
    {ZefOldParameter::SensorCodes, Held::Text},
    {ZefOldParameter::ActorCodes, Held::Text},
    {ZefOldParameter::MainLanguage, Held::Text},
    {ZefOldParameter::FrameRowHeight, Held::Number},
    {ZefOldParameter::FluidStructure, Held::Number},
    {ZefOldParameter::FrameFirstColumnWidth, Held::Number},
    {ZefOldParameter::FrameColumnWidth, Held::Number},
    {ZefOldParameter::FrameDivisionValue, Held::Number},
    {ZefOldParameter::FramePropertyValue, Held::Number},
    {ZefOldParameter::FrameColumnCount, Held::Number},
    {ZefOldParameter::FrameRowCount, Held::Number},
    {ZefOldParameter::PlcLanguageMode, Held::Number},
    {ZefOldParameter::ParameterSetOfType22, Held::Text},
    {ZefOldParameter::ParameterSetOfType30, Held::Text},
    {ZefOldParameter::FluidWirePlaceMode, Held::Number},
    {ZefOldParameter::PlcAddressAsText, Held::Number},
    {ZefOldParameter::FluidWireSeparator, Held::Text},
    {ZefOldParameter::FrameFixedColumnCount, Held::Number},
    // The names of the cable and plug catalogues (the project's catalogues).
    {1326, Held::Text},
    {1333, Held::Text},
    // The forms of the report pages (project/ZefFormParameterTable).
    {1382, Held::Text},
    {1383, Held::Text},
    {1384, Held::Text},
    {1385, Held::Text},
    {1386, Held::Text},
    {1387, Held::Text},
    {1388, Held::Text},
    {1389, Held::Text},
    {1390, Held::Text},
    {1391, Held::Text},
    {1480, Held::Text},
    {1616, Held::Text},
    {1698, Held::Text},
    {1704, Held::Text},
    {1755, Held::Text},
    // The formats of PLC cards by orientation (devices/ZefSpsOrientationTable).
    {1433, Held::Text},
    {1436, Held::Text},
    {1437, Held::Text},
    {1438, Held::Text},
    // The variable names of the schematics generator (ZefImportHelper::getVDPVariableName).
    {1670, Held::Text},
    {1671, Held::Text},
    {1672, Held::Text},
    {1673, Held::Text},
    {1776, Held::Text},
    {1781, Held::Text},
    {1786, Held::Text},
    {1789, Held::Text},
    {1794, Held::Text},
    {1797, Held::Text},
    {1800, Held::Text},
    {1803, Held::Text},
};

const ReadByNumber* findRead(int number)
{
    for (const ReadByNumber& read : s_aReadByNumber)
        if (read.number == number)
            return &read;
    return nullptr;
}

// A parameter that a conversion row consults beside its own (a switch, or "0"): read as a number.
bool isConsulted(int number)
{
    for (int i = 0; i < ZefProjectParamConversionTable::getRowCount(); ++i)
        if (ZefProjectParamConversionTable::getRow(i).iParam == number)
            return true;
    return false;
}

} // namespace

bool ZefOldParameter::isReadByNumber(int number) { return findRead(number) || isConsulted(number); }

bool ZefOldParameter::isReadAsANumber(int number)
{
    const ReadByNumber* read = findRead(number);
    return read ? read->held == Held::Number : isConsulted(number);
}
