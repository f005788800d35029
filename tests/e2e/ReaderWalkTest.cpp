// Walks the table of every component class: for each kind of component of the dispatch table and
// each record its table says it takes and that holds a value (a written or not-converted row), an
// old project of such components, each with one record of a marked value, is imported through
// the import interface, and each marked value is either in the new database or named on the
// reader's channel ("Record R holds ..."); none is lost without a word. A not-converted row is
// named wherever it comes; a written row is written (not named) by at least one kind, else no
// code takes it. The kinds and what each needs beside its 850 are the first table below; the
// records whose value cannot show as it was read (numbers the import turns into positions, sizes
// or flags) are the second.

#include <gtest/gtest.h>

#include "ReaderTables.h"
#include "TableWalk.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace readertables;
using namespace tablewalk;

// What a kind of component needs beside its 850 to be imported as that kind: records before the
// marked one (a box's size, a text's own record ...), the page type, and records of the page.
struct KindSetup {
    int symbol;
    std::string records; // after the 850, before the marked record
    std::string pageType = "1";
    std::string pageRecords = ""; // after 901 and 902
};

const std::vector<KindSetup>& kindSetups()
{
    static const std::vector<KindSetup> setups = {
        // Every text is read from its own record (its symbol number as record number).
        {-999, "-999 0,40,0,0,Walk text\r\n"},
        {-90, "-90 0,40,0,0,Walk text\r\n"},
        {-84, "-84 0,40,0,0,Walk text\r\n"},
        {-1100, "-1100 0,40,0,0,Walk text\r\n"},
        // Boxes with a size.
        {-105, "101 800,400,0,0,0,0,0\r\n"},
        {-94, "101 800,400,0,0,0,0,0\r\n"},
        {-22, "101 800,400,0,0,0,0,0\r\n"},
        // A panel-layout box with its caption form, which its child-page character goes with.
        {-21, "101 800,400,0,0,0,0,0\r\n360014 PANELFORM\r\n"},
        {-19, "101 800,400,0,0,0,0,0\r\n"},
        {-14, "101 800,400,0,0,0,0,0\r\n"},
        {-13, "101 800,400,0,0,0,0,0\r\n"},
        {-12, "101 800,400,0,0,0,0,0\r\n"},
        {-11, "101 800,400,0,0,0,0,0\r\n"},
        {-10, "101 800,400,0,0,0,0,0\r\n"},
        // A drawing string that describes a device: its rectangle becomes the function, whose part
        // number has an article for the article text.
        {-128, "116002 2,0,0,400,-200\r\n280002 WalkPart\r\n"},
        // Dimensions with their line: a record 109 right after it is the measure text.
        {-111, "109 0,200,1,1,0,0,0,-80,0,3,0,1\r\n"},
        {-110, "109 0,200,1,1,0,0,0,-80,0,3,0,1\r\n"},
    };
    return setups;
}

const KindSetup* setupOf(int symbol)
{
    for (const KindSetup& setup : kindSetups())
        if (setup.symbol == symbol)
            return &setup;
    return nullptr;
}

// How a marked record is written, and what the walk expects of it (Either, Taken, or Named: the
// kind's class does not write the value).
struct RecordForm {
    const char* table; // the reader table of the row ("ZefBoxInstance")
    int record;
    std::vector<std::string> fields; // the fields of the marked record ("" : the mark)
    Expect expect = Expect::Either;
    // The kinds (old symbol numbers) whose class does not write a value the others take: there it
    // is named.
    std::vector<int> namedBy = {};
    // Records the marked one needs before it (a further connection point needs a first one;
    // "360017 1": the strip a terminal's record writes to).
    std::string before = "";
    // The kinds (old symbol numbers) this entry is for, when a record is written by some kinds of a
    // class and named by the others; empty: every kind. An entry of the kind comes before one of
    // every kind.
    std::vector<int> kinds = {};
};

