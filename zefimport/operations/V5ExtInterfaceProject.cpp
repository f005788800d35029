// The project import operation of the import interface: one old project becomes a new host
// project, step by step.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "operations/V5ExtInterface.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefSymbolInstance.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefOperationProgress.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "operations/ZefProcessState.h"
#include "project/ProjectImport.h"
#include "symbols/V5SymbolVariante.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <corekit/EBaseException.h>
#include <objhandles/DMEventQueue.h>
#include <objhandles/IDMChangeInfoManager.h>
#include <objhandles/IDMUndoRedo.h>
#include <sysio/EFileName.h>

#include <memory>

namespace {

// The cable naming of the project: cable name format (old parameter 1307), cable code (1308)
// and the separator between cable destinations (1309). A parameter the project lacks takes
// the initial value, not the one of the project imported before.
void takeCableNaming()
{
    ZefDeviceDesignation::resetCableSettings();
    EString text;
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::CableFormat, text))
        ZefDeviceDesignation::setCableFormat(text);
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::CableCode, text))
        ZefDeviceDesignation::setCableCode(text);
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::CableDestinationSeparator, text))
        ZefDeviceDesignation::setCableDestinationSeparator(text);
}

// The sensor/actor check of the placed symbols: off, unless old parameter 1448 switches it
// on with the sensor codes of 1452 and the actor codes of 1453 (not for master data only).
void takeSensorActorCheck(bool masterDataOnly)
{
    ZefSymbolInstance::disableSensorActorCheck();
    bool check = false;
    if (masterDataOnly || !ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::SensorActorCheck, check) || !check)
        return;
    EString sensors;
    EString actors;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::SensorCodes, sensors);
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ActorCodes, actors);
    ZefSymbolInstance::enableSensorActorCheck(sensors, actors);
}

// The offset of connection-point texts in the project's symbol libraries, when the old project
// gives both of its values (1225 and 1226).
void takeTextOffset()
{
    double dTextOffsetX = 0.0;
    double dTextOffsetY = 0.0;
    if (ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ConnectionTextOffsetX, dTextOffsetX) &&
        ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::ConnectionTextOffsetY, dTextOffsetY))
        V5SymbolVariante::setAnschlTextPos(EPoint(dTextOffsetX, dTextOffsetY));
}

// The old parameters of the project directory and what the import takes from them before it
// reads the project file.
void readOldParameters(const EString& directory)
{
    ZefSettings::readProjectSettings(directory);
    takeCableNaming();
    takeTextOffset();
}

// Undo, change information and the event queue of the host, switched off while the project is
// made; put back only when this operation switched them off.
class HostServicePause {
public:
    void switchOff()
    {
        m_previousUndo = m_undo->enableUndo(false, -2);
        m_previousChanges = m_changes->enableChangeInfo(false, 0);
        m_switchedOff = true;
        m_eventQueue = std::make_unique<DMEventQueueHelper>();
        DMEventQueue::getInstance()->disable(*m_eventQueue);
    }

    void restore()
    {
        if (m_switchedOff) {
            m_undo->enableUndo(m_previousUndo, -2);
            m_changes->enableChangeInfo(m_previousChanges, 0);
            m_switchedOff = false;
        }
        m_eventQueue.reset();
    }

private:
    IDMUndoRedo* m_undo = IDMUndoRedo::getInstance();
    IDMChangeInfoManager* m_changes = IDMChangeInfoManager::getInstance();
    bool m_switchedOff = false;
    bool m_previousUndo = true;
    bool m_previousChanges = true;
    std::unique_ptr<DMEventQueueHelper> m_eventQueue;
};

// The analyse pass; both passes start with the alternate row of record 24.
bool analyseProject(ProjectImport& importer, ZefOperationProgress& progress)
{
    progress.beginPart(ZefMessageId::ProgressAnalysingProject);
    importer.setAlternateRowFlag();
    const bool analysed = importer.analyseFile();
    importer.setAlternateRowFlag();
    progress.endPart();
    return analysed;
}

