// The finishing passes of connections and cables: the data of cable pages copied to the
// cables of their name, connection functions paired with their placed counterparts or the
// device at the end of their wire, the composition texts of cables, the host's cable creation
// and the completion of cables from the catalogue, and the counts the finishing reports.
#include "FinishTestSupport.h"

#include "symbols/V5Artikel.h"
#include "symbols/ZefCablePartDefinition.h"

#include <modelcore/DMSchemeProjectSetting.h>
#include <objhandles/Q7HandleFields.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <services/EsCableServicesState.h>
#include <services/XCCableCreatorState.h>
#include <taskmeter/EImportSummary.h>

using namespace zeffinish;

namespace {

class FinishCablePasses : public FinishTestBase {
protected:
    void TearDown() override
    {
        XCCableCreatorState::reset();
        EsCableServicesState::reset();
        FinishTestBase::TearDown();
    }

    static EString text(const DMFunctionHandle& f, unsigned short id) { return f.getPropertyText(EPropDescr(id, 0)); }
    static void set(DMFunctionHandle& f, unsigned short id, const wchar_t* value)
    {
        f.setProperty(EPropDescr(id, 0), EString(value));
    }

    // A cable function (category 300) of a name, with its type and wire count.
    DMFunctionHandle cable(const wchar_t* name, const wchar_t* type = L"", const wchar_t* count = L"")
    {
        DMFunctionHandle f = function(nameOf({{20012, name}}), false);
        f.setFctDefTag(DMFctDefTag(300, 1, 1));
        set(f, 20040, type);
        set(f, 20042, count);
        return f;
    }

    // A connection function: its tag, the manual placement type the import gives it (1 on a
    // schematic page, 3 for a PLC card point) and the texts that make its key.
    DMFunctionHandle connection(const DMFctDefTag& tag, int placement, const wchar_t* text20005,
                                const wchar_t* text20400, ZefPage* page = nullptr)
    {
        DMFunctionHandle f = function(EPropertyList(), false, page);
        f.setFctDefTag(tag);
        f.setManualPlacementType(placement);
        set(f, 20005, text20005);
        set(f, 20400, text20400);
        set(f, 20407, L"k");
        return f;
    }

    // A displayed property text of a function showing a property.
    static DMContextPropertyInstanceHandle shown(const DMFunctionHandle& f, unsigned short id)
    {
        DMContextPropertyInstanceHandle instance = DMContextPropertyInstance::createEmbedded(f);
        instance.setPropDescr(EPropDescr(id, 0));
        return instance;
    }

    // A cable definition of the project catalogue: type, kind flags and wire count.
    void catalogueCable(const wchar_t* type, const wchar_t* flags, int wires)
    {
        ZefEntry definition = record(997008, {type, flags, L"", std::to_wstring(wires), L"0", L"0"});
        m_project->addEntry(definition);
        for (int i = 1; i <= wires; ++i) {
            ZefEntry wire = record(997009, {std::to_wstring(i), L"0"});
            m_project->addEntry(wire);
        }
    }

    void preselect(const wchar_t* type, const wchar_t* count)
    {
        DMSchemeProjectSetting scheme(L"CableLog.CableAutoSelectionScheme", m_db);
        scheme.setStringSetting(L"PreSelCables.CableType", type);
        scheme.setStringSetting(L"PreSelCables.MultiCountOfWiresSeparated", count);
    }

    // The finishing's counts as the host received them, in the summary of the import.
    static EString count(const wchar_t* name) { return EImportSummary::value(name); }

    static std::vector<EString> actionNames(const std::wstring& prefix)
    {
        std::vector<EString> out;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text.find(prefix) == 0)
                out.push_back(e.text.substr(prefix.size()));
        return out;
    }
};

} // namespace

