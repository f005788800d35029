#pragma once
// The context an action is executed with: a copyable value of named flags and parameter pairs.

#include <corekit/EContext.h>

class AfActionCallingContext : public EContext {
public:
    AfActionCallingContext() = default;
    virtual ~AfActionCallingContext() = default;
    // A short description for the record of an execution ("" for a plain context).
    virtual EString describe() const { return EString(); }
};
