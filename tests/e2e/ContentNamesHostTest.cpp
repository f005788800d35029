// File names of an old project in any letter case. The old system ignored case, so a project
// copied to this machine may name `DEMOKAB` while its folder holds `demokab.nt2`. Each row
// changes the case of file names in a copy of the demo (or puts a second file beside one, whose
// name differs only in case), imports it through q7host and checks that the run and everything
// the import wrote are byte for byte those of the import the row compares with: the plain demo,
// or the demo with the same change made under the names as the project writes them. A file found
// in another case takes the name the project gives it; of names that differ only in case, the
// one spelled as the project asks for it is read, else none (the import fails, naming them all).

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "FileBytes.h"
#include "HostRunner.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A change of a copy of the demo (in: the copy's folder).
using Change = std::function<void(const fs::path& in)>;

struct NamesCase {
    const char* name;
    // Makes the row's input from a copy of the demo.
    Change change;
    // Makes the input the row compares with from another copy (none: the plain demo).
    Change reference;
    // Options before the verb, for the input's folder (the settings file and drive of a row
    // whose files lie in the folders of an old installation).
    std::function<std::vector<std::string>(const fs::path& in)> options;
};

void PrintTo(const NamesCase& c, std::ostream* out) { *out << c.name; }

void renameIn(const fs::path& in, const std::string& from, const std::string& to) { fs::rename(in / from, in / to); }

// The demo's cable-layout form with another text: which of two forms was read shows.
void writeOtherCableForm(const fs::path& file)
{
    std::string bytes = readWholeFile(demoDir() / "DEMOKAB.NT2");
    const std::string text = "Wires of the cable";
    bytes.replace(bytes.find(text), text.size(), "Another form");
    writeBytes(file, bytes);
}

// A tenth page, a parts list (old page type 7) on its own form, whose report data name the
// parameter set SET: the set's value 1013 gives the page's kind of output.
void addPartsListPage(const fs::path& in)
{
    std::string zef = readWholeFile(in / "DEMO.ZEF");
    zef += "901 10\r\n902 7\r\n903 Parts list\r\n910 DEMOLST\r\n917 DEMOFRM\r\n924 SET:\r\n";
    writeBytes(in / "DEMO.ZEF", zef);
    writeBytes(in / "DEMOLST.nto", "600 3001\r\n608 Parts list\r\n850 800,1200,0,0,-76,0\r\n102 8000,0,1,1,0,0\r\n");
}

std::string parameterSet(int kindOfOutput) { return "1200 5700\r\n1013 " + std::to_string(kindOfOutput) + "\r\n"; }

// The cable-layout form and the plot frame moved into the folders of an old installation on
// drive C (the folder old-pc of the input), spelled as given: the settings name C:\V5\FORMS and
// C:\V5\FRAMES.
Change inStationFolders(const std::string& formFolder, const std::string& form, const std::string& frameFolder,
                        const std::string& frame)
{
    return [=](const fs::path& in) {
        fs::create_directories(in / "old-pc" / formFolder);
        fs::create_directories(in / "old-pc" / frameFolder);
        fs::rename(in / "DEMOKAB.NT2", in / "old-pc" / formFolder / form);
        fs::rename(in / "DEMOFRM.EXP", in / "old-pc" / frameFolder / frame);
        writeBytes(in / "settings.json",
                   "{\n  \"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"C:\\\\V5\\\\FORMS\",\n"
                   "  \"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\": \"C:\\\\V5\\\\FRAMES\"\n}\n");
    };
}

std::vector<std::string> stationOptions(const fs::path& in)
{
    return {"--config", (in / "settings.json").string(), "--drive", "C=" + (in / "old-pc").string()};
}

