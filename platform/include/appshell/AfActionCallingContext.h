#pragma once
// The context an action is executed with: a copyable value of named flags and parameter pairs.

#include <corekit/EContext.h>

class AfActionCallingContext : public EContext {
public:
    AfActionCallingContext() = default;
    virtual ~AfActionCallingContext() = default;
    // A short description for the record of an execution ("" for a plain context).
    virtual EString describe() const { return EString(); }
    // The parameters the record of an execution shows: those added with addParameter; a
    // context that carries more (a base handle) names it first.
    virtual std::vector<std::pair<EString, EString>> getRecordedParameters() const { return getParameters(); }
};
