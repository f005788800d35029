// Every text of the module's table of texts, filled in as its callers fill it, with the arguments
// they give: none shows an unfilled placeholder ("%1!s!", "%s", "%1"). The table below says, for
// each text, how each caller fills it; a text of the table of texts without a row here fails, so a
// new text comes with its row: {number, how it is filled, how many arguments, who shows it}.
// Every text has its name in frame/ZefMessageId.h, and every name there is a text of the table.

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOperationProgress.h"

#include <corekit/EHostLog.h>
#include <corekit/EResources.h>
#include <corekit/EString.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Picks the branch of shown() that fills a row's text, and in NoTextShowsAnUnfilledPlaceholder
// also which checks apply: NotShown is passed over, and Numbered is not asked to show each
// argument. A new kind needs its own case in shown(). Without one the text comes back as loaded,
// and any placeholder it holds is reported as unfilled.
enum class Fill {
    // The one kind that goes through the host's log. Its row needs at least one argument, and
    // exactly as many as the text's name takes. With another count nothing is raised, and shown()
    // fails on the empty log.
    Message,    // ZefMessages::tell: "%1!s!" ... "%N!s!" from N arguments
    // Filled only when the text's name takes exactly one value; otherwise the title stays as
    // loaded and its placeholder is reported.
    Title,      // a progress title of ZefOperationProgress: "%1!s!" from the name of what is imported
    // The row's count says how many placeholders are tried, not how many the text holds. A row of
    // 3 over a text with "%1!s!" alone fills that one, and the other two find nothing. A row of 0,
    // such as 1285, fills nothing, so its text must hold no placeholder.
    Numbered,   // the caller fills "%1!s!" ... "%N!s!" itself (record texts, exception texts; the reader and
                // the parameter import fill three, with empty texts for those they are not given)
    Printf,     // EString::format: "%s" from one argument
    // Shares its branch in shown() with Printf. The two are kept apart only to record which form
    // of placeholder the text holds.
    PercentOne, // the caller fills "%1" from one argument
    // Only the first argument is ever filled in, so a row of this kind has the count 1. With a
    // count of 2 the check for "<argument 2>" in the shown text would fail.
    Project,    // a project message: q7host fills "%1!s!" with the message's argument
    // Nothing is filled in, so a placeholder added to such a text makes
    // NoTextShowsAnUnfilledPlaceholder fail until its row names another kind.
    Plain,      // shown as it stands (names of schemes and crafts, texts of the symbol errors)
    // The row still counts in EveryTextHasTheCallersThatShowIt, so a text without a caller has to
    // be listed as such and cannot simply be forgotten. Its contents are not checked for
    // placeholders, since nobody would fill them.
    NotShown,   // no caller shows it
};

// One way in which one text is shown. The rows of kCallers are written in the order of these
// members, so a new member belongs at the end, or each row has to change with it.
struct Caller {
    // Not a unique key: 1002 stands in one row as a message of one argument and in another as a
    // text the reader fills with three. Each row is filled and checked on its own.
    unsigned number;
    Fill fill;
    // For Message, Printf and PercentOne this must equal the number of values in the type of the
    // text's name, because shown() compares the two and fills nothing when they differ. For
    // Numbered it may be higher than the number of placeholders in the text.
    int arguments; // the arguments (or placeholders) the caller fills
    // Read only for the trace of a failed check, where it tells apart the rows that share a
    // number.
    const char* who;
};

