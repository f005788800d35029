// The texts of PLC card points: the format of each orientation (old project parameters 1433,
// 1436, 1437, 1438) gives the layout of the texts of properties 20301 (A), 20404 (B) and 20031
// (C) and of separators; the project lays them out when all pages are done (finishing pass
// [19]).
#include "../project/PageTestSupport.h"

#include "devices/ZefGeraeteEndKlm.h"
#include "devices/ZefSpsInfoFormatManager.h"
#include "document/ZefTextAttributes.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <services/HostServices.h>
#include <services/XTrSettingsState.h>

using zefpage::PageTestBase;

namespace {

// The column width w and half text height h of text size code 4.
const double w = ZefTextAttributes::sizeToCharWidth(4) * 1.46;
// The size code 4 is also what the tests give parameter 1273. Expected places are written in w and
// h, so the two codes must stay the same.
const double h = ZefTextAttributes::sizeToTextHeight(4) * 0.5;

// What a test expects of one layout element. Separators are property 20901 with an index from 100
// upwards. The offset is the gap in front of the text, and the width is 0 where the text is
// variable or hidden.
struct Element {
    unsigned short uId;
    short sIndex;
    double dWidth;
    double dOffset;
    bool bVariable;
    bool bShown;
    int iLanguage;
};

// Parameters, messages, displayed languages and layouts live in process-wide state, so the fixture
// resets them around each test. A test then sets a format, builds a layout with layout(), and
// reads either the stored layout or the texts in the database.
class DevicePlcFormat : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        // Clearing the list removes 1273 as well, so a test that clears it again has to add this
        // entry again before it builds a layout.
        ZefSettings::s_ZefProjectParam.add(1273, ZEFPARAMDATA(0, L"4", L""));
        importProjectHeader({});
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(m_db));
        MsgManagementState::clear();
        XTrSettingsState::reset();
        ZefSpsInfoFormatManager::deinit();
        m_page = &importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
    }
    // The shared state is emptied before the base class takes the page and project down, so that
    // no layout or project handle of this test is left for the next one.
    void TearDown() override
    {
        ZefSpsInfoFormatManager::deinit();
        XTrSettingsState::reset();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        ZefProjectMessageManager::getInstance()->setProjectHandle(ProjectHandle());
        PageTestBase::TearDown();
    }
    void parameter(int iNumber, const wchar_t* pszValue)
    {
        ZefSettings::s_ZefProjectParam.add(iNumber, ZEFPARAMDATA(0, pszValue, L""));
    }

    // A function on the page that shows the texts its symbol would show: 20301, 20404, 20031
    // and 20038, each with a value.
    DMFunctionHandle cardFunction()
    {
        DMFunctionHandle function = DMFunction::create(m_db, false, 2147483647L);
        PageHandle page = m_page->getPageHandle();
        page.addMember(function, false, true);
        // The texts are embedded in the function, which makes them findable by owner in textOf().
        // They start on layer 400, so a move to 441 can be seen.
        for (unsigned short uId : {20301, 20404, 20031, 20038}) {
            DMContextPropertyInstanceHandle text = DMContextPropertyInstance::createEmbedded(function);
            text.setPropId(uId);
            text.setLayerId(400);
        }
        function.setProperty(EPropDescr(20301, 0), EString(L"E1.0"));
        function.setProperty(EPropDescr(20404, 0), EString(L"Start"));
        // "Ein" has three characters and "On key" six. The longer one decides the width when the
        // comment has a variable width and is shown in both languages.
        EMultiLangString comment(1);
        comment.setString(ISO639Code::fromLocale(L"de_DE"), L"Ein");
        comment.setString(ISO639Code::fromLocale(L"en_US"), L"On key");
        function.setProperty(EPropDescr(20031, 0), comment);
        return function;
    }

    // Builds the layout of a card point of an old symbol number on the function.
    DMFunctionHandle layout(int n, bool bHide = false)
    {
        DMFunctionHandle function = cardFunction();
        ZefGeraeteEndKlm terminal(m_page);
        // The old symbol number is the fifth value of the header and selects the orientation, and
        // with it the format parameter. The header therefore has to be added before
        // createSpsInfoData is called.
        ZefEntry header = record(850, {L"4000", L"4000", L"0", L"0", std::to_wstring(n), L"0"});
        terminal.addEntry(header);
        terminal.createSpsInfoData(function, bHide);
        return function;
    }

    // Null means that no layout was stored, as after an invalid format. The pointer refers into
    // the manager's own entries, so it must not be used after deinit() or after the finishing
    // pass.
    const ZefSpsTextLayout* stored(const DMFunctionHandle& function) const
    {
        const auto& entries = ZefSpsInfoFormatManager::getInstance()->getEntries();
        auto found = entries.find(function);
        return found == entries.end() ? nullptr : &found->second;
    }

    static void expectElements(const ZefSpsTextLayout& data, const std::vector<Element>& expected)
    {
        const auto& elements = data.getElements();
        // Stops this helper on a different count, so that the loop cannot index past the end of
        // the shorter list. The calling test goes on.
        ASSERT_EQ(elements.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(elements[i].property, EPropDescr(expected[i].uId, expected[i].sIndex));
            EXPECT_NEAR(elements[i].dWidth, expected[i].dWidth, 1e-12);
            EXPECT_NEAR(elements[i].dOffset, expected[i].dOffset, 1e-12);
            EXPECT_EQ(elements[i].bVariableWidth, expected[i].bVariable);
            EXPECT_EQ(elements[i].bShown, expected[i].bShown);
            EXPECT_EQ(elements[i].iLanguageIndex, expected[i].iLanguage);
        }
    }

    // Finds the n-th text of a property on the function, counted from 0 in the order of the
    // database objects. The result is a null value if there are fewer.
    nlohmann::json textOf(const DMFunctionHandle& function, unsigned short uId, short sIndex = 0, size_t n = 0) const
    {
        size_t seen = 0;
        // The counter stands last in the condition, so it moves on only for texts that match
        // owner, property and index. A text without a stored index counts as index 0.
        for (const auto& o : objects("DMContextPropertyInstance"))
            if (o["owner"] == function.getObjectId() && o["propId"] == uId && o.value("propIndex", 0) == sIndex &&
                seen++ == n)
                return o;
        return nlohmann::json();
    }

    ZefPage* m_page = nullptr;
};

