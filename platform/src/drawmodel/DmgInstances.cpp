// The graphical objects of the stand-in: every object is a model-store object of its host
// class; geometry and attributes are class-specific fields written to the database file.

#include <drawmodel/DmgArcHandle.h>
#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgBaseTextHandle.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgPolyLineHandle.h>
#include <drawmodel/DmgRectangleHandle.h>
#include <drawmodel/DmgShieldingHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <projmodel/PageHandle.h>

namespace {

// Creates an object without an owner and reopens its id as an H. The caller must pass the class
// name that fits H, since nothing here compares the two.
template <class H> H createIn(unsigned long ulDatabaseId, const char* className)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), className);
    return H(h.getDbObjectId(), 0);
}

template <class H> H createOwned(const DmgInstanceHandle& hOwner, const char* className)
{
    // An embedded object takes its database from its owner, so without a valid owner nothing is
    // created and the handle stays empty.
    if (!hOwner.isValid())
        return H();
    BaseHandle h = BaseHandle::create(hOwner.getDatabaseId(), className, hOwner);
    return H(h.getDbObjectId(), 0);
}

// Objects of a database owned by one object, in creation order.
std::vector<DbObjectId> ownedBy(const DMHandleBase& hOwner)
{
    std::vector<DbObjectId> result;
    if (!hOwner.isValid())
        return result;
    // The store gives bare object numbers; together with the owner's database they become full
    // ids.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(hOwner.getDatabaseId(), hOwner.getObjectId()))
        result.emplace_back(hOwner.getDatabaseId(), id);
    return result;
}

bool s_bGroupCacheEnabled = true;

void includePoint(ERectangle& box, const EPoint& p) { box.include(p); }

} // namespace

// --- DmgInstance ---

DmgGroupHandle DmgInstanceHandle::getGroup() const { return handle_cast<DmgGroupHandle>(DMHandleBase(getOwner(), 0)); }

// Climbs the owners, beginning with the direct one, until a page turns up. For a line in the block
// of a reference placed on a page, the steps are block, reference, page.
PageHandle DmgInstanceHandle::getPage() const
{
    DMHandleBase current(getOwner(), 0);
    // Owner chains are short (reference → block → group → page); the bound guards a cycle.
    for (int i = 0; i < 64 && current.isValid(); ++i) {
        if (current.isA(PageHandle::q7ClassName()))
            return PageHandle(current.getDbObjectId(), 0);
        // An object without an owner gives an invalid handle here, which ends the loop.
        current = DMHandleBase(current.getOwner(), 0);
    }
    return PageHandle();
}

// Works from whatever geometry fields the object has, so the primitive classes need no version of
// their own. False means that nothing was found, and the box is then left invalid. Pen width and
// text size do not count: a text adds just its location point.
bool DmgInstanceHandle::getBoundingBox(ERectangle& box) const
{
    box.invalidate();
    if (!isValid())
        return false;
    // A group spans its members.
    if (isA(DmgGroupHandle::q7ClassName())) {
        // This recurses, so a nested group adds the span of its own members. Members without a box
        // are passed over.
        for (const DmgInstanceHandle& member : DmgGroupHandle(getDbObjectId(), 0).getMembers()) {
            ERectangle memberBox;
            if (member.getBoundingBox(memberBox)) {
                includePoint(box, memberBox.getLowerLeft());
                includePoint(box, memberBox.getUpperRight());
            }
        }
        return box.isValid();
    }
    for (const char* name : {"start", "end", "location"}) {
        // Points that are not stored must not count, or a default value would stretch the box.
        if (hasField(name))
            includePoint(box, getFieldPoint(name));
    }
    for (const char* name : {"area", "points"}) {
        // Rectangles, shieldings and images keep their corners in "area", polylines their vertices
        // in "points".
        for (const EPoint& p : getFieldPoints(name))
            includePoint(box, p);
    }
    if (hasField("center")) {
        const EPoint c = getFieldPoint("center");
        // An ellipse stores radiusX and radiusY. A circle or an arc stores just "radius", which
        // then serves both directions.
        const double rx = hasField("radiusX") ? getFieldDouble("radiusX") : getFieldDouble("radius");
        const double ry = hasField("radiusY") ? getFieldDouble("radiusY") : getFieldDouble("radius");
        // The box is that of the full curve; start, end and rotation angles are not looked at.
        // Centre (10, 10) with radius 5 gives (5, 5) to (15, 15), for a quarter arc as well.
        includePoint(box, EPoint(c.getX() - rx, c.getY() - ry));
        includePoint(box, EPoint(c.getX() + rx, c.getY() + ry));
    }
    // A group without geometry of its own (a symbol variant, a block, a form): the box of its
    // members.
    if (!box.isValid() && isA("DmgGroup")) {
        for (const DmgInstanceHandle& member : DmgGroupHandle(getDbObjectId(), 0).getMembers()) {
            ERectangle part;
            if (member.getBoundingBox(part)) {
                includePoint(box, part.getLowerLeft());
                includePoint(box, part.getUpperRight());
            }
        }
    }
    return box.isValid();
}

