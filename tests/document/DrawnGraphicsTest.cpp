// Old lines, bitmaps, dimensions and drawing strings read from small page fixtures and
// checked in the database JSON: class, owner, layer, geometry in millimetres, properties.
#include "DrawnFixture.h"

#include "document/ZefBemassung.h"
#include "document/ZefBitmap.h"
#include "document/ZefDimensionChains.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <corekit/ETraceState.h>
#include <services/XDimDMHandleBuilder.h>
#include <sysio/EPathMap.h>

#include <gtest/gtest.h>

namespace {
// The height of a page of format '0'; old y grows downwards from the top.
constexpr double H = 271.5;

// Keeps the order of the input, so a list in id order stays in id order and the tests can index
// the result by creation order. An object without an owner field reads as owner 0 and drops out of
// a search for any other id.
std::vector<nlohmann::json> ownedBy(const std::vector<nlohmann::json>& objects, long long owner)
{
    std::vector<nlohmann::json> result;
    for (const nlohmann::json& o : objects)
        if (o.value("owner", 0LL) == owner)
            result.push_back(o);
    return result;
}

// dump() would put quotes around a string, so strings are taken as they are. The number 1 and the
// text "1" both give 1 and can be compared with the same expected text.
std::string asText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// The owner fields are read as long long, so the handle's id is brought to the same type before
// the two are compared.
long long idOf(const DMHandleBase& h) { return static_cast<long long>(h.getObjectId()); }
}

// Follows record 102 from the fixture to the database, once with all its values and once cut
// short. Two lines are expected because the line of length 0 makes no object.
TEST(DrawnOldLine, LinesOfRecord102)
{
    DrawnProject project;
    ASSERT_TRUE(project.read("old-lines.asc"));
    std::vector<nlohmann::json> lines = project.objects("DmgLine");
    // ASSERT rather than EXPECT: the checks below index lines[0] and lines[1], so the test has to
    // end here when the count is wrong.
    ASSERT_EQ(lines.size(), 2u) << "the line of length 0 draws nothing";

    // 40 old units right: 1 mm, line type -2 invisible with style 1, pen 3 0.25 mm, layer 100.
    EXPECT_DOUBLE_EQ(px(lines[0]["start"]), 10.0);
    // Old y is measured down from the top edge, new y up from the bottom, hence the subtraction:
    // 271.5 - 10 = 261.5.
    EXPECT_DOUBLE_EQ(py(lines[0]["start"]), H - 10.0);
    EXPECT_DOUBLE_EQ(px(lines[0]["end"]), 11.0);
    EXPECT_DOUBLE_EQ(py(lines[0]["end"]), H - 10.0);
    EXPECT_EQ(lines[0]["layer"], 100);
    EXPECT_EQ(lines[0]["style"], 1);
    EXPECT_DOUBLE_EQ(lines[0]["width"].get<double>(), 0.25);
    EXPECT_EQ(lines[0]["visible"], false);
    // The line belongs to the page itself, with no group in between.
    EXPECT_EQ(lines[0]["owner"], idOf(project.hDocument));

    // A short record: the values it lacks read as 0 (style and width taken from the layer).
    EXPECT_DOUBLE_EQ(px(lines[1]["start"]), 20.0);
    EXPECT_DOUBLE_EQ(py(lines[1]["end"]), H - 21.0);
    // -16002 is the value that stands for "taken from the layer". It appears in the style and, as
    // a double, in the width, so a width must not be taken for a length before it is compared with
    // this value.
    EXPECT_EQ(lines[1]["style"], -16002);
    EXPECT_DOUBLE_EQ(lines[1]["width"].get<double>(), -16002.0);
    // A visible object may lack the field, so a missing entry counts as visible. Only an explicit
    // false fails here.
    EXPECT_NE(lines[1].value("visible", true), false);
}

