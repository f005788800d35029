// Special texts and form elements that an import makes nothing of, each added to a copy of the
// demo and imported through q7host as a user would: a special text that is neither a placeholder
// nor a value of a form's table layout and that the company's property mapping does not name, a
// placeholder text that no placeholder mapping knows on a form or a macro, a placeholder a form
// places already, a document-type text of the other justification, an element of a form or plot
// frame beyond both its width and its height, and one of a class a form does not take. Each is
// named on standard error with the old file and line, the element and why (a message: the run
// still answers true and exits 0, and the messages line counts it), and the new database is
// byte for byte the one made of the copy without it: nothing more is made of it than before.

#include <gtest/gtest.h>

#include "DemoVariant.h"
#include "HostRunner.h"

#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("special_texts_", name); }

// How often the line stands in the text as a whole line.
std::size_t lineCount(const std::string& text, const std::string& line)
{
    const std::string all = "\n" + text;
    const std::string part = "\n" + line + "\n";
    std::size_t count = 0;
    for (std::size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + 1))
        ++count;
    return count;
}

// The line of the text that starts with the prefix ("" when there is none).
std::string lineStartingWith(const std::string& text, const std::string& prefix)
{
    const std::string all = "\n" + text;
    const std::size_t at = all.rfind("\n" + prefix);
    if (at == std::string::npos)
        return std::string();
    return all.substr(at + 1, all.find('\n', at + 1) - at - 1);
}

// The messages line with its count of messages grown by `more`.
std::string withMoreMessages(const std::string& messagesLine, int more)
{
    std::smatch match;
    static const std::regex kCount(", ([0-9]+) messages,");
    if (!std::regex_search(messagesLine, match, kCount))
        return "no count of messages in '" + messagesLine + "'";
    return match.prefix().str() + ", " + std::to_string(std::stoi(match[1].str()) + more) + " messages," +
           match.suffix().str();
}

// The database file without the error list of its form (the lines from `"errorMessages": [` to
// the line that closes it), and whether it had one.
bool removeFormErrorList(std::string& database)
{
    const std::string start = "      \"errorMessages\": [\n";
    const std::string end = "\n      ],\n";
    const std::size_t from = database.find(start);
    if (from == std::string::npos)
        return false;
    const std::size_t to = database.find(end, from);
    if (to == std::string::npos)
        return false;
    database.erase(from, to + end.size() - from);
    return true;
}

enum class Verb { Project, Form, FormWithFrame, Macro };

struct SpecialRow {
    const char* name;
    Verb verb;
    const char* file;   // the file of the demo the row changes
    std::string anchor; // the records the row adds follow these bytes
    std::string added;
    std::vector<std::string> options; // further options of the verb
    std::string message;              // the line on standard error (of a form error: output), printed once
    int copies; // how many messages the run counts for it (a form read for two types names it once)
    // The entry of the form's own error list that the import writes for it, as it did before it
    // named it ("" for none); the database is compared without that list.
    std::string formError = std::string();
};

void PrintTo(const SpecialRow& row, std::ostream* out) { *out << row.name; }

// The verb of the row on the demo copy IN, writing into the fresh folder OUT: a project import
// reads DEMO.ZEF and the forms and frame it names; for a macro (a logical one, type 1) the demo
// project is imported first, on the same command line.
ImportedDemo importRow(const SpecialRow& row, const fs::path& in, const fs::path& out)
{
    std::error_code error;
    fs::remove_all(out, error);
    fs::create_directories(out);
    const std::string target = (out / "DEMO.q7p").string();
    std::vector<std::string> args;
    switch (row.verb) {
    case Verb::Project:
        args = {"import-project", (in / "DEMO.ZEF").string(), "--target", target};
        break;
    case Verb::Form:
        args = {"import-form", (in / row.file).string(), "--target", target};
        break;
    case Verb::FormWithFrame:
        args = {"import-form-with-frame",
                (in / row.file).string(),
                "--target",
                target,
                "--scale",
                "1",
                "--frame-value",
                "0",
                "--frame-data-from",
                in.string()};
        break;
    case Verb::Macro:
        args = {"import-project", (in / "DEMO.ZEF").string(),
                "--target",       target,
                "import-macro",   (in / row.file).string(),
                "--target",       target,
                "--macro-file",   "STARTER.M1",
                "--number",       "12",
                "--type",         "1"};
        break;
    }
    args.insert(args.end(), row.options.begin(), row.options.end());
    ImportedDemo result;
    result.run = runQ7Host(args, (out.parent_path() / (out.filename().string() + "-run")).string());
    result.files = folderSnapshot(out);
    return result;
}

const std::string kCoverPageEnd = "-1116 0,3,0,0,Document type\r\n"; // the last record of page 1
const std::string kFormEnd = "-1482 0,3,0,0,80=height\r\n";          // the last record of DEMOKL
const std::string kCableFormEnd = "105 0,3,0,0,Wires of the cable\r\n";
const std::string kFrameEnd = "105 0,3,0,0,Example Ltd\r\n";
const std::string kMacroEnd = "105 0,60,0,0,Starter for #Motor\r\n";

