// The stand-in's "PartsManagement": articles of the parts database, keyed by part number and
// variant, with their properties and ordered function templates, and the parts database file.

#include "PartsTemplateList.h"

#include <objhandles/Q7HandleFields.h>
#include <services/IPartsManagement.h>
#include <services/PartsDatabase.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EHostLog.h>
#include <corekit/Q7Records.h>
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/Q7DatabaseFile.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

namespace {

const char* const kArticleClass = "PartsArticle";

typedef std::pair<EString, EString> ArticleKey; // part number, variant

// What the parts management knows of one article key, in one entry (an article of few templates
// costs little more than its object): the article's object when the key is indexed, and what the
// calls since the counts were last reset did with the key.
struct KeyState {
    std::uint32_t id = 0; // 0: not indexed (no article has the key, or the index was forgotten)
    bool tested = false;
    bool created = false;
    bool changed = false;
    bool descriptionWritten = false; // a call wrote the article's description
    // What the article held when the calls since the counts were reset first met it (an
    // article that was there): its properties and its templates, each as a hash, so that the
    // counts say what changed, not what was written again.
    bool held = false;
    std::size_t heldProperties = 0;
    std::vector<std::size_t> heldTemplates; // sorted

    bool counted() const { return tested || created || changed; }
};

struct PartsState {
    DbDatabaseId db = DB_ID_NONE;
    // The file to read when the parts database is first used (openOnFirstUse); "" for none.
    std::string pendingFile;
    // Articles by key (the index: the entries whose id is set) and the counts by key. Articles
    // are never removed, and their keys never change; an object that is gone (its creation was
    // rolled back) leaves the index when its key is next looked up. An entry goes when it is
    // neither indexed nor counted.
    std::map<ArticleKey, KeyState> keys;
    std::uint32_t indexedUpTo = 0; // objects with higher ids are not in the index yet