// How each text is shown. A number with callers that fill it differently has a row for each.
const std::vector<Caller> kCallers = {
    {123, Fill::Title, 1, "progress title of the analyse pass"},
    {124, Fill::NotShown, 0, "no caller"},
    {125, Fill::NotShown, 0, "no caller"},
    {126, Fill::Title, 1, "progress title"},
    {127, Fill::Printf, 1, "function-definition library not embedded"},
    {128, Fill::Title, 1, "progress title of the master data"},
    {129, Fill::Title, 1, "progress title of the pages"},
    {130, Fill::Title, 1, "progress title of the finishing"},
    {131, Fill::NotShown, 0, "no caller"},
    {132, Fill::Plain, 0, "progress title"},
    {133, Fill::Printf, 1, "symbol library not embedded"},
    {134, Fill::Plain, 0, "craft name"},
    {135, Fill::Plain, 0, "craft name"},
    {136, Fill::Plain, 0, "craft name"},
    {137, Fill::Plain, 0, "craft name"},
    {138, Fill::Plain, 0, "filter scheme name"},
    {501, Fill::Project, 1, "project message"},
    {502, Fill::Title, 1, "progress title of an import"},
    {503, Fill::Project, 1, "project message"},
    {504, Fill::Plain, 0, "scheme description"},
    {505, Fill::Project, 1, "project message"},
    {506, Fill::Title, 1, "progress title of reading"},
    {507, Fill::Plain, 0, "symbol error"},
    {508, Fill::Project, 1, "project message"},
    {509, Fill::Project, 1, "project message"},
    {510, Fill::PercentOne, 1, "progress title of removing master data"},
    {511, Fill::Project, 1, "project message"},
    {512, Fill::Project, 1, "project message"},
    {513, Fill::Project, 1, "project message"},
    {514, Fill::Project, 1, "project message"},
    {515, Fill::Project, 1, "project message"},
    {584, Fill::Message, 1, "failed import"},
    {585, Fill::Message, 1, "symbol file not imported"},
    {586, Fill::Message, 1, "form not imported"},
    {587, Fill::Message, 1, "plot frame not imported"},
    {588, Fill::Message, 1, "bitmap not found"},
    {589, Fill::Message, 2, "contactor definition"},
    {590, Fill::Message, 2, "contactor definition"},
    {591, Fill::Message, 5, "contactor definition"},
    {592, Fill::Message, 5, "contactor definition"},
    {593, Fill::Message, 1, "norm conversion forbidden"},
    {594, Fill::Message, 1, "analyse pass failed"},
    {595, Fill::Message, 1, "plug catalogue missing"},
    {596, Fill::Message, 1, "cable catalogue missing"},
    {597, Fill::Numbered, 1, "report form kept on the page"},
    {598, Fill::Message, 1, "strip overview"},
    {600, Fill::Numbered, 2, "form error of a symbol text"},
    {1000, Fill::Message, 1, "old exporter message"},
    {1001, Fill::Message, 1, "old exporter message"},
    {1002, Fill::Message, 1, "old exporter message, missing catalogue"},
    {1002, Fill::Numbered, 3, "reader"},
    {1003, Fill::Message, 1, "old exporter message"},
    {1004, Fill::Message, 1, "old exporter message"},
    {1004, Fill::Numbered, 1, "symbol library check"},
    {1005, Fill::Message, 1, "old exporter message"},
    {1005, Fill::Numbered, 3, "reader"},
    {1006, Fill::Message, 1, "old exporter message"},
    {1007, Fill::Message, 1, "old exporter message"},
    {1007, Fill::Numbered, 3, "reader"},
    {1008, Fill::Message, 1, "old exporter message"},
    {1008, Fill::Numbered, 3, "reader"},
    {1009, Fill::Numbered, 3, "reader"},
    {1010, Fill::Numbered, 3, "parameter import"},
    {1011, Fill::Message, 1, "old exporter message"},
    {1012, Fill::Message, 1, "old exporter message"},
    {1012, Fill::Numbered, 3, "parameter import"},
    {1013, Fill::Message, 1, "old exporter message"},
    {1013, Fill::Numbered, 3, "parameter import"},
    {1014, Fill::Message, 1, "old exporter message"},
    {1014, Fill::Numbered, 3, "parameter import"},
    {1015, Fill::Message, 1, "old exporter message"},
    {1015, Fill::Numbered, 3, "parameter import"},
    {1016, Fill::Numbered, 4, "record a component does not take"},
    {1017, Fill::Message, 1, "old exporter message"},
    {1017, Fill::Numbered, 1, "component without a class"},
    {1018, Fill::Numbered, 2, "record not converted"},
    {1019, Fill::Message, 1, "old exporter message"},
    {1020, Fill::Message, 1, "old exporter message"},
    {1030, Fill::Message, 1, "catalogue without the language tool"},
    {1030, Fill::Numbered, 3, "reader"},
    {1032, Fill::Plain, 0, "component before the form's header"},
    {1033, Fill::Message, 2, "file that cannot be read"},
    {1034, Fill::Message, 1, "file that holds nothing of its kind"},
    {1035, Fill::Numbered, 1, "read error at a line"},
    {1036, Fill::Numbered, 1, "read error at a byte"},
    {1037, Fill::Message, 2, "plug catalogue that cannot be read"},
    {1038, Fill::Message, 2, "cable catalogue that cannot be read"},
    {1041, Fill::Message, 2, "copy into the project failed"},
    {1042, Fill::Message, 1, "file name leading out of the folders"},
    {1043, Fill::Numbered, 1, "component not converted"},
    {1045, Fill::Numbered, 4, "summary of the finishing"},
    {1046, Fill::Message, 3, "marked file name on a drive"},
    {1047, Fill::Message, 2, "marked file name from the root"},
    {1048, Fill::Numbered, 1, "database of the new project not created"},
    {1049, Fill::Message, 2, "old exporter message without a text of its own"},
    {1050, Fill::Message, 1, "no parts management"},
    {1051, Fill::Message, 1, "symbol file without symbols"},
    {1052, Fill::Message, 1, "no catalogue"},
    {1053, Fill::Message, 2, "catalogue index"},
    {1054, Fill::Message, 3, "symbol file cut short"},
    {1070, Fill::Message, 1, "file without a macro"},
    {1071, Fill::Plain, 0, "component outside a macro"},
    {1072, Fill::Message, 1, "macro not imported"},
    {1073, Fill::Message, 1, "macro not finished"},
    {1074, Fill::Message, 1, "file without a form"},
    {1080, Fill::Message, 3, "terminal strip of too many terminals"},
    {1081, Fill::Numbered, 2, "name of a terminal strip without one"},
    {1100, Fill::Message, 2, "a file that changed while it was read"},
    {1101, Fill::Numbered, 2, "reason: the size changed"},
    {1102, Fill::Plain, 0, "reason: the time changed, the size the same"},
    {1103, Fill::Plain, 0, "reason: a later pass read other contents"},
    {1104, Fill::Message, 2, "a last line without its line end"},
    {1105, Fill::Message, 2, "an end-of-file mark before more data"},
    {1106, Fill::Message, 2, "a file written to while it was read (its time alone changed)"},
    {1107, Fill::Plain, 0, "reason: the time changed, the size and the lines read the same"},
    {1110, Fill::Numbered, 4, "reader: a number field that holds other characters"},
    {1111, Fill::Numbered, 4, "reader: a number field beyond its range"},
    {1130, Fill::Message, 5, "placement of a symbol its library does not hold"},
    {1131, Fill::Message, 6, "placement of a variant its symbol does not have"},
    {1132, Fill::Plain, 0, "device tag of a placement without one"},
    {1140, Fill::Message, 2, "bitmap kept in place of the old one"},
    {1150, Fill::Message, 3, "cable catalogue over an article of another kind"},
    {1151, Fill::Message, 3, "plug catalogue over an article of another kind"},
    {1152, Fill::Message, 3, "contactor definitions over an article of another kind"},
    {1153, Fill::Numbered, 2, "article named with its variant"},
    {1154, Fill::Plain, 0, "kind of an article"},
    {1155, Fill::Plain, 0, "kind of an article"},
    {1156, Fill::Plain, 0, "kind of an article"},
    {1157, Fill::Numbered, 1, "kind of an article by its number"},
    {1158, Fill::Numbered, 2, "place of a component: old file and line"},
    {1159, Fill::Numbered, 1, "place of a component: page"},
    {1160, Fill::Numbered, 1, "place of a component: device"},
    {1161, Fill::Numbered, 4, "a value the property mapping does not map"},
    {1162, Fill::Plain, 0, "kind of an unmapped value"},
    {1163, Fill::Plain, 0, "kind of an unmapped value"},
    {1164, Fill::Plain, 0, "kind of an unmapped value"},
    {1165, Fill::Plain, 0, "kind of an unmapped value"},
    {1166, Fill::Plain, 0, "kind of an unmapped value"},
    {1167, Fill::Plain, 0, "kind of an unmapped value"},
    {1168, Fill::Plain, 0, "kind of an unmapped value"},
    {1169, Fill::Plain, 0, "kind of an unmapped value"},
    {1170, Fill::Numbered, 1, "special text that no mapping names"},
    {1171, Fill::Numbered, 3, "placeholder text without a mapping off a page"},
    {1172, Fill::Numbered, 4, "component beyond the size of a form"},
    {1173, Fill::Numbered, 1, "component of a class a form does not take"},
    {1174, Fill::Numbered, 1, "placeholder a form places already"},
    {1175, Fill::Numbered, 3, "document-type text of the other justification"},
    {1176, Fill::Numbered, 1, "a text in a message"},
    {1177, Fill::Numbered, 2, "a special text in a message"},
    {1178, Fill::Numbered, 1, "a component in a message"},
    {1180, Fill::Numbered, 3, "a record's text that is not converted (project)"},
    {1181, Fill::Numbered, 2, "a record's text that is not converted (symbol library)"},
    {1182, Fill::Numbered, 1, "place of a component in a text that is not converted"},
    {1183, Fill::Numbered, 1, "what a record holds: the real function text"},
    {1184, Fill::Numbered, 1, "what a record holds: a text"},
    {1185, Fill::Numbered, 1, "what a record holds: names"},
    {1186, Fill::Numbered, 4, "connection-point names not given: the counts differ"},
    {1187, Fill::Numbered, 5, "connection-point name not given: its point lies beyond the others"},
    {1188, Fill::Numbered, 2, "connection-point name not given: the first point of a type-255 device"},
    {1190, Fill::Numbered, 3, "article of a -22 box after the third of its page"},
    {1191, Fill::Numbered, 4, "a record a component does not take"},
    {1192, Fill::Numbered, 3, "a value a later record of the same number replaced"},
    {1193, Fill::Numbered, 3, "a value of a component that is not converted (symbol library)"},
    {1194, Fill::Numbered, 2, "what a record holds: a kind of value and the value as read"},
    {1200, Fill::Numbered, 1, "what a record holds: the electrical characteristics"},
    {1201, Fill::Numbered, 1, "what a record holds: the additional text"},
    {1202, Fill::Numbered, 1, "what a record holds: the function text"},
    {1203, Fill::Numbered, 1, "what a record holds: the engraving text"},
    {1204, Fill::Numbered, 1, "what a record holds: the mounting location"},
    {1210, Fill::Numbered, 1, "what a record holds: the value"},
    {1211, Fill::Numbered, 1, "what a record holds: the field"},
    {1212, Fill::Numbered, 1, "what a record holds: the article"},
    {1213, Fill::Numbered, 1, "what a record holds: the device tag"},
    {1214, Fill::Numbered, 1, "what a record holds: the PLC text"},
    {1215, Fill::Numbered, 1, "what a record holds: the card text"},
    {1216, Fill::Numbered, 1, "what a record holds: the description"},
    {1217, Fill::Numbered, 1, "what a record holds: the PLC address"},
    {1218, Fill::Numbered, 1, "what a record holds: the plant"},
    {1219, Fill::Numbered, 1, "what a record holds: the location"},
    {1220, Fill::Numbered, 1, "what a record holds: the header text"},
    {1221, Fill::Numbered, 1, "what a record holds: the plug type"},
    {1222, Fill::Numbered, 1, "what a record holds: the parameter value"},
    {1223, Fill::Numbered, 1, "what a record holds: the cable definition"},
    {1224, Fill::Numbered, 1, "what a record holds: the plug definition"},
    {1225, Fill::Numbered, 1, "what a record holds: the text for device tags"},
    {1250, Fill::Numbered, 1, "what a record holds: the page a placeholder text names"},
    {1251, Fill::Numbered, 1, "what a record holds: a hyperlink's target"},
    {1252, Fill::Numbered, 1, "what a record holds: a hyperlink's comment"},
    {1253, Fill::Numbered, 1, "what a record holds: the form a mounting-plate caption places"},
    {1260, Fill::Plain, 0, "the owner of the project header's values"},
    {1261, Fill::Numbered, 4, "a text for a device tag that names no main function"},
    {1262, Fill::Numbered, 7, "a text for a device tag that a later one replaces"},
    {1263, Fill::Numbered, 5, "an article text the project's article already holds otherwise"},
    {1264, Fill::Numbered, 2, "the function without a name of project message 6"},
    {1230, Fill::Numbered, 1, "what a record holds: the cross-section of a cable or line"},
    {1231, Fill::Numbered, 1, "what a record holds: the second value of a cable or line"},
    {1232, Fill::Numbered, 1, "what a record holds: the colour of a cable or line"},
    {1233, Fill::Numbered, 1, "what a record holds: the connection text of a cable or line"},
    {1234, Fill::Numbered, 1, "what a record holds: the cable text"},
    {1235, Fill::Numbered, 1, "what a record holds: the cable type"},
    {1236, Fill::Numbered, 1, "what a record holds: the wire count"},
    {1240, Fill::Numbered, 3, "a value written onto a graphical box that the finishing replaced"},
    {1241, Fill::Numbered, 3, "an article of a -22 box on a page that is the layout of no cable"},
    {1242, Fill::Numbered, 5, "a terminal whose function has other than two connection points"},
    {1243, Fill::Numbered, 1, "a terminal's function definition in a message"},
    {1244, Fill::Plain, 0, "a terminal without a function definition in a message"},
    {1245, Fill::Numbered, 2, "a terminal's symbol in a message"},
    {1246, Fill::Numbered, 2, "a terminal's symbol that no symbol library holds in a message"},
    {1270, Fill::Numbered, 1, "owner of values not converted: a form"},
    {1271, Fill::Numbered, 1, "owner of values not converted: a plot frame"},
    {1272, Fill::Numbered, 1, "owner of values not converted: a macro"},
    {1273, Fill::Numbered, 1, "owner of values not converted: the header of a symbol file"},
    {1274, Fill::Numbered, 2, "owner of values not converted: a symbol"},
    {1275, Fill::Numbered, 0, "owner of values not converted: the parameters"},
    {1276, Fill::Numbered, 0, "kind of reader: a form's head"},
    {1277, Fill::Numbered, 0, "kind of reader: a plot frame's head"},
    {1278, Fill::Numbered, 0, "kind of reader: a form file before its head"},
    {1279, Fill::Numbered, 0, "kind of reader: a macro's head"},
    {1280, Fill::Numbered, 0, "kind of reader: a macro file outside its macros"},
    {1281, Fill::Numbered, 0, "kind of reader: a symbol"},
    {1282, Fill::Numbered, 0, "kind of reader: a symbol file outside its symbols"},
    {1283, Fill::Message, 4, "form named for a document type without a form file"},
    {1284, Fill::Message, 4, "catalogue value an update does not write"},
    {1285, Fill::Numbered, 0, "article value in words: description"},
    {1286, Fill::Numbered, 1, "owner of values not converted: a symbol file"},
    {1287, Fill::Numbered, 0, "article value in words: pin count"},
    {1288, Fill::Numbered, 1, "owner of values not converted: contactor definitions"},
    {1289, Fill::Numbered, 0, "kind of reader: a contactor file outside its definitions"},
    {1340, Fill::Numbered, 4, "a value not converted, with the reason"},
    {1341, Fill::Numbered, 3, "a record without a value that its reader does not take"},
    {1342, Fill::Numbered, 2, "owner of values not converted: a contactor definition"},
    {1343, Fill::Numbered, 0, "reason: a contactor's letter"},
    {1344, Fill::Numbered, 1, "reason: the fields of a record"},
    {1345, Fill::Numbered, 5, "a cable catalogue entry cut short"},
    {1346, Fill::Numbered, 1, "reason: a property name the host lacks"},
    {1347, Fill::Numbered, 0, "reason: a parameter that is no number"},
    {1348, Fill::Numbered, 2, "reason: a contact without a function definition"},
    {1349, Fill::Numbered, 0, "a text without a text record"},
    {1350, Fill::Numbered, 1, "a table layout value on a plot frame"},
    {1300, Fill::Numbered, 2, "the kind of a component and its old symbol number"},
    {1301, Fill::Plain, 0, "the kind of a component in words: a text"},
    {1302, Fill::Plain, 0, "the kind of a component in words: a special text"},
    {1303, Fill::Plain, 0, "the kind of a component in words: a cross-section point"},
    {1304, Fill::Plain, 0, "the kind of a component in words: a connection point"},
    {1305, Fill::Plain, 0, "the kind of a component in words: a connection designation"},
    {1306, Fill::Plain, 0, "the kind of a component in words: a drawing string"},
    {1307, Fill::Plain, 0, "the kind of a component in words: a dimension"},
    {1308, Fill::Plain, 0, "the kind of a component in words: a group box"},
    {1309, Fill::Plain, 0, "the kind of a component in words: a location box"},
    {1310, Fill::Plain, 0, "the kind of a component in words: a box"},
    {1311, Fill::Plain, 0, "the kind of a component in words: a macro box"},
    {1312, Fill::Plain, 0, "the kind of a component in words: a mounting-plate caption"},
    {1313, Fill::Plain, 0, "the kind of a component in words: a hyperlink"},
    {1314, Fill::Plain, 0, "the kind of a component in words: a bitmap"},
    {1315, Fill::Plain, 0, "the kind of a component in words: a cable"},
    {1316, Fill::Plain, 0, "the kind of a component in words: a connection definition line"},
    {1317, Fill::Plain, 0, "the kind of a component in words: the definition text of a plug"},
    {1318, Fill::Plain, 0, "the kind of a component in words: the definition text of a terminal strip"},
    {1319, Fill::Plain, 0, "the kind of a component in words: a shield"},
    {1320, Fill::Plain, 0, "the kind of a component in words: an old line"},
    {1321, Fill::Plain, 0, "the kind of a component in words: a placed symbol"},
    {1322, Fill::Plain, 0, "the kind of a component in words: a routing point"},
    {1323, Fill::Plain, 0, "the kind of a component in words: a potential arrow"},
    {1324, Fill::Plain, 0, "the kind of a component in words: a device end terminal"},
    {1325, Fill::Plain, 0, "the kind of a component in words: a terminal or pin"},
    {1326, Fill::Plain, 0, "the kind of a component in words: a component that is not converted"},
    {1327, Fill::Numbered, 2, "the sum of the messages of one kind: how many more, and the first"},
    {1328, Fill::Numbered, 3, "the sum of the messages of one kind: how many more, where, and the first"},
    {1329, Fill::Numbered, 1, "where the messages of one kind stood: on the components or pages"},
    {1330, Fill::Numbered, 2, "where the messages of one kind stood: on the components of the pages"},
    {1331, Fill::Plain, 0, "one component of the messages of one kind"},
    {1332, Fill::Numbered, 1, "the components of the messages of one kind"},
    {1333, Fill::Plain, 0, "one page of the messages of one kind"},
    {1334, Fill::Numbered, 1, "the pages of the messages of one kind"},
    {1335, Fill::Numbered, 1, "where the messages of one kind stood: in the lines"},
    {1336, Fill::Numbered, 2, "the one line of an old file of the messages of one kind"},
    {1337, Fill::Numbered, 3, "the lines of an old file of the messages of one kind"},
    {1338, Fill::Numbered, 2, "the lines of two old files of the messages of one kind"},
    {1339, Fill::Numbered, 1, "the function without a name of project message 6, handed its articles by no component"},
    {1360, Fill::Plain, 0, "the kind of a reader in words: a page"},
    {1361, Fill::Message, 1, "old exporter message about a name without a folder"},
    {1362, Fill::Numbered, 1, "the project's own definitions that no object names"},
    {1363, Fill::Numbered, 3, "a record of the project's own definitions, with its line"},
    {1364, Fill::Message, 3, "form not imported, with the record that names it"},
    {1365, Fill::Message, 3, "symbol file not imported, with the record that names it"},
    {1380, Fill::Numbered, 4, "a value a later record of another number replaced"},
    {1381, Fill::Numbered, 4, "a record not taken whose form the import took all the same"},
    {1382, Fill::Numbered, 4, "a record not taken whose file the import copied all the same"},
    {1383, Fill::Numbered, 3, "an article of a graphical box the finishing replaced, kept by the project"},
    {1384, Fill::Numbered, 4, "a terminal's visible tag that does not fit, with what the terminal shows"},
    {1385, Fill::Plain, 0, "what a terminal shows of its visible tag: no visible name"},
    {1386, Fill::Numbered, 1, "what a terminal shows of its visible tag: its visible name"},
    {1387, Fill::Numbered, 4, "a later value of a record whose first value the component keeps"},
    {1388, Fill::Numbered, 4, "a cable's full tag that the project's cable naming does not write"},
    {1389, Fill::Numbered, 3, "a group key that no group box has"},
    {1390, Fill::Numbered, 4, "a device tag a later tag record replaced"},
    {1391, Fill::Numbered, 3, "line attributes of a drawing string that apply to nothing"},
    {1392, Fill::Numbered, 3, "a text position that moves no text of the placement"},
    {1400, Fill::Message, 4, "catalogue value an update of an article from before the import does not write"},
    {1401, Fill::Message, 2, "a symbol of a number below 0, named once"},
    {1410, Fill::Numbered, 5, "a value that another source gives in its place"},
    {1411, Fill::Numbered, 1, "source of a value: the cable-layout page of a cable"},
    {1412, Fill::Numbered, 1, "source of a value: the first part of a device"},
    {1413, Fill::Numbered, 4, "a definition of the project header passed over for another"},
    {1414, Fill::Numbered, 1, "a definition of the project header: a cable definition"},
    {1415, Fill::Numbered, 1, "a definition of the project header: a plug definition"},
    {1416, Fill::Numbered, 1, "a definition of the project header: a contactor definition"},
    {1417, Fill::Numbered, 1, "the definition taken in place of one of the project header: a catalogue's"},
    {1418, Fill::Numbered, 1, "the definition taken in place of one of the project header: an earlier one"},
    {1419, Fill::Numbered, 1, "the definition taken in place of one of the project header: a later one"},
    {1420, Fill::Numbered, 2, "a value of a definition passed over, with the value taken in its place"},
    {1421, Fill::Numbered, 1, "what a definition holds: its wires"},
    {1422, Fill::Numbered, 1, "what a definition holds: its pins"},
    {1423, Fill::Numbered, 1, "what a definition holds: its contacts"},
    {1424, Fill::Numbered, 1, "what a definition holds: its kind"},
    {1425, Fill::Numbered, 0, "reason: a terminal's level of 0 or below"},
    {1426, Fill::Numbered, 1, "reason: a page format the table does not know"},
    {1427, Fill::Numbered, 4, "a value of which only a part is taken"},
    {1428, Fill::Numbered, 1, "reason: a page format of more than one character"},
    {1429, Fill::Numbered, 0, "reason: one heading of the make and break columns"},
    {1430, Fill::Numbered, 0, "reason: more than two headings of the make and break columns"},
    {1431, Fill::Numbered, 1, "reason: a language letter the language tool does not convert"},
    {1432, Fill::Numbered, 1, "reason: a language of more than one letter"},
    {1433, Fill::Numbered, 5, "a symbol whose id an earlier symbol of its file has"},
    {1434, Fill::Numbered, 3, "a component of a form placed at the origin"},
    {1435, Fill::Numbered, 1, "reason: a definition's detail without a definition before it"},
    {1464, Fill::Numbered, 1, "reason: a sort number beyond what a sort id holds"},
    {1465, Fill::Numbered, 0, "reason: a device number below 0"},
    {1466, Fill::Numbered, 1, "reason: a parameter's number beyond what a whole number holds"},
    {1436, Fill::Numbered, 2, "reason: a mounting-plate caption whose form collects placeholder texts"},
    {1402, Fill::Numbered, 0, "reason: a standard contactor symbol file the project does not hold"},
    {1450, Fill::Numbered, 4, "a structure record that a reader does not take, read wherever it stands"},
    {1451, Fill::Numbered, 3, "a structure record that a reader takes and does not write, read wherever it stands"},
    {1452, Fill::Numbered, 3, "a record taken and not written whose form the import took all the same"},
    {1453, Fill::Numbered, 3, "a record taken and not written whose file the import copied all the same"},
    {1454, Fill::Numbered, 3, "a page's document that the import copied, without a property for its link"},
    {1455, Fill::Message, 1, "old exporter message about a folder alone"},
    {1456, Fill::Message, 1, "old exporter message that names nothing"},
    {1457, Fill::Numbered, 6, "a text for a device tag that a later empty one replaces"},
    {1458, Fill::Numbered, 4, "a record not taken whose plot frame the import took all the same"},
    {1459, Fill::Numbered, 3, "a record taken and not written whose plot frame the import took all the same"},
    {1460, Fill::Numbered, 4, "a list of symbol files that a reader does not take, read wherever it stands"},
    {1461, Fill::Numbered, 3, "a list of symbol files that a reader takes and does not write, read wherever it stands"},
    {1462, Fill::Numbered, 4, "a plant or location description that a reader does not take, read wherever it stands"},
    {1463, Fill::Numbered, 3,
     "a plant or location description that a reader takes and does not write, read wherever it stands"},
    {1490, Fill::Message, 3, "old project parameters that took their defaults"},
    {1491, Fill::Message, 2, "old project parameters that took their defaults, without a station's settings folder"},
    {1500, Fill::Message, 2, "old exporter message about a directory"},
    {2000, Fill::Plain, 0, "symbol error"},
    {2001, Fill::Plain, 0, "symbol error"},
    {2002, Fill::Plain, 0, "symbol error"},
    {2003, Fill::Plain, 0, "symbol error"},
    {2004, Fill::NotShown, 0, "no caller"},
    {2005, Fill::Plain, 0, "symbol error"},
    {2006, Fill::Plain, 0, "symbol error"},
    {2007, Fill::Plain, 0, "symbol error"},
};

