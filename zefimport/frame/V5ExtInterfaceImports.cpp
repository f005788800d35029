// The import operations of the import interface other than the project, form, symbol-file,
// catalogue and contactor imports: macros (the cable and plug catalogues are in
// V5ExtInterfaceCatalogues.cpp, the contactor definitions in V5ExtInterfaceContactors.cpp).

#include "frame/V5ExtInterface.h"

bool V5ExtInterface::importMacro(const zefimportmacrodata& /*request*/)
{
    reportNotAvailable(L"importMacro");
    return false;
}
