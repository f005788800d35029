#pragma once
// The base of every host interface created by name. Slot order: the virtual destructor, a
// second operation that gives the object up (it calls the third), and release(), which
// deletes the object. AfBaseClass<T> implements the last two.

class IAfInterface {
public:
    virtual ~IAfInterface() = default;
    virtual void releaseInterface() = 0;
    virtual void release() = 0;
};
