#pragma once
// IXCCableCreator: the host interface "IXCCableCreator", the creation of cables from the wires
// of a project, their completion and their numbering.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/ProjectHandle.h>

#include <list>
#include <vector>

class IXCCableCreator : public IAfInterface {
public:
    ~IXCCableCreator() override = default;

    // Whether the creator works on the project.
    virtual bool isProjectSupported(const ProjectHandle& project) = 0;
    // Prepares the project for a cable creation.
    virtual void prepareProject(const ProjectHandle& project) = 0;
    // The function templates a new cable takes when nothing else is known of it.
    virtual void registerTemplates(const ProjectHandle& project, const std::vector<DMFunctionTemplate>& templates,
                                   bool flag) = 0;
    // Creates the cables of the project; the cables made are appended to created. The flags are
    // the host's.
    virtual bool createCables(const ProjectHandle& project, const std::vector<DMFunctionTemplate>& templates,
                              bool flag1, std::vector<DMFunctionHandle>& created, bool flag2) = 0;
    // The cable function the creator keeps for a function of the project's cable list.
    virtual DMFunctionHandle lookupCable(const DMFunctionHandle& function) = 0;
    // Completes the cables of the project; the cables completed are appended to completed.
    virtual void completeCables(const ProjectHandle& project, bool flag, std::list<DMFunctionHandle>& completed) = 0;
    // Numbers the cables of the project with a numbering scheme ("" for the project's own).
    virtual void numberCables(const ProjectHandle& project, const EString& scheme, bool flag1, bool flag2, bool flag3,
                              bool flag4, bool flag5) = 0;
};
