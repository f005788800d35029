#pragma once
// IEsWindowMacroService: the host interface "IEsWindowMacroService": stores a finished macro
// as a window macro of the macro directory.

#include <appshell/IAfInterface.h>
#include <projmodel/DMMacroBoxHandle.h>
#include <sysio/EFileName.h>

class IEsWindowMacroService : public IAfInterface {
public:
    ~IEsWindowMacroService() override = default;

    // Stores the macro of a macro box. The stand-in records the call in the host log (kind
    // Action, text "IEsWindowMacroService::storeWindowMacro", parameters "box" (its object id,
    // 0 for an invalid box), "directory", "scaled" and "scaledTexts" ("1"/"0")).
    virtual void storeWindowMacro(DMMacroBoxHandle box, const EFileName& macroDirectory, bool scaled,
                                  bool scaledTexts) = 0;
};
