// Placed symbols of a symbol library through a project import. Multi-part devices: three
// parts of one device tag whose host symbol fits become one function; a set whose combined
// symbol is missing stays three; every import builds its candidates from its own libraries.
// Symbol variants: connection-point names follow the variant's terminals from left to right,
// the symbol's own function definition, connection definition points for connection points
// with line attributes, property texts taken over from the variant, the effective line.
#include "ZefRecord.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include "DatabaseJson.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path fixture(const std::string& name) { return fs::path(ZEF_FIXTURE_DIR) / "devices" / name; }

class DeviceMultiPart : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_import = importInterfaceByName();
        ASSERT_NE(m_import, nullptr);
        const EString libraries = ELocalPath::toModulePath(fixture("libraries").string());
        ESettings::defineSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols", ESettings::TypeString, {},
                                 {libraries});
        ESettings::defineSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries", ESettings::TypeString, {},
                                 {L"MPSYM;" + libraries + L"\\MPLIB.q7s;0;;0"});
    }
    void TearDown() override
    {
        if (m_import)
            m_import->release();
        ESettings::removeSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries");
        ESettings::removeSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols");
    }

    nlohmann::json importProject(const std::string& name, const char* project = "multipart")
    {
        const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
        const fs::path dir = fs::path(::testing::TempDir()) / ("multipart_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "old");
        removeAfterThisTest(dir);
        for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
            fs::copy_file(demo / file, dir / "old" / file);
        fs::copy_file(fixture(std::string(project) + "/P.ZEF"), dir / "old" / "P.ZEF");
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        m_import->importProject(request);
        const DbDatabaseId db = EsDatabaseInterface::getId(request.targetFile);
        return db == DB_ID_NONE ? nlohmann::json() : Q7DatabaseFile::toJson(db);
    }

    static std::vector<nlohmann::json> functionsOf(const nlohmann::json& db, const std::string& identifier)
    {
        std::vector<nlohmann::json> out;
        for (const auto& o : db["objects"])
            if (o["class"] == "DMFunction" && o.contains("fullName") &&
                o["fullName"].dump().find(identifier) != std::string::npos)
                out.push_back(o);
        return out;
    }

    IV5ZefImport* m_import = nullptr;
};

} // namespace

TEST_F(DeviceMultiPart, PartsOfAFittingSymbolBecomeOneFunction)
{
    for (const char* run : {"first", "second"}) {
        // The second import in the same process finds the candidates of its own libraries.
        SCOPED_TRACE(run);
        const nlohmann::json db = importProject(run);
        ASSERT_FALSE(db.is_null());
        const auto q1 = functionsOf(db, "\"Q1\"");
        ASSERT_EQ(q1.size(), 1u);
        EXPECT_EQ(q1[0]["fctDefTag"], "203.1.4");
        EXPECT_EQ(q1[0]["symbol"], 100);
        EXPECT_EQ(q1[0]["connPointDesignations"], nlohmann::json::array({"1", "2", "3"}));
        // The set whose combined symbol "A_2_B_2_B" is not in the library stays three parts.
        EXPECT_EQ(functionsOf(db, "\"Q2\"").size(), 3u);
    }
}

TEST_F(DeviceMultiPart, SymbolVariantsOfTheLibrary)
{
    const nlohmann::json db = importProject("variants", "variants");
    ASSERT_FALSE(db.is_null());
    const auto k5 = functionsOf(db, "\"K5\"");
    ASSERT_EQ(k5.size(), 1u);
    // The symbol's own definition of the mapped group wins over that of the component type.
    EXPECT_EQ(k5[0]["fctDefTag"], "100.1.9");
    // Variant 1 has terminal 1 left of terminal 0: the first name goes to terminal 1.
    EXPECT_EQ(k5[0]["connPointDesignations"], nlohmann::json::array({"A2", "A1"}));

    // The first connection point carries line attributes: a connection definition point
    // half a millimetre above its terminal (10 mm right of the symbol).
    const auto points = objectsOfClass(db, "DMConnectionDefinitionPoint");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]["fctDefTag"], "4.1.1");
    EXPECT_EQ(points[0]["symbol"], 311);
    ASSERT_TRUE(k5[0].contains("location"));
    EXPECT_DOUBLE_EQ(points[0]["location"][0].get<double>() - k5[0]["location"][0].get<double>(), 10.0);
    EXPECT_DOUBLE_EQ(points[0]["location"][1].get<double>() - k5[0]["location"][1].get<double>(), 0.5);

    // The text position record makes the function show its own copy of the variant's text.
    std::vector<nlohmann::json> texts;
    for (const auto& t : objectsOfClass(db, "DMContextPropertyInstance"))
        if (t["owner"] == k5[0]["id"])
            texts.push_back(t);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["propId"], 20010);

    // Symbol 256 without a visible tag on a terminal-less "_" symbol: five line pieces
    // instead of a function; with a visible tag it is a function.
    std::size_t lines = 0;
    for (const auto& line : objectsOfClass(db, "DmgLine"))
        if (line["layer"] == 300)
            ++lines;
    EXPECT_EQ(lines, 5u);
    std::size_t functions256 = 0;
    for (const auto& f : objectsOfClass(db, "DMFunction"))
        if (f["symbol"] == 256)
            ++functions256;
    EXPECT_EQ(functions256, 1u);
}