// Checks the four bitmaps of the fixture in id order, so the table below has to stay in the order
// of the fixture's components.
TEST(DrawnBitmap, StorageMarkersAndDisplayFlags)
{
    DrawnProject project;
    ASSERT_TRUE(project.read("bitmaps.asc"));
    std::vector<nlohmann::json> images = project.objects("DmgImage");
    ASSERT_EQ(images.size(), 4u);
    struct Case {
        const char* what;
        const char* fileName;
        double x, y; // position of the bitmap (upper-left corner), mm
        bool fixXtoY, visible;
        const char* description;
    };
    // The y values are already turned into page coordinates: H - 10 is a bitmap whose upper edge
    // lies 10 mm below the top of the page. An empty description means that the field must be
    // missing.
    const Case cases[] = {
        {"marker P: project images, x fixed to y", "$img\\plan.bmp", 10, H - 10, true, true, ""},
        {"marker N: master-data images, hidden", "$(md_img)\\plan.bmp", 10, H - 20, false, false, ""},
        {"absolute name, hidden and fixed", "C:\\IMG\\PLAN.BMP", 20, H - 20, true, false, "Site plan"},
        {"climbing name stays a reference", "$img\\..\\..\\secret.bmp", 30, H - 20, false, true, ""},
    };
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        // A non-const reference is needed: operator[] on a mutable JSON object answers null for a
        // missing key, so a missing field fails its comparison. On a const object the same access
        // would be undefined.
        nlohmann::json& image = images[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(image["fileName"], c.fileName);
        EXPECT_EQ(image["layer"], 205);
        EXPECT_EQ(image["fixXtoY"], c.fixXtoY);
        EXPECT_EQ(image.value("visible", true), c.visible);
        // 100 x 50 tenths of a millimetre below and right of the position.
        ASSERT_TRUE(image["area"].is_array());
        // The area runs from the lower-left to the upper-right corner, while the position is the
        // upper-left one. The first bitmap at (10, 261.5) therefore covers (10, 256.5) to (20,
        // 261.5): the height goes off the first y, the width onto the second x.
        EXPECT_DOUBLE_EQ(px(image["area"][0]), c.x);
        EXPECT_DOUBLE_EQ(py(image["area"][0]), c.y - 5.0);
        EXPECT_DOUBLE_EQ(px(image["area"][1]), c.x + 10.0);
        EXPECT_DOUBLE_EQ(py(image["area"][1]), c.y);
        if (*c.description) {
            // The description is searched in its dumped form, so the check holds whether the text
            // is stored plainly or inside a nested value.
            EXPECT_NE(image["description"].dump().find(c.description), std::string::npos);
        } else {
            EXPECT_FALSE(image.contains("description"));
        }
        EXPECT_EQ(image["owner"], idOf(project.hDocument));
    }
}

// Takes a stored bitmap name through its two steps without a document: split off the storage
// marker, then work out where the file is copied to.
TEST(DrawnBitmap, NamesAndCopyDestinations)
{
    struct Case {
        const wchar_t* oldName;
        ZefBitmap::StorageLocation location;
        const wchar_t* corrected;
        const wchar_t* destination; // "" = never copied
    };
    // P and X both lead to the project images, N to the master-data images; a name with a drive or
    // a server has no marker and keeps its path. A relative name gets no destination when it would
    // leave its folder: by "..", by a drive, or by a leading backslash. In sub/../../x.bmp the
    // first ".." only undoes "sub" and the second climbs out, and forward slashes count as well.
    const Case cases[] = {
        {L"Pplan.bmp", ZefBitmap::ProjectImages, L"plan.bmp", L"$img\\plan.bmp"},
        {L"Xsub\\plan.bmp", ZefBitmap::ProjectImages, L"sub\\plan.bmp", L"$img\\sub\\plan.bmp"},
        {L"Nplan.bmp", ZefBitmap::MasterDataImages, L"plan.bmp", L"$md_img\\plan.bmp"},
        {L"C:\\IMG\\PLAN.BMP", ZefBitmap::Absolute, L"C:\\IMG\\PLAN.BMP", L"C:\\IMG\\PLAN.BMP"},
        {L"\\\\server\\plan.bmp", ZefBitmap::Absolute, L"\\\\server\\plan.bmp", L"\\\\server\\plan.bmp"},
        {L"P..\\secret.bmp", ZefBitmap::ProjectImages, L"..\\secret.bmp", L""},
        {L"Nsub/../../x.bmp", ZefBitmap::MasterDataImages, L"sub/../../x.bmp", L""},
        {L"PD:x.bmp", ZefBitmap::ProjectImages, L"D:x.bmp", L""},
        {L"P\\root.bmp", ZefBitmap::ProjectImages, L"\\root.bmp", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.oldName).toUtf8());
        EFileName name(c.oldName);
        // Changes name in place: "Pplan.bmp" becomes "plan.bmp". The destination below is worked
        // out from the corrected name, so this call has to come first.
        const ZefBitmap::StorageLocation location = ZefBitmap::getStorageLocationAndCorrectName(name);
        EXPECT_EQ(location, c.location);
        EXPECT_EQ(name.getFullName(), EString(c.corrected));
        EXPECT_EQ(ZefBitmap::getDestinationBitmapPath(name, location).getFullName(), EString(c.destination));
    }
    // The image names the master-data image through "$(md_img)\", the copy goes to
    // "$md_img\": both are the same folder.
    const EFileName plan(L"plan.bmp");
    // The two spellings differ as text, so both sides are resolved before they are compared. Were
    // they to resolve differently, the image would point to a folder the copy never reaches.
    EXPECT_EQ(EPathMap::substitutePath(ZefBitmap::getHostImageFileName(L"plan.bmp", ZefBitmap::MasterDataImages)),
              EPathMap::substitutePath(ZefBitmap::getDestinationBitmapPath(plan, ZefBitmap::MasterDataImages)));
}

