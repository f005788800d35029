#include <drawmodel/DmgInstanceQuery.h>

#include <objhandles/Q7ClassRegistry.h>

std::vector<DmgInstanceHandle> DmgInstanceQuery::getInstances(const DmgDocumentHandle& hDocument) {
    m_results.clear();
    if (!hDocument.isValid() || hDocument.getDatabaseId() != getDatabaseId())
        return m_results;
    // Groups the document holds are instances of it too (documents themselves are groups, but
    // never held by another document).
    for (const DbObjectId& id : findObjects("", hDocument, [](const DMHandleBase& h) {
             return h.isA(DmgInstanceHandle::q7ClassName()) || h.isA(DmgGroupHandle::q7ClassName());
         }))
        m_results.emplace_back(id, 0);
    return m_results;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::getInstances() {
    m_results.clear();
    for (const DbObjectId& id : findObjects(DmgInstanceHandle::q7ClassName()))
        m_results.emplace_back(id, 0);
    return m_results;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::filterObjectsByType(unsigned short usType, bool, bool) const {
    std::vector<DmgInstanceHandle> result;
    for (const DmgInstanceHandle& h : m_results) {
        // Walk the class chain: a placeholder text (type 52) is a text (type 30) as well.
        for (std::string cls = h.getClassName(); !cls.empty(); cls = Q7ClassRegistry::getParent(cls)) {
            if (Q7ClassRegistry::getTypeId(cls) == usType) {
                result.push_back(h);
                break;
            }
        }
    }
    return result;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::getGroupInstances(const DmgDocumentHandle& hDocument) {
    return getInstances(hDocument);
}