// The numbers of the module's table of texts.
std::vector<unsigned> textNumbers()
{
    // ZEF_SOURCE_DIR has to be a string literal, as it is joined with the path behind it when the
    // test is compiled. The table is read from the source tree, so the test sees the file as it
    // stands there when it runs.
    std::ifstream in(ZEF_SOURCE_DIR "/platform/resources/ZefImport.json");
    // A file that cannot be opened or is not valid JSON makes parse throw, which fails the calling
    // test instead of giving an empty list. The table is const, so looking up "texts" cannot add
    // it: the key has to be in the file.
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<unsigned> numbers;
    // The keys are strings and come in the order of strings, "1000" before "123", so the result is
    // not sorted by number. The callers therefore search it with std::find and not with a binary
    // search. A key that does not begin with a number makes std::stoul throw.
    for (auto it = table["texts"].begin(); it != table["texts"].end(); ++it)
        numbers.push_back(static_cast<unsigned>(std::stoul(it.key())));
    // Can be empty when "texts" holds no entry. The tests that loop over the result first assert
    // that it is not, as an empty loop would pass without having checked anything.
    return numbers;
}

// The names of frame/ZefMessageId.h's texts (not those of its ProjectList) by their numbers.
std::multimap<unsigned, std::string> namedTexts()
{
    // A multimap, so that two names given to one number are both kept and count() returns 2 for
    // it. A plain map would drop the second name, and the test for one name per text could not see
    // it.
    std::multimap<unsigned, std::string> names;
    // The parameter is auto because the texts differ in type: the number of values, and for told
    // texts how they are told, are part of it. Only the number and the name are kept here, so the
    // type is lost; withNamedText() is the way back from a number to the typed text.
    ZefMessageId::forEachText([&](const char* name, auto text) { names.emplace(text.number, name); });
    return names;
}

