#pragma once
// Texts: the common base of free texts, placeholder texts, hyperlinks and property texts.
#include <corekit/EMultiLangString.h>
#include <drawmodel/DmgTextInfo.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgBaseTextHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgBaseTextHandle() = default;
    static const char* q7ClassName() { return "DmgBaseText"; }

    void setLocation(const EPoint& p) { setFieldPoint("location", p); }
    EPoint getLocation() const { return getFieldPoint("location"); }
    void setRotation(double dRadians) { setFieldDouble("rotation", dRadians); }
    double getRotation() const { return getFieldDouble("rotation"); }
    void setTextHeight(double dHeight) { setFieldDouble("height", dHeight); }
    double getTextHeight() const { return getFieldDouble("height"); }
    // Attachment (justification) 1 to 12; 1 when never set.
    void setAttachment(int iAttachment) { setFieldInt("attachment", iAttachment); }
    int getAttachment() const { return static_cast<int>(getFieldInt("attachment", 1)); }
    void setJustification(int iJustification) { setAttachment(iJustification); }
    // The text information (height, angle, colour, attribute bits, attachment) as one value.
    DmgTextInfo getTextInfo() const;
    void setTextInfo(const DmgTextInfo& info);
    void setTextBox(bool bTextBox) { setFieldBool("textBox", bTextBox); }
    bool getTextBox() const { return getFieldBool("textBox"); }
    // Size of a box text in millimetres: "box" [width, height].
    void setBox(double dWidth, double dHeight) { setFieldPoint("box", EPoint(dWidth, dHeight)); }
    EPoint getBox() const { return getFieldPoint("box"); }
    // How the text shows its languages (0 when never set): "languageMode".
    void setLanguageMode(int iMode) { setFieldInt("languageMode", iMode); }
    int getLanguageMode() const { return static_cast<int>(getFieldInt("languageMode")); }
};
