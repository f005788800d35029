/*
 * Keeps the steps of a placing as a JSON file beside the database, so that a later run can read
 * them back and finish or undo them. The constructor derives the names next to the target; write
 * turns the steps into JSON, and read parses them and passes each one through checkStep. Whether
 * the placing is done is not in the JSON: one of two file names tells it, and markPlaced renames
 * the first to the second. markPlaced and remove first compare the run tag in the file, so that
 * they leave another run's journal alone. partOf describes what lies at a path as a text that can
 * be compared later.
 */
#include "HostPlacementJournal.h"

#include <corekit/EString.h>
#include <projstore/EsProject.h>
#include <sysio/ESafeFile.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Step = HostPlacementJournal::Step;

// These words are the file format: kindOf finds a kind by comparing with them, so a changed word
// makes journals already on disk unreadable.
const char* kindName(Step::Kind kind)
{
    switch (kind) {
    case Step::Kind::Keep:
        return "keep";
    case Step::Kind::Put:
        return "put";
    case Step::Kind::Settle:
        return "settle";
    case Step::Kind::Remove:
        return "remove";
    }
    return "";
}

// Leaves kind untouched when no word matches; fromJson turns that false into an exception.
bool kindOf(const std::string& name, Step::Kind& kind)
{
    for (const Step::Kind each : {Step::Kind::Keep, Step::Kind::Put, Step::Kind::Settle, Step::Kind::Remove}) {
        if (name == kindName(each)) {
            kind = each;
            return true;
        }
    }
    return false;
}

// A path in the journal: a JSON text, which holds UTF-8 only; a path that is no UTF-8 (a name
// copied raw from Windows) is written as {"bytes": "<hexadecimal>"}, so that it comes back as it was.
nlohmann::json pathJson(const std::string& path)
{
    // The JSON library throws when it dumps a string that is not UTF-8, so such a path must not
    // reach write as plain text.
    if (!EString::fromUtf8(path).holdsEscapedBytes())
        return path;
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    // Two digits a byte, high half first: 0xE9 gives 'e' (14) and '9'. The unsigned char matters,
    // since a negative char would index before kHex.
    for (unsigned char c : path)
        hex += {kHex[c >> 4], kHex[c & 0xF]};
    return {{"bytes", hex}};
}

// Undoes pathJson. A value that is neither a string nor an object with "bytes", or digits that are
// not hexadecimal, end in an exception, which read reports as Unreadable.
std::string pathOf(const nlohmann::json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    const std::string hex = value.at("bytes").get<std::string>();
    std::string path;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        path += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return path;
}

// toJson leaves empty paths out, so a missing key comes back as the empty path it was.
std::string pathAt(const nlohmann::json& entry, const char* key)
{
    return entry.contains(key) ? pathOf(entry.at(key)) : std::string();
}

const char* placingName(ESafeFile::Placing placing)
{
    return placing == ESafeFile::Placing::Replace ? "replace" : "newOnly";
}

// Writes the fields that the step's kind uses and leaves the others out; a field added here needs
// its counterpart in fromJson, with a default for entries without it.
nlohmann::json toJson(const Step& step)
{
    nlohmann::json entry = {{"step", kindName(step.kind)}};
    if (!step.from.empty())
        entry["from"] = pathJson(step.from);
    if (!step.place.empty())
        entry["place"] = pathJson(step.place);
    if (!step.aside.empty())
        entry["aside"] = pathJson(step.aside);
    if (step.kind == Step::Kind::Keep || step.kind == Step::Kind::Settle)
        entry["folder"] = step.folder;
    if (step.kind == Step::Kind::Put) {
        entry["placing"] = placingName(step.placing);
        entry["part"] = pathJson(step.part);
    }
    if (step.kind == Step::Kind::Settle && step.folder) {
        nlohmann::json made = nlohmann::json::array();
        for (const std::string& path : step.madeEarlier)
            made.push_back(pathJson(path));
        entry["madeEarlier"] = made;
        entry["removeWhenEmpty"] = step.removeWhenEmpty;
    }
    return entry;
}