// Calls f with the name of the text of the number, typed with the values its text holds.
template <class F> void withNamedText(unsigned number, F&& f)
{
    // Turns a number known only at run time into a text whose type carries its count of values. It
    // does so by walking over all names and comparing numbers. It does not stop at the first
    // match, so with two names for one number f would run twice, and a Message row could then find
    // two messages in the log.
    bool named = false;
    // The call of f is compiled for the type of each text, not only for the one that matches at
    // run time. A callback therefore has to compile for each count of values, which is why the
    // callbacks in shown() guard their calls with if constexpr.
    ZefMessageId::forEachText([&](const char*, auto text) {
        if (text.number == number) {
            named = true;
            f(text);
        }
    });
    // The failure does not end the test, and f has not run. shown() then goes on with the text as
    // loaded, or with an empty log for a Message row, so a further failure for the same row can
    // follow from this one.
    if (!named)
        ADD_FAILURE() << "text " << number << " has no name in frame/ZefMessageId.h";
}

// The index starts at 0 and the shown number at 1: argument(0) gives "<argument 1>", the value for
// "%1!s!". The closing bracket keeps "<argument 1>" from being found inside "<argument 10>". The
// value holds no percent sign, so it can neither be taken for a placeholder nor be filled again by
// a later step.
EString argument(int i) { return L"<argument " + EString::number(static_cast<long long>(i + 1)) + L">"; }

