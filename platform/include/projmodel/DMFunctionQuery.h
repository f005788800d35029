#pragma once
// Query of the functions of a database: by function definition, by category, by name and as
// main functions of a name. Results are in creation order; the answers are 0 when at least one
// function was found, 1 otherwise. The query mode (0 or 3) is the host's and is only kept.
// A query made with a set of categories only ever finds functions of one of them.
//
// Names compare as lists of (element, text) after dropping empty values. A category filter
// keeps the functions whose function-definition category is the given one; a document-type
// filter keeps the functions that lie on a page whose page type is in the given list (an
// empty list keeps none). Both filters hold until they are cleared.
#include <metaquery/DMQueryBase.h>
#include <projmodel/FunctionBaseHandle.h>

#include <set>
#include <vector>

class DMFunctionQuery : public DMTypedQuery<DMFunctionHandle> {
public:
    // Every category when the set is empty.
    DMFunctionQuery(unsigned long ulDatabaseId, int iMode, const std::set<short>& categories = {})
        : DMTypedQuery<DMFunctionHandle>(static_cast<DbDatabaseId>(ulDatabaseId), iMode), m_categories(categories)
    {}

    // Every function of the function definition.
    int getFunction(const DMFctDefTag& tag);
    // Every function whose function-definition category is the given one; the second argument
    // is the host's.
    int getFunctions(short sCategory, int iFlag);
    // Every function whose full name equals the name (the function's own full name). Answered
    // from an index of the functions by name, so that asking for the names of many objects one
    // by one takes time in proportion to the functions they find.
    int getFunctionsByName(const EPropertyList& name);
    int getFunctionsByName(const FunctionBaseHandle& function) { return getFunctionsByName(function.getFullName()); }
    // The functions of the name and those nested under it: every function whose full name
    // begins with the entries of the name.
    int getFunctionsAndNestedFunctionsByName(const FunctionBaseHandle& function);
    // The main functions (main-function flag set) of the name.
    int getMainFunction(const EPropertyList& name);

    void setDocTypeFilter(const std::vector<int>& pageTypes);
    void clearDocTypeFilter();
    void setCategoryFilter(short sCategory);
    void clearCategoryFilter();

private:
    bool passesFilters(const DMFunctionHandle& function) const;
    int queryByName(const EPropertyList& name, bool nested, bool mainOnly);

    std::set<short> m_categories;
    bool m_bDocTypeFilter = false;
    std::vector<int> m_docTypes;
    bool m_bCategoryFilter = false;
    short m_sCategory = 0;
};

// The document types whose functions of one name the host merges into one (empty unless a
// test sets them).
class DMDocumentTypeManager {
public:
    static std::vector<int> getFctDocTypesToMerge();
    static void setFctDocTypesToMerge(const std::vector<int>& pageTypes);
};
