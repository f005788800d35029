// How the reader reads each record of the record table, seen from outside: for every record
// number of the table (with the preceding record or the alternate flag its row asks for) a
// field text of many fields and field texts of one field up to its count are split, and what
// the record then holds and which message it gets are summed up as: how many fields a text of
// many fields gives, whether that is told as too many, from how many fields on the record is
// taken without the "too few fields" message, and what a record of one field is padded to.
// The expected rows were taken once from the reader as it was when a record's rule stood in
// two tables, so that holding the rule in one row changes nothing a file gets.

#include "frame/ZefRecordDefinition.h"

#include "ReaderTestSupport.h"

#include <set>
#include <string>

using namespace readertest;

namespace {

// What the reader makes of a record.
struct Reading {
    // splitOne gives this number to the entry twice, as its leading number and as its record
    // number, so 103007 goes in whole and is not put together from parts.
    int record;
    // Handed to the entry's constructor. 0 stands here for "any", where the record table itself
    // holds -1.
    int preceding;
    // Tells the test which of its two parsers to use. observe only copies it into the result and
    // sets no flag itself.
    bool alternate;
    // 30 is more than any counted row asks for (the largest is 21, for 997013), so a limit shows
    // up as a smaller number. Record 16 gives 18 because its last field takes the rest, while 850
    // gives all 30, since surplus fields stay in the entry.
    int manyGive;        // fields read from a text of 30 fields
    // Needed beside manyGive to tell two cases apart: 4001 and 850 both give 30 fields, but only
    // 850 has a count that can be exceeded and so gets the message.
    bool manyTold;       // that text gets the "too many fields" message
    // Can be lower than the record's field count: 202 gives up to 6 fields but is accepted from 5
    // on. A value of 31 would mean that even 30 fields were told as too few.
    int wholeFrom;       // the least number of fields read without the "too few fields" message
    // 1 means nothing was appended. Record 16 ends with 18, its own field and 17 appended ones,
    // and record 28 with 2.
    int oneGives;        // fields a text of one field ends with
    // An empty text and "-" are different results: L"" says that an empty field was appended, as
    // for 28, "-" that none was, as for 100. Record 850 gets "0".
    std::wstring onePad; // the text of the field appended to it ("-" when none is)
};

// Joins the numbers 1 to count with commas, so fieldText(3) is "1,2,3"; a count of 0 would give an
// empty text. The comma has to be the separator the parser is using, or the whole text would be
// read as one field.
std::wstring fieldText(int count)
{
    std::wstring text;
    // The comma goes in front of every number but the first. A comma after the last number would
    // add an empty field and put every count off by one.
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? L"," : L"") + std::to_wstring(i);
    return text;
}

// What one call of splitFields leaves behind: the fields of the entry and which of the two count
// messages reached the host log.
struct Split {
    // Taken after the split, so fields the reader appended as padding are in it and its size can
    // exceed the count of the text.
    std::vector<EString> fields;
    // Set from message 1007; observe looks for the least count that leaves it false.
    bool toldShort = false;
    // Set from message 1008; observe uses it only for the text of 30 fields.
    bool toldSurplus = false;
};

// Splits one generated text as the given record and collects the result. The record and its
// predecessor are set by hand, so no file has to contain them. The parser must already be open
// and, for the alternate row of 24, already carry its flag.
Split splitOne(BaseParser& parser, int record, int preceding, int count)
{
    // observe splits the same record 32 times, and the messages are searched by record number
    // only. Without clearing, a message from an earlier count would be found again and taken for
    // this one.
    EHostLog::clear();
    // The preceding record is fixed when the entry is built. It decides the row for 103 and 109:
    // 103 after 103002 is one whole text, while 103 after 103005 has 12 fields.
    ZefEntry entry(&parser, preceding);
    entry.setNumbers(record, record);
    // The temporary text lives until the end of this statement, so the results are read from the
    // entry afterwards and not from the text.
    parser.splitFields(entry, fieldText(count).c_str());
    Split split;
    split.fields = entry.getFields();
    // The number has to look as it does in the message, filled with zeros to at least six digits:
    // 16 becomes "000016", 103007 stays as it is and 1110001 keeps its seven digits. In another
    // shape neither message would be found and both flags would stay false.
    const EString number = EString::formatted(L"%6.6d", record);
    // Looks for the text as a piece of a message and not as the whole of it, because the reader
    // may put the file name and line around it (message 1009).
    split.toldShort = hasMessageWith({numbered(1007, number)});
    split.toldSurplus = hasMessageWith({numbered(1008, number)});
    return split;
}

