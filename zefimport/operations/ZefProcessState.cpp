#include "operations/ZefProcessState.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "devices/ZefPotentialArrowInstance.h"
#include "devices/ZefSpsInfoFormatManager.h"
#include "devices/ZefSymbolInstance.h"
#include "forms/ZefMacroPlaceholderManager.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefProjectMessageManager.h"
#include "project/ProjectImport.h"
#include "project/ZefNameParserTable.h"
#include "symbols/V5SymbolVariante.h"
#include "symbols/ZefContactorDefinitionManager.h"

void ZefProcessState::reset()
{
    // The project the messages go to.
    ZefProjectMessageManager::deinit();

    // The multi-part devices of a project and the candidate symbols of contactor definitions.
    ProjectImport::s_multiPartComponentList.clearList();
    ZefContactorDefinitionManager::m_ComponentPartList.clearList();

    // The project's cable naming and sensor/actor check.
    ZefDeviceDesignation::resetCableSettings();
    ZefSymbolInstance::disableSensorActorCheck();

    // The parsers as the library builds them: a project sets its formats, separators, plant
    // and location on them, and not every project sets every one of them.
    for (std::size_t i = 0; i < g_zefNameParserTableSize; ++i)
        g_zefNameParserTable[i].rebuild();

    // The default offset of connection-point texts.
    V5SymbolVariante::setAnschlTextPos(EPoint(2.3, 1.3));

    // Names of potential arrows that a project shortens.
    ZefPotentialArrowInstance::s_ipNamesToShorten.clear();

    // The boxes of the last page or macro, and the PLC text layouts of a project.
    ZefFluidBoxManager::deinit();
    ZefPlugDefinitionBoxManager::deinit();
    ZefSpsInfoFormatManager::deinit();

    // The placeholder object and variables of the last page or macro (the manager itself lives
    // as long as the module).
    if (ZefMacroPlaceholderManager::hasInstance())
        ZefMacroPlaceholderManager::getInstance()->clear();

    // The project's fluid flags, function-definition library and parameter sets.
    ProjectImport::s_projectHasFluid = false;
    ProjectImport::s_fluidUserDefined = false;
    ProjectImport::s_fctDefLibraryIndex = 0;
    ProjectImport::s_parameterSets.clear();
}

void ZefProcessState::begin()
{
    reset();
    // The messages of one kind are summed up from here on.
    ZefMessageTally::begin();
}

void ZefProcessState::end()
{
    // Runs as an operation returns, also while an exception leaves it: a text that cannot be
    // told ends nothing. How many more messages of each kind there were.
    try {
        ZefMessageTally::end();
    } catch (...) {
    }
    reset();
}
