#pragma once
// A point or offset in millimetres; y grows upwards. Comparison is exact.

class EPoint {
public:
    EPoint() = default;
    EPoint(double x, double y) : m_x(x), m_y(y) {}

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void set(double x, double y) { m_x = x, m_y = y; }
    bool isNull() const { return m_x == 0.0 && m_y == 0.0; }

    // Turns the point counter-clockwise about the origin by angle radians. Quarter turns
    // (within 1e-9 of a multiple of pi/2) are exact, so that turned positions compare equal.
    EPoint& rotate(double angle);
    EPoint rotated(double angle) const { return EPoint(*this).rotate(angle); }

    EPoint& operator+=(const EPoint& o)
    {
        m_x += o.m_x, m_y += o.m_y;
        return *this;
    }
    EPoint& operator-=(const EPoint& o)
    {
        m_x -= o.m_x, m_y -= o.m_y;
        return *this;
    }
    EPoint& operator*=(double f)
    {
        m_x *= f, m_y *= f;
        return *this;
    }
    friend EPoint operator+(EPoint a, const EPoint& b) { return a += b; }
    friend EPoint operator-(EPoint a, const EPoint& b) { return a -= b; }
    friend EPoint operator*(EPoint a, double f) { return a *= f; }
    EPoint operator-() const { return EPoint(-m_x, -m_y); }
    bool operator==(const EPoint& o) const { return m_x == o.m_x && m_y == o.m_y; }
    bool operator!=(const EPoint& o) const { return !(*this == o); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};
