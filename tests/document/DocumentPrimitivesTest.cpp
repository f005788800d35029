// Drawing primitives: turning, scaling and cloning their old geometry, and the host
// graphics they create.
#include "DocumentSupport.h"

#include "document/ZefArc.h"
#include "document/ZefCircle.h"
#include "document/ZefDrawstringText.h"
#include "document/ZefEllipse.h"
#include "document/ZefLine.h"
#include "document/ZefPolyLine.h"
#include "document/ZefRectangle.h"
#include "document/ZefSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zefdoc;

// A quarter turn maps (x, y) to (y, -x), so (10, 20) becomes (20, -10); two turns negate both
// values and three give (-y, x). Turns 0 and 4 leave the line as it is. Turning needs no
// container, which is why the line can be built with a null one.
TEST(DocumentPrimitives, LineTurnsByQuarterTurns)
{
    struct Case {
        int iTurn;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {1, 20, -10, 40, -30}, {2, -10, -20, -30, -40}, {3, -20, 10, -40, 30}, {0, 10, 20, 30, 40}, {4, 10, 20, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iTurn);
        ZefLine line(nullptr);
        line.setStartKoord(10, 20);
        line.setEndKoord(30, 40);
        line.rotate(static_cast<ZefDrawBaseElement::VEMORA5ANGLE>(c.iTurn));
        EXPECT_EQ(line.getStartX(), c.x1);
        EXPECT_EQ(line.getStartY(), c.y1);
        EXPECT_EQ(line.getEndX(), c.x2);
        EXPECT_EQ(line.getEndY(), c.y2);
    }
}

// An ellipse keeps its radii along the axes and has no angle of its own here, so a quarter turn or
// three quarter turns must exchange 100 and 40, while a half turn leaves them.
TEST(DocumentPrimitives, EllipseRadiiSwapOnOddTurns)
{
    struct Case {
        int iTurn;
        int rx, ry;
    };
    const Case cases[] = {{1, 40, 100}, {2, 100, 40}, {3, 40, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iTurn);
        ZefEllipse ellipse(nullptr, false);
        ellipse.setRadius(100, 40);
        ellipse.rotate(static_cast<ZefDrawBaseElement::VEMORA5ANGLE>(c.iTurn));
        EXPECT_EQ(ellipse.getRadiusX(), c.rx);
        EXPECT_EQ(ellipse.getRadiusY(), c.ry);
    }
}

// Each turn adds its degrees to both angles: 0 and 90 become 270 and 360, then 540 and 630, then
// 810 and 900. Reducing them to one circle separately could put the end before the start, as 270
// and 0 after the first turn; kept as they are, they stay 90 degrees apart.
TEST(DocumentPrimitives, ArcAnglesGrowWithoutWrapping)
{
    ZefArc arc(nullptr);
    arc.setStartEndWinkel(0, 90);
    arc.rotate(ZefDrawBaseElement::ANGLE_270);
    EXPECT_EQ(arc.getStartWinkel(), 270);
    EXPECT_EQ(arc.getEndWinkel(), 360);
    arc.rotate(ZefDrawBaseElement::ANGLE_270);
    arc.rotate(ZefDrawBaseElement::ANGLE_270);
    EXPECT_EQ(arc.getStartWinkel(), 810);
    EXPECT_EQ(arc.getEndWinkel(), 900);
}

// The turn replaces the text's own angle instead of adding to it: angle 2 turned by ANGLE_90 ends
// as 1, not 3. The position still turns like any other point, from (10, 20) to (20, -10).
TEST(DocumentPrimitives, TextAngleBecomesTheTurn)
{
    ZefDrawstringText text(nullptr, 1.0);
    text.setWinkel(2);
    text.setKoord(10, 20);
    text.rotate(ZefDrawBaseElement::ANGLE_90);
    EXPECT_EQ(text.getTextAttributes().getAngle(), 1);
    EXPECT_EQ(text.getX(), 20);
    EXPECT_EQ(text.getY(), -10);
}

