// The symbol test of the import interface.

#include "frame/V5ExtInterface.h"

#include <projmodel/SymbolHandle.h>

bool V5ExtInterface::hasNoGraphTermDefs(SymbolHandle /*symbol*/)
{
    reportNotAvailable(L"hasNoGraphTermDefs");
    return false;
}
