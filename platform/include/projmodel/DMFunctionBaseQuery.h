#pragma once
// Query of the function bases (functions and their placements) of a database.
#include <projmodel/FunctionBaseHandle.h>

#include <vector>

class DmgDocumentHandle;

class DMFunctionBaseQuery {
public:
    DMFunctionBaseQuery(unsigned long ulDatabaseId, int iMode) : m_ulDatabaseId(ulDatabaseId), m_iMode(iMode) {}
    // The function bases that lie in the document (directly or in its groups), in creation
    // order; 0 when at least one was found, 1 otherwise.
    int getFunctions(const DmgDocumentHandle& hDocument, std::vector<FunctionBaseHandle>& result) const;

private:
    unsigned long m_ulDatabaseId;
    int m_iMode;
};
