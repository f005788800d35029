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
    void setEndType(unsigned char cEndType) { setFieldInt("endType", cEndType); }
    unsigned char getEndType() const { return static_cast<unsigned char>(getFieldInt("endType")); }
    void setColorId(short sColor) { setFieldInt("color", sColor); }
    short getColorId() const { return static_cast<short>(getFieldInt("color")); }
    void setLayerId(short sLayer) { setFieldInt("layer", sLayer); }
    short getLayerId() const { return static_cast<short>(getFieldInt("layer")); }
    void setStyleId(short sStyle) { setFieldInt("style", sStyle); }
    short getStyleId() const { return static_cast<short>(getFieldInt("style")); }
    void setWidth(double dWidth) { setFieldDouble("width", dWidth); }
    double getWidth() const { return getFieldDouble("width"); }
    void setStyleFactor(double dFactor) { setFieldDouble("styleFactor", dFactor); }
    double getStyleFactor() const { return getFieldDouble("styleFactor"); }
    void setInvisible(bool bInvisible) { setFieldBool("invisible", bInvisible); }
    // Fills the area of the graphic with a pattern.
    void fill(const DmgPattern& pattern);
    bool isFilled() const { return hasField("fill"); }
};