const std::string kNotMapped = " is not converted: it is no placeholder and no value of a form's table layout, and the "
                               "company's property mapping (list V5TOQ7PROPID) names no host property for its number.";
const std::string kBeyondTheForm = " mm it lies beyond both the width and the height of its form or plot frame (";

const std::vector<SpecialRow>& specialRows()
{
    static const std::vector<SpecialRow> s_rows = {
        // Special texts of a page that are no placeholders, outside the range of free texts
        // (-2109 to -2100) and in no mapping.
        {"PageText1105",
         Verb::Project,
         "DEMO.ZEF",
         kCoverPageEnd,
         "850 400,10800,0,0,-1105,0\r\n-1105 0,3,0,0,Drawing no. 12\r\n",
         {},
         "message: DEMO line 38: Special text -1105 \"Drawing no. 12\"" + kNotMapped,
         1},
        {"PageText2150",
         Verb::Project,
         "DEMO.ZEF",
         kCoverPageEnd,
         "850 400,10800,0,0,-2150,0\r\n-2150 0,3,0,0,Drawing no. 12\r\n",
         {},
         "message: DEMO line 38: Special text -2150 \"Drawing no. 12\"" + kNotMapped,
         1},
        {"PageText2950",
         Verb::Project,
         "DEMO.ZEF",
         kCoverPageEnd,
         "850 400,10800,0,0,-2950,0\r\n-2950 0,3,0,0,Drawing no. 12\r\n",
         {},
         "message: DEMO line 38: Special text -2950 \"Drawing no. 12\"" + kNotMapped,
         1},
        // The level of the document type shows left-justified by -1116, right-justified by -1117.
        {"DocumentTypeRightJustified",
         Verb::Project,
         "DEMO.ZEF",
         kCoverPageEnd,
         "850 400,10800,0,0,-1116,0\r\n-1116 0,3,0,2,Document type\r\n",
         {},
         "message: DEMO line 38: Special text -1116 \"Document type\" is not converted: it shows the level of the "
         "document type only with justification 0, and its justification is 2.",
         1},
        {"DocumentTypeLeftJustified",
         Verb::Project,
         "DEMO.ZEF",
         kCoverPageEnd,
         "850 400,10800,0,0,-1117,0\r\n-1117 0,3,0,0,Document type\r\n",
         {},
         "message: DEMO line 38: Special text -1117 \"Document type\" is not converted: it shows the level of the "
         "document type only with justification 2, and its justification is 0.",
         1},
        // A form: a special text that is no value of its table layout, on its own and as the
        // project reads the form (once for each of the two types its file serves): named once.
        {"FormText1200",
         Verb::Form,
         "DEMOKL.NTK",
         kFormEnd,
         "850 1200,2800,0,0,-1200,0\r\n-1200 0,3,0,0,Sheet\r\n",
         {},
         "message: DEMOKL line 19: Special text -1200 \"Sheet\"" + kNotMapped,
         1},
        {"FormText1200InTheProject",
         Verb::Project,
         "DEMOKL.NTK",
         kFormEnd,
         "850 1200,2800,0,0,-1200,0\r\n-1200 0,3,0,0,Sheet\r\n",
         {},
         "message: DEMOKL line 19: Special text -1200 \"Sheet\"" + kNotMapped,
         1},
        // 19000, -1500 old units lie at 475 mm, 37.5 mm above the top edge.
        {"FormTextBeyondItsSize",
         Verb::Form,
         "DEMOKL.NTK",
         kFormEnd,
         "850 19000,-1500,0,0,-999,0\r\n105 0,3,0,0,Far away\r\n",
         {},
         "message: DEMOKL line 19: The text \"Far away\" is not placed: at 475, 309" + kBeyondTheForm +
             "399.25 x 271.5 mm).",
         1},
        {"FormTextBeyondItsSizeInTheProject",
         Verb::Project,
         "DEMOKL.NTK",
         kFormEnd,
         "850 19000,-1500,0,0,-999,0\r\n105 0,3,0,0,Far away\r\n",
         {},
         "message: DEMOKL line 19: The text \"Far away\" is not placed: at 475, 309" + kBeyondTheForm +
             "399.25 x 271.5 mm).",
         1},
        {"FrameLineBeyondItsSize",
         Verb::FormWithFrame,
         "DEMOFRM.EXP",
         kFrameEnd,
         "850 19000,-1500,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n",
         {},
         "message: DEMOFRM line 16: The component of old symbol number -76 is not placed: at 475, 309" +
             kBeyondTheForm + "399.25 x 271.5 mm).",
         1},
        {"FormPlacedSymbol",
         Verb::Form,
         "DEMOKL.NTK",
         kFormEnd,
         "850 1200,2800,0,1,5,0\r\n",
         {},
         "message: DEMOKL line 19: The component of old symbol number 5 is not placed: a form or plot frame takes "
         "only texts, old lines, drawing strings and bitmaps.",
         1},
        {"FormPlaceholderTwice",
         Verb::Form,
         "DEMOKL.NTK",
         kFormEnd,
         "850 1200,2800,0,0,-1404,0\r\n-1404 0,3,0,0,X1\r\n",
         {},
         "message: DEMOKL line 19: Special text -1404 \"X1\" is not placed: the form places each placeholder once, "
         "and an earlier text of the form places this one.",
         1},
        {"FormPlaceholderTwiceInTheProject",
         Verb::Project,
         "DEMOKL.NTK",
         kFormEnd,
         "850 1200,2800,0,0,-1404,0\r\n-1404 0,3,0,0,X1\r\n",
         {},
         "message: DEMOKL line 19: Special text -1404 \"X1\" is not placed: the form places each placeholder once, "
         "and an earlier text of the form places this one.",
         1},
        // Placeholder texts that no placeholder mapping knows: off a page no plain text stands in
        // for them. A form of type 4 writes the number into its own error list, which q7host
        // shows and counts, so no message names it a second time; one of type 10 writes nothing.
        {"FormPlaceholderWithoutMapping",
         Verb::Form,
         "DEMOKAB.NT2",
         kCableFormEnd,
         "850 1200,2400,0,0,-1403,0\r\n-1403 0,3,0,0,Terminal\r\n",
         {},
         "form error 13101 (DEMOKAB, type 4, object 2): The text of symbol 403 ('Terminal') cannot be placed on a "
         "form.",
         0,
         "The text of symbol 403 ('Terminal') cannot be placed on a form."},
        {"FormOfType10PlaceholderWithoutMapping",
         Verb::Form,
         "DEMOKAB.NT2",
         kCableFormEnd,
         "850 1200,2400,0,0,-1403,0\r\n-1403 0,3,0,0,Terminal\r\n",
         {"--type", "10"},
         "message: DEMOKAB line 13: Special text -1403 \"Terminal\" is not converted: neither the company's nor the "
         "host's placeholder mapping gives a placeholder for number 403 on a document of type 10.",
         1},
        {"MacroPlaceholderWithoutMapping",
         Verb::Macro,
         "DEMO.M1",
         kMacroEnd,
         "850 2000,3200,0,0,-1403,0\r\n-1403 0,60,0,0,Terminal\r\n",
         {},
         "message: DEMO line 26: Special text -1403 \"Terminal\" is not converted: neither the company's nor the "
         "host's placeholder mapping gives a placeholder for number 403 on a document of type 1.",
         1},
        {"MacroText1105",
         Verb::Macro,
         "DEMO.M1",
         kMacroEnd,
         "850 2000,3200,0,0,-1105,0\r\n-1105 0,60,0,0,Drawing no. 12\r\n",
         {},
         "message: DEMO line 26: Special text -1105 \"Drawing no. 12\"" + kNotMapped,
         1},
    };
    return s_rows;
}