// A cable page's data goes to every cable recorded under exactly its name: a second value the
// cable has stays, a cross-section goes only with a value, the articles replace the cable's.
// Cables of other names keep their data, and the pages' data is used up. (The articles go on
// to the pass that moves articles by name.)
TEST_F(FinishCablePasses, CableDataOfPagesGoesToTheCablesOfTheirName)
{
    DMFunctionHandle plain = cable(L"W1", L"old", L"1");
    DMFunctionHandle withValue = cable(L"W1b", L"old", L"1");
    set(withValue, 20041, L"mine");
    DMFunctionHandle other = cable(L"W2", L"old", L"1");
    DMFunctionHandle noSection = cable(L"W3", L"old", L"1");
    set(noSection, 20043, L"9");
    m_project->setCableFunctionName(plain, L"W1");
    m_project->setCableFunctionName(withValue, L"W1");
    m_project->setCableFunctionName(other, L"w1");
    m_project->setCableFunctionName(noSection, L"W3");

    ZefPageCableData data;
    data.m_sCableType = L"LIYY";
    data.m_sWireCount = L"4x2";
    data.m_sCableText = L"control";
    data.m_sCrossSectionValue = L"1.5";
    data.m_iCrossSectionUnit = 1;
    data.m_sSecondValue = L"second";
    V5Artikel part;
    part.readEntry(record(16, {L"P-1", L"2"}));
    data.m_articles[1] = part;
    m_project->setPageCableData(L"W1", data);
    ZefPageCableData bare;
    bare.m_sCableType = L"NYM";
    m_project->setPageCableData(L"W3", bare);

    const std::vector<std::string> parts = finish();
    ASSERT_FALSE(parts.empty());

    struct Case {
        const char* name;
        DMFunctionHandle function;
        const wchar_t* type;
        const wchar_t* count;
        const wchar_t* section;
        const wchar_t* second;
    };
    const Case cases[] = {
        {"the name's cable", plain, L"LIYY", L"4x2", L"1.5", L"second"},
        {"a cable with its own second value", withValue, L"LIYY", L"4x2", L"1.5", L"mine"},
        {"a name of other case", other, L"old", L"1", L"", L""},
        {"data without cross-section", noSection, L"NYM", L"", L"9", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(c.function, 20040), EString(c.type));
        EXPECT_EQ(text(c.function, 20042), EString(c.count));
        EXPECT_EQ(text(c.function, 20043), EString(c.section));
        EXPECT_EQ(text(c.function, 20041), EString(c.second));
    }
    EXPECT_EQ(text(plain, 20044), EString(L"control"));
    int unit = 0;
    EXPECT_TRUE(plain.getProperty(EPropDescr(20068, 0), unit));
    EXPECT_EQ(unit, 1);
    EXPECT_FALSE(noSection.hasProperty(EPropDescr(20068, 0)));
    EXPECT_TRUE(m_project->getPageCableData().empty());
    EXPECT_EQ(count(L"cableDataCopied"), EString(L"3"));
}

// Each recorded cable's composition joins "count x cross-section" of the functions of its
// name that have both, in their order, with "/" between them and never in front.
TEST_F(FinishCablePasses, CompositionTextsOfCables)
{
    struct Part {
        const wchar_t* count;
        const wchar_t* section;
    };
    struct Case {
        const wchar_t* name;
        std::vector<Part> parts; // the first is the recorded cable itself
        const wchar_t* composition;
    };
    const Case cases[] = {
        {L"K1", {{L"", L""}, {L"3", L"1.5"}}, L"3x1.5"},
        {L"K2", {{L"3", L"1.5"}, {L"2", L"0.75"}}, L"3x1.5/2x0.75"},
        {L"K3", {{L"3", L""}, {L"", L"1.5"}}, nullptr},
        {L"K4", {{L"", L""}, {L"", L""}, {L"5", L"2.5"}, {L"1", L"4"}}, L"5x2.5/1x4"},
    };
    std::vector<DMFunctionHandle> recorded;
    for (const Case& c : cases) {
        for (const Part& p : c.parts) {
            DMFunctionHandle f = cable(c.name, L"T", p.count);
            set(f, 20043, p.section);
            if (&p == &c.parts.front()) {
                m_project->addCableFunction(f);
                recorded.push_back(f);
            }
        }
    }
    finish();
    for (size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(EString(cases[i].name).toUtf8());
        if (cases[i].composition)
            EXPECT_EQ(text(recorded[i], 20067), EString(cases[i].composition));
        else
            EXPECT_FALSE(recorded[i].hasProperty(EPropDescr(20067, 0)));
    }
    EXPECT_EQ(m_project->getCableFunctions().size(), recorded.size()) << "the list is kept";
    EXPECT_EQ(count(L"compositionsWritten"), EString(L"3"));
}