void DmgInstanceHandle::move(const EPoint& offset)
{
    if (!isValid())
        return;
    // A group has no geometry of its own: it moves its members.
    if (isA(DmgGroupHandle::q7ClassName())) {
        // The member is taken by value because move is not const. A handle only names its object,
        // so the change still reaches the store.
        for (DmgInstanceHandle member : DmgGroupHandle(getDbObjectId(), 0).getMembers())
            member.move(offset);
        return;
    }
    // These names and the two below are the positions getBoundingBox reads. A new geometry field
    // has to be added in both methods, or the box and the object drift apart. Radii are lengths
    // and stay as they are.
    for (const char* name : {"start", "end", "location", "center"}) {
        if (hasField(name))
            setFieldPoint(name, getFieldPoint(name) + offset);
    }
    for (const char* name : {"area", "points"}) {
        if (!hasField(name))
            continue;
        // The list is a copy, so it is shifted as a whole and written back. An area of (0, 0) and
        // (10, 5) moved by (2, 3) becomes (2, 3) and (12, 8).
        std::vector<EPoint> points = getFieldPoints(name);
        for (EPoint& p : points)
            p += offset;
        setFieldPoints(name, points);
    }
}

// --- DmgVisibleInstance ---

void DmgVisibleInstanceHandle::setAttributes(short sLayer, short sColor, short sStyle, double dWidth,
                                             double dStyleFactor)
{
    setLayerId(sLayer);
    setColorId(sColor);
    setStyleId(sStyle);
    setWidth(dWidth);
    setStyleFactor(dStyleFactor);
}

void DmgVisibleInstanceHandle::fill(const DmgPattern& pattern) { setFieldInt("fill", pattern.getStyle()); }

// --- DmgGroup ---

bool DmgGroupHandle::addMember(const DmgInstanceHandle& hMember, bool bFlag1, bool bFlag2)
{
    // Membership is ownership, and a member is looked up in the database of its owner, so both
    // must lie in the same one.
    if (!isValid() || !hMember.isValid() || hMember.getDatabaseId() != getDatabaseId())
        return false;
    DmgInstanceHandle member(hMember);
    // An object has one owner, so adding it here takes it out of the group that held it before.
    if (!member.setOwner(*this))
        return false;
    // The flags are kept on the member, not on the group, and are written after the change of
    // owner, so a refused member gets none.
    Q7HandleFields(member).setField("memberFlags", nlohmann::json::array({bFlag1, bFlag2}));
    return true;
}

