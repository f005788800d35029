// A host property number written at its site (EPropDescr(20435, 0)) says what it is: a comment
// names the property where it is written. A number that more than one file writes is a named
// constant of frame/ZefPropertyId.h instead, and a number one file writes more often is best a
// named constant of that file.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// How many lines above a site its comment may stand (a comment above an if and its condition).
constexpr std::size_t kCommentReach = 6;

// The property numbers written as numbers at a line of code (what stands before a "//" comment).
std::vector<std::string> writtenNumbers(const std::string& line)
{
    static const std::regex pattern(R"(\bEPropDescr\(\s*(\d+)\s*,)");
    const std::string code = line.substr(0, line.find("//"));
    std::vector<std::string> numbers;
    for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
        numbers.push_back((*it)[1]);
    return numbers;
}

// The numbers written at line `at` of the lines that no comment explains: the line has no comment
// of its own and no comment of the lines just above names the number.
std::vector<std::string> unexplainedNumbers(const std::vector<std::string>& lines, std::size_t at)
{
    std::vector<std::string> result;
    if (lines[at].find("//") != std::string::npos)
        return result;
    for (const std::string& number : writtenNumbers(lines[at])) {
        const std::regex named("\\b" + number + "\\b");
        bool explained = false;
        for (std::size_t i = at >= kCommentReach ? at - kCommentReach : 0; i < at && !explained; ++i) {
            const std::size_t comment = lines[i].find("//");
            explained = comment != std::string::npos && std::regex_search(lines[i].substr(comment), named);
        }
        if (!explained)
            result.push_back(number);
    }
    return result;
}

TEST(PropertyIds, ACommentAtTheSiteOrJustAboveExplainsAWrittenNumber)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines; // the last line is the site
        std::vector<std::string> unexplained;
    };
    const Case cases[] = {
        {"no comment", {"    int a = 0;", "    h.setProperty(EPropDescr(20435, 0), 1);"}, {"20435"}},
        {"a comment on the line", {"    h.setProperty(EPropDescr(20435, 0), 1); // the mark"}, {}},
        {"a comment above that names it", {"    // 20435: the mark", "    h.setProperty(EPropDescr(20435, 0), 1);"}, {}},
        {"a comment above that names another number",
         {"    // 20436: the mark", "    h.setProperty(EPropDescr(20435, 0), 1);"},
         {"20435"}},
        {"a comment that names a longer number",
         {"    // 204350", "    h.setProperty(EPropDescr(20435, 0), 1);"},
         {"20435"}},
        {"the number in code above, not in a comment",
         {"    x = 20435;", "    h.setProperty(EPropDescr(20435, 0), 1);"},
         {"20435"}},
        {"a comment further above than it reaches",
         {"    // 20435: the mark", "    a();", "    b();", "    c();", "    d();", "    e();", "    f();",
          "    h.setProperty(EPropDescr(20435, 0), 1);"},
         {"20435"}},
        {"a comment at the edge of its reach",
         {"    // 20435: the mark", "    a();", "    b();", "    c();", "    d();", "    e();",
          "    h.setProperty(EPropDescr(20435, 0), 1);"},
         {}},
        {"two numbers, one named",
         {"    // 20851: the flag", "    f(EPropDescr(20851, 0), EPropDescr(20853, 0));"},
         {"20853"}},
        {"a named constant", {"    h.setProperty(EPropDescr(kComposedCable, 0), true);"}, {}},
        {"the number in a comment only", {"    // EPropDescr(20435, 0) is written elsewhere"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unexplainedNumbers(c.lines, c.lines.size() - 1), c.unexplained);
    }
}

// Each number written at a site, with the files that write it.
std::map<std::string, std::set<std::string>> filesByWrittenNumber(int& files)
{
    std::map<std::string, std::set<std::string>> result;
    files = forEachModuleSource([&result](const std::string& file, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            for (const std::string& number : writtenNumbers(line))
                result[number].insert(file);
    });
    return result;
}

TEST(PropertyIds, EveryNumberWrittenAtASiteIsExplainedThere)
{
    const int files = forEachModuleSource([](const std::string& file, const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (const std::string& number : unexplainedNumbers(lines, i))
                ADD_FAILURE() << file << ":" << i + 1 << ": property " << number
                              << " without a comment that says what it holds: " << lines[i];
    });
    EXPECT_GT(files, 100); // the sources were found
}

TEST(PropertyIds, NoNumberIsWrittenInTwoFiles)
{
    int files = 0;
    const std::map<std::string, std::set<std::string>> found = filesByWrittenNumber(files);
    EXPECT_GT(files, 100);       // the sources were found
    EXPECT_FALSE(found.empty()); // the sites were found
    for (const auto& entry : found) {
        if (entry.second.size() < 2)
            continue;
        std::string names;
        for (const std::string& file : entry.second)
            names += " " + file;
        ADD_FAILURE() << "property " << entry.first << " is written as a number in" << names
                      << ": it is a named constant of frame/ZefPropertyId.h";
    }
}

} // namespace
