#pragma once
#include <drawmodel/DmgBaseTextHandle.h>

class DmgTextHandle : public DmgBaseTextHandle {
public:
    using DmgBaseTextHandle::DmgBaseTextHandle;
    DmgTextHandle() = default;
    static const char* q7ClassName() { return "DmgText"; }

    // The contents ("text" in the database file: language code -> text).
    void setContents(const EMultiLangString& text);
    EMultiLangString getText() const;
};

class DmgText {
public:
    static DmgTextHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgTextHandle createEmbedded(const DmgInstanceHandle& hOwner);
};