class SpecialTextsHost : public ::testing::TestWithParam<SpecialRow> {};

TEST_P(SpecialTextsHost, AreNamedAndMakeNothing)
{
    const SpecialRow& row = GetParam();
    const fs::path dir = workDir(row.name);
    copyDemoTo(dir / "reference");
    copyDemoTo(dir / "changed");
    ASSERT_TRUE(replaceInFile(dir / "changed" / row.file, row.anchor, row.anchor + row.added));

    const ImportedDemo expected = importRow(row, dir / "reference", dir / "out-reference");
    ASSERT_EQ(expected.run.status, 0) << expected.run.err;
    // The demo's own forms, frame, macro and pages leave nothing out.
    EXPECT_EQ(expected.run.err.find(" is not converted: "), std::string::npos) << expected.run.err;
    EXPECT_EQ(expected.run.err.find(" is not placed: "), std::string::npos) << expected.run.err;

    ImportedDemo actual = importRow(row, dir / "changed", dir / "out-changed");
    // A message: the import still answers true.
    EXPECT_EQ(actual.run.status, 0) << actual.run.err;
    // A form's error list is shown on standard output, with its count on the messages line.
    EXPECT_EQ(lineCount(row.formError.empty() ? actual.run.err : actual.run.out, row.message), 1u)
        << actual.run.err << actual.run.out;
    std::string messagesLine = withMoreMessages(lineStartingWith(expected.run.out, "messages:"), row.copies);
    if (!row.formError.empty())
        messagesLine.replace(messagesLine.find(", 0 form errors"), 15, ", 1 form errors");
    EXPECT_EQ(lineStartingWith(actual.run.out, "messages:"), messagesLine) << actual.run.out;
    // Nothing more is made of it than before.
    if (!row.formError.empty()) {
        std::string& database = actual.files["DEMO.q7p"];
        EXPECT_NE(database.find("\"text\": \"" + row.formError + "\""), std::string::npos) << database;
        EXPECT_TRUE(removeFormErrorList(database));
    }
    EXPECT_EQ(firstDifference(expected, actual), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SpecialTextsHost, ::testing::ValuesIn(specialRows()),
                         [](const ::testing::TestParamInfo<SpecialRow>& info) { return std::string(info.param.name); });

} // namespace
