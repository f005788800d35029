// A small page built from records: every component in its own transaction, and what the
// document does when it is finished.
#include "DocumentSupport.h"

#include <corekit/EHostLog.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <projmodel/PlaceHolderTextHandle.h>

#include <gtest/gtest.h>

#include <memory>

using namespace zefdoc;

namespace {

// Reads the records of one component (its 850 first) into it.
void feed(ZefBaseComponent& component, const std::vector<std::pair<int, std::vector<std::wstring>>>& records)
{
    // A refused record ends this helper at once, but not the test that called it. The number of
    // the record is printed with the failure.
    for (const auto& r : records) {
        ZefEntry entry = record(r.first, r.second);
        ASSERT_TRUE(component.addEntry(entry)) << r.first;
    }
}

// The armed faults are global. The destructor clears them even if an ASSERT leaves the test early,
// so they cannot strike in a later test.
class FaultGuard {
public:
    ~FaultGuard() { Q7Faults::reset(); }
};

} // namespace

// Two components go onto the same page, a drawing and a symbol, and the stored project is then
// read back as JSON. The old coordinates count 40 units to a millimetre, with y running down from
// the top; on the page y runs up.
TEST(DocumentPage, ComponentsFromRecordsLandOnThePage)
{
    TestProject project;
    // The format is set before the imports because the y values are turned over against the page
    // height: 210 mm here.
    project.document->setFormatCharacter(L'4');

    TestContainer drawing(project.document.get());
    feed(drawing, {{850, {L"4000", L"4000", L"0", L"0", L"-128", L"0"}},
                   {116001, {L"1", L"0", L"0", L"400", L"0"}},
                   {116002, {L"4", L"0", L"0", L"80"}}});
    EXPECT_TRUE(drawing.importComponentWithTXN(project.hDocument, project.db));

    TestPlacedComponent symbol(project.document.get(), true);
    // At 40 units to a millimetre, x -40 is -1 mm. Read as an unsigned 32-bit number it would be
    // 4294967256, which is the 107 km mentioned below.
    feed(symbol, {{850, {L"-40", L"400", L"0", L"0", L"-290", L"0"}}, {90, {}}, {340, {L"-1"}}});
    EXPECT_TRUE(symbol.importComponentWithTXN(project.hDocument, project.db));

    const nlohmann::json doc = project.json();
    ASSERT_TRUE(doc.contains("objects"));
    std::vector<std::string> classes;
    for (const nlohmann::json& object : doc["objects"]) {
        if (object["class"] != "DMProject") // the project object of every new project
            classes.push_back(object["class"]);
    }
    // The objects are listed in the order they were made: the circle became a DmgArc after the
    // line, and the symbol's function came last.
    EXPECT_EQ(classes, (std::vector<std::string>{"DMPage", "DmgLine", "DmgArc", "DMFunction"}));

    const nlohmann::json line = project.objects("DmgLine").at(0);
    // The line is relative to its component: 4000 / 40 = 100 for x and 210 - 100 = 110 for y. Its
    // length of 400 units adds 10 mm for the end.
    EXPECT_EQ(line["start"], nlohmann::json::array({100.0, 110.0}));
    EXPECT_EQ(line["end"], nlohmann::json::array({110.0, 110.0}));
    const nlohmann::json function = project.objects("DMFunction").at(0);
    // 1 mm left of the page edge, not 107 km to the right of it.
    EXPECT_EQ(function["location"], nlohmann::json::array({-1.0, 200.0}));
    EXPECT_EQ(function["symbol"], 20);
    EXPECT_EQ(function["variant"], 0);
}

// Each component has its own transaction. The fault hits the first one after its line was already
// made, so the test can tell a rollback from an import that never began.
TEST(DocumentPage, HostExceptionRollsBackOneComponentAndTheNextStillImports)
{
    FaultGuard guard;
    TestProject project;
    // The number of shown entries is checked at the end, so entries of earlier tests have to go
    // first.
    EHostLog::clear();

    TestContainer first(project.document.get());
    feed(first, {{850, {L"400", L"400", L"0", L"0", L"-128", L"0"}},
                 {116001, {L"1", L"0", L"0", L"400", L"0"}},
                 {116002, {L"4", L"0", L"0", L"80"}}});
    TestContainer second(project.document.get());
    feed(second, {{850, {L"800", L"800", L"0", L"0", L"-128", L"0"}}, {116001, {L"1", L"0", L"0", L"400", L"0"}}});

    // The second drawing has no circle and so never reaches the creation that throws.
    Q7Faults::arm("create:DmgArc", Q7FaultAction::Throw);
    EXPECT_FALSE(first.importComponentWithTXN(project.hDocument, project.db));
    // The component counts as imported although its import failed.
    EXPECT_TRUE(first.isImported());
    EXPECT_TRUE(second.importComponentWithTXN(project.hDocument, project.db));

    // Only the second component's line is there: the first one's line went with its rollback.
    const std::vector<nlohmann::json> lines = project.objects("DmgLine");
    ASSERT_EQ(lines.size(), 1u);
    // No format character was set here, and the y value follows from a height of 271.5 mm: 800 /
    // 40 = 20, and 271.5 - 20 = 251.5. The first component's line would start at x 10.
    EXPECT_EQ(lines[0]["start"], nlohmann::json::array({20.0, 251.5}));
    EXPECT_TRUE(project.objects("DmgArc").empty());
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Shown).size(), 1u);
    // A depth of 0 shows that the exception left no transaction open, which the following imports
    // rely on.
    EXPECT_EQ(DMTransactionManager::getDepth(), 0);
}

