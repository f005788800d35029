#pragma once
// IMsgManagementIf: the host interface "IMsgManagementIf" that keeps the message list of a
// project. Each entry belongs to a project database and names the object it concerns.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

class DMHandleBase;

class IMsgManagementIf : public IAfInterface {
public:
    ~IMsgManagementIf() override = default;

    // Adds one entry (group, number, text, the object concerned and a second object) to the
    // message list of the project database databaseId. Answers whether it was added.
    virtual bool addMessage(unsigned long& databaseId, int group, int number, const EString& text,
                            const DMHandleBase& object, int reserved1, const DMHandleBase& second, const EString& extra,
                            int reserved2) = 0;
};
