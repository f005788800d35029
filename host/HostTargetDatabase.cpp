#include "HostTargetDatabase.h"

#include "HostContext.h"
#include "HostFiles.h"
#include "HostOutput.h"
#include "HostPaths.h"
#include "HostPlacement.h"
#include "HostProgressStep.h"
#include "HostStagedFolder.h"

#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Reads a database file's document event by event, keeping the depth and the last key, so that a
// reader can stop as soon as it has found what it looks for; a document that is no object stops
// at its first value.
class DocumentReader : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override
    {
        ++m_depth;
        return true;
    }
    bool end_object() override
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override
    {
        ++m_depth;
        return m_depth > 1;
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool key(string_t& name) override
    {
        m_key = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

protected:
    bool value() const { return m_depth > 0; }
    int m_depth = 0;
    std::string m_key;
};

// Reads a database file only as far as the kind of its database ("database": {"kind": …}, the
// first key of the file) and stops there: a large project is not read for it.
class KindReader : public DocumentReader {
public:
    std::string kind;

    bool string(string_t& text) override
    {
        if (m_depth == 2 && m_inDatabase && m_key == "kind") {
            kind = text;
            return false; // found: stop reading
        }
        return value();
    }
    bool start_object(std::size_t elements) override
    {
        m_inDatabase = m_depth == 1 && m_key == "database";
        return DocumentReader::start_object(elements);
    }
    bool end_object() override
    {
        DocumentReader::end_object();
        // Past the database's own object there is no kind to find.
        return !(m_depth == 1 && m_inDatabase);
    }

private:
    bool m_inDatabase = false;
};

// Reads a database file only as far as the names of its embedded libraries ("embeddedLibraries":
// [{"name": …}, …], a key of the file's object) and stops after them.
class EmbeddedLibrariesReader : public DocumentReader {
public:
    std::vector<std::string> names;

    bool string(string_t& text) override
    {
        if (m_inList && m_depth == 3 && m_key == "name")
            names.push_back(text);
        return value();
    }
    bool start_array(std::size_t elements) override
    {
        if (m_depth == 1)
            m_inList = m_key == "embeddedLibraries";
        return DocumentReader::start_array(elements);
    }
    bool end_array() override
    {
        DocumentReader::end_array();
        // Past the list there is nothing more to read.
        return !(m_depth == 1 && m_inList);
    }

private:
    bool m_inList = false;
};

// "a symbol library" for the kind of a database of the store or its file.
std::string kindText(const std::string& kind)
{
    return kind == "symbolLibrary" ? "a symbol library"
           : kind == "parts"       ? "a parts database"
                                   : "a database of the kind " + kind;
}

void refuse(const std::string& verb, const std::string& localPath, const std::string& kind)
{
    std::fprintf(stderr,
                 "q7host: %s: the target %s is %s, not a project database: it takes no pages and is left as "
                 "it is\n",
                 verb.c_str(), localPath.c_str(), kindText(kind).c_str());
}

} // namespace

HostTargetDatabase::HostTargetDatabase(const std::string& verb, const std::string& localPath)
    : m_verb(verb), m_localPath(localPath)
{
    const EString modulePath = moduleFileOf(localPath);
    std::error_code error;
    if (std::filesystem::exists(ELocalPath::resolve(modulePath), error)) {
        std::string reason;
        m_id = EsDatabaseInterface::open(modulePath, &reason);
        if (m_id == DB_ID_NONE) {
            std::fprintf(stderr, "q7host: %s: the database %s cannot be opened: %s\n", m_verb.c_str(),
                         localPath.c_str(), reason.c_str());
        } else if (!isProject(m_verb, localPath, m_id)) {
            EsDatabaseInterface::remove(m_id);
            m_id = DB_ID_NONE;
        } else {
            HostContext::setKeptTarget("the database " + localPath + " is as it was");
        }
        return;
    }
    // A new project database comes with its project.
    m_id = EsDatabaseInterface::create(modulePath);
    m_bNew = true;
    if (m_id == DB_ID_NONE)
        std::fprintf(stderr, "q7host: %s: the database %s cannot be created\n", m_verb.c_str(), localPath.c_str());
}

