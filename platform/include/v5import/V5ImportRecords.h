#pragma once
// Request records of the host's import interface "ZefImport" (IV5ZefImport). The host fills
// them; the module only reads them, except zefprojectsettingsdata, which readProjectFrameData
// fills. Fields are declared in the order the host lays them out.

#include <appshell/AfActionCallingContext.h>
#include <corekit/EPoint.h>
#include <corekit/EString.h>
#include <sysio/EFileName.h>

#include <cstdint>

class EProgress;

// How parts-management articles are written: 0 create missing articles and leave existing
// ones alone; 1 update existing articles and create none; 2 (and any other value) create
// missing articles and update existing ones.
enum ZefArticleImportMode : int32_t {
    ZefArticleCreateOnly = 0,
    ZefArticleUpdateOnly = 1,
    ZefArticleCreateAndUpdate = 2
};

// Kind of an old macro (32-bit). Logical macros are 1, 2, 3, 4, 5, 9 and 10, page macros 3 and
// 8, the compound macro 7, the group-symbol macro 10; any other value is a graphical macro.
enum ZefMacroType : int32_t { ZefMacroTypeNone = 0 };

// How the article number of a cable is composed: up to three parts, the second and third each
// preceded by its separator when present. Part kinds: 1 cable type, 2 wire-count text,
// 3 cross-section.
struct zefcableartnumformat {
    int32_t firstPart = 1;
    wchar_t secondSeparator = L'\0';
    int32_t secondPart = 0;
    wchar_t thirdSeparator = L'\0';
    int32_t thirdPart = 0;
};

// The plot-frame description of an old project, filled from its old parameters.
struct zefprojectframedata {
    int32_t frameNumber = 0;       // parameter 1203; key of the built-in frame table
    double firstColumnWidth = 0.0; // 1683
    double columnWidth = 0.0;      // 1684, every further column
    int32_t value1685 = 0;         // passed on to the form import
    int32_t columnCount = 0;       // 1687, used when fixedColumnCount is true
    int32_t rowCount = 0;          // 1688; the rows of a frame divided along the page's height
    int32_t value1686 = 0;         // passed on
    double rowHeight = 0.0;        // 1595 times 0.025; > 0 divides the page height into rows
    int32_t value1204 = 0;         // passed on (orientation)
    int32_t value1271 = 0;         // passed on (count)
    wchar_t character = L'0';      // page-format character, passed on
    double value1229 = 0.0;        // 1229 times 0.025, passed on
    bool fixedColumnCount = false; // true: columnCount applies; false: derived from the page width
};

// importProject
struct zefimportprojectdata {
    EString displayName;           // its file-name part replaces "%1!s!" in progress texts and messages
    EString sourceFile;            // the project exchange file; its directory is the old project directory
    EString targetFile;            // the new host project
    EString language;              // handed to the language tool
    EProgress* progress = nullptr; // may be null: no progress is reported
    int32_t shareDivisor = 1;      // each part takes 100.0 / shareDivisor of the caller's progress
    bool masterDataOnly = false;   // import the master data only
    bool createCables = false;     // create cables with the host's cable creator
    bool potentialArrowVariant = false;
    bool normConversion = false; // name appendix and norm conversion of the finished project
    bool fluidUserDefined = false;
    bool takeFrameNumbers = false; // the analyse pass records frame numbers
};

// importForm
struct zefimportformdata {
    bool settingsFromRequest = false; // true: formSetting1/2 are used; false: old parameters 1318/1319
    EString displayName;              // shown unchanged in the progress text
    EFileName formFile;               // the old form file
    EString text;                     // not read by the module
    EString language;
    uint32_t databaseId = 0;  // database that receives the form
    uint8_t documentType = 0; // host document type of the form
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
    uint32_t formSetting1 = 0; // property 13029 of a terminal or plug diagram form
    int32_t formSetting2 = 0;  // property 13027 of a terminal or plug diagram form
};

// importFormWithFrame
struct zefimportframedata {
    EString displayName; // shown unchanged in the progress text
    EFileName formFile;  // the old form or plot-frame file
    EString text;        // not read by the module
    EString language;
    uint32_t databaseId = 0;
    uint8_t documentType = 0;
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
    double scale = 0.0; // scale of the frame
    int32_t frameValue = 0;
    zefprojectframedata frameData; // copied into the importer
};

// importSymbolFile
struct zefimportsymboldata {
    bool offsetFromRequest = false; // true: connectionTextOffset; false: old parameters 1225/1226
    EFileName displayFile;          // its file name is shown in the progress texts
    EFileName symbolFile;           // the old symbol file
    EFileName targetLibrary;        // the host symbol library to create
    EString baseLibraryName;        // name of the standard function-definition table
    EString language;
    EPoint connectionTextOffset; // offset of connection-point texts
    bool replaceLibrary = false; // close and remove an existing library of the target name first
    bool symbolOption = false;   // handed to the creation of every old symbol
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
    bool showFctDefDialog = false; // run the function-definition dialog command afterwards
    AfActionCallingContext callingContext;
};

// importMacro
struct zefimportmacrodata {
    int32_t macroValue = 0; // handed to the new macro
    EString displayName;    // its file name is shown; its extension is the macro's file extension
    EFileName macroFile;    // the old macro file
    EFileName targetFile;   // the host macro file to create
    EFileName macroName;    // its text is the macro's name text
    ZefMacroType macroType = ZefMacroTypeNone;
    uint32_t databaseId = 0; // project database that receives the macro
    EString language;
    bool macroOption = false;
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
};

// importContactorDefinitions
struct zefimportcontactordata {
    EString displayName;     // its file name is shown in the progress texts
    uint32_t databaseId = 0; // project database of the definitions
    char character = 0;      // handed to each contactor definition
    int16_t symbolLibraryId = 0;
    EString contactorFile; // the old contactor definition file
    EString text;          // kept by the importer, not used further
    EString language;
    ZefArticleImportMode importMode = ZefArticleCreateAndUpdate;
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
};

// importCableDefinitions
struct zefimportcabledata {
    EString catalogueFile; // the fixed-layout cable catalogue; its file name is shown
    EString language;
    ZefArticleImportMode importMode = ZefArticleCreateAndUpdate;
    zefcableartnumformat articleNumberFormat;
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
};

// importPlugDefinitions
struct zefimportplugdata {
    EString catalogueFile; // the fixed-layout plug catalogue
    EString language;
    ZefArticleImportMode importMode = ZefArticleCreateAndUpdate;
    EProgress* progress = nullptr;
    int32_t shareDivisor = 1;
};

// readProjectFrameData (filled by the operation)
struct zefprojectsettingsdata {
    EString directory; // the old project directory
    int32_t value = 0; // not read by the module
    zefprojectframedata frameData;
    double scale = 0.0;
    int32_t frameValue = 0;
};
