// The process pass of the project importer, its master data and its completion: last page,
// connection updates, finishing passes, norm conversion, project update, and the removal of
// a half-made project.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "project/ProjectImport.h"

#include "devices/ZefPotentialArrowInstance.h"
#include "document/ZefBitmap.h"
#include "forms/ZefFormular.h"
#include "forms/ZefFormularImport.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOperationProgress.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ZefAnalysedRecordTable.h"
#include "project/ZefFormParameterTable.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/ZefContactorDefinition.h"
#include "symbols/ZefSymbolImport.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <appshell/AfActionCallingContext.h>
#include <appshell/AfActionManager.h>
#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <corekit/EContext.h>
#include <corekit/EStringTokenizer.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <msgchoice/EOkDecision.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFunctionDefinitionLibrary.h>
#include <projmodel/DMProject.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsFileNameUtility.h>
#include <projstore/EsProject.h>
#include <services/IEsConnectionUpdateManager.h>
#include <services/IEsMacro.h>
#include <stockdata/ESRemoveProjectMasterData.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>
#include <sysio/EPathMap.h>
#include <taskmeter/EProgress.h>
#include <v5import/V5ImportRecords.h>

#include <algorithm>
#include <iterator>

// ---------------------------------------------------------------- process pass

bool ProjectImport::process(ZefEntry& entry)
{
    if (!m_bProcessStarted) {
        // The first line of the file is the header record: it creates the project object.
        m_bProcessStarted = true;
        ZefProject* project = m_projectManager.createZefProject(this, m_lDatabaseId, m_hProject);
        if (project) {
            project->setSymbolFilePaths(m_vecSymbolFilePaths);
            project->setCreateCables(m_bCreateCables);
            project->setNormConversion(m_bNormConversion);
            const EString directory = getFileName().getDir();
            project->loadPlugCatalogue(directory);
            project->loadCableCatalogue(directory);
        }
        m_pCurrentReceiver = &m_projectManager;
        return true;
    }
    ZefProject* project = m_projectManager.getCurrentProject();
    checkAnalysedNumbers(entry);
    switch (entry.getRecordNumber()) {
    case 850: {
        const bool ok = m_pageManager.importPage(project) && importCurrentComponent() && createComponent(entry);
        // The component reads its own record 850.
        m_pCurrentReceiver = componentReceiver();
        m_pCurrentReceiver->addEntry(entry);
        return ok;
    }
    case 901: {
        const bool ok = closeCurrentPage() && m_pageManager.createZefPage(project) != nullptr;
        m_pCurrentReceiver = &m_pageManager;
        m_pageManager.addEntry(entry);
        return ok;
    }
    case 940:
        return true;
    case 202:
        copyReferencedFile(entry.getField(4), true);
        if (m_pCurrentReceiver)
            m_pCurrentReceiver->addEntry(entry);
        return true;
    case 203001:
        copyReferencedFile(entry.getField(0), false);
        if (m_pCurrentReceiver)
            m_pCurrentReceiver->addEntry(entry);
        return true;
    default:
        if (m_pCurrentReceiver)
            m_pCurrentReceiver->addEntry(entry);
        return true;
    }
}

// The numbers that only the silent analyse pass takes (the records of the analysed-record table:
// the structure values, the kind of a strip, the number of a plant or location) are told here,
// where the reader's messages are shown.
void ProjectImport::checkAnalysedNumbers(const ZefEntry& entry)
{
    if (const ZefReaderRow* row = g_zefAnalysedRecordTable.find(entry.getRecordNumber()))
        entry.checkNumberField(zefAnalysedNumberField(*row));
}

void ProjectImport::afterProcess() { ZefPotentialArrowInstance::s_ipNamesToShorten.clear(); }

void ProjectImport::copyReferencedFile(const EString& oldName, bool isBitmap)
{
    ZefBitmap::copyReferencedFile(oldName, getFileName().getDir(), m_lDatabaseId, isBitmap);
}

// ---------------------------------------------------------------- master data

