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

// A written row whose value no case of the matrix shows written, and why.
struct UnwrittenRow {
    const char* reader;
    int record; // the first of the row
    const char* why;
};

// The written rows whose value the matrix's cases do not show written. The first are written only
// where no old project of a test stands: a special text whose number the company's property
// mapping maps (the installed mapping maps none; SpecialTextsHost shows one written), the source
// page of a table of contents, the texts of a device end terminal at the positions a card point
// gives them. The others are written only in a setting the matrix does not give its cases, and
// ReaderWalk and PageAndHeaderWalk (tests/e2e/) write them in that setting. A listed row that a
// member writes is to be taken out.
const std::vector<UnwrittenRow>& unwrittenRows()
{
    static const char* const mapped = "a special text the company's mapping maps";
    static const char* const walked = "written by the walks of tests/e2e in their setting";
    static const std::vector<UnwrittenRow> rows = {
        {"ZefSonderText", -1000, mapped},
        {"ZefSonderText", -1100, mapped},
        {"ZefSonderText", -1116, mapped},
        {"ZefSonderText", -1117, mapped},
        {"ZefSonderText", -2200, mapped},
        {"ZefSonderText", 360020, "the source page of a table of contents, on a report page"},
        {"ZefGeraeteEndKlm", 251, "a text position of a card point"},
        {"ZefGeraeteEndKlm", 252, "a text position of a card point"},
        {"ZefAnbindungsPunkt", 119, walked},
        {"ZefBoxInstance", 201000, walked},
        {"ZefBoxInstance", 360016, walked},
        {"ZefCableInstance", 109023, walked},
        {"ZefDefinitionText", 28, walked},
        {"ZefGeraeteEndKlm", 94, walked},
        {"ZefSteckerLeiste", 108000, walked},
        {"ZefTerminal", 90, walked},
        {"ZefTerminal", 95, walked},
        {"ZefTerminal", 108000, walked},
        {"ZefBaseComponent", 340, walked},
        {"ZefDrawString", 280004, walked},
        {"ZefMountingPlateCaption", 10, walked},
        {"ZefMountingPlateCaption", 109004, walked},
        {"ZefText", 28, walked},
        {"ZefPage", 907, walked},
        {"ZefProject", 997043, walked},
        {"ZefProject", 997044, walked},
        {"ZefProject", 997045, walked},
        {"ZefProject", 997046, walked},
    };
    return rows;
}

bool listedUnwritten(const ReaderRow& row)
{
    const std::vector<UnwrittenRow>& rows = unwrittenRows();
    return std::any_of(rows.begin(), rows.end(), [&row](const UnwrittenRow& listed) {
        return row.table->reader() == std::string(listed.reader) && row.row->iFirst == listed.record;
    });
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
                                    if (listedUnwritten(row))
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
        if (!listedUnwritten(held))
            faults += nameOf(held) +
                      ": its row says written, and no member of the matrix wrote its value (the last case: " +
                      (lastSeen.count(row) ? lastSeen[row] : std::string("none")) + ")\n";
    EXPECT_EQ(faults, "");
    EXPECT_EQ(written, "");
}

INSTANTIATE_TEST_SUITE_P(Families, MatrixReaderRowsOf, ::testing::ValuesIn(familiesWithReaderTables()), familyName);
INSTANTIATE_TEST_SUITE_P(Families, MatrixWrittenRows, ::testing::ValuesIn(familiesWithReaderTables()), familyName);

} // namespace
} // namespace matrix
