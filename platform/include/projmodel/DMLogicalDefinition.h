#pragma once
// The logical definition of a function: its connection points as the function definition
// describes them (signal type, point type, terminal target, cable connection point). A copy is
// read from the function, changed and written back.
#include <vector>

class DMConnectionPoint {
public:
    // Signal: 0 none, 1 sensor, 2 actor (255 is what a definition answers for mixed signals).
    int getSignal() const { return m_iSignal; }
    void setSignal(int iSignal) { m_iSignal = iSignal; }
    int getType() const { return m_iType; }
    void setType(int iType) { m_iType = iType; }
    bool isTerminalTarget() const { return m_bTerminalTarget; }
    void setTerminalTarget(bool b) { m_bTerminalTarget = b; }
    bool isCableConnectionPoint() const { return m_bCableConnectionPoint; }
    void setCableConnectionPoint(bool b) { m_bCableConnectionPoint = b; }

    bool operator==(const DMConnectionPoint& o) const
    {
        return m_iSignal == o.m_iSignal && m_iType == o.m_iType && m_bTerminalTarget == o.m_bTerminalTarget &&
               m_bCableConnectionPoint == o.m_bCableConnectionPoint;
    }
    bool operator!=(const DMConnectionPoint& o) const { return !(*this == o); }

private:
    int m_iSignal = 0;
    int m_iType = 0;
    bool m_bTerminalTarget = false;
    bool m_bCableConnectionPoint = false;
};

class DMLogicalDefinition {
public:
    DMLogicalDefinition() = default;
    explicit DMLogicalDefinition(int iCount) : m_points(static_cast<size_t>(iCount > 0 ? iCount : 0)) {}

    int getConnPointsCount() const { return static_cast<int>(m_points.size()); }
    // An index outside the definition answers a default point.
    DMConnectionPoint getConnPoint(int i) const
    {
        return i >= 0 && i < getConnPointsCount() ? m_points[static_cast<size_t>(i)] : DMConnectionPoint();
    }
    // An index outside the definition changes nothing.
    void setConnPoint(int i, const DMConnectionPoint& point)
    {
        if (i >= 0 && i < getConnPointsCount())
            m_points[static_cast<size_t>(i)] = point;
    }

    bool operator==(const DMLogicalDefinition& o) const { return m_points == o.m_points; }
    bool operator!=(const DMLogicalDefinition& o) const { return !(*this == o); }

private:
    std::vector<DMConnectionPoint> m_points;
};
