// The folder of one fuzzing process in the temporary folder: set up once with files of the demo
// project, and put back after every input, together with the host's records and the databases
// the input's import made, so that memory and disk do not grow over millions of runs. The folder
// goes when the process ends; a process that was stopped without its exit handlers (a time-out,
// a crash, a memory limit, SIGKILL) leaves it, and the next process of the same entry point
// removes it.
#pragma once

#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <corekit/Q7Records.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <services/HostServices.h>
#include <services/PartsDatabase.h>
#include <v5import/IV5ZefImport.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fuzzfolder {

namespace fs = std::filesystem;

inline fs::path& dir()
{
    static fs::path s_dir;
    return s_dir;
}

// The files copied in at the start (their names in the folder); they stay between inputs.
inline std::set<std::string>& keptFiles()
{
    static std::set<std::string> s_kept;
    return s_kept;
}

inline void removeDir()
{
    std::error_code ec;
    if (!dir().empty())
        fs::remove_all(dir(), ec);
}

// Removes the folders "<prefix>_<pid>" of the temporary folder whose process no longer runs.
inline void removeFoldersOfEndedProcesses(const std::string& prefix)
{
    std::error_code ec;
    const std::string lead = prefix + "_";
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, lead.size(), lead) != 0 || name.size() == lead.size() ||
            name.find_first_not_of("0123456789", lead.size()) != std::string::npos)
            continue;
        const long pid = std::strtol(name.c_str() + lead.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), ec);
    }
}

// Makes the empty folder "<prefix>_<pid>" in the temporary folder, removed when the process
// exits; exits the process when it cannot be made.
inline void makeDir(const std::string& prefix)
{
    removeFoldersOfEndedProcesses(prefix);
    dir() = fs::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir(), ec);
    if (!fs::create_directories(dir(), ec)) {
        std::fprintf(stderr, "cannot make %s: %s\n", dir().c_str(), ec.message().c_str());
        std::exit(1);
    }
    std::atexit(removeDir);
}

// Makes the folder (makeDir), copies the given demo files into it (demo name, name in the
// folder) and starts the modules; exits the process when that fails.
inline void setUp(const std::string& prefix, const std::vector<std::pair<std::string, std::string>>& demoFiles)
{
    makeDir(prefix);
    std::error_code ec;
    const fs::path demo = ZEF_DEMO_DIR;
    for (const auto& file : demoFiles) {
        fs::copy_file(demo / file.first, dir() / file.second, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot copy %s: %s\n", (demo / file.first).c_str(), ec.message().c_str());
            std::exit(1);
        }
        keptFiles().insert(file.second);
    }
    // The fuzzers read none of the stand-in's records of calls; kept, they would grow with
    // every input.
    Q7Records::setKept(false);
    if (!AfModule::startModules()) {
        std::fprintf(stderr, "the modules did not start\n");
        std::exit(1);
    }
    EHostLog::clear();
}

// After an input: every database made since `before` goes, the folder holds its kept files
// only, the parts database is emptied, and the host's records, the severity flags and the
// armed faults are cleared.
inline void cleanUp(const std::vector<DbDatabaseId>& before)
{
    const std::set<DbDatabaseId> old(before.begin(), before.end());
    for (DbDatabaseId id : Q7Store::instance().databaseIds())
        if (!old.count(id))
            EsDatabaseInterface::remove(id);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir(), ec))
        if (!keptFiles().count(entry.path().filename().string()))
            fs::remove_all(entry.path(), ec);
    PartsDatabase::reset();
    EHostLog::clear();
    MsgManagementState::clear();
    AfInterfaceManager::getInstance()->clearRequests();
    ZefErrorManager::getInstance()->clear();
    Q7Faults::reset();
}

// Writes the input into the folder under the given name, without its first `skip` bytes (the
// entry point's choices). False when it cannot be written.
inline bool writeInput(const std::string& name, const uint8_t* data, size_t size, size_t skip)
{
    std::ofstream out(dir() / name, std::ios::binary | std::ios::trunc);
    if (size > skip)
        out.write(reinterpret_cast<const char*>(data + skip), static_cast<std::streamsize>(size - skip));
    return static_cast<bool>(out);
}

// Runs one operation on the "ZefImport" interface as the host creates it by name, asks for the
// result's severity, and puts everything back (cleanUp) afterwards.
template <class Operation> void runImport(Operation operation)
{
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();
    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        operation(*import);
        import->getResultSeverity();
    }
    if (object)
        object->release();
    cleanUp(before);
}

} // namespace fuzzfolder
