// What an import leaves behind without a message, shown by q7host as a user runs it, in copies of
// the demo changed in one way:
// - The error lists of the forms and symbol libraries an import makes. A form import writes what
//   it cannot place on its form (a text of a placeholder that the form's page type does not
//   define) into the form's own error list, a symbol import the problems of single symbols into
//   its library's. q7host prints each entry after the verb, as the database file holds it, and
//   counts them at the end of the messages: line, with import-form, import-form-with-frame,
//   import-project and import-symbol-file; the exit status stays what it was (before, a form's
//   list was shown by no verb, and import-project showed neither list).
// - The articles of the fourth and later -22 boxes of a cable-layout page, which the page's cable
//   does not take: each is named with the box's line and page, and the project stays the one made
//   without them (before, they were gone without a word).

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("error_lists_", name); }

// The lines of the text that start with the prefix, in their order.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The first line of the text that starts with the prefix ("" when there is none).
std::string lineStartingWith(const std::string& text, const std::string& prefix)
{
    const std::vector<std::string> lines = linesStartingWith(text, prefix);
    return lines.empty() ? std::string() : lines.front();
}

// The number (from 1) of the first line of the file that holds the text; 0 when none does.
int lineNumberOf(const fs::path& file, const std::string& text)
{
    const std::string bytes = readWholeFile(file);
    const std::size_t at = bytes.find(text);
    if (at == std::string::npos)
        return 0;
    int line = 1;
    for (std::size_t i = 0; i < at; ++i)
        line += bytes[i] == '\n' ? 1 : 0;
    return line;
}

nlohmann::json databaseOf(const fs::path& file) { return nlohmann::json::parse(readWholeFile(file)); }

// The lines q7host prints for the error lists of the forms of a database file: one per entry, in
// the order of the forms and of each list.
std::vector<std::string> formErrorLinesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    const nlohmann::json database = databaseOf(file);
    for (const nlohmann::json& object : database["objects"]) {
        if (!object.contains("errorMessages"))
            continue;
        const std::string name = object["properties"].value("18000.0", nlohmann::json("")).get<std::string>();
        for (const nlohmann::json& entry : object["errorMessages"]) {
            const std::string property = entry["property"].get<std::string>();
            lines.push_back("form error " + property.substr(0, property.find('.')) + " (" + name + ", type " +
                            std::to_string(object.value("documentType", 0)) + ", object " +
                            std::to_string(object["id"].get<int>()) + "): " + entry["text"].get<std::string>());
        }
    }
    return lines;
}

// The lines q7host prints for the error list of a symbol library file.
std::vector<std::string> libraryErrorLinesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    const nlohmann::json library = databaseOf(file);
    for (const nlohmann::json& object : library["objects"])
        if (object["class"] == "DMSymbolErrorMessage")
            lines.push_back("library error " + std::to_string(object["propertyId"].get<int>()) + " (" +
                            object["symbol"].get<std::string>() + ", variant " +
                            std::to_string(object["variant"].get<int>()) + "): " + object["text"].get<std::string>());
    return lines;
}

// ---------------------------------------------------------------- error lists

// Three texts of placeholders 405 to 407, which a terminal diagram does not define, on the
// demo's terminal-diagram form, after its text of the strip's name.
const char* const kStripText = "-1404 0,3,0,0,X1\r\n";
const std::string kUndefinedPlaceholders = std::string(kStripText) + "850 1200,2800,0,0,-1405,0\r\n-1405 0,3,0,0,A\r\n"
                                                                     "850 1200,3200,0,0,-1406,0\r\n-1406 0,3,0,0,B\r\n"
                                                                     "850 1200,3600,0,0,-1407,0\r\n-1407 0,3,0,0,C\r\n";

// A symbol of component flag 20 whose name gives no function definition, after the last symbol
// of the demo's symbol file, which then announces one symbol more.
const std::string kSymbolWithoutDefinition = "1100 7\r\n1101 NOTAG\r\n1103 20\r\n1105 0\r\n1110 1,0,0,100,0\r\n"
                                             "1150\r\n1151\r\n";

