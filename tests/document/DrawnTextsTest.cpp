// Texts, special texts, connection designations, hyperlinks and mounting-plate captions
// built from hand-written records and checked in the database JSON.
#include "DrawnFixture.h"

#include "document/ZefFormLayoutValues.h"
#include "document/ZefHyperlink.h"
#include "document/ZefMountingPlateCaption.h"
#include "document/ZefSonderText.h"
#include "document/ZefText.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <corekit/ETraceState.h>
#include <corekit/ISO639Code.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <services/HostServices.h>
#include <services/XTrSettingsState.h>
#include <projmodel/DMProject.h>
#include <projmodel/FunctionBaseHandle.h>
#include "frame/ZefProjectMessageManager.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Expected heights are this value minus a record's y divided by 40, because a record's y grows
// downward while the drawing's y grows upward. A record y of 400 gives 271.5 - 10.0 = 261.5.
constexpr double H = 271.5;

// The defaults put a component at (10.0, H - 10.0), since 40 record units make one drawing unit;
// passing x = 800 moves it to 20.0. Tests that place two components in one project use this to
// keep them apart.
ZefEntry component(int symbolNumber, int x = 400, int y = 400)
{
    // The order of the values is fixed: x and y come first and the symbol number stands at index
    // 4. The same number is what createDrawnComponent takes where a test builds the component by
    // hand.
    return record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", std::to_wstring(symbolNumber), L"0"});
}

// A text record: size, angle, justification, text (value 0 is not used by texts).
ZefEntry textRecord(int number, int size, int angle, int justification, const std::wstring& text)
{
    // The leading 0 must stay although texts ignore it, because it keeps size at index 1, angle at
    // 2, justification at 3 and the text at 4.
    return record(number, {L"0", std::to_wstring(size), std::to_wstring(angle), std::to_wstring(justification), text});
}

// Dumping the whole value lets a test search for a substring without knowing how the languages are
// nested inside. The contains check is needed because operator[] on a const object must not be
// given a missing key; an object without text gives "", so a search for a non-empty text fails
// cleanly.
std::string allText(const nlohmann::json& object) { return object.contains("text") ? object["text"].dump() : ""; }

// An old two-language text: German and English segments.
std::wstring twoLanguages(const std::wstring& de, const std::wstring& en)
{
    // Character 31 is built apart from the literal because a hex escape directly before D or E
    // would take that letter as a further hex digit. Each segment is the mark, the language
    // letter, a newline and the text, so (A, B) gives mark, D, newline, A, newline, mark, E,
    // newline, B.
    return std::wstring(1, wchar_t(31)) + L"D\n" + de + L"\n" + std::wstring(1, wchar_t(31)) + L"E\n" + en;
}
}

TEST(DrawnText, FreeAndPathTexts)
{
    DrawnProject project;
    project.feed({component(-999), textRecord(105, 3, 1, 1, L"Motor M1")});
    project.feed({component(-90, 800, 400), textRecord(106, 4, 0, 1, L"Path 3")});
    std::vector<nlohmann::json> texts = project.objects("DmgText");
    // A count of one also shows that the path text, fed into the same project, did not come out as
    // a DmgText. It is an ASSERT because the next line takes element 0.
    ASSERT_EQ(texts.size(), 1u);
    nlohmann::json& t = texts[0];
    EXPECT_EQ(t["layer"], 108);
    EXPECT_NE(allText(t).find("Motor M1"), std::string::npos);
    EXPECT_DOUBLE_EQ(px(t["location"]), 10.0);
    EXPECT_DOUBLE_EQ(py(t["location"]), H - 10.0);
    EXPECT_DOUBLE_EQ(t["height"].get<double>(), 2.5) << "size 3";
    EXPECT_NEAR(t["rotation"].get<double>(), std::acos(-1.0) / 2, 1e-12) << "one quarter turn";
    EXPECT_EQ(t["attachment"], 11) << "justification 1 unconverted";
    EXPECT_EQ(t["owner"], project.hDocument.getObjectId());

    std::vector<nlohmann::json> paths = project.objects("DMPathText");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0]["layer"], 110);
    // The record's y of 400 gives 261.5 and the raise makes it 263.5. The free text above has the
    // same record y and stays at 261.5, so the raise belongs to the path text alone.
    EXPECT_DOUBLE_EQ(py(paths[0]["location"]), H - 10.0 + 2.0) << "2 mm up on a page that is not logical";
    EXPECT_EQ(paths[0]["attachment"], 14) << "attachment 11 becomes 14 for a path text";
}

