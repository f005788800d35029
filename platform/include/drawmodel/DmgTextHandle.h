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

    // A copy of the text (of its own class, a placeholder text stays one) with its properties
    // and fields in the given database, owned by nothing and in no document; transient copies
    // are not written to the database file. Invalid when the text is invalid or the copy
    // cannot be made.
    DmgTextHandle copyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const;
};

class DmgText {
public:
    static DmgTextHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgTextHandle createEmbedded(const DmgInstanceHandle& hOwner);
};
