// The global name parsers of an import, one row each, through q7host. The old project P (in
// tests/fixtures/project/name-parsers) names one object of every kind in a structure whose pages
// hold a plant and whose device tags a location; the macro M names the same objects and is
// imported into the project made from E. Each row looks at the object its parser reads:
// - in P, imported first, its full name is what P's formats and P's plant or location make of it
//   (a parser the project import left out would read it as the library builds it);
// - in M, imported after P on the same command line, it is what it is when q7host imports M alone
//   (a parser the operation did not put back would read it with P's formats).
// Each row names its parser as the name-parser table does, and the table holds it. The
// distributor parser has no row: the name format a project gives it (the name parts) and the
// separators it takes are those it is built with, so no name shows what it was given.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include "project/ZefNameParserTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kFolder = fs::path(ZEF_FIXTURE_DIR) / "project" / "name-parsers";

// A name as (property, value) pairs: the full name of a function, a box or an interruption
// point, or the name of a page.
using Name = std::vector<std::pair<std::string, std::string>>;

Name fullNameOf(const nlohmann::json& object)
{
    Name name;
    if (object.contains("fullName"))
        for (const nlohmann::json& part : object["fullName"])
            name.emplace_back(part["prop"].get<std::string>(), part["value"].get<std::string>());
    if (object.contains("name") && object["name"].is_array())
        for (const nlohmann::json& part : object["name"])
            name.emplace_back(std::to_string(part[0].get<int>()) + ".0", part[1].get<std::string>());
    return name;
}

// Which object a row looks at: its class, and the text its visible name begins with or its
// function definition ("" for any).
struct Selector {
    const char* objectClass;
    const char* visible;
    const char* definition;
};

bool isObject(const nlohmann::json& object, const Selector& selector)
{
    if (object.value("class", std::string()) != selector.objectClass)
        return false;
    if (*selector.definition && object.value("fctDefTag", std::string()) != selector.definition)
        return false;
    if (!*selector.visible)
        return true;
    return object.contains("visibleName") && !object["visibleName"].empty() &&
           object["visibleName"][0].value("value", std::string()) == selector.visible;
}

// The last object the selector takes in the database, or null.
const nlohmann::json* findObject(const nlohmann::json& db, const Selector& selector)
{
    const nlohmann::json* found = nullptr;
    for (const nlohmann::json& object : db["objects"])
        if (isObject(object, selector))
            found = &object;
    return found;
}

const nlohmann::json* findObjectById(const nlohmann::json& db, int id)
{
    for (const nlohmann::json& object : db["objects"])
        if (object.value("id", 0) == id)
            return &object;
    return nullptr;
}

