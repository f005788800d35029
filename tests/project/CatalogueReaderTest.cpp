// The readers of the fixed-layout cable and plug catalogues. Each case builds a small
// catalogue with the generator of CatalogueBuilder.h, one edge case per file.
#include <unistd.h>
#include <gtest/gtest.h>

#include "CatalogueBuilder.h"
#include "TestFolder.h"
#include "symbols/ZefCableDefinition.h"
#include "symbols/ZefPlugDefinition.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <services/IV5LanguageTool.h>
#include <sysio/EFile.h>
#include <sysio/EFileName.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

namespace {

// The module's reason for a read error at a byte of a catalogue.
std::wstring readErrorAt(const EString& byte)
{
    EString text = EString::loadResString(1036, L"ZefImport");
    text.replaceSubstr(L"%1!s!", byte);
    return text;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool");
        m_tool = dynamic_cast<IV5LanguageTool*>(object);
        ASSERT_NE(m_tool, nullptr);
        EHostLog::clear();
    }
    void TearDown() override
    {
        if (m_tool)
            m_tool->release();
        std::remove(m_path.c_str());
    }

    EString write(const std::string& bytes)
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
        return EString::fromUtf8(m_path);
    }

    std::vector<ZefCableDefinition> readCables(const std::string& bytes, bool* answer = nullptr,
                                               ZefCatalogueFile::Outcome* outcome = nullptr)
    {
        std::list<ZefCableDefinition> list;
        const bool ok = ZefCableDefinition::readCableDefinitionFileDirectly(write(bytes), m_tool, list, L"SH", outcome);
        if (answer)
            *answer = ok;
        return std::vector<ZefCableDefinition>(list.begin(), list.end());
    }

    std::vector<ZefPlugDefinition> readPlugs(const std::string& bytes, ZefCatalogueFile::Outcome* outcome = nullptr)
    {
        std::list<ZefPlugDefinition> list;
        EXPECT_TRUE(ZefPlugDefinition::readPlugDefinitionFileDirectly(write(bytes), m_tool, list, outcome));
        return std::vector<ZefPlugDefinition>(list.begin(), list.end());
    }

    static std::vector<EString> messages() { return EHostLog::textsOf(EHostLogEntry::Kind::Message); }

    static std::vector<std::wstring> names(const ZefCableDefinition& d)
    {
        std::vector<std::wstring> out;
        for (const ZefCablePartDefinition& w : d.getWires())
            out.push_back(w.getWireNumber());
        return out;
    }
    static std::vector<int> attributes(const ZefCableDefinition& d)
    {
        std::vector<int> out;
        for (const ZefCablePartDefinition& w : d.getWires())
            out.push_back(w.getAttributes());
        return out;
    }
    static std::vector<EString> asserts() { return EHostLog::textsOf(EHostLogEntry::Kind::Assert); }

    IV5LanguageTool* m_tool = nullptr;
    // One file per process: ctest runs the tests of this program in parallel processes.
    std::string m_path = ::testing::TempDir() + "catalogue_test_" + std::to_string(::getpid()) + ".bin";
};


// A catalogue that is there but cannot be opened says why (a folder in its place); one that is
// not there gives no reason: its caller says that it was not found.
TEST_F(CatalogueTest, ACatalogueThatCannotBeOpenedSaysWhy)
{
    const std::string folder = (folderOfThisTest("catalogue_folder") / "KABEL.KLB").string();
    std::filesystem::create_directories(folder);
    const struct {
        const char* what;
        std::string path;
        const wchar_t* reason;
    } cases[] = {
        {"a folder", folder, L"it is a folder"},
        {"not there", folder + ".missing", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::list<ZefCableDefinition> list;
        ZefCatalogueFile::Outcome outcome;
        EXPECT_FALSE(ZefCableDefinition::readCableDefinitionFileDirectly(EString::fromUtf8(c.path), m_tool, list, L"SH",
                                                                         &outcome));
        EXPECT_EQ(std::wstring(outcome.unreadable), c.reason);
        EXPECT_TRUE(list.empty());
    }
}
} // namespace

