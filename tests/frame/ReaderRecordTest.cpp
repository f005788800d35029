// How physical lines become records: record numbers (compound ones included), continuation
// lines, joined 103 lines, field splitting by the record table, padding and the field-count
// messages. Each case is a few lines of an exchange file read through the process pass.

#include "ReaderTestSupport.h"

using namespace readertest;

namespace {

// Runs a table of short exchange files through the process pass and compares what the reader hands
// on. Each row's lines get CR LF ends and are written to a file, a RecordingParser collects the
// records, and the test compares their numbers and fields in order, then the messages. Rows need
// no 4001 header line, because only the process pass runs. A row without message pieces is a check
// too: the reader must then stay silent.
struct Rec {
    int record;
    int leading;
    std::vector<std::wstring> fields;
};

struct RecordCase {
    const char* what;
    std::string lines; // "\n" between lines; written with CR LF
    std::vector<Rec> records;
    // Pieces of a message that must be shown (empty: no message at all).
    std::vector<std::wstring> message;
};

// Adds values at the end until the list has count entries; a longer list stays as it is. pad({0,
// 3}, 5) gives 0, 3 and three empty fields, as the row for -2101 expects.
std::vector<std::wstring> pad(std::vector<std::wstring> fields, size_t count, const std::wstring& value = L"")
{
    while (fields.size() < count)
        fields.push_back(value);
    return fields;
}

// Turns "a\nb" into "a\r\nb\r\n".
std::string crlf(const std::string& lines)
{
    std::string out;
    for (char c : lines) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    // The last line needs its end as well: the reader tells of a last line without one, and the
    // rows that expect silence would fail.
    return out + "\r\n";
}

// "954 3", this mark and "x,y" give 954 * 1000 + 3 = 954003, with the fields starting after the
// mark. It is a string of its own because a hex escape takes in all hex digits that follow:
// written directly before "first" or "a,b", it would swallow the f or the a.
const std::string kMark = "\xBA"; // character 186: the digits before it extend the record number

// Where a record has a fixed field count, the last field usually takes the rest: 16 has 18 fields,
// so its 19 values end in "18,19". 850 differs and keeps a seventh field. The separator met first
// holds for the whole line, so a later TAB in a comma record, or a comma in a TAB record, is text.
// 998 and 1198 lines are added to the field before them after a line break. A 103 line joins the
// 103 record before it only while that text ends in \1, which is dropped.
std::vector<RecordCase> recordCases()
{
    // Padding and messages are separate matters. 28 with "40,0" is padded in silence, while "40"
    // alone is padded and told; 1111 with 9 fields is told but not padded. 850 gets at most one
    // added 0, so two values become three fields, not six. Messages write the record number with
    // six digits: 850 as 000850, -2101 as -002101.
    return {
        {"997 with a comma after the number", "997,10,a", {{997010, 997, {L"a"}}}, {}},
        {"997 with a comma: the field text is all after the first separator",
         "997,10,a,b",
         {{997010, 997, {L"a,b"}}},
         {}},
        {"997 with a blank", "997 10,a,b", {{997010, 997, {L"a,b"}}}, {}},
        {"116 takes its first field as sub-number and keeps it",
         "116 5,1,2,9",
         {{116005, 116, {L"5", L"1", L"2", L"9"}}},
         {}},
        {"1110 as 116", "1110 17,1,2,3,4", {{1110017, 1110, {L"17", L"1", L"2", L"3", L"4"}}}, {}},
        {"digits before character 186 extend the number", "954 3" + kMark + "x,y", {{954003, 954, {L"x,y"}}}, {}},
        {"an ordinary record", "850 1,2,3,4,5,6", {{850, 850, {L"1", L"2", L"3", L"4", L"5", L"6"}}}, {}},
        {"850 with 4 fields gets one padding 0 and is told",
         "850 1,2,3,4",
         {{850, 850, {L"1", L"2", L"3", L"4", L"0"}}},
         {L"000850"}},
        {"850 with 2 fields still gets only one padding field",
         "850 1,2",
         {{850, 850, {L"1", L"2", L"0"}}},
         {L"000850"}},
        {"a bare 850: one empty field and one padding field", "850", {{850, 850, {L"", L"0"}}}, {L"000850"}},
        {"850 with 7 fields keeps them and says so",
         "850 1,2,3,4,5,6,7",
         {{850, 850, {L"1", L"2", L"3", L"4", L"5", L"6", L"7"}}},
         {L"000850"}},
        {"28 pads with an empty field", "28 a,b,c", {{28, 28, {L"a", L"b", L"c", L""}}}, {}},
        {"252 pads with 0", "252 a,b,c", {{252, 252, {L"a", L"b", L"c", L"0"}}}, {}},
        {"1111 with 10 fields is accepted",
         "1111 1,2,3,4,5,6,7,8,9,10",
         {{1111, 1111, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}}},
         {}},
        {"1111 with 9 fields is reported and not padded",
         "1111 1,2,3,4,5,6,7,8,9",
         {{1111, 1111, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}}},
         {L"001111"}},
        {"a negative record: 5 fields, the last takes the rest",
         "-290 a,b,c,d,e,f",
         {{-290, -290, {L"a", L"b", L"c", L"d", L"e,f"}}},
         {}},
        {"a short negative record is padded with empty fields and told",
         "-2101 0,3",
         {{-2101, -2101, pad({L"0", L"3"}, 5)}},
         {L"-002101"}},
        {"-290 holds one value", "-290 a", {{-290, -290, pad({L"a"}, 5)}}, {}},
        {"a text whose text is cut off is padded and told",
         "105 0,60,0",
         {{105, 105, pad({L"0", L"60", L"0"}, 5)}},
         {L"000105"}},
        {"a text without its text is told",
         "105 0,60,0,0",
         {{105, 105, pad({L"0", L"60", L"0", L"0"}, 5)}},
         {L"000105"}},
        {"a TAB inside the text of a comma record stays in the text",
         "105 0,60,0,0,Pump\tstarts here",
         {{105, 105, {L"0", L"60", L"0", L"0", L"Pump\tstarts here"}}},
         {}},
        {"a record written with TABs keeps the commas of its text",
         "105 0\t60\t0\t0\tPump, starts here",
         {{105, 105, {L"0", L"60", L"0", L"0", L"Pump, starts here"}}},
         {}},
        {"a TAB after the comma of the first field of a splitting record stays in its field",
         "852 1,7\t8,0,0,0",
         {{852, 852, {L"1", L"7\t8", L"0", L"0", L"0"}}},
         {}},
        {"an article of a part number alone is whole", "16 3RT2015", {{16, 16, pad({L"3RT2015"}, 18)}}, {}},
        {"a text position of an offset alone is whole", "28 40,0", {{28, 28, {L"40", L"0", L""}}}, {}},
        {"a text position without its offset is told", "28 40", {{28, 28, {L"40", L""}}}, {L"000028"}},
        {"one symbol file is a whole list", "950 DEMOSYM", {{950, 950, pad({L"DEMOSYM"}, 8)}}, {}},
        {"a bitmap without its description is whole",
         "202 1,2,0,0,X.BMP",
         {{202, 202, {L"1", L"2", L"0", L"0", L"X.BMP", L""}}},
         {}},
        {"a bitmap without its file is told",
         "202 1,2,0,0",
         {{202, 202, pad({L"1", L"2", L"0", L"0"}, 6)}},
         {L"000202"}},
        {"a plant without its description is whole", "997 34,A1,1", {{997034, 997, {L"A1", L"1", L""}}}, {}},
        {"a plant of a name alone is told", "997 34,A1", {{997034, 997, {L"A1", L"", L""}}}, {L"997034"}},
        {"16 keeps separators after its 17th in the last field",
         "16 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19",
         {{16,
           16,
           {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11", L"12", L"13", L"14", L"15", L"16",
            L"17", L"18,19"}}},
         {}},
        {"851 is split at every separator and never checked", "851 a,b,c", {{851, 851, {L"a", L"b", L"c"}}}, {}},
        {"4001 is split at every separator and never checked", "4001 a,b", {{4001, 4001, {L"a", L"b"}}}, {}},
        {"600 keeps separators in its one field", "600 a,b,c", {{600, 600, {L"a,b,c"}}}, {}},
        {"a number without a row: split everywhere, no check", "204 a,b", {{204, 204, {L"a", L"b"}}}, {}},
        {"a compound number without a row", "360 17" + kMark + "a,b", {{360017, 360, {L"a", L"b"}}}, {}},
        {"a TAB in the text makes TAB the separator",
         "850 1\t2,3\t4\t5\t6\t7x",
         {{850, 850, {L"1", L"2,3", L"4", L"5", L"6", L"7x"}}},
         {}},
        {"@KOMMA@ is a comma inside a field",
         "850 a@KOMMA@b,c,@KOMMA@,d,e,f",
         {{850, 850, {L"a,b", L"c", L",", L"d", L"e", L"f"}}},
         {}},
        {"character 207 reads as PE",
         "850 x\xCFy,\xCF,3,4,5,6",
         {{850, 850, {L"xPEy", L"PE", L"3", L"4", L"5", L"6"}}},
         {}},
        {"998 continues the record after a line break", "16 a,b\n998 more", {{16, 16, pad({L"a", L"b\nmore"}, 18)}}, {}},
        {"two continuation lines in a row",
         "16 a,b\n998 more\n1198 again",
         {{16, 16, pad({L"a", L"b\nmore\nagain"}, 18)}},
         {}},
        {"a 103 line after a 103 record ending in \\1 is joined",
         "103 7" + kMark + "first\\1\n103 second\\1\n103 third\n103 x",
         {{103007, 103, {L"first\nsecond\nthird"}}, {103, 103, {L"x"}}},
         {}},
        {"without \\1 the next 103 is a record of its own (one field after 103007)",
         "103 7" + kMark + "first\n103 x,y",
         {{103007, 103, {L"first"}}, {103, 103, {L"x,y"}}},
         {}},
        {"103 after another record is split and checked",
         "850 1,2,3,4,5,6\n103 a,b",
         {{850, 850, {L"1", L"2", L"3", L"4", L"5", L"6"}}, {103, 103, {L"a", L"b"}}},
         {L"000103"}},
        {"empty lines are skipped",
         "\n850 1,2,3,4,5,6\n\n\n851 x\n",
         {{850, 850, {L"1", L"2", L"3", L"4", L"5", L"6"}}, {851, 851, {L"x"}}},
         {}},
    };
}

