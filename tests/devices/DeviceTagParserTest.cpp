// The device-tag and name parsers: what each makes of the two tags of a designation.
#include <gtest/gtest.h>

#include "NameElements.h"

#include "devices/ZefCableNameParser.h"
#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefIPNameParser.h"
#include "devices/ZefLocationBoxNameParser.h"
#include "devices/ZefTerminalNameParser.h"

#include <corekit/EHostLog.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds the input of every parser test here: the real tag is the full one and the visible tag the
// one shown. An empty string stands for a tag that is not there.
ZefDeviceDesignation designation(const wchar_t* full, const wchar_t* visible)
{
    ZefDeviceDesignation d;
    d.setRealBmk(full);
    d.setVisibleBmk(visible);
    return d;
}

// A parse entry point of the four-argument form.
typedef std::function<bool(const ZefDeviceDesignation&, EPropertyList&, EPropertyList&, EString&)> Parse;

// One designation and what a parser must make of it. The members with a trailing underscore hold
// the expected elements without the marker, which runCases puts in front itself.
struct TagCase {
    const char* name;
    const wchar_t* full;
    const wchar_t* visible;
    bool ok;
    Elements full_;
    Elements visible_;
    // The text after the part of the visible tag that was read, such as ":13" of "-K1:13". The
    // value "untouched" means that the parser must not have written the rest at all.
    const wchar_t* rest;
};

// Runs the cases through one parser. The lists start with a marker element, so that a test
// sees what a parse added and what it left alone.
void runCases(const Parse& parse, const std::vector<TagCase>& cases)
{
    // One parser object serves all cases of a call, so a result that leaks from one tag into the
    // next also shows up as a difference.
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        EPropertyList full, visible;
        full.setStringProperty(EPropDescr(1, 0), L"m");
        visible.setStringProperty(EPropDescr(1, 0), L"m");
        // The preset value tells a rest that was set to empty from one that was not written: a
        // refused visible tag leaves it as it is, while a refused full tag still lets the visible
        // tag set it.
        EString rest = L"untouched";
        EXPECT_EQ(parse(designation(c.full, c.visible), full, visible, rest), c.ok);
        // The comparison covers the order too. Elements taken from a tag follow the marker in tag
        // order, and completed project elements come after them.
        Elements expectedFull = {{1, L"m"}};
        expectedFull.insert(expectedFull.end(), c.full_.begin(), c.full_.end());
        Elements expectedVisible = {{1, L"m"}};
        expectedVisible.insert(expectedVisible.end(), c.visible_.begin(), c.visible_.end());
        EXPECT_EQ(elements(full), expectedFull);
        EXPECT_EQ(elements(visible), expectedVisible);
        EXPECT_EQ(rest, EString(c.rest));
    }
}

class DeviceTagParsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cable format, code and separator are static settings of the designation class, so
        // they outlive a single test and have to be put back to their initial values before each
        // one.
        ZefDeviceDesignation::resetCableSettings();
        // Some tests count the assert entries in the log, so entries of earlier tests must be
        // gone.
        EHostLog::clear();
    }
    // Resets once more, so that a format set by the last cable test does not reach tests outside
    // this fixture.
    void TearDown() override { ZefDeviceDesignation::resetCableSettings(); }
};

} // namespace

// clang-format off
TEST_F(DeviceTagParsers, DeviceTagsIntoPlantLocationIdentifierPartsAndRest)
{
    ZefDeviceTagParser parser;
    // Each "=" opens the next plant level from 1100, each "+" the next location level from 1200
    // and each "-" the next own part from 20012. The two tags are read independently: in
    // "=A1=A2+L1+L2-K1-3" the part L2 is the second location and gets 1201, while the visible
    // "+L2-K1-3" names it first and gets 1200.
    runCases([&](auto& d, auto& f, auto& v, auto& r) { return parser.parseDeviceTag(d, f, v, r); }, {
        {"plant, location, identifier", L"=A1+L2-K1", L"-K1", true,
         {{1100, L"A1"}, {1200, L"L2"}, {20012, L"K1"}}, {{20012, L"K1"}}, L""},
        {"levels and further parts", L"=A1=A2+L1+L2-K1-3", L"+L2-K1-3", true,
         {{1100, L"A1"}, {1101, L"A2"}, {1200, L"L1"}, {1201, L"L2"}, {20012, L"K1"}, {20013, L"3"}},
         {{1200, L"L2"}, {20012, L"K1"}, {20013, L"3"}}, L""},
        {"tag without prefix", L"K1", L"K1", true, {{20012, L"K1"}}, {{20012, L"K1"}}, L""},
        {"visible blanks dropped, full blanks kept", L"=A 1-K 1", L"= A 1 -K 1", true,
         {{1100, L"A 1"}, {20012, L"K 1"}}, {{1100, L"A1"}, {20012, L"K1"}}, L""},
        {"rest after a colon", L"-K1", L"-K1:13", true, {{20012, L"K1"}}, {{20012, L"K1"}}, L":13"},
        {"empty tags", L"", L"", true, {}, {}, L""},
        // A refused full tag leaves the full list alone; the visible tag is read all the same.
        {"full tag refused", L"=-K1", L"-K 1", false, {}, {{20012, L"K1"}}, L""},
        {"full tag with a colon refused", L"-X1:2", L"-X1:2", false, {}, {{20012, L"X1"}}, L":2"},
        {"visible tag refused: full list kept", L"-K1", L"=A=B=C=D-K1", false, {{20012, L"K1"}}, {}, L"untouched"},
    });
}