namespace {

// Whether a library of that name may still be embedded: not when the project already has it.
bool canEmbedSymbolLibrary(const ProjectHandle& project, const EString& fileName)
{
    DMTransactionHelper transaction(true);
    std::uint16_t index = 0;
    const bool known = DMProject::getSymbolLibraryIndex(project, fileName, index) &&
                       DMProject::getSymbolLibraryDatabase(project, index) != DB_ID_NONE;
    transaction.commit();
    return !known;
}

// A library that cannot be embedded is shown to the user and reported as an error: the
// project loses the symbols it would have given.
void showLibraryNotEmbedded(const EString& fullName)
{
    const EString text = ZefErrorManager::text(ZefMessageId::SymbolLibraryNotEmbedded, fullName);
    eOkDecision(text, L"warning...", 0, 0, EString(), 0, 64, -1);
    ZefMessages::tell(ZefMessageId::SymbolFileNotImported, EFileName(fullName).getFileName(true));
}

// The base symbol library of the project, when it has none yet: the base name (property 15014)
// that the project's library of that name gives.
void setBaseSymbolLibraryName(DbDatabaseId database, const ProjectHandle& project, const EString& libraryName)
{
    DMSettingNodeHandle node(database, EString());
    if (!node.getStringSetting(L"TrDMProject.BaseSymbolLibraryName").isEmpty())
        return;
    DMTransactionHelper transaction(true);
    std::uint16_t index = 0;
    if (DMProject::getSymbolLibraryIndex(project, libraryName, index)) {
        const SymbolLibraryHandle library =
            DMSymbolLibrary::getSymbolLibrary(DMProject::getSymbolLibraryDatabase(project, index));
        EString baseName;
        if (library.isValid() && library.getProperty(EPropDescr(ZefPropertyId::BaseSymbolLibraryName, 0), baseName) &&
            !baseName.isEmpty())
            node.setStringSetting(L"TrDMProject.BaseSymbolLibraryName", baseName);
    }
    transaction.commit();
}

// An old symbol file of the project read into a new library beside the project and embedded
// in it. A file that cannot be found is shown to the user and reported (message 585), as is a
// library that cannot be made or filled, or that holds no symbol or fewer than the file
// announces, which is not embedded: either way the project loses the file's symbols, and the
// import is no success. Something of the file's name that is there but cannot be read (a folder,
// a file the user may not read) is taken: its reader tells why. A file that is not found is told
// with the record that named it (namedBy), where it is known.
void importOldSymbolFile(DbDatabaseId database, const EFileName& targetFile, const EString& oldDirectory,
                         const EString& symbolDirectory, const EString& name, const EString& origin, bool secondSet,
                         const ZefSymbolFileOrigin& namedBy)
{
    EFileName symbolFile(oldDirectory + L"\\" + name + L".ASC");
    if (!ZefFileAccess::isThere(symbolFile))
        symbolFile = EFileName(symbolDirectory + L"\\" + name + L".ASC");
    if (!ZefFileAccess::isThere(symbolFile)) {
        ProjectImport::showSymbolFileNotFound((name + L".ASC").c_str());
        const EString fileName = EFileName(name + L".ASC").getFileName(true);
        if (namedBy.place.isEmpty())
            ZefMessages::tell(ZefMessageId::SymbolFileNotImported, fileName);
        else
            ZefMessages::tell(ZefMessageId::SymbolFileOfRecordNotImported, fileName,
                              EString::number(static_cast<long long>(namedBy.record)), namedBy.place);
        return;
    }
    // The library's file name is the old file's name: a name that would leave the project's
    // library folder is not used as one.
    const EString libraryName = EFileName(name).getFileName(true);
    zefimportsymboldata request;
    request.offsetFromRequest = false;
    request.displayFile = EFileName(origin);
    request.symbolFile = symbolFile;
    // The project's folder of embedded libraries: the target's name (without the project
    // extension when it has it) with the extension of file type 23.
    EString projectName = targetFile.getFullName();
    const EString projectExtension = EsFileNameUtility::getDotExtension(7);
    if (projectName.upper().endsWith(projectExtension.upper()))
        projectName.erase(projectName.size() - projectExtension.size());
    request.targetLibrary = EFileName(projectName + EsFileNameUtility::getDotExtension(23) + L"\\" + libraryName);
    request.connectionTextOffset = EPoint(2.3, 1.3);
    request.replaceLibrary = false;
    request.symbolOption = secondSet;
    request.progress = nullptr;
    request.shareDivisor = 0;
    request.showFctDefDialog = false;

    ZefSymbolImport importer(request, ZefSymbolMappingManager::getInstance()->getNameOfBaseFile(origin), false);
    ZefLanguageMap::initMapTable();
    importer.analyseFile();
    AfActionCallingContext context;
    if (!importer.createSymbolLibrary(EFileName(origin))) {
        ZefMessages::tell(ZefMessageId::SymbolFileNotImported, EFileName(origin).getFileName(true));
        return;
    }
    if (!importer.finish(false, &context)) {
        // A file that cannot be read (or not to its end) gives a library of part of it or of
        // nothing: it is neither embedded nor left in the project's library folder.
        ZefMessages::tell(ZefMessageId::SymbolFileNotImported, EFileName(origin).getFileName(true));
        importer.discardLibrary();
        return;
    }
    if (!importer.gaveItsSymbols()) {
        // A file that gives no symbol (an empty file, a text, random bytes) would be embedded
        // as an empty library, a file cut short as one without its last symbols: the project
        // would lose the file's symbols without a word. It is told as the symbol-file import
        // tells it, and as a symbol file that could not be imported; its library is neither
        // embedded nor saved.
        ZefMessages::tell(ZefMessageId::SymbolFileNotImported, symbolFile.getFileName(true));
        importer.discardLibrary();
        return;
    }
    const EString libraryFileName = request.targetLibrary.getFileName(false);
    DMTransactionHelper transaction(false);
    EsProject::registerSymbolLibrary(database, libraryFileName, -1);
    transaction.commit();
    DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(database, libraryFileName,
                                                            static_cast<DbDatabaseId>(importer.getDatabaseId()));
}

// The symbol files of the project's table, set 0 first, slots ascending: each used slot gets
// its library id in the symbol mapping, the master library or exchange library that the
// mapping names for it is embedded (an old symbol file without a master library is read into
// a library of its own), and an exchange library's mapping table is registered.
void importSymbolFiles(EProgress* progress, DbDatabaseId database, const EFileName& targetFile,
                       const EString& oldDirectory, const EString (&symbolFiles)[2][8],
                       const ZefSymbolFileOrigin (&namedBy)[2][8], std::vector<EString>& symbolFilePaths)
{
    const EString symbolDirectory =
        EPathMap::substitutePath(ESettings::getStringSetting(ZefSettingKeys::kOldSymbolFileFolder, 0));
    const ProjectHandle project = DMProject::getProject(database);
    ZefImportHelper::m_readSymbolFilePaths(oldDirectory, symbolFilePaths);
    ZefSymbolMappingManager* mapping = ZefSymbolMappingManager::getInstance();
    mapping->setProjectHandle(project);

    // Every used slot gets the next library id; an exchange library embedded for it takes
    // one more.
    std::int16_t libraryCounter = 0;
    for (int row = 0; row < 2; ++row) {
        for (int slot = 0; slot < 8; ++slot) {
            const EString& name = symbolFiles[row][slot];
            if (name.isEmpty())
                continue;
            ++libraryCounter;
            mapping->addOldFileIdToNewFileIdMapping({slot, row}, libraryCounter);
            if (row == 0 && ZefContactorDefinition::getStdSchuetzSymboldatei().isEmpty())
                ZefContactorDefinition::setStdSchuetzSymboldatei(name);
            const std::size_t pathIndex = static_cast<std::size_t>(row * 8 + slot);
            const EString origin = pathIndex < symbolFilePaths.size() ? symbolFilePaths[pathIndex] : name;

            const EFileName master = mapping->getNameOfMasterSymbolBibToEmbed(origin);
            if (master.isEmpty()) {
                importOldSymbolFile(database, targetFile, oldDirectory, symbolDirectory, name, origin, row == 1,
                                    namedBy[row][slot]);
            } else if (!EsProject::embedSymbolLibrary(database, master.getFileName(false), -1, master.getDir())) {
                showLibraryNotEmbedded(master.getFullName());
            }

            EString exchangeLibrary;
            if (mapping->doExchangeSymbols(origin, exchangeLibrary)) {
                const EFileName exchange(exchangeLibrary);
                bool embedded = false;
                if (canEmbedSymbolLibrary(project, exchange.getFileName(false))) {
                    embedded =
                        EsProject::embedSymbolLibrary(database, exchange.getFileName(false), -1, exchange.getDir());
                    if (!embedded)
                        showLibraryNotEmbedded(exchange.getFullName());
                }
                DMTransactionHelper transaction(true);
                std::uint16_t index = 0;
                if (DMProject::getSymbolLibraryIndex(project, exchange.getFileName(false), index))
                    mapping->initSymbolFileMapping(origin, libraryCounter, static_cast<std::int16_t>(index));
                transaction.commit();
                if (embedded)
                    ++libraryCounter;
            }
            if (progress)
                progress->step(100);
            setBaseSymbolLibraryName(database, project, name);
        }
    }
}

// The contacts of the project's contactor definitions are drawn from the standard contactor
// symbol file: parameter 1353, else the first symbol file of set 0. A parameter that names no
// symbol file of set 0 (FIRST_SET) is named: no contact finds its symbol there.
void setContactorSymbolFile(const EString (&firstSet)[8])
{
    EString contactorSymbolFile;
    if (!ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ContactorSymbolFile, contactorSymbolFile))
        contactorSymbolFile.clear();
    if (!contactorSymbolFile.isEmpty() &&
        std::find(std::begin(firstSet), std::end(firstSet), contactorSymbolFile) == std::end(firstSet))
        ZefSettings::s_ZefProjectParam.nameNotConverted(ZefOldParameter::ContactorSymbolFile,
                                                        ZefMessageId::ReasonContactorSymbolFileUnknown);
    ZefContactorDefinition::setStdSchuetzSymboldatei(contactorSymbolFile);
}

} // namespace

