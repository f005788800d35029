// The converter's own reader tables held against the matrix: every kind of component the dispatch
// table makes is a member of the matrix, every row of a reader table that holds a value takes a
// record of the matrix, and the value of every written row is written (it arrives, and nothing
// names it) by at least one member of its family, walked as the matrix walks it; else no code
// takes the value its row says is written; a row that only a setting no case of a member gives
// writes (a group box of the key on the page, the devices of a tag ...) is written in that setting.
// That the value of a not-converted row is named wherever it comes is the judge's (MatrixCheck.h),
// in every case of the matrix.

#include "MatrixMemberWalk.h"
#include "MatrixReaderRows.h"
#include "MatrixReport.h"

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
// where no old project of a test stands: a value whose number the company's property mapping maps
// (the installed mapping maps none; SpecialTextsHost shows a special text written, and
// UnmappedValuesHost the summary that names a terminal's text 90), the source page of a table of
// contents, the texts of a device end terminal at the positions a card point gives them. The rows
// written only in a setting the matrix does not give its cases are written in that setting below
// (rowSettings). A listed row that a member writes is to be taken out.
const std::vector<UnwrittenRow>& unwrittenRows()
{
    static const char* const mapped = "a value the company's property mapping maps";
    static const std::vector<UnwrittenRow> rows = {
        {"ZefSonderText", -1000, mapped},
        {"ZefSonderText", -1100, mapped},
        {"ZefSonderText", -1116, mapped},
        {"ZefSonderText", -1117, mapped},
        {"ZefSonderText", -2200, mapped},
        {"ZefTerminal", 90, mapped},
        {"ZefSonderText", 360020, "the source page of a table of contents, on a report page"},
        {"ZefGeraeteEndKlm", 251, "a text position of a card point"},
        {"ZefGeraeteEndKlm", 252, "a text position of a card point"},
    };
    return rows;
}

// A written row in the setting that writes it, which no case of a member gives: the old file
// around the record (its line "@"), the member whose reader takes the record, and the record,
// typed. The baseline is the same file without the record, so that what the setting's other lines
// do is not taken for the record's doing.
struct RowSetting {
    const char* reader;
    int first; // the first record of the row
    const Family& (*family)();
    Member member;
    Row row;
    std::string file;
};

// An old project whose header holds HEADER and whose first page holds PAGE, then a closing text.
std::string project(const std::string& header, const std::string& page)
{
    return "4001 Matrix project\n950 DEMOSYM\n" + header + (header.empty() ? "" : "\n") + "901 1\n902 1\n" + page +
           "\n850 400,400,0,0,-999,0\n105 0,60,0,0,Closing text\n";
}

// A page with the component of old symbol SYMBOL and component type TYPE, its LINES and the record.
std::string component(int symbol, int type, const std::string& lines)
{
    return project("", "850 4000,4000,0," + std::to_string(type) + "," + std::to_string(symbol) + ",0\n" + lines +
                           (lines.empty() ? "" : "\n") + "@");
}

// A box whose main function is the device DEVICE.
std::string deviceBox(const std::string& device)
{
    return "850 2000,2000,0,0,-10,0\n853 " + device + "\n10 " + device + "\n101 1200,800,7,0,0,0,0";
}

Fields zeros(int count, const std::string& last)
{
    std::vector<Field> fields(static_cast<std::size_t>(count), fixed("0"));
    fields.push_back(fixed(last));
    return Fields(fields);
}

