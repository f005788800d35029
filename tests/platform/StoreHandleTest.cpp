// Handles on store objects: casts along the class chain, type ids, destroyed and invalid
// handles, owned objects, fields, and creation failures injected on purpose.
#include "StoreTestSupport.h"

#include <corekit/EBaseException.h>
#include <metaquery/DMQueryBase.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMForm.h>

namespace {

// Typed views as other libraries write them.
#define Q7_TEST_HANDLE(Name, Class)                                                                                    \
    struct Name : DMPropertyUserBase {                                                                                 \
        using DMPropertyUserBase::DMPropertyUserBase;                                                                  \
        Name() = default;                                                                                              \
        static const char* q7ClassName() { return Class; }                                                             \
    }
// The six types differ only in the class name that q7ClassName() returns; constructors come from
// DMPropertyUserBase. The macro ends at the closing brace, so the semicolon after each use is what
// completes the struct.
Q7_TEST_HANDLE(FunctionH, "DMFunction");
Q7_TEST_HANDLE(ReferenceH, "DmgBaseReference");
Q7_TEST_HANDLE(TextH, "DmgText");
Q7_TEST_HANDLE(DocumentH, "DmgDocument");
Q7_TEST_HANDLE(FormBaseH, "DMFormBase");
Q7_TEST_HANDLE(InstanceH, "DmgInstance");

// One row of the cast table: an object of objectClass is created, cast to the handle type for
// castTo, and the result's validity compared with valid. An empty castTo stands for BaseHandle.
struct CastCase {
    const char* objectClass;
    const char* castTo; // handle type by its class name
    bool valid;
};

// Turns a class name from the table into a handle type. A template argument must be known at
// compile time, so each target needs its own branch; a row with a new castTo needs a new branch
// here as well.
bool castIsValid(const BaseHandle& h, const std::string& to)
{
    if (to == "DMFunction")
        return handle_cast<FunctionH>(h).isValid();
    if (to == "DmgBaseReference")
        return handle_cast<ReferenceH>(h).isValid();
    if (to == "DmgText")
        return handle_cast<TextH>(h).isValid();
    if (to == "DmgDocument")
        return handle_cast<DocumentH>(h).isValid();
    if (to == "DMFormBase")
        return handle_cast<FormBaseH>(h).isValid();
    if (to == "DmgInstance")
        return handle_cast<InstanceH>(h).isValid();
    if (to == "")
        return handle_cast<BaseHandle>(h).isValid();
    // Returning false alone would let a row that expects an invalid cast pass without a cast ever
    // being tried, so a missing branch is reported as a failure of its own.
    ADD_FAILURE() << "no handle type for " << to;
    return false;
}

TEST_F(StoreTest, CastsFollowTheClassChain)
{
    // Rows come partly in pairs that mark where a chain ends: a DmgLine is a DmgInstance but no
    // DMFunction, and a DMPlaceHolderText is a DmgText while a DmgHyperlink is not. A class the
    // registry does not know can still be created, but it casts to BaseHandle alone.
    const CastCase cases[] = {
        {"DMFunction", "DmgBaseReference", true},
        {"DMConnectionDefinitionPoint", "DMFunction", true}, // a CDP is a function
        {"DMMacroBox", "DMFunction", true},
        {"DMSymbolReference", "DMFunction", false}, // a reference need not be a function
        {"DmgLine", "DMFunction", false},
        {"DmgLine", "DmgInstance", true},
        {"DMPlaceHolderText", "DmgText", true},
        {"DmgHyperlink", "DmgText", false}, // a hyperlink is a base text only
        {"DMForm", "DmgDocument", true},
        {"DMFrame", "DMFormBase", true},
        {"DMPage", "DMFormBase", false},
        {"DmgGroup", "DmgDocument", false},
        {"XUnregistered", "", true},
        {"XUnregistered", "DmgInstance", false},
    };
    const DbDatabaseId db = newProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.objectClass) + " -> " + c.castTo);
        BaseHandle h = BaseHandle::create(db, c.objectClass);
        // If creation failed, the rows that expect an invalid cast would pass for the wrong
        // reason, so the test stops here.
        ASSERT_TRUE(h.isValid());
        EXPECT_EQ(castIsValid(h, c.castTo), c.valid);
        if (c.valid) {
            // A cast gives another view of the same object, so the object id must survive it.
            EXPECT_EQ(handle_cast<BaseHandle>(h).getDbObjectId(), h.getDbObjectId());
        }
    }
    // A cast of an invalid handle is invalid whatever the target.
    EXPECT_FALSE(handle_cast<BaseHandle>(BaseHandle()).isValid());
}

