/*
 * Finds functions of a database by definition tag, by category or by full name. Tag and category
 * searches test objects through queryWhere, while name searches get their candidates from
 * objectIdsOfFullName and hand the survivors to fill. Both ways end in passesFilters, so the
 * document type and category filters have to be set before a search is started.
 */
#include <projmodel/DMFunctionQuery.h>

#include <objhandles/Q7HandleFields.h>
#include <projmodel/PageHandle.h>

#include "Q7FunctionNames.h"

#include <algorithm>

namespace {

std::vector<int>& docTypesToMerge()
{
    // One list for the whole process; getFctDocTypesToMerge gives out a copy, so changing that
    // copy does not change the setting.
    static std::vector<int> s_types;
    return s_types;
}

} // namespace

int DMFunctionQuery::getFunction(const DMFctDefTag& tag)
{
    return queryWhere([&](const DMHandleBase& h) {
        const DMFunctionHandle function(h.getDbObjectId(), 0);
        // Testing the field first keeps a function with no stored tag from matching through
        // whatever tag it would report.
        return Q7HandleFields(function).hasField("fctDefTag") && function.getFctDefTag() == tag &&
               passesFilters(function);
    });
}

int DMFunctionQuery::getFunctions(short sCategory, int)
{
    return queryWhere([&](const DMHandleBase& h) {
        const DMFunctionHandle function(h.getDbObjectId(), 0);
        return Q7HandleFields(function).hasField("fctDefTag") && function.getFctDefTag().getCategory() == sCategory &&
               passesFilters(function);
    });
}

int DMFunctionQuery::getFunctionsByName(const EPropertyList& name) { return queryByName(name, false, false); }

int DMFunctionQuery::getFunctionsAndNestedFunctionsByName(const FunctionBaseHandle& function)
{
    // Searches by the function's own full name, with nested functions included.
    return queryByName(function.getFullName(), true, false);
}

int DMFunctionQuery::getMainFunction(const EPropertyList& name) { return queryByName(name, false, true); }

int DMFunctionQuery::queryByName(const EPropertyList& name, bool nested, bool mainOnly)
{
    std::vector<DbObjectId> found;
    const DbDatabaseId db = getDatabaseId();
    for (std::uint32_t id : objectIdsOfFullName(db, name, nested)) {
        const DMFunctionHandle function(DbObjectId(db, id), 0);
        // The name alone does not settle the class, so each candidate is checked for being a
        // function, and for being a main function when only those are wanted.
        if (!function.isA(DMFunctionHandle::q7ClassName()) || (mainOnly && !function.isMainFunction()))
            continue;
        if (passesFilters(function))
            found.push_back(function.getDbObjectId());
    }
    return fill(found);
}

bool DMFunctionQuery::passesFilters(const DMFunctionHandle& function) const
{
    // The filters add up: with m_categories holding 5900 and 6001 and a category filter of 5900,
    // only 5900 passes. An empty m_categories restricts nothing.
    if (!m_categories.empty() && !m_categories.count(function.getFctDefTag().getCategory()))
        return false;
    if (m_bCategoryFilter && function.getFctDefTag().getCategory() != m_sCategory)
        return false;
    if (m_bDocTypeFilter) {
        const PageHandle page = function.getPage();
        // A function without a valid page fails only while the document type filter is on.
        if (!page.isValid())
            return false;
        // Through unsigned char, so that page type 200 compares as 200 with the int list and not
        // as -56.
        const int type = static_cast<unsigned char>(page.getPageType());
        if (std::find(m_docTypes.begin(), m_docTypes.end(), type) == m_docTypes.end())
            return false;
    }
    return true;
}

void DMFunctionQuery::setDocTypeFilter(const std::vector<int>& pageTypes)
{
    // The flag, not the list, turns the filter on: an empty list lets no function through, and
    // clearDocTypeFilter lifts the restriction.
    m_bDocTypeFilter = true;
    m_docTypes = pageTypes;
}

void DMFunctionQuery::clearDocTypeFilter()
{
    m_bDocTypeFilter = false;
    m_docTypes.clear();
}

void DMFunctionQuery::setCategoryFilter(short sCategory)
{
    m_bCategoryFilter = true;
    m_sCategory = sCategory;
}

// The old category stays in m_sCategory but is not looked at while the flag is off.
void DMFunctionQuery::clearCategoryFilter() { m_bCategoryFilter = false; }

std::vector<int> DMDocumentTypeManager::getFctDocTypesToMerge() { return docTypesToMerge(); }

void DMDocumentTypeManager::setFctDocTypesToMerge(const std::vector<int>& pageTypes) { docTypesToMerge() = pageTypes; }
