// Markers on report pages: an old connection point of type 0 (old symbol -255) becomes a marker
// (symbol 255 of the base symbols), and when a page of old type 5 is finished each marker in line
// with the terminal of another symbol nearest to it moves 1 mm beyond that terminal, in the
// terminal's direction. Of terminals at the same distance the first in the page's order of its
// symbols and its symbol's order of terminals counts. Through q7host as a user runs it, and
// through the import interface with base symbols whose marker has a terminal of its own.

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "FileBytes.h"
#include "HostRunner.h"
#include "ImportInterface.h"

#include <corekit/EString.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <projmodel/BaseSymbolsState.h>
#include <projmodel/DMGraphTermDef.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A page of format 2 is 271.5 mm high; old y counts down from its top, in 1/40 mm.
constexpr double kPageHeight = 271.5;

std::string oldX(double x) { return std::to_string(std::lround(x * 40.0)); }
std::string oldY(double y) { return std::to_string(std::lround((kPageHeight - y) * 40.0)); }

// The symbol file of the pages: where each terminal lies on the page relative to its symbol
// (the library puts a terminal pointing up 4 mm, one pointing left or right 2 mm further out than
// the old file, at the end of its stub), and its direction (1 up, 2 right, 4 down, 8 left). The
// library keeps a symbol's terminals in the order of their old x, then of their old y.
enum Symbol {
    Cross = 1,     // (-5, 0) 8, (0, 5) 1, (0, -5) 4, (5, 0) 2
    Up = 2,        // (0, 5) 1
    Down = 3,      // (0, -5) 4
    Left = 4,      // (-5, 0) 8
    SkewFirst = 5, // (-3, -4) 4, (0, 5) 1: the terminal off line from its origin first
    SkewLast = 6,  // (0, 5) 1, (3, -4) 4: the terminal in line with its origin first
    Row = 7,       // (5 i, -5) 4 for i from 0 to 63
};

std::string symbolFile()
{
    const std::string left = "1111 -120,0,0,0,1,0,0,0,0,0\r\n";
    const std::string up = "1111 0,-40,0,1,0,0,0,0,0,0\r\n";
    const std::string down = "1111 0,200,0,0,0,1,0,0,0,0\r\n";
    const std::string right = "1111 120,0,1,0,0,0,0,0,0,0\r\n";
    std::string row;
    for (int i = 0; i < 64; ++i)
        row += "1111 " + std::to_string(i * 200) + ",200,0,0,0,1,0,0,0,0\r\n";
    const std::vector<std::string> terminals = {left + up + down + right,
                                                up,
                                                down,
                                                left,
                                                "1111 -120,160,0,0,0,1,0,0,0,0\r\n" + up,
                                                up + "1111 120,160,0,0,0,1,0,0,0,0\r\n",
                                                row};
    std::string file = "1000 4000\r\n1003 " + std::to_string(terminals.size()) + "\r\n1004 Terminal symbols\r\n";
    for (std::size_t s = 0; s < terminals.size(); ++s)
        file += "1100 " + std::to_string(s + 1) + "\r\n1101 T" + std::to_string(s + 1) +
                "\r\n1102 Terminals\r\n1103 1\r\n1105 0\r\n1110 2,-100,-100,100,100\r\n" + terminals[s] +
                "1150\r\n1151\r\n";
    return file;
}

struct Placed {
    Symbol symbol;
    double x, y; // mm on the page
};

struct Marker {
    double x, y;     // where the old file places it, mm on the page
    double toX, toY; // where it is when the page is finished
};

struct Page {
    const char* name;
    std::vector<Placed> symbols; // placed in this order, before the markers
    std::vector<Marker> markers; // in this order
};

