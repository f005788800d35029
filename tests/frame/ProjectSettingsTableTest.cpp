// The conversion rows of the old project parameters: size, a sample of rows checked against
// the conversion they stand for, and every key they write present in the project template
// with the type the row writes.

#include "ParamTestSupport.h"

#include "frame/ZefProjectParamConversionTable.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using namespace paramtest;

namespace {

using T = ZefConvTarget;
using V = ZefConvValue;

// Looks up a row by its old parameter number through findRows, where offset picks one of several
// rows sharing that number. EXPECT_GT records a failure but does not stop the test, so a too large
// offset falls back to the first row of the number instead of reading on into the rows of the next
// one.
const ZefProjectParamConversionRow& rowOf(int number, int offset = 0)
{
    int first = 0;
    const int count = ZefProjectParamConversionTable::findRows(number, first);
    EXPECT_GT(count, offset) << number;
    return ZefProjectParamConversionTable::getRow(first + (count > offset ? offset : 0));
}

// Walks the map in order, so the first entry with a matching key wins, and a key without an entry
// gives iFallback. The result does not show which of the two it came from.
int mapped(const ZefProjectParamConversionRow& row, int key)
{
    for (int i = 0; i < row.iMapCount; ++i)
        if (row.pMap[i].iKey == key)
            return row.pMap[i].iValue;
    return row.iFallback;
}

TEST(ProjectSettingsTable, SizeAndNumbers)
{
    // Both totals are exact, so adding or removing a row means changing them here. With 141 rows
    // over 101 numbers, 40 rows are further rows of a number already listed.
    EXPECT_EQ(ZefProjectParamConversionTable::getRowCount(), 141);
    std::set<int> numbers;
    for (int i = 0; i < ZefProjectParamConversionTable::getRowCount(); ++i)
        numbers.insert(ZefProjectParamConversionTable::getRow(i).iNumber);
    EXPECT_EQ(numbers.size(), 101u);
    // The rows of one number stand together, so that all of them are found.
    for (int number : numbers) {
        int first = 0;
        const int count = ZefProjectParamConversionTable::findRows(number, first);
        // Counts the matches over the whole table, wherever they stand. If the rows of a number
        // were split, the run found by findRows would be shorter than this total.
        int all = 0;
        for (int i = 0; i < ZefProjectParamConversionTable::getRowCount(); ++i)
            all += ZefProjectParamConversionTable::getRow(i).iNumber == number;
        EXPECT_EQ(count, all) << number;
    }
    int first = 0;
    // A number without rows is reported by a count of 0.
    for (int unlisted : {1200, 1203, 1215, 1267, 1460, 1775, 1897, 2195})
        EXPECT_EQ(ZefProjectParamConversionTable::findRows(unlisted, first), 0) << unlisted;
}

TEST(ProjectSettingsTable, SampleRows)
{
    // 1485: table of contents output by the integer.
    const auto& r1485 = rowOf(1485);
    EXPECT_EQ(r1485.eTarget, T::Int);
    EXPECT_EQ(ZefProjectParamConversionTable::getKey(r1485, 0).toUtf8(),
              "FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput");
    // Each pair is the old value and the integer expected for it. Values 0 and 8 both end at 15.
    const int expected1485[][2] = {{1, 5}, {2, 0}, {3, 3}, {4, 7}, {5, 12}, {6, 10}, {7, 14}, {0, 15}, {8, 15}};
    for (const auto& e : expected1485)
        EXPECT_EQ(mapped(r1485, e[0]), e[1]) << e[0];

    // 1307: numbering format into the cable numbering scheme.
    const auto& r1307 = rowOf(1307);
    EXPECT_EQ(r1307.eTarget, T::SchemeInt);
    EXPECT_EQ(EString(r1307.pScheme).toUtf8(), "CableLog.CableNumberingScheme");
    // Odd values from 1 to 7 give 2, even values from 2 to 8 give 3, and both 0 and 9 give 0.
    const int expected1307[][2] = {{0, 0}, {1, 2}, {3, 2}, {5, 2}, {7, 2}, {2, 3}, {4, 3}, {6, 3}, {8, 3}, {9, 0}};
    for (const auto& e : expected1307)
        EXPECT_EQ(mapped(r1307, e[0]), e[1]) << e[0];

    // 1315 over list A, 1392 over list B.
    const auto& r1315 = rowOf(1315);
    // One row can stand for a whole list of keys, which getKey numbers from 0, so the last of
    // these 11 has index 10.
    EXPECT_EQ(ZefProjectParamConversionTable::getKeyCount(r1315), 11);
    EXPECT_EQ(ZefProjectParamConversionTable::getKey(r1315, 0).toUtf8(),
              "FormGeneratorGui.KqfForm_PLUGDIAGRAM.SameBlockOppress");
    EXPECT_EQ(ZefProjectParamConversionTable::getKey(r1315, 10).toUtf8(),
              "FormGeneratorGui.KqfForm_INTERCONNECTDIAGRAM.SameBlockOppress");
    EXPECT_EQ(mapped(r1315, 0), 2);
    EXPECT_EQ(mapped(r1315, 1), kZefConvSkip);
    const auto& r1392 = rowOf(1392);
    EXPECT_EQ(ZefProjectParamConversionTable::getKeyCount(r1392), 12);
    EXPECT_EQ(ZefProjectParamConversionTable::getKey(r1392, 11).toUtf8(),
              "FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.ChildPagesChar");
    // The map is keyed by character code, so case matters: 'A' gives 1 while 'a' gives 0.
    EXPECT_EQ(mapped(r1392, 'A'), 1);
    EXPECT_EQ(mapped(r1392, 'a'), 0);
    EXPECT_EQ(mapped(r1392, 'B'), 2);

    // Layer rows: id and the parameter that switches them.
    const int layers[][3] = {{1260, 500, 1254}, {1261, 504, 1254}, {1262, 501, 1254},
                             {1263, 502, 1254}, {1264, 503, 1254}, {1216, 403, 1253},
                             {1217, 422, 1252}, {1441, 425, 1276}, {1442, 429, 1276}};
    // Each entry holds the old number, the expected iIndex and the expected iParam. Several rows
    // may share one iParam, as 1260 to 1264 do with 1254.
    for (const auto& l : layers) {
        const auto& row = rowOf(l[0]);
        EXPECT_EQ(row.eTarget, T::LayerVisible) << l[0];
        EXPECT_EQ(row.iIndex, l[1]) << l[0];
        EXPECT_EQ(row.iParam, l[2]) << l[0];
    }

    // 1210: three rows, the layer first.
    EXPECT_EQ(rowOf(1210, 0).eTarget, T::LayerTextSize);
    // The offsets fix the order of rows within a number, so swapping the rows of 1210 in the table
    // fails here.
    EXPECT_EQ(EString(rowOf(1210, 0).pKey).toUtf8(), "VEMORA460");
    EXPECT_EQ(rowOf(1210, 0).iFallback, 3);
    EXPECT_EQ(rowOf(1210, 1).eSpecial, ZefConvSpecial::ContactorDisplayBitMask);
    EXPECT_EQ(rowOf(1210, 2).iFallback, 816);

    // Fluid rows carry the number of their scheme text and their craft.
    const std::pair<int, const char*> fluid[] = {
        {1900, "Hydraulics"}, {1903, "Pneumatics"}, {1906, "Lubrication"}, {1909, "Cooling"}};
    // Goes up by one per craft, from 134 for 1900 to 137 for 1909, so the order of the list above
    // matters.
    int text = 134;
    for (const auto& f : fluid) {
        const auto& row = rowOf(f.first);
        EXPECT_EQ(row.eSpecial, ZefConvSpecial::FluidWireNumbering);
        EXPECT_EQ(row.iIndex, text++);
        // In these rows pKey holds the name of the craft, not the path of a setting.
        EXPECT_EQ(EString(row.pKey).toUtf8(), f.second);
    }

    // The device-tag rows of the fluid craft follow the fluid flag.
    EXPECT_EQ(rowOf(1662, 1).eValue, V::FluidFlag);
    // 1761 is listed although its target is None, unlike the unlisted numbers above, for which
    // findRows gives 0.
    EXPECT_EQ(rowOf(1761).eTarget, T::None);
}

TEST(ProjectSettingsTable, EveryFixedKeyIsInTheProjectTemplateWithItsType)
{
    std::ifstream in(std::string(ZEF_SOURCE_DIR) + "/platform/config/project-template.json");
    // Stops the test here, since parsing a stream that failed to open would only throw a less
    // clear parse error.
    ASSERT_TRUE(in);
    const nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json& settings = doc["#settings"];
    int checked = 0;
    for (int i = 0; i < ZefProjectParamConversionTable::getRowCount(); ++i) {
        const auto& row = ZefProjectParamConversionTable::getRow(i);
        // Stays null for targets without a fixed type to compare, and such rows are skipped below.
        // A new target that writes a typed key needs its own case, or its rows pass unchecked.
        const char* type = nullptr;
        switch (row.eTarget) {
        case T::Bool:
            type = "bool";
            break;
        case T::Int:
            type = "int";
            break;
        case T::Long:
            type = "long";
            break;
        case T::ULong:
            type = "ulong";
            break;
        case T::Double:
            type = "double";
            break;
        case T::String:
        case T::GenericCopy:
        case T::GenericFormName:
            type = "string";
            break;
        default:
            break;
        }
        if (!type)
            continue;
        for (int k = 0; k < ZefProjectParamConversionTable::getKeyCount(row); ++k) {
            const std::string key = ZefProjectParamConversionTable::getKey(row, k).toUtf8();
            // Counts keys, not rows, so a row over a list of 11 keys adds 11.
            ++checked;
            // Must be fatal: settings is const, so looking up a missing key on the next line would
            // not insert it and is undefined.
            ASSERT_TRUE(settings.contains(key)) << key;
            EXPECT_EQ(settings[key]["type"].get<std::string>(), type) << key;
        }
    }
    // Keeps the loop from passing without having compared much, for example if most targets fell
    // into the default case.
    EXPECT_GT(checked, 100);
    // These scheme paths are listed by hand, as the loop above skips scheme targets such as the
    // SchemeInt of 1307. Each needs a "Standard" entry in the template.
    for (const char* path : {"CableLog.CableNumberingScheme", "CableLog.CableAutoSelectionScheme",
                             "CableLog.CableCreateScheme", "WireNumberingLog.Schema", "PlcProcessor.Scheme"})
        EXPECT_TRUE(doc["#schemes"][path].contains("Standard")) << path;
}

} // namespace
