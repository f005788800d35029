// Walks the tables of the page, the project header and the analyse pass: for each record a row
// says holds a value (a written or not-converted row), an old project with one such record of a
// marked value is imported through the import interface, and each marked value is either in the
// new database or named on the reader's channel; none is lost without a word. A not-converted row
// is named wherever it comes; a written row is written (not named) by at least one case, else no
// code takes it. The header's records and the analysed ones lead one project, which a page with
// the devices of the texts for device tags follows; each page record is the one record of a page
// of its own, in a project whose pages describe locations. The second table gives the records
// whose value cannot show as it was read (numbers the import makes a structure, a size, a type
// or a time) and what they need.

#include <gtest/gtest.h>

#include "TableWalk.h"

#include "project/ZefAnalysedRecordTable.h"
#include "project/ZefPageRecordTable.h"
#include "project/ZefProjectRecordTable.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tablewalk;

// A marked record the walk writes in its own way: its fields ("" : the mark), the old page type
// of its page (page records) and what the walk expects (Either, Taken or Unmapped).
struct RecordForm {
    int record;
    std::vector<std::string> fields;
    std::string pageType = "1";
    Expect expect = Expect::Taken;
};

const std::vector<RecordForm>& recordForms()
{
    static const std::vector<RecordForm> forms = {
        // Page records.
        {901, {"Wk901q7"}, "1", Expect::Either}, // a page name that ends in a letter loses it to the sub-page
        {902, {"1"}},
        {909, {"2"}},
        {912, {"3"}, "2"}, // a page of host type 7 keeps its scale
        {913, {"20240301120000"}},
        {914, {"20240302120000"}},
        {915, {"1"}},
        {922, {"C:\\Wk922q.pdf"}, "1", Expect::Unmapped},
        {923, {"4"}},
        {924, {"2"}, "10"}, // the output type of a page of host type 14
        // The set's name names the copy of the page's form (record 910, after it on its page).
        {926, {"Wk926q\r\n910 DEMOKL"}, "3"},
        {910, {"DEMOKL"}, "3"}, // the form of a terminal diagram, a file beside the project
        {917, {"DEMOFRM"}},     // the plot frame, a file beside the project
        // Header records.
        {31, {"20240303120000"}},
        {33, {"20240304120000"}},
        {34001, {"20240305120000"}},
        {962, {"20240306120000"}},
        {997020, {"20240307120000"}},
        {959, {"1"}},
        {997044, {"-Wk997044q"}, "1", Expect::Either}, // the device of the tag is on the page
        {997046, {"-Wk997046q:"}, "1", Expect::Either},
        // Analysed records: a structure with plant and location levels.
        {956, {"2"}},
        {957, {"2"}},
        {958, {"2"}},
        {963, {"2"}},
        {966, {"2"}},
        {997034, {"", "1", "Plant of the walk"}, "1", Expect::Either},
        {997035, {"", "1", "Location of the walk"}, "1", Expect::Either},
    };
    return forms;
}

const RecordForm* formOf(int record)
{
    for (const RecordForm& given : recordForms())
        if (given.record == record)
            return &given;
    return nullptr;
}

struct Case {
    const ZefReaderTable* table = nullptr;
    const ZefReaderRow* row = nullptr;
    int record = 0;
    std::string mark;
    Expect expect = Expect::Either;
    bool written = false;
    bool named = false;
    bool namedAsRecord = false; // a message names its record ("Record 922 ...")
};

// The record of a case, as the walk writes it.
std::string recordText(const Case& c, const RecordForm* given)
{
    return tablewalk::recordText(c.record, *c.row, given ? &given->fields : nullptr, c.mark);
}

// The records of each value-holding row of the table, one case each.
std::vector<Case> casesOf(const ZefReaderTable& table)
{
    std::vector<Case> cases;
    for (const ZefReaderRow& row : table) {
        if (!holdsAValue(row))
            continue;
        for (int record = row.iFirst; record <= row.iLast; ++record) {
            Case c;
            c.table = &table;
            c.row = &row;
            c.record = record;
            c.mark = markOf(record);
            const RecordForm* given = formOf(record);
            c.expect = given ? given->expect : Expect::Either;
            cases.push_back(c);
        }
    }
    return cases;
}

