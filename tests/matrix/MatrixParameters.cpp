// The parameters of the old project parameter file projekt.v5s.
//
// projekt.v5s (see the demo's) is a text file of exchange records, one record per parameter: the
// record number is the parameter number and the first field its value. Its first line is the version
// record "1200 <version>" (a version above 5700 ends the reading there). The file is read from the
// project's folder (else from the station's settings folder) before the project is imported; the
// parameters are read by number while the project is imported and converted into the settings of the
// new project at its start.
//
// A record row is one parameter (Parameter): its number is the parameter number, its fields the kind
// of its value (a code the parameter's conversion knows is a fixed value, chosen so that it means
// something else than the parameter's absence), what the project must hold for the parameter to
// apply (Applies: the parameters it reads along, records added to the demo's exchange file, lines
// and files taken out, files added, base symbols), what it does and where its value lands. Each
// case is held against the same files without the parameter, so that a parameter whose value acts
// changes what the import makes. The matrix writes the demo's projekt.v5s and adds the record at
// its end. The first member is the demo project as it is (a fluid project, as the wire-numbering
// parameters need); the second writes a mark into each number field (a row without one is the
// first member's only).
#include "MatrixTables.h"

namespace matrix {

namespace {

// What the project must hold for a parameter to apply, beside the demo's files.
struct Applies {
    // Parameters read along ("1476 Z"), written before the parameter under test.
    std::vector<std::string> readAlong;
    // Files written into the project's folder, a line each ("MXSET.LGO_ 1200 4001": the file and
    // one of its lines).
    std::vector<std::string> fileLines;
    // Lines taken out of the demo's exchange file.
    std::vector<std::string> droppedLines;
    // Files taken out of the project's folder.
    std::vector<std::string> removedFiles;
    // Records added before the exchange file's first page, and at its end.
    std::vector<std::string> headerRecords;
    // These records follow whatever the demo's exchange file ends with. The helpers plcCardPoint
    // and setReport therefore open a page of their own, from "901 10" on, while designation and
    // identifiedDevice begin at their 850 record and continue straight from the file's last
    // records. The order in the list is the order in the file.
    std::vector<std::string> endRecords;
    // A base symbol of the host ("40 20402,20031": symbol 40 shows texts of the properties 20402
    // and 20031), which the stand-in holds no contents of.
    std::string baseSymbol;

    // Joins two conditions into one that asks for both, so that a row can be put together from
    // small helpers. Entries of the left operand come before those of the right, and for records
    // this is their order in the file: plcCardPoint("-321") + atEnd({"12 Matrix text"}) puts the
    // 12 record right behind the point's "27 DI:1". With the operands swapped it would stand ahead
    // of the new page's 901 record. Neither operand is changed.
    Applies operator+(const Applies& more) const
    {
        // The sum is built in a copy, so the list written to and the list read from are different
        // vectors even when a condition is added to itself. Inserting a vector's own range into it
        // is not allowed.
        Applies all = *this;
        // The first pair is spelled out because the bare braces after it give the compiler no type
        // to deduce; they are converted to that of the first. The pairs hold pointers, so an
        // insert reaches the list in all although the pair itself is copied. A new list in Applies
        // needs a pair here and a call of add in lines(), otherwise its entries are dropped
        // without an error.
        for (auto [list, added] : {std::pair{&all.readAlong, &more.readAlong},
                                   {&all.fileLines, &more.fileLines},
                                   {&all.droppedLines, &more.droppedLines},
                                   {&all.removedFiles, &more.removedFiles},
                                   {&all.headerRecords, &more.headerRecords},
                                   {&all.endRecords, &more.endRecords}})
            list->insert(list->end(), added->begin(), added->end());
        // There is room for one base symbol only, so this is no appending: the right operand's
        // symbol replaces the left one's, and an empty right side keeps what is there. Adding a
        // condition for symbol 41 to one for symbol 40 would leave 41 alone.
        if (!more.baseSymbol.empty())
            all.baseSymbol = more.baseSymbol;
        // The result is a new value, so sums can be chained from left to right, as in the rows
        // 1308, 1353 and 1716, which add further conditions to a first one.
        return all;
    }

