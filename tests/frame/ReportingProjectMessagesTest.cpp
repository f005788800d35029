// The project message list: entries of group 18 reach the message list of the target project,
// and repeated macro boxes are reported with message 8.

#include "frame/ZefMessageId.h"
#include "frame/ZefProjectMessageManager.h"

#include <appshell/AfInterfaceManager.h>
#include <attrlib/EPropDescr.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMProject.h>
#include <services/HostServices.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks, through the host's message state, which entries reach a project's list from the one
// ZefProjectMessageManager and when a macro box counts as repeated. A test points the manager at a
// project, calls addMessage or checkMacroBox and reads the entries back by database id. The
// manager, the message state, the interface switches and the armed faults outlive a test, so they
// are reset before and after each one. Two fresh projects, A and B, show whether entries or kept
// boxes of one leak into the other.
class ProjectMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfInterfaceManager::getInstance()->makeAllAvailable();
        Q7Faults::reset();
        // Dropping the manager makes the test's first getInstance start with no target project and
        // no kept boxes.
        ZefProjectMessageManager::deinit();
        MsgManagementState::clear();
        m_projectA = newProject(L"A");
        m_projectB = newProject(L"B");
    }
    // googletest runs this even after a failed ASSERT has ended the test, so an interface switched
    // off or a fault armed there does not reach the next test.
    void TearDown() override
    {
        ZefProjectMessageManager::deinit();
        AfInterfaceManager::getInstance()->makeAllAvailable();
        Q7Faults::reset();
        MsgManagementState::clear();
    }

    static ProjectHandle newProject(const EString& name)
    {
        const DbDatabaseId db = Q7Store::instance().createDatabase("project", name, name + L".q7p");
        return DMProject::create(db, false, 2147483647);
    }

    // Name (property 23001, index 0) and variant are what the check compares, so both are set
    // before the box is returned. The box is not checked here; the caller passes it to
    // checkMacroBox.
    static DMMacroBoxHandle newBox(const ProjectHandle& project, const EString& name, int variant)
    {
        DMMacroBox box(DMMacroBox::create(project.getDatabaseId(), false, 2147483647));
        box.setProperty(EPropDescr(23001, 0), name);
        box.setVariantId(variant);
        return box;
    }

    // Texts of the entries of message 8 in a project's list.
    static std::vector<EString> duplicatesIn(const ProjectHandle& project)
    {
        std::vector<EString> texts;
        // Filters by number alone and keeps order and repeats, so three equal boxes named M1 give
        // {M1, M1} and not a single name.
        for (const ProjectMessageEntry& e : MsgManagementState::entriesOf(project.getDatabaseId()))
            if (e.number == 8)
                texts.push_back(e.text);
        return texts;
    }

    ProjectHandle m_projectA;
    ProjectHandle m_projectB;
};

TEST_F(ProjectMessages, MessagesReachTheTargetProjectsList)
{
    ASSERT_TRUE(m_projectA.isValid());
    ZefProjectMessageManager* manager = ZefProjectMessageManager::getInstance();
    manager->setProjectHandle(m_projectA);
    const DMMacroBoxHandle object = newBox(m_projectA, L"M", 1);
    namespace List = ZefMessageId::ProjectList;
    // The order matters: the loop below expects number n at index n - 1, so the entries must stand
    // in ascending order from 1 to 9.
    const ZefProjectEntry listed[] = {List::ObjectNotConverted,
                                      List::PlcCardTextFormat,
                                      List::PlacementNotConverted,
                                      List::PotentialNameShortened,
                                      List::FunctionDefinitionOfPair,
                                      List::ArticlesWithoutFunction,
                                      List::Note,
                                      List::Warning,
                                      List::NoPlaceholderForSpecialText};
    for (const ZefProjectEntry& entry : listed) {
        // Only number 5 gets a second object, the project itself. The other entries show that an
        // empty handle arrives as a default DbObjectId.
        const BaseHandle second = entry.number == 5 ? BaseHandle(m_projectA) : BaseHandle();
        manager->addMessage(entry, EString::formatted(L"text %d", entry.number), object, second);
    }
    const auto entries = MsgManagementState::entriesOf(m_projectA.getDatabaseId());
    // An ASSERT, because the loop indexes up to 8 and would read past the end of a shorter list.
    ASSERT_EQ(entries.size(), 9u);
    for (int number = 1; number <= 9; ++number) {
        SCOPED_TRACE(number);
        const ProjectMessageEntry& e = entries[static_cast<size_t>(number - 1)];
        EXPECT_EQ(e.group, 18);
        EXPECT_EQ(e.number, number);
        EXPECT_EQ(e.text, EString::formatted(L"text %d", number));
        EXPECT_EQ(e.object, object.getDbObjectId());
        EXPECT_EQ(e.second, number == 5 ? m_projectA.getDbObjectId() : DbObjectId());
    }
    EXPECT_TRUE(MsgManagementState::entriesOf(m_projectB.getDatabaseId()).empty());

    // The target can also be given as a database id. The entry must then land in B, which was
    // empty until here.
    manager->setDatabaseId(m_projectB.getDatabaseId());
    manager->addMessage(ZefMessageId::ProjectList::PlacementNotConverted, L"by database id", BaseHandle(),
                        BaseHandle());
    ASSERT_EQ(MsgManagementState::entriesOf(m_projectB.getDatabaseId()).size(), 1u);
}

