// The variables of schematics-generator macros on the pages of a macro project: bullet
// definition and value texts become the page's placeholder object with its variables and
// records; when the page is finished, sign variables ("#Motor", "#<Main switch>") in texts,
// function names and properties are rewritten into "<name>" and become variables, and every
// use of a variable is recorded as a property entry of the placeholder object.
#include "PageTestSupport.h"

#include "document/ZefText.h"
#include "forms/ZefMacroPlaceholderManager.h"

#include <corekit/ELanguage.h>
#include <drawmodel/DmgTextHandle.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMPlaceHolder.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/InterruptionPointHandle.h>

using namespace zefpage;

namespace {

const EString kGeneratorNode = L"USER.V5ZefImport.MacroImport.SchematicsGenerator.";
const wchar_t kBullet = L'\u2022';

EString bullet(const std::wstring& text)
{
    // "*" stands for the bullet in the cases below.
    EString out(text);
    for (wchar_t& c : out)
        if (c == L'*')
            c = kBullet;
    return out;
}

std::vector<std::string> strings(const nlohmann::json& array)
{
    std::vector<std::string> out;
    for (const auto& v : array)
        out.push_back(v.get<std::string>());
    return out;
}

class MacroVariables : public PageTestBase {
protected:
    void SetUp() override
    {
        m_sign = std::make_unique<SettingOverride>(kGeneratorNode + L"VariableSign", std::vector<EString>(),
                                                   std::vector<EString>());
        PageTestBase::SetUp();
        m_mapping = extendPropertyMapping({L"918=P11910", L"920002=P11911", L"920003=P11034"});
        importProjectHeader({{959, {L"3"}}});
    }
    void TearDown() override
    {
        PageTestBase::TearDown();
        m_sign.reset();
        ELanguage::reset();
        // A sign read from the settings stays until another is set: start the next test anew.
        ZefMacroPlaceholderManager::deinit();
    }

    // A page named "starter" as a macro, grid 4 mm.
    ZefPage& macroPage(const std::wstring& variant = L"variant A", const std::wstring& macroName = L"starter")
    {
        return importPage({{901, {L"1"}},
                           {902, {L"1"}},
                           {903, {L"Motor starter"}},
                           {909, {L"3"}},
                           {918, {macroName}},
                           {920002, {variant}}});
    }

    DmgTextHandle addText(ZefPage& page, EPoint at, const EMultiLangString& contents)
    {
        DmgTextHandle text = DmgText::create(m_db, false, 2147483647);
        text.setContents(contents);
        text.setLocation(at);
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(text, false, true);
        return text;
    }

    // A free text of the old page (component -999, record 105) imported onto the page.
    void importFreeText(ZefPage& page, const std::wstring& x, const std::wstring& y, const EString& text)
    {
        ZefText component(&page);
        ZefEntry head = record(850, {x, y, L"0", L"0", L"-999", L"0"});
        ASSERT_TRUE(component.addEntry(head));
        ZefEntry body = record(105, {L"0", L"3", L"0", L"0", text});
        ASSERT_TRUE(component.addEntry(body));
        ASSERT_TRUE(component.importComponentWithTXN(page.getDmgDocumentHandle(), m_db));
    }

    std::vector<nlohmann::json> placeholders() const { return objects("DMPlaceHolder"); }

    // A function of the given kind on the page whose visible (and full) name is one identifier.
    template <class Handle> Handle placeFunction(ZefPage& page, Handle function, const EString& name)
    {
        EPropertyList visible;
        visible.setStringProperty(EPropDescr(20012, 0), name);
        function.setBothNames(visible, visible, EString());
        function.setLocation(EPoint(20, 40));
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(function, false, true);
        return function;
    }

    std::unique_ptr<SettingOverride> m_sign;
};

} // namespace

