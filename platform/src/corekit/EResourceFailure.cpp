/*
 * Remembers the first resource failure of the process, with its error number and a text, until
 * clear is called. Later failures do not overwrite it, and one lock guards both values.
 */
#include <corekit/EResourceFailure.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

struct Noted {
    std::mutex lock;
    int error = 0;
    std::string what;
};

Noted& noted()
{
    static Noted s;
    return s;
}

} // namespace

bool EResourceFailure::isShortage(int error) noexcept
{
    // Too many open files, a full disk, an exceeded quota, a file grown too large, or no memory.
    return error == EMFILE || error == ENFILE || error == ENOSPC || error == EDQUOT || error == EFBIG ||
           error == ENOMEM;
}

void EResourceFailure::note(int error, const std::string& what)
{
    // Other errors are passed over here; noteUnwritten takes any error but 0.
    if (isShortage(error))
        noteUnwritten(error, what);
}

void EResourceFailure::noteUnwritten(int error, const std::string& what)
{
    if (error == 0)
        return;
    Noted& s = noted();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.error != 0)
        return;
    s.error = error;
    s.what = what;
}

bool EResourceFailure::happened() noexcept { return error() != 0; }

int EResourceFailure::error() noexcept
{
    Noted& s = noted();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.error;
}

std::string EResourceFailure::text()
{
    Noted& s = noted();
    std::lock_guard<std::mutex> guard(s.lock);
    // Number and text are read under the same lock, so they belong to the same failure.
    return s.error == 0 ? std::string() : s.what + ": " + std::strerror(s.error);
}

void EResourceFailure::clear() noexcept
{
    Noted& s = noted();
    std::lock_guard<std::mutex> guard(s.lock);
    s.error = 0;
    s.what.clear();
}
