// Binding to host interfaces by name: the reference-counted smart pointer, the holder that
// acquires on first use, and the import interface's own language tool.

#include "frame/AfInterfaceSmartPtr.h"
#include "operations/V5ExtInterface.h"

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceManager.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EBaseException.h>
#include <objhandles/Q7Faults.h>
#include <services/HostServices.h>

#include <gtest/gtest.h>

namespace {

// A small interface of this test, registered with the host under "BindingProbe".
class IBindingProbe : public IAfInterface {
public:
    virtual int answer() = 0;
};

// The fixed answer lets a test prove that a call through a pointer or holder really reaches this
// object.
class BindingProbe : public IBindingProbe {
public:
    int answer() override { return 42; }
};

// An interface of another type, registered under "BindingOther".
class IBindingOther : public IAfInterface {};

// It shares only IAfInterface with the probe, so the host can create it by name but a ProbePtr has
// to refuse it.
class BindingOther : public IBindingOther {};

// These objects are constructed during static initialization, so both names are known before a
// test runs. Only the address of the create function is handed over; a probe comes into being when
// someone requests it.
AfInterfaceRegistrator s_probe(L"BindingProbe", 20, &AfBaseClass<BindingProbe>::createObject, L"test", 0L);
AfInterfaceRegistrator s_other(L"BindingOther", 20, &AfBaseClass<BindingOther>::createObject, L"test", 0L);

using ProbePtr = AfInterfaceSmartPtr<IBindingProbe>;

// Leaks are measured as a difference from the count taken in SetUp, so interface objects that were
// already alive do not disturb a test. Availability, the request log and armed faults belong to
// the whole process and are therefore put back around each test.
class Binding : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfInterfaceManager::getInstance()->makeAllAvailable();
        // Tests check the log for emptiness and read its first entry, so requests from earlier
        // tests must be gone.
        AfInterfaceManager::getInstance()->clearRequests();
        Q7Faults::reset();
        m_aliveBefore = AfInterfaceManager::getAliveCount();
    }
    void TearDown() override
    {
        AfInterfaceManager::getInstance()->makeAllAvailable();
        Q7Faults::reset();
        // The locals of the test body are already destroyed when TearDown runs, so pointers and
        // holders have released what they held and any remaining difference is a real leak.
        EXPECT_EQ(AfInterfaceManager::getAliveCount(), m_aliveBefore) << "an interface object was not given back";
    }
    // Interface objects made during the test and not yet given back.
    long alive() const { return AfInterfaceManager::getAliveCount() - m_aliveBefore; }

    long m_aliveBefore = 0;
};

TEST_F(Binding, AcquiresByNameAndRecordsWhereFrom)
{
    ProbePtr probe(L"BindingProbe", L"ZefProject", 598);
    ASSERT_TRUE(probe.isValid());
    EXPECT_FALSE(probe.isNull());
    EXPECT_EQ(probe->answer(), 42);
    EXPECT_EQ(alive(), 1);
    // Source and line are plain arguments that the host logs as given; 598 has nothing to do with
    // this file.
    const auto& requests = AfInterfaceManager::getInstance()->getRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, EString(L"BindingProbe"));
    EXPECT_EQ(requests[0].source, EString(L"ZefProject"));
    EXPECT_EQ(requests[0].line, 598);
}