// Joins the common fixture with a row as parameter, so each row runs as a test of its own and one
// failing row does not stop the others.
class ReaderRecords : public ReaderTestBase, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ReaderRecords, LinesBecomeTheseRecords)
{
    const RecordCase& c = GetParam();
    RecordingParser parser(writeFile("CASE.ASC", crlf(c.lines)));
    ASSERT_TRUE(parser.processFile(100)) << showMessages();
    // This must end the test on a mismatch, since the loop indexes the processed records by the
    // count of the expected ones.
    ASSERT_EQ(parser.processed.size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const Seen& seen = parser.processed[i];
        EXPECT_EQ(seen.record, c.records[i].record);
        EXPECT_EQ(seen.leading, c.records[i].leading);
        // Converted to wide strings so that they compare directly with the lists of the table.
        std::vector<std::wstring> fields(seen.fields.begin(), seen.fields.end());
        EXPECT_EQ(fields, c.records[i].fields);
    }
    if (c.message.empty()) {
        EXPECT_TRUE(messages().empty()) << showMessages();
    } else {
        // A copy, because the row is const and the file name has to be added to the pieces.
        std::vector<std::wstring> pieces = c.message;
        pieces.push_back(L"CASE"); // the file name without extension
        EXPECT_TRUE(hasMessageWith(pieces)) << showMessages();
    }
}

// ValuesIn copies the rows, so the temporary vector may go away before the tests run.
INSTANTIATE_TEST_SUITE_P(Table, ReaderRecords, ::testing::ValuesIn(recordCases()),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the row's description. A row put in the
                             // middle shifts the names of all rows after it.
                             return "case" + std::to_string(info.index);
                         });

} // namespace
