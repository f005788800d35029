// Texts and placed symbols of an old project, changed one at a time in a copy of the demo and
// imported through q7host as a user would: a free text that holds a bullet (0x95 in the old
// code page) but neither defines a variable (bullet, number, "=") nor gives values (bullet,
// number, ":") arrives as the text it is, in an ordinary project and in a schematics-generator
// project, whose own variables stay as they were; a component that places a symbol its symbol
// library does not hold (or a variant its symbol does not have) is made as before, and the run
// names the page, the device, the library and the symbol in a warning.

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("content_texts_", name); }

// The line of the text that starts with the prefix ("" when there is none).
std::string lineStartingWith(const std::string& text, const std::string& prefix)
{
    std::size_t at = text.rfind("\n" + prefix);
    at = at == std::string::npos ? (text.compare(0, prefix.size(), prefix) == 0 ? 0 : std::string::npos) : at + 1;
    if (at == std::string::npos)
        return std::string();
    return text.substr(at, text.find('\n', at) - at);
}

const char* const kBullet = "\x95"; // the bullet in the old code page
const char* const kShownBullet = "\u2022";

// ---------------------------------------------------------------- texts with a bullet

struct TextRow {
    const char* name;
    const char* zef; // the exchange file of the demo the row changes
    // The row's import puts `changed` in place of `anchor`; the reference import, whose project
    // the row's must equal but for the text, puts `reference` there ("" for the plain import).
    std::string anchor;
    std::string reference;
    std::string changed;
    // The text as the reference project holds it, and as the row's project must hold it.
    std::string referenceText;
    std::string shownText;
};

void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

// A free text (component -999, record 105) at the position.
std::string freeText(const std::string& at, const std::string& text)
{
    return "850 " + at + ",0,0,-999,0\r\n105 0,60,0,0," + text + "\r\n";
}

const std::string kGeneratorValues = std::string("105 0,60,0,0,") + kBullet + "1:M2 " + kBullet + "2:P2\r\n";
const std::string kGeneratorSignText = "105 0,60,0,0,Speed #\r\n";

const std::vector<TextRow>& textRows()
{
    static const std::vector<TextRow> s_rows = {
        // The demo, a project of no generator: its texts take the bullet in place.
        {"StepBulletOne", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n", "",
         std::string("105 0,60,0,0,Step ") + kBullet + " one\r\n", "L1 feed",
         std::string("Step ") + kShownBullet + " one"},
        {"BulletFirst", "DEMO.ZEF", "105 0,60,0,0,Start and stop\r\n", "",
         std::string("105 0,60,0,0,") + kBullet + " Motor on\r\n", "Start and stop",
         std::string(kShownBullet) + " Motor on"},
        // A bullet and a number that neither "=" nor ":" follows.
        {"BulletNumberWithoutMark", "DEMO.ZEF", "105 0,100,0,0,Demo project\r\n", "",
         std::string("105 0,100,0,0,Step ") + kBullet + "2 of 3\r\n", "Demo project",
         std::string("Step ") + kShownBullet + "2 of 3"},
        // The generator project: a text added to the page of bullet variables and to the page of
        // sign variables, against the same text without the bullet. The page's definitions and
        // values, and the sign variables of the second page, stay what they are without it.
        {"GeneratorBulletPage", "GENERATOR.ZEF", kGeneratorValues,
         kGeneratorValues + freeText("400,2400", "Step - one"),
         kGeneratorValues + freeText("400,2400", std::string("Step ") + kBullet + " one"), "Step - one",
         std::string("Step ") + kShownBullet + " one"},
        // An "=" that no bullet and number lead made the text a definition of variable 0.
        {"GeneratorBulletAndEquals", "GENERATOR.ZEF", kGeneratorValues,
         kGeneratorValues + freeText("2400,2000", "- Pump = on"),
         kGeneratorValues + freeText("2400,2000", std::string(kBullet) + " Pump = on"), "- Pump = on",
         std::string(kShownBullet) + " Pump = on"},
        {"GeneratorSignPage", "GENERATOR.ZEF", kGeneratorSignText,
         kGeneratorSignText + freeText("400,2000", "- Motor on"),
         kGeneratorSignText + freeText("400,2000", std::string(kBullet) + " Motor on"), "- Motor on",
         std::string(kShownBullet) + " Motor on"},
    };
    return s_rows;
}

class BulletTextsHost : public ::testing::TestWithParam<TextRow> {};

