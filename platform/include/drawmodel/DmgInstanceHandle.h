#pragma once
// Handles on the graphical objects of a drawing: the root DmgInstance.
//
// Every typed handle names its host class (q7ClassName) so that handle_cast answers valid
// exactly for objects of that class or a subclass. Operations on an invalid handle do nothing
// and answer defaults.

#include <corekit/ERectangle.h>
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>

class DMCloneContext;
class DmgGroupHandle;
class PageHandle;
class XGedDrawingContext;

// The last argument of every static create: the largest signed 32-bit value.
constexpr long Q7_CREATE_LAST = 2147483647L;

class DmgInstanceHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    DmgInstanceHandle() = default;
    static const char* q7ClassName() { return "DmgInstance"; }

    // Visibility flag of the instance ("visible" in the database file, true when never set).
    void setVisibilityFlag(bool bVisible);
    bool getVisibilityFlag() const;

    // The group or document the instance was added to (invalid when none).
    DmgGroupHandle getGroup() const;
    // The page the instance lies on, through its groups; invalid when it is in no page yet.
    PageHandle getPage() const;

    // Axis-aligned box of the geometry in millimetres (texts and references: their location; a
    // page, form or frame: the boxes of what it holds); false when the instance has no geometry.
    bool getBoundingBox(ERectangle& box) const;
    // Moves the geometry by an offset (a group: every member).
    void move(const EPoint& offset);
    // A copy of the instance with its properties, fields and everything it owns, in the given
    // database (owned by nothing); transient copies are not written to the database file.
    // An invalid handle when the instance is invalid or the copy cannot be made.
    DmgInstanceHandle deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const;
    // The same copy (a graphic owns what it draws, so copying it copies that too).
    DmgInstanceHandle copyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const
    {
        return deepCopyObject2Db(ulDatabaseId, bTransient, bFlag);
    }
    // The editor's copy of an instance into the clone context's target database: a deep copy
    // (transient when the context says so) appended to copies, and the pair (original, copy)
    // recorded in the context. The drawing context and the two flags are the editor's and are
    // not used here; an invalid instance copies nothing.
    void copy(XGedDrawingContext* pContext, std::vector<DmgInstanceHandle>& copies, DMCloneContext& cloneContext,
              bool bFlag1, bool bFlag2) const;
};