TEST(DrawnText, RecordsATextTakesAndRefuses)
{
    DrawnProject project;
    // The component is fed by hand and never imported, so this test sees only what the records
    // leave in the object. The unique_ptr owns what the factory returns.
    std::unique_ptr<ZefBaseComponent> text(createDrawnComponent(project.document.get(), -999));
    struct Case {
        int number;
        std::vector<std::wstring> fields;
        bool taken;
    };
    const std::vector<Case> cases = {
        {850, {L"400", L"400", L"0", L"0", L"-999", L"0"}, true},
        {205, {L"1"}, true},
        {204, {L"1", L"2"}, false},
        {28, {L"0", L"0", L"0", L"0", L"-128"}, true},
        {105, {L"0", L"-3", L"2", L"1"}, true}, // four values: no text, attributes still read
    };
    // The records go one after the other into the same object, so the checks after the loop see
    // the state all of them leave. The 105 record has to be last, as its attributes are the ones
    // checked.
    for (const Case& c : cases) {
        ZefEntry entry = record(c.number, c.fields);
        EXPECT_EQ(text->addEntry(entry), c.taken) << c.number;
    }
    // The cast to a reference throws std::bad_cast if the factory built another class, so the test
    // fails here and not on a null pointer later.
    const ZefText& t = dynamic_cast<const ZefText&>(*text);
    EXPECT_FALSE(t.getText().containsData());
    EXPECT_FALSE(t.getLanguageMode());
    // The sign and the amount of the size are read separately: -3 makes the text hidden, while
    // getTextSize still returns 3.
    EXPECT_TRUE(t.getTextAttributes().isHidden()) << "size -3";
    EXPECT_EQ(t.getTextAttributes().getTextSize(), 3);
    EXPECT_EQ(t.getTextAttributes().getAngle(), 2);
    EXPECT_EQ(t.getTextAttributes().getJustification(), 1);
    EXPECT_EQ(t.getTextAttributes().getLayer(), 108);
}

class DrawnSpecialText : public testing::Test {
protected:
    // The placeholder manager is one shared instance, so a row added by one test would still be
    // there for the next. The tests that expect unmapped numbers depend on this reset, and gtest
    // runs it even when an ASSERT has ended the test early.
    void TearDown() override { XEsPlaceHolderManager::getInstance()->reset(); }
};

TEST_F(DrawnSpecialText, PlaceholderWithAHostMappingAndATextBox)
{
    XEsPlaceHolderMapping mapping;
    mapping.relation = DMRelationDescr(20201, 0);
    mapping.property = EPropDescr(20011, 1);
    mapping.groupType = 3;
    mapping.placeHolderType = 2;
    // The row is keyed by page type 9 and by 403, which is the symbol number without its sign less
    // 1000: -1403 gives 403. It has to be in place before the records are fed.
    XEsPlaceHolderManager::getInstance()->addRow(9, 403, mapping);
    DrawnProject project(false, 9); // a host page of type 9 (terminal diagram)
    // A special text's record carries the symbol number itself as its record number, where plain
    // texts use 105 or 106. In its text the first number is the columns and the second the lines.
    project.feed({component(-1403), textRecord(-1403, 4, 0, 0, L"40,2")});
    std::vector<nlohmann::json> texts = project.objects("DMPlaceHolderText");
    ASSERT_EQ(texts.size(), 1u);
    nlohmann::json& t = texts[0];
    EXPECT_EQ(t["layer"], 450);
    EXPECT_EQ(t["relation"], nlohmann::json::array({20201, 0}));
    EXPECT_EQ(t["propDescr"], nlohmann::json::array({20011, 1}));
    EXPECT_EQ(t["groupType"], 3);
    EXPECT_EQ(t["placeHolderType"], 2);
    // Box of 40 character widths and 2 lines of 1.9 text heights (size 4).
    ASSERT_TRUE(t["box"].is_array());
    // Width is 40 columns of 2.3294 each, 93.176 in all. The height on the next line is 2 lines of
    // 3.5 * 1.9, which makes 13.3.
    EXPECT_DOUBLE_EQ(px(t["box"]), 2.3294 * 40);
    EXPECT_DOUBLE_EQ(py(t["box"]), 3.5 * 2 * 1.9);
    EXPECT_EQ(t["textBox"], true);
}