bool DmgGroupHandle::remove(const DmgInstanceHandle& hMember)
{
    // Just direct members are accepted; an object inside a nested group has that group as its
    // owner and is refused.
    if (!isValid() || !hMember.isValid() || hMember.getOwner() != getDbObjectId())
        return false;
    DmgInstanceHandle member(hMember);
    // The flags describe the membership, so they go when it ends.
    Q7HandleFields(member).removeField("memberFlags");
    // An empty owner unties the object from the group but leaves it in the database, unlike
    // destroy below.
    return member.setOwner(DMHandleBase());
}

bool DmgGroupHandle::destroy(const DmgInstanceHandle& hMember)
{
    if (!isValid() || !hMember.isValid() || hMember.getOwner() != getDbObjectId())
        return false;
    DmgInstanceHandle member(hMember);
    // The qualified name picks the DMHandleBase version, which acts on the object itself and not
    // on a member of it.
    return member.DMHandleBase::destroy();
}

std::vector<DmgInstanceHandle> DmgGroupHandle::getMembers() const
{
    std::vector<DmgInstanceHandle> result;
    for (const DbObjectId& id : ownedBy(*this)) {
        // Owned objects that are no drawing instances come out of the cast as invalid handles and
        // are dropped.
        DmgInstanceHandle h = handle_cast<DmgInstanceHandle>(DMHandleBase(id, 0));
        if (h.isValid())
            result.push_back(h);
    }
    return result;
}

// Makes an empty group without an owner; addMember can put it under another group later. The bool
// and the long have no effect, here and in the other create functions below.
DmgGroupHandle DmgGroup::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgGroupHandle>(ulDatabaseId, "DmgGroup");
}

// Sets just the value that isCacheEnabled reports; getMembers asks the store on each call.
void DmgGroup::enableCache(bool bEnable) { s_bGroupCacheEnabled = bEnable; }
bool DmgGroup::isCacheEnabled() { return s_bGroupCacheEnabled; }

// --- primitives ---

DmgLineHandle DmgLine::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgLineHandle>(ulDatabaseId, "DmgLine");
}
// The owner is set at creation, so the line is a member of hBlock at once and getMembers lists it.
// It carries no "memberFlags", as those are written by addMember. The other createEmbedded
// functions work the same way.
DmgLineHandle DmgLine::createEmbedded(const DmgInstanceHandle& hBlock)
{
    return createOwned<DmgLineHandle>(hBlock, "DmgLine");
}

DmgRectangleHandle DmgRectangle::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgRectangleHandle>(ulDatabaseId, "DmgRectangle");
}
DmgRectangleHandle DmgRectangle::createEmbedded(const DmgInstanceHandle& hOwner)
{
    return createOwned<DmgRectangleHandle>(hOwner, "DmgRectangle");
}

DmgShieldingHandle DmgShielding::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgShieldingHandle>(ulDatabaseId, "DmgShielding");
}
DmgShieldingHandle DmgShielding::createEmbedded(const DmgInstanceHandle& hBlock)
{
    return createOwned<DmgShieldingHandle>(hBlock, "DmgShielding");
}

// The single radius stands for both axes when getBoundingBox reads it.
void DmgArcHandle::setCircle(const EPoint& center, double dRadius)
{
    setFieldText("kind", L"circle");
    setFieldPoint("center", center);
    setFieldDouble("radius", dRadius);
}

void DmgArcHandle::setEllipse(const EPoint& center, double dRadiusX, double dRadiusY, double dAngle, bool bSegment)
{
    setFieldText("kind", L"ellipse");
    setFieldPoint("center", center);
    setFieldDouble("radiusX", dRadiusX);
    setFieldDouble("radiusY", dRadiusY);
    setFieldDouble("angle", dAngle);
    setFieldBool("segment", bSegment);
}

// Both angles are stored as given, without being ordered or brought into a range.
void DmgArcHandle::setArc(const EPoint& center, double dRadius, double dStart, double dEnd, bool bSegment)
{
    setFieldText("kind", L"arc");
    setFieldPoint("center", center);
    setFieldDouble("radius", dRadius);
    setFieldDouble("startAngle", dStart);
    setFieldDouble("endAngle", dEnd);
    setFieldBool("segment", bSegment);
}