// For places that can be compared exactly. Where widths have been summed, use expectNear instead.
nlohmann::json point(double x, double y) { return nlohmann::json::array({x, y}); }

// A location that sums widths: equal to the point up to rounding.
void expectNear(const nlohmann::json& location, double x, double y)
{
    ASSERT_TRUE(location.is_array() && location.size() == 2u) << location;
    EXPECT_NEAR(location[0].get<double>(), x, 1e-9);
    EXPECT_NEAR(location[1].get<double>(), y, 1e-9);
}

} // namespace

TEST_F(DevicePlcFormat, FormatGivesTheLayoutOfEachOrientation)
{
    struct Case {
        int n;
        int iParameter;
        const wchar_t* pszFormat;
        EPoint origin;
        double dx, dy;
        bool bReversed;
        std::vector<Element> elements;
    };
    // In "5A 3B" the number is the width of the letter after it and the blank is a gap of one
    // column: A is 5 * w wide, B is 3 * w wide with an offset of w. A letter the format does not
    // name is still stored, as a hidden element without width. The direction is up for -322, right
    // for -321 and left for -320.
    const Case cases[] = {
        // widths in columns, blanks as gaps; C is not named and hidden
        {-322,
         1437,
         L"5A 3B",
         EPoint(h, 8),
         0,
         1,
         false,
         {{20301, 0, 5 * w, 0, false, true, 0},
          {20404, 0, 3 * w, w, false, true, 0},
          {20031, 0, 0, 0, false, false, 0}}},
        // variable parts and a separator
        {-321,
         1433,
         L"a:b",
         EPoint(8, -h),
         1,
         0,
         false,
         {{20301, 0, 0, 0, true, true, 0},
          {20901, 100, 0, 0, true, true, 0},
          {20404, 0, 0, 0, true, true, 0},
          {20031, 0, 0, 0, false, false, 0}}},
        // a width before a variable part drops both; a letter without a width is ignored
        {-321,
         1433,
         L"5a C b",
         EPoint(8, -h),
         1,
         0,
         false,
         {{20404, 0, 0, 2 * w, true, true, 0}, {20301, 0, 0, 0, false, false, 0}, {20031, 0, 0, 0, false, false, 0}}},
        // reversed: D gives the text in front (A) its gap, B goes in front of A
        {-320,
         1436,
         L"4A2D4B",
         EPoint(-8, -h),
         -1,
         0,
         true,
         {{20031, 0, 0, 0, false, false, 0},
          {20404, 0, 4 * w, 0, false, true, 0},
          {20301, 0, 4 * w, 2 * w, false, true, 0}}},
        // not reversed: D sets the gap of the next text
        {-322,
         1437,
         L"2A3D2B/c",
         EPoint(h, 8),
         0,
         1,
         false,
         {{20301, 0, 2 * w, 0, false, true, 0},
          {20404, 0, 2 * w, 3 * w, false, true, 0},
          {20901, 100, 0, 0, true, true, 0},
          {20031, 0, 0, 0, true, true, 0}}},
        // the orientation's parameter missing: no place, no direction, everything hidden
        {-323,
         0,
         nullptr,
         EPoint(0, 0),
         0,
         0,
         false,
         {{20301, 0, 0, 0, false, false, 0}, {20404, 0, 0, 0, false, false, 0}, {20031, 0, 0, 0, false, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFormat ? EString(c.pszFormat).toUtf8() : std::string("missing"));
        // The manager and the parameters outlive a case. Without this reset the case with the
        // missing parameter would still find the format of the case before it.
        ZefSpsInfoFormatManager::deinit();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        parameter(1273, L"4");
        if (c.pszFormat)
            parameter(c.iParameter, c.pszFormat);
        const DMFunctionHandle function = layout(c.n);
        const ZefSpsTextLayout* pData = stored(function);
        ASSERT_NE(pData, nullptr);
        EPoint origin;
        double dx = 0, dy = 0;
        bool bReversed = false;
        pData->getPlacement(origin, dx, dy, bReversed);
        // The origin contains h and is compared with a tolerance. The direction consists of plain
        // 0, 1 or -1 and has to match exactly.
        EXPECT_NEAR(origin.getX(), c.origin.getX(), 1e-12);
        EXPECT_NEAR(origin.getY(), c.origin.getY(), 1e-12);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
        EXPECT_EQ(bReversed, c.bReversed);
        expectElements(*pData, c.elements);
    }
}

TEST_F(DevicePlcFormat, SeparatorsBecomeTextsOfTheFunction)
{
    // Each separator takes the next index of property 20901: the colon gets 100 and the full stop
    // 101. The character is stored as a property of the function, and a text added to the function
    // shows it.
    parameter(1433, L"a:b.c");
    const DMFunctionHandle function = layout(-321);
    const nlohmann::json o = object(function.getObjectId());
    EXPECT_EQ(o["properties"]["20901.100"], nlohmann::json({{"0", ":"}}));
    EXPECT_EQ(o["properties"]["20901.101"], nlohmann::json({{"0", "."}}));
    const nlohmann::json colon = textOf(function, 20901, 100);
    ASSERT_FALSE(colon.is_null());
    EXPECT_EQ(colon["contextType"], 15);
    EXPECT_EQ(colon["layer"], 441);
    // The texts of B and C go to the PLC text layer.
    EXPECT_EQ(textOf(function, 20404)["layer"], 441);
    EXPECT_EQ(textOf(function, 20031)["layer"], 441);
    // Building the layout leaves the text of A on its own layer. It reaches 441 only when
    // applyToSpsTexts() places the texts.
    EXPECT_EQ(textOf(function, 20301)["layer"], 400);
}

TEST_F(DevicePlcFormat, FormatWithAnUnknownCharacterIsReportedAndStoresNothing)
{
    // The 3 is readable and the X is not, and this rejects the whole format. The message carries
    // the format as it was written and the function it belongs to.
    parameter(1437, L"3X");
    const DMFunctionHandle function = layout(-322);
    EXPECT_EQ(stored(function), nullptr);
    const auto entries = MsgManagementState::entriesOf(m_db);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, 2);
    EXPECT_EQ(entries[0].text, EString(L"3X"));
    EXPECT_EQ(entries[0].object, function.getDbObjectId());
}

TEST_F(DevicePlcFormat, NumbersUpTo999AreReadAndLargerOnesMakeTheFormatInvalid)
{
    struct Case {
        std::wstring format;
        int iWidthOfA; // in columns; 0: the format is invalid
    };
    // The limit applies to the value, not to the number of digits: "0000999" is still 999, while
    // 1000 is refused. It holds for a gap as well as a width, and also for a number that would be
    // dropped anyway.
    const Case cases[] = {
        {L"999A", 999},
        {L"0000999A", 999}, // leading zeros add nothing
        {L"1000A", 0},
        {L"4294967301A", 0},                // 2^32 + 5, which a 32-bit number would take for 5
        {std::wstring(30, L'7') + L"A", 0}, // a run of 30 digits
        {L"1000D5A", 0},                    // the number of a gap
        {L"1000a", 0},                      // a number that drops the variable part after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.format).toUtf8());
        ZefSpsInfoFormatManager::deinit();
        // Messages are cleared for each case, because the checks below count exactly one entry or
        // none.
        MsgManagementState::clear();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        parameter(1273, L"4");
        parameter(1437, c.format.c_str());
        const DMFunctionHandle function = layout(-322);
        const ZefSpsTextLayout* pData = stored(function);
        const auto entries = MsgManagementState::entriesOf(m_db);
        if (c.iWidthOfA > 0) {
            ASSERT_NE(pData, nullptr);
            expectElements(*pData, {{20301, 0, c.iWidthOfA * w, 0, false, true, 0},
                                    {20404, 0, 0, 0, false, false, 0},
                                    {20031, 0, 0, 0, false, false, 0}});
            EXPECT_TRUE(entries.empty());
        } else {
            // As a format with a character it does not know: reported, and no layout stored.
            EXPECT_EQ(pData, nullptr);
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].number, 2);
            EXPECT_EQ(entries[0].text, EString(c.format));
            EXPECT_EQ(entries[0].object, function.getDbObjectId());
        }
    }
}

