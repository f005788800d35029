// An old symbol file through the import interface, checked through the library file the
// import saved: symbols, variants, terminal definitions, texts, the contact image and the
// library's own error list.

#include "SymbolFileSupport.h"

#include <v5import/IV5ZefProjectFile.h>

#include <algorithm>

using namespace symfile;

namespace {

using SymbolFileImport = SymbolFileTest;

TEST_F(SymbolFileImport, SymbolsVariantsAndTerminalsOfTheLibraryFile)
{
    fs::copy_file(fixture("files/SYMBOLS.ASC"), m_dir / "SYMBOLS.ASC");
    zefimportsymboldata r = request("SYMBOLS.ASC");
    r.baseLibraryName = L"TESTBASE";
    ASSERT_TRUE(m_import->importSymbolFile(r));
    const Library lib = library();
    ASSERT_TRUE(lib.isValid());
    EXPECT_EQ(lib.doc()["database"]["kind"], "symbolLibrary");
    EXPECT_EQ(lib.object()["class"], "DMSymbolLibrary");
    EXPECT_EQ(lib.object()["properties"]["15098.0"], "SYMBOLS");
    EXPECT_EQ(lib.object()["properties"]["15012.0"], "4000");
    EXPECT_EQ(lib.object()["properties"]["15014.0"], "BaseSymbolLibrary");
    EXPECT_EQ(lib.object()["functionDefinitionLibraries"], nlohmann::json::array({"STDFCT"}));

    // K1: an ordinary symbol of component flag 1, its tag from the company's list.
    const nlohmann::json k1 = lib.symbol(10);
    ASSERT_FALSE(k1.is_null());
    EXPECT_EQ(k1["name"], "K1");
    EXPECT_EQ(k1["type"], 1);
    EXPECT_EQ(k1["placementType"], 1);
    EXPECT_EQ(k1["fctDefTag"], "101.1.1");
    EXPECT_EQ(k1["fctDefLibraryId"], 1);
    EXPECT_EQ(k1["properties"]["16050.65"]["de_DE"], "Coil");
    EXPECT_EQ(k1["properties"]["16031.1"], 1);
    EXPECT_EQ(k1["properties"]["16031.2"], 2);
    EXPECT_EQ(k1["properties"]["16031.4"], 4);
    EXPECT_EQ(lib.variantIndexes(10), (std::vector<int>{0, 1, 2, 3, 16}));
    // Positions in mm (y up), moved out by the terminal adjustment of their direction.
    EXPECT_EQ(definitions(lib.variant(10, 0)), (std::vector<std::string>{"0:1@0,6.5", "1:4@0,-2.5"}));
    // Variant 1 matches variant 0 turned a quarter: the left terminal is terminal 0.
    EXPECT_EQ(definitions(lib.variant(10, 1)), (std::vector<std::string>{"0:8@-4.5,0", "1:2@4.5,0"}));
    // Variant 2 matches turned by half: the bottom terminal takes number 0 of the top one.
    EXPECT_EQ(definitions(lib.variant(10, 2)), (std::vector<std::string>{"0:4@0,-2.5", "1:1@0,6.5"}));
    // Variant 3 has three terminals: not matched, numbered as made.
    EXPECT_EQ(definitions(lib.variant(10, 3)), (std::vector<std::string>{"0:8@-4.5,0", "1:1@0,4", "2:2@4.5,0"}));
    // The rectangle of variant 0 is a member of the variant.
    EXPECT_EQ(lib.ofClass("DmgRectangle", lib.variant(10, 0)["id"]).size(), 1u);

    // T: one terminal with two directions gives two definitions.
    EXPECT_EQ(definitions(lib.variant(20, 0)), (std::vector<std::string>{"0:1@0,4", "1:4@0,0"}));
    EXPECT_FALSE(lib.symbol(20).contains("fctDefTag"));

    // PLACED keeps its own tag; M3 takes the standard table's tag, is locked and has old
    // variant 1 as variant 3, its terminals numbered from the top down.
    EXPECT_EQ(lib.symbol(21)["fctDefTag"], "101.2.5");
    const nlohmann::json m3 = lib.symbol(30);
    EXPECT_EQ(m3["fctDefTag"], "102.1.1");
    EXPECT_EQ(m3["properties"]["16012.0"], true);
    EXPECT_EQ(m3["properties"]["16031.2"], 4);
    EXPECT_EQ(lib.variantIndexes(30), (std::vector<int>{0, 3, 16}));
    EXPECT_EQ(definitions(lib.variant(30, 3)), (std::vector<std::string>{"0:1@2.5,6.5", "1:1@-2.5,1.5"}));

    EXPECT_EQ(lib.errors(), (std::vector<std::string>{
                                "15201/K1/3/The variant has another number of terminals than variant 0.",
                                "15200/T/0/The symbol has no valid function definition.",
                            }));
}

TEST_F(SymbolFileImport, ConnectionPointTextsOfATerminalPair)
{
    fs::copy_file(fixture("files/SYMBOLS.ASC"), m_dir / "SYMBOLS.ASC");
    ASSERT_TRUE(m_import->importSymbolFile(request("SYMBOLS.ASC")));
    const Library lib = library();
    // K1 (type 10): two texts per definition (configurations 2 and 1) and a copy of each.
    std::vector<std::string> lines;
    for (const nlohmann::json& t : lib.texts(lib.variant(10, 0))) {
        if (t["propId"] != 20028 && t["propId"] != 20029)
            continue;
        std::ostringstream s;
        s << t["propId"] << "." << t["propIndex"] << " layer " << t["layer"] << " cfg "
          << t.value("projectConfiguration", 0) << " at " << t["location"][0].get<double>() << ","
          << t["location"][1].get<double>() << " att " << t["attachment"] << " dock " << t.value("dockingStyle", 0)
          << (t.contains("master") ? " copy" : "");
        lines.push_back(s.str());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "20028.1 layer 420 cfg 2 at 2.5,-1.5 att 7 dock 16",
                         "20029.1 layer 421 cfg 2 at 2.5,-1.5 att 7 dock 0 copy",
                         "20028.1 layer 420 cfg 1 at -2.5,-0.75 att 7 dock 16",
                         "20029.1 layer 421 cfg 1 at -2.5,-0.75 att 7 dock 0 copy",
                         "20028.2 layer 420 cfg 2 at 2.5,-0.9 att 7 dock 8",
                         "20029.2 layer 421 cfg 2 at 2.5,-0.9 att 7 dock 0 copy",
                         "20028.2 layer 420 cfg 1 at -2.5,-0.25 att 9 dock 16",
                         "20029.2 layer 421 cfg 1 at -2.5,-0.25 att 9 dock 0 copy",
                     }));
    // T: the terminal's own text position serves its first definition only.
    std::vector<std::string> tLines;
    for (const nlohmann::json& t : lib.texts(lib.variant(20, 0)))
        if (t["propId"] == 20028)
            tLines.push_back(std::to_string(t["propIndex"].get<int>()) + "@" +
                             std::to_string(t["location"][0].get<double>()) + "," +
                             std::to_string(t["location"][1].get<double>()));
    EXPECT_EQ(tLines, (std::vector<std::string>{"1@1.000000,-2.000000", "1@1.000000,-2.000000", "2@2.500000,-0.900000",
                                                "2@-2.500000,-0.250000"}));
}

