// The bitmaps of an old project arrive, or the run names the one that did not. Each row takes a
// copy of the demo (its cover page places LOGO.BMP), changes one thing of it (the bitmap's name,
// the bitmap file, a file already in the project's image folder, a macro or form of its own
// bitmap), runs q7host as a user would and checks the exit status, what the user is told, and
// what the output folder holds against the plain import of the demo (or, for a run that fails
// over an earlier target, that the earlier target is as it was), with the modification times of
// the copies.

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Modification times of the rows (whole seconds, UTC).
const std::time_t kT1995 = 788918400;  // 1995-01-01
const std::time_t kT1999 = 915148800;  // 1999-01-01: the demo's LOGO.BMP in every row
const std::time_t kT2005 = 1104537600; // 2005-01-01
const std::time_t kT2010 = 1262304000; // 2010-01-01

// Bytes of bitmaps other than the demo's (their contents do not matter to the import).
const char* const kUsersLogo = "BM a logo the user put into the project's image folder\n";
const char* const kOtherLogo = "BM another logo of the same name\n";

std::string demoLogo() { return readWholeFile(demoDir() / "LOGO.BMP"); }

// The bitmap record of the demo's cover page, and the same bitmap named on a drive of the old PC.
const char* const kDemoBitmap = "202 800,400,0,0,PLOGO.BMP\r\n";
const char* const kDriveBitmap = "202 800,400,0,0,C:\\PICS\\LOGO.BMP\r\n";
const char* const kShareBitmap = "202 800,400,0,0,\\\\SERVER\\share\\PICS\\LOGO.BMP\r\n";

// A bitmap placed on a macro, form or frame; `name` as the old file writes it.
std::string bitmapRecords(const std::string& name)
{
    return "850 400,400,0,0,-102,0\r\n202 80,80,0,0," + name + "\r\n";
}

// The demo's macro with a bitmap before its end record, as macros/M.M1 of the copy.
void writeMacroWithBitmap(const fs::path& in, const std::string& name)
{
    fs::create_directories(in / "macros");
    fs::copy_file(in / "DEMO.M1", in / "macros" / "M.M1");
    ASSERT_TRUE(replaceInFile(in / "macros" / "M.M1", "751\r\n", bitmapRecords(name) + "751\r\n"));
}

// The demo's form (or frame) with a bitmap after its last line, as forms/FILE of the copy.
void writeFormWithBitmap(const fs::path& in, const std::string& file, const std::string& lastLine,
                         const std::string& name)
{
    fs::create_directories(in / "forms");
    fs::copy_file(in / file, in / "forms" / file);
    ASSERT_TRUE(replaceInFile(in / "forms" / file, lastLine, lastLine + bitmapRecords(name)));
}

// A file of the given bytes and modification time (folders made).
void place(const fs::path& file, const std::string& bytes, std::time_t time)
{
    fs::create_directories(file.parent_path());
    writeBytes(file, bytes);
    ASSERT_TRUE(setModificationTime(file, time)) << file;
}

// The demo's image of the cover page as the project names it, in the database file's text.
const char* const kImageOfTheDemo = "\"$img\\\\LOGO.BMP\"";
const char* const kImageOnTheOldDrive = "\"C:\\\\PICS\\\\LOGO.BMP\"";
const char* const kImageOnTheShare = "\"\\\\\\\\SERVER\\\\share\\\\PICS\\\\LOGO.BMP\"";

// What the run must leave in the output folder.
enum class Left {
    FromPlain, // what the plain import of the demo leaves, changed by `expected`
    AsItWas,   // the output folder as it was before the run (an earlier target kept)
    Written,   // the target written anew (a macro added to it; `files` tells what matters)
};

// A file below the output folder after the run: its bytes and modification time.
struct FileAfter {
    const char* path;
    std::function<std::string()> bytes;
    std::time_t time;
};

using Folders = std::function<void(const fs::path& dir, const fs::path& in, const fs::path& out)>;
using Files = std::map<std::string, std::string>;

