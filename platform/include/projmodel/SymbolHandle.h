#pragma once
// A symbol of a symbol library, and DMSymbol::create. A symbol is owned by the library object
// of its database; its variants (SymbolVariantHandle) are owned by the symbol.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>

#include <vector>

class DMFctDefTag;
class SymbolVariantHandle;

class SymbolHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    SymbolHandle() = default;
    static const char* q7ClassName() { return "DMSymbol"; }

    // Name and number of the symbol in its library (fields "name" and "symbolId").
    EString getName() const;
    bool setName(const EString& name);
    int getId() const;
    bool setId(short id);
    // Whether the symbol offers property configuration (instance set) n: a property text of
    // the symbol or of one of its variants belongs to configuration n.
    bool isPropertyConfigurationInstanceSet(int iSet) const;

    // The host symbol type ("type"); 0 when it was never set.
    bool setType(int iType);
    int getType() const;
    // The placement type ("placementType", a byte: -2 is kept as 254); 0 when never set.
    bool setPlacementType(unsigned char cType);
    unsigned char getPlacementType() const;
    // Index of the function-definition library of the tag in the symbol's library.
    bool setFctDefLibraryId(short sIndex);
    short getFctDefLibraryId() const;
    // The function-definition tag ("fctDefTag", written "a.b.c"); the empty tag when none.
    bool setFctDefTag(const DMFctDefTag& tag);
    DMFctDefTag getFctDefTag() const;
    // Records when the symbol was made ("createInfo": the host clock); "" when not recorded.
    bool setCreateInfo();
    EString getCreateInfo() const;

    // The variants, by variant index ascending (the flag is the host's and not used).
    std::vector<SymbolVariantHandle> getVariants(bool bFlag = true) const;
    // The variant of that index; invalid when the symbol has none.
    SymbolVariantHandle getVariant(int iVariantIdx) const;
    // Makes a variant one of the symbol's.
    bool insertVariant(const SymbolVariantHandle& hVariant);

    // A copy of the symbol with its properties and fields, without its variants and without
    // the original's create information (the copy is a new symbol nobody has recorded the
    // making of), in a database, owned by that database's library object; transient copies
    // are not written to the database file and not found by symbol queries. Invalid when the
    // symbol is invalid or the copy cannot be made.
    SymbolHandle copyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const;
};

class DMSymbol {
public:
    // A new symbol in a symbol-library database (owned by its library object).
    static SymbolHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