TEST_F(DrawnSpecialText, NumbersThatDrawOtherThings)
{
    struct Case {
        const char* what;
        int number;
        int justification;
        const char* className; // "" = nothing drawn
        int layer;
        int propId;
        int contextType;
    };
    const Case cases[] = {
        {"-2105 is a free text of its own layer", -2105, 0, "DmgText", 450, -1, -1},
        {"-1117 right-justified shows 1500", -1117, 2, "DMContextPropertyInstance", 452, 1500, 4},
        {"-1117 left-justified draws nothing", -1117, 0, "", 0, 0, 0},
        {"-1116 left-justified shows 1500", -1116, 0, "DMContextPropertyInstance", 452, 1500, 4},
        {"-1219 without frame shows 19005", -1219, 0, "DMContextPropertyInstance", 453, 19005, 53},
        {"-1295 without frame shows 19006", -1295, 0, "DMContextPropertyInstance", 453, 19006, 53},
        {"an unmapped placeholder off a page makes nothing", -1999, 0, "", 0, 0, 0},
        {"an unmapped property number makes nothing", -1100, 0, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a project of its own, so objects drawn by an earlier case cannot enter
        // the counts.
        DrawnProject project;
        project.feed({component(c.number), textRecord(c.number, 3, 0, c.justification, L"X")});
        // The sum over all three classes catches an extra object of another class, which the count
        // of the expected class alone would miss.
        size_t drawn = 0;
        for (const char* cls : {"DmgText", "DMPlaceHolderText", "DMContextPropertyInstance"})
            drawn += project.objects(cls).size();
        // An empty class name ends the case here, so the zeros such rows hold for layer, property
        // and context are never compared.
        if (!*c.className) {
            EXPECT_EQ(drawn, 0u);
            continue;
        }
        std::vector<nlohmann::json> objects = project.objects(c.className);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(drawn, 1u);
        EXPECT_EQ(objects[0]["layer"], c.layer);
        // The free text row holds -1 for property and context, as a DmgText is not checked for
        // either.
        if (c.propId >= 0) {
            EXPECT_EQ(objects[0]["propId"], c.propId);
            EXPECT_EQ(objects[0]["contextType"], c.contextType);
        }
        EXPECT_EQ(objects[0]["owner"], project.hDocument.getObjectId());
    }
}

TEST_F(DrawnSpecialText, ValueReaders)
{
    DrawnProject project;
    std::unique_ptr<ZefBaseComponent> c(createDrawnComponent(project.document.get(), -2781));
    ZefEntry e850 = component(-2781);
    c->addEntry(e850);
    ZefEntry text = textRecord(-2781, 3, 0, 0, L"12,4=Columns");
    c->addEntry(text);
    ZefSonderText& special = dynamic_cast<ZefSonderText&>(*c);
    EString value;
    // Only the part before the equals sign is the value: "12,4=Columns" gives "12,4". The
    // processing below then takes the 12 before the comma as the first count.
    ASSERT_TRUE(special.extractValue(value));
    EXPECT_EQ(value, EString(L"12,4"));
    ZefFormLayoutValues layout;
    EXPECT_TRUE(special.processSpecialPlaceholder(layout, 0, 0, 0));
    EXPECT_EQ(layout.m_iFirstCount, 12);
    EXPECT_TRUE(layout.m_bDirectValuesGiven);
    // These four are the ends of two ranges, -2099 to -1300 and -2899 to -2300. The numbers in the
    // next loop are their direct neighbours outside, plus -1000, so moving a limit by one breaks
    // the test.
    for (int n : {-2099, -1300, -2899, -2300})
        EXPECT_TRUE(ZefSonderText::isPlaceHolder(n)) << n;
    for (int n : {-2299, -2100, -1299, -2900, -1000})
        EXPECT_FALSE(ZefSonderText::isPlaceHolder(n)) << n;
}

class DrawnDesignation : public testing::Test {
protected:
    // The project language is kept in static state, so it has to be cleared or it would carry over
    // into later tests.
    void TearDown() override { XTrSettingsState::reset(); }
};

TEST_F(DrawnDesignation, PropertiesByRecordAndLanguage)
{
    struct Case {
        const char* what;
        int record;
        std::wstring text;
        const char* property; // property written with the text, "" for none
        const char* value;
        bool textProperty;   // 20901.1 holds the multi-language text
        int colourNameIndex; // -1: no colour name written
    };
    // A newline inside a one-language text is dropped when the property is written, so "B\nK"
    // becomes "BK". With two languages the property takes the English segment, because the loop
    // sets the project language to en_US.
    const Case cases[] = {
        {"colour in one language", 118, L"B\nK", "31004.0", "BK", false, -1},
        {"designation in one language", 117, L"W1", "31011.0", "W1", false, -1},
        {"free text writes no property", 120, L"x", "", "", false, -1},
        {"colour in two languages matching the third code", 118, twoLanguages(L"ROT", L"RD"), "31004.0", "RD", false,
         2},
        {"colour in two languages without a match", 118, twoLanguages(L"LILA", L"LI"), "31004.0", "LI", true, -1},
        {"designation in two languages", 117, twoLanguages(L"A", L"B"), "31011.0", "B", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnProject project;
        // The language has to be set before the records are fed, since it decides which segment of
        // a two-language text goes into the property.
        XTrSettingsState::setProjectLanguage(project.db, ISO639Code::fromLocale(L"en_US"));
        project.feed({component(-199), record(c.record, {L"0", L"3", L"0", L"1", c.text})});
        std::vector<nlohmann::json> points = project.objects("DMConnectionDefinitionPoint");
        ASSERT_EQ(points.size(), 1u);
        nlohmann::json& p = points[0];
        EXPECT_EQ(p["symbol"], 311);
        EXPECT_DOUBLE_EQ(px(p["location"]), 10.0);
        EXPECT_DOUBLE_EQ(py(p["location"]), H - 10.0);
        nlohmann::json& props = p["properties"];
        if (*c.property) {
            EXPECT_EQ(props[c.property], c.value);
        } else {
            EXPECT_FALSE(props.contains("31004.0") || props.contains("31011.0"));
        }
        // The multi-language text is stored only when two languages are given and no colour code
        // stands for them. ROT/RD matches a code and needs none; LILA/LI matches none and keeps
        // its text.
        EXPECT_EQ(props.contains("20901.1"), c.textProperty);
        if (c.record == 117) {
            EXPECT_EQ(props["31045.0"], 2);
        }
        nlohmann::json names = project.json()["settings"]["ConnectionSettingsGui.ColorName"];
        if (c.colourNameIndex >= 0) {
            ASSERT_TRUE(names["values"].is_array());
            // The index counts from zero, so 2 is the third code. If the list were shorter,
            // nlohmann would fill it with null on this access and the search for RD would fail
            // instead of reading past the end.
            EXPECT_NE(names["values"][c.colourNameIndex].dump().find("RD"), std::string::npos);
        } else {
            // A missing list and an empty one both count as unchanged, so a project that never
            // wrote the setting passes too.
            EXPECT_TRUE(!names.contains("values") || names["values"].empty()) << "the colour names stay";
        }
    }
}

TEST(DrawnHyperlink, MarkersAndLinks)
{
    struct Case {
        const wchar_t* target;
        const char* link;
        ZefHyperlink::StorageLocation location;
    };
    // The first letter of the target marks the storage place and is not part of the name. P and N
    // lead to the same $doc link and differ only in the location returned; another letter, here X,
    // leaves the bare name.
    const Case cases[] = {
        {L"Pmanual.pdf", "$doc\\manual.pdf", ZefHyperlink::ProjectDocuments},
        {L"Nmanual.pdf", "$doc\\manual.pdf", ZefHyperlink::MasterDataDocuments},
        {L"Xmanual.pdf", "manual.pdf", ZefHyperlink::AsGiven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        DrawnProject project;
        project.feed({component(-103), record(203001, {c.target}), record(203002, {L"Operating manual"}),
                      textRecord(203, 3, 0, 0, L"Manual")});
        std::vector<nlohmann::json> links = project.objects("DmgHyperlink");
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0]["hyperlink"], c.link);
        EXPECT_EQ(links[0]["comment"], "Operating manual");
        EXPECT_EQ(links[0]["layer"], 206);
        EXPECT_NE(allText(links[0]).find("Manual"), std::string::npos);
        EString name(c.target);
        // The call returns the location and also strips the marker from its argument, which is why
        // each case works on its own copy and the name is compared afterwards.
        EXPECT_EQ(ZefHyperlink::getStorageLocationAndCorrectName(name), c.location);
        EXPECT_EQ(name, EString(L"manual.pdf"));
    }
    EXPECT_TRUE(
        ZefHyperlink::getDestinationHyperlinkPath(EFileName(L"..\\..\\x.pdf"), ZefHyperlink::ProjectDocuments).isEmpty())
        << "a document name that climbs out of the folder is never copied";
    // A subfolder below the document folder is kept: a\x.pdf becomes $doc\a\x.pdf. Only the way
    // upward in the check above gives an empty path.
    EXPECT_EQ(ZefHyperlink::getDestinationHyperlinkPath(EFileName(L"a\\x.pdf"), ZefHyperlink::MasterDataDocuments)
                  .getFullName(),
              EString(L"$doc\\a\\x.pdf"));
}

TEST(DrawnMountingPlateCaption, PlacesTheFormItNames)
{
    DrawnProject project;
    // The form's file is the sixth value of the record. Folder and extension are both cut off, so
    // PLATES\PLATE1.F06 names the form PLATE1.
    project.feed({component(-104, 800, 400), record(204, {L"1", L"2", L"3", L"4", L"5", L"PLATES\\PLATE1.F06"})});
    std::vector<nlohmann::json> references = project.objects("DMGroupReference");
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]["formName"], "PLATE1") << "only the file part names the form";
    EXPECT_DOUBLE_EQ(px(references[0]["location"]), 20.0);
    EXPECT_EQ(references[0]["owner"], project.hDocument.getObjectId());

    DrawnProject onForm(true);
    onForm.feed({component(-104), record(204, {L"1", L"2", L"3", L"4", L"5", L"PLATE1.F06"})});
    EXPECT_TRUE(onForm.objects("DMGroupReference").empty()) << "a caption is placed on pages only";
}