// The text filled by the module with "<argument 1>" ... in its N values.
template <int N, std::size_t... I> EString filledText(ZefTextNumber<N> text, std::index_sequence<I...>)
{
    // The indices become one argument each: for a text of three values the call is text(text,
    // argument(0), argument(1), argument(2)). The sequence must have N entries, so the caller
    // builds it from the same count that the text's type gives.
    return ZefErrorManager::text(text, argument(static_cast<int>(I))...);
}

// The text raised by the module with "<argument 1>" ... in its N values, as its kind tells it (a
// text that is only a part of others is not told).
template <int N, ZefTold T, std::size_t... I> void raise(ZefToldText<N, T> text, std::index_sequence<I...>)
{
    // For a text that is only a part of others the call of tell is not even compiled, and nothing
    // reaches the log. A row that lists such a text as Fill::Message therefore fails in shown(),
    // which expects exactly one message.
    if constexpr (T != ZefTold::Part)
        ZefMessages::tell(text, argument(static_cast<int>(I))...);
}

// The text as the caller shows it, with the arguments "<argument 1>" ...
EString shown(const Caller& caller)
{
    // The starting point is the text with its placeholders still in it. A branch below that cannot
    // fill it leaves it so, and NoTextShowsAnUnfilledPlaceholder then finds the placeholder. A
    // mismatch between the row and the text thus shows up as a failure without a check of its own
    // in each branch.
    const EString text = EString::loadResString(caller.number, L"ZefImport");
    EString out = text;
    // There is no default case, so a compiler that warns about enumerators left out of a switch
    // can point to a new Fill that has no branch here.
    switch (caller.fill) {
    case Fill::Message: {
        // Through the module's own message output, as the host receives it.
        ZefErrorManager::deinit();
        // The log is shared by all rows and tests of the program, so it is emptied before the
        // message is raised. An entry left from an earlier row would make the count below 2 and
        // fail a row that is right.
        EHostLog::clear();
        withNamedText(caller.number, [&](auto text) {
            // Read from the type and not from the object, since the count has to be a constant for
            // if constexpr and for the index sequence.
            constexpr int values = decltype(text)::values;
            // Two conditions of different kinds. The outer one is decided when compiling and keeps
            // raise() from being built for a text without values. The inner one compares with the
            // row, which is known only at run time. For row 591 with 5 arguments a type of 5
            // values raises the message; if the row said 4, nothing would be raised and the check
            // of the log would fail.
            if constexpr (values >= 1)
                if (values == caller.arguments)
                    raise(text, std::make_index_sequence<values>());
        });
        // The entries are taken into a vector of their own before the error manager is put away
        // and the log emptied. The order matters: read after the clear, the log would hold no
        // message to return.
        const std::vector<EHostLogEntry> messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
        ZefErrorManager::deinit();
        EHostLog::clear();
        // Exactly one message is expected. None means that the counts of the row and the name
        // differ, that the text is only a part of others, or that it has no name. No tally is
        // begun in these tests, so no sum is added to the log. The empty string returned here also
        // fails the caller's check for an empty text, so a bad row is reported twice.
        if (caller.arguments < 1 || messages.size() != 1) {
            ADD_FAILURE() << "the error manager takes one argument or more, and shows one message";
            return EString();
        }
        return messages[0].text;
    }
    // The title is made by the module's own function and not imitated here, so the test covers the
    // fill that an operation really uses.
    case Fill::Title:
        withNamedText(caller.number, [&](auto text) {
            // The call is compiled only for names of one value. For another count out keeps the
            // loaded text, and the placeholder in it is reported.
            if constexpr (decltype(text)::values == 1)
                out = ZefOperationProgress::title(text, argument(0));
        });
        return out;
    // Imitates callers that fill the placeholders one after another in the loaded text. That is
    // harmless here because the arguments hold no percent sign. What happens to values that do
    // hold one is tested through the module's own fill in AValueIsShownAsWritten.
    case Fill::Numbered:
        // The first round, with i = 0, looks for "%1!s!" and puts in "<argument 1>". The closing
        // "!s!" is part of what is searched, so "%1" is not taken from the start of a longer
        // number. A placeholder the text lacks changes nothing.
        for (int i = 0; i < caller.arguments; ++i)
            out.replaceSubstr(L"%" + EString::number(static_cast<long long>(i + 1)) + L"!s!", argument(i), true, false);
        return out;
    case Fill::Printf:
    case Fill::PercentOne:
        // Filled by the module's one fill, which takes the "%s" and "%1" of these texts.
        withNamedText(caller.number, [&](auto text) {
            // The same guard as for Message, but the filled text is taken directly and not through
            // the log. If the row and the name disagree, "%s" or "%1" stays in the text and the
            // placeholder check finds it.
            constexpr int values = decltype(text)::values;
            if constexpr (values >= 1)
                if (values == caller.arguments)
                    out = filledText(text, std::make_index_sequence<values>());
        });
        return out;
    // Filled by hand because the host does this for project messages, not the module. A second
    // placeholder in such a text would stay and be reported.
    case Fill::Project:
        out.replaceSubstr(L"%1!s!", argument(0));
        return out;
    case Fill::Plain:
    case Fill::NotShown:
        return out;
    }
    // Reached only by a value that none of the cases names. The text is returned unfilled, so the
    // row is still checked for placeholders.
    return out;
}

