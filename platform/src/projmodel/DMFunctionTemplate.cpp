#include <projmodel/DMFunctionTemplate.h>

#include <objhandles/DMHandleBase.h>
#include <objhandles/Q7Store.h>

#include <nlohmann/json.hpp>

nlohmann::json DMFunctionTemplate::toJson() const {
    nlohmann::json o = nlohmann::json::object();
    o["library"] = m_libraryIndex;
    o["tag"] = m_tag.getAsString().toUtf8();
    o["properties"] = m_properties.toJson();
    return o;
}

DMFunctionTemplate DMFunctionTemplate::fromJson(const nlohmann::json& value) {
    DMFunctionTemplate t;
    if (!value.is_object())
        return t;
    const auto library = value.find("library");
    if (library != value.end() && library->is_number_unsigned() && library->get<unsigned>() <= 255)
        t.m_libraryIndex = static_cast<unsigned char>(library->get<unsigned>());
    const auto tag = value.find("tag");
    if (tag != value.end() && tag->is_string())
        t.m_tag = DMFctDefTag(EString::fromUtf8(tag->get<std::string>()));
    const auto properties = value.find("properties");
    if (properties != value.end())
        t.m_properties = EPropertyList::fromJson(*properties);
    return t;
}

bool DMFunctionTemplate::appendTo(DMHandleBase& object, const DMFunctionTemplate& functionTemplate) {
    // Appended where the object keeps its list, not to a copy of it.
    Q7Object* o = object.isNull() ? nullptr : Q7Store::instance().modify(object.getDbObjectId());
    if (!o)
        return false;
    nlohmann::json& list = o->fields["templates"];
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back(functionTemplate.toJson());
    return true;
}

std::vector<DMFunctionTemplate> DMFunctionTemplate::listOf(const DMHandleBase& object) {
    std::vector<DMFunctionTemplate> out;
    const nlohmann::json list = object.getField("templates");
    if (list.is_array())
        for (const auto& entry : list)
            out.push_back(fromJson(entry));
    return out;
}

DMFunctionTemplate DMFunctionTemplate::at(const DMHandleBase& object, int i) {
    const nlohmann::json list = object.getField("templates");
    if (!list.is_array() || i < 0 || static_cast<std::size_t>(i) >= list.size())
        return DMFunctionTemplate();
    return fromJson(list[static_cast<std::size_t>(i)]);
}

bool DMFunctionTemplate::replaceAt(DMHandleBase& object, int i, const DMFunctionTemplate& functionTemplate) {
    if (!object.isValid())
        return false;
    nlohmann::json list = object.getField("templates");
    if (!list.is_array() || i < 0 || static_cast<std::size_t>(i) >= list.size())
        return false;
    list[static_cast<std::size_t>(i)] = functionTemplate.toJson();
    return object.setField("templates", std::move(list));
}

bool DMFunctionTemplate::clearOf(DMHandleBase& object) {
    if (!object.isValid())
        return false;
    return object.setField("templates", nlohmann::json::array());
}
