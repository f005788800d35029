/*
 * Finds the placeholder texts of a document by following each text's owners upwards; the second
 * overload runs the first and then narrows its results by property id.
 */
#include <projmodel/DMPlaceHolderTextQuery.h>

#include <drawmodel/DmgDocumentHandle.h>

int DMPlaceHolderTextQuery::getPlaceHolderText(const DmgDocumentHandle& hDocument)
{
    if (!hDocument.isValid())
        return fill({});
    const DbObjectId document = hDocument.getDbObjectId();
    return queryWhere([&document](const DMHandleBase& text) {
        // The text lies in the document when one of its owners is the document.
        DbObjectId owner = text.getOwner();
        // The limit of 64 owners ends the walk even if a chain of owners loops.
        for (int depth = 0; depth < 64 && !owner.isNull(); ++depth) {
            if (owner == document)
                return true;
            owner = DMHandleBase(owner, 0).getOwner();
        }
        return false;
    });
}

int DMPlaceHolderTextQuery::getPlaceHolderText(const DmgDocumentHandle& hDocument,
                                               const std::set<std::uint16_t>& propertyIds)
{
    getPlaceHolderText(hDocument);
    std::vector<DbObjectId> kept;
    // Ids go into a separate list, so m_results stays unchanged while it is walked; an empty set
    // keeps nothing.
    for (const PlaceHolderTextHandle& text : m_results)
        if (propertyIds.count(text.getPropDescr().getId()))
            kept.push_back(text.getDbObjectId());
    return fill(kept);
}
