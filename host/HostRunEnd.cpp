#include "HostRunEnd.h"

#include "HostPaths.h"
#include "HostTargetLock.h"

#include <sysio/ESafeFile.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <new>
#include <typeinfo>

#include <signal.h>
#include <unistd.h>

namespace {

// A text in a fixed buffer: made while memory is there, written by an end that has none.
template <std::size_t N> class FixedText {
public:
    void clear() noexcept
    {
        m_length = 0;
        m_text[0] = '\0';
    }
    FixedText& operator+=(const char* part) noexcept
    {
        for (; part && *part && m_length + 1 < N; ++part)
            m_text[m_length++] = *part;
        m_text[m_length] = '\0';
        return *this;
    }
    void assign(const std::string& text) noexcept
    {
        clear();
        *this += text.c_str();
    }
    bool empty() const noexcept { return m_length == 0; }
    const char* c_str() const noexcept { return m_text; }

private:
    char m_text[N] = {};
    std::size_t m_length = 0;
};

enum class Stage { BeforeVerbs, InVerb, AfterVerbs, Ended };

volatile std::sig_atomic_t s_stage = static_cast<int>(Stage::BeforeVerbs);
volatile std::sig_atomic_t s_finalStatus = 0;
volatile std::sig_atomic_t s_ending = 0;
bool s_logAsked = false;
volatile std::sig_atomic_t s_placing = 0;
volatile std::sig_atomic_t s_isPlaced = 0;
FixedText<256> s_verb;
FixedText<1024> s_notRun;
FixedText<2048> s_kept;
FixedText<2048> s_placed;
FixedText<2048> s_verbsEnded;

// What ended the run, in the words of the verb's line and of the final line.
struct Cause {
    const char* what;      // "out of memory", "an internal fault (SIGSEGV)"
    const char* how;       // what became of the work: "the system gave q7host …, so the work was stopped"
    const char* finalWord; // after "q7host: failed: VERB ": "ran out of memory"
};

void say(const char* text) noexcept
{
    const std::size_t length = std::strlen(text);
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    (void)written;
}

// The line of the verb at work: what became of its result.
void sayWhatWasWritten(const Cause& cause) noexcept
{
    say("q7host: ");
    say(s_verb.c_str());
    say(": ");
    say(cause.what);
    if (!s_placed.empty()) {
        say(" after its result was put in place: ");
        say(s_placed.c_str());
    } else if (s_placing) {
        say(" while it put its result in place: the next run on its target finishes that placing or takes it "
            "back (a journal beside the target names its parts)");
    } else {
        say(": ");
        say(cause.how);
        say(" and nothing was written");
        if (!s_kept.empty()) {
            say("; ");
            say(s_kept.c_str());
        }
    }
    say("\n");
}

// The temporaries go, the verb's line and the final line are said, and the run ends.
[[noreturn]] void endAtOnce(const Cause& cause) noexcept
{
    // An end that comes while another is said (a fault in the end itself) ends at once.
    if (s_ending)
        ::_exit(1);
    s_ending = 1;
    ESafeFile::removeTemporaries();
    HostTargetLock::removeHeldFiles();
    HostTargetFolder::removeEmptyMadeFolders();
    const Stage stage = static_cast<Stage>(static_cast<int>(s_stage));
    // After the final line the run's work and its word stand: it ends as it said.
    if (stage == Stage::Ended)
        ::_exit(s_finalStatus);
    if (::isatty(STDERR_FILENO))
        say("\r\033[K"); // the progress bar stands in the last line
    if (stage == Stage::InVerb) {
        sayWhatWasWritten(cause);
        say("q7host: failed: ");
        say(s_verb.c_str());
        say(" ");
        say(cause.finalWord);
        if (!s_placed.empty())
            say(" after its result was written");
        say(s_notRun.c_str());
    } else if (stage == Stage::BeforeVerbs) {
        say("q7host: failed: q7host ");
        say(cause.finalWord);
        say(" before a verb ran; nothing ran");
    } else {
        say("q7host: failed: q7host ");
        say(cause.finalWord);
        say(" after the verbs had run");
    }
    if (s_logAsked && stage != Stage::BeforeVerbs)
        say("; no log was written");
    if (stage == Stage::AfterVerbs)
        say(s_verbsEnded.c_str());
    say("\n");
    ::_exit(1);
}

const char* signalName(int signalNumber) noexcept
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "a signal";
    }
}

