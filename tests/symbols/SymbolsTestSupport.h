#pragma once
// Shared set-up of the symbol tests: the company mapping lists of the fixture loaded into the
// settings tree for one test, and the paths of the fixture libraries.

#include "symbols/ZefSymbolMappingManager.h"

#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Store.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace symtest {

inline std::string fixture(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/symbols/" + name; }

inline std::wstring text(const EString& s) { return std::wstring(s); }

inline std::vector<std::wstring> assertTraces()
{
    std::vector<std::wstring> out;
    for (const EString& t : EHostLog::textsOf(EHostLogEntry::Kind::Assert))
        out.push_back(t);
    return out;
}

// Each test starts with the fixture's company lists over the default tree and an empty
// mapping manager, and leaves the default tree and no manager behind.
class SymbolSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ESettings::reset();
        std::string error;
        ASSERT_TRUE(ESettings::loadFile(fixture("mapping-settings.json"), &error)) << error;
        ZefSymbolMappingManager::deinit();
        EHostLog::clear();
    }
    void TearDown() override
    {
        ZefSymbolMappingManager::deinit();
        ESettings::reset();
    }
};

} // namespace symtest