const std::vector<NamesCase>& namesCases()
{
    static const std::vector<NamesCase> s_cases = {
        // The pages name DEMOKAB: the form keeps that name, the cable-layout page is converted
        // and its three articles arrive.
        {"FormInLowerCase", [](const fs::path& in) { renameIn(in, "DEMOKAB.NT2", "demokab.nt2"); }, nullptr, nullptr},
        {"TerminalDiagramFormInLowerCase", [](const fs::path& in) { renameIn(in, "DEMOKL.NTK", "demokl.ntk"); },
         nullptr, nullptr},
        // Every page names the plot frame DEMOFRM.
        {"PlotFrameInMixedCase", [](const fs::path& in) { renameIn(in, "DEMOFRM.EXP", "Demofrm.Exp"); }, nullptr,
         nullptr},
        {"FormsWhoseNamesHaveBlanksInAnotherCase",
         [](const fs::path& in) {
             renameIn(in, "Service socket.ntk", "SERVICE SOCKET.NTK");
             renameIn(in, "Supply terminals.ntk", "supply Terminals.Ntk");
         },
         nullptr, nullptr},
        // The library, its file in the library folder and the project's list of embedded
        // libraries keep the project's name DEMOSYM.
        {"SymbolFileInLowerCase", [](const fs::path& in) { renameIn(in, "DEMOSYM.ASC", "demosym.asc"); }, nullptr,
         nullptr},
        {"ParametersAndSymbolListInAnotherCase",
         [](const fs::path& in) {
             renameIn(in, "projekt.v5s", "PROJEKT.V5S");
             renameIn(in, "PRJ_DATA.ASC", "prj_data.asc");
         },
         nullptr, nullptr},
        {"CataloguesInAnotherCase",
         [](const fs::path& in) {
             renameIn(in, "KABEL.KLB", "kabel.klb");
             renameIn(in, "STECKER.KLS", "Stecker.Kls");
         },
         nullptr, nullptr},
        // The cover page's bitmap is copied into the new project as LOGO.BMP, the name its
        // link gives.
        {"BitmapInLowerCase", [](const fs::path& in) { renameIn(in, "LOGO.BMP", "logo.bmp"); }, nullptr, nullptr},
        {"ParameterSetInLowerCase",
         [](const fs::path& in) {
             addPartsListPage(in);
             writeBytes(in / "set.lgo_", parameterSet(1));
         },
         [](const fs::path& in) {
             addPartsListPage(in);
             writeBytes(in / "SET.LGO_", parameterSet(1));
         },
         nullptr},
        // Folders of the old installation and the files in them, found in another case.
        {"FormAndFrameOfTheOldInstallationInAnotherCase",
         inStationFolders("v5/Forms", "demokab.nt2", "v5/frames", "DemoFrm.exp"),
         inStationFolders("V5/FORMS", "DEMOKAB.NT2", "V5/FRAMES", "DEMOFRM.EXP"), stationOptions},
        // The project names one symbol file in two slots, spelt in two cases: one file, as for
        // the old system, and one library.
        {"SymbolFileNamedTwiceInTwoCases",
         [](const fs::path& in) {
             EXPECT_TRUE(replaceInFile(in / "DEMO.ZEF", "950 DEMOSYM\r\n", "950 DEMOSYM,demosym\r\n"));
         },
         [](const fs::path& in) {
             EXPECT_TRUE(replaceInFile(in / "DEMO.ZEF", "950 DEMOSYM\r\n", "950 DEMOSYM,DEMOSYM\r\n"));
         },
         nullptr},
        {"SymbolFileBesideAnEmptyTwin", [](const fs::path& in) { writeBytes(in / "demosym.asc", ""); }, nullptr,
         nullptr},
        // The pages name the set SET.LGO_ in upper case.
        {"ParameterSetTwins",
         [](const fs::path& in) {
             addPartsListPage(in);
             writeBytes(in / "SET.LGO_", parameterSet(1));
             writeBytes(in / "set.lgo_", parameterSet(2));
         },
         [](const fs::path& in) {
             addPartsListPage(in);
             writeBytes(in / "SET.LGO_", parameterSet(1));
         },
         nullptr},
    };
    return s_cases;
}

// What a run printed, with the input and output folders named {IN} and {OUT}.
std::string printed(const std::string& text, const fs::path& in, const fs::path& out)
{
    std::string result = text;
    for (const auto& [folder, mark] : {std::make_pair(out.string(), "{OUT}"), std::make_pair(in.string(), "{IN}")})
        for (std::size_t at = result.find(folder); at != std::string::npos; at = result.find(folder, at))
            result.replace(at, folder.size(), mark);
    return result;
}

class ContentNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(ContentNames, TheProjectIsTheOneOfTheNamesAsTheProjectWritesThem)
{
    const NamesCase& c = GetParam();
    const fs::path work = freshWorkDir("content_names_", c.name);
    const fs::path referenceIn = work / "reference";
    const fs::path in = work / "in";
    copyDemoTo(referenceIn);
    if (c.reference)
        c.reference(referenceIn);
    copyDemoTo(in);
    c.change(in);
    const auto options = [&](const fs::path& folder) {
        return c.options ? c.options(folder) : std::vector<std::string>();
    };

    const ImportedDemo expected =
        importDemoCopy(referenceIn, work / "reference-out", {}, "DEMO.ZEF", options(referenceIn));
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(in, work / "out", {}, "DEMO.ZEF", options(in));

    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_EQ(firstDifference(expected, actual), "");
    EXPECT_EQ(printed(actual.run.err, in, work / "out"),
              printed(expected.run.err, referenceIn, work / "reference-out"));
    EXPECT_EQ(printed(actual.run.out, in, work / "out"),
              printed(expected.run.out, referenceIn, work / "reference-out"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ContentNames, ::testing::ValuesIn(namesCases()),
                         [](const ::testing::TestParamInfo<NamesCase>& info) { return info.param.name; });

// The symbol-file import takes the name it is given, whatever the case of the file found: the
// library of DEMOSYM.ASC found as demosym.asc is the library of the file in its own case.
TEST(ContentNamesSymbolFile, AFileFoundInAnotherCaseGivesTheLibraryOfItsOwnCase)
{
    const fs::path work = freshWorkDir("content_names_", "symbol_file");
    copyDemoTo(work / "plain");
    copyDemoTo(work / "in");
    renameIn(work / "in", "DEMOSYM.ASC", "demosym.asc");
    fs::create_directories(work / "plain-out");
    fs::create_directories(work / "out");
    const HostRun plain = runQ7Host({"import-symbol-file", (work / "plain" / "DEMOSYM.ASC").string(), "--target",
                                     (work / "plain-out" / "L.q7s").string()},
                                    (work / "plain-run").string());
    const HostRun run = runQ7Host(
        {"import-symbol-file", (work / "in" / "DEMOSYM.ASC").string(), "--target", (work / "out" / "L.q7s").string()},
        (work / "run").string());
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readWholeFile(work / "out" / "L.q7s"), readWholeFile(work / "plain-out" / "L.q7s"));
    EXPECT_EQ(printed(run.out, work / "in", work / "out"), printed(plain.out, work / "plain", work / "plain-out"));
}

} // namespace

// Two forms whose names differ only in case, neither spelled as the import asks for the form
// (DEMOKAB.nt2: the project's name, the form's extension): which one was meant is not known, so
// none is read: a warning names both, and the import fails for the form it could not read (exit 2).
TEST(ContentNamesTwins, NoneIsTakenWhenNeitherIsSpelledAsAskedFor)
{
    const std::vector<std::pair<const char*, Change>> twins = {
        {"beside the demo's form", [](const fs::path& in) { writeOtherCableForm(in / "demokab.nt2"); }},
        {"neither in the project's case",
         [](const fs::path& in) {
             renameIn(in, "DEMOKAB.NT2", "Demokab.nt2");
             writeOtherCableForm(in / "demokab.nt2");
         }},
    };
    for (const auto& [what, change] : twins) {
        SCOPED_TRACE(what);
        const fs::path work = freshWorkDir("content_names_twins_", "run");
        copyDemoTo(work / "in");
        change(work / "in");
        const HostRun run = runQ7Host(
            {"import-project", (work / "in" / "DEMO.ZEF").string(), "--target", (work / "out" / "DEMO.q7p").string()},
            (work / "host").string());
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_TRUE(
            contains(run.err, "warning: The name DEMOKAB.nt2 in the folder " + (work / "in").string() + " stands for "))
            << run.err;
        EXPECT_TRUE(contains(run.err, "and demokab.nt2, which differ only in case, and is spelled as none of them"))
            << run.err;
        EXPECT_TRUE(contains(run.err, "error: The form DEMOKAB.nt2 could not be imported.")) << run.err;
    }
}