TEST_F(DevicePlcFormat, CardPointWithoutCardTextHidesItsCardText)
{
    parameter(1437, L"5A");
    const DMFunctionHandle hidden = layout(-322, true);
    // The flag reaches the 20038 text when the layout is built, without applyToSpsTexts(). A
    // visible text has no "invisible" key at all, so the second check asks for the key and not for
    // false.
    EXPECT_EQ(textOf(hidden, 20038)["invisible"], true);
    const DMFunctionHandle shown = layout(-322, false);
    EXPECT_FALSE(textOf(shown, 20038).contains("invisible"));
}

TEST_F(DevicePlcFormat, CommentsOfSeveralLanguagesGetOneTextEach)
{
    const ISO639Code::Language de = ISO639Code::fromLocale(L"de_DE");
    const ISO639Code::Language en = ISO639Code::fromLocale(L"en_US");
    const ISO639Code::Language fr = ISO639Code::fromLocale(L"fr_FR");
    // The displayed languages must be set before layout(), because the elements for the languages
    // are created there. With parameter 1716 at 2, the single C of the format becomes three
    // elements, one per language.
    XTrSettingsState::setDisplayedLanguages(m_db, {de, en, fr});
    parameter(1716, L"2");
    parameter(1437, L"6C");
    const DMFunctionHandle function = layout(-322);
    const ZefSpsTextLayout* pData = stored(function);
    ASSERT_NE(pData, nullptr);
    // All three languages have the width of C, 6 * w. The second and third also get a gap of 2 *
    // w, so the texts stand 8 * w apart, and the unnamed A and B follow as hidden elements.
    expectElements(*pData, {{20031, 0, 6 * w, 0, false, true, 0},
                            {20031, 0, 6 * w, 2 * w, false, true, 1},
                            {20031, 0, 6 * w, 2 * w, false, true, 2},
                            {20301, 0, 0, 0, false, false, 0},
                            {20404, 0, 0, 0, false, false, 0}});

    ZefSpsInfoFormatManager::getInstance()->applyToSpsTexts();
    // The text shows the first language where the first element is; copies show the others.
    const nlohmann::json first = textOf(function, 20031, 0, 0);
    // Mode 3 goes with a fixed language, so each text shows one language only. French gets its
    // text too, although the comment has no French string.
    EXPECT_EQ(first["languageMode"], 3);
    EXPECT_EQ(first["fixedLanguage"], de);
    EXPECT_EQ(first["location"], point(h, 8));
    const nlohmann::json second = textOf(function, 20031, 0, 1);
    EXPECT_EQ(second["fixedLanguage"], en);
    expectNear(second["location"], h, 8 + 8 * w);
    const nlohmann::json third = textOf(function, 20031, 0, 2);
    EXPECT_EQ(third["fixedLanguage"], fr);
    expectNear(third["location"], h, 8 + 16 * w);
    EXPECT_EQ(third["attachment"], 10);
    EXPECT_EQ(third["layer"], 441);
}

