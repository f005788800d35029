// Draw-command records of a drawing container: which primitives they make, with which
// attributes and on which layer.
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

#include <memory>
#include <typeinfo>

using namespace zefdoc;

namespace {

// A record of a drawing string: value 0 is the command.
ZefEntry command(const std::vector<std::wstring>& values) { return record(116001, values); }

// The first matching cast decides, so a class that derives from another one listed here must be
// asked before its base. A null pointer fails the casts and ends as "?", as does an element of a
// class that is not listed.
std::string kindOf(const ZefDrawBaseElement* pElement)
{
    if (dynamic_cast<const ZefSegment*>(pElement))
        return "segment";
    if (dynamic_cast<const ZefArc*>(pElement))
        return "arc";
    if (dynamic_cast<const ZefLine*>(pElement))
        return "line";
    // The shielding flag is looked at before the fill flag, so a shielding reads "shielding"
    // whatever its fill flag says.
    if (const ZefRectangle* pR = dynamic_cast<const ZefRectangle*>(pElement))
        return pR->isShielding() ? "shielding" : (pR->getFillFlag() ? "filled rectangle" : "rectangle");
    if (dynamic_cast<const ZefCircle*>(pElement))
        return "circle";
    if (dynamic_cast<const ZefEllipse*>(pElement))
        return "ellipse";
    if (dynamic_cast<const ZefPolyLine*>(pElement))
        return "polyline";
    if (dynamic_cast<const ZefDrawstringText*>(pElement))
        return "text";
    return "?";
}

// What one element must look like after all records of its sequence were read. The kind is the
// text kindOf gives; the other fields are compared with the getters of the element's attributes.
struct Expected {
    std::string kind;
    int iLineType;
    bool bVisible;
    int iPen;
    int iPattern;
    int iWidth;
    short sLayer;
};

// One run of records through a fresh container. A record that only sets attributes, or is refused,
// makes no element, so elements may be shorter than records.
struct Sequence {
    const char* pszName;
    short sStandardLayer;
    int iForcedLayer; // set before the records, -1 for none
    std::vector<std::vector<std::wstring>> records;
    // The expected return value of processDrawCommand for each record. It is indexed with the
    // record's number, so it needs as many entries as records.
    std::vector<bool> answers;
    // In the order the container lists them, which is the order of the records that made them.
    std::vector<Expected> elements;
};

} // namespace

