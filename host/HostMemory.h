#pragma once
// Memory that runs out while q7host runs. When the run starts, a reserve of memory is set aside
// (a fixed size, or none when even that cannot be had: the reserve never takes what is left, so
// that whether a run succeeds under a limit does not depend on how the limit falls). The first
// allocation that finds no memory gets the reserve back and is served: the new handler gives the
// reserve back and returns, marks the run (HostContext::outOfMemory) and asks the work to stop,
// as Ctrl-C asks it (EStopRequest), so that the work winds down at its next stop point with memory
// to do so, nothing is put in place, and q7host says that memory ran out. When memory runs out
// again with nothing left to give back, the run ends at once (HostRunEnd::outOfMemory).
//
// So no allocation throws std::bad_alloc while q7host runs: no unit of work of the module takes a
// shortage for a failure of its own, and no destructor that allocates while it frees (the JSON
// library frees a nested value through a list it allocates) meets an exception.
//
// Test facilities (only the tests set them): with Q7_TEST_ALLOCATION_FAILS=N the N-th
// allocation of the process (a call of operator new, from 1) fails as on a machine whose memory is
// used up, and from then on memory is short: the allocations after it get no more than the
// reserve gave back (what they take less what is freed since), and the next one fails too;
// with Q7_TEST_ALLOCATION_FAILS=N:BYTES they get BYTES instead (0: the next allocation fails).
// Q7_TEST_ALLOCATIONS_TO=FILE writes the number of allocations the process made into FILE when it
// exits, and on the lines after it the numbers of those made while an object was destroyed (in a
// destructor, or where the JSON library frees a value), so that a test can choose the allocations
// it lets fail.

#include <cstddef>

class HostMemory {
public:
    // Sets the reserve aside and installs the new handler and the ends of HostRunEnd; at the
    // first allocation of the process (and once more when the run starts, which does nothing
    // then).
    static void install();
    // The size of the reserve set aside (0 when it could not be had, or was given back).
    static std::size_t reserve();
    // While a result is put in place (HostPlacing), memory that runs out with the reserve given
    // back already takes a small reserve of its own, so that the placing is not cut in two.
    static void setPlacing(bool placing);
};
