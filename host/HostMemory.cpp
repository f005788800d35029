#include "HostMemory.h"

#include "HostContext.h"
#include "HostRunEnd.h"

#include <corekit/EStopRequest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>

namespace {

// Enough for the work to reach its next stop point and wind down: to roll back what it made, to
// drop what it was writing and to say so.
constexpr std::size_t kReserveSize = 16u << 20;
void* s_reserve = nullptr;
std::size_t s_reserveSize = 0;
// A small one for putting a result in place (a few renames and their texts).
constexpr std::size_t kPlacingReserveSize = 1u << 20;
void* s_placingReserve = nullptr;
bool s_placing = false;

// ---------------------------------------------------------------- the test facility
struct Facility {
    bool on = false;               // either variable is set
    long long failAt = 0;          // Q7_TEST_ALLOCATION_FAILS=N[:BYTES] (0: none)
    long long shortBudget = -1;    // its BYTES: what the allocations after it get (-1: the reserve)
    const char* countTo = nullptr; // Q7_TEST_ALLOCATIONS_TO
    std::atomic<long long> count{0};
    std::atomic<bool> shortOfMemory{false};
    // What the allocations took since memory became short, less what was freed since.
    std::atomic<long long> taken{0};
    std::atomic<long long> budget{0};
};

Facility& facility()
{
    // Made on the first allocation, before any static object of the process needs memory.
    static Facility* s = [] {
        static Facility made;
        const char* failAt = std::getenv("Q7_TEST_ALLOCATION_FAILS");
        made.countTo = std::getenv("Q7_TEST_ALLOCATIONS_TO");
        if (failAt && *failAt) {
            char* end = nullptr;
            made.failAt = std::strtoll(failAt, &end, 10);
            if (end && *end == ':')
                made.shortBudget = std::strtoll(end + 1, nullptr, 10);
        }
        made.on = made.failAt > 0 || (made.countTo && *made.countTo);
        return &made;
    }();
    return *s;
}

// The allocations made while an object is destroyed, found while the allocations are counted:
// a function of the calls that led to the allocation is a destructor, or the JSON library's
// freeing of a value (which allocates a list of the values it holds). Only the functions that
// the libraries name to the dynamic linker are seen.
constexpr int kMostNoted = 1 << 16;
long long s_inDestructors[kMostNoted];
int s_notedInDestructors = 0;

// Whether the function at the address is a destructor, by its name, remembered by address.
bool isDestructor(void* address) noexcept
{
    struct Known {
        void* address;
        signed char verdict;
    };
    static Known s_known[1 << 16];
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(address) >> 4) & 0xFFFF;
    for (int probe = 0; probe < 32; ++probe, slot = (slot + 1) & 0xFFFF) {
        if (s_known[slot].address == address)
            return s_known[slot].verdict > 0;
        if (s_known[slot].address)
            continue;
        Dl_info info;
        bool verdict = false;
        if (::dladdr(address, &info) != 0 && info.dli_sname) {
            const char* name = info.dli_sname;
            std::size_t length = std::strcspn(name, "."); // without the suffix of a clone
            verdict = std::strstr(name, "json_value7destroy") != nullptr ||
                      (length > 4 && name[length - 4] == 'D' && std::strchr("012", name[length - 3]) &&
                       name[length - 2] == 'E' && name[length - 1] == 'v');
        }
        s_known[slot] = {address, static_cast<signed char>(verdict ? 1 : -1)};
        return verdict;
    }
    return false;
}

void noteIfInDestructor(long long n) noexcept
{
    static bool s_looking = false; // the first backtrace loads the unwinder, which allocates
    if (s_looking || s_notedInDestructors >= kMostNoted)
        return;
    s_looking = true;
    void* frames[32];
    const int depth = ::backtrace(frames, 32);
    for (int i = 1; i < depth; ++i) {
        if (isDestructor(frames[i])) {
            s_inDestructors[s_notedInDestructors++] = n;
            break;
        }
    }
    s_looking = false;
}

// Whether the facility lets this allocation fail.
bool refusedForTests(std::size_t size) noexcept
{
    Facility& f = facility();
    if (!f.on)
        return false;
    const long long n = f.count.fetch_add(1, std::memory_order_relaxed) + 1;
    if (f.countTo && *f.countTo)
        noteIfInDestructor(n);
    if (n == f.failAt) {
        f.shortOfMemory = true;
        return true;
    }
    return f.shortOfMemory && f.taken.load(std::memory_order_relaxed) + static_cast<long long>(size) >
                                  f.budget.load(std::memory_order_relaxed);
}

void noteTaken(void* block) noexcept
{
    Facility& f = facility();
    if (f.on && f.shortOfMemory)
        f.taken.fetch_add(static_cast<long long>(::malloc_usable_size(block)), std::memory_order_relaxed);
}

void noteFreed(void* block) noexcept
{
    Facility& f = facility();
    if (block && f.on && f.shortOfMemory)
        f.taken.fetch_sub(static_cast<long long>(::malloc_usable_size(block)), std::memory_order_relaxed);
}

void writeCount()
{
    Facility& f = facility();
    if (std::FILE* out = std::fopen(f.countTo, "we")) {
        std::fprintf(out, "%lld\n", f.count.load());
        for (int i = 0; i < s_notedInDestructors; ++i)
            std::fprintf(out, "%lld\n", s_inDestructors[i]);
        std::fclose(out);
    }
}

// ---------------------------------------------------------------- the new handler
void onOutOfMemory()
{
    Facility& f = facility();
    if (!s_reserve && s_placing && s_placingReserve) {
        std::free(s_placingReserve);
        s_placingReserve = nullptr;
        f.budget = f.budget.load() + static_cast<long long>(kPlacingReserveSize);
        return;
    }
    if (!s_reserve)
        HostRunEnd::outOfMemory();
    std::free(s_reserve);
    s_reserve = nullptr;
    f.budget = f.shortBudget >= 0 ? f.shortBudget : static_cast<long long>(s_reserveSize);
    s_reserveSize = 0;
    HostContext::noteOutOfMemory();
    EStopRequest::request(-1);
}

} // namespace

void HostMemory::install()
{
    static bool s_done = false;
    if (s_done)
        return;
    s_done = true;
    facility();
    s_reserve = std::malloc(kReserveSize);
    s_reserveSize = s_reserve ? kReserveSize : 0;
    s_placingReserve = std::malloc(kPlacingReserveSize);
    std::set_new_handler(onOutOfMemory);
    HostRunEnd::install();
    if (facility().countTo && *facility().countTo)
        std::atexit(writeCount);
}

std::size_t HostMemory::reserve() { return s_reserveSize; }

void HostMemory::setPlacing(bool placing) { s_placing = placing; }

// ---------------------------------------------------------------- operator new and delete
// q7host's own, so that the test facility sees every allocation of the process (the module and
// the stand-in's too): malloc, and the new handler while it finds no memory, as the library's.
// Under the sanitizers their own stay, and the test facility is not there.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

void* allocate(std::size_t size)
{
    // The first allocation of the process sets the reserve aside and installs the new handler,
    // so that memory that runs out while the libraries start is answered too.
    static const bool s_installed = (HostMemory::install(), true);
    (void)s_installed;
    if (size == 0)
        size = 1;
    for (;;) {
        if (!refusedForTests(size)) {
            if (void* block = std::malloc(size)) {
                noteTaken(block);
                return block;
            }
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* allocateNoThrow(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void release(void* block) noexcept
{
    noteFreed(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateNoThrow(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

#endif
