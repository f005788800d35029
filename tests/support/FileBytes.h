// The bytes of a file; files of given bytes, and bytes of no meaning, for inputs a user's
// damaged or foreign file stands for; the bytes of every entry below a folder, to tell whether
// a run left it as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <fcntl.h>
#include <ctime>

// The whole file's bytes (empty when it cannot be read).
inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Writes the bytes as the whole file.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets the file's modification time, in whole seconds since 1970 (UTC); false when it cannot.
inline bool setModificationTime(const std::filesystem::path& path, std::time_t seconds)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = seconds;
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The file's modification time in whole seconds since 1970 (UTC), -1 when the file is not there.
inline std::time_t modificationTime(const std::filesystem::path& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    return info.st_mtime;
}

// Bytes of no meaning, the same on every run for the same seed.
inline std::string randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Every entry below the folder, named by itself (a link is not followed): a file with its bytes,
// a link with what it names ("-> TARGET"), a folder as "NAME/"; with modes, a file and a folder
// are led by their permission bits ("384 ").
inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& folder, bool withModes = false)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().lexically_relative(folder).string();
        struct stat info;
        if (::lstat(it->path().c_str(), &info) != 0)
            continue;
        const std::string mode = withModes ? std::to_string(info.st_mode & 07777) + " " : std::string();
        if (S_ISLNK(info.st_mode))
            entries[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (S_ISREG(info.st_mode))
            entries[name] = mode + readWholeFile(it->path());
        else
            entries[name + "/"] = mode;
    }
    return entries;
}

// The names of the entries of a folder that begin with a dot (temporary files and folders a run
// left behind), in name order.
inline std::vector<std::string> hiddenEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> hidden;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string()[0] == '.')
            hidden.push_back(entry.path().filename().string());
    std::sort(hidden.begin(), hidden.end());
    return hidden;
}