TEST_F(ProjectMessages, RepeatedMacroBoxesAreReported)
{
    struct Box {
        EString name;
        int variant;
    };
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<EString> reported;
    };
    // A box is compared with all kept boxes, not just the previous one: in A, B, A the third is
    // reported. Both name, with its case, and variant must match, so M1 with variants 1 and 2
    // gives nothing.
    const std::vector<Case> cases = {
        {"same name and variant", {{L"M1", 1}, {L"M1", 1}}, {L"M1"}},
        {"a third repeat is reported again", {{L"M1", 1}, {L"M1", 1}, {L"M1", 1}}, {L"M1", L"M1"}},
        {"other variant", {{L"M1", 1}, {L"M1", 2}}, {}},
        {"names differ in case only", {{L"M1", 1}, {L"m1", 1}}, {}},
        {"repeat of an earlier box", {{L"A", 0}, {L"B", 0}, {L"A", 0}}, {L"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the list is not enough between cases: the M1 with variant 1 kept by the first
        // case would make the first box of the second case a repeat. Setting the same project
        // again would not drop it either.
        ZefProjectMessageManager::deinit();
        MsgManagementState::clear();
        ZefProjectMessageManager* manager = ZefProjectMessageManager::getInstance();
        manager->setProjectHandle(m_projectA);
        std::vector<DMMacroBoxHandle> made;
        for (const Box& b : c.boxes) {
            made.push_back(newBox(m_projectA, b.name, b.variant));
            manager->checkMacroBox(made.back());
        }
        EXPECT_EQ(duplicatesIn(m_projectA), c.reported);
        const auto entries = MsgManagementState::entriesOf(m_projectA.getDatabaseId());
        // The guard keeps back() off an empty list. In each case that reports something the last
        // box is a repeat, so the last entry must name it; a case that reports and then ends with
        // a new box would fail here.
        if (!entries.empty()) {
            EXPECT_EQ(entries.back().object, made.back().getDbObjectId()) << "the message names the new box";
            EXPECT_EQ(entries.back().second, DbObjectId());
        }
    }
}

TEST_F(ProjectMessages, AnotherProjectStartsWithNoKeptBoxes)
{
    // Before, a macro imported into project B was checked against the boxes of project A and
    // got a false message 8.
    ZefProjectMessageManager* manager = ZefProjectMessageManager::getInstance();
    manager->setProjectHandle(m_projectA);
    manager->checkMacroBox(newBox(m_projectA, L"M1", 1));
    // The change of project drops the kept boxes, so the equal box below is the first of its kind
    // in B.
    manager->setProjectHandle(m_projectB);
    manager->checkMacroBox(newBox(m_projectB, L"M1", 1));
    EXPECT_TRUE(duplicatesIn(m_projectA).empty());
    EXPECT_TRUE(duplicatesIn(m_projectB).empty());

    manager->setProjectHandle(m_projectB); // the same project again keeps its boxes
    manager->checkMacroBox(newBox(m_projectB, L"M1", 1));
    EXPECT_EQ(duplicatesIn(m_projectB), std::vector<EString>{L"M1"});
}

TEST_F(ProjectMessages, DroppedManagerStartsAfresh)
{
    ZefProjectMessageManager::getInstance()->setProjectHandle(m_projectA);
    ZefProjectMessageManager::getInstance()->checkMacroBox(newBox(m_projectA, L"M1", 1));
    ZefProjectMessageManager::deinit();
    ZefProjectMessageManager::deinit(); // nothing left to drop
    // The instance is fetched again because the earlier one was dropped. It has no target until
    // setProjectHandle is called.
    ZefProjectMessageManager* manager = ZefProjectMessageManager::getInstance();
    EXPECT_FALSE(manager->getProjectHandle().isValid());
    manager->setProjectHandle(m_projectA);
    // Same name, variant and project as the box checked before the drop, so an entry here would
    // mean that kept boxes survived it.
    manager->checkMacroBox(newBox(m_projectA, L"M1", 1));
    EXPECT_TRUE(duplicatesIn(m_projectA).empty());
}

TEST_F(ProjectMessages, WithoutTheInterfaceNothingIsAddedAndBoxesAreStillKept)
{
    struct Case {
        const char* why;
        bool switchedOff;
        bool creationThrows;
    };
    const Case cases[] = {{"host has no such interface", true, false}, {"creating it throws", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ZefProjectMessageManager::deinit();
        MsgManagementState::clear();
        // In the second case the interface stays available, so that its creation is tried and
        // meets the armed fault.
        AfInterfaceManager::getInstance()->setAvailable(L"IMsgManagementIf", !c.switchedOff);
        if (c.creationThrows)
            Q7Faults::arm("interface:IMsgManagementIf", Q7FaultAction::Throw);
        ZefProjectMessageManager* manager = ZefProjectMessageManager::getInstance();
        manager->setProjectHandle(m_projectA);
        manager->addMessage(ZefMessageId::ProjectList::PlcCardTextFormat, L"lost", BaseHandle(), BaseHandle());
        manager->checkMacroBox(newBox(m_projectA, L"M1", 1));
        // With the interface at hand this repeat would add message 8, so the empty list below
        // covers checkMacroBox as well as addMessage.
        manager->checkMacroBox(newBox(m_projectA, L"M1", 1));
        EXPECT_TRUE(MsgManagementState::entries().empty());
        AfInterfaceManager::getInstance()->makeAllAvailable();
        Q7Faults::reset();
    }
}

} // namespace
