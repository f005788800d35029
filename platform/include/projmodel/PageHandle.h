#pragma once
// Pages, forms and frames: the graphical documents of a project.
#include <drawmodel/DmgDocumentHandle.h>

class EPropertyList;

class PageHandle : public DmgDocumentHandle {
public:
    using DmgDocumentHandle::DmgDocumentHandle;
    PageHandle() = default;
    static const char* q7ClassName() { return "DMPage"; }

    void setPageType(char cType) { setFieldInt("pageType", cType); }
    char getPageType() const { return static_cast<char>(getFieldInt("pageType")); }

    // The page name: its name elements (element id -> text) in their order, written as
    // "name" [[id, text], ...] in the database file.
    void setName(const EPropertyList& name);
    EPropertyList getName() const;
    // The identifying name: the texts of the name elements joined in their order.
    void getIdentifiingName(EString& text) const;
    // Creation and change information of the page: recorded as "changeInfo" [created, changed].
    void setChangeInfo(bool bCreated, bool bChanged);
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

    // The form's element list: the objects it holds directly, in their order (index from 0);
    // an invalid handle for an index out of range.
    int getElementCount() const;
    DMHandleBase getElement(int index) const;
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

    // Whether the frame's paths run as a ladder ("ladderDirection"; true when never set).
    bool getLadderDirection() const { return getFieldBool("ladderDirection", true); }
    void setLadderDirection(bool bLadder) { setFieldBool("ladderDirection", bLadder); }
};
