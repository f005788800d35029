#pragma once
// The numbers of the module's texts (platform/resources/ZefImport.json) by what each text says:
// every text of the table has its name here, also a text that is only a part filled into
// another one and a text that no caller shows yet. Each name is a ZefToldText<N, T>, N the number
// of values its text holds and T how the text is told on its own (ZefTold), and the module raises
// (ZefMessages::tell) and fills its messages by these names, so that a bare number, a severity
// given beside a name or another count of values does not compile (tests/frame/MessageTextsTest.cpp
// holds every N against its text). ProjectList names the module's own entries of a project's
// message list (group 18), each of which shows one of the texts.

#include "frame/ZefTextNumber.h"

#include <optional>

// Every text once: TEXT(name, number of values, number of the text, how it is told on its own:
// ZefTold, Part for a text that is only filled into another one or shown by another channel).
#define ZEF_MESSAGE_TEXTS(TEXT)                                                                                        \
    /* Progress titles ("%1!s!": what is imported). */                                                                 \
    TEXT(ProgressReadingProjectParameters, 1, 123, Part)                                                               \
    TEXT(ProgressImportingUnused1, 1, 124, Part) /* no caller */                                                       \
    TEXT(ProgressImportingUnused2, 1, 125, Part) /* no caller */                                                       \
    TEXT(ProgressAnalysingProject, 1, 126, Part)                                                                       \
    TEXT(ProgressMasterData, 1, 128, Part)                                                                             \
    TEXT(ProgressPages, 1, 129, Part)                                                                                  \
    TEXT(ProgressFinishing, 1, 130, Part)                                                                              \
    TEXT(ProgressImportingUnused3, 1, 131, Part) /* no caller */                                                       \
    TEXT(ProgressFinishingProject, 0, 132, Part) /* shown as it stands */                                              \
    TEXT(ProgressImporting, 1, 502, Part)                                                                              \
    TEXT(ProgressReading, 1, 506, Part)                                                                                \
    TEXT(ProgressRemovingMasterData, 1, 510, Part) /* "%1" */                                                          \
    /* A library that the project could not embed ("%s"). */                                                           \
    TEXT(FunctionDefinitionLibraryNotEmbedded, 1, 127, Part)                                                           \
    TEXT(SymbolLibraryNotEmbedded, 1, 133, Part)                                                                       \
    /* The names of the crafts of the fluid power (134 to 137, in this order) and the filter scheme */                 \
    /* of the electrical pages. */                                                                                     \
    TEXT(CraftHydraulics, 0, 134, Part)                                                                                \
    TEXT(CraftPneumatics, 0, 135, Part)                                                                                \
    TEXT(CraftLubrication, 0, 136, Part)                                                                               \
    TEXT(CraftCooling, 0, 137, Part)                                                                                   \
    TEXT(FilterSchemeElectrical, 0, 138, Part)                                                                         \
    /* The texts of the entries of a project's message list (see ProjectList below). */                                \
    TEXT(ProjectObjectNotConverted, 1, 501, Part)                                                                      \
    TEXT(ProjectPlcCardTextFormat, 1, 503, Part)                                                                       \
    TEXT(ProjectPlacementNotConverted, 1, 505, Part)                                                                   \
    TEXT(ProjectPotentialNameShortened, 1, 508, Part)                                                                  \
    TEXT(ProjectFunctionDefinitionOfPair, 1, 509, Part)                                                                \
    TEXT(ProjectArticlesWithoutFunction, 1, 511, Part)                                                                 \
    TEXT(ProjectNote, 1, 512, Part)                                                                                    \
    TEXT(ProjectWarning, 1, 513, Part)                                                                                 \
    TEXT(ProjectNoPlaceholderForSpecialText, 1, 514, Part)                                                             \
    TEXT(ProjectDeviceTagRefused, 1, 515, Part)                                                                        \
    /* The description of the import scheme of old projects. */                                                        \
    TEXT(ImportSchemeDescription, 0, 504, Part)                                                                        \
    /* Messages of the imports. */                                                                                     \
    TEXT(ImportFailed, 1, 584, FatalError)                                                                             \
    TEXT(SymbolFileNotImported, 1, 585, Error)                                                                         \
    TEXT(FormNotImported, 1, 586, Error)                                                                               \
    TEXT(PlotFrameNotImported, 1, 587, Error)                                                                          \
    TEXT(FileNotFound, 1, 588, Error)                                                                                  \
    TEXT(ContactorFewerDesignations, 2, 589, Error)                                                                    \
    TEXT(ContactorMoreDesignations, 2, 590, Error)                                                                     \
    TEXT(ContactWithoutSymbol, 5, 591, Error)                                                                          \
    TEXT(ContactIncomplete, 5, 592, Error)                                                                             \
    TEXT(NormConversionForbidden, 1, 593, Error)                                                                       \
    TEXT(ProjectNotAnalysed, 1, 594, FatalError)                                                                       \
    TEXT(PlugCatalogueNotFound, 1, 595, Error)                                                                         \
    TEXT(CableCatalogueNotFound, 1, 596, Error)                                                                        \
    TEXT(ReportFormKeptOnPage, 1, 597, MessageNoFlag)                                                                  \
    TEXT(StripOverview, 1, 598, Message)                                                                               \
    TEXT(SymbolTextNotOnForm, 2, 600, Note)                                                                            \
    /* The messages the old exporter left in a project file (record 997999): its number plus */                        \
    /* OldExporterProblem, where a number without a text of its own is told by */                                      \
    /* OldExporterProblemWithoutText, one about a directory by OldExporterProblemInDirectory. Some of */               \
    /* these numbers are texts of the reader too (FileMissing ... RecordTooManyFields). */                             \
    TEXT(OldExporterProblem, 1, 1000, Error)                                                                           \
    TEXT(OldExporterProblem1, 1, 1001, Error)                                                                          \
    TEXT(OldExporterProblem3, 1, 1003, Error)                                                                          \
    TEXT(OldExporterProblem6, 1, 1006, Error)                                                                          \
    TEXT(OldExporterProblem11, 1, 1011, Error)                                                                         \
    TEXT(OldExporterProblem19, 1, 1019, Error)                                                                         \
    TEXT(OldExporterProblem20, 1, 1020, Error)                                                                         \
    TEXT(OldExporterProblemWithoutText, 2, 1049, Error)                                                                \
    TEXT(OldExporterProblemInDirectory, 2, 1500, Error)                                                                \
    /* The reader's texts: a file, a record, the place of a text ("FILE line N: TEXT"). */                             \
    TEXT(FileMissing, 1, 1002, FileNote)                                                                               \
    TEXT(FileNotRead, 1, 1004, ErrorNoFlag)                                                                            \
    TEXT(NotAnExchangeFile, 1, 1005, FileNote)                                                                         \
    TEXT(RecordTooFewFields, 1, 1007, Note)                                                                            \
    TEXT(RecordTooManyFields, 1, 1008, Note)                                                                           \
    TEXT(AtLine, 3, 1009, Part)                                                                                        \
    TEXT(NoLanguageTool, 1, 1030, FileNote)                                                                            \
    TEXT(FileUnreadable, 2, 1033, FileError)                                                                           \
    TEXT(FileHoldsNothingOfItsKind, 1, 1034, FileError)                                                                \
    TEXT(ReadErrorAtLine, 1, 1035, Note) /* a reason of FileUnreadable */                                              \
    TEXT(ReadErrorAtByte, 1, 1036, Note) /* a reason of FileUnreadable */                                              \
    TEXT(NumberFieldNotANumber, 4, 1110, Note)                                                                         \
    TEXT(NumberFieldBeyondRange, 4, 1111, Note)                                                                        \
    /* A file that changed while it was read, with the reasons filled into FileChanged and */                          \
    /* FileWrittenMeanwhile; a file's odd end. */                                                                      \
    TEXT(FileChanged, 2, 1100, FileError)                                                                              \
    TEXT(ReasonSizeChanged, 2, 1101, Part)                                                                             \
    TEXT(ReasonTimeChanged, 0, 1102, Part)                                                                             \
    TEXT(ReasonContentsChanged, 0, 1103, Part)                                                                         \
    TEXT(LastLineWithoutLineEnd, 2, 1104, Message)                                                                     \
    TEXT(EndMarkBeforeData, 2, 1105, Message)                                                                          \
    TEXT(FileWrittenMeanwhile, 2, 1106, FileError)                                                                     \
    TEXT(ReasonTimeChangedSameLines, 0, 1107, Part)                                                                    \
    /* The import of old parameters into the settings. */                                                              \
    TEXT(SettingCannotTakeParameter, 3, 1010, Note)                                                                    \
    TEXT(SettingNotANumber, 1, 1012, Note)                                                                             \
    TEXT(SettingMissing, 1, 1013, Note)                                                                                \
    TEXT(ParameterTargetNotSign, 1, 1014, Note)                                                                        \
    TEXT(ParameterNotWritten, 1, 1015, Note)                                                                           \
    /* An old project without projekt.v5s, in its folder or in the station's settings folder. */                       \
    TEXT(ProjectParametersDefaulted, 3, 1490, FileNote)                                                                \
    TEXT(ProjectParametersDefaultedNoStation, 2, 1491, FileNote)                                                       \
    /* Components and records that are not converted. */                                                               \
    TEXT(RecordNotTakenByComponent, 4, 1016, Note)                                                                     \
    TEXT(SymbolNumberWithoutClass, 1, 1017, Note)                                                                      \
    TEXT(RecordNotConverted, 2, 1018, Note)                                                                            \
    TEXT(ComponentBeforeFormHeader, 0, 1032, Note)                                                                     \
    TEXT(ComponentNotConverted, 1, 1043, Note)                                                                         \
    TEXT(ComponentOutsideMacro, 0, 1071, Note)                                                                         \
    /* Bitmaps and the names of the files they come from. */                                                           \
    TEXT(CopyFailed, 2, 1041, Warning)                                                                                 \
    TEXT(FileNameLeadsOut, 1, 1042, Error)                                                                             \
    TEXT(MarkedFileNameOnDrive, 3, 1046, Error)                                                                        \
    TEXT(MarkedFileNameFromRoot, 2, 1047, Error)                                                                       \
    TEXT(BitmapNotCopiedOver, 2, 1140, Error)                                                                          \
    /* The project, the symbol files, the catalogues, macros and forms. */                                             \
    TEXT(PlugCatalogueUnreadable, 2, 1037, FileError)                                                                  \
    TEXT(CableCatalogueUnreadable, 2, 1038, FileError)                                                                 \
    TEXT(FinishSummary, 4, 1045, Note)                                                                                 \
    TEXT(DatabaseNotCreated, 1, 1048, Note)                                                                            \
    TEXT(NoPartsManagement, 1, 1050, Error)                                                                            \
    TEXT(SymbolFileWithoutSymbols, 1, 1051, Error)                                                                     \
    TEXT(NoCatalogue, 1, 1052, Error)                                                                                  \
    TEXT(CatalogueIndexTwice, 2, 1053, Message)                                                                        \
    TEXT(SymbolFileCutShort, 3, 1054, Error)                                                                           \
    TEXT(FileWithoutMacro, 1, 1070, Error)                                                                             \
    TEXT(MacroNotImported, 1, 1072, Error)                                                                             \
    TEXT(MacroNotFinished, 1, 1073, Error)                                                                             \
    TEXT(FileWithoutForm, 1, 1074, Error)                                                                              \
    /* Terminal strips; TerminalStripWithoutName stands for the name of a strip without one. */                        \
    TEXT(TerminalStripTooManyTerminals, 3, 1080, Warning)                                                              \
    TEXT(TerminalStripWithoutName, 2, 1081, Note)                                                                      \
    /* A placement whose symbol library lacks its symbol or its variant; PlacementWithoutTag stands */                 \
    /* for the device tag of a placement without one. */                                                               \
    TEXT(SymbolNotInLibrary, 5, 1130, Warning)                                                                         \
    TEXT(VariantNotInLibrary, 6, 1131, Warning)                                                                        \
    TEXT(PlacementWithoutTag, 0, 1132, Note)                                                                           \
    /* A catalogue over an article of another kind, with the article and its kind filled in. */                        \
    TEXT(CableCatalogueOverOtherKind, 3, 1150, Error)                                                                  \
    TEXT(PlugCatalogueOverOtherKind, 3, 1151, Error)                                                                   \
    TEXT(ContactorsOverOtherKind, 3, 1152, Error)                                                                      \
    TEXT(ArticleWithVariant, 2, 1153, Note)                                                                            \
    TEXT(KindCableArticle, 0, 1154, Part)                                                                              \
    TEXT(KindPlugArticle, 0, 1155, Part)                                                                               \
    TEXT(KindContactorArticle, 0, 1156, Part)                                                                          \
    TEXT(KindOtherArticle, 1, 1157, Part)                                                                              \
    /* The place of a component in a message: the old file and line, the page, the device. */                          \
    TEXT(PlaceFileLine, 2, 1158, Part)                                                                                 \
    TEXT(PlacePage, 1, 1159, Part)                                                                                     \
    TEXT(PlaceDevice, 1, 1160, Part)                                                                                   \
    /* Values the company's property mapping does not map, with the kind of object filled in. */                       \
    TEXT(ValueNotMapped, 4, 1161, Note)                                                                                \
    TEXT(UnmappedKindProjectHeader, 0, 1162, Part)                                                                     \
    TEXT(UnmappedKindPage, 0, 1163, Part)                                                                              \
    TEXT(UnmappedKindPlacedSymbol, 0, 1164, Part)                                                                      \
    TEXT(UnmappedKindTerminal, 0, 1165, Part)                                                                          \
    TEXT(UnmappedKindBox, 0, 1166, Part)                                                                               \
    TEXT(UnmappedKindDeviceEndTerminal, 0, 1167, Part)                                                                 \
    TEXT(UnmappedKindSymbol, 0, 1168, Part)                                                                            \
    TEXT(UnmappedKindMacro, 0, 1169, Part)                                                                             \
    /* The texts and components of a page or form that are not converted or not placed, with the */                    \
    /* element filled in. */                                                                                           \
    TEXT(SpecialTextNotMapped, 1, 1170, Note)                                                                          \
    TEXT(NoPlaceholder, 3, 1171, Note)                                                                                 \
    TEXT(BeyondFormSize, 4, 1172, Note)                                                                                \
    TEXT(NotTakenByForm, 1, 1173, Note)                                                                                \
    TEXT(PlaceholderOnFormAlready, 1, 1174, Note)                                                                      \
    TEXT(OtherJustification, 3, 1175, Note)                                                                            \
    TEXT(TextElement, 1, 1176, Note)                                                                                   \
    TEXT(SpecialTextElement, 2, 1177, Note)                                                                            \
    TEXT(ComponentElement, 1, 1178, Note)                                                                              \
    /* What a record holds that is not converted, and where. */                                                        \
    TEXT(NotConvertedInProject, 3, 1180, Note)                                                                         \
    TEXT(NotConvertedInSymbolLibrary, 2, 1181, Note)                                                                   \
    TEXT(NotConvertedComponentAt, 1, 1182, Note)                                                                       \
    TEXT(HoldsRealFunctionText, 1, 1183, Part)                                                                         \
    TEXT(HoldsText, 1, 1184, Part)                                                                                     \
    TEXT(HoldsNames, 1, 1185, Part)                                                                                    \
    TEXT(HoldsElectricalCharacteristics, 1, 1200, Part) /* record 11 */                                                \
    TEXT(HoldsAdditionalText, 1, 1201, Part)            /* record 12 */                                                \
    TEXT(HoldsFunctionText, 1, 1202, Part)              /* record 13 */                                                \
    TEXT(HoldsEngravingText, 1, 1203, Part)             /* record 14 */                                                \
    TEXT(HoldsMountingLocation, 1, 1204, Part)          /* record 15 */                                                \
    /* The connection-point names of record 851 that a device does not get. */                                         \
    TEXT(ConnectionPointNamesNotGiven, 4, 1186, Note)                                                                  \
    TEXT(ConnectionPointNameBeyondPoints, 5, 1187, Note)                                                               \
    TEXT(FirstConnectionPointNameNotGiven, 2, 1188, Note)                                                              \
    /* An article of a -22 box after the third of a cable-layout page. */                                              \
    TEXT(BoxArticleIgnored, 3, 1190, Note)                                                                             \
    /* A value a reader read and did not convert, for another reason than that the new project has */                  \
    /* no place for it (NotConvertedInProject), and what the value is. */                                              \
    TEXT(RecordNotTakenBy, 4, 1191, Note)              /* a record the reader does not take */                         \
    TEXT(ReplacedByLaterRecord, 3, 1192, Note)         /* a later record of the number replaced it */                  \
    TEXT(NotConvertedOfInSymbolLibrary, 3, 1193, Note) /* of a symbol, in a symbol library */                          \
    TEXT(FieldValue, 2, 1194, Part)                    /* "field 5 'X'" */                                             \
    TEXT(HoldsValue, 1, 1210, Part)                                                                                    \
    TEXT(HoldsField, 1, 1211, Part)                                                                                    \
    TEXT(HoldsArticle, 1, 1212, Part)                                                                                  \
    TEXT(HoldsDeviceTag, 1, 1213, Part)                                                                                \
    TEXT(HoldsPlcText, 1, 1214, Part)                                                                                  \
    TEXT(HoldsCardText, 1, 1215, Part)                                                                                 \
    TEXT(HoldsDescription, 1, 1216, Part)                                                                              \
    TEXT(HoldsPlcAddress, 1, 1217, Part)                                                                               \
    TEXT(HoldsPlant, 1, 1218, Part)                                                                                    \
    TEXT(HoldsLocation, 1, 1219, Part)                                                                                 \
    TEXT(HoldsHeaderText, 1, 1220, Part)                                                                               \
    TEXT(HoldsPlugType, 1, 1221, Part)                                                                                 \
    TEXT(HoldsParameterValue, 1, 1222, Part)                                                                           \
    TEXT(HoldsCableDefinition, 1, 1223, Part)                                                                          \
    TEXT(HoldsPlugDefinition, 1, 1224, Part)                                                                           \
    TEXT(HoldsDeviceTagTexts, 1, 1225, Part)                                                                           \
    /* What the texts, drawings and pictures of a document hold, as the texts above. */                                \
    TEXT(HoldsPageName, 1, 1250, Part)   /* the page a placeholder text of a table of contents names */                \
    TEXT(HoldsLinkTarget, 1, 1251, Part) /* a hyperlink's target */                                                    \
    TEXT(HoldsComment, 1, 1252, Part)    /* a hyperlink's comment */                                                   \
    TEXT(HoldsForm, 1, 1253, Part)       /* the form a mounting-plate caption places */                                \
    /* The project header, the texts it gives main functions by device tag, and the articles the */                    \
    /* project writes for the components that hand them over. */                                                       \
    TEXT(ProjectHeaderOwner, 0, 1260, Part)               /* "the project header" */                                   \
    TEXT(DeviceTagTextWithoutMainFunction, 4, 1261, Note) /* no main function has the tag */                           \
    TEXT(DeviceTagTextReplaced, 7, 1262, Note)            /* a later record gives the function a text */               \
    TEXT(ArticleValueAlreadyHeld, 5, 1263, Note)          /* the project's article keeps its first value */            \
    TEXT(ArticlesOfUnnamedFunction, 2, 1264, Note)        /* what project message 6 names for it */                    \
    TEXT(ArticlesOfUnnamedFunctionHandedOver, 1, 1339,                                                                 \
         Note) /* the same when no component is known to have handed them */                                           \
    /* A page as the kind of reader that does not take a record; a problem the old exporter reported */                \
    /* with a name without a folder; the project's own cable, plug and contactor definitions that no */                \
    /* object of the project names, summed up, each with its lines; a form or symbol file that could */                \
    /* not be imported, with the record that named it. */                                                              \
    TEXT(KindPage, 0, 1360, Part)                                                                                      \
    TEXT(OldExporterProblemWithoutFolder, 1, 1361, Error)                                                              \
    TEXT(OwnDefinitionsNamedByNone, 1, 1362, Note)                                                                     \
    TEXT(OwnDefinitionRecord, 3, 1363, Note)                                                                           \
    TEXT(FormOfRecordNotImported, 3, 1364, Error)                                                                      \
    TEXT(SymbolFileOfRecordNotImported, 3, 1365, Error)                                                                \
    /* What the records of a cable or a connection definition line hold. */                                            \
    TEXT(HoldsCrossSection, 1, 1230, Part)                                                                             \
    TEXT(HoldsSecondValue, 1, 1231, Part)                                                                              \
    TEXT(HoldsColour, 1, 1232, Part)                                                                                   \
    TEXT(HoldsConnectionText, 1, 1233, Part)                                                                           \
    TEXT(HoldsCableText, 1, 1234, Part)                                                                                \
    TEXT(HoldsCableType, 1, 1235, Part)                                                                                \
    TEXT(HoldsWireCount, 1, 1236, Part)                                                                                \
    /* Values of terminals, strips, device end terminals and boxes that a later step did not write: */                 \
    /* what a graphical box wrote onto itself when the finishing replaced it by its graphics, and an */                \
    /* article of a -22 box on a page that gave no articles to a cable. */                                             \
    TEXT(NotConvertedGraphicalBoxReplaced, 3, 1240, Note)                                                              \
    TEXT(BoxArticlesNotOnCableLayout, 3, 1241, Note)                                                                   \
    /* The input's place and cause of the internal check of a terminal's connection points: its */                     \
    /* component type, function definition and symbol. */                                                              \
    TEXT(TerminalConnectionPointsNotTwo, 5, 1242, Note)                                                                \
    TEXT(TerminalFunctionDefinition, 1, 1243, Note)                                                                    \
    TEXT(TerminalWithoutFunctionDefinition, 0, 1244, Note)                                                             \
    TEXT(TerminalSymbol, 2, 1245, Note)                                                                                \
    TEXT(TerminalSymbolNotInLibrary, 2, 1246, Note)                                                                    \
    /* The kinds of component in words, for a record a component does not take: "a terminal strip */                   \
    /* (old symbol -91)". */                                                                                           \
    TEXT(KindOfSymbol, 2, 1300, Part)                                                                                  \
    TEXT(KindText, 0, 1301, Part)                                                                                      \
    TEXT(KindSpecialText, 0, 1302, Part)                                                                               \
    TEXT(KindCrossSectionPoint, 0, 1303, Part)                                                                         \
    TEXT(KindConnectionPoint, 0, 1304, Part)                                                                           \
    TEXT(KindConnectionDesignation, 0, 1305, Part)                                                                     \
    TEXT(KindDrawingString, 0, 1306, Part)                                                                             \
    TEXT(KindDimension, 0, 1307, Part)                                                                                 \
    TEXT(KindGroupBox, 0, 1308, Part)                                                                                  \
    TEXT(KindLocationBox, 0, 1309, Part)                                                                               \
    TEXT(KindBox, 0, 1310, Part)                                                                                       \
    TEXT(KindMacroBox, 0, 1311, Part)                                                                                  \
    TEXT(KindMountingPlateCaption, 0, 1312, Part)                                                                      \
    TEXT(KindHyperlink, 0, 1313, Part)                                                                                 \
    TEXT(KindBitmap, 0, 1314, Part)                                                                                    \
    TEXT(KindCable, 0, 1315, Part)                                                                                     \
    TEXT(KindConnectionDefinitionLine, 0, 1316, Part)                                                                  \
    TEXT(KindPlugDefinitionText, 0, 1317, Part)                                                                        \
    TEXT(KindTerminalStripDefinitionText, 0, 1318, Part)                                                               \
    TEXT(KindShield, 0, 1319, Part)                                                                                    \
    TEXT(KindOldLine, 0, 1320, Part)                                                                                   \
    TEXT(KindPlacedSymbol, 0, 1321, Part)                                                                              \
    TEXT(KindRoutingPoint, 0, 1322, Part)                                                                              \
    TEXT(KindPotentialArrow, 0, 1323, Part)                                                                            \
    TEXT(KindDeviceEndTerminal, 0, 1324, Part)                                                                         \
    TEXT(KindTerminalOrPin, 0, 1325, Part)                                                                             \
    TEXT(KindNotConverted, 0, 1326, Part)                                                                              \
    /* What becomes of a value of a component other than that the new project has no place for it: */                  \
    /* a later record of another number replaced it, the form or file of a record the component does */                \
    /* not take was taken all the same, the article of a graphical box that the finishing replaced. */                 \
    TEXT(ReplacedByOtherRecord, 4, 1380, Note)                                                                         \
    TEXT(FormTakenWithoutLink, 4, 1381, Note)                                                                          \
    TEXT(FileTakenWithoutLink, 4, 1382, Note)                                                                          \
    TEXT(GraphicalBoxArticleKept, 3, 1383, Note)                                                                       \
    /* A terminal's visible tag that does not fit its name format, with what the terminal shows. */                    \
    TEXT(VisibleTagNotFitting, 4, 1384, Note)                                                                          \
    TEXT(NoVisibleName, 0, 1385, Note)                                                                                 \
    TEXT(VisibleNameShown, 1, 1386, Note)                                                                              \
    /* A later record of a value that the component keeps from the first record of its number. */                      \
    TEXT(EarlierRecordKept, 4, 1387, Note)                                                                             \
    /* A cable's full tag that a project naming its cables by their visible tag does not write. */                     \
    TEXT(FullTagNotNamingCable, 4, 1388, Note)                                                                         \
    /* The group key of a component that joins no group. */                                                            \
    TEXT(GroupKeyWithoutBox, 3, 1389, Note)                                                                            \
    /* A device tag that a later tag record replaced (the device is named by the later one). */                        \
    TEXT(DeviceTagReplaced, 4, 1390, Note)                                                                             \
    /* Line attributes of a drawing string that no drawing command follows. */                                         \
    TEXT(LineAttributesApplyToNothing, 3, 1391, Note)                                                                  \
    /* A text position that found no text of the placement to move. */                                                 \
    TEXT(PositionMovesNoText, 3, 1392, Note)                                                                           \
    /* A value that another source gives in its place (a cable's page, the first part of its device): */               \
    /* the record, its value, its owner, the source and the value the source gives. */                                 \
    TEXT(ReplacedBySource, 5, 1410, Note)                                                                              \
    TEXT(SourceCablePage, 1, 1411, Part)                                                                               \
    TEXT(SourceFirstPart, 1, 1412, Part)                                                                               \
    /* A definition of the project header that the new project passes over for another of its name, */                 \
    /* with the values that differ, each with the other's value. */                                                    \
    TEXT(OwnDefinitionPassedOver, 4, 1413, Note)                                                                       \
    TEXT(OwnCableDefinition, 1, 1414, Part)                                                                            \
    TEXT(OwnPlugDefinition, 1, 1415, Part)                                                                             \
    TEXT(OwnContactorDefinition, 1, 1416, Part)                                                                        \
    TEXT(SourceCatalogueDefinition, 1, 1417, Part)                                                                     \
    TEXT(SourceEarlierDefinition, 1, 1418, Part)                                                                       \
    TEXT(SourceLaterDefinition, 1, 1419, Part)                                                                         \
    TEXT(ValueWhereOtherGives, 2, 1420, Part)                                                                          \
    TEXT(HoldsWires, 1, 1421, Part)                                                                                    \
    TEXT(HoldsPins, 1, 1422, Part)                                                                                     \
    TEXT(HoldsContacts, 1, 1423, Part)                                                                                 \
    TEXT(HoldsKind, 1, 1424, Part)                                                                                     \
    /* A value beyond what its destination takes, and what stands in its place; a value of which only */               \
    /* a part is taken. */                                                                                             \
    TEXT(ReasonTerminalLevel, 0, 1425, Part)                                                                           \
    TEXT(ReasonSortIdRange, 1, 1464, Part)                                                                             \
    TEXT(ReasonDeviceNumberBelowZero, 0, 1465, Part)                                                                   \
    TEXT(ReasonBeyondWholeNumber, 1, 1466, Part)                                                                       \
    TEXT(ReasonUnknownPageFormat, 1, 1426, Part)                                                                       \
    TEXT(RestNotConverted, 4, 1427, Note)                                                                              \
    TEXT(ReasonOneFormatCharacter, 1, 1428, Part)                                                                      \
    TEXT(ReasonOneTableHeading, 0, 1429, Part)                                                                         \
    TEXT(ReasonTwoTableHeadings, 0, 1430, Part)                                                                        \
    TEXT(ReasonLanguageLetterUnknown, 1, 1431, Part)                                                                   \
    TEXT(ReasonLanguageOfFirstLetter, 1, 1432, Part)                                                                   \
    /* A symbol whose id an earlier symbol of its file has. */                                                         \
    TEXT(SymbolIdTwice, 5, 1433, Note)                                                                                 \
    /* A component of a form whose position lies beyond what a form holds. */                                          \
    TEXT(PlacedAtOrigin, 3, 1434, Note)                                                                                \
    /* A definition's detail record without a definition of its kind before it. */                                     \
    TEXT(ReasonNoDefinitionBefore, 1, 1435, Part)                                                                      \
    /* The device tag of a mounting-plate caption that its evaluation block does not show. */                          \
    TEXT(ReasonCaptionFormCollectsTexts, 2, 1436, Part)                                                                \
    /* The sum of the messages of one kind that an operation told more than once (ZefMessageTally): how */             \
    /* many more there were, on how many components and pages and in which lines, and the first in full. */            \
    TEXT(SummedUp, 2, 1327, Part)                                                                                      \
    TEXT(SummedUpWhere, 3, 1328, Part)                                                                                 \
    TEXT(SummedOn, 1, 1329, Part)                                                                                      \
    TEXT(SummedOnOf, 2, 1330, Part)                                                                                    \
    TEXT(SummedOneComponent, 0, 1331, Part)                                                                            \
    TEXT(SummedComponents, 1, 1332, Part)                                                                              \
    TEXT(SummedOnePage, 0, 1333, Part)                                                                                 \
    TEXT(SummedPages, 1, 1334, Part)                                                                                   \
    TEXT(SummedIn, 1, 1335, Part)                                                                                      \
    TEXT(SummedLine, 2, 1336, Part)                                                                                    \
    TEXT(SummedLines, 3, 1337, Part)                                                                                   \
    TEXT(SummedAnd, 2, 1338, Part)                                                                                     \
    /* The readers of the heads of forms, macros and symbol files and of the parameters, as the texts of */            \
    /* what they read and did not convert name them ("the form DEMOKL", "the symbol K (number 5)"), and */             \
    /* the kinds of reader in words for a record they do not take. */                                                  \
    TEXT(OwnerForm, 1, 1270, Part)                                                                                     \
    TEXT(OwnerPlotFrame, 1, 1271, Part)                                                                                \
    TEXT(OwnerMacro, 1, 1272, Part)                                                                                    \
    TEXT(OwnerSymbolFileHeader, 1, 1273, Part)                                                                         \
    TEXT(OwnerSymbol, 2, 1274, Part)                                                                                   \
    TEXT(OwnerProjectParameters, 0, 1275, Part)                                                                        \
    TEXT(OwnerSymbolFile, 1, 1286, Part)                                                                               \
    TEXT(KindFormHead, 0, 1276, Part)                                                                                  \
    TEXT(KindPlotFrameHead, 0, 1277, Part)                                                                             \
    TEXT(KindFormFileBeforeHead, 0, 1278, Part)                                                                        \
    TEXT(KindMacroHead, 0, 1279, Part)                                                                                 \
    TEXT(KindMacroFileOutsideMacros, 0, 1280, Part)                                                                    \
    TEXT(KindSymbol, 0, 1281, Part)                                                                                    \
    TEXT(KindSymbolFileOutsideSymbols, 0, 1282, Part)                                                                  \
    /* A form named for a document type that has no kind of form file (the internal check of the */                    \
    /* missing extension stays beside it). */                                                                          \
    TEXT(FormOfTypeWithoutFile, 4, 1283, Message)                                                                      \
    /* A value of a catalogue that an update of its article does not write (the article keeps its */                   \
    /* own), and the values in words. */                                                                               \
    TEXT(UpdateKeepsArticleValue, 4, 1284, Message)                                                                    \
    /* The same, for an article that was there before the import, told to the host's log. */                           \
    TEXT(UpdateLeavesArticleValue, 4, 1400, Note)                                                                      \
    /* A symbol of a symbol file whose number is below 0, named once with its name. */                                 \
    TEXT(SymbolNumberBelowZero, 2, 1401, Note)                                                                         \
    TEXT(ArticleValueDescription, 0, 1285, Part)                                                                       \
    TEXT(ArticleValuePinCount, 0, 1287, Part)                                                                          \
    /* A contactor definition file, and the place in it that takes no record (before the first */                      \
    /* header, or a record that no definition reads). */                                                               \
    TEXT(OwnerContactorDefinitions, 1, 1288, Part)                                                                     \
    TEXT(KindContactorFileOutsideDefinitions, 0, 1289, Part)                                                           \
    /* A value a reader read and did not convert for the reason given (the text after the semicolon). */               \
    TEXT(NotConvertedBecause, 4, 1340, Note)                                                                           \
    /* A record without a value that its reader does not take. */                                                      \
    TEXT(RecordWithoutValueNotTaken, 3, 1341, Note)                                                                    \
    /* The values of a contactor definition that its article does not get. */                                          \
    TEXT(OwnerContactorDefinition, 2, 1342, Part)                                                                      \
    TEXT(ReasonLetterCode, 0, 1343, Part)                                                                              \
    TEXT(ReasonFieldsOfRecord, 1, 1344, Part)                                                                          \
    /* An entry of a cable catalogue whose wire data ends before its wires. */                                         \
    TEXT(CableEntryCutShort, 5, 1345, Note)                                                                            \
    /* A property placement of a symbol variant by a property name the host does not know. */                          \
    TEXT(ReasonPropertyNameUnknown, 1, 1346, Part)                                                                     \
    /* A parameter whose text holds no number where a number is read. */                                               \
    TEXT(ReasonParameterNotANumber, 0, 1347, Part)                                                                     \
    /* A standard contactor symbol file that the project's first symbol files do not hold. */                          \
    TEXT(ReasonContactorSymbolFileUnknown, 0, 1402, Part)                                                              \
    /* A contact of a contactor definition that gives no function definition. */                                       \
    TEXT(ReasonContactWithoutFunction, 2, 1348, Part)                                                                  \
    /* A text component that no text record follows. */                                                                \
    TEXT(TextWithoutTextRecord, 0, 1349, Note)                                                                         \
    /* A special text of a form's table layout on a plot frame, which has no table. */                                 \
    TEXT(TableLayoutOnPlotFrame, 1, 1350, Note)                                                                        \
    /* The texts of a symbol library's error list (a symbol's or a variant's). */                                      \
    /* A record that the import acts on wherever it stands (a structure record, a form or file it */                   \
    /* names), where the reader it stands in has no place for it: what the import did with it. The */                  \
    /* first when the reader does not take the record, the others when it takes it and does not write it. */           \
    TEXT(StructureRecordActsEverywhere, 4, 1450, Note)                                                                 \
    TEXT(StructureRecordActsHere, 3, 1451, Note)                                                                       \
    TEXT(FormTakenNoLinkHere, 3, 1452, Note)                                                                           \
    TEXT(FileCopiedNoLinkHere, 3, 1453, Note)                                                                          \
    /* A page's linked document that the import copies, where the property mapping has no property */                  \
    /* for the link. */                                                                                                \
    TEXT(DocumentCopiedNoPageProperty, 3, 1454, Note)                                                                  \
    /* A problem the old exporter reported about a folder alone, or naming nothing. */                                 \
    TEXT(OldExporterProblemWithFolder, 1, 1455, Error)                                                                 \
    TEXT(OldExporterProblemNamingNothing, 1, 1456, Error)                                                              \
    /* A text for device tags replaced by a later record's empty one. */                                               \
    TEXT(DeviceTagTextReplacedByEmpty, 6, 1457, Note)                                                                  \
    /* A record that names the plot frame the import takes, or the project's symbol files, wherever it */              \
    /* stands: the first of each pair when the reader does not take it, the second when it takes it and */             \
    /* does not write it. */                                                                                           \
    TEXT(PlotFrameTakenWithoutLink, 4, 1458, Note)                                                                     \
    TEXT(PlotFrameTakenNoLinkHere, 3, 1459, Note)                                                                      \
    TEXT(SymbolFilesActEverywhere, 4, 1460, Note)                                                                      \
    TEXT(SymbolFilesActHere, 3, 1461, Note)                                                                            \
    /* A description of the project's plants or locations, which the import reads wherever it stands. */               \
    TEXT(DescriptionActsEverywhere, 4, 1462, Note)                                                                     \
    TEXT(DescriptionActsHere, 3, 1463, Note)                                                                           \
    TEXT(SymbolErrorCableWithoutData, 0, 507, Part)                                                                    \
    TEXT(SymbolErrorComponentFlag112, 0, 2000, Part)                                                                   \
    TEXT(SymbolErrorNoFunctionDefinition, 0, 2001, Part)                                                               \
    TEXT(SymbolErrorFunctionDefinitionNotInTable, 0, 2002, Part)                                                       \
    TEXT(SymbolErrorVariantTerminalCount, 0, 2003, Part)                                                               \
    TEXT(SymbolErrorVariantNotConverted, 0, 2004, Part) /* no caller */                                                \
    TEXT(SymbolErrorTerminalsMatchNeither, 0, 2005, Part)                                                              \
    TEXT(SymbolErrorTerminalsMatchBoth, 0, 2006, Part)                                                                 \
    TEXT(SymbolErrorNoVariant0, 0, 2007, Part)

