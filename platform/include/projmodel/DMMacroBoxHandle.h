#pragma once
// A macro box: a function that frames the objects of a placed macro.
#include <projmodel/FunctionBaseHandle.h>

class DMMacroBoxHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    DMMacroBoxHandle() = default;
    DMMacroBoxHandle(const DMFunctionHandle& h) : DMFunctionHandle(handle_cast<DMFunctionHandle>(h)) {}
    static const char* q7ClassName() { return "DMMacroBox"; }

    int getVariantId() const;
    void setVariantId(int iVariant);
};