bool HostTargetDatabase::prepare(EProgress* progress, ESafeFile::Pending& pending) const
{
    if (m_id == DB_ID_NONE)
        return false;
    std::string error;
    bool written = false;
    {
        HostProgressStep step(progress, "Writing the database " +
                                            EFileName(EsDatabaseInterface::getPath(m_id)).getFileName(true).toUtf8());
        written = Q7DatabaseFile::prepare(m_id, path(), pending, &error);
    }
    // A stop that memory running out asked for is said by q7host in one line of its own.
    if (!written && !HostContext::outOfMemory())
        std::fprintf(stderr, "q7host: %s: the database could not be written to %s: %s%s\n", m_verb.c_str(),
                     path().c_str(), error.c_str(), keptText().c_str());
    return written;
}

bool HostTargetDatabase::place(ESafeFile::Pending& pending, HostStagedFolder* copies, std::string* unfinished) const
{
    std::string why;
    if (!HostPlacement::placeFile(pending, m_bNew ? ESafeFile::Placing::NewOnly : ESafeFile::Placing::Replace, copies,
                                  "the database " + path() + " is written", &why)) {
        std::fprintf(stderr, "q7host: %s: the database could not be written to %s: %s%s\n", m_verb.c_str(),
                     path().c_str(), why.c_str(), keptText().c_str());
        return false;
    }
    *unfinished = why;
    if (!why.empty())
        std::fprintf(stderr, "q7host: %s: the database was written, but %s\n", m_verb.c_str(), why.c_str());
    return true;
}

EString HostTargetDatabase::moduleFileOf(const std::string& localPath)
{
    const std::string local = HostPaths::localPathOf(localPath);
    if (local.empty() || ESafeFile::realPath(local) == local)
        return HostContext::modulePathOf(localPath);
    std::error_code error;
    const std::filesystem::path named = std::filesystem::weakly_canonical(ESafeFile::realPath(local), error);
    return HostContext::modulePathOf(error ? ESafeFile::realPath(local) : named.string());
}

std::string HostTargetDatabase::path() const { return ELocalPath::resolve(EsDatabaseInterface::getPath(m_id)); }

std::string HostTargetDatabase::keptText() const
{
    return m_bNew ? std::string("; nothing was written") : "; " + m_localPath + " is as it was";
}

bool HostTargetDatabase::isProject(const std::string& verb, const std::string& localPath, DbDatabaseId id)
{
    const Q7Database* database = Q7Store::instance().database(id);
    if (!database || database->kind == "project")
        return true;
    refuse(verb, localPath, database->kind);
    return false;
}

bool HostTargetDatabase::fileTakesPages(const std::string& verb, const std::string& localPath)
{
    // A file an earlier verb of the line writes is looked at when the verb runs.
    if (HostFiles::earlierUses() && HostFiles::earlierUses()->writesFile(localPath))
        return true;
    std::error_code error;
    const std::string file = ELocalPath::resolve(HostContext::modulePathOf(localPath));
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return true;
    std::ifstream in(file, std::ios::binary);
    KindReader reader;
    nlohmann::json::sax_parse(in, &reader);
    if (reader.kind.empty() || reader.kind == "project")
        return true;
    refuse(verb, localPath, reader.kind);
    return false;
}

std::vector<std::string> HostTargetDatabase::embeddedLibraries(const std::string& localPath)
{
    std::error_code error;
    if (localPath.empty() || !std::filesystem::is_regular_file(localPath, error))
        return {};
    std::ifstream in(localPath, std::ios::binary);
    EmbeddedLibrariesReader reader;
    nlohmann::json::sax_parse(in, &reader);
    return reader.names;
}

void HostTargetDatabase::keepFile() const
{
    if (m_bNew)
        std::fprintf(stderr, "q7host: %s: nothing was written to %s\n", m_verb.c_str(), m_localPath.c_str());
    else
        std::fprintf(stderr, "q7host: %s: the database %s is left as it was\n", m_verb.c_str(), m_localPath.c_str());
}