DmgArcHandle DmgArc::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgArcHandle>(ulDatabaseId, "DmgArc");
}
DmgArcHandle DmgArc::createEmbedded(const DmgInstanceHandle& hBlock)
{
    return createOwned<DmgArcHandle>(hBlock, "DmgArc");
}

void DmgPolyLineHandle::addPoint(const EPoint& p)
{
    if (!isValid())
        return;
    // The whole list is read and written again for each point, so the cost of a call grows with
    // the length of the line. The order of the calls is the order of the vertices.
    std::vector<EPoint> points = getFieldPoints("points");
    points.push_back(p);
    setFieldPoints("points", points);
}

DmgPolyLineHandle DmgPolyLine::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgPolyLineHandle>(ulDatabaseId, "DmgPolyLine");
}
DmgPolyLineHandle DmgPolyLine::createEmbedded(const DmgInstanceHandle& hBlock)
{
    return createOwned<DmgPolyLineHandle>(hBlock, "DmgPolyLine");
}

// --- texts ---

DmgTextInfo DmgBaseTextHandle::getTextInfo() const
{
    // Height and colour fall back to -16002 if they are not stored, as in the text info of a
    // dimension item. getTextHeight and getColorId name no such default, so for a text without
    // these fields they can give something else.
    return DmgTextInfo(getFieldDouble("height", -16002.0), getRotation(), 0,
                       static_cast<short>(getFieldInt("color", -16002)),
                       static_cast<unsigned>(getFieldInt("textAttributes")), getAttachment());
}

void DmgBaseTextHandle::setTextInfo(const DmgTextInfo& info)
{
    // Goes through the single setters, so getTextHeight, getRotation and getAttachment see the
    // same values afterwards.
    setTextHeight(info.getTextHeight());
    setRotation(info.getAngle());
    setColorId(info.getColorId());
    setFieldInt("textAttributes", info.getAttributes());
    setAttachment(info.getJustification());
}

// The whole multi-language text goes into one field. DmgHyperlinkHandle stores its text through
// this method too, so a change of format affects both classes.
void DmgTextHandle::setContents(const EMultiLangString& text) { setField("text", EPropertyValue(text).toJson()); }

EMultiLangString DmgTextHandle::getText() const
{
    // A text that was given no contents reads as an empty multi-language string.
    if (!hasField("text"))
        return EMultiLangString();
    return EPropertyValue::fromJson(getField("text"), EPropertyValue::TypeMultiLang).getMultiLangString();
}

DmgTextHandle DmgText::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgTextHandle>(ulDatabaseId, "DmgText");
}
DmgTextHandle DmgText::createEmbedded(const DmgInstanceHandle& hOwner)
{
    return createOwned<DmgTextHandle>(hOwner, "DmgText");
}

// --- references ---

void DmgBaseReferenceHandle::setX(double dX)
{
    if (!isValid())
        return;
    // Location is one field, so it is read, changed and written as a whole to keep the other
    // coordinate. From (10, 20), setX(5) leaves (5, 20).
    EPoint p = getLocation();
    p.setX(dX);
    setLocation(p);
}

void DmgBaseReferenceHandle::setY(double dY)
{
    if (!isValid())
        return;
    EPoint p = getLocation();
    p.setY(dY);
    setLocation(p);
}

// Gives the first owned group that is marked as block and makes one if there is none. So this
// const call can add an object to the database; use getGraphic to look without creating.
DmgGroupHandle DmgBaseReferenceHandle::getBlock() const
{
    for (const DbObjectId& id : ownedBy(*this)) {
        DmgGroupHandle h = handle_cast<DmgGroupHandle>(DMHandleBase(id, 0));
        if (h.isValid() && Q7HandleFields(h).getFieldBool("block"))
            return h;
    }
    return createBlock();
}