// Every parse entry point tells a refused full tag (or device part of a terminal name) apart
// from a refused visible tag, so that the import can report the first.
TEST_F(DeviceTagParsers, EveryEntryPointTellsARefusedFullTag)
{
    ZefDeviceTagParser device;
    ZefFluidDeviceTagParser fluid;
    ZefDistributorDeviceTagParser distributor;
    ZefLocationBoxNameParser locationBox;
    // The ids are given here because a cable parser built without them has no format and would
    // refuse even the fitting tag "-W1".
    ZefCableNameParser cable({20012, 20013});
    ZefTerminalNameParser terminal;
    ZefIPNameParser ip;
    // Hides the differing signatures of the entry points, so that the loop below varies nothing
    // but the designation and the flag.
    typedef std::function<bool(const ZefDeviceDesignation&, bool*)> Entry;
    // These outputs are shared by all entries and are not cleared between calls. That does no
    // harm, as the test looks at the return value and the flag alone.
    EPropertyList full, visible;
    EString rest, text1, text2;
    bool only = false;
    struct Case {
        const char* name;
        Entry parse;
        const wchar_t* refusedFull; // a full tag the entry point refuses
        const wchar_t* fitting;     // a full tag it takes
    };
    const std::vector<Case> cases = {
        {"device", [&](auto& d, bool* p) { return device.parseDeviceTag(d, full, visible, rest, p); }, L"=-K1", L"-K1"},
        {"device terminal", [&](auto& d, bool* p) {
             // This form splits the terminal off at the colon, so ":2" is no reason to refuse the
             // tag. The refusal comes from the plant prefix with no text in "=-X1". The plain form
             // above takes no colon in a full tag.
             return device.parseDeviceTag(d, true, full, text1, only, visible, text2, rest, p); }, L"=-X1:2", L"-X1:2"},
        {"fluid", [&](auto& d, bool* p) { return fluid.parseDeviceTag(d, full, visible, rest, p); }, L"=-V1", L"-V1"},
        {"fluid terminal", [&](auto& d, bool* p) {
             return fluid.parseDeviceTag(d, true, full, text1, only, visible, text2, rest, p); }, L"=-V1:P", L"-V1:P"},
        {"distributor", [&](auto& d, bool* p) { return distributor.parseDeviceTag(d, full, visible, rest, p); },
         L"=A1-Y1", L"-Y1"},
        {"location box", [&](auto& d, bool* p) { return locationBox.parseLocationBoxName(d, full, visible, rest, p); },
         L"+L2-K1", L"+L2"},
        {"cable", [&](auto& d, bool* p) { return cable.parseDeviceTag(d, full, visible, rest, p); }, L"=A1-W1", L"-W1"},
        {"strip", [&](auto& d, bool* p) { return terminal.parseStripDeviceTag(d, full, visible, rest, p); },
         L"-X1:1", L"-X1"},
        {"terminal", [&](auto& d, bool* p) {
             // The same "-X1:1" that the strip entry refuses fits here, because this entry point
             // cuts off the terminal before it reads the device part.
             return terminal.parseDeviceTag(d, full, text1, text2, only, visible, rest, p); }, L"=-X1:1", L"-X1:1"},
        {"interruption point", [&](auto& d, bool* p) { return ip.parseIPName(d, full, visible, rest, p); },
         L"-P1-2-3-4-5", L"-P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts false and the visible tag is empty, so a true afterwards can come only
        // from the refused full tag.
        bool refused = false;
        EXPECT_FALSE(c.parse(designation(c.refusedFull, L""), &refused));
        EXPECT_TRUE(refused);
        // A refused visible tag is not a refused full tag.
        refused = true;
        // Five plant parts are more than the three plant levels, so the visible tag is refused
        // whatever the parser's own format is. The flag was set to true just before, which shows
        // that the entry point writes false and does not merely leave it alone.
        EXPECT_FALSE(c.parse(designation(c.fitting, L"=A=B=C=D=E-K1:1"), &refused));
        EXPECT_FALSE(refused);
        // Set again for the successful parse: success must clear the flag as well, or a caller
        // that reuses its variable would report a tag that was accepted.
        refused = true;
        EXPECT_TRUE(c.parse(designation(c.fitting, L""), &refused));
        EXPECT_FALSE(refused);
        EXPECT_FALSE(c.parse(designation(c.refusedFull, L""), nullptr)); // the flag is optional
    }
}

TEST_F(DeviceTagParsers, EachParserUsesItsOwnNameFormat)
{
    // Shared by the fluid and the terminal strip parser, whose formats both hold a plant and at
    // least two own parts. The distributor cannot use it, since its format refuses "=A1".
    const TagCase plantAndParts = {"plant and parts", L"=A1-Y1-2", L"-Y1", true,
                                   {{1100, L"A1"}, {20012, L"Y1"}, {20013, L"2"}}, {{20012, L"Y1"}}, L""};
    {
        SCOPED_TRACE("fluid");
        ZefFluidDeviceTagParser fluid;
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return fluid.parseDeviceTag(d, f, v, r); },
                 {plantAndParts});
    }
    {
        SCOPED_TRACE("terminal strip");
        ZefTerminalNameParser terminal;
        // The strip entry point reads the whole tag as a device tag. It splits off no terminal, so
        // the results match those of the fluid parser.
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return terminal.parseStripDeviceTag(d, f, v, r); },
                 {plantAndParts});
    }
    {
        SCOPED_TRACE("distributor: no plant or location");
        ZefDistributorDeviceTagParser distributor;
        // "=A1-Y1" is refused as a whole: not even Y1 reaches the full list, although that part
        // would fit the format. The visible tag is still read and gives Y1.
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return distributor.parseDeviceTag(d, f, v, r); }, {
            {"parts", L"-Y1-2", L"Y1", true, {{20012, L"Y1"}, {20013, L"2"}}, {{20012, L"Y1"}}, L""},
            {"plant refused", L"=A1-Y1", L"Y1", false, {}, {{20012, L"Y1"}}, L""},
        });
    }
    {
        SCOPED_TRACE("location box: plant and location only");
        ZefLocationBoxNameParser locationBox;
        // The reverse of the distributor: the plant and location levels exist, but there is no id
        // for an own part, so "-K1" makes the parser refuse the full tag.
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return locationBox.parseLocationBoxName(d, f, v, r); }, {
            {"location", L"=A1+L2", L"+L 2", true, {{1100, L"A1"}, {1200, L"L2"}}, {{1200, L"L2"}}, L""},
            {"own part refused", L"+L2-K1", L"+L2", false, {}, {{1200, L"L2"}}, L""},
        });
    }
    {
        SCOPED_TRACE("cable: the host's default format (none) until a project sets one");
        ZefCableNameParser cable;
        // With no ids in the format even the plain "-W1" finds no place and is refused, while the
        // empty visible tag passes and sets an empty rest.
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return cable.parseDeviceTag(d, f, v, r); },
                 {{"no format", L"-W1", L"", false, {}, {}, L""}});
        // The ids given to the constructor are the whole format. 10002 opens the plant levels, so
        // "=A1" becomes 1100, and W1 takes the first own part, 20012.
        ZefCableNameParser formatted({10002, 20012, 20013});
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return formatted.parseDeviceTag(d, f, v, r); },
                 {{"given format", L"=A1-W1", L"-W1", true, {{1100, L"A1"}, {20012, L"W1"}}, {{20012, L"W1"}}, L""}});
    }
    {
        SCOPED_TRACE("interruption point: four own parts");
        ZefIPNameParser ip;
        // The parts P1, 2, 3 and 4 use up 20012 to 20015. A fifth part has no id left, and the
        // full list then gets none of the parts.
        runCases([&](auto& d, auto& f, auto& v, auto& r) { return ip.parseIPName(d, f, v, r); }, {
            {"four parts", L"-P1-2-3-4", L"P1", true,
             {{20012, L"P1"}, {20013, L"2"}, {20014, L"3"}, {20015, L"4"}}, {{20012, L"P1"}}, L""},
            {"fifth part refused", L"-P1-2-3-4-5", L"P1", false, {}, {{20012, L"P1"}}, L""},
        });
    }
}

