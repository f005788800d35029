// Names as the disk has them. Archives copied raw from Windows hold names in Windows-1252, which
// are no UTF-8: q7host opens and writes every such name under exactly its bytes, beside a name
// that differs only in that byte, shows it in its messages with those bytes escaped ("\xFC"), and
// refuses, before anything runs, a name of the command line that it cannot take as given (one
// that stands for several files that differ only in case, one that holds "\"). Each case runs
// q7host as a user would and checks what is on the disk afterwards.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <corekit/EString.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every entry below the folder (relative, "/" after a folder) with the bytes of each file.
std::map<std::string, std::string> contents(const fs::path& folder)
{
    std::map<std::string, std::string> all;
    if (!fs::exists(folder))
        return all;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_directory())
            all[name + "/"] = std::string();
        else
            all[name] = readWholeFile(it->path().string());
    }
    return all;
}

// A copy of the demo's old project in the folder; with the generator project of the demo as its
// DEMO.ZEF when asked (another project of the same name).
void demoCopy(const fs::path& folder, bool generator)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(demoDir()))
        fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    if (generator)
        fs::copy_file(demoDir() / "GENERATOR.ZEF", folder / "DEMO.ZEF", fs::copy_options::overwrite_existing);
}

// The text with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool holdsReplacementCharacter(const std::string& text) { return text.find("\xef\xbf\xbd") != std::string::npos; }

// Whether the text is valid UTF-8 (what q7host prints is, whatever the names).
bool isUtf8(const std::string& text) { return !EString::fromUtf8(text).holdsEscapedBytes(); }

} // namespace

// Two old projects in "S\xE4" and "S\xFC" (Windows-1252 names that are no UTF-8), the demo's and
// another one named DEMO.ZEF too, each imported into a target "Anlage-\xE4" / "Anlage-\xFC": each
// run reads the project it was given and writes the target it was given, and gives what an
// import of that project under plain names gives. Replacing one target leaves the other as it is.
TEST(NamesHost, NamesThatAreNoUtf8AreReadAndWrittenUnderTheirOwnBytes)
{
    const fs::path dir = freshWorkDir("names_", "raw");
    demoCopy(dir / "S\xe4", true);
    demoCopy(dir / "S\xfc", false);
    demoCopy(dir / "plain-generator", true);
    demoCopy(dir / "plain-demo", false);
    struct Run {
        const char* source;
        const char* target;
        const char* plain; // the same project under plain names
    } runs[] = {
        {"S\xe4/DEMO.ZEF", "out/Anlage-\xe4.q7p", "plain-generator/DEMO.ZEF"},
        {"S\xfc/DEMO.ZEF", "out/Anlage-\xfc.q7p", "plain-demo/DEMO.ZEF"},
    };
    std::vector<std::string> expected;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.target);
        const HostRun host =
            runQ7Host({"import-project", run.source, "--target", run.target}, (dir / "host").string(), dir.string());
        ASSERT_EQ(host.status, 0) << host.err;
        EXPECT_FALSE(holdsReplacementCharacter(host.out + host.err));
        EXPECT_TRUE(isUtf8(host.out + host.err)) << host.err;
        const std::string plainStem = fs::path(run.plain).parent_path().string();
        const HostRun plain = runQ7Host({"import-project", run.plain, "--target", "plain/" + plainStem + ".q7p"},
                                        (dir / "host").string(), dir.string());
        ASSERT_EQ(plain.status, 0) << plain.err;
        // The database names itself by its file, the name shown escaped ("Anlage-\\xFC" in JSON).
        const std::string stem = fs::path(run.target).stem().string();
        const std::string stemInJson = replaced(EString::fromUtf8(stem).toUtf8(), "\\", "\\\\");
        EXPECT_EQ(readWholeFile(dir / run.target),
                  replaced(readWholeFile(dir / "plain" / (plainStem + ".q7p")), plainStem, stemInJson));
        // Its library folder and project folder hold what those of the plain import hold.
        for (const char* folder : {".q7e", ""}) {
            EXPECT_EQ(contents(dir / "out" / (stem + folder)), contents(dir / "plain" / (plainStem + folder)));
            if (fs::exists(dir / "plain" / (plainStem + folder)))
                expected.push_back(stem + folder + "/");
        }
        expected.push_back(stem + ".q7p");
    }
    const std::map<std::string, std::string> out = contents(dir / "out");
    std::vector<std::string> names;
    for (const auto& entry : out)
        if (entry.first.find('/') == std::string::npos || entry.first.find('/') + 1 == entry.first.size())
            names.push_back(entry.first);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.size(), 4u) << "the demo has a library folder and a project folder, the other project none";

    // --overwrite of the one replaces that one only.
    const HostRun again =
        runQ7Host({"import-project", "S\xe4/DEMO.ZEF", "--target", "out/Anlage-\xe4.q7p", "--overwrite"},
                  (dir / "host").string(), dir.string());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(contents(dir / "out"), out);
}

