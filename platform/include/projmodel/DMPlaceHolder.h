#pragma once
// The placeholder object of a macro: a placed object that holds the macro's variables and
// their value records. Only its creation and placement are offered so far.
#include <drawmodel/DmgBaseReferenceHandle.h>

class DMPlaceHolderHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    DMPlaceHolderHandle() = default;
    static const char* q7ClassName() { return "DMPlaceHolder"; }
};

class DMPlaceHolder : public DMPlaceHolderHandle {
public:
    DMPlaceHolder() = default;
    DMPlaceHolder(const DMPlaceHolderHandle& h) : DMPlaceHolderHandle(h) {}
    static DMPlaceHolderHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
