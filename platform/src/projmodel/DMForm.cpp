#include <projmodel/DMForm.h>

#include <drawmodel/DmgVisibleInstanceHandle.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>

EString DMFormBase::getName() const { return getPropertyText(EPropDescr(18000, 0)); }

void DMFormBase::getGraphicsAndTexts(std::vector<DmgInstanceHandle>& result, int groupType) const
{
    result.clear();
    for (const DmgInstanceHandle& member : getMembers()) {
        if (!member.isA(DmgVisibleInstanceHandle::q7ClassName()))
            continue;
        const PlaceHolderTextHandle placeholder = handle_cast<PlaceHolderTextHandle>(member);
        if (placeholder.isValid() && placeholder.getGroupType() != groupType)
            continue;
        result.push_back(member);
    }
}

void DMFormBase::writeErrorMessage(const DMErrorMessage& message)
{
    nlohmann::json list = getField("errorMessages");
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back({{"property", message.getProperty().toKey()}, {"text", message.getText().toUtf8()}});
    setField("errorMessages", std::move(list));
}

FormHandle DMForm::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), FormHandle::q7ClassName());
    return FormHandle(h.getDbObjectId(), 0);
}

int DMFormQuery::getForm(const EString& name, unsigned char documentType)
{
    return queryWhere([&](const DMHandleBase& h) {
        const DMFormBase form(h);
        return form.getDocumentType() == documentType && form.getName() == name;
    });
}