// Attribute commands make nothing themselves; they show in the elements that later records make.
// That is why most attribute cases end with a plain line from (0, 0) to (40, 0), whose attributes
// are then read.
TEST(DocumentDrawCommands, SequencesGiveThePrimitivesWithAttributesAndLayers)
{
    // The command's values are traced through the element that follows. {10, -3, 2, 5, 20} gives
    // line type 3, invisible, pen 2, pattern 5, width 20: the sign only switches visibility. {16,
    // 4, 6} gives line type 4 and pen 6. {20, 12, 2} changes the width to 12 and leaves line type,
    // pen and pattern at 0; its last value is not compared. Command 17 turns the line type 3 set
    // before it into 7, and the line after it still has 7.
    const Sequence sequences[] = {
        {"negative line type makes the line invisible",
         100,
         -1,
         {{L"10", L"-3", L"2", L"5", L"20"}, {L"1", L"0", L"0", L"40", L"0"}},
         {true, true},
         {{"line", 3, false, 2, 5, 20, 100}}},
        {"command 16 sets pattern 4 and width 0",
         105,
         -1,
         {{L"16", L"4", L"6"}, {L"1", L"0", L"0", L"40", L"0"}},
         {true, true},
         {{"line", 4, true, 6, 4, 0, 105}}},
        {"ellipse resets the line type for itself and what follows",
         100,
         -1,
         {{L"10", L"3", L"1", L"0", L"0"}, {L"17", L"0", L"0", L"40", L"20"}, {L"1", L"0", L"0", L"40", L"0"}},
         {true, true, true},
         {{"ellipse", 7, true, 1, 0, 0, 100}, {"line", 7, true, 1, 0, 0, 100}}},
        {"a text gets 108 where the standard layer is 100",
         100,
         -1,
         {{L"11", L"0", L"0", L"4", L"0", L"0"}},
         {true},
         {{"text", 0, true, 0, 0, 0, 108}}},
        {"a text keeps another standard layer",
         105,
         -1,
         {{L"11", L"0", L"0", L"4", L"0", L"0"}},
         {true},
         {{"text", 0, true, 0, 0, 0, 105}}},
        {"a forced layer is used once",
         100,
         310,
         {{L"2", L"0", L"0", L"40", L"40"}, {L"4", L"0", L"0", L"40"}},
         {true, true},
         {{"rectangle", 0, true, 0, 0, 0, 310}, {"circle", 0, true, 0, 0, 0, 100}}},
        {"every shape command",
         100,
         -1,
         {{L"3", L"0", L"0", L"40", L"40"},
          {L"254", L"0", L"0", L"40", L"40"},
          {L"5", L"0", L"0", L"40"},
          {L"6", L"0", L"0", L"0", L"90", L"40"},
          {L"7", L"0", L"0", L"0", L"90", L"40"},
          {L"8", L"0", L"0", L"0", L"90", L"40"},
          {L"18", L"0", L"0", L"40", L"20"}},
         {true, true, true, true, true, true, true},
         {{"filled rectangle", 0, true, 0, 0, 0, 100},
          {"shielding", 0, true, 0, 0, 0, 100},
          {"circle", 0, true, 0, 0, 0, 100},
          {"arc", 0, true, 0, 0, 0, 100},
          {"segment", 0, true, 0, 0, 0, 100},
          {"segment", 0, true, 0, 0, 0, 100},
          {"ellipse", 7, true, 0, 0, 0, 100}}},
        {"a point record without an element adds nothing", 100, -1, {{L"19", L"1", L"10", L"10"}}, {true}, {}},
        {"unknown commands are refused", 100, -1, {{L"9", L"0"}, {L"12", L"0"}, {L""}}, {false, false, false}, {}},
        {"command 20 sets width and line end",
         100,
         -1,
         {{L"20", L"12", L"2"}, {L"1", L"0", L"0", L"40", L"0"}},
         {true, true},
         {{"line", 0, true, 0, 0, 12, 100}}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.pszName);
        // Document and container are new for each sequence, so attributes or a forced layer left
        // by one case cannot reach the next.
        TestDocument document;
        TestContainer container(&document, s.sStandardLayer);
        // The layer is forced before the first record because the first element made uses it up:
        // with 310 the rectangle lies on 310 and the circle after it is back on 100.
        if (s.iForcedLayer != -1)
            container.setForcedLayer(s.iForcedLayer);
        for (size_t i = 0; i < s.records.size(); ++i) {
            ZefEntry entry = command(s.records[i]);
            // A wrong answer does not stop the loop, so the remaining records are still read and
            // the elements can be compared as well.
            EXPECT_EQ(container.processDrawCommand(entry), s.answers[i]) << "record " << i;
        }
        const std::vector<ZefDrawBaseElement*>& elements = container.getElements();
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(elements.size(), s.elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            SCOPED_TRACE(i);
            const Expected& e = s.elements[i];
            const ZefGraphicalAttributes& a = elements[i]->getAttributes();
            EXPECT_EQ(kindOf(elements[i]), e.kind);
            EXPECT_EQ(a.getLineType(), e.iLineType);
            EXPECT_EQ(a.getVisibilityFlag(), e.bVisible);
            EXPECT_EQ(a.getPenId(), e.iPen);
            EXPECT_EQ(a.getPatternLength(), e.iPattern);
            EXPECT_EQ(a.getV5LineWidth(), e.iWidth);
            EXPECT_EQ(a.getLayer(), e.sLayer);
        }
    }
}

// A polyline is spread over several records: {19, 0, count, flags} makes the element, and each
// {19, 1, x, y} adds a point to it. Without the start record a point is accepted but makes
// nothing, as the table above shows.
TEST(DocumentDrawCommands, PolylinePointsFollowTheirStartRecord)
{
    TestDocument document;
    TestContainer container(&document);
    ZefEntry start = command({L"19", L"0", L"3", L"1"});
    ASSERT_TRUE(container.processDrawCommand(start));
    // The points are (0, 0), (10, 5) and (20, 10), as many as the start record announced.
    for (int i = 0; i < 3; ++i) {
        ZefEntry point = command({L"19", L"1", std::to_wstring(10 * i), std::to_wstring(5 * i)});
        ASSERT_TRUE(container.processDrawCommand(point));
    }
    // Four records were read, but the points went into the polyline instead of becoming elements
    // of their own.
    ASSERT_EQ(container.getElements().size(), 1u);
    const ZefPolyLine* pPolyLine = dynamic_cast<const ZefPolyLine*>(container.getElements()[0]);
    ASSERT_NE(pPolyLine, nullptr);
    EXPECT_EQ(pPolyLine->getElementCount(), 3u);
    EXPECT_EQ(pPolyLine->getFlags(), 1);
    ASSERT_EQ(pPolyLine->getPoints().size(), 3u);
    EXPECT_EQ(pPolyLine->getPoints()[2], std::make_pair(20, 10));
}

