// What the form tests share: old form files written into a folder of their own, a target
// database, the import interface, and the database file the user would read.
#pragma once

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "ImportInterface.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_import = createImportInterface();
        ASSERT_NE(m_import, nullptr);
        // The severity flags belong to the module, not to one operation: each test starts clean.
        ZefErrorManager::getInstance()->clear();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("forms_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_dir = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        Q7Faults::reset();
        if (m_database != DB_ID_NONE)
            EsDatabaseInterface::remove(m_database);
        if (m_import)
            m_import->release();
        fs::remove_all(m_dir);
    }

    // Writes a file of the test's folder (lines joined by CR LF) and answers its module path.
    EString writeFile(const std::string& name, const std::vector<std::string>& lines)
    {
        std::ofstream out(m_dir / name, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return modulePath(name);
    }
    EString modulePath(const std::string& name) const { return ELocalPath::toModulePath((m_dir / name).string()); }

    // A new project database that receives the form.
    DbDatabaseId database()
    {
        if (m_database == DB_ID_NONE) {
            m_database = EsDatabaseInterface::create(modulePath("target.q7p"));
            DMProject::create(m_database, false, 2147483647);
        }
        return m_database;
    }

    bool importForm(const EString& file, unsigned char type = 0)
    {
        zefimportformdata request;
        request.formFile = file;
        request.displayName = file;
        request.databaseId = static_cast<uint32_t>(database());
        request.documentType = type;
        return m_import->importForm(request);
    }

    bool importFrame(const EString& file, const zefprojectframedata& frame, double scale = 2.5, int frameValue = 0)
    {
        zefimportframedata request;
        request.formFile = file;
        request.displayName = file;
        request.databaseId = static_cast<uint32_t>(database());
        request.scale = scale;
        request.frameValue = frameValue;
        request.frameData = frame;
        return m_import->importFormWithFrame(request);
    }

    // The database as its file holds it.
    nlohmann::json databaseFile() const { return Q7DatabaseFile::toJson(m_database); }

    std::vector<nlohmann::json> objectsOf(const std::string& cls) const { return objectsOfClass(databaseFile(), cls); }

    // The one object of a class (fails the test when there is not exactly one).
    nlohmann::json only(const std::string& cls) const
    {
        const std::vector<nlohmann::json> all = objectsOf(cls);
        EXPECT_EQ(all.size(), 1u) << cls;
        return all.empty() ? nlohmann::json::object() : all.front();
    }

    static nlohmann::json property(const nlohmann::json& object, const std::string& key)
    {
        const nlohmann::json& properties = object["properties"];
        return properties.contains(key) ? properties[key] : nlohmann::json();
    }

    // Messages of the host log whose text holds a part.
    static int countMessages(const std::wstring& part, int severity = -1)
    {
        int n = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
            if ((severity < 0 || e.severity == severity) && e.text.find(part) != std::wstring::npos)
                ++n;
        return n;
    }
    static int countTraces(const std::wstring& text)
    {
        int n = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Assert))
            if (e.text == text)
                ++n;
        return n;
    }

    IV5ZefImport* m_import = nullptr;
    fs::path m_dir;
    DbDatabaseId m_database = DB_ID_NONE;
};
