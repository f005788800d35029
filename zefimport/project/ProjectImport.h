#pragma once
// ProjectImport: the reader of one old project exchange file and the driver of its whole
// conversion into a new host project. The analyse pass only collects what the rest needs
// (structure mode, symbol files, forms and plot frames, plants and locations, linked
// documents, strip tags); between the passes the new project is created and given its master
// data; the process pass builds the project object, the pages and their components; the
// completion finishes the project.

#include "symbols/MultiPartComponentList.h"
#include "document/ZefCompManager.h"
#include "forms/ZefOneFormAnalyseInfo.h"
#include "frame/BaseParser.h"
#include "frame/ZefRecordsRead.h"
#include "project/ZefPageManager.h"
#include "project/ZefProjectManager.h"

#include <corekit/EMultiLangString.h>
#include <projmodel/ProjectHandle.h>
#include <storeids/DbObjectId.h>
#include <sysio/EFileName.h>
#include <v5import/V5ImportRecords.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

class DMProjectStructure;
class EProgress;
class ZefBaseParam;
class ZefV5GetParameterSet;
struct ZefReaderRow;

// A plant or location that the old project describes (records 997034 and 997035).
class ZefOneLocationInfo : public EObject {
public:
    ZefOneLocationInfo(const EString& name, int number, const EMultiLangString& description)
        : m_sName(name), m_iNumber(number), m_description(description)
    {}
    const EString& getName() const { return m_sName; }
    int getNumber() const { return m_iNumber; }
    const EMultiLangString& getDescription() const { return m_description; }

private:
    EString m_sName;
    int m_iNumber;
    EMultiLangString m_description;
};

// A form the project uses: its name, host document type and old type, and the first record that
// names it (its number and place: "DEMO line 42, page 2"; a parameter's number and no place).
struct ZefFormRecord {
    EString name;
    signed char documentType;
    int oldType;
    int record = 0;
    EString place;
    bool operator<(const ZefFormRecord& o) const
    {
        return std::tie(name, documentType, oldType) < std::tie(o.name, o.documentType, o.oldType);
    }
};

// The record that named a symbol file of the project (950 or 970) and where it stands ("DEMO line
// 9"); none for a slot no record filled.
struct ZefSymbolFileOrigin {
    int record = 0;
    EString place;
};

class ZefSymbolInstance;

class ProjectImport : public BaseParser {
public:
    ProjectImport(const EFileName& sourceFile, EProgress* progress, const EFileName& targetFile,
                  bool potentialArrowVariant, bool frameNumbers);
    ~ProjectImport() override;
    EString getClassName() const override { return L"ProjectImport"; }

    // Before the analyse pass: the parameter sets "*.LG*" of the old project directory.
    void readParameterSets(const EString& directory);
    // After the analyse pass: the new project database with its structure and name formats.
    bool createProject();
    // Master data of the new project; false only when the function-definition library cannot
    // be embedded.
    bool importMasterData(EProgress* progress, const EString& displayName, double share, const EFileName& sourceFile);
    // The process pass and the completion: last page, connection update, finishing passes,
    // norm conversion, host connection update and project update. False when the pass or the
    // last page failed or was cancelled.
    bool importPagesAndFinish(EProgress* progress, double share, const EString& title);
    bool finishMasterDataImport();
    void removeUnusedMasterData(const EFileName& sourceFile, double share);
    // Removes the half-made project of a failed import (its database, file and directory).
    void removeHalfMadeProject();
    // Tells the user that an old symbol file of the project was found in neither place it is
    // looked for.
    static void showSymbolFileNotFound(const wchar_t* fileName);

    ProjectHandle getProjectHandle() const { return m_hProject; }
    unsigned long getDatabaseId() const { return m_lDatabaseId; }
    bool hasDatabase() const { return m_lDatabaseId != 0xFFFFFFFEu; }
    void setCreateCables(bool on) { m_bCreateCables = on; }
    void setNormConversion(bool on) { m_bNormConversion = on; }
    // What a norm conversion comes to (the one home of this decision, which the creation of the
    // project, its completion and the host's query IV5ZefProjectFile ask): not asked for;
    // asked for and forbidden by the old project's parameters (old parameter 1215 not 0, a missing
    // parameter counting as 1); asked for and allowed.
    enum class NormConversion { NotAsked, Forbidden, Allowed };
    static NormConversion normConversionOf(bool asked, const ZefBaseParam& parameters);
    // The project file the import writes for its target (the one home of this rule, which the
    // host's query IV5ZefProjectFile answers too): an allowed norm conversion adds the company's
    // name appendix (COMPANY.ZefImport.NormConvert.ProjectNameAppendix) to the file name, before
    // its extension; otherwise the target itself.
    static EFileName projectFileOf(const EFileName& targetFile, NormConversion conversion);
    static void setFluidUserDefined(bool on) { s_fluidUserDefined = on; }
    bool getPotentialArrowVariant() const { return m_bPotentialArrowVariant; }
    const EString& getSymbolFileName(int row, int slot) const { return m_aSymbolFiles[row][slot]; }

