// The parameters of the old project parameter file projekt.v5s.
//
// projekt.v5s (see the demo's) is a text file of exchange records, one record per parameter: the
// record number is the parameter number and the first field its value. Its first line is the version
// record "1200 <version>" (a version above 5700 ends the reading there). The file is read from the
// project's folder (else from the station's settings folder) before the project is imported; the
// parameters are read by number while the project is imported and converted into the settings of the
// new project at its start.
//
// A record row is one parameter: its number is the parameter number, its fields the kind of its value
// (n a whole number, r a number with a fraction, t a text, f a file the fixture holds, =X a code the
// parameter's conversion knows, chosen so that it means something else than the parameter's
// absence); its "before" names the parameters it reads along, and what the project must hold for
// the parameter to apply: lines "ZEF R" add the record R at the end of the demo's exchange file,
// lines "HEAD R" before its first page, a line "DROP L" takes the line L out of it, a line
// "WITHOUT F" takes the file F out of the project's folder, lines "FILE F L" write the file F of
// those lines L into it, and a line "BASE S P,P..." has symbol S of the host's base symbols show
// texts of the properties P (the stand-in holds no contents of the base symbols). Each case is held against the same
// files without the parameter, so that a parameter whose value acts changes what the import makes. The matrix writes
// the demo's projekt.v5s and adds the record at its end. The first member is the demo project as it is (a fluid
// project, as the wire-numbering parameters need); the second writes a mark into each number field (a row without one
// is the first member's only).
#include "MatrixTables.h"

// A page of the project with a PLC card -A3 and one connection point on it, of the symbol given
// (its orientation chooses the parameter of its text format).
#define PLC_CARD_POINT(symbol)                                                                                         \
    "ZEF 901 10\nZEF 902 1\nZEF 903 Matrix PLC page\nZEF 909 2\nZEF 850 2000,5600,0,0,-13,0\nZEF 853 =A1+L1-A3\n"      \
    "ZEF 10 -A3\nZEF 101 4000,2000,7,0,0,0,0\nZEF 850 2400,6000,0,0," symbol ",0\nZEF 853 =A1+L1-A3:I1.0\n"            \
    "ZEF 10 I1.0\nZEF 93 1\nZEF 27 DI:1"
// The base symbol of PLC card points (40) shows the PLC text and the comment, as the host's does.
#define PLC_CARD_TEXTS "BASE 40 20402,20031"
// A connection designation whose text begins with the character of a variable kind.
#define DESIGNATION(kind) "ZEF 850 2000,8000,0,0,-200,0\nZEF 117 0,2,0,1," kind "W9"

// A report page of the old type given whose parameter set MXSET (a file of the extension given)
// sorts by value 14, the sort a set of the project's parameter keeps apart.
#define SET_REPORT(type, extension)                                                                                    \
    "FILE MXSET." extension " 1200 4001\nFILE MXSET." extension " 1005 14\nZEF 901 10\nZEF 902 " type                  \
    "\nZEF 903 Matrix report\nZEF 909 2\nZEF 910 MATRIX\nZEF 924 MXSET:1"

// A device whose tag has a second part (K9), the part the sensor/actor check reads.
#define IDENTIFIED_DEVICE "ZEF 850 6800,2800,0,1,5,0\nZEF 853 =A1+L1-A9-K9\nZEF 10 -A9-K9\nZEF 851 A1,A2"