DmgGroupHandle DmgBaseReferenceHandle::createBlock() const
{
    DmgGroupHandle h = createOwned<DmgGroupHandle>(*this, "DmgGroup");
    // Without this mark getBlock would not recognise the group again and would make a further one
    // on each call.
    Q7HandleFields(h).setFieldBool("block", true);
    return h;
}

// Gives the first visible graphic, either owned directly or held by the reference's block, going
// through the owned objects in their stored order. An empty handle means there is none; nothing is
// created.
DmgVisibleInstanceHandle DmgBaseReferenceHandle::getGraphic() const
{
    for (const DbObjectId& id : ownedBy(*this)) {
        DMHandleBase h(id, 0);
        DmgVisibleInstanceHandle v = handle_cast<DmgVisibleInstanceHandle>(h);
        if (v.isValid())
            return v;
        DmgGroupHandle g = handle_cast<DmgGroupHandle>(h);
        if (g.isValid() && Q7HandleFields(g).getFieldBool("block")) {
            // Just the direct members of the block are tried; a group nested in it is not opened.
            for (const DmgInstanceHandle& member : g.getMembers()) {
                DmgVisibleInstanceHandle mv = handle_cast<DmgVisibleInstanceHandle>(member);
                if (mv.isValid())
                    return mv;
            }
        }
    }
    return DmgVisibleInstanceHandle();
}

DmgBlockReferenceHandle DmgBlockReference::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DmgBlockReferenceHandle>(ulDatabaseId, "DmgBlockReference");
}

// ---------------------------------------------------------------- DmgLineHandle.h

void DmgLineHandle::setStartPoint(const EPoint& p) { setFieldPoint("start", p); }

EPoint DmgLineHandle::getStartPoint() const { return getFieldPoint("start"); }

void DmgLineHandle::setEndPoint(const EPoint& p) { setFieldPoint("end", p); }

EPoint DmgLineHandle::getEndPoint() const { return getFieldPoint("end"); }

// ---------------------------------------------------------------- DmgVisibleInstanceHandle.h

void DmgVisibleInstanceHandle::setEndType(unsigned char cEndType) { setFieldInt("endType", cEndType); }

unsigned char DmgVisibleInstanceHandle::getEndType() const
{
    return static_cast<unsigned char>(getFieldInt("endType"));
}

void DmgVisibleInstanceHandle::setColorId(short sColor) { setFieldInt("color", sColor); }

// The number is kept as an integer field and cut back to short here. The setter takes a short, so
// what it wrote comes back unchanged. Layer and style work alike.
short DmgVisibleInstanceHandle::getColorId() const { return static_cast<short>(getFieldInt("color")); }

void DmgVisibleInstanceHandle::setLayerId(short sLayer) { setFieldInt("layer", sLayer); }

short DmgVisibleInstanceHandle::getLayerId() const { return static_cast<short>(getFieldInt("layer")); }

void DmgVisibleInstanceHandle::setStyleId(short sStyle) { setFieldInt("style", sStyle); }

short DmgVisibleInstanceHandle::getStyleId() const { return static_cast<short>(getFieldInt("style")); }

void DmgVisibleInstanceHandle::setWidth(double dWidth) { setFieldDouble("width", dWidth); }

double DmgVisibleInstanceHandle::getWidth() const { return getFieldDouble("width"); }

void DmgVisibleInstanceHandle::setStyleFactor(double dFactor) { setFieldDouble("styleFactor", dFactor); }

double DmgVisibleInstanceHandle::getStyleFactor() const { return getFieldDouble("styleFactor"); }

void DmgVisibleInstanceHandle::setInvisible(bool bInvisible) { setFieldBool("invisible", bInvisible); }

// Asks whether the field is there, not what it holds, so a stored pattern style of 0 counts as
// filled too.
bool DmgVisibleInstanceHandle::isFilled() const { return hasField("fill"); }