// The recorded builder calls, the item count and the availability of interfaces are static and
// outlive a single test. This fixture puts them back around each of its tests, so that no test
// sees the calls or settings of another.
class DrawnDimensions : public testing::Test {
protected:
    // Reset here too, because tests outside this fixture also import dimensions and may leave
    // calls behind.
    void SetUp() override { XDimDMHandleBuilderState::reset(); }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT has ended the test early, so a builder switched off by
        // a test is available again for the next one.
        XDimDMHandleBuilderState::reset();
        AfInterfaceManager::getInstance()->makeAllAvailable();
    }
};

// Covers both ways a dimension can end up: taken into a chain and passed to the handle builder, or
// left over and drawn as a group with a line and perhaps a text.
TEST_F(DrawnDimensions, ChainInBothDirectionsAndSingleDimensions)
{
    DrawnProject project;
    ASSERT_TRUE(project.read("dimensions.asc"));

    // The chain start (100, 221.5) with code 4 builds one group to the right (members in
    // list order) and one to the left; the chain flag (field 7 = 0) picks the chain builder.
    const std::vector<XDimDMHandleBuilderState::Call>& calls = XDimDMHandleBuilderState::calls();
    // One chain start gives two calls because its code 4 searches right and left. The call to the
    // right comes first, and the loop below relies on that.
    ASSERT_EQ(calls.size(), 2u);
    const double y = H - 50.0;
    // Leftwards the members come in reverse arrival order: 30 arrived after 50.
    const std::vector<std::vector<double>> xs = {{100, 150, 200}, {100, 30, 50}};
    for (size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "rightwards" : "leftwards");
        EXPECT_TRUE(calls[c].chain);
        EXPECT_EQ(calls[c].layer, 107);
        EXPECT_EQ(calls[c].direction, 768);
        // The start point is the first entry of each chain, followed by its members, so two
        // members make three points. The sizes must match before the points are indexed.
        ASSERT_EQ(calls[c].points.size(), xs[c].size());
        for (size_t i = 0; i < xs[c].size(); ++i) {
            EXPECT_DOUBLE_EQ(calls[c].points[i].getX(), xs[c][i]);
            EXPECT_DOUBLE_EQ(calls[c].points[i].getY(), y);
        }
        EXPECT_DOUBLE_EQ(calls[c].basePoint.getX(), 100.0);
        // The base point keeps the x of the start and lies 10 mm higher on the page, at 221.5 + 10
        // = 231.5.
        EXPECT_DOUBLE_EQ(calls[c].basePoint.getY(), y + 10.0);
    }

    std::vector<nlohmann::json> groups = project.objects("DmgDimensionGroup");
    ASSERT_EQ(groups.size(), 2u);
    std::vector<nlohmann::json> items = project.objects("DmgDimensionItem");
    // Each chain has three points but only two items, since the start carries no text of its own:
    // 2 + 2 = 4.
    ASSERT_EQ(items.size(), 4u);
    const char* texts[] = {"50", "70", "30", "12,5 mm"};
    // Each text stands at the x of its own member, right chain first, then the left one in the
    // order of its points. Its y is 2 mm above the measured points, at 223.5.
    const double textX[] = {150, 200, 30, 50};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]["text"], texts[i]);
        EXPECT_DOUBLE_EQ(px(items[i]["textPosition"]), textX[i]);
        EXPECT_DOUBLE_EQ(py(items[i]["textPosition"]), y + 2.0);
        EXPECT_EQ(items[i]["textAlignment"], 0);
    }
    EXPECT_EQ(groups[0]["owner"], idOf(project.hDocument));
    EXPECT_EQ(groups[0]["setting"]["precision"], 1) << "from DimensionLog.MeasureValue.Precision";
    EXPECT_DOUBLE_EQ(groups[0]["setting"]["extensionOfExtensionLine"].get<double>(), 2.0);
    EXPECT_EQ(groups[0]["setting"]["textState"], 5) << "units hidden (4), text shown (1)";

    // What no chain took: the lone -111 (line and text) and the start of code 7 (line only),
    // each in a group of its own on layer 107.
    std::vector<nlohmann::json> pageGroups = ownedBy(project.objects("DmgGroup"), idOf(project.hDocument));
    // The dimension groups of the chains have a class of their own and are not counted here, so
    // two groups remain for the two leftover dimensions.
    ASSERT_EQ(pageGroups.size(), 2u);
    std::vector<nlohmann::json> lines = project.objects("DmgLine");
    std::vector<nlohmann::json> textsDrawn = project.objects("DmgText");
    ASSERT_EQ(lines.size(), 2u);
    // Only the lone -111 has a text; a chain start gives just its line.
    ASSERT_EQ(textsDrawn.size(), 1u);
    EXPECT_EQ(lines[0]["owner"], pageGroups[0]["id"]);
    EXPECT_EQ(lines[0]["layer"], 107);
    EXPECT_EQ(lines[0]["visible"], false) << "line type -3";
    EXPECT_DOUBLE_EQ(px(lines[0]["end"]), 35.0);
    EXPECT_EQ(textsDrawn[0]["owner"], pageGroups[0]["id"]);
    EXPECT_EQ(textsDrawn[0]["layer"], 107);
    EXPECT_EQ(textsDrawn[0]["visible"], false) << "text size -2 hides the text";
    // The text lies 1 mm below y = 100 mm from the top: 271.5 - 100 - 1 = 170.5.
    EXPECT_DOUBLE_EQ(py(textsDrawn[0]["location"]), H - 100.0 - 1.0);
    // Code 7 searches no direction, so this start finds no members and is drawn by itself, after
    // the lone -111.
    EXPECT_EQ(lines[1]["owner"], pageGroups[1]["id"]);
    EXPECT_DOUBLE_EQ(py(lines[1]["start"]), H - 150.0);
}

