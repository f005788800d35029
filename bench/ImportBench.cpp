// End-to-end speed of the project import: generates old projects of a given number of pages
// (100, 1,000 and 5,000 by default) with a realistic mix of components on every page, imports
// each through q7host in a child process (database file included) and prints wall time, the
// child's CPU time (user and system; steadier than wall time on a shared machine), components
// per second and time per component (by wall time), the child's peak memory and the time per
// component relative to the first (smallest) run.
//
//   bench_ImportBench [--runs K] [--dir DIR] [--keep] [--shape SHAPE] [--q7host PATH --module PATH]
//                     [SIZE ...]
//
// --runs K       imports every project K times and reports the run with the middle wall time
// --dir DIR      where the temporary project folders are made (default: $TMPDIR or /tmp)
// --keep         leaves the generated projects and the database files behind
// --shape SHAPE  what grows with SIZE (the time per component should not):
//                pages  SIZE pages of the mix below (default sizes 100, 1000, 5000);
//                form   one terminal-diagram form of SIZE texts (a placeholder text and free
//                       texts) with a placeholder map (defaultMap.lga) beside it, imported with
//                       import-form (default sizes 8000, 16000, 32000, 64000);
//                boxes  one schematic page of SIZE black boxes, each with a device end terminal
//                       on its upper edge, so SIZE boxes and 2 * SIZE components (default sizes
//                       800, 1600, 3200, 6400)
//                plcboxes  the same page with PLC boxes (old symbol -13) in place of the black
//                       boxes (default sizes 800, 1600, 3200, 6400)
//                plc    SIZE pages of one PLC box and two devices each, so 3 * SIZE components
//                       (default sizes 1024, 2048, 4096): the finishing step that gives functions
//                       sharing a PLC box's name the box's look, asked for every box
//                cables SIZE pages of one composed cable (record 109024) and 8 devices each, so
//                       9 * SIZE components (default sizes 512, 1024, 2048, 4096): the finishing
//                       step that writes each composed cable's composition from the functions of
//                       its name
//                locations  SIZE devices with a mounting location of their own (record 15), 64 on
//                       a page (default sizes 4096, 8192, 16384, 32768): each location is offered
//                       to the host's text look-up
//                repeated  SIZE projects of 2048 devices with mounting locations of their own (no
//                       two projects share one), imported one after another by one q7host (one
//                       import-project verb each on its command line; default sizes 1, 2, 4, 8): the
//                       look-up of one import is not that of the next
//                formerrors  one terminal-diagram form of SIZE texts of placeholders, each of its own
//                       number (at most 1400, as many as there are placeholder numbers), imported
//                       with import-form (default sizes 175, 350, 700, 1400): each text that the
//                       form's type does not define becomes an entry of the form's error list
//                definitions  a project header of one plug definition, then SIZE cable definitions,
//                       then SIZE pins of the plug (records 997016), and a page of one old line
//                       (default sizes 16384, 32768, 65536, 131072): each pin belongs to the last
//                       plug definition, which stands before all the cable definitions; nothing
//                       names the definitions, so the run names them all in one message
//                macroboxes  one macro of SIZE graphical boxes (old symbol -10 of component type
//                       254), imported with import-macro (as a logical macro, type 1) into a project
//                       that import-form makes of the demo's terminal-diagram form before each run
//                       (not timed; default sizes 2048, 4096, ..., 65536): when the macro is finished,
//                       each box is replaced by the frame it draws, in its place among the
//                       references of the macro box
//                markers  one report page (old page type 5) of one symbol of 16 * SIZE terminals
//                       (half of them pointing up along its top, half pointing down along its
//                       bottom, 5 mm apart; the project's symbol file BENCHSYM.ASC) and SIZE markers
//                       (old connection points of type 0, -255) inside it, every other one in line
//                       with a terminal of its top row (default sizes 256, 512, 1024, 2048): when
//                       the page is finished, each marker in line with its nearest terminal moves
//                       beyond it
// --q7host PATH, --module PATH
//                another q7host and module than those of this build (to measure an older build
//                with the same benchmark)
//
// A component is one component record (850). Every page holds the same 57 components: 24
// old lines (wires and bus bars), 10 free texts (designations, remarks), 4 small drawing
// strings of 4 primitives (drawn into a group each), 2 large ones of 12 primitives (drawn
// into a block reference each), 10 devices (placed symbols with a full and a visible device
// tag, 2 to 4 named connection points, a descriptive text and one article each), 4 terminals
// (full and visible terminal name, terminal type and connection letters), 2 boxes (a black box
// with a device tag, a description, its size and an article; a location box of the page's
// location with its size) and 1 cable (name,
// type, wire count, cross-section and cable text, laid out as one block); every 20th page is a
// generated report page instead (a terminal diagram of the strip of the page before: its
// placeholder text, 12 table lines and 8 texts; it becomes an evaluation block, drawn on the demo's
// terminal-diagram form DEMOKL, which the project folder holds). Only kinds that the importer
// converts are generated, so a run that reports any message is flagged.
//
// It measures complete imports only: when q7host does not end with status 0, reports an error or
// writes no database, the benchmark says so on standard error with what q7host printed there,
// shows no figures for that size and ends with status 1.
//
// This is a benchmark, not a test: it is built with the other benchmarks and never run by
// ctest or CI.

