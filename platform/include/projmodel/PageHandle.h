#pragma once
// Pages, forms and frames: the graphical documents of a project.
#include <drawmodel/DmgDocumentHandle.h>

class PageHandle : public DmgDocumentHandle {
public:
    using DmgDocumentHandle::DmgDocumentHandle;
    PageHandle() = default;
    static const char* q7ClassName() { return "DMPage"; }

    void setPageType(char cType) { setFieldInt("pageType", cType); }
    char getPageType() const { return static_cast<char>(getFieldInt("pageType")); }
};

class DMPage {
public:
    static PageHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};

class FormBaseHandle : public DmgDocumentHandle {
public:
    using DmgDocumentHandle::DmgDocumentHandle;
    FormBaseHandle() = default;
    static const char* q7ClassName() { return "DMFormBase"; }
};

class FormHandle : public FormBaseHandle {
public:
    using FormBaseHandle::FormBaseHandle;
    FormHandle() = default;
    static const char* q7ClassName() { return "DMForm"; }
};

class FrameHandle : public FormBaseHandle {
public:
    using FormBaseHandle::FormBaseHandle;
    FrameHandle() = default;
    static const char* q7ClassName() { return "DMFrame"; }
};
