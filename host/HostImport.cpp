/*
 * Defines the members whose headers HostImport.h does not include.
 */
#include "HostImport.h"

#include "HostMessages.h"

#include <projmodel/SymbolHandle.h>

// The module call, as ended's argument, finishes before the summing up.
bool HostImport::hasNoGraphTermDefs(SymbolHandle symbol) { return ended(m_module->hasNoGraphTermDefs(symbol)); }

void HostImport::operationEnded() { HostMessages::operationEnded(); }