#include "ChildRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifndef ZEF_Q7HOST
#error "ZEF_Q7HOST (path of q7host) must be defined"
#endif
#ifndef ZEF_MODULE
#error "ZEF_MODULE (path of libzefimport.so) must be defined"
#endif
#ifndef ZEF_SOURCE_DIR
#error "ZEF_SOURCE_DIR (the project root, for the demo's catalogues) must be defined"
#endif

namespace {

constexpr int kComponentsPerPage = 57;

const char* const kPageTitles[] = {"Power supply", "Motor feeders", "Control", "Inputs", "Outputs", "Terminals"};

void line(std::string& out, const std::string& text)
{
    out += text;
    out += "\r\n";
}

std::string num(long long v) { return std::to_string(v); }

// The project header: the records that lead every old project exchange file.
void writeHeader(std::string& out)
{
    line(out, "4001 Benchmark project of the import");
    line(out, "956 3");
    line(out, "957 2");
    line(out, "958 2");
    line(out, "966 2");
    line(out, "959 1");
    line(out, "960 A1");
    line(out, "961 L1");
    line(out, "15 Benchmark plant");
    line(out, "16 BENCH-001");
    line(out, "18 Example Ltd");
    line(out, "997034 A1,1,Main plant");
    line(out, "997035 L1,1,Control cabinet");
    // No cable or plug definitions of the project: not every shape has cables, and a definition
    // that no object names is told as not converted (the cables take theirs from KABEL.KLB).
}

// Every kReportEvery-th page is a generated report page: a terminal diagram of the strip of the
// page before it (its placeholder text names the strip), drawn as a table of 12 lines and 8
// texts, so 21 components.
constexpr int kReportEvery = 20;
constexpr int kComponentsPerReportPage = 21;

long long componentsOf(int pages)
{
    const long long reports = pages / kReportEvery;
    return (pages - reports) * static_cast<long long>(kComponentsPerPage) + reports * kComponentsPerReportPage;
}

void writeReportPage(std::string& out, int page)
{
    line(out, "901 " + num(page));
    line(out, "902 3");
    line(out, "903 Terminal diagram " + num(page));
    line(out, "909 2");
    line(out, "910 DEMOKL");
    line(out, "924 OG:terminals");
    line(out, "850 400,400,0,0,-1404,0");
    line(out, "-1404 0,3,0,0,-X" + num(page - 1));
    for (int r = 0; r < 6; ++r) {
        line(out, "850 400," + num(1200 + r * 320) + ",0,0,-76,0");
        line(out, "102 12000,0,1,1,0,0");
        line(out, "850 " + num(400 + r * 2400) + ",1200,0,0,-76,0");
        line(out, "102 0,1600,1,1,0,0");
    }
    for (int t = 0; t < 8; ++t) {
        line(out, "850 " + num(480 + (t % 4) * 2400) + "," + num(1440 + (t / 4) * 320) + ",0,0,-999,0");
        line(out, "105 0,40,0,0,-X" + num(page - 1) + ":" + num(t % 4 + 1));
    }
}

// One page: the new-page block, then 57 components.
void writePage(std::string& out, int page)
{
    if (page % kReportEvery == 0) {
        writeReportPage(out, page);
        return;
    }
    line(out, "901 " + num(page));
    line(out, "902 1");
    line(out, std::string("903 ") + kPageTitles[page % 6] + " " + num(page));
    line(out, "909 2");

    // 24 old lines: 8 current paths of three wires each (horizontal bus, vertical drop,
    // short jumper), on a 400-unit (10 mm) grid.
    for (int path = 0; path < 8; ++path) {
        const int x = 400 + path * 1600;
        line(out, "850 " + num(x) + ",800,0,0,-76,0");
        line(out, "102 1600,0,1,1,0,0");
        line(out, "850 " + num(x + 400) + ",800,0,0,-76,0");
        line(out, "102 0," + num(2000 + (path % 3) * 400) + ",1,1,0,0");
        line(out, "850 " + num(x + 400) + ",3200,0,0,-76,0");
        line(out, "102 400,0,-2,3,0,0");
    }
    // 10 free texts: path designations and remarks.
    for (int t = 0; t < 10; ++t) {
        const int x = 400 + t * 1200;
        line(out, "850 " + num(x) + "," + num(400 + (t % 2) * 4000) + ",0,0,-999,0");
        if (t % 2 == 0)
            line(out, "105 0,60,0,0,-Q" + num(page) + "." + num(t));
        else
            line(out, "105 0,40,0,0,Feeder " + num(t) + " of page " + num(page));
    }
    // 4 small drawing strings (a terminal outline: rectangle, two lines, a circle).
    for (int d = 0; d < 4; ++d) {
        line(out, "850 " + num(2000 + d * 3000) + ",5200,0,0,-128,0");
        line(out, "116 2,0,0,400,-200");
        line(out, "116 1,0,0,400,0");
        line(out, "116 1,0,-200,400,-200");
        line(out, "116 4,200,-100,80");
    }
    // 2 large drawing strings (a legend box: frame, ten rows, a caption).
    for (int d = 0; d < 2; ++d) {
        line(out, "850 " + num(4000 + d * 8000) + ",6400,0,0,-128,0");
        line(out, "116 2,0,0,2400,-1000");
        for (int r = 1; r <= 10; ++r)
            line(out, "116 1,0," + num(-r * 100) + ",2400," + num(-r * 100));
        line(out, "116 11,40,-60,3,0,0,Legend " + num(d + 1));
    }
    // 10 devices: coils, contacts and general devices along the current paths.
    static const int kTypes[] = {1, 2, 4, 0, 2};
    for (int k = 0; k < 10; ++k) {
        const std::string tag = "-K" + num(page) + "." + num(k);
        const int points = 2 + k % 3;
        line(out, "850 " + num(800 + k * 1200) + ",2400,0," + num(kTypes[k % 5]) + "," + num(1 + k % 5) + ",0");
        line(out, "853 =A1+L1" + tag);
        line(out, "10 " + tag);
        std::string names = "851 ";
        for (int c = 0; c < points; ++c)
            names += (c ? "," : "") + num(11 + c);
        line(out, names);
        for (int c = 0; c < points; ++c)
            line(out, "852 " + num(c % 2 ? 4 : 1) + ",7,0,0,0");
        line(out, "13 Function of " + tag);
        line(out, "16 PART-" + num(k) + ",1,,,0,,Device " + num(k));
    }
    // 4 terminals of one strip below the devices.
    for (int t = 0; t < 4; ++t) {
        const std::string name = "-X" + num(page) + ":" + num(t + 1);
        line(out, "850 " + num(800 + t * 400) + ",4400,0,100,1,0");
        line(out, "853 =A1+L1" + name);
        line(out, "10 " + name);
        line(out, "100 8,0," + num(t));
    }
    // 2 boxes right of the current paths: a black box with a device tag, a description and an
    // article, and a location box of the page's location.
    line(out, "850 15200,1200,0,0,-10,0");
    line(out, "853 =A1+L1-A" + num(page));
    line(out, "10 -A" + num(page));
    line(out, "13 Power supply of page " + num(page));
    line(out, "101 2400,1600,7,0,0,0,0");
    line(out, "16 BOX-" + num(page % 7) + ",1,,,0,,Enclosure");
    line(out, "850 15200,4400,0,0,-94,0");
    line(out, "853 +L1");
    line(out, "10 +L1");
    line(out, "101 3200,2400,7,0,0,0,2");
    // 1 cable across the current paths.
    line(out, "850 800,4800,0,0,-93,0");
    line(out, "853 =A1+L1-W" + num(page));
    line(out, "109004 -W" + num(page));
    line(out, "109 8000,0,7,0,0,0,0,-80,0,3,0,0");
    line(out, "109005 NYM-J");
    line(out, "109006 5x2,5");
    line(out, "109001 2,5 mm\xb2");
    line(out, "109003 Feeder cable " + num(page));
}

// The form shape: a terminal-diagram form (as the demo's DEMOKL) of `texts` texts in rows of 100:
// the placeholder text of the strip's name (old id 404, which the placeholder map exchanges) and
// free texts.
void writeForm(std::string& out, int texts)
{
    line(out, "600 3001");
    line(out, "601 20240301100000");
    line(out, "608 Terminal diagram");
    line(out, "903 Terminal strip %1");
    for (int t = 0; t < texts; ++t) {
        const std::string at = num(400 + (t % 100) * 160) + "," + num(400 + (t / 100) * 80);
        if (t == 0) {
            line(out, "850 " + at + ",0,0,-1404,0");
            line(out, "-1404 0,3,0,0,X1");
        } else {
            line(out, "850 " + at + ",0,0,-999,0");
            line(out, "105 0,40,0,0,Text " + num(t));
        }
    }
}

// The boxes shape: one schematic page of `boxes` black boxes (old symbol -10; PLC boxes: -13) in
// rows of 80, each with a device tag, its size, and a device end terminal on its upper edge.
void writeBoxesPage(std::string& out, int boxes, const char* symbol = "-10")
{
    line(out, "901 1");
    line(out, "902 1");
    line(out, "903 Boxes");
    line(out, "909 2");
    for (int b = 0; b < boxes; ++b) {
        const int x = 400 + (b % 80) * 3200;
        const int y = 400 + (b / 80) * 2400;
        line(out, "850 " + num(x) + "," + num(y) + ",0,0," + symbol + ",0");
        line(out, "853 =A1+L1-A" + num(b));
        line(out, "10 -A" + num(b));
        line(out, "101 2400,1600,7,0,0,0,0");
        line(out, "850 " + num(x + 800) + "," + num(y) + ",0,0,-330,0");
        line(out, "853 =A1+L1-A" + num(b) + ":L+");
        line(out, "10 L+");
    }
}

// The form-errors shape: a terminal-diagram form of `texts` texts of placeholders in rows of 100,
// each of its own number (a form places each placeholder once): -1300 to -2099, then -2300 to
// -2899, 1400 at the most.
constexpr int kPlaceholderNumbers = 1400;

void writeFormOfErrors(std::string& out, int texts)
{
    line(out, "600 3001");
    line(out, "601 20240301100000");
    line(out, "608 Terminal diagram");
    line(out, "903 Terminal strip %1");
    for (int t = 0; t < texts && t < kPlaceholderNumbers; ++t) {
        const std::string record = "-" + num(t < 800 ? 1300 + t : 2300 + (t - 800));
        line(out, "850 " + num(400 + (t % 100) * 160) + "," + num(400 + (t / 100) * 80) + ",0,0," + record + ",0");
        line(out, record + " 0,3,0,0,T" + num(t));
    }
}

// The macro-boxes shape: the head of a macro, then `boxes` graphical boxes (old symbol -10 of
// component type 254) of 5 x 3.75 mm in rows of 64.
void writeMacroOfBoxes(std::string& out, int boxes)
{
    line(out, "4001 Benchmark macro of graphical boxes");
    line(out, "602 400");
    line(out, "603 400");
    line(out, "604 4400");
    line(out, "605 3200");
    line(out, "607 BOXES.M1");
    line(out, "608 Graphical boxes");
    line(out, "600 12");
    for (int b = 0; b < boxes; ++b) {
        line(out, "850 " + num(400 + (b % 64) * 400) + "," + num(400 + (b / 64) * 400) + ",0,254,-10,0");
        line(out, "101 200,150,7,0,0,0,0");
    }
    line(out, "751");
}

// The head of a schematic page (old page type 1) of the given title and number.
void writeSchematicPageHead(std::string& out, const std::string& title, int page)
{
    line(out, "901 " + num(page));
    line(out, "902 1");
    line(out, "903 " + title + " " + num(page));
    line(out, "909 2");
}

// A device: a coil with two connection points at (x, y) of the given device tag.
void writeCoil(std::string& out, int x, int y, const std::string& tag)
{
    line(out, "850 " + num(x) + "," + num(y) + ",0,1,5,0");
    line(out, "853 =A1+L1" + tag);
    line(out, "10 " + tag);
    line(out, "851 A1,A2");
}

// The cables shape's page: one composed cable (type, wires and cross-section, record 109024) and 8
// devices (coils with two connection points) beside it.
void writeCablePage(std::string& out, int page)
{
    writeSchematicPageHead(out, "Cable", page);
    line(out, "850 800,4800,0,0,-93,0");
    line(out, "853 =A1+L1-W" + num(page));
    line(out, "109004 -W" + num(page));
    line(out, "109 8000,0,7,0,0,0,0,-80,0,3,0,0");
    line(out, "109005 NYM-J");
    line(out, "109006 3");
    line(out, "109001 1.5");
    line(out, "109024 1");
    for (int k = 1; k <= 8; ++k)
        writeCoil(out, 800 + k * 1200, 2800, "-K" + num(page) + "." + num(k));
}

// The locations shape: `devices` devices (coils with two connection points), 64 on a page, each
// with a mounting location of its own; `project` tells the texts of one project from another's.
constexpr int kLocatedDevicesPerPage = 64;

void writeLocatedDevices(std::string& out, int devices, int project)
{
    for (int d = 0; d < devices; ++d) {
        const int page = d / kLocatedDevicesPerPage + 1;
        const int k = d % kLocatedDevicesPerPage;
        if (k == 0)
            writeSchematicPageHead(out, "Devices", page);
        writeCoil(out, 800 + (k % 16) * 1200, 2800 + (k / 16) * 1600, "-K" + num(page) + "." + num(k));
        line(out, "15 Cabinet " + num(project) + "." + num(d));
    }
}

// The PLC shape's page: one PLC box with a device tag and its size, and two devices (coils with
// two connection points) beside it.
void writePlcPage(std::string& out, int page)
{
    writeSchematicPageHead(out, "PLC", page);
    line(out, "850 2000,5600,0,0,-13,0");
    line(out, "853 =A1+L1-A" + num(page));
    line(out, "10 -A" + num(page));
    line(out, "101 4000,2000,7,0,0,0,0");
    for (int k = 1; k <= 2; ++k)
        writeCoil(out, 6800 + k * 1600, 2800, "-K" + num(page) + "." + num(k));
}

// The markers shape: the terminals of its one symbol for each marker.
constexpr int kTerminalsPerMarker = 16;

// The markers shape's symbol file: symbol 1 of one variant of `terminals` terminals, half of them
// pointing up along its top (5 mm above its origin), half pointing down along its bottom (5 mm
// below), 5 mm apart from its origin to the right.
void writeMarkerSymbolFile(std::string& out, int terminals)
{
    const int half = terminals / 2;
    line(out, "1000 4000");
    line(out, "1003 1");
    line(out, "1004 Benchmark symbol of many terminals");
    line(out, "1100 1");
    line(out, "1101 T");
    line(out, "1102 Terminal rows");
    line(out, "1103 1");
    line(out, "1105 0");
    line(out, "1110 2,0,-200," + num((half - 1) * 200) + ",200");
    for (int i = 0; i < half; ++i) {
        line(out, "1111 " + num(i * 200) + ",-200,0,1,0,0,0,0,0,0");
        line(out, "1111 " + num(i * 200) + ",200,0,0,0,1,0,0,0,0");
    }
    line(out, "1150");
    line(out, "1151");
}

// The markers shape's page: the symbol of the file above at (10 mm, 100 mm) and `markers` markers
// 3 mm above its origin, spread along its top row: every other one in line with a terminal, the
// others 1 mm to the right of one.
void writeMarkersPage(std::string& out, int markers)
{
    line(out, "901 1");
    line(out, "902 5");
    line(out, "903 Connections");
    line(out, "909 2");
    line(out, "850 400,4000,0,1,1,0");
    line(out, "853 =A1+L1-K1");
    line(out, "10 -K1");
    const int spacing = kTerminalsPerMarker / 2;
    for (int m = 0; m < markers; ++m) {
        line(out, "850 " + num(400 + m * spacing * 200 + (m % 2) * 40) + ",3880,0,0,-255,0");
        line(out, "119 0,7,0,0,0,0");
    }
}

// The definitions shape: a plug definition P of `count` pins, `count` cable definitions between it
// and its pins, and one page with an old line.
void writeDefinitionsProject(std::string& out, int count)
{
    line(out, "997015 P,,2");
    for (int i = 0; i < count; ++i)
        line(out, "997008 C" + num(i) + ",1,,1,0,0");
    for (int i = 0; i < count; ++i)
        line(out, "997016 " + num(i + 1));
    writeSchematicPageHead(out, "Definitions", 1);
    line(out, "850 400,400,0,0,-76,0");
    line(out, "102 3200,0,1,1,0,0");
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    return static_cast<bool>(out);
}

enum class Shape {
    Pages,
    Form,
    Boxes,
    PlcBoxes,
    Plc,
    Cables,
    Locations,
    Repeated,
    FormErrors,
    MacroBoxes,
    Definitions,
    Markers
};

// The devices of each project of the repeated shape.
constexpr int kRepeatedDevices = 2048;

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

// Generates the folder of one size: for pages and boxes the project's exchange file, and the old
// project parameters, the list of symbol files, the cable and plug catalogues and the
// terminal-diagram form of the demo project; for a form the form and its placeholder map. The
// repeated shape has a folder of that kind for each of its projects.
bool generateProject(Shape shape, const std::string& dir, int size, int project, std::string& sourcePath)
{
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    if (shape == Shape::MacroBoxes) {
        sourcePath = dir + "/BOXES.M1";
        std::string text;
        writeMacroOfBoxes(text, size);
        return writeFile(sourcePath, text);
    }
    if (shape == Shape::Form || shape == Shape::FormErrors) {
        sourcePath = dir + "/BENCH.NTK";
        std::string text;
        if (shape == Shape::Form)
            writeForm(text, size);
        else
            writeFormOfErrors(text, size);
        return writeFile(sourcePath, text) && writeFile(dir + "/defaultMap.lga", "1200 4001\r\n404 404\r\n");
    }
    sourcePath = dir + "/BENCH.ZEF";
    std::ofstream out(sourcePath, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    std::string text;
    text.reserve(1 << 20);
    writeHeader(text);
    if (shape == Shape::Markers)
        line(text, "950 BENCHSYM");
    if (shape == Shape::Boxes)
        writeBoxesPage(text, size);
    else if (shape == Shape::PlcBoxes)
        writeBoxesPage(text, size, "-13");
    else if (shape == Shape::Locations)
        writeLocatedDevices(text, size, project);
    else if (shape == Shape::Repeated)
        writeLocatedDevices(text, kRepeatedDevices, project);
    else if (shape == Shape::Markers)
        writeMarkersPage(text, size);
    else if (shape == Shape::Definitions)
        writeDefinitionsProject(text, size);
    const bool byPage = shape == Shape::Pages || shape == Shape::Plc || shape == Shape::Cables;
    for (int page = 1; byPage && page <= size; ++page) {
        if (shape == Shape::Plc)
            writePlcPage(text, page);
        else if (shape == Shape::Cables)
            writeCablePage(text, page);
        else
            writePage(text, page);
        if (text.size() > (1u << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    out.flush();
    if (!out)
        return false;
    const std::string demo = std::string(ZEF_SOURCE_DIR) + "/examples/demo/";
    for (const char* name : {"projekt.v5s", "PRJ_DATA.ASC", "KABEL.KLB", "STECKER.KLS", "DEMOKL.NTK"})
        if (!copyFile(demo + name, dir + "/" + name))
            return false;
    if (shape == Shape::Markers) {
        std::string symbols;
        writeMarkerSymbolFile(symbols, kTerminalsPerMarker * size);
        return writeFile(dir + "/BENCHSYM.ASC", symbols);
    }
    return true;
}

// The sources of one size and the targets their imports write (one each; the repeated shape has
// SIZE projects, every other shape one).
bool generateSources(Shape shape, const std::string& dir, int size, std::vector<std::string>& sources,
                     std::vector<std::string>& targets)
{
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    const int projects = shape == Shape::Repeated ? size : 1;
    for (int project = 1; project <= projects; ++project) {
        const std::string folder = shape == Shape::Repeated ? dir + "/I" + std::to_string(project) : dir;
        std::string source;
        if (!generateProject(shape, folder, size, project, source))
            return false;
        sources.push_back(source);
        targets.push_back(folder + "/bench.q7p");
    }
    return true;
}

long long componentsOf(Shape shape, int size)
{
    switch (shape) {
    case Shape::Form:
        return size;
    case Shape::Boxes:
    case Shape::PlcBoxes:
        return 2LL * size;
    case Shape::Plc:
        return 3LL * size;
    case Shape::Cables:
        return 9LL * size;
    case Shape::Locations:
    case Shape::FormErrors:
    case Shape::MacroBoxes:
        return size;
    case Shape::Markers:
        return size + 1LL;
    case Shape::Repeated:
        return static_cast<long long>(kRepeatedDevices) * size;
    case Shape::Definitions:
        return 2LL * size; // records of definitions and pins
    default:
        return componentsOf(size);
    }
}

struct RunResult : ChildRun {
    bool ok = false;
    long messageLines = 0;
    long long databaseBytes = 0;
    int errors = -1; // fatal errors and errors of q7host's "messages:" line; -1 without that line
};

// The lines q7host printed on standard error besides its last line, which says how the run ended
// ("q7host: succeeded: import-project").
long messageLinesOf(const std::string& errLog)
{
    std::ifstream in(errLog);
    std::string l;
    long n = 0;
    while (std::getline(in, l))
        if (l.rfind("q7host: succeeded:", 0) != 0)
            ++n;
    return n;
}

// The fatal errors and errors that q7host's line "messages: F fatal errors, E errors, …" counts;
// -1 when it printed no such line.
int errorsReported(const std::string& outLog)
{
    std::ifstream in(outLog);
    std::string l;
    while (std::getline(in, l)) {
        int fatal = 0;
        int errors = 0;
        if (std::sscanf(l.c_str(), "messages: %d fatal errors, %d errors", &fatal, &errors) == 2)
            return fatal + errors;
    }
    return -1;
}

// The q7host and module that run the imports.
struct Host {
    std::string q7host = ZEF_Q7HOST;
    std::string module = ZEF_MODULE;
};

// The macro-boxes shape: a project made of the demo's terminal-diagram form by q7host (not timed),
// then the macro imported into it by another q7host, timed; the project's size afterwards.
ChildRun importMacroIntoNewProject(const Host& host, const std::string& source, const std::string& target,
                                   const std::string& logBase, long long& targetBytes)
{
    targetBytes = 0;
    std::remove(target.c_str());
    const std::string folder = target.substr(0, target.rfind('/'));
    removeTree(folder + "/macros");
    const ChildRun made = runChild(host.q7host.c_str(),
                                   {host.q7host, "--module", host.module, "import-form",
                                    std::string(ZEF_SOURCE_DIR) + "/examples/demo/DEMOKL.NTK", "--target", target},
                                   logBase + ".out", logBase + ".err");
    if (!made.ran || made.exitStatus != 0)
        return made;
    const ChildRun run =
        runChild(host.q7host.c_str(),
                 {host.q7host, "--module", host.module, "import-macro", source, "--target", target, "--macro-file",
                  folder + "/macros/BOXES.M1", "--macro-dir", folder + "/macros", "--number", "12", "--type", "1"},
                 logBase + ".out", logBase + ".err");
    struct stat st {};
    if (run.ran && stat(target.c_str(), &st) == 0)
        targetBytes = st.st_size;
    return run;
}

// Runs q7host on the sources in a child process (one verb each); wall time and the child's peak
// resident set.
RunResult importSources(const Host& host, Shape shape, const std::vector<std::string>& sources,
                        const std::vector<std::string>& targets, const std::string& logBase)
{
    RunResult r;
    const char* verb = shape == Shape::Form || shape == Shape::FormErrors ? "import-form" : "import-project";
    // The library folder of a project of symbol files goes with the project: a second run makes it
    // anew.
    for (const std::string& target : targets)
        if (shape == Shape::Markers)
            removeTree(target.substr(0, target.rfind('.')) + ".q7e");
    if (shape == Shape::MacroBoxes)
        static_cast<ChildRun&>(r) =
            importMacroIntoNewProject(host, sources.front(), targets.front(), logBase, r.databaseBytes);
    else
        static_cast<ChildRun&>(r) =
            runQ7HostVerb(host.q7host.c_str(), host.module.c_str(), verb, sources, targets, logBase, r.databaseBytes);
    if (!r.ran)
        return r;
    r.messageLines = messageLinesOf(logBase + ".err");
    r.errors = errorsReported(logBase + ".out");
    r.ok = r.exitStatus == 0 && r.errors == 0 && r.databaseBytes > 0;
    return r;
}

// Says loudly that an import of the benchmark did not succeed, with what q7host printed on
// standard error.
void reportFailure(int size, const char* unit, const RunResult& r, const std::string& logBase)
{
    std::fprintf(stderr,
                 "bench_ImportBench: FAILED: the import of %d %s did not succeed (q7host exit status %d, %d "
                 "errors reported, database %lld bytes); no figures for it. q7host's standard error (%s.err):\n",
                 size, unit, r.exitStatus, r.errors, r.databaseBytes, logBase.c_str());
    std::ifstream in(logBase + ".err");
    std::string l;
    for (int n = 0; n < 20 && std::getline(in, l); ++n)
        std::fprintf(stderr, "  %s\n", l.c_str());
}

std::vector<int> defaultSizes(Shape shape)
{
    switch (shape) {
    case Shape::Pages:
        return {100, 1000, 5000};
    case Shape::Form:
        return {8000, 16000, 32000, 64000};
    case Shape::FormErrors:
        return {175, 350, 700, 1400};
    case Shape::Plc:
        return {1024, 2048, 4096};
    case Shape::Cables:
        return {512, 1024, 2048, 4096};
    case Shape::Locations:
        return {4096, 8192, 16384, 32768};
    case Shape::Repeated:
        return {1, 2, 4, 8};
    case Shape::MacroBoxes:
        return {2048, 4096, 8192, 16384, 32768, 65536};
    case Shape::Markers:
        return {256, 512, 1024, 2048};
    case Shape::Definitions:
        return {16384, 32768, 65536, 131072};
    default:
        return {800, 1600, 3200, 6400};
    }
}

// What SIZE counts.
const char* unitOf(Shape shape)
{
    switch (shape) {
    case Shape::Pages:
    case Shape::Plc:
    case Shape::Cables:
        return "pages";
    case Shape::Form:
    case Shape::FormErrors:
        return "texts";
    case Shape::Locations:
        return "devices";
    case Shape::Repeated:
        return "imports";
    case Shape::Markers:
        return "markers";
    case Shape::Definitions:
        return "defs";
    default:
        return "boxes";
    }
}

// What the shape generates, for the head of the table.
const char* descriptionOf(Shape shape)
{
    switch (shape) {
    case Shape::Form:
        return "one form of SIZE texts (a placeholder text and free texts) and its placeholder map";
    case Shape::Boxes:
        return "one page of SIZE black boxes, each with a device end terminal";
    case Shape::PlcBoxes:
        return "one page of SIZE PLC boxes, each with a device end terminal";
    case Shape::Plc:
        return "SIZE pages of one PLC box and two devices each";
    case Shape::Cables:
        return "SIZE pages of one composed cable and 8 devices each";
    case Shape::Locations:
        return "SIZE devices with mounting locations of their own, 64 on a page";
    case Shape::Repeated:
        return "SIZE projects of 2048 devices with mounting locations of their own, imported by one q7host";
    case Shape::FormErrors:
        return "one form of SIZE texts of placeholders, each of its own number";
    case Shape::MacroBoxes:
        return "one macro of SIZE graphical boxes, imported into a new project";
    case Shape::Markers:
        return "one report page of one symbol of 16 * SIZE terminals and SIZE markers";
    case Shape::Definitions:
        return "a header of SIZE cable definitions between a plug definition and its SIZE pins (a component is a "
               "record)";
    default:
        return "";
    }
}

int usage()
{
    std::fprintf(
        stderr,
        "usage: bench_ImportBench [--runs K] [--dir DIR] [--keep] "
        "[--shape pages|form|boxes|plcboxes|plc|cables|locations|repeated|formerrors|macroboxes|definitions|markers] "
        "[--q7host PATH --module PATH] [SIZE ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 1;
    bool keep = false;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::vector<int> sizes;
    Shape shape = Shape::Pages;
    Host host;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1)
                return usage();
        } else if (a == "--dir" && i + 1 < argc) {
            base = argv[++i];
        } else if (a == "--keep") {
            keep = true;
        } else if (a == "--shape" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name == "pages")
                shape = Shape::Pages;
            else if (name == "form")
                shape = Shape::Form;
            else if (name == "boxes")
                shape = Shape::Boxes;
            else if (name == "plcboxes")
                shape = Shape::PlcBoxes;
            else if (name == "plc")
                shape = Shape::Plc;
            else if (name == "cables")
                shape = Shape::Cables;
            else if (name == "locations")
                shape = Shape::Locations;
            else if (name == "repeated")
                shape = Shape::Repeated;
            else if (name == "formerrors")
                shape = Shape::FormErrors;
            else if (name == "macroboxes")
                shape = Shape::MacroBoxes;
            else if (name == "markers")
                shape = Shape::Markers;
            else if (name == "definitions")
                shape = Shape::Definitions;
            else
                return usage();
        } else if (a == "--q7host" && i + 1 < argc) {
            host.q7host = argv[++i];
        } else if (a == "--module" && i + 1 < argc) {
            host.module = argv[++i];
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && std::atoi(a.c_str()) > 0) {
            sizes.push_back(std::atoi(a.c_str()));
        } else {
            return usage();
        }
    }
    if (sizes.empty())
        sizes = defaultSizes(shape);
    const char* unit = unitOf(shape);

    std::string templ = base + "/zef-importbench-XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        std::fprintf(stderr, "cannot make a temporary folder under %s: %s\n", base.c_str(), std::strerror(errno));
        return 1;
    }
    const std::string work = buffer.data();

    std::printf("q7host: %s\nfolder: %s\n", host.q7host.c_str(), work.c_str());
    if (shape == Shape::Pages)
        std::printf("%d components per page, every %dth page a report page of %d", kComponentsPerPage, kReportEvery,
                    kComponentsPerReportPage);
    else
        std::printf("%s", descriptionOf(shape));
    std::printf(", %d run(s) per size (middle wall time shown)\n\n", runs);
    std::printf("%7s %11s %8s %8s %8s %12s %8s %8s %6s %7s\n", unit, "components", "file MB", "seconds", "cpu s",
                "components/s", "us/comp", "peak MB", "ratio", "db MB");

    int failures = 0;
    double firstMicros = 0;
    for (int size : sizes) {
        const std::string dir = work + "/P" + std::to_string(size);
        std::vector<std::string> sources;
        std::vector<std::string> targets;
        if (!generateSources(shape, dir, size, sources, targets)) {
            std::fprintf(stderr, "cannot write the source of %d %s into %s\n", size, unit, dir.c_str());
            ++failures;
            continue;
        }
        long long sourceBytes = 0;
        for (const std::string& source : sources) {
            struct stat st {};
            if (stat(source.c_str(), &st) == 0)
                sourceBytes += st.st_size;
        }

        std::vector<RunResult> results;
        const std::string logBase = dir + "/q7host";
        for (int k = 0; k < runs && (results.empty() || results.back().ok); ++k)
            results.push_back(importSources(host, shape, sources, targets, logBase));
        if (!results.back().ok) {
            reportFailure(size, unit, results.back(), logBase);
            ++failures;
            keep = true;
            continue;
        }
        std::sort(results.begin(), results.end(),
                  [](const RunResult& a, const RunResult& b) { return a.seconds < b.seconds; });
        const RunResult& r = results[results.size() / 2];

        const long long components = componentsOf(shape, size);
        const double micros = r.seconds * 1e6 / static_cast<double>(components);
        if (firstMicros == 0)
            firstMicros = micros;
        std::printf("%7d %11lld %8.1f %8.2f %8.2f %12.0f %8.2f %8.1f %6.2f %7.1f\n", size, components,
                    static_cast<double>(sourceBytes) / 1e6, r.seconds, r.cpuSeconds,
                    static_cast<double>(components) / r.seconds, micros, static_cast<double>(r.peakKb) / 1024.0,
                    micros / firstMicros, static_cast<double>(r.databaseBytes) / 1e6);
        std::fflush(stdout);
        // The definitions shape names its definitions in one message, as it should.
        if (r.messageLines > 0 && shape != Shape::Definitions) {
            std::fprintf(stderr, "  %d %s: q7host wrote %ld line(s) to standard error (see %s/q7host.err)\n", size,
                         unit, r.messageLines, dir.c_str());
            keep = true;
        }
        if (!keep)
            removeTree(dir);
    }
    if (keep)
        std::printf("\nprojects kept in %s\n", work.c_str());
    else
        removeTree(work);
    if (failures > 0)
        std::fprintf(stderr, "bench_ImportBench: FAILED: %d of %zu sizes did not import\n", failures, sizes.size());
    return failures == 0 ? 0 : 1;
}
