// Records that the import acts on wherever they stand, added where the reader they stand in has no
// place for them: a structure record inside a component, on a page or in a plug strip; a list of
// the project's symbol files, a page's form or plot frame inside a component; a record that names
// a form on a box, a cable, a terminal or a pin; a record that names a file on a page,
// inside a component, in a plug strip, in a form's or a macro's head. Each row adds the record to
// a copy of the demo and imports it through q7host as a user would: the run names the record once,
// by the text that says what the import did with it (the text of its number, filled as the module
// fills it), never as a record its reader does not take or a value the new project has no place
// for; and the record still acts as it did: the file it names is copied into the project's folder,
// the structure it gives changes what the import makes.

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "ModuleTexts.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Verb { Project, Form, Macro };

struct ActingRow {
    const char* name;
    Verb verb;
    const char* file;   // the demo file the row changes
    std::string anchor; // the line after which the row adds its lines
    std::string added;
    // The reader's messages the run prints that the plain import does not ("message: " and the
    // text, made from its number): the record's, and the earlier value a structure record replaced.
    std::vector<std::string> (*messages)();
    // What shows that the record acted: a file the output folder holds (its path there), or, when
    // empty, the project database differs from the plain import's.
    const char* copied;
};

void PrintTo(const ActingRow& row, std::ostream* out) { *out << row.name; }

std::string utf8(const EString& text) { return text.toUtf8(); }

// "the value 'V'", "the text 'T'"
EString value(const wchar_t* text) { return ZefErrorManager::text(ZefMessageId::HoldsValue, text); }
EString textValue(const wchar_t* text) { return ZefErrorManager::text(ZefMessageId::HoldsText, text); }
// "the component at PLACE"
EString component(const wchar_t* place) { return ZefErrorManager::text(ZefMessageId::NotConvertedComponentAt, place); }
// "a placed symbol (old symbol 5)"
EString kindOf(ZefTextNumber<0> kind, const wchar_t* symbol)
{
    return ZefErrorManager::text(ZefMessageId::KindOfSymbol, ZefErrorManager::text(kind), symbol);
}

// The message of a record at LINE of the old file, by its text of four values or of three.
std::string at(const char* line, ZefTextNumber<4> text, const wchar_t* record, const EString& what,
               const EString& owner, const EString& kind)
{
    return std::string("message: ") + line + ": " + utf8(ZefErrorManager::text(text, record, what, owner, kind));
}
std::string at(const char* line, ZefTextNumber<3> text, const wchar_t* record, const EString& what,
               const EString& owner)
{
    return std::string("message: ") + line + ": " + utf8(ZefErrorManager::text(text, record, what, owner));
}

// The header's structure record of that line, which a later record of the number replaced.
std::string replacedInHeader(const char* line, const wchar_t* record, const wchar_t* old)
{
    return at(line, ZefMessageId::ReplacedByLaterRecord, record, value(old),
              ZefErrorManager::text(ZefMessageId::ProjectHeaderOwner));
}

const std::string kContactorArticle = "16 3RT2015-1AP01,1,,,0,,Contactor 3 kW 230 V AC\r\n"; // in -K1, page 4
const std::string kPage6 = "903 Wiring\r\n909 2\r\n917 DEMOFRM\r\n";
const std::string kBoxA1 = "101 2400,1600,7,0,0,0,0\r\n";                          // box -A1, page 7
const std::string kCableW10 = "103003 BK\r\n";                                     // cable -81, page 6
const std::string kTerminal = "853 =A1+L1-X1:2\r\n10 -X1:2\r\n100 0,0,0\r\n";      // terminal, page 6
const std::string kPin = "853 =A1+L1-X9:1\r\n10 -X9:1\r\n";                        // pin, page 6
const std::string kPlugStrip = "108002 Service socket\r\n";                        // plug strip -92, page 6
const std::string kFormHead = "608 Terminal diagram\r\n903 Terminal strip %1\r\n"; // DEMOKL
const std::string kMacroHead = "608 Motor starter\r\n600 12\r\n";                  // DEMO.M1

