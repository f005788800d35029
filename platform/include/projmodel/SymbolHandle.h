#pragma once
// A symbol of a symbol library.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>

class SymbolHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    SymbolHandle() = default;
    static const char* q7ClassName() { return "DMSymbol"; }

    // Name and number of the symbol in its library (fields "name" and "symbolId").
    EString getName() const { return getFieldText("name"); }
    bool setName(const EString& name) { return setFieldText("name", name); }
    int getId() const { return static_cast<int>(getFieldInt("symbolId", -1)); }
    bool setId(short id) { return setFieldInt("symbolId", id); }
    // Whether the symbol offers property configuration (instance set) n: a property text of
    // the symbol or of one of its variants belongs to configuration n.
    bool isPropertyConfigurationInstanceSet(int iSet) const;
};