TEST_F(MacroVariables, SignVariablesOfTextsAreRewrittenAndBecomeVariables)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* converted;           // the text's contents after finishing
        std::vector<std::string> variables; // of the placeholder object (none: no object)
    };
    const Case cases[] = {
        {L"#Motor", L"<Motor>", {"Motor"}},
        {L"#M1=#M2", L"<M1>=<M2>", {"M1", "M2"}},
        {L"##Pump", L"#<Pump>", {"Pump"}},
        {L"#<Main switch>", L"<Main switch>", {"Main switch"}},
        {L"Q#A|B", L"Q<Ax|B>", {"Ax|B"}},
        {L"  #K1+#K2", L"<K1>+<K2>", {"K1", "K2"}},
        // Blanks belong to the name; a sign at the very end names a variable without a name.
        {L"#Main motor", L"<Main motor>", {"Main motor"}},
        {L"Speed #", L"Speed <>", {""}},
        // An unclosed bracket ends the conversion; what came before it stays converted.
        {L"#A-#<open", L"<A>-#<open", {"A"}},
        {L"no variable", L"no variable", {}},
        // Plug and socket texts are never variable texts.
        {L"<Plug:X1> #A", L"<Plug:X1> #A", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        ZefPage& page = macroPage();
        const DmgTextHandle text = addText(page, EPoint(20, 40), EMultiLangString(EString(c.text)));
        EXPECT_TRUE(page.finish(nullptr));

        EXPECT_EQ(text.getText().getString(0), EString(c.converted));
        const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
        if (c.variables.empty()) {
            EXPECT_FALSE(placeholder.isValid());
            continue;
        }
        ASSERT_TRUE(placeholder.isValid());
        const nlohmann::json stored = object(placeholder.getObjectId());
        EXPECT_EQ(strings(stored["variables"]), c.variables);
        EXPECT_EQ(placeholder.getPropertyEntry(text, 0, 0), EString(c.converted));
    }
}

TEST_F(MacroVariables, UserSettingChoosesTheSign)
{
    const SettingOverride dollar(kGeneratorNode + L"VariableSign", {}, {L"$"});
    ZefPage& page = macroPage();
    const DmgTextHandle text = addText(page, EPoint(20, 40), EMultiLangString(EString(L"$Motor=#A")));
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_EQ(text.getText().getString(0), EString(L"<Motor>=#A"));
}

TEST_F(MacroVariables, NameMetTwiceIsOneVariable)
{
    ZefPage& page = macroPage();
    addText(page, EPoint(20, 40), EMultiLangString(EString(L"#M1")));
    addText(page, EPoint(20, 50), EMultiLangString(EString(L"#M1=off")));
    EXPECT_TRUE(page.finish(nullptr));
    ZefMacroPlaceholderManager* manager = ZefMacroPlaceholderManager::getInstance();
    EXPECT_EQ(DMPlaceHolder(manager->getMacroPlaceholder()).getVariables(), std::vector<EString>{L"M1"});
    EXPECT_EQ(manager->getCollectedNames(), (std::vector<EString>{L"M1", L"M1"}));
}

TEST_F(MacroVariables, PlaceholderObjectIsPlacedOnThePageAndFramedByTheBox)
{
    ZefPage& page = macroPage();
    addText(page, EPoint(20, 40), EMultiLangString(EString(L"#Motor")));
    addText(page, EPoint(60, 80), EMultiLangString(EString(L"plain")));
    EXPECT_TRUE(page.finish(nullptr));

    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    const auto found = placeholders();
    ASSERT_EQ(found.size(), 1u);
    // One grid (4 mm) right of and below the box's upper-left corner (20, 80).
    EXPECT_EQ(found[0]["location"], nlohmann::json::array({24.0, 76.0}));
    EXPECT_EQ(found[0]["owner"], page.getPageHandle().getObjectId());
    const auto& references = boxes[0]["references"];
    EXPECT_EQ(references.back(), found[0]["id"]);
}

TEST_F(MacroVariables, PagePropertiesWithSignVariablesAreConvertedBeforeTheBoxTakesThem)
{
    // The box takes its name (23002) from the page's variant (11911) and its description (23004)
    // from the page's description.
    ZefPage& page = macroPage(L"#Variant");
    addText(page, EPoint(20, 40), EMultiLangString(EString(L"plain")));
    EXPECT_TRUE(page.finish(nullptr));

    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["properties"]["23002.0"], "<Variant>");
    // The description holds no variable and is not written back.
    EXPECT_EQ(boxes[0]["properties"]["23004.0"], nlohmann::json({{"0", "Motor starter"}}));
    const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    ASSERT_TRUE(placeholder.isValid());
    EXPECT_EQ(placeholder.getVariables(), std::vector<EString>{L"Variant"});
    // The page's own property was converted first; the box took the converted text.
    EXPECT_EQ(placeholder.getPropertyEntry(page.getPageHandle(), 11911, 0), EString(L"<Variant>"));
    EXPECT_EQ(placeholder.getPropertyEntryCount(), 1u);
}