// A connection function that a placed one of equal key stands for takes its designation and
// text 20406 (group 1 also the second text; groups 2 and 4 drop 20400 and 20407 on both and
// show 20039 where they showed 20037). Without one, the device at the other end of its only
// wire gives its 20030 when it is of category 100 or 101 with the same 20005; else it keeps
// its own text 20400.
TEST_F(FinishCablePasses, ConnectionFunctionsArePaired)
{
    // Placed counterparts (placement type 3) of group 1 and group 2.
    DMFunctionHandle placed1 = connection(DMFctDefTag(300, 1, 1), 3, L"A", L"X 1");
    placed1.setConnPointDesignation(0, L"D1");
    placed1.setConnPointSecondText(0, L"S1");
    set(placed1, 20406, L"T1");
    DMFunctionHandle placed2 = connection(DMFctDefTag(300, 2, 1), 3, L"B", L"X2");
    placed2.setConnPointDesignation(0, L"D2");
    placed2.setConnPointSecondText(0, L"S2");
    const DMContextPropertyInstanceHandle placed2Text = shown(placed2, 20037);
    // The functions to pair (placement type 1).
    DMFunctionHandle group1 = connection(DMFctDefTag(300, 1, 1), 1, L"A", L"X1");
    DMFunctionHandle group2 = connection(DMFctDefTag(300, 2, 1), 1, L"B", L"X\n2");
    const DMContextPropertyInstanceHandle group2Old = shown(group2, 20039);
    const DMContextPropertyInstanceHandle group2Text = shown(group2, 20037);
    DMFunctionHandle wired = connection(DMFctDefTag(300, 1, 1), 1, L"C", L"own-C");
    DMFunctionHandle wrongKind = connection(DMFctDefTag(300, 1, 1), 1, L"D", L"own-D");
    DMFunctionHandle otherSignal = connection(DMFctDefTag(300, 1, 1), 1, L"E", L"own-E");
    DMFunctionHandle twoWires = connection(DMFctDefTag(300, 1, 1), 1, L"F", L"own-F");
    DMFunctionHandle alone = connection(DMFctDefTag(300, 4, 1), 1, L"G", L"own-G");
    // Devices at the ends of wires.
    const auto device = [&](const DMFctDefTag& tag, const wchar_t* text20005) {
        DMFunctionHandle d = function(EPropertyList(), false);
        d.setFctDefTag(tag);
        set(d, 20005, text20005);
        set(d, 20030, L"13");
        return d;
    };
    connect(device(DMFctDefTag(101, 1, 1), L"C"), 0, wired, 0);
    connect(wrongKind, 0, device(DMFctDefTag(102, 1, 1), L"D"), 1);
    connect(device(DMFctDefTag(100, 1, 1), L"other"), 0, otherSignal, 0);
    const DMFunctionHandle twoEnds = device(DMFctDefTag(100, 1, 1), L"F");
    connect(twoEnds, 0, twoWires, 0);
    connect(twoWires, 1, twoEnds, 1);

    EXPECT_TRUE(m_project->finishProject(nullptr, 1.0, L"Finishing"));

    struct Case {
        const char* name;
        DMFunctionHandle function;
        const wchar_t* designation;
        const wchar_t* secondText;
        bool keepsTexts; // 20400 and 20407
    };
    const Case cases[] = {
        {"placed counterpart, group 1", group1, L"D1", L"S1", true},
        {"placed counterpart, group 2", group2, L"D2", L"S2", false},
        {"device at the wire's end", wired, L"13", L"", true},
        {"device of another category", wrongKind, L"own-D", L"", true},
        {"device of another 20005", otherSignal, L"own-E", L"", true},
        {"two wires", twoWires, L"own-F", L"", true},
        {"alone, group 4", alone, L"own-G", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function.getConnPointDesignation(0), EString(c.designation));
        EXPECT_EQ(c.function.getConnPointSecondText(0), EString(c.secondText));
        EXPECT_EQ(c.function.hasProperty(EPropDescr(20400, 0)), c.keepsTexts);
        EXPECT_EQ(c.function.hasProperty(EPropDescr(20407, 0)), c.keepsTexts);
    }
    EXPECT_EQ(text(group1, 20406), EString(L"T1"));
    EXPECT_TRUE(placed1.hasProperty(EPropDescr(20400, 0)));
    EXPECT_FALSE(placed2.hasProperty(EPropDescr(20400, 0)));
    EXPECT_EQ(placed2Text.getPropId(), 20039);
    EXPECT_EQ(group2Text.getPropId(), 20039);
    EXPECT_TRUE(Q7HandleFields(group2Old).getFieldBool("invisible"));
    EXPECT_FALSE(Q7HandleFields(group2Text).getFieldBool("invisible"));
    EXPECT_EQ(count(L"connectionsPaired"), EString(L"2"));
}

