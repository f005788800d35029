/*
 * Collects log entries in one list for the whole process, in the order of their appending, and
 * turns them into JSON lines, one object per entry. Kinds that are switched off are dropped on
 * append. The files are written through ESafeFile: writeJsonLines writes the present entries
 * alone, appendJsonLines first reads the earlier log, checks it and writes both together. The
 * state has no lock, so callers must not use it from two threads at once.
 */
#include <corekit/EHostLog.h>

#include <nlohmann/json.hpp>
#include <sysio/ESafeFile.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include <sys/stat.h>

namespace {

struct LogState {
    std::vector<EHostLogEntry> entries;
    EHostLog::Observer observer;
    unsigned dropped = 0; // one bit per kind not kept
};

// The enum value is the position of the bit: a kind of value 3 gives 8.
unsigned bitOf(EHostLogEntry::Kind kind) { return 1u << static_cast<unsigned>(kind); }

LogState& state()
{
    static LogState s;
    return s;
}

} // namespace

long EHostLog::append(EHostLogEntry entry)
{
    LogState& s = state();
    // A dropped kind reaches neither the list nor the observer; -1 says that there is no index.
    if (s.dropped & bitOf(entry.kind))
        return -1;
    s.entries.push_back(std::move(entry));
    // Taken before the observer runs, so the index stays right even if the observer appends
    // entries of its own. The reference the observer gets points into the vector and holds only
    // until the list next grows or is cleared.
    long index = static_cast<long>(s.entries.size()) - 1;
    if (s.observer)
        s.observer(s.entries.back());
    return index;
}

void EHostLog::setKept(EHostLogEntry::Kind kind, bool kept)
{
    LogState& s = state();
    // Only later appends are affected; entries of the kind that are already in the list stay
    // there.
    s.dropped = kept ? (s.dropped & ~bitOf(kind)) : (s.dropped | bitOf(kind));
}

bool EHostLog::kept(EHostLogEntry::Kind kind) { return (state().dropped & bitOf(kind)) == 0; }

// This is the live list, not a copy: a later append or clear shows in it and can invalidate
// references to its entries.
const std::vector<EHostLogEntry>& EHostLog::entries() { return state().entries; }

