#pragma once
// How a dimension is drawn: pens of leader, dimension line and extension lines, the
// extension of the extension lines, the unit, the state bits of the measure text and the
// precision. A plain value handed to the dimension builder.
#include <drawmodel/DmgPen.h>

class DmgDimensionSetting {
public:
    void suppressDimensionLine(bool bSuppress) { m_bSuppressDimensionLine = bSuppress; }
    bool isDimensionLineSuppressed() const { return m_bSuppressDimensionLine; }
    void setPenLeader(const DmgPen& pen) { m_penLeader = pen; }
    const DmgPen& getPenLeader() const { return m_penLeader; }
    void setPenDimensionLine(const DmgPen& pen) { m_penDimensionLine = pen; }
    const DmgPen& getPenDimensionLine() const { return m_penDimensionLine; }
    void setPenExtensionLine(const DmgPen& pen) { m_penExtensionLine = pen; }
    const DmgPen& getPenExtensionLine() const { return m_penExtensionLine; }
    void setExtensionOfExtensionLine(double dMillimetres) { m_dExtension = dMillimetres; }
    double getExtensionOfExtensionLine() const { return m_dExtension; }
    void setDimensionUnit(int iUnit) { m_iUnit = iUnit; }
    int getDimensionUnit() const { return m_iUnit; }
    // State bits of the measure text (0 at construction).
    unsigned getStateDimensionText() const { return m_uTextState; }
    void setStateDimensionText(unsigned uState) { m_uTextState = uState; }
    void setPrecision(int iPrecision) { m_iPrecision = iPrecision; }
    int getPrecision() const { return m_iPrecision; }

private:
    bool m_bSuppressDimensionLine = false;
    DmgPen m_penLeader;
    DmgPen m_penDimensionLine;
    DmgPen m_penExtensionLine;
    double m_dExtension = 0.0;
    int m_iUnit = 0;
    unsigned m_uTextState = 0;
    int m_iPrecision = 0;
};
