#pragma once
// The numbers of the module's texts (platform/resources/ZefImport.json) by what each text says:
// every text of the table has its name here, also a text that is only a part filled into
// another one and a text that no caller shows yet. The module raises and fills its messages by
// these names, never by a bare number (tests/frame/MessageIdsTest.cpp holds both to it).
// ProjectList names the numbers of the module's own entries of a project's message list (group
// 18), each of which shows one of the texts.

namespace ZefMessageId {

// Progress titles ("%1!s!": what is imported).
constexpr unsigned ProgressReadingProjectParameters = 123;
constexpr unsigned ProgressImportingUnused1 = 124; // no caller
constexpr unsigned ProgressImportingUnused2 = 125; // no caller
constexpr unsigned ProgressAnalysingProject = 126;
constexpr unsigned ProgressMasterData = 128;
constexpr unsigned ProgressPages = 129;
constexpr unsigned ProgressFinishing = 130;
constexpr unsigned ProgressImportingUnused3 = 131; // no caller
constexpr unsigned ProgressFinishingProject = 132; // shown as it stands
constexpr unsigned ProgressImporting = 502;
constexpr unsigned ProgressReading = 506;
constexpr unsigned ProgressRemovingMasterData = 510; // "%1"

// A library that the project could not embed ("%s").
constexpr unsigned FunctionDefinitionLibraryNotEmbedded = 127;
constexpr unsigned SymbolLibraryNotEmbedded = 133;

// The names of the crafts of the fluid power (134 to 137, in this order) and the filter scheme
// of the electrical pages.
constexpr unsigned CraftHydraulics = 134;
constexpr unsigned CraftPneumatics = 135;
constexpr unsigned CraftLubrication = 136;
constexpr unsigned CraftCooling = 137;
constexpr unsigned FilterSchemeElectrical = 138;

// The texts of the entries of a project's message list (see ProjectList below).
constexpr unsigned ProjectObjectNotConverted = 501;
constexpr unsigned ProjectPlcCardTextFormat = 503;
constexpr unsigned ProjectPlacementNotConverted = 505;
constexpr unsigned ProjectPotentialNameShortened = 508;
constexpr unsigned ProjectFunctionDefinitionOfPair = 509;
constexpr unsigned ProjectArticlesWithoutFunction = 511;
constexpr unsigned ProjectNote = 512;
constexpr unsigned ProjectWarning = 513;
constexpr unsigned ProjectNoPlaceholderForSpecialText = 514;
constexpr unsigned ProjectDeviceTagRefused = 515;

// The description of the import scheme of old projects.
constexpr unsigned ImportSchemeDescription = 504;

// Messages of the imports.
constexpr unsigned ImportFailed = 584;
constexpr unsigned SymbolFileNotImported = 585;
constexpr unsigned FormNotImported = 586;
constexpr unsigned PlotFrameNotImported = 587;
constexpr unsigned FileNotFound = 588;
constexpr unsigned ContactorFewerDesignations = 589;
constexpr unsigned ContactorMoreDesignations = 590;
constexpr unsigned ContactWithoutSymbol = 591;
constexpr unsigned ContactIncomplete = 592;
constexpr unsigned NormConversionForbidden = 593;
constexpr unsigned ProjectNotAnalysed = 594;
constexpr unsigned PlugCatalogueNotFound = 595;
constexpr unsigned CableCatalogueNotFound = 596;
constexpr unsigned ReportFormKeptOnPage = 597;
constexpr unsigned StripOverview = 598;
constexpr unsigned SymbolTextNotOnForm = 600;

// The messages the old exporter left in a project file (record 997999): its number plus
// OldExporterProblem, where a number without a text of its own is told by
// OldExporterProblemWithoutText, one about a directory by OldExporterProblemInDirectory. Some of
// these numbers are texts of the reader too (FileMissing ... RecordTooManyFields).
constexpr unsigned OldExporterProblem = 1000;
constexpr unsigned OldExporterProblem1 = 1001;
constexpr unsigned OldExporterProblem3 = 1003;
constexpr unsigned OldExporterProblem6 = 1006;
constexpr unsigned OldExporterProblem11 = 1011;
constexpr unsigned OldExporterProblem19 = 1019;
constexpr unsigned OldExporterProblem20 = 1020;
constexpr unsigned OldExporterProblemWithoutText = 1049;
constexpr unsigned OldExporterProblemInDirectory = 1500;

// The reader's texts: a file, a record, the place of a text ("FILE line N: TEXT").
constexpr unsigned FileMissing = 1002;
constexpr unsigned FileNotRead = 1004;
constexpr unsigned NotAnExchangeFile = 1005;
constexpr unsigned RecordTooFewFields = 1007;
constexpr unsigned RecordTooManyFields = 1008;
constexpr unsigned AtLine = 1009;
constexpr unsigned NoLanguageTool = 1030;
constexpr unsigned FileUnreadable = 1033;
constexpr unsigned FileHoldsNothingOfItsKind = 1034;
constexpr unsigned ReadErrorAtLine = 1035; // a reason of FileUnreadable
constexpr unsigned ReadErrorAtByte = 1036; // a reason of FileUnreadable
constexpr unsigned NumberFieldNotANumber = 1110;
constexpr unsigned NumberFieldBeyondRange = 1111;

// A file that changed while it was read, with the reasons filled into FileChanged and
// FileWrittenMeanwhile; a file's odd end.
constexpr unsigned FileChanged = 1100;
constexpr unsigned ReasonSizeChanged = 1101;
constexpr unsigned ReasonTimeChanged = 1102;
constexpr unsigned ReasonContentsChanged = 1103;
constexpr unsigned LastLineWithoutLineEnd = 1104;
constexpr unsigned EndMarkBeforeData = 1105;
constexpr unsigned FileWrittenMeanwhile = 1106;
constexpr unsigned ReasonTimeChangedSameLines = 1107;

// The import of old parameters into the settings.
constexpr unsigned SettingCannotTakeParameter = 1010;
constexpr unsigned SettingNotANumber = 1012;
constexpr unsigned SettingMissing = 1013;
constexpr unsigned ParameterTargetNotSign = 1014;
constexpr unsigned ParameterNotWritten = 1015;

// Components and records that are not converted.
constexpr unsigned RecordNotTakenByComponent = 1016;
constexpr unsigned SymbolNumberWithoutClass = 1017;
constexpr unsigned RecordNotConverted = 1018;
constexpr unsigned ComponentBeforeFormHeader = 1032;
constexpr unsigned ComponentNotConverted = 1043;
constexpr unsigned ComponentOutsideMacro = 1071;

// Bitmaps and the names of the files they come from.
constexpr unsigned CopyFailed = 1041;
constexpr unsigned FileNameLeadsOut = 1042;
constexpr unsigned MarkedFileNameOnDrive = 1046;
constexpr unsigned MarkedFileNameFromRoot = 1047;
constexpr unsigned BitmapNotCopiedOver = 1140;

// The project, the symbol files, the catalogues, macros and forms.
constexpr unsigned PlugCatalogueUnreadable = 1037;
constexpr unsigned CableCatalogueUnreadable = 1038;
constexpr unsigned FinishSummary = 1045;
constexpr unsigned DatabaseNotCreated = 1048;
constexpr unsigned NoPartsManagement = 1050;
constexpr unsigned SymbolFileWithoutSymbols = 1051;
constexpr unsigned NoCatalogue = 1052;
constexpr unsigned CatalogueIndexTwice = 1053;
constexpr unsigned SymbolFileCutShort = 1054;
constexpr unsigned FileWithoutMacro = 1070;
constexpr unsigned MacroNotImported = 1072;
constexpr unsigned MacroNotFinished = 1073;
constexpr unsigned FileWithoutForm = 1074;

// Terminal strips; TerminalStripWithoutName stands for the name of a strip without one.
constexpr unsigned TerminalStripTooManyTerminals = 1080;
constexpr unsigned TerminalStripWithoutName = 1081;

// A placement whose symbol library lacks its symbol or its variant; PlacementWithoutTag stands
// for the device tag of a placement without one.
constexpr unsigned SymbolNotInLibrary = 1130;
constexpr unsigned VariantNotInLibrary = 1131;
constexpr unsigned PlacementWithoutTag = 1132;

// A catalogue over an article of another kind, with the article and its kind filled in.
constexpr unsigned CableCatalogueOverOtherKind = 1150;
constexpr unsigned PlugCatalogueOverOtherKind = 1151;
constexpr unsigned ContactorsOverOtherKind = 1152;
constexpr unsigned ArticleWithVariant = 1153;
constexpr unsigned KindCableArticle = 1154;
constexpr unsigned KindPlugArticle = 1155;
constexpr unsigned KindContactorArticle = 1156;
constexpr unsigned KindOtherArticle = 1157;

// The place of a component in a message: the old file and line, the page, the device.
constexpr unsigned PlaceFileLine = 1158;
constexpr unsigned PlacePage = 1159;
constexpr unsigned PlaceDevice = 1160;

// Values the company's property mapping does not map, with the kind of object filled in.
constexpr unsigned ValuesNotMapped = 1161;
constexpr unsigned UnmappedKindProjectHeader = 1162;
constexpr unsigned UnmappedKindPage = 1163;
constexpr unsigned UnmappedKindPlacedSymbol = 1164;
constexpr unsigned UnmappedKindTerminal = 1165;
constexpr unsigned UnmappedKindBox = 1166;
constexpr unsigned UnmappedKindDeviceEndTerminal = 1167;
constexpr unsigned UnmappedKindSymbol = 1168;
constexpr unsigned UnmappedKindMacro = 1169;

// The texts and components of a page or form that are not converted or not placed, with the
// element filled in.
constexpr unsigned SpecialTextNotMapped = 1170;
constexpr unsigned NoPlaceholder = 1171;
constexpr unsigned BeyondFormSize = 1172;
constexpr unsigned NotTakenByForm = 1173;
constexpr unsigned PlaceholderOnFormAlready = 1174;
constexpr unsigned OtherJustification = 1175;
constexpr unsigned TextElement = 1176;
constexpr unsigned SpecialTextElement = 1177;
constexpr unsigned ComponentElement = 1178;

// What a record holds that is not converted, and where.
constexpr unsigned NotConvertedInProject = 1180;
constexpr unsigned NotConvertedInSymbolLibrary = 1181;
constexpr unsigned NotConvertedComponentAt = 1182;
constexpr unsigned HoldsRealFunctionText = 1183;
constexpr unsigned HoldsText = 1184;
constexpr unsigned HoldsNames = 1185;
constexpr unsigned HoldsElectricalCharacteristics = 1200; // record 11
constexpr unsigned HoldsAdditionalText = 1201;            // record 12
constexpr unsigned HoldsFunctionText = 1202;              // record 13
constexpr unsigned HoldsEngravingText = 1203;             // record 14
constexpr unsigned HoldsMountingLocation = 1204;          // record 15

// The connection-point names of record 851 that a device does not get.
constexpr unsigned ConnectionPointNamesNotGiven = 1186;
constexpr unsigned ConnectionPointNameBeyondPoints = 1187;
constexpr unsigned FirstConnectionPointNameNotGiven = 1188;

// An article of a -22 box after the third of a cable-layout page.
constexpr unsigned BoxArticleIgnored = 1190;

// A value a reader read and did not convert, for another reason than that the new project has
// no place for it (NotConvertedInProject), and what the value is.
constexpr unsigned RecordNotTakenBy = 1191;              // a record the reader does not take
constexpr unsigned ReplacedByLaterRecord = 1192;         // a later record of the number replaced it
constexpr unsigned NotConvertedOfInSymbolLibrary = 1193; // of a symbol, in a symbol library
constexpr unsigned FieldValue = 1194;                    // "field 5 'X'"
constexpr unsigned HoldsValue = 1210;
constexpr unsigned HoldsField = 1211;
constexpr unsigned HoldsArticle = 1212;
constexpr unsigned HoldsDeviceTag = 1213;
constexpr unsigned HoldsPlcText = 1214;
constexpr unsigned HoldsCardText = 1215;
constexpr unsigned HoldsDescription = 1216;
constexpr unsigned HoldsPlcAddress = 1217;
constexpr unsigned HoldsPlant = 1218;
constexpr unsigned HoldsLocation = 1219;
constexpr unsigned HoldsHeaderText = 1220;
constexpr unsigned HoldsPlugType = 1221;
constexpr unsigned HoldsParameterValue = 1222;
constexpr unsigned HoldsCableDefinition = 1223;
constexpr unsigned HoldsPlugDefinition = 1224;
constexpr unsigned HoldsDeviceTagTexts = 1225;
// What the texts, drawings and pictures of a document hold, as the texts above.
constexpr unsigned HoldsPageName = 1250;   // the page a placeholder text of a table of contents names
constexpr unsigned HoldsLinkTarget = 1251; // a hyperlink's target
constexpr unsigned HoldsComment = 1252;    // a hyperlink's comment
constexpr unsigned HoldsForm = 1253;       // the form a mounting-plate caption places

// The project header, the texts it gives main functions by device tag, and the articles the
// project writes for the components that hand them over.
constexpr unsigned ProjectHeaderOwner = 1260;               // "the project header"
constexpr unsigned DeviceTagTextWithoutMainFunction = 1261; // no main function has the tag
constexpr unsigned DeviceTagTextReplaced = 1262;            // a later record gives the function a text
constexpr unsigned ArticleValueAlreadyHeld = 1263;          // the project's article keeps its first value
constexpr unsigned ArticlesOfUnnamedFunction = 1264;        // what project message 6 names for it
// What the records of a cable or a connection definition line hold.
constexpr unsigned HoldsCrossSection = 1230;
constexpr unsigned HoldsSecondValue = 1231;
constexpr unsigned HoldsColour = 1232;
constexpr unsigned HoldsConnectionText = 1233;
constexpr unsigned HoldsCableText = 1234;
constexpr unsigned HoldsCableType = 1235;
constexpr unsigned HoldsWireCount = 1236;

// Values of terminals, strips, device end terminals and boxes that a later step did not write:
// what a graphical box wrote onto itself when the finishing replaced it by its graphics, and an
// article of a -22 box on a page that gave no articles to a cable.
constexpr unsigned NotConvertedGraphicalBoxReplaced = 1240;
constexpr unsigned BoxArticlesNotOnCableLayout = 1241;
// The input's place and cause of the internal check of a terminal's connection points: its
// component type, function definition and symbol.
constexpr unsigned TerminalConnectionPointsNotTwo = 1242;
constexpr unsigned TerminalFunctionDefinition = 1243;
constexpr unsigned TerminalWithoutFunctionDefinition = 1244;
constexpr unsigned TerminalSymbol = 1245;
constexpr unsigned TerminalSymbolNotInLibrary = 1246;

// The kinds of component in words, for a record a component does not take: "a terminal strip
// (old symbol -91)".
constexpr unsigned KindOfSymbol = 1300;
constexpr unsigned KindText = 1301;
constexpr unsigned KindSpecialText = 1302;
constexpr unsigned KindCrossSectionPoint = 1303;
constexpr unsigned KindConnectionPoint = 1304;
constexpr unsigned KindConnectionDesignation = 1305;
constexpr unsigned KindDrawingString = 1306;
constexpr unsigned KindDimension = 1307;
constexpr unsigned KindGroupBox = 1308;
constexpr unsigned KindLocationBox = 1309;
constexpr unsigned KindBox = 1310;
constexpr unsigned KindMacroBox = 1311;
constexpr unsigned KindMountingPlateCaption = 1312;
constexpr unsigned KindHyperlink = 1313;
constexpr unsigned KindBitmap = 1314;
constexpr unsigned KindCable = 1315;
constexpr unsigned KindConnectionDefinitionLine = 1316;
constexpr unsigned KindPlugDefinitionText = 1317;
constexpr unsigned KindTerminalStripDefinitionText = 1318;
constexpr unsigned KindShield = 1319;
constexpr unsigned KindOldLine = 1320;
constexpr unsigned KindPlacedSymbol = 1321;
constexpr unsigned KindRoutingPoint = 1322;
constexpr unsigned KindPotentialArrow = 1323;
constexpr unsigned KindDeviceEndTerminal = 1324;
constexpr unsigned KindTerminalOrPin = 1325;
constexpr unsigned KindNotConverted = 1326;

// The readers of the heads of forms, macros and symbol files and of the parameters, as the texts of
// what they read and did not convert name them ("the form DEMOKL", "the symbol K (number 5)"), and
// the kinds of reader in words for a record they do not take.
constexpr unsigned OwnerForm = 1270;
constexpr unsigned OwnerPlotFrame = 1271;
constexpr unsigned OwnerMacro = 1272;
constexpr unsigned OwnerSymbolFileHeader = 1273;
constexpr unsigned OwnerSymbol = 1274;
constexpr unsigned OwnerProjectParameters = 1275;
constexpr unsigned OwnerSymbolFile = 1286;
constexpr unsigned KindFormHead = 1276;
constexpr unsigned KindPlotFrameHead = 1277;
constexpr unsigned KindFormFileBeforeHead = 1278;
constexpr unsigned KindMacroHead = 1279;
constexpr unsigned KindMacroFileOutsideMacros = 1280;
constexpr unsigned KindSymbol = 1281;
constexpr unsigned KindSymbolFileOutsideSymbols = 1282;
// A form named for a document type that has no kind of form file (the internal check of the
// missing extension stays beside it).
constexpr unsigned FormOfTypeWithoutFile = 1283;
// A value of a catalogue that an update of its article does not write (the article keeps its
// own), and the values in words.
constexpr unsigned UpdateKeepsArticleValue = 1284;
constexpr unsigned ArticleValueDescription = 1285;
constexpr unsigned ArticleValuePinCount = 1287;
// A contactor definition file, and the place in it that takes no record (before the first
// header, or a record that no definition reads).
constexpr unsigned OwnerContactorDefinitions = 1288;
constexpr unsigned KindContactorFileOutsideDefinitions = 1289;

// The texts of a symbol library's error list (a symbol's or a variant's).
constexpr unsigned SymbolErrorCableWithoutData = 507;
constexpr unsigned SymbolErrorComponentFlag112 = 2000;
constexpr unsigned SymbolErrorNoFunctionDefinition = 2001;
constexpr unsigned SymbolErrorFunctionDefinitionNotInTable = 2002;
constexpr unsigned SymbolErrorVariantTerminalCount = 2003;
constexpr unsigned SymbolErrorVariantNotConverted = 2004; // no caller
constexpr unsigned SymbolErrorTerminalsMatchNeither = 2005;
constexpr unsigned SymbolErrorTerminalsMatchBoth = 2006;
constexpr unsigned SymbolErrorNoVariant0 = 2007;

// The numbers of the module's entries of a project's message list (group 18), with the text
// each shows.
namespace ProjectList {
constexpr int Group = 18;                      // the group of the module's entries
constexpr int ObjectNotConverted = 1;          // ProjectObjectNotConverted
constexpr int PlcCardTextFormat = 2;           // ProjectPlcCardTextFormat
constexpr int PlacementNotConverted = 3;       // ProjectPlacementNotConverted
constexpr int PotentialNameShortened = 4;      // ProjectPotentialNameShortened
constexpr int FunctionDefinitionOfPair = 5;    // ProjectFunctionDefinitionOfPair
constexpr int ArticlesWithoutFunction = 6;     // ProjectArticlesWithoutFunction
constexpr int Note = 7;                        // ProjectNote
constexpr int Warning = 8;                     // ProjectWarning
constexpr int NoPlaceholderForSpecialText = 9; // ProjectNoPlaceholderForSpecialText
constexpr int DeviceTagRefused = 10;           // ProjectDeviceTagRefused
} // namespace ProjectList

} // namespace ZefMessageId
