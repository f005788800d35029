// The stand-in's "IXDimDMHandleBuilder".
#include <services/XDimDMHandleBuilder.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/Q7Records.h>
#include <drawmodel/DmgDimensionGroupHandle.h>
#include <drawmodel/DmgGroupHandle.h>

namespace {
// Both kinds of dimension request run through one build function, which differs only in the chain
// flag passed to it. It notes the request in a shared state, then has DmgDimensionGroupHandle
// create the group with an item count that is either configured or derived from the points.
// XDimDMHandleBuilderState sets that count, reads the noted calls and resets both.
struct BuilderState {
    std::vector<XDimDMHandleBuilderState::Call> calls;
    int itemCount = -1;
};

BuilderState& state()
{
    static BuilderState s_state;
    return s_state;
}

bool build(bool bChain, DmgGroupHandle& group, const DmgDimensionSetting& setting, short sLayer,
           const std::vector<EPoint>& points, const EPoint& basePoint, unsigned short usDirection,
           DmgDimensionGroupHandle& result)
{
    XDimDMHandleBuilderState::Call call;
    call.chain = bChain;
    call.layer = sLayer;
    call.points = points;
    call.basePoint = basePoint;
    call.direction = usDirection;
    // Noted before the group is checked, so requests that fail on an invalid group appear in
    // calls() too.
    if (Q7Records::kept())
        state().calls.push_back(call);
    // Clears the caller's handle first, so that a return on an invalid group does not leave an
    // earlier result in it.
    result = DmgDimensionGroupHandle();
    if (!group.isValid())
        return false;
    // A configured count of 0 or more wins, even over the number of points. Otherwise it is the
    // number of gaps between points: 4 points give 3 items, while 1 point or none gives 0, the
    // size test keeping the subtraction from going below zero.
    const int count =
        state().itemCount >= 0 ? state().itemCount : (points.size() > 1 ? static_cast<int>(points.size()) - 1 : 0);
    result = DmgDimensionGroupHandle::build(group.getDatabaseId(), setting, sLayer, points, basePoint, usDirection,
                                            bChain, count);
    return result.isValid();
}
}

class XDimDMHandleBuilder : public IXDimDMHandleBuilder {
public:
    bool buildChainDimension(DmgGroupHandle& group, const DmgDimensionSetting& setting, short sLayer,
                             const std::vector<EPoint>& points, const EPoint& basePoint, unsigned short usDirection,
                             DmgDimensionGroupHandle& result) override
    {
        return build(true, group, setting, sLayer, points, basePoint, usDirection, result);
    }
    bool buildDimension(DmgGroupHandle& group, const DmgDimensionSetting& setting, short sLayer,
                        const std::vector<EPoint>& points, const EPoint& basePoint, unsigned short usDirection,
                        DmgDimensionGroupHandle& result) override
    {
        return build(false, group, setting, sLayer, points, basePoint, usDirection, result);
    }
};

const std::vector<XDimDMHandleBuilderState::Call>& XDimDMHandleBuilderState::calls() { return state().calls; }
// A negative count returns to deriving the number from the points; 0 is a real setting and asks
// for no items.
void XDimDMHandleBuilderState::setItemCount(int count) { state().itemCount = count; }
// Also puts the item count back to -1, so a configured count does not carry over.
void XDimDMHandleBuilderState::reset() { state() = BuilderState(); }

namespace {
AfInterfaceRegistrator s_dimensionBuilder(L"IXDimDMHandleBuilder", 20, &AfBaseClass<XDimDMHandleBuilder>::createObject,
                                          L"Q7Platform", 0L);
}
