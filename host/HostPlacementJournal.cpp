#include "HostPlacementJournal.h"

#include <corekit/EString.h>
#include <sysio/ESafeFile.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = HostPlacementJournal::Step;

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
    if (!EString::fromUtf8(path).holdsEscapedBytes())
        return path;
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : path)
        hex += {kHex[c >> 4], kHex[c & 0xF]};
    return {{"bytes", hex}};
}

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

std::string pathAt(const nlohmann::json& entry, const char* key)
{
    return entry.contains(key) ? pathOf(entry.at(key)) : std::string();
}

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
        entry["replaces"] = step.replaces;
        entry["device"] = step.device;
        entry["inode"] = step.inode;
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

Step fromJson(const nlohmann::json& entry)
{
    Step step;
    if (!kindOf(entry.at("step").get<std::string>(), step.kind))
        throw std::runtime_error("a step of an unknown kind");
    step.from = pathAt(entry, "from");
    step.place = pathAt(entry, "place");
    step.aside = pathAt(entry, "aside");
    step.folder = entry.value("folder", false);
    step.replaces = entry.value("replaces", false);
    step.device = entry.value("device", 0ULL);
    step.inode = entry.value("inode", 0ULL);
    if (entry.contains("madeEarlier"))
        for (const nlohmann::json& path : entry.at("madeEarlier"))
            step.madeEarlier.push_back(pathOf(path));
    step.removeWhenEmpty = entry.value("removeWhenEmpty", false);
    return step;
}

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

} // namespace

HostPlacementJournal::HostPlacementJournal(const std::string& target)
    : m_path(folderOf(target) + "/." + nameOf(target) + ".q7journal"),
      m_placedPath(folderOf(target) + "/." + nameOf(target) + ".q7placed")
{}

bool HostPlacementJournal::write(const Contents& contents, std::string* why) const
{
    struct stat info;
    if (::lstat(m_placedPath.c_str(), &info) == 0) {
        *why = "the journal " + m_placedPath + " of another run's placing is there";
        return false;
    }
    nlohmann::json steps = nlohmann::json::array();
    for (const Step& step : contents.steps)
        steps.push_back(toJson(step));
    const nlohmann::json document = {{"journal", "q7host placing"}, {"run", contents.run}, {"steps", steps}};
    ESafeFile::Pending pending;
    return ESafeFile::prepare(
               m_path, [&document](std::ostream& out) { out << document.dump(1) << '\n'; }, pending, why) &&
           ESafeFile::commit(pending, why, ESafeFile::Placing::NewOnly);
}

bool HostPlacementJournal::markPlaced() const
{
    if (std::rename(m_path.c_str(), m_placedPath.c_str()) != 0)
        return false;
    ESafeFile::syncFolder(folderOf(m_path));
    return true;
}

bool HostPlacementJournal::read(Contents& contents, std::string* problem) const
{
    struct stat info;
    contents.placed = ::lstat(m_placedPath.c_str(), &info) == 0;
    if (!contents.placed && ::lstat(m_path.c_str(), &info) != 0)
        return false;
    const std::string& file = contents.placed ? m_placedPath : m_path;
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *problem = std::strerror(errno != 0 ? errno : EACCES);
        return true;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(in);
        contents.run = document.at("run").get<std::string>();
        contents.steps.clear();
        for (const nlohmann::json& entry : document.at("steps"))
            contents.steps.push_back(fromJson(entry));
    } catch (const std::exception& e) {
        *problem = std::string("it is no journal of q7host (") + e.what() + ")";
    }
    return true;
}

void HostPlacementJournal::remove() const
{
    ::unlink(m_path.c_str());
    ::unlink(m_placedPath.c_str());
    ESafeFile::syncFolder(folderOf(m_path));
}
