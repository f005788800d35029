// The module's sources (zefimport/, its .cpp and .h files) and the lines of them that a rule
// finds: for tests that hold the whole module to a rule of how it is written.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Calls visit with each source file's path below zefimport/ ("folder/File.cpp") and its lines;
// answers how many files it read (none: the sources were not found).
inline int
forEachModuleSource(const std::function<void(const std::string& file, const std::vector<std::string>& lines)>& visit)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ZEF_SOURCE_DIR) / "zefimport";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        visit(fs::relative(entry.path(), root).string(), lines);
    }
    return files;
}

struct ModuleSourceLines {
    int files = 0;                 // the source files read (none: the sources were not found)
    std::vector<std::string> hits; // "folder/File.cpp:12: the line"
};

inline ModuleSourceLines moduleSourceLinesWhere(const std::function<bool(const std::string&)>& found)
{
    ModuleSourceLines result;
    result.files = forEachModuleSource([&](const std::string& file, const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (found(lines[i]))
                result.hits.push_back(file + ":" + std::to_string(i + 1) + ": " + lines[i]);
    });
    return result;
}