TEST_F(CatalogueTest, NumberedWiresWithAndWithoutProtectiveEarth)
{
    CatalogueRecord plain = cableRecord("NYM", 1, "5");
    plain.byte(0);
    CatalogueRecord pe = cableRecord("NYY", 1, "2053,2051"); // 5 and 3 wires, each with the PE bit
    pe.line("GNYE").byte(0);
    const auto defs = readCables(buildCatalogue({plain, pe}));
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(names(defs[0]), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
    EXPECT_EQ(attributes(defs[0]), (std::vector<int>{0, 0, 0, 0, 0}));
    // the PE wire comes first and is named once for the whole record
    EXPECT_EQ(names(defs[1]), (std::vector<std::wstring>{L"GNYE", L"1", L"2", L"3", L"4"}));
    EXPECT_EQ(attributes(defs[1])[0], 1);
    EXPECT_EQ(names(defs[2]), (std::vector<std::wstring>{L"GNYE", L"1", L"2"}));
    EXPECT_EQ(defs[1].getWireCount(), 5);
    EXPECT_EQ(defs[1].getCableType(), L"NYY");
    EXPECT_EQ(defs[1].getDescription().getAsString(), L"Description of NYY");
    EXPECT_TRUE(asserts().empty());
}

TEST_F(CatalogueTest, ColouredWiresShareTheRecordsColours)
{
    CatalogueRecord r = cableRecord("LIYY", 2, "3,5");
    r.line("BK").line("BN").line("RD").line("OG").line("YE").byte(0);
    CatalogueRecord shielded = cableRecord("LIYCY", 2 | 8, "2");
    shielded.line("Sh").line("BK").byte(0);
    CatalogueRecord unshielded = cableRecord("LIYCY2", 2, "1");
    unshielded.line("Sh").byte(0);
    const auto defs = readCables(buildCatalogue({r, shielded, unshielded}));
    ASSERT_EQ(defs.size(), 4u);
    EXPECT_EQ(names(defs[0]), (std::vector<std::wstring>{L"BK", L"BN", L"RD"}));
    EXPECT_EQ(names(defs[1]), (std::vector<std::wstring>{L"BK", L"BN", L"RD", L"OG", L"YE"}));
    EXPECT_EQ(attributes(defs[2]), (std::vector<int>{4, 0})); // "Sh" with inner shielding: a shield
    EXPECT_EQ(attributes(defs[3]), (std::vector<int>{0}));    // without the flag: an ordinary wire
}

TEST_F(CatalogueTest, NamedWiresAndCrossSectionTrailer)
{
    CatalogueRecord r = cableRecord("OEL", 3, "3,2");
    r.line("4SH1").line("").line("1PE").line("2L1").line("0N");
    r.line("150;250:2");
    r.byte(0x23).byte(0x03).byte(0x33).byte(0x10).byte(0x00);
    const auto defs = readCables(buildCatalogue({r}));
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(names(defs[0]), (std::vector<std::wstring>{L"SH1", L"", L"PE"}));
    EXPECT_EQ(attributes(defs[0]), (std::vector<int>{4, 0, 1}));
    EXPECT_EQ(names(defs[1]), (std::vector<std::wstring>{L"L1", L"N"}));
    for (const auto& d : defs) {
        ASSERT_EQ(d.getCrossSections().size(), 2u);
        EXPECT_DOUBLE_EQ(d.getCrossSections()[0], 1.5);
        EXPECT_DOUBLE_EQ(d.getCrossSections()[1], 2.5);
        EXPECT_EQ(d.getCrossSectionCode(), 2);
    }
    const auto& w = defs[0].getWires();
    EXPECT_DOUBLE_EQ(w[0].getCrossSection(), 2.5); // 0x23: second cross-section, bundle 3
    EXPECT_EQ(w[0].getIndex(), 3);
    EXPECT_DOUBLE_EQ(w[1].getCrossSection(), 0.0); // 0x03: bundle 3, no cross-section
    EXPECT_EQ(w[1].getIndex(), 3);
    EXPECT_DOUBLE_EQ(w[2].getCrossSection(), 0.0); // 0x33: there is no third cross-section
    EXPECT_DOUBLE_EQ(defs[1].getWires()[0].getCrossSection(), 1.5);
    EXPECT_EQ(defs[1].getWires()[1].getIndex(), 0);
}

TEST_F(CatalogueTest, BrokenRecordsAndIndexEdges)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t definitions;
        std::vector<EString> traces;
        bool isCatalogue;
    };
    // wire strings that end before the last wire data: the whole record is dropped
    CatalogueRecord cut = cableRecord("CUT", 3, "1,3");
    cut.line("1A").line("1B");
    CatalogueRecord good = cableRecord("OK", 0, "4");
    good.byte(0);
    CatalogueRecord extra = cableRecord("EXTRA", 0, "2");
    extra.byte(0).byte(7).byte(7);
    CatalogueRecord freeSlot = cableRecord("FREE", 0, "2");
    freeSlot.inUse = false;
    CatalogueRecord headOnly;
    headOnly.line("HEAD");

    std::string shortIndex = buildCatalogue({good});
    shortIndex.resize(83); // the one index entry is cut off: a free slot

    // Whether the file is a catalogue at all: the catalogue operations import nothing from one
    // that is none (a file of any kind read as a catalogue of no definitions).
    const std::vector<Case> cases = {
        {"broken wire data drops the record", buildCatalogue({cut, good}), 1, {L"Fehlerhafte Kabeldefinition!"}, true},
        {"data left at the record end keeps it", buildCatalogue({extra}), 1, {L"Unerwartete Daten!"}, true},
        {"a free slot is skipped", buildCatalogue({freeSlot, good}), 1, {}, true},
        {"a record head cut off by the end of the file is skipped", buildCatalogue({good, headOnly}), 1, {}, true},
        {"last index 0 reads one entry", buildCatalogue({good, good}, 0), 1, {}, true},
        {"last index -1 reads none: an empty catalogue", buildCatalogue({good}, -1), 0, {}, true},
        {"free entries only: a catalogue without definitions", buildCatalogue({freeSlot}), 0, {}, true},
        {"a short header reads nothing: no catalogue", std::string(40, '\0'), 0, {}, false},
        {"a count of entries below 0: no catalogue", buildCatalogue({good}, -3), 0, {}, false},
        {"a cut index entry is a free slot, but the index reaches past the end: no catalogue", shortIndex, 0, {}, false},
        {"entries in use none of which gives a definition: no catalogue",
         buildCatalogue({cut}),
         0,
         {L"Fehlerhafte Kabeldefinition!"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EHostLog::clear();
        bool answer = false;
        ZefCatalogueFile::Outcome outcome;
        outcome.isCatalogue = !c.isCatalogue;
        EXPECT_EQ(readCables(c.bytes, &answer, &outcome).size(), c.definitions);
        EXPECT_TRUE(answer);
        EXPECT_EQ(asserts(), c.traces);
        EXPECT_EQ(outcome.isCatalogue, c.isCatalogue);
        // A dropped record is named with its type (the wire data ends before its wires).
        const std::vector<EString> told = messages();
        EXPECT_EQ(told.size(), c.traces == std::vector<EString>{L"Fehlerhafte Kabeldefinition!"} ? 1u : 0u);
        for (const EString& message : told)
            EXPECT_NE(message.find(L"CUT"), std::wstring::npos) << message.toUtf8();
    }
    std::list<ZefCableDefinition> none;
    EXPECT_FALSE(ZefCableDefinition::readCableDefinitionFileDirectly(L"no/such/KABEL.KLB", m_tool, none, L"SH"));
}

// A record that many index entries name is read once: the definitions, and the messages, are
// those of the catalogue with one entry, and the user is told how many entries were skipped.
TEST_F(CatalogueTest, EntriesNamingOneRecordReadItOnce)
{
    CatalogueRecord cable = cableRecord("LIYY", 1, "3,2047");
    cable.byte(0);
    const CatalogueRecord plug = plugRecord("X4", "4", "0", {"3", "1", "PE", "2"});
    const std::string fileName = EFileName(EString::fromUtf8(m_path)).getFileName(true).toUtf8();
    for (int entries : {1, 2, 50}) {
        SCOPED_TRACE(entries);
        EHostLog::clear();
        ZefCatalogueFile::Outcome outcome;
        const auto cables = readCables(buildCatalogueNamingOneRecord(cable, entries), nullptr, &outcome);
        ASSERT_EQ(cables.size(), 2u);
        EXPECT_EQ(cables[1].getWires().size(), 2047u);
        EXPECT_TRUE(outcome.isCatalogue);
        EXPECT_EQ(outcome.repeatedEntries, entries - 1);
        const auto plugs = readPlugs(buildCatalogueNamingOneRecord(plug, entries), &outcome);
        ASSERT_EQ(plugs.size(), 1u);
        EXPECT_EQ(plugs[0].getPinNames(), (std::vector<EString>{L"1", L"2", L"3", L"PE"}));
        EXPECT_EQ(outcome.repeatedEntries, entries - 1);
        if (entries == 1) {
            EXPECT_TRUE(messages().empty());
        } else {
            const std::string told = fileName + ": " + std::to_string(entries - 1) +
                                     " index entries name a record that another entry names; the record was "
                                     "read once.";
            ASSERT_EQ(messages().size(), 2u);
            EXPECT_EQ(messages()[0].toUtf8(), told);
            EXPECT_EQ(messages()[1].toUtf8(), told);
        }
    }
}

TEST_F(CatalogueTest, WireCountText)
{
    std::vector<ZefCablePartDefinition> wires(5);
    wires[2].setAttributes(ZefCablePartDefinition::ATTR_SHIELD);
    CatalogueRecord named = cableRecord("FIVE", 3, "5");
    named.line("11").line("12").line("4S").line("13").line("14").line("");
    CatalogueRecord bundles = cableRecord("BUNDLE", 1 | 8, "12/3");
    bundles.byte(0);
    const auto defs = readCables(buildCatalogue({named, bundles}));
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].getShieldCorrectedWireCountAsString(false, false), L"4"); // the shield is not counted
    EXPECT_EQ(defs[1].getShieldCorrectedWireCountAsString(false, false), L"4x2");
    EXPECT_EQ(defs[1].getShieldCorrectedWireCountAsString(true, true), L" 4x2x");
}