TEST_P(BulletTextsHost, ArriveAsTheTextsTheyAre)
{
    const TextRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    if (!row.reference.empty()) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / row.zef, row.anchor, row.reference));
    }
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / row.zef, row.anchor, row.changed));

    ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference", {}, row.zef);
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed", {}, row.zef);
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_EQ(lineStartingWith(actual.run.out, "messages:"), lineStartingWith(expected.run.out, "messages:"))
        << actual.run.out;

    // The new project is the reference project with the text as the old project gives it.
    std::string& database = expected.files["DEMO.q7p"];
    const std::string from = "\"0\": \"" + row.referenceText + "\"";
    ASSERT_EQ(occurrences(database, from), 1u) << from;
    database.replace(database.find(from), from.size(), "\"0\": \"" + row.shownText + "\"");
    EXPECT_EQ(firstDifference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, BulletTextsHost, ::testing::ValuesIn(textRows()),
                         [](const ::testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- symbols the library does not hold

struct SymbolRow {
    const char* name;
    std::string from; // bytes of DEMO.ZEF the row changes ...
    std::string to;   // ... and what it puts in their place
    std::string warning;
    // The line `--list devices` gives for the device: it is made all the same.
    std::string device;
};

void PrintTo(const SymbolRow& row, std::ostream* out) { *out << row.name; }

const char* const kNoSymbolShown = "; the device shows no graphics and no property texts of a symbol.";

const std::vector<SymbolRow>& symbolRows()
{
    static const std::vector<SymbolRow> s_rows = {
        {"SymbolNotInTheLibrary", "850 2000,2000,0,1,5,0\r\n", "850 2000,2000,0,1,99,0\r\n",
         std::string("warning: Page 4/A1/L1: the device =A1+L1-K1 at 50, 220 mm places symbol 99 of the symbol "
                     "library DEMOSYM, which the library does not hold") +
             kNoSymbolShown,
         "device =A1+L1-K1  function 100.1.2  symbol 1/99/0  page 4/A1/L1  at 50, 220"},
        {"VariantNotInTheSymbol", "850 2000,2000,0,1,5,0\r\n", "850 2000,2000,0,1,5,7\r\n",
         std::string("warning: Page 4/A1/L1: the device =A1+L1-K1 at 50, 220 mm places symbol 5 of the symbol "
                     "library DEMOSYM in variant 7, which the symbol does not have") +
             kNoSymbolShown,
         "device =A1+L1-K1  function 100.1.2  symbol 1/5/7  page 4/A1/L1  at 50, 220"},
        // A terminal names the tag of its strip; its position tells it from the strip's others.
        {"TerminalSymbolNotInTheLibrary", "850 2000,6000,0,100,1,0\r\n", "850 2000,6000,0,100,97,0\r\n",
         std::string("warning: Page 6/A1/L1: the device =A1+L1-X1 at 50, 120 mm places symbol 97 of the symbol "
                     "library DEMOSYM, which the library does not hold") +
             kNoSymbolShown,
         "device =A1+L1-X1  function 102.1.1  symbol 1/97/0  page 6/A1/L1  at 50, 120"},
        {"DeviceWithoutATag", "850 6000,5000,0,180,30,0\r\n853 -V1\r\n10 -V1\r\n", "850 6000,5000,0,180,96,0\r\n",
         std::string("warning: Page 4/A1/L1: the device without a device tag at 150, 145 mm places symbol 96 of the "
                     "symbol library DEMOSYM, which the library does not hold") +
             kNoSymbolShown,
         ""},
    };
    return s_rows;
}

class SymbolsNotInTheLibraryHost : public ::testing::TestWithParam<SymbolRow> {};

TEST_P(SymbolsNotInTheLibraryHost, AreNamedAndTheDeviceIsMadeAllTheSame)
{
    const SymbolRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "in");
    ASSERT_TRUE(replaceInFile(dir / "in" / "DEMO.ZEF", row.from, row.to));

    const ImportedDemo imported = importDemoCopy(dir / "in", dir / "out", {"--list", "devices"});
    // A warning: the import answers false, and a new target is written all the same.
    EXPECT_EQ(imported.run.status, 2) << imported.run.err;
    EXPECT_EQ(occurrences(imported.run.err, row.warning), 1u) << imported.run.err;
    // Without its symbol the placement shows none of its texts: the position of a tag is named.
    const std::string name = row.name;
    const std::string messages =
        name == "SymbolNotInTheLibrary" || name == "VariantNotInTheSymbol" ? "1 messages" : "0 messages";
    EXPECT_NE(imported.run.out.find("messages: 0 fatal errors, 0 errors, 1 warnings, " + messages +
                                    ", 0 questions, 0 internal checks"),
              std::string::npos)
        << imported.run.out;
    EXPECT_NE(imported.run.err.find("importProject answered false (result severity 2, warning)"), std::string::npos)
        << imported.run.err;
    EXPECT_EQ(imported.files.count("DEMO.q7p"), 1u);
    if (!row.device.empty()) {
        EXPECT_EQ(occurrences(imported.run.out, row.device + "\n"), 1u) << imported.run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Symbols, SymbolsNotInTheLibraryHost, ::testing::ValuesIn(symbolRows()),
                         [](const ::testing::TestParamInfo<SymbolRow>& info) { return std::string(info.param.name); });

} // namespace
