// Old project parameters converted into the settings of a fresh project: every case runs a set
// of parameter values through ZefProjektParam::import and checks what the project's database
// file shows afterwards (settings, scheme settings with the scheme they landed in, layers) and
// the language lists the project was given. The fluid-content flag the conversion is given is
// set the way an import sets it: by the analyse pass of a project exchange file with or without
// a fluid page, and handed over as the project operation hands it over.

#include "ParamTestSupport.h"

#include "document/ZefTextAttributes.h"
#include "frame/ZefProjektParam.h"
#include "project/ProjectImport.h"

#include <modelcore/DMSettingNodeHandle.h>

#include <fstream>
#include <sstream>

using namespace paramtest;

namespace {

// The first four name places where schemes are kept, and their keys are checked within a named
// scheme. The fifth is a plain setting whose value is a bit mask, shown as a decimal number.
const char* const kNumbering = "CableLog.CableNumberingScheme";
const char* const kAutoSelection = "CableLog.CableAutoSelectionScheme";
const char* const kCreate = "CableLog.CableCreateScheme";
const char* const kWire = "WireNumberingLog.Schema";
const char* const kBitMask = "EsCrossReference.ContactImage.ContactorDisplayBitMask";

// One thing a user can check afterwards.
struct Expect {
    // The kind decides how a, b and c are read and which read-back the test calls. The index
    // counts only for Setting, as a setting may hold several values.
    enum Kind { Setting, Scheme, LastUsed, Layer, LanguageList, NoLanguageList } kind;
    std::string a, b, c; // setting: key; scheme: path, scheme, key; layer: id; language: "first"/"second"
    std::string value;
    size_t index = 0;
};

Expect S(const std::string& key, const std::string& value, size_t index = 0)
{
    return Expect{Expect::Setting, key, "", "", value, index};
}
// This expects a setting that exists but has no value of its own. setting() answers "<no such
// key>" for a key the project does not know, so a misspelt key fails here instead of passing as
// unset.
Expect Unset(const std::string& key) { return S(key, kUnset); }
Expect Sch(const std::string& path, const std::string& name, const std::string& key, const std::string& value)
{
    return Expect{Expect::Scheme, path, name, key, value, 0};
}
Expect V5(const std::string& path, const std::string& key, const std::string& value)
{
    return Sch(path, "VEMORA5", key, value);
}
// lastUsed() answers "Standard" when the project has no scheme under the path, so Last(path,
// "Standard") also covers a path that was never written to.
Expect Last(const std::string& path, const std::string& name)
{
    return Expect{Expect::LastUsed, path, "", "", name, 0};
}
Expect Layer(int id, const std::string& state) { return Expect{Expect::Layer, std::to_string(id), "", "", state, 0}; }
Expect Lang(bool first, const std::string& list)
{
    return Expect{Expect::LanguageList, first ? "first" : "second", "", "", list, 0};
}
// This expects that the project was never given the list, which is not the same as being given an
// empty one.
Expect NoLang(bool first) { return Expect{Expect::NoLanguageList, first ? "first" : "second", "", "", "", 0}; }

// The constructor lets most rows name only number and value; type 0 with an empty target then
// stands for a parameter that the mapping list does not mention.
struct Param {
    Param(int n, std::string v, int t = 0, std::string tg = std::string())
        : number(n), value(std::move(v)), type(t), target(std::move(tg))
    {}
    int number;
    std::string value;
    int type;           // mapping type, 0 = no mapping
    std::string target; // mapped target
};

// The defaults describe the usual case: a project without a fluid page and an import that leaves
// no message at all.
struct Case {
    Case(const char* n, std::vector<Param> p, std::vector<Expect> e, bool f = false, std::vector<int> nn = {},
         std::string named = std::string())
        : name(n), params(std::move(p)), expects(std::move(e)), fluid(f), namedNoNumber(std::move(nn)),
          namedOtherwise(std::move(named))
    {}
    const char* name;
    std::vector<Param> params;
    std::vector<Expect> expects;
    bool fluid;
    std::vector<int> namedNoNumber; // the parameters named as holding no number, in ascending order
    // The one message of a parameter named for another reason, after those of namedNoNumber.
    std::string namedOtherwise;
};

// Runs the analyse pass of a one-page project, whose page is a fluid page (old page type 22) or
// a schematic (1), as the project import does before it converts the parameters.
void analyseOnePageProject(bool fluid)
{
    const std::string file = makeDir() + "/P.ZEF";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // importer finds the complete file.
    std::ofstream(file, std::ios::binary) << "4001 one page\r\n901 1\r\n902 " << (fluid ? "22" : "1") << "\r\n";
    ProjectImport importer(EFileName(wide(file)), nullptr, EFileName(wide(file + ".q7p")), false, false);
    // The pass leaves its finding in the static ProjectImport::s_projectHasFluid, which the test
    // then hands to the conversion. A failed assertion here ends only this helper, not the test
    // that called it.
    ASSERT_TRUE(importer.analyseFile());
}

// The number is printed as JSON because layer() shows the height that way; another format would
// differ in text though not in value.
std::string textHeight(int size)
{
    std::ostringstream out;
    out << nlohmann::json(ZefTextAttributes::sizeToTextHeight(size)).dump();
    return out.str();
}

std::string join(const std::vector<EString>& list)
{
    std::string out;
    for (const EString& s : list)
        out += (out.empty() ? "" : ",") + s.toUtf8();
    return out;
}

// Each row gives the parameters, what the project must show, and, where needed, the fluid flag and
// the expected messages. The parameters are visited in ascending number, not in the order a row
// lists them, and several rows depend on that because a later parameter changes what an earlier
// one wrote.
std::vector<Case> cases()
{
    // A hidden layer is switched off both on screen and for the printer, while its text height
    // stays at 2.5.
    const std::string hidden = "false/false/2.5";
    std::vector<Case> c;
    // --- contact images: 1210 and the bits that 1368 to 1373 read back and change
    c.push_back({"1210 K ignores 1267 and 1270",
                 {{1210, "K"}, {1267, "2"}, {1270, "0"}},
                 {S(kBitMask, "258"), S("EsCrossReference.ContactImage.MotorSwitchDisplayBitMask", "816"),
                  Layer(460, "true/true/" + textHeight(3))}});
    // A alone stands for 8194, and 1267 = 2 adds bit 18: 8194 + 262144 = 270338. For K, in the row
    // above, the same 1267 changes nothing.
    c.push_back({"1210 A with 1267 = 2 adds 262144", {{1210, "A"}, {1267, "2"}}, {S(kBitMask, "270338")}});
    // B normally gives 8194, as in the chained row below; 1270 = 0 adds 4096, which makes 12290.
    c.push_back({"1210 B with 1270 = 0 takes 12290", {{1210, "B"}, {1270, "0"}}, {S(kBitMask, "12290")}});
    // Bit 18 is part of this mask too: 395266 - 262144 = 133122.
    c.push_back({"1210 T with 1267 = 3", {{1210, "T"}, {1267, "3"}}, {S(kBitMask, "395266")}});
    // A letter without an entry writes the mask 0 rather than leaving it unset, and 1267 adds
    // nothing to it.
    c.push_back({"1210 other letter", {{1210, "Q"}, {1267, "1"}}, {S(kBitMask, "0")}});
    // 1368 to 1373 read back the mask that 1210 wrote and change single bits, so they must run
    // after it. With 1368 = 2, bit 19 is set and 1369 = 1 then picks bit 23: 67330 + 524288 +
    // 8388608 = 8980226.
    c.push_back({"1210 M then 1368 = 2 and 1369 = 1 set bits 19 and 23",
                 {{1210, "M"}, {1368, "2"}, {1369, "1"}},
                 {S(kBitMask, std::to_string(67330 | (1 << 19) | (1 << 23)))}});
    // With 1369 = 0 bits 22 and 23 are both off, but bit 19 from 1368 must survive: 67330 + 524288
    // = 591618.
    c.push_back({"1369 = 0 clears bits 22 and 23",
                 {{1210, "M"}, {1368, "2"}, {1369, "0"}},
                 {S(kBitMask, std::to_string(67330 | (1 << 19)))}});
    // The bit for 1369 depends on 1368, and the one for 1373 on 1372. After 1368 = 1 (bit 2), 1369
    // sets bit 22 instead of 23; after 1372 = 1 (bit 20), 1373 sets bit 3 instead of 24. Together:
    // 8194 + 4 + 4194304 + 1048576 + 8 = 5251086.
    c.push_back({"1368 = 1, 1369, 1372 = 1, 1373 chain their bits",
                 {{1210, "B"}, {1368, "1"}, {1369, "1"}, {1372, "1"}, {1373, "1"}},
                 {S(kBitMask, std::to_string(8194 | (1 << 2) | (1 << 22) | (1 << 20) | (1 << 3)))}});
    // This is the other branch of the pair: 1372 = 2 sets bit 21, so 1373 = 1 sets bit 24, giving
    // 258 + 2097152 + 16777216 = 18874626.
    c.push_back({"1372 = 2 and 1373 = 1 set bits 21 and 24",
                 {{1210, "K"}, {1372, "2"}, {1373, "1"}},
                 {S(kBitMask, std::to_string(258 | (1 << 21) | (1 << 24)))}});
    // 1368 = 7 is neither 1 nor 2, so no bit of its own remains, and 1373 = 0 takes away both of
    // its possible bits. Only bit 20 from 1372 is added: 258 + 1048576 = 1048834.
    c.push_back({"1373 = 0 clears bits 3 and 24; 1368 other clears 2 and 19",
                 {{1210, "K"}, {1368, "7"}, {1372, "1"}, {1373, "0"}},
                 {S(kBitMask, std::to_string(258 | (1 << 20)))}});
    // --- table size
    c.push_back({"1270 = 800",
                 {{1270, "800"}},
                 {S("EsCrossReference.ContactImage.TableWidth", "16.0"),
                  S("EsCrossReference.ContactImage.TableHeight", "20.0")}});
    // When 1270 is 0 the size does not come from 1270 itself. With 1215 = 2 it is 8 by 67; without
    // 1215, in the next row, it is 16 by 20.
    c.push_back({"1270 = 0 with 1215 = 2",
                 {{1215, "2"}, {1270, "0"}},
                 {S("EsCrossReference.ContactImage.TableWidth", "8.0"),
                  S("EsCrossReference.ContactImage.TableHeight", "67.0")}});
    c.push_back({"1270 = 0 without 1215",
                 {{1270, "0"}},
                 {S("EsCrossReference.ContactImage.TableWidth", "16.0"),
                  S("EsCrossReference.ContactImage.TableHeight", "20.0")}});
    // --- cross-reference blocks: 1213 before 1214, 1219 before 1220
    c.push_back({"1213 = 0 and 1214 = 5",
                 {{1213, "0"}, {1214, "5"}},
                 {S("EsCrossReference.Function.ShowJustOneCrossReferencePerPlacementType", "true"),
                  S("EsCrossReference.Function.ShowCrossReferenceBlockAsRow", "true"),
                  S("EsCrossReference.Function.NoOfCrossReferencesInBlock", "1")}});
    // 1213 = 2 alone leads to a row flag of false, as the next row shows. Here 1214 = 1 comes
    // later and turns it to true, because a block of one reference is shown as a row.
    c.push_back({"1213 = 2 and 1214 = 1: 1214 writes the row flag last",
                 {{1213, "2"}, {1214, "1"}},
                 {Unset("EsCrossReference.Function.ShowJustOneCrossReferencePerPlacementType"),
                  S("EsCrossReference.Function.ShowCrossReferenceBlockAsRow", "true"),
                  S("EsCrossReference.Function.NoOfCrossReferencesInBlock", "1")}});
    c.push_back({"1213 = 2 and 1214 = 3",
                 {{1213, "2"}, {1214, "3"}},
                 {S("EsCrossReference.Function.ShowCrossReferenceBlockAsRow", "false"),
                  S("EsCrossReference.Function.NoOfCrossReferencesInBlock", "3")}});
    // 1219 = 0 wins over the count: 1220 asks for 4, yet the block is held at one reference. With
    // 1219 = 7, in the next row, the 4 is written as it stands.
    c.push_back({"1219 = 0 and 1220 = 4",
                 {{1219, "0"}, {1220, "4"}},
                 {S("EsCrossReference.Interruptionpoint.ShowCrossReferenceBlockAsRow", "true"),
                  S("EsCrossReference.Interruptionpoint.NoOfCrossReferencesInBlock", "1")}});
    c.push_back({"1219 = 7 and 1220 = 4",
                 {{1219, "7"}, {1220, "4"}},
                 {S("EsCrossReference.Interruptionpoint.ShowCrossReferenceBlockAsRow", "false"),
                  S("EsCrossReference.Interruptionpoint.NoOfCrossReferencesInBlock", "4")}});
    // 1212 holds both headings in one text, and the blank splits "NO NC" into the two columns. The
    // prefixes are written along with 1212, whether or not the headings can be split, as the next
    // row shows.
    c.push_back({"1211, 1218, 1435 and 1212",
                 {{1211, "S"}, {1212, "NO NC"}, {1218, "1"}, {1435, "5"}},
                 {S("EsCrossReference.Function.SuppressSamePageInCrossReference", "true"),
                  S("EsCrossReference.ContactImage.TableHeadingNO", "NO"),
                  S("EsCrossReference.ContactImage.TableHeadingNC", "NC"),
                  S("EsCrossReference.Function.CrossReferencePrefix.DeviceList", "^"),
                  S("EsCrossReference.Function.CrossReferencePrefix.CircuitSingleLine", ""),
                  S("EsCrossReference.Interruptionpoint.DisplayDestinationAtChains", "true"),
                  S("EsCrossReference.Interruptionpoint.DisplayDestinationAtStars", "true"),
                  S("EsCrossReference.Plc.ShowPairCrossreferenceOnCircuit", "false"),
                  S("EsCrossReference.Plc.ShowPairCrossreferenceOnPlcOverview", "true")}});
    // One heading is named: neither is written.
    c.push_back({"1212 with one heading writes only the prefixes",
                 {{1212, "Schliesser"}},
                 {Unset("EsCrossReference.ContactImage.TableHeadingNO"),
                  S("EsCrossReference.Function.CrossReferencePrefix.DeviceList", "^")},
                 false,
                 {},
                 "Record 1212 holds the parameter value 'Schliesser' of the old project's parameters; the make and "
                 "break columns take two headings (lines, or else words), and the columns keep the headings they have "
                 "in its place, so it is not converted."});
    // These settings hold a list, so each expectation names the index it looks at. 1689 is visited
    // after 1272, so it has the last word wherever both write the same value.
    c.push_back({"1272 then 1689 = 3",
                 {{1272, "1"}, {1689, "3"}},
                 {S("EsCrossReference.Function.ShowCrossReference.Circuit", "2", 0),
                  S("EsCrossReference.Function.ShowCrossReference.Circuit", "3", 1),
                  S("EsCrossReference.Function.ShowCrossReference.Circuit", "13", 2),
                  S("EsCrossReference.Function.ShowCrossReference.Circuit", "0", 4),
                  S("EsCrossReference.Function.ShowCrossReference.CircuitSingleLine", "1", 0),
                  S("EsCrossReference.Function.ShowCrossReference.Overview", "1", 0),
                  S("EsCrossReference.Function.ShowCrossReference.Overview", "3", 1),
                  S("EsCrossReference.Function.ShowCrossReference.Overview", "0", 2),
                  S("EsCrossReference.Format.ShowInBrackets", "false")}});
    // The old value is translated, not copied: 1 becomes 2 here, and 2 becomes 0 in the next row.
    // Only the value 1 writes how gaps are treated.
    c.push_back({"1204 = 1 numbers consecutively",
                 {{1204, "1"}},
                 {S("PageBrowserGui.default_consecutively", "2"),
                  S("PageBrowserGui.pathnumbering_only_for_logic_pages", "false"),
                  S("PageBrowserGui.pathnumbering_consider_gaps", "true"),
                  S("EsCrossReference.Format.WithoutPageCounter", "true")}});
    c.push_back(
        {"1204 = 2",
         {{1204, "2"}},
         {S("PageBrowserGui.default_consecutively", "0"), Unset("PageBrowserGui.pathnumbering_consider_gaps")}});
    // --- report forms
    c.push_back({"1315 = 0 and 1392 = A over their form lists",
                 {{1315, "0"}, {1392, "A"}, {1393, "1"}},
                 {S("FormGeneratorGui.KqfForm_PLUGDIAGRAM.SameBlockOppress", "2"),
                  S("FormGeneratorGui.KqfForm_INTERCONNECTDIAGRAM.SameBlockOppress", "2"),
                  S("FormGeneratorGui.KqfForm_TERMINALDIAGRAM.ChildPagesChar", "1"),
                  S("FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.ChildPagesChar", "1"),
                  S("FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.ChildPages", "true")}});
    // 1315 = 1 must leave the setting unset instead of writing a default. The case of the letter
    // in 1392 counts: "A" writes 1 in the row above, "a" writes 0 here.
    c.push_back({"1315 = 1 writes nothing; 1392 = a; 1482 other",
                 {{1315, "1"}, {1392, "a"}, {1482, "x"}},
                 {Unset("FormGeneratorGui.KqfForm_PLUGDIAGRAM.SameBlockOppress"),
                  S("FormGeneratorGui.KqfForm_CABLELAYOUT.ChildPagesChar", "0"),
                  S("FormGeneratorGui.KqfForm_TABLEOFCONTENTS.ChildPagesChar", "2")}});
    // Each parameter has its own table from old to new codes, so equal numbers need not mean the
    // same: 1485 = 4, for example, is written as 7.
    c.push_back({"kinds of output",
                 {{1397, "2"}, {1485, "4"}, {1620, "3"}, {1712, "1"}, {1713, "7"}},
                 {S("FormGeneratorGui.KqfForm_PLUGCONNECTIONDIAGRAM.KindOfOutput", "5"),
                  S("FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput", "7"),
                  S("FormGeneratorGui.KqfForm_CABLECONNECTIONDIAGRAM.KindOfOutput", "5"),
                  S("FormGeneratorGui.KqfForm_PLUGOVERVIEW.KindOfOutput", "5"),
                  S("FormGeneratorGui.KqfForm_CONNECTIONLIST.KindOfOutput", "1")}});
    // A value that is not in the table for 1485 still writes something, the fallback 15.
    c.push_back(
        {"1485 out of its list", {{1485, "9"}}, {S("FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput", "15")}});
    // The mapping is complete, with a string type and an existing target, so the generic import
    // would write "X" if 1761 were passed on to it.
    c.push_back({"1761 writes nothing whatever its mapping says",
                 {{1761, "X", 7, "FormGeneratorGui.Common.FuncTextReplaceString"}},
                 {Unset("FormGeneratorGui.Common.FuncTextReplaceString")}});
    // The mapped target is written as usual, and the same form name goes to the plug diagram as
    // well; handling 1382 specially must not swallow its mapping.
    c.push_back({"1382 goes to its own target and to the plug diagram",
                 {{1382, "F1", 7, "FormGeneratorGui.KqfForm_TITLEPAGE.FormName"}},
                 {S("FormGeneratorGui.KqfForm_TITLEPAGE.FormName", "F1"),
                  S("FormGeneratorGui.KqfForm_PLUGDIAGRAM.FormName", "F1")}});
    // The test defines the form table with the line "OLDFORM;NEWFORM". The lower-case "oldform" of
    // 1755 finds it too, so the lookup ignores case. The title page, the target mapped for 1387,
    // must stay unset.
    c.push_back({"1387 and 1755 take the mapped form name, not their own target",
                 {{1387, "OLDFORM", 7, "FormGeneratorGui.KqfForm_TITLEPAGE.FormName"}, {1755, "oldform"}},
                 {S("FormGeneratorGui.KqfForm_TERMINALCONNECTIONDIAGRAM.FormName", "NEWFORM"),
                  S("FormGeneratorGui.KqfForm_PLUGCONNECTIONDIAGRAM.FormName", "NEWFORM"),
                  S("FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.FormName", ""),
                  Unset("FormGeneratorGui.KqfForm_TITLEPAGE.FormName")}});
    c.push_back({"1305 J",
                 {{1305, "J"}},
                 {S("FormGeneratorGui.Common.FuncTextReplace", "false"),
                  Unset("FormGeneratorGui.Common.FuncTextReplaceString")}});
    c.push_back({"1305 N",
                 {{1305, "N"}},
                 {S("FormGeneratorGui.Common.FuncTextReplace", "true"),
                  S("FormGeneratorGui.Common.FuncTextReplaceString", "")}});
    // 1305 has three outcomes: J switches the replacement off and leaves the text unset, N
    // switches it on with an empty text, and anything else, here "->", is itself the replacement
    // text.
    c.push_back({"1305 other",
                 {{1305, "->"}},
                 {S("FormGeneratorGui.Common.FuncTextReplace", "true"),
                  S("FormGeneratorGui.Common.FuncTextReplaceString", "->")}});
    // --- cables and wires
    c.push_back(
        {"1303 shorter than 1304", {{1303, "S"}, {1304, "SHLD"}}, {S("CableLog.CableManuell.ShieldName", "S")}});
    // The shorter of the two names wins in the row above, but an empty one does not count as the
    // shorter: 1303 supplies "AB".
    c.push_back({"1304 empty takes 1303", {{1303, "AB"}, {1304, ""}}, {S("CableLog.CableManuell.ShieldName", "AB")}});
    c.push_back({"1304 alone", {{1304, "SH1"}}, {S("CableLog.CableManuell.ShieldName", "SH1")}});
    // The values go into a scheme of their own, and the last expectation checks that "Standard"
    // was not touched. 1311 = 5 is used twice: for the wire count of the cable selection and for
    // the largest sub-cable.
    c.push_back(
        {"cable schemes land in VEMORA5",
         {{1307, "9"},
          {1309, "-"},
          {1310, "NYM"},
          {1311, "5"},
          {1313, "10"},
          {1314, "3"},
          {1320, "1"},
          {1321, "1"},
          {1682, "["}},
         {V5(kNumbering, "UsedNumberingFormat", "0"), V5(kNumbering, "SeparateCharOfSourceAndTarget", "-"),
          V5(kNumbering, "NumberFirstPlugConnected", "2"), V5(kNumbering, "SrcDestInBrackets", "2"),
          V5(kAutoSelection, "PreSelCables.CableType", "NYM"),
          V5(kAutoSelection, "PreSelCables.MultiCountOfWiresSeparated", "5"),
          V5(kAutoSelection, "PreSelCables.Manufacturer", ""), V5(kAutoSelection, "PreSelCables.Voltage", ""),
          V5(kAutoSelection, "Reserve", "10"), V5(kAutoSelection, "ReserveInPercent", "true"),
          V5(kAutoSelection, "MinValueForReserve", "3"), V5(kCreate, "MaxWireForSubCable", "5"),
          V5(kCreate, "CreateOnlyManuellCables", "true"), Sch(kNumbering, "Standard", "UsedNumberingFormat", kUnset)}});
    c.push_back({"1307 odd and even", {{1307, "3"}}, {V5(kNumbering, "UsedNumberingFormat", "2")}});
    // 8 gives format 3 and the 3 of the row above gives 2, but 9 in the scheme row gives 0, so 9
    // is not handled like the odd 3.
    c.push_back({"1307 even", {{1307, "8"}}, {V5(kNumbering, "UsedNumberingFormat", "3")}});
    // "16" names no unit, so the unit 0 is written for pneumatics, but not for the electrical
    // craft, where 1325 has already written 3. The cross section itself goes to both.
    c.push_back({"1324 = 3, 1325 = 3, 1366 = 16 keeps the electrical unit",
                 {{1324, "3"}, {1325, "3"}, {1366, "16"}},
                 {S("CableLog.CableManuell.UnitOfCableLength", "2"),
                  S("EsConnection.Electrical.DefaultWireCrossSectionUnit", "3"),
                  S("EsConnection.Cooling.DefaultWireCrossSection", "16"),
                  S("EsConnection.Electrical.DefaultWireCrossSection", "16"),
                  S("EsConnection.Pneumatics.DefaultWireCrossSectionUnit", "0")}});
    // Without 1325 there is no electrical unit to protect, so that craft gets 0 like the others.
    c.push_back({"1366 = 16 alone writes the electrical unit 0",
                 {{1366, "16"}},
                 {S("EsConnection.Electrical.DefaultWireCrossSectionUnit", "0")}});
    // The text is divided into the number "2,5" and its unit. A unit named in the text is stronger
    // than 1325: the electrical unit becomes 1, although 1325 = 4 was visited before.
    c.push_back({"1366 = 2,5mm2 writes unit 1 everywhere",
                 {{1325, "4"}, {1366, "2,5mm\u00b2"}},
                 {S("EsConnection.Hydraulics.DefaultWireCrossSection", "2,5"),
                  S("EsConnection.Hydraulics.DefaultWireCrossSectionUnit", "1"),
                  S("EsConnection.Electrical.DefaultWireCrossSectionUnit", "1")}});
    // The old unit is one higher than the new one: 3 gives 2 in the row above, and 1 gives 0. The
    // old 0 also gives 0, so the result does not fall below zero.
    c.push_back({"1324 = 0 and 1 give 0", {{1324, "1"}}, {S("CableLog.CableManuell.UnitOfCableLength", "0")}});
    // Before: an empty or non-digit 1324/1325 wrote -49 / -48 or a large number.
    // (A text that holds no number at all is named as such, which the host's messages do not show.)
    c.push_back({"1324 and 1325 without a digit write nothing",
                 {{1324, ""}, {1325, "-1"}},
                 {Unset("CableLog.CableManuell.UnitOfCableLength"),
                  Unset("EsConnection.Electrical.DefaultWireCrossSectionUnit")}});
    c.push_back({"1365, 1295, 1223",
                 {{1223, "1", 2, "TrDMProject.Configuration"}, {1295, "1"}, {1365, "W1"}},
                 {S("EsConnection.Lubrication.DefaultWireNumber", "W1"), S("GedViewer.View.TurnConnectionName", "true"),
                  S("TrDMProject.Configuration", "1")}});
    // The value of 1223 is translated before it goes to the mapped target: 7 is written as 3,
    // while 1 in the row above stays 1.
    c.push_back({"1223 writes its own target",
                 {{1223, "7", 2, "PageBrowserGui.default_consecutively"}},
                 {S("PageBrowserGui.default_consecutively", "3")}});
    // --- dimensions and layers
    c.push_back({"1227 digit, 1691 not 0",
                 {{1227, "3"}, {1691, "1"}},
                 {S("DimensionLog.MeasureValue.Precision", "3"), S("DimensionLog.MeasureValue.SupressZeros", "false"),
                  S("DimensionLog.MeasureValue.Unit", "7"), S("DimensionLog.MeasureValue.ShowUnits", "false"),
                  S("DimensionLog.DimensionLine.Extension", "0.0")}});
    // 7 is not a precision the conversion takes over, so 2 is written. 1227 also switches zero
    // suppression on; in the row above, 1691 = 1 came later and switched it off.
    c.push_back({"1227 other",
                 {{1227, "7"}},
                 {S("DimensionLog.MeasureValue.Precision", "2"), S("DimensionLog.MeasureValue.SupressZeros", "true")}});
    // Before: a number parameter read by its text or its first character took a text that holds no
    // number as any other value ("x" wrote 2 and true; the constants of 1272 were written).
    c.push_back({"number parameters read by their text write nothing when they hold no number",
                 {{1213, "x"}, {1219, "x"}, {1227, "x"}, {1272, "x"}, {1311, "x5"}, {1393, "x"}, {1435, "x"}},
                 {Unset("EsCrossReference.Function.ShowJustOneCrossReferencePerPlacementType"),
                  Unset("EsCrossReference.Function.ShowCrossReferenceBlockAsRow"),
                  Unset("EsCrossReference.Interruptionpoint.ShowCrossReferenceBlockAsRow"),
                  Unset("DimensionLog.MeasureValue.Precision"), Unset("DimensionLog.MeasureValue.SupressZeros"),
                  Unset("EsCrossReference.Function.ShowCrossReference.Circuit"),
                  Unset("EsCrossReference.Format.ShowInBrackets"),
                  V5(kAutoSelection, "PreSelCables.MultiCountOfWiresSeparated", kUnset),
                  V5(kCreate, "MaxWireForSubCable", kUnset), Unset("FormGeneratorGui.KqfForm_PLUGDIAGRAM.ChildPages"),
                  Unset("EsCrossReference.Plc.ShowPairCrossreferenceOnCircuit")},
                 false,
                 {1213, 1219, 1227, 1272, 1311, 1393, 1435}});
    // An empty text is not treated as a faulty number: 1227 falls back to 2, just as it does for
    // 7, and the row lists no message, so the import must stay silent.
    c.push_back({"an empty number parameter read by its text is any other value",
                 {{1227, ""}, {1213, ""}},
                 {S("DimensionLog.MeasureValue.Precision", "2"),
                  S("EsCrossReference.Function.ShowCrossReferenceBlockAsRow", "true")}});
    // The 3 of 1247 is expected as text size 2, so the number is not passed on unchanged. For
    // 1252, 0 is no size at all but hides the layer and leaves its height alone.
    c.push_back({"layer text sizes",
                 {{1247, "3"}, {1252, "0"}},
                 {Layer(440, "true/true/" + textHeight(2)), Layer(442, hidden)}});
    // "default" for layer 501 means the project file has no entry for it, so the parameters must
    // not touch it, not even to write the state it already has.
    c.push_back({"layer visibility by id with its switch",
                 {{1216, "1"}, {1254, "1"}, {1260, "1"}, {1261, "0"}, {1441, "1"}, {1276, "0"}},
                 {Layer(500, "true/true/2.5"), Layer(504, hidden), Layer(403, hidden), Layer(425, hidden),
                  Layer(501, "default")}});
    // --- device-tag checks
    c.push_back({"device-tag checks",
                 {{1513, "0"}, {1515, "3"}, {1516, "#"}, {1517, "4"}, {1521, "1"}, {1522, "0"}},
                 {S("XDtcDeviceTagCheck.Hierarchy.AllowedLetters", "1"),
                  S("XDtcDeviceTagCheck.Hierarchy.ActivateDeviceTagCheck", "true"),
                  S("XDtcDeviceTagCheck.Hierarchy.AllowUserCharacters", "true"),
                  S("XDtcDeviceTagCheck.Hierarchy.AllowSpecialCharacters", "false"),
                  S("XDtcDeviceTagCheck.Hierarchy.UserCharacters", "#"),
                  S("XDtcDeviceTagCheck.Electrical.DeviceTag.AllowedLetters", "4"),
                  S("XDtcDeviceTagCheck.Electrical.ActivateDeviceTagCheck", "true"),
                  S("XDtcDeviceTagCheck.Electrical.Counter.AllowedLetters", "2"),
                  S("XDtcDeviceTagCheck.Electrical.Counter.AllowSpecialCharacters", "false")}});
    // --- languages
    c.push_back({"1476 run together", {{1476, "de_DEyy_XXen_US"}}, {Lang(false, "de_DE,en_US"), NoLang(true)}});
    // yy_XX stands for no usable language and is dropped from a list. Here that leaves nothing, so
    // the main language of 1460 steps in, the same fallback as for an empty 1476.
    c.push_back({"1476 only yy_XX takes 1460", {{1460, "fr_FR"}, {1476, "yy_XX"}}, {Lang(false, "fr_FR")}});
    // Before: a project without 1460 was given one empty language.
    c.push_back({"1476 only yy_XX without 1460 hands nothing", {{1476, "yy_XX"}}, {NoLang(false)}});
    // 1461 to 1475 form the first list and 1476 the second. The yy_XX of 1462 is left out without
    // leaving a gap, and without 1476 the second list is not given at all.
    c.push_back({"1461 to 1475 handed when 1475 is visited",
                 {{1461, "de_DE"}, {1462, "yy_XX"}, {1475, "en_US"}},
                 {Lang(true, "de_DE,en_US"), NoLang(false)}});
    // Before: a file without 1475 never handed the languages of 1461 to 1474.
    c.push_back({"1461 without 1475 is handed at the end",
                 {{1461, "de_DE"}, {1463, "en_US"}},
                 {Lang(true, "de_DE,en_US"), NoLang(false)}});
    // --- fluid crafts
    c.push_back({"1900 with fluid makes its wire-numbering scheme",
                 {{1775, "2"}, {1897, "/"}, {1900, "H"}},
                 {Last(kWire, "VEMORA5_Hydraulics"), Sch(kWire, "VEMORA5_Hydraulics", "TabPlacement.PlaceMode", "3"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.NumberOfFormatDefinitions", "8"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.FormatDefinition1.Setting", "2|H|1"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.FormatDefinition1.Type", "10"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.FormatDefinition5.Setting", "2|&sle|1"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.FormatDefinition6.Type", "3"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabDesignation.FormatGroup1.FormatDefinition8.Setting",
                      "20022|0|0|1|1|0|0|0|0|0|1"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabCommon.ApplyToCraftHydraulics", "true"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabCommon.ApplyToCraftPneumatics", "false"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabCommon.ApplyToTypeHose", "true"),
                  Sch(kWire, "VEMORA5_Hydraulics", "TabCommon.ApplyToTypeWire", "false"),
                  Sch(kWire, "Standard", "TabPlacement.PlaceMode", kUnset)},
                 true});
    // Both schemes are kept, but only one can be the last used: 1903 is visited after 1900, so
    // Pneumatics stays. The separator "|" is written as &lin because the stored text uses "|"
    // between its own parts, and a raw one would look like another divider. Without 1775 the place
    // mode is 1.
    c.push_back({"two fluid crafts: the last visited is last used",
                 {{1897, "|"}, {1900, "H"}, {1903, "P"}},
                 {Last(kWire, "VEMORA5_Pneumatics"), Sch(kWire, "VEMORA5_Hydraulics", "TabPlacement.PlaceMode", "1"),
                  Sch(kWire, "VEMORA5_Pneumatics", "TabDesignation.FormatGroup1.FormatDefinition5.Setting", "2|&lin|1"),
                  Sch(kWire, "VEMORA5_Pneumatics", "TabCommon.ApplyToCraftPneumatics", "true")},
                 true});
    c.push_back({"1662 with fluid",
                 {{1662, "3"}},
                 {S("XDtcDeviceTagCheck.Fluid.DeviceTag.AllowedLetters", "3"),
                  S("XDtcDeviceTagCheck.Fluid.ActivateDeviceTagCheck", "true")},
                 true});
    // The same numbers act differently without a fluid page. 1900 makes no scheme, and as it has
    // no mapping here, the generic import has no target to write to. 1662 writes its check as
    // switched off instead of leaving it unset.
    c.push_back({"without fluid 1900 goes to the generic import and 1662 is not active",
                 {{1662, "3"}, {1900, "H"}},
                 {S("XDtcDeviceTagCheck.Fluid.ActivateDeviceTagCheck", "false"), Last(kWire, "Standard")}});
    // --- what every import does
    c.push_back({"an empty parameter set",
                 {},
                 {Last(kNumbering, "VEMORA5"), Last(kAutoSelection, "VEMORA5"), Last(kCreate, "VEMORA5"),
                  V5(kCreate, "MergeMainFunctions", "true"),
                  Sch("PlcProcessor.Scheme", "Standard", "SymbolicAddressFormat.SepDeviceTag", "-"),
                  Sch("PlcProcessor.Scheme", "Standard", "SymbolicAddressFormat.SepSubCounter", ".")}});
    return c;
}

class ProjectSettingsConversionTest : public ParamTestBase, public ::testing::WithParamInterface<Case> {};

TEST_P(ProjectSettingsConversionTest, WritesWhatTheProjectShows)
{
    const Case& tc = GetParam();
    // The form table is defined for each case, though only the rows with 1387 and 1755 use it. It
    // has to be there before the parameters are converted.
    defineGlobal(L"COMPANY.ZefImport.FormMapping.Table", 7, {}, {L"OLDFORM;NEWFORM"});

    const DbDatabaseId db = newProject();
    ZefProjektParam params;
    for (const Param& p : tc.params) {
        ZEFPARAMDATA data(static_cast<std::uint16_t>(p.type), wide(p.value), wide(p.target));
        // add() refuses a number that is already in the set, so a row that lists a parameter twice
        // by mistake fails here instead of silently testing its first value.
        ASSERT_TRUE(params.add(p.number, data));
    }
    // This runs for each case, also for those without fluid: the flag is static, so a value left
    // by the case before would otherwise reach this import.
    analyseOnePageProject(tc.fluid);
    ASSERT_TRUE(params.import(db, ProjectImport::s_projectHasFluid));

    for (const Expect& e : tc.expects) {
        // The project is read back through its database file, not through the parameter object, so
        // a value counts only once it has arrived in the project.
        switch (e.kind) {
        case Expect::Setting:
            EXPECT_EQ(setting(db, e.a, e.index), e.value) << e.a << "[" << e.index << "]";
            break;
        case Expect::Scheme:
            EXPECT_EQ(scheme(db, e.a, e.b, e.c), e.value) << e.a << " / " << e.b << " / " << e.c;
            break;
        case Expect::LastUsed:
            EXPECT_EQ(lastUsed(db, e.a), e.value) << e.a;
            break;
        case Expect::Layer:
            EXPECT_EQ(layer(db, std::stoi(e.a)), e.value) << "layer " << e.a;
            break;
        // The braces are needed because the list is initialised inside a case label, and C++ does
        // not allow a jump to a later label past such an initialisation.
        case Expect::LanguageList: {
            std::vector<EString> list;
            EXPECT_TRUE(XTrSettingsState::getLanguageList(db, e.a == "first", list)) << e.a << " list";
            EXPECT_EQ(join(list), e.value) << e.a << " list";
            break;
        }
        case Expect::NoLanguageList: {
            std::vector<EString> list;
            // The list is printed on failure, since what was wrongly handed over is the best hint
            // at which parameter did it.
            EXPECT_FALSE(XTrSettingsState::getLanguageList(db, e.a == "first", list)) << e.a << " list: " << join(list);
            break;
        }
        }
    }
    // Nothing in the table must make the host complain about a setting; a parameter that holds no
    // number is named with its text.
    ASSERT_EQ(messages().size(), tc.namedNoNumber.size() + (tc.namedOtherwise.empty() ? 0 : 1))
        << EString(messages().empty() ? L"" : messages().front()).toUtf8();
    // The message with another reason comes after the ones about missing numbers, so it is the
    // last. It is compared as a whole text, while the others are searched for two fragments.
    if (!tc.namedOtherwise.empty()) {
        EXPECT_EQ(EString(messages().back()).toUtf8(), tc.namedOtherwise);
    }
    // Messages arrive in the order the parameters are visited, so the i-th message belongs to the
    // i-th number as long as the row lists its numbers in ascending order.
    for (size_t i = 0; i < tc.namedNoNumber.size(); ++i) {
        const std::string message = EString(messages()[i]).toUtf8();
        EXPECT_NE(message.find("Record " + std::to_string(tc.namedNoNumber[i])), std::string::npos) << message;
        EXPECT_NE(message.find("it is no number"), std::string::npos) << message;
    }
}

// GoogleTest accepts only unique names made of letters, digits and underscores. The index in front
// keeps names apart that become equal once their signs are replaced: "1270 = 800" turns into
// "1270___800".
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = std::to_string(info.index) + "_";
    // The cast matters for a character above 127: isalnum() is undefined for a negative value,
    // which a plain char can hold.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// The table is built while the tests are registered, before a SetUp has reset the host, so a row
// may use only what works without a prepared host or project.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectSettingsConversionTest, ::testing::ValuesIn(cases()), caseName);

// These tests need no table row: they look at the services around the conversion and at one
// parameter object used for more than one project.
class ProjectSettingsServicesTest : public ParamTestBase {};

// The language parameters 1461, 1475 and 1476 find no service and are passed over. The import
// still returns true, and 1210 = K writes its 258.
TEST_F(ProjectSettingsServicesTest, WithoutTheLanguageServiceTheOtherRowsStillConvert)
{
    AfInterfaceManager::getInstance()->setAvailable(L"IXTrSettings", false);
    const DbDatabaseId db = newProject();
    ZefProjektParam params;
    params.add(1210, ZEFPARAMDATA(0, L"K", L""));
    params.add(1461, ZEFPARAMDATA(0, L"de_DE", L""));
    params.add(1475, ZEFPARAMDATA(0, L"en_US", L""));
    params.add(1476, ZEFPARAMDATA(0, L"de_DE", L""));
    ASSERT_TRUE(params.import(db, ProjectImport::s_projectHasFluid));
    // With the service switched off, no language call may be recorded at all, not even one that
    // hands over an empty list.
    EXPECT_TRUE(XTrSettingsState::calls().empty());
    EXPECT_EQ(setting(db, kBitMask), "258");
}

// One parameter object serves both projects, as a value or an open node carried over from the
// first would end up in the second.
TEST_F(ProjectSettingsServicesTest, TwoProjectsOneAfterTheOther)
{
    // The database id is kept for the next import; each import writes only into its project.
    const DbDatabaseId first = newProject();
    const DbDatabaseId second = newProject();
    ZefProjektParam params;
    params.add(1210, ZEFPARAMDATA(0, L"K", L""));
    ASSERT_TRUE(params.import(first, ProjectImport::s_projectHasFluid));
    // Without this the second import would still hold 1210 and write the bit mask into the second
    // project too.
    params.clearSettingList();
    params.add(1270, ZEFPARAMDATA(0, L"400", L""));
    ASSERT_TRUE(params.import(second, ProjectImport::s_projectHasFluid));
    EXPECT_EQ(params.getDatabaseId(), second);
    EXPECT_FALSE(params.hasSettingNode());
    EXPECT_EQ(setting(first, kBitMask), "258");
    // Each project is checked for its own value and for the absence of the other's, so a write
    // that reached both would be found.
    EXPECT_EQ(setting(second, kBitMask), kUnset);
    EXPECT_EQ(setting(first, "EsCrossReference.ContactImage.TableHeight"), kUnset);
    // The height follows 1270 in proportion: 800 gives 20.0 in the table above, so 400 gives 10.0.
    EXPECT_EQ(setting(second, "EsCrossReference.ContactImage.TableHeight"), "10.0");
}

} // namespace
