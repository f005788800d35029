// The stand-in's "IXCSProjectTransform": records every norm conversion it is asked for and
// changes nothing in the project.

#include <services/IXCSProjectTransform.h>
#include <services/XCSProjectTransformState.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/Q7Records.h>

namespace {

// Keeps the conversion requests in one list, created on first use and shared by all service
// objects. The transform appends to it, and XCSProjectTransformState reads and empties it.
std::vector<XCSProjectTransformCall>& state()
{
    static std::vector<XCSProjectTransformCall> s_calls;
    return s_calls;
}

} // namespace

class XCSProjectTransform : public IXCSProjectTransform {
public:
    bool transformProject(DMHandleBase project, EString schemeName, EProgress* progress, EString text) override
    {
        // Of the progress object only its presence is kept, so the record never points to an
        // object that may be gone by the time it is read.
        if (Q7Records::kept())
            state().push_back(XCSProjectTransformCall{project.getDbObjectId(), schemeName, progress != nullptr, text});
        // Reports success whether or not the call was recorded.
        return true;
    }
};

// This is the live list: later calls may extend it, and reset() clears it.
const std::vector<XCSProjectTransformCall>& XCSProjectTransformState::calls() { return state(); }
void XCSProjectTransformState::reset() { state().clear(); }

namespace {
AfInterfaceRegistrator s_projectTransform(L"IXCSProjectTransform", 20, &AfBaseClass<XCSProjectTransform>::createObject,
                                          L"Q7Platform", 0L);
}