TEST_F(DeviceTagParsers, ProjectPlantAndLocationCompleteFullTagsThatNameNone)
{
    ZefDeviceTagParser parser;
    parser.setProjectPlantAndLocation(L"ANL", L"ORT");
    // The project's plant is kept as parsed elements on the first plant level, ready to be added
    // to a full tag.
    EXPECT_EQ(elements(parser.getProjectPlant()), (Elements{{1100, L"ANL"}}));
    // Plant and location are completed separately: "=A1-K1" keeps A1 and gains just the location
    // ORT. The additions go behind the tag's own elements, hence 20012 before 1100. Visible tags
    // are not completed, and an empty full tag gets nothing, so a missing name does not turn into
    // a project name.
    runCases([&](auto& d, auto& f, auto& v, auto& r) { return parser.parseDeviceTag(d, f, v, r); }, {
        {"tag without structure", L"-K1", L"-K1", true,
         {{20012, L"K1"}, {1100, L"ANL"}, {1200, L"ORT"}}, {{20012, L"K1"}}, L""},
        {"own plant wins", L"=A1-K1", L"-K1", true,
         {{1100, L"A1"}, {20012, L"K1"}, {1200, L"ORT"}}, {{20012, L"K1"}}, L""},
        {"empty tag stays empty", L"", L"", true, {}, {}, L""},
    });

    // A later project without plant and location takes them away again.
    parser.setProjectPlantAndLocation(L"", L"");
    // Empty texts must clear the stored elements. If they stayed, tags read later would still be
    // completed with the plant ANL of the former project.
    EXPECT_TRUE(parser.getProjectPlant().isEmpty());
    EXPECT_TRUE(parser.getProjectLocation().isEmpty());
    // A hierarchy that the parser's names do not hold is not stored.
    ZefDistributorDeviceTagParser distributor;
    // The distributor format has neither 10002 nor 10004. Storing the elements anyway would add a
    // plant and a location to names that cannot hold them.
    distributor.setProjectPlantAndLocation(L"ANL", L"ORT");
    EXPECT_TRUE(distributor.getProjectPlant().isEmpty());
    EXPECT_TRUE(distributor.getProjectLocation().isEmpty());
}