namespace {

// A component that counts how many of its kind are alive and waits for the document's end.
class DeferredComponent : public ZefBaseComponent {
public:
    // Constructor and destructor are the only places that change the counter, so it tells how many
    // objects exist at any moment.
    explicit DeferredComponent(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) { ++s_iAlive; }
    ~DeferredComponent() override { --s_iAlive; }
    bool needsDeferredProcessing() const override { return true; }
    static int s_iAlive;

protected:
    bool importComponent(const DmgDocumentHandle&, unsigned long) override { return true; }
};
int DeferredComponent::s_iAlive = 0;

} // namespace

// Before, a document destroyed before its finish (a host exception on the way) kept its
// deferred components alive.
TEST(DocumentPage, DeferredComponentsAreDeletedOnceByFinishOrWithTheDocument)
{
    {
        TestDocument document;
        // The document takes over the component and deletes it; the test keeps no pointer to it.
        document.addDeferredImportedObject(new DeferredComponent(&document));
        document.addDeferredImportedObject(new DeferredComponent(&document));
        EXPECT_EQ(DeferredComponent::s_iAlive, 2);
        EXPECT_TRUE(document.finish());
        EXPECT_EQ(DeferredComponent::s_iAlive, 0);
        // The list has to be empty after finish, or the document's destructor would find the
        // deleted components again.
        EXPECT_TRUE(document.getDeferredImportedObjects().empty());
    }
    {
        TestDocument document;
        // finish is not called in this block, so the deletion is left to the destructor.
        document.addDeferredImportedObject(new DeferredComponent(&document));
    }
    EXPECT_EQ(DeferredComponent::s_iAlive, 0);
}

namespace {

// Places a function on the page in a transaction of its own. The order of the calls matters to the
// tests: they find a box again by its position in the project's list of functions.
DMFunctionHandle placeFunction(TestProject& project, const EPoint& location)
{
    DMTransactionHelper transaction(false);
    DMFunctionHandle hFunction = DMFunction::create(project.db, false, 2147483647L);
    hFunction.setLocation(location);
    DmgGroupHandle(project.hDocument).addMember(hFunction, false, true);
    transaction.commit();
    return hFunction;
}

} // namespace

TEST(DocumentPage, BoxGrowsOnceForAFunctionJustBelowIt)
{
    struct Case {
        double dBelow; // mm below the box's lower edge
        bool bGrows;
    };
    // The limit is 1 mm and belongs to the range: 1.0 still makes the box grow, 1.5 does not.
    const Case cases[] = {{0.5, true}, {1.0, true}, {1.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dBelow);
        TestProject project;
        DMFunctionHandle hBox = placeFunction(project, EPoint(100.0, 100.0));
        hBox.setExtent(EPoint(0.0, 0.0), EPoint(20.0, 10.0));
        placeFunction(project, EPoint(110.0, 100.0 - c.dBelow));
        // For 0.5 this function is 1.3 mm below the original edge, too far to make the box grow,
        // but 0.3 mm below the grown edge. If the box were tested again it would reach -2.0, so
        // the expected -1.0 proves that it grows once.
        placeFunction(project, EPoint(110.0, 100.0 - c.dBelow - 0.8)); // below a grown box too
        project.document->addBoxForPossibleResizement(hBox);
        EXPECT_TRUE(project.document->isBoxForPossibleResizement(hBox));
        project.document->finish();
        EXPECT_FALSE(project.document->isBoxForPossibleResizement(hBox));
        const nlohmann::json box = project.objects("DMFunction").at(0);
        // The extent is relative to the box's location. Growing adds 1 mm below and above and
        // leaves the width alone.
        if (c.bGrows)
            EXPECT_EQ(box["extent"], nlohmann::json::parse("[[0.0, -1.0], [20.0, 11.0]]"));
        else
            EXPECT_EQ(box["extent"], nlohmann::json::parse("[[0.0, 0.0], [20.0, 10.0]]"));
    }
}