    // What the matrix's runner reads: a line each, those that say what the project holds led by
    // the word of their kind ("ZEF 901 10", "HEAD 997036 ...", "DROP 924 X1:terminals", "WITHOUT
    // KABEL.KLB", "FILE MXSET.LGO_ 1200 4001", "BASE 40 20402,20031").
    const char* lines() const
    {
        // Flattens the condition kind by kind, not in the order in which the helpers were added.
        // The row of parameter 1716 gives 16 lines: "1433 5C", then 14 led by ZEF (13 from
        // plcCardPoint and "12 Matrix text"), then "BASE 40 20402,20031". A condition that asks
        // for nothing gives an empty text.
        std::string text;
        // The line break goes in front of a line, and only when something is there already, so the
        // text neither begins nor ends with one. Making a std::string of the word is what turns
        // the sum into a joining of texts instead of arithmetic on pointers. An entry must not
        // hold a line break itself: its rest would become a line of its own without a kind word.
        const auto add = [&text](const char* word, const std::vector<std::string>& lines) {
            for (const std::string& line : lines)
                text += (text.empty() ? "" : "\n") + std::string(word) + line;
        };
        // The parameters read along get an empty word and stay as they are written in the
        // parameter file, such as "1476 Z". The missing word is what tells them from the lines
        // about the project.
        add("", readAlong);
        // The words carry their own trailing space because add puts nothing between word and
        // entry. Without it the line would read "FILEMXSET.LGO_ 1200 4001".
        add("FILE ", fileLines);
        add("DROP ", droppedLines);
        add("WITHOUT ", removedFiles);
        // Header and end records have the same form, so the word alone keeps the two places apart.
        // The row of parameter 1353 needs both: its "997036 MX-CONTACTOR,..." has to stand before
        // the first page, and the device whose record 16 names MX-CONTACTOR comes at the end.
        add("HEAD ", headerRecords);
        add("ZEF ", endRecords);
        // The base symbol is a single text and not a list, so emptiness has to be asked for here.
        // The lists need no such test, since an empty one adds nothing; an unguarded call would
        // write a bare "BASE " line for each row without a base symbol.
        if (!baseSymbol.empty())
            add("BASE ", {baseSymbol});
        // The text is a local string that ends with this call, so a pointer into it would dangle
        // in the caller. What is handed out is the pointer that kept returns.
        return kept(text);
    }
};

// Each entry is a whole parameter record, number and value. It is needed where the parameter under
// test acts only beside another one: 1214 counts the cross references in a block, and its row sets
// "1213 1" along with it. Without the companion the import could come out the same with and
// without the tested value, and the case would show nothing.
Applies readsAlong(std::vector<std::string> parameters)
{
    Applies applies;
    applies.readAlong = std::move(parameters);
    return applies;
}
// Adds one line to one file, joined as "MXSET.LGO_ 1200 4001". A file of several lines is made by
// adding several of these conditions with the same file name, in the order in which the lines are
// to stand.
Applies withFileLine(const std::string& file, const std::string& line)
{
    Applies applies;
    applies.fileLines = {file + " " + line};
    return applies;
}
// The line is given whole, with record number and content, as in "924 X1:terminals". The rows 1397
// and 1712 use it to take that record of the demo out of the way of the parameter under test.
Applies dropping(const std::string& line)
{
    Applies applies;
    applies.droppedLines = {line};
    return applies;
}
// The name is given with its extension, "KABEL.KLB", unlike the values of the parameters 1326 and
// 1333, which name a catalogue without it. Those two are read only when the usual catalogue is
// missing, so with the file left in place their value would have no effect.
Applies withoutFile(const std::string& file)
{
    Applies applies;
    applies.removedFiles = {file};
    return applies;
}
// For records that have to be known before the pages are read. Only the row of parameter 1353 uses
// it, always together with a device at the end of the file that refers to the part given here.
Applies inHeader(std::vector<std::string> records)
{
    Applies applies;
    applies.headerRecords = std::move(records);
    return applies;
}
// The usual way to give the demo something it lacks, such as a page, a device or a cable. Each
// entry is one record, number first, and the list must keep the order of the exchange file,
// because later records add to the object opened before them: 853 and 10 name what the 850 ahead
// of them placed.
Applies atEnd(std::vector<std::string> records)
{
    Applies applies;
    applies.endRecords = std::move(records);
    return applies;
}
// Builds the text of the one base symbol a condition can hold: the symbol number, a space, then
// the property numbers with commas between them.
Applies baseSymbol(int symbol, const std::vector<int>& properties)
{
    Applies applies;
    applies.baseSymbol = std::to_string(symbol) + " ";
    // The comma is written in front of every property but the first, so none is left over at the
    // end: 40 with 20402 and 20031 becomes "40 20402,20031". Without properties the text would be
    // "40 ", which is not empty and so would still give a BASE line.
    for (std::size_t i = 0; i < properties.size(); ++i)
        applies.baseSymbol += (i ? "," : "") + std::to_string(properties[i]);
    return applies;
}

// A row of the parameters: the parameter NUMBER with the fields of its value, what the project must
// hold for it to apply, what it does and where its value lands.
struct Parameter {
    // The number does not identify a row. 1460, 1461 and 1212 stand in the table twice, each time
    // with another kind of value: 1212 once with the two words "NO NC" and once with a single
    // word.
    int number;
    // The order of the members is the order of the braces in each row, so a member moved or put in
    // between shifts all rows of the table. Most rows have one field; 1312 and 1366 have two,
    // because there the comma of a number such as 2,5 splits the value into two fields of the
    // record.
    Fields fields;
    // Empty braces in a row mean that the demo's files already hold what the parameter needs.
    Applies applies;
    const char* note = "";
    // May be left out at the end of a row, as most rows do. Where it is given, it names either a
    // DMFrame property or the path of a setting. The scaled places follow the old units of the
    // note: for 1229 the factor 0.025 and the added 3 turn 400 into 400 * 0.025 + 3 = 13. The
    // places of 1685 and 1686 leave out the value 0, which their notes call none.
    std::vector<Lands> lands = {};