TEST_F(DeviceTagParsers, TerminalNamesInTheOldNotation)
{
    struct Case {
        const char* name;
        const wchar_t* full;
        const wchar_t* visible;
        // Decides how a name without a colon is read: "-K1" with true is a device without
        // terminal, "13" with false is a terminal without device.
        bool deviceFirst;
        bool ok;
        Elements full_;
        const wchar_t* fullTerminal;
        // True when the visible tag is a colon followed by a terminal, as ":2". A visible "3"
        // without a colon also gives no device, yet leaves this false.
        bool onlyTerminal;
        Elements visible_;
        const wchar_t* visibleTerminal;
        const wchar_t* visibleRest;
    };
    // The first colon separates device and terminal, so "-X1:2:3" gives X1 and "2:3". A visible
    // "2:3" equal to that terminal part is taken whole and not split into a device 2 and a
    // terminal 3. When the device part is refused, both terminal texts and the visible elements
    // are delivered all the same.
    const std::vector<Case> cases = {
        {"device and terminal", L"-X1:2", L"-X 1:2", false, true, {{20012, L"X1"}}, L"2", false, {{20012, L"X1"}}, L"2", L""},
        {"visible terminal alone", L"-X1:2", L":2", false, true, {{20012, L"X1"}}, L"2", true, {}, L"2", L""},
        {"visible tag repeats the terminal part", L"-X1:2:3", L"2:3", false, true, {{20012, L"X1"}}, L"2:3", false, {}, L"2:3", L""},
        {"visible tag without colon", L"-X1:2:3", L"3", false, true, {{20012, L"X1"}}, L"2:3", false, {}, L"3", L""},
        {"no colon, device first", L"-K1", L"-K1", true, true, {{20012, L"K1"}}, L"", false, {{20012, L"K1"}}, L"", L""},
        {"no colon, terminal first", L"13", L"13", false, true, {}, L"13", false, {}, L"13", L""},
        {"device part refused", L"=-X1:2", L"-X1:2", false, false, {}, L"2", false, {{20012, L"X1"}}, L"2", L""},
    };
    ZefDeviceTagParser device;
    ZefFluidDeviceTagParser fluid;
    // The device and the fluid parser offer the same terminal form and have to agree on every
    // case, so one table serves both.
    for (int which = 0; which < 2; ++which) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(which == 0 ? "device: " : "fluid: ") + c.name);
            EPropertyList full, visible;
            // The visible texts start with a value that no case expects, so each parse has to
            // write them, the refused one included.
            EString fullTerminal, visibleTerminal = L"untouched", visibleRest = L"untouched";
            // Starts as the opposite of the expected value, so a parser that forgets to set it
            // fails the case.
            bool onlyTerminal = !c.onlyTerminal;
            const ZefDeviceDesignation d = designation(c.full, c.visible);
            const bool ok = which == 0 ? device.parseDeviceTag(d, c.deviceFirst, full, fullTerminal, onlyTerminal,
                                                                visible, visibleTerminal, visibleRest)
                                       : fluid.parseDeviceTag(d, c.deviceFirst, full, fullTerminal, onlyTerminal,
                                                              visible, visibleTerminal, visibleRest);
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(elements(full), c.full_);
            EXPECT_EQ(fullTerminal, EString(c.fullTerminal));
            EXPECT_EQ(elements(visible), c.visible_);
            EXPECT_EQ(visibleTerminal, EString(c.visibleTerminal));
            EXPECT_EQ(visibleRest, EString(c.visibleRest));
            // After a refused device part the flag is left open; callers may rely on it only when
            // the parse succeeded.
            if (c.ok) {
                EXPECT_EQ(onlyTerminal, c.onlyTerminal);
            }
        }
    }
}

