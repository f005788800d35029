// Files of given bytes, and bytes of no meaning, for inputs a user's damaged or foreign file
// stands for; the bytes of every file below a folder, to tell whether a run left it as it was.
#pragma once

#include "HostRunner.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <system_error>

// Writes the bytes as the whole file.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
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

// Every file below the folder with its bytes; folders as "name/".
inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_regular_file())
            files[name] = readWholeFile(it->path().string());
        else
            files[name + "/"] = "";
    }
    return files;
}