std::vector<EHostLogEntry> EHostLog::entriesOf(EHostLogEntry::Kind kind)
{
    std::vector<EHostLogEntry> out;
    for (const EHostLogEntry& e : state().entries)
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

std::vector<EString> EHostLog::textsOf(EHostLogEntry::Kind kind)
{
    std::vector<EString> out;
    for (const EHostLogEntry& e : state().entries)
        if (e.kind == kind)
            out.push_back(e.text);
    return out;
}

size_t EHostLog::size() { return state().entries.size(); }

// Indexes start at 0 again, so one handed out earlier no longer names its entry. The observer and
// the choice of kept kinds stay.
void EHostLog::clear() { state().entries.clear(); }

void EHostLog::setObserver(Observer observer) { state().observer = std::move(observer); }

// These words are part of the file format: isJsonLinesLog compares against them, so after a change
// of one, logs that hold the old word are refused.
const char* EHostLog::kindName(EHostLogEntry::Kind kind)
{
    switch (kind) {
    case EHostLogEntry::Kind::Message:
        return "message";
    case EHostLogEntry::Kind::Shown:
        return "shown";
    case EHostLogEntry::Kind::Assert:
        return "assert";
    case EHostLogEntry::Kind::Debug:
        return "debug";
    case EHostLogEntry::Kind::Action:
        return "action";
    case EHostLogEntry::Kind::Command:
        return "command";
    case EHostLogEntry::Kind::Progress:
        return "progress";
    case EHostLogEntry::Kind::Decision:
        return "decision";
    case EHostLogEntry::Kind::Summary:
        return "summary";
    case EHostLogEntry::Kind::Run:
        return "run";
    }
    return "unknown";
}

std::string EHostLog::toJson(const EHostLogEntry& e)
{
    nlohmann::json j;
    j["kind"] = kindName(e.kind);
    j["text"] = e.text.toUtf8();
    if (e.kind == EHostLogEntry::Kind::Message || e.kind == EHostLogEntry::Kind::Shown)
        j["severity"] = e.severity;
    if (!e.module.empty())
        j["module"] = e.module.toUtf8();
    if (!e.module2.empty())
        j["module2"] = e.module2.toUtf8();
    if (!e.source.empty())
        j["source"] = e.source.toUtf8();
    if (e.line != 0)
        j["line"] = e.line;
    if (e.kind == EHostLogEntry::Kind::Shown)
        j["ref"] = e.ref;
    if (!e.params.empty()) {
        // Pairs in an array keep the order of the parameters and allow the same name twice, which
        // an object would not.
        nlohmann::json params = nlohmann::json::array();
        for (const auto& p : e.params)
            params.push_back(nlohmann::json::array({p.first.toUtf8(), p.second.toUtf8()}));
        j["params"] = params;
    }
    // The indent of -1 keeps the object on one line, and line feeds within texts are escaped, so
    // one entry is exactly one line. With the replace handler, invalid UTF-8 becomes U+FFFD; the
    // default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string EHostLog::toJsonLines()
{
    std::string out;
    for (const EHostLogEntry& e : state().entries) {
        out += toJson(e);
        out += '\n';
    }
    return out;
}

bool EHostLog::writeJsonLines(const std::string& path, std::string* error)
{
    // Entry by entry, the one safe way: a log that cannot be written completely leaves the
    // earlier file as it was.
    return ESafeFile::write(
        path,
        [](std::ostream& out) {
            for (const EHostLogEntry& e : state().entries)
                out << toJson(e) << '\n';
        },
        error);
}

bool EHostLog::isJsonLinesLog(const std::string& text)
{
    // Refuses a last line that was cut off, and ensures that the search for a line feed below
    // succeeds for each line. An empty text passes as a log without entries.
    if (!text.empty() && text.back() != '\n')
        return false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // The last argument turns exceptions off: a malformed or empty line gives a discarded
        // value, which is no object and is refused below.
        const nlohmann::json line =
            nlohmann::json::parse(text.begin() + static_cast<std::ptrdiff_t>(start),
                                  text.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        start = end + 1;
        if (!line.is_object() || !line.contains("kind") || !line["kind"].is_string() || !line.contains("text") ||
            !line["text"].is_string())
            return false;
        const std::string kind = line["kind"].get<std::string>();
        bool known = false;
        // Goes through the enum values from 0 to Run, so Run must stay the highest: a kind added
        // after it would not be recognised here.
        for (int k = 0; k <= static_cast<int>(EHostLogEntry::Kind::Run) && !known; ++k)
            known = kind == kindName(static_cast<EHostLogEntry::Kind>(k));
        if (!known)
            return false;
    }
    return true;
}

bool EHostLog::appendJsonLines(const std::string& path, std::string* error)
{
    std::string earlier;
    const std::string real = ESafeFile::realPath(path);
    struct stat info;
    // When stat fails, as for a file that does not exist yet, earlier stays empty and a new log is
    // begun.
    if (::stat(real.c_str(), &info) == 0) {
        std::ifstream in(real, std::ios::binary);
        if (!in) {
            if (error)
                *error = "cannot read " + path + ": " + std::strerror(errno);
            return false;
        }
        earlier.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!isJsonLinesLog(earlier)) {
            if (error)
                *error = path + " is not a log of JSON lines; it is left as it is";
            return false;
        }
    }
    // The whole file is written anew, the earlier text first and unchanged. The entries stay in
    // the list, so a second call without clear() adds them once more.
    return ESafeFile::write(
        path,
        [&earlier](std::ostream& out) {
            out << earlier;
            for (const EHostLogEntry& e : state().entries)
                out << toJson(e) << '\n';
        },
        error);
}

long EHostLog::addTrace(EHostLogEntry::Kind kind, const EString& text, const EString& module, const EString& source,
                        int line, std::vector<std::pair<EString, EString>> params)
{
    EHostLogEntry e;
    e.kind = kind;
    e.text = text;
    e.module = module;
    e.source = source;
    e.line = line;
    e.params = std::move(params);
    return append(std::move(e));
}
