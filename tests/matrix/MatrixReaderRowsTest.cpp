// The converter's own reader tables held against the matrix: every kind of component the dispatch
// table makes is a member of the matrix, every row of a reader table that holds a value takes a
// record of the matrix, and the value of every written row is written (it arrives, and nothing
// names it) by at least one member of its family, walked as the matrix walks it; else no code
// takes the value its row says is written. That the value of a not-converted row is named wherever
// it comes is the judge's (MatrixCheck.h), in every case of the matrix.

#include "MatrixMemberWalk.h"
#include "MatrixReaderRows.h"

#include "ImportInterface.h"
#include "ReaderTables.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace matrix {
namespace {

// The families whose members the converter reads by reader tables: components, pages, the header.
std::vector<const Family*> familiesWithReaderTables() { return {&componentFamily(), &pageFamily(), &headerFamily()}; }

std::string familyName(const ::testing::TestParamInfo<const Family*>& info) { return info.param->name; }

TEST(MatrixReaderRows, EveryKindOfComponentIsAMember)
{
    const std::vector<Member>& members = componentFamily().members;
    const std::vector<int>& ownWay = readertables::ownWayNumbers();
    std::string missing;
    for (const readertables::Kind& kind : readertables::componentKinds()) {
        // A number a class reads its own way is a member itself; another kind, by its class.
        const bool itself = std::count(ownWay.begin(), ownWay.end(), kind.symbol) > 0;
        if (std::none_of(members.begin(), members.end(), [&](const Member& member) {
                return itself ? member.number == kind.symbol
                              : readertables::kindOf(member.number, member.type).row == kind.row;
            }))
            missing += kind.className + " of old symbol " + std::to_string(kind.symbol) + "\n";
    }
    EXPECT_EQ(missing, "");
}

class MatrixReaderRowsOf : public ::testing::TestWithParam<const Family*> {};

TEST_P(MatrixReaderRowsOf, EveryRowThatHoldsAValueTakesARecordOfTheMatrix)
{
    const Family& family = *GetParam();
    std::string missing;
    for (const ReaderRow& wanted : valueRowsOf(family)) {
        bool taken = false;
        for (const Member& member : family.members)
            for (const Record& record : family.records)
                for (const ReaderRow& row : readerRowsOf(family, member, record.number))
                    taken = taken || row.row == wanted.row;
        if (!taken)
            missing += nameOf(wanted) + "\n";
    }
    EXPECT_EQ(missing, "");
}

// A case as a fault shows it: the member, the record and the fate of each finding.
std::string described(const Member& member, const Record& record, const std::vector<Finding>& findings)
{
    std::string text = "member " + std::to_string(member.number) + "/" + std::to_string(member.type) + ", record " +
                       std::to_string(record.number) + ":";
    for (const Finding& finding : findings)
        text += " field " + std::to_string(finding.field) + " " + nameOf(finding.fate) + ";";
    return text;
}

// The written rows whose value the matrix's cases do not show written: each is written only in a
// setting the matrix does not give its cases (a value that the company's property mapping maps, a
// group box of the key, a strip the terminal's record writes to, zero offsets beside a size, the
// devices of a tag on the page ...), and ReaderWalk and PageAndHeaderWalk (tests/e2e/) write them
// in that setting. A listed row that a member writes is to be taken out.
const std::set<std::pair<std::string, int>>& leftToTheWalks()
{
    static const std::set<std::pair<std::string, int>> rows = {
        {"ZefSonderText", -1000},         {"ZefSonderText", -1100},    {"ZefSonderText", -1116},
        {"ZefSonderText", -1117},         {"ZefSonderText", -2200},    {"ZefSonderText", 360020},
        {"ZefAnbindungsPunkt", 119},      {"ZefBoxInstance", 201000},  {"ZefBoxInstance", 360016},
        {"ZefCableInstance", 109023},     {"ZefDefinitionText", 28},   {"ZefGeraeteEndKlm", 94},
        {"ZefGeraeteEndKlm", 251},        {"ZefGeraeteEndKlm", 252},   {"ZefSteckerLeiste", 108000},
        {"ZefTerminal", 90},              {"ZefTerminal", 95},         {"ZefTerminal", 108000},
        {"ZefBaseComponent", 340},        {"ZefDrawString", 280004},   {"ZefMountingPlateCaption", 10},
        {"ZefMountingPlateCaption", 109004}, {"ZefText", 28},          {"ZefPage", 907},
        {"ZefProject", 997043},           {"ZefProject", 997044},      {"ZefProject", 997045},
        {"ZefProject", 997046},
    };
    return rows;
}

bool leftToTheWalks(const ReaderRow& row)
{
    return leftToTheWalks().count({row.table->reader(), row.row->iFirst}) > 0;
}

class MatrixWrittenRows : public ImportInterfaceTest<::testing::TestWithParam<const Family*>> {};

TEST_P(MatrixWrittenRows, EachIsWrittenByAMember)
{
    const Family& family = *GetParam();
    // The written rows no member has written yet.
    std::map<const ZefReaderRow*, ReaderRow> open;
    // The last case of each row that did not write its value, as the fault shows it.
    std::map<const ZefReaderRow*, std::string> lastSeen;
    // The listed rows that a member wrote.
    std::string written;
    for (const ReaderRow& row : valueRowsOf(family))
        if (row.row->use == ZefRecordUse::Written)
            open[row.row] = row;
    const TestFolder dir("matrix_rows");
    const OldFolder folder(dir.path());
    addReportForms(folder);
    for (const Member& member : family.members) {
        const auto opens = [&](const Record& record) {
            const std::vector<ReaderRow> rows = readerRowsOf(family, member, record.number);
            return std::any_of(rows.begin(), rows.end(), [&](const ReaderRow& row) { return open.count(row.row); });
        };
        if (std::none_of(family.records.begin(), family.records.end(), opens))
            continue;
        MemberWalk walk(*m_import, folder, family, member,
                        [&](const Record& record, const MarkedRecord&, const std::vector<Finding>& findings,
                            const std::string&, const std::string& kase) {
                            if (!kase.empty())
                                return;
                            for (const ReaderRow& row : readerRowsOf(family, member, record.number)) {
                                if (wroteValue(*row.row, findings) && open.count(row.row)) {
                                    if (leftToTheWalks(row))
                                        written += nameOf(row) + " is written by member " +
                                                   std::to_string(member.number) + ": take it out of the list\n";
                                    open.erase(row.row);
                                } else if (open.count(row.row)) {
                                    lastSeen[row.row] = described(member, record, findings);
                                }
                            }
                        });
        ASSERT_TRUE(walk.importBaseline().answer) << "the project without a marked record is not imported";
        walk.walk(opens, false);
    }
    std::string faults;
    for (const auto& [row, held] : open)
        if (!leftToTheWalks(held))
            faults += nameOf(held) + ": its row says written, and no member of the matrix wrote its value (the last case: " +
                  (lastSeen.count(row) ? lastSeen[row] : std::string("none")) + ")\n";
    EXPECT_EQ(faults, "");
    EXPECT_EQ(written, "");
}

INSTANTIATE_TEST_SUITE_P(Families, MatrixReaderRowsOf, ::testing::ValuesIn(familiesWithReaderTables()), familyName);
INSTANTIATE_TEST_SUITE_P(Families, MatrixWrittenRows, ::testing::ValuesIn(familiesWithReaderTables()), familyName);

} // namespace
} // namespace matrix
