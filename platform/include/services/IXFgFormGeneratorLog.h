#pragma once
// IXFgFormGeneratorLog: the host interface "IXFgFormGeneratorLog": the report generator's log of
// the evaluation blocks that an import made.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

class DMHandleBase;

class IXFgFormGeneratorLog : public IAfInterface {
public:
    ~IXFgFormGeneratorLog() override = default;

    // Hands a block to the log; the stand-in records it in the host log (kind Action, text
    // "IXFgFormGeneratorLog::logBlock", parameters "block", "page" and "flag").
    virtual void logBlock(const DMHandleBase& block, const EString& pageName, bool flag) = 0;
};