// Type ids are not inherited along the cast chain in a simple way: DMPathText shares 30 with
// DmgText, while DMPlaceHolderText has its own 52 although it casts to DmgText. Code that compares
// type ids therefore sees other groups than code that casts.
TEST_F(StoreTest, TypeIdsOfTextsFormsAndPropertyInstances)
{
    const struct {
        const char* cls;
        unsigned short typeId;
    } cases[] = {{"DmgText", 30},
                 {"DMPathText", 30},
                 {"DMPlaceHolderText", 52},
                 {"DMForm", 51},
                 {"DMContextPropertyInstance", 59},
                 {"XUnregistered", 0}};
    const DbDatabaseId db = newProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        BaseHandle h = BaseHandle::create(db, c.cls);
        EXPECT_EQ(h.getTypeId(), c.typeId);
        // The id object carries the type as well, and it must agree with what the handle answers.
        EXPECT_EQ(h.getDbObjectId().getTypeId(), c.typeId);
    }
    // A null handle answers 0 just as an object of an unregistered class does, so 0 alone does not
    // tell the two apart.
    EXPECT_EQ(BaseHandle().getTypeId(), 0);
}

TEST_F(StoreTest, RegisteredSubclassIsFoundByCastsAndQueries)
{
    // Later steps need this class, so a refusal ends the test. A class can be added only below a
    // parent that is already known, which is why XOrphan is turned down.
    ASSERT_TRUE(Q7ClassRegistry::registerClass("XTestTerminal", "DMFunction"));
    EXPECT_FALSE(Q7ClassRegistry::registerClass("XOrphan", "NoSuchParent"));
    // XTestTerminal already has DMFunction as its parent. Accepting the reverse would give
    // DMFunction, XTestTerminal, DMFunction and so on, a chain without an end.
    EXPECT_FALSE(Q7ClassRegistry::registerClass("DMFunction", "XTestTerminal")) << "a loop is refused";
    const DbDatabaseId db = newProject();
    BaseHandle line = BaseHandle::create(db, "DmgLine");
    BaseHandle t = BaseHandle::create(db, "XTestTerminal");
    BaseHandle f = BaseHandle::create(db, "DMFunction");
    // The new class names only DMFunction as its parent; that it also casts to DmgBaseReference
    // shows that the whole chain is followed, not just one step.
    EXPECT_TRUE(handle_cast<ReferenceH>(t).isValid());

    // The query finds objects of the handle's class and of classes below it: the XTestTerminal and
    // the DMFunction match, the line does not, which leaves two results.
    DMTypedQuery<FunctionH> q(db, 0);
    // The return value is a status, not a count: it is 0 here with two hits and 1 further down,
    // where nothing is found.
    EXPECT_EQ(q.queryAll(), 0);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q.getResults()[0], FunctionH(t.getDbObjectId(), 0)) << "creation order";
    EXPECT_EQ(q.first().getDbObjectId(), t.getDbObjectId());

    // The database holds no text, so first() has nothing to give and must answer an invalid handle
    // instead of reading past an empty list.
    DMTypedQuery<TextH> none(db, 3);
    EXPECT_EQ(none.queryAll(), 1);
    EXPECT_FALSE(none.first().isValid());
    (void)line;
    (void)f;
}

// Ownership runs page, group, line, and the second line has no owner. Destroying the page has to
// reach the line through the group, two levels down, and leave the ownerless line alone.
TEST_F(StoreTest, DestroyTakesOwnedObjectsAndLeavesHarmlessHandles)
{
    const DbDatabaseId db = newProject();
    BaseHandle page = BaseHandle::create(db, "DMPage");
    BaseHandle group = BaseHandle::create(db, "DmgGroup", page);
    BaseHandle line = BaseHandle::create(db, "DmgLine", group);
    BaseHandle other = BaseHandle::create(db, "DmgLine");
    ASSERT_EQ(line.getOwner(), group.getDbObjectId());

    EXPECT_TRUE(page.destroy());

    // Pointers are used so that the very handles held before the destruction are examined, not
    // copies made for the list.
    for (const BaseHandle* h : {&page, &group, &line}) {
        EXPECT_FALSE(h->isValid());
        // This separates a handle whose object is gone from one that never had an object: both are
        // invalid, but a null handle answers false to isDeleted().
        EXPECT_TRUE(h->isDeleted());
        EXPECT_EQ(h->getClassName(), "");
        EXPECT_TRUE(Q7HandleFields(*h).getField("start").is_null());
        // Writes go through a temporary copy because h points to a const handle. The copy refers
        // to the same destroyed object, so the write must answer false and not bring the object
        // back.
        EXPECT_FALSE(Q7HandleFields(BaseHandle(*h)).setFieldInt("layer", 460));
        EXPECT_FALSE(BaseHandle(*h).setProperty(EPropDescr(20010), EString(L"x")));
    }
    EXPECT_TRUE(other.isValid());
    // Must hold before element 0 is read on the next line.
    ASSERT_EQ(objectsOf(db).size(), 1u);
    EXPECT_EQ(objectsOf(db)[0]["id"], other.getObjectId());
}

