// The stand-in's graphical objects as the module relies on them: casts along the class
// chain, groups and pages, bounding boxes and moves.
#include "DocumentSupport.h"

#include <drawmodel/DmgArcHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/PageHandle.h>

#include <gtest/gtest.h>

using namespace zefdoc;

// handle_cast answers with an invalid handle when the object is not of the wanted class, so
// callers test isValid() after it. Casts to a base class succeed; casts to a class on another
// branch, such as from a line to a function or a text, do not.
TEST(DocumentHostModel, CastsFollowTheClassChain)
{
    TestProject project;
    DMTransactionHelper transaction(false);
    DMFunctionHandle hFunction = DMFunction::create(project.db, false, 2147483647L);
    DmgLineHandle hLine = DmgLine::create(project.db, false, 2147483647L);
    transaction.commit();
    EXPECT_TRUE(handle_cast<SymbolReferenceHandle>(hFunction).isValid());
    EXPECT_TRUE(handle_cast<DmgBaseReferenceHandle>(hFunction).isValid());
    EXPECT_TRUE(handle_cast<DmgVisibleInstanceHandle>(hLine).isValid());
    EXPECT_FALSE(handle_cast<DMFunctionHandle>(hLine).isValid());
    EXPECT_FALSE(handle_cast<DmgTextHandle>(hLine).isValid());
    // The document handle of the test project is a page, and a page is not a form.
    EXPECT_TRUE(handle_cast<PageHandle>(project.hDocument).isValid());
    EXPECT_FALSE(handle_cast<FormBaseHandle>(project.hDocument).isValid());
}

// The line is never added to the page itself. Its page is found through the block that holds it
// and the reference that owns the block, which is a member of the page.
TEST(DocumentHostModel, MembersOfABlockLieOnThePageOfTheirReference)
{
    TestProject project;
    DMTransactionHelper transaction(false);
    SymbolReferenceHandle hReference = DMSymbolReference::create(project.db, false, 2147483647L);
    DmgGroupHandle(project.hDocument).addMember(hReference, false, true);
    DmgLineHandle hLine = DmgLine::createEmbedded(DMBase::getBlock(hReference));
    transaction.commit();
    ASSERT_TRUE(hLine.isValid());
    EXPECT_EQ(hLine.getPage(), handle_cast<PageHandle>(project.hDocument));
    EXPECT_EQ(DMBase::getBlock(hReference), hLine.getGroup()); // the block is made once
    // The line is the only member of the block, so it is what the reference returns as its
    // graphic.
    EXPECT_EQ(hReference.getGraphic(), hLine);
    DmgLineHandle hLoose = DmgLine::create(project.db, false, 2147483647L);
    // A line that belongs to no group has no page, and its page handle is invalid.
    EXPECT_FALSE(hLoose.getPage().isValid());
}

TEST(DocumentHostModel, BoundingBoxesAndMoves)
{
    TestProject project;
    DMTransactionHelper transaction(false);
    DmgArcHandle hCircle = DmgArc::create(project.db, false, 2147483647L);
    hCircle.setCircle(EPoint(10.0, 10.0), 2.0);
    DmgArcHandle hEllipse = DmgArc::create(project.db, false, 2147483647L);
    hEllipse.setEllipse(EPoint(0.0, 0.0), 3.0, 1.0, 0.0, false);
    DmgLineHandle hLine = DmgLine::create(project.db, false, 2147483647L);
    hLine.setStartPoint(EPoint(5.0, 1.0));
    hLine.setEndPoint(EPoint(1.0, 4.0));
    transaction.commit();

    ERectangle box;
    ASSERT_TRUE(hCircle.getBoundingBox(box));
    // Centre (10, 10) and radius 2 give 8 to 12 in both directions.
    EXPECT_EQ(box, ERectangle(8.0, 8.0, 12.0, 12.0));
    ASSERT_TRUE(hEllipse.getBoundingBox(box));
    // The half axes 3 and 1 lie along x and y because the angle is 0.
    EXPECT_EQ(box, ERectangle(-3.0, -1.0, 3.0, 1.0));
    ASSERT_TRUE(hLine.getBoundingBox(box));
    // The line runs from (5, 1) to (1, 4), so neither end is a corner of the box. The smaller and
    // larger values are taken for x and y separately.
    EXPECT_EQ(box, ERectangle(1.0, 1.0, 5.0, 4.0));
    // The argument is an offset, not a target: both ends shift by (1, -1), so (5, 1) becomes (6,
    // 0).
    hLine.move(EPoint(1.0, -1.0));
    EXPECT_EQ(hLine.getStartPoint(), EPoint(6.0, 0.0));
    EXPECT_EQ(hLine.getEndPoint(), EPoint(2.0, 3.0));

    DmgLineHandle hInvalid;
    // No box can be given for an invalid handle, and the return value says so. Callers have to
    // check it before they use the rectangle.
    EXPECT_FALSE(hInvalid.getBoundingBox(box));
    hInvalid.setStartPoint(EPoint(1.0, 1.0)); // harmless on an invalid handle
}