    // The host page type of a report page: terminal or plug variant by the strips named on it.
    unsigned char getReportPageType(const EString& pageName, unsigned char type) const;

    // Statics shared by the import. The fluid-content flag has this one owner: every project
    // import starts with it clear, its analyse pass sets it, and the parameter conversion, the
    // structure and the finishing read it. The function-definition library index is that of
    // the running project import, 0 outside one.
    static bool s_projectHasFluid;
    static bool s_fluidUserDefined;
    static unsigned char s_fctDefLibraryIndex;
    static std::map<EString, std::shared_ptr<ZefV5GetParameterSet>> s_parameterSets;
    // The multi-part devices of the project being imported, by page name.
    static MultiPartComponentList s_multiPartComponentList;

protected:
    bool analyse(ZefEntry& entry) override;
    // Ends the symbol instance of the component being read: deleted while it is the pass's own,
    // left to the multi-part list once the list kept it.
    void dropPendingInstance();
    void afterAnalyse() override;
    bool process(ZefEntry& entry) override;
    void afterProcess() override;

private:
    // Steps of createProject that use what the import holds.
    DbDatabaseId createDatabase(const DMProjectStructure& structure);
    void createPlantsAndLocations(DbDatabaseId id, bool plants, bool locations,
                                  const std::vector<std::uint16_t>& plantLevels,
                                  const std::vector<std::uint16_t>& locationLevels);

    // Records of the analyse pass.
    void startComponent(ZefEntry& entry);
    void readDeviceTag(ZefEntry& entry);
    void startPage(ZefEntry& entry);
    void collectPlantAndLocation(ZefEntry& entry);
    void readPageType(ZefEntry& entry);
    void registerPageForm(const ZefEntry& entry);
    void collectDocument(const EString& fileName);
    // The structure value a structure record (956, 957, 958, 963 or 966) sets.
    int& structureValue(int record);
    void registerPlacedForm(ZefEntry& entry);
    void collectStripTag(int kind);
    void collectLocationDescription(ZefEntry& entry);
    // A record of the analysed-record table (project/ZefAnalysedRecordTable): its value where its
    // row says, kept until the target project's creation writes it.
    void takeAnalysedRecord(const ZefReaderRow& row, ZefEntry& entry);
    // Names the values of the analysed records that the target project's creation did not write,
    // as values of the project header.
    void nameAnalysedValuesNotTaken();
    void readComponentRecord(ZefEntry& entry);
    // The symbol instance that takes the current component's records (null for none).
    ZefSymbolInstance* pendingPart() const;
    // Hands a record of the current component to its symbol instance. The multi-part list
    // orders the parts it holds by their device tag: a listed part whose tag the record changes
    // is taken out and placed in the list again under its new tag.
    void addToPendingPart(ZefEntry& entry);
    // Offers the pending symbol instance to the multi-part list: kept as a part, or the pass's
    // own again when the list refuses it.
    void offerPendingPartToList();

