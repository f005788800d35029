#pragma once

class DmgBaseTextHandle;
class DmgTextInfo;
class ZefEntry;

// Old text attributes (angle, justification, size, layer, visibility, text box)
// and their conversion into host text values. A plain value.
class ZefTextAttributes {
public:
    ZefTextAttributes() = default;
    ZefTextAttributes(const ZefTextAttributes&) = default;
    ZefTextAttributes& operator=(const ZefTextAttributes&) = default;

    void setAngle(int iAngle) { m_iAngle = iAngle; }
    int getAngle() const { return m_iAngle; }
    void setJustification(int iJustification) { m_iJustification = iJustification; }
    int getJustification() const { return m_iJustification; }
    // A negative size means a hidden text of the absolute size; 0 means the
    // height is taken from the layer.
    void setTextSize(signed char cSize);
    int getTextSize() const { return m_iSize; }
    void setHidden(bool bHidden) { m_bHidden = bHidden; }
    bool isHidden() const { return m_bHidden; }
    bool setSizeByLayer(bool bByLayer) { return m_bSizeByLayer = bByLayer; }
    bool isSizeByLayer() const { return m_bSizeByLayer; }
    void setLayer(short sLayer) { m_sLayer = sLayer; }
    short getLayer() const { return m_sLayer; }
    void setUseTextBox(bool bUse) { m_bUseTextBox = bUse; }
    // Record 28 on a text of its own (a free text, the definition text of a strip or plug):
    // read as the position of a property text, only its size counts. A size given (a fifth
    // value that is not empty) makes the text take its height from the layer, and the size
    // -128 hides it; without one the text keeps what its own record said.
    void takeSizeOfPositionRecord(ZefEntry& record);

    // Host attachment of the justification code.
    int getQ7Justification() const;
    // Turn an old code 0..2 into 30+j, 20+j or 10+j; any other code is reported
    // as an internal check and left as it is.
    void shiftJustificationBy30();
    void shiftJustificationBy20();
    void shiftJustificationBy10();

    // Text height and character width (mm) of an old size index (frame/ZefTextSizeTable.h).
    static double sizeToTextHeight(int iSize);
    static double sizeToCharWidth(int iSize);
    double getTextHeight() const { return sizeToTextHeight(m_iSize); }
    double getCharWidth() const { return sizeToCharWidth(m_iSize); }
    double getAngleInRadians() const;

    // The height handed to the host for a scale: a scale other than 0 and 1
    // scales the table height; otherwise "by layer" when both the size-by-layer
    // flag and bHeightByLayerAllowed are set, else the table height.
    double getHostTextHeight(double dScale, bool bHeightByLayerAllowed) const;

    void applyTo(DmgBaseTextHandle& hText, double dScale, bool bHeightByLayerAllowed) const;
    void applyToTextInfo(DmgTextInfo& info, double dScale, bool bHeightByLayerAllowed) const;

private:
    void shiftJustification(int iBase);

    int m_iAngle = 0;
    int m_iJustification = 0;
    int m_iSize = 0;
    bool m_bSizeByLayer = false;
    bool m_bHidden = false;
    short m_sLayer = 100;
    bool m_bUseTextBox = false;
};
