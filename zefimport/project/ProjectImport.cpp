#include "project/ProjectImport.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefPotentialArrowInstance.h"
#include "devices/ZefSymbolInstance.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefPropertyId.h"

#include "document/ZefSonderText.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefV5GetParameterSet.h"
#include "forms/ZefFormTypeTable.h"
#include "forms/ZefFormular.h"
#include "project/ZefActingRecords.h"
#include "project/ZefAnalysedRecordTable.h"
#include "project/ZefFormParameterTable.h"
#include "project/ZefPage.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefProject.h"
#include "project/ZefStructureTables.h"
#include "symbols/V5Symbol.h"
#include "symbols/ZefComponentType.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <appshell/AfActionManager.h>
#include <confstore/ESNodeHandle.h>
#include <confstore/ESettings.h>
#include <corekit/EAssertAndTrace.h>
#include <corekit/EBaseException.h>
#include <corekit/EContext.h>
#include <corekit/EStringTokenizer.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <msgchoice/EHandleMsg.h>
#include <msgchoice/EOkDecision.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMProject.h>
#include <projmodel/DMProjectStructure.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsProject.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>
#include <sysio/EPathMap.h>
#include <taskmeter/EProgress.h>

#include <algorithm>

bool ProjectImport::s_projectHasFluid = false;
bool ProjectImport::s_fluidUserDefined = false;
unsigned char ProjectImport::s_fctDefLibraryIndex = 0;
std::map<EString, std::shared_ptr<ZefV5GetParameterSet>> ProjectImport::s_parameterSets;
MultiPartComponentList ProjectImport::s_multiPartComponentList;

ProjectImport::ProjectImport(const EFileName& sourceFile, EProgress* progress, const EFileName& targetFile,
                             bool potentialArrowVariant, bool frameNumbers)
    : BaseParser(sourceFile), m_targetFile(targetFile), m_targetFileCopy(targetFile),
      m_bPotentialArrowVariant(potentialArrowVariant), m_bFrameNumbers(frameNumbers)
{
    setProgress(progress);
    // Fluid handling and the function-definition library follow this project only.
    s_projectHasFluid = false;
    s_fctDefLibraryIndex = 0;
    // An import that failed before its project object existed leaves no parts for this one.
    s_multiPartComponentList.clearList();
    m_mapFormMapping = ZefImportHelper::readFormMapping();
}

ProjectImport::~ProjectImport()
{
    // Operations after a project import (catalogues, contactor definitions) must not use the
    // function-definition library of a project they do not belong to.
    s_fctDefLibraryIndex = 0;
    dropPendingInstance();
}

void ProjectImport::dropPendingInstance()
{
    m_pPendingInstance.reset();
    m_pListedPart = nullptr;
}

ZefSymbolInstance* ProjectImport::pendingPart() const
{
    return m_pPendingInstance ? m_pPendingInstance.get() : m_pListedPart;
}

// ---------------------------------------------------------------- parameter sets

void ProjectImport::readParameterSets(const EString& directory)
{
    // Report pages must use the parameter sets of this project only.
    s_parameterSets.clear();
    try {
        EDir dir;
        EString name;
        for (bool found = dir.findFirstFile(directory + L"\\*.LG*", name); found; found = dir.findNextFile(name)) {
            // Pages name their set in upper case. Of two files whose names differ only in case
            // (which the old system could not hold), the first in name order is the set: the one
            // spelled as the pages name it, since upper-case letters come first.
            const EString key = EString(name).makeUpper();
            if (s_parameterSets.count(key) != 0)
                continue;
            const EString fullName = directory + L"\\" + name;
            auto set = std::make_shared<ZefV5GetParameterSet>(fullName);
            set->readData(0);
            s_parameterSets[key] = set;
        }
        dir.findClose();
    } catch (...) {
        // A folder search that fails ends the reading; the sets read so far stay.
    }
}

// ---------------------------------------------------------------- analyse pass

void ProjectImport::registerForm(const EString& name, signed char type, int oldType, bool companion,
                                 const ZefEntry& entry)
{
    if (name.isEmpty())
        return;
    // Where the form is named: the record's line, and the page it stands on.
    EString place = entry.describePlace();
    if (!m_sCurrentPageName.isEmpty())
        place += L", " + ZefErrorManager::text(ZefMessageId::PlacePage, m_sCurrentPageName);
    m_setForms.insert(ZefFormRecord{name, type, oldType, entry.getRecordNumber(), place});
    if (!companion)
        return;
    const signed char second = static_cast<signed char>(zefCompanionFormType(static_cast<unsigned char>(type)));
    if (second != 0)
        m_setForms.insert(ZefFormRecord{name, second, oldType, entry.getRecordNumber(), place});
}

void ProjectImport::registerPlotFrame(const EString& name)
{
    if (!name.isEmpty())
        m_setPlotFrames.insert(name);
}

