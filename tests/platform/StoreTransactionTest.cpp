// Transactions of the model store: what a unit of work leaves behind when it commits, when it
// does not, when units nest, and when an exception unwinds them.
#include "StoreTestSupport.h"

#include <corekit/EBaseException.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/Q7HandleFields.h>
#include <projmodel/DMForm.h>

#include <functional>

namespace {

// Runs a table of transaction scenarios through one parameterised test: each case gets a fresh
// project holding one object and one setting, runs its lambda, and is judged by the tags in the
// file's JSON, the setting's value and a transaction depth of zero. The lambdas rely on
// DMTransactionHelper rolling back in its destructor when nothing was committed, so where a scope
// ends matters as much as the calls in it. The tests after the table look at a handle that
// outlives its rolled-back unit, at state changed without handles, and at a form's growing error
// list.
const EPropDescr kTag(20010, 0);

// The tag is what identifies an object in the results: tagsOf reads the same property back under
// the key "20010.0", so kTag and that key must change together.
BaseHandle make(DbDatabaseId db, const char* tag)
{
    BaseHandle h = BaseHandle::create(db, "DMFunction");
    h.setProperty(kTag, EString::fromUtf8(tag));
    return h;
}

struct TxCase {
    const char* name;
    // Runs on a project that holds one committed object "X" (object 1) and the int setting
    // "Gui.Count" (default 3).
    std::function<void(DbDatabaseId)> run;
    // Expected tags in object order. "X" comes first because the test body creates it before the
    // case runs.
    std::vector<std::string> tags;
    // Expected setting afterwards: 3 means that no write survived, 9 that the write of the case
    // did.
    int count;
};

const TxCase kCases[] = {
    {"commit keeps the unit",
     [](DbDatabaseId db) {
         DMTransactionHelper t(false);
         make(db, "A");
         t.commit();
     },
     {"X", "A"},
     3},
    {"a unit without commit leaves no trace",
     [](DbDatabaseId db) {
         DMTransactionHelper t(false);
         make(db, "A");
         // The unit also touches data that existed before it, so the roll-back has to restore old
         // values and not merely drop new objects.
         BaseHandle(DbObjectId(db, 1), 0).setProperty(kTag, EString(L"changed"));
         DMSettingNodeHandle(db, L"Gui").setIntSetting(L"Count", 9);
     },
     {"X"},
     3},
    {"inner roll-back inside an outer commit keeps only the outer work",
     [](DbDatabaseId db) {
         DMTransactionHelper outer(false);
         make(db, "A");
         {
             DMTransactionHelper inner(false);
             make(db, "B");
             // Discarded together with "B" at the closing brace below, while the outer unit is
             // still open; the count therefore stays 3 although the outer unit commits.
             DMSettingNodeHandle(db, L"Gui").setIntSetting(L"Count", 9);
         }
         outer.commit();
     },
     {"X", "A"},
     3},
    {"an outer roll-back undoes a committed inner unit",
     [](DbDatabaseId db) {
         DMTransactionHelper outer(false);
         {
             DMTransactionHelper inner(true);
             make(db, "B");
             DMSettingNodeHandle(db, L"Gui").setIntSetting(L"Count", 9);
             // This commit only hands the work to the outer unit. That one ends without a commit,
             // so "B" and the 9 both disappear.
             inner.commit();
         }
     },
     {"X"},
     3},
    {"inner and outer commit keep both",
     [](DbDatabaseId db) {
         DMTransactionHelper outer(false);
         {
             DMTransactionHelper inner(false);
             make(db, "B");
             DMSettingNodeHandle(db, L"Gui").setIntSetting(L"Count", 9);
             inner.commit();
         }
         make(db, "C");
         outer.commit();
     },
     {"X", "B", "C"},
     9},
    {"an exception unwinding the unit rolls it back",
     [](DbDatabaseId db) {
         // The helper lives inside the try block so that its destructor runs during unwinding. The
         // exception must not leave the lambda, or the checks after the run would be skipped.
         try {
             DMTransactionHelper t(false);
             make(db, "A");
             // The roll-back has to work in both directions here: remove the new "A" and bring
             // back the destroyed "X".
             BaseHandle(DbObjectId(db, 1), 0).destroy();
             throw EBaseException(L"Q7", L"", L"boom", 3, L"test", 1);
         } catch (const EBaseException&) {
         }
     },
     {"X"},
     3},
    {"an injected fault in the second creation unwinds the first",
     [](DbDatabaseId db) {
         // Armed only now, when "X" already exists, so that its creation does not count. With 1,
         // the creation of "A" passes and that of "B" throws.
         Q7Faults::arm("create", Q7FaultAction::Throw, 1);
         try {
             DMTransactionHelper t(false);
             make(db, "A");
             make(db, "B");
             // Not reached once the fault fires, which is what leaves "A" uncommitted.
             t.commit();
         } catch (const EBaseException&) {
         }
     },
     {"X"},
     3},
    {"a destroy inside a rolled-back unit is undone, property included",
     [](DbDatabaseId db) {
         DMTransactionHelper t(false);
         BaseHandle x(DbObjectId(db, 1), 0);
         // Changed before the destroy so that bringing the object back is not enough: the file
         // must show "X" again, not "Y".
         x.setProperty(kTag, EString(L"Y"));
         x.destroy();
     },
     {"X"},
     3},
    {"committing mid-unit through the manager keeps the first part when the rest rolls back",
     [](DbDatabaseId db) {
         DMTransactionHelper t(false);
         make(db, "A");
         DMTransactionManager::commitTransaction();
         // Opens a replacement for the transaction just committed, which keeps the depth balanced.
         // The helper's destructor then rolls back this second one, so "B" is lost and "A" stays.
         DMTransactionManager::startTransaction(false);
         make(db, "B");
     },
     {"X", "A"},
     3},
    {"the helper commits the transaction started in its place",
     [](DbDatabaseId db) {
         DMTransactionHelper t(false);
         make(db, "A");
         DMTransactionManager::commitTransaction();
         DMTransactionManager::startTransaction(false);
         make(db, "B");
         // The helper is not tied to the transaction it opened itself: it commits the one now open
         // in that place, which holds "B".
         t.commit();
     },
     {"X", "A", "B"},
     3},
    {"a second commit of one helper changes nothing",
     [](DbDatabaseId db) {
         DMTransactionHelper outer(false);
         {
             DMTransactionHelper inner(false);
             make(db, "A");
             EXPECT_TRUE(inner.commit());
             // The second call must not reach the outer transaction. If it committed that one, "A"
             // would survive and the expected tags would no longer be just "X".
             EXPECT_FALSE(inner.commit());
         }
         make(db, "B");
     },
     {"X"},
     3},
};

class StoreTransaction : public StoreTest, public ::testing::WithParamInterface<TxCase> {};

TEST_P(StoreTransaction, LeavesWhatTheUnitCommitted)
{
    const TxCase& c = GetParam();
    const DbDatabaseId db = newProject();
    // Defined from the root node with the full path; the cases reach the same setting as "Count"
    // below the node "Gui".
    DMSettingNodeHandle(db, L"").defineSetting(L"Gui.Count", DMSettingNodeHandle::TypeInt, {3});
    // Written outside any unit, so no roll-back of a case can remove it. As the first object of
    // the project it gets the id 1 that the cases use.
    make(db, "X");

    c.run(db);

    EXPECT_EQ(tagsOf(db), c.tags);
    EXPECT_EQ(DMSettingNodeHandle(db, L"Gui").getIntSetting(L"Count"), c.count);
    EXPECT_EQ(DMTransactionManager::getDepth(), 0) << "every transaction is closed afterwards";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreTransaction, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TxCase>& info) {
                             std::string n;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "commit keeps the unit" becomes "commit_keeps_the_unit".
                             // Names must stay unique after this replacement.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST_F(StoreTest, RolledBackCreationLeavesADeletedHandleAndIdsAreNotReused)
{
    const DbDatabaseId db = newProject();
    // Declared outside the block so that the handle outlives the unit that created its object.
    BaseHandle a;
    {
        DMTransactionHelper t(false);
        a = make(db, "A");
        EXPECT_TRUE(a.isValid());
    }
    // The handle still remembers its object: after the roll-back it is deleted, which is a
    // different state from null.
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(a.isDeleted());
    EXPECT_FALSE(a.isNull());
    // Every operation on the stale handle is a harmless no-op.
    EXPECT_FALSE(a.setProperty(kTag, EString(L"late")));
    EXPECT_EQ(a.getPropertyText(kTag), EString());
    EXPECT_FALSE(a.destroy());

    BaseHandle b = make(db, "B");
    // If the id were given out again, the stale handle would suddenly refer to "B".
    EXPECT_NE(b.getObjectId(), a.getObjectId());
    EXPECT_EQ(tagsOf(db), (std::vector<std::string>{"B"}));
}

TEST_F(StoreTest, EmbeddedLibrariesAndLayersRollBackWithTheUnit)
{
    const DbDatabaseId db = newProject();
    {
        DMTransactionHelper t(false);
        // These changes go straight into the database state instead of through a handle. The
        // pointer is used only while the unit is open.
        Q7DatabaseState* s = Q7Store::instance().modifyState(db);
        s->layers[460].visible = false;
        s->embeddedLibraries.push_back(Q7EmbeddedLibrary{L"LIB", 7});
    }
    // Both keys must be written even when there is nothing in them: the lookup on a const JSON
    // object does not create a missing key.
    const auto file = Q7DatabaseFile::toJson(db);
    EXPECT_TRUE(file["layers"].empty());
    EXPECT_TRUE(file["embeddedLibraries"].empty());
}

// A form's error list grows in place (an entry appended is not a copy of the list), and a unit of
// work that does not commit still takes back the entries it wrote: the list is as long as it was
// before the unit, or not there at all when the unit made it, also where the unit changed the
// form otherwise before or after an entry.
TEST_F(StoreTest, AFormsErrorListRollsBackWithTheUnitThatWroteIt)
{
    struct Case {
        const char* what;
        std::function<void(DMFormBase&)> run;
        std::vector<std::string> texts; // the list of the file; none: no list at all
        // Needed beside the texts, because an empty list and a missing list both read back as no
        // messages.
        bool listed;
    };
    auto write = [](DMFormBase& form, const char* text) {
        form.writeErrorMessage(DMErrorMessage(EPropDescr(13101, 0), EString::fromUtf8(text)));
    };
    const Case cases[] = {
        {"committed",
         [&](DMFormBase& f) {
             DMTransactionHelper t(false);
             write(f, "A");
             write(f, "B");
             t.commit();
         },
         {"A", "B"},
         true},
        {"the first entries in a unit without commit",
         [&](DMFormBase& f) {
             DMTransactionHelper t(false);
             write(f, "A");
             write(f, "B");
         },
         {},
         false},
        {"an entry without a unit, then one in a unit without commit",
         [&](DMFormBase& f) {
             write(f, "A");
             DMTransactionHelper t(false);
             write(f, "B");
         },
         {"A"},
         true},
        {"an entry committed inside an outer unit that rolls back",
         [&](DMFormBase& f) {
             write(f, "A");
             DMTransactionHelper outer(false);
             {
                 DMTransactionHelper inner(false);
                 write(f, "B");
                 inner.commit();
             }
             // The list now holds "A", "B" and "C"; the outer roll-back must cut it back to the
             // one entry from before the unit, including the entry committed inside.
             write(f, "C");
         },
         {"A"},
         true},
        {"an inner unit rolled back inside an outer one that commits",
         [&](DMFormBase& f) {
             DMTransactionHelper outer(false);
             write(f, "A");
             {
                 DMTransactionHelper inner(false);
                 write(f, "B");
             }
             // Appended after the inner roll-back has taken "B" away, so it follows "A" directly.
             write(f, "C");
             outer.commit();
         },
         {"A", "C"},
         true},
        {"the form changed after an entry, in a unit without commit",
         [&](DMFormBase& f) {
             write(f, "A");
             DMTransactionHelper t(false);
             write(f, "B");
             // Sits between two entries so that undoing the form change and undoing the appended
             // entries have to work together.
             f.setDocumentType(9);
             write(f, "C");
         },
         {"A"},
         true},
        {"the list taken away in an outer unit, then begun again in an inner one that commits",
         [&](DMFormBase& f) {
             write(f, "A");
             DMTransactionHelper outer(false);
             // The list begun afterwards holds one entry, just like the old one, so restoring the
             // length alone would leave "B" in place of "A".
             Q7HandleFields(f).removeField("errorMessages");
             {
                 DMTransactionHelper inner(false);
                 write(f, "B");
                 inner.commit();
             }
         },
         {"A"},
         true},
        {"the form changed before an entry, in a unit without commit",
         [&](DMFormBase& f) {
             DMTransactionHelper t(false);
             f.setDocumentType(9);
             write(f, "A");
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case makes the form the first object of the file, which the
        // lookup at index 0 below relies on.
        Q7Store::instance().reset();
        const DbDatabaseId db = newProject();
        DMFormBase form(DMForm::create(db, false, 2147483647));
        c.run(form);
        const nlohmann::json object = objectsOf(db)[0];
        EXPECT_EQ(object.contains("errorMessages"), c.listed);
        std::vector<std::string> texts;
        for (const DMErrorMessage& message : form.getErrorMessages())
            texts.push_back(message.getText().toUtf8());
        EXPECT_EQ(texts, c.texts);
        // Holds for every case, since the two that set the document type never commit it.
        EXPECT_FALSE(object.contains("documentType"));
    }
}

} // namespace
