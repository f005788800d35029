// The import interface "ZefImport" as the host creates it, for tests that call its operations.
#pragma once

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <v5import/IV5ZefImport.h>

#include <gtest/gtest.h>

// Starts the modules and creates the interface by name; the host log and the armed faults stay
// as they are (a test may have armed one for the import). Null when the interface cannot be
// had. The caller releases it.
inline IV5ZefImport* importInterfaceByName()
{
    AfModule::startModules();
    return dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport"));
}

// Starts the modules, creates the interface by name and empties the host log and the armed
// faults; null when the interface cannot be had. The caller releases it.
inline IV5ZefImport* createImportInterface()
{
    IV5ZefImport* import = importInterfaceByName();
    EHostLog::clear();
    Q7Faults::reset();
    return import;
}

// A test (BASE: ::testing::Test, or ::testing::TestWithParam<...>) that holds the import interface:
// created as createImportInterface makes it before each test, released after it.
template <class Base = ::testing::Test> class ImportInterfaceTest : public Base {
protected:
    void SetUp() override
    {
        m_import = createImportInterface();
        ASSERT_NE(m_import, nullptr);
    }
    void TearDown() override
    {
        if (m_import)
            m_import->release();
    }

    IV5ZefImport* m_import = nullptr;
};
