// q7host verb info: the loaded module, the import interface it registered and the message
// definitions it made known to the host.

#include "HostContext.h"
#include "HostVerb.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <svccore/EsMessageManager.h>

#include <cstdio>

namespace {

// Prints one line per item to standard output, from the library path down to the message
// definitions. It only reads process-wide registries, so it shows what they hold once the host has
// loaded the module.
int showInfo(HostContext& host)
{
    std::printf("library %s\n", host.modulePath().c_str());
    for (AfModule* module : AfModule::getModules())
        std::printf("module %s%s\n", module->getName().toUtf8().c_str(), module->isStarted() ? " (started)" : "");
    for (const EString& name : AfInterfaceManager::getInstance()->getRegisteredNames())
        std::printf("interface %s\n", name.toUtf8().c_str());
    for (const EsMessageDefinition& d : EsMessageManager::getInstance()->getDefinitions()) {
        // The text comes from a second lookup by key, so the line pairs the resource number with
        // the text found for it.
        std::printf("message %s text %u severity %d module %s: %s\n", d.key.toUtf8().c_str(), d.textResource,
                    d.severity, d.module.toUtf8().c_str(),
                    EsMessageManager::getInstance()->getText(d.key).toUtf8().c_str());
    }
    // Empty registries print no lines and still count as success.
    return 0;
}

HostVerbRegistration s_info({"info", "Shows the loaded module, its interfaces and its message definitions",
                             [](CLI::App&) {}, showInfo});

} // namespace
