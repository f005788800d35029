#pragma once
// Query of the placeholder texts that lie in a document (directly or in its groups).
#include <metaquery/DMQueryBase.h>
#include <projmodel/PlaceHolderTextHandle.h>

#include <cstdint>
#include <set>

class DmgDocumentHandle;

class DMPlaceHolderTextQuery : public DMTypedQuery<PlaceHolderTextHandle> {
public:
    DMPlaceHolderTextQuery(unsigned long ulDatabaseId, int iMode)
        : DMTypedQuery<PlaceHolderTextHandle>(static_cast<DbDatabaseId>(ulDatabaseId), iMode)
    {}
    // The placeholder texts of the document in creation order; 0 when one was found, 1 otherwise.
    int getPlaceHolderText(const DmgDocumentHandle& hDocument);
    // Of those, the ones whose property descriptor has an id of the set.
    int getPlaceHolderText(const DmgDocumentHandle& hDocument, const std::set<std::uint16_t>& propertyIds);
};
