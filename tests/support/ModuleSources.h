// The lines of the module's sources (zefimport/, its .cpp and .h files) that a rule finds: for
// tests that hold the whole module to a rule of how it is written.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct ModuleSourceLines {
    int files = 0;                 // the source files read (none: the sources were not found)
    std::vector<std::string> hits; // "folder/File.cpp:12: the line"
};

inline ModuleSourceLines moduleSourceLinesWhere(const std::function<bool(const std::string&)>& found)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ZEF_SOURCE_DIR) / "zefimport";
    ModuleSourceLines result;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        ++result.files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (found(line))
                result.hits.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " +
                                      line);
    }
    return result;
}