// Sums up a record from 32 splits: one of 30 fields, one for each count from 30 down to 1, and one
// more of a single field for the padding. The caller has to pass the parser that fits the
// alternate argument.
Reading observe(BaseParser& parser, int record, int preceding, bool alternate)
{
    // The values follow the order of the members of Reading, so a member added or moved there has
    // to be matched here. The "-" stays unless a second field turns up below.
    Reading reading{record, preceding, alternate, 0, false, 0, 0, L"-"};
    const Split many = splitOne(parser, record, preceding, 30);
    reading.manyGive = static_cast<int>(many.fields.size());
    reading.manyTold = many.toldSurplus;
    // One more than the largest count tried. It remains if every count gets the "too few fields"
    // message, so that case cannot be mistaken for a real count.
    reading.wholeFrom = 31;
    // Counts downward without stopping, and each count without the message overwrites the one
    // before, so the lowest one remains. For 1111 the counts 30 to 10 pass and 9 to 1 are told as
    // too short, which leaves 10.
    for (int count = 30; count >= 1; --count)
        if (!splitOne(parser, record, preceding, count).toldShort)
            reading.wholeFrom = count;
    // The loop keeps only whether the message came, so the text of one field is split again to see
    // what was appended to it.
    const Split one = splitOne(parser, record, preceding, 1);
    reading.oneGives = static_cast<int>(one.fields.size());
    // A record that is not padded has no field at index 1. Only the first appended field is looked
    // at; that record 16 gets 17 of them shows in oneGives alone.
    if (one.fields.size() > 1)
        reading.onePad = one.fields[1];
    return reading;
}

