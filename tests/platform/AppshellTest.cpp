// The application framework of the host: interfaces created by name, actions, commands,
// module objects and the loading of a module library.
#include <appshell/AfActionManager.h>
#include <appshell/AfBaseClass.h>
#include <appshell/AfCommandLineInterpreter.h>
#include <appshell/AfInterface.h>
#include <appshell/AfInterfaceManager.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <appshell/AfModule.h>
#include <appshell/AfModuleLoader.h>
#include <corekit/EHostLog.h>
#include <modelfilters/DMBaseHandleContext.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMProject.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The interface the tests reach through a dynamic_cast, because createInstance hands back a plain
// IAfInterface pointer that has no next().
class ITestCounter : public IAfInterface {
public:
    virtual int next() = 0;
};

// Each object counts for itself in m_n, so the value next() returns shows whether two pointers
// share one object.
class TestCounter : public ITestCounter, public AfInterface<TestCounter> {
public:
    // Counts before it returns, so the first call on a new object gives 1.
    int next() override { return ++m_n; }

private:
    int m_n = 0;
};

// Its constructor never completes, so no object of this class ever comes to life.
class ThrowingInterface : public IAfInterface {
public:
    ThrowingInterface() { throw std::runtime_error("cannot be made"); }
};

IAfInterface* throwingFactory() { return AfBaseClass<ThrowingInterface>::createObject(); }

class Appshell : public ::testing::Test {
protected:
    // The managers and the log are shared by the tests of one process. The tests check exact
    // numbers of requests and log entries, so what an earlier test left must go first, including a
    // name it had switched off.
    void SetUp() override
    {
        EHostLog::clear();
        AfInterfaceManager::getInstance()->clearRequests();
        AfInterfaceManager::getInstance()->makeAllAvailable();
        AfActionManager::getInstance()->makeAllAvailable();
    }
};

