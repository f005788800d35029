#include "EFolderListing.h"

#include <corekit/EResourceFailure.h>
#include <sysio/ECodePage.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unordered_map>

namespace {

// How long after its last change a folder's listing is taken as settled: longer than the
// coarsest clock of a file system's modification times (FAT: two seconds), with a second more for
// a file server whose clock runs a little apart.
constexpr long long kSettledAfterNanoseconds = 3'000'000'000LL;

long long nanosecondsOf(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

// One folder as it was listed.
struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    long long modified = 0; // the folder's modification time when it was listed
    bool settled = false;   // listed long enough after its last change to be kept
    std::vector<std::string> names;
    // The names by their text in upper case: as decoded from UTF-8 (bytes that are no UTF-8
    // escaped), and, for names that are no UTF-8, as decoded from Windows-1252.
    std::unordered_map<EString, std::vector<size_t>> byText;
    std::unordered_map<EString, std::vector<size_t>> byOldText;
};

std::unordered_map<std::string, Listing>& listings()
{
    static std::unordered_map<std::string, Listing> s_listings;
    return s_listings;
}

// Lists the folder into listing; false when it cannot be read.
bool list(const std::string& folder, const struct stat& status, Listing& listing)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        EResourceFailure::note(errno, "the folder " + folder + " cannot be read");
        return false;
    }
    listing = Listing();
    listing.device = status.st_dev;
    listing.inode = status.st_ino;
    listing.modified = nanosecondsOf(status.st_mtim);
    listing.settled = nanosecondsOf(now) - listing.modified > kSettledAfterNanoseconds;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const size_t at = listing.names.size();
        listing.names.push_back(name);
        const EString text = EString::fromUtf8(name);
        listing.byText[text.upper()].push_back(at);
        if (text.holdsEscapedBytes())
            listing.byOldText[ECodePage::decode1252(name).makeUpper()].push_back(at);
    }
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        EResourceFailure::note(failure, "the folder " + folder + " cannot be read");
        return false;
    }
    return true;
}

// The listing of the folder as it is now; nullptr when it cannot be read.
const Listing* listingOf(const std::string& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        EResourceFailure::note(errno, "the folder " + folder + " cannot be read");
        listings().erase(folder);
        return nullptr;
    }
    if (!S_ISDIR(status.st_mode)) {
        listings().erase(folder);
        return nullptr;
    }
    auto kept = listings().find(folder);
    if (kept != listings().end() && kept->second.settled && kept->second.device == status.st_dev &&
        kept->second.inode == status.st_ino && kept->second.modified == nanosecondsOf(status.st_mtim))
        return &kept->second;
    Listing fresh;
    if (!list(folder, status, fresh)) {
        listings().erase(folder);
        return nullptr;
    }
    return &(listings()[folder] = std::move(fresh));
}

} // namespace

EFolderListing::Found EFolderListing::find(const std::string& folder, const EString& name)
{
    Found found;
    const Listing* listing = listingOf(folder.empty() ? std::string(".") : folder);
    if (!listing)
        return found;
    const EString key = name.upper();
    std::vector<size_t> hits;
    if (auto it = listing->byText.find(key); it != listing->byText.end())
        hits = it->second;
    // A name that is UTF-8 (an old project's reference, read in Windows-1252) also answers to
    // the bytes Windows-1252 gives it.
    if (!name.holdsEscapedBytes())
        if (auto it = listing->byOldText.find(key); it != listing->byOldText.end())
            hits.insert(hits.end(), it->second.begin(), it->second.end());
    if (hits.empty())
        return found;
    if (hits.size() == 1) {
        found.entry = listing->names[hits.front()];
        return found;
    }
    // Several: the one spelled exactly as the name (its own bytes first), else none.
    for (size_t at : hits)
        if (EString::fromUtf8(listing->names[at]) == name) {
            found.entry = listing->names[at];
            return found;
        }
    for (size_t at : hits)
        if (!name.holdsEscapedBytes() && ECodePage::decode1252(listing->names[at]) == name) {
            found.entry = listing->names[at];
            return found;
        }
    for (size_t at : hits)
        found.candidates.push_back(listing->names[at]);
    std::sort(found.candidates.begin(), found.candidates.end());
    return found;
}
