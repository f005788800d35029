// What the library's own error list says about old symbols, and the matching of variants
// against variant 0 that decides some of its entries.

#include "SymbolFileSupport.h"

using namespace symfile;

namespace {

using SymbolErrorList = SymbolFileTest;

std::string upDown(int x) { return terminal(x, -100, 0, 1, 0, 0) + terminal(x, 100, 0, 0, 0, 1); }
std::string leftRight() { return terminal(-100, 0, 0, 0, 1, 0) + terminal(100, 0, 1, 0, 0, 0); }

TEST_F(SymbolErrorList, EntriesForSymbolsAndVariants)
{
    const std::string file =
        header() +
        // component flag 112: its standard tag is looked up (2000)
        symbol(40, "PIN", 112, variant(0, line(0, 0, 100, 0))) +
        // a fluid symbol without a tag of its own in a file with fluid symbols (2002)
        symbol(41, "VALVE", 180, variant(0, line(0, 0, 100, 0))) +
        // no variant 0 (2007) and, for component flag 5, a contact image from variant 1
        symbol(42, "NOBASE", 5, variant(1, upDown(0))) +
        // variant 2 matches both ways symmetrically; variant 1 after it may only be mirrored (2005)
        symbol(43, "SYM", 17, variant(0, upDown(0)) + variant(2, upDown(0)) + variant(1, leftRight())) +
        // two up terminals: variant 2 of two down terminals matches turned and mirrored (2006)
        symbol(44, "TWICE", 17,
               variant(0, terminal(-200, 0, 0, 1, 0, 0) + terminal(200, 0, 0, 1, 0, 0)) +
                   variant(2, terminal(-200, 0, 0, 0, 0, 1) + terminal(200, 0, 0, 0, 0, 1)));
    ASSERT_TRUE(importText(file));
    const Library lib = library();
    EXPECT_EQ(lib.errors(),
              (std::vector<std::string>{
                  "15200/PIN/0/The symbol has component flag 112.",
                  "15200/VALVE/0/The function definition of the symbol was not found in the standard table.",
                  "15200/NOBASE/1/The symbol has no variant 0.",
                  "15201/SYM/1/The terminals of the variant match variant 0 neither turned nor mirrored.",
                  "15201/TWICE/2/The terminals of the variant match variant 0 both turned and mirrored.",
              }));
    EXPECT_EQ(lib.symbol(41)["fctDefTag"], "6001.99.1");
    EXPECT_EQ(lib.variantIndexes(42), (std::vector<int>{1, 16}));
    // The symmetric variant 2 of SYM took the mirrored numbering: the bottom terminal is 0.
    EXPECT_EQ(definitions(lib.variant(43, 2)), (std::vector<std::string>{"0:4@0,-2.5", "1:1@0,6.5"}));
    // The failed variant 1 keeps the definitions it was made with, and no variant map entry.
    EXPECT_EQ(definitions(lib.variant(43, 1)), (std::vector<std::string>{"0:8@-4.5,0", "1:2@4.5,0"}));
    EXPECT_FALSE(lib.symbol(43)["properties"].contains("16031.2"));
    EXPECT_EQ(lib.symbol(43)["properties"]["16031.3"], 3);
}

// Two definitions of a variant at one point (a terminal pointing down, and one pointing up from
// 4 mm below it, whose end reaches the same point) find their partners in variant 2 by their
// directions: the variant matches variant 0 turned, without an entry, and takes its numbering.
TEST_F(SymbolErrorList, DefinitionsAtOnePointFindTheirPartnersByTheirDirections)
{
    const std::string file =
        header() + symbol(60, "SHARED", 20,
                          rec("997038 101,1,1") +
                              variant(0, terminal(0, -100, 0, 0, 0, 1) + terminal(0, 60, 0, 1, 0, 0) +
                                             terminal(200, 0, 1, 0, 0, 0)) +
                              variant(2, terminal(0, 260, 0, 1, 0, 0) + terminal(0, 100, 0, 0, 0, 1) +
                                             terminal(-200, 0, 0, 0, 1, 0)));
    ASSERT_TRUE(importText(file));
    const Library lib = library();
    EXPECT_EQ(lib.errors(), std::vector<std::string>());
    EXPECT_EQ(definitions(lib.variant(60, 0)), (std::vector<std::string>{"0:4@0,2.5", "1:1@0,2.5", "2:2@7,0"}));
    EXPECT_EQ(definitions(lib.variant(60, 2)), (std::vector<std::string>{"0:1@0,-2.5", "1:4@0,-2.5", "2:8@-7,0"}));
}

TEST_F(SymbolErrorList, CableSymbolsOfTheStandardLibrary)
{
    // kind 12 gives symbol type 19 in the standard library: host type 10, cable data, and the
    // connection text of the first terminal only, invisible, without copies.
    const std::string file = header() +
                             symbol(50, "CABLE", 1,
                                    rec("997030 12,Cable") + rec("997042 3,1") +
                                        variant(0, terminal(200, 0, 1, 0, 0, 0) + terminal(-200, 0, 0, 0, 1, 0))) +
                             symbol(51, "NODATA", 1, rec("997030 12") + variant(0, line(0, 0, 100, 0)));
    ASSERT_TRUE(importText(file, "STDSYM.ASC"));
    const Library lib = library();
    const nlohmann::json cable = lib.symbol(50);
    EXPECT_EQ(cable["type"], 10);
    EXPECT_EQ(cable["properties"]["16029.0"], 3);
    EXPECT_EQ(cable["properties"]["16030.0"], true);
    EXPECT_EQ(cable["properties"]["16010.0"], "Cable");
    EXPECT_EQ(cable["fctDefTag"], "101.1.1"); // the standard tag of its component flag
    // The standard library keeps the terminals in file order and makes no contact image.
    EXPECT_EQ(definitions(lib.variant(50, 0)), (std::vector<std::string>{"0:2@7,0", "1:8@-7,0"}));
    EXPECT_EQ(lib.variantIndexes(50), std::vector<int>{0});
    const std::vector<nlohmann::json> texts = lib.texts(lib.variant(50, 0));
    std::vector<int> props;
    for (const nlohmann::json& t : texts) {
        props.push_back(t["propId"]);
        EXPECT_EQ(t["invisible"], true);
        EXPECT_FALSE(t.contains("master"));
    }
    EXPECT_EQ(props, (std::vector<int>{20038, 20038}));
    EXPECT_EQ(lib.errors(), std::vector<std::string>{"15201/NODATA/0/The cable or shield symbol has no cable data."});
}

} // namespace
