#pragma once
// Shared set-up of the model-store tests: a fresh store, no armed faults, an empty host log.

#include <attrlib/DMPropertyDefTable.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/Q7DatabaseFile.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Q7Store::instance().reset();
        Q7Faults::reset();
        EHostLog::clear();
        DMPropertyDefTable::setAvailable(true);
    }
    void TearDown() override
    {
        Q7Store::instance().reset();
        Q7Faults::reset();
    }

    static DbDatabaseId newProject(const char* name = "p")
    {
        return Q7Store::instance().createDatabase("project", EString::fromUtf8(name),
                                                  EString::fromUtf8(std::string("/tmp/") + name + ".q7p"));
    }

    // The objects of a database as its file shows them.
    static nlohmann::json objectsOf(DbDatabaseId db) { return Q7DatabaseFile::toJson(db)["objects"]; }

    // Text of property (20010, 0) of every object in the file, in object order ("-" when absent).
    static std::vector<std::string> tagsOf(DbDatabaseId db)
    {
        std::vector<std::string> out;
        for (const auto& o : objectsOf(db)) {
            const auto& p = o["properties"];
            out.push_back(p.contains("20010.0") ? p["20010.0"].get<std::string>() : "-");
        }
        return out;
    }
};
