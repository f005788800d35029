#pragma once
// The root of the host's object classes.

#include <corekit/EString.h>

#include <iosfwd>

class EContext;

class EObject {
public:
    EObject() = default;
    EObject(const EObject&) = default;
    EObject& operator=(const EObject&) = default;
    virtual ~EObject();

    // Class name of the object; subclasses answer their own ("ZefText", ...).
    virtual EString getClassName() const;
    virtual void erase();
    virtual void dump(std::wostream& out, const EContext& context) const;
    virtual void dump(std::ostream& out) const;
};
