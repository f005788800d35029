#pragma once
// The entries of a company's symbol-mapping list "Entries" (the defaults the company set, not
// the user's values): each entry is "old=new", both sides split at ",".

#include <confstore/ESNodeHandle.h>
#include <corekit/EString.h>
#include <corekit/EStringTokenizer.h>

// Hands each entry of the node's "Entries" list to visit(old side, new side); false when the
// list is empty or missing.
template <class Visit> bool forEachSymbolMappingEntry(const EString& nodeName, Visit visit)
{
    ESNodeHandle node(nodeName);
    const int count = node.getCountOfDefaults(L"Entries");
    if (count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        EStringTokenizer sides(node.getStringDefault(L"Entries", i), L"=");
        const EStringTokenizer oldSide(sides.getToken(0), L",");
        const EStringTokenizer newSide(sides.getToken(1), L",");
        visit(oldSide, newSide);
    }
    return true;
}