// The same fixture with the builder missing: no chain can be built, yet no dimension may get lost.
// Each falls back to its own group.
TEST_F(DrawnDimensions, WithoutTheBuilderEveryDimensionIsDrawnSingly)
{
    // Has to be set before read(), because read() also finishes the document, and the dimensions
    // kept for the end are handled there.
    AfInterfaceManager::getInstance()->setAvailable(L"IXDimDMHandleBuilder", false);
    ETraceState::setOn(L"ZefImport", true);
    // The log is shared by the whole test program, so it is emptied first; otherwise traces of
    // earlier tests would be counted below.
    EHostLog::clear();
    DrawnProject project;
    ASSERT_TRUE(project.read("dimensions.asc"));
    ETraceState::setOn(L"ZefImport", false);
    size_t traces = 0;
    // Looks for part of the message only, so text around it may change without breaking the count.
    // Two traces match the two directions of the one chain start.
    for (const EString& trace : EHostLog::textsOf(EHostLogEntry::Kind::Debug))
        traces += trace.contains(L"create interface for building dimension handles") ? 1 : 0;
    EXPECT_EQ(traces, 2u) << "one trace per chain that could not be built";
    EXPECT_TRUE(XDimDMHandleBuilderState::calls().empty());
    EXPECT_TRUE(project.objects("DmgDimensionGroup").empty());
    // Seven dimensions, seven groups: the chain start, its four members, the lone -111 and the
    // start of code 7. Without the two starts five texts remain.
    EXPECT_EQ(ownedBy(project.objects("DmgGroup"), idOf(project.hDocument)).size(), 7u);
    EXPECT_EQ(project.objects("DmgLine").size(), 7u);
    EXPECT_EQ(project.objects("DmgText").size(), 5u) << "the two chain starts have no text";
}