TEST_F(Appshell, InterfaceManagerCreatesByName)
{
    AfInterfaceManager* m = AfInterfaceManager::getInstance();
    AfInterfaceRegistrator reg(L"TestCounter", 20, &AfBaseClass<TestCounter>::createObject, L"Test", 0L);
    // Objects are counted against this starting value, not against zero, so instances alive before
    // the test do not matter.
    const long aliveBefore = AfInterfaceManager::getAliveCount();

    const struct {
        const wchar_t* name;
        bool available;
        // The third case asks for a name that is still registered but switched off: it must give
        // null just like the unknown name in the second.
        bool created;
    } cases[] = {{L"TestCounter", true, true}, {L"NoSuchInterface", true, false}, {L"TestCounter", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        m->setAvailable(c.name, c.available);
        IAfInterface* i = m->createInstance(c.name, L"AppshellTest", 42);
        EXPECT_EQ(i != nullptr, c.created);
        if (i)
            i->release();
        // Lifts the switch-off of this case, so that it cannot reach the next one or a later test.
        m->makeAllAvailable();
    }
    // Requests that gave no object are recorded too: three cases, three entries. The check is an
    // ASSERT because the lines below index into the list.
    ASSERT_EQ(m->getRequests().size(), 3u);
    EXPECT_EQ(m->getRequests()[0].name, EString(L"TestCounter"));
    EXPECT_EQ(m->getRequests()[0].source, EString(L"AppshellTest"));
    EXPECT_EQ(m->getRequests()[0].line, 42);
    EXPECT_TRUE(m->getRequests()[0].created);
    EXPECT_FALSE(m->getRequests()[2].created);
    EXPECT_EQ(AfInterfaceManager::getAliveCount(), aliveBefore);
}

TEST_F(Appshell, EveryCreationIsANewObjectAndReleaseOneLeavesTheOther)
{
    AfInterfaceRegistrator reg(L"TestCounter", 20, &AfBaseClass<TestCounter>::createObject, L"Test", 0L);
    const long aliveBefore = AfInterfaceManager::getAliveCount();
    auto* a = dynamic_cast<ITestCounter*>(AfInterfaceManager::getInstance()->createInstance(L"TestCounter"));
    auto* b = dynamic_cast<ITestCounter*>(AfInterfaceManager::getInstance()->createInstance(L"TestCounter"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(AfInterfaceManager::getAliveCount(), aliveBefore + 2);
    // Moves only a's counter to 1. If both pointers led to one object, b->next() below would
    // answer 2 instead of 1.
    a->next();
    // a goes by releaseInterface() and b by release(); the final count shows that each of the two
    // ends its object.
    a->releaseInterface();
    EXPECT_EQ(b->next(), 1);
    b->release();
    EXPECT_EQ(AfInterfaceManager::getAliveCount(), aliveBefore);
}

TEST_F(Appshell, RegistrationEndsWithItsRegistrator)
{
    {
        // The inner block sets the registrator's lifetime: its destructor takes the name out of
        // the manager, so the look-ups after the block find nothing.
        AfInterfaceRegistrator reg(L"ShortLived", 20, &AfBaseClass<TestCounter>::createObject, L"Test", 0L);
        EXPECT_TRUE(AfInterfaceManager::getInstance()->isRegistered(L"ShortLived"));
    }
    EXPECT_FALSE(AfInterfaceManager::getInstance()->isRegistered(L"ShortLived"));
    EXPECT_EQ(AfInterfaceManager::getInstance()->createInstance(L"ShortLived"), nullptr);
}

TEST_F(Appshell, FactoryPassesAConstructorExceptionOnAndLeaksNothing)
{
    AfInterfaceRegistrator reg(L"Throwing", 20, &throwingFactory, L"Test", 0L);
    const long aliveBefore = AfInterfaceManager::getAliveCount();
    EXPECT_THROW(AfInterfaceManager::getInstance()->createInstance(L"Throwing"), std::runtime_error);
    // The exception must also leave the count of living objects as it was, though the object was
    // never finished.
    EXPECT_EQ(AfInterfaceManager::getAliveCount(), aliveBefore);
}

TEST_F(Appshell, ActionsAreFoundAndRecordTheirExecution)
{
    AfActionManager* m = AfActionManager::getInstance();
    const struct {
        const wchar_t* name;
        bool found;
    } cases[] = {{L"XPrjActionProjectUpdate", true}, {L"XEGActionUpdatePathNumbering", true}, {L"NoSuchAction", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EString(c.name).toUtf8());
        EXPECT_EQ(m->findAction(c.name, true) != nullptr, c.found);
    }
    m->setAvailable(L"XPrjActionProjectUpdate", false);
    EXPECT_EQ(m->findAction(L"XPrjActionProjectUpdate", true), nullptr);
    // The action must be available again before the execution below, which calls execute()
    // directly on what findAction returns.
    m->setAvailable(L"XPrjActionProjectUpdate", true);

    AfActionCallingContext context;
    // The path is given as the parameter's name with an empty value, so the log entry holds it in
    // the pair's first part.
    context.addParameter(L"/tmp/demo.q7p", L"");
    ASSERT_TRUE(m->findAction(L"XPrjActionProjectUpdate", true)->execute(context));
    // A command is logged under its own kind, so the list of actions below still has exactly one
    // entry.
    AfCommandLineInterpreter::execute(L"XV5ZefEditSymbFctDefDlgShow", nullptr);

    const auto actions = EHostLog::entriesOf(EHostLogEntry::Kind::Action);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, EString(L"XPrjActionProjectUpdate"));
    ASSERT_EQ(actions[0].params.size(), 1u);
    EXPECT_EQ(actions[0].params[0].first, EString(L"/tmp/demo.q7p"));
    EXPECT_EQ(EHostLog::textsOf(EHostLogEntry::Kind::Command), std::vector<EString>{L"XV5ZefEditSymbFctDefDlgShow"});
}

// An action on one object gets it as the base handle of its context; the record of the
// execution names it: a project as "project" with its object id.
TEST_F(Appshell, AHandleContextHandsTheActionItsBaseHandle)
{
    const DbDatabaseId db = Q7Store::instance().createDatabase("project", L"Context", L"/tmp/context.q7p");
    const ProjectHandle project = DMProject::create(db, false, 2147483647);
    const DMBaseHandleContext context(project);
    EXPECT_EQ(context.getBaseHandle(), project);
    ASSERT_TRUE(AfActionManager::getInstance()->findAction(L"XEGActionUpdatePathNumbering", true)->execute(context));

    const auto actions = EHostLog::entriesOf(EHostLogEntry::Kind::Action);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, EString(L"XEGActionUpdatePathNumbering"));
    ASSERT_EQ(actions[0].params.size(), 1u);
    EXPECT_EQ(actions[0].params[0].first, EString(L"project"));
    // The log holds the object id as decimal text, so the expected number is converted the same
    // way.
    EXPECT_EQ(actions[0].params[0].second, EString::number(static_cast<long long>(project.getObjectId())));
    // The store is a single shared instance, so the database is taken out again for the tests that
    // follow.
    Q7Store::instance().removeDatabase(db);
}

// Counts the calls of each lifecycle step. Each override uses the comma operator to count first
// and then report success.
struct CountingModule : AfModule {
    CountingModule() : AfModule(L"Counting", false, 1000.0) {}
    bool init() override { return ++inits, true; }
    bool initGui() override { return ++guis, true; }
    bool exit() override { return ++exits, true; }
    int inits = 0, guis = 0, exits = 0;
};

TEST_F(Appshell, ModulesStartOnceAndShutDownOnce)
{
    auto m = std::make_unique<CountingModule>();
    // Constructing the module is enough to register it under its name; no separate call is made.
    EXPECT_EQ(AfModule::findModule(L"Counting"), m.get());
    EXPECT_TRUE(AfModule::startModules());
    // A repeated start still reports success but must not run init() or initGui() again; the
    // repeated shutdown below is held to the same for exit().
    EXPECT_TRUE(AfModule::startModules());
    EXPECT_EQ(m->inits, 1);
    EXPECT_EQ(m->guis, 1);
    EXPECT_TRUE(AfModule::shutdownModules());
    EXPECT_TRUE(AfModule::shutdownModules());
    EXPECT_EQ(m->exits, 1);
    EXPECT_EQ(m->getNumber(), 1000.0);
    // Destroying the module removes its registration, so findModule gives null and not a dangling
    // pointer.
    m.reset();
    EXPECT_EQ(AfModule::findModule(L"Counting"), nullptr);
}

TEST_F(Appshell, LoadingAFileThatIsNoLibraryFailsWithAClearMessage)
{
    const struct {
        std::string path;
        // The two cases fail at different stages, a path that does not exist and an existing file
        // that is no library, and the message must tell them apart.
        const char* problem;
    } cases[] = {{"/no/such/libmodule.so", "not found"},
                 {std::string(ZEF_FIXTURE_DIR) + "/platform/store/not-a-library.so", "could not be loaded"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new loader for each case, so an error text from the case before cannot satisfy the
        // checks.
        AfModuleLoader loader;
        EXPECT_FALSE(loader.load(c.path));
        EXPECT_FALSE(loader.isLoaded());
        EXPECT_NE(loader.getError().find(c.path), std::string::npos) << loader.getError();
        EXPECT_NE(loader.getError().find(c.problem), std::string::npos) << loader.getError();
        // After a failed load there is nothing to unload, which unload() reports as false.
        EXPECT_FALSE(loader.unload());
    }
}

} // namespace