TEST_F(DeviceTagParsers, TerminalSortIds)
{
    struct Case {
        const char* name;
        const wchar_t* full;
        const wchar_t* visible;
        bool ok;
        // The text before the last slash. It is written only if there is a slash; otherwise the
        // caller's value, here "kept", stays.
        const wchar_t* first;
        // The sort id after the last slash, or the whole terminal text if there is no slash.
        const wchar_t* second;
        bool onlyTerminal;
        Elements full_;
        Elements visible_;
    };
    // "12/3/4" is cut at its last slash into "12/3" and "4", while "12" goes undivided into the
    // second text. "7/2" has no colon and is read as a terminal, so neither list gets an element.
    // With a refused device part no terminal text is delivered, but the visible tag still gives
    // X1.
    const std::vector<Case> cases = {
        {"sort id after the last slash", L"-X1:12/3/4", L":12/3/4", true, L"12/3", L"4", true, {{20012, L"X1"}}, {}},
        {"without sort id the first text stays", L"-X1:12", L"-X 1:12", true, L"kept", L"12", false, {{20012, L"X1"}}, {{20012, L"X1"}}},
        {"name without colon is a terminal", L"7/2", L"7", true, L"7", L"2", false, {}, {}},
        {"device part refused", L"=-X1:1", L"-X 1:1", false, L"kept", L"", false, {}, {{20012, L"X1"}}},
    };
    ZefTerminalNameParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EPropertyList full, visible;
        // The preset shows whether the first text was written, which an empty string could not.
        EString first = L"kept", second, rest;
        bool onlyTerminal = false;
        EXPECT_EQ(parser.parseDeviceTag(designation(c.full, c.visible), full, first, second, onlyTerminal, visible, rest), c.ok);
        EXPECT_EQ(first, EString(c.first));
        EXPECT_EQ(second, EString(c.second));
        EXPECT_EQ(onlyTerminal, c.onlyTerminal);
        EXPECT_EQ(elements(full), c.full_);
        EXPECT_EQ(elements(visible), c.visible_);
    }
}

