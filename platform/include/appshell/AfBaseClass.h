#pragma once
// The concrete class of an interface object: T plus the two operations of IAfInterface that
// give the object up. createObject() is the factory handed to AfInterfaceRegistrator: a new
// object per call, null when memory cannot be had; when T's constructor throws, the memory is
// freed and the exception passes on.

#include <appshell/IAfInterface.h>

#include <new>

// Counts the interface objects alive, so that tests can see that every one was released.
struct AfInterfaceCounter {
    static void created();
    static void destroyed();
    static long alive();
};

template <class T> class AfBaseClass : public T {
public:
    AfBaseClass() { AfInterfaceCounter::created(); }
    ~AfBaseClass() override { AfInterfaceCounter::destroyed(); }

    void releaseInterface() override { release(); }
    void release() override { delete this; }

    static IAfInterface* createObject()
    {
        AfBaseClass<T>* object = new (std::nothrow) AfBaseClass<T>();
        return object;
    }
};
