// Runs q7host in a child process of its own, also as an ordinary user, and a copy of q7host
// that every user can reach:
//
// - runChild: runs q7host with pipes (or a terminal) for what it prints, optional limits on the
//   size of the files it writes and on the files it may have open, an environment and a working
//   folder of its own and, when the test runs as root, as the user nobody, whom the rights of
//   files bind (root reads any file).
// - ReachableHost: q7host, its module, platform library, settings and texts copied into a fresh
//   folder of /tmp that every user may enter, with a folder "work" beside it for the test's files.
#pragma once

#include "HostRunner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

struct ChildOptions {
    long maxFileBytes = 0;                // > 0: no file the run writes may grow beyond this (RLIMIT_FSIZE)
    bool fileSizeSignalAtDefault = false; // with maxFileBytes: SIGXFSZ keeps its default, which ends a process that
                                          // does not ignore it itself (as under ulimit -f), instead of being ignored
    long maxOpenFiles = 0;                // > 0: the run may have this many files open (RLIMIT_NOFILE)
    bool errOnTerminal = false;           // standard error is a terminal (so the progress bar is drawn)
    bool asUser = false;                  // run by an ordinary user (nobody) when the test runs as root, whom
                                          // the rights of files do not bind
    std::string program = ZEF_Q7HOST;     // the q7host to run
    std::vector<std::string> environment; // NAME=VALUE set for the run
    std::string workingDir;               // the folder the run works in (default: the test's)
    // Folders the run sees covered: each {folder, cover} shows the cover folder's contents and
    // rights instead of its own, in a mount namespace of the run's own (so that other runs and
    // the test see the folder as it is). A run that cannot be given one (not root, no mount
    // namespace) ends with exit status 125 before q7host starts.
    std::vector<std::pair<std::string, std::string>> coveredFolders;
};

