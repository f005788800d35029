/*
 * Turns one terminal direction counterclockwise in quarter turns and compares it with another; an
 * angle in radians is rounded to whole quarters first.
 */
#include <projmodel/DMTerminalDirectionCompare.h>

#include <cmath>

char DMTerminalDirectionCompare::turn(char cDirection, int iQuarterTurns)
{
    static const char kCounterClockwise[] = {2, 1, 8, 4}; // right, up, left, down
    for (int i = 0; i < 4; ++i)
        if (kCounterClockwise[i] == cDirection)
            return kCounterClockwise[(i + ((iQuarterTurns % 4) + 4) % 4) % 4];
    // A value outside the four codes comes back unturned.
    return cDirection;
}

int DMTerminalDirectionCompare::quarterTurns(double dAngle)
{
    const double quarters = std::nearbyint(dAngle / (std::acos(-1.0) / 2.0));
    if (!std::isfinite(quarters))
        return 0;
    // Reduced while still a double, so a huge angle cannot overflow the int; -1 quarter becomes 3.
    return static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0));
}

bool DMTerminalDirectionCompare::isEqual(char cBaseDirection, char cOtherDirection) const
{
    return turn(cBaseDirection, quarterTurns(m_dAngle)) == cOtherDirection;
}

bool DMTerminalDirectionCompare::isOpposite(char cFirst, char cSecond) const { return turn(cFirst, 2) == cSecond; }