// Every value is multiplied and then rounded as floor(v + 0.5), which sends halves upwards for
// negative numbers too. The first factor is for x and the second for y, and a circle scales its
// diameter by the x factor: 7 * 0.75 = 5.25 gives 5, where 0.6 would have given 4. An ellipse
// scales each radius by its own factor.
TEST(DocumentPrimitives, ResizeRoundsHalfUp)
{
    ZefCircle circle(nullptr, false);
    circle.setStartKoord(10, 10);
    circle.setDurchmesser(7);
    circle.resize(0.75, 0.6);
    EXPECT_EQ(circle.getX(), 8);
    EXPECT_EQ(circle.getY(), 6);
    EXPECT_EQ(circle.getDurchmesser(), 5);

    ZefEllipse ellipse(nullptr, false);
    ellipse.setRadius(10, 10);
    ellipse.resize(2.0, 0.5);
    EXPECT_EQ(ellipse.getRadiusX(), 20);
    EXPECT_EQ(ellipse.getRadiusY(), 5);

    ZefLine line(nullptr);
    line.setStartKoord(-3, 3);
    line.resize(0.5, 0.5);
    EXPECT_EQ(line.getStartX(), -1); // floor(-1.5 + 0.5)
    EXPECT_EQ(line.getStartY(), 2);  // floor(1.5 + 0.5)
}

// In a polyline record a 0 in the second field opens the line and the third field declares the
// number of points, while a 1 there adds a point. Two points are declared and three are sent; the
// third is stored but left out of turning and scaling. So (1, 0) becomes (-1, 0) and then (-10,
// 0), while (3, 0) stays.
TEST(DocumentPrimitives, PolylineTurnsAndScalesOnlyItsDeclaredPoints)
{
    TestDocument document;
    TestContainer container(&document);
    ZefEntry start = record(116001, {L"19", L"0", L"2", L"0"});
    container.processDrawCommand(start);
    for (int i = 1; i <= 3; ++i) {
        ZefEntry point = record(116001, {L"19", L"1", std::to_wstring(i), L"0"});
        container.processDrawCommand(point);
    }
    ZefDrawBaseElement* pElement = container.getElements().at(0);
    pElement->rotate(ZefDrawBaseElement::ANGLE_180);
    pElement->resize(10.0, 1.0);
    const ZefPolyLine* pPolyLine = dynamic_cast<const ZefPolyLine*>(pElement);
    ASSERT_NE(pPolyLine, nullptr);
    EXPECT_EQ(pPolyLine->getPoints()[0], std::make_pair(-10, 0));
    EXPECT_EQ(pPolyLine->getPoints()[1], std::make_pair(-20, 0));
    EXPECT_EQ(pPolyLine->getPoints()[2], std::make_pair(3, 0));
}

