#pragma once
// The host's numbers of the properties that more than one file of the module reads or writes,
// by what the property holds, with the rest of a run of them (the plant levels, the name parts
// of a device tag). A property used in one file only keeps its number in that file: a named
// constant at the top of the source, or a comment at the site that says what it holds.

#include <cstdint>

namespace ZefPropertyId {

// the levels of the plant hierarchy, 1100 to 1103
constexpr std::uint16_t PlantLevel1 = 1100;
constexpr std::uint16_t PlantLevel2 = 1101;
constexpr std::uint16_t PlantLevel3 = 1102;
constexpr std::uint16_t PlantLevel4 = 1103;
// the levels of the location hierarchy, 1200 to 1205
constexpr std::uint16_t LocationLevel1 = 1200;
constexpr std::uint16_t LocationLevel2 = 1201;
constexpr std::uint16_t LocationLevel3 = 1202;
constexpr std::uint16_t LocationLevel4 = 1203;
constexpr std::uint16_t LocationLevel5 = 1204;
constexpr std::uint16_t LocationLevel6 = 1205;
constexpr std::uint16_t DocumentTypeLevel1 = 1500;
// plant hierarchy of the project structure (levels 1100...)
constexpr std::uint16_t PlantHierarchy = 10002;
// location hierarchy of the project structure (levels 1200...)
constexpr std::uint16_t LocationHierarchy = 10004;
// fluid installation number hierarchy (level 1700)
constexpr std::uint16_t FluidPlantHierarchy = 10005;
// document-type hierarchy (levels 1500...)
constexpr std::uint16_t DocumentTypeHierarchy = 10006;
// structure of fluid devices; an element of the fluid device-tag format
constexpr std::uint16_t FluidStructure = 10063;
// name format of pages; object type of the page name parser
constexpr std::uint16_t PageNameFormat = 10070;
// object type of the device-tag parser
constexpr std::uint16_t DeviceTagParser = 10074;
// 1 while the finishing passes run, then 2
constexpr std::uint16_t ProjectState = 10902;
// page element of a page name
constexpr std::uint16_t PageNameElement = 11012;
// sub-page element of a page name (its separator text)
constexpr std::uint16_t SubPageNameElement = 11013;
// name of the form a page shows
constexpr std::uint16_t PageFormName = 11015;
// grid size of a page (1.0 on a page without grid), read back as a double: a shield is
// lengthened by it, a macro box grows to it
constexpr std::uint16_t PageGridSize = 11051;
// count of the first column group of a form
constexpr std::uint16_t FormColumnCount1 = 13030;
// width of the first column group of a form
constexpr std::uint16_t FormColumnWidth1 = 13031;
constexpr std::uint16_t FormColumnCount2 = 13032;
constexpr std::uint16_t FormColumnWidth2 = 13033;
constexpr std::uint16_t FormColumnCount3 = 13034;
constexpr std::uint16_t FormColumnWidth3 = 13035;
constexpr std::uint16_t FormColumnCount4 = 13036;
constexpr std::uint16_t FormColumnWidth4 = 13037;
// name of the base symbol library of a library
constexpr std::uint16_t BaseSymbolLibraryName = 15014;
// old symbol file a library was made from
constexpr std::uint16_t OldSymbolFileName = 15098;
// new variant number + 1 at index old variant number + 1
constexpr std::uint16_t SymbolVariantMapping = 16031;
// name of a form or plot frame
constexpr std::uint16_t FormName = 18000;
constexpr std::uint16_t VisibleName = 20002;
// device tag of a function
constexpr std::uint16_t DeviceTag = 20010;
// definition or placeholder text of a function (multi-language)
constexpr std::uint16_t FunctionDefinition = 20011;
// first name part of a device tag (20012 to 20019)
constexpr std::uint16_t DeviceTagPart1 = 20012;
constexpr std::uint16_t DeviceTagPart2 = 20013;
constexpr std::uint16_t DeviceTagPart3 = 20014;
constexpr std::uint16_t DeviceTagPart4 = 20015;
constexpr std::uint16_t DeviceTagPart5 = 20016;
constexpr std::uint16_t DeviceTagPart6 = 20017;
constexpr std::uint16_t DeviceTagPart7 = 20018;
constexpr std::uint16_t DeviceTagPart8 = 20019;
// a flag set true on cable, shield and terminal functions and on functions of component type
// 255; what it means to the host is not known here, so it keeps its number
constexpr std::uint16_t FunctionFlag20021 = 20021;
// mounting-location text (multi-language)
constexpr std::uint16_t MountingLocation = 20024;
// engraving text (multi-language)
constexpr std::uint16_t EngravingText = 20025;
// potential code of a connection
constexpr std::uint16_t PotentialCode = 20027;
// connection-point designation text, index = point + 1
constexpr std::uint16_t ConnectionPointDesignation = 20028;
// displayed copy of a terminal label, never hidden with the symbol's other texts; what it holds
// for the host is not known here, so it keeps its number
constexpr std::uint16_t ConnectionPointText20029 = 20029;
// number of a function template; cross section or pin of a template
constexpr std::uint16_t TemplateNumber = 20030;
// PLC text C (multi-language)
constexpr std::uint16_t PlcTextC = 20031;
// output group of a function
constexpr std::uint16_t OutputGroup = 20033;
// level of a terminal (record 232), written when above 0
constexpr std::uint16_t TerminalLevel = 20034;
// displayed property texts of a symbol and its function; what each holds for the host is not
// known here, so they keep their numbers:
// on a terminal, exchanged for 20038 or 20002 in some cases
constexpr std::uint16_t DisplayedText20036 = 20036;
// replaced by 20039
constexpr std::uint16_t DisplayedText20037 = 20037;
// a function text (descriptor swap, placeholder entries)
constexpr std::uint16_t FunctionText20038 = 20038;
// replaces 20037
constexpr std::uint16_t DisplayedText20039 = 20039;
constexpr std::uint16_t CableType = 20040;
// second value text of a cable
constexpr std::uint16_t CableSecondValue = 20041;
// wire count text of a cable
constexpr std::uint16_t CableWireCount = 20042;
// cross-section value text of a cable
constexpr std::uint16_t CableCrossSection = 20043;
// cable text in one language
constexpr std::uint16_t CableText = 20044;
// description of a cable (multi-language)
constexpr std::uint16_t CableDescription = 20045;
// flag: the function is only a terminal
constexpr std::uint16_t OnlyTerminal = 20051;
// write-back flag of a cable
constexpr std::uint16_t CableWriteBack = 20061;
// cross-section unit 0 to 5
constexpr std::uint16_t CableCrossSectionUnit = 20068;
// block element: wire count and cross section on one line
constexpr std::uint16_t CableWireCountAndCrossSection = 20071;
// name of the cable page whose cable data the cable takes (record 109026); a report filter
constexpr std::uint16_t CablePageName = 20092;
// article position: part number, index = position
constexpr std::uint16_t PartNumber = 20100;
// article position: count, index = position
constexpr std::uint16_t PartCount = 20102;
// displayed block text of a cable
constexpr std::uint16_t CableBlockText = 20201;
// block format of a cable or connection definition point
constexpr std::uint16_t BlockFormat = 20202;
// displayed property text, hidden in group symbols; what it holds for the host is not known
// here, so it keeps its number
constexpr std::uint16_t DisplayedText20300 = 20300;
// PLC text A (displayed)
constexpr std::uint16_t PlcTextA = 20301;
// PLC address; a function text of the merge key
constexpr std::uint16_t PlcAddress = 20400;
// displayed PLC text
constexpr std::uint16_t PlcText = 20402;
// PLC text B (displayed)
constexpr std::uint16_t PlcTextB = 20404;
// PLC card; a function text
constexpr std::uint16_t PlcCard = 20406;
// PLC master address; a function text of the merge key
constexpr std::uint16_t PlcMasterAddress = 20407;
// 2 hydraulics, 3 pneumatics, 4 cooling, 5 lubrication; 0 none
constexpr std::uint16_t FluidCraft = 20466;
// strip or box text
constexpr std::uint16_t StripText = 20806;
constexpr std::uint16_t TerminalText = 20809;
// multi-language texts by index: 1 colour not in the table, box text or shield designation; 2 name; 11 to 17 PLC texts;
// from 100 separators; no one meaning covers them all, so it keeps its number
constexpr std::uint16_t LanguageText20901 = 20901;
// designation texts of a function template, index 1, 2, ...
constexpr std::uint16_t TemplateDesignation = 21000;
constexpr std::uint16_t ArticlePartNumber = 22001;
constexpr std::uint16_t ArticleDescription = 22002;
// host type of the article's old type code (4 for code 13, else 1; contactor: 1 or 4)
constexpr std::uint16_t ArticleTypeValue = 22023;
// variant of an article, the second part of its key
constexpr std::uint16_t ArticleVariant = 22024;
// host kind of the article's old kind code (contactor: 3 for kind 5, else 2)
constexpr std::uint16_t ArticleKindValue = 22028;
constexpr std::uint16_t ArticleKind = 22041;
// article value, written as 1; what it means to the host is not known here, so it keeps its
// number
constexpr std::uint16_t ArticleValue22138 = 22138;
// texts 12 to 17 of an old article (fields 12 to 17), each also a filter and sort id
constexpr std::uint16_t ArticleText12 = 22139;
constexpr std::uint16_t ArticleText13 = 22140;
constexpr std::uint16_t ArticleText14 = 22141;
constexpr std::uint16_t ArticleText15 = 22142;
constexpr std::uint16_t ArticleText16 = 22143;
constexpr std::uint16_t ArticleText17 = 22144;
constexpr std::uint16_t MacroBoxName = 23001;
// the box name of the macro file (on a macro page, a copy of the page text 11911)
constexpr std::uint16_t MacroFileBoxName = 23002;
// copy of the page text 11034 (a macro file's own file name); what it means to the host is not
// known here, so it is named by the page text it copies
constexpr std::uint16_t MacroBoxPageText11034 = 23003;
// description of a macro (multi-language)
constexpr std::uint16_t MacroDescription = 23004;
constexpr std::uint16_t MacroDatabaseName = 23005;
// wire count or cross-section value of a connection definition point
constexpr std::uint16_t WireCount = 31002;
// second value text of a connection definition point
constexpr std::uint16_t SecondValue = 31003;
// wire or designation text
constexpr std::uint16_t WireDesignation = 31004;
// colour of a connection, as text
constexpr std::uint16_t ConnectionColour = 31005;
// designation text of an instance, point or cable
constexpr std::uint16_t ConnectionDesignation = 31011;
// line style of a connection, as text
constexpr std::uint16_t ConnectionLineStyle = 31015;
// line width of a connection, as text
constexpr std::uint16_t ConnectionLineWidth = 31016;
// style factor of a connection, as text
constexpr std::uint16_t ConnectionStyleFactor = 31018;
constexpr std::uint16_t ShieldingNameFlag = 31046;
// a connection definition point lies on a cable line or shielding
constexpr std::uint16_t PointOnCableLine = 31058;

} // namespace ZefPropertyId
