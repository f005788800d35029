#include <projmodel/PageHandle.h>

#include <attrlib/EPropertyList.h>
#include <metaquery/DMQueryBase.h>

void PageHandle::setName(const EPropertyList& name)
{
    nlohmann::json elements = nlohmann::json::array();
    for (const EPropertyList::Entry& element : name)
        elements.push_back({element.first.getId(), element.second.getAsString().toUtf8()});
    setField("name", std::move(elements));
}

EPropertyList PageHandle::getName() const
{
    EPropertyList name;
    const nlohmann::json* elements = findField("name");
    if (elements && elements->is_array())
        for (const auto& element : *elements)
            if (element.is_array() && element.size() == 2 && element[0].is_number_unsigned() && element[1].is_string())
                name.setStringProperty(EPropDescr(element[0].get<std::uint16_t>(), 0),
                                       EString::fromUtf8(element[1].get<std::string>()));
    return name;
}

void PageHandle::getIdentifiingName(EString& text) const
{
    text.clear();
    for (const EPropertyList::Entry& element : getName())
        text += element.second.getAsString();
}

void PageHandle::setChangeInfo(bool bCreated, bool bChanged)
{
    setField("changeInfo", nlohmann::json::array({bCreated, bChanged}));
}

int FormBaseHandle::getElementCount() const
{
    if (!isValid())
        return 0;
    return static_cast<int>(DMQueryBase(getDatabaseId()).findObjects("", *this).size());
}

DMHandleBase FormBaseHandle::getElement(int index) const
{
    if (!isValid() || index < 0)
        return DMHandleBase();
    const std::vector<DbObjectId> elements = DMQueryBase(getDatabaseId()).findObjects("", *this);
    return static_cast<std::size_t>(index) < elements.size() ? DMHandleBase(elements[index], 0) : DMHandleBase();
}