const std::vector<ActingRow>& rows()
{
    using namespace ZefMessageId;
    static const std::vector<ActingRow> s_rows = {
        // Structure records inside a component: the analyse pass reads them wherever they stand.
        {"PageStructureInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "956 1\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 2", L"956", L"3"),
                     at("DEMO line 95", StructureRecordActsEverywhere, L"956", value(L"1"),
                        component(L"DEMO line 84, page 4, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        {"DeviceStructureInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "957 1\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 3", L"957", L"2"),
                     at("DEMO line 95", StructureRecordActsEverywhere, L"957", value(L"1"),
                        component(L"DEMO line 84, page 4/A1/L1, device -K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        {"TerminalStructureInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "958 1\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 4", L"958", L"2"),
                     at("DEMO line 95", StructureRecordActsEverywhere, L"958", value(L"1"),
                        component(L"DEMO line 84, page 4/A1/L1, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        {"CableStructureInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "966 0\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 5", L"966", L"2"),
                     at("DEMO line 95", StructureRecordActsEverywhere, L"966", value(L"0"),
                        component(L"DEMO line 84, page 4/A1/L1, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        {"PageStructureOnAPage", Verb::Project, "DEMO.ZEF", kPage6, "956 1\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 2", L"956", L"3"),
                     at("DEMO line 150", StructureRecordActsEverywhere, L"956", value(L"1"), L"page 6",
                        ZefErrorManager::text(KindPage))};
         },
         nullptr},
        // A plug strip takes every record, and writes none of these.
        {"PageStructureInAPlugStrip", Verb::Project, "DEMO.ZEF", kPlugStrip, "956 1\r\n",
         []() -> std::vector<std::string> {
             return {replacedInHeader("DEMO line 2", L"956", L"3"),
                     at("DEMO line 192", StructureRecordActsHere, L"956", value(L"1"),
                        component(L"DEMO line 187, page 6, device =A1+L1-X9"))};
         },
         nullptr},
        // A list of the project's old symbol files inside a component: the analyse pass reads it
        // wherever it stands (here a second row of the file of the first, which moves the symbols
        // of the file to that row).
        {"SymbolFilesInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "970 DEMOSYM\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 95", SymbolFilesActEverywhere, L"970", value(L"DEMOSYM"),
                        component(L"DEMO line 84, page 4/A1/L1, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        // A page's form or plot frame named inside a component is imported all the same.
        {"PageFormInAComponent", Verb::Project, "DEMO.ZEF", "850 800,1200,0,0,-76,0\r\n", "910 Spare terminals\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 136", FormTakenWithoutLink, L"910", value(L"Spare terminals"),
                        component(L"DEMO line 135, page 5/A1/L1"), kindOf(KindOldLine, L"-76"))};
         },
         nullptr},
        {"PlotFrameInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "917 SPAREFRM\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 95", PlotFrameTakenWithoutLink, L"917", value(L"SPAREFRM"),
                        component(L"DEMO line 84, page 4/A1/L1, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         nullptr},
        // A form that a terminal strip's or plug's record names is imported, wherever it stands.
        {"StripFormOnABox", Verb::Project, "DEMO.ZEF", kBoxA1, "107002 Spare terminals\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 208", FormTakenNoLinkHere, L"107002", textValue(L"Spare terminals"),
                        component(L"DEMO line 203, page 7/A1/L1, device =A1+L1-A1"))};
         },
         nullptr},
        {"StripFormOnACable", Verb::Project, "DEMO.ZEF", kCableW10, "107002 Spare terminals\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 156", FormTakenNoLinkHere, L"107002", textValue(L"Spare terminals"),
                        component(L"DEMO line 151, page 6/A1/L1"))};
         },
         nullptr},
        {"PlugFormOnATerminal", Verb::Project, "DEMO.ZEF", kTerminal, "108002 Spare socket\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 182", FormTakenNoLinkHere, L"108002", textValue(L"Spare socket"),
                        component(L"DEMO line 178, page 6/A1/L1, device =A1+L1-X1"))};
         },
         nullptr},
        {"StripFormOnAPin", Verb::Project, "DEMO.ZEF", kPin, "107002 Spare terminals\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 195", FormTakenNoLinkHere, L"107002", textValue(L"Spare terminals"),
                        component(L"DEMO line 192, page 6/A1/L1, device =A1+L1-X9"))};
         },
         nullptr},
        {"StripFormOnAPage", Verb::Project, "DEMO.ZEF", kPage6, "107002 Spare terminals\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 150", FormTakenWithoutLink, L"107002", value(L"Spare terminals"), L"page 6/A1/L1",
                        ZefErrorManager::text(KindPage))};
         },
         nullptr},
        // A file that the import copies into the new project's folder.
        {"DocumentOnAPage", Verb::Project, "DEMO.ZEF", kPage6, "922 PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {
                 at("DEMO line 150", DocumentCopiedNoPageProperty, L"922", textValue(L"PPIC2.BMP"), L"page 6/A1/L1")};
         },
         "DEMO/doc/PIC2.BMP"},
        {"DocumentOnACoverPage", Verb::Project, "DEMO.ZEF", "902 17\r\n", "922 PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {
                 at("DEMO line 24", DocumentCopiedNoPageProperty, L"922", textValue(L"PPIC2.BMP"), L"page 1/A1/L1")};
         },
         "DEMO/doc/PIC2.BMP"},
        {"DocumentInAComponent", Verb::Project, "DEMO.ZEF", kContactorArticle, "922 PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 95", FileTakenWithoutLink, L"922", value(L"PPIC2.BMP"),
                        component(L"DEMO line 84, page 4/A1/L1, device =A1+L1-K1"), kindOf(KindPlacedSymbol, L"5"))};
         },
         "DEMO/doc/PIC2.BMP"},
        {"BitmapOnAPage", Verb::Project, "DEMO.ZEF", kPage6, "202 0,0,100,100,PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 150", FileTakenWithoutLink, L"202", value(L"0,0,100,100,PPIC2.BMP,"),
                        L"page 6/A1/L1", ZefErrorManager::text(KindPage))};
         },
         "DEMO/img/PIC2.BMP"},
        {"BitmapInAPlugStrip", Verb::Project, "DEMO.ZEF", kPlugStrip, "202 0,0,100,100,PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 192", FileCopiedNoLinkHere, L"202", value(L"0,0,100,100,PPIC2.BMP"),
                        component(L"DEMO line 187, page 6/A1/L1, device =A1+L1-X9"))};
         },
         "DEMO/img/PIC2.BMP"},
        {"DocumentLinkInAPlugStrip", Verb::Project, "DEMO.ZEF", kPlugStrip, "203001 PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 192", FileCopiedNoLinkHere, L"203001", value(L"PPIC2.BMP"),
                        component(L"DEMO line 187, page 6/A1/L1, device =A1+L1-X9"))};
         },
         "DEMO/doc/PIC2.BMP"},
        {"BitmapInAFormsHead", Verb::Form, "DEMOKL.NTK", kFormHead, "202 0,0,100,100,PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMOKL line 5", FileTakenWithoutLink, L"202", value(L"0,0,100,100,PPIC2.BMP,"),
                        ZefErrorManager::text(OwnerForm, L"DEMOKL"), ZefErrorManager::text(KindFormHead))};
         },
         "DEMO/img/PIC2.BMP"},
        {"BitmapInAMacrosHead", Verb::Macro, "DEMO.M1", kMacroHead, "202 0,0,100,100,PPIC2.BMP\r\n",
         []() -> std::vector<std::string> {
             return {at("DEMO line 9", FileTakenWithoutLink, L"202", value(L"0,0,100,100,PPIC2.BMP,"),
                        ZefErrorManager::text(OwnerMacro, L"DEMO (12)"), ZefErrorManager::text(KindMacroHead))};
         },
         "DEMO/img/PIC2.BMP"},
    };
    return s_rows;
}