namespace ZefMessageId {

#define ZEF_DECLARE_TEXT(name, values, number, told) constexpr ZefToldText<values, ZefTold::told> name{number};
ZEF_MESSAGE_TEXTS(ZEF_DECLARE_TEXT)
#undef ZEF_DECLARE_TEXT

// Calls visit(name, text) for every text above, in their order, each with its own type.
template <class Visit> void forEachText(Visit&& visit)
{
#define ZEF_VISIT_TEXT(name, values, number, told) visit(#name, name);
    ZEF_MESSAGE_TEXTS(ZEF_VISIT_TEXT)
#undef ZEF_VISIT_TEXT
}

// Texts that a second kind of telling says in the same words, each by a name of its own, so that
// every site still gives one name: a part of an import that failed (the pages and the finish of a
// project, a catalogue), which the host's exception that ends the import follows; and the
// reader's notes about a file that a catalogue import cannot read, which fail that import.
constexpr ZefToldText<1, ZefTold::Error> ImportOfPartFailed{ImportFailed.number};
constexpr ZefToldText<1, ZefTold::Error> CatalogueFileMissing{FileMissing.number};
constexpr ZefToldText<1, ZefTold::Error> CatalogueWithoutLanguageTool{NoLanguageTool.number};

// The names of the crafts of the fluid power, in their order.
constexpr ZefTextNumber<0> FluidCrafts[] = {CraftHydraulics, CraftPneumatics, CraftLubrication, CraftCooling};

// The text of a problem the old exporter left in a project file (record 997999) by its number
// there: OldExporterProblem plus the number, when the table has a text of that number that the
// file's name fills whole (one value, or none); else none, and the problem is told by
// OldExporterProblemWithoutText.
std::optional<ZefToldText<1, ZefTold::Error>> oldExporterProblem(long long problem);

// The numbers of the module's entries of a project's message list (group 18), with the text
// each shows.
namespace ProjectList {
constexpr int Group = 18; // the group of the module's entries
constexpr ZefProjectEntry ObjectNotConverted{1, ProjectObjectNotConverted};
constexpr ZefProjectEntry PlcCardTextFormat{2, ProjectPlcCardTextFormat};
constexpr ZefProjectEntry PlacementNotConverted{3, ProjectPlacementNotConverted};
constexpr ZefProjectEntry PotentialNameShortened{4, ProjectPotentialNameShortened};
constexpr ZefProjectEntry FunctionDefinitionOfPair{5, ProjectFunctionDefinitionOfPair};
constexpr ZefProjectEntry ArticlesWithoutFunction{6, ProjectArticlesWithoutFunction};
constexpr ZefProjectEntry Note{7, ProjectNote};
constexpr ZefProjectEntry Warning{8, ProjectWarning};
constexpr ZefProjectEntry NoPlaceholderForSpecialText{9, ProjectNoPlaceholderForSpecialText};
constexpr ZefProjectEntry DeviceTagRefused{10, ProjectDeviceTagRefused};
} // namespace ProjectList

} // namespace ZefMessageId