namespace {

// A station directory of old files, its path variables expanded.
EString stationDirectory(const wchar_t* key) { return EPathMap::substitutePath(ESettings::getStringSetting(key, 0)); }

// The file of that name in the old project directory, else in the fallback directory; empty
// when neither holds it.
EFileName findOldFile(const EString& fileName, const EString& oldDirectory, const EString& fallbackDirectory)
{
    EFileName inProject(oldDirectory + L"\\" + fileName);
    if (inProject.findFile())
        return inProject;
    EFileName inFallback(fallbackDirectory + L"\\" + fileName);
    if (inFallback.findFile())
        return inFallback;
    return EFileName();
}

} // namespace

void ProjectImport::importPlotFrames(EProgress* progress, const EString& oldDirectory, const zefprojectframedata& frame)
{
    const EString frameDirectory = stationDirectory(ZefSettingKeys::kOldFrameFolder);
    for (const EString& name : m_setPlotFrames) {
        EFileName file = findOldFile(name + L".EXP", oldDirectory, frameDirectory);
        if (file.isEmpty())
            file = EFileName(oldDirectory + L"\\" + name + L".EXP");
        ZefFormularImport reader(file, frame.value1271, frame.character, progress, m_lDatabaseId, 255);
        ZefLanguageMap::initMapTable();
        if (!reader.readFile())
            ZefMessages::tell(ZefMessageId::PlotFrameNotImported, file.getFileName(true));
    }
}