// Before, a clone lost the by-layer choices of its original, so turned symbol variants
// drew their lines with fixed styles instead of those of the layer.
TEST(DocumentPrimitives, CloneKeepsGeometryAndEveryAttribute)
{
    ZefGraphicalAttributes attributes;
    // The sign carries visibility: the clones must report line type 5 with the visibility flag
    // off.
    attributes.setLineType(-5);
    attributes.setPenId(3);
    attributes.setPatternLength(2);
    attributes.setLineWidth(12);
    attributes.setLineEndType(1);
    attributes.setLayer(306);
    attributes.setByLayerFlags(true);

    TestDocument document;
    TestContainer target(&document);
    std::vector<std::unique_ptr<ZefDrawBaseElement>> originals;
    originals.emplace_back(new ZefLine(nullptr));
    originals.emplace_back(new ZefRectangle(nullptr, true, true));
    originals.emplace_back(new ZefCircle(nullptr, true));
    originals.emplace_back(new ZefEllipse(nullptr, false));
    originals.emplace_back(new ZefArc(nullptr));
    originals.emplace_back(new ZefSegment(nullptr, true));
    originals.emplace_back(new ZefPolyLine(nullptr));
    // The originals have no container, so finding the target in a clone proves that it comes from
    // the argument of clone. Comparing typeid on the dereferenced pointers checks the real class,
    // so a clone made by a base class would fail. The unique_ptr takes ownership of the returned
    // object; the target is not given the clone to own here.
    for (const auto& pOriginal : originals) {
        SCOPED_TRACE(typeid(*pOriginal).name());
        pOriginal->setAttributes(attributes);
        std::unique_ptr<ZefDrawBaseElement> pClone(pOriginal->clone(&target, 1.0));
        ASSERT_NE(pClone, nullptr);
        EXPECT_EQ(typeid(*pClone), typeid(*pOriginal));
        EXPECT_EQ(pClone->getContainer(), &target);
        const ZefGraphicalAttributes& c = pClone->getAttributes();
        EXPECT_EQ(c.getLineType(), 5);
        EXPECT_FALSE(c.getVisibilityFlag());
        EXPECT_EQ(c.getPenId(), 3);
        EXPECT_EQ(c.getPatternLength(), 2);
        EXPECT_EQ(c.getV5LineWidth(), 12);
        EXPECT_EQ(c.getV5LineEndType(), 1);
        EXPECT_EQ(c.getLayer(), 306);
        EXPECT_TRUE(c.isStyleByLayer());
        EXPECT_TRUE(c.isWidthByLayer());
        EXPECT_TRUE(c.isPatternByLayer());
    }

    ZefRectangle rectangle(nullptr, true, true);
    rectangle.setStartKoord(1, 2);
    rectangle.setEndKoord(3, 4);
    std::unique_ptr<ZefDrawBaseElement> pRectClone(rectangle.clone(&target, 1.0));
    const ZefRectangle* pR = dynamic_cast<const ZefRectangle*>(pRectClone.get());
    ASSERT_NE(pR, nullptr);
    EXPECT_EQ(pR->getX2(), 3);
    EXPECT_TRUE(pR->getFillFlag());
    EXPECT_TRUE(pR->isShielding());

    // For a text the second argument of clone becomes the new scale, so 2.5 replaces the 1.0 of
    // the original, while string and angle are carried over.
    ZefDrawstringText text(nullptr, 1.0);
    text.setAttributes(attributes);
    text.setWinkel(3);
    text.setText(EMultiLangString(L"K1"));
    std::unique_ptr<ZefDrawBaseElement> pTextClone(text.clone(&target, 2.5));
    const ZefDrawstringText* pT = dynamic_cast<const ZefDrawstringText*>(pTextClone.get());
    ASSERT_NE(pT, nullptr);
    EXPECT_EQ(pT->getScale(), 2.5);
    EXPECT_EQ(pT->getText().getFirstString(), EString(L"K1"));
    EXPECT_EQ(pT->getTextAttributes().getAngle(), 3);
    // Unlike the shapes above, a text clone does not carry the layer 306 that was set on its
    // original.
    EXPECT_EQ(pT->getAttributes().getLayer(), 0);
}

namespace {

// Feeds draw commands to a container at old position (400, 400) on a format-'4' page and
// creates the host graphics.
void draw(TestProject& project, const std::vector<std::vector<std::wstring>>& commands)
{
    // The format must be set before the import, because the page height enters the y position: 210
    // - 400 * 0.025 = 200 mm. The 850 record goes through addEntry, which sets the container's
    // position, while the draw commands go straight to processDrawCommand.
    project.document->setFormatCharacter(L'4');
    TestContainer container(project.document.get());
    ZefEntry position = record(850, {L"400", L"400", L"0", L"0", L"-128", L"0"});
    container.addEntry(position);
    for (const auto& values : commands) {
        ZefEntry entry = record(116001, values);
        container.processDrawCommand(entry);
    }
    container.importFrom(0);
}

} // namespace