// Checks both directions between the table of texts and kCallers: a text without a row fails, and
// so does a row whose text has been taken out of the table. Adding or removing a text therefore
// means changing both places.
TEST(MessageTexts, EveryTextHasTheCallersThatShowIt)
{
    // Counts the rows for each number. For a number without a row, rows[number] in the loop below
    // adds an entry of 0, which is just what the check for more than 0 needs; the map cannot be
    // const for that reason.
    std::map<unsigned, int> rows;
    for (const Caller& caller : kCallers)
        ++rows[caller.number];
    const std::vector<unsigned> numbers = textNumbers();
    // Stops the test here, since the loop over an empty table would check nothing and the test
    // would blame each row instead of the table.
    ASSERT_FALSE(numbers.empty());
    for (unsigned number : numbers)
        EXPECT_GT(rows[number], 0) << "text " << number
                                   << " has no row in kCallers: add how each of its callers fills it";
    // The reverse direction. It goes over the rows and not over the map, as the loop before may
    // have added numbers to the map that have no row.
    for (const Caller& caller : kCallers)
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), caller.number), numbers.end())
            << "kCallers names text " << caller.number << ", which the table of texts does not have";
}

// The two loops together make names and texts match one to one: the first finds a text with no
// name or with several, the second a name whose number is not in the table.
TEST(MessageTexts, EveryTextHasOneNameAndEveryNameATextOfItsOwn)
{
    const std::vector<unsigned> numbers = textNumbers();
    const std::multimap<unsigned, std::string> names = namedTexts();
    ASSERT_FALSE(numbers.empty());
    ASSERT_FALSE(names.empty()); // the header was read
    // The message gives the count because 0 and 2 ask for different changes: a name to be added,
    // or one of two to be removed.
    for (unsigned number : numbers)
        EXPECT_EQ(names.count(number), 1u)
            << "text " << number << " has " << names.count(number)
            << " names in frame/ZefMessageId.h: give it one, and raise or fill it by that name";
    // Needed beside the loop above, which asks only about numbers that are in the table and would
    // not notice a name for any other number.
    for (const auto& name : names)
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), name.first), numbers.end())
            << "ZefMessageId::" << name.second << " names text " << name.first
            << ", which the table of texts does not have";
}

