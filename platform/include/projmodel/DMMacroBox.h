#pragma once
#include <projmodel/DMMacroBoxHandle.h>

// Access to a macro box through its handle, and creation.
class DMMacroBox : public DMMacroBoxHandle {
public:
    DMMacroBox() = default;
    DMMacroBox(const DMMacroBoxHandle& h) : DMMacroBoxHandle(h) {}
    static DMMacroBoxHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);

    EString getPropertyString(const EPropDescr& d) const { return getPropertyText(d); }
    // The box's extent as two corners relative to its location.
    void set(const EPoint& lowerLeft, const EPoint& upperRight) { setExtent(lowerLeft, upperRight); }
    // The insertion point counts ("insertionPointActive" in the database file).
    void setInsertionPointActive(bool bActive);
    // The objects the box frames ("references": their object ids, in the order given).
    void setReferences(const std::vector<DmgInstanceHandle>& references);
    void addReference(const DMHandleBase& reference);
    // Replaces the box's reference to an object by references to the given objects, at its place
    // in the list (none: the reference goes); the other references stay as they are and are not
    // written again. The reference is looked for from where the box's last replacement ended, then
    // from the beginning (so a box that references an object twice has the one found first
    // replaced). False when the box does not reference the object.
    bool replaceReference(const DMHandleBase& reference, const std::vector<DmgInstanceHandle>& replacements);
    std::vector<DbObjectId> getReferences() const;
    void setReferencesActive(bool bActive);
};
