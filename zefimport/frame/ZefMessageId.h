#pragma once
// The numbers of the module's texts (platform/resources/ZefImport.json) by what each text says:
// every text of the table has its name here, also a text that is only a part filled into
// another one and a text that no caller shows yet. Each name is a ZefTextNumber<N>, N the number
// of values its text holds, and the module raises and fills its messages by these names, so that
// a bare number or another count of values does not compile (tests/frame/MessageTextsTest.cpp
// holds every N against its text). ProjectList names the module's own entries of a project's
// message list (group 18), each of which shows one of the texts.

#include "frame/ZefTextNumber.h"

#include <optional>

// Every text once: TEXT(name, number of values, number of the text).
#define ZEF_MESSAGE_TEXTS(TEXT)                                                                                        \
    /* Progress titles ("%1!s!": what is imported). */                                                                 \
    TEXT(ProgressReadingProjectParameters, 1, 123)                                                                     \
    TEXT(ProgressImportingUnused1, 1, 124) /* no caller */                                                             \
    TEXT(ProgressImportingUnused2, 1, 125) /* no caller */                                                             \
    TEXT(ProgressAnalysingProject, 1, 126)                                                                             \
    TEXT(ProgressMasterData, 1, 128)                                                                                   \
    TEXT(ProgressPages, 1, 129)                                                                                        \
    TEXT(ProgressFinishing, 1, 130)                                                                                    \
    TEXT(ProgressImportingUnused3, 1, 131) /* no caller */                                                             \
    TEXT(ProgressFinishingProject, 0, 132) /* shown as it stands */                                                    \
    TEXT(ProgressImporting, 1, 502)                                                                                    \
    TEXT(ProgressReading, 1, 506)                                                                                      \
    TEXT(ProgressRemovingMasterData, 1, 510) /* "%1" */                                                                \
    /* A library that the project could not embed ("%s"). */                                                           \
    TEXT(FunctionDefinitionLibraryNotEmbedded, 1, 127)                                                                 \
    TEXT(SymbolLibraryNotEmbedded, 1, 133)                                                                             \
    /* The names of the crafts of the fluid power (134 to 137, in this order) and the filter scheme */                 \
    /* of the electrical pages. */                                                                                     \
    TEXT(CraftHydraulics, 0, 134)                                                                                      \
    TEXT(CraftPneumatics, 0, 135)                                                                                      \
    TEXT(CraftLubrication, 0, 136)                                                                                     \
    TEXT(CraftCooling, 0, 137)                                                                                         \
    TEXT(FilterSchemeElectrical, 0, 138)                                                                               \
    /* The texts of the entries of a project's message list (see ProjectList below). */                                \
    TEXT(ProjectObjectNotConverted, 1, 501)                                                                            \
    TEXT(ProjectPlcCardTextFormat, 1, 503)                                                                             \
    TEXT(ProjectPlacementNotConverted, 1, 505)                                                                         \
    TEXT(ProjectPotentialNameShortened, 1, 508)                                                                        \
    TEXT(ProjectFunctionDefinitionOfPair, 1, 509)                                                                      \
    TEXT(ProjectArticlesWithoutFunction, 1, 511)                                                                       \
    TEXT(ProjectNote, 1, 512)                                                                                          \
    TEXT(ProjectWarning, 1, 513)                                                                                       \
    TEXT(ProjectNoPlaceholderForSpecialText, 1, 514)                                                                   \
    TEXT(ProjectDeviceTagRefused, 1, 515)                                                                              \
    /* The description of the import scheme of old projects. */                                                        \
    TEXT(ImportSchemeDescription, 0, 504)                                                                              \
    /* Messages of the imports. */                                                                                     \
    TEXT(ImportFailed, 1, 584)                                                                                         \
    TEXT(SymbolFileNotImported, 1, 585)                                                                                \
    TEXT(FormNotImported, 1, 586)                                                                                      \
    TEXT(PlotFrameNotImported, 1, 587)                                                                                 \
    TEXT(FileNotFound, 1, 588)                                                                                         \
    TEXT(ContactorFewerDesignations, 2, 589)                                                                           \
    TEXT(ContactorMoreDesignations, 2, 590)                                                                            \
    TEXT(ContactWithoutSymbol, 5, 591)                                                                                 \
    TEXT(ContactIncomplete, 5, 592)                                                                                    \
    TEXT(NormConversionForbidden, 1, 593)                                                                              \
    TEXT(ProjectNotAnalysed, 1, 594)                                                                                   \
    TEXT(PlugCatalogueNotFound, 1, 595)                                                                                \
    TEXT(CableCatalogueNotFound, 1, 596)                                                                               \
    TEXT(ReportFormKeptOnPage, 1, 597)                                                                                 \
    TEXT(StripOverview, 1, 598)                                                                                        \
    TEXT(SymbolTextNotOnForm, 2, 600)                                                                                  \
    /* The messages the old exporter left in a project file (record 997999): its number plus */                        \
    /* OldExporterProblem, where a number without a text of its own is told by */                                      \
    /* OldExporterProblemWithoutText, one about a directory by OldExporterProblemInDirectory. Some of */               \
    /* these numbers are texts of the reader too (FileMissing ... RecordTooManyFields). */                             \
    TEXT(OldExporterProblem, 1, 1000)                                                                                  \
    TEXT(OldExporterProblem1, 1, 1001)                                                                                 \
    TEXT(OldExporterProblem3, 1, 1003)                                                                                 \
    TEXT(OldExporterProblem6, 1, 1006)                                                                                 \
    TEXT(OldExporterProblem11, 1, 1011)                                                                                \
    TEXT(OldExporterProblem19, 1, 1019)                                                                                \
    TEXT(OldExporterProblem20, 1, 1020)                                                                                \
    TEXT(OldExporterProblemWithoutText, 2, 1049)                                                                       \
    TEXT(OldExporterProblemInDirectory, 2, 1500)                                                                       \
    /* The reader's texts: a file, a record, the place of a text ("FILE line N: TEXT"). */                             \
    TEXT(FileMissing, 1, 1002)                                                                                         \
    TEXT(FileNotRead, 1, 1004)                                                                                         \
    TEXT(NotAnExchangeFile, 1, 1005)                                                                                   \
    TEXT(RecordTooFewFields, 1, 1007)                                                                                  \
    TEXT(RecordTooManyFields, 1, 1008)                                                                                 \
    TEXT(AtLine, 3, 1009)                                                                                              \
    TEXT(NoLanguageTool, 1, 1030)                                                                                      \
    TEXT(FileUnreadable, 2, 1033)                                                                                      \
    TEXT(FileHoldsNothingOfItsKind, 1, 1034)                                                                           \
    TEXT(ReadErrorAtLine, 1, 1035) /* a reason of FileUnreadable */                                                    \
    TEXT(ReadErrorAtByte, 1, 1036) /* a reason of FileUnreadable */                                                    \
    TEXT(NumberFieldNotANumber, 4, 1110)                                                                               \
    TEXT(NumberFieldBeyondRange, 4, 1111)                                                                              \
    /* A file that changed while it was read, with the reasons filled into FileChanged and */                          \
    /* FileWrittenMeanwhile; a file's odd end. */                                                                      \
    TEXT(FileChanged, 2, 1100)                                                                                         \
    TEXT(ReasonSizeChanged, 2, 1101)                                                                                   \
    TEXT(ReasonTimeChanged, 0, 1102)                                                                                   \
    TEXT(ReasonContentsChanged, 0, 1103)                                                                               \
    TEXT(LastLineWithoutLineEnd, 2, 1104)                                                                              \
    TEXT(EndMarkBeforeData, 2, 1105)                                                                                   \
    TEXT(FileWrittenMeanwhile, 2, 1106)                                                                                \
    TEXT(ReasonTimeChangedSameLines, 0, 1107)                                                                          \
    /* The import of old parameters into the settings. */                                                              \
    TEXT(SettingCannotTakeParameter, 3, 1010)                                                                          \
    TEXT(SettingNotANumber, 1, 1012)                                                                                   \
    TEXT(SettingMissing, 1, 1013)                                                                                      \
    TEXT(ParameterTargetNotSign, 1, 1014)                                                                              \
    TEXT(ParameterNotWritten, 1, 1015)                                                                                 \
    /* An old project without projekt.v5s, in its folder or in the station's settings folder. */                       \
    TEXT(ProjectParametersDefaulted, 3, 1490)                                                                          \
    TEXT(ProjectParametersDefaultedNoStation, 2, 1491)                                                                 \
    /* Components and records that are not converted. */                                                               \
    TEXT(RecordNotTakenByComponent, 4, 1016)                                                                           \
    TEXT(SymbolNumberWithoutClass, 1, 1017)                                                                            \
    TEXT(RecordNotConverted, 2, 1018)                                                                                  \
    TEXT(ComponentBeforeFormHeader, 0, 1032)                                                                           \
    TEXT(ComponentNotConverted, 1, 1043)                                                                               \
    TEXT(ComponentOutsideMacro, 0, 1071)                                                                               \
    /* Bitmaps and the names of the files they come from. */                                                           \
    TEXT(CopyFailed, 2, 1041)                                                                                          \
    TEXT(FileNameLeadsOut, 1, 1042)                                                                                    \
    TEXT(MarkedFileNameOnDrive, 3, 1046)                                                                               \
    TEXT(MarkedFileNameFromRoot, 2, 1047)                                                                              \
    TEXT(BitmapNotCopiedOver, 2, 1140)                                                                                 \
    /* The project, the symbol files, the catalogues, macros and forms. */                                             \
    TEXT(PlugCatalogueUnreadable, 2, 1037)                                                                             \
    TEXT(CableCatalogueUnreadable, 2, 1038)                                                                            \
    TEXT(FinishSummary, 4, 1045)                                                                                       \
    TEXT(DatabaseNotCreated, 1, 1048)                                                                                  \
    TEXT(NoPartsManagement, 1, 1050)                                                                                   \
    TEXT(SymbolFileWithoutSymbols, 1, 1051)                                                                            \
    TEXT(NoCatalogue, 1, 1052)                                                                                         \
    TEXT(CatalogueIndexTwice, 2, 1053)                                                                                 \
    TEXT(SymbolFileCutShort, 3, 1054)                                                                                  \
    TEXT(FileWithoutMacro, 1, 1070)                                                                                    \
    TEXT(MacroNotImported, 1, 1072)                                                                                    \
    TEXT(MacroNotFinished, 1, 1073)                                                                                    \
    TEXT(FileWithoutForm, 1, 1074)                                                                                     \
    /* Terminal strips; TerminalStripWithoutName stands for the name of a strip without one. */                        \
    TEXT(TerminalStripTooManyTerminals, 3, 1080)                                                                       \
    TEXT(TerminalStripWithoutName, 2, 1081)                                                                            \
    /* A placement whose symbol library lacks its symbol or its variant; PlacementWithoutTag stands */                 \
    /* for the device tag of a placement without one. */                                                               \
    TEXT(SymbolNotInLibrary, 5, 1130)                                                                                  \
    TEXT(VariantNotInLibrary, 6, 1131)                                                                                 \
    TEXT(PlacementWithoutTag, 0, 1132)                                                                                 \
    /* A catalogue over an article of another kind, with the article and its kind filled in. */                        \
    TEXT(CableCatalogueOverOtherKind, 3, 1150)                                                                         \
    TEXT(PlugCatalogueOverOtherKind, 3, 1151)                                                                          \
    TEXT(ContactorsOverOtherKind, 3, 1152)                                                                             \
    TEXT(ArticleWithVariant, 2, 1153)                                                                                  \
    TEXT(KindCableArticle, 0, 1154)                                                                                    \
    TEXT(KindPlugArticle, 0, 1155)                                                                                     \
    TEXT(KindContactorArticle, 0, 1156)                                                                                \
    TEXT(KindOtherArticle, 1, 1157)                                                                                    \
    /* The place of a component in a message: the old file and line, the page, the device. */                          \
    TEXT(PlaceFileLine, 2, 1158)                                                                                       \
    TEXT(PlacePage, 1, 1159)                                                                                           \
    TEXT(PlaceDevice, 1, 1160)                                                                                         \
    /* Values the company's property mapping does not map, with the kind of object filled in. */                       \
    TEXT(ValueNotMapped, 4, 1161)                                                                                      \
    TEXT(UnmappedKindProjectHeader, 0, 1162)                                                                           \
    TEXT(UnmappedKindPage, 0, 1163)                                                                                    \
    TEXT(UnmappedKindPlacedSymbol, 0, 1164)                                                                            \
    TEXT(UnmappedKindTerminal, 0, 1165)                                                                                \
    TEXT(UnmappedKindBox, 0, 1166)                                                                                     \
    TEXT(UnmappedKindDeviceEndTerminal, 0, 1167)                                                                       \
    TEXT(UnmappedKindSymbol, 0, 1168)                                                                                  \
    TEXT(UnmappedKindMacro, 0, 1169)                                                                                   \
    /* The texts and components of a page or form that are not converted or not placed, with the */                    \
    /* element filled in. */                                                                                           \
    TEXT(SpecialTextNotMapped, 1, 1170)                                                                                \
    TEXT(NoPlaceholder, 3, 1171)                                                                                       \
    TEXT(BeyondFormSize, 4, 1172)                                                                                      \
    TEXT(NotTakenByForm, 1, 1173)                                                                                      \
    TEXT(PlaceholderOnFormAlready, 1, 1174)                                                                            \
    TEXT(OtherJustification, 3, 1175)                                                                                  \
    TEXT(TextElement, 1, 1176)                                                                                         \
    TEXT(SpecialTextElement, 2, 1177)                                                                                  \
    TEXT(ComponentElement, 1, 1178)                                                                                    \
    /* What a record holds that is not converted, and where. */                                                        \
    TEXT(NotConvertedInProject, 3, 1180)                                                                               \
    TEXT(NotConvertedInSymbolLibrary, 2, 1181)                                                                         \
    TEXT(NotConvertedComponentAt, 1, 1182)                                                                             \
    TEXT(HoldsRealFunctionText, 1, 1183)                                                                               \
    TEXT(HoldsText, 1, 1184)                                                                                           \
    TEXT(HoldsNames, 1, 1185)                                                                                          \
    TEXT(HoldsElectricalCharacteristics, 1, 1200) /* record 11 */                                                      \
    TEXT(HoldsAdditionalText, 1, 1201)            /* record 12 */                                                      \
    TEXT(HoldsFunctionText, 1, 1202)              /* record 13 */                                                      \
    TEXT(HoldsEngravingText, 1, 1203)             /* record 14 */                                                      \
    TEXT(HoldsMountingLocation, 1, 1204)          /* record 15 */                                                      \
    /* The connection-point names of record 851 that a device does not get. */                                         \
    TEXT(ConnectionPointNamesNotGiven, 4, 1186)                                                                        \
    TEXT(ConnectionPointNameBeyondPoints, 5, 1187)                                                                     \
    TEXT(FirstConnectionPointNameNotGiven, 2, 1188)                                                                    \
    /* An article of a -22 box after the third of a cable-layout page. */                                              \
    TEXT(BoxArticleIgnored, 3, 1190)                                                                                   \
    /* A value a reader read and did not convert, for another reason than that the new project has */                  \
    /* no place for it (NotConvertedInProject), and what the value is. */                                              \
    TEXT(RecordNotTakenBy, 4, 1191)              /* a record the reader does not take */                               \
    TEXT(ReplacedByLaterRecord, 3, 1192)         /* a later record of the number replaced it */                        \
    TEXT(NotConvertedOfInSymbolLibrary, 3, 1193) /* of a symbol, in a symbol library */                                \
    TEXT(FieldValue, 2, 1194)                    /* "field 5 'X'" */                                                   \
    TEXT(HoldsValue, 1, 1210)                                                                                          \
    TEXT(HoldsField, 1, 1211)                                                                                          \
    TEXT(HoldsArticle, 1, 1212)                                                                                        \
    TEXT(HoldsDeviceTag, 1, 1213)                                                                                      \
    TEXT(HoldsPlcText, 1, 1214)                                                                                        \
    TEXT(HoldsCardText, 1, 1215)                                                                                       \
    TEXT(HoldsDescription, 1, 1216)                                                                                    \
    TEXT(HoldsPlcAddress, 1, 1217)                                                                                     \
    TEXT(HoldsPlant, 1, 1218)                                                                                          \
    TEXT(HoldsLocation, 1, 1219)                                                                                       \
    TEXT(HoldsHeaderText, 1, 1220)                                                                                     \
    TEXT(HoldsPlugType, 1, 1221)                                                                                       \
    TEXT(HoldsParameterValue, 1, 1222)                                                                                 \
    TEXT(HoldsCableDefinition, 1, 1223)                                                                                \
    TEXT(HoldsPlugDefinition, 1, 1224)                                                                                 \
    TEXT(HoldsDeviceTagTexts, 1, 1225)                                                                                 \
    /* What the texts, drawings and pictures of a document hold, as the texts above. */                                \
    TEXT(HoldsPageName, 1, 1250)   /* the page a placeholder text of a table of contents names */                      \
    TEXT(HoldsLinkTarget, 1, 1251) /* a hyperlink's target */                                                          \
    TEXT(HoldsComment, 1, 1252)    /* a hyperlink's comment */                                                         \
    TEXT(HoldsForm, 1, 1253)       /* the form a mounting-plate caption places */                                      \
    /* The project header, the texts it gives main functions by device tag, and the articles the */                    \
    /* project writes for the components that hand them over. */                                                       \
    TEXT(ProjectHeaderOwner, 0, 1260)                  /* "the project header" */                                      \
    TEXT(DeviceTagTextWithoutMainFunction, 4, 1261)    /* no main function has the tag */                              \
    TEXT(DeviceTagTextReplaced, 7, 1262)               /* a later record gives the function a text */                  \
    TEXT(ArticleValueAlreadyHeld, 5, 1263)             /* the project's article keeps its first value */               \
    TEXT(ArticlesOfUnnamedFunction, 2, 1264)           /* what project message 6 names for it */                       \
    TEXT(ArticlesOfUnnamedFunctionHandedOver, 1, 1339) /* the same when no component is known to have handed them */   \
    /* A page as the kind of reader that does not take a record; a problem the old exporter reported */                \
    /* with a name without a folder; the project's own cable, plug and contactor definitions that no */                \
    /* object of the project names, summed up, each with its lines; a form or symbol file that could */                \
    /* not be imported, with the record that named it. */                                                              \
    TEXT(KindPage, 0, 1360)                                                                                            \
    TEXT(OldExporterProblemWithoutFolder, 1, 1361)                                                                     \
    TEXT(OwnDefinitionsNamedByNone, 1, 1362)                                                                           \
    TEXT(OwnDefinitionRecord, 3, 1363)                                                                                 \
    TEXT(FormOfRecordNotImported, 3, 1364)                                                                             \
    TEXT(SymbolFileOfRecordNotImported, 3, 1365)                                                                       \
    /* What the records of a cable or a connection definition line hold. */                                            \
    TEXT(HoldsCrossSection, 1, 1230)                                                                                   \
    TEXT(HoldsSecondValue, 1, 1231)                                                                                    \
    TEXT(HoldsColour, 1, 1232)                                                                                         \
    TEXT(HoldsConnectionText, 1, 1233)                                                                                 \
    TEXT(HoldsCableText, 1, 1234)                                                                                      \
    TEXT(HoldsCableType, 1, 1235)                                                                                      \
    TEXT(HoldsWireCount, 1, 1236)                                                                                      \
    /* Values of terminals, strips, device end terminals and boxes that a later step did not write: */                 \
    /* what a graphical box wrote onto itself when the finishing replaced it by its graphics, and an */                \
    /* article of a -22 box on a page that gave no articles to a cable. */                                             \
    TEXT(NotConvertedGraphicalBoxReplaced, 3, 1240)                                                                    \
    TEXT(BoxArticlesNotOnCableLayout, 3, 1241)                                                                         \
    /* The input's place and cause of the internal check of a terminal's connection points: its */                     \
    /* component type, function definition and symbol. */                                                              \
    TEXT(TerminalConnectionPointsNotTwo, 5, 1242)                                                                      \
    TEXT(TerminalFunctionDefinition, 1, 1243)                                                                          \
    TEXT(TerminalWithoutFunctionDefinition, 0, 1244)                                                                   \
    TEXT(TerminalSymbol, 2, 1245)                                                                                      \
    TEXT(TerminalSymbolNotInLibrary, 2, 1246)                                                                          \
    /* The kinds of component in words, for a record a component does not take: "a terminal strip */                   \
    /* (old symbol -91)". */                                                                                           \
    TEXT(KindOfSymbol, 2, 1300)                                                                                        \
    TEXT(KindText, 0, 1301)                                                                                            \
    TEXT(KindSpecialText, 0, 1302)                                                                                     \
    TEXT(KindCrossSectionPoint, 0, 1303)                                                                               \
    TEXT(KindConnectionPoint, 0, 1304)                                                                                 \
    TEXT(KindConnectionDesignation, 0, 1305)                                                                           \
    TEXT(KindDrawingString, 0, 1306)                                                                                   \
    TEXT(KindDimension, 0, 1307)                                                                                       \
    TEXT(KindGroupBox, 0, 1308)                                                                                        \
    TEXT(KindLocationBox, 0, 1309)                                                                                     \
    TEXT(KindBox, 0, 1310)                                                                                             \
    TEXT(KindMacroBox, 0, 1311)                                                                                        \
    TEXT(KindMountingPlateCaption, 0, 1312)                                                                            \
    TEXT(KindHyperlink, 0, 1313)                                                                                       \
    TEXT(KindBitmap, 0, 1314)                                                                                          \
    TEXT(KindCable, 0, 1315)                                                                                           \
    TEXT(KindConnectionDefinitionLine, 0, 1316)                                                                        \
    TEXT(KindPlugDefinitionText, 0, 1317)                                                                              \
    TEXT(KindTerminalStripDefinitionText, 0, 1318)                                                                     \
    TEXT(KindShield, 0, 1319)                                                                                          \
    TEXT(KindOldLine, 0, 1320)                                                                                         \
    TEXT(KindPlacedSymbol, 0, 1321)                                                                                    \
    TEXT(KindRoutingPoint, 0, 1322)                                                                                    \
    TEXT(KindPotentialArrow, 0, 1323)                                                                                  \
    TEXT(KindDeviceEndTerminal, 0, 1324)                                                                               \
    TEXT(KindTerminalOrPin, 0, 1325)                                                                                   \
    TEXT(KindNotConverted, 0, 1326)                                                                                    \
    /* What becomes of a value of a component other than that the new project has no place for it: */                  \
    /* a later record of another number replaced it, the form or file of a record the component does */                \
    /* not take was taken all the same, the article of a graphical box that the finishing replaced. */                 \
    TEXT(ReplacedByOtherRecord, 4, 1380)                                                                               \
    TEXT(FormTakenWithoutLink, 4, 1381)                                                                                \
    TEXT(FileTakenWithoutLink, 4, 1382)                                                                                \
    TEXT(GraphicalBoxArticleKept, 3, 1383)                                                                             \
    /* A terminal's visible tag that does not fit its name format, with what the terminal shows. */                    \
    TEXT(VisibleTagNotFitting, 4, 1384)                                                                                \
    TEXT(NoVisibleName, 0, 1385)                                                                                       \
    TEXT(VisibleNameShown, 1, 1386)                                                                                    \
    /* A later record of a value that the component keeps from the first record of its number. */                      \
    TEXT(EarlierRecordKept, 4, 1387)                                                                                   \
    /* A cable's full tag that a project naming its cables by their visible tag does not write. */                     \
    TEXT(FullTagNotNamingCable, 4, 1388)                                                                               \
    /* The group key of a component that joins no group. */                                                            \
    TEXT(GroupKeyWithoutBox, 3, 1389)                                                                                  \
    /* A device tag that a later tag record replaced (the device is named by the later one). */                        \
    TEXT(DeviceTagReplaced, 4, 1390)                                                                                   \
    /* Line attributes of a drawing string that no drawing command follows. */                                         \
    TEXT(LineAttributesApplyToNothing, 3, 1391)                                                                        \
    /* A text position that found no text of the placement to move. */                                                 \
    TEXT(PositionMovesNoText, 3, 1392)                                                                                 \
    /* A value that another source gives in its place (a cable's page, the first part of its device): */               \
    /* the record, its value, its owner, the source and the value the source gives. */                                 \
    TEXT(ReplacedBySource, 5, 1410)                                                                                    \
    TEXT(SourceCablePage, 1, 1411)                                                                                     \
    TEXT(SourceFirstPart, 1, 1412)                                                                                     \
    /* A definition of the project header that the new project passes over for another of its name, */                 \
    /* with the values that differ, each with the other's value. */                                                    \
    TEXT(OwnDefinitionPassedOver, 4, 1413)                                                                             \
    TEXT(OwnCableDefinition, 1, 1414)                                                                                  \
    TEXT(OwnPlugDefinition, 1, 1415)                                                                                   \
    TEXT(OwnContactorDefinition, 1, 1416)                                                                              \
    TEXT(SourceCatalogueDefinition, 1, 1417)                                                                           \
    TEXT(SourceEarlierDefinition, 1, 1418)                                                                             \
    TEXT(SourceLaterDefinition, 1, 1419)                                                                               \
    TEXT(ValueWhereOtherGives, 2, 1420)                                                                                \
    TEXT(HoldsWires, 1, 1421)                                                                                          \
    TEXT(HoldsPins, 1, 1422)                                                                                           \
    TEXT(HoldsContacts, 1, 1423)                                                                                       \
    TEXT(HoldsKind, 1, 1424)                                                                                           \
    /* A value beyond what its destination takes, and what stands in its place; a value of which only */               \
    /* a part is taken. */                                                                                             \
    TEXT(ReasonTerminalLevel, 0, 1425)                                                                                 \
    TEXT(ReasonSortIdRange, 1, 1464)                                                                                   \
    TEXT(ReasonDeviceNumberBelowZero, 0, 1465)                                                                         \
    TEXT(ReasonBeyondWholeNumber, 1, 1466)                                                                             \
    TEXT(ReasonUnknownPageFormat, 1, 1426)                                                                             \
    TEXT(RestNotConverted, 4, 1427)                                                                                    \
    TEXT(ReasonOneFormatCharacter, 1, 1428)                                                                            \
    TEXT(ReasonOneTableHeading, 0, 1429)                                                                               \
    TEXT(ReasonTwoTableHeadings, 0, 1430)                                                                              \
    TEXT(ReasonLanguageLetterUnknown, 1, 1431)                                                                         \
    TEXT(ReasonLanguageOfFirstLetter, 1, 1432)                                                                         \
    /* A symbol whose id an earlier symbol of its file has. */                                                         \
    TEXT(SymbolIdTwice, 5, 1433)                                                                                       \
    /* A component of a form whose position lies beyond what a form holds. */                                          \
    TEXT(PlacedAtOrigin, 3, 1434)                                                                                      \
    /* A definition's detail record without a definition of its kind before it. */                                     \
    TEXT(ReasonNoDefinitionBefore, 1, 1435)                                                                            \
    /* The device tag of a mounting-plate caption that its evaluation block does not show. */                          \
    TEXT(ReasonCaptionFormCollectsTexts, 2, 1436)                                                                      \
    /* The sum of the messages of one kind that an operation told more than once (ZefMessageTally): how */             \
    /* many more there were, on how many components and pages and in which lines, and the first in full. */            \
    TEXT(SummedUp, 2, 1327)                                                                                            \
    TEXT(SummedUpWhere, 3, 1328)                                                                                       \
    TEXT(SummedOn, 1, 1329)                                                                                            \
    TEXT(SummedOnOf, 2, 1330)                                                                                          \
    TEXT(SummedOneComponent, 0, 1331)                                                                                  \
    TEXT(SummedComponents, 1, 1332)                                                                                    \
    TEXT(SummedOnePage, 0, 1333)                                                                                       \
    TEXT(SummedPages, 1, 1334)                                                                                         \
    TEXT(SummedIn, 1, 1335)                                                                                            \
    TEXT(SummedLine, 2, 1336)                                                                                          \
    TEXT(SummedLines, 3, 1337)                                                                                         \
    TEXT(SummedAnd, 2, 1338)                                                                                           \
    /* The readers of the heads of forms, macros and symbol files and of the parameters, as the texts of */            \
    /* what they read and did not convert name them ("the form DEMOKL", "the symbol K (number 5)"), and */             \
    /* the kinds of reader in words for a record they do not take. */                                                  \
    TEXT(OwnerForm, 1, 1270)                                                                                           \
    TEXT(OwnerPlotFrame, 1, 1271)                                                                                      \
    TEXT(OwnerMacro, 1, 1272)                                                                                          \
    TEXT(OwnerSymbolFileHeader, 1, 1273)                                                                               \
    TEXT(OwnerSymbol, 2, 1274)                                                                                         \
    TEXT(OwnerProjectParameters, 0, 1275)                                                                              \
    TEXT(OwnerSymbolFile, 1, 1286)                                                                                     \
    TEXT(KindFormHead, 0, 1276)                                                                                        \
    TEXT(KindPlotFrameHead, 0, 1277)                                                                                   \
    TEXT(KindFormFileBeforeHead, 0, 1278)                                                                              \
    TEXT(KindMacroHead, 0, 1279)                                                                                       \
    TEXT(KindMacroFileOutsideMacros, 0, 1280)                                                                          \
    TEXT(KindSymbol, 0, 1281)                                                                                          \
    TEXT(KindSymbolFileOutsideSymbols, 0, 1282)                                                                        \
    /* A form named for a document type that has no kind of form file (the internal check of the */                    \
    /* missing extension stays beside it). */                                                                          \
    TEXT(FormOfTypeWithoutFile, 4, 1283)                                                                               \
    /* A value of a catalogue that an update of its article does not write (the article keeps its */                   \
    /* own), and the values in words. */                                                                               \
    TEXT(UpdateKeepsArticleValue, 4, 1284)                                                                             \
    /* The same, for an article that was there before the import, told to the host's log. */                           \
    TEXT(UpdateLeavesArticleValue, 4, 1400)                                                                            \
    /* A symbol of a symbol file whose number is below 0, named once with its name. */                                 \
    TEXT(SymbolNumberBelowZero, 2, 1401)                                                                               \
    TEXT(ArticleValueDescription, 0, 1285)                                                                             \
    TEXT(ArticleValuePinCount, 0, 1287)                                                                                \
    /* A contactor definition file, and the place in it that takes no record (before the first */                      \
    /* header, or a record that no definition reads). */                                                               \
    TEXT(OwnerContactorDefinitions, 1, 1288)                                                                           \
    TEXT(KindContactorFileOutsideDefinitions, 0, 1289)                                                                 \
    /* A value a reader read and did not convert for the reason given (the text after the semicolon). */               \
    TEXT(NotConvertedBecause, 4, 1340)                                                                                 \
    /* A record without a value that its reader does not take. */                                                      \
    TEXT(RecordWithoutValueNotTaken, 3, 1341)                                                                          \
    /* The values of a contactor definition that its article does not get. */                                          \
    TEXT(OwnerContactorDefinition, 2, 1342)                                                                            \
    TEXT(ReasonLetterCode, 0, 1343)                                                                                    \
    TEXT(ReasonFieldsOfRecord, 1, 1344)                                                                                \
    /* An entry of a cable catalogue whose wire data ends before its wires. */                                         \
    TEXT(CableEntryCutShort, 5, 1345)                                                                                  \
    /* A property placement of a symbol variant by a property name the host does not know. */                          \
    TEXT(ReasonPropertyNameUnknown, 1, 1346)                                                                           \
    /* A parameter whose text holds no number where a number is read. */                                               \
    TEXT(ReasonParameterNotANumber, 0, 1347)                                                                           \
    /* A standard contactor symbol file that the project's first symbol files do not hold. */                          \
    TEXT(ReasonContactorSymbolFileUnknown, 0, 1402)                                                                    \
    /* A contact of a contactor definition that gives no function definition. */                                       \
    TEXT(ReasonContactWithoutFunction, 2, 1348)                                                                        \
    /* A text component that no text record follows. */                                                                \
    TEXT(TextWithoutTextRecord, 0, 1349)                                                                               \
    /* A special text of a form's table layout on a plot frame, which has no table. */                                 \
    TEXT(TableLayoutOnPlotFrame, 1, 1350)                                                                              \
    /* The texts of a symbol library's error list (a symbol's or a variant's). */                                      \
    /* A record that the import acts on wherever it stands (a structure record, a form or file it */                   \
    /* names), where the reader it stands in has no place for it: what the import did with it. The */                  \
    /* first when the reader does not take the record, the others when it takes it and does not write it. */           \
    TEXT(StructureRecordActsEverywhere, 4, 1450)                                                                       \
    TEXT(StructureRecordActsHere, 3, 1451)                                                                             \
    TEXT(FormTakenNoLinkHere, 3, 1452)                                                                                 \
    TEXT(FileCopiedNoLinkHere, 3, 1453)                                                                                \
    /* A page's linked document that the import copies, where the property mapping has no property */                  \
    /* for the link. */                                                                                                \
    TEXT(DocumentCopiedNoPageProperty, 3, 1454)                                                                        \
    /* A problem the old exporter reported about a folder alone, or naming nothing. */                                 \
    TEXT(OldExporterProblemWithFolder, 1, 1455)                                                                        \
    TEXT(OldExporterProblemNamingNothing, 1, 1456)                                                                     \
    /* A text for device tags replaced by a later record's empty one. */                                               \
    TEXT(DeviceTagTextReplacedByEmpty, 6, 1457)                                                                        \
    /* A record that names the plot frame the import takes, or the project's symbol files, wherever it */              \
    /* stands: the first of each pair when the reader does not take it, the second when it takes it and */             \
    /* does not write it. */                                                                                           \
    TEXT(PlotFrameTakenWithoutLink, 4, 1458)                                                                           \
    TEXT(PlotFrameTakenNoLinkHere, 3, 1459)                                                                            \
    TEXT(SymbolFilesActEverywhere, 4, 1460)                                                                            \
    TEXT(SymbolFilesActHere, 3, 1461)                                                                                  \
    /* A description of the project's plants or locations, which the import reads wherever it stands. */               \
    TEXT(DescriptionActsEverywhere, 4, 1462)                                                                           \
    TEXT(DescriptionActsHere, 3, 1463)                                                                                 \
    TEXT(SymbolErrorCableWithoutData, 0, 507)                                                                          \
    TEXT(SymbolErrorComponentFlag112, 0, 2000)                                                                         \
    TEXT(SymbolErrorNoFunctionDefinition, 0, 2001)                                                                     \
    TEXT(SymbolErrorFunctionDefinitionNotInTable, 0, 2002)                                                             \
    TEXT(SymbolErrorVariantTerminalCount, 0, 2003)                                                                     \
    TEXT(SymbolErrorVariantNotConverted, 0, 2004) /* no caller */                                                      \
    TEXT(SymbolErrorTerminalsMatchNeither, 0, 2005)                                                                    \
    TEXT(SymbolErrorTerminalsMatchBoth, 0, 2006)                                                                       \
    TEXT(SymbolErrorNoVariant0, 0, 2007)

namespace ZefMessageId {

#define ZEF_DECLARE_TEXT(name, values, number) constexpr ZefTextNumber<values> name{number};
ZEF_MESSAGE_TEXTS(ZEF_DECLARE_TEXT)
#undef ZEF_DECLARE_TEXT

// Calls visit(name, text) for every text above, in their order, each with its own type.
template <class Visit> void forEachText(Visit&& visit)
{
#define ZEF_VISIT_TEXT(name, values, number) visit(#name, name);
    ZEF_MESSAGE_TEXTS(ZEF_VISIT_TEXT)
#undef ZEF_VISIT_TEXT
}

// The names of the crafts of the fluid power, in their order.
constexpr ZefTextNumber<0> FluidCrafts[] = {CraftHydraulics, CraftPneumatics, CraftLubrication, CraftCooling};

// The text of a problem the old exporter left in a project file (record 997999) by its number
// there: OldExporterProblem plus the number, when the table has a text of that number that the
// file's name fills whole (one value, or none); else none, and the problem is told by
// OldExporterProblemWithoutText.
std::optional<ZefTextNumber<1>> oldExporterProblem(long long problem);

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
