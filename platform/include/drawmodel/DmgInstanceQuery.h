#pragma once
// The graphical instances of a document: what a page holds directly, in creation order, and
// a filter of those by host object type (30 = texts and every kind of text derived from them).
#include <drawmodel/DmgDocumentHandle.h>
#include <drawmodel/DmgGroupHandle.h>
#include <metaquery/DMQueryBase.h>

#include <vector>

class DmgInstanceQuery : public DMQueryBase {
public:
    using DMQueryBase::DMQueryBase;

    // The instances the document holds directly (its groups included, not what lies inside
    // groups or blocks), in creation order; they are also kept for filterObjectsByType.
    std::vector<DmgInstanceHandle> getInstances(const DmgDocumentHandle& hDocument);
    // Every instance of the database, wherever it lies, in creation order; also kept for
    // filterObjectsByType.
    std::vector<DmgInstanceHandle> getInstances();
    // Of the instances the last getInstances found, those whose class is, or derives from, a
    // class of the given object type. The two flags are the host's and are not used here.
    std::vector<DmgInstanceHandle> filterObjectsByType(unsigned short usType, bool bFlag1, bool bFlag2) const;
    // The instances of the document that a new group of the document may gather: those the
    // document holds directly, in creation order (the same as getInstances).
    std::vector<DmgInstanceHandle> getGroupInstances(const DmgDocumentHandle& hDocument);
    // The instances the document holds directly, by position: ascending x, then ascending y of
    // the lower-left corner of their box (texts and references: their location); instances
    // without geometry first, in creation order.
    std::vector<DmgInstanceHandle> getInstancesSortedByXY(const DmgDocumentHandle& hDocument);

private:
    std::vector<DmgInstanceHandle> m_results;
};
