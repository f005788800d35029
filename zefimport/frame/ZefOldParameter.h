#pragma once
// The numbers of the old project parameters ("projekt.v5s") the module reads by number, by what
// they hold, and the rules that more than one place reads from them. The rows of the conversion
// into project settings (ZefProjectParamConversionTable) keep their numbers there.

class ZefBaseParam;

namespace ZefOldParameter {

// name of the plot frame of the pages
constexpr int PlotFrame = 1201;
// number of the plot frame; key of the built-in frame table
constexpr int FrameNumber = 1203;
// page counting (0 and 2 count consecutively); the orientation value of the frame data
constexpr int PageCounting = 1204;
// layout of contact images and frames: 2 lays them along the page's height; any other value,
// and a missing parameter, along its width; not 0 forbids the norm conversion (1 when missing)
constexpr int ContactImageLayout = 1215;
// "0" shows the cross references of an interruption point's block in one row
constexpr int InterruptionPointBlockAsRow = 1219;
// offset of connection-point texts in symbols, x and y
constexpr int ConnectionTextOffsetX = 1225;
constexpr int ConnectionTextOffsetY = 1226;
// page height of the page-format character '0', in old units
constexpr int PageHeight = 1228;
// a length value of the frame data, in old units
constexpr int FrameLength = 1229;
// text size code of device tags (the line step of a tag's leading line breaks)
constexpr int DeviceTagTextSize = 1244;
// distance of a contact image from its device in old units; the scale of the frame data
constexpr int ContactImageDistance = 1266;
// side of a contact image at its device, and the contact count of the contactor display; the
// frame value of the frame data
constexpr int ContactImageSide = 1267;
// height of the contact image table in old units (0: no height)
constexpr int ContactTableHeight = 1270;
// count value of the frame data
constexpr int FrameCount = 1271;
// text size code of the placed PLC texts
constexpr int PlcTextSize = 1273;
// nested device tags of normal devices, of terminals and plugs, of location boxes (bools)
constexpr int NestedDeviceTags = 1279;
constexpr int NestedTerminalTags = 1280;
constexpr int NestedLocationBoxTags = 1281;
// pair cross references stand upright (bool)
constexpr int UprightPairCrossReferences = 1283;
// wide margin of the boxes on logical pages (bool)
constexpr int WideBoxMargin = 1292;
// the two names of a shield; the shorter one names the shields of the project
constexpr int ShieldName1 = 1303;
constexpr int ShieldName2 = 1304;
// cable name format, cable code and the separator between cable destinations (texts)
constexpr int CableFormat = 1307;
constexpr int CableCode = 1308;
constexpr int CableDestinationSeparator = 1309;
// the two form settings A and B of terminal and plug diagrams (document types 9 and 28): the
// form's host property 13029 takes setting A (4 when missing), 13027 takes 2 minus setting B (2
// when missing)
constexpr int TerminalDiagramFormSettingA = 1318;
constexpr int TerminalDiagramFormSettingB = 1319;
// standard contactor symbol file
constexpr int ContactorSymbolFile = 1353;
// sensor/actor check of placed symbols (bool), its sensor codes and actor codes (texts)
constexpr int SensorActorCheck = 1448;
constexpr int SensorCodes = 1452;
constexpr int ActorCodes = 1453;
// main language; it stands in for an empty language list
constexpr int MainLanguage = 1460;
// the first and the last of the first language list (1461 to 1475)
constexpr int FirstOfFirstLanguageList = 1461;
constexpr int LastOfFirstLanguageList = 1475;
// row height of the frame data, in old units
constexpr int FrameRowHeight = 1595;
// structure of fluid devices (30 and 31: by plant number; 128: as normal devices)
constexpr int FluidStructure = 1647;
// first column width, column width, division value, frame property value, column count and
// row count of the frame data; the row count (zefprojectframedata::rowCount) is the number of
// rows of a frame laid out along the page's height, as high as the first and further columns
constexpr int FrameFirstColumnWidth = 1683;
constexpr int FrameColumnWidth = 1684;
constexpr int FrameDivisionValue = 1685;
constexpr int FramePropertyValue = 1686;
constexpr int FrameColumnCount = 1687;
constexpr int FrameRowCount = 1688;
// language display mode of PLC texts
constexpr int PlcLanguageMode = 1716;
// names of the parameter sets of the report forms of types 22 and 30
constexpr int ParameterSetOfType22 = 1745;
constexpr int ParameterSetOfType30 = 1748;
// place mode of fluid wire numbers
constexpr int FluidWirePlaceMode = 1775;
// PLC addresses shown as text (bool)
constexpr int PlcAddressAsText = 1894;
// separator of fluid wire numbers
constexpr int FluidWireSeparator = 1897;
// 0 with frame number 99: the column count of the frame data does not apply
constexpr int FrameFixedColumnCount = 1930;

// Whether the import reads the parameter by its number, where it applies (the numbers above, the
// rows of the tables that name parameters: the forms of report pages, the formats of PLC cards,
// the catalogues, the variable names of the schematics generator, and the parameters the
// conversion rows consult). A parameter that the conversion into project settings does not
// convert and the import does not read is named as not converted.
bool isReadByNumber(int number);
// Whether what reads the parameter by its number reads a number (or a flag) from its text; a text
// that holds none is named when the parameters are converted, wherever the import reads it.
bool isReadAsANumber(int number);

// Layout 2 of the project (ContactImageLayout): contact images beside their devices, a tall
// contact image table and frames divided along the page's height.
bool laysOutAlongTheHeight(const ZefBaseParam& parameters);
// The project forbids the norm conversion: ContactImageLayout not 0, or missing.
bool forbidsNormConversion(const ZefBaseParam& parameters);

} // namespace ZefOldParameter