TEST_F(StoreTest, NullHandleAnswersDefaults)
{
    BaseHandle h;
    EXPECT_TRUE(h.isNull());
    EXPECT_FALSE(h.isValid());
    EXPECT_FALSE(h.isDeleted());
    // There is nothing to destroy, which is answered with false and not with an exception.
    EXPECT_FALSE(h.destroy());
    EXPECT_EQ(h.getDatabaseId(), DB_ID_NONE);
    EXPECT_EQ(Q7HandleFields(h).getFieldPoint("start"), EPoint());
    EXPECT_TRUE(Q7HandleFields(h).getFieldLinks("members").empty());
    EXPECT_TRUE(h.getUsedPropertyIndizes(16031).empty());
    // The start value 5 is there to show that a failed read leaves the caller's variable
    // untouched; a read that stored a default of 0 would be noticed.
    int n = 5;
    EXPECT_FALSE(h.getProperty(EPropDescr(13030), n));
    EXPECT_EQ(n, 5);
    // Invalidating a handle that is already null must change nothing.
    h.invalidate();
    EXPECT_TRUE(h.isNull());
}

TEST_F(StoreTest, HandlesCompareByDatabaseThenObject)
{
    const DbDatabaseId a = newProject("a");
    const DbDatabaseId b = newProject("b");
    BaseHandle a1 = BaseHandle::create(a, "DmgLine");
    BaseHandle a2 = BaseHandle::create(a, "DmgLine");
    BaseHandle b1 = BaseHandle::create(b, "DmgLine");
    EXPECT_LT(a1, a2);
    // Object numbers start anew in each database, so a2 is object 2 in the first and b1 is object
    // 1 in the second. Comparing object numbers first would put b1 ahead; the database has to
    // decide.
    EXPECT_LT(a2, b1);
    // Equality depends on the database and object numbers alone, so a handle built again from them
    // equals the one that creation returned.
    EXPECT_EQ(a1, BaseHandle(DbObjectId(a, a1.getObjectId()), 0));
    EXPECT_NE(a1, b1) << "the same object number in another database is another object";
    // Invalid handles order too (map keys): exactly one of the two comparisons holds.
    EXPECT_NE(BaseHandle() < a1, a1 < BaseHandle());
}

TEST_F(StoreTest, FieldsHoldPointsTextsAndLinks)
{
    const DbDatabaseId db = newProject();
    BaseHandle group = BaseHandle::create(db, "DmgGroup");
    BaseHandle line = BaseHandle::create(db, "DmgLine");
    EXPECT_TRUE(Q7HandleFields(line).setFieldPoint("start", EPoint(1.5, -2.0)));
    EXPECT_TRUE(Q7HandleFields(line).setFieldPoints("points", {EPoint(0, 0), EPoint(0.025, 10)}));
    EXPECT_TRUE(Q7HandleFields(line).setFieldText("text", L"Ä1"));
    // The group is object 1 and the line object 2, so this link appears in the JSON as "members":
    // [2], a bare object number without the database.
    EXPECT_TRUE(Q7HandleFields(group).addFieldLink("members", line));
    // "class" sits beside the fields in the object's JSON, so a field of that name would overwrite
    // it. The write is refused, and the check further down still finds "DmgLine".
    EXPECT_FALSE(Q7HandleFields(line).setField("class", "DMPage")) << "the object's own members are no fields";

    EXPECT_EQ(Q7HandleFields(line).getFieldPoint("start"), EPoint(1.5, -2.0));
    EXPECT_EQ(Q7HandleFields(line).getFieldPoints("points").size(), 2u);
    EXPECT_EQ(Q7HandleFields(line).getFieldText("text"), EString(L"Ä1"));
    ASSERT_EQ(Q7HandleFields(group).getFieldLinks("members").size(), 1u);
    EXPECT_EQ(Q7HandleFields(group).getFieldLinks("members")[0], line.getDbObjectId());

    // Element 1 is the line, since objects are listed in creation order and the group came first.
    const auto o = objectsOf(db)[1];
    EXPECT_EQ(o["class"], "DmgLine");
    EXPECT_EQ(o["start"], nlohmann::json::parse("[1.5, -2.0]"));
    // The text is stored as UTF-8, in which Ä is the two bytes C3 84. The literal is split because
    // a hex escape takes in as many hex digits as follow, and the 1 would otherwise become part of
    // it.
    EXPECT_EQ(o["text"], "\xC3\x84"
                         "1");
    EXPECT_EQ(objectsOf(db)[0]["members"], nlohmann::json::parse("[2]"));
    // Removing the only link must leave an empty list for the reader.
    EXPECT_TRUE(Q7HandleFields(group).removeFieldLink("members", line));
    EXPECT_TRUE(Q7HandleFields(group).getFieldLinks("members").empty());
}

