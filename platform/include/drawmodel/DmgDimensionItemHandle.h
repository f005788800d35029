#pragma once
// One measure of a dimension group: the stretch between two neighbouring points with its
// measure text.
#include <corekit/EMultiLangString.h>
#include <drawmodel/DmgTextInfo.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgDimensionItemHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgDimensionItemHandle() = default;
    static const char* q7ClassName() { return "DmgDimensionItem"; }

    // Written as "textAlignment", "textInfo", "textPosition" and "text" in the database file.
    void setTextAlignment(int iAlignment) { setFieldInt("textAlignment", iAlignment); }
    int getTextAlignment() const { return static_cast<int>(getFieldInt("textAlignment")); }
    void setTextInfoDimensionText(const DmgTextInfo& info);
    DmgTextInfo getTextInfoDimensionText() const;
    void setDimensionTextPosition(const EPoint& p) { setFieldPoint("textPosition", p); }
    EPoint getDimensionTextPosition() const { return getFieldPoint("textPosition"); }
    void setDimensionText(const EString& text) { setFieldText("text", text); }
    EString getDimensionText() const { return getFieldText("text"); }
};

// The host's name for the operations every dimension item offers.
typedef DmgDimensionItemHandle DmgBaseDimensionItem;
