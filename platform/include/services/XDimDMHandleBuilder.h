#pragma once
// The host interface "IXDimDMHandleBuilder": builds a dimension group from a row of points.
// The stand-in makes the group in the database of the given group and adds it there; it gets
// one item per pair of neighbouring points unless a test asks for another count.
#include <appshell/IAfInterface.h>
#include <corekit/EPoint.h>

#include <vector>

class DmgDimensionGroupHandle;
class DmgDimensionSetting;
class DmgGroupHandle;

class IXDimDMHandleBuilder : public IAfInterface {
public:
    ~IXDimDMHandleBuilder() override = default;

    // A chain of measures, each from the end of the one before.
    virtual bool buildChainDimension(DmgGroupHandle& group, const DmgDimensionSetting& setting, short sLayer,
                                     const std::vector<EPoint>& points, const EPoint& basePoint,
                                     unsigned short usDirection, DmgDimensionGroupHandle& result) = 0;
    // Measures that all start at the first point.
    virtual bool buildDimension(DmgGroupHandle& group, const DmgDimensionSetting& setting, short sLayer,
                                const std::vector<EPoint>& points, const EPoint& basePoint, unsigned short usDirection,
                                DmgDimensionGroupHandle& result) = 0;
};

// What the stand-in's builders were asked, and the switch tests use on them.
class XDimDMHandleBuilderState {
public:
    struct Call {
        bool chain = false;
        short layer = 0;
        std::vector<EPoint> points;
        EPoint basePoint;
        unsigned short direction = 0;
    };
    static const std::vector<Call>& calls();
    // The next groups get this many items (-1, the default: one per pair of points).
    static void setItemCount(int count);
    // No calls, default item count.
    static void reset();
};
