// A q7host run that stops itself at a moment of its work (the test facility Q7_TEST_STOP_AT of
// ESafeFile.h) and holds still there, so that a test can look at what it has written so far, run
// another q7host meanwhile, send it a signal, and end it by force (SIGKILL) or let it go on.
#pragma once

#include "FileBytes.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

// A q7host run that stops itself at a moment (Q7_TEST_STOP_AT) and holds still there until the
// test ends it or lets it go on; optionally on "another machine" (a host name of its own, in a
// namespace of its own). A run still there when the object goes is ended.
class HeldRun {
public:
    HeldRun(const std::vector<std::string>& args, const std::string& moment, const std::filesystem::path& output,
            bool anotherMachine = false)
        : m_output(output)
    {
        std::vector<std::string> words = {ZEF_Q7HOST};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> settings = {"Q7_TEST_STOP_AT=" + moment};
        for (char** each = environ; *each; ++each)
            if (std::strncmp(*each, "Q7_TEST_STOP_AT=", 16) != 0)
                settings.push_back(*each);
        std::vector<char*> envp;
        for (std::string& setting : settings)
            envp.push_back(setting.data());
        envp.push_back(nullptr);
        const std::string outFile = output.string() + ".out";
        const std::string errFile = output.string() + ".err";
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        m_pid = ::fork();
        if (m_pid == 0) {
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (anotherMachine && !enterAnotherMachine(uid, gid))
                ::_exit(125);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        int raw = 0;
        if (m_pid > 0 && ::waitpid(m_pid, &raw, WUNTRACED) == m_pid) {
            m_held = WIFSTOPPED(raw);
            if (!m_held) {
                m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                m_pid = -1;
            }
        }
    }
    ~HeldRun()
    {
        end();
        std::error_code error;
        std::filesystem::remove(m_output.string() + ".out", error);
        std::filesystem::remove(m_output.string() + ".err", error);
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    // Whether the run stopped at the moment and holds still there.
    bool held() const { return m_held; }
    // The process of the run while it is there (-1 once it ended).
    pid_t pid() const { return m_pid; }
    // The exit status of a run that ended (125: it could not be made to run as another machine).
    int status() const { return m_status; }
    std::string printed() const
    {
        return readWholeFile(m_output.string() + ".out") + readWholeFile(m_output.string() + ".err");
    }

    // Ends the run at once (kill -9).
    void end()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int raw = 0;
        ::waitpid(m_pid, &raw, 0);
        m_pid = -1;
        m_held = false;
        m_status = -1;
    }
    // Sends the signal to the run that holds still (it comes when the run goes on).
    void signal(int signalNumber) const
    {
        if (m_pid > 0)
            ::kill(m_pid, signalNumber);
    }
    // Lets the run go on to its end; its exit status.
    int goOn()
    {
        if (m_pid <= 0)
            return m_status;
        ::kill(m_pid, SIGCONT);
        int raw = 0;
        ::waitpid(m_pid, &raw, 0);
        m_pid = -1;
        m_held = false;
        m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return m_status;
    }

private:
    // In the child: a host name of its own, as on another machine sharing the folder (a user
    // namespace of its own where only that lets it have one, mapping its user and group to
    // themselves).
    static bool enterAnotherMachine(uid_t uid, gid_t gid)
    {
        if (::unshare(CLONE_NEWUTS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWUTS) != 0)
                return false;
            auto write = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                if (fd >= 0)
                    ::close(fd);
                return done;
            };
            if (!write("/proc/self/setgroups", "deny") ||
                !write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
                !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
                return false;
        }
        static const char kName[] = "another-machine";
        return ::sethostname(kName, sizeof kName - 1) == 0;
    }

    std::filesystem::path m_output;
    pid_t m_pid = -1;
    bool m_held = false;
    int m_status = -1;
};