    // Turns the row into the general form of a record: the kinds of the value become letters, and
    // the condition with its lists becomes the single text of lines(). The row itself stays
    // unchanged, as the note and the places are passed on as they are.
    Record record() const { return Record{number, fields.letters(), applies.lines(), note, lands}; }
};

// A page of the project with a PLC card -A3 and one connection point on it, of the symbol given
// (its orientation chooses the parameter of its text format).
Applies plcCardPoint(const std::string& symbol)
{
    // Only the fifth field of the second 850 record changes with the symbol: "-320" gives "850
    // 2400,6000,0,0,-320,0". The point belongs to the card by its tag: both 853 records hold
    // =A1+L1-A3, and the point adds ":I1.0". Whoever renames the card has to change both, and its
    // record 10 as well. The symbol is to fit the format parameter of the row: 1436 goes with
    // -320, 1438 with -323, and 1716 uses -321 while it reads 1433 along.
    return atEnd({"901 10", "902 1", "903 Matrix PLC page", "909 2", "850 2000,5600,0,0,-13,0", "853 =A1+L1-A3",
                  "10 -A3", "101 4000,2000,7,0,0,0,0", "850 2400,6000,0,0," + symbol + ",0", "853 =A1+L1-A3:I1.0",
                  "10 I1.0", "93 1", "27 DI:1"});
}

// The base symbol of PLC card points (40) shows the PLC text and the comment, as the host's does.
Applies plcCardTexts() { return baseSymbol(40, {20402, 20031}); }

// A connection designation whose text begins with the character of a variable kind.
Applies designation(const std::string& kind)
{
    // The kind is a single control character put straight before W9. The rows write it in
    // hexadecimal while their notes count in decimal, so "\x0e" is kind 14 and "\x10" is kind 16.
    // Kind 10 could not be given this way, since that character is the line break which separates
    // the entries in lines(); kind 0 would end the literal and leave an empty text.
    return atEnd({"850 2000,8000,0,0,-200,0", "117 0,2,0,1," + kind + "W9"});
}

// A report page of the old type given whose parameter set MXSET (a file of the extension given)
// sorts by value 14, the sort a set of the project's parameter keeps apart.
Applies setReport(const std::string& type, const std::string& extension)
{
    // MXSET has to be the same in three places: the name of the file, the 924 record of the page,
    // and the fixed value of the rows 1745 and 1748. The file gets "1200 4001" as its first line
    // and "1005 14", the sort, after it. The type is the old number, whereas the notes name the
    // new one: 7 with LGO_ is document type 22, and 19 with LGU_ is type 30.
    return withFileLine("MXSET." + extension, "1200 4001") + withFileLine("MXSET." + extension, "1005 14") +
           atEnd({"901 10", "902 " + type, "903 Matrix report", "909 2", "910 MATRIX", "924 MXSET:1"});
}

// A device whose tag has a second part (K9), the part the sensor/actor check reads.
Applies identifiedDevice() { return atEnd({"850 6800,2800,0,1,5,0", "853 =A1+L1-A9-K9", "10 -A9-K9", "851 A1,A2"}); }

} // namespace


// Gives the matrix its family of parameter cases: two members, which share version 5700 and differ
// only in whether number fields get a mark, and one record for each row of the table. This is the
// only name here visible to other sources; the row type and the helpers stay in the unnamed
// namespace.
const Family& parameterFamily()
{
    // Built once, at the first call, since it is a local static. Parameters that only act together
    // name each other: 1260 reads "1254 1" along and 1254 reads "1260 1", because neither the
    // switch nor the layer shows an effect alone. The same holds for the check switch 1448 and the
    // sensor codes 1452, whose value K matches the second part of the device tag -A9-K9. A new row
    // needs such a companion whenever its value alone would leave the import as it is without the
    // parameter.
    static const Family family{
        "parameter",
        memberList<ParameterFileKind>({
            {5700, false,
             "the demo's projekt.v5s (version 5700) beside the demo project, which holds a fluid-power device"},
            {5700, true,
             "as the first, with a mark in every number field of the parameter: a value that is no number is named, "
             "and "
             "the setting keeps what it has when the parameter is missing"},
        }),
        recordList<Parameter>({
            {1200,
             {fixed("5700")},
             {},
             "version record: read first; a version above 5700 ends the reading (the mapping list is read all the "
             "same)"},
            {940,
             {text()},
             {},
             "a field separator record: a parameter file does not act on it and keeps it as parameter 940"},
            {1312, {numbers(2)}, {}, "cross-section of preselected cables: two fields are joined with a comma (2,5)"},
            {1366,
             {numbers(2)},
             {},
             "default wire cross-section of all crafts: two fields joined with a comma, a unit may follow the number"},
            {2195,
             {number()},
             {},
             "a colour code: 0, 1 and 2 become Black, Gray and White (written to the setting the company mapping "
             "names)"},
            {1268,
             {number()},
             {},
             "a code 1 to 4 becomes 2, 2.5, 4 or 5 (written to the setting the company mapping names)"},
            {1460,
             {fixed("E")},
             readsAlong({"1476 Z"}),
             "language of the project (a language letter); stands in for an empty language list"},
            {1461, {fixed("E")}, {}, "language 1 of the project (a language letter, turned into a language name)"},
            {1460,
             {fixed("Q")},
             readsAlong({"1476 Z"}),
             "language of the project: a letter the language tool does not convert"},
            {1461, {fixed("Q")}, {}, "language 1 of the project: a letter the language tool does not convert"},
            {1462, {fixed("E")}, {}, "language 2 of the project (a language letter, turned into a language name)"},
            {1463, {fixed("E")}, {}, "language 3 of the project (a language letter, turned into a language name)"},
            {1464, {fixed("E")}, {}, "language 4 of the project (a language letter, turned into a language name)"},
            {1465, {fixed("E")}, {}, "language 5 of the project (a language letter, turned into a language name)"},
            {1466, {fixed("E")}, {}, "language 6 of the project (a language letter, turned into a language name)"},
            {1467, {fixed("E")}, {}, "language 7 of the project (a language letter, turned into a language name)"},
            {1468, {fixed("E")}, {}, "language 8 of the project (a language letter, turned into a language name)"},
            {1469, {fixed("E")}, {}, "language 9 of the project (a language letter, turned into a language name)"},
            {1470, {fixed("E")}, {}, "language 10 of the project (a language letter, turned into a language name)"},
            {1471, {fixed("E")}, {}, "language 11 of the project (a language letter, turned into a language name)"},
            {1472, {fixed("E")}, {}, "language 12 of the project (a language letter, turned into a language name)"},
            {1473, {fixed("E")}, {}, "language 13 of the project (a language letter, turned into a language name)"},
            {1474, {fixed("E")}, {}, "language 14 of the project (a language letter, turned into a language name)"},
            {1475,
             {fixed("E")},
             {},
             "language 15 of the project (a language letter, turned into a language name); hands the list of 1461 to "
             "1475 over"},
            {1476,
             {fixed("DE")},
             {},
             "languages of the project as letters, each turned into a language name; cut into pieces of five "
             "characters"},
            {1203, {number()}, {}, "plot-frame number (the built-in frames stand in for missing frame parameters)"},
            {1229,
             {real()},
             {},
             "a plot-frame value in old units (the frame writes it plus 3 as property 12060)",
             {Lands{0, "DMFrame", "12060.0"}.scaled(0.025, 3)}},
            {1266,
             {real()},
             {},
             "scale of the plot frame and the forms, in old units; also the distance of contact images",
             {Lands{0, "DMFrame", "12061.0"}.scaled(0.025)}},
            {1267,
             {number()},
             {},
             "frame value 0, 1 or 2; also the side of contact images and bits of the contactor display mask"},
            {1204,
             {number()},
             {},
             "plot-frame orientation (1 gives column letters); page numbering: 0 and 2 consecutive, other values by "
             "path"},
            {1683, {real()}, {}, "width of the first plot-frame column"},
            {1684, {real()}, {}, "width of the further plot-frame columns"},
            {1685,
             {number()},
             {},
             "a plot-frame value (frame property 12025, or 12026 with divisions along the height; 0 is none)",
             {Lands{0, "DMFrame", "12025.0"}.without({"0"})}},
            {1686,
             {number()},
             {},
             "a plot-frame value (frame property 12029; 0 is none)",
             {Lands{0, "DMFrame", "12029.0"}.without({"0"})}},
            {1930, {number()}, {}, "with frame 99, 0 lets the page width decide the number of columns"},
            {1687, {number()}, {}, "number of plot-frame columns"},
            {1688, {number()}, {}, "number of plot-frame rows (divisions along the height)"},
            {1271, {number()}, {}, "a plot-frame count (0 counts as 1)"},
            {1595, {real()}, {}, "row height of the plot frame, in old units"},
            {1215,
             {fixed("2")},
             {},
             "plot-frame layout (2: divisions along the height); 0 allows the norm conversion; 2 also sizes the "
             "contact-image table"},
            {1201,
             {file()},
             atEnd({"901 10", "902 1", "903 Matrix page", "909 2", "923 0"}),
             "default plot frame of the project (a plot frame)"},
            {1225, {real()}, {}, "x of the offset of terminal texts in symbols, in mm"},
            {1226, {real()}, {}, "y of the offset of terminal texts in symbols, in mm"},
            {1228, {real()}, {}, "page height of logical macros, in old units"},
            {1244, {number()}, {}, "text size code by which shortened device tags move"},
            {1273, {number()}, {}, "text size of PLC card texts"},
            {1433, {text()}, {}, "format of PLC card texts pointing right"},
            {1436, {text()}, plcCardPoint("-320"), "format of PLC card texts pointing left"},
            {1437, {text()}, {}, "format of PLC card texts pointing down"},
            {1438, {text()}, plcCardPoint("-323"), "format of PLC card texts pointing up"},
            {1716,
             {fixed("1")},
             readsAlong({"1433 5C"}) + plcCardPoint("-321") + atEnd({"12 Matrix text"}) + plcCardTexts(),
             "how PLC card texts show the displayed languages"},
            {1279, {number()}, {}, "device tags nested (1 for yes)"},
            {1280, {number()}, {}, "terminal and plug device tags nested (1 for yes)"},
            {1281, {number()}, {}, "location boxes nested (1 for yes)"},
            {1283,
             {fixed("1")},
             atEnd({"850 4000,4000,0,151,21,0", "853 =A1+L1-Q151", "10 -Q151", "851 1,2"}),
             "property texts of contacts of type 151 laid out as those of 154 (1 for yes)"},
            {1292, {number()}, {}, "box frames with a margin of 4 mm instead of 3.2 (1 for yes)"},
            {1894, {fixed("1")}, plcCardTexts(), "device end terminals switch to local property texts (1 for yes)"},
            {1647, {fixed("30")}, {}, "structure of fluid-power device tags (30, 31 and 128 have their own)"},
            {1307,
             {number()},
             {},
             "cable name format; also the cable numbering format (1, 3, 5, 7 give 2; 2, 4, 6, 8 give 3)"},
            {1308,
             {word()},
             readsAlong({"1307 D"}) +
                 atEnd({"850 2000,6000,0,0,-93,0", "853 =A1+L1-W3", "109004 3", "109 4000,0,7,0,0,0,0,-80,0,3,0,0"}),
             "cable code"},
            {1309, {text()}, {}, "separator between the source and destination of cables"},
            {1318, {number()}, {}, "a form setting of terminal diagrams (form property 13029; 4 when missing)"},
            {1319, {number()}, {}, "a form setting of terminal diagrams (2 minus it is form property 13027)"},
            {1326,
             {text()},
             withoutFile("KABEL.KLB"),
             "name of the cable catalogue (without .KLB), read when KABEL.KLB is missing"},
            {1333,
             {text()},
             withoutFile("STECKER.KLS"),
             "name of the plug catalogue (without .KLS), read when STECKER.KLS is missing"},
            {1353,
             {text()},
             inHeader({"997036 MX-CONTACTOR,Matrix contactor,1,B,,<>", "997037 13,5,0,13,14"}) +
                 atEnd({"850 6800,2800,0,1,5,0", "853 =A1+L1-K9", "10 -K9", "851 A1,A2",
                        "16 MX-CONTACTOR,1,,,0,,Matrix contactor"}),
             "standard contactor symbol file"},
            {1448,
             {fixed("1")},
             readsAlong({"1452 K"}) + identifiedDevice(),
             "switches the sensor/actor check on (1 for yes)"},
            {1452, {fixed("K")}, readsAlong({"1448 1"}) + identifiedDevice(), "sensor codes of the sensor/actor check"},
            {1453, {fixed("K")}, readsAlong({"1448 1"}) + identifiedDevice(), "actor codes of the sensor/actor check"},
            {1745, {fixed("MXSET")}, setReport("7", "LGO_"), "name of the parameter set of the reports of type 22"},
            {1748, {fixed("MXSET")}, setReport("19", "LGU_"), "name of the parameter set of the reports of type 30"},
            {1388,
             {file()},
             {},
             "form of the reports of document type 22 (old type 7): the form of that name is imported (a form)"},
            {1391,
             {file()},
             {},
             "form of the reports of document type 30 (old type 19): the form of that name is imported (a form)"},
            {1389,
             {file()},
             {},
             "form of the reports of document type 13 (old type 8): the form of that name is imported (a form)"},
            {1480,
             {file()},
             {},
             "form of the reports of document type 14 (old type 10): the form of that name is imported (a form)"},
            {1382,
             {file()},
             {},
             "form of the reports of document type 9 (old type 3): the form of that name is imported (a form); also "
             "the plug-diagram form name and the setting the company mapping names"},
            {1383,
             {file()},
             {},
             "form of the reports of document type 11 (old type 6): the form of that name is imported (a form)"},
            {1384,
             {file()},
             {},
             "form of the reports of document type 15 (old type 16): the form of that name is imported (a form)"},
            {1385,
             {file()},
             {},
             "form of the reports of document type 23 (old type 16): the form of that name is imported (a form)"},
            {1386,
             {file()},
             {},
             "form of the reports of document type 21 (old type 13): the form of that name is imported (a form)"},
            {1387,
             {file()},
             {},
             "form of the reports of document type 10 (old type 5): the form of that name is imported (a form); its "
             "mapped name is the form name of terminal and plug connection diagrams"},
            {1390,
             {file()},
             {},
             "form of the reports of document type 12 (old type 4): the form of that name is imported (a form)"},
            {1616,
             {file()},
             {},
             "form of the reports of document type 19 (old type 23): the form of that name is imported (a form)"},
            {1698,
             {file()},
             {},
             "form of the reports of document type 31 (old type 24): the form of that name is imported (a form)"},
            {1704,
             {file()},
             {},
             "form of the reports of document type 35 (old type 25): the form of that name is imported (a form)"},
            {1755,
             {file()},
             {},
             "form of the reports of document type 25 (old type 28): the form of that name is imported (a form); its "
             "mapped name is the form name of device connection diagrams"},
            {1671, {text()}, designation("\x01"), "name of variable kind 1 of connection data"},
            {1789, {text()}, designation("\x03"), "name of variable kind 3 of connection data"},
            {1803, {text()}, designation("\x05"), "name of variable kind 5 of connection data"},
            {1670, {text()}, designation("\x07"), "name of variable kind 7 of connection data"},
            {1673, {text()}, designation("\x08"), "name of variable kind 8 of connection data"},
            {1794, {text()}, designation("\x0e"), "name of variable kind 14 of connection data"},
            {1672, {text()}, designation("\x10"), "name of variable kind 16 of connection data"},
            {1800, {text()}, designation("\x12"), "name of variable kind 18 of connection data"},
            {1781, {text()}, designation("\x13"), "name of variable kind 19 of connection data"},
            {1786, {text()}, designation("\x14"), "name of variable kind 20 of connection data"},
            {1797, {text()}, designation("\x15"), "name of variable kind 21 of connection data"},
            {1776, {text()}, designation("\x16"), "name of variable kind 22 of connection data"},
            {1212,
             {fixed("NO NC")},
             {},
             "contact-image table headings of normally open and normally closed contacts (two words); also the "
             "cross-reference prefixes"},
            {1212, {word()}, {}, "contact-image table headings of one word only, where two are read"},
            {1210,
             {fixed("K")},
             {},
             "contactor display: its first letter (A, B, K, L, M, T) chooses the contact-image display mask"},
            {1368, {fixed("1")}, readsAlong({"1210 M"}), "contactor display: bit 2 (1) or bit 19 (2) of the mask"},
            {1369, {number()}, readsAlong({"1210 M", "1368 1"}), "contactor display: bits 22 and 23 of the mask"},
            {1372, {fixed("1")}, readsAlong({"1210 M"}), "contactor display: bit 20 (1) or bit 21 (2) of the mask"},
            {1373, {number()}, readsAlong({"1210 M", "1372 1"}), "contactor display: bits 3 and 24 of the mask"},
            {1270, {number()}, {}, "height of the contact-image table, in old units"},
            {1211, {fixed("S")}, {}, "S: no cross references to the same page"},
            {1213, {number()}, {}, "0: one cross reference per placement type; 2: blocks not as rows"},
            {1214, {number()}, readsAlong({"1213 1"}), "number of cross references in a block"},
            {1218, {number()}, {}, "1: interruption points show their destination"},
            {1219,
             {number()},
             {},
             "cross-reference blocks of interruption points as rows (0 or 1); 0 also leaves potential arrows unsorted"},
            {1220, {number()}, readsAlong({"1219 2"}), "number of cross references in a block of interruption points"},
            {1272, {number()}, {}, "1: a further cross-reference column in circuits"},
            {1435, {number()}, {}, "PLC pair cross references in circuits and PLC overviews (0, 1 or other)"},
            {1689, {number()}, {}, "cross-reference display in circuits and single-line circuits (1 to 3)"},
            {1315, {fixed("0")}, {}, "0: same blocks suppressed in terminal, plug and cable reports"},
            {1379, {fixed("0")}, {}, "0: same blocks suppressed in connection lists"},
            {1657, {fixed("0")}, {}, "0: same blocks suppressed in device and parts lists"},
            {1393, {number()}, {}, "1: child pages in terminal, plug and cable reports"},
            {1392, {fixed("A")}, {}, "child-page character of terminal, plug and cable reports (A, a or other)"},
            {1482, {fixed("A")}, {}, "child-page character of tables of contents (A, a or other)"},
            {1701, {fixed("A")}, {}, "child-page character of structure overviews (A, a or other)"},
            {1707, {fixed("A")}, {}, "child-page character of revision overviews (A, a or other)"},
            {1761, {text()}, {}, "no setting of the new project takes it: named as not converted"},
            {1485, {number()}, {}, "kind of output of tables of contents (1 to 7)"},
            {1397, {fixed("1")}, dropping("924 X1:terminals"), "kind of output of terminal and plug diagrams (1 or 2)"},
            {1712,
             {fixed("1")},
             dropping("924 X1:terminals") +
                 atEnd({"901 10", "902 16", "903 Matrix strip overview", "909 2", "910 MATRIX"}),
             "kind of output of terminal-strip and plug overviews (1)"},
            {1714, {number()}, {}, "kind of output of cable overviews (1)"},
            {1620, {number()}, {}, "kind of output of interconnection and cable connection diagrams (1 to 3)"},
            {1756, {number()}, {}, "kind of output of device connection diagrams (1 or 2)"},
            {1713, {number()}, {}, "kind of output of connection lists (1)"},
            {1305,
             {text()},
             {},
             "function-text replacement: J off, N on with an empty text, any other text is the replacement",
             {{0, "setting", "FormGeneratorGui.Common.FuncTextReplaceString"}}},
            {1303, {text()}, {}, "shield name of cables (the shorter of 1303 and 1304)"},
            {1304, {text()}, {}, "shield name of cables (the shorter of 1303 and 1304)"},
            {1321, {number()}, {}, "cable numbering: first plug connected (not 0)"},
            {1682, {fixed("(")}, {}, "cable numbering: source and destination in brackets, ( or ["},
            {1310, {text()}, {}, "preselected cable type"},
            {1311, {number()}, {}, "wires of a preselected cable; also the most wires of a sub-cable"},
            {1313, {number()}, {}, "reserve wires of cables, in percent"},
            {1314, {number()}, {}, "least wire count for a reserve"},
            {1320, {number()}, {}, "only manual cables are created (1 for yes)"},
            {1324, {number()}, {}, "unit of cable lengths (a digit)"},
            {1325, {number()}, {}, "unit of wire cross-sections (a digit)"},
            {1365, {text()}, {}, "default wire number of all crafts"},
            {1295, {number()}, {}, "1: connection names turned, project configuration 1"},
            {1223, {number()}, {}, "written to the setting the company mapping names: 0 gives 1, 1 gives 2, others 3"},
            {1227, {number()}, {}, "precision of measure values (a digit 0 to 3)"},
            {1691, {number()}, {}, "unit of measure values (not 0: unit 7)"},
            {1247, {number()}, {}, "text size of layer 440"},
            {1252, {number()}, {}, "text size of layer 442; not 0 also lets 1217 show layer 422"},
            {1260, {number()}, readsAlong({"1254 1"}), "layer 500 visible (1 for yes, with 1254 not 0)"},
            {1261, {number()}, readsAlong({"1254 1"}), "layer 504 visible (1 for yes, with 1254 not 0)"},
            {1262, {number()}, readsAlong({"1254 1"}), "layer 501 visible (1 for yes, with 1254 not 0)"},
            {1263, {number()}, readsAlong({"1254 1"}), "layer 502 visible (1 for yes, with 1254 not 0)"},
            {1264, {number()}, readsAlong({"1254 1"}), "layer 503 visible (1 for yes, with 1254 not 0)"},
            {1216, {number()}, readsAlong({"1253 1"}), "layer 403 visible (1 for yes, with 1253 not 0)"},
            {1217, {number()}, readsAlong({"1252 1"}), "layer 422 visible (1 for yes, with 1252 not 0)"},
            {1441, {number()}, readsAlong({"1276 1"}), "layer 425 visible (1 for yes, with 1276 not 0)"},
            {1442, {number()}, readsAlong({"1276 1"}), "layer 429 visible (1 for yes, with 1276 not 0)"},
            {1253, {number()}, readsAlong({"1216 1"}), "switch read with 1216 (not 0: layer 403 may show)"},
            {1254, {number()}, readsAlong({"1260 1"}), "switch read with 1260 to 1264 (not 0: the layers may show)"},
            {1276, {number()}, readsAlong({"1441 1"}), "switch read with 1441 and 1442 (not 0: the layers may show)"},
            {1513, {number()}, {}, "device-tag check of the structure: letters allowed (not 0)"},
            {1515, {number()}, {}, "device-tag check of the structure: own characters allowed (not 0)"},
            {1516,
             {text()},
             {},
             "device-tag check of the structure: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Hierarchy.UserCharacters"}}},
            {1517, {number()}, {}, "device-tag check of electrical device tags: letters allowed"},
            {1519, {number()}, {}, "device-tag check of electrical device tags: own characters allowed (not 0)"},
            {1520,
             {text()},
             {},
             "device-tag check of electrical device tags: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Electrical.DeviceTag.UserCharacters"}}},
            {1521, {number()}, {}, "device-tag check of electrical counters: letters allowed (not 0)"},
            {1522, {number()}, {}, "device-tag check of electrical counters: special characters allowed (not 0)"},
            {1662,
             {number()},
             {},
             "device-tag check of fluid-power device tags: letters allowed; the check is on in a fluid project"},
            {1719, {number()}, {}, "device-tag check of fluid-power device tags: own characters allowed (not 0)"},
            {1720,
             {text()},
             {},
             "device-tag check of fluid-power device tags: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Fluid.DeviceTag.UserCharacters"}}},
            {1721, {number()}, {}, "device-tag check of fluid-power counters: letters allowed (not 0)"},
            {1722, {number()}, {}, "device-tag check of fluid-power counters: special characters allowed (not 0)"},
            {1900,
             {text()},
             readsAlong({"1775 2", "1897 /"}),
             "wire-numbering prefix of hydraulics: a numbering scheme of its own in a fluid project"},
            {1903,
             {text()},
             readsAlong({"1775 2", "1897 /"}),
             "wire-numbering prefix of pneumatics: a numbering scheme of its own in a fluid project"},
            {1906,
             {text()},
             readsAlong({"1775 2", "1897 /"}),
             "wire-numbering prefix of lubrication: a numbering scheme of its own in a fluid project"},
            {1909,
             {text()},
             readsAlong({"1775 2", "1897 /"}),
             "wire-numbering prefix of cooling: a numbering scheme of its own in a fluid project"},
            {1775, {number()}, readsAlong({"1900 H"}), "placing mode of the fluid wire-numbering schemes (plus 1)"},
            {1897,
             {text()},
             readsAlong({"1900 H"}),
             "separator of the fluid wire-numbering schemes (/ and | have their own)"},
        }),
    };
    // The reference stays valid after the call because the object is static, and later calls give
    // the same one. It is const, so a caller that wants other rows has to work on a copy.
    return family;
}

} // namespace matrix