bool ProjectImport::loadMappedHostForms(const EString& oldFormName, unsigned char documentType)
{
    auto mapped = m_mapFormMapping.find(oldFormName);
    if (mapped == m_mapFormMapping.end() || mapped->second.isEmpty())
        return false;
    AfInterfaceSmartPtr<IEsMacro> macro(L"Macro", L"ProjectImport", 2560);
    if (macro.isNull())
        return false;
    bool loaded = false;
    EString hostFormDirectory;
    ZefImportHelper::GetBasePath(hostFormDirectory, 82);
    std::vector<int> formTypes;
    if (documentType == 25)
        formTypes = {EsFileNameUtility::getFormType(25)};
    else
        formTypes = {EsFileNameUtility::getFormType(10), EsFileNameUtility::getFormType(27)};
    try {
        for (int formType : formTypes) {
            EFileName file(hostFormDirectory + L"\\" + mapped->second + EsFileNameUtility::getDotExtension(formType));
            if (!file.findFile())
                continue;
            EsKqfContext context;
            macro->setDatabase(m_lDatabaseId);
            DMTransactionHelper transaction(false);
            macro->loadFormFile(file, context);
            transaction.commit();
            loaded = true;
        }
    } catch (EBaseException& e) {
        // The remaining host forms of this form are not loaded.
        e.fixMessage();
    }
    return loaded;
}

