#pragma once
// Module: the module object "ZefImport" through which the host's application framework
// initialises and shuts down the library. One static instance, built while the library loads.

#include <appshell/AfModule.h>
#include <corekit/EString.h>

class Module : public AfModule {
public:
    Module();
    ~Module() override;

    // Creates the macro placeholder manager; answers true.
    bool init() override;
    // Nothing to do; answers true.
    bool initGui() override;
    // Destroys the module's singletons (those never made are passed over); answers true.
    bool exit() override;

    // The name of the module object, "ZefImport".
    static EString moduleName();
};

// Called by the host when it detaches the library from the process, after the module's exit:
// destroys the symbol-mapping singleton (nothing when there is none).
extern "C" void zefimport_unload();
