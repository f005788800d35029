#pragma once
// A request to stop the work that runs: the user pressed Ctrl-C, or the host was told to end
// (SIGINT, SIGTERM). The request is one flag of type volatile sig_atomic_t, so a signal
// handler may make it. The host's progress object answers canceled() from then on (the module
// polls it after every record), and a file being written stops and leaves nothing behind.

class EStopRequest {
public:
    // Asks to stop; the number of the signal that asked (any non-zero number when none did).
    // Safe to call from a signal handler.
    static void request(int signalNumber) noexcept;
    static bool isRequested() noexcept;
    // The number given to the first request (-1 for a request without one); 0 when none was
    // made.
    static int signalNumber() noexcept;
    // Forgets the request (tests; a host that goes on after a stopped piece of work).
    static void clear() noexcept;
};
