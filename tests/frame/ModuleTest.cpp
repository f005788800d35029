// The module's registration with the host and its module object, as the host sees them.

#include "operations/Module.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefProjectMessageManager.h"
#include "forms/ZefMacroPlaceholderManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <appshell/AfModuleLoader.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMProject.h>
#include <services/HostServices.h>
#include <svccore/EsMessageManager.h>
#include <v5import/IV5ZefImport.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The unload test loads a second copy of the module library on purpose; its globals then stand
// twice in the process, which the address sanitizer would report as a one-definition violation.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }
#endif

namespace {

IV5ZefImport* createImport()
{
    return dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport", L"test", 1));
}

TEST(Module, RegistersTheTenProjectMessages)
{
    struct Row {
        int number;
        unsigned text;
        int severity;
    };
    const Row rows[] = {{1, 501, 1}, {2, 503, 0}, {3, 505, 1}, {4, 508, 0}, {5, 509, 0},
                        {6, 511, 1}, {7, 512, 0}, {8, 513, 2}, {9, 514, 2}, {10, 515, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EsMessageDefinition d;
        ASSERT_TRUE(EsMessageManager::getInstance()->findDefinition(EsMessageTools::toMsgString(18, row.number), d));
        EXPECT_EQ(d.key, EString::formatted(L"18.%d", row.number));
        EXPECT_EQ(d.module, EString(L"ZefImport"));
        EXPECT_EQ(d.kind, 10);
        EXPECT_EQ(d.textResource, row.text);
        EXPECT_EQ(d.group, 18);
        EXPECT_EQ(d.number, row.number);
        EXPECT_EQ(d.severity, row.severity);
        EXPECT_EQ(d.value1, 717);
        EXPECT_EQ(d.value2, -1);
        EXPECT_EQ(d.value3, -1);
    }
    EsMessageDefinition none;
    EXPECT_FALSE(EsMessageManager::getInstance()->findDefinition(EsMessageTools::toMsgString(18, 11), none));
}

TEST(Module, RegistersModuleObjectAndImportInterface)
{
    AfModule* module = AfModule::findModule(L"ZefImport");
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<Module*>(module), nullptr);
    EXPECT_EQ(module->getName(), EString(L"ZefImport"));
    EXPECT_FALSE(module->getFlag());
    EXPECT_EQ(module->getNumber(), 1000.0);
    EXPECT_EQ(Module::moduleName(), EString(L"ZefImport"));
    EXPECT_TRUE(AfInterfaceManager::getInstance()->isRegistered(L"ZefImport"));
}

// Starting the module makes the macro placeholder manager; stopping it destroys it again.
TEST(Module, InitMakesThePlaceholderManagerAndExitDestroysIt)
{
    AfModule* module = AfModule::findModule(L"ZefImport");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->exit());
    ASSERT_FALSE(ZefMacroPlaceholderManager::hasInstance());
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(ZefMacroPlaceholderManager::hasInstance());
    EXPECT_TRUE(module->initGui());
    EXPECT_TRUE(ZefMacroPlaceholderManager::hasInstance());
    EXPECT_TRUE(module->exit());
    EXPECT_FALSE(ZefMacroPlaceholderManager::hasInstance());
}

TEST(Module, ExitDestroysTheSingletonsAndMayBeRepeated)
{
    AfModule* module = AfModule::findModule(L"ZefImport");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->exit()) << "no singleton exists yet";
    EXPECT_TRUE(module->exit());
    zefimport_unload(); // detach after exit finds nothing to destroy
    zefimport_unload();

    // The severity flags live in a singleton: after exit a new one starts without flags.
    IV5ZefImport* import = createImport();
    ASSERT_NE(import, nullptr);
    import->setResultSeverity(4);
    EXPECT_EQ(import->getResultSeverity(), 4);
    EXPECT_TRUE(module->exit());
    EXPECT_EQ(import->getResultSeverity(), 99);

    // The kept macro boxes live in the project message manager: after exit none is kept.
    MsgManagementState::clear();
    const DbDatabaseId db = Q7Store::instance().createDatabase("project", L"ExitTest", L"ExitTest.q7p");
    const ProjectHandle project = DMProject::create(db, false, 2147483647);
    auto newBox = [&]() {
        DMMacroBox box(DMMacroBox::create(db, false, 2147483647));
        box.setProperty(EPropDescr(23001, 0), EString(L"M"));
        return DMMacroBoxHandle(box);
    };
    ZefProjectMessageManager::getInstance()->setProjectHandle(project);
    ZefProjectMessageManager::getInstance()->checkMacroBox(newBox());
    EXPECT_TRUE(module->exit());
    ZefProjectMessageManager::getInstance()->setProjectHandle(project);
    ZefProjectMessageManager::getInstance()->checkMacroBox(newBox());
    EXPECT_TRUE(MsgManagementState::entriesOf(db).empty());
    import->release();
}

// Loads a copy of the module library as a host does and unloads it again; runs in a child
// process so that the registrations of this test program stay untouched.
void loadAndUnloadCopy()
{
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(::testing::TempDir()) / ("zefimport_copy_" + std::to_string(::getpid()) + ".so");
    fs::copy_file(ZEF_MODULE, copy, fs::copy_options::overwrite_existing);
    const size_t modulesBefore = AfModule::getModules().size();
    int failures = 0;
    {
        AfModuleLoader loader;
        if (!loader.load(copy.string()))
            std::_Exit(10);
        if (AfModule::getModules().size() != modulesBefore + 1)
            ++failures;
        if (!AfInterfaceManager::getInstance()->isRegistered(L"ZefImport"))
            ++failures;
        if (!loader.unload() || !loader.calledDetachHook())
            ++failures;
    }
    fs::remove(copy);
    // Unloading ends the module object and the interface registration; the message
    // definitions belong to the host and stay.
    if (AfModule::getModules().size() != modulesBefore)
        ++failures;
    if (AfInterfaceManager::getInstance()->isRegistered(L"ZefImport"))
        ++failures;
    EsMessageDefinition d;
    if (!EsMessageManager::getInstance()->findDefinition(L"18.8", d) || d.textResource != 513)
        ++failures;
    std::_Exit(failures);
}

TEST(ModuleDeathTest, LoadingAndUnloadingALibraryCopy)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(loadAndUnloadCopy(), ::testing::ExitedWithCode(0), "");
}

} // namespace
