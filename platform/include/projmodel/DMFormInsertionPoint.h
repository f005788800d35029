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
    void setUseFollowingPage(bool bUse);
    bool getUseFollowingPage() const;
    // The kind of evaluation the point receives (the host's code, kept as given).
    void setEvaluationType(int iType);
    int getEvaluationType() const;
    void setLocation(const EPoint& p);
    EPoint getLocation() const;
};

class DMFormInsertionPoint {
public:
    static FormInsertionPointHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