class PageAndHeaderWalk : public TableWalkTest {
protected:
    // Imports the old project and marks each case written (its mark in the new database) and
    // named (a message holds its mark; a value that cannot show as read: a message names its
    // record).
    void importAndLook(const std::string& name, const std::string& zef, std::vector<Case>& cases)
    {
        const Imported imported = importWalk(
            name, zef, {"KABEL.KLB", "STECKER.KLS", "projekt.v5s", "DEMOSYM.ASC", "DEMOFRM.EXP", "DEMOKL.NTK"}, name);
        EXPECT_TRUE(imported.imported) << name;
        for (Case& c : cases) {
            c.written = imported.database.find(c.mark) != std::string::npos;
            // A message names the value by its record (or, the mapping's summary, by its old
            // property); a mark in the place of another value (a page or device name) does not.
            const std::string record = "Record " + std::to_string(c.record) + " ";
            const std::string property = "old property " + std::to_string(c.record) + " ";
            for (const std::string& message : imported.messages) {
                const bool byRecord = message.find(record) != std::string::npos;
                c.namedAsRecord = c.namedAsRecord || byRecord;
                if ((byRecord || message.find(property) != std::string::npos) &&
                    (c.expect == Expect::Taken || message.find(c.mark) != std::string::npos))
                    c.named = true;
            }
        }
    }
};

std::string describe(const Case& c)
{
    return "record " + std::to_string(c.record) + " (row of " + c.table->reader() + ")";
}

} // namespace

TEST_F(PageAndHeaderWalk, EveryMarkedValueIsWrittenOrNamedAndEveryWrittenRowIsTaken)
{
    // The header and the analysed records, and a page with the devices of the device tags.
    std::vector<Case> header = casesOf(g_zefAnalysedRecordTable);
    const std::vector<Case> own = casesOf(g_zefProjectRecordTable);
    header.insert(header.end(), own.begin(), own.end());
    // Each text for device tags right before the tag that takes it (997043, 997044, 997045, 997046).
    std::stable_sort(header.begin(), header.end(), [](const Case& a, const Case& b) { return a.record < b.record; });
    std::ostringstream zef;
    zef << "4001 Header walk\r\n950 DEMOSYM\r\n";
    for (const Case& c : header)
        zef << recordText(c, formOf(c.record));
    zef << "901 1\r\n902 1\r\n";
    int x = 2000;
    for (const char* tag : {"-Wk997044q", "-Wk997046q"}) {
        // A box is a main function of its device tag.
        zef << "850 " << x << ",2000,0,0,-10,0\r\n853 " << tag << "\r\n10 " << tag << "\r\n101 1200,800,7,0,0,0,0\r\n";
        x += 2000;
    }
    ASSERT_NO_FATAL_FAILURE(importAndLook("header", zef.str(), header));

    // Each page record on a page of its own; the pages describe locations.
    std::vector<Case> pages = casesOf(g_zefPageRecordTable);
    std::ostringstream pageZef;
    pageZef << "4001 Page walk\r\n956 2\r\n950 DEMOSYM\r\n";
    int page = 1;
    for (const Case& c : pages) {
        const RecordForm* given = formOf(c.record);
        const std::string type = std::string("902 ") + (given ? given->pageType : "1") + "\r\n";
        // A page's type follows its name: the 901 of the case starts its page.
        if (c.record == 901)
            pageZef << recordText(c, given) << type;
        else
            pageZef << "901 " << page << "\r\n" << (c.record != 902 ? type : "") << recordText(c, given);
        ++page;
    }
    ASSERT_NO_FATAL_FAILURE(importAndLook("pages", pageZef.str(), pages));

    std::ostringstream faults;
    std::map<const ZefReaderRow*, std::pair<const Case*, bool>> taken;
    std::vector<Case> all = header;
    all.insert(all.end(), pages.begin(), pages.end());
    for (const Case& c : all) {
        const bool took = checkMarkedValue(*c.row, c.expect, c.written, c.named, describe(c), faults);
        if (c.row->use != ZefRecordUse::Written)
            continue;
        if (c.expect == Expect::Unmapped && (!c.named || c.namedAsRecord))
            faults << describe(c) << ": the default mapping names no property for it: its summary names the value, "
                   << "and nothing else (named: " << c.named << ", named as a record: " << c.namedAsRecord << ")\n";
        auto& wasTaken = taken[c.row];
        wasTaken.first = &c;
        wasTaken.second = wasTaken.second || c.expect == Expect::Unmapped || took;
    }
    for (const auto& [row, wasTaken] : taken)
        if (!wasTaken.second)
            faults << wasTaken.first->table->reader() << " " << row->iFirst << ".." << row->iLast
                   << ": its row says written, and no case of the walk wrote its value\n";
    EXPECT_EQ(faults.str(), "");
}
