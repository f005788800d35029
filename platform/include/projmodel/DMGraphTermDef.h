#pragma once
// A graphical terminal definition of a symbol variant: the terminal's index in the variant,
// its position (millimetres, relative to the symbol origin) and its direction (1 up, 2 right,
// 4 down, 8 left).
#include <corekit/EPoint.h>

class DMGraphTermDef {
public:
    DMGraphTermDef() = default;
    DMGraphTermDef(int iTerminalIdx, const EPoint& position, char cDirection)
        : m_iTerminalIdx(iTerminalIdx), m_position(position), m_cDirection(cDirection)
    {}

    int getTerminalIdx() const { return m_iTerminalIdx; }
    void setTerminalIdx(int i) { m_iTerminalIdx = i; }
    const EPoint& getTerminalPos() const { return m_position; }
    void setTerminalPos(const EPoint& p) { m_position = p; }
    char getDirection() const { return m_cDirection; }
    void setDirection(char c) { m_cDirection = c; }
    double getX() const { return m_position.getX(); }
    double getY() const { return m_position.getY(); }

    bool operator==(const DMGraphTermDef& o) const
    {
        return m_iTerminalIdx == o.m_iTerminalIdx && m_position == o.m_position && m_cDirection == o.m_cDirection;
    }
    bool operator!=(const DMGraphTermDef& o) const { return !(*this == o); }

private:
    int m_iTerminalIdx = 0;
    EPoint m_position;
    char m_cDirection = 0;
};
