// The settings the module reads have one home (frame/ZefSettingKeys.h), and q7host checks a
// user's settings file against the same keys: every key the module reads is in the default tree
// (platform/config/*.json) or in q7host's list of the settings the import reads besides the tree
// (kSettingsReadBesidesTheTree in host/HostSettingsFile.cpp, read here as text: q7host includes
// no header of the module), and every key of that list is one the module reads (the stand-in
// reads its own settings, "STATION.Q7Host.*", from the default tree only).

#include "FileBytes.h"
#include "ModuleSources.h"

#include "frame/ZefSettingKeys.h"

#include <corekit/EString.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A key, or every key below a node ("COMPANY.ZefImport.SymbolMapping." with its dot).
struct Key {
    std::string name;
    bool below;
};

// Whether the key (or every key below it) is one that `known` names: the same key, or one below
// the node `known` stands for.
bool covers(const Key& known, const Key& key)
{
    if (!known.below)
        return !key.below && key.name == known.name;
    return startsWith(key.name, known.name) && (key.below || key.name.size() > known.name.size());
}

// The keys the module reads, from its table.
std::vector<Key> moduleKeys()
{
    std::vector<Key> keys;
    for (const ZefSettingKeys::ReadSetting& row : ZefSettingKeys::kReadSettings) {
        const std::string node = EString(row.node).toUtf8();
        if (!row.name)
            keys.push_back({node, false});
        else if (EString(row.name) == EString(ZefSettingKeys::kEveryName))
            keys.push_back({node + ".", true});
        else
            keys.push_back({node + "." + EString(row.name).toUtf8(), false});
    }
    return keys;
}

// q7host's list of the settings the import reads besides the default tree (a name ending in "."
// stands for every key below it).
std::vector<Key> q7hostKeys()
{
    const std::string source = readWholeFile(fs::path(ZEF_SOURCE_DIR) / "host/HostSettingsFile.cpp");
    const std::size_t begin = source.find("kSettingsReadBesidesTheTree[] = {");
    const std::size_t end = source.find("};", begin);
    EXPECT_NE(begin, std::string::npos) << "q7host's list was not found";
    std::vector<Key> keys;
    if (begin == std::string::npos || end == std::string::npos)
        return keys;
    const std::string block = source.substr(begin, end - begin);
    static const std::regex kRow(R"re(\{"([^"]+)", ESettings::Type\w+\})re");
    for (std::sregex_iterator it(block.begin(), block.end(), kRow), last; it != last; ++it) {
        const std::string name = (*it)[1].str();
        keys.push_back({name, name.back() == '.'});
    }
    return keys;
}

// The keys of the default tree: the top-level names of platform/config/*.json.
std::vector<Key> defaultTreeKeys()
{
    std::vector<Key> keys;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEF_SOURCE_DIR) / "platform" / "config")) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        for (auto member = tree.begin(); tree.is_object() && member != tree.end(); ++member)
            if (!startsWith(member.key(), "#"))
                keys.push_back({member.key(), false});
    }
    return keys;
}

std::string shown(const Key& key) { return key.below ? key.name + "…" : key.name; }

bool anyCovers(const std::vector<Key>& known, const Key& key)
{
    for (const Key& k : known)
        if (covers(k, key))
            return true;
    return false;
}

TEST(SettingKeys, TheRuleTellsAKeyBelowANodeFromAnother)
{
    struct Case {
        Key known;
        Key key;
        bool covered;
    };
    const Case cases[] = {
        {{"A.B.C", false}, {"A.B.C", false}, true}, {{"A.B.C", false}, {"A.B.CD", false}, false},
        {{"A.B.", true}, {"A.B.C", false}, true},   {{"A.B.", true}, {"A.B.C.", true}, true},
        {{"A.B.", true}, {"A.B.", true}, true},     {{"A.B.", true}, {"A.B.", false}, false},
        {{"A.B.", true}, {"A.BC", false}, false},   {{"A.B.C", false}, {"A.B.C.", true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.known) + " / " + shown(c.key));
        EXPECT_EQ(covers(c.known, c.key), c.covered);
    }
}

TEST(SettingKeys, EveryKeyTheModuleReadsIsInTheDefaultTreeOrInQ7hostsList)
{
    const std::vector<Key> tree = defaultTreeKeys();
    const std::vector<Key> listed = q7hostKeys();
    const std::vector<Key> read = moduleKeys();
    ASSERT_GT(tree.size(), 5u);
    ASSERT_GT(listed.size(), 10u);
    ASSERT_GT(read.size(), 20u);
    for (const Key& key : read)
        EXPECT_TRUE(anyCovers(tree, key) || anyCovers(listed, key))
            << shown(key) << ": the module reads it, but q7host would warn that nothing reads it";
}

TEST(SettingKeys, EveryKeyOfQ7hostsListIsReadByTheModule)
{
    const std::vector<Key> read = moduleKeys();
    const std::vector<Key> listed = q7hostKeys();
    ASSERT_GT(listed.size(), 10u);
    for (const Key& entry : listed) {
        // A node of q7host's list is read when the module reads any key below it.
        bool isRead = anyCovers(read, entry);
        for (const Key& key : read)
            isRead = isRead || covers(entry, key);
        EXPECT_TRUE(isRead) << shown(entry) << ": q7host takes it as a setting of the import, but the module reads no "
                            << "such key";
    }
}

TEST(SettingKeys, EveryKeyOfTheHomeIsInItsTableOfReadSettings)
{
    const std::string header = readWholeFile(fs::path(ZEF_SOURCE_DIR) / "zefimport/frame/ZefSettingKeys.h");
    static const std::regex kLiteral(R"re(L"((USER|COMPANY|STATION)\.[^"]+)")re");
    std::set<std::string> nodes;
    for (const ZefSettingKeys::ReadSetting& row : ZefSettingKeys::kReadSettings)
        nodes.insert(EString(row.node).toUtf8());
    int literals = 0;
    for (std::sregex_iterator it(header.begin(), header.end(), kLiteral), last; it != last; ++it) {
        ++literals;
        EXPECT_TRUE(nodes.count((*it)[1].str())) << (*it)[1].str() << " has no row in kReadSettings";
    }
    EXPECT_GT(literals, 20);
}

TEST(SettingKeys, NoSourceOfTheModuleWritesAKeyOfItsOwn)
{
    static const std::regex kKey(R"re(L"(USER|COMPANY|STATION)\.[A-Za-z])re");
    ModuleSourceLines found =
        moduleSourceLinesWhere([](const std::string& line) { return std::regex_search(line, kKey); });
    EXPECT_GT(found.files, 100);
    for (const std::string& hit : found.hits)
        if (!startsWith(hit, "frame/ZefSettingKeys.h:"))
            ADD_FAILURE() << "a settings key outside frame/ZefSettingKeys.h: " << hit;
}

} // namespace