// The values a text of the table holds: its highest "%N!s!", else its "%s", else its highest "%N".
int valuesOf(const std::string& text)
{
    // The patterns are static so that they are compiled once and not for each text. Only the
    // digits 1 to 9 are recognised, which sets the limit of nine values for a text. The digit is
    // captured because highest() reads it as group 1.
    static const std::regex numbered(R"(%([1-9])!s!)");
    // Has no group, so it must not be given to highest(). It is counted instead.
    static const std::regex printfForm(R"(%s)");
    // The look-ahead leaves out a digit followed by an exclamation mark, so "%1!s!" is not taken
    // for the short form "%1".
    static const std::regex shortForm(R"(%([1-9])(?!!))");
    // Gives the highest number found and not how many placeholders there are, because a text may
    // use a value twice or in another order. "%1!s! and %1!s!" gives 1, and "%3!s! of %1!s!
    // (%2!s!)" gives 3. Without a match the result is 0, which the code below reads as "not of
    // this form".
    const auto highest = [&text](const std::regex& form) {
        int most = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), form); it != std::sregex_iterator(); ++it)
            most = std::max(most, std::stoi((*it)[1].str()));
        return most;
    };
    if (const int n = highest(numbered))
        return n;
    // "%s" carries no number, so each occurrence stands for a value of its own and they are
    // counted: "library %s here" gives 1.
    const auto printfs =
        std::distance(std::sregex_iterator(text.begin(), text.end(), printfForm), std::sregex_iterator());
    if (printfs > 0)
        return static_cast<int>(printfs);
    // Reached only when neither of the other forms occurs. "removing %1" gives 1, and a text
    // without any placeholder gives 0, the count of a name that takes no values.
    return highest(shortForm);
}