TEST_F(MacroVariables, MacroFileNameWithASignVariableIsConvertedOnTheBox)
{
    // The macro's file name is read before the page is converted, so the box converts it.
    ZefPage& page = macroPage(L"variant A", L"#starter");
    addText(page, EPoint(20, 40), EMultiLangString(EString(L"plain")));
    EXPECT_TRUE(page.finish(nullptr));

    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["properties"]["23001.0"], "<STARTER.Q7M>");
    const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    const DMMacroBoxHandle box(DbObjectId(m_db, boxes[0]["id"].get<std::uint32_t>()), 0);
    EXPECT_EQ(placeholder.getPropertyEntry(box, 23001, 0), EString(L"<STARTER.Q7M>"));
    // The page's own name property was converted as well.
    EXPECT_EQ(placeholder.getVariables(), (std::vector<EString>{L"starter", L"STARTER.Q7M"}));
}

TEST_F(MacroVariables, MultiLanguagePropertyIsWrittenWholeWhenOneLanguageHoldsAVariable)
{
    ZefPage& page = macroPage();
    DmgTextHandle text = addText(page, EPoint(20, 40), EMultiLangString(EString(L"plain")));
    EMultiLangString description;
    description.setString(ISO639Code::fromLocale(L"de_DE"), L"Motor #M");
    description.setString(ISO639Code::fromLocale(L"en_US"), L"Motor");
    text.setProperty(EPropDescr(20031, 0), description);
    EXPECT_TRUE(page.finish(nullptr));

    EMultiLangString written;
    ASSERT_TRUE(text.getProperty(EPropDescr(20031, 0), written));
    EXPECT_EQ(written.getString(ISO639Code::fromLocale(L"de_DE")), EString(L"Motor <M>"));
    EXPECT_EQ(written.getString(ISO639Code::fromLocale(L"en_US")), EString(L"Motor"));
    const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    EXPECT_EQ(placeholder.getPropertyEntry(text, 20031, 0), written.getAsString());
}

TEST_F(MacroVariables, FunctionNamesAndPropertiesWithSignVariables)
{
    ZefPage& page = macroPage();
    DMFunctionHandle function = placeFunction(page, DMFunction::create(m_db, false, 2147483647), L"#K");
    function.setProperty(EPropDescr(20038, 0), EString(L"#Type"));
    EXPECT_TRUE(page.finish(nullptr));

    const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    ASSERT_TRUE(placeholder.isValid());
    EXPECT_EQ(placeholder.getVariables(), (std::vector<EString>{L"K", L"Type"}));
    EXPECT_EQ(placeholder.getPropertyEntry(function, 20002, 0), EString(L"-<K>"));
    EXPECT_EQ(function.getPropertyText(EPropDescr(20038, 0)), EString(L"<Type>"));
    // The device tag itself is the host's to adjust.
    const auto adjusted = EHostLog::entriesOf(EHostLogEntry::Kind::Action);
    bool handed = false;
    for (const EHostLogEntry& entry : adjusted)
        if (entry.text == L"IDMDeviceTagTools::adjustFunctionName" && entry.params.size() == 2 &&
            entry.params[1].second == L"-<K>")
            handed = true;
    EXPECT_TRUE(handed);
}

TEST_F(MacroVariables, InterruptionPointTakesItsConvertedName)
{
    ZefPage& page = macroPage();
    const InterruptionPointHandle point =
        placeFunction(page, DMInterruptionPoint::create(m_db, false, 2147483647), L"#L");
    EXPECT_TRUE(page.finish(nullptr));

    const DMPlaceHolder placeholder(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    ASSERT_TRUE(placeholder.isValid());
    EXPECT_EQ(placeholder.getVariables(), std::vector<EString>{L"L"});
    EXPECT_EQ(placeholder.getPropertyEntry(point, 20002, 0), EString(L"-<L>"));
    // The interruption-point name parser gives both names; the device-tag tools are not asked.
    EXPECT_EQ(point.getVisibleNameText(), EString(L"-<L>"));
    EXPECT_EQ(point.getFullName(), point.getVisibleName());
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
        EXPECT_NE(entry.text, EString(L"IDMDeviceTagTools::adjustFunctionName"));
}

TEST_F(MacroVariables, BulletDefinitionsAndValuesMakeThePlaceholderObject)
{
    ZefPage& page = macroPage();
    importFreeText(page, L"800", L"400", bullet(L"  *1=Main motor"));
    importFreeText(page, L"800", L"800", bullet(L"*2=Pump"));
    importFreeText(page, L"800", L"1200", bullet(L"*1:M1 *2:P1"));
    importFreeText(page, L"800", L"1600", L"an ordinary text");
    // Texts that use the variables: one with two of them, one with a number nobody defined.
    const DmgTextHandle both = addText(page, EPoint(50, 50), EMultiLangString(bullet(L"*1 drives *2")));
    const DmgTextHandle unknown = addText(page, EPoint(50, 60), EMultiLangString(bullet(L"pump *12")));
    EXPECT_TRUE(page.finish(nullptr));

    // Definition and value texts make no text of their own.
    EXPECT_EQ(objects("DmgText").size(), 3u);
    const auto found = placeholders();
    ASSERT_EQ(found.size(), 1u);
    const nlohmann::json& placeholder = found[0];
    // Placed at the first definition text, on the page.
    EXPECT_EQ(placeholder["location"], nlohmann::json::array({20.0, 262.0}));
    EXPECT_EQ(placeholder["owner"], page.getPageHandle().getObjectId());
    EXPECT_EQ(strings(placeholder["variables"]), (std::vector<std::string>{"Main_motor", "Pump"}));
    EXPECT_EQ(placeholder["records"], nlohmann::json::parse(R"([{"name": "M1 P1",
        "values": [["Main_motor", "M1"], ["Pump", "P1"]]}])"));
    const DMPlaceHolder object(ZefMacroPlaceholderManager::getInstance()->getMacroPlaceholder());
    // Before, only the first variable of a text was replaced.
    EXPECT_EQ(object.getPropertyEntry(both, 0, 0), EString(L"<Main_motor> drives <Pump>"));
    EXPECT_EQ(object.getPropertyEntry(unknown, 0, 0), EString(L"pump <>"));
    // The texts themselves keep their bullets.
    EXPECT_EQ(both.getText().getString(0), bullet(L"*1 drives *2"));
    // A page that already has its placeholder object gets no macro box.
    EXPECT_TRUE(objects("DMMacroBox").empty());
}

