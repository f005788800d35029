// Test support of the macro tests: a project database that receives the macros, old macro files
// written from their records, the macro operation of the import interface, and look-ups in
// the database JSON the way a user reads it.
#pragma once

#include "DatabaseJson.h"
#include "ImportInterface.h"

#include "forms/ZefMacroPlaceholderManager.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zefmacro {

namespace fs = std::filesystem;

// What a macro request carries besides the files.
struct MacroOptions {
    int number = 7;
    int type = 0;
    std::string target = "macros/Sub/Motor.m1"; // below the working folder
    std::string directory = "macros";           // the macro directory, "" for none
    bool windowMacro = false;
    EProgress* progress = nullptr;
};

class MacroTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_import = createImportInterface();
        ASSERT_NE(m_import, nullptr);
        MsgManagementState::clear();
        ZefErrorManager::getInstance()->clear();
        static int s_count = 0;
        m_dir =
            fs::path(::testing::TempDir()) / ("macro_" + std::to_string(::getpid()) + "_" + std::to_string(++s_count));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_db = EsDatabaseInterface::create(ELocalPath::toModulePath((m_dir / "project.q7p").string()));
        ASSERT_NE(m_db, DB_ID_NONE);
    }
    void TearDown() override
    {
        Q7Faults::reset();
        EsDatabaseInterface::remove(m_db);
        if (m_import)
            m_import->release();
        // The variable sign read from the settings stays with the manager: start the next test anew.
        ZefMacroPlaceholderManager::deinit();
        fs::remove_all(m_dir);
    }

    // An old macro file of the given records (each a line "number fields"), CR LF line ends.
    fs::path writeMacro(const std::string& name, const std::vector<std::string>& records) const
    {
        std::string text = "4001 macro of the tests\r\n";
        for (const std::string& r : records)
            text += r + "\r\n";
        const fs::path file = m_dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    bool importMacro(const fs::path& file, const MacroOptions& options = MacroOptions())
    {
        zefimportmacrodata request;
        request.macroValue = options.number;
        request.displayName = ELocalPath::toModulePath(file.string());
        request.macroFile = EFileName(request.displayName);
        request.targetFile = EFileName(ELocalPath::toModulePath((m_dir / options.target).string()));
        request.macroName = EFileName(
            options.directory.empty() ? EString() : ELocalPath::toModulePath((m_dir / options.directory).string()));
        request.macroType = static_cast<ZefMacroType>(options.type);
        request.databaseId = m_db;
        request.macroOption = options.windowMacro;
        request.progress = options.progress;
        return m_import->importMacro(request);
    }

    nlohmann::json json() const { return Q7DatabaseFile::toJson(m_db); }

    std::vector<nlohmann::json> objects(const std::string& className) const
    {
        return objectsOfClass(json(), className);
    }
    // The objects a page (or group) holds, of any class.
    std::vector<nlohmann::json> ownedBy(const nlohmann::json& owner) const
    {
        return objectsOwnedBy(json(), owner["id"].get<std::uint32_t>());
    }
    nlohmann::json object(std::uint32_t id) const { return objectWithId(json(), id); }

    // Texts of the messages the module handed to the host, in order.
    static std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message))
            out.push_back(text.toUtf8());
        return out;
    }
    static bool hasMessageContaining(const std::string& part)
    {
        for (const std::string& m : messages())
            if (m.find(part) != std::string::npos)
                return true;
        return false;
    }
    static bool hasTrace(const std::string& text)
    {
        for (const EString& t : EHostLog::textsOf(EHostLogEntry::Kind::Assert))
            if (t.toUtf8() == text)
                return true;
        return false;
    }

    IV5ZefImport* m_import = nullptr;
    fs::path m_dir;
    DbDatabaseId m_db = DB_ID_NONE;
};

// Records of common components, in old units.
inline std::vector<std::string> oldLine(int x, int y, int dx, int dy)
{
    return {"850 " + std::to_string(x) + "," + std::to_string(y) + ",0,0,-76,0",
            "102 " + std::to_string(dx) + "," + std::to_string(dy) + ",1,1,0,0"};
}

inline std::vector<std::string> freeText(int x, int y, const std::string& text)
{
    return {"850 " + std::to_string(x) + "," + std::to_string(y) + ",0,0,-999,0", "105 0,60,0,0," + text};
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace zefmacro