// Throws on a missing or unknown kind and on a value of the wrong JSON type; read catches it.
// Whether the names are acceptable is left to checkStep.
Step fromJson(const nlohmann::json& entry)
{
    Step step;
    if (!kindOf(entry.at("step").get<std::string>(), step.kind))
        throw std::runtime_error("a step of an unknown kind");
    step.from = pathAt(entry, "from");
    step.place = pathAt(entry, "place");
    step.aside = pathAt(entry, "aside");
    step.folder = entry.value("folder", false);
    // Steps other than Put carry no placing, so a missing one is normal and reads as NewOnly, the
    // choice that replaces nothing.
    const std::string placing = entry.value("placing", std::string(placingName(ESafeFile::Placing::NewOnly)));
    if (placing != placingName(ESafeFile::Placing::Replace) && placing != placingName(ESafeFile::Placing::NewOnly))
        throw std::runtime_error("a step of an unknown placing");
    step.placing =
        placing == placingName(ESafeFile::Placing::Replace) ? ESafeFile::Placing::Replace : ESafeFile::Placing::NewOnly;
    step.part = pathAt(entry, "part");
    if (entry.contains("madeEarlier"))
        for (const nlohmann::json& path : entry.at("madeEarlier"))
            step.madeEarlier.push_back(pathOf(path));
    step.removeWhenEmpty = entry.value("removeWhenEmpty", false);
    return step;
}

// "/x/a.db" gives "/x", "/a.db" gives "/", and a bare "a.db" gives ".", so that a name can be
// appended to the result.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// lstat looks at the entry itself, so a link whose target is gone still counts as there.
bool exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// ---------------------------------------------------------------- the roles of the names

// The parts of a name relative to the folder; none when it is no such name (empty, absolute, or
// with an empty part, "." or "..").
std::vector<std::string> partsOf(const std::string& name)
{
    // "L/a" gives {"L", "a"}, while "/a", "L//a", "L/" and "../a" give an empty list. Callers take
    // the empty list as a refusal, which keeps a journal's names from leading out of its folder by
    // their spelling.
    std::vector<std::string> parts;
    if (name.empty() || name[0] == '/')
        return parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = name.find('/', from);
        const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..")
            return {};
        parts.push_back(part);
        if (slash == std::string::npos)
            return parts;
        from = slash + 1;
    }
}

