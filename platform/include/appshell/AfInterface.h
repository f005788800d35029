#pragma once
// Second base of an interface object; it carries only a virtual destructor.

template <class T> class AfInterface {
public:
    virtual ~AfInterface() = default;
};
