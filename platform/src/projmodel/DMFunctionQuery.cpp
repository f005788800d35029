#include <projmodel/DMFunctionQuery.h>

#include <projmodel/PageHandle.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

EPropertyList withoutEmptyValues(const EPropertyList& name)
{
    EPropertyList list = name;
    list.removeEmptyStringProperties();
    return list;
}

// A name as a key that orders names: its (descriptor, text) entries in order, so that two keys
// are equal exactly when the names compare equal.
using NameKey = std::vector<std::pair<std::string, std::wstring>>;

NameKey keyOf(const EPropertyList& name)
{
    NameKey key;
    key.reserve(name.size());
    for (const EPropertyList::Entry& entry : name)
        key.emplace_back(entry.first.toKey(), entry.second.getAsString());
    return key;
}

// True when every entry of prefix stands, in order, at the start of list.
bool beginsWith(const EPropertyList& list, const EPropertyList& prefix)
{
    if (prefix.size() > list.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (list.at(i).first != prefix.at(i).first ||
            list.at(i).second.getAsString() != prefix.at(i).second.getAsString())
            return false;
    }
    return true;
}

std::vector<int>& docTypesToMerge()
{
    static std::vector<int> s_types;
    return s_types;
}

} // namespace

int DMFunctionQuery::getFunction(const DMFctDefTag& tag)
{
    return queryWhere([&](const DMHandleBase& h) {
        const DMFunctionHandle function(h.getDbObjectId(), 0);
        return function.hasField("fctDefTag") && function.getFctDefTag() == tag && passesFilters(function);
    });
}

int DMFunctionQuery::getFunctions(short sCategory, int)
{
    return queryWhere([&](const DMHandleBase& h) {
        const DMFunctionHandle function(h.getDbObjectId(), 0);
        return function.hasField("fctDefTag") && function.getFctDefTag().getCategory() == sCategory &&
               passesFilters(function);
    });
}

int DMFunctionQuery::getFunctionsByName(const EPropertyList& name) { return queryByName(name, false, false); }

int DMFunctionQuery::getFunctionsAndNestedFunctionsByName(const FunctionBaseHandle& function)
{
    return queryByName(function.getFullName(), true, false);
}

int DMFunctionQuery::getMainFunction(const EPropertyList& name) { return queryByName(name, false, true); }

int DMFunctionQuery::queryByName(const EPropertyList& name, bool nested, bool mainOnly)
{
    const EPropertyList wanted = withoutEmptyValues(name);
    if (wanted.empty())
        return fill({});
    return queryWhere([&](const DMHandleBase& h) {
        const DMFunctionHandle function(h.getDbObjectId(), 0);
        if (mainOnly && !function.isMainFunction())
            return false;
        const EPropertyList own = withoutEmptyValues(function.getFullName());
        const bool matches = nested ? beginsWith(own, wanted) : own == wanted;
        return matches && passesFilters(function);
    });
}

int DMFunctionQuery::getFunctionsByName(const EPropertyList& name, std::vector<DMFunctionHandle>& result) const
{
    result.clear();
    const EPropertyList wanted = withoutEmptyValues(name);
    for (const DbObjectId& id : findObjects(DMFunctionHandle::q7ClassName())) {
        const DMFunctionHandle function(id, 0);
        if (!wanted.empty() && withoutEmptyValues(function.getFullName()) == wanted && passesFilters(function))
            result.push_back(function);
    }
    return resultCode(result.size());
}

void DMFunctionQuery::getFunctionsByNames(const std::vector<EPropertyList>& names,
                                          std::vector<std::vector<DMFunctionHandle>>& results) const
{
    results.assign(names.size(), {});
    // The places of the wanted names by name; a name without values finds nothing.
    std::map<NameKey, std::vector<std::size_t>> wanted;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const EPropertyList name = withoutEmptyValues(names[i]);
        if (!name.empty())
            wanted[keyOf(name)].push_back(i);
    }
    if (wanted.empty())
        return;
    for (const DbObjectId& id : findObjects(DMFunctionHandle::q7ClassName())) {
        const DMFunctionHandle function(id, 0);
        const auto places = wanted.find(keyOf(withoutEmptyValues(function.getFullName())));
        if (places == wanted.end() || !passesFilters(function))
            continue;
        for (std::size_t i : places->second)
            results[i].push_back(function);
    }
}

bool DMFunctionQuery::passesFilters(const DMFunctionHandle& function) const
{
    if (!m_categories.empty() && !m_categories.count(function.getFctDefTag().getCategory()))
        return false;
    if (m_bCategoryFilter && function.getFctDefTag().getCategory() != m_sCategory)
        return false;
    if (m_bDocTypeFilter) {
        const PageHandle page = function.getPage();
        if (!page.isValid())
            return false;
        const int type = static_cast<unsigned char>(page.getPageType());
        if (std::find(m_docTypes.begin(), m_docTypes.end(), type) == m_docTypes.end())
            return false;
    }
    return true;
}

void DMFunctionQuery::setDocTypeFilter(const std::vector<int>& pageTypes)
{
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

void DMFunctionQuery::clearCategoryFilter() { m_bCategoryFilter = false; }

std::vector<int> DMDocumentTypeManager::getFctDocTypesToMerge() { return docTypesToMerge(); }

void DMDocumentTypeManager::setFctDocTypesToMerge(const std::vector<int>& pageTypes) { docTypesToMerge() = pageTypes; }