// The host's question which file importProject writes reads the old project's parameters as the
// import does, and the module keeps the parameters it had loaded: a symbol file imported after the
// question takes its offset of connection-point texts (old parameters 1225 and 1226) from the
// parameters loaded before, not from those of the project asked about.
TEST_F(SymbolFileImport, TheProjectFileQueryLeavesTheLoadedParameters)
{
    ESettings::defineSetting(L"COMPANY.ZefImport.NormConvert.ProjectNameAppendix", ESettings::TypeString, {L"_IEC"},
                             {});
    fs::copy_file(fixture("files/SYMBOLS.ASC"), m_dir / "SYMBOLS.ASC");
    write("projekt.v5s", rec("1200 5700") + rec("1225 4.5") + rec("1226 3.5"));
    const fs::path other = m_dir / "other";
    fs::create_directories(other);
    std::ofstream(other / "projekt.v5s", std::ios::binary)
        << rec("1200 5700") + rec("1215 0") + rec("1225 9") + rec("1226 8");
    std::ofstream(other / "P.ZEF", std::ios::binary) << rec("4001 other");

    const auto loadParameters = [&](const fs::path& directory) {
        zefprojectsettingsdata settings;
        settings.directory = ELocalPath::toModulePath(directory.string());
        m_import->readProjectFrameData(settings);
    };
    // The positions of the connection-point texts of the terminal, offset by the parameters.
    const auto textPositions = [&] {
        zefimportsymboldata r = request("SYMBOLS.ASC");
        r.offsetFromRequest = false;
        EXPECT_TRUE(m_import->importSymbolFile(r));
        const Library lib = library();
        std::vector<std::string> positions;
        for (const nlohmann::json& t : lib.texts(lib.variant(20, 0)))
            if (t["propId"] == 20028)
                positions.push_back(t["location"].dump());
        return positions;
    };

    loadParameters(m_dir);
    const std::vector<std::string> loaded = textPositions();
    ASSERT_FALSE(loaded.empty());

    IAfInterface* created = AfInterfaceManager::getInstance()->createInstance(L"ZefImportProjectFile");
    IV5ZefProjectFile* query = dynamic_cast<IV5ZefProjectFile*>(created);
    ASSERT_NE(query, nullptr);
    zefimportprojectdata asked;
    asked.sourceFile = ELocalPath::toModulePath((other / "P.ZEF").string());
    asked.targetFile = ELocalPath::toModulePath((other / "new.q7p").string());
    asked.normConversion = true;
    // The other project allows the norm conversion (1215 is 0): its parameters were read.
    EXPECT_EQ(query->projectFileOf(asked), ELocalPath::toModulePath((other / "new_IEC.q7p").string()));
    query->release();

    EXPECT_EQ(textPositions(), loaded);
    // The other project's parameters would have given other positions.
    loadParameters(other);
    EXPECT_NE(textPositions(), loaded);
}