TEST(DrawnMountingPlateCaption, TakesItsDeviceTagRecords)
{
    // No document is needed because the test only feeds records and reads the designation back;
    // nothing is placed.
    ZefMountingPlateCaption caption(nullptr);
    struct Case {
        int record;
        const wchar_t* field;
        bool taken;
    };
    // Record 10 gives the visible tag and 853 the full one, whose lines are joined: "=A1\n-P1"
    // becomes "=A1-P1". The refused record 11 comes after them, so the checks below also show that
    // -P2 did not replace -P1.
    const Case cases[] = {{10, L"-P1", true}, {853, L"=A1\n-P1", true}, {11, L"-P2", false}, {204, L"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ZefEntry entry = record(c.record, {c.field});
        EXPECT_EQ(caption.addEntry(entry), c.taken);
    }
    EXPECT_EQ(caption.getDeviceDesignation().getVisibleBmk(), EString(L"-P1"));
    EXPECT_EQ(caption.getDeviceDesignation().getRealBmk(), EString(L"=A1-P1"));
}

// Texts on an old schematic page: a special text whose number the host does not map is kept
// as a plain text and reported in the project's message list (message 9), except on the page
// types that are known to carry such texts.
TEST_F(DrawnSpecialText, OnAPageUnmappedNumbersAreReported)
{
    XEsPlaceHolderMapping mapping;
    mapping.relation = DMRelationDescr(20201, 0);
    mapping.property = EPropDescr(20011, 1);
    // Only number 403 on page type 9 is mapped, so -1999 stays unmapped on the page types 1 and 10
    // used below.
    XEsPlaceHolderManager::getInstance()->addRow(9, 403, mapping);
    struct Case {
        const char* what;
        char pageType;
        int number;
        std::vector<std::wstring> fields;
        size_t texts, placeHolders, messages;
    };
    const std::vector<Case> cases = {
        {"unmapped number on a page of type 1", 1, -1999, {L"0", L"3", L"0", L"0", L"Title"}, 1, 0, 1},
        {"unmapped number on a page of type 10", 10, -1999, {L"0", L"3", L"0", L"0", L"Title"}, 1, 0, 0},
        {"a special text without text draws nothing", 1, -1999, {L"0", L"3", L"0", L"0"}, 0, 0, 0},
        {"mapped number", 9, -1403, {L"0", L"4", L"0", L"0", L"40,2"}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnProject project;
        ZefProject zefProject(nullptr, project.db, DMProject::getProject(project.db));
        ZefPage page(&zefProject);
        ASSERT_TRUE(page.import(&zefProject));
        PageHandle hPage = page.getPageHandle();
        // The type is set on the imported page and before the text is imported, because the same
        // unmapped number is reported on type 1 and not on type 10.
        hPage.setPageType(c.pageType);
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(project.db));
        // Messages and log are cleared after the page import, so the counts below cover the text
        // alone.
        MsgManagementState::clear();
        ETraceState::setOn(L"ZefImport", true);
        EHostLog::clear();

        // The text is created on the page itself and fed by hand, because project.feed would place
        // it on the fixture's own document.
        std::unique_ptr<ZefBaseComponent> text(createDrawnComponent(&page, c.number));
        ZefEntry e850 = component(c.number);
        text->addEntry(e850);
        ZefEntry entry = record(c.number, c.fields);
        text->addEntry(entry);
        // The import succeeds in every case, even for the text without content that draws nothing;
        // success does not mean that an object was made.
        EXPECT_TRUE(text->importComponentWithTXN(page.getDmgDocumentHandle(), project.db));

        EXPECT_EQ(project.objects("DmgText").size(), c.texts);
        std::vector<nlohmann::json> placeHolders = project.objects("DMPlaceHolderText");
        EXPECT_EQ(placeHolders.size(), c.placeHolders);
        if (!placeHolders.empty()) {
            // On a page a box text keeps the default box of 30 characters and one line.
            EXPECT_DOUBLE_EQ(px(placeHolders[0]["box"]), 2.3294 * 30);
            // The "40,2" of the record has no effect on the box here: it measures 69.882 by 6.65,
            // where the same text on the host page above gives 93.176 by 13.3.
            EXPECT_DOUBLE_EQ(py(placeHolders[0]["box"]), 3.5 * 1.9);
        }
        ETraceState::setOn(L"ZefImport", false);
        size_t traces = 0;
        // The trace names the full symbol number, while the message below holds it without sign
        // and thousand: -1999 is reported as 999.
        for (const EString& trace : EHostLog::textsOf(EHostLogEntry::Kind::Debug))
            traces += trace.contains(L"Sondertext -1999") ? 1 : 0;
        EXPECT_EQ(traces, c.messages) << "the trace goes with the message";
        const std::vector<ProjectMessageEntry> messages = MsgManagementState::entriesOf(project.db);
        ASSERT_EQ(messages.size(), c.messages);
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].number, 9);
            EXPECT_EQ(messages[0].text, EString(L"999"));
            const std::uint32_t textId = project.objects("DmgText")[0]["id"].get<std::uint32_t>();
            EXPECT_EQ(messages[0].object, DbObjectId(project.db, textId)) << "the new text is the object concerned";
        }
        // The message manager outlives this case, so it must let go of the project before the
        // project is destroyed at the end of the loop body.
        ZefProjectMessageManager::getInstance()->setProjectHandle(ProjectHandle());
    }
}