// Names that the host takes for one another (it looks a name up regardless of the case of its
// letters).
bool sameName(const std::string& a, const std::string& b)
{
    // Compares byte by byte. The cast to unsigned char is needed because tolower is undefined for
    // the negative values that a plain char can hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// What an entry named as a place is to a placing at the database.
enum class Role { None, Database, LibraryFolder, Library, ProjectFolder, ProjectEntry };

// Sorts a split name by its first part and its depth. The database must match exactly, the two
// folders regardless of case.
struct Roles {
    std::string database, libraries, project;

    Role of(const std::vector<std::string>& parts) const
    {
        if (parts.size() == 1 && parts[0] == database)
            return Role::Database;
        // A library lies directly in the library folder, so a name of three parts there has no
        // role; below the project folder, by contrast, any depth is a ProjectEntry.
        if (!parts.empty() && sameName(parts[0], libraries))
            return parts.size() == 1 ? Role::LibraryFolder : parts.size() == 2 ? Role::Library : Role::None;
        if (!parts.empty() && sameName(parts[0], project))
            return parts.size() == 1 ? Role::ProjectFolder : Role::ProjectEntry;
        return Role::None;
    }
};

// Compares the tails of two names. The start indexes must not exceed the sizes, as the subtraction
// is unsigned; isNewPartOf compares the sizes before it calls this.
bool samePartsFrom(const std::vector<std::string>& a, std::size_t fromA, const std::vector<std::string>& b,
                   std::size_t fromB)
{
    return a.size() - fromA == b.size() - fromB && std::equal(a.begin() + fromA, a.end(), b.begin() + fromB);
}

// Whether from names the new part of the place under a temporary name of the run: beside the
// place in its folder, or, for an entry below the project folder, below a temporary folder of the
// project folder's (beside it, or within it when it is a link).
bool isNewPartOf(const std::vector<std::string>& from, const std::vector<std::string>& place, Role role,
                 const std::string& run)
{
    // Every part but the last must be the same, so the final rename stays within one folder. place
    // must not be empty here; checkStep has turned away Role::None before.
    if (role != Role::ProjectEntry)
        return from.size() == place.size() && std::equal(place.begin(), place.end() - 1, from.begin()) &&
               ESafeFile::isTemporaryName(from.back(), place.back(), run);
    // For the place "P/s/x", from is T/s/x, with T a temporary name of P: the first part differs
    // and the rest agrees.
    if (from.size() == place.size() && ESafeFile::isTemporaryName(from[0], place[0], run) &&
        samePartsFrom(from, 1, place, 1))
        return true;
    // The temporary folder within P: from is P/T/s/x, one part longer than the place, and its tail
    // after T must equal the place's after P.
    return from.size() == place.size() + 1 && from[0] == place[0] &&
           ESafeFile::isTemporaryName(from[1], place[0], run) && samePartsFrom(from, 2, place, 1);
}

// Whether aside names the earlier part of the place stepped aside by the run: a file beside it
// under a temporary name with its mark, the library folder under its new folder's temporary name
// with the mark of a folder.
bool isEarlierPartOf(const std::vector<std::string>& aside, const std::vector<std::string>& place, Role role,
                     bool folder, const std::string& run)
{
    // The library folder is the one folder that may step aside as a whole. A project folder has no
    // earlier part in this sense; its entries step aside one by one as files.
    if (folder)
        return role == Role::LibraryFolder && aside.size() == 1 &&
               ESafeFile::isTemporaryName(aside[0], place[0], run, ESafeFile::kEarlierFolderMark);
    return (role == Role::Database || role == Role::Library || role == Role::ProjectEntry) &&
           aside.size() == place.size() && std::equal(place.begin(), place.end() - 1, aside.begin()) &&
           ESafeFile::isTemporaryName(aside.back(), place.back(), run, ESafeFile::kEarlierFileMark);
}

// Whether the name is a temporary folder of the run for the library folder or the project folder
// (beside it, or within the project folder when that is a link).
bool isTemporaryFolder(const std::vector<std::string>& name, const Roles& roles, const std::string& run)
{
    for (const std::string& of : {roles.libraries, roles.project}) {
        // A temporary name is a dot, the folder's name and a suffix. Taking the name from behind
        // the dot keeps its own case: with a library folder "lib", ".LIB" plus the suffix is
        // tested as a temporary name of "LIB". The length test keeps substr within the string.
        if (name.size() == 1 && name[0].size() > of.size() + 1 && sameName(name[0].substr(1, of.size()), of) &&
            ESafeFile::isTemporaryName(name[0], name[0].substr(1, of.size()), run))
            return true;
    }
    return name.size() == 2 && sameName(name[0], roles.project) && ESafeFile::isTemporaryName(name[1], name[0], run);
}

std::string shown(const std::string& name) { return "\"" + name + "\""; }

// ---------------------------------------------------------------- what a part is

// A hash of bytes, 64 bits (FNV-1a over words of eight bytes): what tells a new part from another
// entry of its name, not a guard against a forger (a journal names nothing outside its folder).
class PartHash {
public:
    // Gathers bytes into a word, the first one lowest: "ab" gives 0x6261. A half-filled word stays
    // for the next call, so the hash does not depend on how the data was cut into blocks, nor on
    // the machine's byte order.
    void add(const char* data, std::size_t size)
    {
        for (std::size_t at = 0; at < size; ++at) {
            m_word |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[at])) << (8 * m_filled);
            if (++m_filled == 8)
                flush();
        }
    }
    // The terminating zero is hashed too, so that "ab" then "c" differs from "a" then "bc".
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    // Mixes in the last word, even an empty one, and so changes the state: call it once, after the
    // last add. Zero bytes at the end may leave the hash unchanged, which is why partOf puts a
    // file's size beside it.
    std::string text()
    {
        flush();
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(m_hash));
        return hex;
    }

private:
    void flush()
    {
        // The multiplication carries differences upwards only; the shift brings high bits back
        // down to the low ones.
        m_hash = (m_hash ^ m_word) * 0x100000001b3ULL;
        m_hash ^= m_hash >> 29;
        m_word = 0;
        m_filled = 0;
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
    std::uint64_t m_word = 0;
    int m_filled = 0;
};

std::string hashOfFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    PartHash hash;
    std::vector<char> block(1 << 16);
    // The last read usually comes up short and sets the fail state, yet its bytes count: gcount
    // says how many there are.
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        hash.add(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    // A file that could not be opened never reaches its end, so it too gives "unreadable", which
    // no 16-digit hash can equal.
    return in.bad() || !in.eof() ? std::string("unreadable") : hash.text();
}

