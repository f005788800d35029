#pragma once
// Hyperlinks: a text on a drawing that links to a document file.
#include <corekit/EMultiLangString.h>
#include <drawmodel/DmgBaseTextHandle.h>

class DmgHyperlinkHandle : public DmgBaseTextHandle {
public:
    using DmgBaseTextHandle::DmgBaseTextHandle;
    DmgHyperlinkHandle() = default;
    static const char* q7ClassName() { return "DmgHyperlink"; }

    // "hyperlink" in the database file: the linked file, path variables kept as given.
    void setHyperlink(const EString& link);
    EString getHyperlink() const;
    void setComment(const EString& comment);
    EString getComment() const;
    // The shown text ("text": language code -> text).
    void setContents(const EMultiLangString& text);
    EMultiLangString getText() const;

private:
    friend class DmgHyperlink;
    static DmgHyperlinkHandle createNew(unsigned long ulDatabaseId);
};

class DmgHyperlink {
public:
    static DmgHyperlinkHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
