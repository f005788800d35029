// Test support of the page import and page finishing tests: a fresh project database with its
// project object, pages built from their records, extra lines of the company's property
// mapping, and look-ups in the database JSON the way a user reads it.
#pragma once
#include "DatabaseJson.h"
#include "ZefRecord.h"

#include "frame/ZefBaseObject.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"

#include <appshell/AfInterfaceManager.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <drawmodel/DmgLineHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/IV5LanguageTool.h>
#include <sysio/EFileName.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zefpage {

using Records = std::vector<std::pair<int, std::vector<std::wstring>>>;

// A settings key replaced for the length of a test and put back afterwards.
class SettingOverride {
public:
    SettingOverride(const EString& key, const std::vector<EString>& defaults, const std::vector<EString>& values)
        : m_key(key), m_existed(ESettings::existSetting(key)), m_type(ESettings::getType(key))
    {
        for (int i = 0; i < ESettings::getCountOfDefaults(key); ++i)
            m_defaults.push_back(ESettings::getStringDefault(key, i));
        for (int i = 0; i < ESettings::getCountOfValues(key); ++i)
            m_values.push_back(ESettings::getStringSetting(key, i));
        ESettings::defineSetting(key, ESettings::TypeString, defaults, values);
    }
    ~SettingOverride()
    {
        if (m_existed)
            ESettings::defineSetting(m_key, m_type, m_defaults, m_values);
        else
            ESettings::removeSetting(m_key);
    }
    SettingOverride(const SettingOverride&) = delete;
    SettingOverride& operator=(const SettingOverride&) = delete;

private:
    EString m_key;
    bool m_existed;
    unsigned short m_type;
    std::vector<EString> m_defaults;
    std::vector<EString> m_values;
};

// The company's property mapping with some lines added at its end (later lines win).
inline std::unique_ptr<SettingOverride> extendPropertyMapping(const std::vector<EString>& lines)
{
    const EString key = L"COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID";
    std::vector<EString> defaults;
    for (int i = 0; i < ESettings::getCountOfDefaults(key); ++i)
        defaults.push_back(ESettings::getStringDefault(key, i));
    defaults.insert(defaults.end(), lines.begin(), lines.end());
    auto guard = std::make_unique<SettingOverride>(key, defaults, std::vector<EString>());
    ZefLanguageMap::reset();
    ZefLanguageMap::initMapTable();
    return guard;
}

// A new project database with its project object and the project being imported into it;
// the host's language tool is registered for the old texts while it lives.
class PageTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        EHostLog::clear();
        m_tool = dynamic_cast<IV5LanguageTool*>(AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool"));
        ASSERT_NE(m_tool, nullptr);
        ZefBaseObject::registerLanguageTool(m_tool);
        // The company's property mapping, read as the project import reads it before any page,
        // whatever test ran before in this process.
        ZefLanguageMap::reset();
        ZefLanguageMap::initMapTable();
        static int s_count = 0;
        m_file = EString::fromUtf8(::testing::TempDir() + "page_" + std::to_string(::getpid()) + "_" +
                                   std::to_string(++s_count) + ".q7p");
        m_db = EsDatabaseInterface::create(m_file);
        ASSERT_NE(m_db, DB_ID_NONE);
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
    }
    void TearDown() override
    {
        m_pages.clear();
        m_project.reset();
        EsDatabaseInterface::remove(m_db);
        if (m_tool) {
            ZefBaseObject::unregisterLanguageTool(m_tool);
            m_tool->release();
        }
        m_mapping.reset();
        ZefLanguageMap::reset();
        ZefLanguageMap::initMapTable();
    }

    // Project records (959 3 makes a macro project), then the header is written.
    void importProjectHeader(const Records& records)
    {
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            m_project->addEntry(e);
        }
        m_project->import(EFileName(L"x"));
    }

    // A page of the project made from its records and imported; owned by the test.
    ZefPage& importPage(const Records& records, bool expectImported = true)
    {
        m_pages.emplace_back(new ZefPage(m_project.get()));
        ZefPage& page = *m_pages.back();
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(page.addEntry(e)) << r.first;
        }
        EXPECT_EQ(page.import(m_project.get()), expectImported);
        return page;
    }

    // A form of the project (name, document type) drawn with one line from the origin to end.
    FormHandle createFormWithLine(const EString& name, unsigned char type, const EPoint& end)
    {
        DMTransactionHelper transaction(false);
        FormHandle form = DMForm::create(m_db, false, 2147483647);
        form.setProperty(EPropDescr(18000, 0), name);
        DMFormBase(form).setDocumentType(static_cast<char>(type));
        DmgLineHandle line = DmgLine::create(m_db, false, 2147483647);
        line.setStartPoint(EPoint(0.0, 0.0));
        line.setEndPoint(end);
        form.addMember(line, false, true);
        transaction.commit();
        return form;
    }

    nlohmann::json json() const { return Q7DatabaseFile::toJson(m_db); }

    std::vector<nlohmann::json> objects(const std::string& className) const
    {
        return objectsOfClass(json(), className);
    }
    nlohmann::json object(std::uint32_t id) const { return objectWithId(json(), id); }

    // The objects of a class that one object owns, in id order.
    std::vector<nlohmann::json> objectsOwnedBy(const std::string& className, std::uint32_t owner) const
    {
        std::vector<nlohmann::json> out;
        for (const auto& o : objects(className))
            if (o["owner"] == owner)
                out.push_back(o);
        return out;
    }

    DbDatabaseId m_db = DB_ID_NONE;
    EString m_file;
    std::unique_ptr<ZefProject> m_project;
    std::vector<std::unique_ptr<ZefPage>> m_pages;
    std::unique_ptr<SettingOverride> m_mapping;
    IV5LanguageTool* m_tool = nullptr;
};

} // namespace zefpage