// Ties the count in each name's type to the words in the table. The compiler can hold callers only
// to the count in the type, so a placeholder added to or removed from a text in the JSON file is
// noticed here and not when the module is built.
TEST(MessageTexts, EveryNameTakesTheValuesItsTextHolds)
{
    std::ifstream in(ZEF_SOURCE_DIR "/platform/resources/ZefImport.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    // Counts the names visited, for the comparison with the size of the table after the loop.
    int names = 0;
    ZefMessageId::forEachText([&](const char* name, auto text) {
        ++names;
        SCOPED_TRACE(std::string("ZefMessageId::") + name);
        // The table is keyed by the number written as a string, so text 1180 is found under
        // "1180".
        const std::string key = std::to_string(text.number);
        // Has to come before the reads below, which need a key that exists, the table being const.
        // An ASSERT inside the lambda leaves only the lambda, so the remaining names are still
        // checked.
        ASSERT_TRUE(table["texts"].contains(key));
        EXPECT_EQ(decltype(text)::values, valuesOf(table["texts"][key].get<std::string>()))
            << "its text: " << table["texts"][key].get<std::string>();
    });
    // Finds texts that no name led to: the loop above sees only names, and a text without one
    // would otherwise go unchecked. The comparison relies on no two names sharing a number, which
    // EveryTextHasOneNameAndEveryNameATextOfItsOwn checks.
    EXPECT_EQ(static_cast<std::size_t>(names), table["texts"].size());
}

// Tests valuesOf() itself, since EveryNameTakesTheValuesItsTextHolds is only as good as that
// count.
TEST(MessageTexts, ValuesOfATextAreCountedInEachForm)
{
    // Covers each form once and the cases where counting placeholders would go wrong: a value used
    // twice gives 1, and values out of order give the highest number, as in "%2!s! before %1!s!"
    // with 2.
    const std::pair<const char*, int> cases[] = {
        {"no value", 0},        {"the file %1!s!", 1}, {"%3!s! of %1!s! (%2!s!)", 3}, {"%1!s! and %1!s!", 1},
        {"library %s here", 1}, {"removing %1", 1},    {"%2!s! before %1!s!", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(valuesOf(c.first), c.second);
    }
}

// A text is given back only if one value is enough to show it whole. Texts with no value or with
// "%1!s!" alone qualify. Those of two or three values do not, nor do those of the "%s" and "%1"
// forms, although these take one value too.
TEST(MessageTexts, AnOldExportersNumberNamesATextThatItsFileFillsWhole)
{
    struct Case {
        const char* why;
        // Wider than the number of a text, so that a case can hold 5000000000, which does not fit
        // into 32 bits.
        long long problem; // as record 997999 gives it
        // Where a text is found its number is the problem plus 1000: problem 1 names 1001 and
        // problem 1000 names 2000.
        unsigned text;     // the text it names; 0: none, told by OldExporterProblemWithoutText
    };
    // The negative problems are written as a subtraction to show the text they would reach: 127 -
    // 1000 is -873, and adding 1000 leads back to text 127. They show that an existing text is
    // still refused if its form is not the numbered one. Problem 77 would lead to 1077, which the
    // table does not have.
    const Case cases[] = {
        {"a problem of its own text", 1, 1001},
        {"a text of the reader of one value", 2, 1002},
        {"a text of no value", 1000, 2000},
        {"a text of three values", 9, 0},
        {"a text of two values", 500, 0},
        {"no text", 77, 0},
        {"a text of the printf form", 127 - 1000, 0},
        {"a text of the short form", 510 - 1000, 0},
        {"below the first number", -1000, 0},
        {"beyond the numbers", 5000000000LL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<ZefTextNumber<1>> text = ZefMessageId::oldExporterProblem(c.problem);
        // An empty result is compared as 0, so that one column of the cases serves both outcomes.
        EXPECT_EQ(text ? text->number : 0u, c.text);
    }
}

// A value is shown as written: a placeholder or a "%%" inside a value (an old text can hold
// them) is no placeholder of the text. Before, each placeholder was filled over the text already
// filled, so a value holding "%3!s!" showed the third value in its place.
TEST(MessageTexts, AValueIsShownAsWritten)
{
    struct Case {
        const char* why;
        // Three values, as the text NotConvertedInProject takes: the record, what it holds and
        // whose it is.
        EString values[3];
        const wchar_t* shown;
    };
    // Each case would show a different wrong fill. Filled in turn from the first value on, the
    // first case would read "Record page 1 holds the text 'A' of page 1". Filled from the last
    // value down, the third would have its "%1!s!%2!s!" replaced. The second also holds numbers
    // beyond the three values and a "%%", which must stay two signs. The sentences repeat the
    // words of the table, so a change of that text has to be made here too.
    const Case cases[] = {
        {"a later placeholder in the first value",
         {L"%3!s!", L"the text 'A'", L"page 1"},
         L"Record %3!s! holds the text 'A' of page 1; the new project has no place for it, so it is not converted."},
        {"every placeholder and a doubled percent sign in the second value",
         {L"997002", L"the text 'X%1!s!%2!s!%3!s!%4!s!%5!s!%6!s!%7!s!%8!s!%9!s!%%Y'", L"page 1"},
         L"Record 997002 holds the text 'X%1!s!%2!s!%3!s!%4!s!%5!s!%6!s!%7!s!%8!s!%9!s!%%Y' of page 1; the new "
         L"project has no place for it, so it is not converted."},
        {"an earlier placeholder in the last value",
         {L"930", L"the text 'B'", L"%1!s!%2!s!"},
         L"Record 930 holds the text 'B' of %1!s!%2!s!; the new project has no place for it, so it is not converted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Asks the error manager for the filled text directly, without raising a message, so the
        // log needs no clearing.
        EXPECT_EQ(ZefErrorManager::text(ZefMessageId::NotConvertedInProject, c.values[0], c.values[1], c.values[2]),
                  EString(c.shown));
    }
}

// Brings the table of callers and shown() together: each row is filled in its caller's way, and
// the result is searched for anything that still looks like a placeholder. A text with several
// rows has to come out whole for each of them.
TEST(MessageTexts, NoTextShowsAnUnfilledPlaceholder)
{
    // "%1!s!", "%2", "%s", "%d" and the like.
    static const std::wregex kPlaceholder(L"%([0-9]+(![a-z]+!)?|[a-zA-Z])");
    // The pattern takes a percent sign followed directly by a digit or a letter, so "50 % of"
    // passes, while "%s" or "%2!s!" left in a text does not.
    for (const Caller& caller : kCallers) {
        // Such a text may hold placeholders, and as no caller is known there are no arguments to
        // fill them with.
        if (caller.fill == Fill::NotShown)
            continue;
        SCOPED_TRACE(std::to_string(caller.number) + " (" + caller.who + ")");
        const EString text = shown(caller);
        // Checked on its own because an empty text holds no placeholder and would pass the next
        // check. It is also what shown() returns when a message could not be raised as expected.
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(std::regex_search(static_cast<const std::wstring&>(text), kPlaceholder)) << text.toUtf8();
        // Each argument the caller gives is shown (none is dropped for a placeholder the text lacks),
        // but for the callers that fill three placeholders whatever the text holds.
        if (caller.fill == Fill::Numbered)
            continue;
        // Finds the opposite mistake to an unfilled placeholder: a caller that gives more values
        // than the text shows. For row 1131 all of "<argument 1>" to "<argument 6>" have to be in
        // the text. Rows with a count of 0 skip the loop.
        for (int i = 0; i < caller.arguments; ++i) {
            EXPECT_NE(text.find(argument(i)), std::wstring::npos) << text.toUtf8();
        }
    }
}

} // namespace
