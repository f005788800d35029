#pragma once
// The context of an action that works on one object, its base handle (the path numbering of a
// project is executed with the project as base handle). The record of an execution names the
// base handle as one parameter: "project" and the object id for a project, else the host class
// and the object id.

#include <appshell/AfActionCallingContext.h>
#include <objhandles/DMHandleBase.h>

class DMBaseHandleContext : public AfActionCallingContext {
public:
    DMBaseHandleContext() = default;
    explicit DMBaseHandleContext(const DMHandleBase& baseHandle) : m_baseHandle(baseHandle) {}

    void setBaseHandle(const DMHandleBase& baseHandle) { m_baseHandle = baseHandle; }
    const DMHandleBase& getBaseHandle() const { return m_baseHandle; }

    std::vector<std::pair<EString, EString>> getRecordedParameters() const override;

private:
    DMHandleBase m_baseHandle;
};
