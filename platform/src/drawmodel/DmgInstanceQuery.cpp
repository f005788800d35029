/*
 * Collects the drawing instances of a database or of one document, and filters or sorts them. Both
 * getInstances forms clear and refill the shared m_results, and filterObjectsByType works on what
 * is in that list, so a query has to run before a filter. The sorted and the group form run a
 * document query themselves and so replace the list too.
 */
#include <drawmodel/DmgInstanceQuery.h>

#include <objhandles/Q7ClassRegistry.h>

#include <algorithm>

std::vector<DmgInstanceHandle> DmgInstanceQuery::getInstances(const DmgDocumentHandle& hDocument)
{
    m_results.clear();
    // A document of another database gives an empty result; the list of an earlier query is
    // already gone by then.
    if (!hDocument.isValid() || hDocument.getDatabaseId() != getDatabaseId())
        return m_results;
    // Groups the document holds are instances of it too (documents themselves are groups, but
    // never held by another document).
    for (const DbObjectId& id : findObjects("", hDocument, [](const DMHandleBase& h) {
             // The choice is made in this predicate because two class names are accepted, and the
             // class argument is left empty for that.
             return h.isA(DmgInstanceHandle::q7ClassName()) || h.isA(DmgGroupHandle::q7ClassName());
         }))
        m_results.emplace_back(id, 0);
    return m_results;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::getInstances()
{
    m_results.clear();
    for (const DbObjectId& id : findObjects(DmgInstanceHandle::q7ClassName()))
        m_results.emplace_back(id, 0);
    return m_results;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::filterObjectsByType(unsigned short usType, bool, bool) const
{
    std::vector<DmgInstanceHandle> result;
    for (const DmgInstanceHandle& h : m_results) {
        // Walk the class chain: a placeholder text (type 52) is a text (type 30) as well.
        for (std::string cls = h.getClassName(); !cls.empty(); cls = Q7ClassRegistry::getParent(cls)) {
            if (Q7ClassRegistry::getTypeId(cls) == usType) {
                result.push_back(h);
                // One match in the chain is enough, and going on could list the same instance
                // twice.
                break;
            }
        }
    }
    return result;
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::getGroupInstances(const DmgDocumentHandle& hDocument)
{
    return getInstances(hDocument);
}

std::vector<DmgInstanceHandle> DmgInstanceQuery::getInstancesSortedByXY(const DmgDocumentHandle& hDocument)
{
    std::vector<std::pair<ERectangle, DmgInstanceHandle>> placed;
    for (const DmgInstanceHandle& h : getInstances(hDocument)) {
        ERectangle box;
        // The result can be ignored: getBoundingBox clears the box first, so an instance without
        // geometry arrives with an invalid one.
        h.getBoundingBox(box);
        placed.emplace_back(box, h);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // Instances without a box come first. The others go by the X of the lower left corner,
        // then by its Y: (0, 5), (10, 1), (10, 3). The stable sort keeps equal ones in query
        // order.
        if (a.first.isValid() != b.first.isValid())
            return !a.first.isValid();
        const EPoint pa = a.first.getLowerLeft();
        const EPoint pb = b.first.getLowerLeft();
        return pa.getX() != pb.getX() ? pa.getX() < pb.getX() : pa.getY() < pb.getY();
    });
    std::vector<DmgInstanceHandle> result;
    for (const auto& p : placed)
        result.push_back(p.second);
    return result;
}
