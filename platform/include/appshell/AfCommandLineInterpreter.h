#pragma once
// The host's command line: a command text is recorded in the host log (kind Command, with the
// context's parameters) and answered true.

#include <appshell/AfActionCallingContext.h>
#include <corekit/EString.h>

class AfCommandLineInterpreter {
public:
    static bool execute(const EString& command, AfActionCallingContext* context = nullptr);
};
