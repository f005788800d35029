#pragma once
// Group references: a form placed on a page (a mounting-plate layout, a report form).
#include <drawmodel/DmgBaseReferenceHandle.h>

class DMGroupReferenceHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    DMGroupReferenceHandle() = default;
    static const char* q7ClassName() { return "DMGroupReference"; }

    // "documentationType" and "formName" in the database file.
    void setDocumentationType(unsigned char cType) { setFieldInt("documentationType", cType); }
    unsigned char getDocumentationType() const { return static_cast<unsigned char>(getFieldInt("documentationType")); }
    void setFormName(const EString& name) { setFieldText("formName", name); }
    EString getFormName() const { return getFieldText("formName"); }
};

class DMGroupReference {
public:
    static DMGroupReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