// The new project with its settings and master data. A project that failed in creation or
// master data would block a retry, so it is removed again; the answer is then false.
bool createProjectWithMasterData(ProjectImport& importer, const zefimportprojectdata& request,
                                 ZefOperationProgress& progress, const EFileName& sourceFile, const EString& fileName)
{
    importer.setNormConversion(request.normConversion);
    ProjectImport::setFluidUserDefined(request.fluidUserDefined);
    bool created = importer.createProject();
    if (created) {
        ZefProjectMessageManager::getInstance()->setProjectHandle(importer.getProjectHandle());
        ZefImportHelper::setProjectInVisible(importer.getDatabaseId(), true);
        ZefSettings::importProjectSettings(importer.getDatabaseId(), ProjectImport::s_projectHasFluid);
        created =
            importer.importMasterData(progress.getProgress(), request.displayName, progress.getShare(), sourceFile);
    }
    if (!created) {
        ZefMessages::tell(ZefMessageId::ImportFailed, fileName);
        importer.removeHalfMadeProject();
    }
    return created;
}

// The pass over the pages and the finishing; a failed or cancelled page pass is a failed
// import (false).
bool importPages(ProjectImport& importer, const zefimportprojectdata& request, ZefOperationProgress& progress)
{
    bool result = true;
    progress.beginPart(ZefMessageId::ProgressPages);
    importer.setCreateCables(request.createCables);
    if (!importer.importPagesAndFinish(progress.getProgress(), progress.getShare(),
                                       progress.getTitle(ZefMessageId::ProgressFinishing))) {
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
        result = false;
    }
    progress.endPart();
    ZefImportHelper::setProjectInVisible(importer.getDatabaseId(), false);
    return result;
}

// What follows a successful analyse pass: the project and its master data and, unless only
// master data are asked for, its pages. False when the import failed.
bool importAnalysedProject(ProjectImport& importer, const zefimportprojectdata& request, ZefOperationProgress& progress,
                           const EFileName& sourceFile, const EString& fileName)
{
    takeSensorActorCheck(request.masterDataOnly);
    if (!createProjectWithMasterData(importer, request, progress, sourceFile, fileName))
        return false;
    if (request.masterDataOnly) {
        importer.finishMasterDataImport();
        return true;
    }
    return importPages(importer, request, progress);
}

} // namespace

bool V5ExtInterface::importProject(const zefimportprojectdata& request)
{
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    errors->clear();
    // Every project import fills a fresh symbol mapping (later operations use it). Nothing
    // else of an import before this one is taken over (the parsers, PLC text layouts of an
    // import that ended before its finishing …), and nothing of this one is kept after it.
    ZefSymbolMappingManager::deinit();
    const ZefProcessState::Scope processState;

    bool result = true;
    const EFileName sourceFile(request.sourceFile);
    const EString directory = sourceFile.getDir();
    const EString fileName = EFileName(request.displayName).getFileName(true);
    ZefOperationProgress progress(request.progress, request.shareDivisor, fileName);
    HostServicePause hostServices;
    std::unique_ptr<ProjectImport> importer;

    try {
        progress.beginPart(ZefMessageId::ProgressReadingProjectParameters, 1);
        ZefLanguageMap::initMapTable();
        setRequestLanguage(request.language);
        readOldParameters(directory);
        progress.step(1);
        progress.endPart();

        importer = std::make_unique<ProjectImport>(sourceFile, progress.getProgress(), EFileName(request.targetFile),
                                                   request.potentialArrowVariant, request.takeFrameNumbers);
        importer->readParameterSets(directory);
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        if (!analyseProject(*importer, progress)) {
            ZefMessages::tell(ZefMessageId::ProjectNotAnalysed, fileName);
            result = false;
        } else {
            hostServices.switchOff();
            result = importAnalysedProject(*importer, request, progress, sourceFile, fileName);
        }
        hostServices.restore();
        if (result && !request.masterDataOnly) {
            ZefSettings::clearProjectSettings();
            importer->removeUnusedMasterData(sourceFile, progress.getShare());
        }
    } catch (EBaseException& e) {
        result = false;
        ZefErrorManager::reportHostException(e);
        progress.endPart();
        hostServices.restore();
    } catch (...) {
        result = false;
        progress.endPart();
        hostServices.restore();
    }
    importer.reset();

    if (errors->hasMessages() || errors->hasWarnings() || errors->hasErrors() || errors->hasFatalErrors())
        result = false;
    return result;
}