// The names in a folder, in name order.
std::vector<std::string> sortedNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms keep a folder that cannot be opened from throwing; it gives no names.
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().string());
    // The system lists entries in no fixed order, and partOf's folder hash depends on the order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// For "/x/a.db" the journal is "/x/.a.db.q7journal", and "/x/.a.db.q7placed" once placed. The
// folder names come from the file name alone, without its path. The later members are built from
// m_folder and m_database, which must therefore be declared before them.
HostPlacementJournal::HostPlacementJournal(const std::string& target)
    : m_folder(folderOf(target)), m_database(nameOf(target)),
      m_libraries(nameOf(EsProject::libraryDirectoryOf(EString::fromUtf8(m_database)).toUtf8())),
      m_project(nameOf(EsProject::projectDirectoryOf(EString::fromUtf8(m_database)).toUtf8())),
      m_path(m_folder + "/." + m_database + ".q7journal"), m_placedPath(m_folder + "/." + m_database + ".q7placed")
{}

std::string HostPlacementJournal::at(const std::string& name) const
{
    // A name of the run's own making that lies outside the folder is refused by checkStep; until
    // then it is its own path.
    return !name.empty() && name[0] == '/' ? name : m_folder + "/" + name;
}

std::string HostPlacementJournal::temporaryNames() const
{
    return "." + m_database + ".q7tmp-*, ." + m_libraries + ".q7tmp-* and ." + m_project + ".q7tmp-*";
}

// Judges a step by its names alone, without looking at the disk: Remove by from, Put by from and
// place, Keep and Settle by aside and place. When false, why names the offending path.
bool HostPlacementJournal::checkStep(const Step& step, const std::string& run, std::string* why) const
{
    const Roles roles{m_database, m_libraries, m_project};
    const std::vector<std::string> from = partsOf(step.from), place = partsOf(step.place), aside = partsOf(step.aside);
    const Role role = roles.of(place);
    std::string wrong;
    // Remove has to come first: it carries no place, so its role is None and the next branch would
    // refuse it.
    if (step.kind == Step::Kind::Remove) {
        if (!isTemporaryFolder(from, roles, run))
            wrong =
                shown(step.from) + ", which is no temporary folder of the run for " + m_libraries + " or " + m_project;
    } else if (role == Role::None) {
        wrong = shown(step.place) + ", which is neither " + m_database +
                " nor its library folder, a library in it, "
                "its project folder or an entry below it";
    } else if (step.kind == Step::Kind::Put) {
        if (!isNewPartOf(from, place, role, run))
            wrong = shown(step.from) + ", which is no temporary name of the run for " + step.place;
    } else if (!isEarlierPartOf(aside, place, role, step.folder, run)) {
        wrong = shown(step.aside) + ", which is no name of the run for the earlier " + step.place;
    } else {
        // These are entries directly in the earlier folder; a name with a slash, or "..", would
        // reach somewhere else.
        for (const std::string& name : step.madeEarlier)
            if (partsOf(name).size() != 1)
                wrong = shown(name) + ", which is no name of an entry of " + step.place;
    }
    if (wrong.empty())
        return true;
    *why = std::string("its step \"") + kindName(step.kind) + "\" names " + wrong;
    return false;
}

bool HostPlacementJournal::write(const Contents& contents, std::string* why) const
{
    // The commit below guards m_path alone, so a journal already marked placed needs this test of
    // its own.
    if (exists(m_placedPath)) {
        *why = "the journal " + m_placedPath + " of another run's placing is there";
        return false;
    }
    nlohmann::json steps = nlohmann::json::array();
    for (const Step& step : contents.steps)
        steps.push_back(toJson(step));
    // read insists on this "journal" text. contents.placed is not written, since the file's name
    // carries it.
    const nlohmann::json document = {{"journal", "q7host placing"}, {"run", contents.run}, {"steps", steps}};
    ESafeFile::Pending pending;
    // The text is written in full under a temporary name and then renamed, so no half-written
    // journal appears at m_path. NewOnly makes the commit fail when another journal has the name.
    return ESafeFile::prepare(
               m_path, [&document](std::ostream& out) { out << document.dump(1) << '\n'; }, pending, why) &&
           ESafeFile::commit(pending, why, ESafeFile::Placing::NewOnly);
}