TEST_F(SymbolFileImport, PropertyTextsStandardAndPlaced)
{
    fs::copy_file(fixture("files/SYMBOLS.ASC"), m_dir / "SYMBOLS.ASC");
    ASSERT_TRUE(m_import->importSymbolFile(request("SYMBOLS.ASC")));
    const Library lib = library();
    auto describe = [](const nlohmann::json& t) {
        std::ostringstream s;
        s << t["propId"] << "." << t["propIndex"] << " layer " << t["layer"] << " at " << t["location"][0].get<double>()
          << "," << t["location"][1].get<double>() << " att " << t["attachment"];
        if (t.value("rotation", 0.0) != 0.0)
            s << " turned";
        if (t.contains("symRefConfiguration"))
            s << " cfg " << t["symRefConfiguration"] << " ref " << t.value("referencePoint", 0);
        if (t.contains("dockingStyle"))
            s << " dock " << t["dockingStyle"];
        if (t.contains("master"))
            s << " follows";
        return s.str();
    };
    // K1 variant 0 (type 10): the device tag 1 mm left of record 1106 and two texts of 20030.
    std::vector<std::string> k1;
    for (const nlohmann::json& t : lib.texts(lib.variant(10, 0)))
        if (t["propId"] != 20028 && t["propId"] != 20029)
            k1.push_back(describe(t));
    EXPECT_EQ(k1, (std::vector<std::string>{"20010.0 layer 402 at -1,5 att 6", "20030.0 layer 423 at 0,5 att 4",
                                            "20030.0 layer 423 at 0,5 att 4 turned"}));
    // PLACED variant 0: the placements of records 997032, the second following the first.
    std::vector<std::string> placed;
    for (const nlohmann::json& t : lib.texts(lib.variant(21, 0)))
        placed.push_back(describe(t));
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].rfind("20010.0 layer 401 at 1,1 att", 0), 0u) << placed[0];
    EXPECT_EQ(placed[1], "20011.1 layer 402 at 1,2 att 11 turned cfg 2 ref 0 dock 64 follows");
    // M3 (type 12): seven texts in one chain when records 1106 and 1107 agree.
    const std::vector<nlohmann::json> m3 = lib.texts(lib.variant(30, 0));
    std::vector<int> chain;
    for (const nlohmann::json& t : m3)
        if (t["propId"] != 20028 && t["propId"] != 20029)
            chain.push_back(t["propId"]);
    EXPECT_EQ(chain, (std::vector<int>{20010, 20300, 20027, 20901, 20011, 20025, 20024}));
    int followers = 0;
    for (const nlohmann::json& t : m3)
        if (t["propId"] != 20028 && t["propId"] != 20029 && t.contains("master"))
            ++followers;
    EXPECT_EQ(followers, 6);
}

