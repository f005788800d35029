/*
 * Creates frames from their column widths, row heights, origin and flags, and reads that layout
 * back. The number lists pass through toArray and fromArray on their way into and out of JSON
 * fields, and the frame area is kept as two corner points.
 */
#include <projmodel/DMFrame.h>

#include <objhandles/Q7HandleFields.h>

namespace {

// Deriving from FrameHandle lets make call createObject and q7ClassName as its own members.
class Factory : public FrameHandle {
public:
    static FrameHandle make(unsigned long db)
    {
        return FrameHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};

nlohmann::json toArray(const std::vector<double>& values)
{
    nlohmann::json array = nlohmann::json::array();
    for (double v : values)
        array.push_back(v);
    return array;
}

std::vector<double> fromArray(const nlohmann::json& array)
{
    std::vector<double> values;
    // Entries that are not numbers are left out and later ones move up: [10, "x", 20] gives 10,
    // 20. A field that is no array gives an empty list.
    if (array.is_array())
        for (const auto& v : array)
            if (v.is_number())
                values.push_back(v.get<double>());
    return values;
}

} // namespace

FrameHandle DMFrame::create(unsigned long ulDatabaseId, const std::vector<double>& columnWidths,
                            const std::vector<double>& rowHeights, const EPoint& origin, bool ladderDirection,
                            bool bFlag2, bool bFlag3, const std::vector<double>& extra, bool bFlag5, long)
{
    FrameHandle frame = Factory::make(ulDatabaseId);
    // Nothing is written to a frame that could not be created; the caller has to test the returned
    // handle.
    if (!frame.isValid())
        return frame;
    Q7HandleFields fields(frame);
    fields.setField("columnWidths", toArray(columnWidths));
    fields.setField("rowHeights", toArray(rowHeights));
    fields.setFieldPoint("origin", origin);
    frame.setLadderDirection(ladderDirection);
    fields.setField("extra", toArray(extra));
    // The flags have no names in the store, only places: bFlag2 is 0, bFlag3 is 1 and bFlag5 is 2.
    fields.setField("flags", nlohmann::json::array({bFlag2, bFlag3, bFlag5}));
    return frame;
}

void DMFrame::setFrameArea(const ERectangle& area)
{
    setFieldPoints("frameArea", {area.getLowerLeft(), area.getUpperRight()});
}

ERectangle DMFrame::getFrameArea() const
{
    const std::vector<EPoint> corners = getFieldPoints("frameArea");
    // The corners come in the order setFrameArea wrote them, lower left first. Any other number of
    // points gives the default rectangle.
    return corners.size() == 2 ? ERectangle(corners[0], corners[1]) : ERectangle();
}

std::vector<double> DMFrame::getColumnWidths() const { return fromArray(getField("columnWidths")); }

std::vector<double> DMFrame::getRowHeights() const { return fromArray(getField("rowHeights")); }

EPoint DMFrame::getOrigin() const { return getFieldPoint("origin"); }
