// The module speaks host, not store: its sources call the typed host operations of the handles
// and never the stand-in store's raw fields (setField("name", …)), its JSON values or the store
// itself. A real host has no such fields, so code that used them would not run there.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <regex>
#include <string>

namespace {

// What gives raw store access away: a field accessor named by a text, the field accessors that
// only the store has (record readers have getField/getFieldInt/getFieldDouble by number), and
// the store's own classes and values.
const std::regex& rawStoreAccess()
{
    static const std::regex pattern(
        R"(Field[A-Za-z]*\s*\(\s*L?")"
        R"(|\b(setField|setFieldText|getFieldText|setFieldInt|setFieldBool|getFieldBool|setFieldDouble)"
        R"(|setFieldPoints?|getFieldPoints?|setFieldLink|getFieldLinks?|addFieldLink|removeFieldLink)"
        R"(|hasField|removeField|findField)\s*\()"
        R"(|\b(Q7Store|Q7Fields|Q7ClassRegistry|Q7DatabaseFile|nlohmann)\b)");
    return pattern;
}

bool isRawStoreAccess(const std::string& line) { return std::regex_search(line, rawStoreAccess()); }

TEST(HostOperationsOnly, ThePatternTellsStoreAccessFromRecordFields)
{
    struct Case {
        const char* line;
        bool raw;
    };
    const Case cases[] = {
        {"m_hPage.setField(\"name\", elements);", true},
        {"hText.setFieldInt(\"languageMode\", 1);", true},
        {"hFrame.getFieldBool(\"ladderDirection\", true)", true},
        {"form.getFieldInt(L\"documentType\")", true},
        {"page.setFieldText(key, text);", true},
        {"for (std::uint32_t id : Q7Store::instance().objectIds(db))", true},
        {"nlohmann::json elements = nlohmann::json::array();", true},
        {"const int n = entry.getFieldInt(4);", false},
        {"convV5LanguageToQ7Language(entry.getField(2), description);", false},
        {"const double d = entry.getFieldDouble(i);", false},
        {"void setFieldSeparator(wchar_t separator) { m_cSeparator = separator; }", false},
        {"m_hPage.setName(name);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(isRawStoreAccess(c.line), c.raw);
    }
}

TEST(HostOperationsOnly, ModuleSourcesUseNoRawStoreAccess)
{
    const ModuleSourceLines found = moduleSourceLinesWhere(isRawStoreAccess);
    EXPECT_GT(found.files, 100); // the sources were found
    for (const std::string& hit : found.hits)
        ADD_FAILURE() << "raw store access: " << hit;
}

} // namespace
