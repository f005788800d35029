/*
 * Creates group references and keeps their documentation type and form name as named fields, each
 * shared by a setter and a getter.
 */
#include <projmodel/DMGroupReference.h>

namespace {
// Gives make access to createObject through the base class, so that DMGroupReference::create can
// use it.
class Factory : public DMGroupReferenceHandle {
public:
    static DMGroupReferenceHandle make(unsigned long db)
    {
        return DMGroupReferenceHandle(createObject(static_cast<DbDatabaseId>(db), q7ClassName()), 0);
    }
};
}

DMGroupReferenceHandle DMGroupReference::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(ulDatabaseId);
}

// ---------------------------------------------------------------- DMGroupReference.h

void DMGroupReferenceHandle::setDocumentationType(unsigned char cType) { setFieldInt("documentationType", cType); }

unsigned char DMGroupReferenceHandle::getDocumentationType() const
{
    // The setter takes an unsigned char, so a value it stored fits when narrowed back.
    return static_cast<unsigned char>(getFieldInt("documentationType"));
}

void DMGroupReferenceHandle::setFormName(const EString& name) { setFieldText("formName", name); }

EString DMGroupReferenceHandle::getFormName() const { return getFieldText("formName"); }
