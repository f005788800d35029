/*
 * Selects symbols from the symbol library of the query's database. Each query method hands select
 * a condition, or none, and select walks the objects the library owns, keeps matching symbols in
 * m_results and returns a code made from their count. A new query drops the results of the one
 * before.
 */
#include <projmodel/DMSymbolQuery.h>

#include <objhandles/Q7Store.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolLibraryHandle.h>

int DMSymbolQuery::select(const std::function<bool(const SymbolHandle&)>& accept)
{
    m_results.clear();
    // Symbols are owned by the library object: their list is the owner index's, not a walk
    // over every text and graphic of the library.
    const SymbolLibraryHandle library = DMSymbolLibrary::getSymbolLibrary(getDatabaseId());
    if (library.isValid()) {
        for (std::uint32_t id : Q7Store::instance().ownedObjectIds(getDatabaseId(), library.getObjectId())) {
            const SymbolHandle symbol = handle_cast<SymbolHandle>(DMHandleBase(DbObjectId(getDatabaseId(), id), 0));
            // Owned objects of other classes cast to an invalid handle and fall away, and
            // transient symbols are left out. An empty accept takes all that remain.
            if (symbol.isValid() && !symbol.isTransient() && (!accept || accept(symbol)))
                m_results.push_back(symbol);
        }
    }
    return resultCode(m_results.size());
}

int DMSymbolQuery::getSymbols() { return select(nullptr); }

int DMSymbolQuery::getSymbol(const EString& name)
{
    return select([&](const SymbolHandle& symbol) { return symbol.getName() == name; });
}

int DMSymbolQuery::getSymbol(std::int16_t number)
{
    return select([&](const SymbolHandle& symbol) { return symbol.getId() == number; });
}

int DMSymbolQuery::getSymbols(const DMFctDefTag& tag, int)
{
    return select([&](const SymbolHandle& symbol) { return symbol.getFctDefTag() == tag; });
}

int DMSymbolQuery::getSymbols(std::int16_t selection, int)
{
    return select([&](const SymbolHandle& symbol) { return symbol.getFctDefTag().getCategory() == selection; });
}
