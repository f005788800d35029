#pragma once
// Plot frames: the frame drawn around the pages of a project, with its division into columns
// and rows. A frame is a graphical document like a form (DMFormBase); its name is property
// 18000.
//
// In the database file a frame keeps what it was created with: "columnWidths" and
// "rowHeights" (millimetres), "origin" [x, y], "ladderDirection" (the first flag: true when the
// divisions run along the width), "extra" (the list the host keeps beside the rows) and, once
// set, "frameArea" [[x1, y1], [x2, y2]].
#include <corekit/ERectangle.h>
#include <projmodel/PageHandle.h>

#include <vector>

class DMFrame : public FrameHandle {
public:
    DMFrame() = default;
    DMFrame(const DMHandleBase& h) : FrameHandle(handle_cast<FrameHandle>(h)) {}

    // A new frame in the database. The second, third and fifth flags are the host's; they are
    // recorded as "flags" [second, third, fifth].
    static FrameHandle create(unsigned long ulDatabaseId, const std::vector<double>& columnWidths,
                              const std::vector<double>& rowHeights, const EPoint& origin, bool ladderDirection,
                              bool bFlag2, bool bFlag3, const std::vector<double>& extra, bool bFlag5, long lLast);

    // The area of the page the frame covers.
    void setFrameArea(const ERectangle& area);
    ERectangle getFrameArea() const;
    std::vector<double> getColumnWidths() const;
    std::vector<double> getRowHeights() const;
    EPoint getOrigin() const;
};