// Boxes kept for resizing are tested in the order they were kept: a function beside two boxes
// grows the first one, the next function beside them the other. A box kept twice is tested
// again with the area it grew to. The same holds for wide boxes and for boxes far out.
TEST(DocumentPage, BoxesKeptForResizingGrowInTheOrderTheyWereKept)
{
    struct Case {
        const char* what;
        std::vector<int> kept;            // the boxes (0, 1) in the order they are kept
        // The functions stand 5 mm apart in x, starting 5 mm from the left edge, so they lie
        // within the width of the boxes.
        std::vector<double> below;        // functions this far (mm) below the boxes' lower edge
        std::vector<std::string> extents; // of box 0 and box 1 afterwards
        double x = 100.0;                 // where the boxes stand
        double width = 20.0;
    };
    const std::string plain = "[[0.0, 0.0], [20.0, 10.0]]";
    const std::string grown = "[[0.0, -1.0], [20.0, 11.0]]";
    const std::string twice = "[[0.0, -2.0], [20.0, 12.0]]";
    const std::string widePlain = "[[0.0, 0.0], [2000.0, 10.0]]";
    const std::string wideGrown = "[[0.0, -1.0], [2000.0, 11.0]]";
    // Box 0 kept twice with functions at 0.5 and 1.3: the first moves the edge to -1, from where
    // the second is 0.3 mm away, and the edge moves to -2. With both at 0.5 the first growth
    // already covers them, so the second test finds nothing below the box.
    const std::vector<Case> cases = {
        {"the first kept grows", {0, 1}, {0.5}, {grown, plain}},
        {"the first kept grows, kept the other way", {1, 0}, {0.5}, {plain, grown}},
        {"the next function grows the other", {0, 1}, {0.5, 0.5}, {grown, grown}},
        {"a box grows at most once", {0}, {0.5, 0.5}, {grown, plain}},
        {"a box kept twice grows again from its grown area", {0, 0}, {0.5, 1.3}, {twice, plain}},
        {"a box kept twice grows once for functions beside its first area", {0, 0}, {0.5, 0.5}, {grown, plain}},
        {"wide boxes", {1, 0}, {0.5, 0.5}, {wideGrown, wideGrown}, 100.0, 2000.0},
        {"boxes far out", {1, 0}, {0.5}, {plain, grown}, 1.0e12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project;
        std::vector<DMFunctionHandle> boxes;
        // Both boxes stand at the same place, so every function is beside both and the order of
        // keeping decides. They are placed before the functions, which makes them entries 0 and 1
        // of the list however they are kept.
        for (int b = 0; b < 2; ++b) {
            boxes.push_back(placeFunction(project, EPoint(c.x, 100.0)));
            boxes.back().setExtent(EPoint(0.0, 0.0), EPoint(c.width, 10.0));
        }
        for (std::size_t f = 0; f < c.below.size(); ++f)
            placeFunction(project, EPoint(c.x + 5.0 + 5.0 * static_cast<double>(f), 100.0 - c.below[f]));
        for (int b : c.kept)
            project.document->addBoxForPossibleResizement(boxes[static_cast<std::size_t>(b)]);
        project.document->finish();
        const std::vector<nlohmann::json> functions = project.objects("DMFunction");
        ASSERT_GE(functions.size(), 2u);
        EXPECT_EQ(functions[0]["extent"], nlohmann::json::parse(c.extents[0]));
        EXPECT_EQ(functions[1]["extent"], nlohmann::json::parse(c.extents[1]));
    }
}

// A function is compared with the boxes stored before it, so the outer one has to be added first.
// The edge counts as inside: x 50 is dropped for an area that ends at 50, x 60 is stored.
TEST(DocumentPage, BlackBoxFunctionInsideAnotherIsNotStored)
{
    TestProject project;
    DMFunctionHandle hOuter = placeFunction(project, EPoint(0.0, 0.0));
    hOuter.setExtent(EPoint(0.0, 0.0), EPoint(50.0, 50.0));
    DMFunctionHandle hInside = placeFunction(project, EPoint(50.0, 10.0)); // on the edge
    DMFunctionHandle hOutside = placeFunction(project, EPoint(60.0, 10.0));
    project.document->addInsertedBlackBoxFunction(hOuter);
    project.document->addInsertedBlackBoxFunction(hInside);
    project.document->addInsertedBlackBoxFunction(hOutside);
    const std::vector<ZefBaseDocument::InsertedBlackBox>& stored = project.document->getInsertedBlackBoxes();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].hFunction, hOuter);
    EXPECT_EQ(stored[1].hFunction, hOutside);
}

// The change needs both texts and happens in finish. With either one alone the type and property
// stay 0.
TEST(DocumentPage, PlaceholderTexts400And450TogetherChangeThe400Text)
{
    struct Case {
        bool b400;
        bool b450;
        bool bChanged;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b400 << c.b450);
        TestProject project;
        DMTransactionHelper transaction(false);
        // The object is made by its class name and then wrapped in the specific handle through its
        // database id.
        PlaceHolderTextHandle h400(BaseHandle::create(project.db, "DMPlaceHolderText").getDbObjectId(), 0);
        PlaceHolderTextHandle h450(BaseHandle::create(project.db, "DMPlaceHolderText").getDbObjectId(), 0);
        transaction.commit();
        if (c.b400)
            project.document->setSpecialPlaceHolderText(400, h400);
        if (c.b450)
            project.document->setSpecialPlaceHolderText(450, h450);
        project.document->finish();
        EXPECT_EQ(h400.getPlaceHolderType(), c.bChanged ? 4 : 0);
        EXPECT_EQ(h400.getPropId(), c.bChanged ? 13051 : 0);
        // The 450 text only triggers the change; it is never altered itself.
        EXPECT_EQ(h450.getPlaceHolderType(), 0);
    }
}
