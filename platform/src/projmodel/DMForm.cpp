#include <projmodel/DMForm.h>

#include <objhandles/BaseHandle.h>

EString DMFormBase::getName() const { return getPropertyText(EPropDescr(18000, 0)); }

void DMFormBase::writeErrorMessage(const DMErrorMessage& message)
{
    nlohmann::json list = getField("errorMessages");
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back({{"property", message.getProperty().toKey()}, {"text", message.getText().toUtf8()}});
    setField("errorMessages", std::move(list));
}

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
