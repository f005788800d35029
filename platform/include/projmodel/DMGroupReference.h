#pragma once
// Group references: a form placed on a page (a mounting-plate layout, a report form).
#include <drawmodel/DmgBaseReferenceHandle.h>

class DMGroupReferenceHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    DMGroupReferenceHandle() = default;
    static const char* q7ClassName() { return "DMGroupReference"; }

    // "documentationType" and "formName" in the database file.
    void setDocumentationType(unsigned char cType);
    unsigned char getDocumentationType() const;
    void setFormName(const EString& name);
    EString getFormName() const;
};

class DMGroupReference {
public:
    static DMGroupReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
