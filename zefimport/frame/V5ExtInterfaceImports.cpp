// The import operations of the import interface other than the project, form, symbol-file and
// catalogue imports: macros and contactor definitions (the cable and plug catalogues are in
// V5ExtInterfaceCatalogues.cpp).

#include "frame/V5ExtInterface.h"

bool V5ExtInterface::importMacro(const zefimportmacrodata& /*request*/)
{
    reportNotAvailable(L"importMacro");
    return false;
}

bool V5ExtInterface::importContactorDefinitions(const zefimportcontactordata& /*request*/)
{
    reportNotAvailable(L"importContactorDefinitions");
    return false;
}