void ProjectImport::importForms(EProgress* progress, const EString& oldDirectory, const zefprojectframedata& frame)
{
    const EString formDirectory = stationDirectory(ZefSettingKeys::kOldFormFolder);
    // The old forms for which the mapping loaded host forms (of the form's type and of its
    // companion type): their records come in name order, the type 10 or 25 one first.
    std::set<EString> hostFormsLoaded;
    // The files found in neither place, told once: a form named for a type and its companion type
    // (a terminal diagram's, 9 and 28) is one file.
    std::set<EString> filesMissing;
    for (const ZefFormRecord& record : m_setForms) {
        const unsigned char type = static_cast<unsigned char>(record.documentType);
        const EString name = formNameOfRecord(record);
        const EString extension = ZefFormular::getExtensionFromDocumentType(type);
        if (extension.isEmpty())
            // The internal check of the missing extension names no input: the record that
            // names the form does.
            ZefMessages::tell(ZefMessageId::FormOfTypeWithoutFile,
                              EString::number(static_cast<long long>(record.record)), record.place, name,
                              EString::number(static_cast<long long>(record.documentType)));
        EFileName file = findOldFile(name + L"." + extension, oldDirectory, formDirectory);
        // A terminal diagram without a form of its own is read from an interconnection
        // diagram's form.
        if (file.isEmpty() && type == 9)
            file =
                findOldFile(name + L"." + ZefFormular::getExtensionFromDocumentType(11), oldDirectory, formDirectory);
        if ((type == 10 || type == 25) && loadMappedHostForms(name, type))
            hostFormsLoaded.insert(name);
        if (file.isEmpty()) {
            // A form found in neither place loses its graphics and texts: the reader names the
            // missing file (in the old project directory) and the form is reported, unless host
            // forms of the mapping stand in for it.
            if (hostFormsLoaded.count(name) != 0)
                continue;
            file = EFileName(oldDirectory + L"\\" + name + L"." + extension);
            if (!filesMissing.insert(file.getFullName()).second)
                continue;
            ZefFormularImport reader(file, frame.value1271, L'0', progress, m_lDatabaseId, type);
            if (!reader.readFile())
                reportFormNotImported(record, file);
            continue;
        }
        ZefFormularImport reader(file, frame.value1271, L'0', progress, m_lDatabaseId, type);
        ZefLanguageMap::initMapTable();
        reader.analyseFile();
        if (!reader.readFile())
            reportFormNotImported(record, file);
    }
}

// The form a record names; a title page's is the one the new project's title-page setting names,
// and, where the setting names none, the one the page names: an empty name is no file.
EString ProjectImport::formNameOfRecord(const ZefFormRecord& record) const
{
    if (record.documentType != 17)
        return record.name;
    const EString setting = DMSettingNodeHandle(static_cast<DbDatabaseId>(m_lDatabaseId), EString())
                                .getStringSetting(L"FormGeneratorGui.KqfForm_TITLEPAGE.FormName");
    return setting.isEmpty() ? record.name : setting;
}

// A form that could not be imported is an error, told with the record (or parameter) that named
// it and where, when it is known.
void ProjectImport::reportFormNotImported(const ZefFormRecord& record, const EFileName& file)
{
    if (record.place.isEmpty())
        ZefMessages::tell(ZefMessageId::FormNotImported, file.getFileName(true));
    else
        ZefMessages::tell(ZefMessageId::FormOfRecordNotImported, file.getFileName(true),
                          EString::number(static_cast<long long>(record.record)), record.place);
}

void ProjectImport::showSymbolFileNotFound(const wchar_t* fileName)
{
    EString text(L"Die Symboldatei <%s> wurde nicht gefunden \n\nSuchreihenfolge: \n\n1. Das Verzeichnis der "
                 L"ZEF-Datei\n2. Das unter Settings->STATION->V5ZefImport->V5ZEF_SYMBOLFILE_DIRECTORY\neingestellte "
                 L"Verzeichnis");
    text.replaceSubstr(L"%s", fileName ? EString(fileName) : EString(), true, false);
    eOkDecision(text, L"Symboldatei importieren...", 1, 1, EString(), 0, 64, -1);
}

