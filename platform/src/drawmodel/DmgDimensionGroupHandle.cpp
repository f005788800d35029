/*
 * Builds dimension groups with their items as model-store objects and reads them back. build
 * creates the group, writes its points and settings as fields, then creates the items, which the
 * group both owns and lists in its "items" links. The count and the access by index go through
 * those links, not through ownership. build writes no text data; that is left to the setters of
 * the item handle.
 */
#include <drawmodel/DmgDimensionGroupHandle.h>

#include <drawmodel/DmgDimensionItemHandle.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>

#include <algorithm>

namespace {
Q7ClassRegistration s_group("DmgDimensionGroup", "DmgVisibleInstance");
Q7ClassRegistration s_item("DmgDimensionItem", "DmgVisibleInstance");

// Gives one pen as a nested object of plain values; build uses it for the three pens of a setting.
nlohmann::json penJson(const DmgPen& pen)
{
    return {{"color", pen.getColorId()},
            {"style", pen.getStyleId()},
            {"width", pen.getWidth()},
            {"styleFactor", static_cast<double>(pen.getStyleFactor())},
            {"endType", pen.getLineEndType()}};
}

// A dimension item is made through the store directly: only the builder creates items.
class ItemFactory : public DmgDimensionItemHandle {
public:
    // Deriving from the handle class brings createObject and q7ClassName into reach here. The
    // group is passed as owner, so the item belongs to it from the start.
    static DmgDimensionItemHandle make(DbDatabaseId db, const DMHandleBase& owner)
    {
        return DmgDimensionItemHandle(createObject(db, q7ClassName(), owner), 0);
    }
};

class GroupFactory : public DmgDimensionGroupHandle {
public:
    static DmgDimensionGroupHandle make(DbDatabaseId db)
    {
        // No owner is passed, so a new group stands alone until it is put under another object.
        return DmgDimensionGroupHandle(createObject(db, q7ClassName()), 0);
    }
};
}

DmgDimensionItemHandle DmgDimensionGroupHandle::getDimensionItem(int i) const
{
    const std::vector<DbObjectId> items = getFieldLinks("items");
    // With three links the indexes 0 to 2 are served; -1 and 3 give an empty handle.
    if (i < 0 || i >= static_cast<int>(items.size()))
        return DmgDimensionItemHandle();
    return DmgDimensionItemHandle(items[static_cast<size_t>(i)], 0);
}

int DmgDimensionGroupHandle::getDimensionItemCount() const { return static_cast<int>(getFieldLinks("items").size()); }

DmgDimensionGroupHandle DmgDimensionGroupHandle::build(unsigned long ulDatabaseId, const DmgDimensionSetting& setting,
                                                       short sLayer, const std::vector<EPoint>& points,
                                                       const EPoint& basePoint, unsigned short usDirection, bool bChain,
                                                       int iItemCount)
{
    const DbDatabaseId db = static_cast<DbDatabaseId>(ulDatabaseId);
    DmgDimensionGroupHandle group = GroupFactory::make(db);
    // Without a valid group there is nothing to write to, and the caller gets the invalid handle
    // as the sign of failure.
    if (!group.isValid())
        return group;
    group.setLayerId(sLayer);
    group.setFieldPoints("points", points);
    group.setFieldPoint("basePoint", basePoint);
    group.setFieldInt("direction", usDirection);
    group.setFieldBool("chain", bChain);
    // The values are copied into the field, so a later change to the caller's setting does not
    // reach this group.
    group.setField("setting", {{"suppressDimensionLine", setting.isDimensionLineSuppressed()},
                               {"penLeader", penJson(setting.getPenLeader())},
                               {"penDimensionLine", penJson(setting.getPenDimensionLine())},
                               {"penExtensionLine", penJson(setting.getPenExtensionLine())},
                               {"extensionOfExtensionLine", setting.getExtensionOfExtensionLine()},
                               {"unit", setting.getDimensionUnit()},
                               {"textState", setting.getStateDimensionText()},
                               {"precision", setting.getPrecision()}});
    // A count of zero or below gives a group without items.
    for (int i = 0; i < iItemCount; ++i) {
        DmgDimensionItemHandle item = ItemFactory::make(db, group);
        // A failed item ends the loop but not the build: the group is returned with the items
        // linked so far.
        if (!item.isValid())
            break;
        // Item i measures from point i to point i + 1, both clamped to the last point. With three
        // points, item 0 gets points 0 and 1, item 1 gets points 1 and 2, and item 2 gets point 2
        // twice. With no points both indexes are 0, and the check below keeps them from being
        // used.
        const size_t a = std::min(static_cast<size_t>(i), points.empty() ? 0 : points.size() - 1);
        const size_t b = std::min(static_cast<size_t>(i) + 1, points.empty() ? 0 : points.size() - 1);
        if (!points.empty())
            Q7HandleFields(item).setFieldPoints("measure", {points[a], points[b]});
        item.setLayerId(sLayer);
        // Linked last, once its fields are written. Without the link the item would be owned by
        // the group but not counted or found by getDimensionItem.
        group.addFieldLink("items", item);
    }
    return group;
}

void DmgDimensionItemHandle::setTextInfoDimensionText(const DmgTextInfo& info)
{
    setField("textInfo", {{"height", info.getTextHeight()},
                          {"angle", info.getAngle()},
                          {"color", info.getColorId()},
                          {"attributes", info.getAttributes()},
                          {"justification", info.getJustification()}});
}

DmgTextInfo DmgDimensionItemHandle::getTextInfoDimensionText() const
{
    const nlohmann::json v = getField("textInfo");
    DmgTextInfo info;
    // This check must come before the reads below, because value() throws when it is called on
    // anything but an object.
    if (!v.is_object())
        return info;
    info.setTextHeight(v.value("height", -16002.0));
    info.setAngle(v.value("angle", 0.0));
    // value() returns the type of its default, hence the cast to short here and the unsigned 0u
    // below. Each key falls back on its own if it is missing.
    info.setColorId(v.value("color", static_cast<short>(-16002)));
    info.setAttributes(v.value("attributes", 0u));
    info.setJustification(v.value("justification", 1));
    return info;
}

// ---------------------------------------------------------------- DmgDimensionGroupHandle.h

std::vector<EPoint> DmgDimensionGroupHandle::getPoints() const { return getFieldPoints("points"); }

// ---------------------------------------------------------------- DmgDimensionItemHandle.h

void DmgDimensionItemHandle::setTextAlignment(int iAlignment) { setFieldInt("textAlignment", iAlignment); }

int DmgDimensionItemHandle::getTextAlignment() const { return static_cast<int>(getFieldInt("textAlignment")); }

void DmgDimensionItemHandle::setDimensionTextPosition(const EPoint& p) { setFieldPoint("textPosition", p); }

EPoint DmgDimensionItemHandle::getDimensionTextPosition() const { return getFieldPoint("textPosition"); }

void DmgDimensionItemHandle::setDimensionText(const EString& text) { setFieldText("text", text); }

EString DmgDimensionItemHandle::getDimensionText() const { return getFieldText("text"); }