// The builder may give fewer items than the chain has members. The items are then filled from the
// first member on, and a member without an item must not be looked up beyond the end.
TEST_F(DrawnDimensions, BuilderWithFewerItemsThanMembers)
{
    // One item for each group instead of two, so the two chains together have 2 items where the
    // full import has 4.
    XDimDMHandleBuilderState::setItemCount(1);
    DrawnProject project;
    ASSERT_TRUE(project.read("dimensions.asc"));
    std::vector<nlohmann::json> items = project.objects("DmgDimensionItem");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["text"], "50") << "only the first member of the right chain has an item";
    EXPECT_EQ(items[1]["text"], "30") << "and of the left chain";
}

namespace {
// A dimension at (x, y) old units of the given kind and direction code.
std::unique_ptr<ZefBemassung> dimension(ZefBaseDocument* doc, int kind, int x, int y, int code = 0)
{
    std::unique_ptr<ZefBemassung> d(ZefBemassung::createObject(doc));
    ZefEntry e850 = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", std::to_wstring(kind), L"0"});
    d->addEntry(e850);
    // Counted from 0, field 6 is the direction code and field 7 the value that decides the chain
    // flag. Field 7 is fixed at 1 here, so the flag is cleared for all dimensions made by this
    // helper.
    ZefEntry e114 = record(114, {L"0", L"0", L"1", L"1", L"0", L"0", std::to_wstring(code), L"1"});
    d->addEntry(e114);
    return d;
}
}

TEST_F(DrawnDimensions, DirectionCodesAndDirections)
{
    // direction code -> directions searched (0 right, 1 up, 2 left, 3 down)
    const bool searches[8][4] = {
        {true, false, false, false},  {false, true, false, false},  {false, false, true, false},
        {false, false, false, true},  {true, false, true, false},   {false, true, false, true},
        {false, false, false, false}, {false, false, false, false},
    };
    // Codes 0 to 3 search one direction each, 4 searches right and left, 5 up and down, and 6 and
    // 7 search nowhere.
    for (int code = 0; code < 8; ++code)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(ZefBemassung::directionCodeSearches(code, d), searches[code][d]) << code << "/" << d;

    DrawnProject project;
    ZefBaseDocument* doc = project.document.get();
    std::unique_ptr<ZefBemassung> start = dimension(doc, -110, 400, 400);
    EXPECT_TRUE(start->isChainStart());
    EXPECT_FALSE(start->getChainFlag()) << "field 7 not 0 clears the chain flag";
    struct Case {
        int x, y;
        bool inDirection[4];
    };
    // Positions in old units, seen from the start at (400, 400). A member lies in a direction only
    // if the other coordinate is the same: (800, 400) is to the right because y agrees and x is
    // larger, while (800, 800) agrees in neither.
    const Case cases[] = {
        {800, 400, {true, false, false, false}},  // right
        {400, 200, {false, true, false, false}},  // up: smaller old y
        {100, 400, {false, false, true, false}},  // left
        {400, 900, {false, false, false, true}},  // down
        {800, 800, {false, false, false, false}}, // diagonal: nowhere
        {400, 400, {false, false, false, false}}, // the same point
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZefBemassung> m = dimension(doc, -111, c.x, c.y);
        EXPECT_FALSE(m->isChainStart());
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(ZefDimensionChains::liesInDirection(*start, *m, d), c.inDirection[d])
                << c.x << "," << c.y << " direction " << d;
    }
}

