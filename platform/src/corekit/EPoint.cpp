/*
 * Turns a point about the origin, in place and by radians, from the x axis towards the y axis for
 * a positive angle; multiples of a quarter turn are exact.
 */
#include <corekit/EPoint.h>

#include <cmath>

EPoint& EPoint::rotate(double angle)
{
    const double quarter = M_PI / 2.0;
    const double turns = angle / quarter;
    const double nearest = std::round(turns);
    // The cosine of M_PI / 2 is about 6e-17 and not 0, so near a quarter turn the coordinates are
    // swapped instead of calculated.
    if (std::fabs(angle - nearest * quarter) <= 1e-9) {
        // The remainder keeps the sign: one quarter back gives -1, and adding 4 makes it 3, the
        // same position.
        long q = static_cast<long>(nearest) % 4;
        if (q < 0)
            q += 4;
        const double x = m_x, y = m_y;
        switch (q) {
        case 1:
            m_x = -y, m_y = x;
            break;
        case 2:
            m_x = -x, m_y = -y;
            break;
        case 3:
            m_x = y, m_y = -x;
            break;
        default:
            break;
        }
        // No negative zero from exact turns: (0, 1) turned twice is (0, -1), not (-0, -1).
        if (m_x == 0.0)
            m_x = 0.0;
        if (m_y == 0.0)
            m_y = 0.0;
        return *this;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = m_x * c - m_y * s;
    const double y = m_x * s + m_y * c;
    // Stored only now, since y also needs the old m_x.
    m_x = x;
    m_y = y;
    return *this;
}
