// The library-wide passes after a symbol file has been read: the library's grid from the
// distances of terminals, and the symbols derived by joining symbols of the library.

#include "SymbolFileSupport.h"

#include <cmath>

using namespace symfile;

namespace {

using SymbolLibraryPasses = SymbolFileTest;

// A terminal pointing down (no adjustment) at an old point.
std::string down(int x, int y) { return terminal(x, y, 0, 0, 0, 1); }
std::string tag(const std::string& t) { return rec("997038 " + t); }

TEST_F(SymbolLibraryPasses, GridChosenFromTheTerminalDistances)
{
    struct Case {
        std::string name;
        std::string variants;
        double grid;
    } cases[] = {
        {"10 and 2.5 mm", variant(0, down(0, 0) + down(400, 0) + down(100, 0)), 2.5},
        {"20 mm", variant(0, down(0, 0) + down(800, 0)), 5.0},
        {"8 mm", variant(0, down(0, 0) + down(320, 0)), 4.0},
        {"3 mm", variant(0, down(0, 0) + down(120, 0)), 2.0},
        // the second terminal is 3 mm lower: a negative difference that still rules grids out
        {"3 mm downwards", variant(0, down(0, 0) + down(0, 120)), 2.0},
        // an up terminal is moved back by its 4 mm adjustment first: 5 mm apart
        {"up and down", variant(0, terminal(0, 0, 0, 1, 0, 0) + down(200, 0)), 5.0},
        // variants 16 and above do not count
        {"variant 16", variant(0, down(0, 0) + down(200, 0)) + variant(16, down(0, 0) + down(120, 0)), 5.0},
        {"no terminals", variant(0, line(0, 0, 100, 0)), 5.0},
        // Whole grid steps apart off the origin: the millimetres miss 2.5 in the last bits
        // (the grid was 2 before).
        {"2.5 mm off the origin", variant(0, down(1, 0) + down(101, 0)), 2.5},
        {"2.5 mm off the origin, terminals to the right",
         variant(0, terminal(2, 0, 1, 0, 0, 0) + terminal(102, 0, 1, 0, 0, 0)), 2.5},
        {"5 mm apart in y off the origin", variant(0, down(0, -1477) + down(0, -1277)), 5.0},
        {"4 mm off the origin", variant(0, down(-1437, 0) + down(-1277, 0)), 4.0},
        // A residue is no reason to keep a grid the terminals do not fit.
        {"2.5 mm and one old unit", variant(0, down(1, 0) + down(102, 0)), 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(importText(header() + symbol(1, "G", 100, c.variants)));
        EXPECT_EQ(library().object()["properties"]["15013.0"], c.grid);
    }
}

TEST_F(SymbolLibraryPasses, ContactAndConnectionSymbols)
{
    const std::string twoTerminals = terminal(0, -100, 0, 1, 0, 0) + terminal(0, 100, 0, 0, 0, 1);
    const std::string file =
        header() +
        // X of step 1 (number 15: also the first-table copies), with one terminal of its own
        symbol(15, "KONT", 20, tag("5,90,4") + variant(0, line(0, 0, 100, 0) + terminal(100, 0, 1, 0, 0, 0))) +
        symbol(100, "Y1", 20, tag("202,1,999") + variant(0, twoTerminals) + variant(1, twoTerminals)) +
        symbol(101, "OWU", 20, tag("202,1,1") + variant(0, twoTerminals)) +               // excluded by name
        symbol(102, "Y3", 20, tag("202,1,1") + variant(0, twoTerminals + down(300, 0))) + // three terminals
        symbol(600, "BIG", 20, tag("202,1,1") + variant(0, twoTerminals)) +               // number above 512
        // X of steps 2 and 3, and their Y
        symbol(16, "V1", 20, tag("6,1,1") + variant(0, line(0, 0, 100, 0))) +
        symbol(17, "V2", 20, tag("6,2,1") + variant(0, line(0, 0, 100, 0))) +
        symbol(200, "C1", 20, tag("200,1,1") + variant(0, twoTerminals + line(0, 0, 400, 0))) +
        symbol(201, "C2", 20, tag("200,1,1") + variant(0, twoTerminals + line(0, 0, 100, 0)));
    ASSERT_TRUE(importText(file));
    const Library lib = library();
    struct Expect {
        int number;
        std::string name;
        std::string tag;
    } made[] = {
        {1100, "Y1_1_KONT", "203.1.1"}, {3100, "Y1_2_KONT", "203.1.1"}, {1200, "C1_2_V1", "200.2.1"},
        {1201, "C2_2_V1", "200.2.1"},   {2200, "C1_2_V2", "200.3.1"},
    };
    for (const Expect& e : made) {
        SCOPED_TRACE(e.number);
        const nlohmann::json s = lib.symbol(e.number);
        ASSERT_FALSE(s.is_null());
        EXPECT_EQ(s["name"], e.name);
        EXPECT_EQ(s["fctDefTag"], e.tag);
    }
    for (int none : {1101, 3101, 1102, 3102, 3600, 1600, 2201})
        EXPECT_TRUE(lib.symbol(none).is_null()) << none;
    EXPECT_EQ(lib.ofClass("DMSymbol").size(), 9u + 5u);

    // Y1's variant 0 joined with KONT's, moved by 4 mm: KONT's terminal numbered after Y1's,
    // its line moved, its connection-point texts numbered after Y1's too.
    const nlohmann::json joined = lib.variant(1100, 0);
    EXPECT_EQ(definitions(joined), (std::vector<std::string>{"0:1@0,6.5", "1:4@0,-2.5", "2:2@8.5,0"}));
    EXPECT_EQ(lib.variantIndexes(1100), std::vector<int>{0}); // KONT has one variant
    const std::vector<nlohmann::json> lines = lib.ofClass("DmgLine", joined["id"]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["start"], nlohmann::json::array({4.0, 0.0}));
    int movedTexts = 0;
    for (const nlohmann::json& t : lib.texts(joined)) {
        if (t["propIndex"] != 3)
            continue;
        ++movedTexts;
        if (t.contains("master")) {
            // a copy follows the clone of its first text, not KONT's own text
            bool inVariant = false;
            for (const nlohmann::json& o : lib.texts(joined))
                inVariant = inVariant || o["id"] == t["master"];
            EXPECT_TRUE(inVariant);
        }
    }
    EXPECT_EQ(movedTexts, 4);
    // The second-table copy moves by 8 mm.
    EXPECT_EQ(definitions(lib.variant(3100, 0)).back(), "2:2@12.5,0");
}

std::string wVariants(int count)
{
    std::string out;
    for (int n = 0; n < count; ++n)
        out += variant(n, line(0, 0, (n + 1) * 100, 0));
    return out;
}

TEST_F(SymbolLibraryPasses, WireConnectionSymbols)
{
    struct Case {
        std::string name;
        int wVariants;
        std::vector<int> made;
    } cases[] = {
        {"W with seven variants", 7, {551, 552, 553, 554, 555, 556, 557, 558, 559, 560}},
        // without a seventh variant the W part is left out
        {"W with six variants", 6, {551, 552, 553, 554, 555, 556, 559, 560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file =
            header() + symbol(15, "W", 20, tag("9,9,9") + wVariants(c.wVariants)) +
            symbol(30, "Z", 20, tag("5,90,2") + wVariants(7)) + symbol(252, "WL", 20, tag("9,9,9") + wVariants(7)) +
            symbol(17, "WWR", 20, tag("9,9,9") + wVariants(2)) + symbol(19, "WWL", 20, tag("9,9,9") + wVariants(1)) +
            symbol(40, "CONCOL", 20, tag("9,9,9") + wVariants(1));
        ASSERT_TRUE(importText(file));
        const Library lib = library();
        std::vector<int> made;
        for (const nlohmann::json& s : lib.ofClass("DMSymbol"))
            if (s["symbolId"] > 500)
                made.push_back(s["symbolId"]);
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, c.made);
        // The joined bases are not kept.
        EXPECT_TRUE(lib.symbolNamed("W_1_Z").is_null());
        EXPECT_TRUE(lib.symbolNamed("WL_1_Z").is_null());
        EXPECT_EQ(lib.symbol(552)["name"], "WL_1_Z_1_WWR");
        EXPECT_EQ(lib.symbol(552)["fctDefTag"], "203.1.10");
        EXPECT_EQ(lib.symbol(560)["name"], "WL_1_Z_2_CONCOL");
        EXPECT_EQ(lib.symbol(560)["fctDefTag"], "203.1.11");
        EXPECT_EQ(lib.variantIndexes(552), (std::vector<int>{0, 1}));
        EXPECT_EQ(lib.variantIndexes(551).size(), static_cast<std::size_t>(c.wVariants));
        if (c.wVariants == 7) {
            EXPECT_EQ(lib.symbol(557)["name"], "W_1_Z_1_W");
            // Position 0 of the joined "W" is its variant 4: a 12.5 mm line.
            bool longLine = false;
            for (const nlohmann::json& l : lib.ofClass("DmgLine", lib.variant(557, 0)["id"]))
                longLine = longLine || l["end"][0] == 12.5;
            EXPECT_TRUE(longLine);
        }
    }
}

} // namespace
