#pragma once
// Queries on the symbols of a symbol-library database, answered in creation order. Each
// query replaces the results of the last one and answers 0 when it found a symbol, 1 otherwise.
#include <metaquery/DMQueryBase.h>
#include <projmodel/SymbolHandle.h>

#include <cstdint>

class DMFctDefTag;

class DMSymbolQuery : public DMTypedQuery<SymbolHandle> {
public:
    using DMTypedQuery<SymbolHandle>::DMTypedQuery;

    // Every symbol of the library.
    int getSymbols();
    // The symbols of that name (exact text).
    int getSymbol(const EString& name);
    // The symbols of that number.
    int getSymbol(std::int16_t number);
    // The symbols of that function-definition tag (the number is the host's).
    int getSymbols(const DMFctDefTag& tag, int flag);
    // The host's numbered selection: the symbols whose tag has that category (the number is
    // the host's).
    int getSymbols(std::int16_t selection, int flag);

private:
    int select(const std::function<bool(const SymbolHandle&)>& accept);
};