const std::vector<RowSetting>& rowSettings()
{
    static const std::vector<RowSetting> settings = {
        // A text and a definition text hidden by the size of their position record.
        {"ZefText",
         28,
         componentFamily,
         {-999},
         {28, zeros(4, "-128"), "", "position of a text: hidden"},
         component(-999, 0, "105 0,40,0,0,Sized text")},
        {"ZefDefinitionText",
         28,
         componentFamily,
         {-91},
         {28, zeros(4, "-128"), "", "position of a definition text: hidden"},
         component(-91, 0, "853 =A1+L1-X12\n107 0,3,0,0,-X12=Terminals")},
        // An old connection point of a type other than 0, which becomes no connection breaker.
        {"ZefAnbindungsPunkt",
         119,
         componentFamily,
         {-255},
         {119, Fields{fixed("1"), fixed("7"), fixed("0"), fixed("0"), fixed("0"), fixed("0")}, "", "connection point"},
         component(-255, 0, "")},
        // A group box's key with a text of the page of that key, and a text that joins the group of a box.
        {"ZefBoxInstance",
         201000,
         componentFamily,
         {-105},
         {201000, Fields{fixed("1"), fixed("0"), fixed("0")}, "", "group of a box: key and angle"},
         project("", "850 4000,4000,0,0,-105,0\n101 800,400,0,0,0,0,0\n@\n850 6000,4000,0,0,-999,0\n"
                     "105 0,3,0,0,Grouped text\n340 1")},
        {"ZefBaseComponent",
         340,
         componentFamily,
         {-999},
         {340, Fields{fixed("7")}, "", "group-symbol key"},
         project("", "850 90000,90000,0,0,-105,0\n101 800,400,0,0,0,0,0\n201000 7,0,0,Matrix group\n"
                     "850 4000,4000,0,0,-999,0\n105 0,3,0,0,Grouped text\n@")},
        // The child-page character of a panel-layout box with its caption form.
        {"ZefBoxInstance",
         360016,
         componentFamily,
         {-21},
         {360016, Fields{fixed("1")}, "", "child-page character"},
         component(-21, 0, "101 800,400,0,0,0,0,0\n360014 PANELFORM")},
        {"ZefCableInstance",
         109023,
         componentFamily,
         {-93},
         {109023, Fields{fixed("1")}, "", "cable value 23"},
         component(-93, 0, "109 4000,0,7,0,0,0,0,-80,0,3,0,0\n853 =A1+L1-W7")},
        // The manual master address of a PLC point that its tag gives ("{mark}": the record's mark).
        {"ZefGeraeteEndKlm",
         94,
         componentFamily,
         {-301},
         {94, Fields{word()}, "", "manual master address"},
         component(-301, 0, "853 -A2:{mark}\n93 1")},
        // A plug type of a plug definition text, and of a terminal that makes its plug.
        {"ZefSteckerLeiste",
         108000,
         componentFamily,
         {-92},
         {108000, Fields{fixed("X1")}, "", "plug type"},
         component(-92, 0, "853 =A1+L1-X19\n108 0,3,0,1,-X19=Service plug")},
        {"ZefTerminal",
         108000,
         componentFamily,
         {20, 100},
         {108000, Fields{fixed("X1")}, "", "plug type"},
         component(20, 100, "853 =A1+L1-X5:1\n10 -X5:1\n360017 2")},
        // The flags of a terminal that makes its strip.
        {"ZefTerminal",
         95,
         componentFamily,
         {20, 100},
         {95, Fields{fixed("6")}, "", "flags of a terminal"},
         component(20, 100, "853 =A1+L1-X5:1\n10 -X5:1\n360017 1")},
        // The article text of a drawing string with a part number.
        {"ZefDrawString",
         280004,
         componentFamily,
         {-128},
         {280004, Fields{text()}, "", "article text"},
         component(-128, 0, "116002 2,0,0,400,-200\n280002 DEMO-PART")},
        // The visible tag of a mounting-plate caption without a full tag.
        {"ZefMountingPlateCaption",
         10,
         componentFamily,
         {-104},
         {10, Fields{word()}, "", "visible device tag"},
         component(-104, 0, "")},
        {"ZefMountingPlateCaption",
         109004,
         componentFamily,
         {-104},
         {109004, Fields{word()}, "", "visible device tag of a cable"},
         component(-104, 0, "")},
        // The location of a page of a project whose pages describe locations.
        {"ZefPage", 907, pageFamily, {1}, {907, Fields{text()}, "", "location of the page"}, project("956 2", "@")},
        // The texts for the main functions of device tags, and the tags, of devices on a page.
        {"ZefProject",
         997043,
         headerFamily,
         {0},
         {997043, Fields{text()}, "", "text for device tags"},
         project("@\n997044 -MXDEV44", deviceBox("-MXDEV44"))},
        {"ZefProject",
         997044,
         headerFamily,
         {0},
         {997044, Fields{fixed("-MXDEV44")}, "", "device tag"},
         project("997043 Matrix text for a device\n@", deviceBox("-MXDEV44"))},
        {"ZefProject",
         997045,
         headerFamily,
         {0},
         {997045, Fields{text()}, "", "text for device tags"},
         project("@\n997046 -MXDEV46:", deviceBox("-MXDEV46"))},
        {"ZefProject",
         997046,
         headerFamily,
         {0},
         {997046, Fields{fixed("-MXDEV46:")}, "", "device tag"},
         project("997045 Matrix text for a device\n@", deviceBox("-MXDEV46"))},
    };
    return settings;
}