// In a project whose connections are not updated (state 2) the pass updates the connections
// of the pages of its functions before and after (project state 10902 first 1, then 2, the
// pages' bit 1 on) and takes nothing from placed counterparts; without connection functions it
// does nothing.
TEST_F(FinishCablePasses, StateTwoUpdatesTheConnectionsAroundThePairing)
{
    importProjectHeader({{959, {L"3"}}});
    ZefPage& page = schematicPage();
    DMFunctionHandle placed = connection(DMFctDefTag(300, 1, 1), 3, L"A", L"X1", &page);
    placed.setConnPointDesignation(0, L"D1");
    DMFunctionHandle paired = connection(DMFctDefTag(300, 1, 1), 1, L"A", L"X1", &page);
    EHostLog::clear();
    finish();
    const std::vector<EHostLogEntry> updates = actions(L"IEsConnectionUpdateManager::updateConnections");
    ASSERT_EQ(updates.size(), 2u);
    for (const EHostLogEntry& update : updates)
        EXPECT_EQ(param(update, L"ShowProgress"), EString(L"0"));
    int state = 0;
    DMProject::getProject(m_db).getProperty(EPropDescr(10902, 0), state);
    EXPECT_EQ(state, 2);
    EXPECT_TRUE(page.getPageHandle().isBitOn(1));
    EXPECT_EQ(paired.getConnPointDesignation(0), EString(L"X1"));

    // Without functions of category 300 nothing is updated.
    placed.setFctDefTag(DMFctDefTag(100, 1, 1));
    paired.setFctDefTag(DMFctDefTag(100, 1, 1));
    EHostLog::clear();
    finish();
    EXPECT_TRUE(actions(L"IEsConnectionUpdateManager::updateConnections").empty());
}

