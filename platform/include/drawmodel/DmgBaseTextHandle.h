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

    void setLocation(const EPoint& p);
    EPoint getLocation() const;
    void setRotation(double dRadians);
    double getRotation() const;
    void setTextHeight(double dHeight);
    double getTextHeight() const;
    // Attachment (justification) 1 to 12; 1 when never set.
    void setAttachment(int iAttachment);
    int getAttachment() const;
    void setJustification(int iJustification) { setAttachment(iJustification); }
    // The text information (height, angle, colour, attribute bits, attachment) as one value.
    DmgTextInfo getTextInfo() const;
    void setTextInfo(const DmgTextInfo& info);
    void setTextBox(bool bTextBox);
    bool getTextBox() const;
    // Size of a box text in millimetres: "box" [width, height].
    void setBox(double dWidth, double dHeight);
    EPoint getBox() const;
    // How the text shows its languages (0 when never set): "languageMode".
    void setLanguageMode(int iMode);
    int getLanguageMode() const;
};
