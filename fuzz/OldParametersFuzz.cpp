// Feeds arbitrary bytes as one of the old parameter files of a project through the operations
// of the "ZefImport" interface that read them: the project parameters "projekt.v5s" (read and
// converted into the settings, schemes and layers of the new project, and read for the plot
// frame), the parameter sets "P.LGO_", "P.LGU_" and "P.LGP_" (applied to the placeholder texts
// of the project's report pages and of their forms), the list of symbol files "PRJ_DATA.ASC",
// the form's "defaultMap.lga" (applied to the placeholder texts of a form), and the company's
// Summary list of the symbol mapping (the lines of the input, asked through the import
// utilities and then by a project import). The import may answer false with a message; it must
// never crash, hang, leak or read out of bounds.
//
// The first byte chooses what the rest of the input becomes (its value modulo 7, in the order
// above with the three parameter sets apart); the byte divided by 7 chooses the form's extension
// for "defaultMap.lga" and, for the Summary list, whether a project import follows. Every other
// file is a fixed small one: a project of four pages (a graphical form page and report pages of
// the three parameter-set kinds, each with placeholder texts), the forms they name, the demo's
// parameters, a symbol file of one symbol, and a parameter set of each kind. The mapping list of
// project parameters, a few rows of the placeholder mapping and the user's symbol conversion
// assignment are set once, as a host installation would have them.
//
// Each process works in its own folder under the temporary folder; after each input every
// database the import made is dropped and every file in the folder is removed again.

#include "FuzzFolder.h"

#include "frame/ZefImportHelper.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <confstore/ESettings.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the input becomes.
enum Choice : uint8_t {
    kAsProjectParameters,
    kAsParameterSetO,
    kAsParameterSetU,
    kAsParameterSetP,
    kAsSymbolFileList,
    kAsDefaultMap,
    kAsSummaryList,
    kChoiceCount
};

// A project of four pages: a graphical cable-layout page whose parameter set is P.LGO_, and
// report pages of the old types 7, 8 and 19 (sets P.LGO_, P.LGP_, P.LGU_), each naming the form
// PFORM and holding placeholder texts; its symbol file table names PSYM.
const char* const kProject = "4001 Old parameters of a small project\r\n"
                             "950 PSYM\r\n"
                             "15 Parameter plant\r\n"
                             "901 1\r\n902 27\r\n903 Cable layout\r\n910 PFORM\r\n926 P\r\n"
                             "850 400,400,0,0,-76,0\r\n102 4000,0,1,1,0,0\r\n"
                             "850 1200,800,0,0,-1403,0\r\n-1403 0,3,0,0,W1\r\n"
                             "901 2\r\n902 7\r\n903 Parts list\r\n910 PFORM\r\n924 P:list\r\n"
                             "850 1200,800,0,0,-1601,0\r\n-1601 0,3,0,0,K1\r\n"
                             "850 1200,1200,0,0,-1404,0\r\n-1404 0,3,0,0,X1\r\n"
                             "901 3\r\n902 8\r\n903 Device list\r\n910 PFORM\r\n924 P:devices\r\n"
                             "850 1200,800,0,0,-1405,0\r\n-1405 0,3,0,0,A1\r\n"
                             "901 4\r\n902 19\r\n903 Units\r\n910 PFORM\r\n924 P:units\r\n"
                             "850 1200,800,0,0,-1601,0\r\n-1601 0,3,0,0,U1\r\n";

// A form with a line, a text and placeholder texts of old ids the parameter sets name.
const char* const kForm = "600 3001\r\n601 20240301100000\r\n608 Parameter form\r\n903 Form %1\r\n"
                          "850 800,1200,0,0,-76,0\r\n102 8000,0,1,1,0,0\r\n"
                          "850 1200,800,0,0,-1403,0\r\n-1403 0,3,0,0,W1\r\n"
                          "850 1200,1200,0,0,-1404,0\r\n-1404 0,3,0,0,X1\r\n"
                          "850 1200,1600,0,0,-1601,0\r\n-1601 0,3,0,0,K1\r\n"
                          "850 1200,2000,0,0,-999,0\r\n105 0,3,0,0,Rows\r\n";

// A parameter set: placeholder ids that point at each other, one that maps nowhere and one
// above the placeholder range.
const char* const kParameterSet = "1200 4001\r\n403 404\r\n404 601\r\n601 403\r\n405 77\r\n1013 ABC\r\n";

const char* const kSymbolFileList = "SYMBOL:1\r\nPSYM.ASC\r\n";

// The project's symbol file: one symbol of one variant.
const char* const kSymbolFile = "1000 4000\r\n1004 Parameter symbols\r\n1100 5\r\n1101 K\r\n1102 Coil\r\n"
                                "1103 1\r\n1105 0\r\n1106 200,-200,0,0\r\n1110 2,-100,-100,100,100\r\n"
                                "1111 0,-100,0,1,0,0,0,0,0,0\r\n1150\r\n1151\r\n";

