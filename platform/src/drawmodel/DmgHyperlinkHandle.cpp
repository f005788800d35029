/*
 * Creates hyperlink objects and keeps their link, comment and text. Link and comment are plain
 * text fields, while the multi-language text is read and written through a DmgTextHandle opened on
 * the same object id.
 */
#include <drawmodel/DmgHyperlinkHandle.h>

#include <drawmodel/DmgTextHandle.h>

void DmgHyperlinkHandle::setContents(const EMultiLangString& text)
{
    // Stored exactly as the contents of a free text.
    DmgTextHandle(getDbObjectId(), 0).setContents(text);
}

EMultiLangString DmgHyperlinkHandle::getText() const { return DmgTextHandle(getDbObjectId(), 0).getText(); }

DmgHyperlinkHandle DmgHyperlinkHandle::createNew(unsigned long ulDatabaseId)
{
    return DmgHyperlinkHandle(createObject(static_cast<DbDatabaseId>(ulDatabaseId), q7ClassName()), 0);
}

// The bool and the long have no effect; the new object has no owner yet.
DmgHyperlinkHandle DmgHyperlink::create(unsigned long ulDatabaseId, bool, long)
{
    return DmgHyperlinkHandle::createNew(ulDatabaseId);
}

// ---------------------------------------------------------------- DmgHyperlinkHandle.h

void DmgHyperlinkHandle::setHyperlink(const EString& link) { setFieldText("hyperlink", link); }

EString DmgHyperlinkHandle::getHyperlink() const { return getFieldText("hyperlink"); }

void DmgHyperlinkHandle::setComment(const EString& comment) { setFieldText("comment", comment); }

EString DmgHyperlinkHandle::getComment() const { return getFieldText("comment"); }
