#pragma once

class ConnectionHandle;
class DmgVisibleInstanceHandle;
class ZefEntry;
class SymbolReferenceHandle;
class DmgPen;

// Line attributes of old drawing records (line type, pen, pattern, width, line
// end, layer, visibility) and their conversion into host values. A plain value.
class ZefGraphicalAttributes {
public:
    // The host value that means "take this from the layer".
    static constexpr short BY_LAYER = -16002;

    ZefGraphicalAttributes() = default;
    ZefGraphicalAttributes(const ZefGraphicalAttributes&) = default;
    ZefGraphicalAttributes& operator=(const ZefGraphicalAttributes&) = default;

    // A negative line type stores its absolute value and makes the line
    // invisible; any other value is stored and makes the line visible.
    void setLineType(int iLineType);
    int getLineType() const { return m_iLineType; }
    void setPenId(int iPen) { m_iPenId = iPen; }
    int getPenId() const { return m_iPenId; }
    void setPatternLength(int iLength) { m_iPatternLength = iLength; }
    int getPatternLength() const { return m_iPatternLength; }
    void setLineWidth(int iWidth) { m_iLineWidth = iWidth; }
    int getV5LineWidth() const { return m_iLineWidth; }
    void setLineEndType(int iType) { m_iLineEndType = iType; }
    int getV5LineEndType() const { return m_iLineEndType; }
    void setVisibilityFlag(bool bVisible) { m_bVisible = bVisible; }
    bool getVisibilityFlag() const { return m_bVisible; }
    void setLayer(short sLayer) { m_sLayer = sLayer; }
    short getLayer() const { return m_sLayer; }

    // Sets the three by-layer flags (style, width, pattern) to one value.
    void setByLayerFlags(bool bByLayer);
    bool isStyleByLayer() const { return m_bStyleByLayer; }
    bool isWidthByLayer() const { return m_bWidthByLayer; }
    bool isPatternByLayer() const { return m_bPatternByLayer; }

    // Reads a line record of the old drawing (old lines, dimensions, cables, shields): the end
    // point relative to the start (fields 0 and 1, old units), line type, pen, pattern length
    // and line width (fields 2 to 5); a missing value reads as 0.
    void readLineRecord(const ZefEntry& entry, int& iEndX, int& iEndY);

    // Line type 7 with pen 0: the default of an old drawing.
    bool isDefault() const { return m_iLineType == 7 && m_iPenId == 0; }

    // Host line style, line width (mm), style factor and pattern factor;
    // BY_LAYER wherever the layer decides.
    short getStyleId() const;
    double getLineWidth() const;
    double getStyleFactor() const;
    double getPatternFactor() const;
    unsigned char getHostLineEndType() const { return static_cast<unsigned char>(m_iLineEndType); }

    // Writes layer, colour (by layer), style, width, style factor, end type and
    // visibility to a host graphic.
    void applyTo(DmgVisibleInstanceHandle& hInstance) const;
    // The same for the graphic that a symbol placement draws; nothing when it has none.
    void applyTo(SymbolReferenceHandle& hReference) const;
    // Colour, style, width, style factor and end type of a pen; layer and
    // visibility are not written.
    void applyTo(DmgPen& pen) const;
    // Colour (by layer), style, width and style factor of a connection, as the texts of its
    // properties 31005, 31015, 31016 and 31018, through the host's connection tools.
    void applyTo(ConnectionHandle& hConnection) const;

    // Takes over the values of another object (line type with its sign rule,
    // pen, pattern, width, end type, layer, visibility); the three by-layer
    // flags stay as they are.
    void takeOverValues(const ZefGraphicalAttributes& other);

private:
    short m_sLayer = 0;
    bool m_bStyleByLayer = false;
    bool m_bWidthByLayer = false;
    bool m_bPatternByLayer = false;
    int m_iLineType = 0;
    int m_iPenId = 0;
    int m_iPatternLength = 0;
    int m_iLineWidth = 0;
    int m_iLineEndType = 0;
    bool m_bVisible = true;
};