// The row's import of the demo in IN into OUT (a form into a database of its own, the macro into
// the demo project).
ImportedDemo importRow(const ActingRow& row, const fs::path& in, const fs::path& out)
{
    switch (row.verb) {
    case Verb::Form:
        freshOutputFolder(out);
        return importInto({"import-form", (in / row.file).string(), "--target", (out / "DEMO.q7p").string()}, out);
    case Verb::Macro:
        return importDemoAndMacro(in, out);
    case Verb::Project:
        break;
    }
    return importDemoCopy(in, out);
}

class ActingRecordsHost : public ::testing::TestWithParam<ActingRow> {
protected:
    static void SetUpTestSuite() { useShippedWording(); }
};

TEST_P(ActingRecordsHost, SayWhatTheImportDidWithThem)
{
    const ActingRow& row = GetParam();
    const fs::path work = freshWorkDir("acting_records_", row.name);
    // The demo with a bitmap and two forms that it does not name, imported from one folder before
    // and after the row's change, so that what the runs say of the folder is the same.
    const fs::path in = work / "in";
    copyDemoTo(in);
    fs::copy_file(in / "LOGO.BMP", in / "PIC2.BMP");
    fs::copy_file(in / "Supply terminals.ntk", in / "Spare terminals.ntk");
    fs::copy_file(in / "Service socket.ntk", in / "Spare socket.ntk");
    fs::copy_file(in / "DEMOFRM.EXP", in / "SPAREFRM.EXP");
    const ImportedDemo plain = importRow(row, in, work / "out-plain");
    ASSERT_EQ(plain.run.status, 0) << plain.run.err;
    ASSERT_TRUE(replaceInFile(in / row.file, row.anchor, row.anchor + row.added)) << row.anchor;
    const ImportedDemo changed = importRow(row, in, work / "out-changed");

    // A message: the run answers as the plain one, and names the record once, with what the import
    // did with it, and nothing else.
    EXPECT_EQ(changed.run.status, 0) << changed.run.err;
    std::vector<std::string> messages;
    for (const std::string& line : linesAdded(plain.run.err, changed.run.err))
        if (line.rfind("message: ", 0) == 0)
            messages.push_back(line);
    EXPECT_EQ(messages, row.messages()) << changed.run.err;
    // The record acted.
    if (row.copied) {
        EXPECT_EQ(plain.files.count(row.copied), 0u);
        EXPECT_EQ(changed.files.count(row.copied), 1u) << row.copied;
    } else {
        EXPECT_NE(firstDifference(plain, changed), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ActingRecordsHost, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<ActingRow>& info) { return std::string(info.param.name); });

} // namespace