namespace matrix {

const Family& parameterFamily()
{
    static const Family family{
        "parameter",
        {
            {5700, 0, "",
             "the demo's projekt.v5s (version 5700) beside the demo project, which holds a fluid-power device"},
            {5700, 1, "",
             "as the first, with a mark in every number field of the parameter: a value that is no number is named, "
             "and "
             "the setting keeps what it has when the parameter is missing"},
        },
        {
            {1200, "=5700", "",
             "version record: read first; a version above 5700 ends the reading (the mapping list is read all the "
             "same)"},
            {940, "t", "",
             "a field separator record: a parameter file does not act on it and keeps it as parameter 940"},
            {1312, "n,n", "", "cross-section of preselected cables: two fields are joined with a comma (2,5)"},
            {1366, "n,n", "",
             "default wire cross-section of all crafts: two fields joined with a comma, a unit may follow the number"},
            {2195, "n", "",
             "a colour code: 0, 1 and 2 become Black, Gray and White (written to the setting the company mapping "
             "names)"},
            {1268, "n", "", "a code 1 to 4 becomes 2, 2.5, 4 or 5 (written to the setting the company mapping names)"},
            {1460, "=E", "1476 Z", "language of the project (a language letter); stands in for an empty language list"},
            {1461, "=E", "", "language 1 of the project (a language letter, turned into a language name)"},
            {1460, "=Q", "1476 Z", "language of the project: a letter the language tool does not convert"},
            {1461, "=Q", "", "language 1 of the project: a letter the language tool does not convert"},
            {1462, "=E", "", "language 2 of the project (a language letter, turned into a language name)"},
            {1463, "=E", "", "language 3 of the project (a language letter, turned into a language name)"},
            {1464, "=E", "", "language 4 of the project (a language letter, turned into a language name)"},
            {1465, "=E", "", "language 5 of the project (a language letter, turned into a language name)"},
            {1466, "=E", "", "language 6 of the project (a language letter, turned into a language name)"},
            {1467, "=E", "", "language 7 of the project (a language letter, turned into a language name)"},
            {1468, "=E", "", "language 8 of the project (a language letter, turned into a language name)"},
            {1469, "=E", "", "language 9 of the project (a language letter, turned into a language name)"},
            {1470, "=E", "", "language 10 of the project (a language letter, turned into a language name)"},
            {1471, "=E", "", "language 11 of the project (a language letter, turned into a language name)"},
            {1472, "=E", "", "language 12 of the project (a language letter, turned into a language name)"},
            {1473, "=E", "", "language 13 of the project (a language letter, turned into a language name)"},
            {1474, "=E", "", "language 14 of the project (a language letter, turned into a language name)"},
            {1475, "=E", "",
             "language 15 of the project (a language letter, turned into a language name); hands the list of 1461 to "
             "1475 over"},
            {1476, "=DE", "",
             "languages of the project as letters, each turned into a language name; cut into pieces of five "
             "characters"},
            {1203, "n", "", "plot-frame number (the built-in frames stand in for missing frame parameters)"},
            {1229,
             "r",
             "",
             "a plot-frame value in old units (the frame writes it plus 3 as property 12060)",
             {Lands{0, "DMFrame", "12060.0"}.scaled(0.025, 3)}},
            {1266,
             "r",
             "",
             "scale of the plot frame and the forms, in old units; also the distance of contact images",
             {Lands{0, "DMFrame", "12061.0"}.scaled(0.025)}},
            {1267, "n", "",
             "frame value 0, 1 or 2; also the side of contact images and bits of the contactor display mask"},
            {1204, "n", "",
             "plot-frame orientation (1 gives column letters); page numbering: 0 and 2 consecutive, other values by "
             "path"},
            {1683, "r", "", "width of the first plot-frame column"},
            {1684, "r", "", "width of the further plot-frame columns"},
            {1685,
             "n",
             "",
             "a plot-frame value (frame property 12025, or 12026 with divisions along the height; 0 is none)",
             {Lands{0, "DMFrame", "12025.0"}.without({"0"})}},
            {1686,
             "n",
             "",
             "a plot-frame value (frame property 12029; 0 is none)",
             {Lands{0, "DMFrame", "12029.0"}.without({"0"})}},
            {1930, "n", "", "with frame 99, 0 lets the page width decide the number of columns"},
            {1687, "n", "", "number of plot-frame columns"},
            {1688, "n", "", "number of plot-frame rows (divisions along the height)"},
            {1271, "n", "", "a plot-frame count (0 counts as 1)"},
            {1595, "r", "", "row height of the plot frame, in old units"},
            {1215, "=2", "",
             "plot-frame layout (2: divisions along the height); 0 allows the norm conversion; 2 also sizes the "
             "contact-image table"},
            {1201, "f", "ZEF 901 10\nZEF 902 1\nZEF 903 Matrix page\nZEF 909 2\nZEF 923 0",
             "default plot frame of the project (a plot frame)"},
            {1225, "r", "", "x of the offset of terminal texts in symbols, in mm"},
            {1226, "r", "", "y of the offset of terminal texts in symbols, in mm"},
            {1228, "r", "", "page height of logical macros, in old units"},
            {1244, "n", "", "text size code by which shortened device tags move"},
            {1273, "n", "", "text size of PLC card texts"},
            {1433, "t", "", "format of PLC card texts pointing right"},
            {1436, "t", PLC_CARD_POINT("-320"), "format of PLC card texts pointing left"},
            {1437, "t", "", "format of PLC card texts pointing down"},
            {1438, "t", PLC_CARD_POINT("-323"), "format of PLC card texts pointing up"},
            {1716, "=1", "1433 5C\n" PLC_CARD_POINT("-321") "\nZEF 12 Matrix text\n" PLC_CARD_TEXTS,
             "how PLC card texts show the displayed languages"},
            {1279, "n", "", "device tags nested (1 for yes)"},
            {1280, "n", "", "terminal and plug device tags nested (1 for yes)"},
            {1281, "n", "", "location boxes nested (1 for yes)"},
            {1283, "=1", "ZEF 850 4000,4000,0,151,21,0\nZEF 853 =A1+L1-Q151\nZEF 10 -Q151\nZEF 851 1,2",
             "property texts of contacts of type 151 laid out as those of 154 (1 for yes)"},
            {1292, "n", "", "box frames with a margin of 4 mm instead of 3.2 (1 for yes)"},
            {1894, "=1", PLC_CARD_TEXTS, "device end terminals switch to local property texts (1 for yes)"},
            {1647, "=30", "", "structure of fluid-power device tags (30, 31 and 128 have their own)"},
            {1307, "n", "",
             "cable name format; also the cable numbering format (1, 3, 5, 7 give 2; 2, 4, 6, 8 give 3)"},
            {1308, "g",
             "1307 D\nZEF 850 2000,6000,0,0,-93,0\nZEF 853 =A1+L1-W3\nZEF 109004 3\nZEF 109 "
             "4000,0,7,0,0,0,0,-80,0,3,0,0",
             "cable code"},
            {1309, "t", "", "separator between the source and destination of cables"},
            {1318, "n", "", "a form setting of terminal diagrams (form property 13029; 4 when missing)"},
            {1319, "n", "", "a form setting of terminal diagrams (2 minus it is form property 13027)"},
            {1326, "t", "WITHOUT KABEL.KLB",
             "name of the cable catalogue (without .KLB), read when KABEL.KLB is missing"},
            {1333, "t", "WITHOUT STECKER.KLS",
             "name of the plug catalogue (without .KLS), read when STECKER.KLS is missing"},
            {1353, "t",
             "HEAD 997036 MX-CONTACTOR,Matrix contactor,1,B,,<>\nHEAD 997037 13,5,0,13,14\nZEF 850 "
             "6800,2800,0,1,5,0\nZEF 853 =A1+L1-K9\nZEF 10 -K9\nZEF 851 A1,A2\nZEF 16 MX-CONTACTOR,1,,,0,,Matrix "
             "contactor",
             "standard contactor symbol file"},
            {1448, "=1", "1452 K\n" IDENTIFIED_DEVICE, "switches the sensor/actor check on (1 for yes)"},
            {1452, "=K", "1448 1\n" IDENTIFIED_DEVICE, "sensor codes of the sensor/actor check"},
            {1453, "=K", "1448 1\n" IDENTIFIED_DEVICE, "actor codes of the sensor/actor check"},
            {1745, "=MXSET", SET_REPORT("7", "LGO_"), "name of the parameter set of the reports of type 22"},
            {1748, "=MXSET", SET_REPORT("19", "LGU_"), "name of the parameter set of the reports of type 30"},
            {1388, "f", "",
             "form of the reports of document type 22 (old type 7): the form of that name is imported (a form)"},
            {1391, "f", "",
             "form of the reports of document type 30 (old type 19): the form of that name is imported (a form)"},
            {1389, "f", "",
             "form of the reports of document type 13 (old type 8): the form of that name is imported (a form)"},
            {1480, "f", "",
             "form of the reports of document type 14 (old type 10): the form of that name is imported (a form)"},
            {1382, "f", "",
             "form of the reports of document type 9 (old type 3): the form of that name is imported (a form); also "
             "the plug-diagram form name and the setting the company mapping names"},
            {1383, "f", "",
             "form of the reports of document type 11 (old type 6): the form of that name is imported (a form)"},
            {1384, "f", "",
             "form of the reports of document type 15 (old type 16): the form of that name is imported (a form)"},
            {1385, "f", "",
             "form of the reports of document type 23 (old type 16): the form of that name is imported (a form)"},
            {1386, "f", "",
             "form of the reports of document type 21 (old type 13): the form of that name is imported (a form)"},
            {1387, "f", "",
             "form of the reports of document type 10 (old type 5): the form of that name is imported (a form); its "
             "mapped name is the form name of terminal and plug connection diagrams"},
            {1390, "f", "",
             "form of the reports of document type 12 (old type 4): the form of that name is imported (a form)"},
            {1616, "f", "",
             "form of the reports of document type 19 (old type 23): the form of that name is imported (a form)"},
            {1698, "f", "",
             "form of the reports of document type 31 (old type 24): the form of that name is imported (a form)"},
            {1704, "f", "",
             "form of the reports of document type 35 (old type 25): the form of that name is imported (a form)"},
            {1755, "f", "",
             "form of the reports of document type 25 (old type 28): the form of that name is imported (a form); its "
             "mapped name is the form name of device connection diagrams"},
            {1671, "t", DESIGNATION("\x01"), "name of variable kind 1 of connection data"},
            {1789, "t", DESIGNATION("\x03"), "name of variable kind 3 of connection data"},
            {1803, "t", DESIGNATION("\x05"), "name of variable kind 5 of connection data"},
            {1670, "t", DESIGNATION("\x07"), "name of variable kind 7 of connection data"},
            {1673, "t", DESIGNATION("\x08"), "name of variable kind 8 of connection data"},
            {1794, "t", DESIGNATION("\x0e"), "name of variable kind 14 of connection data"},
            {1672, "t", DESIGNATION("\x10"), "name of variable kind 16 of connection data"},
            {1800, "t", DESIGNATION("\x12"), "name of variable kind 18 of connection data"},
            {1781, "t", DESIGNATION("\x13"), "name of variable kind 19 of connection data"},
            {1786, "t", DESIGNATION("\x14"), "name of variable kind 20 of connection data"},
            {1797, "t", DESIGNATION("\x15"), "name of variable kind 21 of connection data"},
            {1776, "t", DESIGNATION("\x16"), "name of variable kind 22 of connection data"},
            {1212, "=NO NC", "",
             "contact-image table headings of normally open and normally closed contacts (two words); also the "
             "cross-reference prefixes"},
            {1212, "g", "", "contact-image table headings of one word only, where two are read"},
            {1210, "=K", "",
             "contactor display: its first letter (A, B, K, L, M, T) chooses the contact-image display mask"},
            {1368, "=1", "1210 M", "contactor display: bit 2 (1) or bit 19 (2) of the mask"},
            {1369, "n", "1210 M\n1368 1", "contactor display: bits 22 and 23 of the mask"},
            {1372, "=1", "1210 M", "contactor display: bit 20 (1) or bit 21 (2) of the mask"},
            {1373, "n", "1210 M\n1372 1", "contactor display: bits 3 and 24 of the mask"},
            {1270, "n", "", "height of the contact-image table, in old units"},
            {1211, "=S", "", "S: no cross references to the same page"},
            {1213, "n", "", "0: one cross reference per placement type; 2: blocks not as rows"},
            {1214, "n", "1213 1", "number of cross references in a block"},
            {1218, "n", "", "1: interruption points show their destination"},
            {1219, "n", "",
             "cross-reference blocks of interruption points as rows (0 or 1); 0 also leaves potential arrows unsorted"},
            {1220, "n", "1219 2", "number of cross references in a block of interruption points"},
            {1272, "n", "", "1: a further cross-reference column in circuits"},
            {1435, "n", "", "PLC pair cross references in circuits and PLC overviews (0, 1 or other)"},
            {1689, "n", "", "cross-reference display in circuits and single-line circuits (1 to 3)"},
            {1315, "=0", "", "0: same blocks suppressed in terminal, plug and cable reports"},
            {1379, "=0", "", "0: same blocks suppressed in connection lists"},
            {1657, "=0", "", "0: same blocks suppressed in device and parts lists"},
            {1393, "n", "", "1: child pages in terminal, plug and cable reports"},
            {1392, "=A", "", "child-page character of terminal, plug and cable reports (A, a or other)"},
            {1482, "=A", "", "child-page character of tables of contents (A, a or other)"},
            {1701, "=A", "", "child-page character of structure overviews (A, a or other)"},
            {1707, "=A", "", "child-page character of revision overviews (A, a or other)"},
            {1761, "t", "", "no setting of the new project takes it: named as not converted"},
            {1485, "n", "", "kind of output of tables of contents (1 to 7)"},
            {1397, "=1", "DROP 924 X1:terminals", "kind of output of terminal and plug diagrams (1 or 2)"},
            {1712, "=1",
             "DROP 924 X1:terminals\nZEF 901 10\nZEF 902 16\nZEF 903 Matrix strip overview\nZEF 909 2\nZEF 910 MATRIX",
             "kind of output of terminal-strip and plug overviews (1)"},
            {1714, "n", "", "kind of output of cable overviews (1)"},
            {1620, "n", "", "kind of output of interconnection and cable connection diagrams (1 to 3)"},
            {1756, "n", "", "kind of output of device connection diagrams (1 or 2)"},
            {1713, "n", "", "kind of output of connection lists (1)"},
            {1305,
             "t",
             "",
             "function-text replacement: J off, N on with an empty text, any other text is the replacement",
             {{0, "setting", "FormGeneratorGui.Common.FuncTextReplaceString"}}},
            {1303, "t", "", "shield name of cables (the shorter of 1303 and 1304)"},
            {1304, "t", "", "shield name of cables (the shorter of 1303 and 1304)"},
            {1321, "n", "", "cable numbering: first plug connected (not 0)"},
            {1682, "=(", "", "cable numbering: source and destination in brackets, ( or ["},
            {1310, "t", "", "preselected cable type"},
            {1311, "n", "", "wires of a preselected cable; also the most wires of a sub-cable"},
            {1313, "n", "", "reserve wires of cables, in percent"},
            {1314, "n", "", "least wire count for a reserve"},
            {1320, "n", "", "only manual cables are created (1 for yes)"},
            {1324, "n", "", "unit of cable lengths (a digit)"},
            {1325, "n", "", "unit of wire cross-sections (a digit)"},
            {1365, "t", "", "default wire number of all crafts"},
            {1295, "n", "", "1: connection names turned, project configuration 1"},
            {1223, "n", "", "written to the setting the company mapping names: 0 gives 1, 1 gives 2, others 3"},
            {1227, "n", "", "precision of measure values (a digit 0 to 3)"},
            {1691, "n", "", "unit of measure values (not 0: unit 7)"},
            {1247, "n", "", "text size of layer 440"},
            {1252, "n", "", "text size of layer 442; not 0 also lets 1217 show layer 422"},
            {1260, "n", "1254 1", "layer 500 visible (1 for yes, with 1254 not 0)"},
            {1261, "n", "1254 1", "layer 504 visible (1 for yes, with 1254 not 0)"},
            {1262, "n", "1254 1", "layer 501 visible (1 for yes, with 1254 not 0)"},
            {1263, "n", "1254 1", "layer 502 visible (1 for yes, with 1254 not 0)"},
            {1264, "n", "1254 1", "layer 503 visible (1 for yes, with 1254 not 0)"},
            {1216, "n", "1253 1", "layer 403 visible (1 for yes, with 1253 not 0)"},
            {1217, "n", "1252 1", "layer 422 visible (1 for yes, with 1252 not 0)"},
            {1441, "n", "1276 1", "layer 425 visible (1 for yes, with 1276 not 0)"},
            {1442, "n", "1276 1", "layer 429 visible (1 for yes, with 1276 not 0)"},
            {1253, "n", "1216 1", "switch read with 1216 (not 0: layer 403 may show)"},
            {1254, "n", "1260 1", "switch read with 1260 to 1264 (not 0: the layers may show)"},
            {1276, "n", "1441 1", "switch read with 1441 and 1442 (not 0: the layers may show)"},
            {1513, "n", "", "device-tag check of the structure: letters allowed (not 0)"},
            {1515, "n", "", "device-tag check of the structure: own characters allowed (not 0)"},
            {1516,
             "t",
             "",
             "device-tag check of the structure: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Hierarchy.UserCharacters"}}},
            {1517, "n", "", "device-tag check of electrical device tags: letters allowed"},
            {1519, "n", "", "device-tag check of electrical device tags: own characters allowed (not 0)"},
            {1520,
             "t",
             "",
             "device-tag check of electrical device tags: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Electrical.DeviceTag.UserCharacters"}}},
            {1521, "n", "", "device-tag check of electrical counters: letters allowed (not 0)"},
            {1522, "n", "", "device-tag check of electrical counters: special characters allowed (not 0)"},
            {1662, "n", "",
             "device-tag check of fluid-power device tags: letters allowed; the check is on in a fluid project"},
            {1719, "n", "", "device-tag check of fluid-power device tags: own characters allowed (not 0)"},
            {1720,
             "t",
             "",
             "device-tag check of fluid-power device tags: own characters",
             {{0, "setting", "XDtcDeviceTagCheck.Fluid.DeviceTag.UserCharacters"}}},
            {1721, "n", "", "device-tag check of fluid-power counters: letters allowed (not 0)"},
            {1722, "n", "", "device-tag check of fluid-power counters: special characters allowed (not 0)"},
            {1900, "t", "1775 2\n1897 /",
             "wire-numbering prefix of hydraulics: a numbering scheme of its own in a fluid project"},
            {1903, "t", "1775 2\n1897 /",
             "wire-numbering prefix of pneumatics: a numbering scheme of its own in a fluid project"},
            {1906, "t", "1775 2\n1897 /",
             "wire-numbering prefix of lubrication: a numbering scheme of its own in a fluid project"},
            {1909, "t", "1775 2\n1897 /",
             "wire-numbering prefix of cooling: a numbering scheme of its own in a fluid project"},
            {1775, "n", "1900 H", "placing mode of the fluid wire-numbering schemes (plus 1)"},
            {1897, "t", "1900 H", "separator of the fluid wire-numbering schemes (/ and | have their own)"},
        },
    };
    return family;
}

} // namespace matrix