// With cable creation asked for, the host's creator prepares the project, takes the preselected
// catalogue cable's templates, creates the cables; the cables it keeps are completed, then it
// completes and numbers them. A creation that made nothing stops there; without the creator or
// without the request nothing is asked.
TEST_F(FinishCablePasses, CablesAreCreatedThroughTheHostsCreator)
{
    catalogueCable(L"LIYY", L"0", 3);
    preselect(L"LIYY", L"3");
    DMFunctionHandle w1 = cable(L"W1");
    cable(L"W1");
    DMFunctionHandle w2 = cable(L"W2", L"LIYY", L"3");
    const std::wstring creator = L"IXCCableCreator::";
    struct Case {
        const char* name;
        bool request;
        bool available;
        bool creates;
        std::vector<EString> calls;
    };
    const std::vector<EString> all = {L"isProjectSupported", L"prepareProject", L"registerTemplates", L"createCables",
                                      L"lookupCable",        L"lookupCable",    L"completeCables",    L"numberCables"};
    const Case cases[] = {
        {"not asked for", false, true, true, {}},
        {"no creator", true, false, true, {}},
        {"nothing created",
         true,
         true,
         false,
         {L"isProjectSupported", L"prepareProject", L"registerTemplates", L"createCables"}},
        {"created", true, true, true, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        m_project->setCreateCables(c.request);
        AfInterfaceManager::getInstance()->setAvailable(L"IXCCableCreator", c.available);
        XCCableCreatorState::setCreationResult(c.creates);
        finish();
        AfInterfaceManager::getInstance()->setAvailable(L"IXCCableCreator", true);
        EXPECT_EQ(actionNames(creator), c.calls);
    }
    const std::vector<EHostLogEntry> registered = actions(L"IXCCableCreator::registerTemplates");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(param(registered[0], L"flag"), EString(L"1"));
    const std::vector<EHostLogEntry> numbered = actions(L"IXCCableCreator::numberCables");
    ASSERT_EQ(numbered.size(), 1u);
    EXPECT_EQ(param(numbered[0], L"flags"), EString(L"10111"));
    // The cables the creator kept are completed: one per name.
    EXPECT_EQ(w1.getTemplateCount(), 4);
    EXPECT_EQ(text(w1, 20040), EString(L"LIYY"));
    EXPECT_EQ(w2.getTemplateCount(), 4);
}

// Completing cables: a cable with templates and a wire count stays; the keep flag (20061)
// keeps type and wire count but the templates are still given; a type the catalogue lacks
// gives one wire per count; a named cable found only as the largest of its type asks the host
// for its wires and takes the next larger one.
TEST_F(FinishCablePasses, CablesAreCompletedFromTheCatalogue)
{
    catalogueCable(L"LIYY", L"0", 3);
    catalogueCable(L"N", L"3", 4);
    catalogueCable(L"N", L"3", 7);
    catalogueCable(L"N", L"3", 6);
    preselect(L"LIYY", L"3");

    DMFunctionHandle complete = cable(L"A", L"LIYY", L"3");
    complete.addTemplate(DMFunctionTemplate(DMFctDefTag(300, 1, 1), 0));
    DMFunctionHandle kept = cable(L"B", L"LIYY", L"5");
    kept.setProperty(EPropDescr(20061, 0), true);
    DMFunctionHandle unknown = cable(L"C", L"NONE", L"2x2");
    DMFunctionHandle preselected = cable(L"D");
    DMFunctionHandle named = cable(L"E", L"N", L"3");
    EsCableServicesState::setCableNumbers(named, 5, 0);

    std::vector<DMFunctionHandle> cables = {complete, kept, unknown, preselected, named, DMFunctionHandle()};
    m_project->completeCables(cables);

    struct Case {
        const char* name;
        DMFunctionHandle function;
        int templates;
        const wchar_t* type;
        const wchar_t* count;
    };
    const Case cases[] = {
        {"complete", complete, 1, L"LIYY", L"3"},
        {"keep flag", kept, 4, L"LIYY", L"5"},
        {"not in the catalogue", unknown, 5, L"NONE", L"2x2"},
        {"preselected", preselected, 4, L"LIYY", L" 3"},
        {"next larger named cable", named, 7, L"N", L" 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function.getTemplateCount(), c.templates);
        EXPECT_EQ(text(c.function, 20040), EString(c.type));
        EXPECT_EQ(text(c.function, 20042), EString(c.count));
    }
    EXPECT_EQ(actions(L"IEsCableServices::getCableNumbers").size(), 1u);
}

// A wire count gives one wire part per wire, numbered from 1.
TEST_F(FinishCablePasses, WirePartsFromAWireCount)
{
    struct Case {
        const wchar_t* count;
        int parts;
    };
    for (const Case& c : {Case{L"3x2", 6}, Case{L"4", 4}, Case{L"0", 0}, Case{L"", 0}, Case{L"2X3", 6}}) {
        SCOPED_TRACE(EString(c.count).toUtf8());
        std::vector<ZefCablePartDefinition> parts(2);
        ZefProject::buildCablePartDefinitions(parts, c.count);
        ASSERT_EQ(static_cast<int>(parts.size()), c.parts);
        for (int i = 0; i < c.parts; ++i)
            EXPECT_EQ(parts[i].getWireNumber(), EString::number(static_cast<long long>(i + 1)));
    }
}