void ProjectImport::readSymbolFileNames(ZefEntry& entry, int row)
{
    const ZefSymbolFileOrigin origin{entry.getRecordNumber(), entry.describePlace()};
    for (int i = 0; i < 8 && i < entry.getFieldCount(); ++i) {
        m_aSymbolFiles[row][i] = entry.getField(i);
        m_aSymbolFileOrigins[row][i] = origin;
    }
    if (entry.getRecordNumber() == 950)
        for (int i = 8; i < 16 && i < entry.getFieldCount(); ++i) {
            m_aSymbolFiles[1][i - 8] = entry.getField(i);
            m_aSymbolFileOrigins[1][i - 8] = origin;
        }
    // A name repeated in a row keeps its first slot; a row-0 name repeated in row 1 stays in
    // row 1 only. The symbol mapping places the symbols of an emptied slot from the slot that
    // keeps its file. Names that differ only in case name one file, as they did for the old
    // system, which ignored case.
    ZefSymbolMappingManager* mapping = ZefSymbolMappingManager::getInstance();
    for (int j = 0; j < 8; ++j) {
        for (int r = 0; r < 2; ++r) {
            if (m_aSymbolFiles[r][j].isEmpty())
                continue;
            for (int l = j + 1; l < 8; ++l)
                if (m_aSymbolFiles[r][l].equalsNoCase(m_aSymbolFiles[r][j])) {
                    m_aSymbolFiles[r][l].clear();
                    mapping->addOldFileNoAndSetToNewFileNoAndSetMapping({l, r}, {j, r});
                }
        }
        if (!m_aSymbolFiles[1][j].isEmpty())
            for (int i = 0; i < 8; ++i)
                if (m_aSymbolFiles[0][i].equalsNoCase(m_aSymbolFiles[1][j])) {
                    m_aSymbolFiles[0][i].clear();
                    mapping->addOldFileNoAndSetToNewFileNoAndSetMapping({i, 0}, {j, 1});
                }
    }
    for (unsigned set = 0; set < 2; ++set)
        for (unsigned slot = 0; slot < 8; ++slot)
            mapping->setUsedSymbolFiles(set, slot, m_aSymbolFiles[set][slot]);
}

bool ProjectImport::analyse(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    switch (record) {
    case 850:
        startComponent(entry);
        break;
    case 853:
        readDeviceTag(entry);
        break;
    case 901:
        startPage(entry);
        break;
    case 902:
        readPageType(entry);
        break;
    case 910:
        if (entry.getFieldCount() >= 1)
            registerPageForm(entry);
        break;
    case 916:
        if (m_bFrameNumbers)
            registerPlotFrame(m_sCurrentPlotFrame);
        break;
    case 917:
        if (entry.getFieldCount() >= 1) {
            m_sCurrentPlotFrame = entry.getField(0);
            registerPlotFrame(m_sCurrentPlotFrame);
        }
        break;
    case 923:
        registerPlotFrame(m_sCurrentPlotFrame);
        break;
    case 922:
        collectDocument(entry.getField(0));
        break;
    case 940:
        if (!entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0)[0]);
        break;
    case 950:
        readSymbolFileNames(entry, 0);
        break;
    case 970:
        readSymbolFileNames(entry, 1);
        break;
    case 107002:
    case 108002:
        if (entry.getFieldCount() >= 1)
            registerForm(entry.getField(0), record == 107002 ? 9 : 28, 0, false, entry);
        break;
    case 204:
        registerPlacedForm(entry);
        break;
    default:
        if (const ZefReaderRow* row = g_zefAnalysedRecordTable.find(record))
            takeAnalysedRecord(*row, entry);
        else
            readComponentRecord(entry);
        break;
    }
    return true;
}

// A record of the analysed-record table: its number goes where its row says (the process pass
// checks it, see checkAnalysedNumbers).
void ProjectImport::takeAnalysedRecord(const ZefReaderRow& row, ZefEntry& entry)
{
    // The values stay until the target project's creation writes them (named then when it does
    // not, as values of the project header).
    m_analysedRecordsRead.keep(entry, row);
    switch (row.kind<ZefAnalysedRecordUse>()) {
    case ZefAnalysedRecordUse::StructureValue:
        if (entry.getFieldCount() >= 1)
            structureValue(entry.getRecordNumber()) = entry.getFieldInt(zefAnalysedNumberField(row));
        break;
    case ZefAnalysedRecordUse::StripKind:
        collectStripTag(entry.getFieldInt(zefAnalysedNumberField(row)));
        break;
    case ZefAnalysedRecordUse::LocationDescription:
        collectLocationDescription(entry);
        break;
    }
}