// The kinds of the walk whose classes leave values of their bases unwritten.
const std::vector<int> kRoutingPoints = {-296, -283, -280};
const std::vector<int> kPotentialArrows = {-287, -286, -284};
const std::vector<int> kConnectionDefinitionLines = {-82, -81};
const std::vector<int> kCablesAndLines = {-93, -82, -81};

std::vector<int> joined(std::initializer_list<std::vector<int>> lists)
{
    std::vector<int> all;
    for (const std::vector<int>& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

const std::vector<RecordForm>& recordForms()
{
    static const std::vector<RecordForm> forms = {
        // A text reads of its position record the size; the text itself is its text record's.
        {"ZefText", 28, {"0", "0", "0", "0", "3"}, Expect::Taken, {-200}},
        {"ZefOldLine", 102, {"400", "0", "1", "1", "0", "0"}, Expect::Taken},
        {"ZefBemassung", 114, {"0", "200", "1", "1", "0", "0", "7", "1"}, Expect::Taken},
        // The image's description shows the mark; its file is the demo's logo.
        {"ZefBitmap", 202, {"100", "50", "0", "0", "PLOGO.BMP", ""}},
        {"ZefHyperlink", 203001, {"P{}"}},
        {"ZefDrawString", 116021, {"21", "0", "0", "2", "3", "0", "0"}, Expect::Taken},
        {"ZefDrawString", 280001, {"-{}"}},
        {"ZefDrawString", 280003, {"7"}, Expect::Taken},
        // A draw command becomes an element (here a line): its values are its geometry; the text
        // of a text command shows as it was read.
        {"ZefDrawString", 116011, {"11", "40", "160", "3", "0", "0", ""}},
        // Of the drawn components only texts and drawing strings join a group: the others name it.
        {"ZefBaseComponent",
         340,
         {"7"},
         Expect::Taken,
         joined({kConnectionDefinitionLines, {-1100, -200, -111, -110, -104, -102, -76}})},
        // A text position moves a text that the placement shows; the walk's placements show none of
        // theirs, so it is named as a position that moves no text.
        {"ZefBaseSymbolInstance",
         28,
         {"1", "2", "3", "4", "5"},
         Expect::Either,
         joined({kRoutingPoints, kCablesAndLines, {-83, -308}})},
        {"ZefBaseSymbolInstance", 95, {"1"}, Expect::Taken, joined({kRoutingPoints, kPotentialArrows, {-83, -308}})},
        // The connection points of placed symbols, which cables, lines and potential points leave
        // unwritten.
        {"ZefSymbolInstance", 852, {"1", "7", "0", "0", "0"}, Expect::Taken, joined({kCablesAndLines, {-299}})},
        {"ZefSymbolInstance",
         206,
         {"7", "0", "0"},
         Expect::Taken,
         joined({kCablesAndLines, {-299}}),
         "852 1,7,0,0,0\r\n"},
        // Cables and connection definition lines, routing points, shields, potential arrows and
        // connection points.
        {"ZefCableInstance", 95, {"1"}, Expect::Taken, kConnectionDefinitionLines},
        {"ZefCableInstance", 109023, {"1"}, Expect::Taken, kConnectionDefinitionLines},
        {"ZefCableInstance", 109024, {"1"}, Expect::Taken, kConnectionDefinitionLines},
        {"ZefRoutingInstance", 263, {"-293"}, Expect::Taken},
        {"ZefShieldInstance", 104, {"0", "400", "7", "0", "0", "0"}, Expect::Taken},
        {"ZefPotentialArrowInstance", 26, {"2"}, Expect::Taken},
        {"ZefPotentialArrowInstance", 284, {"3", "0"}, Expect::Taken},
        {"ZefPotentialArrowInstance", 997048, {"1"}, Expect::Taken},
        {"ZefAnbindungsPunkt", 119, {"0", "7", "0", "0", "0", "0"}, Expect::Taken},
        // Terminals and strips: the strip or plug a terminal makes takes the strip's records.
        {"ZefTerminal", 100, {"8", "1", "0", ""}, Expect::Taken},
        // A number shows transformed: the mark stands in a field after those the reader reads; a
        // record read as one number holds none (a mark would make it no number).
        {"ZefTerminal", 232, {"2"}, Expect::Taken},
        {"ZefTerminal", 251, {"0", "40", "0", "0", "0", ""}, Expect::Either},
        {"ZefTerminal", 360017, {"0", ""}, Expect::Taken},
        // The property mapping names a value of old property 90 that it does not map.
        {"ZefTerminal", 90, {""}, Expect::Taken},
        {"ZefTerminal", 95, {"6", ""}, Expect::Taken, {}, "360017 1\r\n"},
        {"ZefTerminal", 107001, {"3"}, Expect::Taken, {}, "360017 1\r\n"},
        {"ZefTerminal", 107002, {""}, Expect::Either, {}, "360017 1\r\n"},
        {"ZefTerminal", 108000, {"X1"}, Expect::Taken, {}, "360017 2\r\n"},
        {"ZefTerminal", 108002, {""}, Expect::Either, {}, "360017 2\r\n"},
        {"ZefDefinitionText", 28, {"0", "0", "0", "0", "5", ""}, Expect::Taken},
        {"ZefDefinitionText", 107, {"0", "3", "0", "0", ""}},
        {"ZefDefinitionText", 108, {"0", "3", "0", "0", ""}},
        {"ZefKlemmenleiste", 95, {"6", ""}, Expect::Taken},
        {"ZefKlemmenleiste", 107001, {"3"}, Expect::Taken},
        {"ZefSteckerLeiste", 95, {"6", ""}, Expect::Taken},
        {"ZefSteckerLeiste", 108000, {"X1"}, Expect::Taken},
        // Device end terminals: the PLC points take their PLC records, a point other than a box
        // connection point the turn of its texts, a card point the positions of its texts.
        {"ZefGeraeteEndKlm", 29, {"3\t90", ""}, Expect::Taken, {}, "", {-288, -321, -299, -301, -302}},
        {"ZefGeraeteEndKlm", 93, {"1"}, Expect::Taken, {}, "", {-321, -301, -302}},
        {"ZefGeraeteEndKlm", 94, {""}, Expect::Taken, {}, "853 -A2:Wk94q\r\n", {-321, -301, -302}},
        {"ZefGeraeteEndKlm", 251, {"0", "40", "0", "0", "0", ""}, Expect::Either, {}, "", {-321}},
        {"ZefGeraeteEndKlm", 252, {"0", "40", "0", "0", "0", ""}, Expect::Either, {}, "", {-321}},
        {"ZefGeraeteEndKlm", -290, {"1", ""}, Expect::Taken},
        // Boxes: a group box takes nothing of a box's size, and only it takes the group record; a
        // plug-definition box takes its text, a panel-layout box its child-page character.
        {"ZefBoxInstance",
         101,
         {"800", "400", "0", "0", "0", "0", "0", ""},
         Expect::Taken,
         {},
         "",
         {-94, -22, -21, -19, -14, -13, -12, -11, -10}},
        {"ZefBoxInstance", 107002, {""}, Expect::Taken, {}, "", {-14}},
        {"ZefBoxInstance", 201000, {"1", "0", "0"}, Expect::Taken, {}, "", {-105}},
        {"ZefBoxInstance", 360016, {"1"}, Expect::Taken, {}, "", {-21}},
        // What a macro box and a group box do not place, and the placed-symbol flag, which
        // neither a box nor a device end terminal reads.
        {"ZefBaseComponent", 340, {""}, Expect::Either, {}, "", {-105, -19}},
        {"ZefBaseSymbolInstance", 28, {"1", "2", "3", "4", "5", ""}, Expect::Either, {}, "", {-105, -19}},
        {"ZefBaseSymbolInstance",
         95,
         {""},
         Expect::Either,
         {},
         "",
         {-105, -94, -22, -21, -19, -14, -13, -12, -11, -10, -332, -288, -321, -299, -301, -302}},
    };
    // Every other draw command record of a drawing string draws an element, with as many fields
    // as its command has (five but where the list below says otherwise).
    static const std::vector<RecordForm> drawCommands = [] {
        const std::map<int, std::size_t> fieldCounts = {{116004, 4}, {116005, 4}, {116006, 6},
                                                        {116007, 6}, {116008, 6}, {116016, 3}};
        const std::vector<std::string> fields = {"1", "0", "0", "400", "0", "0"};
        std::vector<RecordForm> lines;
        for (int record = 116000; record <= 116020; ++record)
            if (record != 116011) {
                const auto count = fieldCounts.find(record);
                const std::size_t n = count == fieldCounts.end() ? 5 : count->second;
                lines.push_back({"ZefDrawString", record == 116000 ? 116 : record,
                                 std::vector<std::string>(fields.begin(), fields.begin() + static_cast<long>(n)),
                                 Expect::Taken});
            }
        return lines;
    }();
    static const std::vector<RecordForm> all = [] {
        std::vector<RecordForm> joined = forms;
        joined.insert(joined.end(), drawCommands.begin(), drawCommands.end());
        return joined;
    }();
    return all;
}

const RecordForm* formOf(const std::string& table, int record, int symbol)
{
    const RecordForm* every = nullptr;
    for (const RecordForm& given : recordForms()) {
        if (given.table != table || given.record != record)
            continue;
        if (std::find(given.kinds.begin(), given.kinds.end(), symbol) != given.kinds.end())
            return &given;
        if (given.kinds.empty() && !every)
            every = &given;
    }
    return every;
}

// The record a walk gives a reader that takes every record it is given, for the row of every
// other record: a number no reader knows.
constexpr int kOtherRecord = 919;

// The table of the chain that holds the row of the record.
const ZefReaderTable* tableOfRow(const ZefReaderTable& table, int record)
{
    for (const ZefReaderTable* t = &table; t; t = t->base())
        for (const ZefReaderRow& row : *t)
            if (row.holds(record))
                return t;
    return nullptr;
}

// Whether a message names a value that is not converted: "Record R holds ...", or a text or
// special text that names itself as not converted or not placed ("Special text -1100 "T" is not
// converted: ...").
bool namesAValue(const std::string& message)
{
    return message.find("Record ") != std::string::npos || message.find(" is not converted: ") != std::string::npos ||
           message.find(" is not placed: ") != std::string::npos;
}

// One marked record of the walk: the kind, the row and how it came out.
struct Case {
    Kind kind;
    const ZefReaderTable* table = nullptr;
    const ZefReaderRow* row = nullptr;
    int record = 0;
    std::string mark;
    Expect expect = Expect::Either;
    bool written = false; // the mark is in the new database
    bool named = false;   // a message names the record with the mark, or at its line
    int line = 0;         // the line of the marked record in the old file
};

class ReaderWalk : public TableWalkTest {
protected:
    // The walk of one kind: one component of the kind for each record its table says holds a
    // value, each with its marked record; imported once.
    std::vector<Case> walk(const Kind& kind)
    {
        std::vector<Case> cases;
        const KindSetup* setup = setupOf(kind.symbol);
        std::ostringstream zef;
        zef << "4001 Reader walk\r\n950 DEMOSYM\r\n901 1\r\n902 " << (setup ? setup->pageType : "1") << "\r\n"
            << (setup ? setup->pageRecords : "")
            // A group box of the group key the walk gives its components (340 7).
            << "850 90000,90000,0,0,-105,0\r\n101 800,400,0,0,0,0,0\r\n201000 7,0,0,Walk group\r\n";
        const std::unique_ptr<ZefBaseComponent> probe = makeComponent(kind);
        const ZefReaderTable& table = probe->readerTable();
        const std::set<int> records = offeredRecords({&table});
        int x = 400;
        for (int record : records) {
            const ZefReaderRow* row = table.find(record);
            if (!row || !holdsAValue(*row))
                continue;
            const bool other = row == table.otherwise();
            if (other && record != kOtherRecord)
                continue;
            const ZefReaderTable* owner = other ? &table : tableOfRow(table, record);
            const RecordForm* given = formOf(owner->reader(), record, kind.symbol);
            Case c;
            c.kind = kind;
            c.table = owner;
            c.row = row;
            c.record = record;
            c.mark = markOf(record);
            c.expect = given ? given->expect : Expect::Either;
            if (given && std::find(given->namedBy.begin(), given->namedBy.end(), kind.symbol) != given->namedBy.end())
                c.expect = Expect::Named;
            zef << "850 " << x << ",2000,0," << kind.type << "," << kind.symbol << ",0\r\n"
                << (setup ? setup->records : "") << (given ? given->before : "");
            const std::string before = zef.str();
            c.line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
            cases.push_back(c);
            zef << recordText(record, *row, given ? &given->fields : nullptr, c.mark);
            x += 1200;
        }
        const Imported imported =
            importWalk("reader_walk", zef.str(), {"KABEL.KLB", "STECKER.KLS", "projekt.v5s", "DEMOSYM.ASC"},
                       kind.className + " " + std::to_string(kind.symbol));
        for (Case& c : cases) {
            c.written = imported.database.find(c.mark) != std::string::npos;
            // A value that cannot show the mark (a number) is named at its line.
            const std::string atLine = " line " + std::to_string(c.line) + ": Record " + std::to_string(c.record) + " ";
            for (const std::string& message : imported.messages)
                if ((message.find(c.mark) != std::string::npos && namesAValue(message)) ||
                    message.find(atLine) != std::string::npos)
                    c.named = true;
        }
        return cases;
    }
};

std::string describe(const Case& c, int record)
{
    return c.kind.className + " of old symbol " + std::to_string(c.kind.symbol) + ", record " + std::to_string(record) +
           " (row of " + c.table->reader() + ")";
}

} // namespace

TEST_F(ReaderWalk, EveryMarkedValueIsWrittenOrNamedAndEveryWrittenRowIsTakenByAKind)
{
    std::ostringstream faults;
    // Whether a kind took (wrote, without naming) the value of each written row.
    std::map<std::pair<const ZefReaderTable*, const ZefReaderRow*>, bool> taken;
    for (const Kind& kind : componentKinds()) {
        for (const Case& c : walk(kind)) {
            const bool took = checkMarkedValue(*c.row, c.expect, c.written, c.named, describe(c, c.record), faults);
            if (c.row->use != ZefRecordUse::Written)
                continue;
            bool& wasTaken = taken[{c.table, c.row}];
            wasTaken = wasTaken || took;
        }
    }
    // Rows written only where a page of the walk cannot stand: a special text whose number the
    // company's property mapping maps (the installed mapping maps none; SpecialTextsHost shows it
    // written), the source page of a table of contents (a report page), and the form a mounting-
    // plate caption places (DrawnValuesHost places one), and the positions of texts, which move a
    // text the placement shows (the walk's placements show none; the record matrix moves them).
    const std::set<std::pair<std::string, int>> writtenOutsideTheWalk = {
        {"ZefSonderText", -1100},      {"ZefSonderText", 360020}, {"ZefMountingPlateCaption", 204},
        {"ZefBaseSymbolInstance", 28}, {"ZefTerminal", 251},      {"ZefGeraeteEndKlm", 251},
        {"ZefGeraeteEndKlm", 252}};
    for (const auto& [row, wasTaken] : taken)
        if (!wasTaken && !writtenOutsideTheWalk.count({row.first->reader(), row.second->iFirst}))
            faults << row.first->reader() << " " << row.second->iFirst << ".." << row.second->iLast
                   << ": its row says written, and no kind of the walk wrote its value\n";
    EXPECT_EQ(faults.str(), "");
}
