// The module raises and fills its messages by the names of frame/ZefMessageId.h: no function that
// takes the number of a text of the module (or of an entry of a project's message list) is given
// a bare number. A search for a message then finds its name, not the records and properties of
// the same number.

#include <gtest/gtest.h>

#include "ModuleSources.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

// A function that takes a message number, and which of its arguments are message numbers.
struct NumberTaker {
    const char* name; // the function as the call names it
    bool variable;    // a variable's name stands between the name and the parenthesis
    std::vector<std::size_t> arguments;
};

const std::vector<NumberTaker> kTakers = {
    {"outputMessage", false, {0}},
    {"outputFileProblem", false, {0}},
    {"outputNumberedMessage", false, {0}},
    {"ZefErrorManager::text", false, {0}},
    {"loadResString", false, {0}},
    {"ZefOperationProgress::title", false, {0}},
    {"getTitle", false, {0}},
    {"beginPart", false, {0}},
    {"fill", false, {0}},
    {"numbered", false, {0}},
    {"fail", false, {0}},
    {"resourceText", false, {0}},
    {"reportFileProblem", false, {0}},
    {"reportUnreadable", false, {2}},
    {"tellNotConverted", false, {0}},
    {"outputNamesText", false, {0}},
    {"writeErrorMessage", false, {2}},
    {"startComponentOnDocument", false, {4}},
    {"addMessage", false, {0}},
    // the text, the group and the number of an entry of a project's message list
    {"EsMessageRegistrator<EsMessage>", true, {1, 2, 3}},
};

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

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The arguments of the call whose opening parenthesis stands at `open`, split at the commas
// outside brackets; none when the call does not close.
std::vector<std::string> argumentsAt(const std::string& code, std::size_t open)
{
    std::vector<std::string> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']')
            --depth;
        if ((c == ',' && depth == 1) || depth == 0) {
            arguments.push_back(trimmed(code.substr(start, i - start)));
            start = i + 1;
        }
        if (depth == 0)
            return arguments;
    }
    return {};
}

// The values an argument may give: both results of a choice "c ? a : b", else the argument.
std::vector<std::string> valuesOf(const std::string& argument)
{
    const std::size_t question = argument.find('?');
    const std::size_t colon = argument.rfind(':');
    if (question == std::string::npos || colon == std::string::npos || colon < question ||
        argument.compare(colon - 1, 2, "::") == 0 || argument.compare(colon, 2, "::") == 0)
        return {argument};
    return {trimmed(argument.substr(question + 1, colon - question - 1)), trimmed(argument.substr(colon + 1))};
}

bool isBareNumber(const std::string& value)
{
    static const std::regex number(R"(^(static_cast<[\w: ]+>\()?\s*\d+[uUlL]*\s*\)?$)");
    return std::regex_match(value, number);
}

bool isNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t skipBlanks(const std::string& code, std::size_t at)
{
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
        ++at;
    return at;
}

// The position of the opening parenthesis of the call of `taker` whose name starts at `at`, or
// npos when no call of it starts there.
std::size_t callAt(const std::string& code, std::size_t at, const NumberTaker& taker)
{
    const std::string name = taker.name;
    if (code.compare(at, name.size(), name) != 0 || (at > 0 && isNamePart(code[at - 1])))
        return std::string::npos;
    std::size_t next = at + name.size();
    if (next < code.size() && isNamePart(code[next]) && !taker.variable)
        return std::string::npos;
    next = skipBlanks(code, next);
    if (taker.variable) {
        const std::size_t variable = next;
        while (next < code.size() && isNamePart(code[next]))
            ++next;
        if (next == variable)
            return std::string::npos;
        next = skipBlanks(code, next);
    }
    return next < code.size() && code[next] == '(' ? next : std::string::npos;
}