bool ProjectImport::importMasterData(EProgress* progress, const EString& displayName, double share,
                                     const EFileName& sourceFile)
{
    const EString oldDirectory = sourceFile.getDir();
    const EString documentDirectory = EsProject::getDocumentDirectory(static_cast<DbDatabaseId>(m_lDatabaseId));
    registerParameterFormsAndFrame();
    if (progress)
        progress->beginPart(
            share,
            ZefOperationProgress::title(ZefMessageId::ProgressMasterData, EFileName(displayName).getFileName(true)),
            100 * countMasterDataUnits());
    if (!embedFunctionDefinitionLibrary(progress))
        return false;
    if (progress)
        progress->step(100);
    setContactorSymbolFile(m_aSymbolFiles[0]);
    importSymbolFiles(progress, static_cast<DbDatabaseId>(m_lDatabaseId), m_targetFile, oldDirectory, m_aSymbolFiles,
                      m_aSymbolFileOrigins, m_vecSymbolFilePaths);

    // Plot frames and forms: each reader steps its own unit of the part.
    zefprojectframedata frameData;
    double scale = 0.0;
    int frameValue = 0;
    ZefSettings::getFrameData(frameData, scale, frameValue);
    importPlotFrames(progress, oldDirectory, frameData);
    importForms(progress, oldDirectory, frameData);

    copyLinkedDocuments(progress, oldDirectory, documentDirectory);
    if (progress)
        progress->endPart();
    return true;
}

// The default plot frame (parameter 1201) when no page named one, and the forms the form
// parameters of the old project name.
void ProjectImport::registerParameterFormsAndFrame()
{
    EString frame;
    if (m_sDefaultPlotFrame.isEmpty() && ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlotFrame, frame))
        registerPlotFrame(frame);
    for (std::size_t i = 0; i < g_zefFormParameterTableSize; ++i) {
        const ZefFormParameterRow& row = g_zefFormParameterTable[i];
        EString name;
        if (ZefSettings::s_ZefProjectParam.getValue(row.parameter, name) && !name.isEmpty())
            m_setForms.insert(ZefFormRecord{name, row.hostDocumentType, row.oldType, row.parameter,
                                            ZefErrorManager::text(ZefMessageId::OwnerProjectParameters)});
    }
}

// One unit of progress for the function-definition library and one for each symbol file, plot
// frame, form and document.
int ProjectImport::countMasterDataUnits() const
{
    int units = 1 + static_cast<int>(m_setPlotFrames.size() + m_setForms.size() + m_vecDocuments.size());
    for (const auto& row : m_aSymbolFiles)
        for (const EString& name : row)
            if (!name.isEmpty())
                ++units;
    return units;
}

// The host's standard function-definition library goes into the project; when it cannot, the
// user is warned (text 127) and the part of the progress ends.
bool ProjectImport::embedFunctionDefinitionLibrary(EProgress* progress)
{
    const EString libraryName = DMFunctionDefinitionLibrary::getStandardFctDefLibName();
    if (!EsProject::embedFunctionDefinitionLibrary(static_cast<DbDatabaseId>(m_lDatabaseId), libraryName)) {
        const EString text = ZefErrorManager::text(ZefMessageId::FunctionDefinitionLibraryNotEmbedded, libraryName);
        eOkDecision(text, L"warning...", 0, 0, EString(), 0, 64, -1);
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::FatalError);
        if (progress)
            progress->endPart();
        return false;
    }
    DMTransactionHelper transaction(true);
    std::uint8_t index = 0;
    if (DMProject::getFctDefLibraryIndex(DMProject::getProject(m_lDatabaseId), libraryName, index))
        s_fctDefLibraryIndex = index;
    else
        zefAssertTrace(L"0", L"ProjectImport", 2211);
    transaction.commit();
    return true;
}

