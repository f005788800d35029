#pragma once
// What a verb of q7host gets to work with: the import interface the host created by name,
// the loaded module, a progress object wired to the terminal, and helpers for answers.

#include <corekit/EString.h>
#include <v5import/IV5ZefImport.h>

#include <string>

class EProgress;

class HostContext {
public:
    HostContext(IV5ZefImport* import, std::string modulePath, EProgress* progress)
        : m_import(import), m_modulePath(std::move(modulePath)), m_progress(progress)
    {}

    // The "ZefImport" interface object; valid while the verb runs.
    IV5ZefImport* import() const { return m_import; }
    // The module library the host loaded.
    const std::string& modulePath() const { return m_modulePath; }
    // The host's progress object for a request (drives the progress bar on a terminal).
    EProgress* progress() const { return m_progress; }

    // The one rule for success of every verb: its operation answered true and nothing reported
    // an error or a fatal error while the verb ran, whatever reported it (the module, a reader of
    // the old files, the parameter readers, the host). Only then is a result put in place and an
    // existing target replaced.
    bool succeeded(bool ok) const;
    // Exit status for an operation's answer: 0 when the verb succeeded; else 2, and the final
    // line of q7host names the operation and the result severity it left, or the errors that
    // were reported although it answered true (failureOfOperation).
    int answer(bool ok, const std::string& operation) const;
    // The variant of the rule for a verb whose result replaces an existing target
    // (import-symbol-file): an existing target is replaced only when the verb succeeded and no
    // message of any severity was reported while it ran; a new target, as answer. Exit status
    // as answer: 0 when the result may be put in place; 2 otherwise, and when only a message
    // stood against it, no failure of the operation is named (the verb says why).
    int answerReplacing(bool ok, const std::string& operation, bool targetExisted) const;
    // Exit status of a verb that answered 0 without asking answer (a verb whose operation
    // answers no success, or whose result is only printed): 2 when an error was reported while
    // it ran, 0 otherwise.
    static int statusAfterRun();
    // "importForm answered false (result severity 4, error)" for the last operation that
    // answered false, "" when none did since the last clearFailure.
    static const std::string& failureOfOperation();
    // Clears the failure, the kept target, what was placed and the failures for want of a
    // resource (before each verb).
    static void clearFailure();

    // What the running verb leaves as it was when it stops before it writes, said by a verb whose
    // target exists before its import ("out/p.q7p and its libraries are as they were"); "" for
    // none. Made before the import, so that it can be printed when memory has run out.
    static void setKeptTarget(const std::string& text);
    static const std::string& keptTarget();
    // The verb's result is in place ("out/p.q7p and its folders"): from here on a failure says
    // that it was written, and nothing of what was there before is kept. Cleared before each verb.
    static void notePlaced(const std::string& text);
    static const std::string& placed();

    // Memory ran out while a verb ran: the work was asked to stop (as by Ctrl-C), and q7host says
    // so in one line of its own when the verb has ended. A verb says nothing of a stop then: its
    // own "stopped" line would tell the same thing a second time, and less.
    static void noteOutOfMemory();
    static bool outOfMemory();

    // Whether a read, copy or write of the verb failed for want of a resource of the machine (file
    // handles, room on the disk, memory: EResourceFailure), whatever the module made of it: then
    // the verb's result is no whole result and is not put in place, and the verb ends as one whose
    // database could not be written (exit status 1). Says so on standard error ("q7host: VERB:
    // the file F cannot be read: Too many open files" and kept, "; nothing was written"); memory
    // is said as every shortage of memory is (noteOutOfMemory).
    static bool shortOfResources(const std::string& verb, const std::string& kept);

    // A file named on the command line as the module sees it: made absolute against the
    // current folder (a bare file name has no folder of its own to find its neighbours in),
    // with the module's separators.
    static EString modulePathOf(const std::string& localPath);

private:
    IV5ZefImport* m_import;
    std::string m_modulePath;
    EProgress* m_progress;
};