void addUndefinedPlaceholders(const fs::path& old)
{
    ASSERT_TRUE(replaceInFile(old / "DEMOKL.NTK", kStripText, kUndefinedPlaceholders));
}

void addSymbolWithoutDefinition(const fs::path& old)
{
    ASSERT_TRUE(replaceInFile(old / "DEMOSYM.ASC", "1003 10\r\n", "1003 11\r\n"));
    writeBytes(old / "DEMOSYM.ASC", readWholeFile(old / "DEMOSYM.ASC") + kSymbolWithoutDefinition);
}

const std::vector<std::string> kPlaceholderTexts = {
    "The text of symbol 405 ('A') cannot be placed on a form.",
    "The text of symbol 406 ('B') cannot be placed on a form.",
    "The text of symbol 407 ('C') cannot be placed on a form.",
};
// The form file serves terminal and plug diagrams: a project import makes a form of each type.
const std::vector<std::string> kPlaceholderTextsTwice = {
    kPlaceholderTexts[0], kPlaceholderTexts[1], kPlaceholderTexts[2],
    kPlaceholderTexts[0], kPlaceholderTexts[1], kPlaceholderTexts[2],
};
const std::vector<std::string> kSymbolTexts = {"The symbol has no valid function definition."};

struct ListRow {
    const char* name;
    std::function<void(const fs::path& old)> change; // changes the copy of the demo (none: as it is)
    // The words of the line, given the copy of the demo and the output folder.
    std::function<std::vector<std::string>(const fs::path& old, const fs::path& out)> args;
    std::string database;           // the file below the output folder whose lists q7host prints
    bool library;                   // a library's error list (else the lists of the forms)
    std::vector<std::string> texts; // the texts of the entries, in their order
    std::string before;             // the line the entries follow ("" for any)
    int status;                     // the exit status, as before
    std::string counts;             // how the messages: line ends
};

void PrintTo(const ListRow& row, std::ostream* out) { *out << row.name; }

std::vector<std::string> importForm(const fs::path& old, const fs::path& out)
{
    return {"import-form", (old / "DEMOKL.NTK").string(), "--target", (out / "forms.q7p").string()};
}

std::vector<std::string> importFormWithFrame(const fs::path& old, const fs::path& out)
{
    return {"import-form-with-frame",
            (old / "DEMOKL.NTK").string(),
            "--target",
            (out / "forms.q7p").string(),
            "--scale",
            "1",
            "--frame-value",
            "0",
            "--frame-data-from",
            old.string()};
}

std::vector<std::string> importProject(const fs::path& old, const fs::path& out)
{
    return {"import-project", (old / "DEMO.ZEF").string(), "--target", (out / "demo.q7p").string()};
}

std::vector<std::string> importSymbolFile(const fs::path& old, const fs::path& out)
{
    return {"import-symbol-file", (old / "DEMOSYM.ASC").string(), "--target", (out / "DEMOSYM").string()};
}

const std::vector<ListRow>& listRows()
{
    static const std::vector<ListRow> s_rows = {
        {"FormOfUndefinedPlaceholders", addUndefinedPlaceholders, importForm, "forms.q7p", false, kPlaceholderTexts,
         "database: ", 0, ", 0 internal checks, 3 form errors"},
        {"FormWithFrameOfUndefinedPlaceholders", addUndefinedPlaceholders, importFormWithFrame, "forms.q7p", false,
         kPlaceholderTexts, "database: ", 0, ", 0 internal checks, 3 form errors"},
        {"ProjectWhoseFormHasUndefinedPlaceholders", addUndefinedPlaceholders, importProject, "demo.q7p", false,
         kPlaceholderTextsTwice, "project message 18.4 (severity 0, object 129)", 0,
         ", 4 project messages, 6 form errors, 0 library errors"},
        {"ProjectWhoseLibraryHasASymbolError", addSymbolWithoutDefinition, importProject, "demo.q7e/DEMOSYM.q7s", true,
         kSymbolTexts, "embedded symbol library DEMOSYM: ", 0, ", 4 project messages, 0 form errors, 1 library errors"},
        {"SymbolFileOfASymbolError", addSymbolWithoutDefinition, importSymbolFile, "DEMOSYM.q7s", true, kSymbolTexts,
         "symbol library: ", 0, ", 0 internal checks, 1 library errors"},
        // The lists of the plain demo are empty, and counted all the same.
        {"PlainForm", nullptr, importForm, "forms.q7p", false, {}, "", 0, ", 0 internal checks, 0 form errors"},
        {"PlainProject",
         nullptr,
         importProject,
         "demo.q7p",
         false,
         {},
         "",
         0,
         ", 4 project messages, 0 form errors, 0 library errors"},
        {"PlainSymbolFile",
         nullptr,
         importSymbolFile,
         "DEMOSYM.q7s",
         true,
         {},
         "",
         0,
         ", 0 internal checks, 0 library errors"},
    };
    return s_rows;
}

