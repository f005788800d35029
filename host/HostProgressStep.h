#pragma once
// A step of q7host's own in the progress of a verb, such as writing the database file after the
// import: a part of its own with its title, so that the progress bar shows what runs while it
// runs, and the host log records it. Begun when made, ended when it goes out of scope.

#include <string>

class EProgress;

class HostProgressStep {
public:
    // Nothing happens without a progress object.
    HostProgressStep(EProgress* progress, const std::string& title);
    ~HostProgressStep();

    HostProgressStep(const HostProgressStep&) = delete;
    HostProgressStep& operator=(const HostProgressStep&) = delete;

private:
    EProgress* m_pProgress;
};