// Linked documents go into the project's document folder.
void ProjectImport::copyLinkedDocuments(EProgress* progress, const EString& oldDirectory,
                                        const EString& documentDirectory)
{
    for (const EString& document : m_vecDocuments) {
        if (!ZefBitmap::staysInsideFolder(document)) {
            ZefMessages::tell(ZefMessageId::FileNameLeadsOut, document);
        } else {
            // A missing source is passed over silently, as linked documents are optional.
            const EFileName source(oldDirectory + L"\\" + document);
            if (source.existFile())
                ZefBitmap::copyIntoProject(source, EFileName(documentDirectory + L"\\" + source.getFileName(true)));
        }
        if (progress)
            progress->step(100);
    }
}

// ---------------------------------------------------------------- completion

// The parts of the completion's progress after the page pass, each the title with its number;
// the one place that asks whether there is a progress object (without one, nothing is shown).
struct ProjectImport::CompletionParts {
    EProgress* progress;
    double share;
    EString title;

    void begin(const wchar_t* number) const
    {
        if (progress)
            progress->beginPart(share, title + number);
    }
    void end() const
    {
        if (progress)
            progress->endPart();
    }
    // A stop the user asked for (as after Ctrl-C).
    bool canceled() const { return progress && progress->canceled(); }
    // The module's title, which a host's work is handed along with the progress.
    EString moduleTitle() const
    {
        return progress ? ZefErrorManager::text(ZefMessageId::ProgressFinishingProject) : EString();
    }
};

bool ProjectImport::importPagesAndFinish(EProgress* progress, double share, const EString& title)
{
    m_pPageFinishProgress = progress;
    const CompletionParts parts{progress, share, title};
    bool result = false;
    try {
        // The last page fails the import like any failed page.
        result = processFile(-1) && closeCurrentPage() && runFinishingPasses(parts);
        if (result) {
            runNormConversion(parts);
            updateConnectionsAtTheEnd(parts);
        }
    } catch (...) {
        // A host exception or any other: the half-made project goes, and the exception with it.
        m_pCurrentReceiver = nullptr;
        removeHalfMadeProject();
        ZefMessages::tell(ZefMessageId::ImportOfPartFailed, title);
        throw;
    }
    m_pCurrentReceiver = nullptr;
    if (result)
        runProjectUpdateAction();
    return result;
}

bool ProjectImport::closeCurrentPage()
{
    ZefProject* project = m_projectManager.getCurrentProject();
    return m_projectManager.import(m_targetFile) && m_pageManager.importPage(project) && importCurrentComponent() &&
           m_pageManager.finishPage(m_pPageFinishProgress);
}

bool ProjectImport::runFinishingPasses(const CompletionParts& parts)
{
    parts.end(); // the part of the page pass
    parts.begin(L" [1]");
    m_projectManager.updateConnections(parts.progress, false);
    parts.end();
    m_projectManager.finishProject(parts.progress, parts.share, parts.title);
    // A finishing that was asked to stop is a cancelled import, like a cancelled page pass:
    // nothing more is done to the project.
    return !parts.canceled();
}

ProjectImport::NormConversion ProjectImport::normConversionOf(bool asked, const ZefBaseParam& parameters)
{
    if (!asked)
        return NormConversion::NotAsked;
    return ZefOldParameter::forbidsNormConversion(parameters) ? NormConversion::Forbidden : NormConversion::Allowed;
}

ProjectImport::NormConversion ProjectImport::normConversion() const
{
    return normConversionOf(m_bNormConversion, ZefSettings::s_ZefProjectParam);
}

void ProjectImport::runNormConversion(const CompletionParts& parts)
{
    const NormConversion conversion = normConversion();
    if (conversion == NormConversion::NotAsked)
        return;
    parts.begin(L" [26]");
    if (conversion == NormConversion::Forbidden) {
        ZefMessages::tell(ZefMessageId::NormConversionForbidden, m_targetFileCopy.getFullName());
    } else {
        ZefImportHelper::doAutomaticNormConversion(m_hProject, m_targetFileCopy.getFullName(), parts.progress,
                                                   parts.moduleTitle());
    }
    parts.end();
}

void ProjectImport::updateConnectionsAtTheEnd(const CompletionParts& parts)
{
    parts.begin(L" [27]");
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> manager(L"IEsConnectionUpdateManager", L"ProjectImport", 2807);
    if (manager.isValid()) {
        try {
            EContext context;
            manager->updateConnections(m_lDatabaseId, &context);
        } catch (EBaseException& e) {
            e.fixMessage();
        }
    }
    parts.end();
}