    std::vector<PartsCall> calls;
};

PartsState& state()
{
    static PartsState s_state;
    return s_state;
}

// Drops the entries that are neither indexed nor counted.
void dropUnused(std::map<ArticleKey, KeyState>& keys)
{
    for (auto it = keys.begin(); it != keys.end();)
        it = it->second.id == 0 && !it->second.counted() ? keys.erase(it) : std::next(it);
}

void forgetIndex(PartsState& s)
{
    for (auto& entry : s.keys)
        entry.second.id = 0;
    dropUnused(s.keys);
    s.indexedUpTo = 0;
}

// Takes the key out of the index (its object is gone).
void unindex(PartsState& s, std::map<ArticleKey, KeyState>::iterator it)
{
    it->second.id = 0;
    if (!it->second.counted())
        s.keys.erase(it);
}

// Whether the database is the parts database of the state (the store may have been emptied
// and its ids handed out again since).
bool isPartsDatabase(DbDatabaseId db)
{
    const Q7Database* database = db == DB_ID_NONE ? nullptr : Q7Store::instance().database(db);
    return database && database->kind == "parts";
}

DbDatabaseId ensureDatabase()
{
    PartsState& s = state();
    Q7Store& store = Q7Store::instance();
    if (!isPartsDatabase(s.db) && !s.pendingFile.empty()) {
        const std::string path = s.pendingFile;
        s.pendingFile.clear();
        std::string error;
        if (!PartsDatabase::load(path, &error)) {
            EHostLogEntry entry;
            entry.kind = EHostLogEntry::Kind::Message;
            entry.severity = 2;
            entry.text = EString::fromUtf8(error + "; the parts management works on an empty parts database");
            entry.module = L"PartsManagement";
            EHostLog::append(entry);
        }
    }
    if (!isPartsDatabase(s.db)) {
        s.db = store.createDatabase("parts", L"Parts", EString());
        forgetIndex(s);
    }
    return s.db;
}

// The object of an article; 0 when there is none.
std::uint32_t findArticleId(const ArticleKey& key)
{
    PartsState& s = state();
    const DbDatabaseId db = ensureDatabase();
    const Q7Store& store = Q7Store::instance();
    const Q7Database* database = store.database(db);
    for (auto it = database->objects.upper_bound(s.indexedUpTo); it != database->objects.end(); ++it) {
        s.indexedUpTo = it->first;
        if (it->second.className != kArticleClass)
            continue;
        const DMHandleBase h(db, it->first);
        const Q7HandleFields fields(h);
        s.keys[ArticleKey(fields.getFieldText("partNumber"), fields.getFieldText("variant"))].id = it->first;
    }
    auto found = s.keys.find(key);
    if (found == s.keys.end() || found->second.id == 0)
        return 0;
    const Q7Object* object = store.find(DbObjectId(db, found->second.id));
    if (!object || object->className != kArticleClass) {
        unindex(s, found);
        return 0;
    }
    return found->second.id;
}

void record(const char* operation, const ArticleKey& key, int number, bool first, bool answer)
{
    if (!Q7Records::kept())
        return;
    PartsCall call;
    call.operation = operation;
    call.partNumber = key.first;
    call.variant = key.second;
    call.number = number;
    call.firstTemplate = first;
    call.answer = answer;
    state().calls.push_back(call);
}

// The properties that hold an article's description: a text (22002, a contactor's) and one in
// several languages (22004, a cable's or plug's).
bool holdsDescription(const EPropertyList& properties)
{
    for (const EPropertyList::Entry& entry : properties)
        if (entry.first.getId() == 22002 || entry.first.getId() == 22004)
            return true;
    return false;
}

void writeProperties(DMPropertyUserBase& article, const EPropertyList& properties)
{
    for (const EPropertyList::Entry& entry : properties)
        article.setProperty(entry.first, entry.second);
}

std::size_t hashOfProperties(const std::map<EPropDescr, EPropertyValue>& properties)
{
    nlohmann::json all = nlohmann::json::array();
    for (const auto& entry : properties)
        all.push_back({entry.first.getId(), entry.first.getIndex(), entry.second.toJson()});
    return std::hash<std::string>()(all.dump());
}

// The hashes of an article's templates, sorted: two lists of the same templates in any order
// give the same hashes.
std::vector<std::size_t> hashesOfTemplates(const nlohmann::json& list)
{
    std::vector<std::size_t> hashes;
    for (const PartsTemplate& t : PartsTemplateList::templatesOf(list)) {
        nlohmann::json one = nlohmann::json::array({t.tag.getAsString().toUtf8()});
        for (const EPropertyList::Entry& entry : t.properties)
            one.push_back({entry.first.getId(), entry.first.getIndex(), entry.second.toJson()});
        hashes.push_back(std::hash<std::string>()(one.dump()));
    }
    std::sort(hashes.begin(), hashes.end());
    return hashes;
}

// Keeps what an article that is there holds when the calls first meet it.
void noteHeld(KeyState& entry, const DMPropertyUserBase& article)
{
    if (entry.held || entry.created)
        return;
    entry.held = true;
    entry.heldProperties = hashOfProperties(article.getProperties());
    entry.heldTemplates = hashesOfTemplates(Q7HandleFields(article).getField("templates"));
}

PartsArticle articleOf(const DMPropertyUserBase& h)
{
    PartsArticle a;
    const Q7HandleFields fields(h);
    a.partNumber = fields.getFieldText("partNumber");
    a.variant = fields.getFieldText("variant");
    a.properties = h.getProperties();
    a.templates = PartsTemplateList::templatesOf(fields.getField("templates"));
    return a;
}

} // namespace

class PartsManagement : public IPartsManagement {
public:
    // Fault point "interface:PartsManagement": tests make the creation of the interface throw.
    PartsManagement() { Q7Faults::hit("interface:PartsManagement"); }

    bool articleExists(const EString& partNumber, const EString& variant) override
    {
        const ArticleKey key(partNumber, variant);
        state().keys[key].tested = true;
        const std::uint32_t id = findArticleId(key);
        const bool exists = id != 0;
        if (exists)
            noteHeld(state().keys[key], DMPropertyUserBase(state().db, id));
        record("articleExists", key, 0, false, exists);
        return exists;
    }