// The walk follows the order of the list, not the position on the page. B lies nearer to A than M1
// does, but M1 comes before B in the list, so A still gathers it.
TEST_F(DrawnDimensions, ASecondChainStartStopsTheWalkWhereItStandsInTheList)
{
    DrawnProject project;
    ZefBaseDocument* doc = project.document.get();
    // A at 400 (code 0), M1 at 2000 before B in the list, B at 800 (code 0), M2 at 1200 after B.
    doc->addDeferredImportedObject(dimension(doc, -110, 400, 400, 0).release());
    // The order of these calls is the order of the list and decides the result. release() ends the
    // test's ownership, so the object is not deleted here.
    doc->addDeferredImportedObject(dimension(doc, -111, 2000, 400).release());
    doc->addDeferredImportedObject(dimension(doc, -110, 800, 400, 0).release());
    doc->addDeferredImportedObject(dimension(doc, -111, 1200, 400).release());
    // No fixture is read, so nothing has finished the document yet. The chains are looked at only
    // after this call.
    project.finish();
    const std::vector<XDimDMHandleBuilderState::Call>& calls = XDimDMHandleBuilderState::calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].points.size(), 2u) << "A gathers M1 only: B stops its walk";
    // Point 0 is A itself and point 1 is M1: 2000 old units / 40 = 50 mm.
    EXPECT_DOUBLE_EQ(calls[0].points[1].getX(), 50.0);
    ASSERT_EQ(calls[1].points.size(), 3u) << "B gathers M1 and M2 in list order";
    // M1 is in both chains: being gathered by A does not keep it from B. It also comes before M2
    // although it lies further away, at 50 mm against 30 mm.
    EXPECT_DOUBLE_EQ(calls[1].points[1].getX(), 50.0);
    EXPECT_DOUBLE_EQ(calls[1].points[2].getX(), 30.0);
    EXPECT_FALSE(calls[0].chain) << "field 7 was 1";
}

// The number of elements in a drawing string decides what holds them on a page: the page itself, a
// group or a block reference. The fixture has 1, 5 and 12 elements and one drawing string with
// device data.
TEST(DrawnDrawString, ElementCountsOnAPage)
{
    DrawnProject project;
    ASSERT_TRUE(project.read("drawstrings.asc"));
    const long long page = idOf(project.hDocument);
    std::vector<nlohmann::json> lines = project.objects("DmgLine");
    std::vector<nlohmann::json> groups = project.objects("DmgGroup");
    std::vector<nlohmann::json> references = project.objects("DmgBlockReference");

    // 1 element: drawn straight into the page at the component's position.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["owner"], page);
    EXPECT_DOUBLE_EQ(px(lines[0]["start"]), 10.0);
    EXPECT_DOUBLE_EQ(py(lines[0]["start"]), H - 10.0);

    // 5 elements: a new group on the page holds them.
    std::vector<nlohmann::json> pageGroups = ownedBy(groups, page);
    ASSERT_EQ(pageGroups.size(), 2u) << "one for 5 elements, one for the device drawing string";
    // The groups are in id order, so the first one is that of the 5 elements. Its contents add up
    // to them: 2 lines, 1 rectangle, 1 arc and 1 text.
    const long long group5 = pageGroups[0]["id"];
    EXPECT_EQ(ownedBy(project.objects("DmgLine"), group5).size(), 2u);
    EXPECT_EQ(ownedBy(project.objects("DmgRectangle"), group5).size(), 1u);
    EXPECT_EQ(ownedBy(project.objects("DmgArc"), group5).size(), 1u);
    std::vector<nlohmann::json> texts = ownedBy(project.objects("DmgText"), group5);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["layer"], 108) << "a text of a page drawing string";

    // 12 elements: a block reference at the position; the points are relative to it.
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]["owner"], page);
    EXPECT_DOUBLE_EQ(px(references[0]["location"]), 100.0);
    EXPECT_DOUBLE_EQ(py(references[0]["location"]), H - 10.0);
    // The twelve lines hang two levels down: the page owns the reference, the reference owns a
    // group, and the group owns the lines.
    std::vector<nlohmann::json> blocks = ownedBy(groups, references[0]["id"]);
    ASSERT_EQ(blocks.size(), 1u);
    std::vector<nlohmann::json> blockLines = ownedBy(project.objects("DmgLine"), blocks[0]["id"]);
    ASSERT_EQ(blockLines.size(), 12u);
    EXPECT_DOUBLE_EQ(px(blockLines[0]["start"]), 0.0);
    EXPECT_DOUBLE_EQ(py(blockLines[0]["start"]), 0.0);
    // Measured from the reference with y pointing up, so the last of the lines starts 11 mm below
    // it. Page coordinates here would shift the drawing twice.
    EXPECT_DOUBLE_EQ(py(blockLines[11]["start"]), -11.0);
}

