#pragma once
// The insertion point of a form: where the host starts to place what it generates on the
// form's pages ("useFollowingPage", "evaluationType" and "location" in the database file).
#include <drawmodel/DmgInstanceHandle.h>

class FormInsertionPointHandle : public DmgInstanceHandle {
public:
    using DmgInstanceHandle::DmgInstanceHandle;
    FormInsertionPointHandle() = default;
    static const char* q7ClassName() { return "DMFormInsertionPoint"; }

    // Whether the generated output continues on the pages that follow (false unless set).
    void setUseFollowingPage(bool bUse) { setFieldBool("useFollowingPage", bUse); }
    bool getUseFollowingPage() const { return getFieldBool("useFollowingPage"); }
    // The kind of evaluation the point receives (the host's code, kept as given).
    void setEvaluationType(int iType) { setFieldInt("evaluationType", iType); }
    int getEvaluationType() const { return static_cast<int>(getFieldInt("evaluationType")); }
    void setLocation(const EPoint& p) { setFieldPoint("location", p); }
    EPoint getLocation() const { return getFieldPoint("location"); }
};

class DMFormInsertionPoint {
public:
    static FormInsertionPointHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
