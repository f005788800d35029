#pragma once
// A graphical object with line attributes: layer, colour, line style, line width, style factor,
// line end type and fill. The value -16002 means "taken from the layer" and is stored as given.

#include <drawmodel/DmgInstanceHandle.h>
#include <drawmodel/DmgPattern.h>

class DmgVisibleInstanceHandle : public DmgInstanceHandle {
public:
    using DmgInstanceHandle::DmgInstanceHandle;
    DmgVisibleInstanceHandle() = default;
    static const char* q7ClassName() { return "DmgVisibleInstance"; }

    void setAttributes(short sLayer, short sColor, short sStyle, double dWidth, double dStyleFactor);
    void setEndType(unsigned char cEndType);
    unsigned char getEndType() const;
    void setColorId(short sColor);
    short getColorId() const;
    void setLayerId(short sLayer);
    short getLayerId() const;
    void setStyleId(short sStyle);
    short getStyleId() const;
    void setWidth(double dWidth);
    double getWidth() const;
    void setStyleFactor(double dFactor);
    double getStyleFactor() const;
    void setInvisible(bool bInvisible);
    // Fills the area of the graphic with a pattern.
    void fill(const DmgPattern& pattern);
    bool isFilled() const;
};