// With device data the first rectangle turns into the outline of a function, and texts of the
// drawing string become property texts owned by it.
TEST(DrawnDrawString, DeviceDataMakesAFunctionOfTheFirstRectangle)
{
    DrawnProject project;
    ASSERT_TRUE(project.read("drawstrings.asc"));
    std::vector<nlohmann::json> functions = project.objects("DMFunction");
    ASSERT_EQ(functions.size(), 1u);
    nlohmann::json& f = functions[0];
    EXPECT_EQ(f["symbol"], 12);
    EXPECT_EQ(f["library"], 0);
    EXPECT_EQ(f["manualPlacementType"], 8);
    // Rectangle (0, 0)-(400, -200) at (100, 171.5): the function stands at its corner of
    // smallest old x and y, 5 mm above the position.
    EXPECT_DOUBLE_EQ(px(f["location"]), 100.0);
    EXPECT_DOUBLE_EQ(py(f["location"]), H - 95.0);
    ASSERT_TRUE(f["extent"].is_array());
    // The extent is measured from the function's location, not from the page: 400 / 40 = 10 mm to
    // the right and 200 / 40 = 5 mm down.
    EXPECT_DOUBLE_EQ(px(f["extent"][1]), 10.0);
    EXPECT_DOUBLE_EQ(py(f["extent"][1]), -5.0);
    // Property keys are written as number.index, so 20100.1 is the pair propId 20100 and propIndex
    // 1 seen at the second text below.
    EXPECT_EQ(f["properties"]["20100.1"], "PN-100");
    // The device tag K1 names the function, full and visible alike.
    ASSERT_EQ(f["fullName"].size(), 1u);
    EXPECT_EQ(f["fullName"][0]["prop"], "20012.0");
    EXPECT_EQ(f["fullName"][0]["value"], "K1");
    EXPECT_EQ(f["visibleName"], f["fullName"]);
    // The host keeps these as the type of their definition (a number or its text).
    EXPECT_EQ(asText(f["properties"]["20102.1"]), "1");
    EXPECT_EQ(asText(f["properties"]["20450.0"]), "7");
    EXPECT_TRUE(project.objects("DmgRectangle").size() == 1u) << "the outline rectangle is not drawn";

    std::vector<nlohmann::json> texts = ownedBy(project.objects("DMContextPropertyInstance"), f["id"]);
    ASSERT_EQ(texts.size(), 2u);
    // 6 is 4 + 2, so both flags are set; 2 is tested before 4 and gives property 20010 on layer
    // 490.
    EXPECT_EQ(texts[0]["propId"], 20010) << "selector 6: the first match (2) wins";
    EXPECT_EQ(texts[0]["layer"], 490);
    EXPECT_EQ(texts[0]["contextType"], 15);
    EXPECT_DOUBLE_EQ(px(texts[0]["location"]), 1.0);
    EXPECT_DOUBLE_EQ(py(texts[0]["location"]), -4.0);
    EXPECT_EQ(texts[1]["propId"], 20100);
    EXPECT_EQ(texts[1]["propIndex"], 1);
    EXPECT_EQ(texts[1]["layer"], 491);
}

// A form takes groups where a page would take a block reference, so the 12 elements become a third
// group next to the two a page also gets.
TEST(DrawnDrawString, OnAFormNeverABlockReference)
{
    DrawnProject project(true);
    ASSERT_TRUE(project.read("drawstrings.asc"));
    const long long form = idOf(project.hDocument);
    EXPECT_TRUE(project.objects("DmgBlockReference").empty());
    std::vector<nlohmann::json> formGroups = ownedBy(project.objects("DmgGroup"), form);
    EXPECT_EQ(formGroups.size(), 3u) << "5 elements, 12 elements and the device drawing string";
    // The other lines are owned by their groups and do not count here.
    EXPECT_EQ(ownedBy(project.objects("DmgLine"), form).size(), 1u) << "a single element goes to the form";
}