class ErrorListsHost : public ::testing::TestWithParam<ListRow> {};

TEST_P(ErrorListsHost, AreShownAfterTheVerbAndCounted)
{
    const ListRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "old");
    if (row.change)
        row.change(dir / "old");
    const fs::path out = dir / "out";
    const HostRun run = runQ7Host(row.args(dir / "old", out), (dir / "run").string());
    ASSERT_EQ(run.status, row.status) << run.err;

    // One line per entry of the list, as the database file holds it, in its order.
    const std::string prefix = row.library ? "library error " : "form error ";
    const std::vector<std::string> listed =
        row.library ? libraryErrorLinesOf(out / row.database) : formErrorLinesOf(out / row.database);
    ASSERT_EQ(listed.size(), row.texts.size()) << run.out << run.err;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(listed[i]);
        EXPECT_NE(listed[i].find("): " + row.texts[i]), std::string::npos);
    }
    EXPECT_EQ(linesStartingWith(run.out, prefix), listed) << run.out;
    if (!row.before.empty() && !listed.empty()) {
        const std::string before = lineStartingWith(run.out, row.before);
        ASSERT_FALSE(before.empty()) << run.out;
        EXPECT_NE(run.out.find(before + "\n" + listed.front() + "\n"), std::string::npos) << run.out;
    }
    // Counted last on the messages: line, which still starts as it did.
    const std::string messages = lineStartingWith(run.out, "messages: 0 fatal errors, 0 errors, 0 warnings, ");
    ASSERT_FALSE(messages.empty()) << run.out;
    EXPECT_EQ(messages.substr(messages.size() - std::min(messages.size(), row.counts.size())), row.counts) << messages;
}