// The form extensions "defaultMap.lga" is tried with (each gives the form's document kind).
const char* const s_formExtensions[] = {"NTK", "NTO", "NTU", "NTP", "NT2", "NTM"};

// The mapping list of old project parameters: every setting type, a setting that is missing,
// one of another type, scheme settings with and without a scheme, the sign of a double, layers,
// a type that does not exist, and targets of the user, the station and the project.
const std::vector<EString> s_projectSettings = {
    L"2101=1,DimensionLog.MeasureValue.ShowUnits",
    L"2102=2,DimensionLog.MeasureValue.Precision",
    L"2103=3,PageBrowserGui.TypeOfSubCounterChars",
    L"2104=4,EsCrossReference.ContactImage.MotorSwitchDisplayBitMask",
    L"2105=5,EsCrossReference.Function.NoOfCrossReferencesInBlock",
    L"2106=6,DimensionLog.DimensionLine.Extension",
    L"2107=7,CableLog.CableManuell.ShieldName",
    L"2108=7,No.Such.Setting",
    L"2109=2,CableLog.CableManuell.ShieldName",
    L"2110=11,CableLog.CableCreateScheme,MergeMainFunctions",
    L"2111=17,PlcProcessor.Scheme,SymbolicAddressFormat.SepDeviceTag",
    L"2112=17,NoSchemeGiven",
    L"2113=20,DimensionLog.DimensionLine.Extension.sign",
    L"2114=20,DimensionLog.DimensionLine.Extension",
    L"2115=20,No.Such.Setting.sign",
    L"2116=20,CableLog.CableManuell.ShieldName.sign",
    L"2117=21,VEMORA460",
    L"2118=21,NOLAYER",
    L"2119=22,VEMORA460,VEMORA461",
    L"2120=9,Not.A.Type",
    L"2121=7,USER.V5ZefImport.FuzzUser",
    L"2122=7,STATION.V5ZefImport.FuzzStation",
    L"2123=7,PROJECT.CableLog.CableManuell.ShieldName",
    L"2124=7",
    L"2125 without an equals sign ; and a comment",
    L"1203=2,DimensionLog.MeasureValue.Precision",
};

// The user's symbol conversion assignment: origin;master library;flag;base file;exchange flag.
const std::vector<EString> s_conversionEntries = {
    L"PSYM;;0;BASE0;1",
    L"ELEKTRO;;0;BASE1;1",
    L"ABC;;0;BASE0;0",
};

// Origin names asked of the Summary list besides the lines of the input.
const wchar_t* const s_origins[] = {L"ELEKTRO", L"ABC", L"ABCX", L"PSYM", L"DIN_SYM", L"Q", L""};

void writeText(const std::string& name, const char* text)
{
    std::ofstream(fuzzfolder::dir() / name, std::ios::binary | std::ios::trunc) << text;
}

// The fixed files of the project folder, each unless the input takes its place.
void writeFixedFiles(const std::string& inputName)
{
    const std::vector<std::pair<std::string, const char*>> files = {
        {"P.ZEF", kProject},       {"PFORM.NT2", kForm},      {"PFORM.NTO", kForm},
        {"PFORM.NTP", kForm},      {"PFORM.NTU", kForm},      {"P.LGO_", kParameterSet},
        {"P.LGU_", kParameterSet}, {"P.LGP_", kParameterSet}, {"PRJ_DATA.ASC", kSymbolFileList},
        {"PSYM.ASC", kSymbolFile},
    };
    for (const auto& file : files)
        if (file.first != inputName)
            writeText(file.first, file.second);
    std::error_code ec;
    if (inputName != "projekt.v5s")
        fs::copy_file(fs::path(ZEF_DEMO_DIR) / "projekt.v5s", fuzzfolder::dir() / "projekt.v5s",
                      fs::copy_options::overwrite_existing, ec);
}

std::vector<EString> linesOf(const uint8_t* data, size_t size)
{
    std::vector<EString> lines(1);
    for (size_t i = 0; i < size; ++i) {
        const wchar_t c = static_cast<wchar_t>(data[i]);
        if (c == L'\n')
            lines.emplace_back();
        else if (c != L'\r')
            lines.back() += c;
    }
    return lines;
}

void importProject(IV5ZefImport& import)
{
    zefimportprojectdata request;
    request.sourceFile = ELocalPath::toModulePath((fuzzfolder::dir() / "P.ZEF").string());
    request.displayName = request.sourceFile;
    request.targetFile = ELocalPath::toModulePath((fuzzfolder::dir() / "new.q7p").string());
    import.importProject(request);
}

