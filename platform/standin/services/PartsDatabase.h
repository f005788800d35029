#pragma once
// The parts database that the host interface "PartsManagement" works on: a database of kind
// "parts" in the model store whose objects (class "PartsArticle") are the articles, with the
// fields "partNumber", "variant" and "templates" and the properties as they were handed over.
// The templates that the parts management writes are kept in a compact list of a few dozen bytes
// a template (a catalogue may ask for millions); the file holds them as a JSON list of template
// objects. The host loads the database from its file before an operation and saves it
// afterwards, object by object; the file is the database file of the store (Q7DatabaseFile), so
// the same articles give the same bytes.
//
// It also records what the parts management was asked since the last resetCounts(), so that
// the host can sum up an operation and tests can check the calls.

#include <attrlib/EPropDescr.h>
#include <attrlib/EPropertyList.h>
#include <attrlib/EPropertyValue.h>
#include <corekit/EString.h>
#include <projmodel/DMFctDefTag.h>
#include <storeids/DbObjectId.h>
#include <sysio/ESafeFile.h>

#include <map>
#include <string>
#include <vector>

struct PartsTemplate {
    DMFctDefTag tag;
    EPropertyList properties;
};

struct PartsArticle {
    EString partNumber;
    EString variant;
    std::map<EPropDescr, EPropertyValue> properties;
    std::vector<PartsTemplate> templates;
};

// One call of the parts management: "articleExists", "createArticle", "updateArticle" or
// "addTemplate", with its key, the update's number and the template flag.
struct PartsCall {
    std::string operation;
    EString partNumber;
    EString variant;
    int number = 0;
    bool firstTemplate = false;
    bool answer = false;
};

// What an operation changed in the parts database: articles made, articles that existed before
// and now hold other properties or templates, articles looked at and left as they were (by the
// mode, or because what was written again is what they held), and the templates the articles
// hold now and did not hold before; and of the articles that existed before and that the
// operation updated or gave templates, those whose description (22002, 22004) no call wrote:
// they kept their own, whatever the catalogue gave.
struct PartsCounts {
    int created = 0;
    int updated = 0;
    int skipped = 0;
    int templatesAdded = 0;
    int keptDescription = 0;
};

class PartsDatabase {
public:
    // The database the parts management works on; an empty one is made when there is none.
    static DbDatabaseId current();
    // Replaces the current database by the one in the file. A file that does not exist gives an
    // empty database; false (and the current database unchanged) when the file cannot be read
    // or is no parts database.
    static bool load(const std::string& path, std::string* error = nullptr);
    // Writes the current database to the file through a temporary file beside it, so that a
    // failed write leaves the earlier file as it was; missing folders are made.
    static bool save(const std::string& path, std::string* error = nullptr);
    // The first half of save: the complete file under its temporary name, put in place by
    // ESafeFile::commit (or removed with pending).
    static bool prepare(const std::string& path, ESafeFile::Pending& pending, std::string* error = nullptr);
    // Names the file the parts database is read from when it is first used, for an operation
    // that may never need it (a project import asks it only for article function definitions);
    // nothing when a parts database is open already. A file that cannot be read then gives an
    // empty database and a warning in the host log.
    static void openOnFirstUse(const std::string& path);
    // Whether a parts database is open or waits to be read (asking it then makes none).
    static bool isAvailable();
    // Forgets the current database (the next use makes an empty one) and a file that waits to
    // be read.
    static void reset();

    // The articles, ordered by part number and variant.
    static std::vector<PartsArticle> articles();
    static bool findArticle(const EString& partNumber, const EString& variant, PartsArticle& out);

    // What the calls since the last resetCounts() changed.
    static PartsCounts counts();
    static const std::vector<PartsCall>& calls();
    static void resetCounts();
};