struct BitmapCase {
    const char* name;
    // Changes the demo copy `in` and prepares the work folder `dir` and the output folder `out`.
    Folders prepare;
    // An earlier run over the output folder (none when empty), which must succeed, and what
    // changes after it.
    std::vector<std::string> earlier;
    Folders change;
    // The row's run; {DIR}, {IN} and {OUT} stand for the folders.
    std::vector<std::string> args;
    int status;
    std::vector<std::string> told;    // texts on standard error
    std::vector<std::string> notTold; // texts that must not be there
    Left left;
    // For FromPlain: changes what the plain import leaves into what this row leaves.
    std::function<void(Files& files)> expected;
    std::vector<FileAfter> files;
};

void PrintTo(const BitmapCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kImport = {"import-project", "{IN}/DEMO.ZEF", "--target", "{OUT}/DEMO.q7p"};
const std::vector<std::string> kReimport = {"import-project", "{IN}/DEMO.ZEF", "--target", "{OUT}/DEMO.q7p",
                                            "--overwrite"};
const std::vector<std::string> kImportMacro = {"import-macro", "{IN}/macros/M.M1",
                                               "--target",     "{OUT}/DEMO.q7p",
                                               "--macro-file", "{DIR}/mdir/M.M1",
                                               "--macro-dir",  "{DIR}/mdir",
                                               "--number",     "12",
                                               "--type",       "1"};

std::vector<std::string> withDrive(const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"--drive", "C={DIR}/oldpc"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

std::vector<std::string> importForm(const std::string& file)
{
    return {"import-form", "{IN}/forms/" + file, "--target", "{OUT}/DEMO.q7p"};
}

// The link to the place the old project names (a drive of the old PC, a network share; image as
// the database file's text) instead of the copy in the project's image folder.
std::function<void(Files& files)> linkedTo(const char* image)
{
    return [image](Files& files) {
        ASSERT_EQ(files.count("DEMO.q7p"), 1u);
        std::string& database = files["DEMO.q7p"];
        const std::size_t at = database.find(kImageOfTheDemo);
        ASSERT_NE(at, std::string::npos);
        database.replace(at, std::string(kImageOfTheDemo).size(), image);
        for (const char* entry : {"DEMO/", "DEMO/img/", "DEMO/img/LOGO.BMP"})
            ASSERT_EQ(files.erase(entry), 1u) << entry;
    };
}

// The demo's old project with its LOGO.BMP of 1999.
void logoOf1999(const fs::path&, const fs::path& in, const fs::path&)
{
    ASSERT_TRUE(setModificationTime(in / "LOGO.BMP", kT1999));
}

// The cover page's bitmap named on drive C of the old PC.
void logoOnDriveC(const fs::path& dir, const fs::path& in, const fs::path& out)
{
    logoOf1999(dir, in, out);
    ASSERT_TRUE(replaceInFile(in / "DEMO.ZEF", kDemoBitmap, kDriveBitmap));
}

void nothing(const fs::path&, const fs::path&, const fs::path&) {}

std::function<std::string()> bytes(const char* text)
{
    return [text] { return std::string(text); };
}

const std::vector<BitmapCase>& cases()
{
    static const std::vector<BitmapCase> s_cases = {
        // A bitmap on a drive letter stays a link to its old place; the import looks it up
        // through the drive table.
        {"DriveBitmapFoundThroughTheDriveTable",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOnDriveC(dir, in, out);
             // The old PC's disk as it was copied here, its names in another case.
             place(dir / "oldpc" / "pics" / "logo.bmp", demoLogo(), kT1999);
         },
         {},
         nothing,
         withDrive(kImport),
         0,
         {"q7host: succeeded: import-project"},
         {"was not found"},
         Left::FromPlain,
         linkedTo(kImageOnTheOldDrive),
         {}},
        // A bitmap on a network share likewise, through the share's entry.
        {"ShareBitmapFoundThroughTheDriveTable",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             ASSERT_TRUE(replaceInFile(in / "DEMO.ZEF", kDemoBitmap, kShareBitmap));
             place(dir / "server" / "pics" / "logo.bmp", demoLogo(), kT1999);
         },
         {},
         nothing,
         [] {
             std::vector<std::string> all = {"--drive", "\\\\server\\SHARE={DIR}/server"};
             all.insert(all.end(), kImport.begin(), kImport.end());
             return all;
         }(),
         0,
         {"q7host: succeeded: import-project"},
         {"was not found"},
         Left::FromPlain,
         linkedTo(kImageOnTheShare),
         {}},
        {"ShareBitmapOnAShareWithoutEntry",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             ASSERT_TRUE(replaceInFile(in / "DEMO.ZEF", kDemoBitmap, kShareBitmap));
         },
         {},
         nothing,
         withDrive(kImport),
         2,
         {"error: The file \\\\SERVER\\share\\PICS\\LOGO.BMP was not found."},
         {},
         Left::FromPlain,
         linkedTo(kImageOnTheShare),
         {}},
        {"DriveBitmapOnADriveWithoutEntry",
         logoOnDriveC,
         {},
         nothing,
         kImport,
         2,
         {"error: The file C:\\PICS\\LOGO.BMP was not found.",
          "q7host: failed: import-project: importProject answered false (result severity 4, error)"},
         {},
         Left::FromPlain,
         linkedTo(kImageOnTheOldDrive),
         {}},
        {"DriveBitmapNotOnTheMappedDrive",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOnDriveC(dir, in, out);
             fs::create_directories(dir / "oldpc" / "PICS");
         },
         {},
         nothing,
         withDrive(kImport),
         2,
         {"error: The file {DIR}/oldpc/PICS/LOGO.BMP was not found."},
         {},
         Left::FromPlain,
         linkedTo(kImageOnTheOldDrive),
         {}},
        // Over an earlier project, the missing bitmap keeps the earlier project as it was.
        {"DriveBitmapMissingOverAnEarlierProject",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             ASSERT_TRUE(replaceInFile(in / "DEMO.ZEF", kDemoBitmap, kDriveBitmap));
         },
         kReimport,
         2,
         {"error: The file C:\\PICS\\LOGO.BMP was not found."},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        // A copy keeps the time of its source.
        {"CopyKeepsTheTimeOfItsSource",
         logoOf1999,
         {},
         nothing,
         kImport,
         0,
         {"q7host: succeeded: import-project"},
         {"LOGO.BMP"},
         Left::FromPlain,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        // A new target whose project folder already holds a LOGO.BMP of the user's.
        {"UsersNewerLogoInTheImageFolderIsKeptAndNamed",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             place(out / "DEMO" / "img" / "LOGO.BMP", kUsersLogo, kT2010);
         },
         {},
         nothing,
         kImport,
         2,
         {"error: The bitmap {IN}/LOGO.BMP was not copied over {OUT}/DEMO/img/LOGO.BMP, which differs from it and "
          "is not older; the project shows that file in its place."},
         {},
         Left::FromPlain,
         [](Files& files) { files["DEMO/img/LOGO.BMP"] = kUsersLogo; },
         {{"DEMO/img/LOGO.BMP", bytes(kUsersLogo), kT2010}}},
        // An older one is replaced only under --overwrite. Before, it was replaced without it.
        {"UsersOlderLogoInTheImageFolderStaysWithoutOverwrite",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             place(out / "DEMO" / "img" / "LOGO.BMP", kUsersLogo, kT1995);
         },
         {},
         nothing,
         kImport,
         2,
         {"error: The file {OUT}/DEMO/img/LOGO.BMP was there before the import, which made a file of its name: "
          "that file was not put in its place, and the project shows the file that was there (--overwrite "
          "replaces it)",
          "q7host: failed: import-project: importProject answered true, but 1 error was reported while it ran"},
         {},
         Left::FromPlain,
         [](Files& files) { files["DEMO/img/LOGO.BMP"] = kUsersLogo; },
         {{"DEMO/img/LOGO.BMP", bytes(kUsersLogo), kT1995}}},
        {"UsersOlderLogoInTheImageFolderIsReplacedWithOverwrite",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             place(out / "DEMO" / "img" / "LOGO.BMP", kUsersLogo, kT1995);
         },
         {},
         nothing,
         kReimport,
         0,
         {"q7host: succeeded: import-project"},
         {"LOGO.BMP"},
         Left::FromPlain,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        {"SameLogoInTheImageFolderIsKeptWithoutAWord",
         [](const fs::path& dir, const fs::path& in, const fs::path& out) {
             logoOf1999(dir, in, out);
             place(out / "DEMO" / "img" / "LOGO.BMP", demoLogo(), kT2010);
         },
         {},
         nothing,
         kImport,
         0,
         {"q7host: succeeded: import-project"},
         {"LOGO.BMP"},
         Left::FromPlain,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT2010}}},
        // The old project's bitmap changed after an earlier import: a newer one replaces the
        // earlier copy (whenever that copy was made); an older one is kept out and named.
        {"ReimportTakesTheNewerBitmapOfTheOldProject",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) { place(in / "LOGO.BMP", kOtherLogo, kT2005); },
         kReimport,
         0,
         {"q7host: succeeded: import-project"},
         {"LOGO.BMP"},
         Left::FromPlain,
         [](Files& files) { files["DEMO/img/LOGO.BMP"] = kOtherLogo; },
         {{"DEMO/img/LOGO.BMP", bytes(kOtherLogo), kT2005}}},
        {"ReimportNamesAnOlderBitmapOfTheOldProject",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) { place(in / "LOGO.BMP", kOtherLogo, kT1995); },
         kReimport,
         2,
         {"error: The bitmap {IN}/LOGO.BMP was not copied over {OUT}/DEMO/img/LOGO.BMP, which differs from it"},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        // A macro beside a LOGO.BMP of its own, into the imported demo project.
        {"MacroBitmapOlderThanTheProjectsIsNamed",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeMacroWithBitmap(in, "PLOGO.BMP");
             place(in / "macros" / "LOGO.BMP", kOtherLogo, kT1995);
         },
         kImportMacro,
         2,
         {"error: The bitmap {IN}/macros/LOGO.BMP was not copied over {OUT}/DEMO/img/LOGO.BMP, which differs from "
          "it"},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        // A newer bitmap of the macro does not replace the file of its name that the project's
        // pages show (import-macro replaces none). Before, it was copied over it.
        {"MacroBitmapNewerThanTheProjectsIsNotPutOverIt",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeMacroWithBitmap(in, "PLOGO.BMP");
             place(in / "macros" / "LOGO.BMP", kOtherLogo, kT2005);
         },
         kImportMacro,
         2,
         {"error: The file {OUT}/DEMO/img/LOGO.BMP was there before the import, which made a file of its name: "
          "that file was not put in its place, and the project shows the file that was there (remove or rename it "
          "to have the new one there)"},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        {"MacroBitmapTheSameAsTheProjectsIsSilent",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeMacroWithBitmap(in, "PLOGO.BMP");
             place(in / "macros" / "LOGO.BMP", demoLogo(), kT1995);
         },
         kImportMacro,
         0,
         {"q7host: succeeded: import-macro"},
         {"LOGO.BMP"},
         Left::Written,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        {"MacroDriveBitmapOnADriveWithoutEntry",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) { writeMacroWithBitmap(in, "C:\\PICS\\M.BMP"); },
         kImportMacro,
         2,
         {"error: The file C:\\PICS\\M.BMP was not found."},
         {},
         Left::AsItWas,
         nullptr,
         {}},
        // A form and a plot frame beside a LOGO.BMP of their own, into the imported demo project.
        {"FormBitmapOlderThanTheProjectsIsNamed",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeFormWithBitmap(in, "DEMOKAB.NT2", "Wires of the cable\r\n", "PLOGO.BMP");
             place(in / "forms" / "LOGO.BMP", kOtherLogo, kT1995);
         },
         importForm("DEMOKAB.NT2"),
         2,
         {"error: The bitmap {IN}/forms/LOGO.BMP was not copied over {OUT}/DEMO/img/LOGO.BMP, which differs from "
          "it"},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        {"FrameBitmapOlderThanTheProjectsIsNamed",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeFormWithBitmap(in, "DEMOFRM.EXP", "Example Ltd\r\n", "PLOGO.BMP");
             place(in / "forms" / "LOGO.BMP", kOtherLogo, kT1995);
         },
         importForm("DEMOFRM.EXP"),
         2,
         {"error: The bitmap {IN}/forms/LOGO.BMP was not copied over {OUT}/DEMO/img/LOGO.BMP, which differs from "
          "it"},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
        {"FrameDriveBitmapOnADriveWithoutEntry",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             writeFormWithBitmap(in, "DEMOFRM.EXP", "Example Ltd\r\n", "C:\\PICS\\F.BMP");
         },
         importForm("DEMOFRM.EXP"),
         2,
         {"error: The file C:\\PICS\\F.BMP was not found."},
         {},
         Left::AsItWas,
         nullptr,
         {}},
        // The plot frame of the project's pages, found beside the exchange file: its bitmap on a
        // drive without entry fails the project import, which keeps the earlier project.
        {"ProjectFrameDriveBitmapOnADriveWithoutEntry",
         logoOf1999,
         kImport,
         [](const fs::path&, const fs::path& in, const fs::path&) {
             ASSERT_TRUE(replaceInFile(in / "DEMOFRM.EXP", "Example Ltd\r\n",
                                       "Example Ltd\r\n" + bitmapRecords("C:\\PICS\\F.BMP")));
         },
         kReimport,
         2,
         {"error: The file C:\\PICS\\F.BMP was not found."},
         {},
         Left::AsItWas,
         nullptr,
         {{"DEMO/img/LOGO.BMP", demoLogo, kT1999}}},
    };
    return s_cases;
}