// A name that is no UTF-8 shows in q7host's messages with its bytes escaped, never as U+FFFD, and
// is never taken for another name that differs only in that byte.
TEST(NamesHost, AMessageShowsTheBytesOfANameThatIsNoUtf8)
{
    const fs::path dir = freshWorkDir("names_", "shown");
    demoCopy(dir / "S\xe4", false);
    const HostRun run = runQ7Host({"import-project", "S\xfc/DEMO.ZEF", "--target", "out/\xfc.q7p"},
                                  (dir / "host").string(), dir.string());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(contains(run.err, "the project exchange file S\\xFC/DEMO.ZEF does not exist")) << run.err;
    EXPECT_FALSE(holdsReplacementCharacter(run.err));
    EXPECT_TRUE(isUtf8(run.err)) << run.err;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// A name of the command line that the converter cannot take as given is refused before anything
// runs (exit 1), naming it and why; nothing is read or written.
TEST(NamesHost, ANameTheConverterCannotTakeIsRefusedBeforeAnythingRuns)
{
    const fs::path dir = freshWorkDir("names_", "refused");
    demoCopy(dir / "old", false);
    // Two spellings of the exchange file, neither as the line writes it.
    fs::copy_file(dir / "old" / "DEMO.ZEF", dir / "old" / "demo.zef");
    fs::copy_file(demoDir() / "GENERATOR.ZEF", dir / "old" / "Demo.Zef");
    fs::remove(dir / "old" / "DEMO.ZEF");
    // Two spellings of a target.
    fs::create_directories(dir / "out");
    writeBytes(dir / "out" / "p.q7p", "{}");
    writeBytes(dir / "out" / "P.Q7P", "{}");
    // A file whose name holds "\", beside the folder that name would stand for.
    fs::create_directories(dir / "back");
    fs::copy_file(demoDir() / "GENERATOR.ZEF", dir / "back\\DEMO.ZEF");
    demoCopy(dir / "back", false);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> told;
    } cases[] = {
        {"a source of two spellings",
         {"import-project", "old/DEMO.ZEF", "--target", "new/a.q7p"},
         {"q7host: import-project: the project exchange file old/DEMO.ZEF cannot be used: The name DEMO.ZEF in the "
          "folder ",
          " stands for Demo.Zef and demo.zef, which differ only in case, and is spelled as none of them: keep only the "
          "file you mean."}},
        {"a target of two spellings",
         {"import-project", "old/demo.zef", "--target", "out/P.q7p", "--overwrite"},
         {"the target out/P.q7p cannot be used: The name P.q7p in the folder ", "stands for P.Q7P and p.q7p"}},
        {"a name that holds a backslash",
         {"import-project", "back\\DEMO.ZEF", "--target", "new/b.q7p"},
         {"the project exchange file back\\DEMO.ZEF cannot be used: its name back\\DEMO.ZEF holds \"\\\", which the "
          "converter takes for a folder separator: rename it; nothing was run"}},
    };
    const std::map<std::string, std::string> before = contents(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HostRun run = runQ7Host(c.args, (dir.parent_path() / "refused-host").string(), dir.string());
        EXPECT_EQ(run.status, 1) << run.err;
        for (const std::string& text : c.told)
            EXPECT_TRUE(contains(run.err, text)) << run.err;
        EXPECT_EQ(contents(dir), before);
    }
}
