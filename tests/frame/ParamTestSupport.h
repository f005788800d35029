#pragma once
// Shared helpers of the parameter tests: a fresh project database seeded with the project
// template, read-back of its settings, schemes and layers through the database file (as a
// user sees them), small files written on the fly, and a quiet host per test.

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <services/XCSProjectTransformState.h>
#include <services/XTrSettingsState.h>

#include "HostReset.h"
#include "ModuleTexts.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace paramtest {

inline const char* kUnset = "<unset>";

// A directory of its own for each call, below the test's temporary directory; it goes when the
// test ends.
inline std::string makeDir() { return folderOfThisTest("zef_params").string(); }

inline std::string writeFile(const std::string& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

inline EString wide(const std::string& utf8) { return EString::fromUtf8(utf8); }

// A value of the database file as text: strings as they are, bools "true"/"false",
// numbers as JSON prints them.
inline std::string show(const nlohmann::json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    return v.dump();
}

inline nlohmann::json databaseFile(DbDatabaseId db) { return Q7DatabaseFile::toJson(db); }

// Value i of a project setting, kUnset when the setting holds no value i (defaults only).
inline std::string setting(DbDatabaseId db, const std::string& key, size_t index = 0)
{
    const nlohmann::json doc = databaseFile(db);
    const nlohmann::json& settings = doc["settings"];
    if (!settings.contains(key))
        return "<no such key>";
    const nlohmann::json& values = settings[key]["values"];
    if (!values.is_array() || index >= values.size())
        return kUnset;
    return show(values[index]);
}

// Value 0 of a key of a scheme, kUnset when the scheme lacks the key.
inline std::string scheme(DbDatabaseId db, const std::string& path, const std::string& name, const std::string& key)
{
    const nlohmann::json doc = databaseFile(db);
    const nlohmann::json* p = &doc["schemes"];
    for (const std::string& step : {path, std::string("schemes"), name, key}) {
        if (!p->is_object() || !p->contains(step))
            return kUnset;
        p = &(*p)[step];
    }
    const nlohmann::json& values = (*p)["values"];
    return values.is_array() && !values.empty() ? show(values[0]) : kUnset;
}

inline bool hasScheme(DbDatabaseId db, const std::string& path, const std::string& name)
{
    const nlohmann::json doc = databaseFile(db);
    return doc["schemes"].contains(path) && doc["schemes"][path]["schemes"].contains(name);
}

inline std::string lastUsed(DbDatabaseId db, const std::string& path)
{
    const nlohmann::json doc = databaseFile(db);
    if (!doc["schemes"].contains(path))
        return "Standard";
    return doc["schemes"][path].value("lastUsed", std::string("Standard"));
}

// A layer as the database file shows it: "visible/printerVisible/textHeight", or
// "default" for a layer that was never changed.
inline std::string layer(DbDatabaseId db, int id)
{
    const nlohmann::json doc = databaseFile(db);
    const std::string key = std::to_string(id);
    if (!doc["layers"].contains(key))
        return "default";
    const nlohmann::json& l = doc["layers"][key];
    return show(l["visible"]) + "/" + show(l["printerVisible"]) + "/" + show(l["textHeight"]);
}

inline std::vector<std::wstring> messages()
{
    std::vector<std::wstring> out;
    for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message))
        out.push_back(text);
    return out;
}

inline std::vector<std::wstring> asserts()
{
    std::vector<std::wstring> out;
    for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Assert))
        out.push_back(text);
    return out;
}

using ::numbered; // a numbered text of the module (ModuleTexts.h)

inline bool hasMessage(const std::wstring& text)
{
    for (const std::wstring& m : messages())
        if (m.find(text) != std::wstring::npos)
            return true;
    return false;
}

// Every test starts from a quiet host with an empty model store.
class ParamTestBase : public ::testing::Test {
protected:
    void SetUp() override { resetHost(); }
    void TearDown() override
    {
        for (const EString& key : m_definedKeys)
            ESettings::removeSetting(key);
        resetHost();
    }

    static void resetHost()
    {
        ::resetHost();
        XTrSettingsState::reset();
        XCSProjectTransformState::reset();
        XEsPlaceHolderManager::getInstance()->clear();
        Q7Store::instance().reset();
    }

    // A new project database seeded with the project template.
    DbDatabaseId newProject()
    {
        const std::string dir = makeDir();
        const DbDatabaseId db = EsDatabaseInterface::create(wide(dir + "/project.q7p"));
        EXPECT_NE(db, DB_ID_NONE);
        return db;
    }

    // A global setting for the length of the test.
    void defineGlobal(const EString& key, unsigned short type, const std::vector<EString>& defaults,
                      const std::vector<EString>& values = {})
    {
        ESettings::defineSetting(key, type, defaults, values);
        m_definedKeys.push_back(key);
    }

    std::vector<EString> m_definedKeys;
};

} // namespace paramtest
