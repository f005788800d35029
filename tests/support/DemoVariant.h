// A copy of the demo changed in one way, imported as a user would, and compared with what the
// plain demo gives: the rows of the content tests change one thing of an old project (a file
// name's case, a text, an end mark) and check that the new project holds what the plain import
// holds, or that the run names what did not arrive.
#pragma once

#include "DemoFiles.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// What one import left: the run and every entry below its output folder (the project database,
// its library folder and its project folder).
struct ImportedDemo {
    HostRun run;
    std::map<std::string, std::string> files;
};

// Copies every file of examples/demo into the folder (made when missing).
inline void copyDemoTo(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(demoDir()))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// Replaces the first occurrence of `from` in the file by `to`; false when the file does not hold it.
inline bool replaceInFile(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::string bytes = readWholeFile(file);
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos)
        return false;
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
    return true;
}

// Runs `q7host ARGS` for an import into OUT (its captured output beside OUT, as OUT-run), in the
// working folder given (none: the test's); answers the run and what OUT holds afterwards.
inline ImportedDemo importInto(const std::vector<std::string>& args, const std::filesystem::path& out,
                               const std::string& workingDir = std::string(),
                               const std::vector<std::string>& environment = {})
{
    ImportedDemo result;
    result.run =
        runQ7Host(args, (out.parent_path() / (out.filename().string() + "-run")).string(), workingDir, environment);
    result.files = folderSnapshot(out);
    return result;
}

// Makes OUT a fresh, empty output folder (removed first).
inline void freshOutputFolder(const std::filesystem::path& out)
{
    std::error_code error;
    std::filesystem::remove_all(out, error);
    std::filesystem::create_directories(out);
}

// As importDemoCopy, but over what OUT already holds (an earlier import, for a run with
// --overwrite), and with NAME=VALUE settings of q7host's environment.
inline ImportedDemo importDemoCopyOver(const std::filesystem::path& in, const std::filesystem::path& out,
                                       const std::vector<std::string>& extra = {},
                                       const std::vector<std::string>& environment = {},
                                       const std::string& zef = "DEMO.ZEF", const std::vector<std::string>& global = {})
{
    std::vector<std::string> args = global;
    args.insert(args.end(), {"import-project", (in / zef).string(), "--target", (out / "DEMO.q7p").string()});
    args.insert(args.end(), extra.begin(), extra.end());
    return importInto(args, out, std::string(), environment);
}

// `q7host [global...] import-project IN/ZEF --target OUT/DEMO.q7p [extra...]`, run in a fresh
// output folder OUT (removed first); answers the run and what OUT holds afterwards.
inline ImportedDemo importDemoCopy(const std::filesystem::path& in, const std::filesystem::path& out,
                                   const std::vector<std::string>& extra = {}, const std::string& zef = "DEMO.ZEF",
                                   const std::vector<std::string>& global = {})
{
    freshOutputFolder(out);
    return importDemoCopyOver(in, out, extra, {}, zef, global);
}

// `q7host import-project IN/DEMO.ZEF --target OUT/DEMO.q7p import-macro IN/DEMO.M1 --target
// OUT/DEMO.q7p ...` run in a fresh output folder OUT (removed first), which is its working folder:
// the demo project imported and the demo macro added to it (macro 12 of type 1, the macro file
// macros/Motors/STARTER.M1); answers the run and what OUT holds afterwards.
inline ImportedDemo importDemoAndMacro(const std::filesystem::path& in, const std::filesystem::path& out)
{
    freshOutputFolder(out);
    return importInto({"import-project", (in / "DEMO.ZEF").string(), "--target", (out / "DEMO.q7p").string(),
                       "import-macro", (in / "DEMO.M1").string(), "--target", (out / "DEMO.q7p").string(),
                       "--macro-file", "macros/Motors/STARTER.M1", "--macro-dir", "macros", "--number", "12", "--type",
                       "1"},
                      out, out.string());
}

// The first difference between what two imports left, for a failure message ("" when they are the
// same): the entry that only one holds, or the first line where a file differs.
inline std::string firstDifference(const ImportedDemo& expected, const ImportedDemo& actual)
{
    for (const auto& [name, bytes] : expected.files) {
        const auto other = actual.files.find(name);
        if (other == actual.files.end())
            return name + " is missing";
        if (other->second == bytes)
            continue;
        std::size_t at = 0;
        while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at])
            ++at;
        const std::size_t lineStart = bytes.rfind('\n', at) == std::string::npos ? 0 : bytes.rfind('\n', at) + 1;
        return name + " differs at byte " + std::to_string(at) + ": expected '" + bytes.substr(lineStart, 160) +
               "', got '" + other->second.substr(lineStart, 160) + "'";
    }
    for (const auto& entry : actual.files)
        if (expected.files.count(entry.first) == 0)
            return entry.first + " is there, but not in the plain import";
    return std::string();
}

// The lines of CHANGED (a run's standard error) that PLAIN does not hold, in their order, but for
// q7host's own lines ("q7host: ..."): what a changed old file made a run say beyond the plain run.
inline std::vector<std::string> linesAdded(const std::string& plain, const std::string& changed)
{
    std::vector<std::string> added;
    std::size_t start = 0;
    for (std::size_t end = changed.find('\n'); end != std::string::npos; end = changed.find('\n', start = end + 1)) {
        const std::string line = changed.substr(start, end - start);
        if (line.rfind("q7host: ", 0) != 0 && plain.find(line + "\n") == std::string::npos)
            added.push_back(line);
    }
    return added;
}

// How often the part stands in the text (a message named once stands in standard error once).
inline std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The demo project of IN imported into OUT, alone (importDemoAndMacro adds the demo macro).
inline ImportedDemo importDemoProject(const std::filesystem::path& in, const std::filesystem::path& out)
{
    return importDemoCopy(in, out);
}

// How a test imports a copy of the demo from IN into OUT.
using DemoImport = std::function<ImportedDemo(const std::filesystem::path& in, const std::filesystem::path& out)>;

// Two imports of the demo: the reference and the copy changed in one way.
struct DemoPair {
    ImportedDemo reference;
    ImportedDemo changed;
    std::string problem; // why the pair could not be made or the reference did not import ("" : none)
};

// Copies the demo into DIR/reference and DIR/changed, replaces ANCHOR in FILE of the changed copy by
// CHANGED (and in the reference copy by REFERENCE, when given), and imports each by IMPORT into
// DIR/out-reference and DIR/out-changed. The changed copy is imported only when the reference
// imported with exit 0.
inline DemoPair importReferenceAndChanged(const std::filesystem::path& dir, const std::string& file,
                                          const std::string& anchor, const std::string& changed,
                                          const std::optional<std::string>& reference, const DemoImport& import)
{
    DemoPair pair;
    copyDemoTo(dir / "reference");
    copyDemoTo(dir / "changed");
    if (reference && !replaceInFile(dir / "reference" / file, anchor, *reference))
        pair.problem = "the reference's " + file + " does not hold " + anchor;
    else if (!replaceInFile(dir / "changed" / file, anchor, changed))
        pair.problem = "the changed copy's " + file + " does not hold " + anchor;
    if (!pair.problem.empty())
        return pair;
    pair.reference = import(dir / "reference", dir / "out-reference");
    if (pair.reference.run.status != 0) {
        pair.problem = "the reference import failed: " + pair.reference.run.err;
        return pair;
    }
    pair.changed = import(dir / "changed", dir / "out-changed");
    return pair;
}
