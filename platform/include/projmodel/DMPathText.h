#pragma once
// Path texts: texts that the host places in the path (column) of a page.
#include <drawmodel/DmgTextHandle.h>

class DMPathTextHandle : public DmgTextHandle {
public:
    using DmgTextHandle::DmgTextHandle;
    DMPathTextHandle() = default;
    static const char* q7ClassName() { return "DMPathText"; }

private:
    friend class DMPathText;
    static DMPathTextHandle createNew(unsigned long ulDatabaseId);
};

class DMPathText {
public:
    static DMPathTextHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