bool listedUnwritten(const ReaderRow& row)
{
    const auto is = [&row](const char* reader, int first) {
        return row.table->reader() == std::string(reader) && row.row->iFirst == first;
    };
    const std::vector<UnwrittenRow>& rows = unwrittenRows();
    const std::vector<RowSetting>& settings = rowSettings();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const UnwrittenRow& listed) { return is(listed.reader, listed.record); }) ||
           std::any_of(settings.begin(), settings.end(),
                       [&](const RowSetting& setting) { return is(setting.reader, setting.first); });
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

class MatrixRowSettings : public ImportInterfaceTest<> {};

// Each row of a setting is written there: the record, judged by the matrix's judge against the
// same file without it, arrives or changes what the import made, without a fault.
TEST_F(MatrixRowSettings, EachWritesItsRow)
{
    const TestFolder dir("matrix_settings");
    const OldFolder folder(dir.path());
    std::string faults;
    for (const RowSetting& setting : rowSettings()) {
        const Family& family = setting.family();
        const Record record = setting.row.record();
        const MarkedRecord marked = markRecord(record, fileFor(record.number));
        std::string lines = linesOf(setting.file.c_str());
        for (std::size_t mark = lines.find("{mark}"); mark != std::string::npos; mark = lines.find("{mark}"))
            lines.replace(mark, 6, marked.marks.at(0).value);
        const std::size_t at = lines.find("@\r\n");
        ASSERT_NE(at, std::string::npos) << setting.reader << " " << setting.first;
        const std::string without = lines.substr(0, at) + lines.substr(at + 3);
        const std::string with = lines.substr(0, at) + marked.line + "\r\n" + lines.substr(at + 3);
        CaseInput input{&marked, record.number, countLines(lines.substr(0, at)) + 1, &ownRecords(family)};
        input.lands = &record.lands;
        input.member = setting.member.number;
        input.readerRows = readerRowsOf(family, setting.member, record.number);
        const Outcome baseline = importProject(*m_import, folder, without);
        const Outcome outcome = importProject(*m_import, folder, with);
        const std::vector<Finding> findings = judge(input, outcome, baseline);
        const auto row = std::find_if(input.readerRows.begin(), input.readerRows.end(), [&](const ReaderRow& held) {
            return held.table->reader() == std::string(setting.reader) && held.row->iFirst == setting.first;
        });
        if (row == input.readerRows.end())
            faults += std::string(setting.reader) + " " + std::to_string(setting.first) +
                      ": the member's reader tables have no such row for record " + std::to_string(record.number) +
                      "\n";
        else if (row->row->use != ZefRecordUse::Written)
            faults += nameOf(*row) + ": its row no longer says written: take it out of the settings\n";
        else if (!wroteValue(*row->row, findings))
            faults += nameOf(*row) + ": not written in its setting (" + described(setting.member, record, findings) +
                      ")\n" + with;
    }
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Families, MatrixReaderRowsOf, ::testing::ValuesIn(familiesWithReaderTables()), familyName);
INSTANTIATE_TEST_SUITE_P(Families, MatrixWrittenRows, ::testing::ValuesIn(familiesWithReaderTables()), familyName);

} // namespace
} // namespace matrix
