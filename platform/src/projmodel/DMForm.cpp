#include <projmodel/DMForm.h>

#include <objhandles/BaseHandle.h>

EString DMFormBase::getName() const { return getPropertyText(EPropDescr(18000, 0)); }

FormHandle DMForm::create(unsigned long ulDatabaseId, bool, long) {
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), FormHandle::q7ClassName());
    return FormHandle(h.getDbObjectId(), 0);
}

int DMFormQuery::getForm(const EString& name, unsigned char documentType) {
    return queryWhere([&](const DMHandleBase& h) {
        const DMFormBase form(h);
        return form.getDocumentType() == documentType && form.getName() == name;
    });
}
