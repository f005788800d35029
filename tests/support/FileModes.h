// A user's file written with its permissions, and the permissions and inode of a file: for tests
// of what a run does to the files it finds (keeps them, replaces them as a whole, keeps their
// mode).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

// Writes the text as the whole file (its folder made when missing) and gives it the mode.
inline void writeFile(const std::filesystem::path& path, const std::string& text, mode_t mode = 0644)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
}

// The file's permission bits; 0 when it is not there.
inline mode_t modeOf(const std::filesystem::path& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The file's inode (a file replaced as a whole gets another); 0 when it is not there.
inline ino_t inodeOf(const std::filesystem::path& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}