TEST_F(Binding, EmptyWhenTheHostGivesNothingFitting)
{
    // This must precede the loop: the name stays registered, but the host no longer hands the
    // object out.
    AfInterfaceManager::getInstance()->setAvailable(L"BindingProbe", false);
    struct Case {
        const char* why;
        EString name;
    };
    const Case cases[] = {
        {"unknown name", L"NoSuchInterface"},
        {"switched off", L"BindingProbe"},
        {"object of another type", L"BindingOther"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ProbePtr probe(c.name, L"test", 1);
        EXPECT_TRUE(probe.isNull());
        EXPECT_FALSE(probe.isValid());
        EXPECT_EQ(probe.get(), nullptr);
        // The pointer is still in scope here, so a count of 0 means it holds nothing, not that its
        // destructor cleaned up.
        EXPECT_EQ(alive(), 0) << "an object of the wrong type is deleted at once";
    }
}

TEST_F(Binding, LastReferenceGivesTheInterfaceBackOnce)
{
    {
        // Created on the heap so that the original can die before its copy. The count goes from 1
        // to 2 with the copy and back to 1 with the delete; the inner block then ends the copy and
        // with it the interface.
        auto* first = new ProbePtr(L"BindingProbe", L"test", 1);
        ProbePtr copy(*first);
        EXPECT_EQ(copy.getRefCount(), 2);
        delete first;
        EXPECT_EQ(alive(), 1) << "the copy keeps the interface";
        EXPECT_EQ(copy->answer(), 42);
        EXPECT_EQ(copy.getRefCount(), 1);
    }
    EXPECT_EQ(alive(), 0);
}

TEST_F(Binding, AssigningReleasesWhatWasHeldLast)
{
    ProbePtr full(L"BindingProbe", L"test", 1);
    ProbePtr shared(full);
    // Only this pointer moves to the empty block; the count of the old block drops from 2 to 1, so
    // the interface lives on until shared lets go as well.
    full = ProbePtr();
    EXPECT_TRUE(full.isNull());
    EXPECT_EQ(alive(), 1) << "another pointer still shares the interface";
    shared = ProbePtr();
    EXPECT_EQ(alive(), 0) << "an empty pointer assigned over the last reference releases it";

    ProbePtr fromRaw(L"BindingProbe", L"test", 1);
    // The cast gives the null the interface's pointer type, so this covers assigning a raw
    // interface rather than another ProbePtr.
    fromRaw = static_cast<IBindingProbe*>(nullptr);
    EXPECT_TRUE(fromRaw.isNull());
    EXPECT_EQ(alive(), 0);
}

TEST_F(Binding, AssigningToItselfChangesNothing)
{
    ProbePtr probe(L"BindingProbe", L"test", 1);
    ProbePtr& same = probe;
    // With a count of 1, an assignment that released first and took over afterwards would delete
    // the very interface it is about to keep.
    probe = same;
    EXPECT_TRUE(probe.isValid());
    EXPECT_EQ(probe.getRefCount(), 1);
    EXPECT_EQ(probe->answer(), 42);

    ProbePtr copy(probe);
    // The count has to stay at 2: adding a reference without dropping the old one would give 3,
    // and the interface would never be given back.
    copy = probe; // already sharing the block
    EXPECT_EQ(probe.getRefCount(), 2);

    // A raw pointer carries no count, so the assignment has to recognise the address it already
    // holds; deleting the old interface first would leave the pointer dangling.
    probe = probe.get(); // the interface it already holds
    EXPECT_TRUE(probe.isValid());
    EXPECT_EQ(probe->answer(), 42);
    EXPECT_EQ(alive(), 1);
}

// The count belongs to the block, not to the interface: a pointer without an interface still has a
// block with count 1, and copying it raises that to 2.
TEST_F(Binding, EmptyPointersStillShareABlock)
{
    ProbePtr empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.getRefCount(), 1);
    ProbePtr copy(empty);
    EXPECT_EQ(empty.getRefCount(), 2);
    EXPECT_EQ(alive(), 0);
}

TEST_F(Binding, HolderAcquiresOnFirstUseAndRetriesAfterAFailure)
{
    AfInterfaceHolder<IBindingProbe> holder(L"BindingProbe", L"ZefMacro", 430);
    EXPECT_TRUE(AfInterfaceManager::getInstance()->getRequests().empty()) << "nothing is acquired before use";

    AfInterfaceManager::getInstance()->setAvailable(L"BindingProbe", false);
    // Asking for the state is already a use and triggers an acquisition. The failure is not
    // remembered, which is why the same holder succeeds once the interface is available again.
    EXPECT_TRUE(holder.isNull());
    EXPECT_EQ(holder.get(), nullptr);

    AfInterfaceManager::getInstance()->setAvailable(L"BindingProbe", true);
    EXPECT_TRUE(holder.isValid()) << "asked again after the failed acquisition";
    ASSERT_NE(holder.get(), nullptr);
    EXPECT_EQ(holder->answer(), 42);

    // Comparing with the size just before the call leaves open how many requests the earlier
    // attempts logged.
    const size_t requests = AfInterfaceManager::getInstance()->getRequests().size();
    holder.get();
    EXPECT_EQ(AfInterfaceManager::getInstance()->getRequests().size(), requests) << "kept once acquired";
    // The holder keeps the source and line from its construction and passes them on with each
    // request, however late it is made.
    for (const auto& r : AfInterfaceManager::getInstance()->getRequests()) {
        EXPECT_EQ(r.source, EString(L"ZefMacro"));
        EXPECT_EQ(r.line, 430);
    }
}