std::string withFolders(std::string text, const fs::path& dir, const fs::path& in, const fs::path& out)
{
    for (const auto& [mark, folder] : {std::pair<std::string, fs::path>{"{DIR}", dir}, {"{IN}", in}, {"{OUT}", out}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), folder.string());
    }
    return text;
}

std::vector<std::string> withFolders(const std::vector<std::string>& args, const fs::path& dir, const fs::path& in,
                                     const fs::path& out)
{
    std::vector<std::string> all;
    for (const std::string& arg : args)
        all.push_back(withFolders(arg, dir, in, out));
    return all;
}

class ContentBitmapsHost : public ::testing::TestWithParam<BitmapCase> {
protected:
    // What the plain import of the demo leaves (made once).
    static const ImportedDemo& plainImport()
    {
        static const ImportedDemo s_plain = [] {
            const fs::path dir = freshWorkDir("content_bitmaps_", "plain");
            copyDemoTo(dir / "in");
            ImportedDemo plain = importDemoCopy(dir / "in", dir / "out");
            EXPECT_EQ(plain.run.status, 0) << plain.run.err;
            return plain;
        }();
        return s_plain;
    }
};

TEST_P(ContentBitmapsHost, ArrivesOrIsNamed)
{
    const BitmapCase& c = GetParam();
    const ImportedDemo& plain = plainImport();
    const fs::path dir = freshWorkDir("content_bitmaps_", c.name);
    const fs::path in = dir / "in";
    const fs::path out = dir / "out";
    copyDemoTo(in);
    fs::create_directories(out);
    ASSERT_NO_FATAL_FAILURE(c.prepare(dir, in, out));
    if (!c.earlier.empty()) {
        const HostRun earlier = runQ7Host(withFolders(c.earlier, dir, in, out), (dir / "earlier").string());
        ASSERT_EQ(earlier.status, 0) << earlier.err;
    }
    ASSERT_NO_FATAL_FAILURE(c.change(dir, in, out));
    ImportedDemo before;
    before.files = folderSnapshot(out);

    ImportedDemo after;
    after.run = runQ7Host(withFolders(c.args, dir, in, out), (dir / "run").string());
    after.files = folderSnapshot(out);
    const std::string& told = after.run.err;
    EXPECT_EQ(after.run.status, c.status) << told;
    for (const std::string& text : c.told) {
        EXPECT_TRUE(contains(told, withFolders(text, dir, in, out))) << "not told: " << text << "\n" << told;
    }
    for (const std::string& text : c.notTold) {
        EXPECT_FALSE(contains(told, withFolders(text, dir, in, out))) << "told: " << text << "\n" << told;
    }

    if (c.left == Left::AsItWas) {
        EXPECT_EQ(firstDifference(before, after), "");
    } else if (c.left == Left::Written) {
        EXPECT_NE(before.files.at("DEMO.q7p"), after.files.at("DEMO.q7p"));
    } else {
        ImportedDemo expected = plain;
        if (c.expected) {
            ASSERT_NO_FATAL_FAILURE(c.expected(expected.files));
        }
        EXPECT_EQ(firstDifference(expected, after), "");
    }
    for (const FileAfter& file : c.files) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(readWholeFile(out / file.path), file.bytes());
        EXPECT_EQ(modificationTime(out / file.path), file.time);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ContentBitmapsHost, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<BitmapCase>& info) { return std::string(info.param.name); });

} // namespace
