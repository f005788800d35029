// The descriptive texts of a placed old symbol (records 11 to 15: electrical characteristics,
// additional text, function text, engraving text, mounting location), added one at a time to an
// object of a copy of the demo and imported through q7host as a user would. A text that the
// conversion of that object writes nowhere is named once on standard error with the old file and
// line of its record and the object's place, counted as a message, and the import still succeeds
// with the new project the plain demo gives; a text that the object's conversion writes arrives
// in the new project and is not named. A plug definition (-92) names every record it does not
// read as such, the descriptive texts too, and nothing more. The parts of a multi-part device
// hand the device the texts of their first part only: what the device does not write, and every
// text of a later part, is named with the part.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("descriptive_texts_", name); }

// The counts of q7host's "messages:" line, up to the internal checks.
std::string countsLine(int messages)
{
    return "messages: 0 fatal errors, 0 errors, 0 warnings, " + std::to_string(messages) +
           " messages, 0 questions, 0 internal checks";
}

const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";

struct Row {
    const char* name;
    // The row's copy of the demo has `added` right after the first `anchor` of DEMO.ZEF.
    std::string anchor;
    std::string added;
    // The text the added record holds, as a message or the new project shows it.
    std::string text;
    // The line the run prints once on standard error; "" for a text the object converts, which
    // the new project then holds.
    std::string message;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// "message: DEMO line N: Record R holds WHAT of the component at PLACE; ..."
std::string named(int iLine, int iRecord, const std::string& what, const std::string& place)
{
    return "message: DEMO line " + std::to_string(iLine) + ": Record " + std::to_string(iRecord) + " holds " + what +
           " of the component at " + place + kNoPlace;
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> s_rows = {
        // Terminals and pins write their function text (through the property mapping) and
        // nothing else of records 11 to 15.
        {"TerminalMountingLocation", "10 -X1:2\r\n100 0,0,0\r\n", "15 Terminal cover\r\n", "Terminal cover",
         named(182, 15, "the mounting location 'Terminal cover'", "DEMO line 178, page 6/A1/L1, device =A1+L1-X1")},
        {"TerminalFunctionText", "10 -X1:2\r\n100 0,0,0\r\n", "13 Spare terminal\r\n", "Spare terminal", ""},
        // A terminal that makes its strip writes its function text there too.
        {"StripTerminalElectricalCharacteristics", "360017 1\r\n", "11 24 V DC\r\n", "24 V DC",
         named(175, 11, "the electrical characteristics '24 V DC'", "DEMO line 170, page 6/A1/L1, device =A1+L1-X1")},
        {"StripTerminalFunctionText", "360017 1\r\n", "13 Supply strip\r\n", "Supply strip", ""},
        {"PinAdditionalText", "10 -X9:1\r\n", "12 Spare pin\r\n", "Spare pin",
         named(195, 12, "the additional text 'Spare pin'", "DEMO line 192, page 6/A1/L1, device =A1+L1-X9")},
        {"PinEngravingText", "10 -X9:1\r\n", "14 Pin X9-1\r\n", "Pin X9-1",
         named(195, 14, "the engraving text 'Pin X9-1'", "DEMO line 192, page 6/A1/L1, device =A1+L1-X9")},
        // A plug definition reads none of them and names each as every record it does not read.
        {"PlugAdditionalText", "108002 Service socket\r\n", "12 Spare plug\r\n", "Spare plug",
         named(192, 12, "the value 'Spare plug'", "DEMO line 187, page 6/A1/L1, device =A1+L1-X9")},
        // A cable writes none of them; a connection definition line its engraving text only.
        {"CableMountingLocation", "109007 feeds the pump motor\r\n", "15 Pump room\r\n", "Pump room",
         named(165, 15, "the mounting location 'Pump room'", "DEMO line 156, page 6/A1/L1, device -W1")},
        {"CableEngravingText", "109007 feeds the pump motor\r\n", "14 W1 engraved\r\n", "W1 engraved",
         named(165, 14, "the engraving text 'W1 engraved'", "DEMO line 156, page 6/A1/L1, device -W1")},
        {"ConnectionLineFunctionText", "103003 BK\r\n", "13 Feed line\r\n", "Feed line",
         named(156, 13, "the function text 'Feed line'", "DEMO line 151, page 6/A1/L1")},
        {"ConnectionLineEngravingText", "103003 BK\r\n", "14 W10 engraved\r\n", "W10 engraved", ""},
        {"ShieldElectricalCharacteristics", "104 0,400,7,0,0,0\r\n", "11 Screen 360\r\n", "Screen 360",
         named(169, 11, "the electrical characteristics 'Screen 360'", "DEMO line 167, page 6/A1/L1")},
        {"RoutingPointAdditionalText", "850 6000,2000,0,0,-280,0\r\n", "12 Corner piece\r\n", "Corner piece",
         named(170, 12, "the additional text 'Corner piece'", "DEMO line 169, page 6/A1/L1")},
        {"CrossSectionPointEngravingText", "850 4000,2000,0,0,-308,0\r\n", "14 Cross point 1\r\n", "Cross point 1",
         named(151, 14, "the engraving text 'Cross point 1'", "DEMO line 150, page 6/A1/L1")},
        // A device end terminal writes them only when it is a PLC point.
        {"DeviceEndTerminalAdditionalText", "10 L+\r\n", "12 Plus feed\r\n", "Plus feed",
         named(211, 12, "the additional text 'Plus feed'", "DEMO line 208, page 7/A1/L1, device =A1+L1-A1")},
        {"PlcEndTerminalMountingLocation", "92 Start button\r\n", "15 Rack 1\r\n", "Rack 1", ""},
        {"PotentialPointFunctionText", "10 PE\r\n", "13 Earth bar\r\n", "Earth bar",
         named(240, 13, "the function text 'Earth bar'", "DEMO line 238, page 7/A1/L1")},
        {"PotentialArrowMountingLocation", "26 1\r\n", "15 Cabinet top\r\n", "Cabinet top",
         named(245, 15, "the mounting location 'Cabinet top'",
               "DEMO line 240, page 7/A1/L1, device -POTENTIAL_SUPPLY_24")},
        // A location box and a box function write them; a group box writes none.
        {"LocationBoxMountingLocation", "10 +L2\r\n", "15 Cabinet 2\r\n", "Cabinet 2", ""},
        {"GroupBoxFunctionText", "105 0,60,0,0,L1 feed\r\n", "850 800,1600,0,0,-105,0\r\n13 Motor group\r\n",
         "Motor group", named(52, 13, "the function text 'Motor group'", "DEMO line 51, page 2/A1/L1")},
        {"PlacedSymbolMountingLocation", "10 -K2\r\n", "15 Door of K2\r\n", "Door of K2", ""},
    };
    return s_rows;
}

class DescriptiveTextsHost : public ::testing::TestWithParam<Row> {};

TEST_P(DescriptiveTextsHost, AreNamedWhenNotConvertedAndArriveWhenConverted)
{
    const Row& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / "DEMO.ZEF", row.anchor, row.anchor + row.added));
    // A group box is not in the demo: the reference has it, without the text.
    copyDemoTo(dir / "reference");
    if (row.added.compare(0, 4, "850 ") == 0) {
        ASSERT_TRUE(replaceInFile(dir / "reference" / "DEMO.ZEF", row.anchor,
                                  row.anchor + row.added.substr(0, row.added.find("\r\n") + 2)));
    }

    const ImportedDemo expected = importDemoCopy(dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    const ImportedDemo actual = importDemoCopy(dir / "changed", dir / "out-changed");
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    const std::string& database = actual.files.at("DEMO.q7p");
    if (row.message.empty()) {
        // Converted: the text arrives and nothing is said of it.
        EXPECT_TRUE(contains(actual.run.out, countsLine(0))) << actual.run.out;
        EXPECT_EQ(occurrences(actual.run.err, row.text), 0u) << actual.run.err;
        EXPECT_GE(occurrences(database, row.text), 1u);
        EXPECT_NE(firstDifference(expected, actual), "");
    } else {
        // Not converted: named once, and the new project is the reference's.
        EXPECT_TRUE(contains(actual.run.out, countsLine(1))) << actual.run.out;
        EXPECT_EQ(occurrences(actual.run.err, row.message + "\n"), 1u) << actual.run.err;
        EXPECT_EQ(occurrences(actual.run.err, "Record "), 1u) << actual.run.err;
        EXPECT_EQ(occurrences(database, row.text), 0u);
        EXPECT_EQ(firstDifference(expected, actual), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, DescriptiveTextsHost, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- multi-part devices

// The parts of -Q1 (component types 11, 12 and 13 from symbols 1, 2 and 3 of MPA, 400 units
// apart at one y, the symbol files of tests/fixtures/symbols/multipart), whose combined symbol
// is symbol 100 of MPB; `texts[i]` are records that follow part i's device tag.
std::string multiPartProject(const std::vector<std::string>& texts)
{
    std::string text = "4001 multi-part device with descriptive texts\r\n950 MPA,MPB\r\n901 1\r\n902 1\r\n";
    for (std::size_t i = 0; i < 3; ++i)
        text += "850 " + std::to_string(400 * (i + 1)) + ",400,0," + std::to_string(11 + i) + "," +
                std::to_string(i + 1) + ",0\r\n853 -Q1\r\n" + texts[i] + "851 " + std::to_string(i + 1) + "\r\n";
    return text;
}

struct PartRow {
    const char* name;
    std::vector<std::string> texts;
    std::string text;
    std::string message; // "" when the device writes the text
};

void PrintTo(const PartRow& row, std::ostream* out) { *out << row.name; }

const std::string kQ1 = "page 1, device -Q1";

class DescriptiveTextsOfPartsHost : public ::testing::TestWithParam<PartRow> {};

TEST_P(DescriptiveTextsOfPartsHost, AreNamedUnlessTheDeviceWritesThem)
{
    const PartRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    ImportedDemo imports[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path old = dir / (i == 0 ? "reference" : "changed");
        fs::create_directories(old);
        for (const char* file : {"MPA.ASC", "MPB.ASC"})
            fs::copy_file(fs::path(ZEF_FIXTURE_DIR) / "symbols" / "multipart" / file, old / file);
        for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
            fs::copy_file(demoDir() / file, old / file);
        writeBytes(old / "P.ZEF", multiPartProject(i == 0 ? std::vector<std::string>(3) : row.texts));
        imports[i] = importDemoCopy(old, dir / ("out-" + old.filename().string()), {"--list", "devices"}, "P.ZEF");
        ASSERT_EQ(imports[i].run.status, 0) << imports[i].run.err;
    }
    const ImportedDemo& actual = imports[1];
    // The parts make one device.
    EXPECT_EQ(occurrences(actual.run.out, "device -Q1  function 203.1.4  symbol 2/100/0"), 1u) << actual.run.out;
    const std::string& database = actual.files.at("DEMO.q7p");
    if (row.message.empty()) {
        EXPECT_TRUE(contains(actual.run.out, countsLine(0))) << actual.run.out;
        EXPECT_EQ(occurrences(actual.run.err, row.text), 0u) << actual.run.err;
        EXPECT_GE(occurrences(database, row.text), 1u);
    } else {
        EXPECT_TRUE(contains(actual.run.out, countsLine(1))) << actual.run.out;
        EXPECT_EQ(occurrences(actual.run.err, row.message + "\n"), 1u) << actual.run.err;
        EXPECT_EQ(occurrences(actual.run.err, "Record "), 1u) << actual.run.err;
        EXPECT_EQ(firstDifference(imports[0], actual), "");
    }
}

const std::vector<PartRow>& partRows()
{
    static const std::vector<PartRow> s_rows = {
        // The device is given the first part's function text and writes it.
        {"FirstPartFunctionText", {"13 Main switch\r\n", "", ""}, "Main switch", ""},
        // It is not given the first part's engraving text.
        {"FirstPartEngravingText",
         {"14 Q1 engraved\r\n", "", ""},
         "Q1 engraved",
         "message: P line 7: Record 14 holds the engraving text 'Q1 engraved' of the component at P line 5, " + kQ1 +
             kNoPlace},
        // Nor any text of a later part.
        {"SecondPartMountingLocation",
         {"", "15 Door\r\n", ""},
         "Door",
         "message: P line 10: Record 15 holds the mounting location 'Door' of the component at P line 8, " + kQ1 +
             kNoPlace},
    };
    return s_rows;
}

INSTANTIATE_TEST_SUITE_P(Parts, DescriptiveTextsOfPartsHost, ::testing::ValuesIn(partRows()),
                         [](const ::testing::TestParamInfo<PartRow>& info) { return std::string(info.param.name); });

} // namespace
