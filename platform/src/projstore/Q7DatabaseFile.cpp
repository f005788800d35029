/*
 * Turns a database of the store into a JSON document and back. For writing, toJson builds the
 * document as one value, while toText and the write and prepare calls stream it through
 * DocumentWriter. Both routes share the functions for the parts besides the objects and leave
 * transient objects out, so a change of the format concerns both of them and fromJson. Reading
 * parses the file, makes a new database in the store and fills it, skipping entries of the wrong
 * shape. Views for compact values must be registered before a document is written, since they are
 * looked up during writing.
 */
#include <projstore/Q7DatabaseFile.h>

#include "../corekit/Q7JsonFile.h"

#include <attrlib/EPropertyDef.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/Q7Store.h>
#include <sysio/EFileName.h>
#include <sysio/ESafeFile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_map>

using nlohmann::json;

namespace {

// Settings in a scheme are written without their defaults, a database's own settings with them;
// settingOf reads either form.
json settingJson(const Q7Setting& s, bool withDefaults)
{
    json o = json::object();
    o["type"] = DMSettingNodeHandle::nameOfType(s.type);
    if (withDefaults)
        o["defaults"] = s.defaults;
    o["values"] = s.values;
    return o;
}

// Missing members, and defaults or values that are no arrays, keep what a fresh Q7Setting holds.
Q7Setting settingOf(const json& o)
{
    Q7Setting s;
    if (!o.is_object())
        return s;
    if (o.contains("type")) {
        const json& t = o["type"];
        // The type may be a name, as settingJson writes it, or a plain integer; a value of another
        // kind gives 0.
        s.type = t.is_string()           ? DMSettingNodeHandle::typeOfName(t.get<std::string>())
                 : t.is_number_integer() ? static_cast<unsigned short>(t.get<int>())
                                         : 0;
    }
    if (o.contains("defaults") && o["defaults"].is_array())
        s.defaults = o["defaults"];
    if (o.contains("values") && o["values"].is_array())
        s.values = o["values"];
    return s;
}

// Reads the "id.index" form of a property key: "12.-1" gives id 12 and index -1. When the result
// is false, d is left as it was.
bool parseKey(const std::string& key, EPropDescr& d)
{
    const size_t dot = key.find('.');
    if (dot == std::string::npos)
        return false;
    // std::stol throws for text without a number and for a number too large for long; either makes
    // just this key invalid instead of ending the whole read.
    try {
        long id = std::stol(key.substr(0, dot));
        long index = std::stol(key.substr(dot + 1));
        // These are the ranges of the two target types. Without the check the casts would wrap,
        // and id 65536 would pass as 0.
        if (id < 0 || id > 65535 || index < -32768 || index > 32767)
            return false;
        d = EPropDescr(static_cast<std::uint16_t>(id), static_cast<std::int16_t>(index));
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// The four keys an object's JSON uses for itself. Both writers and the reader ask here, so a field
// of such a name can neither replace one of them nor come back as a field.
bool Q7DatabaseFile::isReservedFieldName(const std::string& name)
{
    // Asked for every field that is written or read: the first letter rules out most names.
    switch (name.empty() ? '\0' : name[0]) {
    case 'i':
        return name == "id";
    case 'c':
        return name == "class";
    case 'o':
        return name == "owner";
    case 'p':
        return name == "properties";
    default:
        return false;
    }
}

namespace {

// The map is made on first use, so a view can be registered even while other static objects are
// being initialized.
std::unordered_map<std::uint64_t, Q7DatabaseFile::BinaryView>& binaryViews()
{
    static std::unordered_map<std::uint64_t, Q7DatabaseFile::BinaryView> s_views;
    return s_views;
}

// The value a field has in the file: its own, or for a compact value what the view of its
// subtype makes of it (in scratch).
const json& fileValue(const json& value, json& scratch)
{
    // Without a subtype there is nothing to find a view by, so such a value goes out as it is.
    if (!value.is_binary() || !value.get_binary().has_subtype())
        return value;
    const auto view = binaryViews().find(value.get_binary().subtype());
    if (view == binaryViews().end())
        return value;
    // The result now refers to scratch and holds only until scratch is used again; callers must
    // copy or write it before the next call.
    scratch = view->second(value.get_binary());
    return scratch;
}

// The parts of the document besides the objects, each under its key. The file is named without
// its folder, so that a database gives the same bytes wherever it is written.
json databaseInfoJson(const Q7Database& db)
{
    return {{"id", db.id},
            {"kind", db.kind},
            {"name", db.name.toUtf8()},
            {"file", EFileName(db.file).getFileName(true).toUtf8()},
            {"visible", db.visible}};
}

json settingsJson(const Q7Database& db)
{
    // Starting from an explicit object makes a database without settings give {} and not null; the
    // other parts do the same with {} or [].
    json settings = json::object();
    for (const auto& [key, s] : db.state.settings)
        settings[key] = settingJson(s, true);
    return settings;
}

// Three levels: the path, the scheme's name under "schemes", and the setting's key. "lastUsed"
// stands beside the named schemes, so no scheme name can clash with it.
json schemesJson(const Q7Database& db)
{
    json schemes = json::object();
    for (const auto& [path, sp] : db.state.schemes) {
        json named = json::object();
        for (const auto& [name, keys] : sp.schemes) {
            json k = json::object();
            for (const auto& [key, s] : keys)
                k[key] = settingJson(s, false);
            named[name] = k;
        }
        schemes[path] = {{"lastUsed", sp.lastUsed}, {"schemes", named}};
    }
    return schemes;
}

// JSON keys are text, so layer numbers become strings and are sorted as such: "10" stands before
// "2". The reader turns them back into numbers.
json layersJson(const Q7Database& db)
{
    json layers = json::object();
    for (const auto& [id, l] : db.state.layers)
        layers[std::to_string(id)] = {
            {"visible", l.visible}, {"printerVisible", l.printerVisible}, {"textHeight", l.textHeight}};
    return layers;
}

// An array, unlike the other parts, keeps the libraries in their stored order.
json embeddedLibrariesJson(const Q7Database& db)
{
    json libs = json::array();
    for (const auto& e : db.state.embeddedLibraries)
        libs.push_back({{"name", e.name.toUtf8()}, {"database", e.libraryId}});
    return libs;
}

// Must give the same members as DocumentWriter::object, which writes them without this
// intermediate value. One scratch serves all fields because each assignment copies the value
// before the next call.
json objectJson(std::uint32_t id, const Q7Object& o)
{
    json j = json::object();
    json scratch;
    for (auto it = o.fields.begin(); it != o.fields.end(); ++it)
        if (!Q7DatabaseFile::isReservedFieldName(it.key()))
            j[it.key()] = fileValue(it.value(), scratch);
    j["id"] = id;
    j["class"] = o.className;
    j["owner"] = o.owner;
    json props = json::object();
    for (const auto& [d, v] : o.properties)
        props[d.toKey()] = v.toJson();
    j["properties"] = props;
    return j;
}

// Writes the document as toJson gives it, dumped with two-space indentation and a final line
// feed, piece by piece into a buffer that goes out in blocks: the objects are not gathered
// into one JSON value first, and an object's fields are written where they stand. Values go
// through the library's own serializer (the one its dump uses), with the indentation of the
// place where they stand, so the bytes equal those of dumping the whole document.
class DocumentWriter {
public:
    // The serializer appends to m_buffer itself, so its output and the text added directly form
    // one sequence. With the replace handler, invalid UTF-8 becomes the replacement character,
    // where the library's default would throw.
    explicit DocumentWriter(std::ostream& out)
        : m_out(out), m_serializer(nlohmann::detail::output_adapter<char, std::string>(m_buffer), ' ',
                                   json::error_handler_t::replace)
    {}

    // info: the member "database" of the document.
    void write(const Q7Database& db, const json& info)
    {
        // The keys of the document in the order a dump gives them (sorted).
        m_buffer += "{\n  \"database\": ";
        value(info, 1);
        m_buffer += ",\n  \"embeddedLibraries\": ";
        value(embeddedLibrariesJson(db), 1);
        m_buffer += ",\n  \"layers\": ";
        value(layersJson(db), 1);
        m_buffer += ",\n  \"objects\": ";
        bool first = true;
        for (const auto& [id, o] : db.objects) {
            if (o.transient)
                continue;
            // The bracket opens only with the first object that is written. If there is none, or
            // all are transient, the line after the loop writes "[]", as a dump does for an empty
            // array.
            m_buffer += first ? "[\n    " : ",\n    ";
            first = false;
            object(id, o);
            if (m_buffer.size() >= kBlock)
                flush();
            // A stream that failed (a stop request, a full disk) takes nothing more: the rest is
            // not formatted in vain.
            if (!m_out)
                return;
        }
        m_buffer += first ? "[]" : "\n  ]";
        m_buffer += ",\n  \"schemes\": ";
        value(schemesJson(db), 1);
        m_buffer += ",\n  \"settings\": ";
        value(settingsJson(db), 1);
        m_buffer += "\n}\n";
        flush();
    }

private:
    // A threshold of 65536 bytes, tested after each whole object, so the buffer can grow past it
    // by the length of an object.
    static constexpr size_t kBlock = 1 << 16;

    // A value whose first character stands at the given depth.
    void value(const json& v, unsigned depth) { m_serializer.dump(v, true, false, 2, depth * 2); }

    // A name of a member; names live for the whole process (field names are kept once, see
    // Q7Fields), so their escaped forms are remembered by address.
    void key(const std::string& name, unsigned depth)
    {
        m_buffer.append(depth * 2, ' ');
        // The address alone decides, so a temporary string must not be passed: another name at the
        // same address later would get the remembered text. Equal names at different addresses
        // merely take two entries.
        auto known = m_keys.find(&name);
        if (known == m_keys.end())
            known = m_keys.emplace(&name, json(name).dump(-1, ' ', false, json::error_handler_t::replace)).first;
        m_buffer += known->second;
        m_buffer += ": ";
    }

    // One object at depth 2: its fields and its own members, all in key order.
    void object(std::uint32_t id, const Q7Object& o)
    {
        // The order also fixes the numbers used by the switch in own. Being static, the strings
        // keep their addresses, which key relies on.
        static const std::string kOwn[] = {"class", "id", "owner", "properties"}; // sorted
        m_buffer += "{\n";
        bool first = true;
        // Puts the comma before a member, not after it, so the last one needs no special case.
        auto separate = [&] {
            if (!first)
                m_buffer += ",\n";
            first = false;
        };
        auto own = [&](int which) {
            separate();
            key(kOwn[which], 3);
            switch (which) {
            case 0:
                value(json(o.className), 3);
                break;
            case 1:
                value(json(id), 3);
                break;
            case 2:
                value(json(o.owner), 3);
                break;
            default:
                properties(o, 3);
            }
        };
        // Merges the fields, which must come in key order, with the sorted own members. With
        // fields "area" and "name" the result is area, class, id, name, owner, properties: class
        // and id go out before name, the other two after the loop.
        int next = 0;
        for (auto it = o.fields.begin(); it != o.fields.end(); ++it) {
            const std::string& name = it.key();
            // Skipped before separate is called; otherwise a comma without a member would be left
            // in the text.
            if (Q7DatabaseFile::isReservedFieldName(name))
                continue;
            while (next < 4 && kOwn[next] < name)
                own(next++);
            separate();
            key(name, 3);
            // m_scratch can be reused for the next field because the value is turned into text at
            // once.
            value(fileValue(it.value(), m_scratch), 3);
        }
        while (next < 4)
            own(next++);
        m_buffer += "\n    }";
    }

    // The properties of an object as the JSON object of "id.index" keys they make, written as
    // its dump writes it (keys in text order), without building that object first.
    void properties(const Q7Object& o, unsigned depth)
    {
        // The general path would put a line feed between the braces, which a dump does not do for
        // an empty object.
        if (o.properties.empty()) {
            m_buffer += "{}";
            return;
        }
        m_props.clear();
        // The pointers refer to the values in o.properties, so the object must not change until
        // they are written.
        for (const auto& [d, v] : o.properties)
            m_props.emplace_back(d.toKey(), &v);
        // Text order differs from numeric order: "10.0" comes before "9.0". A JSON object sorts
        // its keys as text, so the bytes would differ from a dump without this sort.
        std::sort(m_props.begin(), m_props.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        m_buffer += "{\n";
        bool first = true;
        for (const auto& [k, v] : m_props) {
            if (!first)
                m_buffer += ",\n";
            first = false;
            // At depth 3 the keys are indented by 8 spaces and the closing brace by 6.
            m_buffer.append((depth + 1) * 2, ' ');
            m_buffer += '"';
            m_buffer += k; // digits, a minus and a dot: nothing to escape
            m_buffer += "\": ";
            value(v->toJson(), depth + 1);
        }
        m_buffer += '\n';
        m_buffer.append(depth * 2, ' ');
        m_buffer += '}';
    }

    // Empties the string but keeps the same string object, to which the serializer stays bound.
    void flush()
    {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
    }

    std::ostream& m_out;
    // Declared before m_serializer, which is constructed with a reference to it.
    std::string m_buffer;
    nlohmann::detail::serializer<json> m_serializer;
    // The escaped names with their quotes, by the address of the name; kept for the length of one
    // document.
    std::unordered_map<const std::string*, std::string> m_keys;
    // Working list of properties, a member so that its storage is reused from object to object.
    std::vector<std::pair<std::string, const EPropertyValue*>> m_props;
    json m_scratch; // the file's value of a compact field
};

// The header is passed in so that prepareAs can write other values than those of the database.
void writeDocument(std::ostream& out, const Q7Database& db, const json& info) { DocumentWriter(out).write(db, info); }

// The database to write to path; null (and the reason in error) when there is none.
const Q7Database* databaseToWrite(DbDatabaseId databaseId, const std::string& path, std::string* error)
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    if (!db && error)
        *error = "There is no database " + std::to_string(databaseId) + " to write to " + path;
    return db;
}

} // namespace

// Gives JSON null for an unknown database. The whole document is held in memory, which the
// streaming route avoids.
json Q7DatabaseFile::toJson(DbDatabaseId databaseId)
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    if (!db)
        return nullptr;
    json doc = json::object();
    doc["database"] = databaseInfoJson(*db);
    doc["settings"] = settingsJson(*db);
    doc["schemes"] = schemesJson(*db);
    doc["layers"] = layersJson(*db);
    doc["embeddedLibraries"] = embeddedLibrariesJson(*db);
    json objects = json::array();
    for (const auto& [id, o] : db->objects)
        if (!o.transient)
            objects.push_back(objectJson(id, o));
    doc["objects"] = std::move(objects);
    return doc;
}

// An unknown database gives an empty string, which is not a valid document.
std::string Q7DatabaseFile::toText(DbDatabaseId databaseId)
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    if (!db)
        return std::string();
    std::ostringstream out;
    writeDocument(out, *db, databaseInfoJson(*db));
    return out.str();
}

// The commit is reached only when prepare has succeeded. A caller that uses prepare directly has
// to commit the pending file itself.
bool Q7DatabaseFile::write(DbDatabaseId databaseId, const std::string& path, std::string* error)
{
    ESafeFile::Pending pending;
    return prepare(databaseId, path, pending, error) && ESafeFile::commit(pending, error);
}

bool Q7DatabaseFile::writeAs(DbDatabaseId databaseId, const std::string& path, const std::string& fileName,
                             std::string* error)
{
    ESafeFile::Pending pending;
    return prepareAs(databaseId, path, fileName, pending, error) && ESafeFile::commit(pending, error);
}

// Writes id 0 and the given file name into the header, so the text does not depend on the id the
// store gave or on the database's own file. Only the copy in info changes, not the database.
bool Q7DatabaseFile::prepareAs(DbDatabaseId databaseId, const std::string& path, const std::string& fileName,
                               ESafeFile::Pending& pending, std::string* error)
{
    const Q7Database* db = databaseToWrite(databaseId, path, error);
    if (!db)
        return false;
    json info = databaseInfoJson(*db);
    info["id"] = 0;
    info["file"] = fileName;
    // The function refers to the local info, so it must run before prepareAs returns.
    return ESafeFile::prepare(
        path, [db, &info](std::ostream& out) { writeDocument(out, *db, info); }, pending, error);
}

// A second view for the same subtype replaces the first.
void Q7DatabaseFile::setBinaryView(std::uint64_t subtype, BinaryView view) { binaryViews()[subtype] = view; }

// The header is built when the writer function runs, from the database as it is then.
bool Q7DatabaseFile::prepare(DbDatabaseId databaseId, const std::string& path, ESafeFile::Pending& pending,
                             std::string* error)
{
    const Q7Database* db = databaseToWrite(databaseId, path, error);
    if (!db)
        return false;
    return ESafeFile::prepare(
        path, [db](std::ostream& out) { writeDocument(out, *db, databaseInfoJson(*db)); }, pending, error);
}

// The outer shape is checked before anything is created, so a rejected document leaves the store
// unchanged. After that, unusable entries are skipped one by one. The database gets a new id from
// the store; the one in the document is not used.
DbDatabaseId Q7DatabaseFile::fromJson(const json& doc, std::string* error)
{
    // The order matters: doc is const, and operator[] on a const value is undefined for a missing
    // key, so contains has to come first.
    if (!doc.is_object() || !doc.contains("database") || !doc["database"].is_object() || !doc.contains("objects") ||
        !doc["objects"].is_array()) {
        if (error)
            *error = "not a database file (\"database\" or \"objects\" missing)";
        return DB_ID_NONE;
    }
    const json& info = doc["database"];
    // Gives an empty string for a member that is missing or is no string.
    auto text = [](const json& o, const char* key) {
        return o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
    };
    Q7Store& store = Q7Store::instance();
    const DbDatabaseId id = store.createDatabase(text(info, "kind"), EString::fromUtf8(text(info, "name")),
                                                 EString::fromUtf8(text(info, "file")));
    Q7Database* db = store.databaseForUpdate(id);
    if (info.contains("visible") && info["visible"].is_boolean())
        db->visible = info["visible"].get<bool>();

    if (doc.contains("settings") && doc["settings"].is_object())
        for (auto it = doc["settings"].begin(); it != doc["settings"].end(); ++it)
            db->state.settings[it.key()] = settingOf(it.value());
    if (doc.contains("schemes") && doc["schemes"].is_object())
        for (auto p = doc["schemes"].begin(); p != doc["schemes"].end(); ++p) {
            // The entry is made before its content is looked at. For a value that is no object
            // contains answers false, so the path stays with an empty entry.
            Q7SchemePath& sp = db->state.schemes[p.key()];
            const json& pj = p.value();
            if (pj.contains("lastUsed") && pj["lastUsed"].is_string())
                sp.lastUsed = pj["lastUsed"].get<std::string>();
            if (pj.contains("schemes") && pj["schemes"].is_object())
                for (auto s = pj["schemes"].begin(); s != pj["schemes"].end(); ++s) {
                    // Naming the scheme creates it, so a scheme without settings survives writing
                    // and reading.
                    auto& keys = sp.schemes[s.key()];
                    if (s.value().is_object())
                        for (auto k = s.value().begin(); k != s.value().end(); ++k)
                            keys[k.key()] = settingOf(k.value());
                }
        }
    if (doc.contains("layers") && doc["layers"].is_object())
        for (auto it = doc["layers"].begin(); it != doc["layers"].end(); ++it) {
            int layerId = 0;
            // A key that is no number, or one too large for int, loses only its own layer.
            try {
                layerId = std::stoi(it.key());
            } catch (...) {
                continue;
            }
            Q7Layer l;
            const json& lj = it.value();
            if (lj.contains("visible") && lj["visible"].is_boolean())
                l.visible = lj["visible"].get<bool>();
            if (lj.contains("printerVisible") && lj["printerVisible"].is_boolean())
                l.printerVisible = lj["printerVisible"].get<bool>();
            if (lj.contains("textHeight") && lj["textHeight"].is_number())
                l.textHeight = lj["textHeight"].get<double>();
            db->state.layers[layerId] = l;
        }
    if (doc.contains("embeddedLibraries") && doc["embeddedLibraries"].is_array())
        for (const auto& e : doc["embeddedLibraries"]) {
            if (!e.is_object())
                continue;
            Q7EmbeddedLibrary lib;
            lib.name = EString::fromUtf8(text(e, "name"));
            // Otherwise the library is still added, with the id a fresh Q7EmbeddedLibrary has.
            if (e.contains("database") && e["database"].is_number_unsigned())
                lib.libraryId = e["database"].get<DbDatabaseId>();
            db->state.embeddedLibraries.push_back(lib);
        }

    for (const auto& oj : doc["objects"]) {
        // The parser marks only whole numbers without a sign as unsigned, so ids such as -1 or 5.0
        // are passed over along with missing ones.
        if (!oj.is_object() || !oj.contains("id") || !oj["id"].is_number_unsigned())
            continue;
        Q7Object o;
        o.id = oj["id"].get<std::uint32_t>();
        if (o.id == 0)
            continue;
        o.className = text(oj, "class");
        if (oj.contains("owner") && oj["owner"].is_number_unsigned())
            o.owner = oj["owner"].get<std::uint32_t>();
        for (auto it = oj.begin(); it != oj.end(); ++it)
            if (!isReservedFieldName(it.key()))
                o.fields[it.key()] = it.value();
        if (oj.contains("properties") && oj["properties"].is_object())
            for (auto p = oj["properties"].begin(); p != oj["properties"].end(); ++p) {
                EPropDescr d;
                if (!parseKey(p.key(), d))
                    continue;
                // The JSON value does not tell its property type, so the type comes from the
                // definition for the id; the index plays no part. Empty values are not stored.
                EPropertyValue v = EPropertyValue::fromJson(p.value(), EPropertyDef(d.getId()).getPropType());
                if (!v.isEmpty())
                    o.properties[d] = v;
            }
        // Keeps the next id above every id read, so new objects cannot take one in use. Starting
        // from 1, the ids 3, 9 and 5 move it to 4, then 10, and leave it there.
        if (o.id >= db->nextObjectId)
            db->nextObjectId = o.id + 1;
        // If an id occurs twice, the later object replaces the earlier one.
        db->objects[o.id] = std::move(o);
    }
    return id;
}

// Tells three failures of the file apart, not opened, not readable and no valid JSON, before the
// content is looked at. The error may be null; the result is DB_ID_NONE all the same.
DbDatabaseId Q7DatabaseFile::read(const std::string& path, std::string* error)
{
    Q7JsonFile file = q7ReadJsonFile(path);
    if (!file.parsed()) {
        if (error)
            *error = file.state == Q7JsonFile::State::NotOpened
                         ? "Cannot open the database file " + path + ": " + file.problem
                     : file.state == Q7JsonFile::State::NotReadable
                         ? "Cannot read the database file " + path + ": " + file.problem
                         : "The database file " + path + " is no valid JSON";
        return DB_ID_NONE;
    }
    json& doc = file.doc;
    // The reason is collected apart so that the path can be put before it; the caller's error
    // stays untouched on success.
    std::string why;
    DbDatabaseId id = fromJson(doc, &why);
    if (id == DB_ID_NONE && error)
        *error = "The database file " + path + " is " + why;
    return id;
}
