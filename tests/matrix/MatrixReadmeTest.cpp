// The README's list of the records that the old program keeps for itself is what the matrix takes
// as such: read from the README, for every family the list speaks of.
#include "MatrixReport.h"

#include <gtest/gtest.h>

namespace matrix {
namespace {

TEST(MatrixReadme, TheOwnListNamesEveryFamilyItSpeaksOf)
{
    const std::map<std::string, std::set<int>> own = readmeOwnRecords();
    // A family of the list, with a record it names, one it names in a range, and one it names
    // only in words (the first value of a record is not the whole record).
    struct Row {
        const char* family;
        int named;
        int inRange;
        int notOwn;
    };
    const Row rows[] = {
        {"component", 360018, 350003, 107}, {"page", 916, 911, 930},
        {"header", 940, 967003, 18},        {"symbol list", 997033, 1007, 997030},
        {"symbol", 1103, 1010, 1112},       {"variant", 1105, 1005, 997032},
        {"form", -1406, 604, 601},          {"macro", 4001, 601, 602},
        {"contactor", 940, 4001, 997036},   {"parameter", 1200, 1200, 1204},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.family);
        const auto found = own.find(row.family);
        ASSERT_NE(found, own.end()) << "the README's list of the old program's own records names no " << row.family;
        EXPECT_EQ(found->second.count(row.named), 1u);
        EXPECT_EQ(found->second.count(row.inRange), 1u);
        EXPECT_EQ(found->second.count(row.notOwn), 0u);
    }
    EXPECT_EQ(own.size(), std::size(rows));
}

} // namespace
} // namespace matrix