TEST_F(SymbolFileImport, ContactImageVariantSixteen)
{
    fs::copy_file(fixture("files/SYMBOLS.ASC"), m_dir / "SYMBOLS.ASC");
    ASSERT_TRUE(m_import->importSymbolFile(request("SYMBOLS.ASC")));
    const Library lib = library();
    // Variant 0 of K1 turned a quarter and scaled by 0.75 and 0.6: the top terminal points
    // left, the bottom one right.
    const nlohmann::json image = lib.variant(10, 16);
    ASSERT_FALSE(image.is_null());
    EXPECT_EQ(definitions(image), (std::vector<std::string>{"0:8@-4.875,0", "1:2@1.875,0"}));
    std::vector<std::string> texts;
    for (const nlohmann::json& t : lib.texts(image))
        if (t["propId"] == 20028)
            texts.push_back(std::to_string(t["propIndex"].get<int>()) + " att " +
                            std::to_string(t["attachment"].get<int>()) + " ref " +
                            std::to_string(t["referencePoint"].get<int>()));
    EXPECT_EQ(texts, (std::vector<std::string>{"1 att 9 ref 16", "2 att 7 ref 16"}));
    // T (component flag 100) and PLACED (112) get none.
    EXPECT_TRUE(lib.variant(20, 16).is_null());
    EXPECT_TRUE(lib.variant(21, 16).is_null());
}

// A contactor symbol whose file brings its own variant 16: that variant holds and no contact
// image is made over it, whether it comes after variant 0 (the contact image made from variant 0
// gives way) or before it. Both gave two variants 16 before.
TEST_F(SymbolFileImport, FileOwnVariantSixteenHoldsOverTheContactImage)
{
    const auto down = [](int x, int y) { return terminal(x, y, 0, 0, 0, 1); };
    const std::string zero = variant(0, terminal(0, -100, 0, 1, 0, 0) + down(0, 100));
    const std::string own = variant(16, down(0, -40) + down(100, -40) + down(200, -40));
    ASSERT_TRUE(importText(header() + symbol(1, "AFTER", 1, zero + own) + symbol(2, "BEFORE", 1, own + zero) +
                           symbol(3, "NONE", 1, zero)));
    const Library lib = library();
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(lib.variantIndexes(number), (std::vector<int>{0, 16}));
        EXPECT_EQ(definitions(lib.variant(number, 16)), (std::vector<std::string>{"0:4@0,1", "1:4@2.5,1", "2:4@5,1"}));
    }
    // A symbol without a variant 16 of its own gets the contact image: variant 0 turned.
    EXPECT_EQ(lib.variantIndexes(3), (std::vector<int>{0, 16}));
    EXPECT_EQ(definitions(lib.variant(3, 16)).size(), 2u);
}

} // namespace