// A record may end early. {1, 40} holds the command and the start x; the end point is not in the
// record and reads as (0, 0), and the record is still accepted.
TEST(DocumentDrawCommands, ShortRecordsReadMissingValuesAsZero)
{
    TestDocument document;
    TestContainer container(&document);
    ZefEntry shortLine = command({L"1", L"40"});
    ASSERT_TRUE(container.processDrawCommand(shortLine));
    // at() throws on an empty list, so a missing line fails the test here instead of reading past
    // the end.
    const ZefLine* pLine = dynamic_cast<const ZefLine*>(container.getElements().at(0));
    ASSERT_NE(pLine, nullptr);
    EXPECT_EQ(pLine->getStartX(), 40);
    EXPECT_EQ(pLine->getEndX(), 0);
    EXPECT_EQ(pLine->getEndY(), 0);
}

TEST(DocumentDrawCommands, ByLayerChoiceAndDrawingStringDefaults)
{
    TestDocument document;
    TestContainer container(&document);
    // Both calls come before the record because a line gets its attributes when it is made.
    container.initForZefDrawString();
    container.setForceLineAttributesByLayer(true);
    ZefEntry line = command({L"1", L"0", L"0", L"40", L"0"});
    container.processDrawCommand(line);
    const ZefGraphicalAttributes& a = container.getElements().at(0)->getAttributes();
    // No attribute record was read, and the containers in the table start with 0 for these three
    // values. So 7, 1 and 4 come from the preparation above.
    EXPECT_EQ(a.getLineType(), 7);
    EXPECT_EQ(a.getPenId(), 1);
    EXPECT_EQ(a.getPatternLength(), 4);
    EXPECT_TRUE(a.isStyleByLayer());
    EXPECT_TRUE(a.isWidthByLayer());
    EXPECT_TRUE(a.isPatternByLayer());
}

TEST(DocumentDrawCommands, FirstRectangleIsTakenOutInOrder)
{
    TestDocument document;
    TestContainer container(&document);
    // Line, rectangle at 1, circle, rectangle at 2: the first rectangle has elements on both
    // sides, so its removal shows whether the rest keeps its order.
    const std::vector<std::vector<std::wstring>> records = {{L"1", L"0", L"0", L"4", L"0"},
                                                            {L"2", L"1", L"1", L"4", L"4"},
                                                            {L"4", L"0", L"0", L"4"},
                                                            {L"2", L"2", L"2", L"8", L"8"}};
    for (const auto& values : records) {
        ZefEntry entry = command(values);
        container.processDrawCommand(entry);
    }
    // The container gives up the rectangle with this call and the caller has to delete it, hence
    // the unique_ptr.
    std::unique_ptr<ZefRectangle> pFirst(container.getFirstRectangleAndRemoveItFromDrawElementList());
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getX1(), 1);
    ASSERT_EQ(container.getElements().size(), 3u);
    EXPECT_EQ(kindOf(container.getElements()[0]), "line");
    EXPECT_EQ(kindOf(container.getElements()[1]), "circle");
    // The second rectangle stays in the list, since one call takes out a single rectangle.
    EXPECT_EQ(dynamic_cast<const ZefRectangle*>(container.getElements()[2])->getX1(), 2);
}

// The copy must hold elements of its own: with a shared pointer both containers would refer to the
// same object.
TEST(DocumentDrawCommands, CopyOfAContainerOwnsClonesOfItsElements)
{
    TestDocument document;
    TestContainer container(&document);
    ZefEntry line = command({L"1", L"0", L"0", L"40", L"0"});
    container.processDrawCommand(line);
    TestContainer copy(container);
    ASSERT_EQ(copy.getElements().size(), 1u);
    EXPECT_NE(copy.getElements()[0], container.getElements()[0]);
    // The clone must point back to the copy. Had it kept the pointer to the source, it would
    // depend on a container that may be gone before it.
    EXPECT_EQ(copy.getElements()[0]->getContainer(), &copy);
}
