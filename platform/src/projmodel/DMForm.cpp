/*
 * Creates forms, finds them by name and document type, and reads what a form stores: its name, its
 * visible members and its error messages. Messages are kept as JSON objects in the field
 * "errorMessages"; writeErrorMessage appends them, and getErrorMessages turns them back,
 * tolerating entries of another shape.
 */
#include <projmodel/DMForm.h>

#include <drawmodel/DmgVisibleInstanceHandle.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>

#include <cstdlib>
#include <string>

EString DMFormBase::getName() const { return getPropertyText(EPropDescr(18000, 0)); }

void DMFormBase::getGraphicsAndTexts(std::vector<DmgInstanceHandle>& result, int groupType) const
{
    result.clear();
    for (const DmgInstanceHandle& member : getMembers()) {
        if (!member.isA(DmgVisibleInstanceHandle::q7ClassName()))
            continue;
        const PlaceHolderTextHandle placeholder = handle_cast<PlaceHolderTextHandle>(member);
        // The group type restricts placeholder texts only: a member whose cast gives no valid
        // handle is kept whatever groupType is.
        if (placeholder.isValid() && placeholder.getGroupType() != groupType)
            continue;
        result.push_back(member);
    }
}

void DMFormBase::writeErrorMessage(const DMErrorMessage& message)
{
    // The keys "property" and "text" are the ones getErrorMessages looks for, so they must change
    // together.
    appendToField("errorMessages", {{"property", message.getProperty().toKey()}, {"text", message.getText().toUtf8()}});
}

namespace {

// The property of a list entry from its key "id.index"; the empty descriptor for a key that
// names none.
EPropDescr propertyOfKey(const nlohmann::json& key)
{
    if (!key.is_string())
        return EPropDescr();
    const std::string text = key.get<std::string>();
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        return EPropDescr();
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    // The number has to end exactly at the dot: "18000.0" gives id 18000, while "18x.0" stops at
    // the x and is refused.
    if (end != text.c_str() + dot)
        return EPropDescr();
    const long index = std::strtol(text.c_str() + dot + 1, &end, 10);
    // Checked before the casts below, which would otherwise wrap: id 65536 would turn into 0.
    if (*end != '\0' || id < 0 || id > 65535 || index < -32768 || index > 32767)
        return EPropDescr();
    return EPropDescr(static_cast<std::uint16_t>(id), static_cast<std::int16_t>(index));
}

} // namespace

std::vector<DMErrorMessage> DMFormBase::getErrorMessages() const
{
    std::vector<DMErrorMessage> messages;
    const nlohmann::json list = getField("errorMessages");
    if (!list.is_array())
        return messages;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object())
            continue;
        // An object without a usable text or property still yields a message, with an empty text
        // or descriptor, whereas an entry that is no object is dropped.
        const nlohmann::json text = entry.value("text", nlohmann::json());
        messages.emplace_back(propertyOfKey(entry.value("property", nlohmann::json())),
                              EString::fromUtf8(text.is_string() ? text.get<std::string>() : std::string()));
    }
    return messages;
}

FormHandle DMForm::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), FormHandle::q7ClassName());
    return FormHandle(h.getDbObjectId(), 0);
}

int DMFormQuery::getForm(const EString& name, unsigned char documentType)
{
    // Name and type must both match; PageHandle::getForm takes the result 0 as a hit.
    return queryWhere([&](const DMHandleBase& h) {
        const DMFormBase form(h);
        return form.getDocumentType() == documentType && form.getName() == name;
    });
}

// ---------------------------------------------------------------- DMForm.h

void DMFormBase::setDocumentType(char cType) { setFieldInt("documentType", static_cast<unsigned char>(cType)); }

// The setter also goes through unsigned char, so type 200 is stored as 200 even where char is
// signed and holds it as -56.
unsigned char DMFormBase::getDocumentType() const { return static_cast<unsigned char>(getFieldInt("documentType")); }