// A form's error list reads back as it was written, in its order, with each entry's property and
// text; a form without one, a plot frame and an invalid handle answer an empty list.
TEST_F(StoreTest, AFormsErrorListReadsBackAsWritten)
{
    // The form is created first and is therefore element 0 of the object list that the last check
    // reads.
    const DbDatabaseId db = newProject();
    DMFormBase form(DMForm::create(db, false, 2147483647));
    DMFormBase frame(BaseHandle::create(db, "DMFrame"));
    ASSERT_TRUE(form.isValid());
    ASSERT_TRUE(frame.isValid());
    EXPECT_TRUE(form.getErrorMessages().empty());
    EXPECT_TRUE(frame.getErrorMessages().empty());
    EXPECT_TRUE(DMFormBase().getErrorMessages().empty());

    form.writeErrorMessage(DMErrorMessage(EPropDescr(13101, 0), L"The text of symbol 405 cannot be placed."));
    // A negative index and a letter outside ASCII are used to show that both survive storage
    // unchanged.
    form.writeErrorMessage(DMErrorMessage(EPropDescr(13101, -2), L"Ä second"));
    const std::vector<DMErrorMessage> list = form.getErrorMessages();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getProperty(), EPropDescr(13101, 0));
    EXPECT_EQ(list[0].getText(), EString(L"The text of symbol 405 cannot be placed."));
    EXPECT_EQ(list[1].getProperty(), EPropDescr(13101, -2));
    EXPECT_EQ(list[1].getText(), EString(L"Ä second"));
    // Both handles have the type DMFormBase, so this shows that messages belong to the one object
    // they were written to.
    EXPECT_TRUE(frame.getErrorMessages().empty());
    // In the stored form, property number and index are joined by a point, as in the keys of
    // "properties", so index -2 gives "13101.-2".
    EXPECT_EQ(objectsOf(db)[0]["errorMessages"][1]["property"], "13101.-2");
}

TEST_F(StoreTest, InjectedCreationFaults)
{
    const DbDatabaseId db = newProject();
    // The name limits the fault to one class. With 0 it acts from the first creation on, and with
    // -1 it keeps acting, so both attempts below yield invalid handles without an exception.
    Q7Faults::arm("create:DmgText", Q7FaultAction::Invalid, 0, -1);
    EXPECT_FALSE(BaseHandle::create(db, "DmgText").isValid());
    EXPECT_FALSE(BaseHandle::create(db, "DmgText").isValid());
    EXPECT_TRUE(BaseHandle::create(db, "DmgLine").isValid()) << "other classes are still created";

    // Without a class the name covers creation in general. The 1 lets one creation pass: the first
    // succeeds, the second throws, and the third succeeds because a fault armed without a count
    // acts once.
    Q7Faults::arm("create", Q7FaultAction::Throw, 1);
    EXPECT_NO_THROW(BaseHandle::create(db, "DmgLine"));
    EXPECT_THROW(BaseHandle::create(db, "DmgLine"), EBaseException);
    EXPECT_NO_THROW(BaseHandle::create(db, "DmgLine")) << "the fault acted once";

    BaseHandle cdp = BaseHandle::create(db, "DMConnectionDefinitionPoint");
    // Faults can also be tied to writing one property. Nothing is let through first, so the next
    // write of 31003 throws.
    Q7Faults::arm("property:31003", Q7FaultAction::ThrowNoConversion);
    EXPECT_THROW(cdp.setProperty(EPropDescr(31003), EString(L"2")), EExceptionNoConversion);
    // The exception must come before anything is stored, so the object does not have the property
    // afterwards.
    EXPECT_FALSE(cdp.hasProperty(EPropDescr(31003)));

    EXPECT_FALSE(BaseHandle::create(DB_ID_NONE, "DmgLine").isValid()) << "no database, no object";
    // Four objects remain: three lines, one from the check beside the text fault and two around
    // the throw, plus the DMConnectionDefinitionPoint. The two refused texts, the line whose
    // creation threw and the one without a database must leave nothing behind.
    EXPECT_EQ(objectsOf(db).size(), 4u);
}

} // namespace
