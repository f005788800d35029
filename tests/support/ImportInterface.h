// The import interface "ZefImport" as the host creates it, for tests that call its operations.
#pragma once

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <v5import/IV5ZefImport.h>

// Starts the modules, creates the interface by name and empties the host log and the armed
// faults; null when the interface cannot be had. The caller releases it.
inline IV5ZefImport* createImportInterface()
{
    AfModule::startModules();
    IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport"));
    EHostLog::clear();
    Q7Faults::reset();
    return import;
}
