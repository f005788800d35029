#pragma once
// The database file: one JSON document per database, so that a user can read what an import
// made and a test can compare it. Keys are sorted, numbers printed in their shortest exact
// form, no time stamps or addresses, objects in id order: the same database gives the same bytes.
//
//   {"database": {"id", "kind", "name", "file", "visible"},
//    "settings": {key: {"type", "defaults": [...], "values": [...]}},
//    "schemes": {path: {"lastUsed": name, "schemes": {name: {key: {"type", "values": [...]}}}}},
//    "layers": {"<id>": {"visible", "printerVisible", "textHeight"}}   (changed layers only),
//    "embeddedLibraries": [{"name", "database"}],
//    "objects": [{"id", "class", "owner", "properties": {"<id>.<index>": value}, <fields>…}]}
//
// Property values are JSON booleans, numbers and strings, multi-language texts objects of
// language -> text. Transient objects are not written. A field that a service keeps in a compact
// form of its own (a JSON binary value of the service's subtype) is written as the JSON value the
// service's view makes of it, one object at a time.

#include <storeids/DbObjectId.h>
#include <sysio/ESafeFile.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <string>

class Q7DatabaseFile {
public:
    // The document of a database (null when it does not exist).
    static nlohmann::json toJson(DbDatabaseId databaseId);
    // The document as text (two-space indentation, final line feed).
    static std::string toText(DbDatabaseId databaseId);
    // Writes the file the one safe way of ESafeFile: under a temporary name beside the real
    // file, which replaces the file only when all of it was written (a failed or stopped write
    // leaves the earlier file as it was and no temporary file behind); a link stays a link, a
    // replaced file keeps its permissions. False with the reason in error.
    static bool write(DbDatabaseId databaseId, const std::string& path, std::string* error = nullptr);
    // Writes the file as write does, naming the database 0 and the file by the name given (not
    // by the number the database has in this run and its own file), so that the same database
    // gives the same bytes whatever run wrote it and wherever it was read from.
    static bool writeAs(DbDatabaseId databaseId, const std::string& path, const std::string& fileName,
                        std::string* error = nullptr);
    // The first half of write: the complete file under its temporary name, put in place by
    // ESafeFile::commit (or removed by ESafeFile::discard or the end of pending).
    static bool prepare(DbDatabaseId databaseId, const std::string& path, ESafeFile::Pending& pending,
                        std::string* error = nullptr);
    // The first half of writeAs.
    static bool prepareAs(DbDatabaseId databaseId, const std::string& path, const std::string& fileName,
                          ESafeFile::Pending& pending, std::string* error = nullptr);
    // Reads a document into a new database (object ids kept); DB_ID_NONE with the reason in error.
    static DbDatabaseId fromJson(const nlohmann::json& doc, std::string* error = nullptr);
    static DbDatabaseId read(const std::string& path, std::string* error = nullptr);
    // Names a field may not have, because the object's own members use them.
    static bool isReservedFieldName(const std::string& name);

    // The view of a compact field value: the JSON value the file holds for it. A service
    // registers the view of its subtype once; a binary value of a subtype without a view is
    // written as the JSON library writes binary values.
    using BinaryView = nlohmann::json (*)(const nlohmann::json::binary_t& value);
    static void setBinaryView(std::uint64_t subtype, BinaryView view);
};