INSTANTIATE_TEST_SUITE_P(Lists, ErrorListsHost, ::testing::ValuesIn(listRows()),
                         [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- articles of later -22 boxes

// A box of old symbol number -22 at the position, with its articles (records 16 and 17).
std::string box22(const std::string& at, const std::vector<std::string>& articles)
{
    std::string text = "850 " + at + ",0,0,-22,0\r\n101 1200,800,7,0,0,0,0\r\n";
    int record = 16;
    for (const std::string& article : articles)
        text += std::to_string(record++) + " " + article + ",1,,,0,,Box article\r\n";
    return text;
}

// The demo's cable-layout page (page 8) holds two -22 boxes; a row adds boxes after them.
const char* const kLastDemoBoxArticle = "17 ES-15,1,,,0,,Wire end sleeve\r\n";

struct AddedBox {
    std::string at;                    // "x,y" of its record 850, which tells it in the file
    std::vector<std::string> articles; // their part numbers
};

struct BoxRow {
    const char* name;
    std::vector<AddedBox> boxes; // the boxes added as the third, fourth, ... of the page
};

void PrintTo(const BoxRow& row, std::ostream* out) { *out << row.name; }

const std::vector<BoxRow>& boxRows()
{
    static const std::vector<BoxRow> s_rows = {
        {"FourBoxes", {{"2000,6000", {"TAG-3"}}, {"6000,6000", {"TAG-4A", "TAG-4B"}}}},
        {"FiveBoxes", {{"2000,6000", {"TAG-3"}}, {"6000,6000", {"TAG-4"}}, {"2000,8000", {"TAG-5A", "TAG-5B"}}}},
    };
    return s_rows;
}

// The demo with the row's boxes added to its cable-layout page; with articles false the boxes
// after the third (the first one added) hold none.
void writeBoxes(const fs::path& old, const BoxRow& row, bool articles)
{
    copyDemoTo(old);
    std::string added = kLastDemoBoxArticle;
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        const bool third = i == 0;
        added += box22(row.boxes[i].at, articles || third ? row.boxes[i].articles : std::vector<std::string>());
    }
    ASSERT_TRUE(replaceInFile(old / "DEMO.ZEF", kLastDemoBoxArticle, added));
}

class IgnoredBoxArticlesHost : public ::testing::TestWithParam<BoxRow> {};

TEST_P(IgnoredBoxArticlesHost, AreEachNamedAndTheProjectStaysAsItWas)
{
    const BoxRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    writeBoxes(dir / "old", row, true);
    writeBoxes(dir / "without", row, false);

    const ImportedDemo imported = importDemoCopy(dir / "old", dir / "out");
    EXPECT_EQ(imported.run.status, 0) << imported.run.err;
    const ImportedDemo without = importDemoCopy(dir / "without", dir / "out-without");
    ASSERT_EQ(without.run.status, 0) << without.run.err;

    // The first article of the boxes after the third of the page, with the line of its box, and one
    // message of how many more there were, on how many of those boxes and at the lines of their
    // article records (before, each in a line of its own); those of the third, which the cable
    // takes, are not named.
    std::string first;
    std::set<std::size_t> laterBoxes;
    std::vector<int> laterLines;
    for (std::size_t i = 1; i < row.boxes.size(); ++i) {
        const int line = lineNumberOf(dir / "old" / "DEMO.ZEF", "850 " + row.boxes[i].at + ",0,0,-22,0");
        ASSERT_GT(line, 0);
        for (const std::string& article : row.boxes[i].articles) {
            if (first.empty()) {
                first = "DEMO line " + std::to_string(line) + ", page 8/A1/L1: the article " + article +
                        " was not converted: a cable-layout page takes the articles of its first three -22 boxes "
                        "only, and this is its -22 box " +
                        std::to_string(i + 3) + ".";
                continue;
            }
            laterBoxes.insert(i);
            laterLines.push_back(lineNumberOf(dir / "old" / "DEMO.ZEF", " " + article + ",1,,,0,,Box article"));
        }
    }
    ASSERT_FALSE(laterLines.empty());
    const auto [low, high] = std::minmax_element(laterLines.begin(), laterLines.end());
    const std::string lines = *low == *high ? "line " + std::to_string(*low)
                                            : "lines " + std::to_string(*low) + " to " + std::to_string(*high);
    const std::vector<std::string> named = {"message: " + first,
                                            "message: " + std::to_string(laterLines.size()) +
                                                " more like this one on " + std::to_string(laterBoxes.size()) +
                                                (laterBoxes.size() == 1 ? " component" : " components") +
                                                " of 1 page, in " + lines + " of DEMO: " + first};
    EXPECT_EQ(linesStartingWith(imported.run.err, "message: "), named) << imported.run.err;
    EXPECT_NE(imported.run.out.find("messages: 0 fatal errors, 0 errors, 0 warnings, " + std::to_string(named.size()) +
                                    " messages, 0 questions, 0 internal checks, "),
              std::string::npos)
        << imported.run.out;
    EXPECT_NE(imported.run.err.find("q7host: succeeded: import-project"), std::string::npos) << imported.run.err;
    // The project is the one made when those boxes hold no articles.
    EXPECT_EQ(firstDifference(without, imported), "");
}

INSTANTIATE_TEST_SUITE_P(Boxes, IgnoredBoxArticlesHost, ::testing::ValuesIn(boxRows()),
                         [](const ::testing::TestParamInfo<BoxRow>& info) { return std::string(info.param.name); });

} // namespace
