// Runs the built q7host as a user would and captures what it printed.
#pragma once

#include "FileBytes.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh, empty folder for one test's files: the test temp folder, the prefix of the test
// file, the test's own name and the process id (so that parallel test processes never share it).
// It is removed when the test ends.
inline std::filesystem::path freshWorkDir(const std::string& prefix, const std::string& name)
{
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / (prefix + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    removeAfterThisTest(dir);
    return dir;
}

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
    int signal = 0; // the signal that ended the run (runChild), 0 when none did
};

// Whether a text q7host printed holds the part.
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::string shellQuote(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg)
        q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Whether a signal sent to the process waits to be delivered (the pending sets in
// /proc/PID/status, in hexadecimal).
inline bool isPending(pid_t pid, int signalNumber)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const unsigned long long bit = 1ULL << (signalNumber - 1);
    for (std::string line; std::getline(status, line);)
        if ((line.compare(0, 7, "ShdPnd:") == 0 || line.compare(0, 7, "SigPnd:") == 0) &&
            (std::stoull(line.substr(7), nullptr, 16) & bit) != 0)
            return true;
    return false;
}

// Runs q7host with the arguments; standard output and error are captured apart in
// outputBase + ".out" / ".err", which are removed afterwards. With a working folder, q7host
// runs there (outputBase should then be absolute); environment holds NAME=VALUE settings of
// its environment.
inline HostRun runQ7Host(const std::vector<std::string>& args, const std::string& outputBase,
                         const std::string& workingDir = std::string(),
                         const std::vector<std::string>& environment = {})
{
    std::string command = workingDir.empty() ? std::string() : "cd " + shellQuote(workingDir) + " && ";
    if (!environment.empty()) {
        command += "env";
        for (const std::string& setting : environment)
            command += " " + shellQuote(setting);
        command += " ";
    }
    command += shellQuote(ZEF_Q7HOST);
    for (const std::string& a : args)
        command += " " + shellQuote(a);
    command += " >" + shellQuote(outputBase + ".out") + " 2>" + shellQuote(outputBase + ".err") + " </dev/null";
    HostRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readWholeFile(outputBase + ".out");
    run.err = readWholeFile(outputBase + ".err");
    std::remove((outputBase + ".out").c_str());
    std::remove((outputBase + ".err").c_str());
    return run;
}