// "file:line: the line" for each call of a number taker that is given a bare number.
std::vector<std::string> bareNumbers(const std::string& file, const std::vector<std::string>& lines)
{
    const std::string code = codeOf(lines);
    std::vector<std::string> hits;
    for (const NumberTaker& taker : kTakers) {
        for (std::size_t at = code.find(taker.name); at != std::string::npos; at = code.find(taker.name, at + 1)) {
            const std::size_t open = callAt(code, at, taker);
            if (open == std::string::npos)
                continue;
            const std::vector<std::string> arguments = argumentsAt(code, open);
            for (std::size_t index : taker.arguments) {
                if (index >= arguments.size())
                    continue;
                for (const std::string& value : valuesOf(arguments[index])) {
                    if (!isBareNumber(value))
                        continue;
                    const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n');
                    hits.push_back(file + ":" + std::to_string(line + 1) + ": " +
                                   lines[static_cast<std::size_t>(line)]);
                }
            }
        }
    }
    return hits;
}

TEST(MessageIds, ABareNumberGivenToAFunctionThatTakesAMessageNumberIsFound)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::size_t found;
    };
    const Case cases[] = {
        {"a number", {"    ZefErrorManager::getInstance()->outputMessage(588, 4, name);"}, 1},
        {"a name", {"    ZefErrorManager::getInstance()->outputMessage(ZefMessageId::FileNotFound, 4, name);"}, 0},
        {"a number of a filled text", {"    return ZefErrorManager::text(1182, {place});"}, 1},
        {"a number of a loaded text", {"    EString text = EString::loadResString(1048, L\"ZefImport\");"}, 1},
        {"a number as unsigned", {"    text = EString::loadResString(static_cast<unsigned>(504), L\"ZefImport\");"}, 1},
        {"a computed number", {"    text = EString::loadResString(static_cast<unsigned>(message), L\"ZefImport\");"}, 0},
        {"both numbers of a choice",
         {"    errors->outputMessage(designations < 3 ? 589 : 590, ZefErrorManager::SeverityError,", "        a, b);"},
         2},
        {"one number of a choice",
         {"    errors->outputMessage(whole ? ZefMessageId::NumberFieldBeyondRange : 1110, 1, a);"},
         1},
        {"names in a choice with a number in its condition",
         {"    errors->outputMessage(n < 3 ? ZefMessageId::ContactorFewerDesignations : "
          "ZefMessageId::ContactorMoreDesignations, 4, a, b);"},
         0},
        {"the number on the next line",
         {"    ZefErrorManager::getInstance()->outputMessage(", "        1080, 2, name);"},
         1},
        {"a progress title", {"    progress.beginPart(506);"}, 1},
        {"a progress part by its share", {"    progress.beginPart(33.3, m_sPartTitle);"}, 0},
        {"the text of a symbol error, third", {"    writeErrorMessage(15200, m_iCurrentVariantNumber, 2007);"}, 1},
        {"the list of a symbol error alone",
         {"    writeErrorMessage(15200, m_iCurrentVariantNumber, ZefMessageId::SymbolErrorNoVariant0);"},
         0},
        {"an entry of a project's message list",
         {"    ZefProjectMessageManager::getInstance()->addMessage(9, text, a, b);"},
         1},
        {"a registration of a project message",
         {"EsMessageRegistrator<EsMessage> s_message1(L\"ZefImport\", 501, 18, 1, 1, 717, -1, -1);"},
         3},
        {"the text skipped before a document",
         {"    return start(doc, id, entry, [this]() { return f(m_head); }, 1071, r);"},
         0},
        {"a skipped component's text",
         {"    return m.startComponentOnDocument(doc, id, entry, [this]() { return f(m_head); }, 1071, r);"},
         1},
        {"a number in a comment", {"    // outputMessage(588, 4, name) is told once"}, 0},
        {"a number in a string", {"    trace(L\"outputMessage(588, 4)\");"}, 0},
        {"a record's text by its record number", {"    return text(920001);"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bareNumbers("File.cpp", c.lines).size(), c.found);
    }
}

TEST(MessageIds, NoMessageIsRaisedOrFilledByABareNumber)
{
    const int files = forEachModuleSource([](const std::string& file, const std::vector<std::string>& lines) {
        for (const std::string& hit : bareNumbers(file, lines))
            ADD_FAILURE() << hit << "\n  a message number is a name of frame/ZefMessageId.h";
    });
    EXPECT_GT(files, 100); // the sources were found
}

} // namespace