TEST_F(DeviceTagParsers, CableNamesWithDestinationsSwitchTheSpecialCableMode)
{
    struct Case {
        const char* name;
        const wchar_t* format;    // nullptr: no format set
        const wchar_t* code;      // nullptr: the initial "W"
        const wchar_t* separator; // nullptr: the initial "/"
        const wchar_t* tag;
        bool mode;
    };
    // With a code, what follows it in the tag decides: "12" and "1.2 " are a plain number, "12=A1"
    // names a destination. With an empty code the prefixes decide: a second minus, a plant after
    // the minus or text before it means destinations. The separator "/" counts for format 6 but
    // not for format 7, in line with their two destination rules.
    const std::vector<Case> cases = {
        {"number only", L"3", nullptr, nullptr, L"-W12", false},
        {"number with blanks and points", L"3", nullptr, nullptr, L"-W1.2 ", false},
        {"destination after the number", L"3", nullptr, nullptr, L"-W12=A1", true},
        {"code not in the name", L"4", L"KAB", nullptr, L"-W12=A1", false},
        {"no code: second minus", L"5", L"", nullptr, L"-W1-A2", true},
        {"no code: one minus", L"5", L"", nullptr, L"-W1", false},
        {"no code: plant after the minus", L"7", L"", nullptr, L"-W1=A2", true},
        {"no code: separator counts for kind 2", L"6", L"", L"/", L"-W1/A2", true},
        {"no code: separator ignored for kind 1", L"7", L"", L"/", L"-W1/A2", false},
        {"no code: text before the prefix", L"8", L"", nullptr, L"A-W1", true},
        {"format 0 never", L"0", nullptr, nullptr, L"-W12=A1", false},
        {"DIN format never", L"D", nullptr, nullptr, L"-W12=A1", false},
        {"no format never", nullptr, nullptr, nullptr, L"-W12=A1", false},
    };
    // A single parser goes through all cases, so the mode of one cable meets the next one, as in
    // an import.
    ZefCableNameParser parser({20012, 20013});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are static. Without this reset a nullptr in the table would mean the value
        // of the previous case and not the initial one.
        ZefDeviceDesignation::resetCableSettings();
        if (c.format)
            ZefDeviceDesignation::setCableFormat(c.format);
        if (c.code)
            ZefDeviceDesignation::setCableCode(c.code);
        if (c.separator)
            ZefDeviceDesignation::setCableDestinationSeparator(c.separator);
        parser.enableSpecialCableMode(L"stale"); // a previous cable must not decide
        EPropertyList full, visible;
        EString rest;
        // The cable tag goes in as the visible tag beside an empty full tag, so the mode is
        // decided by the visible one. The return value is not used, because this test is about the
        // mode and not about whether the tag fits.
        parser.parseDeviceTag(designation(L"", c.tag), full, visible, rest);
        EXPECT_EQ(parser.isSpecialCableModeActive(), c.mode);
        if (c.mode) {
            // An active mode must carry the designation's code, which proves that "stale" has been
            // replaced.
            EXPECT_EQ(parser.getSpecialCableCode(), ZefDeviceDesignation::getCableCode());
        }
    }
    // The log was last cleared in SetUp, so this covers all cases together. Formats 1 and 2, which
    // do trace an assert, are therefore left to the next test.
    EXPECT_TRUE(EHostLog::entriesOf(EHostLogEntry::Kind::Assert).empty());
}
// clang-format on

TEST_F(DeviceTagParsers, CableFormatsWithoutNamePartsTraceOne)
{
    ZefCableNameParser parser({20012});
    // These are the two formats whose rule is to report and switch the mode off.
    for (const wchar_t* format : {L"1", L"2"}) {
        SCOPED_TRACE(EString(format).toUtf8());
        // Cleared in each round, because the count below is meant per format.
        EHostLog::clear();
        ZefDeviceDesignation::setCableFormat(format);
        // Switched on beforehand, so that the parse has to turn the mode off and not just leave it
        // off.
        parser.enableSpecialCableMode(L"W");
        EPropertyList full, visible;
        EString rest;
        // The report does not make the parse fail: the tag is accepted and its elements can be
        // used.
        EXPECT_TRUE(parser.parseDeviceTag(designation(L"", L"-W1"), full, visible, rest));
        EXPECT_FALSE(parser.isSpecialCableModeActive());
        const auto asserts = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
        // The designation carries two names, an empty full one and the visible "-W1", so one entry
        // is expected and not two. The ASSERT also guards the access to the first entry below.
        ASSERT_EQ(asserts.size(), 1u) << "only the name that has a part is traced";
        EXPECT_EQ(asserts[0].text, EString(L"VEMASSERT (false) failed"));
        EXPECT_EQ(asserts[0].source, EString(L"ZefDeviceDesignation"));
        // The line number belongs to the expected log entry, so a change that makes the report
        // carry another number fails here.
        EXPECT_EQ(asserts[0].line, 1128);
    }
}