TEST_F(CatalogueTest, PlugPinsSortedOnlyWithSortFlagZero)
{
    const auto defs =
        readPlugs(buildCatalogue({plugRecord("X1", "3", "0", {"3", "1", "2"}),
                                  plugRecord("X2", "3", "1", {"3", "1", "2"}), plugRecord("X3", "2", "", {"B", "A"})}));
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(defs[0].getPinNames(), (std::vector<EString>{L"1", L"2", L"3"}));
    EXPECT_EQ(defs[1].getPinNames(), (std::vector<EString>{L"3", L"1", L"2"}));
    EXPECT_EQ(defs[2].getPinNames(), (std::vector<EString>{L"B", L"A"}));
    EXPECT_EQ(defs[0].getPlugType(), L"X1");
    EXPECT_EQ(defs[0].getPinCount(), 3);
}

TEST_F(CatalogueTest, PlugPinNamesAndDamagedCounts)
{
    const std::string pe = "\xCF"
                           "1\xCF";
    const auto defs =
        readPlugs(buildCatalogue({plugRecord("X1", "2", "1", {pe, "Pe"}), plugRecord("X2", "abc", "1", {"1"}),
                                  plugRecord("X3", "30000", "1", {"1", "2"})}));
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(defs[0].getPinNames()[0], L"PE1PE"); // both U+00CF become "PE"
    EXPECT_EQ(defs[1].getPinCount(), 0);           // not a number: no pins
    EXPECT_TRUE(defs[1].getPinNames().empty());
    // a damaged count of the last record: the pins end at the end of the file
    EXPECT_EQ(defs[2].getPinCount(), 30000);
    EXPECT_EQ(defs[2].getPinNames(), (std::vector<EString>{L"1", L"2"}));
}

