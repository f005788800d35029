#pragma once
// Shared set-up of the parts-management tests: the import interface as the host creates it,
// an empty parts database per test, catalogue files written into a file of this process, and
// readers of what the parts database holds.

#include "CatalogueBuilder.h"
#include "ImportInterface.h"
#include "ZefRecord.h"

#include "frame/ZefErrorManager.h"
#include "project/ProjectImport.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <services/PartsDatabase.h>
#include <v5import/IV5ZefImport.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace partstest {

// Properties as "id.index" -> text.
inline std::map<std::string, std::wstring> texts(const EPropertyList& list)
{
    std::map<std::string, std::wstring> out;
    for (const EPropertyList::Entry& e : list)
        out[e.first.toKey()] = e.second.getAsString();
    return out;
}

inline std::map<std::string, std::wstring> texts(const std::map<EPropDescr, EPropertyValue>& properties)
{
    std::map<std::string, std::wstring> out;
    for (const auto& [descr, value] : properties)
        out[descr.toKey()] = value.getAsString();
    return out;
}

inline std::vector<std::wstring> tags(const PartsArticle& article)
{
    std::vector<std::wstring> out;
    for (const PartsTemplate& t : article.templates)
        out.push_back(t.tag.getAsString());
    return out;
}

inline std::vector<std::wstring> partNumbers()
{
    std::vector<std::wstring> out;
    for (const PartsArticle& a : PartsDatabase::articles())
        out.push_back(a.partNumber);
    return out;
}

inline int countCalls(const std::string& operation)
{
    int n = 0;
    for (const PartsCall& call : PartsDatabase::calls())
        if (call.operation == operation)
            ++n;
    return n;
}

// The format "type-count-section".
inline zefcableartnumformat typeCountSection()
{
    zefcableartnumformat format;
    format.firstPart = 1;
    format.secondSeparator = L'-';
    format.secondPart = 2;
    format.thirdSeparator = L'-';
    format.thirdPart = 3;
    return format;
}

// One case of the import modes: the mode, whether the article exists before, the calls the
// parts management gets after the article test that starts every import, and the number of
// templates the article has afterwards (-1: there is no article).
struct ModeCase {
    const char* what;
    ZefArticleImportMode mode;
    bool existsBefore;
    std::vector<std::string> calls;
    int templates;
};

// Runs one mode case with import(mode) (first in the default mode when the article is to exist
// before) and checks the calls and the article of that part number.
template <class Import> void checkModeCase(const ModeCase& c, const std::wstring& partNumber, Import import)
{
    SCOPED_TRACE(c.what);
    PartsDatabase::reset();
    if (c.existsBefore) {
        ASSERT_TRUE(import(ZefArticleCreateAndUpdate));
    }
    PartsDatabase::resetCounts();
    ASSERT_TRUE(import(c.mode));
    std::vector<std::string> calls;
    for (const PartsCall& call : PartsDatabase::calls())
        calls.push_back(call.operation);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "articleExists");
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), c.calls);
    PartsArticle a;
    const bool exists = PartsDatabase::findArticle(partNumber, L"1", a);
    EXPECT_EQ(exists ? static_cast<int>(a.templates.size()) : -1, c.templates) << "templates are never doubled";
    // The first template replaces the article's templates; an update passes 0.
    bool firstSeen = false;
    for (const PartsCall& call : PartsDatabase::calls()) {
        if (call.operation == "updateArticle") {
            EXPECT_EQ(call.number, 0);
        }
        if (call.operation == "addTemplate") {
            EXPECT_EQ(call.firstTemplate, !firstSeen);
            firstSeen = true;
        }
    }
}

class PartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfModule::startModules();
        AfInterfaceManager::getInstance()->makeAllAvailable();
        Q7Faults::reset();
        PartsDatabase::reset();
        PartsDatabase::resetCounts();
        ZefErrorManager::getInstance()->clear();
        ProjectImport::s_fctDefLibraryIndex = 0;
        createImport();
        EHostLog::clear();
    }
    void TearDown() override
    {
        if (m_import)
            m_import->release();
        m_import = nullptr;
        Q7Faults::reset();
        AfInterfaceManager::getInstance()->makeAllAvailable();
        PartsDatabase::reset();
        ProjectImport::s_fctDefLibraryIndex = 0;
        std::remove(m_path.c_str());
    }

    // A new import interface object (it takes the language tool the host has now).
    void createImport()
    {
        if (m_import)
            m_import->release();
        m_import = importInterfaceByName();
        ASSERT_NE(m_import, nullptr);
    }

    EString writeCatalogue(const std::string& bytes)
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
        return EString::fromUtf8(m_path);
    }

    bool importCables(const std::string& bytes, ZefArticleImportMode mode = ZefArticleCreateAndUpdate,
                      const zefcableartnumformat& format = typeCountSection(), EProgress* progress = nullptr)
    {
        zefimportcabledata request;
        request.catalogueFile = writeCatalogue(bytes);
        request.importMode = mode;
        request.articleNumberFormat = format;
        request.progress = progress;
        return m_import->importCableDefinitions(request);
    }

    bool importPlugs(const std::string& bytes, ZefArticleImportMode mode = ZefArticleCreateAndUpdate,
                     EProgress* progress = nullptr)
    {
        zefimportplugdata request;
        request.catalogueFile = writeCatalogue(bytes);
        request.importMode = mode;
        request.progress = progress;
        return m_import->importPlugDefinitions(request);
    }

    // The article of that part number and variant "1" (an empty one, and a failure, when the
    // parts database does not hold it).
    static PartsArticle article(const std::wstring& partNumber)
    {
        PartsArticle a;
        EXPECT_TRUE(PartsDatabase::findArticle(partNumber, L"1", a)) << EString(partNumber).toUtf8();
        return a;
    }

    static std::vector<EString> messages() { return EHostLog::textsOf(EHostLogEntry::Kind::Message); }

    IV5ZefImport* m_import = nullptr;
    // One file per process: ctest runs the tests of a program in parallel processes.
    std::string m_path = ::testing::TempDir() + "parts_catalogue_" + std::to_string(::getpid()) + ".bin";
};

} // namespace partstest