// Runs q7host in a child process of its own, reading standard output and error through pipes
// (or a terminal), so that a file size limit does not cut what it prints. A run that takes more
// than a minute is stopped (a verb that waited on a named pipe would never end).
inline HostRun runChild(const std::vector<std::string>& args, const ChildOptions& options)
{
    HostRun run;
    int outPipe[2];
    int errPipe[2] = {-1, -1};
    if (::pipe(outPipe) != 0)
        return run;
    int errRead = -1;
    pid_t pid = -1;
    if (options.errOnTerminal) {
        pid = ::forkpty(&errRead, nullptr, nullptr, nullptr);
    } else {
        if (::pipe(errPipe) != 0)
            return run;
        pid = ::fork();
        errRead = errPipe[0];
    }
    if (pid < 0)
        return run;
    if (pid == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        if (!options.errOnTerminal)
            ::dup2(errPipe[1], STDERR_FILENO);
        const int input = ::open("/dev/null", O_RDONLY);
        ::dup2(input, STDIN_FILENO);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], input})
            if (fd > STDERR_FILENO)
                ::close(fd);
        if (!options.coveredFolders.empty()) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(125);
            for (const auto& [folder, cover] : options.coveredFolders)
                if (::mount(cover.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
                    ::_exit(125);
        }
        if (options.asUser && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        if (options.maxOpenFiles > 0) {
            // Only standard input, output and error are open when q7host starts.
            for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
                ::close(fd);
            const rlimit limit{static_cast<rlim_t>(options.maxOpenFiles), static_cast<rlim_t>(options.maxOpenFiles)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (options.maxFileBytes > 0) {
            const rlimit limit{static_cast<rlim_t>(options.maxFileBytes), static_cast<rlim_t>(options.maxFileBytes)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Ignored, a write beyond the limit fails instead of ending the process.
            ::signal(SIGXFSZ, options.fileSizeSignalAtDefault ? SIG_DFL : SIG_IGN);
        }
        for (const std::string& setting : options.environment)
            ::putenv(const_cast<char*>(setting.c_str()));
        if (!options.workingDir.empty() && ::chdir(options.workingDir.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        std::string program = options.program;
        argv.push_back(program.data());
        std::vector<std::string> words = args;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    if (errPipe[1] >= 0)
        ::close(errPipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errRead, POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    bool stopped = false;
    while (open > 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            stopped = true;
            break;
        }
        if (::poll(fds, 2, 1000) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<size_t>(got));
            } else {
                ::close(fds[i].fd); // end of the pipe, or of the terminal (EIO)
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    run.status = !stopped && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.signal = !stopped && WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    return run;
}

// A copy of q7host with its module, platform library, settings and texts in a fresh folder of
// /tmp that every user may enter, and a folder "work" beside it for a test's files: the build
// and the checkout may lie in a folder that an ordinary user cannot enter (/root, a folder made
// by mktemp -d), and a run as that user must still reach q7host and the files it is given. The
// folder goes with the object.
class ReachableHost {
public:
    ReachableHost()
    {
        char name[] = "/tmp/q7host_reachable_XXXXXX";
        if (!::mkdtemp(name)) {
            m_problem = std::string("cannot make a folder in /tmp: ") + std::strerror(errno);
            return;
        }
        m_root = name;
        const std::filesystem::path module = ZEF_MODULE;
        const std::filesystem::path source = ZEF_SOURCE_DIR;
        std::error_code ec;
        // Notes the first step that failed.
        auto failed = [&](const std::string& step) {
            if (ec && m_problem.empty())
                m_problem = "cannot " + step + " in " + m_root.string() + ": " + ec.message();
            return bool(ec);
        };
        for (const char* folder : {"bin", "lib", "work"}) {
            std::filesystem::create_directories(m_root / folder, ec);
            if (failed(std::string("make ") + folder))
                return;
        }
        std::filesystem::copy_file(ZEF_Q7HOST, m_root / "bin" / "q7host", ec);
        if (failed("copy q7host"))
            return;
        for (const std::filesystem::directory_entry& library :
             std::filesystem::directory_iterator(module.parent_path())) {
            if (library.path().extension() != ".so")
                continue;
            std::filesystem::copy_file(library.path(), m_root / "lib" / library.path().filename(), ec);
            if (failed("copy " + library.path().filename().string()))
                return;
        }
        for (const char* folder : {"config", "resources"}) {
            std::filesystem::copy(source / "platform" / folder, m_root / folder,
                                  std::filesystem::copy_options::recursive, ec);
            if (failed(std::string("copy the platform's ") + folder))
                return;
        }
        // Folders and the program 0755, every other file 0644.
        const std::filesystem::perms open = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec;
        const std::filesystem::perms readable =
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read;
        std::filesystem::permissions(m_root, open);
        for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(m_root)) {
            const bool program = entry.path() == m_root / "bin" / "q7host";
            std::filesystem::permissions(entry.path(), entry.is_directory() || program ? open : readable);
        }
    }
    ~ReachableHost()
    {
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    ReachableHost(const ReachableHost&) = delete;
    ReachableHost& operator=(const ReachableHost&) = delete;

    // Empty when the copy is ready.
    const std::string& problem() const { return m_problem; }
    std::filesystem::path work() const { return m_root / "work"; }
    // Options that run the copy (as the user the test asks for), and the arguments that load
    // its module, to go before the verbs.
    ChildOptions options() const
    {
        ChildOptions options;
        options.program = (m_root / "bin" / "q7host").string();
        options.environment = {"LD_LIBRARY_PATH=" + (m_root / "lib").string(),
                               "Q7_CONFIG_DIR=" + (m_root / "config").string(),
                               "Q7_RESOURCE_DIR=" + (m_root / "resources").string()};
        return options;
    }
    std::vector<std::string> moduleArgs() const
    {
        return {"--module", (m_root / "lib" / std::filesystem::path(ZEF_MODULE).filename()).string()};
    }

private:
    std::filesystem::path m_root;
    std::string m_problem;
};