FixedText<64> s_signalWhat;
FixedText<64> s_signalFinal;

void onFatalSignal(int signalNumber)
{
    s_signalWhat.clear();
    s_signalWhat += "an internal fault (";
    s_signalWhat += signalName(signalNumber);
    s_signalWhat += ")";
    s_signalFinal.clear();
    s_signalFinal += "ended by an internal fault (";
    s_signalFinal += signalName(signalNumber);
    s_signalFinal += ")";
    endAtOnce({s_signalWhat.c_str(), "it ended q7host at once", s_signalFinal.c_str()});
}

FixedText<512> s_terminateWhat;

void onTerminate()
{
    const std::exception_ptr current = std::current_exception();
    s_terminateWhat.clear();
    s_terminateWhat += "an internal failure (std::terminate";
    if (current) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            HostRunEnd::outOfMemory();
        } catch (const std::exception& e) {
            s_terminateWhat += ": ";
            s_terminateWhat += e.what();
        } catch (...) {
        }
    }
    s_terminateWhat += ")";
    endAtOnce({s_terminateWhat.c_str(), "it ended q7host at once", "ended by an internal failure"});
}

// The stack the fatal signals are answered on.
alignas(16) char s_signalStack[1 << 16];

} // namespace

void HostRunEnd::install()
{
    std::set_terminate(onTerminate);
    stack_t stack = {};
    stack.ss_sp = s_signalStack;
    stack.ss_size = sizeof s_signalStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    for (int signalNumber : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        ::sigaction(signalNumber, &action, nullptr);
}

void HostRunEnd::setLogAsked(bool asked) { s_logAsked = asked; }

void HostRunEnd::beginVerb(const std::string& verb, const std::string& notRun)
{
    s_verb.assign(verb);
    s_notRun.assign(notRun.empty() ? std::string() : "; not run: " + notRun);
    s_kept.clear();
    s_placed.clear();
    s_isPlaced = 0;
    s_stage = static_cast<int>(Stage::InVerb);
}

void HostRunEnd::setKept(const std::string& text) { s_kept.assign(text); }

void HostRunEnd::setPlaced(const std::string& text)
{
    s_placed.assign(text);
    s_kept.clear();
    s_isPlaced = 1;
}

bool HostRunEnd::isPlaced() noexcept { return s_isPlaced != 0; }

void HostRunEnd::setPlacing(bool placing) { s_placing = placing ? 1 : 0; }

void HostRunEnd::afterVerbs(const std::string& outcome)
{
    s_verbsEnded.assign("; " + outcome);
    s_stage = static_cast<int>(Stage::AfterVerbs);
}

void HostRunEnd::finalLineSaid(int status)
{
    s_finalStatus = status;
    s_stage = static_cast<int>(Stage::Ended);
}

bool HostRunEnd::isFinalLineSaid() noexcept { return static_cast<Stage>(static_cast<int>(s_stage)) == Stage::Ended; }

void HostRunEnd::endAsSaid() noexcept
{
    ESafeFile::removeTemporaries();
    HostTargetLock::removeHeldFiles();
    HostTargetFolder::removeEmptyMadeFolders();
    ::_exit(s_finalStatus);
}

void HostRunEnd::outOfMemory() noexcept
{
    // As the verb says it when memory runs out at a stop point (main.cpp): the same end, in the
    // same words, wherever memory runs out.
    endAtOnce({"out of memory", "the system gave q7host no more memory, so the work was stopped", "ran out of memory"});
}
