#pragma once
// IXCSProjectTransform: the host interface "IXCSProjectTransform", the norm conversion of a
// project by a conversion scheme.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <objhandles/DMHandleBase.h>

class EProgress;

class IXCSProjectTransform : public IAfInterface {
public:
    ~IXCSProjectTransform() override = default;

    // Converts the project by the scheme of that name; text is shown with the progress.
    virtual bool transformProject(DMHandleBase project, EString schemeName, EProgress* progress, EString text) = 0;
};
