#pragma once
// The contact image of a contactor: a graphic embedded in a symbol variant or a function.
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DMContactImageHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DMContactImageHandle() = default;
    static const char* q7ClassName() { return "DMContactImage"; }

    void setLocation(const EPoint& p);
    EPoint getLocation() const;
    void setAutoAlign(bool bAutoAlign);
    // Whether the host aligns the image itself (true when never set).
    bool getAutoAlign() const;
};

class DMContactImage {
public:
    // A contact image owned by a variant or function (the number is the host's and is kept
    // as "kind").
    static DMContactImageHandle createEmbedded(const DMHandleBase& hOwner, int iKind);
    // The first contact image an object owns; invalid when it has none.
    static DMContactImageHandle getEmbedded(const DMHandleBase& hOwner);
};
