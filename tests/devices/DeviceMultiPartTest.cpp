// Multi-part devices through a project import: three parts of one device tag whose host
// symbol fits become one function; a set whose combined symbol is missing stays three; every
// import builds its candidates from its own libraries.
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

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path fixture(const std::string& name) { return fs::path(ZEF_FIXTURE_DIR) / "devices" / name; }

class DeviceMultiPart : public ::testing::Test {
protected:
    void SetUp() override {
        AfModule::startModules();
        m_import = dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport"));
        ASSERT_NE(m_import, nullptr);
        const EString libraries = ELocalPath::toModulePath(fixture("libraries").string());
        ESettings::defineSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols", ESettings::TypeString, {}, {libraries});
        ESettings::defineSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries", ESettings::TypeString, {},
                                 {L"MPSYM;" + libraries + L"\\MPLIB.q7s;0;;0"});
    }
    void TearDown() override {
        if (m_import)
            m_import->release();
        ESettings::removeSetting(L"USER.V5ZefImport.SymbolConversionAssignment.Entries");
        ESettings::removeSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols");
    }

    nlohmann::json importProject(const std::string& name) {
        const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
        const fs::path dir = fs::path(::testing::TempDir()) / ("multipart_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "old");
        for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
            fs::copy_file(demo / file, dir / "old" / file);
        fs::copy_file(fixture("multipart/P.ZEF"), dir / "old" / "P.ZEF");
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        m_import->importProject(request);
        const DbDatabaseId db = EsDatabaseInterface::getId(request.targetFile);
        return db == DB_ID_NONE ? nlohmann::json() : Q7DatabaseFile::toJson(db);
    }

    static std::vector<nlohmann::json> functionsOf(const nlohmann::json& db, const std::string& identifier) {
        std::vector<nlohmann::json> out;
        for (const auto& o : db["objects"])
            if (o["class"] == "DMFunction" && o.contains("fullName") && o["fullName"].dump().find(identifier) != std::string::npos)
                out.push_back(o);
        return out;
    }

    IV5ZefImport* m_import = nullptr;
};

} // namespace

TEST_F(DeviceMultiPart, PartsOfAFittingSymbolBecomeOneFunction) {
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
