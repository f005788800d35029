#pragma once
// Compares terminal directions (1 up, 2 right, 4 down, 8 left) of two variants of a symbol,
// the second drawn turned by an angle against the first. A quarter turn counter-clockwise
// takes right to up, up to left, left to down and down to right.

class DMTerminalDirectionCompare {
public:
    explicit DMTerminalDirectionCompare(double dAngle = 0.0) : m_dAngle(dAngle) {}

    // The base direction, turned by the comparer's angle, is the other direction.
    bool isEqual(char cBaseDirection, char cOtherDirection) const;
    // The second direction is the first turned by a half turn (the comparer's angle is not used).
    bool isOpposite(char cFirst, char cSecond) const;

    // A direction turned counter-clockwise by a number of quarter turns; other values stay.
    static char turn(char cDirection, int iQuarterTurns);
    // The number of quarter turns (0 to 3) nearest to an angle in radians.
    static int quarterTurns(double dAngle);

private:
    double m_dAngle;
};
