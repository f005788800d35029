// Typed host operations of the handles that the module calls instead of reading or writing the
// store's fields: page names and change information, text boxes and language modes, a frame's
// ladder direction, a form's element list, the placeholder texts of a document and the property
// configurations a symbol offers, the templates of a function by index, and the contact image a
// function shows. What they store is what the database file shows.
#include "StoreTestSupport.h"

#include <attrlib/EPropertyList.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <formsvc/EsTextLookUp.h>
#include <formsvc/Q7TextLookUp.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/DMPlaceHolderTextQuery.h>
#include <projmodel/DMProject.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <map>
#include <string>
#include <vector>

namespace {

nlohmann::json objectOf(DbDatabaseId db, const DMHandleBase& h)
{
    const nlohmann::json file = Q7DatabaseFile::toJson(db);
    for (const auto& o : file["objects"])
        if (o["id"] == h.getObjectId())
            return o;
    return nlohmann::json();
}

TEST_F(StoreTest, PageNameAndChangeInformation)
{
    const DbDatabaseId db = newProject();
    PageHandle page = DMPage::create(db, false, 2147483647);
    EPropertyList name;
    name.setStringProperty(EPropDescr(11012, 0), L"3");
    name.setStringProperty(EPropDescr(1100, 0), L"A1");
    page.setName(name);
    page.setChangeInfo(true, false);
    EXPECT_EQ(objectOf(db, page)["name"], nlohmann::json::parse(R"([[11012, "3"], [1100, "A1"]])"));
    EXPECT_EQ(objectOf(db, page)["changeInfo"], nlohmann::json({true, false}));
    EXPECT_EQ(page.getName(), name);
    EString identifying = L"stale";
    page.getIdentifiingName(identifying);
    EXPECT_EQ(identifying, EString(L"3A1"));

    // A page without a name, and an invalid handle, answer empty.
    PageHandle unnamed = DMPage::create(db, false, 2147483647);
    unnamed.getIdentifiingName(identifying);
    EXPECT_TRUE(identifying.isEmpty());
    EXPECT_TRUE(PageHandle().getName().isEmpty());
}

TEST_F(StoreTest, TextBoxLanguageModeAndLadderDirection)
{
    const DbDatabaseId db = newProject();
    DmgTextHandle text = DmgText::create(db, false, 2147483647);
    EXPECT_EQ(text.getLanguageMode(), 0);
    text.setBox(23.5, 6.65);
    text.setLanguageMode(1);
    EXPECT_EQ(objectOf(db, text)["box"], nlohmann::json({23.5, 6.65}));
    EXPECT_EQ(objectOf(db, text)["languageMode"], 1);

    FrameHandle frame(BaseHandle::create(db, "DMFrame").getDbObjectId(), 0);
    EXPECT_TRUE(frame.getLadderDirection()) << "a frame runs as a ladder unless it says otherwise";
    frame.setLadderDirection(false);
    EXPECT_FALSE(frame.getLadderDirection());
}

TEST_F(StoreTest, ElementsOfAFormAndPlaceholderTextsOfADocument)
{
    const DbDatabaseId db = newProject();
    FormHandle form = DMForm::create(db, false, 2147483647);
    PlaceHolderTextHandle direct = DMPlaceHolderText::create(db, false, 2147483647);
    direct.setOwner(form);
    DmgGroupHandle group = DmgGroup::create(db, false, 2147483647);
    group.setOwner(form);
    PlaceHolderTextHandle inGroup = DMPlaceHolderText::create(db, false, 2147483647);
    inGroup.setOwner(group);
    DmgTextHandle plain = DmgText::create(db, false, 2147483647);
    plain.setOwner(form);
    FormHandle otherForm = DMForm::create(db, false, 2147483647);
    PlaceHolderTextHandle elsewhere = DMPlaceHolderText::create(db, false, 2147483647);
    elsewhere.setOwner(otherForm);

    // The element list: what the form holds directly, in order.
    ASSERT_EQ(form.getElementCount(), 3);
    EXPECT_EQ(form.getElement(0), direct);
    EXPECT_EQ(form.getElement(1), group);
    EXPECT_EQ(form.getElement(2), plain);
    EXPECT_FALSE(form.getElement(3).isValid());
    EXPECT_FALSE(form.getElement(-1).isValid());

    // The placeholder texts of the document, also those of its groups.
    DMPlaceHolderTextQuery query(db, 0);
    ASSERT_EQ(query.getPlaceHolderText(form), 0);
    EXPECT_EQ(std::vector<PlaceHolderTextHandle>(query.begin(), query.end()),
              std::vector<PlaceHolderTextHandle>({direct, inGroup}));
    FormHandle empty = DMForm::create(db, false, 2147483647);
    EXPECT_EQ(query.getPlaceHolderText(empty), 1);
    EXPECT_TRUE(query.isEmpty());
}

// The element list by index follows what happens to the form: elements made, removed, given to
// another owner, and a change rolled back.
TEST_F(StoreTest, ElementsOfAFormFollowItsChanges)
{
    const DbDatabaseId db = newProject();
    FormHandle form = DMForm::create(db, false, 2147483647);
    FormHandle other = DMForm::create(db, false, 2147483647);
    std::vector<DmgTextHandle> texts;
    for (int i = 0; i < 5; ++i) {
        texts.push_back(DmgText::create(db, false, 2147483647));
        texts.back().setOwner(form);
    }
    auto elements = [&form] {
        std::vector<DMHandleBase> found;
        for (int i = 0; i < form.getElementCount(); ++i)
            found.push_back(form.getElement(i));
        EXPECT_FALSE(form.getElement(form.getElementCount()).isValid());
        return found;
    };
    auto handles = [&texts](std::initializer_list<int> which) {
        std::vector<DMHandleBase> found;
        for (int i : which)
            found.push_back(texts[static_cast<std::size_t>(i)]);
        return found;
    };
    EXPECT_EQ(elements(), handles({0, 1, 2, 3, 4}));
    ASSERT_TRUE(texts[1].DMHandleBase::destroy());
    texts[3].setOwner(other);
    EXPECT_EQ(elements(), handles({0, 2, 4}));
    EXPECT_EQ(other.getElementCount(), 1);
    EXPECT_EQ(other.getElement(0), texts[3]);
    {
        DMTransactionHelper transaction(false);
        texts.push_back(DmgText::create(db, false, 2147483647));
        texts.back().setOwner(form);
        texts[0].setOwner(other);
        EXPECT_EQ(elements(), handles({2, 4, 5}));
    }
    EXPECT_EQ(elements(), handles({0, 2, 4}));
    EXPECT_EQ(other.getElementCount(), 1);
    EXPECT_EQ(FormHandle().getElementCount(), 0);
}

TEST_F(StoreTest, PropertyConfigurationsOfASymbol)
{
    const DbDatabaseId library = Q7Store::instance().createDatabase("symbolLibrary", L"SYM", L"/tmp/SYM.q7s");
    SymbolHandle symbol(BaseHandle::create(library, "DMSymbol").getDbObjectId(), 0);
    BaseHandle variant = BaseHandle::create(library, "DMSymbolVariant");
    variant.setOwner(symbol);
    DMContextPropertyInstance::createEmbedded(variant).setSymRefConfiguration(2);
    DMContextPropertyInstance::createEmbedded(symbol).setSymRefConfiguration(1);
    SymbolHandle plain(BaseHandle::create(library, "DMSymbol").getDbObjectId(), 0);

    struct Case {
        const SymbolHandle* symbol;
        int set;
        bool offered;
    };
    const SymbolHandle none;
    const Case cases[] = {
        {&symbol, 2, true}, {&symbol, 1, true}, {&symbol, 3, false}, {&plain, 2, false}, {&none, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(c.symbol->isPropertyConfigurationInstanceSet(c.set), c.offered);
    }

    // A reference to a base symbol (library 0) shows no symbol of a library.
    const DbDatabaseId db = newProject();
    SymbolReferenceHandle reference = DMSymbolReference::create(db, false, 2147483647);
    reference.setSymbolData(DMSymbolData(0, 311, 0));
    EXPECT_FALSE(reference.getSymbol().isValid());
}

// One template of a function read, replaced and counted by its index, also inside a unit that
// is rolled back; an index the list does not have answers an empty template and changes nothing.
TEST_F(StoreTest, TemplatesOfAFunctionByIndex)
{
    const DbDatabaseId db = newProject();
    DMFunctionHandle function = DMFunction::create(db, false, 2147483647);
    auto numbered = [](int k) {
        DMFunctionTemplate t(DMFctDefTag(100, 1, 1), 2);
        t.setProperty(EPropDescr(20030, 0), EString::number(static_cast<long long>(k)));
        return t;
    };
    EXPECT_EQ(function.getTemplateCount(), 0);
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(function.addTemplate(numbered(k)));
    EXPECT_EQ(function.getTemplateCount(), 3);
    EXPECT_EQ(function.getTemplate(1), numbered(2));
    EXPECT_TRUE(function.setTemplate(1, numbered(7)));
    EXPECT_EQ(function.getTemplate(1), numbered(7));
    for (int i : {-1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(function.getTemplate(i), DMFunctionTemplate());
        EXPECT_FALSE(function.setTemplate(i, numbered(9)));
    }
    {
        DMTransactionHelper unit(false);
        function.setTemplate(0, numbered(8));
        function.addTemplate(numbered(4));
        EXPECT_EQ(function.getTemplateCount(), 4);
    }
    EXPECT_EQ(function.getTemplateCount(), 3);
    EXPECT_EQ(function.getTemplates(), (std::vector<DMFunctionTemplate>{numbered(1), numbered(7), numbered(3)}));
    EXPECT_EQ(objectOf(db, function)["templates"].size(), 3u);
    const DMFunctionHandle none;
    EXPECT_EQ(none.getTemplateCount(), 0);
}

// A function that does not use local property instances shows the contact image of its symbol
// variant; switching to local instances gives it a copy of its own (with the variant's texts),
// which it can change or delete without touching the library.
TEST_F(StoreTest, ContactImageOfAFunctionAndItsSymbolVariant)
{
    const DbDatabaseId db = newProject();
    ASSERT_TRUE(DMProject::create(db, false, 2147483647).isValid());
    const DbDatabaseId library = Q7Store::instance().createDatabase("symbolLibrary", L"SYM", L"/tmp/SYM.q7s");
    ASSERT_TRUE(DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(db, L"SYM", library));
    SymbolHandle symbol = DMSymbol::create(library, false, 2147483647);
    symbol.setId(5);
    SymbolVariantHandle variant = DMSymbolVariant::create(library, false, 2147483647);
    variant.setSymbol(symbol);
    DMContactImageHandle image = DMContactImage::createEmbedded(variant, 0);
    image.setLocation(EPoint(1.0, 2.0));
    DMContextPropertyInstance::createEmbedded(variant).setPropId(20010);

    DMFunctionHandle function = DMFunction::create(db, false, 2147483647);
    function.setSymbolData(DMSymbolData(1, 5, 0));
    EXPECT_TRUE(function.getContactImage() == image);

    function.switchCurrentSelectedPropertySetToLocalInstances();
    DMContactImageHandle own = function.getContactImage();
    ASSERT_TRUE(own.isValid());
    EXPECT_EQ(own.getDatabaseId(), db);
    EXPECT_EQ(own.getLocation(), EPoint(1.0, 2.0));
    EXPECT_EQ(function.getPropertyInstances().size(), 1u);
    own.setLocation(EPoint(-3.0, 0.0));
    ASSERT_TRUE(own.DMHandleBase::destroy());
    EXPECT_FALSE(function.getContactImage().isValid());
    EXPECT_TRUE(image.isValid());
    EXPECT_EQ(image.getLocation(), EPoint(1.0, 2.0));

    // A function with an image of its own shows that one; one whose variant has none, none.
    DMFunctionHandle coil = DMFunction::create(db, false, 2147483647);
    DMContactImageHandle coilImage = DMContactImage::createEmbedded(coil, 0);
    coil.setSymbolData(DMSymbolData(1, 5, 0));
    EXPECT_TRUE(coil.getContactImage() == coilImage);
    DMFunctionHandle other = DMFunction::create(db, false, 2147483647);
    other.setSymbolData(DMSymbolData(1, 6, 0));
    EXPECT_FALSE(other.getContactImage().isValid());
}

} // namespace

// The placement type of a function is the manual placement type it was given (0 before), as
// the database file shows it. (Before, the placement type read a field of its own that nothing
// wrote, so every function answered 1.)
TEST_F(StoreTest, ThePlacementTypeIsTheManualPlacementTypeGiven)
{
    const DbDatabaseId db = newProject();
    DMFunctionHandle f = DMFunction::create(db, false, 2147483647);
    EXPECT_EQ(f.getPlacementType(), 0);
    for (int type : {1, 3, -3, 7}) {
        SCOPED_TRACE(type);
        f.setManualPlacementType(type);
        EXPECT_EQ(f.getPlacementType(), type);
        EXPECT_EQ(FunctionBaseHandle(f).getPlacementType(), type);
        EXPECT_EQ(f.getManualPlacementType(), type);
        EXPECT_EQ(objectOf(db, f)["manualPlacementType"], type);
    }
}

// The host's text look-up keeps the texts of a property per database, each once in the order
// they came, and lets them go with their database: a look-up lives as long as the project an
// import makes, so that the texts of one import are neither compared with those of the next nor
// kept after it. (Before, one list of the process grew from one import to the next, and every
// new text was compared with each earlier one.)
TEST_F(StoreTest, TheTextLookUpKeepsTheTextsOfADatabaseOnceUntilItGoes)
{
    const unsigned short kLocation = 20024;
    const DbDatabaseId first = newProject("first");
    const DbDatabaseId second = newProject("second");
    const DMFunctionHandle a = DMFunction::create(first, false, 2147483647);
    const DMFunctionHandle b = DMFunction::create(second, false, 2147483647);
    auto texts = [&](DbDatabaseId db, unsigned short property) {
        std::vector<std::string> out;
        for (const EMultiLangString& text : Q7TextLookUp::textsOf(db, property))
            out.push_back(text.getAsString().toUtf8());
        return out;
    };
    struct Step {
        const DMFunctionHandle* function;
        unsigned short property;
        const char* text;
    };
    const Step steps[] = {
        {&a, kLocation, "+L2"}, {&a, kLocation, "+L1"}, {&a, kLocation, "+L2"}, {&b, kLocation, "+L1"},
        {&b, kLocation, "+L3"}, {&a, 20025, "+L2"},     {&a, kLocation, "+L1"},
    };
    for (const Step& step : steps)
        EsTextLookUp::setText(step.property, EMultiLangString(EString::fromUtf8(step.text)), *step.function);
    EXPECT_EQ(texts(first, kLocation), (std::vector<std::string>{"+L2", "+L1"}));
    EXPECT_EQ(texts(first, 20025), (std::vector<std::string>{"+L2"}));
    EXPECT_EQ(texts(second, kLocation), (std::vector<std::string>{"+L1", "+L3"}));

    // The removed database's texts go with it; a database made later starts with none.
    ASSERT_TRUE(Q7Store::instance().removeDatabase(first));
    EXPECT_TRUE(texts(first, kLocation).empty());
    EXPECT_EQ(texts(second, kLocation), (std::vector<std::string>{"+L1", "+L3"}));
    const DbDatabaseId third = newProject("third");
    EXPECT_TRUE(texts(third, kLocation).empty());
    Q7Store::instance().reset();
    EXPECT_TRUE(texts(second, kLocation).empty());
}

// A macro box replaces one of its references by the objects given, at its place, and leaves the
// others as they are; one it does not hold is not replaced. The box looks for the reference from
// where its last replacement ended, then from the beginning, so every order finds it, and a unit
// of work that does not commit takes the replacement back.
TEST_F(StoreTest, AMacroBoxReplacesOneReferenceInPlace)
{
    struct Replacement {
        char reference;           // the object replaced
        const char* replacements; // the objects in its place ('z': an object of another database)
        bool replaced;
    };
    struct Case {
        const char* what;
        std::vector<Replacement> steps;
        const char* references; // the list afterwards
        bool committed = true;
    };
    const Case cases[] = {
        {"the first by two", {{'a', "xy", true}}, "xybcd"},
        {"one in the middle by one", {{'c', "x", true}}, "abxd"},
        {"the last by none", {{'d', "", true}}, "abc"},
        {"in the list's order", {{'a', "x", true}, {'b', "yw", true}, {'c', "", true}, {'d', "v", true}}, "xywv"},
        {"against the list's order", {{'d', "x", true}, {'b', "y", true}, {'a', "w", true}}, "wycx"},
        {"one the box does not hold", {{'x', "y", false}, {'b', "x", true}, {'b', "y", false}}, "axcd"},
        {"an object of another database is left out", {{'b', "xzy", true}}, "axycd"},
        {"in a unit without commit", {{'b', "x", true}, {'c', "y", true}}, "abcd", false},
    };
    const DbDatabaseId db = newProject();
    const DbDatabaseId other = newProject("other");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<char, DmgInstanceHandle> objects;
        for (char name : std::string("abcdxywv"))
            objects[name] = DmgInstanceHandle(BaseHandle::create(db, "DmgLine").getDbObjectId(), 0);
        objects['z'] = DmgInstanceHandle(BaseHandle::create(other, "DmgLine").getDbObjectId(), 0);
        DMMacroBox box(DMMacroBox::create(db, false, 2147483647));
        box.setReferences({objects['a'], objects['b'], objects['c'], objects['d']});
        {
            DMTransactionHelper unit(false);
            for (const Replacement& step : c.steps) {
                std::vector<DmgInstanceHandle> replacements;
                for (const char* name = step.replacements; *name; ++name)
                    replacements.push_back(objects[*name]);
                EXPECT_EQ(box.replaceReference(objects[step.reference], replacements), step.replaced) << step.reference;
            }
            if (c.committed)
                unit.commit();
        }
        nlohmann::json expected = nlohmann::json::array();
        for (const char* name = c.references; *name; ++name)
            expected.push_back(objects[*name].getObjectId());
        EXPECT_EQ(objectOf(db, box)["references"], expected);
    }
}