// Only a bullet followed by a number and "=" (a definition) or ":" (a value) makes a text a
// variable text; any other text with a bullet stays the text it is. Before, every text with a
// bullet went into the placeholder object and was gone from the page.
TEST_F(MacroVariables, OnlyDefinitionsAndValuesLeaveThePage)
{
    struct Case {
        const wchar_t* text;
        const char* shown;                  // the text on the page (nullptr: none)
        std::vector<std::string> variables; // of the page's placeholder object (none: no object)
        const char* record;                 // its one record (nullptr: none)
    };
    const Case cases[] = {
        {L"Step * one", "Step \u2022 one", {}, nullptr},          {L"* Motor on", "\u2022 Motor on", {}, nullptr},
        {L"* Pump = on", "\u2022 Pump = on", {}, nullptr},        {L"Step *2 of 3", "Step \u20222 of 3", {}, nullptr},
        {L"*1 drives *2", "\u20221 drives \u20222", {}, nullptr}, {L"*1=Main motor", nullptr, {"Main_motor"}, nullptr},
        {L"Motor *1=Main", nullptr, {"Main"}, nullptr},           {L"*1:M1 *2:P1", nullptr, {}, "M1 P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(bullet(c.text).toUtf8());
        ZefPage& page = macroPage();
        importFreeText(page, L"800", L"400", bullet(c.text));
        EXPECT_TRUE(page.finish(nullptr));

        const std::uint32_t pageId = page.getPageHandle().getObjectId();
        const auto texts = objectsOwnedBy("DmgText", pageId);
        if (c.shown) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", c.shown}}));
        } else {
            EXPECT_TRUE(texts.empty());
        }
        const auto found = objectsOwnedBy("DMPlaceHolder", pageId);
        if (c.shown) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(strings(found[0].value("variables", nlohmann::json::array())), c.variables);
        if (c.record) {
            ASSERT_TRUE(found[0].contains("records"));
            EXPECT_EQ(found[0]["records"][0]["name"], c.record);
        }
    }
}

TEST_F(MacroVariables, PageOfAnOrdinaryProjectKeepsItsTexts)
{
    // Only macro projects convert sign variables.
    m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
    importProjectHeader({{959, {L"1"}}});
    ZefPage& page = macroPage();
    const DmgTextHandle text = addText(page, EPoint(20, 40), EMultiLangString(EString(L"#Motor")));
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_EQ(text.getText().getString(0), EString(L"#Motor"));
    EXPECT_TRUE(placeholders().empty());
}

TEST_F(MacroVariables, EveryPageStartsWithoutVariables)
{
    ZefPage& first = macroPage();
    addText(first, EPoint(20, 40), EMultiLangString(EString(L"#First")));
    EXPECT_TRUE(first.finish(nullptr));
    ZefPage& second = macroPage();
    addText(second, EPoint(20, 40), EMultiLangString(EString(L"#Second")));
    EXPECT_TRUE(second.finish(nullptr));

    const auto found = placeholders();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(strings(found[0]["variables"]), std::vector<std::string>{"First"});
    EXPECT_EQ(strings(found[1]["variables"]), std::vector<std::string>{"Second"});
}
