#pragma once
// A symbol of a symbol library.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>

class SymbolHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    SymbolHandle() = default;
    static const char* q7ClassName() { return "DMSymbol"; }
};
