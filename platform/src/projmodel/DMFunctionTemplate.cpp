#include <projmodel/DMFunctionTemplate.h>

#include <objhandles/DMHandleBase.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>

#include <nlohmann/json.hpp>

#include <string>

nlohmann::json DMFunctionTemplate::toJson() const
{
    nlohmann::json o = nlohmann::json::object();
    o["library"] = m_libraryIndex;
    o["tag"] = m_tag.getAsString().toUtf8();
    o["properties"] = m_properties.toJson();
    return o;
}

DMFunctionTemplate DMFunctionTemplate::fromJson(const nlohmann::json& value)
{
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

namespace {

const std::string kTemplates = "templates";

// The template list of an object read where the object keeps it (no copy); null when the
// object or its list is missing. Every access to one template goes through it, so that it costs
// the same however many templates the object has.
const nlohmann::json* storedList(const DMHandleBase& object)
{
    const Q7Object* o = object.isNull() ? nullptr : Q7Store::instance().find(object.getDbObjectId());
    if (!o)
        return nullptr;
    auto it = o->fields.find(kTemplates);
    return it != o->fields.end() && it->is_array() ? &*it : nullptr;
}

bool inRange(const nlohmann::json* list, int i) { return list && i >= 0 && static_cast<std::size_t>(i) < list->size(); }

} // namespace

bool DMFunctionTemplate::appendTo(DMHandleBase& object, const DMFunctionTemplate& functionTemplate)
{
    // Appended where the object keeps its list, not to a copy of it.
    Q7Object* o = object.isNull() ? nullptr : Q7Store::instance().modify(object.getDbObjectId());
    if (!o)
        return false;
    nlohmann::json& list = o->fields[kTemplates];
    if (!list.is_array())
        list = nlohmann::json::array();
    list.push_back(functionTemplate.toJson());
    return true;
}

std::vector<DMFunctionTemplate> DMFunctionTemplate::listOf(const DMHandleBase& object)
{
    std::vector<DMFunctionTemplate> out;
    if (const nlohmann::json* list = storedList(object)) {
        out.reserve(list->size());
        for (const auto& entry : *list)
            out.push_back(fromJson(entry));
    }
    return out;
}

int DMFunctionTemplate::countOf(const DMHandleBase& object)
{
    const nlohmann::json* list = storedList(object);
    return list ? static_cast<int>(list->size()) : 0;
}

DMFunctionTemplate DMFunctionTemplate::at(const DMHandleBase& object, int i)
{
    const nlohmann::json* list = storedList(object);
    if (!inRange(list, i))
        return DMFunctionTemplate();
    return fromJson((*list)[static_cast<std::size_t>(i)]);
}

bool DMFunctionTemplate::replaceAt(DMHandleBase& object, int i, const DMFunctionTemplate& functionTemplate)
{
    if (!inRange(storedList(object), i))
        return false;
    // Replaced where the object keeps its list, not in a copy written back whole.
    Q7Object* o = Q7Store::instance().modify(object.getDbObjectId());
    if (!o)
        return false;
    o->fields[kTemplates][static_cast<std::size_t>(i)] = functionTemplate.toJson();
    return true;
}

bool DMFunctionTemplate::clearOf(DMHandleBase& object)
{
    if (!object.isValid())
        return false;
    return Q7HandleFields(object).setField(kTemplates, nlohmann::json::array());
}