// Every row of the record table (with the preceding record its row names, 0 for any), the
// alternate row of 24, and the numbers without a row of their own: -290 and -5 (negative),
// 103 and 109 after a record that chooses no row of their own, 204 and 116 (no row at all).
const Reading kReadings[] = {
    {4001, 0, false, 30, false, 1, 1, L"-"},     {940, 0, false, 1, false, 1, 1, L"-"},
    {999, 0, false, 1, false, 1, 1, L"-"},       {-1, 0, false, 5, false, 5, 5, L""},
    {10, 0, false, 1, false, 1, 1, L"-"},        {11, 0, false, 1, false, 1, 1, L"-"},
    {12, 0, false, 1, false, 1, 1, L"-"},        {13, 0, false, 1, false, 1, 1, L"-"},
    {14, 0, false, 1, false, 1, 1, L"-"},        {15, 0, false, 1, false, 1, 1, L"-"},
    {16, 0, false, 18, false, 1, 18, L""},       {17, 0, false, 18, false, 1, 18, L""},
    {18, 0, false, 18, false, 1, 18, L""},       {19, 0, false, 18, false, 1, 18, L""},
    {20, 0, false, 18, false, 1, 18, L""},       {21, 0, false, 18, false, 1, 18, L""},
    {22, 0, false, 18, false, 1, 18, L""},       {23, 0, false, 18, false, 1, 18, L""},
    {24, 0, false, 18, false, 1, 18, L""},       {24, 0, true, 1, false, 1, 1, L"-"},
    {25, 0, false, 18, false, 1, 18, L""},       {26, 0, false, 1, false, 1, 1, L"-"},
    {27, 0, false, 1, false, 1, 1, L"-"},        {28, 0, false, 30, true, 2, 2, L""},
    {251, 0, false, 30, true, 2, 2, L""},        {252, 0, false, 30, true, 2, 2, L"0"},
    {29, 0, false, 1, false, 1, 1, L"-"},        {90, 0, false, 8, false, 8, 8, L""},
    {92, 0, false, 1, false, 1, 1, L"-"},        {93, 0, false, 1, false, 1, 1, L"-"},
    {94, 0, false, 1, false, 1, 1, L"-"},        {95, 0, false, 1, false, 1, 1, L"-"},
    {100, 0, false, 30, true, 3, 1, L"-"},       {101, 0, false, 30, true, 7, 1, L"-"},
    {102, 0, false, 30, true, 6, 1, L"-"},       {103, 103007, false, 1, false, 1, 1, L"-"},
    {103, 103004, false, 1, false, 1, 1, L"-"},  {103, 103003, false, 1, false, 1, 1, L"-"},
    {103, 103002, false, 1, false, 1, 1, L"-"},  {103, 103001, false, 1, false, 1, 1, L"-"},
    {103, 103, false, 1, false, 1, 1, L"-"},     {103, 0, false, 30, true, 12, 1, L"-"},
    {103001, 0, false, 1, false, 1, 1, L"-"},    {103002, 0, false, 1, false, 1, 1, L"-"},
    {103003, 0, false, 1, false, 1, 1, L"-"},    {103007, 0, false, 1, false, 1, 1, L"-"},
    {104, 0, false, 30, true, 6, 1, L"-"},       {105, 0, false, 5, false, 5, 5, L""},
    {106, 0, false, 5, false, 5, 5, L""},        {107, 0, false, 5, false, 5, 5, L""},
    {107001, 0, false, 1, false, 1, 1, L"-"},    {107002, 0, false, 1, false, 1, 1, L"-"},
    {108, 0, false, 5, false, 5, 5, L""},        {108000, 0, false, 1, false, 1, 1, L"-"},
    {108002, 0, false, 1, false, 1, 1, L"-"},    {109, 109, false, 1, false, 1, 1, L"-"},
    {109, 0, false, 30, true, 12, 1, L"-"},      {202, 0, false, 6, false, 5, 6, L""},
    {232, 0, false, 1, false, 1, 1, L"-"},       {109001, 0, false, 1, false, 1, 1, L"-"},
    {109002, 0, false, 1, false, 1, 1, L"-"},    {109003, 0, false, 1, false, 1, 1, L"-"},
    {109004, 0, false, 1, false, 1, 1, L"-"},    {109005, 0, false, 1, false, 1, 1, L"-"},
    {109006, 0, false, 1, false, 1, 1, L"-"},    {109007, 0, false, 1, false, 1, 1, L"-"},
    {109021, 0, false, 1, false, 1, 1, L"-"},    {109022, 0, false, 1, false, 1, 1, L"-"},
    {109023, 0, false, 1, false, 1, 1, L"-"},    {109024, 0, false, 1, false, 1, 1, L"-"},
    {109026, 0, false, 1, false, 1, 1, L"-"},    {114, 0, false, 30, true, 8, 1, L"-"},
    {116001, 0, false, 30, true, 5, 1, L"-"},    {116002, 0, false, 30, true, 5, 1, L"-"},
    {116003, 0, false, 30, true, 5, 1, L"-"},    {116004, 0, false, 30, true, 4, 1, L"-"},
    {116005, 0, false, 30, true, 4, 1, L"-"},    {116006, 0, false, 30, true, 6, 1, L"-"},
    {116007, 0, false, 30, true, 6, 1, L"-"},    {116008, 0, false, 30, true, 6, 1, L"-"},
    {116009, 0, false, 1, false, 1, 1, L"-"},    {116010, 0, false, 30, true, 5, 1, L"-"},
    {116011, 0, false, 7, false, 7, 7, L""},     {116016, 0, false, 30, true, 3, 1, L"-"},
    {116017, 0, false, 30, true, 5, 1, L"-"},    {116018, 0, false, 30, true, 5, 1, L"-"},
    {117, 0, false, 5, false, 5, 5, L""},        {118, 0, false, 5, false, 5, 5, L""},
    {119, 0, false, 6, false, 6, 6, L""},        {263, 0, false, 1, false, 1, 1, L"-"},
    {284, 0, false, 30, true, 2, 1, L"-"},       {850, 0, false, 30, true, 6, 2, L"0"},
    {851, 0, false, 30, false, 1, 1, L"-"},      {852, 0, false, 30, true, 5, 1, L"-"},
    {853, 0, false, 1, false, 1, 1, L"-"},       {997001, 0, false, 7, false, 7, 7, L""},
    {997002, 0, false, 1, false, 1, 1, L"-"},    {997003, 0, false, 30, true, 7, 1, L"-"},
    {997004, 0, false, 1, false, 1, 1, L"-"},    {997010, 0, false, 1, false, 1, 1, L"-"},
    {997017, 0, false, 1, false, 1, 1, L"-"},    {997018, 0, false, 1, false, 1, 1, L"-"},
    {997019, 0, false, 1, false, 1, 1, L"-"},    {997021, 0, false, 1, false, 1, 1, L"-"},
    {901, 0, false, 1, false, 1, 1, L"-"},       {902, 0, false, 1, false, 1, 1, L"-"},
    {903, 0, false, 1, false, 1, 1, L"-"},       {904, 0, false, 1, false, 1, 1, L"-"},
    {905, 0, false, 1, false, 1, 1, L"-"},       {906, 0, false, 1, false, 1, 1, L"-"},
    {907, 0, false, 1, false, 1, 1, L"-"},       {908001, 0, false, 1, false, 1, 1, L"-"},
    {908002, 0, false, 1, false, 1, 1, L"-"},    {908003, 0, false, 1, false, 1, 1, L"-"},
    {908004, 0, false, 1, false, 1, 1, L"-"},    {908005, 0, false, 1, false, 1, 1, L"-"},
    {908006, 0, false, 1, false, 1, 1, L"-"},    {908007, 0, false, 1, false, 1, 1, L"-"},
    {908008, 0, false, 1, false, 1, 1, L"-"},    {908009, 0, false, 1, false, 1, 1, L"-"},
    {909, 0, false, 1, false, 1, 1, L"-"},       {910, 0, false, 1, false, 1, 1, L"-"},
    {911, 0, false, 1, false, 1, 1, L"-"},       {912, 0, false, 1, false, 1, 1, L"-"},
    {913, 0, false, 1, false, 1, 1, L"-"},       {914, 0, false, 1, false, 1, 1, L"-"},
    {915, 0, false, 1, false, 1, 1, L"-"},       {916, 0, false, 1, false, 1, 1, L"-"},
    {917, 0, false, 1, false, 1, 1, L"-"},       {918, 0, false, 1, false, 1, 1, L"-"},
    {921, 0, false, 1, false, 1, 1, L"-"},       {922, 0, false, 1, false, 1, 1, L"-"},
    {923, 0, false, 1, false, 1, 1, L"-"},       {950, 0, false, 8, false, 1, 8, L""},
    {951, 0, false, 1, false, 1, 1, L"-"},       {952, 0, false, 1, false, 1, 1, L"-"},
    {953, 0, false, 1, false, 1, 1, L"-"},       {954001, 0, false, 1, false, 1, 1, L"-"},
    {954002, 0, false, 1, false, 1, 1, L"-"},    {954003, 0, false, 1, false, 1, 1, L"-"},
    {954004, 0, false, 1, false, 1, 1, L"-"},    {954005, 0, false, 1, false, 1, 1, L"-"},
    {954006, 0, false, 1, false, 1, 1, L"-"},    {954007, 0, false, 1, false, 1, 1, L"-"},
    {955001, 0, false, 1, false, 1, 1, L"-"},    {955002, 0, false, 1, false, 1, 1, L"-"},
    {955003, 0, false, 1, false, 1, 1, L"-"},    {955008, 0, false, 1, false, 1, 1, L"-"},
    {955009, 0, false, 1, false, 1, 1, L"-"},    {955010, 0, false, 1, false, 1, 1, L"-"},
    {956, 0, false, 1, false, 1, 1, L"-"},       {957, 0, false, 1, false, 1, 1, L"-"},
    {958, 0, false, 1, false, 1, 1, L"-"},       {959, 0, false, 1, false, 1, 1, L"-"},
    {960, 0, false, 1, false, 1, 1, L"-"},       {961, 0, false, 1, false, 1, 1, L"-"},
    {963, 0, false, 1, false, 1, 1, L"-"},       {964, 0, false, 30, false, 1, 1, L"-"},
    {28001, 0, false, 1, false, 1, 1, L"-"},     {28002, 0, false, 1, false, 1, 1, L"-"},
    {28003, 0, false, 1, false, 1, 1, L"-"},     {28004, 0, false, 1, false, 1, 1, L"-"},
    {28005, 0, false, 1, false, 1, 1, L"-"},     {28006, 0, false, 1, false, 1, 1, L"-"},
    {28007, 0, false, 1, false, 1, 1, L"-"},     {28008, 0, false, 1, false, 1, 1, L"-"},
    {28009, 0, false, 1, false, 1, 1, L"-"},     {28010, 0, false, 1, false, 1, 1, L"-"},
    {28011, 0, false, 1, false, 1, 1, L"-"},     {28012, 0, false, 1, false, 1, 1, L"-"},
    {29001, 0, false, 1, false, 1, 1, L"-"},     {29002, 0, false, 1, false, 1, 1, L"-"},
    {29003, 0, false, 1, false, 1, 1, L"-"},     {29004, 0, false, 1, false, 1, 1, L"-"},
    {29005, 0, false, 1, false, 1, 1, L"-"},     {29006, 0, false, 1, false, 1, 1, L"-"},
    {29007, 0, false, 1, false, 1, 1, L"-"},     {29008, 0, false, 1, false, 1, 1, L"-"},
    {29009, 0, false, 1, false, 1, 1, L"-"},     {29010, 0, false, 1, false, 1, 1, L"-"},
    {29011, 0, false, 1, false, 1, 1, L"-"},     {29012, 0, false, 1, false, 1, 1, L"-"},
    {29013, 0, false, 1, false, 1, 1, L"-"},     {30, 0, false, 1, false, 1, 1, L"-"},
    {31, 0, false, 1, false, 1, 1, L"-"},        {32001, 0, false, 1, false, 1, 1, L"-"},
    {32002, 0, false, 1, false, 1, 1, L"-"},     {966, 0, false, 1, false, 1, 1, L"-"},
    {968, 0, false, 1, false, 1, 1, L"-"},       {997014, 0, false, 1, false, 1, 1, L"-"},
    {997020, 0, false, 1, false, 1, 1, L"-"},    {997034, 0, false, 3, false, 2, 3, L""},
    {997035, 0, false, 3, false, 2, 3, L""},     {997006, 0, false, 30, true, 20, 1, L"-"},
    {997007, 0, false, 30, true, 20, 1, L"-"},   {997008, 0, false, 30, true, 6, 1, L"-"},
    {997009, 0, false, 30, true, 2, 1, L"-"},    {997011, 0, false, 30, true, 7, 1, L"-"},
    {997012, 0, false, 17, false, 17, 17, L""},  {997013, 0, false, 30, true, 21, 1, L"-"},
    {997015, 0, false, 30, true, 3, 1, L"-"},    {997016, 0, false, 1, false, 1, 1, L"-"},
    {997022, 0, false, 1, false, 1, 1, L"-"},    {997023, 0, false, 30, true, 16, 1, L"-"},
    {997024, 0, false, 1, false, 1, 1, L"-"},    {997026, 0, false, 30, true, 8, 1, L"-"},
    {997027, 0, false, 30, true, 2, 1, L"-"},    {997028, 0, false, 1, false, 1, 1, L"-"},
    {997040, 0, false, 9, false, 9, 9, L""},     {600, 0, false, 1, false, 1, 1, L"-"},
    {601, 0, false, 1, false, 1, 1, L"-"},       {602, 0, false, 1, false, 1, 1, L"-"},
    {603, 0, false, 1, false, 1, 1, L"-"},       {604, 0, false, 1, false, 1, 1, L"-"},
    {605, 0, false, 1, false, 1, 1, L"-"},       {606, 0, false, 1, false, 1, 1, L"-"},
    {607, 0, false, 1, false, 1, 1, L"-"},       {608, 0, false, 1, false, 1, 1, L"-"},
    {609, 0, false, 1, false, 1, 1, L"-"},       {1000, 0, false, 1, false, 1, 1, L"-"},
    {1001, 0, false, 30, false, 1, 1, L"-"},     {1002, 0, false, 30, false, 1, 1, L"-"},
    {1003, 0, false, 1, false, 1, 1, L"-"},      {1013, 0, false, 1, false, 1, 1, L"-"},
    {1100, 0, false, 1, false, 1, 1, L"-"},      {1101, 0, false, 1, false, 1, 1, L"-"},
    {1102, 0, false, 1, false, 1, 1, L"-"},      {1103, 0, false, 1, false, 1, 1, L"-"},
    {1104, 0, false, 1, false, 1, 1, L"-"},      {1105, 0, false, 1, false, 1, 1, L"-"},
    {1106, 0, false, 30, true, 4, 1, L"-"},      {1107, 0, false, 30, true, 4, 1, L"-"},
    {1108, 0, false, 30, true, 2, 1, L"-"},      {1109, 0, false, 30, true, 2, 1, L"-"},
    {1110001, 0, false, 30, true, 5, 1, L"-"},   {1110002, 0, false, 30, true, 5, 1, L"-"},
    {1110003, 0, false, 30, true, 5, 1, L"-"},   {1110004, 0, false, 30, true, 4, 1, L"-"},
    {1110005, 0, false, 30, true, 4, 1, L"-"},   {1110006, 0, false, 30, true, 6, 1, L"-"},
    {1110007, 0, false, 30, true, 6, 1, L"-"},   {1110008, 0, false, 30, true, 6, 1, L"-"},
    {1110009, 0, false, 1, false, 1, 1, L"-"},   {1110010, 0, false, 30, true, 5, 1, L"-"},
    {1110011, 0, false, 7, false, 7, 7, L""},    {1110016, 0, false, 30, true, 3, 1, L"-"},
    {1110017, 0, false, 30, true, 5, 1, L"-"},   {1110018, 0, false, 30, true, 5, 1, L"-"},
    {1111, 0, false, 30, true, 10, 1, L"-"},     {1112, 0, false, 30, false, 1, 1, L"-"},
    {1150, 0, false, 30, false, 1, 1, L"-"},     {1151, 0, false, 30, false, 1, 1, L"-"},
    {997030, 0, false, 2, false, 1, 2, L""},     {997031, 0, false, 2, false, 2, 2, L""},
    {997041, 0, false, 1, false, 1, 1, L"-"},    {997043, 0, false, 1, false, 1, 1, L"-"},
    {997044, 0, false, 1, false, 1, 1, L"-"},    {997045, 0, false, 1, false, 1, 1, L"-"},
    {997046, 0, false, 1, false, 1, 1, L"-"},    {997999, 0, false, 2, false, 2, 2, L""},
    {750, 0, false, 1, false, 1, 1, L"-"},       {751, 0, false, 1, false, 1, 1, L"-"},
    {997047, 0, false, 1, false, 1, 1, L"-"},    {997048, 0, false, 1, false, 1, 1, L"-"},
    {-290, 0, false, 5, false, 1, 5, L""},       {-5, 0, false, 5, false, 5, 5, L""},
    {103, 103005, false, 30, true, 12, 1, L"-"}, {109, 850, false, 30, true, 12, 1, L"-"},
    {204, 0, false, 30, false, 1, 1, L"-"},      {116, 0, false, 30, false, 1, 1, L"-"},
};

