#pragma once
// What the import benchmarks share: running q7host in a child process with its standard output
// and error sent to files, timed by wall clock, with the child's CPU time and peak memory, and
// removing the folders they generated.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct ChildRun {
    bool ran = false;      // the child was started and waited for
    int exitStatus = -1;   // its exit status; -1 when it did not exit normally
    double seconds = 0;    // wall time from fork to the end of the child
    double cpuSeconds = 0; // user and system time of the child
    long peakKb = 0;       // the child's peak resident set (kilobytes on Linux)
};

// Runs program with args (args[0] is the program's own name) into outLog and errLog.
inline ChildRun runChild(const char* program, const std::vector<std::string>& args, const std::string& outLog,
                         const std::string& errLog)
{
    ChildRun r;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return r;
    if (pid == 0) {
        const int fdOut = open(outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int fdErr = open(errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fdOut < 0 || fdErr < 0)
            _exit(127);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        execv(program, argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.ran = true;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakKb = usage.ru_maxrss;
    r.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs "q7host --module MODULE VERB SOURCE --target TARGET" (TARGET removed first) with its output
// in logBase.out and logBase.err; targetBytes := the size of the target it wrote (0 for none).
// With several sources, one q7host runs the verb once for each, one after another on one command
// line, each into its target; targetBytes := the size of the targets together.
inline ChildRun runQ7HostVerb(const char* q7host, const char* module, const char* verb,
                              const std::vector<std::string>& sources, const std::vector<std::string>& targets,
                              const std::string& logBase, long long& targetBytes)
{
    std::vector<std::string> args{q7host, "--module", module};
    for (std::size_t i = 0; i < sources.size() && i < targets.size(); ++i) {
        std::remove(targets[i].c_str());
        args.insert(args.end(), {verb, sources[i], "--target", targets[i]});
    }
    targetBytes = 0;
    const ChildRun child = runChild(q7host, args, logBase + ".out", logBase + ".err");
    struct stat st {};
    for (const std::string& target : targets)
        if (child.ran && stat(target.c_str(), &st) == 0)
            targetBytes += st.st_size;
    return child;
}

inline ChildRun runQ7HostVerb(const char* q7host, const char* module, const char* verb, const std::string& source,
                              const std::string& target, const std::string& logBase, long long& targetBytes)
{
    return runQ7HostVerb(q7host, module, verb, std::vector<std::string>{source}, std::vector<std::string>{target},
                         logBase, targetBytes);
}

inline void removeTree(const std::string& dir)
{
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (error)
        std::fprintf(stderr, "could not remove %s: %s\n", dir.c_str(), error.message().c_str());
}