// A designation on a cable definition line becomes a cable-line designation, at once when the
// line is already on the document, otherwise when the document is finished.
TEST_F(DrawnDesignation, OnACableDefinitionLine)
{
    struct Case {
        const char* what;
        bool lineFirst;
        int x;
        const char* tag;
        bool cableLine;
    };
    // In drawing units x = 400 is 10.0, within the line's 5 to 50, and x = 4000 is 100.0, beyond
    // its end. All three have y = 261.5, the height of the line, so x alone decides.
    const Case cases[] = {
        {"line drawn before the designation", true, 400, "4.1.4", true},
        {"line drawn after the designation", false, 400, "4.1.4", true},
        {"designation beside the line", true, 4000, "4.1.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnProject project;
        // The line is drawn by a lambda so that the same code can run before or after the
        // designation is fed.
        auto addLine = [&project]() {
            // A cable definition line whose logical area spans (5, 261.5)-(50, 261.5).
            DMFunctionHandle hLine = DMFunction::create(project.db, false, 2147483647L);
            hLine.setLocation(EPoint(5.0, H - 10.0));
            // The logical area is relative to the location: 45 added to the x of 5.0 ends the line
            // at 50.
            hLine.setLogicalArea(EPoint(0.0, 0.0), EPoint(45.0, 0.0));
            project.document->addCableDefinitionLineOrShielding(hLine);
        };
        if (c.lineFirst)
            addLine();
        project.feed({component(-198, c.x, 400), record(118, {L"0", L"3", L"0", L"1", L"BK"})});
        if (!c.lineFirst)
            addLine();
        // A designation fed before its line can only find it here, so leaving this call out would
        // break the second case.
        project.finish();
        std::vector<nlohmann::json> points = project.objects("DMConnectionDefinitionPoint");
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0]["fctDefTag"], c.tag);
        EXPECT_EQ(points[0]["properties"].contains("31058.0"), c.cableLine);
        EXPECT_EQ(points[0]["properties"]["31004.0"], "BK");
    }
}

TEST_F(DrawnDesignation, WithoutLanguageSettingsTheLanguageIsNone)
{
    // The interface is taken away while the language is still set to en_US below. The same text
    // gives "RD" when the interface is there, so the empty result shows that the setting was not
    // reached.
    AfInterfaceManager::getInstance()->setAvailable(L"IXTrSettings", false);
    DrawnProject project;
    XTrSettingsState::setProjectLanguage(project.db, ISO639Code::fromLocale(L"en_US"));
    project.feed({component(-199), record(118, {L"0", L"3", L"0", L"1", twoLanguages(L"ROT", L"RD")})});
    // The interfaces are restored before the first check, so a failing ASSERT cannot leave them
    // switched off for later tests.
    AfInterfaceManager::getInstance()->makeAllAvailable();
    std::vector<nlohmann::json> points = project.objects("DMConnectionDefinitionPoint");
    ASSERT_EQ(points.size(), 1u);
    // Language 0 has no text here: no colour code matches and the text itself is shown.
    EXPECT_EQ(points[0]["properties"]["31004.0"], "");
    EXPECT_TRUE(points[0]["properties"].contains("20901.1"));
}
