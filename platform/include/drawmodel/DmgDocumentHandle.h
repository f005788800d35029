#pragma once
// A graphical document: a group that is a page, a form or a frame.

#include <drawmodel/DmgGroupHandle.h>

class DmgDocumentHandle : public DmgGroupHandle {
public:
    using DmgGroupHandle::DmgGroupHandle;
    DmgDocumentHandle() = default;
    static const char* q7ClassName() { return "DmgDocument"; }
};