// Adds nothing to the base but a suite name. Through the base, the host state is reset before and
// after each test.
class RecordReadingRule : public ReaderTestBase {};

// Measures every row of kReadings again and compares it with the stored values. A deliberate
// change to a record's count, split, padding or least count therefore needs its row in kReadings
// changed too.
TEST_F(RecordReadingRule, EveryRecordIsReadAsBeforeItsRuleStoodInOneRow)
{
    // The file only gives the parser something to open. Its one line plays no part in the
    // readings, whose texts come from fieldText.
    RecordingParser parser(writeFile("RULE.ASC", "4001 V5\r\n"));
    ASSERT_TRUE(parser.openFile(true));
    // The flag belongs to the parser, so a second one carries it and the first stays without it.
    // Record 24 needs both: 18 fields from the first parser, one whole text from this one.
    RecordingParser alternate(writeFile("RULE.ASC", "4001 V5\r\n"));
    ASSERT_TRUE(alternate.openFile(true));
    alternate.setAlternateRowFlag();
    for (const Reading& expected : kReadings) {
        // All rows run through the same checks below, so a failure would otherwise not say which
        // row it is about. The number alone is not enough, since 103 and 109 appear with several
        // preceding records and 24 with and without the flag.
        SCOPED_TRACE("record " + std::to_string(expected.record) + " after " + std::to_string(expected.preceding) +
                     (expected.alternate ? ", alternate row" : ""));
        const Reading seen =
            observe(expected.alternate ? alternate : parser, expected.record, expected.preceding, expected.alternate);
        // The five measured values are compared one by one, without stopping, so a failing row
        // shows each value that differs. Record, preceding and alternate are copies of what was
        // passed in and need no check.
        EXPECT_EQ(seen.manyGive, expected.manyGive);
        EXPECT_EQ(seen.manyTold, expected.manyTold);
        EXPECT_EQ(seen.wholeFrom, expected.wholeFrom);
        EXPECT_EQ(seen.oneGives, expected.oneGives);
        EXPECT_EQ(seen.onePad, expected.onePad);
    }
    EXPECT_TRUE(parser.closeFile());
    EXPECT_TRUE(alternate.closeFile());
}

// Checks one direction only: each row of the record table needs a reading, but kReadings may hold
// more, such as 204 and 116, which have no row.
TEST_F(RecordReadingRule, TheTableCoversEveryRowOfTheRecordTable)
{
    // A row added to the record table gets its reading here too.
    std::set<std::pair<int, int>> known;
    // The preceding record is part of the key, so each row of 103 and 109 needs a reading of its
    // own. The alternate flag is not, so both readings of 24 fall on the one key {24, 0}.
    for (const Reading& r : kReadings)
        known.insert({r.record, r.preceding});
    const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
    // The row count leaves out the closing row of record 0, so that row needs no reading.
    for (int i = 0; i < ZefRecordDefinition::getRowCount(); ++i) {
        // Turns the table's -1 for "any" into the 0 used in kReadings: the row {103, -1} is looked
        // up as {103, 0}, while {103, 103007} is looked up unchanged.
        const int preceding = table[i].m_iPrecedingRecord == -1 ? 0 : table[i].m_iPrecedingRecord;
        // A missing reading does not end the loop, so one run names every record number that still
        // lacks one.
        EXPECT_TRUE(known.count({table[i].m_iRecordNumber, preceding})) << table[i].m_iRecordNumber;
    }
}

} // namespace