// The Summary list is the lines of the input; each base it gives and each origin (fixed ones
// and the lines themselves) is asked through the import utilities.
void askSummaryList(const std::vector<EString>& lines)
{
    ESettings::defineSetting(L"COMPANY.ZefImport.SymbolMapping.Summary", ESettings::TypeString, lines);
    ZefSymbolMappingManager::deinit();
    std::vector<EString> bases;
    ZefImportHelper::getVectorOfBaseSymbolFiles(bases);
    std::vector<EString> origins(std::begin(s_origins), std::end(s_origins));
    origins.insert(origins.end(), bases.begin(), bases.end());
    // Each origin is looked up against every line, so a few lines as origins are enough: all of
    // them would make the run grow with the square of the input.
    origins.insert(origins.end(), lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 16));
    for (const EString& origin : origins) {
        EString database, second, customer;
        bool hasSecond = false;
        ZefImportHelper::getSymbolDBsByOriginSymbolFile(origin, database, second, hasSecond, customer);
        ZefImportHelper::getSymbolDBsByBaseSymbolFile(origin, second, hasSecond);
        ZefImportHelper::getBaseSymbolFileViaConversionAssignment(origin, database);
        bool first = false;
        ZefImportHelper::getSymbolDatabasePath(database, first, hasSecond, origin, L"C:\\VEMORA4\\N", EString());
    }
    if (ZefSymbolMappingManager* manager = ZefSymbolMappingManager::getInstance()) {
        for (const EString& origin : origins) {
            EString base, table, library;
            manager->getNameOfSymbolFileMappingTable(origin, base, table);
            manager->doExchangeSymbols(origin, library);
            manager->getNameOfMasterSymbolBibToEmbed(origin);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_params_fuzz", {});
    ESettings::defineSetting(L"COMPANY.ZefImport.PropertyMapping.PROJECT_SETTINGS", ESettings::TypeString,
                             s_projectSettings);
    ESettings::defineSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries", ESettings::TypeString, {},
                             s_conversionEntries);
    // Placeholder rows of the ids the parameter sets and forms use, for the document kinds of
    // the pages and forms: each id its own property, so that an exchange shows.
    XEsPlaceHolderManager* placeholders = XEsPlaceHolderManager::getInstance();
    for (uint8_t kind : {4, 9, 10, 13, 22, 30})
        for (unsigned id : {403u, 404u, 405u, 601u})
            placeholders->addRow(kind, id,
                                 {DMRelationDescr(static_cast<uint16_t>(20200 + id % 10), 0),
                                  EPropDescr(static_cast<uint16_t>(20000 + id), 0), static_cast<int>(id % 3),
                                  static_cast<int>(id % 5)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t first = size > 0 ? data[0] : 0;
    const Choice choice = static_cast<Choice>(first % kChoiceCount);
    const uint8_t option = first / kChoiceCount;
    std::string inputName;
    switch (choice) {
    case kAsProjectParameters:
        inputName = "projekt.v5s";
        break;
    case kAsParameterSetO:
        inputName = "P.LGO_";
        break;
    case kAsParameterSetU:
        inputName = "P.LGU_";
        break;
    case kAsParameterSetP:
        inputName = "P.LGP_";
        break;
    case kAsSymbolFileList:
        inputName = "PRJ_DATA.ASC";
        break;
    case kAsDefaultMap:
        inputName = "defaultMap.lga";
        break;
    case kAsSummaryList:
        break;
    case kChoiceCount:
        return 0;
    }
    writeFixedFiles(inputName);
    if (!inputName.empty() && !fuzzfolder::writeInput(inputName, data, size, 1))
        return 0;

    fuzzfolder::runImport([&](IV5ZefImport& import) {
        switch (choice) {
        case kAsDefaultMap: {
            const char* extension = s_formExtensions[option % (sizeof(s_formExtensions) / sizeof(s_formExtensions[0]))];
            const std::string name = std::string("FORM.") + extension;
            writeText(name, kForm);
            zefimportformdata request;
            request.formFile = EFileName(ELocalPath::toModulePath((fuzzfolder::dir() / name).string()));
            request.displayName = request.formFile.getFileName(true);
            request.databaseId =
                EsDatabaseInterface::create(ELocalPath::toModulePath((fuzzfolder::dir() / "forms.q7p").string()));
            import.importForm(request);
            break;
        }
        case kAsSummaryList:
            askSummaryList(size > 0 ? linesOf(data + 1, size - 1) : std::vector<EString>());
            if (option & 1)
                importProject(import);
            break;
        case kAsProjectParameters: {
            importProject(import);
            zefprojectsettingsdata settings;
            settings.directory = ELocalPath::toModulePath(fuzzfolder::dir().string());
            import.readProjectFrameData(settings);
            import.clearProjectSettings();
            break;
        }
        default:
            importProject(import);
            break;
        }
    });
    ESettings::removeSetting(L"COMPANY.ZefImport.SymbolMapping.Summary");
    ZefSymbolMappingManager::deinit();
    return 0;
}
