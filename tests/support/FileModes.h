// A user's file written with its permissions, the permissions and inode of a file, and a copy of
// a folder as it is: for tests of what a run does to the files it finds (keeps them, replaces them
// as a whole, keeps their mode).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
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

// Copies a folder with its links, permissions and modification times (the import copies a
// bitmap only over an older file).
inline void copyTree(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path target = to / entry.path().filename();
        struct stat info;
        if (::lstat(entry.path().c_str(), &info) != 0)
            continue;
        if (S_ISLNK(info.st_mode)) {
            std::filesystem::copy_symlink(entry.path(), target);
            continue;
        }
        if (S_ISDIR(info.st_mode))
            copyTree(entry.path(), target);
        else
            std::filesystem::copy_file(entry.path(), target);
        ::chmod(target.c_str(), info.st_mode & 07777);
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        ::utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
}
