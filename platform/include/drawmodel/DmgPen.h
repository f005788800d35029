/*
 * Carries a line's look as a plain value, copied into holders such as DmgDimensionSetting; the
 * setters store what they get without a range check.
 */
#pragma once
// Line attributes as one value: colour, style, width, style factor and line end type.
class DmgPen {
public:
    DmgPen() = default;
    // The style factor is narrowed to float, so 0.1 reads back as about 0.100000001 and no longer
    // equals the double 0.1.
    DmgPen(short sColor, short sStyle, double dWidth, double dStyleFactor, unsigned char cEndType)
        : m_sColorId(sColor), m_sStyleId(sStyle), m_dWidth(dWidth), m_fStyleFactor(static_cast<float>(dStyleFactor)),
          m_cLineEndType(cEndType)
    {}

    void setColorId(short s) { m_sColorId = s; }
    short getColorId() const { return m_sColorId; }
    void setStyleId(short s) { m_sStyleId = s; }
    short getStyleId() const { return m_sStyleId; }
    void setWidth(double d) { m_dWidth = d; }
    double getWidth() const { return m_dWidth; }
    void setStyleFactor(float f) { m_fStyleFactor = f; }
    float getStyleFactor() const { return m_fStyleFactor; }
    void setLineEndType(unsigned char c) { m_cLineEndType = c; }
    unsigned char getLineEndType() const { return m_cLineEndType; }

private:
    // A default-made pen holds -16002 in four fields, so getWidth() can answer a negative number.
    short m_sColorId = -16002;
    short m_sStyleId = -16002;
    double m_dWidth = -16002.0;
    float m_fStyleFactor = -16002.0f;
    unsigned char m_cLineEndType = 0;
};
