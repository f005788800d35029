// Records that hold nothing where a value may stand, in a copy of the demo imported through q7host
// as a user would. What a message says of them leaves no slot of its text empty: a problem of the
// old exporter about a folder alone or about no name at all, a text for device tags that a later
// empty one replaces; and what holds no value is no loss and no fault: an empty text for device
// tags is named nowhere, a linked document without a name is copied nowhere and fails nothing. An
// empty parameter reads as the number conversion reads it, 0: the project, and the plot-frame
// record that read-frame-data prints, are those a parameter of 0 gives, and nothing names it.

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

std::string utf8(const EString& text) { return text.toUtf8(); }

const std::string kDefinitions = "997008 NYM-J,1,,3,0,0\r\n"; // the header's line 15

struct EmptyRow {
    const char* name;
    std::string anchor; // DEMO.ZEF: the row's lines stand before it
    std::string added;
    int status; // the run's exit status
    // The lines the run prints on standard error that the plain import does not, made from the
    // text of their number.
    std::vector<std::string> (*lines)();
};

void PrintTo(const EmptyRow& row, std::ostream* out) { *out << row.name; }

const std::vector<EmptyRow>& rows()
{
    using namespace ZefMessageId;
    static const std::vector<EmptyRow> s_rows = {
        {"ExporterProblemAboutAFolder", kDefinitions, "997999 7,OLD\\DATA\\\r\n", 2,
         []() -> std::vector<std::string> {
             return {"error: " + utf8(ZefErrorManager::text(OldExporterProblemWithFolder, L"OLD\\DATA"))};
         }},
        {"ExporterProblemNamingNothing", kDefinitions, "997999 7,\r\n", 2,
         []() -> std::vector<std::string> {
             return {"error: " + utf8(ZefErrorManager::text(OldExporterProblemNamingNothing, L"7"))};
         }},
        {"EmptyTextForADeviceTag", kDefinitions, "997043 \r\n997044 -K9\r\n", 0,
         []() -> std::vector<std::string> { return {}; }},
        {"TextForADeviceTagThatAnEmptyOneReplaces", kDefinitions,
         "997043 Main drive\r\n997044 =A1+L1-A1\r\n997045 \r\n997046 =A1+L1-A1:\r\n", 0,
         []() -> std::vector<std::string> {
             return {"message: DEMO line 16: " +
                     utf8(ZefErrorManager::text(DeviceTagTextReplacedByEmpty, L"997044",
                                                ZefErrorManager::text(HoldsDeviceTagTexts, L"Main drive"), L"=A1+L1-A1",
                                                ZefErrorManager::text(ProjectHeaderOwner), L"997046", L"18"))};
         }},
        {"LinkedDocumentWithoutAName", "909 2\r\n917 DEMOFRM\r\n850 4000,2000,0,0,-308,0\r\n", "922 \r\n", 0,
         []() -> std::vector<std::string> { return {}; }},
    };
    return s_rows;
}

class EmptyValuesHost : public ::testing::TestWithParam<EmptyRow> {
protected:
    static void SetUpTestSuite() { useShippedWording(); }
};

TEST_P(EmptyValuesHost, LeaveNoEmptySlotAndNameNoLoss)
{
    const EmptyRow& row = GetParam();
    const fs::path work = freshWorkDir("empty_values_", row.name);
    copyDemoTo(work / "plain");
    copyDemoTo(work / "changed");
    ASSERT_TRUE(replaceInFile(work / "changed" / "DEMO.ZEF", row.anchor, row.added + row.anchor));
    const ImportedDemo plain = importDemoCopy(work / "plain", work / "out-plain");
    ASSERT_EQ(plain.run.status, 0) << plain.run.err;
    const ImportedDemo changed = importDemoCopy(work / "changed", work / "out-changed");
    EXPECT_EQ(changed.run.status, row.status) << changed.run.err;
    EXPECT_EQ(linesAdded(plain.run.err, changed.run.err), row.lines()) << changed.run.err;
}

INSTANTIATE_TEST_SUITE_P(Rows, EmptyValuesHost, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<EmptyRow>& info) { return std::string(info.param.name); });

// An empty parameter of the old project's projekt.v5s, and one the file ends with, cut after its
// number: each reads as 0, as the number conversion reads an empty text, so the project is the one
// the parameter of 0 gives, the run says what it says for 0 (of the cut file: that it may be cut
// short), and read-frame-data prints the plot-frame record that 0 gives and succeeds.
TEST(EmptyParameterHost, ReadsAsZero)
{
    struct Case {
        const char* name;
        std::string from, empty, zero;
    };
    const Case cases[] = {
        {"PageCounting", "1204 1\r\n", "1204\r\n", "1204 0\r\n"},
        {"LastParameterCutShort", "1437 5A 3B\r\n", "1437 5A 3B\r\n1485", "1437 5A 3B\r\n1485 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path work = freshWorkDir("empty_parameter_", c.name);
        copyDemoTo(work / "empty");
        copyDemoTo(work / "zero");
        ASSERT_TRUE(replaceInFile(work / "empty" / "projekt.v5s", c.from, c.empty));
        ASSERT_TRUE(replaceInFile(work / "zero" / "projekt.v5s", c.from, c.zero));
        const ImportedDemo zero = importDemoCopy(work / "zero", work / "out-zero");
        const ImportedDemo empty = importDemoCopy(work / "empty", work / "out-empty");
        EXPECT_EQ(empty.run.status, zero.run.status) << empty.run.err;
        EXPECT_EQ(empty.run.err, zero.run.err);
        EXPECT_EQ(firstDifference(zero, empty), "");
        const HostRun zeroFrame =
            runQ7Host({"read-frame-data", (work / "zero").string()}, (work / "frame-zero").string());
        const HostRun emptyFrame =
            runQ7Host({"read-frame-data", (work / "empty").string()}, (work / "frame-empty").string());
        EXPECT_EQ(emptyFrame.status, 0) << emptyFrame.err;
        EXPECT_EQ(emptyFrame.out, zeroFrame.out);
    }
}

} // namespace
