// Placed symbols of an old project through q7host as a user runs it: a multi-part device whose
// combined symbol lies in another symbol file than its first part's, and the contact images of
// placed contactors, coils and special component types, also placed beside their symbol.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fixtureDir(const std::string& name) { return fs::path(ZEF_FIXTURE_DIR) / "symbols" / name; }

class ImportSymbolsHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(::testing::TempDir()) /
                ("symbols_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // An old project folder of its own: the fixture's files, the demo's catalogues and, unless
    // the fixture brings its own, the demo's old project parameters.
    fs::path oldProject(const std::string& fixture, const std::string& folder, bool demoParameters)
    {
        const fs::path old = m_dir / folder;
        fs::create_directories(old);
        for (const auto& entry : fs::directory_iterator(fixtureDir(fixture)))
            fs::copy_file(entry.path(), old / entry.path().filename());
        for (const char* file : {"KABEL.KLB", "STECKER.KLS"})
            fs::copy_file(demoDir() / file, old / file);
        if (demoParameters)
            fs::copy_file(demoDir() / "projekt.v5s", old / "projekt.v5s", fs::copy_options::overwrite_existing);
        return old / "P.ZEF";
    }

    HostRun importProject(const fs::path& source, const std::string& target)
    {
        return runQ7Host(
            {"import-project", source.string(), "--target", (m_dir / target).string(), "--list", "devices"},
            (m_dir / "q7host").string());
    }

    static nlohmann::json readJson(const fs::path& file) { return nlohmann::json::parse(readWholeFile(file.string())); }

    // The function whose full name holds the identifier.
    static nlohmann::json functionNamed(const nlohmann::json& db, const std::string& identifier)
    {
        for (const auto& o : objectsOfClass(db, "DMFunction"))
            if (o.contains("fullName") && o["fullName"].dump().find("\"" + identifier + "\"") != std::string::npos)
                return o;
        return nlohmann::json();
    }

    fs::path m_dir;
};

// The combined symbol of -Q1 (parts A, B and C of the first symbol file) is symbol 100 of the
// second symbol file. The first file's library has a symbol 100 too ("OTHER", a coil): the
// device was placed with it before, a wrong device.
TEST_F(ImportSymbolsHost, MultiPartDeviceKeepsTheLibraryOfItsSymbol)
{
    const HostRun run = importProject(oldProject("multipart", "old", true), "new.q7p");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("embedded symbol library MPA: 4 symbols"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("embedded symbol library MPB: 1 symbols"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("device -Q1  function 203.1.4  symbol 2/100/0  page 1  at 10, 261"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("device -Q1  function 203.1.4  symbol 1/"), std::string::npos) << run.out;

    const nlohmann::json db = readJson(m_dir / "new.q7p");
    const auto functions = objectsOfClass(db, "DMFunction");
    ASSERT_EQ(functions.size(), 1u);
    // The names of the parts' connection points go to the terminals of the combined symbol.
    EXPECT_EQ(functions[0]["connPointDesignations"], nlohmann::json::array({"1", "2", "3"}));
}

// A page of old type 20 takes its symbol files from the second set: there symbol file 0 is MPA
// (the parts A, B and C), while the first set's file 0 is MPX, whose symbols 1, 2 and 3 are the
// parts D, E and F. The parts of -Q1 are matched in the library their page places them from, so
// -Q1 becomes the combined symbol A_2_B_2_C (100 of MPC), not D_2_E_2_F (101), which belongs to
// parts the page does not show.
TEST_F(ImportSymbolsHost, MultiPartDeviceOnAPageOfOldType20IsMatchedInTheLibraryItIsPlacedFrom)
{
    const HostRun run = importProject(oldProject("multipart-page20", "old", true), "new.q7p");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("embedded symbol library MPA: 4 symbols"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("embedded symbol library MPX: 3 symbols"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("embedded symbol library MPC: 2 symbols"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("device -Q1  function 203.1.4  symbol 2/100/0  page 1"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("/101/"), std::string::npos) << run.out;

    const nlohmann::json db = readJson(m_dir / "new.q7p");
    ASSERT_EQ(objectsOfClass(db, "DMFunction").size(), 1u);
}

// Contact images of placed symbols. KC (symbol 1) is a contactor symbol whose variants carry a
// contact image; KN (symbol 2) is a coil symbol without one. -K1 and -K2 are of component type
// 50, -K3 of 150, -K4 of 255, -K5 of 1. With old parameter 1215 = 2 the function's contact image
// stands beside it (1266 = 80: 2 mm; 1267 = 1: 5 mm to the left of that), else it is aligned by
// the host. The library's own contact images are never changed by a placement.
TEST_F(ImportSymbolsHost, ContactImagesOfPlacedSymbols)
{
    struct Case {
        const char* what;
        bool demoParameters; // the demo's parameters have no 1215 (the default 1)
        bool beside;
    } cases[] = {{"parameter 1215 = 2", false, true}, {"parameter 1215 missing", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = std::string(c.beside ? "beside" : "aligned") + ".q7p";
        const HostRun run =
            importProject(oldProject("contact-images", c.beside ? "old1" : "old2", c.demoParameters), target);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const nlohmann::json db = readJson(m_dir / target);
        const nlohmann::json library = readJson(m_dir / (target.substr(0, target.size() - 4) + ".q7e") / "CI.q7s");

        // The library: the variants of the contactor symbol KC carry a contact image each (its
        // variant 0 and its contact-image variant 16), as written, the coil symbol's none.
        const auto libraryImages = objectsOfClass(library, "DMContactImage");
        EXPECT_EQ(libraryImages.size(), 2u);
        for (const auto& image : libraryImages) {
            EXPECT_EQ(image["location"], nlohmann::json::array({0.0, 0.0}));
            EXPECT_FALSE(image.contains("autoAlign"));
        }

        // The function's own contact image: none, or one on layer 460 that stands where the
        // parameters say.
        auto ownImage = [&](const std::string& name, bool expected) {
            SCOPED_TRACE(name);
            const nlohmann::json function = functionNamed(db, name);
            ASSERT_FALSE(function.is_null());
            const auto images = objectsOfClass(db, "DMContactImage", function["id"]);
            ASSERT_EQ(images.size(), expected ? 1u : 0u);
            if (!expected)
                return;
            EXPECT_EQ(images[0]["layer"], 460);
            if (c.beside) {
                EXPECT_EQ(images[0]["autoAlign"], false);
                EXPECT_EQ(images[0]["location"], nlohmann::json::array({-3.0, 0.0}));
            } else {
                EXPECT_FALSE(images[0].contains("autoAlign"));
            }
        };
        auto usesLocalTexts = [&](const std::string& name) {
            const nlohmann::json function = functionNamed(db, name);
            return function.value("useLocalPropertyInstances", false);
        };
        // Component type 50 on a symbol without a contact image: the function gets one.
        ownImage("K1", true);
        // Component type 50 on the contactor symbol: it shows the symbol's image; none is made
        // beside it. Beside the function it becomes the function's own copy.
        ownImage("K2", c.beside);
        EXPECT_EQ(usesLocalTexts("K2"), c.beside);
        // Component types 150 and 255 on the contactor symbol show no contact image: the
        // function's copy of the symbol's image is deleted.
        for (const char* name : {"K3", "K4"}) {
            ownImage(name, false);
            EXPECT_TRUE(usesLocalTexts(name)) << name;
        }
        // A contact of type 1 on the contactor symbol: the symbol's image, beside it a copy
        // of its own.
        ownImage("K5", c.beside);
        EXPECT_EQ(usesLocalTexts("K5"), c.beside);
    }
}

} // namespace