void ProjectImport::removeHalfMadeProject()
{
    if (!hasDatabase())
        return;
    EsProject::closeProjectHierarchy(static_cast<DbDatabaseId>(m_lDatabaseId));
    EsProject::removeProjectHierarchy(m_targetFile.getFullName(), true);
    m_lDatabaseId = 0xFFFFFFFEu;
    m_hProject = ProjectHandle();
}

void ProjectImport::runProjectUpdateAction()
{
    AfAction* action = AfActionManager::getInstance()->findAction(L"XPrjActionProjectUpdate", true);
    if (!action)
        return;
    // The action is handed the project file that is written: the target, given the project
    // extension only when its name does not end in it already.
    EString projectFile = m_targetFile.getFullName();
    const EString extension = EsFileNameUtility::getDotExtension(7);
    if (!projectFile.upper().endsWith(extension.upper()))
        projectFile += extension;
    AfActionCallingContext context;
    context.addParameter(projectFile, EString());
    action->execute(context);
}

bool ProjectImport::finishMasterDataImport()
{
    try {
        m_projectManager.finishProject(nullptr, 0.0, EString());
        m_pCurrentReceiver = nullptr;
        {
            DMTransactionHelper transaction(false);
            m_hProject.setProperty(EPropDescr(ZefPropertyId::ProjectState, 0), 2);
            transaction.commit();
        }
        DMSettingNodeHandle(static_cast<DbDatabaseId>(m_lDatabaseId), EString())
            .setUIntSetting(L"PageBrowserGui.TypeOfSubCounterChars", 2);
        runProjectUpdateAction();
        return true;
    } catch (EBaseException& e) {
        removeHalfMadeProject();
        // The message names the project whose import failed (an empty name read "The import of  failed.").
        ZefMessages::tell(ZefMessageId::ImportFailed, m_targetFile.getFileName(true));
        throw;
    }
}

void ProjectImport::removeUnusedMasterData(const EFileName& sourceFile, double share)
{
    // The symbol libraries made from the project's symbol files are the master data the project
    // may no longer use.
    std::vector<EString> paths;
    ZefImportHelper::m_readSymbolFilePaths(sourceFile.getDir(), paths);
    std::set<ESMasterDataEntry> entries;
    ZefSymbolMappingManager* mapping = ZefSymbolMappingManager::getInstance();
    for (int row = 0; row < 2; ++row) {
        for (int slot = 0; slot < 8; ++slot) {
            const std::size_t index = static_cast<std::size_t>(row * 8 + slot);
            if (m_aSymbolFiles[row][slot].isEmpty() || index >= paths.size())
                continue;
            ZefSymbolConversionAssignment assignment;
            mapping->getSymbolDBsByOriginSymbolFile(paths[index], assignment);
            if (!assignment.m_bFound)
                continue;
            for (const EString& library : {assignment.m_sMasterLibrary, assignment.m_sTargetName}) {
                if (library.isEmpty())
                    continue;
                ESMasterDataEntry entry(EString(), 2, 0);
                entry.setName(EFileName(library).getFileName(false));
                entries.insert(entry);
            }
        }
    }
    EProgress progress(L"EnhancedProgress");
    if (entries.empty()) {
        progress.beginPart(share, EString(), 1);
        progress.step(1);
        progress.endPart();
        return;
    }
    progress.setTitle(ZefErrorManager::text(ZefMessageId::ProgressRemovingMasterData, sourceFile.getFileName(false)));
    ESRemoveProjectMasterData(m_targetFile.getFullName()).removeUnusedMasterDataItems(entries, &progress, share);
}

// ---------------------------------------------------------------- components

bool ProjectImport::importCurrentComponent()
{
    return m_compManager.import(m_pageManager.getCurrentPage(), m_lDatabaseId);
}

bool ProjectImport::createComponent(ZefEntry& entry)
{
    return m_compManager.createZefComp(m_pageManager.getCurrentPage(), entry) != nullptr;
}

ZefBaseManager* ProjectImport::componentReceiver() { return &m_compManager; }
