// The module raises and fills its messages by the names of frame/ZefMessageId.h, and the compiler
// holds every call of the module's own functions to it (MessageTypesTest shows that a bare number,
// a bare severity or another count of values does not compile). What the compiler does not see is
// held here: the host's functions that take a plain number of a text are called in one wrapper
// each, a name is made from a number only where the number is checked, and no text is filled by
// hand beside the one fill of ZefErrorManager.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

// The code of the lines with comments and the contents of string and character literals blanked
// (each keeps its length and line ends, so that positions keep their lines).
std::string codeOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    std::string code = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = Line;
            else if (c == '/' && next == '*')
                state = Block;
            else if (c == '"')
                state = String;
            else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))
                state = Char; // not a digit separator
            if (state == Line || state == Block)
                code[i] = ' ';
            continue;
        case Line:
            if (c == '\n')
                state = Code;
            else
                code[i] = ' ';
            continue;
        case Block:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        case String:
        case Char:
            if (c == '\\') {
                code[i] = ' ';
                if (next != '\n')
                    code[++i] = ' ';
            } else if (c == (state == String ? '"' : '\'')) {
                state = Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        }
    }
    return code;
}

// A rule: what the pattern finds stands in the files named only.
struct OneHome {
    const char* what;
    const char* pattern;
    bool inLiterals;                // found in the line as written (a text's placeholder); else in the code alone
    std::vector<std::string> files; // below zefimport/
};

const std::vector<OneHome> kHomes = {
    {"the host's text of a number (EString::loadResString), read in the one fill",
     R"(\bloadResString\s*\()",
     false,
     {"frame/ZefErrorManager.cpp"}},
    {"the host's registration of an entry of a project's message list, made by ProjectEntryRegistration",
     R"(\bEsMessageRegistrator\s*<)",
     false,
     {"operations/Module.cpp"}},
    {"a name of a text made from a number, where the number is checked",
     R"(\bZef(TextNumber|ToldText)\s*<[^;<>]*>\s*[({])",
     false,
     {"frame/ZefTextNumber.h", "frame/ZefMessageId.cpp", "frame/ZefNotConverted.h", "frame/ZefUnmappedValues.cpp"}},
    {"a numbered placeholder of a text filled (\"%1!s!\", \"%1\"), in the one fill",
     R"(\b(replaceSubstr|replaceFirst)\s*\(\s*L"%[1-9])",
     true,
     {"frame/ZefErrorManager.cpp"}},
};

// "file:line: the line" for each line the rule finds; comments are not looked at.
std::vector<std::string> found(const OneHome& rule, const std::string& file, const std::vector<std::string>& lines)
{
    const std::regex pattern(rule.pattern);
    const std::string code = codeOf(lines);
    std::vector<std::string> hits;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t end = code.find('\n', begin);
        const std::string codeLine = code.substr(begin, end - begin);
        begin = end + 1;
        if (codeLine.find_first_not_of(" \t") == std::string::npos)
            continue; // a comment
        if (std::regex_search(rule.inLiterals ? lines[i] : codeLine, pattern))
            hits.push_back(file + ":" + std::to_string(i + 1) + ": " + lines[i]);
    }
    return hits;
}

TEST(MessageIds, EachRuleFindsWhatItNames)
{
    struct Case {
        std::size_t rule;
        const char* line;
        bool found;
    };
    const Case cases[] = {
        {0, "    EString text = EString::loadResString(1048, L\"ZefImport\");", true},
        {0, "    text = EString::loadResString(static_cast<unsigned>(message), L\"ZefImport\");", true},
        {0, "    // EString::loadResString(1048) is read in the fill", false},
        {0, "    trace(L\"loadResString(1048)\");", false},
        {1, "EsMessageRegistrator<EsMessage> s_message1(L\"ZefImport\", 501, 18, 1, 1, 717, -1, -1);", true},
        {1, "ProjectEntryRegistration s_message1(ZefMessageId::ProjectList::ObjectNotConverted, 1);", false},
        {2, "    errors->outputMessage(ZefTextNumber<1>(588), ZefSeverity::Error, name);", true},
        {2, "    return ZefTextNumber<2>{number};", true},
        {2, "    ZefMessages::tell(ZefToldText<1, ZefTold::Error>(588), name);", true},
        {2, "    constexpr ZefToldText<1, ZefTold::Error> ImportOfPartFailed{ImportFailed.number};", false},
        {2, "    ZefTextNumber<3> refusal = kKindTexts[0].refusal;", false},
        {2, "    void beginPart(ZefTextNumber<1> title, int neededSteps = 100);", false},
        {3, "    text.replaceSubstr(L\"%1!s!\", name, true, false);", true},
        {3, "    text.replaceSubstr(L\"%2!s!\", EString::number(now));", true},
        {3, "    title.replaceSubstr(L\"%1\", name);", true},
        {3, "    text.replaceFirst(L\"%3!s!\", name);", true},
        {3, "    name.replaceSubstr(L\" \", L\"_\");", false},
        {3, "    // text.replaceSubstr(L\"%1!s!\", name) is the fill's", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(found(kHomes[c.rule], "File.cpp", {c.line}).size(), c.found ? 1u : 0u);
    }
}

TEST(MessageIds, WhatTheCompilerDoesNotSeeStandsInItsOneHome)
{
    const int files = forEachModuleSource([](const std::string& file, const std::vector<std::string>& lines) {
        for (const OneHome& rule : kHomes) {
            if (std::find(rule.files.begin(), rule.files.end(), file) != rule.files.end())
                continue;
            for (const std::string& hit : found(rule, file, lines))
                ADD_FAILURE() << hit << "\n  " << rule.what;
        }
    });
    EXPECT_GT(files, 100); // the sources were found
}

TEST(MessageIds, EachHomeHoldsWhatItIsTheHomeOf)
{
    // A rule whose home no longer holds what it names guards nothing: the home is named anew.
    for (const OneHome& rule : kHomes) {
        SCOPED_TRACE(rule.what);
        int hits = 0;
        forEachModuleSource([&](const std::string& file, const std::vector<std::string>& lines) {
            if (std::find(rule.files.begin(), rule.files.end(), file) != rule.files.end())
                hits += static_cast<int>(found(rule, file, lines).size());
        });
        EXPECT_GT(hits, 0);
    }
}

} // namespace
