/*
 * Keeps an axis-parallel rectangle as its lowest and highest corner, with a flag that tells
 * whether it holds anything yet. span puts the corners in order, and the methods that could mix
 * them up go through it. While the flag is off, scaling, moving and growing do nothing and
 * contains answers false.
 */
#include <corekit/ERectangle.h>

#include <algorithm>

void ERectangle::span(const EPoint& a, const EPoint& b)
{
    m_min = EPoint(std::min(a.getX(), b.getX()), std::min(a.getY(), b.getY()));
    m_max = EPoint(std::max(a.getX(), b.getX()), std::max(a.getY(), b.getY()));
    m_valid = true;
}

void ERectangle::include(const EPoint& p)
{
    if (!m_valid) {
        // The first point makes a rectangle of no width and height, which later points extend.
        span(p, p);
        return;
    }
    span(EPoint(std::min(m_min.getX(), p.getX()), std::min(m_min.getY(), p.getY())),
         EPoint(std::max(m_max.getX(), p.getX()), std::max(m_max.getY(), p.getY())));
}

void ERectangle::include(const ERectangle& r)
{
    if (!r.m_valid)
        return;
    include(r.m_min);
    include(r.m_max);
}

EPoint ERectangle::getCenter() const
{
    return EPoint((m_min.getX() + m_max.getX()) / 2.0, (m_min.getY() + m_max.getY()) / 2.0);
}

ERectangle& ERectangle::scale(double factor)
{
    // Scales about the origin. A negative factor swaps the corners: (1, 1) and (2, 3) times -1
    // give (-1, -1) and (-2, -3), and span makes (-2, -3) the lowest again.
    if (m_valid)
        span(m_min * factor, m_max * factor);
    return *this;
}

ERectangle& ERectangle::move(const EPoint& offset)
{
    if (m_valid) {
        m_min += offset;
        m_max += offset;
    }
    return *this;
}

ERectangle& ERectangle::growY(double below, double above)
{
    if (m_valid)
        span(EPoint(m_min.getX(), m_min.getY() - below), EPoint(m_max.getX(), m_max.getY() + above));
    return *this;
}

bool ERectangle::contains(const EPoint& p) const
{
    // The border belongs to the rectangle.
    return m_valid && p.getX() >= m_min.getX() && p.getX() <= m_max.getX() && p.getY() >= m_min.getY() &&
           p.getY() <= m_max.getY();
}

bool ERectangle::contains(const ERectangle& r) const { return r.m_valid && contains(r.m_min) && contains(r.m_max); }