    bool createArticle(const EString& partNumber, const EString& variant, const EPropertyList& properties) override
    {
        PartsState& s = state();
        const ArticleKey key(partNumber, variant);
        std::uint32_t id = findArticleId(key);
        DMPropertyUserBase article(s.db, id);
        if (id == 0) {
            const DbObjectId created = Q7Store::instance().createObject(s.db, kArticleClass);
            if (created.isNull()) {
                record("createArticle", key, 0, false, false);
                return false;
            }
            article = DMPropertyUserBase(created, 0);
            Q7HandleFields fields(article);
            fields.setFieldText("partNumber", partNumber);
            fields.setFieldText("variant", variant);
            fields.setField("templates", PartsTemplateList::empty());
            KeyState& entry = s.keys[key];
            entry.id = created.getObjectId();
            entry.created = true;
        } else {
            noteHeld(s.keys[key], article);
            for (const auto& entry : article.getProperties())
                article.removeProperty(entry.first);
            s.keys[key].changed = true;
            // Its properties are replaced, the description with them.
            s.keys[key].descriptionWritten = true;
        }
        writeProperties(article, properties);
        record("createArticle", key, 0, false, true);
        return true;
    }

    bool updateArticle(const EString& partNumber, const EString& variant, const EPropertyList& properties,
                       int number) override
    {
        PartsState& s = state();
        const ArticleKey key(partNumber, variant);
        const std::uint32_t id = findArticleId(key);
        if (id != 0) {
            DMPropertyUserBase article(s.db, id);
            noteHeld(s.keys[key], article);
            writeProperties(article, properties);
            s.keys[key].changed = true;
            s.keys[key].descriptionWritten = s.keys[key].descriptionWritten || holdsDescription(properties);
        }
        record("updateArticle", key, number, false, id != 0);
        return id != 0;
    }

    bool addTemplate(const EString& partNumber, const EString& variant, const DMFctDefTag& tag,
                     const EPropertyList& templateProperties, bool firstTemplate) override
    {
        PartsState& s = state();
        const ArticleKey key(partNumber, variant);
        // The template is appended where the article keeps its list: an article of a cable
        // with two thousand wires gets as many templates, one after the other, in the compact
        // list of PartsTemplateList.
        const std::uint32_t id = findArticleId(key);
        if (id != 0)
            noteHeld(s.keys[key], DMPropertyUserBase(s.db, id));
        Q7Object* article = id != 0 ? Q7Store::instance().modify(DbObjectId(s.db, id)) : nullptr;
        if (article) {
            nlohmann::json& list = article->fields["templates"];
            if (firstTemplate)
                list = PartsTemplateList::empty();
            PartsTemplateList::append(list, tag, templateProperties);
            KeyState& entry = s.keys[key];
            if (!entry.created)
                entry.changed = true;
        }
        record("addTemplate", key, 0, firstTemplate, article != nullptr);
        return article != nullptr;
    }

    bool getArticleProperty(const EString& partNumber, const EString& variant, const EPropDescr& property,
                            EPropertyValue& value) override
    {
        const std::uint32_t id = findArticleId(ArticleKey(partNumber, variant));
        if (id == 0)
            return false;
        EPropertyValue found;
        if (!DMPropertyUserBase(state().db, id).getProperty(property, found) || found.isEmpty())
            return false;
        value = found;
        return true;
    }
};

DbDatabaseId PartsDatabase::current() { return ensureDatabase(); }

bool PartsDatabase::load(const std::string& path, std::string* error)
{
    Q7Store& store = Q7Store::instance();
    DbDatabaseId loaded = DB_ID_NONE;
    std::error_code exists;
    if (std::filesystem::exists(path, exists)) {
        loaded = Q7DatabaseFile::read(path, error);
        if (loaded == DB_ID_NONE)
            return false;
        if (store.database(loaded)->kind != "parts") {
            store.removeDatabase(loaded);
            if (error)
                *error = "The file " + path + " holds no parts database";
            return false;
        }
    } else {
        loaded = store.createDatabase("parts", L"Parts", EString());
    }
    PartsState& s = state();
    if (s.db != loaded && isPartsDatabase(s.db))
        store.removeDatabase(s.db);
    s.db = loaded;
    s.pendingFile.clear();
    forgetIndex(s);
    return true;
}

bool PartsDatabase::save(const std::string& path, std::string* error)
{
    ESafeFile::Pending pending;
    return prepare(path, pending, error) && ESafeFile::commit(pending, error);
}