bool HostPlacementJournal::markPlaced(const std::string& run) const
{
    // The rename is the mark, so it happens wholly or not at all. False means that the journal is
    // gone, belongs to another run or could not be renamed.
    if (!exists(m_path) || runOf(m_path) != run || ESafeFile::renameNew(m_path, m_placedPath) != 0)
        return false;
    ESafeFile::syncFolder(m_folder);
    return true;
}

// Use contents after Found::Read only: run and steps may be partly filled when the result is
// Unreadable or Refused.
HostPlacementJournal::Found HostPlacementJournal::read(Contents& contents, std::string* problem) const
{
    const bool open = exists(m_path);
    contents.placed = exists(m_placedPath);
    if (!open && !contents.placed)
        return Found::None;
    // With both names there, nothing tells which state holds, so neither is picked.
    if (open && contents.placed) {
        *problem = "both " + m_path + " and " + m_placedPath + " are there";
        return Found::Unreadable;
    }
    const std::string& file = contents.placed ? m_placedPath : m_path;
    // A stream need not set errno when it fails to open. Clearing it keeps an old error out of the
    // message, and EACCES stands in when none was set.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *problem = std::strerror(errno != 0 ? errno : EACCES);
        return Found::Unreadable;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(in);
        if (document.at("journal").get<std::string>() != "q7host placing")
            throw std::runtime_error("it names no placing of q7host");
        contents.run = document.at("run").get<std::string>();
        contents.steps.clear();
        for (const nlohmann::json& entry : document.at("steps"))
            contents.steps.push_back(fromJson(entry));
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error is also a std::exception, so its handler must stay the first. An empty file
        // fails to parse as well and gets its own wording here.
        struct stat info;
        *problem = ::stat(file.c_str(), &info) == 0 && info.st_size == 0
                       ? std::string("it is empty")
                       : "it is cut short or damaged at byte " + std::to_string(e.byte);
        return Found::Unreadable;
    } catch (const std::exception& e) {
        *problem = std::string("it is no journal of q7host: ") + e.what();
        return Found::Unreadable;
    }
    // The tag is checked before the steps, because checkStep matches their temporary names against
    // it. An empty tag passes this test and goes on to checkStep.
    if (!contents.run.empty() && !ESafeFile::isRunTag(contents.run)) {
        *problem = "it names the run " + shown(contents.run) + ", which is no run of q7host";
        return Found::Refused;
    }
    for (const Step& step : contents.steps)
        if (!checkStep(step, contents.run, problem))
            return Found::Refused;
    return Found::Read;
}

void HostPlacementJournal::remove(const std::string& run) const
{
    // Both names are tried, as the journal may or may not have been marked by now.
    for (const std::string& file : {m_path, m_placedPath})
        if (exists(file) && runOf(file) == run)
            ::unlink(file.c_str());
    ESafeFile::syncFolder(m_folder);
}

std::string HostPlacementJournal::runOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    // With false as its last argument, parse returns a discarded value instead of throwing; that
    // is no object, so the next test catches it.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    // An empty string would not do as the answer here, because read lets an empty run through and
    // the two could then compare equal.
    if (!document.is_object() || !document.contains("run") || !document["run"].is_string())
        return "\n"; // no run's tag
    return document["run"].get<std::string>();
}

// Gives "" for nothing there, else the type and its content, such as "file 5 " and a hash. Modes
// and times are left out, so they do not make a part look different.
std::string HostPlacementJournal::partOf(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return std::string();
    if (S_ISLNK(info.st_mode)) {
        // readlink writes no terminating zero, so the returned length bounds the text; a failure
        // (-1) gives an empty target. The link is not followed.
        std::vector<char> named(static_cast<std::size_t>(info.st_size) + 1);
        const ssize_t length = ::readlink(path.c_str(), named.data(), named.size());
        return "link " + std::string(named.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    if (S_ISREG(info.st_mode))
        return "file " + std::to_string(info.st_size) + " " + hashOfFile(path);
    // Pipes, sockets and devices are not opened, as reading one could block.
    if (!S_ISDIR(info.st_mode))
        return "other";
    // Each entry adds its name and then its own description, recursively, so a renamed, changed or
    // added entry deep inside alters the hash of every folder above it.
    PartHash hash;
    for (const std::string& name : sortedNamesIn(path)) {
        hash.add(name);
        hash.add(partOf(path + "/" + name));
    }
    return "folder " + hash.text();
}