TEST_F(DevicePlcFormat, LayoutPlacesShownTextsOneAfterTheOtherAndHidesTheOthers)
{
    struct Case {
        int n;
        int iParameter;
        const wchar_t* pszFormat;
        const wchar_t* pszLanguageMode; // parameter 1716
        EPoint a;                       // where the text of 20301 lands
        EPoint b;                       // and the text of 20404
        int iAttachment;
        int iCommentMode; // language mode of the 20031 text; -1: hidden
    };
    // A text starts after the widths and gaps before it. In "c b a" the comment takes 6 columns
    // and a gap of 1, so B starts at 7 * w; "Start" takes 5 and a gap of 1, so A starts at 13 * w.
    // In "4A2D4B" B comes first, and A follows after 4 + 2 columns to the left. Reversed
    // directions use attachment 12 instead of 10.
    const Case cases[] = {
        {-322, 1437, L"5A 3B", nullptr, EPoint(h, 8), EPoint(h, 8 + 6 * w), 10, -1},
        // variable widths: "E1.0" is four columns wide; the comment's longest language six
        {-321, 1433, L"a b c", L"0", EPoint(8, -h), EPoint(8 + 5 * w, -h), 10, 1},
        {-321, 1433, L"c b a", L"1", EPoint(8 + 13 * w, -h), EPoint(8 + 7 * w, -h), 10, 0},
        // reversed: B was put in front of A
        {-320, 1436, L"4A2D4B", nullptr, EPoint(-8 - 6 * w, -h), EPoint(-8, -h), 12, -1},
        {-323, 1438, L"3A3B", nullptr, EPoint(h, -8 - 3 * w), EPoint(h, -8), 12, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.pszFormat).toUtf8());
        ZefSpsInfoFormatManager::deinit();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        parameter(1273, L"4");
        parameter(c.iParameter, c.pszFormat);
        if (c.pszLanguageMode)
            parameter(1716, c.pszLanguageMode);
        const DMFunctionHandle function = layout(c.n);
        // Works on the layouts stored so far, so it has to follow layout(). Until then the texts
        // have not been placed.
        ZefSpsInfoFormatManager::getInstance()->applyToSpsTexts();
        const nlohmann::json a = textOf(function, 20301);
        const nlohmann::json b = textOf(function, 20404);
        EXPECT_NEAR(a["location"][0].get<double>(), c.a.getX(), 1e-9);
        EXPECT_NEAR(a["location"][1].get<double>(), c.a.getY(), 1e-9);
        EXPECT_NEAR(b["location"][0].get<double>(), c.b.getX(), 1e-9);
        EXPECT_NEAR(b["location"][1].get<double>(), c.b.getY(), 1e-9);
        EXPECT_EQ(a["attachment"], c.iAttachment);
        EXPECT_EQ(a["layer"], 441);
        // The default -1 tells a missing key from a stored 0: both configurations must really have
        // been written.
        EXPECT_EQ(a.value("symRefConfiguration", -1), 0);
        EXPECT_EQ(a.value("projectConfiguration", -1), 0);
        const nlohmann::json comment = textOf(function, 20031);
        if (c.iCommentMode < 0) {
            EXPECT_EQ(comment["invisible"], true);
        } else {
            EXPECT_FALSE(comment.contains("invisible"));
            // A missing language mode is read as 0 here. Parameter 1716 "0" gives mode 1 and "1"
            // gives mode 0.
            EXPECT_EQ(comment.value("languageMode", 0), c.iCommentMode);
        }
    }
}

TEST_F(DevicePlcFormat, FinishingPass19LaysTheTextsOutAndEndsTheLayouts)
{
    parameter(1437, L"5A 3B");
    const DMFunctionHandle function = layout(-322);
    // Its layout stays in the manager after the function is destroyed, so the pass meets an entry
    // whose function is gone and must still place the other one.
    DMFunctionHandle gone = layout(-322);
    gone.destroy(); // a function that no longer exists is passed over
    EXPECT_TRUE(m_project->finishProject(nullptr, 1.0, EString()));
    EXPECT_EQ(textOf(function, 20301)["location"], point(h, 8));
    EXPECT_TRUE(ZefSpsInfoFormatManager::getInstance()->getEntries().empty()) << "the layouts end with the pass";
}
