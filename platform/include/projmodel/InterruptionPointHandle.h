#pragma once
// An interruption point: a function that marks where a connection continues elsewhere.
#include <projmodel/FunctionBaseHandle.h>

class InterruptionPointHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    InterruptionPointHandle() = default;
    static const char* q7ClassName() { return "DMInterruptionPoint"; }

    // The place of the point among the points of its name ("sortId" in the database file;
    // DMInterruptionPoint::StandardSortId when never set).
    void setSortId(unsigned short uSortId);
    unsigned short getSortId() const;
};

class DMInterruptionPoint {
public:
    // The sort id of the first point of a name.
    static const unsigned short StandardSortId = 1;

    static InterruptionPointHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
