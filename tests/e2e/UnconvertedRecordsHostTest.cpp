// Records of an old project that the import reads and converts nowhere, added one at a time to a
// copy of the demo and imported through q7host as a user would. A record that holds what a user
// wrote (the real function text of a device, the descriptive text of record 90, the names of
// record 350001, a page's text 930, a box's further text, a group box's text, a symbol's text,
// a record that a plug strip, a form or a macro takes without reading it) is named on standard
// error with the old file and line, the component's place and what it holds, counted as a
// message, and the import still succeeds; the old program's own records stay silent. Connection-
// point names of record 851 that a device does not get (the counts differ, the first name of a
// type-255 device) are named with the device, the line of record 851 and both counts. Values of
// terminals, strips, device end terminals and boxes that their kind of component reads and no step
// writes (articles, device tags, PLC data, plug types, flags, names) are named with their line and
// the component's place, and so are those of the demo macro that the macro has no place for (the
// description and texts 12 to 17 of an article, what a graphical box wrote onto itself). In every
// row the new project is the one the import made before: the record adds nothing.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("unconverted_records_", name); }

// The counts of q7host's "messages:" line, up to the internal checks.
std::string countsLine(int messages, int internalChecks = 0)
{
    return "messages: 0 fatal errors, 0 errors, 0 warnings, " + std::to_string(messages) + " messages, 0 questions, " +
           std::to_string(internalChecks) + " internal checks";
}

const std::string kNoPlace = "; the new project has no place for it, so it is not converted.";