// The catalogue's text lines are read by the host's line reader: a read failure of the host
// file class makes the whole catalogue unreadable, and none of its definitions is kept (the
// list keeps what it held before).
TEST_F(CatalogueTest, AReadFailureOfTheHostFileKeepsNothingOfTheCatalogue)
{
    CatalogueRecord cable = cableRecord("NYM", 1, "3");
    const std::string cables = buildCatalogue({cable, cableRecord("NYY", 1, "4")});
    const std::string plugs =
        buildCatalogue({plugRecord("X1", "2", "1", {"1", "2"}), plugRecord("X2", "1", "1", {"1"})});
    struct Case {
        const char* what;
        bool cable;
        int linesBeforeFailure;
        const wchar_t* at; // the byte the failure is told at (null: not looked at)
    };
    // The first record begins after the header and the two index entries, at 92, with its length.
    const Case cases[] = {
        {"cable catalogue, first line", true, 0, L"94"},
        {"cable catalogue, second record", true, 3, nullptr},
        {"plug catalogue, first line", false, 0, L"94"},
        {"plug catalogue, second record", false, 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EFile::injectReadFailureAfter(c.linesBeforeFailure);
        bool ok = true;
        std::size_t count = 0;
        ZefCatalogueFile::Outcome outcome;
        if (c.cable) {
            std::list<ZefCableDefinition> list(1);
            ok = ZefCableDefinition::readCableDefinitionFileDirectly(write(cables), m_tool, list, L"SH", &outcome);
            count = list.size();
        } else {
            std::list<ZefPlugDefinition> list(1);
            ok = ZefPlugDefinition::readPlugDefinitionFileDirectly(write(plugs), m_tool, list, &outcome);
            count = list.size();
        }
        EFile::injectReadFailureAfter(-1);
        EXPECT_FALSE(ok);
        EXPECT_EQ(count, 1u);
        // The reader says why, for the message that names the catalogue.
        EXPECT_EQ(std::wstring(outcome.unreadable).rfind(readErrorAt(L""), 0), 0u) << outcome.unreadable.toUtf8();
        if (c.at) {
            EXPECT_EQ(std::wstring(outcome.unreadable), readErrorAt(c.at));
        }
    }
    // Without a failure both read all their records.
    std::list<ZefPlugDefinition> all;
    EXPECT_TRUE(ZefPlugDefinition::readPlugDefinitionFileDirectly(write(plugs), m_tool, all));
    EXPECT_EQ(all.size(), 2u);
}
