// The import operations of the import interface other than the project, form, symbol-file and
// macro imports: contactor, cable and plug definitions.

#include "frame/V5ExtInterface.h"

bool V5ExtInterface::importContactorDefinitions(const zefimportcontactordata& /*request*/)
{
    reportNotAvailable(L"importContactorDefinitions");
    return false;
}

bool V5ExtInterface::importCableDefinitions(const zefimportcabledata& /*request*/)
{
    reportNotAvailable(L"importCableDefinitions");
    return false;
}

bool V5ExtInterface::importPlugDefinitions(const zefimportplugdata& /*request*/)
{
    reportNotAvailable(L"importPlugDefinitions");
    return false;
}