    void registerForm(const EString& name, signed char type, int oldType, bool companion, const ZefEntry& entry);
    // The name of the form a record names as the master data reads it, and the error of a form
    // that could not be imported (with the record that named it).
    EString formNameOfRecord(const ZefFormRecord& record) const;
    static void reportFormNotImported(const ZefFormRecord& record, const EFileName& file);
    void registerPlotFrame(const EString& name);
    // Steps of importMasterData.
    void registerParameterFormsAndFrame();
    int countMasterDataUnits() const;
    bool embedFunctionDefinitionLibrary(EProgress* progress);
    void copyLinkedDocuments(EProgress* progress, const EString& oldDirectory, const EString& documentDirectory);
    // Master data: the plot frames and forms the analyse pass found (message 587 and 586 for a
    // file that is missing or cannot be read), and the host forms the company's form mapping names for an old
    // form (loaded through the host's macro service).
    void importPlotFrames(EProgress* progress, const EString& oldDirectory, const zefprojectframedata& frame);
    void importForms(EProgress* progress, const EString& oldDirectory, const zefprojectframedata& frame);
    // True when at least one host form of the mapping was loaded for the old form.
    bool loadMappedHostForms(const EString& oldFormName, unsigned char documentType);
    void readSymbolFileNames(ZefEntry& entry, int row);
    void checkAnalysedNumbers(const ZefEntry& entry);
    void copyReferencedFile(const EString& oldName, bool isBitmap);
    void runProjectUpdateAction();
    // Steps of importPagesAndFinish, each in its part of the progress.
    struct CompletionParts;
    // The page being read is complete: the project header is written (once), the component
    // being read imported into the page, and the page finished. False when one of them fails.
    bool closeCurrentPage();
    // [1] the connection update of the project, then the finishing passes; false when the
    // finishing was asked to stop.
    bool runFinishingPasses(const CompletionParts& parts);
    // [26] the norm conversion asked for, or message 593 where the old project forbids it.
    void runNormConversion(const CompletionParts& parts);
    // [27] the host's connection update of the whole project (a host exception is shown).
    void updateConnectionsAtTheEnd(const CompletionParts& parts);
    // What the norm conversion of this import comes to, by the parameters that are loaded.
    NormConversion normConversion() const;
    // The component being built: imported into the current page, created from a record, and
    // the manager that receives its records.
    bool importCurrentComponent();
    // The full tag of a potential arrow (record 853), kept under its shortened form.
    void collectPotentialArrowName(const EString& fullTag);
    bool createComponent(ZefEntry& entry);
    ZefBaseManager* componentReceiver();

    EFileName m_targetFile;
    EFileName m_targetFileCopy;
    unsigned long m_lDatabaseId = 0xFFFFFFFEu;
    ProjectHandle m_hProject;
    ZefProjectManager m_projectManager;
    ZefPageManager m_pageManager;
    ZefCompManager m_compManager;
    ZefBaseManager* m_pCurrentReceiver = nullptr;

    // The structure mode of the old project, 0 where its record is missing.
    int m_pageStructure = 0;              // record 956: structure of the page names
    int m_deviceStructure = 0;            // record 957: structure of the device tags
    int m_terminalStructure = 0;          // record 958: structure of the terminal and plug tags
    int m_cableStructure = 0;             // record 966: structure of the cable tags
    int m_interruptionPointStructure = 0; // record 963: structure of the interruption-point tags
    EString m_sCurrentPageName;
    EString m_sCurrentPlotFrame;
    EString m_sDefaultPlotFrame;
    int m_iCurrentOldPageType = 0;
    unsigned char m_cCurrentHostPageType = 0;
    std::set<EString> m_setPlants;
    std::vector<EString> m_vecPlants;
    std::set<EString> m_setLocations;
    std::vector<EString> m_vecLocations;
    std::vector<ZefOneLocationInfo> m_vecPlantDescriptions;
    std::vector<ZefOneLocationInfo> m_vecLocationDescriptions;
    EString m_aSymbolFiles[2][8];
    ZefSymbolFileOrigin m_aSymbolFileOrigins[2][8];
    int m_iCurrentSymbolNumber = 0;
    EString m_sCurrentDeviceTag;
    // The symbol instance of the last component record of pass 1, which takes the component's
    // records: the pass's own until the multi-part list keeps it as a part; then the list owns it
    // and the pass reaches it through m_pListedPart. At most one of the two is set.
    std::unique_ptr<ZefSymbolInstance> m_pPendingInstance;
    ZefSymbolInstance* m_pListedPart = nullptr;
    std::set<EString> m_setTerminalStripTags;
    std::set<EString> m_setPlugStripTags;
    // The report pages (terminal and plug reports) by page name, with the strip names their
    // placeholder texts show; the current page's, or null when it is no such page.
    std::map<EString, ZefOneFormAnalyseInfo> m_mapReportPageInfos;
    ZefOneFormAnalyseInfo* m_pCurrentReportPageInfo = nullptr;
    // Potential-arrow names: the shortened name and the full names that shorten to it.
    std::map<EString, std::set<EString>> m_mapPotentialArrowNames;
    std::set<EString> m_setPlotFrames;
    std::set<ZefFormRecord> m_setForms;
    bool m_bCreateCables = false;
    bool m_bPotentialArrowVariant = false;
    bool m_bNormConversion = false;
    std::vector<EString> m_vecSymbolFilePaths;
    EProgress* m_pPageFinishProgress = nullptr;
    bool m_bFrameNumbers = false;
    std::map<EString, EString> m_mapFormMapping;
    std::vector<EString> m_vecDocuments;
    bool m_bProcessStarted = false;
    // The values of the records only the analyse pass takes, until the target project's creation
    // writes them.
    ZefRecordsRead m_analysedRecordsRead;
};