struct Row {
    const char* name;
    const char* file; // the old file of the demo the row changes
    // The row's copy puts `changed` in place of `anchor`; the reference copy, whose project the
    // row's must equal byte for byte, puts `reference` there (the plain demo when it is "").
    std::string anchor;
    std::string changed;
    std::string reference;
    // The line the row's run prints once on standard error ("" for a record that stays silent),
    // and the counts of its messages line.
    std::string message;
    std::string counts;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kK1 = "850 2000,2000,0,1,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2\r\n";
const std::string kK1Place = "the component at DEMO line 84, page 4/A1/L1, device =A1+L1-K1";
const std::string kS1 = "850 4000,2000,0,2,6,0\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 13,14\r\n852 1,7,0,0,0\r\n"
                        "852 4,7,0,0,0\r\n";
const std::string kK2 = "850 6000,2000,0,1,5,0\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 A1,A2\r\n852 1,7,0,0,0\r\n"
                        "852 4,7,0,0,0\r\n";

// Records that hold what a user wrote: named, one message each.
std::vector<Row> namedRows()
{
    return {
        {"RealFunctionText", "DEMO.ZEF", "13 Main contactor\r\n", "13 Main contactor\r\n997002 Hoist motor\r\n", "",
         "message: DEMO line 91: Record 997002 holds the real function text 'Hoist motor' of " + kK1Place + kNoPlace,
         countsLine(1)},
        // Record 90 is the descriptive text a terminal writes as old property 90; elsewhere it has
        // no place, on a device and on a free text alike.
        {"DescriptiveTextOfADevice", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n90 Spare coil,,,,,,,\r\n", "",
         "message: DEMO line 91: Record 90 holds the text 'Spare coil' of " + kK1Place + kNoPlace, countsLine(1)},
        {"DescriptiveTextOfAFreeText", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n",
         "105 0,60,0,0,L1 feed\r\n90 Feed note,,,,,,,\r\n", "",
         "message: DEMO line 51: Record 90 holds the text 'Feed note' of the component at DEMO line 49, page "
         "2/A1/L1" +
             kNoPlace,
         countsLine(1)},
        {"ConnectionLineNames", "DEMO.ZEF", "13 Main contactor\r\n", "13 Main contactor\r\n350001 Feed,Return\r\n", "",
         "message: DEMO line 91: Record 350001 holds the names 'Feed,Return' of " + kK1Place + kNoPlace, countsLine(1)},
        // Named once the page has its name, with the line of the record.
        {"PageText", "DEMO.ZEF", "903 Devices\r\n", "903 Devices\r\n930 Checked by R. Roe\r\n", "",
         "message: DEMO line 82: Record 930 holds the text 'Checked by R. Roe' of page 4/A1/L1" + kNoPlace,
         countsLine(1)},
        {"FurtherTextOfABox", "DEMO.ZEF", "360009 6ES7 214-1AG40-0XB0\r\n",
         "360009 6ES7 214-1AG40-0XB0\r\n360015 Rack 2\r\n", "",
         "message: DEMO line 226: Record 360015 holds the text 'Rack 2' of the component at DEMO line 219, page "
         "7/A1/L1, device =A1+L1-A2" +
             kNoPlace,
         countsLine(1)},
        // A group-symbol box: its group's text; the reference box has the same record without it.
        {"TextOfAGroupBox", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n",
         "105 0,60,0,0,L1 feed\r\n850 800,1600,0,0,-105,0\r\n201000 1,0,0,Motor group\r\n",
         "105 0,60,0,0,L1 feed\r\n850 800,1600,0,0,-105,0\r\n201000 1,0,0,\r\n",
         "message: DEMO line 52: Record 201000 holds the text 'Motor group' of the component at DEMO line 51, page "
         "2/A1/L1" +
             kNoPlace,
         countsLine(1)},
        {"TextOfASymbol", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n1112 Coil of the main contactors\r\n", "",
         "message: DEMOSYM line 11: Record 1112 holds the text 'Coil of the main contactors' of the symbol K (number "
         "5); the new symbol library has no place for it, so it is not converted.",
         countsLine(1)},
        // Records that a plug strip or a form takes without reading them.
        {"RecordOfAPlugStrip", "DEMO.ZEF", "108002 Service socket\r\n", "108002 Service socket\r\n919 Spare\r\n", "",
         "message: DEMO line 192: Record 919 holds the value 'Spare' of the component at DEMO line 187, page 6/A1/L1, "
         "device =A1+L1-X9" +
             kNoPlace,
         countsLine(1)},
        // The form is read for the terminal diagram and for its companion, the plug diagram: the
        // value is named once.
        {"RecordOfAForm", "DEMOKL.NTK", "903 Terminal strip %1\r\n", "903 Terminal strip %1\r\n919 Spare\r\n", "",
         "message: DEMOKL line 5: Record 919 holds the value 'Spare' of the form DEMOKL; a form before its first "
         "component does not take this record, so it is not converted.",
         countsLine(1)},
    };
}

// The old program's own records, of which nothing is read: no message, no count.
std::vector<Row> silentRows()
{
    return {
        {"RecordsOfAComponent", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n360018 1\r\n360019 2\r\n997001 1,2,3,4,5,6,7\r\n997003 1,2,3,4,5,6,7\r\n", "", "",
         countsLine(0)},
        {"RecordsOfAPlacedSymbol", "DEMO.ZEF", "13 Main contactor\r\n",
         "13 Main contactor\r\n997018 1\r\n997024 1\r\n350002 1,2\r\n350003 3\r\n350004 4\r\n", "", "", countsLine(0)},
        {"RecordOfAText", "DEMO.ZEF", "105 0,60,0,0,L1 feed\r\n", "105 0,60,0,0,L1 feed\r\n205 1\r\n", "", "",
         countsLine(0)},
        {"RecordsOfAPage", "DEMO.ZEF", "903 Devices\r\n", "903 Devices\r\n911 1\r\n916 7\r\n", "", "", countsLine(0)},
        {"RecordsOfASymbolFile", "DEMOSYM.ASC", "1103 1\r\n", "1103 1\r\n1104 3\r\n997033 1\r\n", "", "",
         countsLine(0)},
    };
}

// Connection-point names of record 851 that the device does not get; the reference gives other
// names in their place, so the two projects are the same only when no name is written. The
// internal check of the counts stays.
std::vector<Row> nameRows()
{
    const std::string counts = "connection points differ (the old file: ";
    return {
        {"TooManyNames", "DEMO.ZEF", kK1, "850 2000,2000,0,1,5,1\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2,A3\r\n",
         "850 2000,2000,0,1,5,1\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 B1,B2,B3\r\n",
         "message: DEMO line 87: The connection-point names A1, A2, A3 of record 851 are not given to " + kK1Place +
             ", as the counts of its " + counts + "3, its symbol variant: 2).",
         countsLine(1, 1)},
        {"TooFewNames", "DEMO.ZEF", kS1,
         "850 4000,2000,0,2,6,1\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 13\r\n852 1,7,0,0,0\r\n",
         "850 4000,2000,0,2,6,1\r\n853 =A1+L1-S1\r\n10 -S1\r\n851 23\r\n852 1,7,0,0,0\r\n",
         "message: DEMO line 98: The connection-point names 13 of record 851 are not given to the component at DEMO "
         "line 95, page 4/A1/L1, device =A1+L1-S1, as the counts of its " +
             counts + "1, its symbol variant: 2).",
         countsLine(1, 1)},
        {"CoilWithASingleName", "DEMO.ZEF", kK2, "850 6000,2000,0,1,5,1\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 A1\r\n",
         "850 6000,2000,0,1,5,1\r\n853 =A1+L1-K2\r\n10 -K2\r\n851 B1\r\n",
         "message: DEMO line 106: The connection-point names A1 of record 851 are not given to the component at DEMO "
         "line 103, page 4/A1/L1, device =A1+L1-K2, as the counts of its " +
             counts + "1, its symbol variant: 2).",
         countsLine(1, 1)},
        // A contactor placed with component type 255 becomes a device whose first point stays
        // unnamed; its second name is given in both projects.
        {"FirstNameOfAType255Device", "DEMO.ZEF", kK1,
         "850 2000,2000,0,255,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 A1,A2\r\n",
         "850 2000,2000,0,255,5,0\r\n853 =A1+L1-K1\r\n10 -K1\r\n851 B1,A2\r\n",
         "message: DEMO line 87: The connection-point name A1 of record 851 is not given to " + kK1Place +
             ": a component of type 255 that becomes a device keeps its first connection point unnamed.",
         countsLine(1)},
    };
}

// Values of components that their kind of component does not write: the articles of a potential
// arrow, a routing point, a cross-section point, a shield and a connection definition line no
// point lies on; the device tags of a routing point, a cross-section point and a shield (which
// takes its name from the settings); the connection-point names of a cable; the fields of an
// article record that no step reads; the PLC texts of a component that is no box.
std::vector<Row> placedSymbolRows()
{
    const std::string arrow = "284 3,0\r\n26 1\r\n";
    const std::string routing = "850 6000,2000,0,0,-280,0\r\n";
    const std::string point = "850 4000,2000,0,0,-308,0\r\n";
    const std::string shield = "104 0,400,7,0,0,0\r\n";
    // A connection definition line of its own on the wiring page, on which no point lies.
    const std::string line = "850 2000,3000,0,0,-81,0\r\n103 4000,0,7,0,0,0,0,-80,0,3,0,0\r\n103004 W11\r\n";
    const std::string beforeShield = "850 3000,3800,0,0,-83,0\r\n";
    const std::string article = "16 3RT2015-1AP01,1,,,0,,Contactor 3 kW 230 V AC\r\n";
    const std::string routingPlace = "of the component at DEMO line 169, page 6/A1/L1";
    const std::string pointPlace = "of the component at DEMO line 150, page 6/A1/L1";
    const std::string shieldPlace = "of the component at DEMO line 167, page 6/A1/L1";
    return {
        {"ArticleOfAPotentialArrow", "DEMO.ZEF", arrow, arrow + "16 PA-100,1\r\n", "",
         "message: DEMO line 245: Record 16 holds the article 'PA-100,1' of the component at DEMO line 240, page "
         "7/A1/L1, device -POTENTIAL_SUPPLY_24" +
             kNoPlace,
         countsLine(1)},
        {"ArticleOfARoutingPoint", "DEMO.ZEF", routing, routing + "16 RP-100,1\r\n", "",
         "message: DEMO line 170: Record 16 holds the article 'RP-100,1' " + routingPlace + kNoPlace, countsLine(1)},
        {"ArticleOfACrossSectionPoint", "DEMO.ZEF", point, point + "16 CS-100,1\r\n", "",
         "message: DEMO line 151: Record 16 holds the article 'CS-100,1' " + pointPlace + kNoPlace, countsLine(1)},
        {"ArticleOfAShield", "DEMO.ZEF", shield, shield + "16 SH-100,1\r\n", "",
         "message: DEMO line 169: Record 16 holds the article 'SH-100,1' " + shieldPlace + kNoPlace, countsLine(1)},
        {"ArticleOfALineWithoutAPoint", "DEMO.ZEF", beforeShield, line + "16 CL-100,1\r\n" + beforeShield,
         line + beforeShield,
         "message: DEMO line 170: Record 16 holds the article 'CL-100,1' of the component at DEMO line 167, page "
         "6/A1/L1" +
             kNoPlace,
         countsLine(1)},
        {"FullTagOfARoutingPoint", "DEMO.ZEF", routing, routing + "853 =A1+L1-R1\r\n", "",
         "message: DEMO line 170: Record 853 holds the device tag '=A1+L1-R1' " + routingPlace + kNoPlace,
         countsLine(1)},
        {"VisibleTagOfARoutingPoint", "DEMO.ZEF", routing, routing + "10 -R1\r\n", "",
         "message: DEMO line 170: Record 10 holds the device tag '-R1' " + routingPlace + kNoPlace, countsLine(1)},
        {"FullTagOfACrossSectionPoint", "DEMO.ZEF", point, point + "853 =A1+L1-Q9\r\n", "",
         "message: DEMO line 151: Record 853 holds the device tag '=A1+L1-Q9' " + pointPlace + kNoPlace, countsLine(1)},
        {"VisibleTagOfACrossSectionPoint", "DEMO.ZEF", point, point + "10 -Q9\r\n", "",
         "message: DEMO line 151: Record 10 holds the device tag '-Q9' " + pointPlace + kNoPlace, countsLine(1)},
        // A shield takes its name from the project's settings.
        {"FullTagOfAShield", "DEMO.ZEF", shield, shield + "853 =A1+L1-SH1\r\n", "",
         "message: DEMO line 169: Record 853 holds the device tag '=A1+L1-SH1' " + shieldPlace + kNoPlace,
         countsLine(1)},
        {"VisibleTagOfAShield", "DEMO.ZEF", shield, shield + "10 -SH1\r\n", "",
         "message: DEMO line 169: Record 10 holds the device tag '-SH1' " + shieldPlace + kNoPlace, countsLine(1)},
        // The fields 5, 7 and 8 of an article record, which no step reads.
        {"ArticleField5", "DEMO.ZEF", article, "16 3RT2015-1AP01,1,,,0,Spare,Contactor 3 kW 230 V AC\r\n", "",
         "message: DEMO line 94: Record 16 holds the field 5 'Spare' of " + kK1Place + kNoPlace, countsLine(1)},
        {"ArticleField7", "DEMO.ZEF", article, "16 3RT2015-1AP01,1,,,0,,Contactor 3 kW 230 V AC,Seven\r\n", "",
         "message: DEMO line 94: Record 16 holds the field 7 'Seven' of " + kK1Place + kNoPlace, countsLine(1)},
        {"ArticleField8", "DEMO.ZEF", article, "16 3RT2015-1AP01,1,,,0,,Contactor 3 kW 230 V AC,,Eight\r\n", "",
         "message: DEMO line 94: Record 16 holds the field 8 'Eight' of " + kK1Place + kNoPlace, countsLine(1)},
        // The PLC texts, which only boxes take: any other component names them as a record it
        // does not take.
        {"PlcTextOfADevice", "DEMO.ZEF", "13 Main contactor\r\n", "13 Main contactor\r\n360006 CPU 9\r\n", "",
         "message: DEMO line 91: Record 360006 holds the value 'CPU 9' of " + kK1Place +
             "; a placed symbol (old symbol 5) does not take this record, so it is not converted.",
         countsLine(1)},
        {"PlcTextOfACable", "DEMO.ZEF", "109007 feeds the pump motor\r\n",
         "109007 feeds the pump motor\r\n360014 Caption 7\r\n", "",
         "message: DEMO line 165: Record 360014 holds the value 'Caption 7' of the component at DEMO line 156, page "
         "6/A1/L1, device -W1; a cable (old symbol -93) does not take this record, so it is not converted.",
         countsLine(1)},
        {"PlcTextOfAShield", "DEMO.ZEF", shield, shield + "360030 Shield text\r\n", "",
         "message: DEMO line 169: Record 360030 holds the value 'Shield text' " + shieldPlace +
             "; a shield (old symbol -83) does not take this record, so it is not converted.",
         countsLine(1)},
        {"NamesOfACable", "DEMO.ZEF", "109007 feeds the pump motor\r\n", "109007 feeds the pump motor\r\n851 1,2,3\r\n",
         "",
         "message: DEMO line 165: Record 851 holds the names '1,2,3' of the component at DEMO line 156, page "
         "6/A1/L1, device -W1" +
             kNoPlace,
         countsLine(1)},
    };
}

// Values of terminals, strips, device end terminals and boxes that the kind of component reads and
// no step writes: each is named with its line and the component's place, and the new project is
// the one without the value. A new component of a row stands in the reference too, without it.
const std::string kBlackBox = "850 2000,2000,0,0,-10,0\r\n853 =A1+L1-A1\r\n10 -A1\r\n13 Power supply unit\r\n";
const std::string kBlackBoxPlace = "the component at DEMO line 203, page 7/A1/L1, device =A1+L1-A1";
// A component placed on page 7 before the device -K5 (line 215).
const std::string kBeforeK5 = "850 6800,2800,0,1,5,0\r\n";
const std::string kNewPlace = "the component at DEMO line 215, page 7/A1/L1";
Row newComponent(const char* name, const std::string& withValue, const std::string& without, const std::string& message,
                 int messages)
{
    return {name, "DEMO.ZEF", kBeforeK5, withValue + kBeforeK5, without + kBeforeK5, message, countsLine(messages)};
}
// The text that names a value of the record, its line and its owner's place.
std::string named(int line, int record, const std::string& what, const std::string& owner,
                  const std::string& why = kNoPlace)
{
    return "message: DEMO line " + std::to_string(line) + ": Record " + std::to_string(record) + " holds " + what +
           " of " + owner + why;
}

std::vector<Row> deviceAndBoxRows()
{
    const std::string macroBox = "850 10000,2000,0,0,-19,0\r\n101 1200,800,7,0,0,0,0\r\n";
    const std::string groupBox = "850 10000,2000,0,0,-105,0\r\n201000 4,0,0,\r\n";
    const std::string cableBox = "850 10000,2000,0,0,-22,0\r\n101 1200,800,7,0,0,0,0\r\n";
    const std::string endTerminal = "850 10000,2000,0,0,-288,0\r\n853 =A1+L1-K9:1\r\n10 1\r\n";
    const std::string plcPoint = "850 10000,2000,0,0,-301,0\r\n853 =A1+L1-A2:I1.0\r\n10 I1.0\r\n93 1\r\n";
    const std::string graphicalBox = "850 10000,2000,0,254,-10,0\r\n";
    const std::string graphicalBoxSize = "101 1200,800,7,0,0,0,0\r\n";
    const std::string article = "16 QX-100,1,,,0,,Spare part\r\n";
    const std::string articleShown = "the article 'QX-100,1,,,0,Spare part'";
    const std::string supplyPoint = "the component at DEMO line 208, page 7/A1/L1, device =A1+L1-A1";
    const std::string cardPoint = "the component at DEMO line 226, page 7/A1/L1, device =A1+L1-A2";
    return {
        // Articles of boxes that make no function, of a -22 box off a cable-layout page, and of
        // device end terminals.
        {"ArticleOfALocationBox", "DEMO.ZEF", "101 3200,2400,7,0,0,0,2\r\n", "101 3200,2400,7,0,0,0,2\r\n" + article,
         "", named(215, 16, articleShown, "the component at DEMO line 211, page 7/A1/L1, device +L2"), countsLine(1)},
        newComponent("ArticleOfAMacroBox", macroBox + article, macroBox, named(217, 16, articleShown, kNewPlace), 1),
        newComponent("ArticleOfAGroupBox", groupBox + article, groupBox, named(217, 16, articleShown, kNewPlace), 1),
        newComponent("ArticleOfABoxOffACableLayout", cableBox + article, cableBox,
                     named(217, 16, articleShown, kNewPlace,
                           "; a -22 box gives its articles to the cable of its cable-layout page, and this page is "
                           "the layout of no cable, so it is not converted."),
                     1),
        newComponent("ArticleOfADeviceEndTerminal", endTerminal + article, endTerminal,
                     named(218, 16, articleShown, kNewPlace + ", device =A1+L1-K9"), 1),
        {"ArticleOfAPlcCardPoint", "DEMO.ZEF", "92 Start button\r\n", "92 Start button\r\n" + article, "",
         named(232, 16, articleShown, cardPoint), countsLine(1)},
        {"ArticleOfAPotentialPoint", "DEMO.ZEF", "10 PE\r\n", "10 PE\r\n" + article, "",
         named(240, 16, articleShown, "the component at DEMO line 238, page 7/A1/L1"), countsLine(1)},
        // Device tags of boxes that make no function, and of a graphical box that the finishing
        // replaces by its graphics.
        newComponent("DeviceTagOfAMacroBox", macroBox + "853 =A1+L1-M1\r\n", macroBox,
                     named(217, 853, "the device tag '=A1+L1-M1'", kNewPlace), 1),
        newComponent("DeviceTagOfAGroupBox", groupBox + "10 -G1\r\n", groupBox,
                     named(217, 10, "the device tag '-G1'", kNewPlace), 1),
        newComponent("DeviceTagOfAGraphicalBox", graphicalBox + "853 =A1+L1-A5\r\n" + graphicalBoxSize,
                     graphicalBox + graphicalBoxSize,
                     named(216, 853, "the device tag '=A1+L1-A5'", kNewPlace + ", device =A1+L1-A5",
                           "; the finishing replaced this graphical box by the graphics it draws, so it is not "
                           "converted."),
                     1),
        // PLC data where the kind of component has no place for it.
        {"PlcTextsOfABlackBox", "DEMO.ZEF", kBlackBox, kBlackBox + "360006 CPU 1215C\r\n360031 Rack 1\r\n", "",
         named(207, 360006, "the PLC text 'CPU 1215C'", kBlackBoxPlace), countsLine(2)},
        {"PlcDataOfADeviceEndTerminal", "DEMO.ZEF", "10 L+\r\n",
         "10 L+\r\n92 Supply\r\n27 DI:1\r\n360007 24 V feed\r\n997019 Supply in\r\n", "",
         named(213, 360007, "the description '24 V feed'", supplyPoint), countsLine(4)},
        newComponent("CardTextAndDescriptionOfAPlcPoint", plcPoint + "27 DI:1\r\n360007 Limit switch\r\n", plcPoint,
                     named(219, 27, "the card text 'DI:1'", kNewPlace + ", device =A1+L1-A2"), 2),
        {"AddressOfAPlcCardPointWithAPlcText", "DEMO.ZEF", "92 Start button\r\n",
         "92 Start button\r\n997021 Start input\r\n", "", named(232, 997021, "the PLC text 'Start input'", cardPoint),
         countsLine(1)},
        // Plug types that make no templates: one the catalogue lacks (the reference's plug has an
        // empty type), and one of a terminal that makes no plug. The first leaves the project's own
        // plug definition X9 to no plug: it is named too (a second message).
        {"PlugTypeTheCatalogueLacks", "DEMO.ZEF", "108000 X9\r\n", "108000 X7\r\n", "108000 \r\n",
         named(190, 108000, "the plug type 'X7'", "the component at DEMO line 187, page 6/A1/L1, device =A1+L1-X9"),
         countsLine(2)},
        {"PlugTypeOfATerminalWithoutItsPlug", "DEMO.ZEF", "10 -X1:2\r\n100 0,0,0\r\n",
         "10 -X1:2\r\n100 0,0,0\r\n108000 X9\r\n", "",
         named(182, 108000, "the plug type 'X9'", "the component at DEMO line 178, page 6/A1/L1, device =A1+L1-X1"),
         countsLine(1)},
        // The placed-symbol flag of a box and the names of a device end terminal.
        {"PlacedSymbolFlagOfABlackBox", "DEMO.ZEF", kBlackBox, kBlackBox + "95 1\r\n", "",
         named(207, 95, "the value '1'", kBlackBoxPlace), countsLine(1)},
        {"NamesOfADeviceEndTerminal", "DEMO.ZEF", "10 L+\r\n", "10 L+\r\n851 1,2\r\n", "",
         named(211, 851, "the names '1,2'", supplyPoint), countsLine(1)},
        // A terminal whose type gives it no two connection points: the internal check stays, and
        // the terminal's place and what of the old project gives the count are named. Both projects
        // hold the terminal of that type.
        {"ConnectionPointsOfATerminal", "DEMO.ZEF", "850 2400,6000,0,100,1,0\r\n", "850 2400,6000,0,140,1,0\r\n",
         "850 2400,6000,0,140,1,0\r\n",
         "message: DEMO line 178, page 6/A1/L1, device =A1+L1-X1: the terminal or pin has 0 connection points in place "
         "of two (component type 140, no function definition, symbol 1 of the symbol file DEMOSYM); its connection "
         "points are left as they are.",
         countsLine(1, 1)},
    };
}

// Values of a macro's components that the macro has no place for: the description and the texts
// 12 to 17 of an article (a macro has no project article), and what a graphical box (-10 of type
// 254) wrote onto itself before the macro replaced it by the graphics it draws. Named as in a
// project; the macro's messages line counts them beside its own warnings.
std::vector<Row> macroRows()
{
    const std::string coil = "10 -K1\r\n";
    const std::string coilPlace = "the component at DEMO line 13, page 12, device -K1";
    const std::string box = "850 3600,800,0,254,-10,0\r\n";
    const std::string boxSize = "101 1200,800,7,0,0,0,0\r\n";
    const std::string beforeTexts = "850 800,2800,0,0,-999,0\r\n";
    const std::string boxPlace = "the component at DEMO line 22, page 12";
    const std::string replaced =
        "; the finishing replaced this graphical box by the graphics it draws, so it is not converted.";
    const auto counts = [](int messages) {
        return "messages: 0 fatal errors, 0 errors, 3 warnings, " + std::to_string(messages) +
               " messages, 0 questions, 0 internal checks";
    };
    return {
        {"DescriptionOfAnArticle", "DEMO.M1", coil, coil + "16 QX-100,1,,,0,,Contactor 3RT\r\n",
         coil + "16 QX-100,1,,,0,,\r\n",
         "message: DEMO line 16: Record 16 holds the description 'Contactor 3RT' of " + coilPlace + kNoPlace,
         counts(1)},
        {"FirstTextOfAnArticle", "DEMO.M1", coil, coil + "16 QX-100,1,,,0,,,,,,,,Coil 24 V\r\n",
         coil + "16 QX-100,1\r\n",
         "message: DEMO line 16: Record 16 holds the field 12 'Coil 24 V' of " + coilPlace + kNoPlace, counts(1)},
        {"LastTextOfAnArticle", "DEMO.M1", coil, coil + "16 QX-100,1,,,0,,,,,,,,,,,,,Spare\r\n",
         coil + "16 QX-100,1\r\n",
         "message: DEMO line 16: Record 16 holds the field 17 'Spare' of " + coilPlace + kNoPlace, counts(1)},
        {"DeviceTagOfAGraphicalBox", "DEMO.M1", beforeTexts, box + "853 =A1+L1-A5\r\n" + boxSize + beforeTexts,
         box + boxSize + beforeTexts,
         "message: DEMO line 23: Record 853 holds the device tag '=A1+L1-A5' of " + boxPlace + ", device =A1+L1-A5" +
             replaced,
         counts(1)},
        {"TextOfAGraphicalBox", "DEMO.M1", beforeTexts, box + boxSize + "13 Feed check\r\n" + beforeTexts,
         box + boxSize + beforeTexts,
         "message: DEMO line 24: Record 13 holds the function text 'Feed check' of " + boxPlace + replaced, counts(1)},
        {"ArticleOfAGraphicalBox", "DEMO.M1", beforeTexts, box + boxSize + "16 QX-100,1\r\n" + beforeTexts,
         box + boxSize + beforeTexts,
         "message: DEMO line 24: Record 16 holds the article 'QX-100,1' of " + boxPlace + replaced, counts(1)},
    };
}

class UnconvertedRecordsHost : public ::testing::TestWithParam<Row> {};

TEST_P(UnconvertedRecordsHost, AreNamedOrStaySilentAndAddNothing)
{
    const Row& row = GetParam();
    // A row that changes the demo macro adds it to the project; its counts are the macro's.
    const DemoImport import = std::string(row.file) == "DEMO.M1" ? importDemoAndMacro : importDemoProject;
    const DemoPair pair = importReferenceAndChanged(
        workDir(row.name), row.file, row.anchor, row.changed,
        row.reference.empty() ? std::nullopt : std::optional<std::string>(row.reference), import);
    ASSERT_EQ(pair.problem, "");
    const ImportedDemo& expected = pair.reference;
    const ImportedDemo& actual = pair.changed;
    // A record that is not converted is a message: the import succeeds all the same.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_TRUE(contains(actual.run.out, row.counts)) << actual.run.out;
    if (row.message.empty()) {
        EXPECT_FALSE(contains(actual.run.err, "not converted")) << actual.run.err;
        EXPECT_FALSE(contains(actual.run.err, "not given")) << actual.run.err;
    } else {
        EXPECT_EQ(occurrences(actual.run.err, row.message + "\n"), 1u) << actual.run.err;
    }
    // Nothing more is written: the new project is the reference's.
    EXPECT_EQ(firstDifference(expected, actual), "");
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// Values that their component writes, where a kind of the same class leaves them: the articles of
// a connection definition line go onto the first connection definition point on it, and the
// connection-point names of a device whose symbol variant names its points by their place (variant
// 0) are written each to the point of its place, a third name of a two-point coil too. Nothing more
// is named than for the plain demo (the same messages line, no message with the value), and the
// new project holds the value the plain demo does not.
struct WrittenRow {
    const char* name;
    std::string anchor;
    std::string changed;
    std::string written; // a text of the new project that the value made
    std::string value;   // the value as the old file holds it
};

void PrintTo(const WrittenRow& row, std::ostream* out) { *out << row.name; }

class WrittenRecordsHost : public ::testing::TestWithParam<WrittenRow> {};

TEST_P(WrittenRecordsHost, AreWrittenAndNotNamed)
{
    const WrittenRow& row = GetParam();
    const DemoPair pair = importReferenceAndChanged(workDir(row.name), "DEMO.ZEF", row.anchor, row.changed,
                                                    std::nullopt, importDemoProject);
    ASSERT_EQ(pair.problem, "");
    const ImportedDemo& plain = pair.reference;
    const ImportedDemo& actual = pair.changed;
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    auto messagesLine = [](const std::string& out) {
        const std::size_t at = out.find("messages: ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_NE(messagesLine(plain.run.out), "");
    EXPECT_EQ(messagesLine(actual.run.out), messagesLine(plain.run.out));
    EXPECT_FALSE(contains(actual.run.err, row.value)) << actual.run.err;
    auto holds = [&row](const ImportedDemo& imported) {
        for (const auto& file : imported.files)
            if (contains(file.second, row.written))
                return true;
        return false;
    };
    EXPECT_FALSE(holds(plain));
    EXPECT_TRUE(holds(actual));
}

std::string writtenRowName(const ::testing::TestParamInfo<WrittenRow>& info) { return info.param.name; }

const std::vector<WrittenRow> kWrittenRows = {
    {"ArticleOfALineOnAPoint", "103003 BK\r\n", "103003 BK\r\n16 CL-100,1\r\n", "CL-100", "'CL-100"},
    {"ThirdNameOfACoilOnVariant0", "851 A1,A2\r\n", "851 A1,A2,A9\r\n", "\"A9\"", "A1,A2,A9"},
};

INSTANTIATE_TEST_SUITE_P(PlacedSymbols, WrittenRecordsHost, ::testing::ValuesIn(kWrittenRows), writtenRowName);

// A record between a macro's start and its first component is not converted: the macro takes
// only its head records. The macro page is the one the plain macro gives.
TEST(UnconvertedRecordsOfAMacroHost, AreNamedAndAddNothing)
{
    const DemoPair pair = importReferenceAndChanged(workDir("Macro"), "DEMO.M1", "600 12\r\n",
                                                    "600 12\r\n919 Spare\r\n", std::nullopt, importDemoAndMacro);
    ASSERT_EQ(pair.problem, "");
    const ImportedDemo& expected = pair.reference;
    const ImportedDemo& actual = pair.changed;
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    EXPECT_EQ(occurrences(actual.run.err, "message: DEMO line 9: Record 919 holds the value 'Spare' of the macro DEMO "
                                          "(12); a macro before its first component does not take this record, so it "
                                          "is not converted.\n"),
              1u)
        << actual.run.err;
    // The macro's own warnings stay; the record adds one message.
    EXPECT_TRUE(contains(actual.run.out, "messages: 0 fatal errors, 0 errors, 3 warnings, 1 messages,"))
        << actual.run.out;
    EXPECT_EQ(firstDifference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(Named, UnconvertedRecordsHost, ::testing::ValuesIn(namedRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Silent, UnconvertedRecordsHost, ::testing::ValuesIn(silentRows()), rowName);
INSTANTIATE_TEST_SUITE_P(ConnectionPointNames, UnconvertedRecordsHost, ::testing::ValuesIn(nameRows()), rowName);
INSTANTIATE_TEST_SUITE_P(PlacedSymbols, UnconvertedRecordsHost, ::testing::ValuesIn(placedSymbolRows()), rowName);
INSTANTIATE_TEST_SUITE_P(DevicesAndBoxes, UnconvertedRecordsHost, ::testing::ValuesIn(deviceAndBoxRows()), rowName);
INSTANTIATE_TEST_SUITE_P(Macros, UnconvertedRecordsHost, ::testing::ValuesIn(macroRows()), rowName);

} // namespace
