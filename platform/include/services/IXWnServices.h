#pragma once
// IXWnServices: the host interface "IXWnServices", the numbering of the wires of a project.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <projmodel/ProjectHandle.h>

class IXWnServices : public IAfInterface {
public:
    ~IXWnServices() override = default;

    // Numbers the wires of a project with a wire-numbering scheme; every argument is passed by
    // reference as the host declares it. The stand-in records the call in the host log (kind
    // Action, text "IXWnServices::numberWires", parameters "project", "scheme", the scheme
    // the project uses under "WireNumberingLog.Schema" at that moment as "lastUsed", "mode"
    // and the three flags "flag1" to "flag3") and numbers nothing.
    virtual void numberWires(ProjectHandle& project, EString& scheme, int& mode, bool& flag1, bool& flag2,
                             bool& flag3) = 0;
};