bool PartsDatabase::prepare(const std::string& path, ESafeFile::Pending& pending, std::string* error)
{
    const DbDatabaseId db = ensureDatabase();
    const std::filesystem::path file(path);
    std::error_code made;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), made);
    // The file names neither the folder it is written to nor the number the database has in
    // this run (which depends on what else the run opened), so the same articles give the same
    // bytes whatever run wrote them. It is written object by object: the whole document is
    // never held in memory at once.
    return Q7DatabaseFile::prepareAs(db, path, file.filename().string(), pending, error);
}

void PartsDatabase::openOnFirstUse(const std::string& path)
{
    PartsState& s = state();
    if (!isPartsDatabase(s.db))
        s.pendingFile = path;
}

bool PartsDatabase::isAvailable()
{
    const PartsState& s = state();
    return isPartsDatabase(s.db) || !s.pendingFile.empty();
}

void PartsDatabase::reset()
{
    PartsState& s = state();
    s.pendingFile.clear();
    if (isPartsDatabase(s.db))
        Q7Store::instance().removeDatabase(s.db);
    s.db = DB_ID_NONE;
    forgetIndex(s);
}

std::vector<PartsArticle> PartsDatabase::articles()
{
    const DbDatabaseId db = ensureDatabase();
    std::vector<PartsArticle> out;
    for (std::uint32_t id : Q7Store::instance().objectIds(db)) {
        const DMPropertyUserBase h(db, id);
        if (h.getClassName() == kArticleClass)
            out.push_back(articleOf(h));
    }
    std::sort(out.begin(), out.end(), [](const PartsArticle& a, const PartsArticle& b) {
        return a.partNumber != b.partNumber ? a.partNumber < b.partNumber : a.variant < b.variant;
    });
    return out;
}

bool PartsDatabase::findArticle(const EString& partNumber, const EString& variant, PartsArticle& out)
{
    const std::uint32_t id = findArticleId(ArticleKey(partNumber, variant));
    if (id == 0)
        return false;
    out = articleOf(DMPropertyUserBase(state().db, id));
    return true;
}

PartsCounts PartsDatabase::counts()
{
    const PartsState& s = state();
    PartsCounts c;
    for (const auto& entry : s.keys) {
        const KeyState& k = entry.second;
        if (!k.counted())
            continue;
        const Q7Object* object = k.id != 0 ? Q7Store::instance().find(DbObjectId(s.db, k.id)) : nullptr;
        const std::uint32_t id = object && object->className == kArticleClass ? k.id : 0;
        if (k.created) {
            ++c.created;
            if (id != 0)
                c.templatesAdded += static_cast<int>(
                    PartsTemplateList::templatesOf(Q7HandleFields(DMPropertyUserBase(s.db, id)).getField("templates"))
                        .size());
            continue;
        }
        const std::vector<std::size_t> templates =
            id != 0 ? hashesOfTemplates(Q7HandleFields(DMPropertyUserBase(s.db, id)).getField("templates"))
                    : std::vector<std::size_t>();
        // An article that was there counts as updated only when what it holds changed, and its
        // templates as added only when it did not hold them before.
        const bool changed = k.changed && id != 0 && k.held &&
                             (hashOfProperties(DMPropertyUserBase(s.db, id).getProperties()) != k.heldProperties ||
                              templates != k.heldTemplates);
        if (k.changed && id != 0 && k.held && !k.descriptionWritten)
            ++c.keptDescription;
        if (changed) {
            ++c.updated;
            std::vector<std::size_t> added;
            std::set_difference(templates.begin(), templates.end(), k.heldTemplates.begin(), k.heldTemplates.end(),
                                std::back_inserter(added));
            c.templatesAdded += static_cast<int>(added.size());
        } else if (k.tested || k.changed) {
            ++c.skipped;
        }
    }
    return c;
}

const std::vector<PartsCall>& PartsDatabase::calls() { return state().calls; }

void PartsDatabase::resetCounts()
{
    PartsState& s = state();
    s.calls.clear();
    for (auto& entry : s.keys) {
        entry.second.tested = entry.second.created = entry.second.changed = entry.second.held = false;
        entry.second.descriptionWritten = false;
        entry.second.heldTemplates.clear();
    }
    dropUnused(s.keys);
}

namespace {
AfInterfaceRegistrator s_partsManagement(L"PartsManagement", 20, &AfBaseClass<PartsManagement>::createObject,
                                         L"Q7Platform", 0L);
}