TEST_F(Binding, HolderWithoutNameAsksNothing)
{
    AfInterfaceHolder<IBindingProbe> holder(L"", L"test", 1);
    EXPECT_TRUE(holder.isNull());
    EXPECT_FALSE(holder.isValid());
    EXPECT_TRUE(AfInterfaceManager::getInstance()->getRequests().empty());
}

// The import interface as the host gets it: by name, through the module's registration.
IV5ZefImport* createImport()
{
    // The caller owns the returned object and ends it with release(). The cast yields null both
    // when the host creates nothing and when the object is of another type.
    return dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport", L"test", 1));
}

TEST_F(Binding, ImportInterfaceKeepsItsLanguageTool)
{
    IV5ZefImport* import = createImport();
    ASSERT_NE(import, nullptr);
    auto* object = dynamic_cast<V5ExtInterface*>(import);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->getLanguageTool().isValid());
    bool asked = false;
    // The log also holds the request for the import interface itself, so the loop searches all
    // entries instead of relying on a position. The 43 must match the line number V5ExtInterface
    // passes when it asks for its tool.
    for (const auto& r : AfInterfaceManager::getInstance()->getRequests())
        asked =
            asked || (r.name == EString(L"V5LanguageTool") && r.source == EString(L"V5ExtInterface") && r.line == 43);
    EXPECT_TRUE(asked);
    EXPECT_EQ(alive(), 2) << "the interface object and its language tool";
    import->release();
    EXPECT_EQ(alive(), 0) << "releasing the object gives its language tool back too";
}

TEST_F(Binding, ImportInterfaceWorksWithoutLanguageTool)
{
    // This has to happen before createImport, because the import interface acquires its language
    // tool while it is being constructed.
    AfInterfaceManager::getInstance()->setAvailable(L"V5LanguageTool", false);
    IV5ZefImport* import = createImport();
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(dynamic_cast<V5ExtInterface*>(import)->getLanguageTool().isNull());
    import->setResultSeverity(4);
    EXPECT_EQ(import->getResultSeverity(), 4);
    import->setResultSeverity(-4);
    import->release();
}

TEST_F(Binding, TwoImportInterfacesAreDistinct)
{
    IV5ZefImport* first = createImport();
    IV5ZefImport* second = createImport();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    first->release();
    EXPECT_EQ(second->getResultSeverity(), second->getResultSeverity()) << "still usable";
    // Releasing the first object gave back its own language tool; the second must still hold a
    // valid one.
    EXPECT_TRUE(dynamic_cast<V5ExtInterface*>(second)->getLanguageTool().isValid());
    second->release();
}

TEST_F(Binding, FailingConstructionPassesTheHostExceptionOnWithoutLeak)
{
    // The language tool's creation throws: the import interface cannot be made, its memory is
    // given back and the host sees the exception.
    Q7Faults::arm("interface:V5LanguageTool", Q7FaultAction::Throw);
    EXPECT_THROW(createImport(), EBaseException);
    // Neither of the two objects a successful creation leaves alive, the import interface and its
    // tool, may remain.
    EXPECT_EQ(alive(), 0);
    // The fault is used up by its one throw, so this creation succeeds without a reset in between.
    IV5ZefImport* import = createImport();
    ASSERT_NE(import, nullptr) << "the next creation works again";
    import->release();
}

} // namespace