const Page s_drawnPages[] = {
    {"in line with its nearest terminal, a marker moves 1 mm beyond it",
     {{Cross, 100, 150}},
     {{100, 152, 100, 156}, {100, 148, 100, 144}, {98, 150, 94, 150}, {102, 150, 106, 150}}},
    {"off line, or behind its nearest terminal, a marker stays",
     {{Cross, 100, 150}},
     {{101, 153, 101, 153}, {100, 158, 100, 158}, {93, 151, 93, 151}}},
    {"of four terminals at the same distance the symbol's first counts", {{Cross, 100, 150}}, {{100, 150, 94, 150}}},
    {"a tie inside one symbol: its first terminal, off line", {{SkewFirst, 100, 150}}, {{100, 150, 100, 150}}},
    {"a tie inside one symbol: its first terminal, in line", {{SkewLast, 100, 150}}, {{100, 150, 100, 156}}},
    {"a tie between two symbols: the first placed, in line", {{Up, 100, 150}, {Down, 103, 159}}, {{100, 150, 100, 156}}},
    {"a tie between two symbols: the first placed, off line",
     {{Down, 103, 159}, {Up, 100, 150}},
     {{100, 150, 100, 150}}},
    // The marker lies on a border of cells of 5, 10, 25, 50 and 100 mm; of the two terminals at
    // 5 mm the one in the marker's cell is the later: the first placed lies across the border.
    {"a tie across a cell border: the first placed, in line",
     {{Left, 200, 100}, {Row, 0, 50}, {Down, 203, 109}},
     {{200, 100, 194, 100}, {185, 47, 185, 44}, {186, 47, 186, 47}, {300, 47, 300, 44}}},
    {"a tie across a cell border: the first placed, off line",
     {{Up, 197, 91}, {Row, 0, 50}, {Up, 200, 100}},
     {{200, 100, 200, 100}}},
};

// Two rows of 64 terminals pointing down, 10 mm apart, and four markers for each pair of
// terminals above each other: above the upper terminal in line with it (it moves beyond it), 1 mm
// beside that (it stays), halfway between the two terminals (a tie: the row placed first counts,
// and only the lower row's terminal points away from it), and behind the lower row.
Page manyMarkersPage(const char* name, bool upperRowFirst)
{
    Page page{name, {{Row, 0, 40}, {Row, 0, 50}}, {}};
    if (upperRowFirst)
        std::swap(page.symbols[0], page.symbols[1]);
    for (int i = 0; i < 64; ++i) {
        const double x = 5.0 * i;
        page.markers.push_back({x, 47, x, 44});
        page.markers.push_back({x + 1, 47, x + 1, 47});
        page.markers.push_back({x, 40, x, upperRowFirst ? 40.0 : 34.0});
        page.markers.push_back({x, 30, x, 30});
    }
    return page;
}

// The pages of the host's test: the drawn ones, and pages of many markers.
const std::vector<Page>& hostPages()
{
    static const std::vector<Page> pages = [] {
        std::vector<Page> all(std::begin(s_drawnPages), std::end(s_drawnPages));
        all.push_back(manyMarkersPage("many markers, the lower row placed first", false));
        all.push_back(manyMarkersPage("many markers, the upper row placed first", true));
        return all;
    }();
    return pages;
}

// An old project of the symbol file and one page of old type 5 for each page given.
void writeProject(const fs::path& dir, const std::vector<Page>& pages)
{
    std::ofstream(dir / "TSYM.ASC", std::ios::binary) << symbolFile();
    std::string zef = "4001 Markers beside terminals\r\n950 TSYM\r\n";
    int number = 0;
    for (const Page& page : pages) {
        zef += "901 " + std::to_string(++number) + "\r\n902 5\r\n903 Connections\r\n909 2\r\n";
        for (const Placed& s : page.symbols)
            zef += "850 " + oldX(s.x) + "," + oldY(s.y) + ",0,0," + std::to_string(s.symbol) + ",0\r\n";
        for (const Marker& m : page.markers)
            zef += "850 " + oldX(m.x) + "," + oldY(m.y) + ",0,0,-255,0\r\n119 0,7,0,0,0,0\r\n";
    }
    std::ofstream(dir / "P.ZEF", std::ios::binary) << zef;
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        fs::copy_file(demoDir() / file, dir / file);
}

// Where an object of the database lies, mm on its page.
std::pair<double, double> locationOf(const nlohmann::json& object)
{
    return {object["location"][0].get<double>(), object["location"][1].get<double>()};
}

// The markers of a page of the database, in the page's order.
std::vector<nlohmann::json> markersOf(const nlohmann::json& db, const nlohmann::json& page)
{
    std::vector<nlohmann::json> markers;
    for (const nlohmann::json& o : objectsOwnedBy(db, page["id"].get<std::uint32_t>()))
        if (o["class"] == "DMSymbolReference" && o["library"] == 0 && o["symbol"] == 255 && o["variant"] == 0)
            markers.push_back(o);
    return markers;
}

} // namespace

