// An old form file through the host's form operation, checked in the database file: the form
// and its identifying properties, the header text as format string, the table geometry the
// special texts describe, the placeholder exchange through "defaultMap.lga", and the reader's
// edge cases (header value, a second header, a component before the header, a failed write).

#include "FormTestSupport.h"

#include <fillinlogic/XEsPlaceHolderManager.h>

namespace {

// A form file: header records, then the given components.
std::vector<std::string> formFile(const std::string& headerText, const std::vector<std::string>& components,
                                  const std::string& header = "600 3001")
{
    std::vector<std::string> lines = {header, "601 20240315120000", "608 Terminal diagram", "923 4"};
    if (!headerText.empty())
        lines.push_back("903 " + headerText);
    lines.insert(lines.end(), components.begin(), components.end());
    return lines;
}

// A special text at old position (x, y) carrying a value text.
std::vector<std::string> specialText(int number, int x, int y, const std::string& text)
{
    return {"850 " + std::to_string(x) + "," + std::to_string(y) + ",0,0," + std::to_string(number) + ",0",
            std::to_string(number) + " 0,3,0,0," + text};
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

class FormImport : public FormTest {};

TEST_F(FormImport, AFormCarriesItsNameTypeAndHeaderProperties)
{
    const EString file = writeFile("KLEMME.NTK", formFile("", {"850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0"}));
    ASSERT_TRUE(importForm(file));
    const nlohmann::json form = only("DMForm");
    EXPECT_EQ(form["documentType"], 9); // by the extension
    EXPECT_EQ(property(form, "18000.0"), "KLEMME");
    EXPECT_EQ(property(form, "18061.0"), 4.0);
    EXPECT_EQ(property(form, "14021.0"), property(form, "14023.0")); // both the file's date
    EXPECT_EQ(property(form, "13029.0"), 4);                         // form settings of a terminal diagram
    EXPECT_EQ(property(form, "13027.0"), 0);                         // 2 minus parameter 1319, which is missing
    EXPECT_EQ(property(form, "13013.0"), 0.5);
    EXPECT_EQ(property(form, "13019.0"), "F2=1;"); // no header text: the default header
    // The old line was drawn on the form (layer 200 of forms).
    ASSERT_EQ(objectsOf("DmgLine").size(), 1u);
    EXPECT_EQ(objectsOf("DmgLine")[0]["owner"], form["id"]);
    EXPECT_EQ(m_import->getResultSeverity(), 99);
}

TEST_F(FormImport, ATypeThreeFormIsWrittenAsTypeSevenAndTheRequestTypeWins)
{
    EXPECT_TRUE(importForm(writeFile("A.ntt", formFile("", {}))));
    EXPECT_EQ(only("DMForm")["documentType"], 7);
    EXPECT_TRUE(importForm(writeFile("B.ntt", formFile("", {})), 15)); // the request's type holds
    EXPECT_EQ(objectsOf("DMForm")[1]["documentType"], 15);
}

// The header text becomes the form's format string: mapped markers become format items or
// header-object properties, the text around them form properties 18041[1..4].
TEST_F(FormImport, HeaderTextBecomesTheFormatString)
{
    const struct {
        const char* file;
        const char* header;
        const char* format;
        std::vector<std::pair<std::string, std::string>> pieces; // 18041 index -> text
    } cases[] = {
        {"A.ntk", "%1", "F2=1;", {}},
        {"B.ntk", "Strip %1", "P18041.1;F2=1;", {{"18041.1", "Strip "}}},
        {"C.ntk", "%1 - %2 / %3", "F2=1;P18041.2;H20011.0;P18041.3;H20033.0;", {{"18041.2", " - "}, {"18041.3", " / "}}},
        {"D.ntk", "%3 then %1", "H20033.0;P18041.2;F2=1;", {{"18041.2", " then "}}},
        {"E.ntn", "%2:%3", "H20045.0;P18041.2;H20033.0;", {{"18041.2", ":"}}},
        // type 25 drops %2 and %3 before the markers are mapped
        {"F.nt3", "A%2B%3C%1", "P18041.1;F2=1;", {{"18041.1", "ABC"}}},
        // a table of contents maps nothing but %1; without a marker the whole text is a property
        {"G.ntj", "Contents", "P18041.1;", {{"18041.1", "Contents"}}},
        // a terminal line-up diagram without markers keeps its default header
        {"H.ntl", "Line-up", "H20011.0;", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(importForm(writeFile(c.file, formFile(c.header, {}))));
        const nlohmann::json form = objectsOf("DMForm").back();
        EXPECT_EQ(property(form, "13019.0"), c.format);
        for (const auto& piece : c.pieces)
            EXPECT_EQ(property(form, piece.first)["0"], piece.second) << piece.first;
    }
}

TEST_F(FormImport, ALineFeedPieceBecomesAFormatItem)
{
    // "\n" written as a continuation of the 903 text cannot be given in one line: the record
    // reader joins the two lines of a 998 continuation with a line feed.
    ASSERT_TRUE(importForm(writeFile("A.ntk", {"600 3001", "903 %1", "998 %3", "923 4"})));
    EXPECT_EQ(property(only("DMForm"), "13019.0"), "F2=1;F8=1;H20033.0;");
}

// The report table of a form, as its special texts describe it.
TEST_F(FormImport, TableGeometryFollowsTheSpecialTexts)
{
    using Props = std::vector<std::pair<std::string, nlohmann::json>>;
    const struct {
        const char* name;
        std::vector<std::string> texts;
        Props expected;
    } cases[] = {
        {"explicit across",
         join({specialText(-1385, 400, 400, "0=dir"), specialText(-1381, 400, 800, "12=n"),
               specialText(-1382, 400, 1200, "5.5=w"), specialText(-1383, 400, 1600, "3=n"),
               specialText(-1384, 400, 2000, "40=w")}),
         {{"13008.0", 1}, {"13005.0", 3}, {"13007.0", 40.0}, {"13004.0", 12}, {"13006.0", 5.5}}},
        // A value text that is no number reads as 0: a direction of 0 lays the table across,
        // and a count or width replaces the one an earlier text gave.
        {"a direction that is no number",
         join({specialText(-1385, 400, 400, "up=dir"), specialText(-1381, 400, 800, "12=n"),
               specialText(-1382, 400, 1200, "5.5=w"), specialText(-1383, 400, 1600, "3=n"),
               specialText(-1384, 400, 2000, "40=w")}),
         {{"13008.0", 1}, {"13005.0", 3}, {"13007.0", 40.0}, {"13004.0", 12}, {"13006.0", 5.5}}},
        {"a count and a width that are no number",
         join({specialText(-1385, 400, 400, "1=dir"), specialText(-1381, 400, 800, "12=n"),
               specialText(-1381, 400, 1000, "many=n"), specialText(-1382, 400, 1200, "5.5=w"),
               specialText(-1382, 400, 1400, "wide=w"), specialText(-1383, 400, 1600, "3=n"),
               specialText(-1384, 400, 2000, "40=w")}),
         {{"13008.0", 0}, {"13004.0", 3}, {"13006.0", 40.0}, {"13005.0", 0}, {"13007.0", 0.0}}},
        {"explicit down",
         join({specialText(-1385, 400, 400, "1=dir"), specialText(-1381, 400, 800, "12=n"),
               specialText(-1382, 400, 1200, "5.5=w"), specialText(-1383, 400, 1600, "3=n"),
               specialText(-1384, 400, 2000, "40=w")}),
         {{"13008.0", 0}, {"13004.0", 3}, {"13006.0", 40.0}, {"13005.0", 12}, {"13007.0", 5.5}}},
        {"measured",
         join({specialText(-1838, 400, 2000, "a"), specialText(-1885, 4400, 2000, "b"),
               specialText(-1884, 2400, 2000, "c"), specialText(-1831, 400, 2000, "d"),
               specialText(-1883, 400, 2400, "e"), specialText(-1881, 800, 6000, "f"),
               specialText(-1880, 1600, 6000, "g")}),
         {{"13005.0", 10}, {"13007.0", 10.0}, {"13004.0", 2}, {"13006.0", 20.0}, {"13042.0", 50.0}, {"13043.0", 2}}},
        // Zero distances divide nothing: the counts are written as 0.
        {"measured without distances",
         join({specialText(-1831, 400, 2000, "d"), specialText(-1883, 400, 2000, "e"),
               specialText(-1885, 4400, 2000, "b")}),
         {{"13005.0", 0}, {"13007.0", 0.0}, {"13004.0", 1}, {"13006.0", 0.0}, {"13042.0", 0.0}, {"13043.0", 0}}},
        {"rows with columns",
         join({specialText(-1480, 400, 400, "0=dir"), specialText(-1481, 400, 800, "20=rows"),
               specialText(-1782, 400, 1200, "45@KOMMA@3=h"), specialText(-1400, 400, 1600, "30=h"),
               specialText(-1483, 400, 2000, "2=c"), specialText(-1484, 400, 2400, "150=w"),
               specialText(-1485, 400, 2800, "5=c"), specialText(-1486, 400, 3200, "80=w")}),
         {{"13004.0", 1},
          {"13006.0", 0.0},
          {"13005.0", 18},
          {"13007.0", 4.5},
          {"13012.0", -3.0},
          {"13010.0", -3.0},
          {"13030.0", 2},
          {"13040.0", 2},
          {"13031.0", 15.0},
          {"13041.0", 15.0},
          {"13032.0", 5},
          {"13038.0", 5},
          {"13033.0", 8.0},
          {"13039.0", 8.0},
          {"13034.0", 0}}},
        {"rows upwards",
         join({specialText(-1480, 400, 400, "2=dir"), specialText(-1481, 400, 800, "7=rows"),
               specialText(-1482, 400, 1200, "50=h")}),
         {{"13008.0", 0}, {"13005.0", 7}, {"13007.0", -5.0}, {"13004.0", 1}}},
        {"grid from a corner",
         join({specialText(-2500, 800, 2000, "x"), specialText(-2500, 2800, 2400, "x"),
               specialText(-2584, 400, 400, "0=dir"), specialText(-2580, 400, 800, "4=n"),
               specialText(-2581, 400, 1200, "6=w"), specialText(-2582, 400, 1600, "2=n")}),
         {{"13008.0", 1}, {"13005.0", 4}, {"13007.0", -10.0}, {"13004.0", 4}, {"13006.0", 6.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(importForm(writeFile(std::string(c.name) + ".ntk", formFile("", c.texts))));
        const nlohmann::json form = objectsOf("DMForm").back();
        for (const auto& p : c.expected)
            EXPECT_EQ(property(form, p.first), p.second) << p.first;
    }
}

// The texts of a terminal line-up diagram get a second placeholder text, moved by the rows
// before the first data row; "defaultMap.lga" beside the form exchanges old placeholder ids.
TEST_F(FormImport, LineUpDiagramTextsAndTheDefaultMap)
{
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    mapping->clear();
    mapping->addRow(12, 403, {DMRelationDescr(20201, 0), EPropDescr(20011, 0), 1, 3});
    mapping->addRow(12, 404, {DMRelationDescr(20202, 0), EPropDescr(20012, 0), 2, 4});
    const std::vector<std::string> texts =
        join({specialText(-1480, 400, 400, "0=dir"), specialText(-1782, 400, 800, "50@KOMMA@3=h"),
              specialText(-1403, 4000, 2000, "Tag")});
    ASSERT_TRUE(importForm(writeFile("LINEUP.ntl", formFile("", texts))));
    std::vector<nlohmann::json> placeholders = objectsOf("DMPlaceHolderText");
    ASSERT_EQ(placeholders.size(), 2u);
    // The second one lies two rows (first row 3) of 5 mm lower; it keeps the property.
    EXPECT_EQ(placeholders[1]["location"][0], placeholders[0]["location"][0]);
    EXPECT_DOUBLE_EQ(placeholders[1]["location"][1].get<double>(), placeholders[0]["location"][1].get<double>() - 10.0);
    EXPECT_EQ(placeholders[1]["propDescr"], placeholders[0]["propDescr"]);

    // Beside the next form: a default map that points 403 at 404.
    writeFile("defaultMap.lga", {"1200 4001", "403 404"});
    ASSERT_TRUE(importForm(writeFile("LINEUP2.ntl", formFile("", texts))));
    placeholders = objectsOf("DMPlaceHolderText");
    ASSERT_EQ(placeholders.size(), 4u);
    EXPECT_EQ(placeholders[2]["propDescr"], nlohmann::json::array({20012, 0}));
    EXPECT_EQ(placeholders[2]["relation"], nlohmann::json::array({20202, 0}));
    mapping->reset();
}

TEST_F(FormImport, CableOverviewFlagsOfItsPlaceholders)
{
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    mapping->clear();
    mapping->addRow(21, 508, {DMRelationDescr(0, 0), EPropDescr(20030, 0), 1, 0});
    mapping->addRow(21, 509, {DMRelationDescr(0, 0), EPropDescr(20031, 0), 1, 0});
    ASSERT_TRUE(importForm(writeFile(
        "CABLES.nts", formFile("", join({specialText(-1509, 400, 400, "49"), specialText(-1508, 400, 800, "48")})))));
    const nlohmann::json form = only("DMForm");
    EXPECT_EQ(property(form, "13009.0"), true); // flag of 508
    for (const nlohmann::json& text : objectsOf("DMPlaceHolderText"))
        EXPECT_EQ(text["propDescr"], nlohmann::json::array({20020, 0})); // flag of 509
    mapping->reset();
}

TEST_F(FormImport, HeaderValueAboveFourThousandIsReportedAndReadAllTheSame)
{
    ASSERT_TRUE(importForm(writeFile("NEW.ntk", formFile("", {}, "600 4000"))));
    EXPECT_EQ(countMessages(L"is not an exchange file"), 0);
    ASSERT_TRUE(importForm(writeFile("NEWER.ntk", formFile("", {}, "600 4001"))));
    EXPECT_EQ(countMessages(L"NEWER.ntk"), 1); // the header check's message
    EXPECT_EQ(objectsOf("DMForm").size(), 2u);
}

TEST_F(FormImport, ASecondHeaderFinishesTheFirstForm)
{
    const std::vector<std::string> lines = {"600 3001",           "903 First %1", "850 400,400,0,0,-76,0",
                                            "102 4000,0,1,1,0,0", "600 3001",     "903 Second %1"};
    ASSERT_TRUE(importForm(writeFile("TWO.ntk", lines)));
    const std::vector<nlohmann::json> forms = objectsOf("DMForm");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(countTraces(L"VEMASSERT (0) failed"), 1);
    // Both were finished: each has its format string; the line stayed with the first.
    EXPECT_EQ(property(forms[0], "13019.0"), "P18041.1;F2=1;");
    EXPECT_EQ(property(forms[1], "13019.0"), "P18041.1;F2=1;");
    ASSERT_EQ(objectsOf("DmgLine").size(), 1u);
    EXPECT_EQ(objectsOf("DmgLine")[0]["owner"], forms[0]["id"]);
}

// A form the host refuses to write makes the operation answer false with an error.
TEST_F(FormImport, AFormThatCannotBeWrittenAnswersFalse)
{
    const EString file = writeFile("K.ntk", formFile("", {}));
    database();
    Q7Faults::arm("create:DMForm", Q7FaultAction::Throw);
    EXPECT_FALSE(importForm(file));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_TRUE(objectsOf("DMForm").empty());
}

TEST_F(FormImport, ABitmapBesideTheFormIsCopiedIntoTheProject)
{
    std::ofstream(m_dir / "LOGO.BMP", std::ios::binary) << "BM";
    ASSERT_TRUE(importForm(writeFile("B.ntk", formFile("", {"850 400,400,0,0,-102,0", "202 800,400,0,0,PLOGO.BMP",
                                                            "850 400,400,0,0,-102,0", "202 800,400,0,0,PGONE.BMP"}))));
    EXPECT_EQ(countMessages(L"GONE.BMP", 4), 1);
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_EQ(objectsOf("DmgImage").size(), 2u);
}

// A file that gives no form or frame is no import: the operation answers false with an error
// and names the file. Before, an empty or garbage file answered true with no severity.
TEST_F(FormImport, AFileThatGivesNoFormOrFrameAnswersFalse)
{
    const struct {
        const char* file;
        std::vector<std::string> lines;
        bool frame;
    } cases[] = {
        {"EMPTY.ntk", {}, false},
        {"TEXT.ntk", {"this is no form file", "nor is this"}, false},
        // records of a form, but no header record 600 to start one
        {"NOHEAD.ntk", {"601 20240315120000", "923 4", "850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0"}, false},
        {"EMPTY.exp", {}, true},
        {"TEXT.exp", {"plot frame?"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ZefErrorManager::getInstance()->clear();
        const EString file = writeFile(c.file, c.lines);
        const bool answer = c.frame ? importFrame(file, zefprojectframedata()) : importForm(file);
        EXPECT_FALSE(answer);
        EXPECT_EQ(m_import->getResultSeverity(), 4);
        const EString message = EString::fromUtf8(std::string(c.file) + ": the file holds no form or plot frame");
        EXPECT_EQ(countMessages(message, 4), 1);
    }
    EXPECT_TRUE(objectsOf("DMForm").empty());
    EXPECT_TRUE(objectsOf("DMFrame").empty());
}

// Two forms in one file: when the first cannot be written, the second is still read, but the
// file's import fails. Before, the operation answered true although the first form was lost.
TEST_F(FormImport, AFirstFormThatCannotBeCompletedFailsTheFile)
{
    const std::vector<std::string> lines = {"600 3001",      "903 First %1",          "600 3001",
                                            "903 Second %1", "850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0"};
    const EString file = writeFile("TWO.ntk", lines);
    database();
    Q7Faults::arm("create:DMForm", Q7FaultAction::Throw); // only the first form's creation
    EXPECT_FALSE(importForm(file));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    const nlohmann::json second = only("DMForm");
    ASSERT_EQ(objectsOf("DmgLine").size(), 1u);
    EXPECT_EQ(objectsOf("DmgLine")[0]["owner"], second["id"]);
}

// Special texts 414 to 437 of a terminal or plug diagram take the host's special table values
// (3414 to 3437) unless the file gives column values of its own; that holds for the type the
// form gets, whether the caller named it or it comes from the extension. Before, a caller who
// left the type to the extension (0) got the plain numbers on the same file.
TEST_F(FormImport, TheTerminalDiagramRuleFollowsTheTypeTheFormGets)
{
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    mapping->clear();
    mapping->addRow(9, 414, {DMRelationDescr(0, 0), EPropDescr(20020, 0), 1, 0});
    mapping->addRow(9, 3414, {DMRelationDescr(0, 0), EPropDescr(20033, 0), 1, 0});
    mapping->addRow(15, 414, {DMRelationDescr(0, 0), EPropDescr(20020, 0), 1, 0});
    mapping->addRow(15, 3414, {DMRelationDescr(0, 0), EPropDescr(20033, 0), 1, 0});
    const std::vector<std::string> text = specialText(-1414, 400, 400, "Target");
    const std::vector<std::string> ownColumns = join({specialText(-1483, 400, 800, "2=c"), text});
    const struct {
        const char* file;
        unsigned char type;
        std::vector<std::string> components;
        int property;
    } cases[] = {
        {"BYEXT.ntk", 0, text, 20033},
        {"NAMED.ntk", 9, text, 20033},
        {"OWNBYEXT.ntk", 0, ownColumns, 20020},
        {"OWNNAMED.ntk", 9, ownColumns, 20020},
        // a terminal-strip overview is no terminal diagram, however it was named
        {"OVERVIEW.ntr", 0, text, 20020},
        {"OVERVIEW2.ntr", 15, text, 20020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(importForm(writeFile(c.file, formFile("", c.components)), c.type));
        const nlohmann::json form = objectsOf("DMForm").back();
        std::vector<nlohmann::json> texts;
        for (const nlohmann::json& t : objectsOf("DMPlaceHolderText"))
            if (t["owner"] == form["id"])
                texts.push_back(t);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]["propDescr"], nlohmann::json::array({c.property, 0}));
    }
    mapping->reset();
}