nlohmann::json readDatabase(const fs::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

struct Row {
    const char* parser; // as the name-parser table names it
    Selector object;    // the object the parser names (the last one the selector takes)
    Name inP;           // its full name in P
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> s_rows = {
        {"s_pageNameParser", {"DMPage", "", ""}, {{"11012.0", "1"}, {"1100.0", "P1"}}},
        {"s_deviceTagParser", {"DMFunction", "K1", ""}, {{"20012.0", "K1"}, {"1200.0", "L1"}}},
        {"s_boxDeviceTagParser", {"DMFunction", "A1", ""}, {{"20012.0", "A1"}, {"1200.0", "L1"}}},
        {"s_fluidDeviceTagParser", {"DMFunction", "V1", ""}, {{"20012.0", "V1"}, {"1200.0", "L1"}}},
        // P's location boxes name a location only: "=P2+L2" does not fit.
        {"s_locationBoxNameParser", {"DMLocationBox", "", ""}, {}},
        // The cable takes no location here, but P's name format, which the library's lacks.
        {"s_cableNameParser", {"DMFunction", "", "300.1.1"}, {{"20012.0", "W1"}}},
        {"s_terminalNameParser", {"DMFunction", "X1", ""}, {{"20012.0", "X1"}, {"1200.0", "L1"}}},
        {"s_ipNameParser", {"DMInterruptionPoint", "POT", ""}, {{"20012.0", "POT"}, {"1200.0", "L1"}}},
    };
    return s_rows;
}

// What the runs wrote: P imported first, M after it, and M alone; each run's target project is
// made from E in a run of its own before.
struct Runs {
    nlohmann::json p;
    nlohmann::json mAfterP;
    nlohmann::json mAlone;
};

const Runs& runs()
{
    static const Runs s_runs = [] {
        const fs::path dir = freshWorkDir("name_parsers_", "runs");
        for (const char* run : {"together", "alone"}) {
            const fs::path out = dir / run;
            const HostRun target =
                runQ7Host({"import-project", (kFolder / "E.ZEF").string(), "--target", (out / "T.q7p").string()},
                          (dir / (std::string(run) + "_target")).string());
            EXPECT_EQ(target.status, 0) << target.out << target.err;
        }
        const std::vector<std::string> macro = {"import-macro", (kFolder / "M.M1").string(), "--target"};
        std::vector<std::string> together = {"import-project", (kFolder / "P.ZEF").string(), "--target",
                                             (dir / "together" / "P.q7p").string()};
        together.insert(together.end(), macro.begin(), macro.end());
        together.insert(together.end(),
                        {(dir / "together" / "T.q7p").string(), "--macro-file", (dir / "together" / "M.M1").string()});
        std::vector<std::string> alone = macro;
        alone.insert(alone.end(),
                     {(dir / "alone" / "T.q7p").string(), "--macro-file", (dir / "alone" / "M.M1").string()});
        const HostRun second = runQ7Host(together, (dir / "together").string());
        const HostRun single = runQ7Host(alone, (dir / "alone").string());
        EXPECT_EQ(second.status, 0) << second.out << second.err;
        EXPECT_EQ(single.status, 0) << single.out << single.err;
        Runs result{readDatabase(dir / "together" / "P.q7p"), readDatabase(dir / "together" / "T.q7p"),
                    readDatabase(dir / "alone" / "T.q7p")};
        return result;
    }();
    return s_runs;
}

std::string text(const Name& name)
{
    std::string out;
    for (const auto& [prop, value] : name)
        out += prop + "=" + value + " ";
    return out;
}

} // namespace

class NameParsersHost : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NameParsersHost, TheProjectSetsTheParserAndTheOperationPutsItBack)
{
    const Row& row = rows()[GetParam()];
    SCOPED_TRACE(row.parser);

    const std::string parser = row.parser;
    bool inTable = false;
    for (std::size_t i = 0; i < g_zefNameParserTableSize; ++i)
        inTable = inTable || std::wstring(g_zefNameParserTable[i].name) == std::wstring(parser.begin(), parser.end());
    EXPECT_TRUE(inTable) << "the name-parser table has no row " << parser;

    const Runs& result = runs();
    const nlohmann::json* inP = findObject(result.p, row.object);
    ASSERT_NE(inP, nullptr) << "P has no such " << row.object.objectClass;
    EXPECT_EQ(fullNameOf(*inP), row.inP) << "P's name: " << text(fullNameOf(*inP)) << "\nexpected: " << text(row.inP);

    const nlohmann::json* alone = findObject(result.mAlone, row.object);
    ASSERT_NE(alone, nullptr) << "M alone has no such " << row.object.objectClass;
    const nlohmann::json* afterP = findObjectById(result.mAfterP, alone->value("id", 0));
    ASSERT_NE(afterP, nullptr) << "M after P has no object " << alone->value("id", 0);
    EXPECT_EQ(*afterP, *alone) << "after P:\n" << afterP->dump(1) << "\nalone:\n" << alone->dump(1);
}

INSTANTIATE_TEST_SUITE_P(EveryGlobalNameParser, NameParsersHost, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(rows()[info.param].parser);
                         });
