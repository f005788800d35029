/*
 * Keeps a stop request in a volatile sig_atomic_t, which a signal handler may write. The first
 * request stays until clear, and a signal number of 0 is stored as -1 so that it still counts.
 */
#include <corekit/EStopRequest.h>

#include <csignal>

namespace {
volatile std::sig_atomic_t s_signal = 0;
} // namespace

void EStopRequest::request(int signalNumber) noexcept
{
    if (s_signal == 0)
        s_signal = signalNumber != 0 ? signalNumber : -1;
}

bool EStopRequest::isRequested() noexcept { return s_signal != 0; }

int EStopRequest::signalNumber() noexcept { return s_signal; }

void EStopRequest::clear() noexcept { s_signal = 0; }