// Record 850 starts a component: its symbol number, whether the project has fluid symbols, and
// the placed symbols that may be parts of a multi-part device.
void ProjectImport::startComponent(ZefEntry& entry)
{
    dropPendingInstance();
    m_sCurrentDeviceTag.clear();
    if (entry.getFieldCount() < 5)
        return;
    m_iCurrentSymbolNumber = entry.getFieldInt(4);
    const int type = entry.getFieldInt(3);
    if (V5Symbol::isFluidSymbol(type))
        s_projectHasFluid = true;
    if (m_iCurrentSymbolNumber >= 0 && ((type >= 0 && type <= 51) || ZefComponentType::isMultiPartSpecial(type))) {
        m_pPendingInstance = ZefSymbolInstance::createObject(nullptr);
        m_pPendingInstance->addEntry(entry);
    }
}

// Record 853: the tag as the device will hold it (line feeds removed, an open "?" moved); the
// tags of strips and potential arrows are collected, and the pending symbol may become a part
// of a multi-part device.
void ProjectImport::readDeviceTag(ZefEntry& entry)
{
    ZefDeviceDesignation designation;
    designation.addEntry(entry);
    m_sCurrentDeviceTag = designation.getRealBmk();
    if (m_iCurrentSymbolNumber == -92)
        m_setPlugStripTags.insert(m_sCurrentDeviceTag);
    else if (m_iCurrentSymbolNumber == -91)
        m_setTerminalStripTags.insert(m_sCurrentDeviceTag);
    else if (ZefPotentialArrowInstance::isPotentialArrowInstance(m_iCurrentSymbolNumber))
        collectPotentialArrowName(m_sCurrentDeviceTag);
    if (m_pListedPart) {
        addToPendingPart(entry);
        return;
    }
    if (!m_pPendingInstance)
        return;
    m_pPendingInstance->addEntry(entry);
    offerPendingPartToList();
}

void ProjectImport::offerPendingPartToList()
{
    ZefSymbolInstance* const pPart = m_pPendingInstance.get();
    // The list keeps it when it is a part of a multi-part device; a part it refuses stays the pass's.
    std::unique_ptr<ZefSymbolInstance> pRefused = s_multiPartComponentList.addCandidate(
        m_sCurrentPageName, std::move(m_pPendingInstance), m_iCurrentOldPageType == 20);
    if (pRefused)
        m_pPendingInstance = std::move(pRefused);
    else
        m_pListedPart = pPart;
}

void ProjectImport::addToPendingPart(ZefEntry& entry)
{
    if (!m_pListedPart) {
        if (m_pPendingInstance)
            m_pPendingInstance->addEntry(entry);
        return;
    }
    const EString tag = m_pListedPart->getRealBmk();
    m_pListedPart->addEntry(entry);
    if (m_pListedPart->getRealBmk() == tag)
        return;
    // Under its old tag the part would stay with a device it no longer belongs to, or out of
    // the order the list finds devices by.
    m_pPendingInstance = s_multiPartComponentList.takePart(m_sCurrentPageName, m_pListedPart);
    m_pListedPart = nullptr;
    if (m_pPendingInstance)
        offerPendingPartToList();
}

// Record 901 starts a page: its name, its plot frame (parameter 1201), and the plant and
// location its name holds.
void ProjectImport::startPage(ZefEntry& entry)
{
    m_sCurrentPageName = entry.getField(0);
    EString frame;
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlotFrame, frame))
        m_sCurrentPlotFrame = frame;
    m_sDefaultPlotFrame = m_sCurrentPlotFrame;
    if (m_pageStructure != 1)
        collectPlantAndLocation(entry);
    // The records of a page belong to no component of the page before.
    dropPendingInstance();
}

void ProjectImport::collectPlantAndLocation(ZefEntry& entry)
{
    ZefPageDesignation designation;
    designation.addEntry(entry);
    ZefPageNameParser parser(true, true, true, true);
    EPropertyList name;
    parser.parse(designation, name);
    const EString plant = name.getStringProperty(EPropDescr(ZefPropertyId::PlantLevel1, 0));
    if (!plant.isEmpty() && m_setPlants.insert(plant).second)
        m_vecPlants.push_back(plant);
    const EString location = name.getStringProperty(EPropDescr(ZefPropertyId::LocationLevel1, 0));
    if (!location.isEmpty() && m_setLocations.insert(location).second)
        m_vecLocations.push_back(location);
}

// Record 902: the page type, old and host; a report page starts collecting the strips it shows.
void ProjectImport::readPageType(ZefEntry& entry)
{
    m_iCurrentOldPageType = entry.getFieldInt(0);
    m_cCurrentHostPageType = ZefPage::convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iCurrentOldPageType));
    if (m_cCurrentHostPageType == 34)
        s_projectHasFluid = true;
    switch (m_cCurrentHostPageType) {
    case 9:
    case 10:
    case 15:
    case 23:
    case 27:
    case 28:
        m_pCurrentReportPageInfo = &(m_mapReportPageInfos[m_sCurrentPageName] = ZefOneFormAnalyseInfo());
        m_pCurrentReportPageInfo->setType(m_cCurrentHostPageType);
        break;
    default:
        m_pCurrentReportPageInfo = nullptr;
    }
}

