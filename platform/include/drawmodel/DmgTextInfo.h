/*
 * Holds text settings as a copyable value whose setters store what they get without range checks;
 * only the constructor can set the reserved number.
 */
#pragma once
// The attributes of a text as one value: height, angle, colour, attribute bits, justification.
class DmgTextInfo {
public:
    DmgTextInfo() = default;
    DmgTextInfo(double dHeight, double dAngle, int iReserved, short sColor, unsigned uAttributes, int iJustification)
        : m_dHeight(dHeight), m_dAngle(dAngle), m_iReserved(iReserved), m_sColorId(sColor), m_uAttributes(uAttributes),
          m_iJustification(iJustification)
    {}

    void setTextHeight(double d) { m_dHeight = d; }
    double getTextHeight() const { return m_dHeight; }
    void setAngle(double d) { m_dAngle = d; }
    double getAngle() const { return m_dAngle; }
    void setColorId(short s) { m_sColorId = s; }
    short getColorId() const { return m_sColorId; }
    // Sets one attribute bit (or bits) in addition to those already set.
    void setAttribute(unsigned uBits) { m_uAttributes |= uBits; }
    // Replaces the whole mask, so bits can be cleared here: from 5, setAttribute(2) gives 7 but
    // setAttributes(2) gives 2.
    void setAttributes(unsigned uBits) { m_uAttributes = uBits; }
    unsigned getAttributes() const { return m_uAttributes; }
    void setJustification(int i) { m_iJustification = i; }
    int getJustification() const { return m_iJustification; }
    int getReserved() const { return m_iReserved; }

    // Ignores m_iReserved, so values differing only there are equal; doubles are compared exactly,
    // without a tolerance.
    bool operator==(const DmgTextInfo& o) const
    {
        return m_dHeight == o.m_dHeight && m_dAngle == o.m_dAngle && m_sColorId == o.m_sColorId &&
               m_uAttributes == o.m_uAttributes && m_iJustification == o.m_iJustification;
    }

private:
    // Not a usable size: getTextHeight() returns this negative number unchanged until a height is
    // set.
    double m_dHeight = -16002.0;
    double m_dAngle = 0.0;
    int m_iReserved = 0;
    short m_sColorId = -16002;
    unsigned m_uAttributes = 0;
    int m_iJustification = 1;
};
