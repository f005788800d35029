#pragma once
// An axis-aligned rectangle in millimetres, kept with normalised corners (min, max). A
// default-made rectangle is invalid until corners are set; a rectangle spanned by a line has
// no area but still contains the points of its segment.

#include <corekit/EPoint.h>

class ERectangle {
public:
    ERectangle() = default;
    ERectangle(const EPoint& a, const EPoint& b) { span(a, b); }
    ERectangle(double x1, double y1, double x2, double y2) { set(x1, y1, x2, y2); }

    void span(const EPoint& a, const EPoint& b);
    void set(double x1, double y1, double x2, double y2) { span(EPoint(x1, y1), EPoint(x2, y2)); }
    // Widens the rectangle so that it also holds p (an invalid rectangle becomes the point).
    void include(const EPoint& p);
    void include(const ERectangle& r);
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }

    const EPoint& getMin() const { return m_min; }
    const EPoint& getMax() const { return m_max; }
    EPoint getLowerLeft() const { return m_min; }
    EPoint getUpperRight() const { return m_max; }
    EPoint getUpperLeft() const { return EPoint(m_min.getX(), m_max.getY()); }
    EPoint getLowerRight() const { return EPoint(m_max.getX(), m_min.getY()); }
    EPoint getCenter() const;
    double getWidth() const { return m_max.getX() - m_min.getX(); }
    double getHeight() const { return m_max.getY() - m_min.getY(); }

    // Both corners times factor (about the origin).
    ERectangle& scale(double factor);
    ERectangle& move(const EPoint& offset);
    ERectangle& operator+=(const EPoint& offset) { return move(offset); }
    // Lowers the bottom edge by dy below (dy > 0) and raises the top edge by dy above.
    ERectangle& growY(double below, double above);

    // Closed test: edges and corners are inside. An invalid rectangle contains nothing.
    bool contains(const EPoint& p) const;
    bool contains(const ERectangle& r) const;

    bool operator==(const ERectangle& o) const
    {
        return m_valid == o.m_valid && (!m_valid || (m_min == o.m_min && m_max == o.m_max));
    }
    bool operator!=(const ERectangle& o) const { return !(*this == o); }

private:
    EPoint m_min;
    EPoint m_max;
    bool m_valid = false;
};