TEST(DocumentPrimitives, HostGraphicsLandInTheDatabaseInMillimetres)
{
    TestProject project;
    // The degenerate commands stand between the valid ones, so the object counts below also prove
    // that they left nothing behind. The same command with usable values is present each time,
    // which shows that the values and not the command are refused.
    draw(project, {{L"10", L"3", L"4", L"2", L"0"},
                   {L"1", L"0", L"0", L"40", L"-40"},
                   {L"1", L"8", L"8", L"8", L"8"}, // degenerate: nothing
                   {L"3", L"0", L"0", L"40", L"40"},
                   {L"254", L"0", L"0", L"40", L"40"},
                   {L"4", L"0", L"0", L"80"},
                   {L"4", L"0", L"0", L"0"}, // no diameter: nothing
                   {L"6", L"0", L"0", L"0", L"90", L"80"},
                   {L"6", L"0", L"0", L"90", L"90", L"80"}, // equal angles: nothing
                   {L"8", L"0", L"0", L"0", L"90", L"80"},
                   {L"17", L"0", L"0", L"40", L"20"},
                   {L"19", L"0", L"2", L"3"},
                   {L"19", L"1", L"0", L"0"},
                   {L"19", L"1", L"40", L"0"},
                   {L"19", L"0", L"0", L"1"}}); // no declared points: nothing
    // The container stands at (10, 200) mm; element points are relative to it, y upwards.
    const std::vector<nlohmann::json> lines = project.objects("DmgLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["start"], nlohmann::json::array({10.0, 200.0}));
    // The old y axis points down and the host's points up, so -40 old units become +1 mm and the
    // line ends at y 201. The rectangle below uses +40 and ends at 199.
    EXPECT_EQ(lines[0]["end"], nlohmann::json::array({11.0, 201.0}));
    EXPECT_EQ(lines[0]["layer"], 100);
    EXPECT_EQ(lines[0]["style"], 5);
    EXPECT_EQ(lines[0]["width"], 0.35);
    EXPECT_EQ(lines[0]["styleFactor"], -8.0);
    EXPECT_EQ(lines[0]["color"], -16002);
    EXPECT_EQ(lines[0]["visible"], true);
    EXPECT_EQ(lines[0]["owner"], project.hDocument.getObjectId());
    EXPECT_EQ(lines[0]["memberFlags"], nlohmann::json::array({true, true}));

    const std::vector<nlohmann::json> rectangles = project.objects("DmgRectangle");
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0]["area"], nlohmann::json::parse("[[10.0, 200.0], [11.0, 199.0]]"));
    EXPECT_TRUE(rectangles[0].contains("fill"));
    ASSERT_EQ(project.objects("DmgShielding").size(), 1u);
    EXPECT_FALSE(project.objects("DmgShielding")[0].contains("fill"));

    const std::vector<nlohmann::json> arcs = project.objects("DmgArc");
    // Circle, arc, segment and ellipse share one host class, so four commands end up here and are
    // told apart by kind and segment, in the order in which they were drawn.
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_EQ(arcs[0]["kind"], "circle");
    // The circle command gives a diameter, so 80 units are 2 mm and the radius is 1 mm. The
    // ellipse command gives radii: 40 and 20 units are 1 mm and 0.5 mm.
    EXPECT_EQ(arcs[0]["radius"], 1.0);
    EXPECT_EQ(arcs[1]["kind"], "arc");
    EXPECT_EQ(arcs[1]["segment"], false);
    EXPECT_NEAR(arcs[1]["endAngle"].get<double>(), M_PI / 2, 1e-12);
    EXPECT_EQ(arcs[2]["kind"], "arc");
    EXPECT_EQ(arcs[2]["segment"], true);
    EXPECT_TRUE(arcs[2].contains("fill"));
    EXPECT_EQ(arcs[3]["kind"], "ellipse");
    EXPECT_EQ(arcs[3]["radiusX"], 1.0);
    EXPECT_EQ(arcs[3]["radiusY"], 0.5);

    const std::vector<nlohmann::json> polylines = project.objects("DmgPolyLine");
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]["points"], nlohmann::json::parse("[[10.0, 200.0], [11.0, 200.0]]"));
    EXPECT_TRUE(polylines[0].contains("fill"));
    EXPECT_FALSE(polylines[0].contains("closed"));
}

TEST(DocumentPrimitives, DrawingStringTextTakesItsLayerAndTextAttributes)
{
    TestProject project;
    // The size field is a code and not a length: 4 gives a height of 3.5 mm and 3 gives 2.5 mm.
    // The second command has no string, yet a text object is still created for it.
    draw(project, {{L"11", L"40", L"0", L"4", L"1", L"2", L"K1"}, {L"11", L"0", L"0", L"-3", L"0", L"0"}});
    const std::vector<nlohmann::json> texts = project.objects("DmgText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]["location"], nlohmann::json::array({11.0, 200.0}));
    // The text lands on layer 108 although the container's standard layer is 100, the layer the
    // line in the test above received.
    EXPECT_EQ(texts[0]["layer"], 108);
    EXPECT_EQ(texts[0]["height"], 3.5);
    EXPECT_EQ(texts[0]["attachment"], 12);
    EXPECT_NEAR(texts[0]["rotation"].get<double>(), M_PI / 2, 1e-12);
    EXPECT_EQ(texts[0]["visible"], true);
    EXPECT_EQ(texts[0]["text"].dump().find("K1") != std::string::npos, true);
    EXPECT_EQ(texts[1]["visible"], false); // a negative size hides the text
    EXPECT_EQ(texts[1]["height"], 2.5);
}
