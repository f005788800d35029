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
    void setTextAlignment(int iAlignment);
    int getTextAlignment() const;
    void setTextInfoDimensionText(const DmgTextInfo& info);
    DmgTextInfo getTextInfoDimensionText() const;
    void setDimensionTextPosition(const EPoint& p);
    EPoint getDimensionTextPosition() const;
    void setDimensionText(const EString& text);
    EString getDimensionText() const;
};

// The host's name for the operations every dimension item offers.
typedef DmgDimensionItemHandle DmgBaseDimensionItem;
