#pragma once
// Prints what the module hands to the host log on standard error while q7host runs: messages
// with their severity, and failed internal checks.

class HostMessages
{
public:
    HostMessages();
    ~HostMessages();

    HostMessages(const HostMessages&) = delete;
    HostMessages& operator=(const HostMessages&) = delete;

    // The word q7host prints for a message severity of the module.
    static const char* severityName(int severity);
};
