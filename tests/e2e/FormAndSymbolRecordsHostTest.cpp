// What the readers of forms and symbol files make of a record that gives them nothing to write, run
// through q7host as a user would: a text component of a form that no text record (105 or 106)
// follows is named and leaves nothing in the form (no entry of an unknown symbol in the form's
// error list); a property placement (997032) by a property name the host does not have is named,
// and the library holds no text for it; a symbol file whose last symbol lacks its end (1151) is cut
// short, and fails as any file cut short does. Each message is judged by its text's number, filled
// as the module fills it.

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "ModuleTexts.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string utf8(const EString& text) { return text.toUtf8(); }

class FormAndSymbolRecordsHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useShippedWording(); }
};

// The text component at the end of the demo's terminal-diagram form, without its text record.
TEST_F(FormAndSymbolRecordsHost, ATextWithoutItsTextRecordIsNamedAndLeavesNothing)
{
    const fs::path work = freshWorkDir("form_symbol_records_", "TextWithoutTextRecord");
    copyDemoTo(work / "plain");
    copyDemoTo(work / "changed");
    const std::string end = "-1482 0,3,0,0,80=height\r\n";
    ASSERT_TRUE(replaceInFile(work / "changed" / "DEMOKL.NTK", end, end + "850 1200,2800,0,0,-999,0\r\n"));
    const auto importForm = [](const fs::path& in, const fs::path& out) {
        freshOutputFolder(out);
        return importInto({"import-form", (in / "DEMOKL.NTK").string(), "--target", (out / "F.q7p").string()}, out);
    };
    const ImportedDemo plain = importForm(work / "plain", work / "out-plain");
    ASSERT_EQ(plain.run.status, 0) << plain.run.err;
    const ImportedDemo changed = importForm(work / "changed", work / "out-changed");
    EXPECT_EQ(changed.run.status, 0) << changed.run.err;
    EXPECT_EQ(occurrences(changed.run.err, "message: DEMOKL line 19: " +
                                               utf8(ZefErrorManager::text(ZefMessageId::TextWithoutTextRecord)) + "\n"),
              1u)
        << changed.run.err;
    EXPECT_TRUE(contains(changed.run.out, ", 0 form errors")) << changed.run.out;
    EXPECT_EQ(firstDifference(plain, changed), "");
}

// A symbol of one variant, with and without a property placement by a name the host lacks.
TEST_F(FormAndSymbolRecordsHost, APropertyPlacementByAnUnknownNameIsNamedAndNotWritten)
{
    const fs::path work = freshWorkDir("form_symbol_records_", "UnknownPropertyName");
    const std::string head = "1000 4000\r\n1100 7\r\n1101 K\r\n1103 20\r\n1105 0\r\n1110 1,0,0,100,0\r\n";
    const std::string placement = "997032 0,1,0,0,0,0,0,NOSUCHPROPERTY,0\r\n";
    const std::string end = "1150\r\n1151\r\n";
    fs::create_directories(work / "plain");
    fs::create_directories(work / "changed");
    writeBytes(work / "plain" / "S.ASC", head + end);
    writeBytes(work / "changed" / "S.ASC", head + placement + end);
    const auto importSymbols = [](const fs::path& in, const fs::path& out) {
        freshOutputFolder(out);
        return importInto({"import-symbol-file", (in / "S.ASC").string(), "--target", (out / "S").string()}, out);
    };
    const ImportedDemo plain = importSymbols(work / "plain", work / "out-plain");
    ASSERT_EQ(plain.run.status, 0) << plain.run.err;
    const ImportedDemo changed = importSymbols(work / "changed", work / "out-changed");
    EXPECT_EQ(changed.run.status, 0) << changed.run.err;
    const EString named =
        ZefErrorManager::text(ZefMessageId::NotConvertedBecause, L"997032",
                              ZefErrorManager::text(ZefMessageId::HoldsValue, L"0,1,0,0,0,0,0,NOSUCHPROPERTY,0"),
                              ZefErrorManager::text(ZefMessageId::OwnerSymbol, L"K", L"7"),
                              ZefErrorManager::text(ZefMessageId::ReasonPropertyNameUnknown, L"NOSUCHPROPERTY"));
    EXPECT_EQ(occurrences(changed.run.err, "message: S line 7: " + utf8(named) + "\n"), 1u) << changed.run.err;
    EXPECT_EQ(firstDifference(plain, changed), "");
}

// The demo's symbol file without the end of its last symbol.
TEST_F(FormAndSymbolRecordsHost, ASymbolFileWithoutTheEndOfItsLastSymbolIsCutShort)
{
    const fs::path work = freshWorkDir("form_symbol_records_", "SymbolWithoutItsEnd");
    copyDemoTo(work / "in");
    std::string symbols = readWholeFile(work / "in" / "DEMOSYM.ASC");
    const std::string last = "1150\r\n1151\r\n";
    ASSERT_EQ(symbols.rfind(last), symbols.size() - last.size());
    symbols.resize(symbols.size() - std::string("1151\r\n").size());
    writeBytes(work / "in" / "DEMOSYM.ASC", symbols);
    freshOutputFolder(work / "out");
    const ImportedDemo cut = importInto(
        {"import-symbol-file", (work / "in" / "DEMOSYM.ASC").string(), "--target", (work / "out" / "S").string()},
        work / "out");
    EXPECT_EQ(cut.run.status, 2) << cut.run.err;
    const EString told = ZefErrorManager::text(ZefMessageId::SymbolFileCutShort, L"DEMOSYM.ASC line 5", L"10", L"9");
    EXPECT_TRUE(contains(cut.run.err, "error: " + utf8(told) + "\n")) << cut.run.err;
    EXPECT_TRUE(cut.files.empty()) << "no library is written";
}

} // namespace
