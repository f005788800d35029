// Damaged old project exchange files through the whole project import: each case is a few
// records reduced from an input that once crashed the import or made it read or compute out of
// range. The import must finish (it may answer false with a message) and what it wrote must be
// sound.

#include "TestFolder.h"

#include <gtest/gtest.h>

#include "ImportInterface.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ImportResult {
    bool answer = false;
    DbDatabaseId database = DB_ID_NONE;
    nlohmann::json document; // the new project's database, null when there is none

    std::vector<nlohmann::json> objects(const std::string& className) const
    {
        std::vector<nlohmann::json> found;
        if (document.is_object())
            for (const nlohmann::json& object : document["objects"])
                if (object.value("class", "") == className)
                    found.push_back(object);
        return found;
    }
};

struct DamagedCase {
    const char* name;
    const char* file; // the exchange file
    std::function<void(const ImportResult&)> check;
};

const double s_quarterTurn = std::acos(-1.0) / 2;

const DamagedCase s_cases[] = {
    {"DimensionTextWithAHugeAngle",
     // A dimension whose text angle (value 10 of record 109) is far outside 0..3.
     "4001 damaged\r\n901 1\r\n902 1\r\n"
     "850 1000,4000,0,0,-111,0\r\n109 400,0,1,1,0,0,0,40,0,3,-99997009,0\r\n109 10\r\n",
     [](const ImportResult& r) {
         ASSERT_NE(r.database, DB_ID_NONE);
         const std::vector<nlohmann::json> texts = r.objects("DmgText");
         ASSERT_EQ(texts.size(), 1u);
         const double expected = -99997009.0 * s_quarterTurn;
         EXPECT_NEAR(texts[0]["rotation"].get<double>(), expected, std::fabs(expected) * 1e-12)
             << "the angle is turned into radians without overflow";
     }},
    {"BitmapWithAHugeWidth",
     // A bitmap 80 km wide (value 0 of record 202, in tenths of a millimetre).
     "4001 damaged\r\n901 1\r\n902 1\r\n"
     "850 400,400,0,0,-102,0\r\n202 801000000,50,0,1,Pplan.bmp,\r\n",
     [](const ImportResult& r) {
         ASSERT_NE(r.database, DB_ID_NONE);
         const std::vector<nlohmann::json> images = r.objects("DmgImage");
         ASSERT_EQ(images.size(), 1u);
         const nlohmann::json& area = images[0]["area"];
         EXPECT_DOUBLE_EQ(area[0][0].get<double>(), 10.0) << "the image starts at its position";
         EXPECT_GT(area[1][0].get<double>(), 1e6) << "and reaches far to the right, not to the left";
     }},
};

class DamagedInput : public ImportInterfaceTest<::testing::TestWithParam<DamagedCase>> {
protected:
    // Imports the exchange file from an old project folder that also holds the demo's
    // parameters and catalogues.
    ImportResult importFile(const std::string& name, const std::string& file)
    {
        const fs::path dir = fs::path(::testing::TempDir()) / ("damaged_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        removeAfterThisTest(dir);
        const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
        for (const char* shared : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
            fs::copy_file(demo / shared, dir / shared);
        std::ofstream(dir / "P.ZEF", std::ios::binary) << file;

        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        ImportResult result;
        result.answer = m_import->importProject(request);
        result.database = EsDatabaseInterface::getId(request.targetFile);
        if (result.database != DB_ID_NONE)
            result.document = Q7DatabaseFile::toJson(result.database);
        return result;
    }
};

} // namespace

TEST_P(DamagedInput, ImportsWithoutHarm)
{
    const DamagedCase& c = GetParam();
    const ImportResult result = importFile(c.name, c.file);
    c.check(result);
}

INSTANTIATE_TEST_SUITE_P(Reduced, DamagedInput, ::testing::ValuesIn(s_cases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.name);
                         });