// ---------------------------------------------------------------- DmgBaseTextHandle.h

void DmgBaseTextHandle::setLocation(const EPoint& p) { setFieldPoint("location", p); }

EPoint DmgBaseTextHandle::getLocation() const { return getFieldPoint("location"); }

void DmgBaseTextHandle::setRotation(double dRadians) { setFieldDouble("rotation", dRadians); }

double DmgBaseTextHandle::getRotation() const { return getFieldDouble("rotation"); }

void DmgBaseTextHandle::setTextHeight(double dHeight) { setFieldDouble("height", dHeight); }

double DmgBaseTextHandle::getTextHeight() const { return getFieldDouble("height"); }

void DmgBaseTextHandle::setAttachment(int iAttachment) { setFieldInt("attachment", iAttachment); }

// An attachment that was not set reads as 1, the same fallback the dimension text uses for its
// justification.
int DmgBaseTextHandle::getAttachment() const { return static_cast<int>(getFieldInt("attachment", 1)); }

void DmgBaseTextHandle::setTextBox(bool bTextBox) { setFieldBool("textBox", bTextBox); }

bool DmgBaseTextHandle::getTextBox() const { return getFieldBool("textBox"); }

// Width and height travel as X and Y of one point field. It is a size, not a position, so move
// leaves it alone.
void DmgBaseTextHandle::setBox(double dWidth, double dHeight) { setFieldPoint("box", EPoint(dWidth, dHeight)); }

EPoint DmgBaseTextHandle::getBox() const { return getFieldPoint("box"); }

void DmgBaseTextHandle::setLanguageMode(int iMode) { setFieldInt("languageMode", iMode); }

int DmgBaseTextHandle::getLanguageMode() const { return static_cast<int>(getFieldInt("languageMode")); }

// ---------------------------------------------------------------- DmgRectangleHandle.h

void DmgRectangleHandle::setArea(const EPoint& a, const EPoint& b) { setFieldPoints("area", {a, b}); }

// The corners come back in the order they were given to setArea; they are not sorted into lower
// left and upper right.
std::vector<EPoint> DmgRectangleHandle::getArea() const { return getFieldPoints("area"); }

// ---------------------------------------------------------------- DmgBaseReferenceHandle.h

void DmgBaseReferenceHandle::setLocation(const EPoint& p) { setFieldPoint("location", p); }

EPoint DmgBaseReferenceHandle::getLocation() const { return getFieldPoint("location"); }

// Kept apart from "location", which is the field that move shifts and getBoundingBox reads.
void DmgBaseReferenceHandle::setInsertionPoint(const EPoint& p) { setFieldPoint("insertionPoint", p); }

// ---------------------------------------------------------------- DmgPolyLineHandle.h

std::vector<EPoint> DmgPolyLineHandle::getPoints() const { return getFieldPoints("points"); }

// Closing is a flag; the first point is not repeated at the end of the stored list.
void DmgPolyLineHandle::setClosed(bool bClosed) { setFieldBool("closed", bClosed); }

bool DmgPolyLineHandle::isClosed() const { return getFieldBool("closed"); }

// ---------------------------------------------------------------- DmgShieldingHandle.h

void DmgShieldingHandle::setArea(const EPoint& a, const EPoint& b) { setFieldPoints("area", {a, b}); }

// The field has the same name as that of a rectangle, so getBoundingBox and move cover shieldings
// without a case of their own.
std::vector<EPoint> DmgShieldingHandle::getArea() const { return getFieldPoints("area"); }

// ---------------------------------------------------------------- DmgInstanceHandle.h

void DmgInstanceHandle::setVisibilityFlag(bool bVisible) { setFieldBool("visible", bVisible); }

// An object counts as visible until the flag is stored as false.
// DmgVisibleInstanceHandle::setInvisible writes a separate field, "invisible", which is not read
// here.
bool DmgInstanceHandle::getVisibilityFlag() const { return getFieldBool("visible", true); }
