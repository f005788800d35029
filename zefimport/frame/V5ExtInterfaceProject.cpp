// The project import operation of the import interface: one old project becomes a new host
// project, step by step.

#include "frame/V5ExtInterface.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefSymbolInstance.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "frame/ZefProcessState.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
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
    if (ZefSettings::s_ZefProjectParam.getValue(1307, text))
        ZefDeviceDesignation::setCableFormat(text);
    if (ZefSettings::s_ZefProjectParam.getValue(1308, text))
        ZefDeviceDesignation::setCableCode(text);
    if (ZefSettings::s_ZefProjectParam.getValue(1309, text))
        ZefDeviceDesignation::setCableDestinationSeparator(text);
}

// The sensor/actor check of the placed symbols: off, unless old parameter 1448 switches it
// on with the sensor codes of 1452 and the actor codes of 1453 (not for master data only).
void takeSensorActorCheck(bool masterDataOnly)
{
    ZefSymbolInstance::disableSensorActorCheck();
    bool check = false;
    if (masterDataOnly || !ZefSettings::s_ZefProjectParam.getValue(1448, check) || !check)
        return;
    EString sensors;
    EString actors;
    ZefSettings::s_ZefProjectParam.getValue(1452, sensors);
    ZefSettings::s_ZefProjectParam.getValue(1453, actors);
    ZefSymbolInstance::enableSensorActorCheck(sensors, actors);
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
    const double share = progress.getShare();

    IDMUndoRedo* undo = IDMUndoRedo::getInstance();
    IDMChangeInfoManager* changes = IDMChangeInfoManager::getInstance();
    // Host services are put back only when this operation switched them off.
    bool switchedOff = false;
    bool previousUndo = true;
    bool previousChanges = true;
    std::unique_ptr<DMEventQueueHelper> eventQueue;
    std::unique_ptr<ProjectImport> importer;

    auto restoreHostServices = [&]() {
        if (switchedOff) {
            undo->enableUndo(previousUndo, -2);
            changes->enableChangeInfo(previousChanges, 0);
            switchedOff = false;
        }
        eventQueue.reset();
    };

    try {
        progress.beginPart(123, 1);
        ZefLanguageMap::initMapTable();
        setRequestLanguage(request.language);
        ZefSettings::readProjectSettings(directory);
        takeCableNaming();
        // The offset of connection-point texts in the project's symbol libraries, when the
        // old project gives both of its values.
        double dTextOffsetX = 0.0;
        double dTextOffsetY = 0.0;
        if (ZefSettings::s_ZefProjectParam.getValue(1225, dTextOffsetX) &&
            ZefSettings::s_ZefProjectParam.getValue(1226, dTextOffsetY))
            V5SymbolVariante::setAnschlTextPos(EPoint(dTextOffsetX, dTextOffsetY));
        progress.step(1);
        progress.endPart();

        importer.reset(new ProjectImport(sourceFile, progress.getProgress(), EFileName(request.targetFile),
                                         request.potentialArrowVariant, request.takeFrameNumbers));
        importer->readParameterSets(directory);
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");

        progress.beginPart(126);
        importer->setAlternateRowFlag();
        const bool analysed = importer->analyseFile();
        importer->setAlternateRowFlag();
        progress.endPart();

        if (!analysed) {
            errors->outputMessage(594, 5, fileName);
            result = false;
        } else {
            previousUndo = undo->enableUndo(false, -2);
            previousChanges = changes->enableChangeInfo(false, 0);
            switchedOff = true;
            eventQueue.reset(new DMEventQueueHelper());
            DMEventQueue::getInstance()->disable(*eventQueue);
            takeSensorActorCheck(request.masterDataOnly);

            importer->setNormConversion(request.normConversion);
            ProjectImport::setFluidUserDefined(request.fluidUserDefined);
            bool created = importer->createProject();
            if (created) {
                ZefProjectMessageManager::getInstance()->setProjectHandle(importer->getProjectHandle());
                ZefImportHelper::setProjectInVisible(importer->getDatabaseId(), true);
                ZefSettings::importProjectSettings(importer->getDatabaseId());
                created = importer->importMasterData(progress.getProgress(), request.displayName, share, sourceFile);
            }
            if (!created) {
                // A project that failed in creation or master data would block a retry.
                errors->outputMessage(584, 5, fileName);
                importer->removeHalfMadeProject();
                result = false;
            } else if (request.masterDataOnly) {
                importer->finishMasterDataImport();
            } else {
                progress.beginPart(129);
                importer->setCreateCables(request.createCables);
                if (!importer->importPagesAndFinish(progress.getProgress(), share, progress.getTitle(130))) {
                    // A failed or cancelled page pass is a failed import.
                    errors->setSeverityFlag(4);
                    result = false;
                }
                progress.endPart();
                ZefImportHelper::setProjectInVisible(importer->getDatabaseId(), false);
            }
        }
        restoreHostServices();
        if (result && !request.masterDataOnly) {
            ZefSettings::clearProjectSettings();
            importer->removeUnusedMasterData(sourceFile, share);
        }
    } catch (EBaseException& e) {
        result = false;
        ZefErrorManager::reportHostException(e);
        progress.endPart();
        restoreHostServices();
    } catch (...) {
        result = false;
        progress.endPart();
        restoreHostServices();
    }
    importer.reset();

    if (errors->hasMessages() || errors->hasWarnings() || errors->hasErrors() || errors->hasFatalErrors())
        result = false;
    return result;
}