TEST(DrawnDrawString, FunctionTextSelectorsAndGroupKey)
{
    DrawnProject project;
    // Selector flags: the first of 2, 4, 16, 8 that is set decides property and layer.
    project.feed({record(850, {L"400", L"400", L"0", L"0", L"-128", L"0"}),
                  record(116002, {L"2", L"0", L"0", L"40", L"40"}), record(280002, {L""}),
                  record(116021, {L"21", L"0", L"0", L"2", L"3", L"0", L"0"}),
                  record(116021, {L"21", L"0", L"0", L"12", L"3", L"0", L"0"}),
                  record(116021, {L"21", L"0", L"0", L"24", L"3", L"0", L"0"}),
                  record(116021, {L"21", L"0", L"0", L"8", L"3", L"0", L"0"}),
                  record(116021, {L"21", L"0", L"0", L"1", L"3", L"0", L"0"})});
    // feed() has already imported the component, so the function can be looked up without
    // finishing the document.
    std::vector<nlohmann::json> functions = project.objects("DMFunction");
    ASSERT_EQ(functions.size(), 1u) << "an empty part number still makes device data";
    std::vector<nlohmann::json> texts = ownedBy(project.objects("DMContextPropertyInstance"), functions[0]["id"]);
    ASSERT_EQ(texts.size(), 5u);
    // The fourth value of each text record is its selector. 12 is 8 + 4 and takes 4, 24 is 16 + 8
    // and takes 16, 8 stands alone and is tested last. 1 has none of the four flags, so that text
    // gets neither a property nor a layer.
    const int propIds[] = {20010, 20100, 20200, 20450, 0};
    const int propIndexes[] = {0, 1, 1, 0, 0};
    const int layers[] = {490, 491, 492, 493, -1};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The defaults 0 and -1 stand for a missing field, which lets the last text be checked in
        // the same loop as the others.
        EXPECT_EQ(texts[i].value("propId", 0), propIds[i]);
        EXPECT_EQ(texts[i].value("propIndex", 0), propIndexes[i]);
        EXPECT_EQ(texts[i].value("layer", -1), layers[i]);
    }
    EXPECT_FALSE(functions[0]["properties"].contains("20100.1")) << "no part number written";

    // A drawing string with a group key and one element still gets a group of its own.
    DrawnProject keyed;
    keyed.feed({record(850, {L"400", L"400", L"0", L"0", L"-128", L"0"}), record(340, {L"5"}),
                record(116001, {L"1", L"0", L"0", L"40", L"0"})});
    // Without the key this single line would be owned by the page directly. A second project is
    // used so that objects of the first do not enter the count.
    std::vector<nlohmann::json> groups = ownedBy(keyed.objects("DmgGroup"), idOf(keyed.hDocument));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(ownedBy(keyed.objects("DmgLine"), groups[0]["id"]).size(), 1u);
}

// Records without any of their values: every component takes them, reads the missing values
// as empty or 0, and imports without reading past the record.
TEST(DrawnShortRecords, EveryRecordWithoutValues)
{
    // symbol selects the component and record the one that comes without values. preceding is
    // handed to record() as its third argument; it is 109 in the case where a 109 follows another
    // 109.
    struct Case {
        int symbol;
        int record;
        int preceding;
        const char* drawn;
    }; // drawn: the objects made
    const Case cases[] = {
        {-76, 102, 0, ""},          // end offset 0: no line
        {-102, 202, 0, "DmgImage"}, // no file name: an image without a file
        {-104, 204, 0, "DMGroupReference"},
        {-128, 280001, 0, ""}, // device data without rectangle: no function
        {-128, 280003, 0, ""},
        {-103, 203001, 0, "DmgHyperlink"},
        {-103, 203002, 0, "DmgHyperlink"},
        // a dimension without its values is drawn on its own, of length 0
        {-111, 114, 0, "DmgGroup,DmgLine,DmgText"},
        {-111, 109, 0, "DmgGroup,DmgLine,DmgText"},
        {-111, 109, 109, "DmgGroup,DmgLine,DmgText"},
        {-199, 118, 0, "DMConnectionDefinitionPoint"},
        {-999, 105, 0, "DmgText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbol << " / " << c.record);
        DrawnProject project;
        // A fresh project already holds objects such as its page. Their number is kept so that
        // only what the component adds is compared.
        const std::size_t before = project.json()["objects"].size();
        project.feed({record(850, {L"400", L"400", L"0", L"0", std::to_wstring(c.symbol), L"0"}),
                      record(c.record, {}, c.preceding)});
        // Dimensions may be held back until the end of the document, so the objects are listed
        // only after it is finished.
        project.finish();
        // The classes of the objects the component made, in the order made ("" for none).
        const nlohmann::json objects = project.json()["objects"];
        // Joins the class names with commas in the order of the objects, so a changed order fails
        // as well as a missing or extra object.
        std::string made;
        for (std::size_t i = before; i < objects.size(); ++i)
            made += (made.empty() ? "" : ",") + objects[i]["class"].get<std::string>();
        EXPECT_EQ(made, c.drawn);
    }
}
