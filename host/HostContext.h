#pragma once
// What a verb of q7host gets to work with: the import interface the host created by name,
// the loaded module, a progress object wired to the terminal, and helpers for answers.

#include <corekit/EString.h>

#include <string>

class EProgress;
class IV5ZefImport;

class HostContext
{
public:
    HostContext(IV5ZefImport* import, std::string modulePath, EProgress* progress)
        : m_import(import), m_modulePath(std::move(modulePath)), m_progress(progress)
    {
    }

    // The "ZefImport" interface object; valid while the verb runs.
    IV5ZefImport* import() const { return m_import; }
    // The module library the host loaded.
    const std::string& modulePath() const { return m_modulePath; }
    // The host's progress object for a request (drives the progress bar on a terminal).
    EProgress* progress() const { return m_progress; }

    // Exit status for an operation's answer: 0 for true; for false a note on standard error
    // that names the operation and the result severity it left, and status 2.
    int answer(bool ok, const std::string& operation) const;

    // A file named on the command line as the module sees it: made absolute against the
    // current folder (a bare file name has no folder of its own to find its neighbours in),
    // with the module's separators.
    static EString modulePathOf(const std::string& localPath);

private:
    IV5ZefImport* m_import;
    std::string m_modulePath;
    EProgress* m_progress;
};
