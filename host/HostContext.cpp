/*
 * Turns the end of a verb into an exit status and a text that says why it failed. The texts belong
 * to the file, not to a context, so the static methods reach them and a later verb would still see
 * them; clearFailure has to run before a verb for them to describe that verb alone. The status
 * methods share one count of reported errors, taken from HostMessages, and it can fail a verb
 * whose operation answered true.
 */
#include "HostContext.h"

#include "HostMessages.h"
#include "HostRunEnd.h"

#include <corekit/EResourceFailure.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {
std::string s_failure;
std::string s_keptTarget;
std::string s_placed;
// Once set it stays set: clearFailure does not reset it, so the verbs that follow see the shortage
// too.
volatile bool s_outOfMemory = false;

// "1 error was reported", "1 fatal error and 2 errors were reported" since the verb began; ""
// for none.
std::string reportedErrors()
{
    const HostMessages::Counts counts = HostMessages::countsOfVerb();
    std::string text;
    if (counts.fatalErrors > 0)
        text = std::to_string(counts.fatalErrors) + (counts.fatalErrors == 1 ? " fatal error" : " fatal errors");
    if (counts.errors > 0)
        text +=
            (text.empty() ? "" : " and ") + std::to_string(counts.errors) + (counts.errors == 1 ? " error" : " errors");
    if (text.empty())
        return text;
    return text + (counts.fatalErrors + counts.errors == 1 ? " was reported" : " were reported");
}
} // namespace

bool HostContext::succeeded(bool ok) const { return ok && reportedErrors().empty(); }

int HostContext::statusAfterRun()
{
    const std::string errors = reportedErrors();
    if (errors.empty())
        return 0;
    // answer puts the name of the operation in front of this text, so it has to read on from
    // there: "importForm answered true, but 1 error was reported while it ran".
    s_failure = errors + " while it ran";
    return 2;
}

int HostContext::answer(bool ok, const std::string& operation) const
{
    if (ok) {
        if (statusAfterRun() == 0)
            return 0;
        s_failure = operation + " answered true, but " + s_failure;
        return 2;
    }
    // The verbs after a failed one do not run, so a get-severity after it would never show the
    // severity the operation set: the final line shows it.
    const int severity = m_import->getResultSeverity();
    s_failure = operation + " answered false (result severity " + std::to_string(severity) + ", " +
                (severity == 99 ? "none set" : HostMessages::severityName(severity)) + ")";
    return 2;
}

int HostContext::answerReplacing(bool ok, const std::string& operation, bool targetExisted) const
{
    if (!succeeded(ok))
        return answer(ok, operation);
    // With one warning and no error, an existing target gives 2 and a new one 0. The failure text
    // is left untouched here.
    return targetExisted && HostMessages::countsOfVerb().allMessages > 0 ? 2 : 0;
}

const std::string& HostContext::failureOfOperation() { return s_failure; }

void HostContext::clearFailure()
{
    s_failure.clear();
    s_keptTarget.clear();
    s_placed.clear();
    EResourceFailure::clear();
}

void HostContext::setKeptTarget(const std::string& text)
{
    s_keptTarget = text;
    HostRunEnd::setKept(text);
}

const std::string& HostContext::keptTarget() { return s_keptTarget; }

void HostContext::notePlaced(const std::string& text)
{
    s_placed = text;
    s_keptTarget.clear();
    HostRunEnd::setPlaced(text);
}

const std::string& HostContext::placed() { return s_placed; }

void HostContext::noteOutOfMemory() { s_outOfMemory = true; }

bool HostContext::outOfMemory() { return s_outOfMemory; }

bool HostContext::shortOfResources(const std::string& verb, const std::string& kept)
{
    if (!EResourceFailure::happened())
        return false;
    if (EResourceFailure::error() == ENOMEM) {
        noteOutOfMemory();
        return true;
    }
    // Text still buffered for standard output goes out first, so that it comes before the error
    // line when both streams share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "q7host: %s: %s%s\n", verb.c_str(), EResourceFailure::text().c_str(), kept.c_str());
    return true;
}

EString HostContext::modulePathOf(const std::string& localPath)
{
    // Old drive paths (mapped through the station's drive table) and host paths stay as given.
    const EString given = EString::fromUtf8(localPath);
    if (localPath.empty() || ELocalPath::isDrivePath(given) || localPath[0] == '\\' || localPath[0] == '$')
        return ELocalPath::toModulePath(localPath);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(localPath, error);
    // Normalising works on the text alone: from /work, "out/../p.q7p" becomes "/work/p.q7p". When
    // no absolute path can be made, the path is passed on as given.
    return ELocalPath::toModulePath(error ? localPath : absolute.lexically_normal().string());
}