// Record 910: the form of the page; a page of host type 8 with a form is one of type 29.
void ProjectImport::registerPageForm(const ZefEntry& entry)
{
    if (m_cCurrentHostPageType == 8)
        m_cCurrentHostPageType = 29;
    registerForm(entry.getField(0), static_cast<signed char>(m_cCurrentHostPageType), m_iCurrentOldPageType, true,
                 entry);
}

// Record 922: a document of the page that lies beside the old project is copied with it.
void ProjectImport::collectDocument(const EString& fileName)
{
    const EString name = ZefActingRecords::linkedDocumentToCopy(fileName);
    if (!name.isEmpty())
        m_vecDocuments.push_back(name);
}

int& ProjectImport::structureValue(int record)
{
    switch (record) {
    case 956:
        return m_pageStructure;
    case 957:
        return m_deviceStructure;
    case 958:
        return m_terminalStructure;
    case 963:
        return m_interruptionPointStructure;
    default:
        return m_cableStructure;
    }
}

// Record 204: a form placed on the page; its file's extension gives its type.
void ProjectImport::registerPlacedForm(ZefEntry& entry)
{
    if (entry.getFieldCount() < 6)
        return;
    const EFileName form(entry.getField(5));
    unsigned char type = 0;
    int oldType = -1;
    ZefFormular::getDocumentTypeFromExtension(form, type, oldType);
    registerForm(form.getFileName(false), static_cast<signed char>(type), oldType, true, entry);
}

// Record 360017: the current device is a terminal strip (1) or a plug (2).
void ProjectImport::collectStripTag(int kind)
{
    if (m_sCurrentDeviceTag.isEmpty())
        return;
    if (kind == 1)
        m_setTerminalStripTags.insert(m_sCurrentDeviceTag);
    else if (kind == 2)
        m_setPlugStripTags.insert(m_sCurrentDeviceTag);
}

// Records 997034 and 997035: a plant or location the old project describes.
void ProjectImport::collectLocationDescription(ZefEntry& entry)
{
    EMultiLangString description;
    if (entry.getFieldCount() >= 3)
        convV5LanguageToQ7Language(entry.getField(2), description);
    ZefOneLocationInfo info(entry.getField(0), entry.getFieldInt(1), description);
    (entry.getRecordNumber() == 997034 ? m_vecPlantDescriptions : m_vecLocationDescriptions).push_back(info);
}

// Any other record belongs to the pending symbol; a placeholder text of a report page names a
// strip the page shows.
void ProjectImport::readComponentRecord(ZefEntry& entry)
{
    addToPendingPart(entry);
    const int record = entry.getRecordNumber();
    if (m_pCurrentReportPageInfo && ZefSonderText::isPlaceHolder(record) && entry.getFieldCount() >= 5)
        m_pCurrentReportPageInfo->addFilteredValue(record, entry.getField(4));
}

void ProjectImport::collectPotentialArrowName(const EString& fullTag)
{
    EString shortened = fullTag;
    EString cut;
    if (ZefPotentialArrowInstance::shortenLongName(shortened, cut))
        m_mapPotentialArrowNames[shortened].insert(fullTag);
}

void ProjectImport::afterAnalyse()
{
    dropPendingInstance();
    // Long names of potential arrows that one shortened form stands for are all shortened.
    std::set<EString>& clashes = ZefPotentialArrowInstance::s_ipNamesToShorten;
    clashes.clear();
    for (const auto& names : m_mapPotentialArrowNames)
        if (names.second.size() > 1)
            clashes.insert(names.second.begin(), names.second.end());
}

unsigned char ProjectImport::getReportPageType(const EString& pageName, unsigned char type) const
{
    auto it = m_mapReportPageInfos.find(pageName);
    if (it == m_mapReportPageInfos.end())
        return type;
    std::vector<EString> strips;
    it->second.getCollectedValues(strips);
    for (const EString& strip : strips) {
        if (m_setTerminalStripTags.count(strip)) {
            if (type == 15 || type == 23)
                return 15;
            if (type == 9 || type == 28)
                return 9;
            if (type == 10 || type == 27)
                return 10;
            return type;
        }
    }
    for (const EString& strip : strips) {
        if (m_setPlugStripTags.count(strip)) {
            if (type == 15 || type == 23)
                return 23;
            if (type == 9 || type == 28)
                return 28;
            if (type == 10 || type == 27)
                return 27;
            return type;
        }
    }
    return type;
}