TEST(ReportPageMarkersHost, MarkersMoveBesideTheirNearestTerminal)
{
    const fs::path dir = freshWorkDir("markers_", "host");
    const std::vector<Page>& hostPages = ::hostPages();
    writeProject(dir, hostPages);
    const HostRun run = runQ7Host({"import-project", (dir / "P.ZEF").string(), "--target", (dir / "p.q7p").string()},
                                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages")) << run.out;
    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    const std::vector<nlohmann::json> pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), hostPages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = hostPages[p];
        SCOPED_TRACE(page.name);
        EXPECT_EQ(pages[p]["pageType"], 10);
        // The symbols lie where the rows say: the page's height is the one the rows count with.
        const std::vector<nlohmann::json> symbols =
            objectsOfClass(db, "DMFunction", nlohmann::json(pages[p]["id"].get<std::uint32_t>()));
        ASSERT_EQ(symbols.size(), page.symbols.size());
        for (std::size_t s = 0; s < symbols.size(); ++s)
            EXPECT_EQ(locationOf(symbols[s]), std::make_pair(page.symbols[s].x, page.symbols[s].y));
        const std::vector<nlohmann::json> markers = markersOf(db, pages[p]);
        ASSERT_EQ(markers.size(), page.markers.size());
        for (std::size_t m = 0; m < markers.size(); ++m) {
            SCOPED_TRACE("marker at " + std::to_string(page.markers[m].x) + ", " + std::to_string(page.markers[m].y));
            EXPECT_EQ(locationOf(markers[m]), std::make_pair(page.markers[m].toX, page.markers[m].toY));
        }
    }
}

namespace {

// The base symbols every project has, standing in for the host's: symbol 255, the marker, with
// one terminal 2 mm above its origin, pointing up.
class ReportPageMarkersInterface : public ImportInterfaceTest<> {
protected:
    void SetUp() override
    {
        ImportInterfaceTest::SetUp();
        m_baseFile = EString::fromUtf8(::testing::TempDir() + "marker_base_" + std::to_string(::getpid()));
        m_base = EsSymbolLibrary::create(m_baseFile, EsSymbolLibrarySettings());
        SymbolHandle symbol = DMSymbol::create(m_base, false, 2147483647);
        symbol.setId(255);
        SymbolVariantHandle variant = DMSymbolVariant::create(m_base, false, 2147483647);
        variant.setVariantIdx(0);
        variant.addGraphTermDef(DMGraphTermDef(0, EPoint(0.0, 2.0), 1));
        symbol.insertVariant(variant);
        BaseSymbolsState::setLibrary(m_base);
    }
    void TearDown() override
    {
        BaseSymbolsState::reset();
        EsSymbolLibrary::close(m_base);
        // Removing a library gives its file up for a new one; the test's file goes too.
        EsSymbolLibrary::remove(m_baseFile, true, false);
        std::error_code error;
        fs::remove(ELocalPath::resolve(EsSymbolLibrary::libraryFileName(m_baseFile)), error);
        ImportInterfaceTest::TearDown();
    }

    DbDatabaseId m_base = DB_ID_NONE;
    EString m_baseFile;
};

} // namespace

// Markers are taken in the page's order: one that moved counts at its new place for the markers
// after it, and a marker's own terminal never counts for itself.
TEST_F(ReportPageMarkersInterface, AMovedMarkerCountsAtItsNewPlace)
{
    // The first marker moves beside the left terminal of the symbol; the second is then nearer the
    // first's terminal (at 99, 152, pointing up) than the symbol's, and moves beyond it; the third,
    // far off, would move beyond its own terminal.
    const std::vector<Page> pages = {{"markers of a terminal of their own",
                                      {{Cross, 105, 150}},
                                      {{101, 150, 99, 150}, {99, 151, 99, 153}, {300, 100, 300, 100}}}};
    const fs::path dir = freshWorkDir("markers_", "interface");
    writeProject(dir, pages);
    zefimportprojectdata request;
    request.sourceFile = ELocalPath::toModulePath((dir / "P.ZEF").string());
    request.displayName = request.sourceFile;
    request.targetFile = ELocalPath::toModulePath((dir / "p.q7p").string());
    ASSERT_TRUE(m_import->importProject(request));
    const nlohmann::json db = Q7DatabaseFile::toJson(EsDatabaseInterface::getId(request.targetFile));
    const std::vector<nlohmann::json> page = objectsOfClass(db, "DMPage");
    ASSERT_EQ(page.size(), 1u);
    const std::vector<nlohmann::json> markers = markersOf(db, page[0]);
    ASSERT_EQ(markers.size(), pages[0].markers.size());
    for (std::size_t m = 0; m < markers.size(); ++m)
        EXPECT_EQ(locationOf(markers[m]), std::make_pair(pages[0].markers[m].toX, pages[0].markers[m].toY))
            << "marker " << m;
}
